// Skinning arithmetic against a double-precision reference: every bone count
// and packed layout with guard bytes behind the target, the strided loops
// with padded vertices, the matrix products in place, the batch and sprite
// transforms; then the jobs (copy, shapes without bones, shapes then bones)
// and the blend-shape frame rules, and smooth normals.
#include "Runtime/Graphics/Mesh/MeshSkinning.h"
#include "Runtime/Graphics/Mesh/SkinningKernels.h"

#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Graphics/Mesh/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace SkinningTestsDetail
{
// Targets are filled with this byte and made kGuardBytes longer than needed. A kernel that writes
// past the last vertex then leaves a changed byte behind.
constexpr uint8_t kGuard = 0xA5;
constexpr int kGuardBytes = 64;

// Random bones and vertices with the influence records as raw bytes, the way the kernels take
// them. A record is 4 bytes for one bone (the index alone), 16 for two and 32 for four, with all
// weights before all indices.
struct Fixture
{
    std::vector<Matrix4x4f> bones;
    std::vector<float> vertices; // position, normal, tangent (10 floats) per vertex
    std::vector<uint8_t> influences1, influences2, influences4;
    int count = 0;
};

// The same seed repeats the data within one build, but the standard leaves the distribution's
// exact output to the library. Tests therefore compare with Reference, not with stored numbers.
Fixture MakeFixture(int count, int boneCount, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-2.0f, 2.0f);
    Fixture f;
    f.count = count;
    for (int b = 0; b < boneCount; ++b)
    {
        Matrix4x4f m;
        const Quaternionf q = NormalizeSafe(Quaternionf(value(random), value(random), value(random), value(random)));
        // Scaled and translated, so that unrenormalised normals show.
        m.SetTRS(Vector3f(value(random), value(random), value(random)), q, Vector3f(1.5f, 0.5f, 2.0f));
        f.bones.push_back(m);
    }
    for (int v = 0; v < count; ++v)
    {
        for (int k = 0; k < 9; ++k)
            f.vertices.push_back(value(random));
        // The tangent's w alternates between 1 and -1, so a value taken from the neighbouring
        // vertex is noticed.
        f.vertices.push_back(v % 2 == 0 ? 1.0f : -1.0f);
        const int32_t i1 = int32_t(random() % uint32_t(boneCount));
        // Grows the byte array by one record and copies into its tail, which avoids writing typed
        // values through a byte pointer.
        f.influences1.resize(f.influences1.size() + 4);
        std::memcpy(&f.influences1[f.influences1.size() - 4], &i1, 4);
        // Two-bone weights as the mesh derives them; four-bone weights not
        // summing to 1, used as stored.
        const float w2[2] = {0.3f, 0.7f};
        // The modulo keeps indices below boneCount. Both may name the same bone, and then its
        // weights simply add up.
        const int32_t i2[2] = {int32_t(random() % uint32_t(boneCount)), int32_t(random() % uint32_t(boneCount))};
        f.influences2.resize(f.influences2.size() + 16);
        std::memcpy(&f.influences2[f.influences2.size() - 16], w2, 8);
        std::memcpy(&f.influences2[f.influences2.size() - 8], i2, 8);
        // These sum to 1.25, so a kernel that normalised the weights would be off by a factor of
        // 0.8.
        const float w4[4] = {0.5f, 0.25f, 0.125f, 0.375f};
        int32_t i4[4];
        for (int32_t& i : i4)
            i = int32_t(random() % uint32_t(boneCount));
        f.influences4.resize(f.influences4.size() + 32);
        std::memcpy(&f.influences4[f.influences4.size() - 32], w4, 16);
        std::memcpy(&f.influences4[f.influences4.size() - 16], i4, 16);
    }
    return f;
}

