// A GameObject with a mesh filter and a mesh renderer: the filter hands the
// mesh on, the renderer follows the mesh's changes, bounds (also of static
// batches with stored subset indices) and draws clamped submeshes.
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"

#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"

#include <cstring>

void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_MeshRenderer();
void RecordClassCallbacks_MeshFilter();

struct MeshDrawLog
{
    std::string text;
};
static MeshDrawLog g_Draws;

struct MeshDrawRecordingVBO : VBO
{
    void Draw(const VertexChannelMap&, uint32_t firstByte, uint32_t indexCount, int topology, uint32_t, uint32_t) override
    {
        g_Draws.text += std::to_string(firstByte) + "+" + std::to_string(indexCount) + "/" + std::to_string(topology) + ";";
    }
    void DrawCustomIndexed(const VertexChannelMap&, const uint16_t*, uint32_t indexCount, int, uint32_t, uint32_t,
        uint32_t) override
    {
        g_Draws.text += "batch " + std::to_string(indexCount) + ";";
    }
};

struct MeshDrawDevice : PlainGfxDevice
{
    VBO* CreateVBO() override { return new MeshDrawRecordingVBO; }
};

class MeshRendererTest : public RendererTest
{
protected:
    void SetUp() override
    {
        g_Draws.text.clear();
        RecordClassCallbacks_Mesh();
        RecordClassCallbacks_MeshRenderer();
        RecordClassCallbacks_MeshFilter();
        ASSERT_NO_FATAL_FAILURE(RendererTest::SetUp());
        SetGfxDevice(&device);
    }
    void TearDown() override
    {
        DestroyAllGameObjects();
        for (Mesh* mesh : meshes)
        {
            ObjectRegistryAutoLock lock;
            Object::DestroySingleObject(mesh);
        }
        SetGfxDevice(nullptr);
        RendererTest::TearDown();
    }

    // Two submeshes: a triangle at x in [0, 1] and one at x in [4, 6].
    Mesh* TwoTriangles()
    {
        Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        mesh->Reset();
        meshes.push_back(mesh);
        const Vector3f p[6] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {4, 0, 0}, {6, 0, 0}, {4, 1, 0}};
        mesh->SetVertices(p, 6);
        mesh->SetSubMeshCount(2, false);
        const uint16_t a[3] = {0, 1, 2}, b[3] = {3, 4, 5};
        mesh->SetIndices(a, 3, 0, 0, 0x01);
        mesh->SetIndices(b, 3, 1, 0, 0x01);
        return mesh;
    }

    struct Pair
    {
        MeshFilter* filter;
        MeshRenderer* renderer;
    };
    Pair NewDrawnObject(Mesh* mesh)
    {
        Transform* transform = SceneBuilding::NewTransform("drawn", false);
        GameObject& go = SceneBuilding::GameObjectOf(transform);
        MeshFilter* filter = SceneBuilding::Attach<MeshFilter>(go);
        MeshRenderer* renderer = SceneBuilding::Attach<MeshRenderer>(go);
        filter->SetSharedMesh(PPtr<Mesh>(mesh));
        go.Activate();
        renderer->AwakeFromLoad(kAwakeCreatedFromCode);
        filter->AwakeFromLoad(kAwakeCreatedFromCode);
        return {filter, renderer};
    }

    MeshDrawDevice device;
    std::vector<Mesh*> meshes;
};

