// Static and dynamic batching on the device base: many draws gathered into
// one, with every append bounded by the space the batch has; and CPU
// skinning jobs on the worker threads.
#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Mesh/MeshSkinning.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

// Gathers many small draws into one and runs CPU skinning for a pass of meshes. Static batching
// collects only indices into a buffer whose vertices stay put, while dynamic batching moves meshes
// and sprites into world space and copies them into a chunk of the dynamic buffer. Both follow
// begin, append, end, and share one lazily created state, where an append outside an active batch
// changes nothing. Skinning has its own process-wide state: the begin call announces a count, each
// request becomes a record run by a worker or inline, and the end call waits before it unmaps and
// frees.
struct GfxDeviceBase::BatchState
{
    // Static batch.
    bool staticActive = false;
    MonotonicTicks staticStart = 0;
    VertexChannelMap staticChannels;
    std::vector<uint16_t> staticIndices;
    // Sum of the vertex counts of the meshes, which can differ from the span between the two
    // bounds below. Meshes at 100 with 24 vertices and at 300 with 50 give a sum of 74 but a span
    // of 100 to 350.
    uint32_t staticVertexSum = 0;
    int staticMeshes = 0;
    int staticTopology = 0;
    // Starts at the largest value so that the first mesh's std::min replaces it.
    uint32_t lowestFirstVertex = std::numeric_limits<uint32_t>::max();
    // One past the last vertex used by the meshes so far.
    uint32_t highestEnd = 0;
    // Dynamic batch.
    bool dynamicActive = false;
    MonotonicTicks dynamicStart = 0;
    VertexChannelMap dynamicChannels;
    uint32_t channelMask = 0;
    uint32_t maxVertices = 0;
    // Counts indices as written to the chunk, so for quads it is already the expanded triangle
    // figure.
    uint32_t indexCapacity = 0;
    uint32_t verticesWritten = 0;
    uint32_t indicesWritten = 0;
    int dynamicMeshes = 0;
    int dynamicTopology = 0;
    // Bytes per written vertex: the default sizes of the channels in channelMask, packed in
    // channel order. Each writer must emit exactly these bytes or later vertices land at the wrong
    // place.
    uint32_t stride = 0;
    // Start of the chunk, not a moving cursor; appends add verticesWritten times stride to it.
    // Null when no chunk was obtained.
    uint8_t* vertexWrite = nullptr;
    uint16_t* indexWrite = nullptr;
};

namespace GfxDeviceBatchingDetail
{
// A unit direction, or the input when it has no length (a matrix
// collapsing the axis).
Vector3f UnitOrSelf(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 1e-20f ? v / length : v;
}

// Indices an append writes: joining strips adds a degenerate pair before
// (when the batch has indices) and one repeat after an odd count.
uint32_t AppendSize(uint32_t count, bool join, uint32_t held)
{
    // The padding leaves a joined batch with an even index count, so each strip starts on an even
    // position and keeps its winding. Appending 5 indices to a held 4 takes 5 + 2 + 1 = 8, giving
    // 12.
    if (!join)
        return count;
    return count + (held > 0 ? 2 : 0) + (count & 1);
}

// Appends `count` indices, each plus `offset`, to `out` (which has room).
uint32_t AppendIndices(uint16_t* out, uint32_t held, const uint16_t* src, uint32_t count, int offset, bool join)
{
    uint32_t n = held;
    // Repeating the last held index and the new first one yields only zero-area triangles between
    // the strips. What is written here has to match AppendSize, because callers check room with
    // that figure.
    if (join && held > 0)
    {
        out[n] = out[n - 1];
        ++n;
        out[n++] = uint16_t(src[0] + offset);
    }
    // The offset may be negative: with 24 vertices written and a mesh starting at vertex 100 it is
    // -76, and index 103 becomes 27.
    for (uint32_t i = 0; i < count; ++i)
        out[n++] = uint16_t(src[i] + offset);
    if (join && (count & 1))
    {
        out[n] = out[n - 1];
        ++n;
    }
    return n;
}

// Quads get a triangle mode because DynamicBatchMesh expands them before writing. Topologies not
// named here are drawn as triangle lists.
int DynamicMode(int topology)
{
    switch (topology)
    {
    case kPrimitiveTriangleStripDeprecated:
        return kDynamicPrimitiveIndexedTriangleStrip;
    case kPrimitiveQuads:
        return kDynamicPrimitiveTrianglesAlt;
    case kPrimitiveLines:
        return kDynamicPrimitiveLines;
    case kPrimitivePoints:
        return kDynamicPrimitivePoints;
    default:
        return kDynamicPrimitiveTriangles;
    }
}

// Reads component `i` of a channel as a float (0 when the channel has fewer).
float Component(const uint8_t* p, const ChannelInfo& info, int i)
{
    // A missing fourth component reads as 1, not 0; the others read as 0.
    if (i >= info.dimension)
        return i == 3 ? 1.0f : 0.0f;
    if (info.format == kChannelFormatFloat)
    {
        float f;
        // Copied bytewise since a vertex stream need not align its floats.
        std::memcpy(&f, p + 4 * i, 4);
        return f;
    }
    // Signed bytes are scaled so that 127 becomes 1.0 and -127 becomes -1.0. Formats other than
    // float and byte read as 0.
    if (info.format == kChannelFormatByte)
        return float(int8_t(p[i])) / 127.0f;
    return 0.0f;
}
} // namespace GfxDeviceBatchingDetail