// The reference: per-bone transforms summed by weight, in double.
void Reference(const Fixture& f, int bones, int v, double out[10])
{
    const uint8_t* record = bones == 1 ? &f.influences1[size_t(v) * 4]
        : bones == 2                   ? &f.influences2[size_t(v) * 16]
                                       : &f.influences4[size_t(v) * 32];
    // The one-bone record holds no weight, so its single bone counts in full.
    float w[4] = {1, 0, 0, 0};
    int32_t idx[4] = {0, 0, 0, 0};
    if (bones == 1)
        std::memcpy(idx, record, 4);
    else
    {
        std::memcpy(w, record, size_t(bones) * 4);
        std::memcpy(idx, record + bones * 4, size_t(bones) * 4);
    }
    const float* s = &f.vertices[size_t(v) * 10];
    for (int k = 0; k < 9; ++k)
        out[k] = 0.0;
    out[9] = s[9];
    for (int b = 0; b < bones; ++b)
    {
        // The matrix is stored by columns: m[r], m[4 + r] and m[8 + r] make up row r, and m[12 +
        // r] is its translation.
        const float* m = f.bones[size_t(idx[b])].m_Data;
        for (int r = 0; r < 3; ++r)
        {
            out[r] += w[b] * (double(m[r]) * s[0] + double(m[4 + r]) * s[1] + double(m[8 + r]) * s[2] + m[12 + r]);
            // Normals and tangents take no translation and are not renormalised. They use the bone
            // matrix itself, not its inverse transpose, and the kernels are held to the same rule.
            out[3 + r] += w[b] * (double(m[r]) * s[3] + double(m[4 + r]) * s[4] + double(m[8 + r]) * s[5]);
            out[6 + r] += w[b] * (double(m[r]) * s[6] + double(m[4 + r]) * s[7] + double(m[8 + r]) * s[8]);
        }
    }
}

// The fixture's vertices in a layout of `floats` floats per vertex (3, 6 or
// 10) padded to `stride` bytes.
std::vector<uint8_t> Layout(const Fixture& f, int floats, int stride)
{
    // Padding starts out as zero. The stride must be at least floats * 4, or the copy of the last
    // vertex would run past the end.
    std::vector<uint8_t> out(size_t(stride) * size_t(f.count), 0);
    for (int v = 0; v < f.count; ++v)
        std::memcpy(&out[size_t(v) * size_t(stride)], &f.vertices[size_t(v) * 10], size_t(floats) * 4);
    return out;
}
} // namespace SkinningTestsDetail
using namespace SkinningTestsDetail;

TEST(SkinningKernels, EveryBoneCountAndLayoutMatchesTheReferenceAndStopsAtTheLastVertex)
{
    // 37 is odd, so a loop that handles vertices in pairs or fours has one left over and must
    // still get it right.
    const Fixture f = MakeFixture(37, 5, 7);
    struct Case
    {
        int bones;
        int floats;
        SkinKernel kernel;
    };
    const Case cases[] = {
        {1, 3, &SkinPositions1}, {1, 6, &SkinPositionsNormals1}, {1, 10, &SkinPositionsNormalsTangents1},
        {2, 3, &SkinPositions2}, {2, 6, &SkinPositionsNormals2}, {2, 10, &SkinPositionsNormalsTangents2},
        {4, 3, &SkinPositions4}, {4, 6, &SkinPositionsNormals4}, {4, 10, &SkinPositionsNormalsTangents4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bones << " bones, " << c.floats * 4 << "-byte vertices");
        const int stride = c.floats * 4;
        const std::vector<uint8_t> source = Layout(f, c.floats, stride);
        std::vector<uint8_t> target(source.size() + kGuardBytes, kGuard);
        const std::vector<uint8_t>& influences = c.bones == 1 ? f.influences1 : c.bones == 2 ? f.influences2 : f.influences4;
        // The kernel gets the end of the source instead of a vertex count. It has to stop exactly
        // there, as the influences and the target carry no length.
        c.kernel(f.bones.data(), source.data(), source.data() + source.size(), influences.data(), target.data());
        for (int v = 0; v < f.count; ++v)
        {
            double expected[10];
            Reference(f, c.bones, v, expected);
            float got[10];
            std::memcpy(got, &target[size_t(v) * size_t(stride)], size_t(stride));
            // The tolerance is absolute near zero and relative for large values: for an expected 9
            // it is 0.001. A purely relative one would be too strict where terms cancel.
            for (int k = 0; k < c.floats; ++k)
                ASSERT_NEAR(got[k], expected[k], 1e-4 * (1.0 + std::fabs(expected[k]))) << "vertex " << v << " float " << k;
            // The tangent's w is carried over, not computed, so it must match exactly.
            if (c.floats == 10)
                ASSERT_EQ(got[9], f.vertices[size_t(v) * 10 + 9]) << "tangent w is copied";
        }
        for (size_t i = source.size(); i < target.size(); ++i)
            ASSERT_EQ(target[i], kGuard) << "byte " << i - source.size() << " after the last vertex";
    }
}

