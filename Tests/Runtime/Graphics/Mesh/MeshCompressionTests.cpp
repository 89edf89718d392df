// Compressed meshes: the bit packing's quantisation bounds, a cube stored at
// each level and read back through the mesh's transfers, bone weights in
// 31ths, and damaged packed data refused before anything is decoded.
#include "Runtime/Graphics/Mesh/MeshCompression.h"

#include "Runtime/Graphics/Mesh/MeshPrimitives.h"
#include "Tests/Runtime/Graphics/Mesh/MeshTestSupport.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <cmath>
#include <vector>

namespace MeshCompressionTestsDetail
{
// Drives the packers directly and through whole meshes: values are quantised into bit vectors,
// decoded again and compared within the error that the bit count allows. One helper writes a mesh
// to bytes and reads them into a second mesh, so the compression level must be set on the source
// before the call. The other helper copies a vertex channel into a plain float array, which lets
// source and copy be compared whatever their stride. The last test alters single fields of a valid
// packed mesh and expects decoding to stop with one error and an empty target.
Mesh* ReadBack(Mesh& source, Mesh& target)
{
    const TransferTestSupport::Bytes bytes = TransferTestSupport::WriteBytes(TransferFlags(0),
        [&](BinaryWriteTransfer& t) { source.VirtualTransferWrite(t); });
    TransferTestSupport::ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { target.VirtualTransferRead(t); });
    return &target;
}

// Steps through the channel by its stride, since other channels may lie between its values. It
// copies raw floats, so the channel must be stored as floats and have at least the given number of
// components. A channel that is absent has a null pointer and yields zeros, with the full length
// kept.
std::vector<float> Channel(const Mesh& mesh, int channel, int components)
{
    std::vector<float> out(size_t(mesh.GetVertexCount()) * size_t(components));
    StrideIterator it = mesh.GetVertexData().GetChannelBegin(channel);
    for (uint32_t v = 0; it.pointer != nullptr && v < mesh.GetVertexCount(); ++v)
        std::memcpy(&out[size_t(v) * size_t(components)], it.pointer + size_t(v) * size_t(it.stride),
            sizeof(float) * size_t(components));
    return out;
}
} // namespace MeshCompressionTestsDetail
using namespace MeshCompressionTestsDetail;

TEST(MeshCompression, FloatsTruncateWithinOneStepAndEqualValuesStayExact)
{
    std::vector<float> values;
    // The 101 values run from -2 to 3.37, a range of 5.37, so with 10 bits one step is 5.37 /
    // 1023, about 0.0052.
    for (int i = 0; i <= 100; ++i)
        values.push_back(-2.0f + 0.0537f * float(i));
    PackedBitVector packed;
    MeshCompression::EncodeFloats(packed, values.data(), 1, 4, int(values.size()), 10, false);
    EXPECT_EQ(packed.bitSize, 10);
    // Bits are packed without gaps and only the end is rounded up to a byte: 101 x 10 = 1010 bits
    // take 127 bytes.
    EXPECT_EQ(packed.data.size(), (values.size() * 10 + 7) / 8);
    std::vector<float> decoded(values.size());
    MeshCompression::DecodeFloats(packed, decoded.data(), 1, 4, 0, -1);
    const float step = packed.range / 1023.0f;
    for (size_t i = 0; i < values.size(); ++i)
    {
        // Encoding truncates, so a decoded value may lie up to one step below its source but not
        // above it. The 1e-5 only absorbs float rounding.
        EXPECT_LE(decoded[i], values[i] + 1e-5f);
        EXPECT_GE(decoded[i], values[i] - step - 1e-5f);
    }

    // Equal values have a range of zero, so there is no step to lose precision in and the value
    // must come back exactly.
    const float same[3] = {0.25f, 0.25f, 0.25f};
    MeshCompression::EncodeFloats(packed, same, 1, 4, 3, 8, true);
    MeshCompression::DecodeFloats(packed, decoded.data(), 1, 4, 0, -1);
    EXPECT_EQ(decoded[2], 0.25f);
    // A range below 1 lowers the bit count when widened by range.
    const float small[2] = {0.0f, 0.25f};
    // 0.25 is two halvings below 1, so two of the 8 bits can go while the step stays about as
    // fine: 6 remain.
    MeshCompression::EncodeFloats(packed, small, 1, 4, 2, 8, true);
    EXPECT_EQ(packed.bitSize, 6);

    const uint32_t ints[4] = {0, 5, 3, 8};
    // The bit count follows the largest value: 8 is 1000 in binary and needs 4 bits, where 5 alone
    // would fit in 3. Integers come back without loss.
    MeshCompression::EncodeIntegers(packed, ints, 4);
    EXPECT_EQ(packed.bitSize, 4);
    uint32_t back[4];
    MeshCompression::DecodeIntegers(packed, back);
    EXPECT_EQ(back[3], 8u);
}

