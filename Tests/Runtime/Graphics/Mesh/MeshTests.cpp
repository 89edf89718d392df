// Mesh defaults, bounds, primitive counts, skin caches, the stored form and
// the checks a read mesh passes before use, and the device buffer.
#include "Tests/Runtime/Graphics/Mesh/MeshTestSupport.h"

#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

using namespace TransferTestSupport;

namespace
{
// A 1 by 2 rectangle in the z = 0 plane. Its box has centre y 1, extent y 1 (half the height) and
// extent z 0, the numbers the tests below expect.
const std::vector<Vector3f> kQuad = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}};
// Two triangles sharing the diagonal 0-2. The largest index is 3, so with 4 vertices an index of 4
// is the first bad one.
const std::vector<uint16_t> kQuadTriangles = {0, 1, 2, 0, 2, 3};

// Returns the stored bytes, so tests can compare two meshes, or two sets of flags, by content or
// by size.
Bytes Write(Mesh& mesh, TransferFlags flags = TransferFlags(0))
{
    return WriteBytes(flags, [&](BinaryWriteTransfer& t) { mesh.VirtualTransferWrite(t); });
}
}

TEST_F(MeshTest, AFreshMeshIsEmptyReadableAndHasOneEmptySubmesh)
{
    Mesh* mesh = NewMesh();
    EXPECT_EQ(mesh->GetVertexCount(), 0u);
    EXPECT_EQ(mesh->GetSubMeshCount(), 1);
    EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 0u);
    EXPECT_TRUE(mesh->IsReadable());
    EXPECT_EQ(mesh->GetSubMeshIndices(0), nullptr);
    // Bounds over no vertices must come out as a zero extent, not as an inverted or infinite box.
    mesh->RecalculateBounds();
    EXPECT_FLOAT_EQ(mesh->GetLocalAABB().extent.x, 0.0f);
    EXPECT_EQ(mesh->GetSharedVBO(1), nullptr);
}

TEST_F(MeshTest, BoundsCoverBlendShapeDeltasButSubmeshBoundsDoNot)
{
    Mesh* mesh = NewMesh(kQuad, kQuadTriangles);
    EXPECT_FLOAT_EQ(mesh->GetLocalAABB().center.y, 1.0f);
    EXPECT_FLOAT_EQ(mesh->GetLocalAABB().extent.y, 1.0f);
    EXPECT_EQ(mesh->GetSubMesh(0).firstVertex, 0u);
    EXPECT_EQ(mesh->GetSubMesh(0).vertexCount, 4u);

    // The delta lifts vertex 2 from z 0 to z 4, so the mesh box spans 0 to 4 and its extent is 2.
    // The submesh box is made from the base positions and stays flat.
    BlendShapeVertex delta;
    delta.index = 2;
    delta.vertex = Vector3f(0, 0, 4);
    mesh->GetBlendShapeData().vertices.push_back(delta);
    mesh->RecalculateBounds();
    EXPECT_FLOAT_EQ(mesh->GetLocalAABB().extent.z, 2.0f);
    EXPECT_FLOAT_EQ(mesh->GetSubMesh(0).localAABB.extent.z, 0.0f);
}