// Creates the state on first use and keeps it, so the index vector's capacity carries over between
// batches. The state is owned through a raw pointer and released by DestroyBatchState, which
// accepts null.
GfxDeviceBase::BatchState& GfxDeviceBase::Batch()
{
    if (m_Batch == nullptr)
        m_Batch = new BatchState();
    return *m_Batch;
}

void GfxDeviceBase::DestroyBatchState(BatchState* state)
{
    delete state;
}

// Beginning again without an end drops whatever was gathered, since the whole static half is
// reset. Reserving the maximum up front spares the appends from reallocating.
bool GfxDeviceBase::BeginStaticBatching(const VertexChannelMap& channels, int topology)
{
    BatchState& b = Batch();
    b.staticIndices.reserve(size_t(GetMaxBatchIndices()));
    b.staticIndices.clear();
    b.staticStart = GetMonotonicTicks();
    b.staticChannels = channels;
    b.staticVertexSum = 0;
    b.staticMeshes = 0;
    b.staticTopology = topology;
    b.lowestFirstVertex = std::numeric_limits<uint32_t>::max();
    b.highestEnd = 0;
    b.staticActive = true;
    return true;
}

// Returns the number of meshes in the batch, so a caller sees a refused mesh as an unchanged
// count. The room check comes before any change, which leaves the batch drawable after a refusal.
int GfxDeviceBase::StaticBatchMesh(uint32_t firstVertex, uint32_t vertexCount, const uint16_t* indexData,
    uint32_t firstIndexByte, uint32_t indexCount)
{
    using namespace GfxDeviceBatchingDetail;
    BatchState& b = Batch();
    if (!b.staticActive || indexData == nullptr || indexCount == 0)
        return b.staticMeshes;
    const bool join = b.staticTopology == kPrimitiveTriangleStripDeprecated;
    const uint32_t held = uint32_t(b.staticIndices.size());
    const uint32_t needed = AppendSize(indexCount, join, held);
    // The start is given in bytes but must fall on a 16-bit index, so 12 means index 6 and 13 is
    // refused. The sum is taken in 64 bits so that it cannot wrap past the limit.
    if ((firstIndexByte & 1) != 0 || uint64_t(held) + needed > uint64_t(GetMaxBatchIndices()))
    {
        ErrorString("Static batch has no room for the mesh's indices");
        return b.staticMeshes;
    }
    b.staticVertexSum += vertexCount;
    b.lowestFirstVertex = std::min(b.lowestFirstVertex, firstVertex);
    b.highestEnd = std::max(b.highestEnd, firstVertex + vertexCount);
    b.staticIndices.resize(held + needed);
    // Offset 0, because static meshes already share one vertex buffer and their indices address it
    // directly.
    AppendIndices(b.staticIndices.data(), held, indexData + firstIndexByte / 2, indexCount, 0, join);
    return ++b.staticMeshes;
}

int GfxDeviceBase::GetStaticBatchIndexCount() const
{
    return m_Batch != nullptr ? int(m_Batch->staticIndices.size()) : 0;
}

