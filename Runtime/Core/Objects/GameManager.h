// Game managers: engine objects of which at most one instance exists at a time
// and that other code reaches through a manager-context slot. GlobalGameManager
// is a settings manager stored in the main data file and loaded for the whole
// run; LevelGameManager is a per-scene manager that every scene file brings.
// This file also holds the loading of the managers at start-up and their
// assignment to the slots after a file has been loaded.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <string>
#include <vector>

class GameManager : public Object
{
    NUVRA_OBJECT_CLASS(GameManager, Object)
public:
    GameManager(MemoryLabel label, ObjectCreationMode mode) : Object(label, mode) {}
    // Clears every manager-context slot that points to this manager.
    ~GameManager() override;

    // Overridden by the networking managers; nothing by default.
    virtual void NetworkOnApplicationQuit() {}
    virtual void NetworkUpdate() {}
};

class GlobalGameManager : public GameManager
{
    NUVRA_OBJECT_CLASS(GlobalGameManager, GameManager)
    // No fields of its own: the transfers run Object's, under a "Base" node
    // of this class in the type tree.
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    GlobalGameManager(MemoryLabel label, ObjectCreationMode mode) : GameManager(label, mode) {}
    // A settings manager is named after its class.
    const char* GetName() const override;
};

class LevelGameManager : public GameManager
{
    NUVRA_OBJECT_CLASS(LevelGameManager, GameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    LevelGameManager(MemoryLabel label, ObjectCreationMode mode) : GameManager(label, mode) {}
};

// One object of a serialized file whose class derives from GlobalGameManager.
struct FileManagerEntry
{
    int classID;
    int instanceID;
};
// Sorted by ascending class id.
using FileManagerList = std::vector<FileManagerEntry>;

// The global managers stored in the file at path, from the persistent manager.
// False with the reason in error when the persistent manager cannot give them.
bool CollectGlobalManagersInFile(const std::string& path, FileManagerList& out, std::string& error);
// The loaded object of the entry with exactly that class id; null when there
// is none or it cannot be loaded.
Object* FindManagerInFileList(const FileManagerList& managers, int classID);

// Loads the five managers needed before graphics (slots 0, 1, 10, 6, 11, in
// that order) from the file. error is empty on success; otherwise it names
// the first slot that could not be filled, and the later slots are untouched.
void PreloadSettingsManagers(std::string& error, const std::string& path);
void PreloadSettingsManagers(std::string& error, const FileManagerList& managers);

// Fills slots 0-16 from the file, making absent managers from code, then
// re-assigns every slot from the live managers. error is empty on success (the
// instance-id ranges are then reserved), otherwise
// "PlayerLoadGlobalManagers: ...\n".
void PlayerLoadGlobalManagers(std::string& error, const std::string& path);
void PlayerLoadGlobalManagers(std::string& error, const FileManagerList& managers);

// Re-fills all 22 slots from the live managers; a global slot with none or
// several candidates is left empty and named in error.
void AssignManagersFromLoadedObjects(std::string& error);

// Awakes the loaded managers (the instance ids of a loaded file's manager
// bucket, emptied afterwards) and re-fills all 22 slots; a slot without a
// manager gets one made from code.
void AwakeAndAssignManagers(std::vector<int>& managerBucket);

// Appends the ids of the slots' managers that are LevelGameManagers.
void CollectLevelGameManagerIDs(std::vector<int>& out);
// Destroys the slots' LevelGameManagers (their slots clear themselves).
void DestroyLevelGameManagers();

// Makes a manager of the class from code: produced, reset, awakened and named
// after its class. Null when the class cannot be produced.
Object* CreateGameManagerFromCode(int classID);
