// Lays out serialized asset files: header, metadata, object data.
#include "Tools/DataBuild/SerializedFileWriter.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <limits>

namespace SerializedFileWriterDetail
{
    // Bytes 0 to 15 hold four 32-bit numbers and byte 16 the endianness flag. For versions below 9
    // just the first 12 bytes are filled and the rest stay zero.
    constexpr uint32_t kHeaderSize = 20;

    // Overwrites four existing bytes and never grows the vector, so out must already reach at + 4.
    // The header uses this order even when the metadata is little-endian.
    void PutBigEndian32(std::vector<uint8_t>& out, size_t at, uint32_t value)
    {
        out[at + 0] = static_cast<uint8_t>(value >> 24);
        out[at + 1] = static_cast<uint8_t>(value >> 16);
        out[at + 2] = static_cast<uint8_t>(value >> 8);
        out[at + 3] = static_cast<uint8_t>(value);
    }

    // Appends numbers in the metadata's byte order.
    class MetadataStream
    {
    public:
        MetadataStream(std::vector<uint8_t>& out, bool bigEndian) : m_Out(out), m_BigEndian(bigEndian) {}

        void U16(uint16_t value) { Bytes(value, 2); }
        void U32(uint32_t value) { Bytes(value, 4); }
        void U64(uint64_t value) { Bytes(value, 8); }
        void String(const std::string& text)
        {
            m_Out.insert(m_Out.end(), text.begin(), text.end());
            m_Out.push_back(0);
        }
        void Raw(const uint8_t* data, size_t size) { m_Out.insert(m_Out.end(), data, data + size); }

    private:
        void Bytes(uint64_t value, int width)
        {
            for (int i = 0; i < width; ++i)
            {
                // The shift picks which byte goes out first: 0x0102 at width 2 becomes 01 02 when
                // big-endian (shifts 8, 0) and 02 01 when little-endian (shifts 0, 8).
                const int shift = m_BigEndian ? (width - 1 - i) * 8 : i * 8;
                m_Out.push_back(static_cast<uint8_t>(value >> shift));
            }
        }

        // The caller's vector, which must outlive the stream; new bytes go after whatever it
        // already holds.
        std::vector<uint8_t>& m_Out;
        bool m_BigEndian;
    };

    // Version 0 takes the lowest branch of every version test below; 1 and anything from 10 up are
    // refused.
    bool IsWritableVersion(uint32_t version) { return version == 0 || (version >= 2 && version <= 9); }

    // Rounds up to a multiple of alignment, so 21 at 16 gives 32 and 32 stays 32. The 64-bit
    // arithmetic lets positions past 4 GB show up as such instead of wrapping.
    uint64_t AlignUp(uint64_t value, uint32_t alignment)
    {
        if (alignment <= 1)
            return value;
        return (value + alignment - 1) / alignment * alignment;
    }
}

// The layout is not checked here; a bad version or alignment is reported by WriteToMemory.
SerializedFileWriter::SerializedFileWriter(const SerializedFileLayout& layout) : m_Layout(layout) {}

bool SerializedFileWriter::AddObject(int32_t pathID, int32_t classID, std::vector<uint8_t> data)
{
    SerializedFileObject object;
    object.pathID = pathID;
    object.classID = classID;
    object.typeID = classID;
    object.data = std::move(data);
    return AddObject(std::move(object));
}

// On false the object list is unchanged, but an object moved in by the caller is gone.
bool SerializedFileWriter::AddObject(SerializedFileObject object)
{
    if (object.pathID <= 0)
    {
        ErrorString("Serialized file writer: path ID " + std::to_string(object.pathID) + " is not positive");
        return false;
    }
    // The object record stores the class ID in 16 bits, so a larger one would be cut silently. The
    // type ID is written with 32 bits and needs no such check.
    if (object.classID < std::numeric_limits<int16_t>::min() || object.classID > std::numeric_limits<int16_t>::max())
    {
        ErrorString("Serialized file writer: class ID " + std::to_string(object.classID) + " does not fit 16 bits");
        return false;
    }
    // m_Objects stays sorted by path ID, so the object table is ascending whatever the order of
    // calls: adding 5, 2, 9 stores 2, 5, 9. The search lands on an equal ID if there is one, and
    // the object added first is kept.
    auto at = std::lower_bound(m_Objects.begin(), m_Objects.end(), object.pathID,
        [](const SerializedFileObject& entry, int32_t pathID) { return entry.pathID < pathID; });
    if (at != m_Objects.end() && at->pathID == object.pathID)
    {
        ErrorString("Serialized file writer: path ID " + std::to_string(object.pathID) + " is used twice");
        return false;
    }
    m_Objects.insert(at, std::move(object));
    return true;
}