void GfxDeviceBase::EndStaticBatching(VBO& vbo, const float matrix[16], int transformType)
{
    BatchState& b = Batch();
    if (!b.staticActive)
        return;
    // Cleared before the empty check so that an empty batch is closed too; it then draws nothing,
    // leaves the world matrix alone and counts no statistics.
    b.staticActive = false;
    if (b.staticIndices.empty())
        return;
    SetWorldMatrixAndType(matrix, transformType);
    const uint32_t count = uint32_t(b.staticIndices.size());
    vbo.DrawCustomIndexed(b.staticChannels, b.staticIndices.data(), count, b.staticTopology, b.lowestFirstVertex, b.highestEnd,
        b.staticVertexSum);
    m_Stats.batches += 1;
    m_Stats.batchedDrawCalls += b.staticMeshes;
    m_Stats.batchedTriangles += GetPrimitiveCount(int(count), b.staticTopology);
    m_Stats.batchedVertices += int(b.staticVertexSum);
    // Covers gathering as well as drawing, measured from the begin call.
    m_Stats.batchTime += int64_t(GetMonotonicTicks() - b.staticStart);
}

bool GfxDeviceBase::BeginDynamicBatching(const VertexChannelMap& channels, uint32_t channelMask, uint32_t maxVertices,
    uint32_t maxIndices, int topology)
{
    BatchState& b = Batch();
    b.dynamicStart = GetMonotonicTicks();
    b.dynamicChannels = channels;
    b.channelMask = channelMask;
    b.maxVertices = maxVertices;
    // Each quad of 4 indices becomes two triangles of 6, so room for 40 quad indices becomes room
    // for 60. Dividing first drops an incomplete quad.
    b.indexCapacity = topology == kPrimitiveQuads ? maxIndices / 4 * 6 : maxIndices;
    b.stride = 0;
    for (int c = 0; c < kShaderChannelCount; ++c)
        if (channelMask & (1u << c))
            b.stride += uint32_t(GetDefaultChannelByteSize(c));
    b.verticesWritten = b.indicesWritten = 0;
    b.dynamicMeshes = 0;
    b.dynamicTopology = topology;
    DynamicVBO* dynamic = GetDynamicVBO();
    void* vertices = nullptr;
    void* indices = nullptr;
    // Without a dynamic buffer or a chunk the batch stays inactive, so appends return 0 and the
    // end call does nothing. Callers need the returned flag to know they must draw another way.
    b.dynamicActive = dynamic != nullptr &&
        dynamic->GetChunk(channelMask, maxVertices, b.indexCapacity, GfxDeviceBatchingDetail::DynamicMode(topology), &vertices, &indices);
    b.vertexWrite = static_cast<uint8_t*>(vertices);
    b.indexWrite = static_cast<uint16_t*>(indices);
    return b.dynamicActive;
}

