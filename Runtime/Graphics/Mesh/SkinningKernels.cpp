/*
 * Runs vertices through matrices in three ways: skinning by blended bones, batching by one matrix,
 * and expanding sprites. The skinning entries only fix the layout and hand over to the shared
 * SkinLoop, while the batch and sprite loops use the two small transform helpers here. Template
 * arguments settle the layout of each variant, so no loop tests it per vertex. Batch and sprite
 * output is packed: the target pointer moves on by the bytes just written, whatever the source
 * stride.
 */
#include "Runtime/Graphics/Mesh/SkinningKernels.h"

namespace
{
// Derives the vertex count from the byte range: 120 bytes at stride 40 are 3 vertices, and a
// partial vertex at the end is dropped. Offsets 12 and 24 are passed in every case, but SkinLoop
// uses them only when the matching flag is set.
template<int Bones, bool Normals, bool Tangents>
void Packed(const Matrix4x4f* bones, const void* begin, const void* end, const void* influences, void* target)
{
    constexpr int stride = Tangents ? 40 : Normals ? 24 : 12;
    const uint8_t* first = static_cast<const uint8_t*>(begin);
    const int count = int((static_cast<const uint8_t*>(end) - first) / stride);
    SkinningDetail::SkinLoop<Bones, Normals, Tangents>(bones, first, stride, count,
        static_cast<const uint8_t*>(influences), static_cast<uint8_t*>(target), stride, 12, 24);
}

// The matrix is stored by columns, with the translation in m[12] to m[14]; the bottom row is
// ignored and there is no divide by w. An identity matrix with m[12] = 5 takes (1, 2, 3) to (6, 2,
// 3).
inline void TransformPoint(const float* m, const float* p, float* out)
{
    const float r[3] = {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12], m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
        m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
    // The result is complete before it is stored, so out may be the same memory as p.
    std::memcpy(out, r, 12);
}

// Leaves out the translation, so moving an object does not turn its normals or tangents. Lengths
// change with the matrix's scale.
inline void TransformDirection(const float* m, const float* d, float* out)
{
    const float r[3] = {m[0] * d[0] + m[4] * d[1] + m[8] * d[2], m[1] * d[0] + m[5] * d[1] + m[9] * d[2],
        m[2] * d[0] + m[6] * d[1] + m[10] * d[2]};
    std::memcpy(out, r, 12);
}

// A target vertex holds the position, the normal for groups 1 and 2, the copied words, then the
// tangent for group 2. Group 2 with 3 words writes 12 + 12 + 12 + 16 = 52 bytes, and the target
// needs room for that many per vertex.
template<int Group, int Words>
void BatchTransform(const void* begin, const void* end, const void* copyBegin, const Matrix4x4f& matrix, void* target,
    int stride, const void* tangentBegin)
{
    const float* m = matrix.m_Data;
    const uint8_t* source = static_cast<const uint8_t*>(begin);
    const uint8_t* copy = static_cast<const uint8_t*>(copyBegin);
    // Read only in group 2, so it may be null for the others; likewise copyBegin is not read when
    // Words is 0.
    const uint8_t* tangent = static_cast<const uint8_t*>(tangentBegin);
    uint8_t* out = static_cast<uint8_t*>(target);
    // The end must lie a whole number of strides past the first position, or the last vertex is
    // lost to the division.
    const int count = int((static_cast<const uint8_t*>(end) - source) / stride);
    for (int v = 0; v < count; ++v)
    {
        // One offset serves all three source pointers, so positions, copied words and tangents
        // must share the same stride.
        const size_t at = size_t(v) * size_t(stride);
        float p[6];
        // Position and normal are fetched in one read, which requires the normal to follow the
        // position directly.
        std::memcpy(p, source + at, Group >= 1 ? 24 : 12);
        TransformPoint(m, p, reinterpret_cast<float*>(out));
        out += 12;
        if constexpr (Group >= 1)
        {
            float n[3];
            TransformDirection(m, p + 3, n);
            std::memcpy(out, n, 12);
            out += 12;
        }
        if constexpr (Words > 0)
        {
            std::memcpy(out, copy + at, size_t(Words) * 4);
            out += Words * 4;
        }
        if constexpr (Group == 2)
        {
            float g[4];
            std::memcpy(g, tangent + at, 16);
            float r[4];
            TransformDirection(m, g, r);
            // The w component is not part of the direction, so it bypasses the matrix.
            r[3] = g[3];
            std::memcpy(out, r, 16);
            out += 16;
        }
    }
}

template<bool Normal, bool Tangent>
void SpriteTransform(const void* begin, const void* end, const Matrix4x4f& matrix, void* target, uint32_t color)
{
    const float* m = matrix.m_Data;
    const uint8_t* source = static_cast<const uint8_t*>(begin);
    const int count = int((static_cast<const uint8_t*>(end) - source) / 20);
    // Sprite vertices carry no normal or tangent, so both come from the matrix, once for the whole
    // run. They are not normalised and keep the matrix's scale. The identity gives normal (0, 0,
    // -1) and tangent (1, 0, 0, -1).
    const float normal[3] = {-m[8], -m[9], -m[10]};
    const float tangent[4] = {m[0], m[1], m[2], -1.0f};
    uint8_t* out = static_cast<uint8_t*>(target);
    for (int v = 0; v < count; ++v)
    {
        const uint8_t* s = source + size_t(v) * 20;
        float p[3];
        std::memcpy(p, s, 12);
        TransformPoint(m, p, reinterpret_cast<float*>(out));
        out += 12;
        if constexpr (Normal)
        {
            std::memcpy(out, normal, 12);
            out += 12;
        }
        // The colour goes in as its four bytes in memory order, ahead of the UV, which sits at
        // byte 12 of the source vertex.
        std::memcpy(out, &color, 4);
        out += 4;
        std::memcpy(out, s + 12, 8);
        out += 8;
        if constexpr (Tangent)
        {
            std::memcpy(out, tangent, 16);
            out += 16;
        }
    }
}
}

