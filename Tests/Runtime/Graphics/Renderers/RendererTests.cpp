// Renderers entering and leaving the scene, their bounds, visibility events,
// materials and subsets, lightmap and sorting data and property blocks.
#include "Runtime/Graphics/Scene/SceneCulling.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"

#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Core/GameObjects/TagManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Graphics/Renderers/SortingLayers.h"

namespace
{
// Drives renderers through the scene by hand, without a camera or player loop. NewRenderer only
// queues a renderer; ProcessPendingSceneRefreshes gives it a node in the scene, and the
// SceneHandle it then holds is that node's place. Bounds are refreshed late as well: a change
// marks the node, and UpdateDirtyBounds reads the new box. The event counters are globals, so a
// test that uses them sets them to zero first.
int g_VisibleEvents = 0;
int g_InvisibleEvents = 0;

// Any kind other than "became visible" counts as invisible.
void CountEvents(void*, Object*, int kind)
{
    (kind == kRendererBecameVisibleEvent ? g_VisibleEvents : g_InvisibleEvents)++;
}
}

// The queue is worked from the newest entry to the oldest, hence c, b, a. A renderer that queues
// itself during its own refresh waits for the next pass; taken up in the same one, it would keep
// that pass from ending. The renderer on the inactive object is not queued at all, as the log
// shows.
TEST_F(RendererTest, QueuedRenderersEnterTheSceneNewestFirstAndASelfRequeueWaitsForTheNextPass)
{
    LoggingRenderer* a = NewRenderer("a");
    LoggingRenderer* b = NewRenderer("b");
    LoggingRenderer* c = NewRenderer("c");
    c->requeueInRefresh = true;
    LoggingRenderer* hidden = NewRenderer("hidden", false);
    EXPECT_FALSE(a->IsInScene());

    Renderer::ProcessPendingSceneRefreshes();
    EXPECT_EQ(RendererLog(), "Refresh c;Refresh b;Refresh a;");
    EXPECT_TRUE(a->IsInScene() && b->IsInScene() && c->IsInScene());
    EXPECT_FALSE(hidden->IsInScene());
    EXPECT_EQ(GetScene().GetRendererCount(), 3);

    RendererLog().clear();
    Renderer::ProcessPendingSceneRefreshes();
    EXPECT_EQ(RendererLog(), "Refresh c;");
}

// A renderer needs both its own enabled flag and an active GameObject to be in the scene.
TEST_F(RendererTest, EnabledOnAnInactiveObjectStaysOutAndDeactivationTakesItOut)
{
    LoggingRenderer* r = NewRenderer("r");
    Renderer::ProcessPendingSceneRefreshes();
    ASSERT_TRUE(r->IsInScene());

    // Leaving is immediate and needs no pass, unlike entering.
    r->GetGameObject().Deactivate();
    EXPECT_FALSE(r->IsInScene());
    // Off and on again is a real change of the flag, yet it must not bring the renderer back while
    // its object is inactive.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Renderer::ProcessPendingSceneRefreshes();
    EXPECT_FALSE(r->IsInScene());
    EXPECT_EQ(GetScene().GetRendererCount(), 0);
}

TEST_F(RendererTest, DisablingAVisibleRendererReportsInvisibleOnceAndLeavesTheScene)
{
    LoggingRenderer* r = NewRenderer("r");
    Renderer::ProcessPendingSceneRefreshes();
    g_VisibleEvents = g_InvisibleEvents = 0;
    r->AddEvent(&CountEvents, nullptr);
    // Called directly, as no culling runs here to report the renderer visible.
    r->RendererBecameVisible();
    EXPECT_EQ(g_VisibleEvents, 1);

    r->SetEnabled(false);
    EXPECT_EQ(r->GetSceneHandle(), kInvalidSceneHandle);
    EXPECT_FALSE(r->IsVisibleInScene());
    // One from leaving the scene while visible, one from SetVisible's own
    // notice that the renderer is gone.
    EXPECT_EQ(g_InvisibleEvents, 2);
    // The renderer is disabled already, so this changes nothing and sends no further event.
    r->SetEnabled(false);
    EXPECT_EQ(g_InvisibleEvents, 2);
    r->RemoveEvent(&CountEvents, nullptr);
}

