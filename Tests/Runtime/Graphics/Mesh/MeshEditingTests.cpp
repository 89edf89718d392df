// Editing a mesh's geometry: the checks and their exact messages, index
// ranges of submeshes, triangles by topology, channels added and removed,
// colours, clearing, normals and bone weights.
#include "Runtime/Graphics/Mesh/MeshPrimitives.h"
#include "Tests/Runtime/Graphics/Mesh/MeshTestSupport.h"

#include <cmath>

namespace
{
// Exercises the calls that edit a mesh and checks both what they store and what they leave alone
// when they refuse. The setters write into one vertex buffer and one index buffer that the
// submeshes share, so the tests follow how a change in one place moves ranges, channels or streams
// elsewhere. Refusals are read from the fixture's error list, which keeps growing until it is
// cleared, so a test clears it before it compares messages that follow earlier errors. This unit
// square, with vertices 0 to 3, is the usual starting geometry.
const std::vector<Vector3f> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
}

TEST_F(MeshTest, SetIndicesChecksInOrderAndLogsEachMessage)
{
    // One mesh serves all the rows, so the order counts: the refused rows run first, while submesh
    // 0 still holds its three indices, and the accepted ones then replace them in turn.
    Mesh* mesh = NewMesh(kSquare, {0, 1, 2});
    const int32_t three[3] = {0, 1, 2};
    const int32_t four[4] = {0, 1, 2, 3};
    // 4 is the first index past the four vertices, so this tests the bound itself and not merely a
    // large value.
    const int32_t outside[3] = {0, 1, 4};
    const int32_t negative[3] = {0, -1, 2};
    struct Case
    {
        const void* indices;
        uint32_t count;
        int submesh;
        int topology;
        // In these rows 0x04 goes with the 32-bit arrays, and 0x08 is passed with a null array,
        // which is then accepted: the range is sized for the count without any indices being
        // supplied.
        int flags;
        const char* error; // null: accepted
    };
    const Case cases[] = {
        {nullptr, 3, 0, 0, 0x04, "failed setting triangles. triangles is NULL"},
        {three, 3, 1, 0, 0x04, "Failed setting triangles. Submesh index is out of bounds."},
        {three, 3, -1, 0, 0x04, "Failed setting triangles. Submesh index is out of bounds."},
        {four, 4, 0, 0, 0x04, "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3."},
        {outside, 3, 0, 0, 0x04, "Failed setting triangles. Some indices are referencing out of bounds vertices."},
        {negative, 3, 0, 0, 0x04, "Failed setting triangles. Some indices are referencing out of bounds vertices."},
        {four, 4, 0, kMeshTopologyQuads, 0x04, nullptr},
        {nullptr, 6, 0, 0, 0x08, nullptr},
        {three, 3, 0, 0, 0x04, nullptr},
    };
    for (const Case& c : cases)
    {
        MeshErrors().clear();
        // Copied before the call so that a refused call can be shown to have left every byte of
        // the buffer as it was.
        const std::vector<uint8_t> before = mesh->GetIndexBuffer();
        const bool ok = mesh->SetIndices(c.indices, c.count, c.submesh, c.topology, c.flags);
        EXPECT_EQ(ok, c.error == nullptr) << (c.error ? c.error : "accepted");
        if (c.error != nullptr)
        {
            EXPECT_EQ(MeshErrors(), std::vector<std::string>{c.error});
            EXPECT_EQ(mesh->GetIndexBuffer(), before) << c.error;
        }
        else
        {
            EXPECT_TRUE(MeshErrors().empty());
            EXPECT_EQ(mesh->GetSubMesh(0).indexCount, c.count);
        }
    }
}

