// The scene's node table: static and dynamic removals, removals that wait
// for the culling lock, the visibility byte across cameras and frames, the
// static block rebuilt from occlusion objects, and the per-node cull test.
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Graphics/Scene/OcclusionComponents.h"
#include "Runtime/Graphics/Scene/SceneCulling.h"
#include "Runtime/Graphics/Scene/SceneSettings.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"

namespace
{
struct EventCounts
{
    int visible = 0;
    int invisible = 0;
};

void CountSceneEvents(void* user, Object*, int kind)
{
    EventCounts& counts = *static_cast<EventCounts*>(user);
    (kind == kRendererBecameVisibleEvent ? counts.visible : counts.invisible)++;
}

// One camera's cull result that saw the given dynamic nodes.
CullingOutput Seen(const std::vector<int>& dynamicIndices)
{
    CullingOutput output;
    output.storage[kDynamicRenderers] = dynamicIndices;
    output.visible[kDynamicRenderers].indices = output.storage[kDynamicRenderers].data();
    output.visible[kDynamicRenderers].size = int(dynamicIndices.size());
    return output;
}
}

class SceneRegistryTest : public RendererTest
{
protected:
    std::vector<LoggingRenderer*> MakeRenderers(int count)
    {
        std::vector<LoggingRenderer*> renderers;
        for (int i = 0; i < count; ++i)
            renderers.push_back(NewRenderer(("r" + std::to_string(i)).c_str()));
        Renderer::ProcessPendingSceneRefreshes();
        // Refreshes run newest first: order the list by handle.
        std::sort(renderers.begin(), renderers.end(),
            [](Renderer* a, Renderer* b) { return a->GetSceneHandle() < b->GetSceneHandle(); });
        return renderers;
    }
};

TEST_F(SceneRegistryTest, RemovalsKeepHandlesAlignedWithTheirRenderers)
{
    Scene& scene = GetScene();
    std::vector<LoggingRenderer*> r = MakeRenderers(4);

    // The last dynamic node: the table only shrinks.
    scene.RemoveRenderer(3);
    EXPECT_EQ(scene.GetRendererCount(), 3);
    // A middle node: the last moves into its slot and learns its handle.
    scene.RemoveRenderer(0);
    EXPECT_EQ(scene.GetRendererCount(), 2);
    EXPECT_EQ(scene.GetRenderer(0), r[2]);
    EXPECT_EQ(r[2]->GetSceneHandle(), 0);

    // An out-of-range handle is refused.
    EXPECT_EQ(scene.RemoveRenderer(2), nullptr);
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{"Invalid SceneHandle"});
    r[0]->SetSceneHandle(kInvalidSceneHandle);
    r[3]->SetSceneHandle(kInvalidSceneHandle);
}

TEST_F(SceneRegistryTest, PendingRemovalsCompleteHighToLowOnceTheLockIsReleased)
{
    Scene& scene = GetScene();
    std::vector<LoggingRenderer*> r = MakeRenderers(9);

    scene.SetCullingLock(true);
    EXPECT_EQ(scene.RemoveRenderer(3), r[3]);
    EXPECT_EQ(scene.RemoveRenderer(7), r[7]);
    EXPECT_EQ(scene.AddRenderer(r[0]), kInvalidSceneHandle);
    EXPECT_EQ(scene.GetRendererCount(), 9);
    EXPECT_EQ(scene.GetNode(3).pendingRemoval, 1);
    EXPECT_EQ(scene.GetRenderer(3), nullptr);

    // Re-entered while a cull still holds the lock: nothing moves.
    scene.ProcessPendingRemovals();
    EXPECT_EQ(scene.GetRendererCount(), 9);

    scene.SetCullingLock(false);
    scene.ProcessPendingRemovals();
    // 7 goes first (r8 moves into 7), then 3 (r8, now last, moves into 3).
    ASSERT_EQ(scene.GetRendererCount(), 7);
    EXPECT_EQ(scene.GetRenderer(6), r[6]);
    EXPECT_EQ(scene.GetRenderer(3), r[8]);
    EXPECT_EQ(r[8]->GetSceneHandle(), 3);
    for (SceneHandle h = 0; h < scene.GetRendererCount(); ++h)
        EXPECT_EQ(scene.GetRenderer(h)->GetSceneHandle(), h);
    r[3]->SetSceneHandle(kInvalidSceneHandle);
    r[7]->SetSceneHandle(kInvalidSceneHandle);
}

