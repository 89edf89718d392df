// Shadow sizing, budget, fade and cascade arithmetic, the receiver keyword
// choice per light type and device, and which renderers may cast into the
// camera's shadowed range (the caster volume of a directional light, layer
// cull distances, a point light's range sphere, the receiver range test and
// the caster sort order).
#include "Runtime/Graphics/Camera/ShadowCasters.h"
#include "Runtime/Graphics/Camera/ShadowMaps.h"
#include "Runtime/Graphics/Camera/Shadows.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Checks the shadow code mostly against tables of inputs with worked results, without making a
// graphics device. The size, budget, fade and cascade tests call plain arithmetic. The keyword
// test writes to the shared graphics caps and global keywords, so it saves and restores both. The
// culling tests turn one camera description into ShadowCullData and run boxes and stub renderers
// through the volume, caster and range checks. Sized sets both texture limits to 8192, above every
// expected size, so they matter only where a test lowers one.
ShadowMapSizeInput Sized(int type, float w, float h, float rw, float rh, int level, float videoMB)
{
    ShadowMapSizeInput in;
    in.lightType = type;
    in.viewWidth = w;
    in.viewHeight = h;
    in.rectWidth = rw;
    in.rectHeight = rh;
    in.level = level;
    in.videoMemoryMB = videoMB;
    in.maxTextureSize = 8192;
    in.maxCubeMapSize = 8192;
    return in;
}

bool On(const char* name)
{
    return GetGlobalKeywords().IsEnabled(GetKeywordIndex(name));
}
}

