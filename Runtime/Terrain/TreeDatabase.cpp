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

void TreeDatabase::SetTreePrototypes(const std::vector<TreePrototype>& prototypes)
{
    m_Prototypes = prototypes;
    ValidateTrees();
    RefreshPrototypes();
}

void TreeDatabase::UpdateTreeInstances(const std::vector<TreeInstance>& instances)
{
    m_Instances = instances;
    ValidateTrees();
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainTreeInstancesChanged);
}

bool TreeDatabase::AddTree(const TreeInstance& tree)
{
    if (tree.index < 0 || tree.index >= int(m_Prototypes.size()))
    {
        char message[96];
        std::snprintf(message, sizeof(message), "Cannot add tree instance: invalid prototype index %d", tree.index);
        ErrorStringObject(message, m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
        return false;
    }
    TreeInstance added = tree;
    added.position.x = tree.position.x >= 0.0f ? std::min(tree.position.x, 1.0f) : 0.0f;
    added.position.z = tree.position.z >= 0.0f ? std::min(tree.position.z, 1.0f) : 0.0f;
    added.position.y = 0.0f;
    if (m_Owner != nullptr)
    {
        const Heightmap& heightmap = m_Owner->GetHeightmap();
        const float height = heightmap.GetSize().y;
        if (height > 0.0f)
            added.position.y = heightmap.GetInterpolatedHeight(added.position.x, added.position.z) / height;
    }
    m_Instances.push_back(added);
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainTreeInstancesChanged);
    return true;
}

int TreeDatabase::RemoveTrees(const Vector2f& position, float radius, int prototypeIndex)
{
    const float radiusSquared = radius * radius;
    size_t kept = 0;
    for (size_t i = 0; i < m_Instances.size(); ++i)
    {
        const TreeInstance& tree = m_Instances[i];
        const float dx = tree.position.x - position.x;
        const float dz = tree.position.z - position.y;
        const bool ofPrototype = prototypeIndex == -1 || tree.index == prototypeIndex;
        if (ofPrototype && dx * dx + dz * dz <= radiusSquared)
            continue;
        m_Instances[kept++] = tree;
    }
    const int removed = int(m_Instances.size() - kept);
    m_Instances.resize(kept);
    if (removed != 0 && m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainTreeInstancesChanged);
    return removed;
}
