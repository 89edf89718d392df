// The serialized-file reader (see SerializedFile.h). Header words are
// big-endian; the metadata is little-endian (big-endian files are refused).
#include "Runtime/Loading/SerializedFile/SerializedFile.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Cache/FileCacherRead.h"
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"
#include "Runtime/Core/Cache/ResourceImage.h"
#include "Runtime/Core/Transfer/BinaryReadTransfer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace SerializedFileDetail
{
    // Opens a serialized file from disk or memory, turns its metadata into a sorted object table
    // and a list of external references, and fills single objects from their byte ranges. Both
    // Initialize methods set the base offset, create the reader and meet in FinishInitialize;
    // ReadHeader then locates the metadata for the file's format version, and ReadMetadata parses
    // it through MetadataReader. Look-ups and ReadObject depend on the table staying sorted by
    // path ID, which parsing checks and DestroyObject preserves. Table offsets are relative to
    // m_BaseOffset, which is added back when an object is read.
    enum { kHeaderSize = 20, kLatestVersion = 9 };
    // Stored class and type ID 1012 mean the same as 1011.
    enum { kRenamedClassID = 1012, kRenamedClassIDTarget = 1011 };

    // The attribute lets the compiler check the arguments against the format string, as it does
    // for printf.
    std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Works in two passes: the first has no buffer and returns the length, the second writes into
    // a string of that size. A negative length, which signals a formatting error, counts as 0.
    std::string Format(const char* format, ...)
    {
        va_list args;
        va_start(args, format);
        va_list copy;
        // Measuring uses up the argument list it is given, so it gets a copy and the original
        // stays usable for the writing pass.
        va_copy(copy, args);
        int length = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
        // The size passed includes the terminating NUL, which lands on the string's own
        // terminator; text.size() alone would cut off the last character.
        std::vsnprintf(text.data(), text.size() + 1, format, args);
        va_end(args);
        return text;
    }

    // Bytes 00 00 01 02 give 258. The casts come before the shifts because a byte of 0x80 or more,
    // shifted left by 24, does not fit a signed int.
    inline std::uint32_t BigEndian32(const std::uint8_t* bytes)
    {
        return (static_cast<std::uint32_t>(bytes[0]) << 24) | (static_cast<std::uint32_t>(bytes[1]) << 16) |
            (static_cast<std::uint32_t>(bytes[2]) << 8) | static_cast<std::uint32_t>(bytes[3]);
    }

    // Walks the metadata block. Every read checks the bytes left; the first
    // that does not fit clears ok and yields 0, so the caller tests ok once
    // per step rather than after every field.
    class MetadataReader
    {
    public:
        MetadataReader(const std::uint8_t* begin, const std::uint8_t* end) : m_Cursor(begin), m_End(end), ok(true) {}

        size_t Remaining() const { return static_cast<size_t>(m_End - m_Cursor); }

        // Built byte by byte, so neither the cursor's alignment nor the host's byte order matters:
        // 02 01 00 00 gives 258.
        std::uint32_t U32()
        {
            if (Remaining() < 4)
                return Fail();
            std::uint32_t value = static_cast<std::uint32_t>(m_Cursor[0]) | (static_cast<std::uint32_t>(m_Cursor[1]) << 8) |
                (static_cast<std::uint32_t>(m_Cursor[2]) << 16) | (static_cast<std::uint32_t>(m_Cursor[3]) << 24);
            m_Cursor += 4;
            return value;
        }
        std::uint16_t U16()
        {
            if (Remaining() < 2)
                return static_cast<std::uint16_t>(Fail());
            std::uint16_t value = static_cast<std::uint16_t>(m_Cursor[0] | (m_Cursor[1] << 8));
            m_Cursor += 2;
            return value;
        }
        // Up to the first NUL or the end of the block; the NUL is skipped.
        std::string String()
        {
            // A missing NUL is no failure here: the rest of the block becomes the text and ok is
            // left alone. At the end of the block the result is an empty string, and it takes a
            // later U32 or U16 to notice that the data ran out.
            const std::uint8_t* nul = std::find(m_Cursor, m_End, static_cast<std::uint8_t>(0));
            std::string text(reinterpret_cast<const char*>(m_Cursor), static_cast<size_t>(nul - m_Cursor));
            m_Cursor = nul == m_End ? m_End : nul + 1;
            return text;
        }

    private:
        // Moving the cursor to the end makes later number reads fail as well. Otherwise, with 3
        // bytes left, a failed U32 could be followed by a U16 that succeeds on the leftovers.
        std::uint32_t Fail()
        {
            ok = false;
            m_Cursor = m_End;
            return 0;
        }

        const std::uint8_t* m_Cursor;
        const std::uint8_t* m_End;

    public:
        bool ok;
    };

    // With a newline in the string, only the text after the first one counts and must be exactly
    // "1"; the part before it is not compared. Without a newline the whole string must equal
    // kExpectedVersion.
    bool VersionStringMatches(const std::string& version)
    {
        size_t newline = version.find('\n');
        if (newline != std::string::npos)
            return version.compare(newline + 1, std::string::npos, "1") == 0;
        return version == SerializedFile::kExpectedVersion;
    }
}