// Returns a 1-based index, so the first external is 1 and 0 is never handed out. Entries are
// written in the order added, and the same path added twice gets two indices.
int SerializedFileWriter::AddExternal(const SerializedFileExternal& external)
{
    m_Externals.push_back(external);
    return static_cast<int>(m_Externals.size());
}

int SerializedFileWriter::AddExternal(const std::string& path)
{
    SerializedFileExternal external;
    external.path = path;
    return AddExternal(external);
}

// starts runs parallel to m_Objects and holds positions from the beginning of the file.
// WriteToMemory calls this twice and relies on both passes appending the same number of bytes, so
// no field's width may depend on starts or dataOffset.
void SerializedFileWriter::WriteMetadata(std::vector<uint8_t>& out, uint32_t dataOffset,
    const std::vector<uint32_t>& starts) const
{
    const uint32_t version = m_Layout.formatVersion;
    SerializedFileWriterDetail::MetadataStream stream(out, m_Layout.bigEndian);
    if (version >= 7)
        stream.String(m_Layout.versionString);
    if (version >= 8)
        stream.U32(m_Layout.targetPlatform);
    stream.U32(m_Layout.typeTreeFlag);
    const bool longPathIDs = version >= 7 && m_Layout.longPathIDs;
    if (version >= 7)
        stream.U32(longPathIDs ? 1u : 0u);

    stream.U32(static_cast<uint32_t>(m_Objects.size()));
    for (size_t i = 0; i < m_Objects.size(); ++i)
    {
        const SerializedFileObject& object = m_Objects[i];
        if (longPathIDs)
            stream.U64(static_cast<uint32_t>(object.pathID));
        else
            stream.U32(static_cast<uint32_t>(object.pathID));
        // Relative to the data offset from version 9 on; below that dataOffset is 0 and the
        // position is absolute.
        stream.U32(starts[i] - dataOffset);
        stream.U32(static_cast<uint32_t>(object.data.size()));
        stream.U32(static_cast<uint32_t>(object.typeID));
        stream.U16(static_cast<uint16_t>(object.classID));
        stream.U16(object.destroyed ? 1 : 0);
    }

    stream.U32(static_cast<uint32_t>(m_Externals.size()));
    for (const SerializedFileExternal& external : m_Externals)
    {
        if (version >= 6)
            stream.String("");
        if (version >= 5)
        {
            for (int word = 0; word < 4; ++word)
            {
                // Each word is built low byte first and then written in the metadata's order:
                // bytes 01 02 03 04 stay so in a little-endian file and become 04 03 02 01 in a
                // big-endian one.
                const uint8_t* bytes = external.guid.data() + word * 4;
                stream.U32(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                    static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
            }
            stream.U32(static_cast<uint32_t>(external.type));
        }
        stream.String(external.path);
    }
    if (version >= 5)
        stream.String("");
}

// out is cleared before any check, so it is empty after a failure.
bool SerializedFileWriter::WriteToMemory(std::vector<uint8_t>& out) const
{
    using namespace SerializedFileWriterDetail;
    out.clear();
    const uint32_t version = m_Layout.formatVersion;
    if (!IsWritableVersion(version))
    {
        ErrorString("Serialized file writer: format version " + std::to_string(version) + " cannot be written");
        return false;
    }
    const uint32_t alignment = m_Layout.dataAlignment == 0 ? 1 : m_Layout.dataAlignment;
    // A power of two shares no bit with the number below it: 16 & 15 is 0, while 12 & 11 is 8 and
    // is refused.
    if ((alignment & (alignment - 1)) != 0)
    {
        ErrorString("Serialized file writer: data alignment " + std::to_string(alignment) + " is not a power of two");
        return false;
    }

    // The metadata's size does not depend on the object positions (every
    // record has a fixed width), so it is measured once with zero starts.
    std::vector<uint32_t> starts(m_Objects.size(), 0);
    std::vector<uint8_t> metadata;
    WriteMetadata(metadata, 0, starts);

    // Version 9 keeps the metadata after the header and the objects after
    // it; older versions put the objects first and the metadata (behind its
    // endianness byte) at the end.
    const uint64_t metadataSize = version >= 9 ? metadata.size() : metadata.size() + 1;
    // Version 9 aligns the first object to at least 16 even if the layout asks for less: 100 bytes
    // of metadata end at 120, so objects begin at 128.
    const uint64_t objectsBegin = version >= 9 ? AlignUp(kHeaderSize + metadataSize, std::max(alignment, 16u))
                                               : AlignUp(kHeaderSize, alignment);
    uint64_t position = objectsBegin;
    for (size_t i = 0; i < m_Objects.size(); ++i)
    {
        position = AlignUp(position, alignment);
        // Stopping early is harmless: position is already past the limit, so the size check below
        // fails before the unfilled starts are used.
        if (position > std::numeric_limits<uint32_t>::max())
            break;
        starts[i] = static_cast<uint32_t>(position);
        position += m_Objects[i].data.size();
    }
    const uint64_t fileSize = version >= 9 ? position : position + metadataSize;
    if (fileSize > std::numeric_limits<uint32_t>::max())
    {
        ErrorString("Serialized file writer: the file would exceed 4 GB");
        return false;
    }
    const uint32_t dataOffset = version >= 9 ? static_cast<uint32_t>(objectsBegin) : 0;

    // The stream appends, so without this the measured bytes would remain in front and the copy
    // below would overrun out.
    metadata.clear();
    WriteMetadata(metadata, dataOffset, starts);

    out.assign(static_cast<size_t>(fileSize), 0);
    // Below version 9 this size includes the endianness byte, which sits with the metadata and not
    // in the header.
    PutBigEndian32(out, 0, static_cast<uint32_t>(metadataSize));
    PutBigEndian32(out, 4, static_cast<uint32_t>(fileSize));
    PutBigEndian32(out, 8, version);
    if (version >= 9)
    {
        PutBigEndian32(out, 12, dataOffset);
        out[16] = m_Layout.bigEndian ? 1 : 0;
        std::copy(metadata.begin(), metadata.end(), out.begin() + kHeaderSize);
    }
    else
    {
        // The metadata follows the last object without padding. With alignment 8 and objects of 5
        // and 8 bytes, the starts are 24 and 32, the endianness byte is at 40 and the metadata
        // begins at 41.
        const size_t metadataStart = static_cast<size_t>(position);
        out[metadataStart] = m_Layout.bigEndian ? 1 : 0;
        std::copy(metadata.begin(), metadata.end(), out.begin() + metadataStart + 1);
    }
    // Here starts are used as absolute positions in every version. Gaps left by alignment keep the
    // zeros from assign.
    for (size_t i = 0; i < m_Objects.size(); ++i)
        std::copy(m_Objects[i].data.begin(), m_Objects[i].data.end(), out.begin() + starts[i]);
    return true;
}

bool SerializedFileWriter::WriteToFile(const std::string& path) const
{
    std::vector<uint8_t> bytes;
    if (!WriteToMemory(bytes))
        return false;
    // Written beside the target and renamed over it, so that a failed or
    // interrupted write never leaves a truncated file where the player
    // looks for a whole one.
    const std::string temporary = path + ".writing";
    // The rename is tried only after a complete write; if either step fails, the temporary file is
    // removed.
    if (!WriteBytesToFile(bytes.data(), bytes.size(), temporary) || !RenameFile(temporary, path))
    {
        DeleteFileOrDirectory(temporary);
        ErrorString("Serialized file writer: could not write '" + path + "'");
        return false;
    }
    return true;
}
