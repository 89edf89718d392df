/*
 * Deforms one mesh per request on the CPU. The counts in the request must be set before its
 * scratch block is allocated, and the matrices and weights filled in before DeformSkinnedMesh
 * reads them. That function picks between a plain copy, blend shapes alone, and skinning, with
 * blend shapes going through a temporary buffer when bones follow. Skinning tries the packed
 * kernels first and falls back to the strided loop when they refuse the layout. CalculateNormals
 * stands apart and needs no request.
 */
#include "Runtime/Graphics/Mesh/MeshSkinning.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Mesh/SkinningKernels.h"

#include <cmath>
#include <cstring>

void InitSkinningRequest(SkinningRequest& request)
{
    request = SkinningRequest();
}

bool AllocateSkinningScratch(SkinningRequest& request)
{
    // Cleared first so that every early return leaves null pointers. A block the request still
    // holds is not freed here, so FreeSkinningScratch has to come before a second allocation.
    request.scratchBlock = nullptr;
    request.boneMatrices = nullptr;
    request.shapeWeights = nullptr;
    if (request.boneCount <= 0 && request.shapeWeightCount <= 0)
        return true;
    // Negative counts become 0; cast directly, they would wrap to huge sizes.
    const size_t bones = request.boneCount > 0 ? size_t(request.boneCount) : 0;
    const size_t weights = request.shapeWeightCount > 0 ? size_t(request.shapeWeightCount) : 0;
    // Matrices come first because they need the stricter alignment, and the floats can follow
    // without padding. With 64-byte matrices, 2 bones and 3 weights take 2 * 64 + 3 * 4 = 140
    // bytes, the weights starting at byte 128.
    uint8_t* block = static_cast<uint8_t*>(AllocateWithLabel(
        bones * sizeof(Matrix4x4f) + weights * sizeof(float), 64, kMemSkinning, kAllocateOptionReturnNullIfOutOfMemory,
        __FILE__, __LINE__));
    if (block == nullptr)
        return false;
    request.scratchBlock = block;
    // A count of 0 keeps its pointer null, which DeformSkinnedMesh reads as that stage being
    // absent.
    if (bones != 0)
        request.boneMatrices = reinterpret_cast<Matrix4x4f*>(block);
    if (weights != 0)
        request.shapeWeights = reinterpret_cast<float*>(block + bones * sizeof(Matrix4x4f));
    return true;
}

void FreeSkinningScratch(SkinningRequest& request)
{
    if (request.scratchBlock != nullptr)
        FreeWithLabel(request.scratchBlock, kMemSkinning);
    // Both views point into the freed block, so they are cleared with it; a second call then does
    // nothing.
    request.scratchBlock = nullptr;
    request.boneMatrices = nullptr;
    request.shapeWeights = nullptr;
}

namespace
{
// Turns the request's flags into template arguments once, so the loop does not test them for each
// vertex. Tangents are skinned only along with normals; with tangents alone, just the positions
// are written.
template<int Bones>
void Portable(const SkinningRequest& r, const uint8_t* source)
{
    const uint8_t* influences = static_cast<const uint8_t*>(r.influences);
    if (r.hasNormals && r.hasTangents)
        SkinningDetail::SkinLoop<Bones, true, true>(r.boneMatrices, source, r.sourceStride, r.vertexCount, influences,
            r.targetVertices, r.targetStride, r.normalOffset, r.tangentOffset);
    else if (r.hasNormals)
        SkinningDetail::SkinLoop<Bones, true, false>(r.boneMatrices, source, r.sourceStride, r.vertexCount, influences,
            r.targetVertices, r.targetStride, r.normalOffset, 0);
    else
        SkinningDetail::SkinLoop<Bones, false, false>(r.boneMatrices, source, r.sourceStride, r.vertexCount, influences,
            r.targetVertices, r.targetStride, 0, 0);
}

void RunPortable(const SkinningRequest& r, const uint8_t* source)
{
    switch (r.bonesPerVertex)
    {
        case 1: Portable<1>(r, source); break;
        case 2: Portable<2>(r, source); break;
        case 4: Portable<4>(r, source); break;
        default: break;
    }
}

// Whether the kernels' packed layout holds: position, normal and tangent
// back to back with nothing else, in source and target alike.
bool IsPackedLayout(const SkinningRequest& r)
{
    // 12 bytes of position, 12 of normal and 16 of tangent: 12, 24 or 40. Tangents without normals
    // would also give 40, which is why RunVectorized turns that case away before asking.
    const int stride = r.hasTangents ? 40 : r.hasNormals ? 24 : 12;
    if (r.sourceStride != stride || r.targetStride != stride)
        return false;
    // Offsets count only for attributes the vertices have, so a leftover offset does not rule out
    // the kernels.
    if (r.hasNormals && r.normalOffset != 12)
        return false;
    return !r.hasTangents || r.tangentOffset == 24;
}

// The result tells whether the request was dealt with: false sends DeformSkinnedMesh on to
// RunPortable with the same source.
bool RunVectorized(const SkinningRequest& r, const uint8_t* source)
{
    if (r.hasTangents && !r.hasNormals)
        return false;
    if (!IsPackedLayout(r) || r.vertexCount <= 0)
        return false;
    // Rows go by bones per vertex, columns by attributes. Four bones with normals but no tangents
    // give row 2, column 1: SkinPositionsNormals4.
    static const SkinKernel kKernels[3][3] = {
        {&SkinPositions1, &SkinPositionsNormals1, &SkinPositionsNormalsTangents1},
        {&SkinPositions2, &SkinPositionsNormals2, &SkinPositionsNormalsTangents2},
        {&SkinPositions4, &SkinPositionsNormals4, &SkinPositionsNormalsTangents4},
    };
    const int row = r.bonesPerVertex == 1 ? 0 : r.bonesPerVertex == 2 ? 1 : r.bonesPerVertex == 4 ? 2 : -1;
    if (row < 0)
        return true; // no influence format: nothing is skinned
    const int column = r.hasTangents ? 2 : r.hasNormals ? 1 : 0;
    // Kernels take an end pointer and get the vertex count back by dividing by the packed stride.
    const uint8_t* end = source + size_t(r.sourceStride) * size_t(r.vertexCount);
    kKernels[row][column](r.boneMatrices, source, end, r.influences, r.targetVertices);
    return true;
}
}