TEST_F(MeshTest, PrimitiveCountsAndTheTwoBoneSkin)
{
    // Leftover indices are dropped: 7 indices in topology 0 give 7 / 3 = 2 primitives, and 5 in
    // topology 3 give 5 / 2 = 2. Topology 1 gives 5 - 2 = 3, and its case with 0 indices must give
    // 0, where a bare unsigned subtraction would wrap to a huge count. An unknown topology such as
    // 9 also gives 0.
    struct Case
    {
        int topology;
        uint32_t indices;
        uint32_t primitives;
    };
    for (const Case& c : {Case{0, 7, 2}, Case{1, 5, 3}, Case{2, 6, 2}, Case{3, 5, 2}, Case{4, 4, 3}, Case{5, 4, 4},
             Case{9, 12, 0}, Case{1, 0, 0}})
        EXPECT_EQ(Mesh::GetPrimitiveCount(c.topology, c.indices), c.primitives) << c.topology << "/" << c.indices;

    Mesh* mesh = NewMesh(kQuad, kQuadTriangles);
    // Without a skin there is nothing to hand out, whatever the bone count.
    EXPECT_EQ(mesh->GetSkinInfo(4), nullptr);
    BoneInfluence influence;
    // The two-bone form keeps the first two weights and rescales them to sum to 1: 0.6 / 0.8 =
    // 0.75 and 0.2 / 0.8 = 0.25. The third influence is dropped.
    influence.weight[0] = 0.6f;
    influence.weight[1] = 0.2f;
    influence.weight[2] = 0.2f;
    influence.boneIndex[0] = 3;
    influence.boneIndex[1] = 5;
    influence.boneIndex[2] = 7;
    mesh->GetSkin().assign(4, influence);
    const BoneInfluence2* two = static_cast<const BoneInfluence2*>(mesh->GetSkinInfo(2));
    EXPECT_FLOAT_EQ(two[0].weight[0], 0.75f);
    EXPECT_FLOAT_EQ(two[0].weight[1], 0.25f);
    EXPECT_EQ(two[0].boneIndex[1], 5);
    // The one-bone form is a plain array of bone indices, one per vertex. This reads vertex 3,
    // whose first bone is also 3.
    EXPECT_EQ(static_cast<const int32_t*>(mesh->GetSkinInfo(1))[3], 3);
    EXPECT_EQ(mesh->GetSkinInfo(3), nullptr);
    // The maximum looks at the full influences, so bone 7 counts although the one-bone and
    // two-bone forms leave it out.
    EXPECT_EQ(mesh->GetMaxBoneIndex(), 7);
}

TEST_F(MeshTest, StoredFormRoundTrips)
{
    Mesh* mesh = NewMesh(kQuad, kQuadTriangles);
    mesh->GetBindPose().resize(1);
    mesh->GetBindPose()[0].SetIdentity();
    // An off-diagonal value makes the bind pose differ from a plain identity, so a matrix that was
    // reset or transposed on reading shows.
    mesh->GetBindPose()[0].Get(0, 3) = 5.0f;
    const Bytes bytes = Write(*mesh);

    Mesh* read = NewMesh();
    ReadResult r = ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { read->VirtualTransferRead(t); });
    EXPECT_FALSE(r.error);
    // Equal sizes prove that the reader took as many bytes as the writer made; a field skipped on
    // one side would show here.
    EXPECT_EQ(r.consumed, bytes.size());
    EXPECT_EQ(read->GetVertexCount(), 4u);
    EXPECT_EQ(read->GetIndexCount(), 6u);
    EXPECT_EQ(read->GetSubMesh(0).vertexCount, 4u);
    EXPECT_FLOAT_EQ(read->GetLocalAABB().extent.y, 1.0f);
    EXPECT_FLOAT_EQ(read->GetBindPose().at(0).Get(0, 3), 5.0f);
    // Writing the read mesh again must give the same bytes, which also covers fields not compared
    // one by one above.
    EXPECT_EQ(Write(*read), bytes);
    EXPECT_TRUE(MeshErrors().empty());
}

