// Meshes merged into one: the script form's checks in order with their
// messages, the merged layout, each channel carried by its instance's matrix
// (mirrored winding, normals renormalised only under a non-uniform scale),
// the defaults of missing channels, lightmap coordinates, skins, and the
// static batching halves with their vertex offsets and 16-bit limits.
#include "Runtime/Graphics/Mesh/MeshCombiner.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Mesh/MeshTestSupport.h"

#include <cmath>

namespace MeshCombinerTestsDetail
{
constexpr uint32_t kPos = 1u << kShaderChannelVertex;
constexpr uint32_t kUV2 = 1u << kShaderChannelTexCoord1;

const std::vector<Vector3f> kTriangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

class MeshCombinerTest : public MeshTest
{
protected:
    // One triangle, its three corners in submesh 0 and again reversed in a
    // submesh 1 when asked.
    Mesh* Triangle(const char* name, bool secondSubMesh = false)
    {
        Mesh* mesh = NewMesh(kTriangle, {0, 1, 2});
        mesh->SetName(name);
        if (secondSubMesh)
        {
            mesh->SetSubMeshCount(2, false);
            const uint16_t reversed[] = {2, 1, 0};
            mesh->SetIndices(reversed, 3, 1, kMeshTopologyTriangles, 0x01);
        }
        return mesh;
    }

    static MeshCombineEntry Entry(Mesh* mesh, int subMesh = 0)
    {
        MeshCombineEntry e;
        e.mesh = mesh;
        e.subMeshIndex = subMesh;
        return e;
    }

    static std::vector<Vector3f> Positions(const Mesh& mesh)
    {
        std::vector<Vector3f> out(mesh.GetVertexCount());
        mesh.ExtractVertices(out.data());
        return out;
    }

    template<class T>
    static T Read(const Mesh& mesh, int channel, uint32_t v)
    {
        StrideIterator it = mesh.GetVertexData().GetChannelBegin(channel);
        T value;
        std::memcpy(&value, it.pointer + size_t(v) * size_t(it.stride), sizeof(T));
        return value;
    }

    static std::vector<int32_t> Indices(const Mesh& mesh, int subMesh)
    {
        std::vector<int32_t> out;
        mesh.GetIndices(subMesh, out);
        return out;
    }
};
}
using namespace MeshCombinerTestsDetail;

// Empty and all-invalid lists: no vertices, only positions; merging leaves
// one empty submesh, not merging one per instance.
TEST_F(MeshCombinerTest, EmptyAndInvalidListsLeaveAnEmptyMeshWithItsSubmeshes)
{
    Mesh* tri = Triangle("Tri");
    struct Row
    {
        std::vector<MeshCombineEntry> entries;
        bool merge;
        int subMeshes;
    };
    const Row rows[] = {
        {{}, true, 1},
        {{}, false, 0},
        {{Entry(nullptr), Entry(tri, 5)}, true, 1},
        {{Entry(nullptr), Entry(tri, 5)}, false, 2},
    };
    for (const Row& row : rows)
    {
        Mesh* target = Triangle("Target");
        LogCapture log;
        CombineMeshes(row.entries, *target, row.merge, true);
        EXPECT_EQ(target->GetVertexCount(), 0u);
        EXPECT_EQ(target->GetAvailableChannels(), kPos);
        ASSERT_EQ(target->GetSubMeshCount(), row.subMeshes) << row.entries.size() << " " << row.merge;
        for (int i = 0; i < row.subMeshes; ++i)
            EXPECT_EQ(target->GetSubMesh(i).indexCount, 0u);
        if (!row.entries.empty())
        {
            EXPECT_TRUE(log.Text().find("Combine mesh instance 0 is null.") != std::string::npos) << log.Text();
            EXPECT_TRUE(log.Text().find("Submesh index 5 is invalid for mesh Tri.") != std::string::npos);
        }
    }
}

TEST_F(MeshCombinerTest, UnreadableMeshesAndTheTargetAmongItsInputsAreRefusedUnchanged)
{
    struct Row
    {
        const char* message;
        int which; // 0 target unreadable, 1 source unreadable, 2 target in the input
    };
    const Row rows[] = {
        {"Cannot combine into mesh that does not allow access: Target", 0},
        {"Cannot combine mesh that does not allow access: Locked", 1},
        {"Cannot combine into a mesh that is also in the CombineInstances input: Target", 2},
    };
    for (const Row& row : rows)
    {
        MeshErrors().clear();
        Mesh* target = Triangle("Target");
        Mesh* locked = Triangle("Locked");
        locked->SetIsReadable(row.which != 1);
        target->SetIsReadable(row.which != 0);
        std::vector<MeshCombineEntry> entries = {Entry(Triangle("Free")), Entry(locked)};
        if (row.which == 2)
            entries.push_back(Entry(target));
        CombineMeshes(entries, *target, true, true);
        ASSERT_EQ(MeshErrors().size(), 1u) << row.message;
        EXPECT_EQ(MeshErrors()[0], row.message);
        EXPECT_EQ(target->GetVertexCount(), 3u);
    }
}