// Reads the request's own source vertices, so shape weights have no effect here, unlike in
// DeformSkinnedMesh. Pointers are not checked either; matrices, influences, source and target must
// be set.
bool SkinVerticesVectorized(SkinningRequest& request)
{
    return RunVectorized(request, request.sourceVertices);
}

void SkinVerticesPortable(SkinningRequest& request)
{
    RunPortable(request, request.sourceVertices);
}

void DeformSkinnedMesh(SkinningRequest& request)
{
    SkinningRequest& r = request;
    if (r.sourceVertices == nullptr || r.targetVertices == nullptr || r.vertexCount <= 0)
        return;
    const size_t bytes = size_t(r.sourceStride) * size_t(r.vertexCount);
    // A stage runs only when its count is positive and all its data is present.
    const bool shapes = r.shapeWeightCount > 0 && r.shapeWeights != nullptr && r.shapeData != nullptr;
    const bool bones = r.boneCount > 0 && r.boneMatrices != nullptr && r.influences != nullptr;
    if (!bones && !shapes)
    {
        // The copy is only for requests that ask for neither stage. One with boneCount 30 but null
        // boneMatrices, as after a failed allocation, leaves the target as it was.
        if (r.boneCount == 0 && r.shapeWeightCount == 0)
            std::memmove(r.targetVertices, r.sourceVertices, bytes);
        return;
    }
    const uint8_t* source = r.sourceVertices;
    uint8_t* blended = nullptr;
    if (shapes)
    {
        // With no bones to follow, no temporary is needed; the target then receives vertices at
        // the source stride.
        if (!bones)
        {
            ApplyBlendShapes(r, r.targetVertices);
            return;
        }
        // Blending needs a place of its own because the source must stay unchanged and the target
        // may have another stride.
        blended = static_cast<uint8_t*>(
            AllocateWithLabel(bytes, 16, kMemSkinning, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
        if (blended == nullptr)
            return;
        ApplyBlendShapes(r, blended);
        source = blended;
    }
    // Both paths read from source, which is by now either the original vertices or the blended
    // copy, so the copy can be freed only afterwards.
    if (!RunVectorized(r, source))
        RunPortable(r, source);
    if (blended != nullptr)
        FreeWithLabel(blended, kMemSkinning);
}

// The pointer is untyped, so it must really be a SkinningRequest, and it has to stay alive until
// the job has run.
int SkinningJob(void* request)
{
    DeformSkinnedMesh(*static_cast<SkinningRequest*>(request));
    return 0;
}

// Sums the face normals in the output itself, in three passes: clear, add, normalise. Only 12
// bytes per vertex are written, so normals may be interleaved with other attributes, but they must
// not overlap the positions, which are still read while sums build up.
void CalculateNormals(const uint8_t* positions, int positionStride, const int32_t* triangles, int vertexCount,
    int triangleCount, uint8_t* normals, int normalStride)
{
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    for (int v = 0; v < vertexCount; ++v)
        std::memcpy(normals + size_t(v) * size_t(normalStride), zero, 12);
    auto position = [&](int32_t i) {
        float p[3];
        std::memcpy(p, positions + size_t(i) * size_t(positionStride), 12);
        return Vector3f(p[0], p[1], p[2]);
    };
    for (int t = 0; t < triangleCount; ++t)
    {
        const int32_t i[3] = {triangles[3 * t], triangles[3 * t + 1], triangles[3 * t + 2]};
        // One bad index, negative ones included, drops the whole triangle, so its other corners
        // get nothing from it.
        if (i[0] < 0 || i[1] < 0 || i[2] < 0 || i[0] >= vertexCount || i[1] >= vertexCount || i[2] >= vertexCount)
            continue;
        const Vector3f p0 = position(i[0]);
        const Vector3f p1 = position(i[1]);
        const Vector3f p2 = position(i[2]);
        const Vector3f a(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z);
        const Vector3f b(p2.x - p0.x, p2.y - p0.y, p2.z - p0.z);
        // The cross product's length is twice the triangle's area, which gives the weighting.
        // Corners (0, 0, 0), (1, 0, 0), (0, 1, 0) give (0, 0, 1); swapping the last two gives (0,
        // 0, -1). A degenerate triangle adds zero.
        const float n[3] = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        for (int32_t k : i)
        {
            float* out = reinterpret_cast<float*>(normals + size_t(k) * size_t(normalStride));
            float sum[3];
            std::memcpy(sum, out, 12);
            sum[0] += n[0], sum[1] += n[1], sum[2] += n[2];
            std::memcpy(out, sum, 12);
        }
    }
    for (int v = 0; v < vertexCount; ++v)
    {
        uint8_t* at = normals + size_t(v) * size_t(normalStride);
        float n[3];
        std::memcpy(n, at, 12);
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // A zero sum, from no triangles or from faces that cancel out, stays zero instead of being
        // divided by 0.
        if (length > 0.0f)
        {
            const float inv = 1.0f / length;
            n[0] *= inv, n[1] *= inv, n[2] *= inv;
            std::memcpy(at, n, 12);
        }
    }
}