// The target platform of -2 stays in place for files below version 8, whose metadata carry no
// platform field.
SerializedFile::SerializedFile()
    : m_BaseOffset(0)
    , m_IsSwapped(false)
    , m_IsDirty(false)
    , m_IsMemoryStream(false)
    , m_IsWholeStream(false)
    , m_Options(0)
    , m_TargetPlatform(-2)
    , m_Reader(nullptr)
    , m_ResourceImages{nullptr, nullptr, nullptr}
{
}

SerializedFile::~SerializedFile()
{
    NUVRA_DELETE(m_Reader, kMemFile);
    m_Externals.clear();
    ObjectTable().swap(m_Objects);
}

// A reader left from an earlier call is deleted before the new one is made. The reader must exist
// before FinishInitialize, which reads the header through it.
bool SerializedFile::InitializeRead(const std::string& path, ResourceImage* const images[kResourceImageCount],
    size_t blockSize, int cacheCount, std::uint32_t options, size_t baseOffset)
{
    m_BaseOffset = baseOffset;
    NUVRA_DELETE(m_Reader, kMemFile);
    m_Reader = NUVRA_NEW(FileCacherRead, kMemFile)(path, blockSize, cacheCount);
    // Without an image array the three slots are set to null, so no pointer from an earlier call
    // remains.
    for (int i = 0; i < kResourceImageCount; ++i)
        m_ResourceImages[i] = images != nullptr ? images[i] : nullptr;
    return FinishInitialize(options);
}

bool SerializedFile::InitializeReadFromMemory(const std::string&, std::uint8_t* const* blocks, size_t size,
    size_t baseOffset, std::uint32_t options)
{
    m_IsMemoryStream = true;
    m_BaseOffset = baseOffset;
    NUVRA_DELETE(m_Reader, kMemFile);
    // The blocks must be kMemoryBlockSize bytes long, since the reader is told that size and not
    // the length of each block.
    m_Reader = NUVRA_NEW(MemoryCacherReadBlocks, kMemFile)(blocks, size, kMemoryBlockSize);
    return FinishInitialize(options);
}

// The swap flag taken from the options is provisional: ReadHeader replaces it with the byte-order
// marker found in the file.
bool SerializedFile::FinishInitialize(std::uint32_t options)
{
    m_Options = options | kOptionAlwaysSet;
    m_IsSwapped = (options & kOptionSwapBytes) != 0;
    if (m_Reader == nullptr)
        return true;
    return ReadHeader();
}

// Needs a reader, because the path in the message comes from it.
void SerializedFile::ReportCorrupted()
{
    ErrorString(SerializedFileDetail::Format("Failed to read file '%s' because it is corrupted.", m_Reader->GetPathName().c_str()));
}