// Nodes stay packed: the last one fills the gap and its renderer is given the freed handle. A
// handle kept from before a removal may therefore name another renderer, and code must ask the
// renderer again.
TEST_F(RendererTest, RemovingANodeMovesTheLastIntoItsSlotAndTellsItsRenderer)
{
    LoggingRenderer* a = NewRenderer("a");
    LoggingRenderer* b = NewRenderer("b");
    LoggingRenderer* c = NewRenderer("c");
    Renderer::ProcessPendingSceneRefreshes();
    const SceneHandle freed = b->GetSceneHandle();
    // Read before the removal, since the count drops with it. The later checks need this to be a
    // renderer other than b.
    Renderer* last = GetScene().GetRenderer(GetScene().GetRendererCount() - 1);

    b->SetEnabled(false);
    EXPECT_EQ(last->GetSceneHandle(), freed);
    EXPECT_EQ(GetScene().GetRenderer(freed), last);
    EXPECT_EQ(GetScene().GetRendererCount(), 2);
    EXPECT_TRUE(a->IsInScene() && c->IsInScene());
}

// The scene's renderers inside the planes and on the mask's layers, after
// the bounds refresh a camera's cull starts with.
static std::vector<SceneHandle> CullScene(const Plane* planes, int count, uint32_t mask)
{
    Scene& scene = GetScene();
    // Culling reads the scene's stored boxes, so without this a moved renderer would be tested at
    // its old place.
    scene.UpdateDirtyBounds();
    SceneCullingParameters params;
    std::copy(planes, planes + count, params.cullingPlanes);
    params.cullingPlaneCount = count;
    params.cullingMask = mask;
    params.layerCullMode = kLayerCullNone;
    SetSceneCullingSources(scene, params);
    CullingOutput output;
    // Room is reserved from params.renderers, so the sources must have been set just before.
    output.Reserve(params.renderers);
    CullNodesFrustum(params, output);
    std::vector<SceneHandle> visible;
    // The indices count from the first dynamic node, and static nodes come before those in the
    // scene. With 2 static nodes, index 0 is handle 2.
    for (int i = 0; i < output.visible[kDynamicRenderers].size; ++i)
        visible.push_back(output.visible[kDynamicRenderers].indices[i] + scene.GetStaticNodeCount());
    return visible;
}

TEST_F(RendererTest, MovedBoundsAreListedOnceAndReReadBeforeCulling)
{
    LoggingRenderer* r = NewRenderer("r");
    Renderer::ProcessPendingSceneRefreshes();
    const SceneHandle h = r->GetSceneHandle();

    // Both the move and the explicit call below report a change, and the node is still marked just
    // once.
    TransformOf(r).SetPosition(Vector3f(10, 0, 0));
    r->BoundsChanged();
    EXPECT_EQ(GetScene().GetNode(h).dirtyBounds, 1);
    // Still the old bounds until the scene refreshes.
    EXPECT_FLOAT_EQ(GetScene().GetBounds(h).center.x, 0.0f);

    // Keep x < 5: the moved box is outside.
    const Plane left{Vector3f(-1, 0, 0), 5.0f};
    // The plane keeps points with 5 - x >= 0. The moved box spans x from 9.5 to 10.5, so even its
    // nearest side gives -4.5 and it is culled.
    std::vector<SceneHandle> visible = CullScene(&left, 1, ~0u);
    EXPECT_TRUE(visible.empty());
    EXPECT_FLOAT_EQ(GetScene().GetBounds(h).center.x, 10.0f);

    // The move alone marks the bounds this time. The box now spans 4.3 to 5.3 and crosses the
    // plane, which is enough to be kept.
    TransformOf(r).SetPosition(Vector3f(4.8f, 0, 0));
    EXPECT_EQ(CullScene(&left, 1, ~0u), std::vector<SceneHandle>{h});
    // The mask has every layer but the renderer's own, so the same box is now dropped by layer.
    EXPECT_TRUE(CullScene(&left, 1, ~(1u << r->GetLayer())).empty());
}

