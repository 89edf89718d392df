// Static and dynamic batching through the ES 2.0 device on a real context:
// one draw for many meshes, strip joining, quads, the statistics, and the
// bounds of every append; CPU skinning jobs and their announced count.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Runtime/Core/Threads/JobScheduler.h"

#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Device/VertexBuffers/VertexBufferTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace GfxDeviceBatchingTestsDetail
{
using namespace VertexBufferTest;

// Pixels are read with red in the highest byte and alpha in the lowest, so opaque green is
// 0x00FF00FF.
constexpr uint32_t kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kBlack = 0x000000FF;

// The test parameter is the GL ES level of the context, so each test runs once on level 2 and once
// on level 3.
class GfxDeviceBatchingTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
        m_Channels.Bind(kShaderChannelVertex, kVertexCompVertex);
        m_Channels.Bind(kShaderChannelColor, kVertexCompColor);
        m_Identity.SetIdentity();
        m_Device->BeginFrame();
        const float black[4] = {0, 0, 0, 1};
        m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
        // The counters are reset after the clear, so the statistics the tests read cover just
        // their own draws.
        m_Device->GetFrameStats().ResetCounters();
    }
    uint32_t Pixel(int x, int y) { return GLTest::PixelAt(m_Setup.target().Read(), x, y); }

    // The target is 64 pixels wide, so clip x of -0.5, 0 and 0.5 falls on pixels 16, 32 and 48,
    // the places the tests read.
    GLES20DeviceTest::DeviceOnTarget m_Setup{64, GetParam()};
    GfxDeviceGLES20* m_Device = nullptr;
    VertexChannelMap m_Channels;
    Matrix4x4f m_Identity;
};

TEST_P(GfxDeviceBatchingTest, StaticBatchDrawsItsMeshesInOneCall)
{
    std::vector<ColoredVertex> vertices = Quad(-1, -1, 0, 1, kGreen);
    auto right = Quad(0, -1, 1, 1, kBlue);
    vertices.insert(vertices.end(), right.begin(), right.end());
    VBO* vbo = m_Device->CreateVBO();
    vbo->UpdateVertexData(ColoredLayout(vertices));
    const std::vector<uint16_t> indices = QuadTriangleIndices(2);
    vbo->UpdateIndexData({indices.data(), 12});

    GLTest::GLCallRecorder recorder;
    ASSERT_TRUE(m_Device->BeginStaticBatching(m_Channels, kPrimitiveTriangles));
    EXPECT_EQ(m_Device->StaticBatchMesh(0, 4, indices.data(), 0, 6), 1);
    // The index position is given in bytes: the second mesh starts after six 16-bit indices, 6 * 2
    // = 12. The returned value is the number of meshes in the batch so far.
    EXPECT_EQ(m_Device->StaticBatchMesh(4, 4, indices.data(), 12, 6), 2);
    // The meshes were only collected until now; the draw is issued here, which is why the recorder
    // is read after this call.
    m_Device->EndStaticBatching(*vbo, m_Identity.GetPtr(), 0);
    EXPECT_EQ(recorder.Count("glDrawElements"), 1u);
    EXPECT_EQ(Pixel(16, 32), kGreen);
    EXPECT_EQ(Pixel(48, 32), kBlue);
    const GfxDeviceStats& stats = m_Device->GetFrameStats();
    EXPECT_EQ(stats.batches, 1);
    EXPECT_EQ(stats.batchedDrawCalls, 2);
    // Twelve indices make 12 / 3 = 4 triangles, and the two meshes bring 4 + 4 = 8 vertices.
    EXPECT_EQ(stats.batchedTriangles, 4);
    EXPECT_EQ(stats.batchedVertices, 8);
    m_Device->DeleteVBO(vbo);
}