TEST(SkinningKernels, IdentityBoneReproducesTheSourceAndScaledNormalsStayScaled)
{
    Matrix4x4f bones[2];
    bones[0].SetIdentity();
    bones[1].SetScale(Vector3f(2.0f, 2.0f, 2.0f));
    // These values have exact float forms, so multiplying by the identity loses nothing and the
    // bytes can be compared. A byte comparison also tells -0.0 from 0.0.
    const float source[10] = {1.5f, -2.25f, 3.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, -1.0f};
    const int32_t first = 0, second = 1;
    float out[10];
    SkinPositionsNormalsTangents1(bones, source, source + 10, &first, out);
    EXPECT_EQ(0, std::memcmp(source, out, sizeof(out)));
    // Scaling by 2 turns the unit normal and tangent into length 2, which is what must come out,
    // while w stays -1.
    SkinPositionsNormalsTangents1(bones, source, source + 10, &second, out);
    EXPECT_FLOAT_EQ(out[4], 2.0f) << "normal not renormalised";
    EXPECT_FLOAT_EQ(out[6], 2.0f);
    EXPECT_EQ(out[9], -1.0f);
}

TEST(SkinningKernels, MatrixProductsGiveTheSameResultInPlace)
{
    const Fixture f = MakeFixture(1, 6, 11);
    Matrix4x4f base = f.bones[5];
    // The ranges overlap on purpose in bone 2 but are separate copies, so the in-place call below
    // changes only `a`.
    std::vector<Matrix4x4f> a(f.bones.begin(), f.bones.begin() + 3), b(f.bones.begin() + 2, f.bones.begin() + 5);
    std::vector<Matrix4x4f> separate(3);
    MultiplyMatrixArrayWithBase4x4(&base, a.data(), b.data(), separate.data(), 3);
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
            {
                // Spelled out as base * a * b in double, which fixes the order of the factors as
                // well as the values.
                double e = 0.0;
                for (int k = 0; k < 4; ++k)
                    for (int l = 0; l < 4; ++l)
                        e += double(base.Get(r, k)) * a[size_t(i)].Get(k, l) * b[size_t(i)].Get(l, c);
                ASSERT_NEAR(separate[size_t(i)].Get(r, c), e, 1e-3 * (1.0 + std::fabs(e)));
            }
    // The output is the first input array. Each matrix has to be read in full before its result is
    // stored, or later elements would use values already overwritten.
    MultiplyMatrixArrayWithBase4x4(&base, a.data(), b.data(), a.data(), 3);
    EXPECT_EQ(0, std::memcmp(a.data(), separate.data(), 3 * sizeof(Matrix4x4f)));

    Matrix4x4f p = f.bones[0], q = f.bones[1], out;
    MultiplyMatrices4x4(&p, &q, &out);
    // The same rule for a single product whose left factor is also the output.
    MultiplyMatrices4x4(&p, &q, &p);
    EXPECT_EQ(0, std::memcmp(&p, &out, sizeof(out)));
    Matrix4x4f t = q;
    // A transpose in place must swap pairs; copying one way would lose half of the off-diagonal
    // values.
    TransposeMatrix4x4f(t.m_Data, t.m_Data);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t.Get(r, c), q.Get(c, r));
}

