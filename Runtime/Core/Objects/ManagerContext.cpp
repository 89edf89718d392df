// Storage of the manager context's slots and their expected classes.
#include "Runtime/Core/Objects/ManagerContext.h"

#include "Runtime/Core/Objects/ClassRegistry.h"

#include <cassert>

namespace ManagerContextStorage
{
    const char* const kManagerClassNames[kManagerCount] = {
        "PlayerSettings", "InputManager", "TagManager", "AudioManager", "ScriptMapper", "MonoManager",
        "GraphicsSettings", "TimeManager", "DelayedCallManager", "PhysicsManager", "BuildSettings",
        "QualitySettings", "ResourceManager", "NetworkManager", "MasterServerInterface", "NavMeshLayers",
        "Physics2DSettings", "SceneSettings", "RenderSettings", "HaloManager", "LightmapSettings",
        "NavMeshSettings",
    };

    bool IsValidSlot(int slot) { return slot >= 0 && slot < kManagerCount; }
}

ManagerContext::ManagerContext()
{
    for (int& classID : m_ManagerClassIDs)
        classID = -1;
}

void ManagerContext::InitializeClassIDs()
{
    for (int slot = 0; slot < kManagerCount; ++slot)
        m_ManagerClassIDs[slot] = StringToClassID(ManagerContextStorage::kManagerClassNames[slot]);
}

ManagerContext& GetManagerContext()
{
    static ManagerContext s_Context;
    return s_Context;
}

const char* GetManagerClassName(int slot)
{
    assert(ManagerContextStorage::IsValidSlot(slot));
    return ManagerContextStorage::kManagerClassNames[slot];
}

int GetManagerClassID(int slot)
{
    assert(ManagerContextStorage::IsValidSlot(slot));
    return GetManagerContext().m_ManagerClassIDs[slot];
}

Object& GetGameManagerByIndex(int slot)
{
    Object* manager = GetGameManagerPointerByIndex(slot);
    assert(manager != nullptr);
    return *manager;
}

Object* GetGameManagerPointerByIndex(int slot)
{
    assert(ManagerContextStorage::IsValidSlot(slot));
    return GetManagerContext().m_Managers[slot];
}

bool IsGameManagerLoaded(int slot)
{
    return GetGameManagerPointerByIndex(slot) != nullptr;
}

void SetGameManagerByIndex(int slot, Object* manager)
{
    assert(ManagerContextStorage::IsValidSlot(slot));
    GetManagerContext().m_Managers[slot] = manager;
}