TEST_F(MeshTest, GrowingASubmeshShiftsTheLaterOnes)
{
    Mesh* mesh = NewMesh(kSquare, {0, 1, 2});
    // Submesh 0 keeps its triangle when the count grows; the offsets checked below rely on its 6
    // bytes still being there.
    mesh->SetSubMeshCount(3, true);
    const uint16_t second[3] = {1, 2, 3};
    const uint16_t third[3] = {2, 3, 0};
    ASSERT_TRUE(mesh->SetIndices(second, 3, 1, 0, 0x01));
    ASSERT_TRUE(mesh->SetIndices(third, 3, 2, 0, 0x01));
    // Indices take 2 bytes, so the two submeshes before this one fill 2 x 3 x 2 = 12 bytes.
    EXPECT_EQ(mesh->GetSubMesh(2).firstByte, 12u);

    const uint16_t six[6] = {0, 1, 2, 0, 2, 3};
    // Submesh 0 grows from 6 to 12 bytes, so both later ranges must move up by 6: from 6 to 12 and
    // from 12 to 18.
    ASSERT_TRUE(mesh->SetIndices(six, 6, 0, 0, 0x01));
    EXPECT_EQ(mesh->GetSubMesh(1).firstByte, 12u);
    EXPECT_EQ(mesh->GetSubMesh(2).firstByte, 18u);
    std::vector<int32_t> out;
    // The index data has to move along with the offsets; a range that was shifted alone would read
    // another submesh's triangles here.
    mesh->GetIndices(2, out);
    EXPECT_EQ(out, (std::vector<int32_t>{2, 3, 0}));
    // Submesh 1 uses vertices 1 to 3, so its vertex range starts at 1 and spans 3, whatever the
    // position of its indices in the buffer.
    EXPECT_EQ(mesh->GetSubMesh(1).firstVertex, 1u);
    EXPECT_EQ(mesh->GetSubMesh(1).vertexCount, 3u);

    // set_triangles: one submesh with the new triangles remains.
    mesh->SetSubMeshCount(1, true);
    ASSERT_TRUE(mesh->SetIndices(second, 3, 0, 0, 0x01));
    EXPECT_EQ(mesh->GetSubMeshCount(), 1);
    EXPECT_EQ(mesh->GetIndexCount(), 3u);
}

