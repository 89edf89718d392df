// Light culling for one camera render and the lights of each object:
// FindAndCullLights turns the scene's light list into the camera's culled
// lights; CullLightsForRenderer lists the culled lights that touch one
// renderer; AssignForwardLights splits those into a main directional light,
// per-pixel lights within the quality budget, up to four per-vertex lights
// and a spherical-harmonics term, and the Setup functions hand them to the
// shaders. The vertex-lit path takes the most important lights instead.
#pragma once

#include "Runtime/Graphics/Lighting/CulledLight.h"
#include "Runtime/Graphics/Scene/CullResults.h"

#include <vector>

class GfxDeviceBase;
struct RectInt;

// The lights of one object for the forward path.
struct ObjectLightBlock
{
    // Nine coefficients, r, g, b each.
    float sh[27] = {};
    const CulledLight* mainLight = nullptr;
    int pixelLightCount = 0;
    int vertexLightCount = 0;
    float pixelFade = 1.0f;
    float vertexFade = 1.0f;
    // Offset of the pixel lights, then the vertex lights, in the light array.
    int firstLight = 0;
};

struct ForwardLightBuffer
{
    std::vector<ObjectLightBlock> blocks;
    std::vector<const CulledLight*> lights;

    const CulledLight* const* LightsOf(const ObjectLightBlock& block) const { return lights.data() + block.firstLight; }
    void Clear()
    {
        blocks.clear();
        lights.clear();
    }
};

// The camera's view as light culling reads it.
struct LightCullingInput
{
    const Plane* planes = nullptr;
    int planeCount = 0;
    const ShadowCullData* shadow = nullptr;
};

void FindAndCullLights(const LightCullingInput& input, CulledLightList& out);
// False when the light covers no part of the screen; rect is normalised.
bool ComputeLightScreenRect(const ShadowCullData& view, const CulledLight& light, float rect[4]);

struct RendererLightQuery
{
    AABB worldAABB;
    AABB localAABB;
    Matrix4x4f worldMatrix;
    float invScale = 1.0f;
    int rendererKind = 0;
    uint32_t layerMask = 1;
    bool bakedLit = false;
    bool dualLightmaps = false;
};
void CullLightsForRenderer(const CulledLightList& lights, const RendererLightQuery& query, std::vector<int>& out);

// Pairs of record index and importance for the first n indices, most
// important first.
struct LightImportance
{
    int index = 0;
    float importance = 0.0f;
};
void ComputeLightImportance(const CulledLightList& lights, const int* indices, int count, const Vector3f& objectCenter,
    std::vector<LightImportance>& out);

struct ForwardLightRequest
{
    const VisibleNode* node = nullptr;
    int layer = 0;
    bool lightmapped = false;
    bool dualLightmaps = false;
    bool vertexOnly = false;
    int pixelLightBudget = 4;
    bool noPixelLights = false;
    // The render settings' ambient, linearised when the colour space is.
    float ambient[3] = {0, 0, 0};
    // The device's fixed-function light limit.
    int maxDeviceLights = 8;
    // The light probes' 27 coefficients at the object, or null when it takes
    // no probe lighting.
    const float* probeSH = nullptr;
};
void AssignForwardLights(ForwardLightBuffer& buffer, const CulledLightList& lights, const int* indices, int count,
    const ForwardLightRequest& request);
void AddLightToSphericalHarmonics(const VisibleNode& node, const CulledLight& light, float sh[27], float weight);

void SetSphericalHarmonicsConstants(GfxDeviceBase& device, const float sh[27]);
void SetupForwardBaseLights(GfxDeviceBase& device, const ForwardLightBuffer& buffer, const ObjectLightBlock& block);
void SetupForwardAddLight(GfxDeviceBase& device, const CulledLight& light, float multiplier);

// Appends the count and the most important lights, at most min(8, device
// limit).
void AssignVertexLitLights(std::vector<const CulledLight*>& out, int& outCount, const CulledLightList& lights,
    const int* indices, int count, const VisibleNode& node, int maxDeviceLights);
void SetupCulledVertexLights(GfxDeviceBase& device, int count, const CulledLight* const* lights);

void SetLightScissorRect(GfxDeviceBase& device, const float rect[4], const RectInt& viewport);
void SetOrDisableScissor(GfxDeviceBase& device, bool enable, const int rect[4]);