bool SerializedFile::ReadHeader()
{
    using namespace SerializedFileDetail;
    const std::string path = m_Reader->GetPathName();
    // Header failures are reported too (a file that is present but cannot be
    // read is worth a line in the log), each with what was wrong.
    auto refuse = [&path](const std::string& reason) {
        ErrorString(Format("Failed to read file '%s': %s", path.c_str(), reason.c_str()));
        return false;
    };

    const size_t length = m_Reader->GetFileLength();
    // The length is tested first so that the subtraction cannot wrap below zero. In a file of 100
    // bytes, offset 80 still leaves room for the 20-byte header and offset 81 is refused.
    if (length < kHeaderSize || m_BaseOffset > length - kHeaderSize)
        return refuse(Format("it holds %zu bytes from offset %zu, fewer than a %d-byte serialized file header.",
            m_BaseOffset < length ? length - m_BaseOffset : 0, m_BaseOffset, static_cast<int>(kHeaderSize)));

    std::uint8_t header[kHeaderSize];
    m_Reader->ReadDirect(header, m_BaseOffset, kHeaderSize);
    const std::uint32_t metadataSize = BigEndian32(header + 0);
    const std::uint32_t fileSize = BigEndian32(header + 4);
    const std::uint32_t version = BigEndian32(header + 8);
    std::uint32_t dataOffset = BigEndian32(header + 12);

    if (version == 1 || version > kLatestVersion)
        return refuse(Format("its serialized file format version %u is not supported.", version));
    if (metadataSize == 0xFFFFFFFFu)
        return refuse("its metadata size is invalid.");
    // 64-bit: base offset plus file size may not wrap.
    const size_t available = length - m_BaseOffset;
    // The size in the header may be smaller than what is present, so a file can be followed by
    // other data; later limits use the header's size and not the reader's length.
    if (fileSize > available)
        return refuse(Format("its header gives a size of %u bytes but only %zu are present.", fileSize, available));

    std::uint8_t endianness;
    size_t metadataStart;
    size_t metadataBytes;
    size_t dataLimit;
    // The two layouts differ in where the metadata lie. The latest version has them right after
    // the header, with the marker in header byte 16; older ones have them at the end of the file,
    // with the marker as their first byte.
    if (version == kLatestVersion)
    {
        if (dataOffset > fileSize)
            return refuse(Format("its data offset %u lies beyond its size of %u bytes.", dataOffset, fileSize));
        // The sum is made in size_t, so a huge metadata size cannot wrap past the check. With 100
        // bytes of metadata the file must have at least 120.
        if (kHeaderSize + static_cast<size_t>(metadataSize) > fileSize)
            return refuse(Format("its metadata of %u bytes does not fit in its size of %u bytes.", metadataSize, fileSize));
        endianness = header[16];
        metadataStart = kHeaderSize;
        metadataBytes = metadataSize;
        dataLimit = fileSize;
    }
    else
    {
        if (metadataSize == 0 || metadataSize > fileSize)
            return refuse(Format("its metadata size of %u bytes is invalid for its size of %u bytes.", metadataSize, fileSize));
        // For a file of 1000 bytes with a metadata size of 200, the marker is at 800, the
        // remaining 199 bytes run from 801 to 999, and object data must end by 800. The size was
        // checked to be at least 1, so taking off the marker byte cannot wrap.
        size_t start = fileSize - metadataSize;
        m_Reader->ReadDirect(&endianness, m_BaseOffset + start, 1);
        metadataStart = start + 1;
        metadataBytes = metadataSize - 1;
        // Stored starts in this layout already count from the base offset, so nothing is added to
        // them.
        dataOffset = 0;
        dataLimit = start;
    }

    if (endianness > 1)
        return refuse(Format("its byte-order marker %u is neither 0 nor 1.", endianness));
    m_IsSwapped = endianness != 0;
    // Objects of big-endian files cannot be read by this player; opening the
    // file anyway would load every object empty, so it is refused here.
    if (m_IsSwapped)
        return refuse("it is stored big-endian, which this platform cannot read.");

    std::vector<std::uint8_t> metadata(metadataBytes);
    if (metadataBytes > 0)
        m_Reader->ReadDirect(metadata.data(), m_BaseOffset + metadataStart, metadataBytes);
    // Parsing fills the members as it goes and may stop halfway, so on failure both tables are
    // emptied and no partial list stays behind. The general message logged here follows any
    // specific one from ReadMetadata.
    if (!ReadMetadata(version, dataOffset, metadata.data(), metadata.data() + metadata.size(), dataLimit))
    {
        ReportCorrupted();
        m_Objects.clear();
        m_Externals.clear();
        return false;
    }
    return true;
}

