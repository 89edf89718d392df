// The terrain asset: heightmap, splat layers, detail layers and trees, shared
// by every terrain that shows it. It knows the game objects that use it and
// tells them of every change with "OnTerrainChanged". Loading may compute
// the base map on the loading thread; the rest runs on the main thread.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Terrain/DetailDatabase.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/SplatDatabase.h"
#include "Runtime/Terrain/TerrainTypes.h"
#include "Runtime/Terrain/TreeDatabase.h"

#include <set>

class GameObject;

class TerrainData : public NamedObject
{
    NUVRA_OBJECT_CLASS(TerrainData, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    TerrainData(MemoryLabel label, ObjectCreationMode mode);
    ~TerrainData() override;

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void AwakeFromLoadThreaded() override;
    void CheckConsistency() override;

    void AddUser(GameObject* user);
    void RemoveUser(GameObject* user);
    bool HasUser(GameObject* user) const;
    const std::set<int>& GetUsers() const { return m_Users; }
    void SendTerrainChanged(int flags);

    Heightmap& GetHeightmap() { return m_Heightmap; }
    const Heightmap& GetHeightmap() const { return m_Heightmap; }
    SplatDatabase& GetSplatDatabase() { return m_SplatDatabase; }
    DetailDatabase& GetDetailDatabase() { return m_DetailDatabase; }
    TreeDatabase& GetTreeDatabase() { return m_TreeDatabase; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_SplatDatabase, "m_SplatDatabase", 1);
        transfer.Transfer(m_DetailDatabase, "m_DetailDatabase", 1);
        transfer.Transfer(m_Heightmap, "m_Heightmap", 1);
        // Stored data from outside is checked as it arrives.
        if constexpr (TransferFunction::IsReading())
            CheckStoredForm();
    }

private:
    void CheckStoredForm();

    SplatDatabase m_SplatDatabase;
    TreeDatabase m_TreeDatabase;
    DetailDatabase m_DetailDatabase;
    Heightmap m_Heightmap;
    std::set<int> m_Users;
};

void RecordClassCallbacks_TerrainData();
