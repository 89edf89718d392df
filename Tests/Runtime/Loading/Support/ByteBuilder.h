// Test helper: builds byte images by hand (little- or big-endian integers, C
// strings, padding, patches, truncation) and assembles serialized files of
// any header version from a description of their metadata, so malformed
// files can be made one field at a time. Also a temporary folder to put them
// in. Header-only; used by the loading tests and the fuzz target's seeds.
#pragma once

#include "Runtime/Core/Files/FileSystem.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

using Bytes = std::vector<std::uint8_t>;

class ByteBuilder
{
public:
    explicit ByteBuilder(bool bigEndian = false) : m_BigEndian(bigEndian) {}

    ByteBuilder& U8(std::uint8_t value)
    {
        m_Bytes.push_back(value);
        return *this;
    }
    ByteBuilder& U16(std::uint16_t value) { return Int(value, 2, m_BigEndian); }
    ByteBuilder& U32(std::uint32_t value) { return Int(value, 4, m_BigEndian); }
    ByteBuilder& I32(std::int32_t value) { return Int(static_cast<std::uint32_t>(value), 4, m_BigEndian); }
    ByteBuilder& U64(std::uint64_t value) { return Int(value, 8, m_BigEndian); }
    ByteBuilder& U32BE(std::uint32_t value) { return Int(value, 4, true); }
    ByteBuilder& U32LE(std::uint32_t value) { return Int(value, 4, false); }
    // The text and its terminating NUL.
    ByteBuilder& CString(const std::string& text)
    {
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        m_Bytes.push_back(0);
        return *this;
    }
    // The text without a terminator.
    ByteBuilder& Text(const std::string& text)
    {
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        return *this;
    }
    ByteBuilder& Raw(const Bytes& bytes)
    {
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    ByteBuilder& Fill(size_t count, std::uint8_t value = 0)
    {
        m_Bytes.insert(m_Bytes.end(), count, value);
        return *this;
    }
    // Zero bytes up to the next multiple of alignment.
    ByteBuilder& PadTo(size_t alignment)
    {
        while (m_Bytes.size() % alignment != 0)
            m_Bytes.push_back(0);
        return *this;
    }
    void PatchU32BE(size_t offset, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_Bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }
    void Truncate(size_t size) { m_Bytes.resize(size); }

    size_t Size() const { return m_Bytes.size(); }
    const Bytes& Get() const { return m_Bytes; }

private:
    ByteBuilder& Int(std::uint64_t value, int width, bool bigEndian)
    {
        for (int i = 0; i < width; ++i)
        {
            int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
            m_Bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
        return *this;
    }

    Bytes m_Bytes;
    bool m_BigEndian;
};

// One object record of a serialized file's metadata.
struct TestObjectRecord
{
    std::uint64_t pathID;
    std::uint32_t byteStart; // relative to the data offset
    std::uint32_t byteSize;
    std::uint32_t typeID;
    std::uint16_t classID;
    std::uint16_t destroyed;
};

// One external reference record.
struct TestExternalRecord
{
    std::string leading;      // version 6 and later
    std::uint32_t guid[4];    // version 5 and later
    std::uint32_t type;       // version 5 and later
    std::string path;
};

// Everything a serialized file's metadata block holds; each field is written
// only for the versions that have it.
struct TestMetadata
{
    std::uint32_t version = 9;
    bool bigEndian = false;
    std::string versionString = "4.6.1f1";
    std::uint32_t targetPlatform = 9;
    std::uint32_t typeTreeFlag = 0;
    std::uint32_t longPathIDs = 0;
    std::vector<TestObjectRecord> objects;
    std::vector<TestExternalRecord> externals;
    std::string finalString;
    // When set, written instead of the true counts.
    bool overrideObjectCount = false;
    std::int32_t objectCount = 0;
    bool overrideExternalCount = false;
    std::int32_t externalCount = 0;
};

inline Bytes BuildTestMetadata(const TestMetadata& m)
{
    ByteBuilder b(m.bigEndian);
    if (m.version >= 7)
        b.CString(m.versionString);
    if (m.version >= 8)
        b.U32(m.targetPlatform);
    b.U32(m.typeTreeFlag);
    if (m.version >= 7)
        b.U32(m.longPathIDs);
    b.I32(m.overrideObjectCount ? m.objectCount : static_cast<std::int32_t>(m.objects.size()));
    for (const TestObjectRecord& o : m.objects)
    {
        if (m.longPathIDs != 0)
            b.U64(o.pathID);
        else
            b.U32(static_cast<std::uint32_t>(o.pathID));
        b.U32(o.byteStart).U32(o.byteSize).U32(o.typeID).U16(o.classID).U16(o.destroyed);
    }
    b.I32(m.overrideExternalCount ? m.externalCount : static_cast<std::int32_t>(m.externals.size()));
    for (const TestExternalRecord& e : m.externals)
    {
        if (m.version >= 6)
            b.CString(e.leading);
        if (m.version >= 5)
        {
            for (std::uint32_t word : e.guid)
                b.U32(word);
            b.U32(e.type);
        }
        b.CString(e.path);
    }
    if (m.version >= 5)
        b.CString(m.finalString);
    return b.Get();
}

// A whole serialized file. Version 9: the 20-byte header, the metadata, zero
// padding up to dataOffset (0: the next multiple of 16), then data; object
// starts count from dataOffset. Other versions: header, data (objects count
// from the file start, so the first object byte is at 20), then the
// endianness byte and the metadata at the end. All four header words are
// big-endian.
inline Bytes BuildTestSerializedFile(const TestMetadata& m, const Bytes& data, std::uint32_t dataOffset = 0)
{
    Bytes metadata = BuildTestMetadata(m);
    ByteBuilder b;
    if (m.version >= 9)
    {
        if (dataOffset == 0)
            dataOffset = static_cast<std::uint32_t>((20 + metadata.size() + 15) / 16 * 16);
        std::uint32_t fileSize = dataOffset + static_cast<std::uint32_t>(data.size());
        b.U32BE(static_cast<std::uint32_t>(metadata.size())).U32BE(fileSize).U32BE(m.version).U32BE(dataOffset);
        b.U8(m.bigEndian ? 1 : 0).Fill(3);
        b.Raw(metadata);
        while (b.Size() < dataOffset)
            b.U8(0);
        b.Raw(data);
    }
    else
    {
        std::uint32_t metadataSize = static_cast<std::uint32_t>(metadata.size() + 1);
        std::uint32_t fileSize = 20 + static_cast<std::uint32_t>(data.size()) + metadataSize;
        b.U32BE(metadataSize).U32BE(fileSize).U32BE(m.version).U32BE(0).Fill(4);
        b.Raw(data);
        b.U8(m.bigEndian ? 1 : 0);
        b.Raw(metadata);
    }
    return b.Get();
}

// A folder under /tmp removed with its contents when the object goes.
class TestTempFolder
{
public:
    TestTempFolder()
    {
        char pattern[] = "/tmp/nuvra-loading-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            m_Path = pattern;
    }
    ~TestTempFolder()
    {
        if (!m_Path.empty())
            DeleteRecursive(m_Path);
    }
    TestTempFolder(const TestTempFolder&) = delete;
    TestTempFolder& operator=(const TestTempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    // Writes bytes to name inside the folder and returns the full path.
    std::string Write(const std::string& name, const Bytes& bytes) const
    {
        std::string path = m_Path + "/" + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file != nullptr)
        {
            if (!bytes.empty())
                std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        return path;
    }

private:
    std::string m_Path;
};