TEST_F(MeshTest, TrianglesByTopology)
{
    Mesh* mesh = NewMesh(kSquare, {0, 1, 2});
    mesh->SetSubMeshCount(4, false);
    const uint16_t quad[4] = {0, 1, 2, 3};
    const uint16_t strip[4] = {0, 1, 2, 3};
    const uint16_t degenerate[4] = {0, 0, 1, 2};
    mesh->SetIndices(quad, 4, 1, kMeshTopologyQuads, 0x01);
    mesh->SetIndices(strip, 4, 2, kMeshTopologyTriangleStrip, 0x01);
    mesh->SetIndices(degenerate, 4, 3, kMeshTopologyTriangleStrip, 0x01);
    std::vector<int32_t> out;
    mesh->GetTriangles(1, out);
    // A quad is split along the diagonal from its first corner: (0, 1, 2) and (0, 2, 3).
    EXPECT_EQ(out, (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
    mesh->GetTriangles(2, out);
    // Each second triangle of a strip has its first two corners swapped, so (1, 2, 3) becomes (2,
    // 1, 3). Without the swap it would face the other way.
    EXPECT_EQ(out, (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
    mesh->GetTriangles(3, out);
    // The first triangle (0, 0, 1) repeats a corner and is dropped, but it still counts for the
    // winding: (0, 1, 2) is second in the strip and comes out as (1, 0, 2).
    EXPECT_EQ(out, (std::vector<int32_t>{1, 0, 2}));
    mesh->GetAllTriangles(out);
    EXPECT_EQ(out.size(), 3u + 6 + 6 + 3);
    // The first 3 entries belong to submesh 0, so the next 6 are the two triangles of the quad.
    EXPECT_EQ(std::vector<int32_t>(out.begin() + 3, out.begin() + 9), (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));

    uint32_t t[3];
    // The 18 indices make 6 triangles, numbered 0 to 5 across all submeshes. The last is (1, 0,
    // 2), so its third corner is 2, and 6 is already out of range.
    EXPECT_TRUE(mesh->GetTriangle(5, t));
    EXPECT_EQ(t[2], 2u);
    EXPECT_FALSE(mesh->GetTriangle(6, t));

    MeshErrors().clear();
    // Setting lines is allowed; it is the later request for triangles that is refused, as lines
    // have none.
    mesh->SetIndices(quad, 4, 1, kMeshTopologyLines, 0x01);
    mesh->GetTriangles(1, out);
    mesh->GetTriangles(9, out);
    mesh->GetIndices(9, out);
    EXPECT_EQ(MeshErrors(), (std::vector<std::string>{"Failed getting triangles. Submesh topology is lines or points.",
                                "Failed getting triangles. Submesh index is out of bounds.",
                                "Failed getting indices. Submesh index is out of bounds."}));
}

TEST_F(MeshTest, VertexCountLimitsAndStaleBounds)
{
    Mesh* mesh = NewMesh();
    // The limit is tested from both sides: 65536 vertices are refused and 65535 are accepted.
    std::vector<Vector3f> many(65536, Vector3f(0, 0, 0));
    mesh->SetVertices(many.data(), 65536);
    EXPECT_EQ(MeshErrors(),
        std::vector<std::string>{"Mesh.vertices is too large. A mesh may not have more than 65000 vertices."});
    mesh->SetVertices(many.data(), 65535);
    EXPECT_EQ(mesh->GetVertexCount(), 65535u);

    // The triangle refers to vertex 5, the last of the six, so cutting the array to 3 vertices
    // would leave that index pointing past the end.
    Mesh* small = NewMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {2, 2, 2}}, {0, 1, 5});
    MeshErrors().clear();
    small->SetVertices(kSquare.data(), 3);
    EXPECT_EQ(MeshErrors(), std::vector<std::string>{"Mesh.vertices is too small. The supplied vertex array has less "
                                                     "vertices than are referenced by the triangles array."});
    EXPECT_EQ(small->GetVertexCount(), 6u);
    // Without submeshes no index refers to a vertex, so the very same call now succeeds.
    small->SetSubMeshCount(0, false);
    small->SetVertices(kSquare.data(), 3);
    EXPECT_EQ(small->GetVertexCount(), 3u);

    // Same count: bounds stay until recalculated.
    const float extent = small->GetLocalAABB().extent.x;
    const std::vector<Vector3f> far = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    small->SetVertices(far.data(), 3);
    EXPECT_FLOAT_EQ(small->GetLocalAABB().extent.x, extent);
    small->RecalculateBounds();
    // x runs from 10 to 30, and the extent is half of that size: 10.
    EXPECT_FLOAT_EQ(small->GetLocalAABB().extent.x, 10.0f);
}

TEST_F(MeshTest, ChannelsAreAddedRemovedAndSizeChecked)
{
    Mesh* mesh = NewMesh(kSquare, {0, 1, 2});
    const std::vector<Vector3f> up(4, Vector3f(0, 1, 0));
    mesh->SetNormals(up.data(), 4);
    // Bit 0 stands for positions and bit 1 for normals, so 0x03 means both are present and 0x01
    // below means positions alone.
    EXPECT_EQ(mesh->GetAvailableChannels(), 0x03u);
    mesh->SetNormals(up.data(), 3);
    const std::vector<Vector2f> uv(2, Vector2f(0, 0));
    mesh->SetUV(1, uv.data(), 2);
    EXPECT_EQ(MeshErrors(), (std::vector<std::string>{
                                "Mesh.normals is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.",
                                "Mesh.uv2 is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array."}));
    // A null array with a count of zero removes the channel, so it is not treated as an array of
    // the wrong size.
    mesh->SetNormals(nullptr, 0);
    EXPECT_EQ(mesh->GetAvailableChannels(), 0x01u);

    // The first colour covers the edge cases of the conversion to bytes: 1.2 is clamped to 255,
    // -0.3 to 0, 0.5 x 255 = 127.5 rounds up to 128, and NaN becomes 0.
    const float colours[16] = {1.2f, -0.3f, 0.5f, NAN, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    mesh->SetColors(colours, 4);
    const uint8_t* c = mesh->GetVertexData().GetChannelBegin(kShaderChannelColor).pointer;
    EXPECT_EQ(std::vector<uint8_t>(c, c + 4), (std::vector<uint8_t>{255, 0, 128, 0}));

    // Stream-compressed meshes ignore the setters.
    mesh->SetStreamCompression(1);
    mesh->SetNormals(up.data(), 4);
    EXPECT_EQ(mesh->GetAvailableChannels() & 0x02u, 0u);
}

// What the setters store reads back: texture coordinates by set, colours as
// bytes and as bytes / 255.
TEST_F(MeshTest, ExtractsReadTheChannelsBack)
{
    Mesh* mesh = NewMesh(kSquare, {0, 1, 2});
    const Vector2f first[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Values below 0 and above 1 show that texture coordinates are stored as given, neither
    // clamped nor wrapped.
    const Vector2f second[4] = {{0.5f, 0.25f}, {2, 3}, {-1, 4}, {8, 9}};
    mesh->SetUV(0, first, 4);
    mesh->SetUV(1, second, 4);
    // The last colour has four different bytes, so a swapped channel order would show up.
    const uint32_t packed[4] = {0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x336699CCu};
    mesh->SetColors32(packed, 4);
    std::vector<Vector2f> uv(4);
    for (int set : {0, 1})
    {
        mesh->ExtractUV(set, uv.data());
        for (int v = 0; v < 4; ++v)
        {
            const Vector2f& expected = set == 0 ? first[v] : second[v];
            EXPECT_EQ(uv[size_t(v)].x, expected.x) << set << " " << v;
            EXPECT_EQ(uv[size_t(v)].y, expected.y) << set << " " << v;
        }
    }
    std::vector<uint32_t> colours32(4);
    mesh->ExtractColors32(colours32.data());
    EXPECT_EQ(colours32, std::vector<uint32_t>(packed, packed + 4));
    std::vector<float> colours(16);
    mesh->ExtractColors(colours.data());
    // The expected floats are taken from the bytes as they lie in memory, so they follow the
    // machine's byte order just as the stored colours do. On a little-endian machine the last
    // colour begins with 0xCC, which is 204 / 255 = 0.8.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(packed);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(colours[size_t(i)], float(bytes[i]) / 255.0f) << i;
}

TEST_F(MeshTest, ClearKeepsOrDropsTheLayoutAndKeepsBindPoses)
{
    for (bool keep : {true, false})
    {
        Mesh* mesh = NewMesh(kSquare, {0, 1, 2});
        const std::vector<Vector3f> up(4, Vector3f(0, 1, 0));
        mesh->SetNormals(up.data(), 4);
        Matrix4x4f pose;
        pose.SetIdentity();
        mesh->SetBindposes(&pose, 1);
        mesh->Clear(keep);
        EXPECT_EQ(mesh->GetVertexCount(), 0u);
        // Keeping the layout preserves the set of channels even with no vertices left; otherwise
        // not even positions remain.
        EXPECT_EQ(mesh->GetAvailableChannels(), keep ? 0x03u : 0u);
        // Clearing leaves one empty submesh, so submesh 0 is still there to be filled.
        EXPECT_EQ(mesh->GetSubMeshCount(), 1);
        EXPECT_EQ(mesh->GetIndexCount(), 0u);
        EXPECT_EQ(mesh->GetBindPose().size(), 1u);
    }
}

TEST_F(MeshTest, RecalculatedNormalsWeighByAreaAndBoneWeightsSplitTheStreams)
{
    // Two triangles sharing vertex 0: one in the z = 0 plane, one large in x = 0.
    Mesh* mesh = NewMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 3}, {0, 3, 0}, {5, 5, 5}}, {0, 1, 2, 0, 3, 4});
    // The cross product's length is twice the triangle's area, so summing the products before
    // normalising gives large faces more weight. Vertex 0 sums to (-9, 0, 1), of length sqrt(82),
    // and so leans almost wholly towards the larger triangle; equal weights would give both
    // components the same size.
    mesh->RecalculateNormals();
    StrideIterator n = mesh->GetVertexData().GetChannelBegin(kShaderChannelNormal);
    const float n0[3] = {reinterpret_cast<const float*>(n.pointer)[0], reinterpret_cast<const float*>(n.pointer)[1],
        reinterpret_cast<const float*>(n.pointer)[2]};
    // Face normals (0, 0, 1) x 1 and (-9, 0, 0): normalised sum.
    EXPECT_NEAR(n0[0], -9.0f / std::sqrt(82.0f), 1e-6f);
    EXPECT_NEAR(n0[2], 1.0f / std::sqrt(82.0f), 1e-6f);
    // No triangle uses vertex 5, so its sum is zero. It must stay zero rather than become NaN
    // through a division by its length.
    const float* n5 = reinterpret_cast<const float*>(n.pointer + 5 * n.stride);
    EXPECT_EQ(n5[0], 0.0f);

    std::vector<BoneInfluence> skin(5);
    EXPECT_FALSE(mesh->SetBoneWeights(skin.data(), 5));
    EXPECT_EQ(MeshErrors(), std::vector<std::string>{"Mesh.boneWeights is out of bounds. The supplied array needs to be "
                                                     "the same size as the Mesh.vertices array."});
    skin.resize(6);
    EXPECT_TRUE(mesh->SetBoneWeights(skin.data(), 6));
    // Adding weights moves the vertex data into the split layout for skinned meshes. The normal is
    // looked up afresh below, because an iterator taken earlier describes the old layout, and it
    // must have kept its value.
    EXPECT_TRUE(mesh->GetVertexData().ConformsToStreamsLayout(kVertexStreamsSkinnedHotColdSplit));
    EXPECT_NEAR(reinterpret_cast<const float*>(mesh->GetVertexData().GetChannelBegin(kShaderChannelNormal).pointer)[0],
        -9.0f / std::sqrt(82.0f), 1e-6f);
}

TEST_F(MeshTest, TransformedCopiesCarryPositionsAndNormalsButKeepTheRest)
{
    Mesh* source = NewMesh();
    ASSERT_TRUE(BuildPrimitiveMesh(*source, "cube"));
    Matrix4x4f m;
    m.SetIdentity();
    // Together with the translation this gives x' = 2x + 10 and y' = 0.5y, with z unchanged, which
    // the loop checks vertex by vertex.
    m.Get(0, 0) = 2.0f;
    m.Get(1, 1) = 0.5f;
    m.SetPosition(Vector3f(10, 0, 0));
    Mesh* copy = NewMesh();
    Mesh::CopyTransformed(*copy, *source, m);

    ASSERT_EQ(copy->GetVertexCount(), source->GetVertexCount());
    EXPECT_EQ(copy->GetIndexBuffer(), source->GetIndexBuffer());
    EXPECT_EQ(copy->GetSubMeshCount(), source->GetSubMeshCount());
    // Bounds are copied, not transformed.
    EXPECT_EQ(copy->GetLocalAABB().extent.x, source->GetLocalAABB().extent.x);
    std::vector<Vector3f> from(source->GetVertexCount()), to(copy->GetVertexCount());
    source->ExtractVertices(from.data());
    copy->ExtractVertices(to.data());
    for (size_t i = 0; i < from.size(); ++i)
    {
        EXPECT_FLOAT_EQ(to[i].x, from[i].x * 2.0f + 10.0f);
        EXPECT_FLOAT_EQ(to[i].y, from[i].y * 0.5f);
        EXPECT_FLOAT_EQ(to[i].z, from[i].z);
    }
    // Normals by the inverse transpose, unit length: axis normals stay
    // on their axis.
    StrideIterator normals = copy->GetVertexData().GetChannelBegin(kShaderChannelNormal);
    ASSERT_NE(normals.pointer, nullptr);
    for (uint32_t v = 0; v < copy->GetVertexCount(); ++v)
    {
        const float* n = reinterpret_cast<const float*>(normals.pointer + size_t(v) * size_t(normals.stride));
        EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-5f);
        // The squares and the absolute values can both sum to 1 only if a single component is
        // non-zero. Together the two checks prove that the normal is of unit length and lies on an
        // axis.
        EXPECT_NEAR(std::fabs(n[0]) + std::fabs(n[1]) + std::fabs(n[2]), 1.0f, 1e-5f);
    }
}

