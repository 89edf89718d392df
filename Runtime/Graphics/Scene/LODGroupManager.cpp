/*
 * Turns LOD group sizes and screen heights into switch distances, then tests each camera against
 * them. AddLODGroup appends a record and UpdateLODData fills it, so the per-camera pass in
 * ComputeLODMasks needs no division per level. Indices are positions in one vector, and removal
 * fills the gap with the last record, so a group's index can change when another group leaves.
 */
#include "Runtime/Graphics/Scene/LODGroupManager.h"

#include <algorithm>
#include <cmath>

LODGroupManager& GetLODGroupManager()
{
    static LODGroupManager manager;
    return manager;
}

LODGroupManager::LODGroupManager() : m_Records(1) {}

// The record must exist before UpdateLODData can fill it. A reference taken from GetRecord does
// not outlive this call, since push_back may move the records.
int LODGroupManager::AddLODGroup(LODGroup* group, const Vector3f& worldReferencePoint, float worldSize,
    const float* heights, int levelCount, float transitionHeight)
{
    m_Records.push_back(LODData());
    const int index = int(m_Records.size()) - 1;
    UpdateLODData(index, group, worldReferencePoint, worldSize, heights, levelCount, transitionHeight);
    return index;
}

void LODGroupManager::UpdateLODData(int index, LODGroup* group, const Vector3f& worldReferencePoint, float worldSize,
    const float* heights, int levelCount, float transitionHeight)
{
    LODData& data = m_Records[size_t(index)];
    const int count = std::clamp(levelCount, 0, int(kMaximumLODLevels));
    data.worldReferencePoint = worldReferencePoint;
    data.group = group;
    data.lodCount = count;
    float largest = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        // Size 2 left at height 0.5 gives 4, in units of distance times the camera's size factor.
        data.distances[i] = worldSize / heights[i];
        largest = std::max(largest, data.distances[i]);
    }
    // With no levels this stays 0.
    data.cullDistanceSqr = largest * largest;
    // One band, measured at level 0, serves every level: size 1, height 0.5 and transition 0.1
    // give 1/0.4 - 1/0.5 = 0.5.
    data.fadeDistance = transitionHeight > 1.0e-5f && count > 0
        ? worldSize / (heights[0] - transitionHeight) - worldSize / heights[0]
        : 0.0f;
}

LODGroup* LODGroupManager::RemoveLODGroup(int index)
{
    // Record 0 and indices outside the vector are left alone.
    if (index <= 0 || index >= int(m_Records.size()))
        return nullptr;
    const size_t last = m_Records.size() - 1;
    LODGroup* moved = nullptr;
    if (size_t(index) != last)
    {
        m_Records[size_t(index)] = m_Records[last];
        moved = m_Records[size_t(index)].group;
    }
    m_Records.pop_back();
    return moved;
}

void LODGroupManager::ComputeLODMasks(const CameraLODParameters& camera, std::vector<uint8_t>& masks,
    std::vector<float>& fades) const
{
    masks.assign(m_Records.size(), 0);
    fades.assign(m_Records.size(), 0.0f);
    float sizeFactor = camera.orthographic ? 2.0f * camera.orthoSize
                                           : 2.0f * std::tan(camera.fieldOfView * 3.1415927f / 360.0f);
    // A bias of 2 halves the factor, so in perspective each level lasts twice as far.
    sizeFactor /= m_LODBias;
    const int first = std::max(0, m_MaximumLODLevel);
    for (size_t r = 1; r < m_Records.size(); ++r)
    {
        const LODData& data = m_Records[r];
        // A forced mask wins over both the distance test and the maximum level.
        if (data.forcedMask != 0)
        {
            masks[r] = uint8_t(data.forcedMask);
            fades[r] = 1.0f;
            continue;
        }
        if (first >= kMaximumLODLevels)
            continue;
        float distance;
        if (camera.orthographic)
            distance = sizeFactor;
        else
        {
            // Comparing squares spares culled groups the square root.
            const float sqr = sizeFactor * sizeFactor * SqrMagnitude(data.worldReferencePoint - camera.position);
            if (sqr > data.cullDistanceSqr)
                continue;
            distance = std::sqrt(sqr);
        }
        for (int i = first; i < data.lodCount; ++i)
        {
            const float d = data.distances[i];
            if (!(distance < d))
                continue;
            const uint8_t bit = uint8_t(1u << i);
            const uint8_t next = i + 1 < kMaximumLODLevels ? uint8_t(1u << (i + 1)) : 0;
            const float remaining = d - distance;
            // With a limit of 4, a band of 0.5 and a distance of 3.8, 0.2 remains: level 0 gives
            // mask 3 and fade 0.4.
            if (data.fadeDistance != 0.0f && remaining < data.fadeDistance)
            {
                masks[r] = uint8_t(bit | next);
                fades[r] = remaining / data.fadeDistance;
            }
            else
            {
                masks[r] = bit;
                fades[r] = 1.0f;
            }
            break;
        }
    }
}
