// Filling one batched mesh from consecutive runs: every vertex moved into the
// canvas matrix's space and coloured on the CPU (item tint, group and canvas
// alpha, gamma or linear), one sub-mesh per run, 16-bit indices numbered
// across the mesh, and per sub-mesh the material and a "_MainTex" block.
#include "Runtime/Core/Math/ScalarMath.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/UI/CanvasBatcher.h"

#include <cmath>
#include <cstring>
#include <limits>

// The builder casts the mesh's raw vertex memory to UIVertex and writes whole records, so the
// struct size has to equal the stream stride tested in MeshHoldsUIVertices.
static_assert(sizeof(UIVertex) == 60, "batched meshes hold UIVertex records");

namespace CanvasBatchedMeshBuilderDetail
{
    // The six low bits, one for each of the six channels whose offsets MeshHoldsUIVertices checks.
    constexpr uint32_t kUIVertexChannels = 0x3F;

    // 0 when not above 0, 255 when above 1, else rounded; not a number is 0.
    uint8_t ToByte(float c)
    {
        // The test is negated so that not-a-number, which fails every comparison, returns here and
        // never reaches the integer cast below.
        if (!(c > 0.0f))
            return 0;
        if (c > 1.0f)
            return 255;
        return uint8_t(c * 255.0f + 0.5f);
    }

    // Tells whether stream 0 can be written as a plain array of UIVertex: exactly the six
    // channels, all in stream 0, at fixed offsets. The last one starts at 44 and leaves 16 bytes
    // up to the 60-byte stride.
    bool MeshHoldsUIVertices(const VertexData& data)
    {
        if (data.GetChannelMask() != kUIVertexChannels || data.GetStream(0).stride != sizeof(UIVertex))
            return false;
        static const uint8_t offsets[6] = {0, 12, 24, 28, 36, 44};
        for (int c = 0; c < 6; ++c)
            if (data.GetChannel(c).stream != 0 || data.GetChannel(c).offset != offsets[c])
                return false;
        return true;
    }

    // Expects a box that starts inverted (min at +infinity, max at -infinity), so the first point
    // sets both corners. fmin and fmax return the other operand when one is not a number, so such
    // a coordinate leaves the box as it was.
    void GrowBox(Vector3f& min, Vector3f& max, const Vector3f& p)
    {
        min.x = std::fmin(min.x, p.x);
        min.y = std::fmin(min.y, p.y);
        min.z = std::fmin(min.z, p.z);
        max.x = std::fmax(max.x, p.x);
        max.y = std::fmax(max.y, p.y);
        max.z = std::fmax(max.z, p.z);
    }
}

using namespace CanvasBatchedMeshBuilderDetail;

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, which the builder turns back into
// 128/255, about 0.502.
uint8_t QuantizeCanvasAlpha(float canvasAlpha)
{
    const float clamped = canvasAlpha > 0.0f ? std::fmin(canvasAlpha, 1.0f) : 0.0f;
    return uint8_t(clamped * 255.0f + 0.5f);
}