TEST_F(MeshTest, PrimitivesAreClosedOutwardFacingShapes)
{
    struct Case
    {
        const char* name;
        // A point within the shape from which the outward direction of each face is measured. The
        // pyramid needs one of its own, as it is not centred on the origin.
        Vector3f inside;
        Vector3f extent;
        uint32_t triangles;
    };
    // The triangle counts follow from the construction: splitting the icosahedron's 20 faces into
    // 4 gives the icosphere's 80, and the pyramid has 4 sides and a base of 2.
    const Case cases[] = {
        {"sphere", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 24 * 2 * 15},
        {"icosahedron", {0, 0, 0}, {0.8507f, 0.8507f, 0.8507f}, 20},
        {"icosphere", {0, 0, 0}, {1, 1, 1}, 80},
        {"pyramid", {0, 0, 0.75f}, {1, 1, 0.5f}, 6},
    };
    for (const Case& c : cases)
    {
        Mesh* mesh = NewMesh();
        ASSERT_TRUE(BuildPrimitiveMesh(*mesh, c.name)) << c.name;
        std::vector<int32_t> triangles;
        mesh->GetAllTriangles(triangles);
        EXPECT_EQ(triangles.size() / 3, size_t(c.triangles)) << c.name;
        EXPECT_NEAR(mesh->GetLocalAABB().extent.x, c.extent.x, 1e-3f) << c.name;
        EXPECT_NEAR(mesh->GetLocalAABB().extent.z, c.extent.z, 1e-3f) << c.name;
        std::vector<Vector3f> p(mesh->GetVertexCount());
        mesh->ExtractVertices(p.data());
        for (size_t t = 0; t < triangles.size(); t += 3)
        {
            const Vector3f& a = p[size_t(triangles[t])];
            const Vector3f& b = p[size_t(triangles[t + 1])];
            const Vector3f& d = p[size_t(triangles[t + 2])];
            // The corner order gives the face normal, so a positive product with the direction
            // from the inside point to the triangle's centre proves that the winding faces
            // outwards. A triangle without area has a zero normal and fails too.
            const Vector3f n = Cross(b - a, d - a);
            const Vector3f out = Vector3f((a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3, (a.z + b.z + d.z) / 3) - c.inside;
            EXPECT_GT(Dot(n, out), 0.0f) << c.name << " triangle " << t / 3;
        }
    }
    Mesh* mesh = NewMesh();
    EXPECT_FALSE(BuildPrimitiveMesh(*mesh, "torus"));
}