TEST_P(GfxDeviceBatchingTest, StripsJoinWithDegeneratesAndQuadsKeepTheirIndices)
{
    const uint16_t strip[4] = {0, 1, 2, 3};
    m_Device->BeginStaticBatching(m_Channels, kPrimitiveTriangleStripDeprecated);
    m_Device->StaticBatchMesh(0, 4, strip, 0, 4);
    EXPECT_EQ(m_Device->GetStaticBatchIndexCount(), 4) << "the first strip adds no degenerate pair";
    // Joining needs two degenerate indices between the strips. The odd strip of three is then
    // padded by one to a total of 10, so a following strip would start at an even place and keep
    // its winding.
    m_Device->StaticBatchMesh(0, 4, strip, 0, 3);
    EXPECT_EQ(m_Device->GetStaticBatchIndexCount(), 10) << "4 + 2 + 3 + 1";

    const uint16_t quads[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    // Beginning again drops what the strip batch had gathered: the count below is 8, not 10 + 8.
    m_Device->BeginStaticBatching(m_Channels, kPrimitiveQuads);
    m_Device->StaticBatchMesh(0, 8, quads, 0, 8);
    EXPECT_EQ(m_Device->GetStaticBatchIndexCount(), 8);

    // More indices than the batch holds are refused whole.
    std::vector<uint16_t> many(size_t(GfxDeviceBase::GetMaxBatchIndices()), 0);
    LogCapture log;
    // The batch already holds 8 indices, so adding as many as its maximum goes 8 past the end. The
    // mesh count stays at 1 and nothing is copied, not even the part that would fit.
    EXPECT_EQ(m_Device->StaticBatchMesh(0, 1, many.data(), 0, uint32_t(many.size())), 1);
    EXPECT_TRUE(log.Contains("no room")) << log.Text();
    EXPECT_EQ(m_Device->GetStaticBatchIndexCount(), 8);
}

TEST_P(GfxDeviceBatchingTest, DynamicBatchTransformsMeshesIntoOneDraw)
{
    // One small quad, placed twice by its matrix.
    const std::vector<ColoredVertex> quad = Quad(-0.25f, -0.25f, 0.25f, 0.25f, kGreen);
    const VertexBufferData source = ColoredLayout(quad);
    const uint16_t indices[4] = {0, 1, 2, 3};
    // One bit for each shader channel that the batch has to write, here position and colour.
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    GLTest::GLCallRecorder recorder;
    // Announces room for 8 vertices and 8 indices, exactly two quads. The limits count the quad
    // indices as passed in, not the triangle indices they turn into.
    ASSERT_TRUE(m_Device->BeginDynamicBatching(m_Channels, mask, 8, 8, kPrimitiveQuads));
    for (float x : {-0.5f, 0.5f})
    {
        Matrix4x4f m = m_Identity;
        m.SetPosition(Vector3f(x, 0, 0));
        // Both meshes end up in a single draw, so their different matrices have to be applied to
        // the vertices as they are appended.
        m_Device->DynamicBatchMesh(m.GetPtr(), source, 0, 4, indices, 0, 4);
    }
    {
        // A third mesh passes the announced vertices; indices outside the
        // mesh's vertices would make GL read other meshes' (or none).
        LogCapture log;
        // A refused mesh leaves the batch as it was: the return value is still the 2 meshes
        // accepted before, and the batch can be ended and drawn as usual.
        EXPECT_EQ(m_Device->DynamicBatchMesh(m_Identity.GetPtr(), source, 0, 4, indices, 0, 4), 2);
        const uint16_t outside[4] = {0, 1, 2, 9};
        EXPECT_EQ(m_Device->DynamicBatchMesh(m_Identity.GetPtr(), source, 0, 4, outside, 0, 4), 2);
        EXPECT_TRUE(log.Contains("no room")) << log.Text();
    }
    m_Device->EndDynamicBatching(0);
    EXPECT_EQ(recorder.Count("glDrawElements"), 1u);
    // The quads reach 0.25 to each side of x = -0.5 and 0.5, which covers pixels 8 to 24 and 40 to
    // 56. Pixel 32 between them keeps the clear colour.
    EXPECT_EQ(Pixel(16, 32), kGreen);
    EXPECT_EQ(Pixel(48, 32), kGreen);
    EXPECT_EQ(Pixel(32, 32), kBlack);
    const GfxDeviceStats& stats = m_Device->GetFrameStats();
    EXPECT_EQ(stats.batches, 1);
    EXPECT_EQ(stats.batchedDrawCalls, 2);
    EXPECT_EQ(stats.batchedTriangles, 4) << "eight quad indices became twelve triangle indices";
    EXPECT_EQ(stats.batchedVertices, 8);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Reports a batch drawn elsewhere: one more batch and three more draw calls, 2 + 3 = 5. stats
    // is a reference to the live counters, so it shows the change without being fetched again.
    m_Device->AddBatchingStats(10, 20, 3);
    EXPECT_EQ(stats.batches, 2);
    EXPECT_EQ(stats.batchedDrawCalls, 5);
}

TEST_P(GfxDeviceBatchingTest, SpritesJoinADynamicBatchWithTheirColourAndRebasedIndices)
{
    // A quad sprite as two triangles, placed left and right by its matrix.
    const float positions[12] = {-0.25f, -0.25f, 0, -0.25f, 0.25f, 0, 0.25f, 0.25f, 0, 0.25f, -0.25f, 0};
    const float uvs[8] = {0, 0, 0, 1, 1, 1, 1, 0};
    // The geometry holds pointers to the arrays above and carries no colour. The colour is an
    // argument of DynamicBatchSprite, which applies it to the whole sprite.
    SpriteBatchGeometry sprite;
    sprite.positions = positions;
    sprite.texCoords = uvs;
    sprite.vertexCount = 4;
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    // This packing is the reverse of the one Pixel returns: alpha is in the top byte here, so the
    // same opaque green reads back as 0x00FF00FF.
    const uint32_t green = 0xFF00FF00u; // red in the low byte
    GLTest::GLCallRecorder recorder;
    ASSERT_TRUE(m_Device->BeginDynamicBatching(m_Channels, mask, 8, 12, kPrimitiveTriangles));
    for (float x : {-0.5f, 0.5f})
    {
        Matrix4x4f m = m_Identity;
        m.SetPosition(Vector3f(x, 0, 0));
        // Each sprite counts its indices from 0, so those of the second must be raised by the 4
        // vertices already in the batch: 0, 1, 2 become 4, 5, 6. Otherwise the left sprite would
        // be drawn twice and the right one not at all.
        m_Device->DynamicBatchSprite(sprite, m.GetPtr(), 4, indices, 6, green);
    }
    {
        LogCapture log;
        EXPECT_EQ(m_Device->DynamicBatchSprite(sprite, m_Identity.GetPtr(), 4, indices, 6, green), 2) << "past the vertices";
        // Index 4 is the first one past the sprite's four vertices.
        const uint16_t outside[3] = {0, 1, 4};
        EXPECT_EQ(m_Device->DynamicBatchSprite(sprite, m_Identity.GetPtr(), 4, outside, 3, green), 2);
        EXPECT_EQ(m_Device->DynamicBatchSprite(sprite, m_Identity.GetPtr(), 5, indices, 6, green), 2) << "past the sprite";
        EXPECT_TRUE(log.Contains("no room for the sprite")) << log.Text();
    }
    m_Device->EndDynamicBatching(0);
    EXPECT_EQ(recorder.Count("glDrawElements"), 1u);
    EXPECT_EQ(Pixel(16, 32), kGreen);
    EXPECT_EQ(Pixel(48, 32), kGreen);
    EXPECT_EQ(Pixel(32, 32), kBlack);
    EXPECT_EQ(m_Device->GetFrameStats().batchedDrawCalls, 2);
    EXPECT_EQ(m_Device->GetFrameStats().batchedTriangles, 4);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(ApiLevels, GfxDeviceBatchingTest, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) { return "ES" + std::to_string(info.param); });
}