TEST(SkinningKernels, BatchAndSpriteTransformsPackTheirOutput)
{
    Matrix4x4f m;
    m.SetTRS(Vector3f(1, 2, 3), Quaternionf(0, 0, 0, 1), Vector3f(2, 2, 2));
    // Two source vertices of 48 bytes: position, normal, two words, tangent.
    float src[2][12] = {{1, 0, 0, 0, 1, 0, 7, 8, 1, 0, 0, -1}, {0, 1, 0, 0, 0, 1, 9, 10, 0, 1, 0, 1}};
    // Four floats more than the 24 expected, set to a marker. out[24] is the first one past the
    // second vertex.
    std::vector<float> out(2 * 12 + 4, 1234.0f);
    // The end pointer is one past the second vertex. The copied words start at float 6 and the
    // tangent at float 8, both stepping by the same 48 bytes as the position.
    VertexTransformKernels[6 * 2 + 2](&src[0][0], &src[2][0], &src[0][6], m, out.data(), 48, &src[0][8]);
    // Position (1, 0, 0) is doubled and moved by (1, 2, 3) to (3, 2, 3). Normal and tangent are
    // only doubled, and the two words and the tangent's w pass through unchanged.
    const float expected[2][12] = {{3, 2, 3, 0, 2, 0, 7, 8, 2, 0, 0, -1}, {1, 4, 3, 0, 0, 2, 9, 10, 0, 2, 0, 1}};
    for (int v = 0; v < 2; ++v)
        for (int k = 0; k < 12; ++k)
            EXPECT_FLOAT_EQ(out[size_t(v * 12 + k)], expected[v][k]) << v << ":" << k;
    EXPECT_EQ(out[24], 1234.0f);
    // Positions with one copied word: 16 bytes a vertex.
    VertexTransformKernels[1](&src[0][0], &src[2][0], &src[0][6], m, out.data(), 48, nullptr);
    EXPECT_FLOAT_EQ(out[4], 1.0f);
    EXPECT_FLOAT_EQ(out[7], 9.0f);

    // Three position floats and two texture coordinates for each vertex.
    const float sprite[2][5] = {{0, 0, 0, 0.25f, 0.5f}, {1, 1, 0, 1, 1}};
    // An output vertex takes 13 floats, 52 bytes: position, normal, one colour word, two
    // coordinates, tangent. Two of them fill 104 bytes, so packed[104] is the first guard byte.
    std::vector<uint8_t> packed(2 * 52 + 8, kGuard);
    TransformSpriteVerticesWithNormalTangent(sprite, sprite + 2, m, packed.data(), 0xff00ff00u);
    float v1[13];
    std::memcpy(v1, packed.data() + 52, sizeof(v1));
    // x is 1 * 2 + 1 = 3. The normal (0, 0, -1) picks up the matrix's scale of 2 but not its
    // translation.
    EXPECT_FLOAT_EQ(v1[0], 3.0f);
    EXPECT_FLOAT_EQ(v1[5], -2.0f) << "normal is minus the z axis";
    uint32_t color;
    // The colour is a bit pattern sitting among floats, so it is copied out as an integer before
    // comparing.
    std::memcpy(&color, &v1[6], 4);
    EXPECT_EQ(color, 0xff00ff00u);
    EXPECT_FLOAT_EQ(v1[7], 1.0f);
    EXPECT_FLOAT_EQ(v1[9], 2.0f);
    EXPECT_FLOAT_EQ(v1[12], -1.0f);
    EXPECT_EQ(packed[104], kGuard);
}

namespace SkinningTestsDetail
{
// Builds a request without bones or shapes, with equal strides on both sides; tests add what they
// need. Initialising comes first so that it cannot wipe the fields set here. The request holds
// bare pointers, so the buffers must outlive it.
SkinningRequest Request(uint8_t* source, uint8_t* target, int stride, int count)
{
    SkinningRequest r;
    InitSkinningRequest(r);
    r.sourceVertices = source;
    r.targetVertices = target;
    r.sourceStride = r.targetStride = stride;
    r.vertexCount = count;
    return r;
}

// A one-vertex-moving shape data: channel 0 with the given full weights,
// frame k moving vertex 0 by (k + 1, 0, 0) and its normal by (0, k + 1, 0).
BlendShapeData Shapes(const std::vector<float>& fullWeights)
{
    BlendShapeData data;
    for (size_t k = 0; k < fullWeights.size(); ++k)
    {
        BlendShapeVertex delta;
        delta.vertex = Vector3f(float(k + 1), 0, 0);
        delta.normal = Vector3f(0, float(k + 1), 0);
        delta.index = 0;
        data.vertices.push_back(delta);
        MeshBlendShape frame;
        // Frame k owns exactly delta k, so shapes, deltas and full weights all run in step.
        frame.firstVertex = uint32_t(k);
        frame.vertexCount = 1;
        frame.hasNormals = true;
        data.shapes.push_back(frame);
    }
    data.fullWeights = fullWeights;
    MeshBlendShapeChannel channel;
    channel.name = "smile";
    channel.nameHash = 7;
    // One channel takes in all frames, so its count must equal the number of full weights.
    channel.frameCount = int32_t(fullWeights.size());
    data.channels.push_back(channel);
    return data;
}
} // namespace SkinningTestsDetail

