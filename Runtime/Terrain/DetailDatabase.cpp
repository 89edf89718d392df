#include "Runtime/Terrain/DetailDatabase.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Terrain/TerrainData.h"

#include <algorithm>
#include <cstdint>
#include <set>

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

void DetailDatabase::SetDetailResolution(int resolution, int perPatch)
{
    // The count divides by the value asked for, before its clamp. A script
    // gets at most 1024 patches a side (a million empty patches, not the
    // 10^8 that 10000 would allocate) of at most 256 samples, which stored
    // data may hold, so a made database loads again.
    const int64_t count = perPatch != 0 ? int64_t(resolution) / perPatch : 0;
    m_PatchCount = int32_t(std::clamp<int64_t>(count, 0, kMaxMadePatchCount));
    m_PatchSamples = std::clamp(perPatch, 8, int(kMaxPatchSamples));
    m_Patches.clear();
    m_Patches.resize(size_t(m_PatchCount) * size_t(m_PatchCount));
}

void DetailDatabase::ResetDirtyDetails()
{
    for (DetailPatch& patch : m_Patches)
        patch.dirty = false;
}

template<class Body>
bool DetailDatabase::ForEachPatch(int x, int y, int width, int height, Body body)
{
    const int s = m_PatchSamples, pc = m_PatchCount;
    if (pc <= 0 || m_Patches.size() != size_t(pc) * size_t(pc))
    {
        ErrorStringObject("Terrain has zero detail resolution", m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
        return false;
    }
    const int64_t xEnd = int64_t(x) + width, yEnd = int64_t(y) + height;
    const int px0 = std::clamp(x / s, 0, pc - 1), px1 = int(std::clamp<int64_t>(xEnd / s, 0, pc - 1));
    const int py0 = std::clamp(y / s, 0, pc - 1), py1 = int(std::clamp<int64_t>(yEnd / s, 0, pc - 1));
    for (int py = py0; py <= py1; ++py)
        for (int px = px0; px <= px1; ++px)
        {
            const int lx0 = int(std::clamp<int64_t>(int64_t(x) - int64_t(px) * s, 0, s - 1));
            const int lx1 = int(std::clamp<int64_t>(xEnd - int64_t(px) * s, 0, s));
            const int ly0 = int(std::clamp<int64_t>(int64_t(y) - int64_t(py) * s, 0, s - 1));
            const int ly1 = int(std::clamp<int64_t>(yEnd - int64_t(py) * s, 0, s));
            if (lx0 >= lx1 || ly0 >= ly1)
                continue;
            body(m_Patches[size_t(py) * size_t(pc) + size_t(px)], lx0, lx1, ly0, ly1, px, py);
        }
    return true;
}

int DetailDatabase::GetSupportedLayers(int x, int y, int width, int height, int* out)
{
    std::set<int> layers;
    if (!ForEachPatch(x, y, width, height, [&](DetailPatch& patch, int, int, int, int, int, int) {
            layers.insert(patch.layerIndices.begin(), patch.layerIndices.end());
        }))
        return 0;
    if (out != nullptr)
        std::copy(layers.begin(), layers.end(), out);
    return int(layers.size());
}

void DetailDatabase::GetLayer(int x, int y, int width, int height, int layer, int* values)
{
    const int s = m_PatchSamples;
    ForEachPatch(x, y, width, height, [&](DetailPatch& patch, int lx0, int lx1, int ly0, int ly1, int px, int py) {
        for (size_t q = 0; q < patch.layerIndices.size(); ++q)
        {
            if (patch.layerIndices[q] != layer)
                continue;
            for (int ly = ly0; ly < ly1; ++ly)
                for (int lx = lx0; lx < lx1; ++lx)
                    values[size_t(py * s + ly - y) * size_t(width) + size_t(px * s + lx - x)] =
                        patch.numberOfObjects[q * size_t(s) * size_t(s) + size_t(ly) * size_t(s) + size_t(lx)];
        }
    });
}

void DetailDatabase::SetLayers(int x, int y, int width, int height, int layer, const int* values)
{
    if (layer < 0 || layer >= int(m_DetailPrototypes.size()))
    {
        ErrorStringObject("Detail index out of bounds in DetailDatabase.SetLayers", m_Owner != nullptr ? m_Owner->GetInstanceID() : 0);
        return;
    }
    const int s = m_PatchSamples;
    const size_t area = size_t(s) * size_t(s);
    const bool painted = ForEachPatch(x, y, width, height, [&](DetailPatch& patch, int lx0, int lx1, int ly0, int ly1, int px, int py) {
        size_t q = std::find(patch.layerIndices.begin(), patch.layerIndices.end(), uint8_t(layer)) - patch.layerIndices.begin();
        if (q == patch.layerIndices.size())
        {
            patch.layerIndices.push_back(uint8_t(layer));
            patch.numberOfObjects.resize(patch.numberOfObjects.size() + area, 0);
        }
        uint8_t* counts = &patch.numberOfObjects[q * area];
        for (int ly = ly0; ly < ly1; ++ly)
            for (int lx = lx0; lx < lx1; ++lx)
            {
                const int value = values[size_t(py * s + ly - y) * size_t(width) + size_t(px * s + lx - x)];
                const uint8_t v = uint8_t(std::clamp(value, 0, 255));
                uint8_t& stored = counts[size_t(ly) * size_t(s) + size_t(lx)];
                if (stored != v)
                {
                    stored = v;
                    patch.dirty = true;
                }
            }
        if (std::all_of(counts, counts + area, [](uint8_t c) { return c == 0; }))
        {
            patch.layerIndices.erase(patch.layerIndices.begin() + std::ptrdiff_t(q));
            patch.numberOfObjects.erase(patch.numberOfObjects.begin() + std::ptrdiff_t(q * area),
                patch.numberOfObjects.begin() + std::ptrdiff_t((q + 1) * area));
        }
    });
    if (!painted)
        return;
    if (m_Owner != nullptr)
        m_Owner->SendTerrainChanged(kTerrainDetailLayersChanged);
    ResetDirtyDetails();
}
