// Skinned renderers: a two-bone bend skinned by the frame's skinning pass
// (the device's CPU jobs) and drawn on the ES 2.0 device into a golden
// frame; baking in the renderer's space; blend-shape weights and their
// errors; the refused and partial bone sets; list membership by visibility;
// and the blend-shape curve binding through the registry.
#include "Runtime/Graphics/Renderers/SkinnedMeshRenderer.h"

#include "Runtime/Core/Animation/AnimationBinding.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Graphics/Device/GPUSkinningInfo.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <zlib.h>

#include <cmath>
#include <memory>

// Small meshes built by hand are skinned through real renderers and bones, and the result is
// checked either as pixels read back from an offscreen target or as vertices baked into a second
// mesh. The fixture keeps the meshes, the GL context, the target and the device pointer; a device
// exists only in a test that calls StartDevice. NewRenderer sets bones, quality and mesh before it
// activates the object, and the tests then drive visibility, skinning, baking or rendering
// themselves. Teardown runs from the users to what they use: game objects, meshes, device, target,
// context.
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_SkinnedMeshRenderer();

class SkinnedMeshRendererTest : public RendererTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Mesh();
        RecordClassCallbacks_SkinnedMeshRenderer();
        // A fatal failure in the base set-up returns only from that function; the macro makes this
        // one stop as well.
        ASSERT_NO_FATAL_FAILURE(RendererTest::SetUp());
    }
    void TearDown() override
    {
        // Renderers go first because they refer to the meshes destroyed in the loop below.
        DestroyAllGameObjects();
        for (Mesh* mesh : m_Meshes)
        {
            ObjectRegistryAutoLock lock;
            Object::DestroySingleObject(mesh);
        }
        // The device must be cleaned up while its GL context still exists, so the context is the
        // last of the three to go.
        if (m_Device != nullptr)
            CleanupGfxDevice();
        m_Target.reset();
        m_Context.reset();
        RendererTest::TearDown();
    }

    void StartDevice(int level)
    {
        // A test may call this repeatedly. The old device, target and context are released in the
        // same order as in TearDown before the new context is made.
        if (m_Device != nullptr)
            CleanupGfxDevice();
        m_Target.reset();
        m_Context.reset();
        m_Context = std::make_unique<GLTest::ContextScope>(level);
        m_Target = std::make_unique<GLTest::OffscreenTarget>(64, 64);
        ASSERT_TRUE(m_Context->ok() && m_Target->ok());
        ASSERT_TRUE(InitializeGfxDevice(level));
        m_Device = GetGfxDeviceGLES20();
        ASSERT_NE(m_Device, nullptr);
        // Drawing to the back buffer lands in the offscreen target, which is where the test reads
        // its frame from.
        m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
        Matrix4x4f identity;
        identity.SetIdentity();
        // With projection and view both identity, mesh coordinates between -1 and 1 span the 64 by
        // 64 target directly.
        m_Device->SetProjectionMatrix(identity);
        m_Device->SetViewMatrix(identity.GetPtr());
    }

    Mesh* NewMesh()
    {
        Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        mesh->Reset();
        // Remembered for TearDown, since a mesh belongs to no game object and
        // DestroyAllGameObjects does not cover it.
        m_Meshes.push_back(mesh);
        return mesh;
    }

    // A vertical strip from y -0.8 to 0.8, 0.2 wide, in three rows: the
    // bottom row on bone 0, the middle half and half, the top on bone 1; both
    // bind poses identity.
    Mesh* NewBendMesh()
    {
        Mesh* mesh = NewMesh();
        const Vector3f positions[6] = {{-0.1f, -0.8f, 0}, {0.1f, -0.8f, 0}, {-0.1f, 0, 0}, {0.1f, 0, 0},
            {-0.1f, 0.8f, 0}, {0.1f, 0.8f, 0}};
        // The bytes are FF 00 00 FF in either byte order: opaque red.
        const uint32_t red = 0xFF0000FFu;
        const uint32_t colours[6] = {red, red, red, red, red, red};
        mesh->SetVertices(positions, 6);
        mesh->SetColors32(colours, 6);
        // Two triangles join the bottom row to the middle one, and two join the middle row to the
        // top one.
        const uint16_t triangles[12] = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
        EXPECT_TRUE(mesh->SetIndices(triangles, 12, 0, kMeshTopologyTriangles, 0x01));
        BoneInfluence skin[6];
        for (int v = 0; v < 6; ++v)
        {
            // Vertices 0 to 3 name bones 0 and 1; vertices 4 and 5 name bone 1 twice. The second
            // slot always holds a valid index, even where its weight is 0.
            skin[v].boneIndex[0] = v < 4 ? 0 : 1;
            skin[v].boneIndex[1] = 1;
            // The two weights add up to 1 in each row: 1 and 0 at the bottom and top, 0.5 and 0.5
            // in the middle.
            skin[v].weight[0] = v < 2 || v >= 4 ? 1.0f : 0.5f;
            skin[v].weight[1] = v < 2 || v >= 4 ? 0.0f : 0.5f;
        }
        EXPECT_TRUE(mesh->SetBoneWeights(skin, 6));
        Matrix4x4f bind[2];
        bind[0].SetIdentity();
        bind[1].SetIdentity();
        mesh->SetBindposes(bind, 2);
        return mesh;
    }

    // Hides the NewRenderer that takes a name. The bone list may be empty or contain null, which
    // the tests use for shape-only meshes and missing bones; quality is the number of bones
    // blended per vertex.
    SkinnedMeshRenderer* NewRenderer(Mesh* mesh, std::vector<Transform*> bones, int quality = 2)
    {
        Transform* transform = SceneBuilding::NewTransform("skinned", false);
        GameObject& go = SceneBuilding::GameObjectOf(transform);
        SkinnedMeshRenderer* renderer = SceneBuilding::Attach<SkinnedMeshRenderer>(go);
        std::vector<PPtr<Transform>> refs;
        for (Transform* bone : bones)
            refs.push_back(PPtr<Transform>(bone));
        renderer->SetBones(refs);
        renderer->SetQuality(quality);
        renderer->SetMesh(mesh);
        go.Activate();
        renderer->AwakeFromLoad(kAwakeCreatedFromCode);
        return renderer;
    }

    static Vector3f BakedPosition(Mesh& baked, int v)
    {
        // ExtractVertices is given no buffer size, so the mesh may hold at most 8 vertices and v
        // must be below its vertex count.
        Vector3f p[8];
        baked.ExtractVertices(p);
        return p[v];
    }

    std::unique_ptr<GLTest::ContextScope> m_Context;
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    // Non-null means a device has been started and needs CleanupGfxDevice.
    GfxDeviceGLES20* m_Device = nullptr;
    std::vector<Mesh*> m_Meshes;
};

