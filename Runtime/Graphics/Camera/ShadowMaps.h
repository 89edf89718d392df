// One light's shadow map for one camera: its size within the video-memory
// budget, its cascades, its temporary texture, and the casters drawn into it
// from the light with their shadow-caster passes.
#pragma once

#include "Runtime/Graphics/Camera/ShadowCasters.h"

class GfxDeviceBase;
class Light;
class RenderTexture;

// Null when the light has no shadow this frame (nothing to receive, no
// casters, a map too small or one that cannot be made). The caller gives the
// texture back to the temporary pool.
RenderTexture* RenderShadowMap(ShadowCullData& data, const ShadowLight& light, const MinMaxAABB& receiverBounds,
    Matrix4x4f outMatrices[4]);

void RenderShadowCasters(int cascade, const std::vector<ShadowCaster>& casters,
    const std::vector<ShadowCasterPart>& parts, const ShadowCullData& data);

// The second to fourth cascade matrices, split distances and spheres as the
// receivers' built-in values.
void SetCascadedShadowShaderParams(const Matrix4x4f matrices[4], const float splitDistances[5],
    const Vector4f splitSpheres[4]);

// What a receiver of the light's shadow reads: the map, the world-to-shadow
// matrix, the fade values and the four sample offsets.
void BindShadowReceiverParams(GfxDeviceBase& device, const ShadowCullData& data, const Light& light, RenderTexture& map,
    const Matrix4x4f& worldToShadow);

// Softens a directional light's collected screen-space shadow into a new
// temporary texture; the input goes back to the pool. Without a blur
// material the input comes back unchanged.
RenderTexture* BlurScreenShadowMap(RenderTexture* shadow, float farClip, float softness, float softnessFade);

// The map format for a light: Shadowmap when the device compares in hardware
// (never for spot lights where it cannot), else Depth.
int ShadowMapFormatFor(int lightType);

// Shadow-caster sort: material value, then the key, then caster and part so
// equal keys keep one order from run to run.
struct ShadowCasterSortRecord
{
    uint32_t key = 0;
    uint32_t material = 0;
    int caster = 0;
    int part = 0;
};
void SortShadowCasterRecords(std::vector<ShadowCasterSortRecord>& records);
