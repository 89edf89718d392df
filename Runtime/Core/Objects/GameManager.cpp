// The game manager base classes and the loading and assignment of managers to
// the manager-context slots.
#include "Runtime/Core/Objects/GameManager.h"

#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Services/LoadingServices.h"

#include <algorithm>
#include <cstdio>
#include <map>

// Finds manager objects in a serialized file or among the live objects and puts them into the
// manager-context slots. At start-up a file becomes a list sorted by class id, slots are filled
// from that list, and the full load then derives them again from the live managers. After a later
// file load, the managers in the bucket awake first and the slots are refilled from whatever is
// live. The slots are plain pointers shared by all these steps, so a dying manager has to take
// itself out of them.
NUVRA_IMPLEMENT_OBJECT_CLASS(GameManager)
NUVRA_IMPLEMENT_OBJECT_CLASS(GlobalGameManager)
NUVRA_IMPLEMENT_OBJECT_CLASS(LevelGameManager)

GameManager::~GameManager()
{
    ManagerContext& context = GetManagerContext();
    // Iterating by reference lets the assignment write to the slot itself. The scan goes on after
    // a match, so a manager held by two slots leaves no dangling pointer in either.
    for (Object*& manager : context.m_Managers)
    {
        if (manager == this)
            manager = nullptr;
    }
}

const char* GlobalGameManager::GetName() const
{
    return GetClassName();
}

namespace GameManagerLoading
{
    // The settings managers the engine needs before graphics, in load order.
    const int kSettingsManagerSlots[] = {
        kPlayerSettingsSlot, kInputManagerSlot, kBuildSettingsSlot, kGraphicsSettingsSlot, kQualitySettingsSlot,
    };

    void AppendFormatted(std::string& text, const char* format, int a, int b)
    {
        // snprintf cuts longer text to 127 characters plus the terminator. The format must consume
        // exactly two ints.
        char buffer[128];
        std::snprintf(buffer, sizeof(buffer), format, a, b);
        text += buffer;
    }
}

Object* CreateGameManagerFromCode(int classID)
{
    Object* manager = ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault);
    if (manager == nullptr)
        return nullptr;
    // No stored data is read for this manager, so Reset runs ahead of the awake call, where a load
    // would have filled the fields.
    manager->Reset();
    manager->AwakeFromLoad(kAwakeDefault);
    manager->SetName(ClassIDToString(classID).c_str());
    return manager;
}

bool CollectGlobalManagersInFile(const std::string& path, FileManagerList& out, std::string& error)
{
    out.clear();
    LoadingServices* loading = GetLoadingServices();
    if (loading == nullptr)
    {
        error = "The persistent manager is not available";
        return false;
    }
    // A file that cannot be opened (absent or corrupt) is a failure, not a
    // file without managers: start-up must not go on as if it were empty.
    std::vector<StoredObjectEntry> objects;
    if (!loading->ListStoredObjects(path, objects))
    {
        error = "Could not open the serialized file " + path;
        return false;
    }
    for (const StoredObjectEntry& object : objects)
    {
        // Just the ids are kept here; FindManagerInFileList turns an id into an object later.
        if (IsDerivedFromClassID(object.classID, ClassID::GlobalGameManager))
            out.push_back(FileManagerEntry { object.classID, object.instanceID });
    }
    // FindManagerInFileList does a binary search and depends on this order. Being stable, the sort
    // keeps file order within a class: stored classes 5, 3, 5 become 3, 5, 5, and a search for 5
    // gets the one stored first.
    std::stable_sort(out.begin(), out.end(),
        [](const FileManagerEntry& a, const FileManagerEntry& b) { return a.classID < b.classID; });
    return true;
}

Object* FindManagerInFileList(const FileManagerList& managers, int classID)
{
    // lower_bound gives the first entry not below classID, which may be another class: with
    // entries 3, 5, 9 a search for 6 lands on 9, and the equality test below rejects it.
    auto found = std::lower_bound(managers.begin(), managers.end(), classID,
        [](const FileManagerEntry& entry, int id) { return entry.classID < id; });
    if (found == managers.end() || found->classID != classID)
        return nullptr;
    return InstanceIDToObjectThreadSafe(found->instanceID);
}

void PreloadSettingsManagers(std::string& error, const std::string& path)
{
    FileManagerList managers;
    // The reason is already in error, and no slot has been changed yet.
    if (!CollectGlobalManagersInFile(path, managers, error))
        return;
    PreloadSettingsManagers(error, managers);
}

void PreloadSettingsManagers(std::string& error, const FileManagerList& managers)
{
    error.clear();
    // The bound must match the length of kSettingsManagerSlots.
    for (int i = 0; i < 5; ++i)
    {
        const int slot = GameManagerLoading::kSettingsManagerSlots[i];
        const int classID = GetManagerClassID(slot);
        // A settings class this build does not have has nothing to preload,
        // as the global manager loading skips such slots too.
        if (classID == -1)
            continue;
        Object* manager = FindManagerInFileList(managers, classID);
        // Stored before the check, so a failed lookup leaves this slot null instead of holding an
        // earlier manager.
        SetGameManagerByIndex(slot, manager);
        if (manager == nullptr || !manager->IsDerivedFrom(classID))
        {
            GameManagerLoading::AppendFormatted(error, "Could..... not preload global game manager #%i   i=%i", slot, i);
            return;
        }
    }
}

void PlayerLoadGlobalManagers(std::string& error, const std::string& path)
{
    FileManagerList managers;
    std::string reason;
    if (!CollectGlobalManagersInFile(path, managers, reason))
    {
        error = "PlayerLoadGlobalManagers: " + reason + "\n";
        return;
    }
    PlayerLoadGlobalManagers(error, managers);
}