// Fields are read strictly in file order, and the version decides which ones exist; skipping or
// adding one would shift everything after it. Returns false on the first bad value, leaving the
// clean-up to ReadHeader.
bool SerializedFile::ReadMetadata(std::uint32_t version, size_t dataOffset, const std::uint8_t* begin,
    const std::uint8_t* end, size_t dataLimit)
{
    using namespace SerializedFileDetail;
    MetadataReader in(begin, end);

    if (version >= 7)
        m_VersionString = in.String();

    if (version >= 8)
    {
        std::uint32_t platform = in.U32();
        if (!in.ok)
            return false;
        m_TargetPlatform = static_cast<int>(platform);
        if (m_TargetPlatform != kTargetPlatform)
        {
            ErrorString(Format("The file can not be loaded because it was created for another build target that is not compatible with this platform.\n"
                               "Please make sure to build asset bundles using the build target platform that it is used by.\n"
                               "File's Build target is: %d\n",
                m_TargetPlatform));
            return false;
        }
    }

    const std::uint32_t typeTreeFlag = in.U32();
    if (!in.ok)
        return false;
    if (typeTreeFlag != 0)
        WarningString("Serialized file contains typetrees but the target can't use them. Will ignore typetrees.");

    const std::uint32_t longPathIDs = version >= 7 ? in.U32() : 0;
    // The count is taken as signed: zero or a negative value means no objects.
    const std::int32_t objectCount = static_cast<std::int32_t>(in.U32());
    if (!in.ok)
        return false;

    m_Objects.clear();
    if (objectCount > 0)
    {
        // A record is a path ID of 8 or 4 bytes, three 4-byte words and two 2-byte ones: 24 or 20
        // bytes. Dividing the remaining bytes avoids an overflowing product; 100 bytes left hold
        // at most 5 short records, so a count of 6 is refused.
        const size_t recordSize = longPathIDs != 0 ? 24 : 20;
        // The count must fit in what is left before anything is reserved.
        if (static_cast<size_t>(objectCount) > in.Remaining() / recordSize)
            return false;
        m_Objects.reserve(static_cast<size_t>(objectCount));
        for (std::int32_t i = 0; i < objectCount; ++i)
        {
            std::uint32_t pathID;
            if (longPathIDs != 0)
            {
                // Only the low 32 bits are kept: the first word of a
                // little-endian 64-bit value.
                pathID = in.U32();
                in.U32();
            }
            else
                pathID = in.U32();
            const std::uint32_t storedStart = in.U32();
            const std::uint32_t size = in.U32();
            std::uint32_t typeID = in.U32();
            std::uint16_t classID = in.U16();
            const std::uint16_t destroyed = in.U16();
            if (!in.ok)
                return false;

            // Added in 64 bits so the sum cannot wrap. With a data offset of 4096, a stored start
            // of 100 and a size of 50, the object covers 4196 up to 4246, and dataLimit must be at
            // least 4246. Start and size must also fit the signed 32-bit fields of the entry.
            const std::uint64_t start = static_cast<std::uint64_t>(storedStart) + dataOffset;
            const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
            if (start > limit || size > limit || start + size > dataLimit)
            {
                ErrorString(Format("The object with path ID %d lies outside the file's data (start %llu, size %u, data end %zu).",
                    static_cast<std::int32_t>(pathID), static_cast<unsigned long long>(start), size, dataLimit));
                return false;
            }
            // Look-ups are binary searches, so the IDs must ascend; a file
            // that breaks this would hand out the wrong objects.
            if (!m_Objects.empty() && static_cast<std::int32_t>(pathID) <= m_Objects.back().pathID)
            {
                ErrorString(Format("The object table lists path ID %d after %d; path IDs must ascend.",
                    static_cast<std::int32_t>(pathID), m_Objects.back().pathID));
                return false;
            }
            if (classID == kRenamedClassID)
                classID = kRenamedClassIDTarget;
            if (typeID == kRenamedClassID)
                typeID = kRenamedClassIDTarget;

            ObjectTableEntry entry;
            entry.pathID = static_cast<std::int32_t>(pathID);
            entry.byteStart = static_cast<std::int32_t>(start);
            entry.byteSize = static_cast<std::int32_t>(size);
            entry.typeID = static_cast<std::int32_t>(typeID);
            entry.classID = static_cast<std::int16_t>(classID);
            entry.isDestroyed = destroyed;
            m_Objects.push_back(entry);
        }
    }

    // The version check is made only for files that hold objects, have no type trees and are not
    // built-in resources; an empty file passes with any version string.
    if (!m_Objects.empty() && typeTreeFlag == 0 && (m_Options & kOptionBuiltinResourcesFile) == 0 &&
        !VersionStringMatches(m_VersionString))
    {
        ErrorString(Format("Invalid serialized file version. File: \"%s\". Expected version: %s. Actual version: %s.",
            m_Reader->GetPathName().c_str(), kExpectedVersion, m_VersionString.c_str()));
        return false;
    }

    const std::int32_t externalCount = static_cast<std::int32_t>(in.U32());
    if (!in.ok)
        return false;
    m_Externals.clear();
    if (externalCount > 0)
    {
        // The smallest record that can occur: one byte for the path, one more for the extra string
        // from version 6, and 20 for the four guid words and the type from version 5. At version 9
        // that is 22 bytes, so 100 remaining bytes allow a count of 4.
        const size_t minimumRecord = 1 + (version >= 6 ? 1 : 0) + (version >= 5 ? 20 : 0);
        if (static_cast<size_t>(externalCount) > in.Remaining() / minimumRecord)
            return false;
        m_Externals.resize(static_cast<size_t>(externalCount));
        for (std::int32_t i = 0; i < externalCount; ++i)
        {
            ExternalFileRef& reference = m_Externals[static_cast<size_t>(i)];
            // This string is read just to move the cursor past it; its text is dropped.
            if (version >= 6)
                in.String();
            // Below version 5 the guid and type keep their default zeros.
            if (version >= 5)
            {
                for (std::uint32_t& word : reference.guid)
                    word = in.U32();
                reference.type = static_cast<std::int32_t>(in.U32());
            }
            reference.pathName = in.String();
            if (!in.ok)
                return false;
        }
    }

    if (version >= 5)
        in.String();
    return in.ok;
}

