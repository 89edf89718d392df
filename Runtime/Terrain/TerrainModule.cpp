/*
 * Enters the terrain module in the module table once; the flag turns later calls into no-ops, and
 * the classes are recorded when the registered callback runs.
 */
#include "Runtime/Terrain/TerrainModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Terrain/TerrainCollider.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/Tree.h"

namespace
{
bool g_TerrainModuleRegistered = false;

void RecordTerrainModuleClasses(void*)
{
    RecordClassCallbacks_TerrainData();
    RecordClassCallbacks_TerrainCollider();
    RecordClassCallbacks_Tree();
}
}

void RegisterTerrainModule()
{
    if (g_TerrainModuleRegistered)
        return;
    g_TerrainModuleRegistered = true;
    RegisterModuleCallbacks(ModuleEntry { &RecordTerrainModuleClasses, nullptr });
}