TEST_F(SceneRegistryTest, StaticNodesFollowTheOcclusionObjectsAndEmptyInPlace)
{
    Scene& scene = GetScene();
    std::vector<LoggingRenderer*> r = MakeRenderers(4);

    // Objects name r3, r1, r3 again (the later one gets an empty node) and
    // a destroyed renderer.
    SceneStaticObjects objects;
    objects.renderers = {r[3], r[1], r[3], nullptr};
    scene.RebuildStaticNodes(objects);
    ASSERT_EQ(scene.GetStaticNodeCount(), 4);
    EXPECT_EQ(scene.GetRenderer(0), r[3]);
    EXPECT_EQ(scene.GetRenderer(1), r[1]);
    EXPECT_EQ(scene.GetRenderer(2), nullptr);
    EXPECT_EQ(scene.GetRenderer(3), nullptr);
    EXPECT_EQ(scene.GetDynamicNodeCount(), 2);
    for (SceneHandle h = 0; h < scene.GetRendererCount(); ++h)
        if (Renderer* renderer = scene.GetRenderer(h))
            EXPECT_EQ(renderer->GetSceneHandle(), h);

    // A static removal empties the slot; the count stays.
    const int count = scene.GetRendererCount();
    scene.RemoveRenderer(1);
    EXPECT_EQ(scene.GetRendererCount(), count);
    EXPECT_EQ(scene.GetRenderer(1), nullptr);
    r[1]->SetSceneHandle(kInvalidSceneHandle);

    // Without occlusion every empty node goes and the rest is dynamic.
    scene.ClearOcclusion();
    EXPECT_EQ(scene.GetStaticNodeCount(), 0);
    EXPECT_EQ(scene.GetRendererCount(), 3);
    for (SceneHandle h = 0; h < scene.GetRendererCount(); ++h)
        EXPECT_EQ(scene.GetRenderer(h)->GetSceneHandle(), h);
}

TEST_F(SceneRegistryTest, EachVisibilityChangeIsNotifiedOnceAcrossCamerasAndFrames)
{
    Scene& scene = GetScene();
    std::vector<LoggingRenderer*> r = MakeRenderers(2);
    EventCounts counts;
    r[0]->AddEvent(&CountSceneEvents, &counts);

    // Frame 1: two cameras see it.
    scene.BeginFrameVisibility();
    scene.SetVisibleNodes(Seen({0}));
    scene.SetVisibleNodes(Seen({0, 1}));
    EXPECT_EQ(counts.visible, 1);
    // Frame 2: still seen by one camera.
    scene.BeginFrameVisibility();
    scene.SetVisibleNodes(Seen({0}));
    EXPECT_EQ(counts.visible, 1);
    EXPECT_EQ(counts.invisible, 0);
    // Frame 3: no camera sees it; the notice comes at the start of frame 4.
    scene.BeginFrameVisibility();
    EXPECT_EQ(counts.invisible, 0);
    scene.BeginFrameVisibility();
    EXPECT_EQ(counts.invisible, 1);
    scene.BeginFrameVisibility();
    EXPECT_EQ(counts.invisible, 1);
    // Seen again.
    scene.SetVisibleNodes(Seen({0}));
    EXPECT_EQ(counts.visible, 2);
    r[0]->RemoveEvent(&CountSceneEvents, &counts);
}

namespace
{
struct NodeCase
{
    const char* name;
    int layer;
    uint8_t pending;
    uint32_t lodMask;
    float centreDistance;
    bool visible;
};
}