// One mesh twice with different submeshes: its vertices twice, each copy
// with only its own submesh's triangles after the earlier vertices.
TEST_F(MeshCombinerTest, AMeshListedTwiceGivesEachCopyItsOwnSubmesh)
{
    Mesh* two = Triangle("Two", true);
    Mesh* target = NewMesh();
    CombineMeshes({Entry(two, 0), Entry(two, 1)}, *target, false, true);
    EXPECT_EQ(target->GetVertexCount(), 6u);
    ASSERT_EQ(target->GetSubMeshCount(), 2);
    EXPECT_EQ(Indices(*target, 0), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Indices(*target, 1), (std::vector<int32_t>{5, 4, 3}));

    CombineMeshes({Entry(two, 0), Entry(two, 1)}, *target, true, true);
    ASSERT_EQ(target->GetSubMeshCount(), 1);
    EXPECT_EQ(Indices(*target, 0), (std::vector<int32_t>{0, 1, 2, 5, 4, 3}));
}

// A mirroring matrix reverses the winding and mirrors positions while the
// tangent keeps its w; without matrices positions stay but the winding still
// follows the determinant.
TEST_F(MeshCombinerTest, AMirroredInstanceIsWoundTheOtherWay)
{
    Mesh* tri = Triangle("Tri");
    const float tangents[12] = {1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1};
    tri->SetTangents(tangents, 3);
    MeshCombineEntry mirrored = Entry(tri);
    mirrored.transform.SetScale(Vector3f(-1, 1, 1));
    mirrored.transform.SetPosition(Vector3f(0, 0, 5));
    for (bool useMatrices : {true, false})
    {
        Mesh* target = NewMesh();
        CombineMeshes({Entry(tri), mirrored}, *target, true, useMatrices);
        EXPECT_EQ(Indices(*target, 0), (std::vector<int32_t>{0, 1, 2, 5, 4, 3})) << useMatrices;
        const Vector3f p = Positions(*target)[4];
        const Vector4f t = Read<Vector4f>(*target, kShaderChannelTangent, 4);
        if (useMatrices)
        {
            EXPECT_EQ(p, Vector3f(-1, 0, 5));
            EXPECT_EQ(Vector3f(t.x, t.y, t.z), Vector3f(-1, 0, 0));
        }
        else
        {
            EXPECT_EQ(p, Vector3f(1, 0, 0));
            EXPECT_EQ(Vector3f(t.x, t.y, t.z), Vector3f(1, 0, 0));
        }
        EXPECT_EQ(t.w, 1.0f);
    }
}

TEST_F(MeshCombinerTest, NormalsStayUnitUnderUniformScaleAndAreRenormalisedOtherwise)
{
    Mesh* tri = Triangle("Tri");
    const float h = std::sqrt(0.5f);
    const Vector3f normals[3] = {{h, h, 0}, {h, h, 0}, {h, h, 0}};
    tri->SetNormals(normals, 3);
    struct Row
    {
        Vector3f scale;
        Vector3f normal;
    };
    // Under (2, 1, 1) the inverse transpose halves x: (0.5, 1, 0) / |.|.
    const float l = std::sqrt(1.25f);
    const Row rows[] = {
        {{1, 1, 1}, {h, h, 0}},
        {{2, 2, 2}, {h, h, 0}},
        {{2, 1, 1}, {0.5f / l, 1.0f / l, 0}},
    };
    for (const Row& row : rows)
    {
        MeshCombineEntry e = Entry(tri);
        e.transform.SetScale(row.scale);
        Mesh* target = NewMesh();
        CombineMeshes({e}, *target, true, true);
        const Vector3f n = Read<Vector3f>(*target, kShaderChannelNormal, 0);
        EXPECT_NEAR(n.x, row.normal.x, 1e-6f) << row.scale.x << "," << row.scale.y;
        EXPECT_NEAR(n.y, row.normal.y, 1e-6f);
        EXPECT_NEAR(Positions(*target)[1].x, row.scale.x, 1e-6f);
    }
}

