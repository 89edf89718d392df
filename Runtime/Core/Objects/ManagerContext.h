// The manager context: 22 fixed slots of manager singletons. Slots 0-16 hold
// the global settings managers loaded from the main data file, 17-21 the
// per-scene managers that every scene brings. Each slot also records the class
// id it expects, looked up by name once the classes are registered (-1 while
// no class of that name exists). Code reaches a manager through its slot, not
// through a reference, so a destroyed manager clears its slot (the GameManager
// destructor does it) and never leaves a dangling pointer behind.
//
// Written on the main thread during start-up and level loads; read-only for
// other threads.
#pragma once

class Object;

enum ManagerContextSlot : int
{
    kPlayerSettingsSlot = 0,
    kInputManagerSlot = 1,
    kTagManagerSlot = 2,
    kAudioManagerSlot = 3,
    kScriptMapperSlot = 4,
    kMonoManagerSlot = 5,
    kGraphicsSettingsSlot = 6,
    kTimeManagerSlot = 7,
    kDelayedCallManagerSlot = 8,
    kPhysicsManagerSlot = 9,
    kBuildSettingsSlot = 10,
    kQualitySettingsSlot = 11,
    kResourceManagerSlot = 12,
    kNetworkManagerSlot = 13,
    kMasterServerInterfaceSlot = 14,
    kNavMeshLayersSlot = 15,
    kPhysics2DSettingsSlot = 16,
    kSceneSettingsSlot = 17,
    kRenderSettingsSlot = 18,
    kHaloManagerSlot = 19,
    kLightmapSettingsSlot = 20,
    kNavMeshSettingsSlot = 21,

    kManagerCount = 22,
    // Slots below this one hold GlobalGameManagers, the rest LevelGameManagers.
    kFirstLevelManagerSlot = kSceneSettingsSlot,
    kGlobalManagerCount = kFirstLevelManagerSlot,
};

struct ManagerContext
{
    Object* m_Managers[kManagerCount] = {};
    // -1 while the slot's class is not registered.
    int m_ManagerClassIDs[kManagerCount];

    ManagerContext();
    // Every slot's class id becomes StringToClassID of its class name.
    void InitializeClassIDs();
};

ManagerContext& GetManagerContext();

// The class name a slot expects ("TimeManager" for slot 7); slot in [0, kManagerCount).
const char* GetManagerClassName(int slot);
// The class id a slot expects, -1 when unregistered or before InitializeClassIDs.
int GetManagerClassID(int slot);

// The manager of a slot that must be loaded (asserts otherwise).
Object& GetGameManagerByIndex(int slot);
// The manager of a slot or null: for code that may run before it exists.
Object* GetGameManagerPointerByIndex(int slot);
bool IsGameManagerLoaded(int slot);
// Stores the manager (or null) in the slot. The context does not own it.
void SetGameManagerByIndex(int slot, Object* manager);
