// The reader of serialized asset files (main data, levels, shared assets,
// built-in resources, bundle members). It reads and checks the header and the
// metadata once, keeps the object table and the external file references, and
// afterwards produces and reads single objects by path ID. It does no locking:
// the persistent manager calls it under its main lock.
//
// Every count, size and offset of a file is checked against the bytes present
// before it is used; a file that fails is refused at open with a logged error.
// Big-endian files are refused too: their objects could not be read.
#pragma once

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Loading/SerializedFile/ChunkedArray.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CacheReaderBase;
class ResourceImage;

// One object of the file, as the metadata lists it.
struct ObjectTableEntry
{
    std::int32_t pathID;
    // Stored start plus the data offset: relative to the file's base offset.
    std::int32_t byteStart;
    std::int32_t byteSize;
    std::int32_t typeID;
    std::int16_t classID;
    std::uint16_t isDestroyed;
};

// A file this one refers to. File ID n (n >= 1) names reference n - 1.
struct ExternalFileRef
{
    std::string pathName;
    std::int32_t type = 0;
    std::uint32_t guid[4] = {0, 0, 0, 0};
};

class SerializedFile
{
public:
    enum { kResourceImageCount = 3 };
    enum { kExternalRefsPerChunk = 1024 };
    // Block sizes of the two kinds of source.
    enum { kFileBlockSize = 7168, kMemoryBlockSize = 102400 };
    // The only target platform this player loads.
    enum { kTargetPlatform = 9 };
    static constexpr const char* kExpectedVersion = "4.6.1f1";

    // Bits of the options word.
    enum : std::uint32_t
    {
        kOptionAlwaysSet = 0x100,
        kOptionSwapBytes = 0x200,
        // A built-in resource file: no version check; objects read from it
        // carry all four hide flags.
        kOptionBuiltinResourcesFile = 0x1000000,
    };

    typedef std::vector<ObjectTableEntry> ObjectTable;
    typedef ChunkedArray<ExternalFileRef, kExternalRefsPerChunk> ExternalRefs;

    SerializedFile();
    // Deletes the reader; the resource images are not owned.
    ~SerializedFile();
    SerializedFile(const SerializedFile&) = delete;
    SerializedFile& operator=(const SerializedFile&) = delete;

    // Opens path through a file block cache of blockSize-byte blocks, cacheCount
    // of them kept, and reads the header and metadata of the file that starts
    // at baseOffset. images (may be null) are the "resG", "res" and "resS"
    // side files, each may be null. False, after a logged error, when the
    // file cannot be read or fails a check.
    bool InitializeRead(const std::string& path, ResourceImage* const images[kResourceImageCount], size_t blockSize,
        int cacheCount, std::uint32_t options, size_t baseOffset);
    // The same over memory: blocks of 102400 bytes (not owned; they must stay
    // until the file is destroyed) holding size bytes. path is not used.
    bool InitializeReadFromMemory(const std::string& path, std::uint8_t* const* blocks, size_t size, size_t baseOffset,
        std::uint32_t options);

    // The entry exists and is not destroyed.
    bool IsAvailable(int pathID) const;
    // The entry's class ID; the caller checks IsAvailable first (0 when absent).
    int GetClassID(int pathID) const;
    // Path IDs in table order of the entries that are not destroyed and whose
    // class is registered with a factory.
    void GetAllPathIDs(std::vector<int>& out) const;
    // Path ID of the last entry; 0 for an empty table.
    int GetHighestPathID() const;
    // Marks the object destroyed (true when it had an entry); a missing path
    // ID gets a new destroyed entry at its sorted place (false). Sets the
    // dirty flag either way.
    bool DestroyObject(int pathID);
    // Appends a copy; returns the new count, which is the new reference's file ID.
    int AddExternalRef(const ExternalFileRef& reference);

    // Produces (slot null) or rereads (slot set) the object of pathID. A
    // missing or destroyed entry does nothing. A produced object gets
    // instanceID and mode (kCreateObjectDefault registers it at once,
    // kCreateObjectFromLoadingThread leaves that to integration) and the
    // persistent flag. True when the object's data were read; false when it
    // could not be produced or its data are corrupt (read past its range or
    // a bad count inside): then an object produced here is destroyed again and
    // the slot is null, while an object passed in stays as read.
    bool ReadObject(int pathID, int instanceID, ObjectCreationMode mode, bool isPersistent, Object*& slot);

    const ObjectTable& GetObjectTable() const { return m_Objects; }
    // The entry of pathID or null.
    const ObjectTableEntry* FindEntry(int pathID) const;
    const ExternalRefs& GetExternalRefs() const { return m_Externals; }
    ExternalRefs& GetExternalRefs() { return m_Externals; }
    int GetTargetPlatform() const { return m_TargetPlatform; }
    std::uint32_t GetOptions() const { return m_Options; }
    size_t GetBaseOffset() const { return m_BaseOffset; }
    bool IsByteSwapped() const { return m_IsSwapped; }
    bool IsDirty() const { return m_IsDirty; }
    bool IsMemoryStream() const { return m_IsMemoryStream; }
    bool IsWholeStream() const { return m_IsWholeStream; }
    void SetIsWholeStream(bool wholeStream) { m_IsWholeStream = wholeStream; }
    CacheReaderBase* GetReader() const { return m_Reader; }
    ResourceImage* GetResourceImage(int index) const { return m_ResourceImages[index]; }
    // The version string of the metadata ("" before version 7).
    const std::string& GetVersionString() const { return m_VersionString; }

private:
    bool FinishInitialize(std::uint32_t options);
    bool ReadHeader();
    bool ReadMetadata(std::uint32_t version, size_t dataOffset, const std::uint8_t* begin, const std::uint8_t* end,
        size_t dataLimit);
    ObjectTable::iterator LowerBound(int pathID);
    ObjectTable::const_iterator LowerBound(int pathID) const;
    void ReportCorrupted();

    size_t m_BaseOffset;
    ObjectTable m_Objects;
    bool m_IsSwapped;
    bool m_IsDirty;
    bool m_IsMemoryStream;
    bool m_IsWholeStream;
    std::uint32_t m_Options;
    int m_TargetPlatform;
    ExternalRefs m_Externals;
    CacheReaderBase* m_Reader;
    ResourceImage* m_ResourceImages[kResourceImageCount];
    std::string m_VersionString;
};