namespace GfxDeviceBatchingTestsDetail
{
// Two vertices, one on each of two bones, and one shared half and half.
struct SkinFixture
{
    float positions[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float normals[9] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    // Each vertex has four bone indices and four weights. Unused places have weight 0, so the bone
    // 0 they name adds nothing.
    uint8_t indices[12] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    float weights[12] = {1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0};
    Matrix4x4f bones[2];
    // Three vertices of six floats, position then normal. The fill of -1 makes output that was
    // never written recognisable.
    std::vector<float> out = std::vector<float>(3 * 6, -1.0f);

    // The request points into this fixture, including its output, so the fixture has to stay alive
    // until the skinning has ended.
    SkinMeshRequest Request()
    {
        bones[0].SetIdentity();
        bones[0].SetPosition(Vector3f(10, 0, 0));
        bones[1].SetIdentity();
        bones[1].SetPosition(Vector3f(0, 20, 0));
        SkinMeshRequest r;
        r.positions = positions;
        r.normals = normals;
        r.boneIndices = indices;
        r.boneWeights = weights;
        r.bones = bones;
        r.boneCount = 2;
        r.vertexCount = 3;
        r.output = reinterpret_cast<uint8_t*>(out.data());
        // Six floats of four bytes each, position and normal side by side.
        r.outStride = 24;
        return r;
    }
};

TEST_P(GfxDeviceBatchingTest, SkinningJobsBlendTheBonesAndRefuseUnannouncedRequests)
{
    // The scheduler belongs to the process and may already exist. The test destroys it only if it
    // made it.
    const bool ownScheduler = GetJobScheduler() == nullptr;
    if (ownScheduler)
        CreateJobScheduler();
    SkinFixture a, b;
    // Announces a single request, so the second SkinMesh below has to be refused.
    m_Device->BeginSkinning(1);
    EXPECT_TRUE(m_Device->SkinMesh(a.Request(), nullptr));
    LogCapture log;
    SkinMeshRequest extra = b.Request();
    // Nothing in the test frees this block after the call, so it is handed over along with the
    // request, even though the request is refused.
    extra.temporary = std::malloc(16);
    EXPECT_FALSE(m_Device->SkinMesh(extra, nullptr));
    EXPECT_TRUE(log.Contains("beyond the count announced")) << log.Text();
    // The skinning may still be running on other threads until this returns, so the output must
    // not be read earlier.
    m_Device->EndSkinning();
    // The bones only translate, so the normals keep their values. Vertex 0 moves by 10 in x to 11
    // and vertex 1 by 20 in y to 21. Vertex 2 is half of (10, 0, 1) plus half of (0, 20, 1), which
    // is (5, 10, 1).
    const float expected[18] = {11, 0, 0, 0, 0, 1, 0, 21, 0, 0, 0, 1, 5, 10, 1, 0, 0, 1};
    for (int i = 0; i < 18; ++i)
        EXPECT_FLOAT_EQ(a.out[size_t(i)], expected[i]) << i;
    EXPECT_FLOAT_EQ(b.out[0], -1.0f) << "the refused request wrote nothing";
    if (ownScheduler)
        DestroyJobScheduler();
}
}
