// One skinning job and how it runs: the request a skinned renderer fills,
// the blend shapes applied first, then the bones for positions and, where
// the mesh has them, normals and tangents; and the smooth normals of a mesh
// from its triangles.
//
// A job owns its request, its scratch block and its target range; it only
// reads the source vertices and blend-shape data, which stay unchanged until
// the device's skinning pass ends. Several jobs run at once on the job
// scheduler's workers.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"

#include <cstdint>

struct BlendShapeData;
class GPUSkinningInfo;

struct SkinningRequest
{
    // 1, 2 or 4; the influence records have that many bones per vertex.
    int bonesPerVertex = 0;
    const void* influences = nullptr;
    int boneCount = 0;
    const uint8_t* sourceVertices = nullptr;
    uint8_t* targetVertices = nullptr;
    int sourceStride = 0;
    int targetStride = 0;
    int normalOffset = 0;
    int tangentOffset = 0;
    bool hasNormals = false;
    bool hasTangents = false;
    int vertexCount = 0;
    // One 64-byte aligned block: boneCount matrices, then the shape weights.
    void* scratchBlock = nullptr;
    Matrix4x4f* boneMatrices = nullptr;
    float* shapeWeights = nullptr;
    int shapeWeightCount = 0;
    const BlendShapeData* shapeData = nullptr;
    bool onGPU = false;
    GPUSkinningInfo* gpuSkinning = nullptr;
};

void InitSkinningRequest(SkinningRequest& request);
// Allocates the scratch block for boneCount matrices and shapeWeightCount
// weights and points boneMatrices and shapeWeights into it; nothing when
// both are 0. False when the allocation failed (the request is then left
// without a block).
bool AllocateSkinningScratch(SkinningRequest& request);
void FreeSkinningScratch(SkinningRequest& request);

// The job: without bones and shapes a plain copy; with shapes the blended
// vertices (written straight to the target without bones); with bones the
// packed kernel when the layout is packed, else the strided loop.
void DeformSkinnedMesh(SkinningRequest& request);
// The job scheduler's entry (user data: the request); returns 0.
int SkinningJob(void* request);
// The packed kernels: only for the packed layouts (position, normal,
// tangent back to back with matching strides and offsets); false (nothing
// written) otherwise.
bool SkinVerticesVectorized(SkinningRequest& request);
void SkinVerticesPortable(SkinningRequest& request);

// Source vertices with the request's active shape weights applied, into
// destination (sourceStride x vertexCount bytes).
void ApplyBlendShapes(const SkinningRequest& request, uint8_t* destination);
// One frame's deltas at weight (clamped to 1; nothing at 0.0001 or less).
void ApplyBlendShapeFrame(int frame, const BlendShapeData& data, float weight, const SkinningRequest& request,
    uint8_t* destination);

// Smooth normals: every normal the normalised sum of the unnormalised face
// normals of its triangles (larger triangles weigh more); a vertex of no
// triangle gets (0, 0, 0). Indices at or past vertexCount are skipped.
void CalculateNormals(const uint8_t* positions, int positionStride, const int32_t* triangles, int vertexCount,
    int triangleCount, uint8_t* normals, int normalStride);