TEST_F(MeshTest, ReadMeshesWhoseRangesDoNotFitLoseOnlyTheBadPart)
{
    struct Case
    {
        const char* what;
        // Damages a sound mesh before it is written, so the bad values travel through the stored
        // bytes and meet the checks on reading.
        void (*spoil)(Mesh&);
        bool submeshKept;
        bool skinKept;
        bool shapesKept;
    };
    // The limits come from the quad and the small shape data below. Seven indices need 14 bytes of
    // a 12-byte buffer, a first byte of 1 splits a two-byte index, and index 4 is one past the
    // last of 4 vertices. Each spoiled case harms one part, and the flags say that the other two
    // must survive.
    const Case cases[] = {
        {"sound", [](Mesh&) {}, true, true, true},
        {"submesh past the buffer", [](Mesh& m) { m.GetSubMeshes()[0].indexCount = 7; }, false, true, true},
        {"odd first byte", [](Mesh& m) { m.GetSubMeshes()[0].firstByte = 1; }, false, true, true},
        {"topology 6", [](Mesh& m) { m.GetSubMeshes()[0].topology = 6; }, false, true, true},
        {"index past the vertices",
            [](Mesh& m) { reinterpret_cast<uint16_t*>(m.GetIndexBufferMutable().data())[4] = 4; }, false, true, true},
        {"skin shorter than the vertices", [](Mesh& m) { m.GetSkin().pop_back(); }, true, false, true},
        {"negative bone", [](Mesh& m) { m.GetSkin()[1].boneIndex[2] = -1; }, true, false, true},
        {"blend vertex past the mesh", [](Mesh& m) { m.GetBlendShapeData().vertices[0].index = 4; }, true, true, false},
        {"shape past its vertices", [](Mesh& m) { m.GetBlendShapeData().shapes[0].vertexCount = 2; }, true, true, false},
        {"channel frames past the shapes", [](Mesh& m) { m.GetBlendShapeData().channels[0].frameCount = 2; }, true, true,
            false},
        {"negative frame index", [](Mesh& m) { m.GetBlendShapeData().channels[0].frameIndex = -1; }, true, true, false},
    };
    for (const Case& c : cases)
    {
        Mesh* mesh = NewMesh(kQuad, kQuadTriangles);
        // Gives the mesh a full skin and the smallest complete shape data: one channel with one
        // frame, one shape, one delta. A change by 1 in a count is then enough to leave the range.
        mesh->GetSkin().assign(4, BoneInfluence());
        BlendShapeData& shapes = mesh->GetBlendShapeData();
        shapes.vertices.resize(1);
        shapes.shapes.resize(1);
        shapes.shapes[0].vertexCount = 1;
        shapes.channels.resize(1);
        shapes.channels[0].frameCount = 1;
        shapes.fullWeights.assign(1, 100.0f);
        c.spoil(*mesh);
        const Bytes bytes = Write(*mesh);

        // Cleared after the write, so only errors raised while reading are counted.
        MeshErrors().clear();
        Mesh* read = NewMesh();
        ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { read->VirtualTransferRead(t); });
        // A rejected submesh stays in the list with no indices, so submesh 0 can still be asked
        // for.
        EXPECT_EQ(read->GetSubMesh(0).indexCount != 0, c.submeshKept) << c.what;
        EXPECT_EQ(!read->GetSkin().empty(), c.skinKept) << c.what;
        EXPECT_EQ(!read->GetBlendShapeData().IsEmpty(), c.shapesKept) << c.what;
        // One error for a damaged mesh and none for the sound one: a bad part is reported once,
        // not once per vertex or index.
        EXPECT_EQ(MeshErrors().size(), c.submeshKept && c.skinKept && c.shapesKept ? 0u : 1u) << c.what;
        EXPECT_EQ(read->GetVertexCount(), 4u) << c.what;
        // Whatever is left can be walked.
        for (int s = 0; s < read->GetSubMeshCount(); ++s)
            EXPECT_LE(read->GetSubMesh(s).firstByte + 2ull * read->GetSubMesh(s).indexCount, read->GetIndexBuffer().size());
    }
}

TEST_F(MeshTest, ACompressedMeshStoresEmptyRawFieldsUnlessTheTransferAsksForThem)
{
    Mesh* mesh = NewMesh(kQuad, kQuadTriangles);
    const size_t rawSize = Write(*mesh).size();
    mesh->SetMeshCompression(1);
    const Bytes compressed = Write(*mesh);
    EXPECT_LT(compressed.size(), rawSize);
    // With this flag the raw fields are written in spite of the compression setting, so the size
    // is back to that of the uncompressed mesh.
    EXPECT_EQ(Write(*mesh, TransferFlags(0x4000)).size(), rawSize);

    Mesh* read = NewMesh();
    ReadResult r = ReadBytes(compressed, TransferFlags(0), [&](BinaryReadTransfer& t) { read->VirtualTransferRead(t); });
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.consumed, compressed.size());
    // The packed form carries the mesh instead.
    EXPECT_EQ(read->GetVertexCount(), 4u);
    // Indices must survive packing exactly, so the whole buffer is compared; for the vertices only
    // the count is.
    EXPECT_EQ(read->GetIndexBuffer(), mesh->GetIndexBuffer());
    EXPECT_TRUE(MeshErrors().empty());
}

