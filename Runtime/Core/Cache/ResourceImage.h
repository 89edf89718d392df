// A side file of a serialized file: the data file's path with "." and "resG",
// "res" or "resS" appended. The persistent manager opens whichever exist when
// it opens their serialized file. "resG" and "res" are read into memory whole;
// a streamed ("resS") image keeps only its path.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

class ResourceImage
{
public:
    // Side-file suffixes, in the order the images are kept.
    static const char* const kSuffixes[3];

    // Streamed: keeps the path only. Otherwise reads the whole file; when
    // that fails logs "Resource image couldn't be loaded completely" (the
    // image keeps its buffer, with unread bytes zero).
    ResourceImage(const std::string& path, bool streamed, MemoryLabel label = kMemResource);
    ~ResourceImage();
    ResourceImage(const ResourceImage&) = delete;
    ResourceImage& operator=(const ResourceImage&) = delete;

    const std::uint8_t* GetData() const { return m_Data; }
    size_t GetSize() const { return m_Size; }
    const std::string& GetPath() const { return m_Path; }
    // False when the whole file could not be read.
    bool IsComplete() const { return m_Complete; }

private:
    std::uint8_t* m_Data;
    size_t m_Size;
    std::string m_Path;
    MemoryLabel m_Label;
    bool m_Complete;
};
