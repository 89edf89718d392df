/*
 * Keeps the layer table and passes cost changes on to the crowd. The stored cost is the lasting
 * copy: SetLayerCost writes it first and then hands it to the navigation manager, which drops it
 * when no crowd exists. Lookups are linear scans or bounds-checked reads of the same array.
 */
#include "Runtime/Navigation/NavMeshLayers.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Navigation/NavMeshManager.h"

NUVRA_IMPLEMENT_OBJECT_CLASS(NavMeshLayers)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(NavMeshLayers)

namespace
{
void ReportIndexOutOfBounds()
{
    ReportLogMessage("Index out of bounds", 0, "", 0, kLogModeError);
}
}

NavMeshLayers::NavMeshLayers(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
}

void NavMeshLayers::Reset()
{
    Super::Reset();
    for (int i = 0; i < kLayerCount; ++i)
    {
        m_Layers[i].cost = 1.0f;
        m_Layers[i].editType = 3;
    }
    // These overwrite what the loop gave slots 0 to 2; edit type 2 leaves just the cost editable,
    // 0 neither field.
    m_Layers[0] = NavMeshLayerData { "Default", 1.0f, 2 };
    m_Layers[1] = NavMeshLayerData { "Not Walkable", 1.0f, 0 };
    m_Layers[2] = NavMeshLayerData { "Jump", 2.0f, 2 };
}

void NavMeshLayers::SetLayerCost(unsigned layer, float cost)
{
    // Unsigned makes one test enough: -1 arrives as 4294967295 and is refused too.
    if (layer >= kLayerCount)
    {
        ReportIndexOutOfBounds();
        return;
    }
    m_Layers[layer].cost = cost;
    if (NavMeshManager* manager = GetNavMeshManager())
        manager->SetLayerCost(static_cast<int>(layer), cost);
}

float NavMeshLayers::GetLayerCost(unsigned layer) const
{
    if (layer >= kLayerCount)
    {
        ReportIndexOutOfBounds();
        return 0.0f;
    }
    return m_Layers[layer].cost;
}

int NavMeshLayers::GetNavMeshLayerFromName(const std::string& name) const
{
    for (int i = 0; i < kLayerCount; ++i)
    {
        if (m_Layers[i].name == name)
            return i;
    }
    return -1;
}

NavMeshLayers* GetNavMeshLayers()
{
    return static_cast<NavMeshLayers*>(GetGameManagerPointerByIndex(kNavMeshLayersSlot));
}