TEST(ShadowMapSize, FollowsTheViewportRuleAndItsLimits)
{
    struct Case
    {
        ShadowMapSizeInput in;
        int expected;
    };
    // Level 3 keeps the power of two and each level below halves it. The 4 by 4 view gives
    // trunc(15.2) = 15, then 16, then 2 at level 0, raised to 32. The 1 % spot gives 9.6, then 16,
    // then 8, raised to 16. The last row's type is none of the other three; its 128 equals half of
    // 480 rounded up to 256 and halved once.
    const Case cases[] = {
        // trunc(960 * 3.8) = 3648 -> 4096 -> one level down 2048, limit 2048.
        {Sized(1, 640, 960, 1, 1, 2, 256), 2048},
        // Level 3 keeps 4096 but the limit below 480 MB is 2048.
        {Sized(1, 640, 960, 1, 1, 3, 256), 2048},
        {Sized(1, 640, 960, 1, 1, 3, 512), 4096},
        // Tiny viewports never go under 32 for directional lights.
        {Sized(1, 4, 4, 1, 1, 0, 256), 32},
        // A spot light at 1 % of a small viewport: never under 16.
        {Sized(0, 320, 480, 0.01f, 0.01f, 2, 256), 16},
        // Spot: nextPow2(2 * 240) = 512, level 2 -> 256.
        {Sized(0, 320, 480, 0.5f, 0.5f, 2, 256), 256},
        // Point: nextPow2(480) = 512, level 3 keeps it, limit 512 below 480 MB.
        {Sized(2, 320, 960, 1, 1, 3, 256), 512},
        {Sized(7, 320, 480, 1, 1, 2, 256), 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateShadowMapSize(c.in), c.expected) << "type " << c.in.lightType << " level " << c.in.level;

    ShadowMapSizeInput capped = Sized(1, 640, 960, 1, 1, 3, 512);
    capped.maxTextureSize = 1024;
    EXPECT_EQ(CalculateShadowMapSize(capped), 1024);
    ShadowMapSizeInput cube = Sized(2, 640, 960, 1, 1, 3, 512);
    cube.maxCubeMapSize = 256;
    EXPECT_EQ(CalculateShadowMapSize(cube), 256);
}

TEST(ShadowMapBudget, HalvesUntilTheMapFitsAndGivesUpBelowFiveTexels)
{
    // 100 MB of video memory with 90 MB of textures in use.
    const int budget = ShadowMemoryBudgetKB(100.0f, 90LL * 1024 * 1024);
    EXPECT_EQ(budget, 3072);
    // A Depth map at 4 colour bytes and a 16-bit depth buffer per texel:
    // 2048 -> 24576 KB, 1024 -> 6144 KB, 512 -> 1536 KB.
    int w = 2048, h = 2048;
    // Both sides are passed by reference and hold the fitted size on return. At 1024 the map still
    // takes 6144 KB against 3072, so a second halving to 512 is needed.
    EXPECT_TRUE(FitShadowMapToBudget(w, h, 1, false, budget));
    EXPECT_EQ(w, 512);
    EXPECT_EQ(h, 512);
    // A cube map counts its six faces of colour.
    w = h = 512;
    EXPECT_TRUE(FitShadowMapToBudget(w, h, 0, true, budget));
    EXPECT_EQ(w, 256);
    // Halving stops once a side was below 10; a side below 5 gives no map.
    w = h = 16;
    // With a budget of 0 nothing fits: 16 halves to 8, 8 is below 10 and is halved one last time,
    // and 4 is under the limit of 5. The sides keep their last values even on failure.
    EXPECT_FALSE(FitShadowMapToBudget(w, h, 1, false, 0));
    EXPECT_EQ(w, 4);
    w = 16, h = 8;
    EXPECT_FALSE(FitShadowMapToBudget(w, h, 1, false, 0));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    // No memory left at all.
    EXPECT_LE(ShadowMemoryBudgetKB(16.0f, 64LL * 1024 * 1024), 0);
}

TEST(ShadowFade, SphereFollowsTheFieldOfViewAndProjection)
{
    EXPECT_NEAR(CalculateShadowSphereOffset(60.0f), 0.4f * (1.0f - 60.0f / 180.0f), 1e-6f);
    // 1 - 200 / 180 is negative and is clamped to 0. The next case gives 1 + 2 = 3, clamped to 1,
    // so the offset stays between 0 and 0.4.
    EXPECT_EQ(CalculateShadowSphereOffset(200.0f), 0.0f);
    EXPECT_NEAR(CalculateShadowSphereOffset(-360.0f), 0.4f, 1e-6f);

    ShadowFadeView view;
    view.position = Vector3f(1, 2, 3);
    view.viewDirection = Vector3f(0, 0, 1);
    view.fieldOfView = 60.0f;
    view.farClip = 1000.0f;
    view.shadowDistance = 150.0f;
    view.shadowProjection = 1;
    Vector3f centre;
    float radius = 0.0f;
    ASSERT_TRUE(CalculateShadowFadeSphere(view, centre, radius));
    // At 60 degrees the offset is 0.266667, so the radius is 110 and the centre lies 40 ahead of
    // the eye. Together they reach 150, the shadow distance.
    EXPECT_NEAR(radius, 0.733333f * 150.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 3.0f + 0.266667f * 150.0f, 1e-3f);
    EXPECT_EQ(centre.x, 1.0f);

    Vector4f data, fade;
    CalculateShadowFadeParams(view, 0.75f, data, fade);
    // data.x is one minus the 0.75 passed in. data.z and data.w form a ramp 150 / 5 = 30 long:
    // distance * z + w is 0 at 80 and 1 at the radius, 110.
    EXPECT_NEAR(data.x, 0.25f, 1e-6f);
    EXPECT_NEAR(data.y, 1000.0f / 150.0f, 1e-4f);
    EXPECT_NEAR(data.z, 1.0f / 30.0f, 1e-5f);
    EXPECT_NEAR(data.w, -(110.0f - 30.0f) / 30.0f, 1e-3f);
    EXPECT_EQ(fade.w, 1.0f);

    // Fitting to the frustum: no sphere, the plane fade around the eye.
    view.shadowProjection = 0;
    centre = Vector3f(9, 9, 9);
    EXPECT_FALSE(CalculateShadowFadeSphere(view, centre, radius));
    EXPECT_EQ(centre.x, 9.0f);
    CalculateShadowFadeParams(view, 1.0f, data, fade);
    EXPECT_EQ(fade.w, 0.0f);
    EXPECT_EQ(fade.z, 3.0f);
    // -(150 - 30) / 30 = -4: without a sphere the ramp starts at 120 and ends at the shadow
    // distance.
    EXPECT_NEAR(data.w, -4.0f, 1e-4f);

    // No shadow range at all.
    view.shadowDistance = 0.0f;
    CalculateShadowFadeParams(view, 1.0f, data, fade);
    // 1000 / 0 is infinite. A slope of 0 with an offset of 1 then puts the ramp at 1, its fully
    // faded end, for every distance.
    EXPECT_TRUE(std::isinf(data.y));
    EXPECT_EQ(data.z, 0.0f);
    EXPECT_EQ(data.w, 1.0f);
}

TEST(ShadowCascades, SplitsForOneTwoAndFour)
{
    float d[5], f[5];
    CalculateCascadeSplits(0.5f, 150.5f, 4, d, f);
    // Each cascade is twice as deep as the one before, 1 + 2 + 4 + 8 = 15 parts, so the bounds
    // fall at 1/15, 3/15, 7/15 and 1. Over 150 units from 0.5 that is 10.5, 30.5, 70.5 and 150.5.
    const float fractions[5] = {0.0f, 0.0666667f, 0.2f, 0.4666667f, 1.0f};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(f[i], fractions[i], 1e-6f);
        EXPECT_NEAR(d[i], 0.5f + 150.0f * fractions[i], 1e-4f);
    }
    CalculateCascadeSplits(1.0f, 31.0f, 2, d, f);
    EXPECT_NEAR(d[1], 11.0f, 1e-5f);
    EXPECT_EQ(d[2], 31.0f);
    // The entry past the last split is written too, 10 % beyond the far bound at 34.1, so the
    // array needs room for it.
    EXPECT_NEAR(d[3], 31.0f * 1.1f, 1e-4f);
    CalculateCascadeSplits(1.0f, 31.0f, 1, d, f);
    EXPECT_EQ(d[0], 1.0f);
    EXPECT_EQ(d[1], 31.0f);
    EXPECT_EQ(f[1], 1.0f);
}