// Missing channels take their defaults: white colours, (0, 1, 0) normals;
// the lightmap set appears only when an instance has one or moves it.
TEST_F(MeshCombinerTest, MissingChannelsTakeDefaultsAndTheLightmapSetOnlyWhenNeeded)
{
    Mesh* plain = Triangle("Plain");
    Mesh* coloured = Triangle("Coloured");
    const uint32_t red[3] = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};
    coloured->SetColors32(red, 3);
    const Vector2f uv[3] = {{0, 0}, {1, 0}, {0, 1}};
    coloured->SetUV(0, uv, 3);

    Mesh* target = NewMesh();
    CombineMeshes({Entry(plain), Entry(coloured)}, *target, true, true);
    EXPECT_EQ(Read<uint32_t>(*target, kShaderChannelColor, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Read<uint32_t>(*target, kShaderChannelColor, 3), 0xFF0000FFu);
    EXPECT_EQ(Read<Vector2f>(*target, kShaderChannelTexCoord0, 1), Vector2f(0, 0));
    EXPECT_EQ(target->GetAvailableChannels() & kUV2, 0u) << "identity tiling everywhere: no lightmap set";

    MeshCombineEntry tiled = Entry(coloured);
    tiled.lightmapTilingOffset = Vector4f(2, 4, 0.5f, 0.25f);
    CombineMeshes({Entry(plain), tiled}, *target, true, true);
    ASSERT_NE(target->GetAvailableChannels() & kUV2, 0u);
    EXPECT_EQ(Read<Vector2f>(*target, kShaderChannelTexCoord1, 0), Vector2f(0, 0)) << "no set at all gives (0, 0)";
    EXPECT_EQ(Read<Vector2f>(*target, kShaderChannelTexCoord1, 4), Vector2f(2.5f, 0.25f)) << "the first set, scaled";
    EXPECT_EQ(Read<Vector2f>(*target, kShaderChannelTexCoord1, 5), Vector2f(0.5f, 4.25f));
}

TEST_F(MeshCombinerTest, TheSecondSkinsBonesFollowTheFirstsBindPoses)
{
    auto skinned = [&](const char* name, int bones) {
        Mesh* mesh = Triangle(name);
        std::vector<Matrix4x4f> poses(static_cast<size_t>(bones));
        for (int b = 0; b < bones; ++b)
            poses[size_t(b)].SetTranslate(Vector3f(float(b), 0, 0));
        mesh->SetBindposes(poses.data(), uint32_t(bones));
        BoneInfluence influence[3];
        for (int v = 0; v < 3; ++v)
        {
            influence[v].weight[0] = 1.0f;
            influence[v].boneIndex[0] = v % bones;
        }
        mesh->SetBoneWeights(influence, 3);
        return mesh;
    };
    Mesh* target = NewMesh();
    CombineMeshes({Entry(skinned("A", 2)), Entry(Triangle("Rigid")), Entry(skinned("B", 3))}, *target, true, true);
    const std::vector<BoneInfluence>& skin = target->GetSkin();
    ASSERT_EQ(skin.size(), 9u);
    EXPECT_EQ(skin[1].boneIndex[0], 1);
    EXPECT_EQ(skin[3].weight[0], 0.0f) << "a mesh without skin gives zeroed influences";
    EXPECT_EQ(skin[8].boneIndex[0], 2 + 2);
    ASSERT_EQ(target->GetBindPose().size(), 5u);
    EXPECT_EQ(target->GetBindPose()[4].GetPosition(), Vector3f(2, 0, 0));
}

// The static batching halves: each element's triangles start at its own
// vertex offset; an offset past the merged vertices is refused by the
// index check, and an index that 16 bits cannot hold leaves its element
// out instead of wrapping onto another vertex.
TEST_F(MeshCombinerTest, StaticBatchIndicesFollowTheirOffsetsWithinSixteenBits)
{
    Mesh* tri = Triangle("Tri");
    Mesh* merged = NewMesh();
    CombineMeshVertices({Entry(tri), Entry(tri)}, "Batch", *merged, true);
    EXPECT_STREQ(merged->GetName(), "Batch");
    MeshCombineEntry second = Entry(tri);
    second.vertexOffset = 3;
    MeshCombineEntry beyond = Entry(tri);
    beyond.vertexOffset = 4;
    CombineMeshIndices({Entry(tri), second, beyond}, *merged, false, true);
    ASSERT_EQ(merged->GetSubMeshCount(), 3);
    EXPECT_EQ(Indices(*merged, 1), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(merged->GetSubMesh(2).indexCount, 0u);
    ASSERT_EQ(MeshErrors().size(), 1u);
    EXPECT_EQ(MeshErrors()[0], "Failed setting triangles. Some indices are referencing out of bounds vertices.");

    // 40000 + 40000 vertices: a warning, and the second mesh's triangles,
    // which reach past 65535, are left out.
    MeshErrors().clear();
    std::vector<Vector3f> many(40000, Vector3f(0, 0, 0));
    Mesh* big = NewMesh(many, {0, 1, 2, 39997, 39998, 39999});
    Mesh* target = NewMesh();
    LogCapture log;
    CombineMeshes({Entry(big), Entry(big)}, *target, false, true);
    EXPECT_EQ(target->GetVertexCount(), 80000u);
    EXPECT_TRUE(log.Text().find("has 80000 vertices; its 16-bit indices reach only the first 65536") != std::string::npos)
        << log.Text();
    EXPECT_EQ(Indices(*target, 0), (std::vector<int32_t>{0, 1, 2, 39997, 39998, 39999}));
    EXPECT_EQ(target->GetSubMesh(1).indexCount, 0u);
    ASSERT_EQ(MeshErrors().size(), 1u);
    EXPECT_NE(MeshErrors()[0].find("the triangles of mesh '' are left out"), std::string::npos) << MeshErrors()[0];
}
