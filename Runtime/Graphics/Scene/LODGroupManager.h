// One compact record per registered LOD group: its world reference point,
// one switch distance per level and a fade band. Before a camera culls, the
// manager turns the camera into one mask byte per record (the levels to
// draw) and a fade value; renderers' scene nodes carry their group's record
// index and their level bits, which the per-node cull test meets with the
// mask. Record 0 is reserved for "no group" and always masks everything
// out. Main thread only.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>
#include <vector>

class LODGroup;

enum { kMaximumLODLevels = 8 };

struct LODData
{
    Vector3f worldReferencePoint{0.0f, 0.0f, 0.0f};
    float cullDistanceSqr = 0.0f;
    float distances[kMaximumLODLevels] = {};
    int lodCount = 0;
    float fadeDistance = 0.0f;
    LODGroup* group = nullptr;
    // 0 = not forced.
    uint32_t forcedMask = 0;
};

struct CameraLODParameters
{
    Vector3f position{0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
    float orthoSize = 5.0f;
    bool orthographic = false;
};

class LODGroupManager
{
public:
    LODGroupManager();

    // Appends a record for the group and fills it; returns its index.
    int AddLODGroup(LODGroup* group, const Vector3f& worldReferencePoint, float worldSize, const float* heights,
        int levelCount, float transitionHeight);
    // Refills one record. More than eight levels are cut to eight.
    void UpdateLODData(int index, LODGroup* group, const Vector3f& worldReferencePoint, float worldSize,
        const float* heights, int levelCount, float transitionHeight);
    // The last record moves into index; returns the group that moved (null
    // when none did), which must take the index.
    LODGroup* RemoveLODGroup(int index);

    LODData& GetRecord(int index) { return m_Records[size_t(index)]; }
    int GetRecordCount() const { return int(m_Records.size()); }

    void SetLODBias(float bias) { m_LODBias = bias; }
    float GetLODBias() const { return m_LODBias; }
    void SetMaximumLODLevel(int level) { m_MaximumLODLevel = level; }
    int GetMaximumLODLevel() const { return m_MaximumLODLevel; }

    // One mask byte and one fade value per record.
    void ComputeLODMasks(const CameraLODParameters& camera, std::vector<uint8_t>& masks, std::vector<float>& fades) const;

private:
    std::vector<LODData> m_Records;
    float m_LODBias = 1.0f;
    int m_MaximumLODLevel = 0;
};

LODGroupManager& GetLODGroupManager();