TEST(ShadowBlur, ScreenScaleByWindowArea)
{
    // The factor is the window area over 307200, held between 1 and 2: 153600 gives 0.5, raised to
    // 1; 3145728 gives 10.24, cut to 2; 480000 gives 1.5625.
    EXPECT_EQ(ShadowBlurScreenScale(320, 480), 1.0f);
    EXPECT_EQ(ShadowBlurScreenScale(1536, 2048), 2.0f);
    EXPECT_NEAR(ShadowBlurScreenScale(800, 600), 1.5625f, 1e-4f);
}

TEST(ShadowKeywords, OneVariantPerLightTypeAndDevice)
{
    GfxCaps& caps = GetGraphicsCaps();
    const GfxCaps saved = caps;
    const ShaderKeywordSet savedKeywords = GetGlobalKeywords();

    struct Case
    {
        int type, shadow;
        bool screen, soft, samplers, noSpotNative;
        const char* on;
        bool native, softOn;
    };
    // Native needs shadow samplers and a light other than a point light, and a spot light loses it
    // when noSpotNative is set. The soft keyword follows the soft argument: the last row passes
    // shadow 2 without it and expects none.
    const Case cases[] = {
        // The ES 2 device on Mesa: no shadow samplers, so no native maps.
        {1, 1, false, false, false, false, "SHADOWS_DEPTH", false, false},
        {0, 1, false, false, false, false, "SHADOWS_DEPTH", false, false},
        // The ES 3 device: shadow samplers, native depth comparison.
        {1, 2, false, true, true, false, "SHADOWS_DEPTH", true, true},
        {0, 1, false, false, true, true, "SHADOWS_DEPTH", false, false},
        {2, 2, false, true, true, false, "SHADOWS_CUBE", false, true},
        {1, 2, true, false, true, false, "SHADOWS_SCREEN", true, false},
    };
    for (const Case& c : cases)
    {
        caps.hasShadowSamplers = c.samplers;
        caps.noNativeSpotShadowMaps = c.noSpotNative;
        caps.hasScreenSpaceShadowCollection = false;
        SetShadowKeywords(c.type, c.shadow, c.screen, c.soft);
        const std::string which = std::string(c.on) + " type " + std::to_string(c.type);
        // Exactly one of the three map keywords may be on, so a call must also clear the choice
        // made by the row before.
        for (const char* k : {"SHADOWS_DEPTH", "SHADOWS_SCREEN", "SHADOWS_CUBE"})
            EXPECT_EQ(On(k), std::string(k) == c.on) << which << " " << k;
        EXPECT_FALSE(On("SHADOWS_OFF")) << which;
        EXPECT_EQ(On("SHADOWS_NATIVE"), c.native) << which;
        EXPECT_EQ(On("SHADOWS_SOFT"), c.softOn) << which;
        if (c.type != 1)
        {
            EXPECT_FALSE(On("SHADOWS_SPLIT_SPHERES")) << which;
        }
    }
    // A device that collects screen shadows itself needs no native keyword.
    caps.hasShadowSamplers = true;
    caps.hasScreenSpaceShadowCollection = true;
    SetShadowKeywords(1, 1, true, false);
    EXPECT_FALSE(On("SHADOWS_NATIVE"));

    SetNoShadowKeywords();
    EXPECT_TRUE(On("SHADOWS_OFF"));
    for (const char* k : {"SHADOWS_DEPTH", "SHADOWS_SCREEN", "SHADOWS_CUBE", "SHADOWS_SOFT", "SHADOWS_SPLIT_SPHERES",
             "SHADOWS_NATIVE"})
        EXPECT_FALSE(On(k)) << k;

    // Reached even after a failed check, because EXPECT does not return from the test.
    caps = saved;
    SetGlobalKeywords(savedKeywords);
}

