#include "Runtime/Terrain/DetailDatabase.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Terrain/TerrainData.h"

void DetailDatabase::CheckStoredForm()
{
    const int owner = m_Owner != nullptr ? m_Owner->GetInstanceID() : 0;
    const bool gridValid = m_PatchCount >= 0 && m_PatchCount <= 4096 && m_PatchSamples >= 0 && m_PatchSamples <= 256
        && m_Patches.size() == size_t(m_PatchCount) * size_t(m_PatchCount);
    if (!gridValid)
    {
        if (!m_Patches.empty() || m_PatchCount != 0)
            ErrorStringObject("Terrain detail patches do not match the patch grid: the details are dropped", owner);
        m_Patches.clear();
        m_PatchCount = 0;
        if (m_PatchSamples < 0 || m_PatchSamples > 256)
            m_PatchSamples = 8;
        return;
    }
    const size_t samples = size_t(m_PatchSamples) * size_t(m_PatchSamples);
    bool emptied = false;
    for (DetailPatch& patch : m_Patches)
    {
        bool valid = patch.numberOfObjects.size() == patch.layerIndices.size() * samples;
        for (uint8_t layer : patch.layerIndices)
            valid = valid && layer < m_DetailPrototypes.size();
        if (!valid)
        {
            patch.layerIndices.clear();
            patch.numberOfObjects.clear();
            emptied = true;
        }
    }
    if (emptied)
        ErrorStringObject("Terrain detail patches with inconsistent layers were emptied", owner);
}

void DetailDatabase::SetDetailPrototypes(const std::vector<DetailPrototype>& prototypes)
{
    m_DetailPrototypes = prototypes;
    m_PrototypesDirty = true;
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainPrototypesChanged);
}
