// The built-in resources: a fixed table of the assets inside the engine's own
// resource file "Library/nuvra default resources" (error and internal
// shaders, the default font, primitive meshes, sprite defaults, the default
// GUI skin and its images, a few engine scripts), each by name, class and
// local identifier in that file. Engine code asks for them by class and
// name; an entry's object is read from the file on first request.
#pragma once

#include <string>
#include <vector>

class Object;

struct BuiltinResourceEntry
{
    const char* name = nullptr;
    int classID = 0;
    int localIdentifierInFile = 0;
    int instanceID = 0;
};

class BuiltinResourceManager
{
public:
    BuiltinResourceManager();

    // Fills the default table (again: an earlier table is dropped).
    void InitializeDefaultResources();
    // Appends an entry; the instance id is the persistent manager's for
    // {resource file, localIdentifier}. name must outlive the manager.
    void RegisterResource(int localIdentifier, const char* name, const char* className);
    // Sorts the entries by name, then class id.
    void SortEntries();
    // The built-in object of exactly that class and name, or null (an unknown
    // pair silently; a listed one that cannot be loaded with an error).
    Object* GetResource(int classID, const std::string& name) const;

    const std::vector<BuiltinResourceEntry>& GetEntries() const { return m_Entries; }
    const std::string& GetResourceFilePath() const { return m_ResourcePath; }

private:
    std::vector<BuiltinResourceEntry> m_Entries;
    std::string m_ResourcePath;
};

BuiltinResourceManager& GetBuiltinResourceManager();

// The stored path of the built-in resource file.
extern const char* const kBuiltinResourcesPath;
