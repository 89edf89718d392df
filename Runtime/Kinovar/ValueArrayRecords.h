// The description of a value set: per entry its identifier, type code and
// slot in the storage of its kind.
#pragma once

#include "Runtime/Kinovar/BlobTransfer.h"

#include <cstdint>

namespace kinovar
{
struct ValueConstant
{
    std::uint32_t m_ID = 0;
    std::uint32_t m_TypeID = 0;
    std::uint32_t m_Type = 10;
    std::uint32_t m_Index = 0;

    static const char* GetTypeString() { return "ValueConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_ID, "m_ID");
        transfer.Transfer(m_TypeID, "m_TypeID");
        transfer.Transfer(m_Type, "m_Type");
        transfer.Transfer(m_Index, "m_Index");
    }
};

struct ValueArrayConstant
{
    std::uint32_t m_Count = 0;
    OffsetPtr<ValueConstant> m_ValueArray;

    static const char* GetTypeString() { return "ValueArrayConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobArray(transfer, m_Count, m_ValueArray, "m_ValueArray");
    }
};
}
