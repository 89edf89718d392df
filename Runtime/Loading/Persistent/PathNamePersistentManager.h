// The persistent manager the player uses: files are keyed by path, with
// ASCII letters lowered for the key and the path kept as first given.
#pragma once

#include "Runtime/Loading/Persistent/PersistentManager.h"

#include <map>
#include <string>
#include <vector>

class PathNamePersistentManager : public PersistentManager
{
public:
    // Cache count 2; becomes the global manager.
    PathNamePersistentManager();
    ~PathNamePersistentManager() override;

    int InsertFileReference(const ExternalFileRef& reference, bool create) override;
    int InsertPathName(const std::string& path, bool create) override;
    std::string GetPathName(int fileIndex) override;
    ExternalFileRef GetFileReference(int fileIndex) override;

private:
    std::map<std::string, int> m_PathToIndex;
    std::vector<std::string> m_IndexToPath;
};

// The key of a path: 'A' to 'Z' lowered, every other byte as it is.
std::string MakePathKey(const std::string& path);