TEST(SkinningDispatch, JobsCopyBlendAndSkinAsTheRequestAsks)
{
    // Padded 28-byte vertices (normal at 16): the strided loop, not the kernel.
    const Fixture f = MakeFixture(9, 3, 3);
    // A vertex is 12 bytes of position, 4 of padding and 12 of normal. The gap makes the normal
    // start at 16 and rules out the packed kernels.
    std::vector<uint8_t> source(28 * 9);
    for (int v = 0; v < 9; ++v)
    {
        std::memcpy(&source[size_t(v) * 28], &f.vertices[size_t(v) * 10], 12);
        std::memcpy(&source[size_t(v) * 28 + 16], &f.vertices[size_t(v) * 10 + 3], 12);
    }
    std::vector<uint8_t> target(source.size() + kGuardBytes, kGuard);

    // No bones and no shapes: the bytes as they are.
    SkinningRequest copy = Request(source.data(), target.data(), 28, 9);
    DeformSkinnedMesh(copy);
    EXPECT_EQ(0, std::memcmp(source.data(), target.data(), source.size()));

    // Two bones whose weights do not sum to 1 scale the position.
    SkinningRequest skin = Request(source.data(), target.data(), 28, 9);
    // The offset means something only together with hasNormals, and 16 skips the padding.
    skin.hasNormals = true;
    skin.normalOffset = 16;
    skin.bonesPerVertex = 2;
    std::vector<uint8_t> influences(16 * 9);
    Matrix4x4f bones[1];
    bones[0].SetIdentity();
    for (int v = 0; v < 9; ++v)
    {
        // The weights sum to 0.5 and the bone is the identity, so positions and normals come out
        // at half their size.
        const float w[2] = {0.25f, 0.25f};
        const int32_t i[2] = {0, 0};
        std::memcpy(&influences[size_t(v) * 16], w, 8);
        std::memcpy(&influences[size_t(v) * 16 + 8], i, 8);
    }
    skin.influences = influences.data();
    skin.boneCount = 1;
    skin.boneMatrices = bones;
    DeformSkinnedMesh(skin);
    for (int v = 0; v < 9; ++v)
    {
        float p[3], n[3], pad;
        std::memcpy(p, &target[size_t(v) * 28], 12);
        std::memcpy(&pad, &target[size_t(v) * 28 + 12], 4);
        std::memcpy(n, &target[size_t(v) * 28 + 16], 12);
        EXPECT_FLOAT_EQ(p[0], 0.5f * f.vertices[size_t(v) * 10]);
        EXPECT_FLOAT_EQ(n[2], 0.5f * f.vertices[size_t(v) * 10 + 5]);
    }
    // The strided loop must respect the end of the target just as the kernels do.
    for (size_t i = source.size(); i < target.size(); ++i)
        ASSERT_EQ(target[i], kGuard);

    // Shapes without bones: the blended vertices, no matrix applied.
    const BlendShapeData data = Shapes({100.0f});
    // Half of the full weight 100, so the delta of 1 in x moves vertex 0 by 0.5.
    float weight = 50.0f;
    SkinningRequest shaped = Request(source.data(), target.data(), 28, 9);
    shaped.hasNormals = true;
    shaped.normalOffset = 16;
    shaped.shapeData = &data;
    shaped.shapeWeights = &weight;
    shaped.shapeWeightCount = 1;
    DeformSkinnedMesh(shaped);
    float p0[3];
    std::memcpy(p0, target.data(), 12);
    EXPECT_FLOAT_EQ(p0[0], f.vertices[0] + 0.5f);
    // The target still holds the skinned result from before, so this also shows that the vertices
    // no shape lists are copied anew from the source.
    EXPECT_EQ(0, std::memcmp(source.data() + 28, target.data() + 28, source.size() - 28));

    // Shapes then bones: the blended vertex goes through the bone.
    bones[0].SetTranslate(Vector3f(0, 0, 10));
    shaped.bonesPerVertex = 2;
    shaped.influences = influences.data();
    shaped.boneCount = 1;
    shaped.boneMatrices = bones;
    DeformSkinnedMesh(shaped);
    std::memcpy(p0, target.data(), 12);
    // Blending first gives 0.5 * (x + 0.5); skinning first would give 0.5 * x + 0.5. In z the
    // translation of 10 is weighted too, adding 5.
    EXPECT_FLOAT_EQ(p0[0], 0.5f * (f.vertices[0] + 0.5f));
    EXPECT_FLOAT_EQ(p0[2], 0.5f * (f.vertices[2] + 10.0f));
}