TEST_F(MeshTest, CompressedCubesReadBackCloseToTheOriginal)
{
    for (int level = 1; level <= 3; ++level)
    {
        Mesh* source = NewMesh();
        ASSERT_TRUE(BuildPrimitiveMesh(*source, "cube"));
        source->SetMeshCompression(level);
        Mesh* copy = ReadBack(*source, *NewMesh());
        ASSERT_EQ(copy->GetVertexCount(), source->GetVertexCount()) << level;
        // Indices are packed as integers, so the buffers must match byte for byte at each level.
        // The float channels below are only compared within a tolerance.
        EXPECT_EQ(copy->GetIndexBuffer(), source->GetIndexBuffer()) << level;
        // Level 3 gets the looser bound for positions, about 0.002 against about 0.000015 for
        // levels 1 and 2. Normals and texture coordinates are held to one bound at all three
        // levels.
        const float tolerance = level == 3 ? 2.0f / 1023.0f : 1.0f / 65535.0f;
        const std::vector<float> p0 = Channel(*source, kShaderChannelVertex, 3), p1 = Channel(*copy, kShaderChannelVertex, 3);
        for (size_t i = 0; i < p0.size(); ++i)
            EXPECT_NEAR(p1[i], p0[i], tolerance) << level;
        const std::vector<float> n0 = Channel(*source, kShaderChannelNormal, 3), n1 = Channel(*copy, kShaderChannelNormal, 3);
        for (size_t i = 0; i < n0.size(); ++i)
            EXPECT_NEAR(n1[i], n0[i], 0.05f) << level;
        const std::vector<float> u0 = Channel(*source, kShaderChannelTexCoord0, 2), u1 = Channel(*copy, kShaderChannelTexCoord0, 2);
        for (size_t i = 0; i < u0.size(); ++i)
            EXPECT_NEAR(u1[i], u0[i], 1.0f / 255.0f) << level;
    }
    EXPECT_TRUE(MeshErrors().empty());
}

TEST_F(MeshTest, HalfFloatNormalsAreConvertedBeforePacking)
{
    // Stream-compressed meshes keep half-float normals; the packer reads
    // floats, so they are converted first rather than read as raw bytes.
    Mesh* source = NewMesh();
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal);
    VertexData& data = source->GetVertexData();
    // The compressed channel format is what makes this layout store normals as half floats;
    // positions are still written as three full floats.
    ASSERT_TRUE(data.Resize(3, mask, kVertexStreamsDefault, kVertexChannelsCompressed));
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // Four halves per vertex, the fourth being padding. 0x3C00 is 1.0 and 0xBC00 is -1.0 as a half
    // float, so the normals are (0, 0, 1), (1, 0, 0) and (0, -1, 0).
    const uint16_t halves[12] = {0, 0, 0x3C00, 0, 0x3C00, 0, 0, 0, 0, 0xBC00, 0, 0};
    StrideIterator p = data.GetChannelBegin(kShaderChannelVertex), n = data.GetChannelBegin(kShaderChannelNormal);
    for (int v = 0; v < 3; ++v)
    {
        std::memcpy(p.pointer + v * p.stride, positions + 3 * v, 12);
        std::memcpy(n.pointer + v * n.stride, halves + 4 * v, 8);
    }
    CompressedMesh packed;
    Mesh::Compress(packed, *source, 1);
    Mesh* copy = NewMesh();
    ASSERT_TRUE(Mesh::Decompress(packed, *copy));
    const std::vector<float> normals = Channel(*copy, kShaderChannelNormal, 3);
    const float expected[9] = {0, 0, 1, 1, 0, 0, 0, -1, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(normals[i], expected[i], 0.01f) << i;
    // Element 3 is the x of vertex 1. It is the top of the position range, which the largest code
    // stands for, so it is compared exactly.
    EXPECT_EQ(Channel(*copy, kShaderChannelVertex, 3)[3], 1.0f);
    EXPECT_TRUE(MeshErrors().empty());
}