// Appends a mesh with its positions, normals and tangents transformed by its matrix, which lets
// meshes with different matrices share a draw. Everything is checked before the first write,
// because the chunk's memory has no bounds of its own; a refused mesh leaves the counts as they
// were.
int GfxDeviceBase::DynamicBatchMesh(const float matrix[16], const VertexBufferData& src, uint32_t firstVertex,
    uint32_t vertexCount, const uint16_t* indexData, uint32_t firstIndexByte, uint32_t indexCount)
{
    using namespace GfxDeviceBatchingDetail;
    BatchState& b = Batch();
    if (!b.dynamicActive || indexData == nullptr || src.buffer == nullptr)
        return b.dynamicMeshes;
    const bool quads = b.dynamicTopology == kPrimitiveQuads;
    const bool join = b.dynamicTopology == kPrimitiveTriangleStripDeprecated;
    // Must equal what is written below: 10 quad indices hold two whole quads and give 12, and the
    // two left over are ignored.
    const uint32_t appended = quads ? indexCount / 4 * 6 : AppendSize(indexCount, join, b.indicesWritten);
    const uint16_t* indices = indexData + firstIndexByte / 2;
    bool fits = (firstIndexByte & 1) == 0 && uint64_t(b.verticesWritten) + vertexCount <= b.maxVertices &&
        uint64_t(b.indicesWritten) + appended <= b.indexCapacity &&
        uint64_t(firstVertex) + vertexCount <= uint64_t(std::max(src.vertexCount, 0));
    // Only the given vertex range is copied, so an index outside it would point at another mesh's
    // vertices after the offset is applied.
    for (uint32_t i = 0; fits && i < indexCount; ++i)
        fits = indices[i] >= firstVertex && indices[i] < firstVertex + vertexCount;
    if (!fits)
    {
        ErrorString("Dynamic batch has no room for the mesh, or its indices leave its vertices");
        return b.dynamicMeshes;
    }

    // Rebases indices from the source buffer to the place this mesh takes in the chunk. It needs
    // verticesWritten as it was before this mesh, so that count is raised only at the end.
    const int offset = int(b.verticesWritten) - int(firstVertex);
    if (quads)
    {
        // Expanded in a temporary first, so that the same append step can apply the offset. The
        // second argument of the conversion is the room in bytes, hence two per index.
        std::vector<uint16_t> triangles(size_t(indexCount / 4) * 6);
        QuadsToTriangles(triangles.data(), triangles.size() * 2, indices, int(indexCount / 4));
        b.indicesWritten = AppendIndices(b.indexWrite, b.indicesWritten, triangles.data(), uint32_t(triangles.size()), offset, false);
    }
    else
        b.indicesWritten = AppendIndices(b.indexWrite, b.indicesWritten, indices, indexCount, offset, join);

    Matrix4x4f m;
    std::memcpy(m.GetPtr(), matrix, sizeof(float) * 16);
    uint8_t* out = b.vertexWrite + size_t(b.verticesWritten) * b.stride;
    for (uint32_t v = 0; v < vertexCount; ++v)
    {
        for (int c = 0; c < kShaderChannelCount; ++c)
        {
            if ((b.channelMask & (1u << c)) == 0)
                continue;
            const ChannelInfo& info = src.channels[c];
            const int size = GetDefaultChannelByteSize(c);
            // Stays null when the source lacks the channel or the read would run past its buffer.
            // The channel is then zero-filled instead of skipped, which keeps the stride intact.
            const uint8_t* p = nullptr;
            if (info.IsValid() && info.stream < kMaxVertexStreams)
            {
                const StreamInfo& stream = src.streams[info.stream];
                const size_t at = stream.offset + size_t(firstVertex + v) * stream.stride + info.offset;
                if (at + size_t(size) <= src.bufferSize)
                    p = src.buffer + at;
            }
            float f[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            if (p == nullptr)
                std::memset(out, 0, size_t(size));
            else if (c == kShaderChannelColor)
                std::memcpy(out, p, 4);
            else
            {
                for (int i = 0; i < 4; ++i)
                    f[i] = Component(p, info, i);
                if (c == kShaderChannelVertex)
                {
                    const Vector3f q = m.MultiplyPoint3(Vector3f(f[0], f[1], f[2]));
                    f[0] = q.x, f[1] = q.y, f[2] = q.z;
                }
                else if (c == kShaderChannelNormal || c == kShaderChannelTangent)
                {
                    // Only x, y and z are replaced, so a tangent keeps the sign stored in its
                    // fourth component.
                    const Vector3f d = m.MultiplyVector3(Vector3f(f[0], f[1], f[2]));
                    f[0] = d.x, f[1] = d.y, f[2] = d.z;
                }
                std::memcpy(out, f, size_t(size));
            }
            out += size;
        }
    }
    b.verticesWritten += vertexCount;
    return ++b.dynamicMeshes;
}

// Writes vertices in the same channel order and sizes as DynamicBatchMesh, so sprites and meshes
// can share a chunk. The caller must have checked room for vertexCount vertices.
void WriteSpriteVertices(uint8_t* out, uint32_t channelMask, const SpriteBatchGeometry& sprite, const float matrix[16],
    uint32_t vertexCount, uint32_t color)
{
    Matrix4x4f m;
    std::memcpy(m.GetPtr(), matrix, sizeof(float) * 16);
    // A sprite is flat, so one normal and one tangent serve all its vertices and are computed
    // once, outside the loop. They are scaled to unit length because the matrix may carry scale.
    const Vector3f normal = GfxDeviceBatchingDetail::UnitOrSelf(m.MultiplyVector3(Vector3f(0.0f, 0.0f, -1.0f)));
    const Vector3f tangent = GfxDeviceBatchingDetail::UnitOrSelf(m.MultiplyVector3(Vector3f(1.0f, 0.0f, 0.0f)));
    for (uint32_t v = 0; v < vertexCount; ++v)
    {
        // The stride counts floats, not bytes, and a nonzero one applies to positions and texture
        // coordinates alike. Zero means tightly packed: vertex 2 then has its position at float 6
        // and its coordinates at float 4.
        const float* p = sprite.positions + size_t(v) * (sprite.stride != 0 ? sprite.stride : 3);
        const float* uv =
            sprite.texCoords != nullptr ? sprite.texCoords + size_t(v) * (sprite.stride != 0 ? sprite.stride : 2) : nullptr;
        for (int c = 0; c < kShaderChannelCount; ++c)
        {
            if ((channelMask & (1u << c)) == 0)
                continue;
            float f[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            switch (c)
            {
            case kShaderChannelVertex:
            {
                const Vector3f q = m.MultiplyPoint3(Vector3f(p[0], p[1], p[2]));
                f[0] = q.x, f[1] = q.y, f[2] = q.z;
                break;
            }
            case kShaderChannelNormal:
                f[0] = normal.x, f[1] = normal.y, f[2] = normal.z;
                break;
            case kShaderChannelColor:
                // Puts the four packed colour bytes into the float storage unchanged, so the copy
                // below emits them bit for bit.
                std::memcpy(f, &color, 4);
                break;
            case kShaderChannelTangent:
                f[0] = tangent.x, f[1] = tangent.y, f[2] = tangent.z, f[3] = -1.0f;
                break;
            // All remaining channels receive the same texture coordinates, or zeros when the
            // sprite has none.
            default:
                if (uv != nullptr)
                    f[0] = uv[0], f[1] = uv[1];
                break;
            }
            const int size = GetDefaultChannelByteSize(c);
            std::memcpy(out, f, size_t(size));
            out += size;
        }
    }
}

int GfxDeviceBase::DynamicBatchSprite(const SpriteBatchGeometry& sprite, const float matrix[16], uint32_t vertexCount,
    const uint16_t* indexData, uint32_t indexCount, uint32_t color)
{
    BatchState& b = Batch();
    if (!b.dynamicActive || indexData == nullptr || sprite.positions == nullptr)
        return b.dynamicMeshes;
    // Sprite indices are appended as a plain list without expansion or joining, so quad and strip
    // batches refuse them.
    bool fits = vertexCount <= sprite.vertexCount && uint64_t(b.verticesWritten) + vertexCount <= b.maxVertices &&
        uint64_t(b.indicesWritten) + indexCount <= b.indexCapacity && b.dynamicTopology != kPrimitiveQuads &&
        b.dynamicTopology != kPrimitiveTriangleStripDeprecated;
    for (uint32_t i = 0; fits && i < indexCount; ++i)
        fits = indexData[i] < vertexCount;
    if (!fits)
    {
        ErrorString("Dynamic batch has no room for the sprite, or its indices leave its vertices");
        return b.dynamicMeshes;
    }
    // Sprite indices count from the sprite's own first vertex, so the offset is simply the number
    // of vertices already in the chunk.
    b.indicesWritten = GfxDeviceBatchingDetail::AppendIndices(b.indexWrite, b.indicesWritten, indexData, indexCount,
        int(b.verticesWritten), false);

    WriteSpriteVertices(b.vertexWrite + size_t(b.verticesWritten) * b.stride, b.channelMask, sprite, matrix,
        vertexCount, color);
    b.verticesWritten += vertexCount;
    return ++b.dynamicMeshes;
}

// Draws the chunk even when no mesh was accepted, and counts it as a batch. An active batch
// implies that the begin call found a dynamic buffer, which must still exist here.
void GfxDeviceBase::EndDynamicBatching(int transformType)
{
    BatchState& b = Batch();
    if (!b.dynamicActive)
        return;
    b.dynamicActive = false;
    DynamicVBO* dynamic = GetDynamicVBO();
    // The chunk was requested at its maximum size; the release reports how much was really written
    // and must come before the draw.
    dynamic->ReleaseChunk(b.verticesWritten, b.indicesWritten);
    Matrix4x4f identity;
    // The vertices were already transformed when appended, so a world matrix other than identity
    // would move them twice.
    identity.SetIdentity();
    SetWorldMatrixAndType(identity.GetPtr(), transformType);
    dynamic->DrawChunk(b.dynamicChannels);
    // Quads were expanded on the way in, so 12 written indices count as 4 triangles.
    const int topology = b.dynamicTopology == kPrimitiveQuads ? kPrimitiveTriangles : b.dynamicTopology;
    m_Stats.batches += 1;
    m_Stats.batchedDrawCalls += b.dynamicMeshes;
    m_Stats.batchedTriangles += GetPrimitiveCount(int(b.indicesWritten), topology);
    m_Stats.batchedVertices += int(b.verticesWritten);
    m_Stats.batchTime += int64_t(GetMonotonicTicks() - b.dynamicStart);
}

// Records a batch that was drawn elsewhere; no batch time is added for it.
void GfxDeviceBase::AddBatchingStats(int triangles, int vertices, int drawCalls)
{
    m_Stats.batches += 1;
    m_Stats.batchedDrawCalls += drawCalls;
    m_Stats.batchedTriangles += triangles;
    m_Stats.batchedVertices += vertices;
}

// ---------------------------------------------------------------------------
// CPU skinning.

void SkinMeshJob(SkinMeshRequest& r)
{
    if (r.positions == nullptr || r.output == nullptr || r.bones == nullptr || r.boneIndices == nullptr ||
        r.boneWeights == nullptr || r.boneCount <= 0 || r.outStride < 12)
        return;
    for (int v = 0; v < r.vertexCount; ++v)
    {
        const Vector3f p(r.positions[3 * v], r.positions[3 * v + 1], r.positions[3 * v + 2]);
        const Vector3f n = r.normals != nullptr ? Vector3f(r.normals[3 * v], r.normals[3 * v + 1], r.normals[3 * v + 2])
                                                : Vector3f(0.0f, 0.0f, 0.0f);
        Vector3f outP(0.0f, 0.0f, 0.0f);
        Vector3f outN(0.0f, 0.0f, 0.0f);
        for (int k = 0; k < 4; ++k)
        {
            const int bone = r.boneIndices[4 * v + k];
            // A bone index past the end counts as weight 0 and reads no matrix. The remaining
            // weights are not rescaled, so a vertex with no weight left ends up at the origin.
            const float w = bone < r.boneCount ? r.boneWeights[4 * v + k] : 0.0f;
            if (w == 0.0f)
                continue;
            const Matrix4x4f& m = r.bones[bone];
            const Vector3f bp = m.MultiplyPoint3(p);
            const Vector3f bn = m.MultiplyVector3(n);
            // Weighted sum of the bone results: x values of 2 and 6 with weights 0.75 and 0.25
            // give 1.5 + 1.5 = 3.
            outP = Vector3f(outP.x + bp.x * w, outP.y + bp.y * w, outP.z + bp.z * w);
            outN = Vector3f(outN.x + bn.x * w, outN.y + bn.y * w, outN.z + bn.z * w);
        }
        float* out = reinterpret_cast<float*>(r.output + size_t(v) * size_t(r.outStride));
        out[0] = outP.x, out[1] = outP.y, out[2] = outP.z;
        // The normal takes bytes 12 to 23, so a smaller stride would let it spill into the next
        // vertex. Without source normals these bytes are left as they were.
        if (r.normals != nullptr && r.outStride >= 24)
            out[3] = outN.x, out[4] = outN.y, out[5] = outN.z;
    }
}

namespace GfxDeviceBatchingDetail
{
// One request of either kind, selected by isDeform. EndSkinning releases the buffers of both
// members, so the unused one must stay in its default state.
struct SkinJobRecord
{
    SkinMeshRequest request;
    SkinningRequest deform;
    bool isDeform = false;
    // Set only while stream 0 of this buffer is mapped for the job; it tells EndSkinning what to
    // unmap.
    VBO* vbo = nullptr;
};

struct SkinningState
{
    // -1 means no job group is open, and requests then run on the calling thread.
    int group = -1;
    // Upper limit on the records of the pass, equal to the reserved room.
    int announced = 0;
    std::vector<SkinJobRecord> records;
};

// One state serves all devices and has no lock, so passes must not overlap: beginning another
// would clear records that jobs may still be reading.
SkinningState& Skinning()
{
    static SkinningState state;
    return state;
}

int RunSkinJob(void* data);

// Keeps the record for the pass and runs it as a job (at once without a
// scheduler or a group).
void SubmitSkinRecord(SkinningState& s, const SkinJobRecord& record)
{
    s.records.push_back(record);
    // This address stays valid only because the callers refuse requests beyond the reserved count,
    // so push_back never reallocates.
    SkinJobRecord* stored = &s.records.back();
    JobScheduler* scheduler = GetJobScheduler();
    // A job the scheduler does not accept runs here at once, so a stored record is always
    // processed.
    if (scheduler == nullptr || s.group < 0 || !scheduler->SubmitJob(s.group, RunSkinJob, stored, nullptr))
        RunSkinJob(stored);
}

int RunSkinJob(void* data)
{
    SkinJobRecord* record = static_cast<SkinJobRecord*>(data);
    if (record->isDeform)
        DeformSkinnedMesh(record->deform);
    else
        SkinMeshJob(record->request);
    return 0;
}
}

// A negative count is treated as 0, and with 0 announced every request of the pass is refused.
// EndSkinning must have finished the previous pass, since the records are cleared here.
void GfxDeviceBase::BeginSkinning(int count)
{
    using namespace GfxDeviceBatchingDetail;
    SkinningState& s = Skinning();
    s.announced = std::max(count, 0);
    s.records.clear();
    // Reserved once: running jobs hold pointers into the records.
    s.records.reserve(size_t(s.announced));
    JobScheduler* scheduler = GetJobScheduler();
    s.group = scheduler != nullptr && s.announced > 0 ? scheduler->BeginGroup(s.announced) : -1;
}

// Takes over request.temporary in every outcome: it is freed here on failure and in EndSkinning
// otherwise. It therefore has to come from malloc or be null, and the caller must not free it.
bool GfxDeviceBase::SkinMesh(const SkinMeshRequest& request, VBO* vbo)
{
    using namespace GfxDeviceBatchingDetail;
    SkinningState& s = Skinning();
    // Tested before the buffer is mapped, so a refused request leaves no mapping behind.
    if (int(s.records.size()) >= s.announced)
    {
        ErrorString("Skinning request beyond the count announced for the pass");
        std::free(request.temporary);
        return false;
    }
    SkinJobRecord record;
    record.request = request;
    if (vbo != nullptr)
    {
        VertexStreamData out;
        if (!vbo->MapVertexStream(out, 0))
        {
            std::free(request.temporary);
            return false;
        }
        record.request.output = out.buffer;
        record.request.outStride = out.stride;
        // Limits the job to the vertices the mapped stream holds: 500 requested against 300
        // available skins 300.
        record.request.vertexCount = std::min(record.request.vertexCount, out.vertexCount);
        record.vbo = vbo;
    }
    SubmitSkinRecord(s, record);
    return true;
}

// Follows the same ownership rule as the other overload, with the scratch memory released through
// FreeSkinningScratch. A mapped stream that does not fit is refused here instead of being clamped.
bool GfxDeviceBase::SkinMesh(const SkinningRequest& request, VBO* vbo)
{
    using namespace GfxDeviceBatchingDetail;
    SkinningState& s = Skinning();
    SkinJobRecord record;
    record.isDeform = true;
    record.deform = request;
    if (int(s.records.size()) >= s.announced)
    {
        ErrorString("Skinning request beyond the count announced for the pass");
        FreeSkinningScratch(record.deform);
        return false;
    }
    if (vbo != nullptr)
    {
        VertexStreamData out;
        if (!vbo->MapVertexStream(out, 0))
        {
            FreeSkinningScratch(record.deform);
            return false;
        }
        if (out.stride != request.targetStride || out.vertexCount < request.vertexCount)
        {
            // A buffer of another layout: skinning into it would write
            // outside the mapped range.
            vbo->UnmapVertexStream(0);
            FreeSkinningScratch(record.deform);
            return false;
        }
        record.deform.targetVertices = out.buffer;
        record.vbo = vbo;
    }
    SubmitSkinRecord(s, record);
    return true;
}

// Closes the pass, and its order matters: jobs write into mapped streams and read the temporaries,
// so the wait must come before any unmap or free.
void GfxDeviceBase::EndSkinning()
{
    using namespace GfxDeviceBatchingDetail;
    SkinningState& s = Skinning();
    if (JobScheduler* scheduler = GetJobScheduler(); scheduler != nullptr && s.group >= 0)
        scheduler->WaitForGroup(s.group);
    s.group = -1;
    for (SkinJobRecord& record : s.records)
    {
        if (record.vbo != nullptr)
            record.vbo->UnmapVertexStream(0);
        std::free(record.request.temporary);
        FreeSkinningScratch(record.deform);
    }
    s.records.clear();
    // With the count back at 0, a request made outside a pass is refused and its memory freed.
    s.announced = 0;
}
