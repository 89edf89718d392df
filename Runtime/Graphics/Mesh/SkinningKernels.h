// The per-vertex arithmetic of skinning and batching, without state: the
// skinning loops for 1, 2 and 4 bones per vertex over packed vertices, the
// batch vertex transforms and the sprite vertex transforms.
//
// Every loop is one plain C++ loop per case, written so the compiler can
// vectorise it; the packed entry points here and the strided loops of the
// skinning dispatch (MeshSkinning.h) run the same template, so both give the
// same results. Bone matrices are blended element by element with the
// weights as stored (never renormalised here); normals and tangents go
// through the blended upper 3x3 without renormalisation; tangent w is copied.
// Each vertex writes exactly its own bytes: nothing after the last target
// vertex is touched. Counts are at least 1. Any thread.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"

#include <cstdint>
#include <cstring>

namespace SkinningDetail
{

// One vertex per record: the blended bone matrix of the record.
template<int Bones>
inline void BlendMatrix(const Matrix4x4f* bones, const uint8_t* record, float m[16])
{
    if constexpr (Bones == 1)
    {
        int32_t index;
        std::memcpy(&index, record, 4);
        std::memcpy(m, bones[index].m_Data, 64);
    }
    else
    {
        float w[Bones];
        int32_t index[Bones];
        std::memcpy(w, record, sizeof(w));
        std::memcpy(index, record + sizeof(w), sizeof(index));
        const float* b0 = bones[index[0]].m_Data;
        for (int e = 0; e < 16; ++e)
            m[e] = b0[e] * w[0];
        for (int k = 1; k < Bones; ++k)
        {
            const float* bk = bones[index[k]].m_Data;
            for (int e = 0; e < 16; ++e)
                m[e] += bk[e] * w[k];
        }
    }
}

constexpr int InfluenceSize(int bones) { return bones == 1 ? 4 : bones == 2 ? 16 : 32; }

// Skins vertexCount vertices: position at byte 0, the normal at normalOffset
// and the tangent at tangentOffset of each source and target vertex.
template<int Bones, bool Normals, bool Tangents>
void SkinLoop(const Matrix4x4f* bones, const uint8_t* source, int sourceStride, int vertexCount, const uint8_t* influences,
    uint8_t* target, int targetStride, int normalOffset, int tangentOffset)
{
    for (int v = 0; v < vertexCount; ++v)
    {
        const uint8_t* s = source + size_t(v) * size_t(sourceStride);
        uint8_t* t = target + size_t(v) * size_t(targetStride);
        float m[16];
        BlendMatrix<Bones>(bones, influences + size_t(v) * InfluenceSize(Bones), m);
        float p[3];
        std::memcpy(p, s, 12);
        const float outP[3] = {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
            m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13], m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
        std::memcpy(t, outP, 12);
        if constexpr (Normals)
        {
            float n[3];
            std::memcpy(n, s + normalOffset, 12);
            const float outN[3] = {m[0] * n[0] + m[4] * n[1] + m[8] * n[2], m[1] * n[0] + m[5] * n[1] + m[9] * n[2],
                m[2] * n[0] + m[6] * n[1] + m[10] * n[2]};
            std::memcpy(t + normalOffset, outN, 12);
        }
        if constexpr (Tangents)
        {
            float g[4];
            std::memcpy(g, s + tangentOffset, 16);
            const float outG[4] = {m[0] * g[0] + m[4] * g[1] + m[8] * g[2], m[1] * g[0] + m[5] * g[1] + m[9] * g[2],
                m[2] * g[0] + m[6] * g[1] + m[10] * g[2], g[3]};
            std::memcpy(t + tangentOffset, outG, 16);
        }
    }
}
}

// Packed skinning loops: (bone matrices, first source vertex, end of the
// source, influence records, first target vertex). Positions only (12 bytes
// a vertex), positions and normals (24) or positions, normals and tangents
// (40); source and target share the layout. Influence records: 1 bone an
// int32 index; 2 bones two floats then two int32; 4 bones four floats then
// four int32.
using SkinKernel = void (*)(const Matrix4x4f* bones, const void* sourceBegin, const void* sourceEnd,
    const void* influences, void* target);

void SkinPositions1(const Matrix4x4f*, const void*, const void*, const void*, void*);
void SkinPositionsNormals1(const Matrix4x4f*, const void*, const void*, const void*, void*);
void SkinPositionsNormalsTangents1(const Matrix4x4f*, const void*, const void*, const void*, void*);
void SkinPositions2(const Matrix4x4f*, const void*, const void*, const void*, void*);
void SkinPositionsNormals2(const Matrix4x4f*, const void*, const void*, const void*, void*);
void SkinPositionsNormalsTangents2(const Matrix4x4f*, const void*, const void*, const void*, void*);
void SkinPositions4(const Matrix4x4f*, const void*, const void*, const void*, void*);
void SkinPositionsNormals4(const Matrix4x4f*, const void*, const void*, const void*, void*);
void SkinPositionsNormalsTangents4(const Matrix4x4f*, const void*, const void*, const void*, void*);

// Batch vertex transforms into a packed target: (first source position, end
// of the source positions, first word to copy, matrix, target, source
// stride, first source tangent or null). Per vertex: the position through
// the matrix; for groups 1 and 2 the normal (12 bytes after the position)
// through the upper 3x3, not rescaled; k words copied unchanged; for group 2
// the tangent's xyz through the 3x3 with w kept. The entry is
// VertexTransformKernels[6 * group + k], group 0 positions, 1 with normals,
// 2 with normals and tangents, k 0 to 5.
using VertexTransformKernel = void (*)(const void* sourceBegin, const void* sourceEnd, const void* copyBegin,
    const Matrix4x4f& matrix, void* target, int sourceStride, const void* tangentBegin);
extern const VertexTransformKernel VertexTransformKernels[18];

// Sprite vertices (position float3, UV float2; 20 bytes) into the batch:
// position through the matrix, the colour word, the UV; the normal is minus
// the matrix's z axis and the tangent its x axis with w -1, the same for
// every vertex.
void TransformSpriteVertices(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f& matrix, void* target,
    uint32_t color);
void TransformSpriteVerticesWithNormal(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f& matrix,
    void* target, uint32_t color);
void TransformSpriteVerticesWithNormalTangent(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f& matrix,
    void* target, uint32_t color);