TEST(SkinningDispatch, TheKernelRunsOnlyForPackedLayouts)
{
    float vertex[6] = {1, 2, 3, 0, 0, 1};
    // The seventh float is a marker behind the 24-byte vertex, checked after all three calls.
    float out[7] = {0, 0, 0, 0, 0, 0, 99};
    Matrix4x4f bone;
    bone.SetTranslate(Vector3f(1, 0, 0));
    const int32_t index = 0;
    SkinningRequest r = Request(reinterpret_cast<uint8_t*>(vertex), reinterpret_cast<uint8_t*>(out), 24, 1);
    r.bonesPerVertex = 1;
    r.influences = &index;
    r.boneCount = 1;
    r.boneMatrices = &bone;
    r.hasNormals = true;
    r.normalOffset = 12;
    // Returns whether a kernel took the job. Here position and normal touch, 12 + 12 = 24 bytes,
    // which is the packed two-part layout.
    EXPECT_TRUE(SkinVerticesVectorized(r));
    EXPECT_EQ(out[0], 2.0f);
    EXPECT_EQ(out[5], 1.0f);
    // A normal that does not directly follow the position fits no kernel, so the call must decline
    // and leave the work to the strided loop.
    r.normalOffset = 16;
    EXPECT_FALSE(SkinVerticesVectorized(r));
    r.normalOffset = 12;
    // The kernels come as positions, with normals, or with normals and tangents. Tangents alone
    // match none of them.
    r.hasTangents = true;
    r.hasNormals = false;
    EXPECT_FALSE(SkinVerticesVectorized(r)) << "tangents without normals";
    EXPECT_EQ(out[6], 99.0f);
}

TEST(BlendShapes, FramesByFullWeight)
{
    struct Case
    {
        std::vector<float> fullWeights;
        float weight;
        float dx; // expected position delta
        float dy; // expected normal delta
        bool normals;
    };
    // Frame k moves by k + 1: one frame at 50 and 150 (clamped), two frames
    // at 75 (halfway) and 25 (the first frame at half), past the last frame
    // (the last at 1), a zero full weight (nothing), no normals in the buffer.
    const Case cases[] = {
        {{100.0f}, 50.0f, 0.5f, 0.5f, true},
        {{100.0f}, 150.0f, 1.0f, 1.0f, true},
        {{50.0f, 100.0f}, 75.0f, 0.5f * 1 + 0.5f * 2, 1.5f, true},
        {{50.0f, 100.0f}, 25.0f, 0.5f, 0.5f, true},
        {{50.0f, 100.0f}, 130.0f, 2.0f, 2.0f, true},
        {{0.0f}, 50.0f, 0.0f, 0.0f, true},
        {{100.0f}, 0.0001f, 0.0f, 0.0f, true},
        {{100.0f}, 100.0f, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.fullWeights.size() << " frames at " << c.weight);
        const BlendShapeData data = Shapes(c.fullWeights);
        float source[12] = {1, 1, 1, 0, 0, 0, 5, 5, 5, 0, 0, 0};
        // Left unset, so ApplyBlendShapes has to write both vertices in full, including the one
        // that does not move.
        float target[12];
        SkinningRequest r = Request(reinterpret_cast<uint8_t*>(source), reinterpret_cast<uint8_t*>(target), 24, 2);
        r.hasNormals = c.normals;
        r.normalOffset = 12;
        r.shapeData = &data;
        float weight = c.weight;
        r.shapeWeights = &weight;
        r.shapeWeightCount = 1;
        ApplyBlendShapes(r, reinterpret_cast<uint8_t*>(target));
        EXPECT_FLOAT_EQ(target[0], 1.0f + c.dx);
        // The source normal is zero, so this is the delta alone. In the case without normals the
        // bytes are just copied, and it stays 0 although the shape has a normal delta.
        EXPECT_FLOAT_EQ(target[4], c.dy);
        // Float 6 is the start of vertex 1, and 24 bytes cover its position and normal.
        EXPECT_EQ(0, std::memcmp(source + 6, target + 6, 24)) << "only listed vertices move";
    }
}