TEST_F(RendererTest, NonUniformScaleKeepsOnlyRotationAndTranslationInTheDrawingMatrix)
{
    LoggingRenderer* r = NewRenderer("r");
    // A uniform scale stays in the matrix: the half size 0.5 becomes 1 in the world and the
    // inverse scale is 1 / 2.
    TransformOf(r).SetLocalScale(Vector3f(2, 2, 2));
    const AABB world = r->GetWorldAABB();
    EXPECT_FLOAT_EQ(world.extent.x, 1.0f);
    EXPECT_FLOAT_EQ(r->GetInvScale(), 0.5f);
    EXPECT_FLOAT_EQ(r->GetWorldMatrix().Get(0, 0), 2.0f);

    // With unequal factors the scale moves out of the matrix into the local box: y is 0.5 * 4 = 2
    // there, while the matrix diagonal and the inverse scale are 1.
    TransformOf(r).SetLocalScale(Vector3f(2, 4, 1));
    const AABB stretched = r->GetWorldAABB();
    EXPECT_FLOAT_EQ(stretched.extent.y, 2.0f);
    EXPECT_FLOAT_EQ(r->GetInvScale(), 1.0f);
    EXPECT_FLOAT_EQ(r->GetWorldMatrix().Get(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(r->GetLocalAABB().extent.y, 2.0f);
}

TEST_F(RendererTest, LightmapIndexAndSortingKey)
{
    LoggingRenderer* r = NewRenderer("r");
    struct Case
    {
        int index;
        int readBack;
        bool error;
    };
    // 255 stands for "no lightmap" and reads back as -1, and -1 is accepted as the same. 300 and
    // -2 are out of range: they log the error and also leave the renderer without a lightmap.
    for (const Case& c : {Case{3, 3, false}, Case{-1, -1, false}, Case{255, -1, false}, Case{254, 254, false},
             Case{300, -1, true}, Case{-2, -1, true}})
    {
        // Emptied on each round, so that the comparison covers this case's messages only.
        LoggedErrors().clear();
        r->SetLightmapIndex(c.index);
        EXPECT_EQ(r->GetLightmapIndexInt(), c.readBack) << c.index;
        EXPECT_EQ(LoggedErrors(), c.error ? std::vector<std::string>{"Lightmap index must be less than 256"}
                                          : std::vector<std::string>{})
            << c.index;
    }
    r->SetLightmapIndex(254);
    // 254 counts as lightmapped, yet not for rendering, so the two questions are not
    // interchangeable.
    EXPECT_TRUE(r->IsLightmapped());
    EXPECT_FALSE(r->IsLightmappedForRendering());

    TagManager tags(kMemBaseObject, kCreateObjectDefault);
    // An entry is the name, the user ID and the unique ID; Front is found by 9 as the user ID and
    // by 1002 as the unique one.
    tags.SetSortingLayers({{"Default", 0, 0}, {"Back", 7, 1001}, {"Front", 9, 1002}});
    SetGameManagerByIndex(kTagManagerSlot, &tags);
    // The default layer reads back as an empty name, although it is set by the name "Default"
    // below.
    EXPECT_EQ(r->GetSortingLayerName(), "");
    r->SetSortingLayerUniqueID(1002);
    r->SetSortingOrder(3);
    // The order fills the upper 16 bits and the layer's distance from the default layer the lower
    // 16. Order 3 on Front, two places after Default, gives 0x00030002.
    EXPECT_EQ(r->GetSortingKey(), 0x30002u);
    EXPECT_EQ(r->GetSortingLayerName(), "Front");
    EXPECT_EQ(r->GetSortingLayerUserID(), 9);
    r->SetSortingLayerName("Default");
    r->SetSortingOrder(-1);
    // Order -1 is 0xFFFF in 16 bits, and the default layer adds 0.
    EXPECT_EQ(r->GetSortingKey(), 0xFFFF0000u);
    r->SetSortingLayerUserID(7);
    EXPECT_EQ(r->GetSortingLayerName(), "Back");

    // Layers listed before the default one sort before it.
    tags.SetSortingLayers({{"Back", 7, 1001}, {"Default", 0, 0}, {"Front", 9, 1002}});
    // The renderer is on Back already, so it goes by way of the default layer to make the step to
    // 1001 a change under the new list.
    r->SetSortingLayerUniqueID(0);
    r->SetSortingOrder(0);
    r->SetSortingLayerUniqueID(1001);
    // Back is now one place before Default, so its distance is -1, or 0xFFFF in the lower half;
    // the order half stays 0.
    EXPECT_EQ(r->GetSortingKey(), 0xFFFFu);
    EXPECT_EQ(r->GetSortingLayerName(), "Back");
    r->SetSortingLayerName("Front");
    EXPECT_EQ(r->GetSortingKey(), 0x1u);
    // The manager lives on this test's stack, so the slot must be emptied before the function
    // returns. The checks above are EXPECTs, which do not return early.
    SetGameManagerByIndex(kTagManagerSlot, nullptr);
}

TEST_F(RendererTest, MaterialCountKeepsTheSubsetTableInStep)
{
    LoggingRenderer* r = NewRenderer("r");
    r->SetMaterialCount(2);
    // No table exists until an index is set; until then a slot stands for the submesh of its own
    // number.
    EXPECT_TRUE(r->GetSubsetIndices().empty());
    // The first index set creates the table, and the slots not named get their own number: {0, 5}.
    r->SetSubsetIndex(1, 5);
    r->SetSubsetIndex(7, 9); // outside: ignored
    EXPECT_EQ(r->GetSubsetIndices(), (std::vector<uint32_t>{0, 5}));
    // Growing keeps the stored entries and gives each new slot its own number, hence 2 and 3;
    // shrinking cuts from the end.
    r->SetMaterialCount(4);
    EXPECT_EQ(r->GetSubsetIndices(), (std::vector<uint32_t>{0, 5, 2, 3}));
    EXPECT_EQ(r->GetSubsetIndex(1), 5);
    r->SetMaterialCount(1);
    EXPECT_EQ(r->GetSubsetIndices(), (std::vector<uint32_t>{0}));
    r->ClearSubsetIndices();
    EXPECT_EQ(r->GetSubsetIndex(0), 0);
    EXPECT_EQ(r->GetMaterial(0).GetInstanceID(), 0);
}

// Equal hashes do not mean equal blocks: the same values under names 10 and 20 give the same hash,
// so code that compares blocks must look at the names too.
TEST_F(RendererTest, PropertyBlockHashCoversValuesNotNames)
{
    LoggingRenderer* r = NewRenderer("r");
    EXPECT_EQ(r->GetCustomPropertiesHash(), 0u);
    const float values[4] = {1, 2, 3, 4};
    MaterialPropertyBlock one;
    one.AddProperty(10, values, 1, 4, 1);
    MaterialPropertyBlock other;
    other.AddProperty(20, values, 1, 4, 1);

    r->SetPropertyBlock(one);
    const uint32_t hash = r->GetCustomPropertiesHash();
    EXPECT_NE(hash, 0u);
    r->SetPropertyBlock(other);
    EXPECT_EQ(r->GetCustomPropertiesHash(), hash);
    MaterialPropertyBlock copy;
    r->GetPropertyBlock(copy);
    // The first property is 20, not 10, which shows that the second block replaced the first and
    // was not merged into it.
    EXPECT_EQ(copy.GetProperties().at(0).nameID, 20);
    r->ClearPropertyBlock();
    EXPECT_EQ(r->GetCustomPropertiesHash(), 0u);
    EXPECT_EQ(r->GetCustomProperties(), nullptr);
}

TEST_F(RendererTest, AStaticBatchWhoseRootIsGoneDrawsWithTheHiddenIdentityTransform)
{
    LoggingRenderer* r = NewRenderer("r");
    // Moved away from the origin, so that drawing with its own transform would differ from drawing
    // with the identity one.
    TransformOf(r).SetPosition(Vector3f(3, 0, 0));
    Transform* root = SceneBuilding::NewTransform("root");
    r->SetStaticBatchRoot(PPtr<Transform>(root));
    r->SetMaterialCount(1);
    // Setting a subset index is what makes the renderer part of a static batch, so from here the
    // batch root's transform is used.
    r->SetSubsetIndex(0, 0);
    EXPECT_EQ(r->GetTransformForRendering(), root);
    DestroyObjectChecked(&SceneBuilding::GameObjectOf(root));
    // With the root destroyed the reference finds nothing, and the renderer falls back to the
    // identity transform, not to its own.
    EXPECT_EQ(r->GetTransformForRendering(), Renderer::GetIdentityTransform());
    ASSERT_NE(Renderer::GetIdentityTransform(), nullptr);
    EXPECT_EQ(Renderer::GetIdentityTransform()->GetGameObject().GetHideFlags(), 13);
    // Without subset indices it is no longer statically batched and draws with its own transform
    // again.
    r->ClearSubsetIndices();
    EXPECT_EQ(r->GetTransformForRendering(), &TransformOf(r));
}
