// Default answers of the block source and sink interfaces.
#include "Runtime/Loading/Cache/CacheReaderBase.h"
#include "Runtime/Loading/Cache/CacheWriterBase.h"

#include "Runtime/Core/Utility/LogAssert.h"

// Default for block sources and sinks that have no single address to give: the call reports an
// error and returns null, which callers must handle.
void* CacheReaderBase::GetAddressOfMemory()
{
    ErrorString("GetAddressOfMemory called on CacheReaderBase which does not support it");
    return nullptr;
}

void* CacheWriterBase::GetAddressOfMemory()
{
    ErrorString("GetAddressOfMemory called on CacheWriterBase which does not support it");
    return nullptr;
}