// Caster culling.

namespace ShadowCasterCullingDetail
{
// Supplies what the caster tests need from a renderer: layer, cast flag and lightmap index. Bounds
// are not part of it; the tests pass them separately.
class StubCaster : public BaseRenderer
{
public:
    StubCaster(int layer, bool casts) : BaseRenderer(kRendererIntermediate), m_Layer(layer) { m_CastShadows = casts; }
    void Render(int, const VertexChannelMap&) override {}
    void UpdateTransformInfo() override {}
    int GetLayer() const override { return m_Layer; }
    int GetMaterialCount() const override { return 0; }
    PPtr<Material> GetMaterial(int) const override { return PPtr<Material>(); }
    void SetLightmap(int index) { m_LightmapIndex = uint8_t(index); }

private:
    int m_Layer;
};

// A camera at the origin looking along +z: 60 degrees, square, 0.3 to 100,
// shadows to 40.
ShadowCullData CameraAlongZ(int projection = 1)
{
    ShadowCullView view;
    Matrix4x4f perspective;
    perspective.SetPerspective(60.0f, 1.0f, 0.3f, 100.0f);
    // The camera's own space looks along -z, so z is flipped: a world point at z = 10 becomes -10,
    // which the perspective matrix treats as in front.
    view.worldToCamera.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
    MultiplyMatrices4x4(&perspective, &view.worldToCamera, &view.worldToClip);
    view.viewDirection = Vector3f(0.0f, 0.0f, 1.0f);
    view.nearClip = 0.3f;
    view.farClip = 100.0f;
    view.fieldOfView = 60.0f;
    view.viewportWidth = 640.0f;
    view.viewportHeight = 960.0f;
    view.shadowDistance = 40.0f;
    view.shadowProjection = projection;
    ShadowCullData data;
    SetupShadowCullData(view, data);
    return data;
}

AABB Box(float x, float y, float z, float half = 0.5f)
{
    return AABB(Vector3f(x, y, z), Vector3f(half, half, half));
}
}