TEST(SceneCulling, IsNodeVisibleAppliesLayerRemovalLODAndDistanceInOrder)
{
    LoggingRenderer* renderer = reinterpret_cast<LoggingRenderer*>(uintptr_t(16)); // never dereferenced
    const uint8_t lodMasks[2] = {0, 2};
    SceneCullingParameters params;
    params.cullingMask = ~0u;
    params.layerCullMode = kLayerCullSpherical;
    params.layerCullDistances[0] = 10.0f;
    params.lodMasks = lodMasks;
    params.lodMaskCount = 2;
    const NodeCase cases[] = {
        {"layer 31", 31, 0, 0, 100.0f, true},
        {"layer 32", 32, 0, 0, 1.0f, false},
        {"pending removal", 1, 1, 0, 1.0f, false},
        {"LOD mask 0 is always drawn", 1, 0, 0, 1.0f, true},
        {"LOD mask 2 meets its group's bit", 1, 0, 2, 1.0f, true},
        {"LOD mask 1 misses its group's bit", 1, 0, 1, 1.0f, false},
        {"spherical distance 0 never culls", 1, 0, 0, 1.0e6f, true},
        {"exactly at the distance stays", 0, 0, 0, 10.0f, true},
        {"just past the distance", 0, 0, 0, 10.001f, false},
    };
    for (const NodeCase& c : cases)
    {
        SceneNode node;
        node.renderer = renderer;
        node.layer = c.layer;
        node.pendingRemoval = c.pending;
        node.lodMask = c.lodMask;
        node.lodGroupIndex = 1;
        const AABB bounds(Vector3f(c.centreDistance, 0, 0), Vector3f(0.5f, 0.5f, 0.5f));
        EXPECT_EQ(IsNodeVisible(node, bounds, params), c.visible) << c.name;
    }
    // The layer's own bit in the culling mask.
    params.cullingMask = ~(1u << 31);
    SceneNode node;
    node.renderer = renderer;
    node.layer = 31;
    EXPECT_FALSE(IsNodeVisible(node, AABB(), params));
}

namespace
{
// Static objects 0 (seen from the cell), 1 (in the cell's set behind gate 0)
// and 2 (not in the set); one cell around the origin's negative z.
std::vector<uint8_t> BakedCell()
{
    occlusion::BakeInput input;
    for (int i = 0; i < 3; ++i)
        input.objects.push_back({i, occlusion::Box{{float(i) - 0.5f, -0.5f, 4.5f}, {float(i) + 0.5f, 0.5f, 5.5f}}});
    input.gates.push_back({3, occlusion::Box{{0, 0, 2}, {1, 1, 2.1f}}});
    input.cells.push_back({occlusion::Box{{-10, -10, -10}, {10, 10, 0}}, {0, 1}, {{1, 0}}});
    std::vector<uint8_t> bytes;
    std::string why;
    EXPECT_TRUE(occlusion::BakeOcclusionData(input, bytes, why)) << why;
    return bytes;
}

// A cull over three static and two dynamic nodes, with no planes.
struct OcclusionCull
{
    SceneNode nodes[5];
    AABB bounds[5];
    SceneCullingParameters params;

    OcclusionCull(occlusion::Query* query, const occlusion::OcclusionData* data, const Vector3f& eye)
    {
        for (int i = 0; i < 5; ++i)
        {
            nodes[i].renderer = reinterpret_cast<LoggingRenderer*>(uintptr_t(16)); // never dereferenced
            bounds[i] = AABB(Vector3f(float(i), 0, 5), Vector3f(0.5f, 0.5f, 0.5f));
        }
        params.cullingPlaneCount = 0;
        params.layerCullMode = 0;
        params.position = eye;
        params.renderers[kStaticRenderers] = CullingSource{bounds, nodes, 3};
        params.renderers[kDynamicRenderers] = CullingSource{bounds + 3, nodes + 3, 2};
        params.occlusionQuery = query;
        params.occlusionData = data;
        params.useOcclusionCulling = true;
        params.useShadowCasterCulling = true;
        // A world-to-clip matrix that holds the whole scene.
        params.worldToClip.SetIdentity();
        for (int k = 0; k < 3; ++k)
            params.worldToClip.Get(k, k) = 0.01f;
    }