void PlayerLoadGlobalManagers(std::string& error, const FileManagerList& managers)
{
    error.clear();
    for (int slot = 0; slot < kGlobalManagerCount; ++slot)
    {
        const int classID = GetManagerClassID(slot);
        if (classID == -1)
        {
            SetGameManagerByIndex(slot, nullptr);
            continue;
        }
        Object* manager = FindManagerInFileList(managers, classID);
        if (manager == nullptr)
        {
            // A manager absent from the file is not an error by itself. If the class cannot be
            // produced either, the slot stays null and the assignment below reports it as missing,
            // unless another live manager fits.
            manager = CreateGameManagerFromCode(classID);
            ConsolePrintf("Loading manager failed, creating from code %d\n", classID);
        }
        SetGameManagerByIndex(slot, manager);
    }

    std::string assignErrors;
    // Replaces the slots filled above by a scan of the live managers, which also exposes
    // duplicates that the file list would hide.
    AssignManagersFromLoadedObjects(assignErrors);
    if (!assignErrors.empty())
    {
        error = "PlayerLoadGlobalManagers: " + assignErrors + "\n";
        return;
    }
    // Reached when no global slot was reported; after an error neither reservation is made.
    if (LoadingServices* loading = GetLoadingServices())
        loading->ReserveInstanceIDs();
    ReserveRuntimeInstanceIDs();
}

// Appends to error without clearing it, so the caller passes an empty string to tell success from
// failure.
void AssignManagersFromLoadedObjects(std::string& error)
{
    std::vector<Object*> live;
    Object::FindAllDerivedObjectPointers(ClassID::GameManager, &live, false);

    for (int slot = 0; slot < kManagerCount; ++slot)
    {
        SetGameManagerByIndex(slot, nullptr);
        const int classID = GetManagerClassID(slot);
        if (classID == -1)
            continue;
        Object* only = nullptr;
        int candidates = 0;
        for (Object* manager : live)
        {
            // Instances of derived classes count as candidates too. Two matches give candidates 2:
            // the slot stays null, and a global slot adds its class name to error, while a level
            // slot stays silent.
            if (manager->IsDerivedFrom(classID))
            {
                only = manager;
                ++candidates;
            }
        }
        if (candidates == 1)
            SetGameManagerByIndex(slot, only);
        else if (slot < kGlobalManagerCount)
            error += std::string(candidates > 1 ? " Too many instances of " : " Missing ") + GetManagerClassName(slot);
    }
}

void AwakeAndAssignManagers(std::vector<int>& managerBucket)
{
    // Makes the check and awake order follow ascending instance ids, whatever order the bucket was
    // filled in.
    std::sort(managerBucket.begin(), managerBucket.end());
    // Loaded values are checked before any manager awakes, as every other
    // loaded object's are.
    for (int instanceID : managerBucket)
    {
        if (Object* manager = InstanceIDToObjectThreadSafe(instanceID))
            manager->CheckConsistency();
    }
    for (int instanceID : managerBucket)
    {
        if (Object* manager = InstanceIDToObjectThreadSafe(instanceID))
            manager->AwakeFromLoad(kAwakeLoadedThreaded);
    }
    managerBucket.clear();

    // Taken after the awake calls, so managers they created or destroyed are accounted for.
    std::vector<Object*> live;
    Object::FindAllDerivedObjectPointers(ClassID::GameManager, &live, false);
    std::map<int, std::vector<Object*>> byClass;
    // Grouped by exact class id, so unlike in AssignManagersFromLoadedObjects a derived instance
    // does not fill its base class's slot.
    for (Object* manager : live)
        byClass[manager->GetClassID()].push_back(manager);

    for (int slot = 0; slot < kManagerCount; ++slot)
    {
        SetGameManagerByIndex(slot, nullptr);
        const int classID = GetManagerClassID(slot);
        if (classID == -1)
            continue;
        auto found = byClass.find(classID);
        if (found == byClass.end())
        {
            SetGameManagerByIndex(slot, CreateGameManagerFromCode(classID));
            continue;
        }
        const std::vector<Object*>& managers = found->second;
        if (managers.size() > 1)
        {
            const std::string message = std::string("Multiple managers are loaded of type: ") + GetManagerClassName(slot);
            ErrorString(message.c_str());
        }
        // Compares the pointers themselves: among duplicates the lowest address wins, not the
        // lowest instance id, and the others stay alive without this slot. The vector has at least
        // one element, since an entry is created by a push_back.
        SetGameManagerByIndex(slot, *std::min_element(managers.begin(), managers.end()));
    }
}

void CollectLevelGameManagerIDs(std::vector<int>& out)
{
    for (int slot = 0; slot < kManagerCount; ++slot)
    {
        Object* manager = GetGameManagerPointerByIndex(slot);
        if (manager != nullptr && manager->IsDerivedFrom(ClassID::LevelGameManager))
            out.push_back(manager->GetInstanceID());
    }
}

void DestroyLevelGameManagers()
{
    // Ids are gathered before anything is destroyed, because each destroyed manager clears its
    // slots while a direct walk would still be reading them.
    std::vector<int> ids;
    CollectLevelGameManagerIDs(ids);
    for (int instanceID : ids)
    {
        // Looked up again for each id, so a manager that an earlier destruction took with it is
        // skipped.
        if (Object* manager = InstanceIDToObjectThreadSafe(instanceID))
            DestroyObjectChecked(manager);
    }
}
