// Draws one terrain's details (grass and small meshes) for one camera: the
// patches near the camera get their meshes from the detail database once,
// keep them between frames, and are queued as transient renderers with the
// waving-grass values when they are within the view distance and the
// frustum. One exists per terrain and camera.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Terrain/DetailDatabase.h"

#include <cstdint>
#include <map>

class Camera;
class Material;
class Mesh;
class TerrainData;

class DetailRenderer
{
public:
    struct Patch
    {
        Mesh* mesh = nullptr;
        bool visible = false;
        bool empty = false;
        bool built = false;
        int lastUsedFrame = 0;
        int x = 0, y = 0;
    };

    DetailRenderer(PPtr<TerrainData> terrain, const Vector3f& position, int lightmapIndex);
    ~DetailRenderer();
    DetailRenderer(const DetailRenderer&) = delete;
    DetailRenderer& operator=(const DetailRenderer&) = delete;

    void Render(Camera* camera, float viewDistance, int layer, float density, bool collectPatches);
    void ReloadAllDetails();
    void ReloadDirtyDetails();
    Patch& GetPatch(int x, int y, int mode, float density);

    void SetLightmapIndex(int index) { m_LightmapIndex = uint8_t(index); }
    int GetLightmapIndex() const { return m_LightmapIndex; }
    Material* GetMaterial(int mode) const { return m_Materials[mode]; }
    const std::map<int, Patch>& GetPatches(int mode) const { return m_Patches[mode]; }
    int GetFrameCount() const { return m_FrameCount; }
    float GetWavePhase() const { return m_WavePhase; }
    const MaterialPropertyBlock& GetProperties(int mode) const { return m_Properties[mode]; }

private:
    void Erase(std::map<int, Patch>& patches, std::map<int, Patch>::iterator it);

    Material* m_Materials[DetailDatabase::kDetailRenderModeCount] = {};
    PPtr<TerrainData> m_Terrain;
    Vector3f m_TerrainSize = Vector3f::zero();
    uint8_t m_LightmapIndex = 255;
    std::map<int, Patch> m_Patches[DetailDatabase::kDetailRenderModeCount];
    Vector3f m_Position;
    int m_FrameCount = 0;
    float m_WavePhase = 0.0f;
    MaterialPropertyBlock m_Properties[DetailDatabase::kDetailRenderModeCount];
};
