// Turns engine objects into the bytes a serialized file stores for them.
//
// An object is written with the binary write transfer without reference
// conversion, so each reference comes out as {instance ID, 0}; the bytes are
// then decoded by the object's type tree and every reference is replaced by
// its {file ID, path ID} in the file being written. That keeps the data build
// independent of the persistent manager: the file's own table of objects is
// the only mapping it needs.
//
// The same decoded form lets a text description change fields by name:
// ApplyDataDescription produces each described object with its defaults,
// decodes them, sets the named fields and encodes the result.
#pragma once

#include "Tools/DataBuild/DataDescription.h"
#include "Tools/DataBuild/SerializedFileWriter.h"
#include "Tools/DataBuild/StoredValue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Object;
class TypeTree;

// An object's stored form, decoded. The value points into the tree, so the
// pair lives and moves together.
struct DecodedObject
{
    DecodedObject();
    ~DecodedObject();
    DecodedObject(DecodedObject&&) noexcept;
    DecodedObject& operator=(DecodedObject&&) noexcept;

    std::unique_ptr<TypeTree> tree;
    StoredValue value;
};

// Writes object (no reference conversion) and decodes the bytes by its type
// tree. False with a message in error when the tree does not describe the
// bytes the object writes.
bool DecodeObject(Object& object, DecodedObject& out, std::string& error);

// Where a referenced instance ID lives in the file being written; false for
// an ID the file does not know (the reference is then stored as null).
typedef std::function<bool(int instanceID, int32_t& fileID, int32_t& pathID)> ReferenceLocator;

// Replaces every {instance ID, 0} reference of a freshly decoded object by
// the locator's answer, or by {0, 0}.
void LocateReferences(StoredValue& value, const ReferenceLocator& locate);

// Builds a file from live objects: each added object gets a path ID, and
// references between added objects (or to objects mapped into externals)
// are stored as {file ID, path ID}.
class ObjectFileBuilder
{
public:
    explicit ObjectFileBuilder(const SerializedFileLayout& layout = SerializedFileLayout());

    // Returns the external's file ID (1 for the first).
    int AddExternal(const std::string& path);
    // Stores object at pathID, or at one past the highest path ID so far
    // when pathID is 0. Returns the path ID, or 0 (with an error) when the
    // path ID is taken or negative. The object must live until Write.
    int AddObject(Object& object, int pathID = 0);
    // References to instanceID are stored as {fileID, pathID}.
    void MapExternalObject(int instanceID, int fileID, int pathID);

    // Encodes every added object and lays out the file.
    bool WriteToMemory(std::vector<uint8_t>& out);
    bool WriteToFile(const std::string& path);

private:
    bool Encode(SerializedFileWriter& writer);

    SerializedFileLayout m_Layout;
    std::vector<std::string> m_Externals;
    std::map<int, Object*> m_Objects;  // path ID -> object
    std::map<int, std::pair<int32_t, int32_t>> m_Locations;  // instance ID -> {file ID, path ID}
};

// Fills writer (layout, externals, objects) from a description. Every
// object is produced by class with its defaults (Reset), its named fields
// are set, and references are checked: a file ID must name an external and a
// path ID of this file (file ID 0) must belong to a described object. On the
// first error logs "<file>:<line>: ..." naming the field and returns false.
bool ApplyDataDescription(const DataDescription& description, SerializedFileWriter& writer);

// Reads the description at descriptionPath and writes the file to outPath.
bool BuildDataFile(const std::string& descriptionPath, const std::string& outPath);
// The file a description text gives, in memory (fileName names the text in
// messages); for fixtures that are written inline.
bool BuildDataFileFromText(const std::string& text, const std::string& fileName, std::vector<uint8_t>& out);