// Sizes the vertices, sub-meshes and indices first, then fills them run by run, and last sets the
// per-sub-mesh arrays of the record. Sub-mesh i, materials[i], propertyBlocks[i] and
// nestedFlags[i] all belong to run i. A missing mesh or too many vertices returns before anything
// is changed.
void BuildBatchedMesh(const CanvasBatchRun* runs, int runCount, CanvasBatchMesh& record, float canvasAlpha)
{
    Mesh* mesh = record.mesh;
    if (mesh == nullptr)
        return;
    // Summed in 64 bits so that large 32-bit run counts cannot wrap round and slip under the
    // limit.
    int64_t total = 0;
    for (int i = 0; i < runCount; ++i)
        total += runs[i].vertexCount;
    if (total > kMaxCanvasMeshVertices)
    {
        ErrorString(FormatString("Canvas element contains more than %d vertices. This is not supported",
            int(kMaxCanvasMeshVertices)));
        return;
    }

    mesh->ResizeVertices(uint32_t(total), kUIVertexChannels);
    VertexData& data = mesh->GetVertexData();
    if (total > 0 && !MeshHoldsUIVertices(data))
    {
        ErrorString("Batched canvas mesh has an unexpected vertex layout");
        return;
    }
    std::vector<SubMesh>& subMeshes = mesh->GetSubMeshes();
    subMeshes.assign(size_t(runCount), SubMesh());
    uint32_t indexTotal = 0;
    // Sub-meshes lie back to back in the index buffer, six 2-byte indices per four vertices. Runs
    // of 8 and 4 vertices give 12 indices at byte 0 and 6 indices at byte 24. A nested canvas's
    // run has no vertices, so its sub-mesh is empty but still holds its place in the order.
    for (int i = 0; i < runCount; ++i)
    {
        SubMesh& sub = subMeshes[size_t(i)];
        sub.topology = kMeshTopologyTriangles;
        sub.firstByte = indexTotal * 2u;
        sub.indexCount = uint32_t(runs[i].vertexCount / 4) * 6u;
        indexTotal += sub.indexCount;
    }
    std::vector<uint8_t>& indexBytes = mesh->GetIndexBufferMutable();
    indexBytes.assign(size_t(indexTotal) * 2u, 0);

    // Vertices are coloured with the quantised alpha, not the raw one, so canvas alphas that round
    // to the same byte give the same colours.
    const uint8_t a8 = QuantizeCanvasAlpha(canvasAlpha);
    const float alpha = float(a8) / 255.0f;
    UIVertex* out = reinterpret_cast<UIVertex*>(data.GetDataPtr());
    const float inf = std::numeric_limits<float>::infinity();
    Vector3f meshMin(inf, inf, inf), meshMax(-inf, -inf, -inf);
    // Counts written vertices across all runs, not per run, because the index loop below numbers
    // quads over the whole mesh.
    uint32_t w = 0;
    for (int r = 0; r < runCount; ++r)
    {
        const CanvasBatchRun& run = runs[r];
        SubMesh& sub = subMeshes[size_t(r)];
        sub.localAABB = AABB::zero;
        if (!run.batchable)
            continue;
        const bool linear = GetActiveColorSpace() == 1;
        Vector3f min(inf, inf, inf), max(-inf, -inf, -inf);
        for (int k = 0; k < run.itemCount; ++k)
        {
            const CanvasDrawItem& item = run.firstItem[k];
            if (item.vertexCount <= 0 || item.vertices == nullptr)
                continue;
            float ir = item.color.r, ig = item.color.g, ib = item.color.b;
            // Tint and vertex colour are each converted before they are multiplied, so the product
            // is formed in linear space. Alpha is never converted.
            if (linear)
            {
                ir = GammaToLinearSpace(ir);
                ig = GammaToLinearSpace(ig);
                ib = GammaToLinearSpace(ib);
            }
            const float alphaFactor = alpha * item.color.a * item.groupAlpha;
            const Matrix4x4f& m = item.matrix;
            // Normals and tangents use the matrix divided by the length of its first column, which
            // takes out a uniform scale: with scale 2 the length is 2 and directions keep their
            // length. A column of almost no length is left undivided to avoid dividing by zero.
            Matrix4x4f n = m;
            const float length = std::sqrt(m.Get(0, 0) * m.Get(0, 0) + m.Get(1, 0) * m.Get(1, 0) + m.Get(2, 0) * m.Get(2, 0));
            if (length > 0.000001f)
                for (int row = 0; row < 3; ++row)
                    for (int column = 0; column < 3; ++column)
                        n.Get(row, column) = m.Get(row, column) / length;
            for (int v = 0; v < item.vertexCount; ++v, ++w)
            {
                const UIVertex& in = item.vertices[v];
                UIVertex& o = out[w];
                o.position = m.MultiplyPoint3(in.position);
                GrowBox(min, max, o.position);
                o.normal = n.MultiplyVector3(in.normal);
                float cr = in.color[0] / 255.0f, cg = in.color[1] / 255.0f, cb = in.color[2] / 255.0f;
                const float ca = in.color[3] / 255.0f;
                if (linear)
                {
                    cr = GammaToLinearSpace(cr);
                    cg = GammaToLinearSpace(cg);
                    cb = GammaToLinearSpace(cb);
                }
                // The product is rounded only here: a tint of 0.5 on a vertex byte of 255 is
                // stored as 128, and products above 1 are held at 255.
                o.color[0] = ToByte(ir * cr);
                o.color[1] = ToByte(ig * cg);
                o.color[2] = ToByte(ib * cb);
                o.color[3] = ToByte(alphaFactor * ca);
                o.uv0 = in.uv0;
                o.uv1 = in.uv1;
                const Vector3f t = n.MultiplyVector3(Vector3f(in.tangent[0], in.tangent[1], in.tangent[2]));
                o.tangent[0] = t.x;
                o.tangent[1] = t.y;
                o.tangent[2] = t.z;
                // The fourth component is not part of the direction, so it is copied
                // untransformed.
                o.tangent[3] = in.tangent[3];
            }
        }
        // A run that wrote no vertices keeps its zero box and is left out of the mesh box, which
        // would otherwise be stretched to the origin.
        if (min.x == inf || max.x == -inf)
            continue;
        sub.localAABB = AABB::FromMinMax(min, max);
        GrowBox(meshMin, meshMax, min);
        GrowBox(meshMin, meshMax, max);
    }

    uint16_t* indices = reinterpret_cast<uint16_t*>(indexBytes.data());
    // Each quad becomes two triangles that share the edge from its first to its third vertex; quad
    // 2 gives 8, 9, 10 and 10, 11, 8. The numbering relies on vertices coming in whole groups of
    // four. With at most 65535 vertices every index fits 16 bits.
    for (uint32_t q = 0; q < indexTotal / 6u; ++q)
    {
        const uint16_t base = uint16_t(q * 4u);
        uint16_t* quad = indices + size_t(q) * 6u;
        quad[0] = base;
        quad[1] = uint16_t(base + 1);
        quad[2] = uint16_t(base + 2);
        quad[3] = uint16_t(base + 2);
        quad[4] = uint16_t(base + 3);
        quad[5] = base;
    }
    for (int i = 0; i < runCount; ++i)
        mesh->RecalculateSubMeshVertexRange(i);
    // Still infinite when no run wrote a vertex, for example when there are only nested canvases;
    // the mesh then gets a zero box.
    mesh->SetBounds(meshMin.x == inf ? AABB::zero : AABB::FromMinMax(meshMin, meshMax));
    mesh->SetChannelsDirty(kUIVertexChannels, true);

    record.materials.assign(size_t(runCount), 0);
    // The first item can speak for the whole run because CollectBatchRun only joins items of equal
    // material and texture. Nested canvases keep 0.
    for (int i = 0; i < runCount; ++i)
        if (runs[i].batchable)
            record.materials[size_t(i)] = runs[i].firstItem->material;
    // Overwrites the pointers without freeing them, so earlier blocks must already have been
    // released by ResetBatchMeshes, as BatchCanvasDrawItems does before building. An entry stays
    // null for a nested canvas or a run without a texture.
    record.propertyBlocks.assign(size_t(runCount), nullptr);
    for (int i = 0; i < runCount; ++i)
    {
        if (!runs[i].batchable)
            continue;
        Texture* texture = PPtr<Texture>(runs[i].firstItem->texture);
        if (texture == nullptr)
            continue;
        MaterialPropertyBlock* block = NewCanvasPropertyBlock();
        block->AddTexture(FastPropertyName::Intern("_MainTex"), texture->GetDimension(), texture->GetTextureID());
        record.propertyBlocks[size_t(i)] = block;
    }
    record.nestedFlags.assign(size_t(runCount), 0);
    for (int i = 0; i < runCount; ++i)
        record.nestedFlags[size_t(i)] = runs[i].batchable ? 0 : 1;
}