TEST_F(SkinnedMeshRendererTest, ATwoBoneBendIsSkinnedByTheFramePassAndDrawnIntoTheGoldenFrame)
{
    // The same frame on the ES 2.0 and the ES 3.0 device, on the CPU and,
    // with the player setting, on the ES 3.0 device's GPU.
    PlayerSettings settings(kMemBaseObject, kCreateObjectDefault);
    // The slot points at a local object, so it is set back to null before this test returns.
    SetGameManagerByIndex(kPlayerSettingsSlot, &settings);
    const struct
    {
        int level;
        bool gpu;
    } runs[] = {{2, false}, {3, false}, {3, true}};
    for (const auto& run : runs)
    {
        const int level = run.level;
        SCOPED_TRACE(testing::Message() << "ES " << level << (run.gpu ? " on the GPU" : ""));
        settings.gpuSkinning = run.gpu;
        StartDevice(level);
        Mesh* mesh = NewBendMesh();
        Transform* lower = SceneBuilding::NewTransform("lower");
        Transform* upper = SceneBuilding::NewTransform("upper");
        SkinnedMeshRenderer* renderer = NewRenderer(mesh, {lower, upper});
        // The second bone turns a quarter about z: the top row swings left.
        upper->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), float(M_PI / 2)));
        EXPECT_FALSE(renderer->IsInSkinningList()) << "not skinned before it is visible";
        renderer->RendererBecameVisible();
        ASSERT_TRUE(renderer->IsInSkinningList());

        // Skinning is a separate pass that must come before Render; it fills the renderer's own
        // vertex buffer.
        GetGraphicsRenderingServices().UpdateAllSkinnedMeshes();
        ASSERT_NE(renderer->GetSkinVBO(), nullptr);
        // This depends on the device level alone: the ES 3.0 run with the setting off has the
        // skinning info too. The stream mode checked below is what tells the CPU and GPU runs
        // apart.
        EXPECT_EQ(renderer->GetGPUSkinning() != nullptr, level == 3) << "only the ES 3.0 device skins on the GPU";
        if (run.gpu)
        {
            ASSERT_NE(renderer->GetGPUSkinning(), nullptr);
            EXPECT_EQ(renderer->GetGPUSkinning()->GetDestVBO(), renderer->GetSkinVBO());
            EXPECT_EQ(renderer->GetGPUSkinning()->GetBonesPerVertex(), 2);
            EXPECT_EQ(renderer->GetGPUSkinning()->GetVertexCount(), 6);
            EXPECT_NE(renderer->GetSkinVBO()->GetVertexStreamMode(0), kStreamModeDynamic) << "the GPU writes a static stream";
        }
        else
            EXPECT_EQ(renderer->GetSkinVBO()->GetVertexStreamMode(0), kStreamModeDynamic);

        VertexChannelMap channels;
        channels.Bind(kShaderChannelVertex, kVertexCompVertex);
        channels.Bind(kShaderChannelColor, kVertexCompColor);
        m_Device->BeginFrame();
        const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
        Matrix4x4f identity;
        identity.SetIdentity();
        SetWorldMatrixAndTransformType(identity, 0);
        renderer->Render(0, channels);
        m_Device->EndFrame();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        // The streamed front() is evaluated only when the expectation fails, so it is not called
        // on an empty list.
        EXPECT_TRUE(LoggedErrors().empty()) << LoggedErrors().front();
        const plat::FrameImage frame = m_Target->Read();
        auto pixel = [&](int x, int y) {
            // Four bytes per pixel, row by row; the lambda packs red, green and blue as 0xRRGGBB
            // and drops alpha.
            const uint8_t* p = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
            return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        };
        EXPECT_EQ(pixel(32, 44), 0xFF0000u) << "the lower half stays";
        // Row 16 is about y 0.48, inside the unbent strip, which reached 0.8. Black there shows
        // that the top has moved.
        EXPECT_EQ(pixel(32, 16), 0x000000u) << "the top no longer points up";
        // The quarter turn takes (0.1, 0.8) to (-0.8, 0.1) and (-0.1, 0.8) to (-0.8, -0.1). Column
        // 12 is about x -0.61 and row 32 about y -0.02, which falls within the swung half.
        EXPECT_EQ(pixel(12, 32), 0xFF0000u) << "the top points left";
        // The runs share one golden image, so CPU and GPU skinning have to agree with each other
        // as well.
        EXPECT_TRUE(GLTest::MatchesGolden(frame, "skinned-mesh-bend"));

        // The mesh's own vertices never change.
        Vector3f source[6];
        mesh->ExtractVertices(source);
        EXPECT_FLOAT_EQ(source[4].y, 0.8f);
        // The renderer and its skin buffer go before the next run's StartDevice cleans up the
        // device.
        DestroyAllGameObjects();
    }
    SetGameManagerByIndex(kPlayerSettingsSlot, nullptr);
}