TEST(BlendShapes, ChannelLookups)
{
    BlendShapeData data = Shapes({100.0f});
    // A copy of channel 0 that gets its own name and hash, so a lookup that always returned the
    // first channel would fail.
    data.channels.push_back(data.channels[0]);
    data.channels[1].name = "blink";
    data.channels[1].nameHash = 9;
    EXPECT_EQ(data.GetChannelIndex("blink"), 1);
    // Names are compared with their case, and a miss gives -1 for both the name and the hash
    // lookup.
    EXPECT_EQ(data.GetChannelIndex("Blink"), -1);
    EXPECT_EQ(data.GetChannelIndexFromHash(7), 0);
    EXPECT_EQ(data.GetChannelIndexFromHash(8), -1);
    EXPECT_EQ(data.GetChannelName(1), "blink");
    // With two channels, -1 and 2 are the nearest indices outside the range, one on each side.
    EXPECT_EQ(data.GetChannelName(-1), "");
    EXPECT_EQ(data.GetChannelName(2), "");
    data.Clear();
    EXPECT_TRUE(data.IsEmpty());
}

TEST(SkinningDispatch, CalculateNormalsWeighsLargerTrianglesAndLeavesUnusedVerticesZero)
{
    // Vertex 0 is shared by a large triangle in the xy plane (normal +z) and
    // a small one in the xz plane (normal -y); vertex 5 is in no triangle.
    const float positions[6][3] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0.1f, 0, 0}, {0, 0, 0.1f}, {9, 9, 9}};
    // The cross products are (0, 0, 16) for the large triangle and (0, -0.01, 0) for the small
    // one. Their sum, normalised, has y near -0.0006, inside the range checked below. With equal
    // weights y would be near -0.7.
    const int32_t triangles[6] = {0, 1, 2, 0, 3, 4};
    float normals[6][4];
    // Filled with non-zero bytes, so the zeros expected for vertex 5 must really be written.
    std::memset(normals, 0x7f, sizeof(normals));
    // Six vertices and two triangles. Positions step by 12 bytes and normals by 16, so the two
    // strides must not be mixed up.
    CalculateNormals(reinterpret_cast<const uint8_t*>(positions), 12, triangles, 6, 2,
        reinterpret_cast<uint8_t*>(normals), 16);
    EXPECT_GT(normals[0][2], 0.99f);
    EXPECT_LT(normals[0][1], 0.0f);
    EXPECT_GT(normals[0][1], -0.01f);
    // Vertices 1 and 4 each belong to one triangle, so they get its unit normal however small it
    // is.
    EXPECT_FLOAT_EQ(normals[1][2], 1.0f);
    EXPECT_FLOAT_EQ(normals[4][1], -1.0f);
    // No triangle adds to vertex 5, so its sum has length zero. It must stay zero, where dividing
    // by that length would give NaN.
    EXPECT_EQ(normals[5][0], 0.0f);
    EXPECT_EQ(normals[5][1], 0.0f);
    EXPECT_EQ(normals[5][2], 0.0f);
}
