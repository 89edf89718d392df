// File indices keyed by path for the player's persistent manager.
#include "Runtime/Loading/Persistent/PathNamePersistentManager.h"

#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"

// Gives each path a small integer and maps it back: the map is searched by the folded key, while
// the vector keeps the path as first given at its index. Entries are only ever added, so an index
// stays valid, and file references use the same lookup.
std::string MakePathKey(const std::string& path)
{
    return ToLowerAscii(path);
}

PathNamePersistentManager::PathNamePersistentManager() : PersistentManager(2)
{
    SetPersistentManager(this);
}

PathNamePersistentManager::~PathNamePersistentManager() = default;

int PathNamePersistentManager::InsertPathName(const std::string& path, bool create)
{
    Lock();
    const std::string key = MakePathKey(path);
    auto found = m_PathToIndex.find(key);
    int index = -1;
    if (found != m_PathToIndex.end())
        index = found->second;
    else if (create)
    {
        // With 3 known paths the new one gets index 3, and AddStreamSlot must append slot 3 in the
        // base class to match.
        index = static_cast<int>(m_IndexToPath.size());
        m_PathToIndex.emplace(key, index);
        m_IndexToPath.push_back(path);
        AddStreamSlot();
    }
    Unlock();
    return index;
}

int PathNamePersistentManager::InsertFileReference(const ExternalFileRef& reference, bool create)
{
    return InsertPathName(reference.pathName, create);
}

std::string PathNamePersistentManager::GetPathName(int fileIndex)
{
    Lock();
    std::string path;
    if (fileIndex >= 0 && fileIndex < static_cast<int>(m_IndexToPath.size()))
        path = m_IndexToPath[fileIndex];
    // The copy is taken before the unlock, since an insert could move the stored strings.
    Unlock();
    return path;
}

ExternalFileRef PathNamePersistentManager::GetFileReference(int fileIndex)
{
    ExternalFileRef reference;
    reference.pathName = GetPathName(fileIndex);
    reference.type = 0;
    return reference;
}
