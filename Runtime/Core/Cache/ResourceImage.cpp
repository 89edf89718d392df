// Side files of serialized files (see ResourceImage.h).
#include "Runtime/Core/Cache/ResourceImage.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cstring>

const char* const ResourceImage::kSuffixes[3] = {"resG", "res", "resS"};

ResourceImage::ResourceImage(const std::string& path, bool streamed, MemoryLabel label)
    : m_Data(nullptr)
    , m_Size(0)
    , m_Path(path)
    , m_Label(label)
    , m_Complete(true)
{
    if (streamed)
        return;
    int64_t length = GetFileLength(path);
    m_Size = length > 0 ? static_cast<size_t>(length) : 0;
    m_Data = static_cast<std::uint8_t*>(NUVRA_MALLOC(m_Label, m_Size > 0 ? m_Size : 1));
    std::memset(m_Data, 0, m_Size > 0 ? m_Size : 1);
    if (!ReadFileWhole(path, m_Data, m_Size))
    {
        ErrorString("Resource image couldn't be loaded completely");
        m_Complete = false;
    }
}

ResourceImage::~ResourceImage()
{
    NUVRA_FREE(m_Label, m_Data);
}