TEST_F(MeshRendererTest, TheFilterHandsItsMeshToTheRendererWhichDrawsClampedSubmeshes)
{
    Mesh* mesh = TwoTriangles();
    Pair p = NewDrawnObject(mesh);
    EXPECT_EQ(p.renderer->GetCachedMesh(), mesh);
    VertexChannelMap channels;
    p.renderer->Render(0, channels);
    p.renderer->Render(1, channels);
    p.renderer->Render(7, channels);
    EXPECT_EQ(g_Draws.text, "0+3/0;6+3/0;6+3/0;");

    UpdateAllRenderers();
    ASSERT_TRUE(p.renderer->IsInScene());
    EXPECT_FLOAT_EQ(p.renderer->GetWorldAABB().extent.x, 3.0f);
    AABB world;
    EXPECT_TRUE(GetObjectWorldBounds(p.renderer->GetGameObject(), world));
    EXPECT_FLOAT_EQ(world.center.x, 3.0f);

    // The mesh's own changes reach the renderer's bounds.
    const Vector3f moved[6] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {4, 0, 0}, {10, 0, 0}, {4, 1, 0}};
    mesh->SetVertices(moved, 6);
    mesh->RecalculateBounds();
    EXPECT_FLOAT_EQ(p.renderer->GetWorldAABB().extent.x, 5.0f);

    // A moved transform moves the node's bounds.
    TransformOf(p.renderer).SetPosition(Vector3f(0, 10, 0));
    GetScene().UpdateDirtyBounds();
    EXPECT_FLOAT_EQ(GetScene().GetBounds(p.renderer->GetSceneHandle()).center.y, 10.5f);
}