// Finds the first entry whose ID is not less than pathID, which is also where a missing ID
// belongs. With IDs 1, 4 and 9, asking for 5 gives the entry of 9, so callers must compare the ID
// themselves.
SerializedFile::ObjectTable::iterator SerializedFile::LowerBound(int pathID)
{
    return std::lower_bound(m_Objects.begin(), m_Objects.end(), pathID,
        [](const ObjectTableEntry& entry, int id) { return entry.pathID < id; });
}

SerializedFile::ObjectTable::const_iterator SerializedFile::LowerBound(int pathID) const
{
    return std::lower_bound(m_Objects.begin(), m_Objects.end(), pathID,
        [](const ObjectTableEntry& entry, int id) { return entry.pathID < id; });
}

// The pointer leads into the table's vector; a DestroyObject call that inserts an entry can move
// the elements and leave it dangling. Destroyed entries are returned as well.
const ObjectTableEntry* SerializedFile::FindEntry(int pathID) const
{
    auto found = LowerBound(pathID);
    if (found == m_Objects.end() || found->pathID != pathID)
        return nullptr;
    return &*found;
}

bool SerializedFile::IsAvailable(int pathID) const
{
    const ObjectTableEntry* entry = FindEntry(pathID);
    return entry != nullptr && entry->isDestroyed == 0;
}

// A destroyed entry still reports its stored class, so the result alone does not show that the
// object can be read.
int SerializedFile::GetClassID(int pathID) const
{
    const ObjectTableEntry* entry = FindEntry(pathID);
    return entry != nullptr ? entry->classID : 0;
}

void SerializedFile::GetAllPathIDs(std::vector<int>& out) const
{
    for (const ObjectTableEntry& entry : m_Objects)
    {
        if (entry.isDestroyed != 0)
            continue;
        const ClassInfo* info = FindClassInfo(entry.classID);
        if (info != nullptr && info->factory != nullptr)
            out.push_back(entry.pathID);
    }
}

// Relies on the ascending order, which makes the last entry the highest. That entry may be a
// destroyed one.
int SerializedFile::GetHighestPathID() const
{
    return m_Objects.empty() ? 0 : m_Objects.back().pathID;
}

