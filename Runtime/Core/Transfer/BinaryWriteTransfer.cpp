// The out-of-line part of the binary write transfer: the second step of
// typeless data.
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"

void BinaryWriteTransfer::WriteTypelessData(int byteCount, const void* source)
{
    if (byteCount > 0 && source != nullptr)
        m_Cursor.Write(source, static_cast<size_t>(byteCount));
    Align();
}
