// A GameObject with a mesh filter and a mesh renderer drawn on the ES 2.0
// device into a golden frame. The device's generated fixed-function program
// stands in for a material: it draws the mesh's vertex colours.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <memory>

// Builds a mesh by hand, hangs it on a GameObject and draws its subsets by calling the renderer
// directly between BeginFrame and EndFrame. The pixels are then read back from a 64 × 64 offscreen
// target, probed at four places and compared with a stored image. The fixture holds the GL
// context, the target and the mesh, while the graphics device is global. Set-up runs context,
// target, device, and tear-down goes the other way.
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_MeshRenderer();
void RecordClassCallbacks_MeshFilter();

class MeshGoldenFrameTest : public RendererTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Mesh();
        RecordClassCallbacks_MeshRenderer();
        RecordClassCallbacks_MeshFilter();
        ASSERT_NO_FATAL_FAILURE(RendererTest::SetUp());
        // The context comes first because the target and the device both need a current one for
        // their GL calls.
        m_Context = std::make_unique<GLTest::ContextScope>(2);
        m_Target = std::make_unique<GLTest::OffscreenTarget>(64, 64);
        ASSERT_TRUE(m_Context->ok() && m_Target->ok());
        ASSERT_TRUE(InitializeGfxDevice(2));
        m_Device = GetGfxDeviceGLES20();
        ASSERT_NE(m_Device, nullptr);
        m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
        // With projection and view both identity, and the object left unplaced, vertex positions
        // are already clip coordinates: x = -0.9 falls at (-0.9 + 1) × 32 = 3.2 pixels.
        Matrix4x4f identity;
        identity.SetIdentity();
        m_Device->SetProjectionMatrix(identity);
        m_Device->SetViewMatrix(identity.GetPtr());
    }
    void TearDown() override
    {
        // The objects that use the mesh go first, then the mesh, and only then the device and
        // context. The mesh is null if set-up failed before the test made one.
        DestroyAllGameObjects();
        if (m_Mesh != nullptr)
        {
            ObjectRegistryAutoLock lock;
            Object::DestroySingleObject(m_Mesh);
        }
        CleanupGfxDevice();
        m_Target.reset();
        m_Context.reset();
        RendererTest::TearDown();
    }

    // Declared before the target, so that even without TearDown the target is destroyed while its
    // context still exists.
    std::unique_ptr<GLTest::ContextScope> m_Context;
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    // Not owned: CleanupGfxDevice releases the device.
    GfxDeviceGLES20* m_Device = nullptr;
    Mesh* m_Mesh = nullptr;
};

TEST_F(MeshGoldenFrameTest, AMeshRendererDrawsItsSubmeshesIntoTheGoldenFrame)
{
    // Two submeshes: a red square on the left, a blue triangle on the right.
    m_Mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    m_Mesh->Reset();
    const Vector3f positions[7] = {{-0.9f, -0.5f, 0}, {-0.9f, 0.5f, 0}, {-0.1f, 0.5f, 0}, {-0.1f, -0.5f, 0},
        {0.1f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.9f, -0.5f, 0}};
    // The lowest byte is red and the highest alpha, the reverse of the 0xRRGGBB values that the
    // pixel probe returns.
    const uint32_t red = 0xFF0000FFu, blue = 0xFFFF0000u;
    const uint32_t colours[7] = {red, red, red, red, blue, blue, blue};
    m_Mesh->SetVertices(positions, 7);
    m_Mesh->SetColors32(colours, 7);
    m_Mesh->SetSubMeshCount(2, false);
    const uint16_t square[6] = {0, 1, 2, 0, 2, 3};
    // Indices count from the start of the whole mesh, not of the submesh, so the triangle begins
    // at vertex 4.
    const uint16_t triangle[3] = {4, 5, 6};
    ASSERT_TRUE(m_Mesh->SetIndices(square, 6, 0, kMeshTopologyTriangles, 0x01));
    ASSERT_TRUE(m_Mesh->SetIndices(triangle, 3, 1, kMeshTopologyTriangles, 0x01));

    Transform* transform = SceneBuilding::NewTransform("drawn", false);
    GameObject& go = SceneBuilding::GameObjectOf(transform);
    MeshFilter* filter = SceneBuilding::Attach<MeshFilter>(go);
    MeshRenderer* renderer = SceneBuilding::Attach<MeshRenderer>(go);
    // The draw loop runs once per material, so the count must match the two submeshes or the blue
    // triangle would be left out.
    renderer->SetMaterialCount(2);
    filter->SetSharedMesh(PPtr<Mesh>(m_Mesh));
    go.Activate();
    renderer->AwakeFromLoad(kAwakeCreatedFromCode);

    renderer->GetWorldAABB();
    VertexChannelMap channels;
    channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    channels.Bind(kShaderChannelColor, kVertexCompColor);
    m_Device->BeginFrame();
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
    for (int subset = 0; subset < renderer->GetMaterialCount(); ++subset)
    {
        SetWorldMatrixAndTransformType(renderer->GetWorldMatrix(), renderer->GetTransformType());
        renderer->Render(renderer->GetSubsetIndex(subset), channels);
    }
    m_Device->EndFrame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(LoggedErrors().empty()) << LoggedErrors().front();
    const plat::FrameImage frame = m_Target->Read();

    // Exact probes, so that a wrongly regenerated golden cannot hide a fault.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    };
    // Pixel 16 has its centre at 16.5 / 32 - 1 = -0.48, inside the square's -0.9 to -0.1. Pixel 32
    // lies at 0.02, in the gap between the shapes, and row 60 at 0.89, beyond the square's edge at
    // 0.5.
    EXPECT_EQ(pixel(16, 32), 0xFF0000u);
    EXPECT_EQ(pixel(48, 24), 0x0000FFu);
    EXPECT_EQ(pixel(32, 32), 0x000000u);
    EXPECT_EQ(pixel(16, 60), 0x000000u);
    EXPECT_TRUE(GLTest::MatchesGolden(frame, "mesh-renderer-submeshes"));
}