    std::vector<int> List(const CullingOutput& output, int category) const
    {
        const IndexList& list = output.visible[category];
        return std::vector<int>(list.indices, list.indices + list.size);
    }
};
}

TEST(SceneCulling, OcclusionCullTakesTheCellsStaticNodesAndFallsBackOutsideEveryCell)
{
    const std::vector<uint8_t> bytes = BakedCell();
    occlusion::LoadStatus status;
    occlusion::OcclusionData* data = occlusion::LoadOcclusionData(bytes.data(), bytes.size(), status);
    ASSERT_NE(data, nullptr);
    occlusion::Query query(*data);

    OcclusionCull inCell(&query, data, Vector3f(0, 0, -1));
    CullingOutput output;
    output.Reserve(inCell.params.renderers);
    CullNodesOcclusion(inCell.params, output);
    EXPECT_EQ(inCell.List(output, kStaticRenderers), (std::vector<int>{0, 1}));
    EXPECT_EQ(output.visibility.count, 2);
    EXPECT_EQ(inCell.List(output, kDynamicRenderers), (std::vector<int>{0, 1}));
    EXPECT_TRUE(inCell.params.useShadowCasterCulling);
    // A node whose removal waits is dropped from the query's list too.
    inCell.nodes[0].pendingRemoval = 1;
    CullNodesOcclusion(inCell.params, output);
    EXPECT_EQ(inCell.List(output, kStaticRenderers), (std::vector<int>{1}));
    EXPECT_EQ(output.visibility.count, 1);

    // Outside every cell: the frustum's result, and occlusion is off for
    // the shadow casters of this camera as well.
    OcclusionCull outside(&query, data, Vector3f(0, 0, 7));
    CullNodesOcclusion(outside.params, output);
    EXPECT_EQ(outside.List(output, kStaticRenderers), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(outside.params.useOcclusionCulling);
    EXPECT_FALSE(outside.params.useShadowCasterCulling);
    CullingOutput casters;
    casters.Reserve(outside.params.renderers);
    outside.params.cameraOutput = &output;
    CullShadowCastersOcclusion(outside.params, casters);
    EXPECT_EQ(outside.List(casters, kStaticRenderers), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(outside.List(casters, kDynamicRenderers), (std::vector<int>{0, 1}));

    // The caster cull with occlusion keeps every caster the light's planes
    // hold: here the plane x <= 1.4 leaves static 2 (x 1.5..2.5) and both
    // dynamic nodes (x 3 and 4) out.
    OcclusionCull lit(&query, data, Vector3f(0, 0, -1));
    CullingOutput camera;
    camera.Reserve(lit.params.renderers);
    CullNodesOcclusion(lit.params, camera);
    lit.params.cameraOutput = &camera;
    lit.params.cullingPlanes[0] = Plane(Vector3f(-1, 0, 0), 1.4f);
    lit.params.cullingPlaneCount = 1;
    CullShadowCastersOcclusion(lit.params, casters);
    EXPECT_EQ(lit.List(casters, kStaticRenderers), (std::vector<int>{0, 1}));
    EXPECT_EQ(lit.List(casters, kDynamicRenderers), (std::vector<int>{}));
    occlusion::ReleaseOcclusionData(data);
}

void RecordClassCallbacks_GameManager();
void RecordClassCallbacks_LevelGameManager();
void RecordClassCallbacks_SceneSettings();
void RecordClassCallbacks_OcclusionPortal();

class SceneOcclusionTest : public RendererTest
{
protected:
    void RecordMoreClasses() override
    {
        RecordClassCallbacks_GameManager();
        RecordClassCallbacks_LevelGameManager();
        RecordClassCallbacks_SceneSettings();
        RecordClassCallbacks_OcclusionPortal();
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RendererTest::SetUp());
        settings = static_cast<SceneSettings*>(ProduceObject(ClassID::SceneSettings, 0, kMemBaseObject, kCreateObjectDefault));
        ASSERT_NE(settings, nullptr);
        Object::AllocateAndAssignInstanceID(settings);
        SetGameManagerByIndex(kSceneSettingsSlot, settings);
    }
    void TearDown() override
    {
        SetGameManagerByIndex(kSceneSettingsSlot, nullptr);
        DestroyObjectLocked(settings);
        GetScene().ClearOcclusion();
        RendererTest::TearDown();
    }
    SceneSettings* settings = nullptr;
};

TEST_F(SceneOcclusionTest, TheLevelsDataOrdersTheStaticNodesAndPortalsSetTheirGates)
{
    Scene& scene = GetScene();
    LoggingRenderer* r0 = NewRenderer("r0");
    LoggingRenderer* r1 = NewRenderer("r1");
    LoggingRenderer* extra = NewRenderer("extra");
    Renderer::ProcessPendingSceneRefreshes();
    Transform* gateTransform = SceneBuilding::NewTransform("gate", false);
    OcclusionPortal* portal = static_cast<OcclusionPortal*>(ProduceObject(ClassID::OcclusionPortal, 0, kMemBaseObject, kCreateObjectDefault));
    Object::AllocateAndAssignInstanceID(portal);
    portal->Reset();
    SceneBuilding::GameObjectOf(gateTransform).AddComponentInternal(portal);
    SceneBuilding::GameObjectOf(gateTransform).Activate();

    // Object 2's renderer index (2) is past the two-renderer list: it gets
    // an empty node like a destroyed renderer. The gate's portal index is 3,
    // one past the renderer list: the portal list's second entry, which the
    // list lacks, so the gate stays closed as baked. Closing and opening it
    // by index still works.
    const std::vector<uint8_t> bytes = BakedCell();
    settings->SetOcclusionBytes(bytes.data(), bytes.size());
    settings->SetOcclusionObjects({PPtr<Renderer>(r1), PPtr<Renderer>(r0)}, {PPtr<OcclusionPortal>(portal)});
    scene.RebuildOcclusion();
    ASSERT_EQ(scene.GetStaticNodeCount(), 3);
    // Object i stands for renderer index i: r1, then r0.
    EXPECT_EQ(scene.GetRenderer(0), r1);
    EXPECT_EQ(scene.GetRenderer(1), r0);
    EXPECT_EQ(scene.GetRenderer(2), nullptr);
    EXPECT_EQ(scene.GetRenderer(3), extra);
    EXPECT_EQ(extra->GetSceneHandle(), 3);
    EXPECT_EQ(portal->GetPortalIndex(), -1);
    EXPECT_FALSE(scene.IsPortalOpen(0));

    // A portal list that names the gate: the gate follows the portal.
    settings->SetOcclusionObjects({PPtr<Renderer>(r1), PPtr<Renderer>(r0), PPtr<Renderer>(nullptr)}, {PPtr<OcclusionPortal>(portal)});
    scene.RebuildOcclusion();
    EXPECT_EQ(portal->GetPortalIndex(), 0);
    EXPECT_TRUE(scene.IsPortalOpen(0));
    portal->SetIsOpen(false);
    EXPECT_FALSE(scene.IsPortalOpen(0));
    // An inactive portal never blocks the view, though it stays closed.
    SceneBuilding::GameObjectOf(gateTransform).Deactivate();
    EXPECT_TRUE(scene.IsPortalOpen(0));
    EXPECT_FALSE(portal->GetIsOpen());
    SceneBuilding::GameObjectOf(gateTransform).Activate();
    portal->SetIsOpen(false);
    EXPECT_FALSE(scene.IsPortalOpen(0));

    // One past the gate count.
    LoggedErrors().clear();
    scene.SetPortalOpen(1, true);
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{"Invalid portal index"});

    // Without data the static block goes and the call is silent.
    settings->SetOcclusionBytes(nullptr, 0);
    scene.RebuildOcclusion();
    EXPECT_EQ(scene.GetStaticNodeCount(), 0);
    LoggedErrors().clear();
    scene.SetPortalOpen(5, true);
    EXPECT_TRUE(LoggedErrors().empty());
}
