// Default answers of the block source and sink interfaces.
#include "Runtime/Core/Cache/CacheReaderBase.h"
#include "Runtime/Core/Cache/CacheWriterBase.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <limits>

void* CacheReaderBase::GetAddressOfMemory()
{
    ErrorString("GetAddressOfMemory called on CacheReaderBase which does not support it");
    return nullptr;
}

bool CacheReaderBase::ClipDirectRead(size_t position, size_t size, size_t length, const char* error, size_t& inside)
{
    inside = position < length ? std::min(size, length - position) : 0;
    if (inside == size)
        return true;
    ErrorString(error);
    return size <= std::numeric_limits<size_t>::max() - position;
}

void* CacheWriterBase::GetAddressOfMemory()
{
    ErrorString("GetAddressOfMemory called on CacheWriterBase which does not support it");
    return nullptr;
}
