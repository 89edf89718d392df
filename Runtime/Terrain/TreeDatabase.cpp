#include "Runtime/Terrain/TreeDatabase.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Terrain/TerrainData.h"

#include <algorithm>
#include <cstdio>
#include <set>

void TreeDatabase::ValidateTrees()
{
    const int prototypeCount = int(m_Prototypes.size());
    std::set<int> removed;
    size_t kept = 0;
    for (size_t i = 0; i < m_Instances.size(); ++i)
    {
        TreeInstance& tree = m_Instances[i];
        // NaN becomes 0 as well.
        tree.position.x = tree.position.x >= 0.0f ? std::min(tree.position.x, 1.0f) : 0.0f;
        tree.position.y = tree.position.y >= 0.0f ? std::min(tree.position.y, 1.0f) : 0.0f;
        tree.position.z = tree.position.z >= 0.0f ? std::min(tree.position.z, 1.0f) : 0.0f;
        if (tree.index < 0 || tree.index >= prototypeCount)
        {
            removed.insert(tree.index);
            continue;
        }
        m_Instances[kept++] = tree;
    }
    m_Instances.resize(kept);
    for (int index : removed)
    {
        char message[96];
        std::snprintf(message, sizeof(message), "Tree removed: invalid prototype index %d", index);
        ErrorStringObject(message, m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
    }
}

void TreeDatabase::RecalculateTreePositions()
{
    if (m_Owner == nullptr)
        return;
    const Heightmap& heightmap = m_Owner->GetHeightmap();
    const float height = heightmap.GetSize().y;
    for (TreeInstance& tree : m_Instances)
        tree.position.y = heightmap.GetInterpolatedHeight(tree.position.x, tree.position.z) / height;
    ValidateTrees();
    m_Owner->SendTerrainChanged(kTerrainTreeInstancesChanged);
}

void TreeDatabase::RefreshPrototypes()
{
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainPrototypesChanged);
}
