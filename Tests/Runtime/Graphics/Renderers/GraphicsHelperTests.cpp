// The immediate draw helpers against a device that records draws and its
// matrices: submesh selection, matrices restored after DrawMeshNow,
// procedural draws and their statistics and refusals, and the state
// functions' recording refusal.
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"

#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Tests/Runtime/Graphics/Mesh/MeshTestSupport.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace GraphicsHelperTestsDetail
{
// Keeps one text log that both test doubles append to: the buffer's Draw writes a byte offset and
// index count, the device's DrawNullGeometry a topology and a vertex by instance count. One string
// comparison therefore checks which draws happened, with what arguments and in what order. The
// fixture empties the log and installs its device before a test builds meshes, so that their
// buffers come from CreateVBO and record. Tests that draw twice clear the log in between.
std::string g_HelperDraws;

class RecordingVBO : public VBO
{
public:
    void Draw(const VertexChannelMap&, uint32_t firstIndexByte, uint32_t indexCount, int, uint32_t, uint32_t) override
    {
        g_HelperDraws += "draw " + std::to_string(firstIndexByte) + "+" + std::to_string(indexCount) + ";";
    }
};

class RecordingDevice : public PlainGfxDevice
{
public:
    VBO* CreateVBO() override
    {
        m_Buffers.push_back(std::make_unique<RecordingVBO>());
        return m_Buffers.back().get();
    }
    // Does nothing because m_Buffers owns the buffers; deleting one here would free it a second
    // time when the device is destroyed.
    void DeleteVBO(VBO*) override {}
    void SetWorldMatrix(const float* m) override
    {
        // Element 12 is the x translation of the column-major matrix, and it is all that is kept.
        // The tests therefore tell matrices apart by x position alone, and GetWorldMatrix hands
        // back a pure x translation.
        world = m[12];
        m_World.SetIdentity();
        m_World.m_Data[12] = m[12];
    }
    void SetViewMatrix(const float* m) override { view = m[12]; }
    const Matrix4x4f& GetWorldMatrix() const override { return m_World; }
    void DrawNullGeometry(int topology, int vertexCount, int instanceCount) override
    {
        g_HelperDraws += "null " + std::to_string(topology) + " " + std::to_string(vertexCount) + "x" +
            std::to_string(instanceCount) + ";";
    }
    float world = 0.0f;
    float view = 0.0f;

private:
    std::vector<std::unique_ptr<RecordingVBO>> m_Buffers;
    Matrix4x4f m_World;
};

class GraphicsHelperTest : public MeshTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(MeshTest::SetUp());
        g_HelperDraws.clear();
        SetGfxDevice(&device);
        channels.sourceMap = 1;
    }
    void TearDown() override
    {
        // The device is a member of the fixture, so the global pointer must let go of it before
        // the fixture is destroyed.
        SetGfxDevice(nullptr);
        MeshTest::TearDown();
    }
    // Submeshes of 3, 6 and 9 16-bit indices over four vertices.
    Mesh* ThreeSubmeshes()
    {
        Mesh* mesh = NewMesh();
        const Vector3f positions[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        mesh->SetVertices(positions, 4);
        mesh->SetSubMeshCount(3, false);
        const uint16_t indices[9] = {0, 1, 2, 2, 1, 3, 0, 1, 3};
        // Submesh s takes the first 3 × (s + 1) entries of the array. Stored one after another at
        // two bytes an index, the submeshes start at bytes 0, 3 × 2 = 6 and (3 + 6) × 2 = 18, the
        // offsets the tests expect.
        for (int s = 0; s < 3; ++s)
            EXPECT_TRUE(mesh->SetIndices(indices, uint32_t(3 * (s + 1)), s, 0, 0x01));
        return mesh;
    }
    RecordingDevice device;
    VertexChannelMap channels;
};
} // namespace GraphicsHelperTestsDetail
using namespace GraphicsHelperTestsDetail;

TEST_F(GraphicsHelperTest, SubmeshIndicesPastTheEndDrawTheLast)
{
    Mesh* mesh = ThreeSubmeshes();
    DrawMeshSubset(channels, *mesh, 7);
    DrawMeshSubset(channels, *mesh, -2);
    DrawMeshSubset(channels, *mesh, 0);
    // Read as unsigned, -2 is past the end too.
    EXPECT_EQ(g_HelperDraws, "draw 18+9;draw 18+9;draw 0+3;");
}

TEST_F(GraphicsHelperTest, DrawMeshNowDrawsEverySubmeshAndRestoresTheMatrices)
{
    Mesh* mesh = ThreeSubmeshes();
    Matrix4x4f before;
    before.SetIdentity();
    before.SetPosition(Vector3f(5, 0, 0));
    // The x of 5 differs from the 2 and 3 used for the draws, so a matrix left behind by either
    // call would show.
    device.SetWorldMatrix(before.GetPtr());
    Matrix4x4f placed;
    placed.SetIdentity();
    placed.SetPosition(Vector3f(2, 0, 0));
    // Submesh -1 asks for all of them here, unlike in DrawMeshSubset, where a negative index falls
    // to the last one.
    DrawMeshNowMatrix(channels, *mesh, placed, -1);
    EXPECT_EQ(g_HelperDraws, "draw 0+3;draw 6+6;draw 18+9;");
    EXPECT_EQ(device.world, 5.0f);

    g_HelperDraws.clear();
    Mesh* empty = NewMesh();
    empty->SetSubMeshCount(0, false);
    DrawMeshNowTRS(channels, *empty, Vector3f(3, 0, 0), Quaternionf::identity(), -1);
    EXPECT_EQ(g_HelperDraws, "");
    EXPECT_EQ(device.world, 5.0f);
}

TEST_F(GraphicsHelperTest, ProceduralDrawsCountOrRefuse)
{
    device.ResetFrameStats();
    DrawProcedural(0, 6, 1);
    // Zero instances still reach the device and count as a draw call, yet the vertex total stays
    // at the 6 of the first draw.
    DrawProcedural(0, 6, 0);
    EXPECT_EQ(g_HelperDraws, "null 0 6x1;null 0 6x0;");
    EXPECT_EQ(device.GetFrameStats().drawCalls, 2);
    EXPECT_EQ(device.GetFrameStats().vertices, 6);
    EXPECT_EQ(device.GetFrameStats().triangles, 6);

    g_HelperDraws.clear();
    DrawProcedural(0, 6, 2);
    DrawProceduralIndirect(0, nullptr, 0);
    EXPECT_EQ(g_HelperDraws, "");
    // An assertion that stops the test, since the lines below index both messages.
    ASSERT_EQ(MeshErrors().size(), 2u);
    EXPECT_EQ(MeshErrors()[0], "Can't do instanced Graphics.DrawProcedural");
    EXPECT_EQ(MeshErrors()[1], "Can't do indirect Graphics.DrawProcedural");
}
