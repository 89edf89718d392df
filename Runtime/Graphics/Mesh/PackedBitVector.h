// Items of a fixed bit count packed without gaps into one bit stream, least
// significant bit first, items straddling bytes. Three stored forms share
// the type name: floats (with their start and range), integers (no range)
// and rotations (32 bits each, no bit count). The packing itself is in
// MeshCompression.
#pragma once

#include <cstdint>
#include <vector>

struct PackedBitVector
{
    uint32_t numItems = 0;
    float range = 0;
    float start = 0;
    std::vector<uint8_t> data;
    uint8_t bitSize = 0;
    bool hasFloatForm = true;
    bool hasBitSize = true;

    void SetIntegerForm()
    {
        hasFloatForm = false;
        hasBitSize = true;
    }
    void SetRotationForm()
    {
        hasFloatForm = false;
        hasBitSize = false;
    }

    static const char* GetTypeString() { return "PackedBitVector"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(numItems, "m_NumItems");
        if (hasFloatForm)
        {
            transfer.Transfer(range, "m_Range");
            transfer.Transfer(start, "m_Start");
        }
        transfer.Transfer(data, "m_Data");
        transfer.Align();
        if (hasBitSize)
            transfer.Transfer(bitSize, "m_BitSize");
        transfer.Align();
    }
};
