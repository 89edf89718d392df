// The global identity of a stored object: the persistent manager's index of
// its file and its path ID inside that file.
#pragma once

#include <tuple>

struct ObjectLocation
{
    // -1 means no file.
    int serializedFileIndex = -1;
    int pathID = 0;

    ObjectLocation() = default;
    ObjectLocation(int fileIndex, int path) : serializedFileIndex(fileIndex), pathID(path) {}

    friend bool operator<(const ObjectLocation& a, const ObjectLocation& b)
    {
        return std::tie(a.serializedFileIndex, a.pathID) < std::tie(b.serializedFileIndex, b.pathID);
    }
    friend bool operator==(const ObjectLocation& a, const ObjectLocation& b)
    {
        return a.serializedFileIndex == b.serializedFileIndex && a.pathID == b.pathID;
    }
};

// A reference as it is stored in a file: file ID 0 is the file itself, file
// ID n its n-th external reference.
struct LocalSerializedObjectIdentifier
{
    int localSerializedFileIndex = 0;
    int localIdentifierInFile = 0;
};