using namespace ShadowCasterCullingDetail;

TEST(ShadowCasterVolume, ADirectionalLightKeepsWhatCanShadowTheViewFromAbove)
{
    const ShadowCullData data = CameraAlongZ();
    EXPECT_FLOAT_EQ(data.shadowDistance, 40.0f);
    const bool none[6] = {};
    Plane planes[kMaxCullingPlanes];
    // Down and a little away from the eye: the planes facing the light (the
    // bottom and the far one) stay, the edges with the dropped side planes
    // close the sides.
    const int count = CalculateShadowCasterCullPlanes(data.cullingPlanes, data.clipToWorld, data.eyePosition,
        Normalize(Vector3f(0.0f, -1.0f, 0.2f)), kShadowDirectional, none, planes);
    ASSERT_GE(count, 2);
    ASSERT_LE(count, int(kMaxCullingPlanes));
    struct Case
    {
        AABB box;
        bool inside;
        const char* what;
    };
    // The light moves 0.2 along z for each unit it falls. From 100 up, a shadow reaches y = 0 at z
    // = 30, within the range of 40; from z = 60 it only moves farther away. The box at x = 100
    // keeps that x, outside the view at any depth up to 40.
    const Case cases[] = {
        {Box(0, 5, 10), true, "in view"},
        {Box(0, 100, 10), true, "high above the view, shadowing down into it"},
        {Box(0, -100, 10), false, "far below the view"},
        {Box(100, 50, 10), false, "far to the side and above"},
        {Box(0, 2, 60), false, "beyond the shadow distance"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntersectAABBPlaneBounds(c.box, planes, count), c.inside) << c.what;
}

TEST(ShadowCasterTest, LayerDistancesLightMasksAndLightmaps)
{
    ShadowCullData data = CameraAlongZ();
    data.layerCullDistances[3] = 50.0f;
    ShadowLight light;
    struct Case
    {
        bool spherical;
        AABB box;
        int layer;
        uint32_t lightMask;
        int lightmap;
        bool skipLightmapped;
        bool casts;
        bool expected;
        const char* what;
    };
    // Planar culling goes by the nearest depth, so the box of half size 15 starts at 45 and stays.
    // The layer 4 box at 60 is kept although shadows end at 40: IsShadowCaster does not apply the
    // shadow range.
    const Case cases[] = {
        // The centre 60 away counts, not the bounds reaching within 50.
        {true, Box(0, 0, 60, 15), 3, ~0u, 255, false, true, false, "spherical: centre at 60, distance 50"},
        {true, Box(0, 0, 40), 3, ~0u, 255, false, true, true, "spherical: centre at 40"},
        {false, Box(0, 0, 60, 15), 3, ~0u, 255, false, true, true, "planar: bounds reach within 50"},
        {false, Box(0, 0, 60), 3, ~0u, 255, false, true, false, "planar: wholly past 50"},
        {true, Box(0, 0, 60), 4, ~0u, 255, false, true, true, "a layer without a distance"},
        {true, Box(0, 0, 10), 4, ~(1u << 4), 255, false, true, false, "a layer the light does not light"},
        {true, Box(0, 0, 10), 4, ~0u, 2, true, true, false, "lightmapped, skipped"},
        {true, Box(0, 0, 10), 4, ~0u, 2, false, true, true, "lightmapped, kept"},
        {true, Box(0, 0, 10), 4, ~0u, 255, false, false, false, "does not cast"},
    };
    for (const Case& c : cases)
    {
        data.layerCullSpherical = c.spherical;
        light.cullingMask = c.lightMask;
        StubCaster renderer(c.layer, c.casts);
        renderer.SetLightmap(c.lightmap);
        EXPECT_EQ(IsShadowCaster(renderer, c.box, light, data, c.skipLightmapped), c.expected) << c.what;
    }
}

TEST(ShadowCasterTest, APointLightKeepsOnlyCastersTouchingItsRange)
{
    ShadowCullData data = CameraAlongZ();
    ShadowLight light;
    light.type = kShadowPoint;
    light.position = Vector3f(0.0f, 0.0f, 10.0f);
    light.range = 3.0f;
    StubCaster near(0, true), touching(0, true), outside(0, true);
    // The light is at z = 10 with range 3. The second box has its centre 3.4 away but its near
    // side at 2.9, so it touches; the third starts 4.5 away.
    const AABB bounds[3] = {Box(0, 0, 11), Box(3.4f, 0, 10), Box(0, 0, 15)};
    SceneNode nodes[3];
    // bounds and nodes run in parallel, and the output holds indices into both. Nodes keep raw
    // pointers, so the stubs must outlive the culling call.
    nodes[0].renderer = &near;
    nodes[1].renderer = &touching;
    nodes[2].renderer = &outside;
    SceneCullingParameters params;
    params.renderers[kDynamicRenderers] = CullingSource{bounds, nodes, 3};
    CullingOutput output;
    CullShadowCasters(light, data, false, params, output);
    const IndexList& kept = output.visible[kDynamicRenderers];
    ASSERT_EQ(kept.size, 2);
    EXPECT_EQ(kept.indices[0], 0);
    EXPECT_EQ(kept.indices[1], 1);
}

TEST(ShadowRange, TheFadeSphereOrTheShadowDistancePlane)
{
    const ShadowCullData sphere = CameraAlongZ(1);
    ASSERT_TRUE(sphere.hasShadowCullingSphere);
    // 60 degrees: centre 0.2667 x 40 ahead, radius 0.7333 x 40.
    EXPECT_NEAR(sphere.shadowCullingCenter.z, 40.0f * 0.4f * (1.0f - 60.0f / 180.0f), 1e-3f);
    // The radius is 29.333, so with its centre at 10.667 the sphere reaches 40 along the view
    // axis.
    EXPECT_NEAR(sphere.shadowCullingRadius, 40.0f * (1.0f - 0.4f * (1.0f - 60.0f / 180.0f)), 1e-3f);
    const ShadowCullData plane = CameraAlongZ(0);
    ASSERT_FALSE(plane.hasShadowCullingSphere);
    struct Case
    {
        AABB box;
        bool inSphere;
        bool inPlane;
    };
    // The third box tells the two apart: its nearest corner (19.5, 19.5, 34.5) is 36.4 from the
    // sphere's centre, outside 29.3, yet its depth is under 40. The fourth starts at 40.5, past
    // both.
    const Case cases[] = {
        {Box(0, 0, 10), true, true},
        {Box(0, 0, 39), true, true},
        {Box(20, 20, 35), false, true},
        {Box(0, 0, 41), false, false},
        {Box(20, 0, 10), true, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsObjectWithinShadowRange(sphere, c.box), c.inSphere) << c.box.center.x << "," << c.box.center.z;
        EXPECT_EQ(IsObjectWithinShadowRange(plane, c.box), c.inPlane) << c.box.center.x << "," << c.box.center.z;
    }
}

TEST(ShadowCasterSort, MaterialThenKeyThenCasterThenPart)
{
    // The second value of a record ranks first: {7, 0, 2, 2} leads despite its 7. Among records
    // with 1 there, the first value decides, then caster, then part, so {5, 1, 3, 0} precedes {5,
    // 1, 3, 1}.
    std::vector<ShadowCasterSortRecord> records = {
        {5, 2, 0, 0}, {5, 1, 3, 1}, {5, 1, 3, 0}, {5, 1, 1, 4}, {1, 1, 9, 9}, {7, 0, 2, 2}};
    SortShadowCasterRecords(records);
    const int order[][2] = {{2, 2}, {9, 9}, {1, 4}, {3, 0}, {3, 1}, {0, 0}};
    ASSERT_EQ(records.size(), 6u);
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(records[i].caster, order[i][0]) << i;
        EXPECT_EQ(records[i].part, order[i][1]) << i;
    }
}
