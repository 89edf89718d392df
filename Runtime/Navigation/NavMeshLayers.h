// The project's 32 navigation layers: a name, a cost per unit of length and
// an edit type each. A polygon's area indexes this table; path searches
// through the NavMesh asset price their steps with these costs. A global
// settings manager (slot 15), loaded from the main data file or made from
// code and reset when the file has none.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdio>
#include <string>

struct NavMeshLayerData
{
    // Type-tree meta flag of a field the editor shows but does not edit.
    static constexpr MetaFlags kNotEditableFlag = 0x10;

    std::string name;
    float cost = 1.0f;
    int editType = 3;  // bit 0: the name may be edited; bit 1: the cost

    static const char* GetTypeString() { return "NavMeshLayerData"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(name, "name", (editType & 1) ? kNoMetaFlags : kNotEditableFlag);
        transfer.Align();
        transfer.Transfer(cost, "cost", (editType & 2) ? kNoMetaFlags : kNotEditableFlag);
        transfer.Transfer(editType, "editType", kNotEditableFlag | kMetaSimpleField);
    }
};

class NavMeshLayers : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(NavMeshLayers, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum { kLayerCount = 32 };

    NavMeshLayers(MemoryLabel label, ObjectCreationMode mode);

    // "Default", "Not Walkable" and "Jump" with their costs and edit types;
    // user layers keep their names and cost 1.
    void Reset() override;
    void AwakeFromLoad(AwakeFromLoadMode) override {}
    void CheckConsistency() override {}

    // Layers of 32 and above (negative ones too) log "Index out of bounds"
    // and change nothing; a read of one returns 0.
    void SetLayerCost(unsigned layer, float cost);
    float GetLayerCost(unsigned layer) const;
    // The first layer whose name is exactly name; -1 when none.
    int GetNavMeshLayerFromName(const std::string& name) const;
    const NavMeshLayerData& GetLayer(int layer) const { return m_Layers[layer]; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        char name[32];
        for (int i = 0; i < kLayerCount; ++i)
        {
            if (i < 3)
                std::snprintf(name, sizeof(name), "Built-in Layer %d", i);
            else
                std::snprintf(name, sizeof(name), "User Layer %d", i - 3);
            transfer.Transfer(m_Layers[i], name);
        }
    }

private:
    NavMeshLayerData m_Layers[kLayerCount];
};

// The instance in manager slot 15; null before the global managers load.
NavMeshLayers* GetNavMeshLayers();

void RecordClassCallbacks_NavMeshLayers();