TEST_F(MeshTest, CompressedBoneWeightsAreStoredIn31ths)
{
    Mesh* source = NewMesh();
    const Vector3f positions[2] = {{0, 0, 0}, {1, 0, 0}};
    source->SetVertices(positions, 2);
    BoneInfluence skin[2];
    // 0.5 x 31 = 15.5 is truncated to 15, and the second weight takes what is left of 31, which is
    // 16. The pair still sums to one although the inputs were equal.
    skin[0].weight[0] = 0.5f, skin[0].weight[1] = 0.5f, skin[0].boneIndex[0] = 3, skin[0].boneIndex[1] = 7;
    // The first three weights truncate to 12, 9 and 6 (from 12.4, 9.3 and 6.2), which leaves 31 -
    // 27 = 4 for the fourth.
    skin[1].weight[0] = 0.4f, skin[1].weight[1] = 0.3f, skin[1].weight[2] = 0.2f, skin[1].weight[3] = 0.1f;
    for (int k = 0; k < 4; ++k)
        skin[1].boneIndex[k] = k + 1;
    ASSERT_TRUE(source->SetBoneWeights(skin, 2));
    source->SetMeshCompression(2);
    Mesh* copy = ReadBack(*source, *NewMesh());
    ASSERT_EQ(copy->GetSkin().size(), 2u);
    const BoneInfluence& a = copy->GetSkin()[0];
    EXPECT_FLOAT_EQ(a.weight[0], 15.0f / 31.0f);
    EXPECT_FLOAT_EQ(a.weight[1], 16.0f / 31.0f);
    EXPECT_EQ(a.boneIndex[1], 7);
    // Four weights: three stored, the fourth the remainder.
    const BoneInfluence& b = copy->GetSkin()[1];
    EXPECT_FLOAT_EQ(b.weight[0], 12.0f / 31.0f);
    EXPECT_FLOAT_EQ(b.weight[3], 31.0f / 31.0f - (12.0f + 9.0f + 6.0f) / 31.0f);
    EXPECT_EQ(b.boneIndex[3], 4);
}

TEST_F(MeshTest, DamagedCompressedDataIsRefusedBeforeDecoding)
{
    Mesh* source = NewMesh();
    ASSERT_TRUE(BuildPrimitiveMesh(*source, "cube"));
    CompressedMesh packed;
    Mesh::Compress(packed, *source, 2);
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*damage)(CompressedMesh&);
    };
    const Case cases[] = {
        {"more bits than 32", [](CompressedMesh& c) { c.members[0].bitSize = 40; }},
        {"items past the bytes", [](CompressedMesh& c) { c.members[9].numItems *= 4; }},
        {"positions not in threes", [](CompressedMesh& c) { c.members[0].numItems -= 1; }},
        {"normals of another count", [](CompressedMesh& c) { c.members[3].numItems -= 2; }},
        {"indices wider than 16 bits", [](CompressedMesh& c) { c.members[9].bitSize = 17; }},
        {"zero-bit bind poses without end",
            [](CompressedMesh& c) {
                // Items of zero bits need no bytes, so comparing the count with the data size
                // cannot bound it. The count below is a multiple of 16, so it also passes as whole
                // matrices.
                c.members[2].bitSize = 0;
                c.members[2].numItems = 0xFFFFFFF0u;
            }},
        {"zero-bit indices without end",
            [](CompressedMesh& c) {
                c.members[9].bitSize = 0;
                // 4294967295 is divisible by 3, so a check for whole triangles would not stop this
                // count either.
                c.members[9].numItems = 0xFFFFFFFFu;
            }},
    };
    for (const Case& c : cases)
    {
        // Each case damages its own copy, so the faults do not add up and the packed original
        // stays valid for the final check.
        CompressedMesh damaged = packed;
        c.damage(damaged);
        MeshErrors().clear();
        Mesh* target = NewMesh();
        EXPECT_FALSE(Mesh::Decompress(damaged, *target)) << c.what;
        EXPECT_EQ(target->GetVertexCount(), 0u) << c.what;
        ASSERT_EQ(MeshErrors().size(), 1u) << c.what;
        EXPECT_NE(MeshErrors()[0].find("damaged compressed data"), std::string::npos);
    }
    // The undamaged data still decodes, which shows that the refusals above come from the damage
    // and not from the packed cube itself.
    Mesh* target = NewMesh();
    EXPECT_TRUE(Mesh::Decompress(packed, *target));
    EXPECT_EQ(target->GetVertexCount(), source->GetVertexCount());
}