TEST_F(SkinnedMeshRendererTest, BakedMeshesAreInTheRenderersOwnSpaceWhateverTheRootBone)
{
    Mesh* mesh = NewBendMesh();
    Transform* lower = SceneBuilding::NewTransform("lower");
    Transform* upper = SceneBuilding::NewTransform("upper");
    upper->SetLocalPosition(Vector3f(0, 0, 2));
    SkinnedMeshRenderer* renderer = NewRenderer(mesh, {lower, upper}, 1);
    renderer->GetGameObject().GetTransformComponent()->SetLocalPosition(Vector3f(5, 0, 0));
    // The root bone is 2 along z. If baking used its space, vertex 0 would have x -0.1 and vertex
    // 5 would have z 0, so the checks below tell the two spaces apart.
    renderer->SetRootBone(PPtr<Transform>(upper));
    Mesh* baked = NewMesh();
    renderer->BakeMesh(*baked);
    ASSERT_EQ(baked->GetVertexCount(), 6u);
    EXPECT_TRUE(baked->GetSkin().empty());
    const Vector3f p0 = BakedPosition(*baked, 0), p5 = BakedPosition(*baked, 5);
    // Vertex 0 follows the bone at the origin and stays at world x -0.1; seen from a renderer at x
    // 5 that is -5.1.
    EXPECT_FLOAT_EQ(p0.x, -5.1f);
    // Vertex 5 is carried by the upper bone to z 2, and the renderer has no z offset to take away.
    EXPECT_FLOAT_EQ(p5.z, 2.0f);
    EXPECT_EQ(baked->GetIndexCount(), 12u);
    // Bounds from the bones, in the same space.
    EXPECT_NEAR(baked->GetLocalAABB().GetMin().x, -5.1f, 1e-5f);
    EXPECT_NEAR(baked->GetLocalAABB().GetMax().z, 2.0f, 1e-5f);
}