namespace
{
// Keeps the last vertex and index descriptions it was given and counts the uploads, so the test
// can tell a reused buffer from a refilled one.
struct RecordingVBO : VBO
{
    void UpdateVertexData(const VertexBufferData& data) override
    {
        vertices = data;
        ++vertexUploads;
    }
    void UpdateIndexData(const IndexBufferData& data) override
    {
        indices = data;
        ++indexUploads;
    }
    VertexBufferData vertices;
    IndexBufferData indices;
    int vertexUploads = 0;
    int indexUploads = 0;
};

// Hands out recording buffers and remembers the newest. A null `last` therefore means that no
// buffer was ever asked for.
struct VBODevice : PlainGfxDevice
{
    VBO* CreateVBO() override
    {
        last = new RecordingVBO;
        return last;
    }
    RecordingVBO* last = nullptr;
};
}

TEST_F(MeshTest, TheDeviceBufferIsBuiltOnRequestWithColourAndSecondUVFallbacks)
{
    VBODevice device;
    SetGfxDevice(&device);
    Mesh* noIndices = NewMesh(kQuad, {});
    // A mesh with vertices but no indices has nothing to draw, so it gets null before the device
    // is even asked for a buffer.
    EXPECT_EQ(noIndices->GetSharedVBO(1), nullptr);
    EXPECT_EQ(device.last, nullptr);

    Mesh* mesh = NewMesh(kQuad, kQuadTriangles);
    // Changes the channel set to 0x01 | 0x08 = 0x09, which leaves out both channels requested
    // further down, 0x10 and 0x04.
    mesh->ResizeVertices(4, 0x01 | 0x08);
    RecordingVBO* vbo = static_cast<RecordingVBO*>(mesh->GetSharedVBO(0x01 | 0x10));
    ASSERT_NE(vbo, nullptr);
    EXPECT_EQ(vbo->vertices.vertexCount, 4);
    EXPECT_EQ(vbo->indices.count, 6);
    EXPECT_EQ(vbo->indices.primitiveTypeMask, 1u);
    // The second coordinate reads the first one's bytes; the mesh gains nothing.
    EXPECT_EQ(vbo->vertices.channels[kShaderChannelTexCoord1].offset, vbo->vertices.channels[kShaderChannelTexCoord0].offset);
    EXPECT_NE(vbo->vertices.streams[0].channelMask & 0x10, 0u);
    EXPECT_EQ(mesh->GetAvailableChannels(), 0x09u);
    // A request for channels the buffer already has returns the same buffer, and the upload count
    // stays at 1.
    EXPECT_EQ(mesh->GetSharedVBO(0x01), vbo);
    EXPECT_EQ(vbo->vertexUploads, 1);

    // Colours asked for: the mesh gains a white colour channel.
    mesh->GetSharedVBO(0x04);
    // 0x09 | 0x04 = 0x0D: unlike the second coordinate, the colour is really added to the mesh,
    // which forces a second upload.
    EXPECT_EQ(mesh->GetAvailableChannels(), 0x0Du);
    StrideIterator colour = mesh->GetVertexData().GetChannelBegin(kShaderChannelColor);
    // Looks at the third colour byte of the last vertex, 3, to show that the fill reaches the end
    // of the channel.
    EXPECT_EQ(colour.pointer[3 * colour.stride + 2], 0xFF);
    EXPECT_EQ(vbo->vertexUploads, 2);
    // The device is a local, while the meshes live on until TearDown. The global pointer and the
    // meshes' device resources are therefore given up before it goes out of scope.
    SetGfxDevice(nullptr);
    mesh->ReleaseMainThreadResources();
    noIndices->ReleaseMainThreadResources();
}
