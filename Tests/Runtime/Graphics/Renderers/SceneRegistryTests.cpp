// The scene's node table: static and dynamic removals, removals that wait
// for the culling lock, the visibility byte across cameras and frames, the
// static block rebuilt from occlusion objects, and the per-node cull test.
#include "Runtime/Graphics/Scene/SceneCulling.h"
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