// These nine give the template instances ordinary names, from which RunVectorized builds its table
// by bone count and attributes.
void SkinPositions1(const Matrix4x4f* b, const void* s, const void* e, const void* i, void* t) { Packed<1, false, false>(b, s, e, i, t); }
void SkinPositionsNormals1(const Matrix4x4f* b, const void* s, const void* e, const void* i, void* t) { Packed<1, true, false>(b, s, e, i, t); }
void SkinPositionsNormalsTangents1(const Matrix4x4f* b, const void* s, const void* e, const void* i, void* t) { Packed<1, true, true>(b, s, e, i, t); }
void SkinPositions2(const Matrix4x4f* b, const void* s, const void* e, const void* i, void* t) { Packed<2, false, false>(b, s, e, i, t); }
void SkinPositionsNormals2(const Matrix4x4f* b, const void* s, const void* e, const void* i, void* t) { Packed<2, true, false>(b, s, e, i, t); }
void SkinPositionsNormalsTangents2(const Matrix4x4f* b, const void* s, const void* e, const void* i, void* t) { Packed<2, true, true>(b, s, e, i, t); }
void SkinPositions4(const Matrix4x4f* b, const void* s, const void* e, const void* i, void* t) { Packed<4, false, false>(b, s, e, i, t); }
void SkinPositionsNormals4(const Matrix4x4f* b, const void* s, const void* e, const void* i, void* t) { Packed<4, true, false>(b, s, e, i, t); }
void SkinPositionsNormalsTangents4(const Matrix4x4f* b, const void* s, const void* e, const void* i, void* t) { Packed<4, true, true>(b, s, e, i, t); }

// The order must stay group by group with the word count rising, since callers compute the index:
// group 1 with 2 words is 6 * 1 + 2 = 8, BatchTransform<1, 2>.
const VertexTransformKernel VertexTransformKernels[18] = {
    &BatchTransform<0, 0>, &BatchTransform<0, 1>, &BatchTransform<0, 2>, &BatchTransform<0, 3>, &BatchTransform<0, 4>,
    &BatchTransform<0, 5>, &BatchTransform<1, 0>, &BatchTransform<1, 1>, &BatchTransform<1, 2>, &BatchTransform<1, 3>,
    &BatchTransform<1, 4>, &BatchTransform<1, 5>, &BatchTransform<2, 0>, &BatchTransform<2, 1>, &BatchTransform<2, 2>,
    &BatchTransform<2, 3>, &BatchTransform<2, 4>, &BatchTransform<2, 5>,
};

// The three variants write 24, 36 and 52 bytes per vertex, and the target must be sized to match.
void TransformSpriteVertices(const void* s, const void* e, const Matrix4x4f& m, void* t, uint32_t c) { SpriteTransform<false, false>(s, e, m, t, c); }
void TransformSpriteVerticesWithNormal(const void* s, const void* e, const Matrix4x4f& m, void* t, uint32_t c) { SpriteTransform<true, false>(s, e, m, t, c); }
void TransformSpriteVerticesWithNormalTangent(const void* s, const void* e, const Matrix4x4f& m, void* t, uint32_t c) { SpriteTransform<true, true>(s, e, m, t, c); }