TEST_F(SkinnedMeshRendererTest, RefusedAndPartialBoneSets)
{
    Mesh* mesh = NewBendMesh();
    Transform* lower = SceneBuilding::NewTransform("lower");
    lower->SetLocalPosition(Vector3f(0, 1, 0));
    Mesh* baked = NewMesh();

    // Fewer bones than bind poses: nothing is skinned.
    SkinnedMeshRenderer* shortBones = NewRenderer(mesh, {lower});
    shortBones->BakeMesh(*baked);
    EXPECT_EQ(baked->GetVertexCount(), 0u);

    // A bone that does not resolve counts as identity.
    SkinnedMeshRenderer* missing = NewRenderer(mesh, {lower, nullptr}, 1);
    missing->BakeMesh(*baked);
    ASSERT_EQ(baked->GetVertexCount(), 6u);
    // Vertex 0 follows the lower bone, raised by 1: -0.8 + 1 = 0.2. Vertex 5 hangs on the
    // unresolved bone and keeps its 0.8.
    EXPECT_FLOAT_EQ(BakedPosition(*baked, 0).y, 0.2f);
    EXPECT_FLOAT_EQ(BakedPosition(*baked, 5).y, 0.8f);

    // Blend weights without an influence format prepare nothing.
    Mesh* other = NewMesh();
    // Both bones resolve and match the two bind poses, so the quality of 3 is the only reason for
    // the empty result.
    SkinnedMeshRenderer* three = NewRenderer(mesh, {lower, lower}, 3);
    three->BakeMesh(*other);
    EXPECT_EQ(other->GetVertexCount(), 0u);

    // A bone index past the bind poses.
    BoneInfluence skin[6];
    for (BoneInfluence& s : skin)
    {
        s.weight[0] = 1.0f;
        // Two bind poses allow indices 0 and 1, so 2 is the first one out of range.
        s.boneIndex[0] = 2;
    }
    // The renderers share this mesh, so the one that baked correctly above now meets the bad skin.
    mesh->SetBoneWeights(skin, 6);
    LoggedErrors().clear();
    missing->BakeMesh(*other);
    // All six vertices are bad, yet the bake logs a single error.
    ASSERT_EQ(LoggedErrors().size(), 1u);
    EXPECT_EQ(LoggedErrors()[0], "Bone influences do not match bones.");
    EXPECT_EQ(other->GetVertexCount(), 0u);

    // A negative index, which a skin set from code can carry, matches no bone.
    for (BoneInfluence& s : skin)
        s.boneIndex[0] = -1;
    mesh->SetBoneWeights(skin, 6);
    LoggedErrors().clear();
    missing->BakeMesh(*other);
    ASSERT_EQ(LoggedErrors().size(), 1u);
    EXPECT_EQ(LoggedErrors()[0], "Bone influences do not match bones.");
    EXPECT_EQ(other->GetVertexCount(), 0u);
}

