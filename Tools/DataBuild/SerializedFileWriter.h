// The writer of serialized asset files: the mirror of the engine's reader.
// It lays out the big-endian header, the metadata block (version string,
// target platform, object table, external references) and the object data
// of one file. The bundle's data files and the loading tests' fixtures are
// made with it; the player itself never writes these files.
//
// Objects are given as finished bytes (see ObjectEncoder for turning an
// engine object or a text description into those bytes). Path IDs must be
// positive and unique; the table is written in ascending path-ID order
// because the reader finds entries by binary search and does not sort.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The player reads format 9 files made for platform 9 with this version
// string and without type trees; the other settings exist so that tests can
// make files of every layout the reader accepts or must refuse.
struct SerializedFileLayout
{
    uint32_t formatVersion = 9;     // 0 and 2 to 9 are laid out; others are refused
    bool bigEndian = false;         // byte order of the metadata block
    std::string versionString = "4.6.1f1";
    uint32_t targetPlatform = 9;
    uint32_t typeTreeFlag = 0;      // stored as given; no type trees are written
    bool longPathIDs = false;       // 8-byte path IDs in the object records
    uint32_t dataAlignment = 8;     // start of each object's bytes (a power of two)
};

struct SerializedFileExternal
{
    std::string path;
    std::array<uint8_t, 16> guid{};
    int32_t type = 0;
};

struct SerializedFileObject
{
    int32_t pathID = 0;
    int32_t classID = 0;
    int32_t typeID = 0;
    bool destroyed = false;
    std::vector<uint8_t> data;
};

class SerializedFileWriter
{
public:
    explicit SerializedFileWriter(const SerializedFileLayout& layout = SerializedFileLayout());

    // Adds one object; its type ID is its class ID. False (with an error in
    // the log) when the path ID is not positive or already used, or the class
    // ID does not fit the table's 16-bit field.
    bool AddObject(int32_t pathID, int32_t classID, std::vector<uint8_t> data);
    bool AddObject(SerializedFileObject object);

    // Appends an external reference and returns its file ID (1 for the first).
    int AddExternal(const SerializedFileExternal& external);
    int AddExternal(const std::string& path);

    const std::vector<SerializedFileObject>& GetObjects() const { return m_Objects; }
    const std::vector<SerializedFileExternal>& GetExternals() const { return m_Externals; }
    const SerializedFileLayout& GetLayout() const { return m_Layout; }

    // The whole file. False (with an error) when the layout cannot be
    // written: an unknown format version, or a file beyond 4 GB.
    bool WriteToMemory(std::vector<uint8_t>& out) const;
    // The same written to path, replacing any file there only once the
    // whole file is written.
    bool WriteToFile(const std::string& path) const;

private:
    void WriteMetadata(std::vector<uint8_t>& out, uint32_t dataOffset, const std::vector<uint32_t>& starts) const;

    SerializedFileLayout m_Layout;
    std::vector<SerializedFileObject> m_Objects;     // kept sorted by path ID
    std::vector<SerializedFileExternal> m_Externals;
};
