// Decoded "NuvraWeb" data straight into the reader's memory blocks.
#include "Runtime/Loading/WebStream/CompressedFileStreamMemory.h"

void CompressedFileStreamMemory::AddEntry(const std::string& name, uint32_t start, uint32_t end)
{
    if (end > GetProcessed())
        return;
    StoreEntry(name, start, end, m_Blocks.Table());
}

void CompressedFileStreamMemory::WriteDecoded(size_t length)
{
    if (HasError())
        return;
    if (!m_Blocks.IsAllocated() && !m_Blocks.Allocate(GetSize()))
    {
        SetError("Could not allocate decompress buffer blocks array");
        return;
    }
    if (!m_Blocks.Write(GetProcessed(), DecodedOutput(), length))
        SetError("Could not allocate small decompress buffer block");
}

void CompressedFileStreamMemory::Finish()
{
    // A length that differs from the announced one is reported as such, not
    // as the directory or CRC failure it leads to.
    CheckDecodedLength();
    if (!HasError())
    {
        RefreshDirectory(true);
        VerifyCRC();
    }
    ReleaseDecoder();
}