TEST_F(SkinnedMeshRendererTest, BlendShapeWeightsDriveTheBakedFaceAndRefuseBadIndices)
{
    // A blend-shape-only mesh: one channel "open" moving vertex 2 up by 1 at
    // full weight 100.
    Mesh* mesh = NewMesh();
    const Vector3f positions[3] = {{0, 0, 0}, {1, 0, 0}, {0.5f, 1, 0}};
    mesh->SetVertices(positions, 3);
    const uint16_t triangle[3] = {0, 1, 2};
    mesh->SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0x01);
    // The data is built from the bottom up: one vertex delta, a frame covering one delta, that
    // frame's full weight, and a channel of one frame. The start offsets keep their defaults,
    // which is enough with a single entry in each list.
    BlendShapeData& shapes = mesh->GetBlendShapeData();
    BlendShapeVertex delta;
    delta.vertex = Vector3f(0, 1, 0);
    delta.index = 2;
    shapes.vertices.push_back(delta);
    MeshBlendShape frame;
    frame.vertexCount = 1;
    shapes.shapes.push_back(frame);
    shapes.fullWeights.push_back(100.0f);
    MeshBlendShapeChannel channel;
    channel.name = "open";
    // The hash covers the four letters without a terminator. The curve binding has to produce the
    // same value from the text after its prefix.
    channel.nameHash = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>("open"), 4));
    channel.frameCount = 1;
    shapes.channels.push_back(channel);

    SkinnedMeshRenderer* renderer = NewRenderer(mesh, {});
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 0.0f);
    // Reading past the only channel gives 0, whereas writing past it is an error, as checked
    // further down.
    EXPECT_EQ(renderer->GetBlendShapeWeight(3), 0.0f);
    Mesh* baked = NewMesh();
    // Vertex 2 starts at y 1 and gains weight / 100 of its delta: weights 0, 50 and 100 give 1,
    // 1.5 and 2. Baking again into the same mesh replaces its contents.
    for (float weight : {0.0f, 50.0f, 100.0f})
    {
        renderer->SetBlendShapeWeight(0, weight);
        renderer->BakeMesh(*baked);
        ASSERT_EQ(baked->GetVertexCount(), 3u);
        EXPECT_FLOAT_EQ(BakedPosition(*baked, 2).y, 1.0f + weight / 100.0f) << weight;
    }
    LoggedErrors().clear();
    renderer->SetBlendShapeWeight(1, 5.0f);
    renderer->SetBlendShapeWeight(-1, 5.0f);
    ASSERT_EQ(LoggedErrors().size(), 2u);
    EXPECT_EQ(LoggedErrors()[0], "Array index (1) is out of bounds (size=1)");
    EXPECT_EQ(LoggedErrors()[1], "Array index (-1) is out of bounds (size=1)");
    // Still the last weight set by the loop; the refused writes changed nothing.
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 100.0f);

    // The curve binding: "blendShape." + name by its CRC-32.
    IAnimationBinding* binding = GetIAnimationBinding(20);
    ASSERT_NE(binding, nullptr);
    GenericBinding generic;
    EXPECT_FALSE(binding->GenerateBinding("blendShape.open", true, generic)) << "object curves";
    // The prefix is case-sensitive.
    EXPECT_FALSE(binding->GenerateBinding("blendshape.open", false, generic));
    ASSERT_TRUE(binding->GenerateBinding("blendShape.open", false, generic));
    EXPECT_EQ(generic.attribute, channel.nameHash);
    BoundCurve bound{renderer, 0, 20};
    // Binding finds the channel whose name hash equals the attribute and stores its index in
    // bound, which the float accessors then use.
    EXPECT_EQ(binding->BindValue(*renderer, generic, bound), 100002);
    EXPECT_EQ(bound.boundIndex, 0u);
    binding->SetFloatValue(bound, 25.0f);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 25.0f);
    EXPECT_EQ(binding->GetFloatValue(bound), 25.0f);
    // The bare prefix still generates a binding. The miss shows only in BindValue, which returns
    // -1 because no channel has that hash.
    ASSERT_TRUE(binding->GenerateBinding("blendShape.", false, generic));
    EXPECT_EQ(generic.attribute, 0u) << "the empty name";
    EXPECT_EQ(binding->BindValue(*renderer, generic, bound), -1);
    EXPECT_EQ(binding->SerializedPropertyPathToCurveAttribute(*renderer, "m_BlendShapeWeights.Array.data[0]"),
        "blendShape.open");
    // Element 1 has no channel to take a name from, so the result is an empty string.
    EXPECT_EQ(binding->SerializedPropertyPathToCurveAttribute(*renderer, "m_BlendShapeWeights.Array.data[1]"), "");
    // The reverse direction works from bound, which still holds index 0 after the failed bind
    // above.
    EXPECT_EQ(binding->CurveAttributeToSerializedPath(bound), "m_BlendShapeWeights.Array.data[0]");
}

TEST_F(SkinnedMeshRendererTest, OnlyVisibleEnabledActiveRenderersAreSkinnedAndPlainMeshesAreRefusedAtRender)
{
    Mesh* mesh = NewBendMesh();
    Transform* bone = SceneBuilding::NewTransform("bone");
    SkinnedMeshRenderer* renderer = NewRenderer(mesh, {bone, bone});
    renderer->RendererBecameVisible();
    EXPECT_TRUE(renderer->IsInSkinningList());
    renderer->RendererBecameInvisible();
    EXPECT_FALSE(renderer->IsInSkinningList());
    // Back on the list first, so that the next check shows deactivation alone taking the renderer
    // off, with no call to RendererBecameInvisible.
    renderer->RendererBecameVisible();
    renderer->GetGameObject().Deactivate(kNormalDeactivate);
    EXPECT_FALSE(renderer->IsInSkinningList());

    Mesh* plain = NewMesh();
    const Vector3f positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    plain->SetVertices(positions, 3);
    // This mesh has vertices but neither bone weights nor blend shapes; giving it to the renderer
    // is allowed, and the error comes only from Render.
    SkinnedMeshRenderer* other = NewRenderer(plain, {});
    LoggedErrors().clear();
    other->Render(0, VertexChannelMap());
    ASSERT_EQ(LoggedErrors().size(), 1u);
    EXPECT_EQ(LoggedErrors()[0], "SkinnedMeshRenderer requires a mesh with skinning or blendshape information.");
}