// Components added one by one, as scripts add them: the renderer takes the
// filter's mesh whether the filter had its mesh before the renderer came or
// gets it afterwards, and whichever of the two was added first.
TEST_F(MeshRendererTest, TheRendererTakesTheFiltersMeshInEitherAddingOrder)
{
    struct Case
    {
        const char* name;
        bool rendererFirst;
        bool meshBeforeRenderer;
    };
    const Case cases[] = {
        {"filter with its mesh, then renderer", false, true},
        {"filter, renderer, then mesh", false, false},
        {"renderer, then filter with its mesh", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Mesh* mesh = TwoTriangles();
        Transform* transform = SceneBuilding::NewTransform("added", false);
        GameObject& go = SceneBuilding::GameObjectOf(transform);
        go.Activate();
        std::string error;
        MeshRenderer* renderer = nullptr;
        MeshFilter* filter = nullptr;
        if (c.rendererFirst)
            renderer = static_cast<MeshRenderer*>(AddComponentChecked(go, ClassID::MeshRenderer, nullptr, &error));
        filter = static_cast<MeshFilter*>(AddComponentChecked(go, ClassID::MeshFilter, nullptr, &error));
        ASSERT_NE(filter, nullptr) << error;
        if (c.meshBeforeRenderer || c.rendererFirst)
            filter->SetSharedMesh(PPtr<Mesh>(mesh));
        if (!c.rendererFirst)
            renderer = static_cast<MeshRenderer*>(AddComponentChecked(go, ClassID::MeshRenderer, nullptr, &error));
        ASSERT_NE(renderer, nullptr) << error;
        if (!c.meshBeforeRenderer && !c.rendererFirst)
            filter->SetSharedMesh(PPtr<Mesh>(mesh));
        EXPECT_EQ(renderer->GetCachedMesh(), mesh);
        g_Draws.text.clear();
        VertexChannelMap channels;
        renderer->Render(0, channels);
        EXPECT_EQ(g_Draws.text, "0+3/0;");
        UpdateAllRenderers();
        EXPECT_TRUE(renderer->IsInScene());
        EXPECT_FLOAT_EQ(renderer->GetWorldAABB().extent.x, 3.0f);
    }
}

TEST_F(MeshRendererTest, StaticBatchBoundsClampStoredSubsetIndices)
{
    Mesh* mesh = TwoTriangles();
    Pair p = NewDrawnObject(mesh);
    p.renderer->SetMaterialCount(1);
    p.renderer->SetSubsetIndex(0, 1);
    EXPECT_FLOAT_EQ(p.renderer->GetWorldAABB().center.x, 5.0f);
    EXPECT_EQ(p.renderer->GetStaticBatchMeshID(), mesh->GetInstanceID());
    // An index past the submeshes (as a stored file may hold) reads the last.
    p.renderer->SetSubsetIndex(0, 40);
    EXPECT_FLOAT_EQ(p.renderer->GetWorldAABB().center.x, 5.0f);
    p.renderer->SetMaterialCount(2);
    p.renderer->SetSubsetIndex(0, 0);
    EXPECT_FLOAT_EQ(p.renderer->GetWorldAABB().extent.x, 3.0f);

    // A new mesh leaves the static batch.
    p.filter->SetSharedMesh(PPtr<Mesh>(TwoTriangles()));
    EXPECT_TRUE(p.renderer->GetSubsetIndices().empty());
    EXPECT_EQ(p.renderer->GetStaticBatchMeshID(), 0);
}

// The filter's own copy: made once, named after the shared mesh, shared by
// the filter and its renderer; the shared mesh is left as it was.
TEST_F(MeshRendererTest, TheInstantiatedMeshIsOneNamedCopySharedByFilterAndRenderer)
{
    Mesh* shared = TwoTriangles();
    shared->SetName("Triangles");
    Pair p = NewDrawnObject(shared);
    Mesh* own = p.filter->GetInstantiatedMesh();
    ASSERT_NE(own, nullptr);
    meshes.push_back(own);
    EXPECT_NE(own, shared);
    EXPECT_STREQ(own->GetName(), "Triangles Instance");
    EXPECT_EQ(own->GetVertexCount(), 6u);
    EXPECT_EQ(own->GetSubMeshCount(), 2);
    EXPECT_EQ(p.filter->GetInstantiatedMesh(), own) << "made once";
    EXPECT_EQ(p.filter->GetSharedMesh().Dereference(), own);
    EXPECT_EQ(p.renderer->GetCachedMesh(), own);
    EXPECT_STREQ(shared->GetName(), "Triangles");

    // Without a mesh the filter gets an empty one named after itself.
    Pair bare = NewDrawnObject(nullptr);
    Mesh* made = bare.filter->GetInstantiatedMesh();
    ASSERT_NE(made, nullptr);
    meshes.push_back(made);
    EXPECT_STREQ(made->GetName(), bare.filter->GetName());
    EXPECT_EQ(bare.renderer->GetCachedMesh(), made);
    bare.filter->SetInstantiatedMesh(shared);
    EXPECT_EQ(bare.renderer->GetCachedMesh(), shared);
}

// The local bounds of a GameObject: the renderer's box in the object's own
// space, else the filter's mesh bounds. A statically batched renderer draws
// its mesh in world space, so its submesh box (the stored subset index
// clamped as the draw clamps it) is carried back by the object's transform.
TEST_F(MeshRendererTest, LocalBoundsAreInTheObjectsOwnSpace)
{
    Mesh* mesh = TwoTriangles();
    Pair p = NewDrawnObject(mesh);
    UpdateAllRenderers();
    TransformOf(p.renderer).SetPosition(Vector3f(0, 10, 0));
    GameObject& go = p.renderer->GetGameObject();
    AABB local;
    ASSERT_TRUE(GetObjectLocalBounds(go, local));
    EXPECT_NEAR(local.center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(local.center.y, 0.5f, 1e-5f);

    p.renderer->SetMaterialCount(1);
    p.renderer->SetSubsetIndex(0, 40);
    ASSERT_TRUE(GetObjectLocalBounds(go, local));
    EXPECT_NEAR(local.center.x, 5.0f, 1e-5f);
    EXPECT_NEAR(local.center.y, 0.5f - 10.0f, 1e-5f);

    p.renderer->SetVisible(false);
    ASSERT_TRUE(GetObjectLocalBounds(go, local));
    EXPECT_NEAR(local.center.x, 3.0f, 1e-5f) << "the whole mesh, in its own space";
    EXPECT_NEAR(local.center.y, 0.5f, 1e-5f);
}

TEST_F(MeshRendererTest, ADeletedMeshIsForgottenAndNothingIsDrawn)
{
    Mesh* mesh = TwoTriangles();
    Pair p = NewDrawnObject(mesh);
    mesh->ReleaseMainThreadResources();
    EXPECT_EQ(p.renderer->GetCachedMesh(), nullptr);
    VertexChannelMap channels;
    p.renderer->Render(0, channels);
    EXPECT_EQ(g_Draws.text, "");
}

TEST_F(MeshRendererTest, QueuedEntriesOfOneStaticBatchDrawAsOneBatchPerTransformType)
{
    Mesh* mesh = TwoTriangles();
    Pair a = NewDrawnObject(mesh);
    Pair b = NewDrawnObject(mesh);
    for (Pair* p : {&a, &b})
    {
        p->renderer->SetMaterialCount(1);
        p->renderer->SetSubsetIndex(0, p == &a ? 0 : 1);
    }
    BatchInstanceData entries[3];
    entries[0].renderer = a.renderer;
    entries[1].renderer = b.renderer;
    entries[1].subsetIndex = 0;
    entries[2].renderer = b.renderer;
    entries[2].xformType = 1;
    for (BatchInstanceData& e : entries)
        e.xform.SetIdentity();
    entries[0].subsetIndex = 0;
    entries[1].subsetIndex = 1;
    entries[2].subsetIndex = 1;
    VertexChannelMap channels;
    MeshRenderer::RenderMultiple(entries, 3, channels);
    EXPECT_EQ(g_Draws.text, "batch 6;6+3/0;");
}

// A primitive made from code: its components in order (this build has no
// colliders) and the engine's default material in the renderer's first slot.
TEST_F(MeshRendererTest, APrimitiveCubeHasItsFilterRendererAndTheDefaultMaterial)
{
    SetRenderingServices(&GetGraphicsRenderingServices());
    GameObject* cube = CreatePrimitive(3);
    SetRenderingServices(nullptr);
    ASSERT_NE(cube, nullptr);
    EXPECT_STREQ(cube->GetName(), "Cube");
    ASSERT_EQ(cube->GetComponentCount(), 3);
    EXPECT_EQ(cube->GetComponentClassIDAtIndex(0), ClassID::Transform);
    EXPECT_EQ(cube->GetComponentClassIDAtIndex(1), ClassID::MeshFilter);
    EXPECT_EQ(cube->GetComponentClassIDAtIndex(2), ClassID::MeshRenderer);
    MeshRenderer& renderer = static_cast<MeshRenderer&>(cube->GetComponentAtIndex(2));
    ASSERT_EQ(renderer.GetMaterialCount(), 1);
    Material* material = renderer.GetMaterial(0).Dereference();
    EXPECT_NE(material, nullptr);
    EXPECT_EQ(material, Material::GetDefaultMaterial());
}

TEST_F(MeshRendererTest, NonUniformScaleDrawsAScaledCopyOfTheMesh)
{
    Mesh* mesh = TwoTriangles();
    Pair p = NewDrawnObject(mesh);
    EXPECT_EQ(p.renderer->GetMeshUsedForRendering(), mesh);
    EXPECT_EQ(p.renderer->GetScaledMesh(), nullptr);

    // The drawing matrix loses a non-uniform scale; the copy carries it.
    TransformOf(p.renderer).SetLocalScale(Vector3f(2, 1, 1));
    p.renderer->GetWorldAABB();
    Mesh* scaled = p.renderer->GetMeshUsedForRendering();
    ASSERT_NE(scaled, mesh);
    ASSERT_EQ(scaled, p.renderer->GetScaledMesh());
    std::vector<Vector3f> positions(scaled->GetVertexCount());
    scaled->ExtractVertices(positions.data());
    EXPECT_FLOAT_EQ(positions[4].x, 12.0f);
    EXPECT_FLOAT_EQ(p.renderer->GetWorldAABB().extent.x, 6.0f);
    // The same scale again keeps the copy; the mesh changing rebuilds it.
    TransformOf(p.renderer).SetPosition(Vector3f(0, 1, 0));
    p.renderer->GetWorldAABB();
    EXPECT_EQ(p.renderer->GetMeshUsedForRendering(), scaled);
    const Vector3f moved[6] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {4, 0, 0}, {10, 0, 0}, {4, 1, 0}};
    mesh->SetVertices(moved, 6);
    EXPECT_EQ(p.renderer->GetMeshUsedForRendering(), scaled);
    scaled->ExtractVertices(positions.data());
    EXPECT_FLOAT_EQ(positions[4].x, 20.0f);

    // Back to a uniform scale: the copy is gone.
    TransformOf(p.renderer).SetLocalScale(Vector3f(1, 1, 1));
    p.renderer->GetWorldAABB();
    EXPECT_EQ(p.renderer->GetMeshUsedForRendering(), mesh);
    EXPECT_EQ(p.renderer->GetScaledMesh(), nullptr);
}