// Changes the table only, not the file's bytes. With IDs 1, 4 and 9, destroying 5 inserts a zeroed
// entry marked destroyed before 9 and returns false; destroying 4 sets its mark and returns true.
bool SerializedFile::DestroyObject(int pathID)
{
    m_IsDirty = true;
    auto found = LowerBound(pathID);
    if (found != m_Objects.end() && found->pathID == pathID)
    {
        found->isDestroyed = 1;
        return true;
    }
    ObjectTableEntry entry = {};
    entry.pathID = pathID;
    entry.isDestroyed = 1;
    m_Objects.insert(found, entry);
    return false;
}

// The new count works as file ID because file IDs start at 1: with two references present, the
// third is stored at index 2 and 3 is returned.
int SerializedFile::AddExternalRef(const ExternalFileRef& reference)
{
    m_Externals.push_back(reference);
    return static_cast<int>(m_Externals.size());
}

bool SerializedFile::ReadObject(int pathID, int instanceID, ObjectCreationMode mode, bool isPersistent, Object*& slot)
{
    using namespace SerializedFileDetail;
    const ObjectTableEntry* entry = FindEntry(pathID);
    if (entry == nullptr || entry->isDestroyed != 0 || m_Reader == nullptr)
        return false;

    // Remembered before the slot is filled, since the failure path may destroy only an object that
    // was made here.
    const bool produced = slot == nullptr;
    if (produced)
    {
        slot = ProduceObject(entry->classID, instanceID, kMemBaseObject, mode);
        if (slot == nullptr)
        {
            ErrorString("Could not produce class with ID " + std::to_string(entry->classID));
            return false;
        }
    }
    Object* object = slot;
    object->SetIsPersistent(isPersistent);

    TransferFlags flags = m_Options | kReadWriteFromSerializedFile;
    if (mode == kCreateObjectFromLoadingThread)
        flags |= kLoadedOnLoadingThread;
    BinaryReadTransfer transfer(flags);
    CacheReadCursor& cursor = transfer.GetCursor();
    // The entry's start excludes the base offset, so a file that begins at 1000 with an object at
    // 200 is read from 1200.
    const size_t start = m_BaseOffset + static_cast<size_t>(entry->byteStart);
    cursor.InitRead(*m_Reader, start, static_cast<size_t>(entry->byteSize));
    cursor.SetResourceImages(m_ResourceImages);
    object->VirtualTransferRead(transfer);
    const size_t endPosition = cursor.EndRead();
    const bool corrupt = transfer.HasError();

    const long long consumed = static_cast<long long>(endPosition) - static_cast<long long>(start);
    // A wrong length is logged but does not fail the read by itself: an object of 40 bytes that
    // consumed 36 still returns true unless the transfer reported an error.
    if (consumed != entry->byteSize)
    {
        if (entry->classID == ClassID::MonoBehaviour)
            ErrorString(Format("A script behaviour has a different serialization layout when loading. (Read %lld bytes but expected %d bytes)\n"
                               "Did you #ifdef NUVRA_EDITOR a section of your serialized properties in any of your scripts?",
                consumed, entry->byteSize));
        else
            ErrorString(Format("Mismatched serialization in the builtin class '%s'. (Read %lld bytes but expected %d bytes)",
                ClassIDToString(entry->classID).c_str(), consumed, entry->byteSize));
    }

    if ((m_Options & kOptionBuiltinResourcesFile) != 0)
        object->SetHideFlags(kHideFlagsMask);

    if (corrupt)
    {
        // Reading ran past the object's bytes or met a bad count inside them:
        // what was read is zeros and guesses, so no object is handed out.
        ErrorString(Format("The object with path ID %d of file '%s' could not be read because its data are corrupted.",
            pathID, m_Reader->GetPathName().c_str()));
        if (produced)
        {
            // An object made for the loading thread is not registered yet and is freed directly;
            // one made in another mode goes through DestroyObjectLocked. The slot is then cleared
            // so the caller keeps no pointer to it.
            if (mode == kCreateObjectFromLoadingThread)
                Object::DestroyAndFree(object);
            else
                DestroyObjectLocked(object);
            slot = nullptr;
        }
        return false;
    }
    return true;
}
