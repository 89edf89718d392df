// The OpenGL ES 2.0 dynamic vertex buffer and its buffer rings.
#include "Runtime/Graphics/Device/VertexBuffers/DynamicGLES2VBO.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexAttributesGLES20.h"

#include <GLES2/gl2.h>

#include <cstring>

namespace DynamicGLES2VBODetail
{
// Starting sizes in bytes for the scratch blocks and ring buffers. They are not limits:
// GrowScratch, Lock and Unlock enlarge storage when a request is bigger.
const size_t kSmallVertexBytes = 8096;
const size_t kSmallIndexBytes = 4096;
const size_t kLargeVertexBytes = 32768;
const size_t kLargeIndexBytes = 16384;
// A chunk addresses its vertices with 16-bit indices.
const uint32_t kMaxChunkVertices = 65536;
// Six indices per addressable vertex, 393216 in all, which take 786432 bytes at two bytes each.
const uint32_t kMaxChunkIndices = 6 * 65536;

// Works for multiples that are not powers of two. 2400 rounded to 1024 is (2400 + 1023) / 1024 =
// 3, times 1024 = 3072; 0 stays 0.
size_t RoundUp(size_t value, size_t multiple) { return (value + multiple - 1) / multiple * multiple; }

// Binds through the hooks and not with glBindBuffer directly, so the binding state tracked behind
// them keeps matching GL.
void BindTarget(unsigned target, unsigned buffer)
{
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    if (target == GL_ELEMENT_ARRAY_BUFFER)
        hooks.BindElementArrayBuffer(buffer);
    else
        hooks.BindArrayBuffer(buffer);
}

// Drops the old record of the same name first, because a buffer whose storage is grown is
// registered again under the same key.
void RegisterBuffer(unsigned buffer, size_t size, const void* owner)
{
    UnregisterExternalAllocation(GpuMemoryKeyForBuffer(buffer));
    RegisterExternalAllocation(GpuMemoryKeyForBuffer(buffer), size, owner, __FILE__, __LINE__);
}

// Falls back to a default-constructed record when no capabilities are available, so callers can
// read the fields without a null check.
const GfxCapsGLES& Caps()
{
    static const GfxCapsGLES none;
    const GfxCapsGLES* gles = GetGraphicsCapsGLES();
    return gles != nullptr ? *gles : none;
}

// Tells whether the caller supplies indices. Strips are drawn straight from the vertices, and
// quads take their indices from the shared quad index buffer.
bool UsesIndices(int topology)
{
    return topology != kDynamicPrimitiveTriangleStrip && topology != kDynamicPrimitiveQuads;
}

// The topology the device records for a chunk topology.
int DeviceTopology(int topology)
{
    switch (topology)
    {
        case kDynamicPrimitiveTriangleStrip:
        case kDynamicPrimitiveIndexedTriangleStrip: return kPrimitiveTriangleStripDeprecated;
        case kDynamicPrimitiveLines: return kPrimitiveLines;
        case kDynamicPrimitivePoints: return kPrimitivePoints;
        // Quads land here too, since DrawChunk draws each one as two triangles.
        default: return kPrimitiveTriangles;
    }
}

// Counts primitives for the statistics only. A quad has four vertices and two triangles, so 8
// vertices give 8 / 2 = 4.
int ChunkPrimitives(int topology, uint32_t vertices, uint32_t indices)
{
    int64_t count = 0;
    switch (topology)
    {
        case kDynamicPrimitiveTriangles:
        case kDynamicPrimitiveTrianglesAlt: count = indices / 3; break;
        // Signed arithmetic matters here: a strip of one vertex gives -1, which the return clamps
        // to 0, where unsigned arithmetic would wrap to a huge count.
        case kDynamicPrimitiveTriangleStrip: count = int64_t(vertices) - 2; break;
        case kDynamicPrimitiveQuads: count = vertices / 2; break;
        case kDynamicPrimitiveIndexedTriangleStrip: count = int64_t(indices) - 2; break;
        case kDynamicPrimitiveLines: count = indices / 2; break;
        case kDynamicPrimitivePoints: count = indices; break;
        default: break;
    }
    return count < 0 ? 0 : int(count);
}
} // namespace DynamicGLES2VBODetail

BufferRingGLES20::BufferRingGLES20(unsigned target, size_t size, int count)
    : m_Target(target)
{
    size = DynamicGLES2VBODetail::RoundUp(size, 8);
    m_Staging = static_cast<uint8_t*>(AllocateWithLabel(size, 32, kMemGfxDevice, kAllocateOptionNone, __FILE__, __LINE__));
    // If the allocation failed the capacity is 0, so the buffers below get empty storage and the
    // first Lock of a nonzero size tries to allocate again.
    m_StagingCapacity = m_Staging != nullptr ? size : 0;
    if (m_Staging != nullptr)
        std::memset(m_Staging, 0, size);
    m_Names.assign(size_t(count), 0);
    m_Sizes.assign(size_t(count), 0);
    glGenBuffers(count, m_Names.data());
    for (size_t i = 0; i < m_Names.size(); ++i)
        MakeStorage(i, m_StagingCapacity);
    DynamicGLES2VBODetail::BindTarget(m_Target, 0);
}

BufferRingGLES20::~BufferRingGLES20()
{
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    for (unsigned& name : m_Names)
    {
        if (name == 0)
            continue;
        UnregisterExternalAllocation(GpuMemoryKeyForBuffer(name));
        // GL may hand a deleted name out again, so the hooks are told of each deletion and not
        // left with a stale binding.
        hooks.OnBufferDeleted(name);
        glDeleteBuffers(1, &name);
        name = 0;
    }
    FreeWithLabel(m_Staging, kMemGfxDevice);
}

// Gives one buffer fresh storage filled from staging, which must hold at least `size` bytes. The
// buffer stays bound, so callers that are done unbind the target themselves.
void BufferRingGLES20::MakeStorage(size_t index, size_t size)
{
    DynamicGLES2VBODetail::BindTarget(m_Target, m_Names[index]);
    glBufferData(m_Target, GLsizeiptr(size), m_Staging, GL_STREAM_DRAW);
    DynamicGLES2VBODetail::RegisterBuffer(m_Names[index], size, this);
    m_Sizes[index] = size;
}

// Returns the one staging block all buffers of the ring share, so only one lock can be in use at a
// time. Growing does not carry over the old contents; the caller writes everything it wants
// uploaded.
void* BufferRingGLES20::Lock(size_t size)
{
    m_LockedSize = size;
    if (m_StagingCapacity < size)
    {
        const size_t capacity = DynamicGLES2VBODetail::RoundUp(size, 8);
        void* grown = AllocateWithLabel(capacity, 32, kMemGfxDevice, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
        // The old block is freed only once the new one exists, so a failed growth leaves the ring
        // usable at its former capacity.
        if (grown == nullptr)
        {
            m_LockedSize = 0;
            return nullptr;
        }
        FreeWithLabel(m_Staging, kMemGfxDevice);
        m_Staging = static_cast<uint8_t*>(grown);
        m_StagingCapacity = capacity;
    }
    return m_Staging;
}

void BufferRingGLES20::Unlock(size_t size)
{
    if (size == 0)
        size = m_LockedSize;
    // Never upload more than the staging block holds.
    if (size > m_StagingCapacity)
        size = m_StagingCapacity;
    // Remembers the filled buffer separately, because m_Next already points past it when the draw
    // asks for its name.
    const int i = m_Next;
    m_Next = (i + 1) % int(m_Names.size());
    m_LastFilled = i;
    DynamicGLES2VBODetail::BindTarget(m_Target, m_Names[size_t(i)]);
    // Storage only ever grows: a buffer raised from 8096 to 9216 bytes takes a later 1024-byte
    // upload through glBufferSubData and keeps its 9216.
    if (m_Sizes[size_t(i)] < size)
    {
        glBufferData(m_Target, GLsizeiptr(size), m_Staging, GL_STREAM_DRAW);
        DynamicGLES2VBODetail::RegisterBuffer(m_Names[size_t(i)], size, this);
        m_Sizes[size_t(i)] = size;
    }
    else
    {
        glBufferSubData(m_Target, 0, GLsizeiptr(size), m_Staging);
    }
    // The buffer stays bound (the state cache knows it): the draw that
    // follows reads from it and would only bind it again.
    m_LockedSize = 0;
}

void BufferRingGLES20::Recreate()
{
    // The records must go before glGenBuffers overwrites the names. The new context may also
    // return the same numbers, so a later removal could drop the new records. Nothing is deleted
    // in GL, as the old names went with the old context.
    for (unsigned name : m_Names)
        if (name != 0)
            UnregisterExternalAllocation(GpuMemoryKeyForBuffer(name));
    glGenBuffers(GLsizei(m_Names.size()), m_Names.data());
    for (size_t i = 0; i < m_Names.size(); ++i)
    {
        // Sizes never exceed the staging block, which only grows.
        MakeStorage(i, m_Sizes[i] <= m_StagingCapacity ? m_Sizes[i] : m_StagingCapacity);
    }
    DynamicGLES2VBODetail::BindTarget(m_Target, 0);
}

unsigned BufferRingGLES20::GetLastFilled() const
{
    if (m_LastFilled < 0 || m_LastFilled >= int(m_Names.size()))
        return 0;
    return m_Names[size_t(m_LastFilled)];
}

// Prefers the small ring while a request is at most twice its next buffer and that buffer is still
// clearly smaller than the large one. With 8096 and 32768 bytes, s is 16192: a request of 10000
// takes the small ring, one of 17408 the large. Once the small buffer has grown to 9216, s is
// 18432, not below 16384, and the large ring is taken.
BufferRingGLES20* DynamicGLES2VBO::ChooseRing(BufferRingGLES20* small, BufferRingGLES20* large, size_t size)
{
    if (large == nullptr)
        return small;
    if (small == nullptr)
        return large;
    const size_t s = 2 * small->GetNextSize();
    if (s < size)
        return large;
    if (s >= large->GetNextSize() / 2)
        return large;
    return small;
}

DynamicGLES2VBO::DynamicGLES2VBO()
{
    using namespace DynamicGLES2VBODetail;
    const GfxCapsGLES& caps = Caps();
    // Three set-ups follow: rings only, scratch only, or both when just the first preference is
    // set. With both, GetChunk uses the scratch blocks and forced LockBufferChunk calls use the
    // rings.
    if (caps.dynamicGeometryFromClientMemory)
    {
        GrowScratch(m_VertexScratch, m_VertexScratchCapacity, kSmallVertexBytes);
        GrowScratch(m_IndexScratch, m_IndexScratchCapacity, kSmallIndexBytes);
        if (caps.dynamicGeometryFromClientMemoryIndices)
            return;
    }
    m_SmallVertices = new BufferRingGLES20(GL_ARRAY_BUFFER, kSmallVertexBytes, 32);
    m_SmallIndices = new BufferRingGLES20(GL_ELEMENT_ARRAY_BUFFER, kSmallIndexBytes, 16);
    m_LargeVertices = new BufferRingGLES20(GL_ARRAY_BUFFER, kLargeVertexBytes, 32);
    m_LargeIndices = new BufferRingGLES20(GL_ELEMENT_ARRAY_BUFFER, kLargeIndexBytes, 32);
}

DynamicGLES2VBO::~DynamicGLES2VBO()
{
    FreeWithLabel(m_VertexScratch, kMemGfxDevice);
    FreeWithLabel(m_IndexScratch, kMemGfxDevice);
    delete m_SmallVertices;
    delete m_SmallIndices;
    delete m_LargeVertices;
    delete m_LargeIndices;
    if (m_QuadIndexBuffer != 0)
    {
        UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_QuadIndexBuffer));
        GetVBODeviceHooks().OnBufferDeleted(m_QuadIndexBuffer);
        glDeleteBuffers(1, &m_QuadIndexBuffer);
    }
}

// Makes `block` at least `size` bytes without keeping its contents. On failure it returns null and
// leaves block and capacity as they were. A first request of 0 bytes allocates one, so success is
// still a non-null pointer.
void* DynamicGLES2VBO::GrowScratch(uint8_t*& block, size_t& capacity, size_t size)
{
    // Scratch only grows, so steady frames allocate nothing.
    if (block != nullptr && capacity >= size)
        return block;
    void* grown = AllocateWithLabel(size > 0 ? size : 1, 32, kMemGfxDevice, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
    if (grown == nullptr)
        return nullptr;
    FreeWithLabel(block, kMemGfxDevice);
    block = static_cast<uint8_t*>(grown);
    capacity = size;
    return block;
}

// Lends space for one chunk; the order is GetChunk, writing, ReleaseChunk, DrawChunk. Callers must
// go by the result: when only the index space fails, the vertex pointer is already set.
bool DynamicGLES2VBO::GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int topology,
    void** outVertices, void** outIndices)
{
    using namespace DynamicGLES2VBODetail;
    *outVertices = nullptr;
    if (outIndices != nullptr)
        *outIndices = nullptr;
    m_ChunkVertexRing = nullptr;
    m_ChunkIndexRing = nullptr;
    // Zero maxima make a ReleaseChunk after a refused request clamp its counts to 0, so nothing is
    // drawn.
    m_MaxVertices = 0;
    m_MaxIndices = 0;
    if (topology < kDynamicPrimitiveTriangles || topology > kDynamicPrimitiveTrianglesAlt ||
        maxVertices > kMaxChunkVertices || maxIndices > kMaxChunkIndices)
    {
        ErrorString("Dynamic geometry chunk of an unknown topology or beyond 16-bit indices");
        return false;
    }
    m_LendsChunk = true;
    m_ChunkTopology = topology;
    m_ChunkChannels = channelMask & uint32_t(kAllChannelsMask);
    m_ChunkStride = uint32_t(GetDefaultStride(m_ChunkChannels));

    // A maximum of 0 reserves room for 8 vertices. Rounding can give more than was asked: 100
    // vertices of 24 bytes need 2400, become 3072 and hold 128. The result never passes 65536
    // vertices, since 65536 times any stride is already a multiple of 1024.
    const size_t vertexBytes = RoundUp(size_t(m_ChunkStride) * (maxVertices != 0 ? maxVertices : 8), 1024);
    void* vertices = nullptr;
    if (m_VertexScratch != nullptr)
    {
        vertices = GrowScratch(m_VertexScratch, m_VertexScratchCapacity, vertexBytes);
    }
    else
    {
        m_ChunkVertexRing = ChooseRing(m_SmallVertices, m_LargeVertices, vertexBytes);
        vertices = m_ChunkVertexRing != nullptr ? m_ChunkVertexRing->Lock(vertexBytes) : nullptr;
    }
    if (vertices == nullptr)
        return false;
    *outVertices = vertices;
    // A zero stride would divide by zero, so no vertices are allowed then.
    m_MaxVertices = m_ChunkStride != 0 ? uint32_t(vertexBytes / m_ChunkStride) : 0;

    // When this is skipped m_MaxIndices stays 0, and an indexed topology then draws nothing.
    // Otherwise 100 indices take 200 bytes, rounded to 1024, which hold 512.
    if (maxIndices != 0 && UsesIndices(topology) && outIndices != nullptr)
    {
        const size_t indexBytes = RoundUp(size_t(maxIndices) * 2, 1024);
        void* indices = nullptr;
        if (m_IndexScratch != nullptr)
        {
            indices = GrowScratch(m_IndexScratch, m_IndexScratchCapacity, indexBytes);
        }
        else
        {
            m_ChunkIndexRing = ChooseRing(m_SmallIndices, m_LargeIndices, indexBytes);
            indices = m_ChunkIndexRing != nullptr ? m_ChunkIndexRing->Lock(indexBytes) : nullptr;
        }
        if (indices == nullptr)
            return false;
        *outIndices = indices;
        m_MaxIndices = uint32_t(indexBytes / 2);
    }
    return true;
}

// Ends the lend: clamps the counts, checks the indices, uploads what was written to rings and
// works out where each channel starts for DrawChunk.
void DynamicGLES2VBO::ReleaseChunk(uint32_t vertexCount, uint32_t indexCount)
{
    using namespace DynamicGLES2VBODetail;
    m_LendsChunk = false;
    // Space was reserved for the maxima; more cannot have been written.
    if (vertexCount > m_MaxVertices)
        vertexCount = m_MaxVertices;
    if (indexCount > m_MaxIndices)
        indexCount = m_MaxIndices;
    m_ChunkVertices = vertexCount;
    m_ChunkIndices = indexCount;

    const bool indexed = UsesIndices(m_ChunkTopology);
    const uint16_t* indices = nullptr;
    if (indexed && m_IndexScratch != nullptr)
        indices = reinterpret_cast<const uint16_t*>(m_IndexScratch);
    else if (indexed && m_ChunkIndexRing != nullptr)
        indices = static_cast<const uint16_t*>(m_ChunkIndexRing->GetStaging());
    // An index beyond the chunk's vertices would make GL read past them.
    bool indicesFit = true;
    // Runs after the clamp, so it tests against the vertices really kept: with 4 vertices, 3
    // passes and 4 rejects the whole chunk.
    for (uint32_t i = 0; indices != nullptr && i < indexCount; ++i)
        if (indices[i] >= vertexCount)
        {
            indicesFit = false;
            break;
        }

    // Only the written part is uploaded, not the rounded reserve. This happens for rejected chunks
    // too, so the ring's lock is closed either way.
    if (m_VertexScratch == nullptr && m_ChunkVertexRing != nullptr)
        m_ChunkVertexRing->Unlock(size_t(vertexCount) * m_ChunkStride);
    if (m_IndexScratch == nullptr && m_ChunkIndexRing != nullptr)
        m_ChunkIndexRing->Unlock(size_t(indexCount) * 2);

    if (!indicesFit)
        ErrorString("Dynamic geometry chunk has an index beyond its vertices");
    if (vertexCount == 0 || (indexed && indexCount == 0) || !indicesFit)
    {
        // An empty channel mask is the mark by which DrawChunk skips the chunk.
        m_ChunkChannels = 0;
        return;
    }
    // Channels are interleaved in ascending order, so if the first present one takes 12 bytes, the
    // next starts at 12. For rings these are offsets into the buffer; for scratch they are
    // addresses, valid only until the block is grown.
    uintptr_t running = m_VertexScratch != nullptr ? reinterpret_cast<uintptr_t>(m_VertexScratch) : 0;
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (m_ChunkChannels & (1u << c))
        {
            m_ChannelOffsets[c] = running;
            running += uintptr_t(GetDefaultChannelByteSize(c));
        }
        else
        {
            m_ChannelOffsets[c] = 0;
        }
    }
}

void DynamicGLES2VBO::MakeQuadIndexBuffer()
{
    // The CPU list is built once and kept, so after a context loss only the upload is repeated.
    if (m_QuadIndices.empty())
    {
        m_QuadIndices.resize(size_t(kMaxQuads) * 6);
        for (uint32_t q = 0; q < uint32_t(kMaxQuads); ++q)
        {
            // Quad 1 starts at vertex 4 and gets 5, 6, 4 and 6, 7, 4. The last quad, 16379, ends
            // at vertex 65519, which still fits 16 bits.
            const uint16_t v = uint16_t(q * 4);
            uint16_t* d = &m_QuadIndices[size_t(q) * 6];
            d[0] = uint16_t(v + 1);
            d[1] = uint16_t(v + 2);
            d[2] = v;
            d[3] = uint16_t(v + 2);
            d[4] = uint16_t(v + 3);
            d[5] = v;
        }
    }
    if (m_QuadIndexBuffer != 0)
        return;
    glGenBuffers(1, &m_QuadIndexBuffer);
    GetVBODeviceHooks().BindElementArrayBuffer(m_QuadIndexBuffer);
    const size_t bytes = m_QuadIndices.size() * 2;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bytes), m_QuadIndices.data(), GL_STATIC_DRAW);
    DynamicGLES2VBODetail::RegisterBuffer(m_QuadIndexBuffer, bytes, this);
}

void DynamicGLES2VBO::DrawChunk(const VertexChannelMap& channels)
{
    using namespace DynamicGLES2VBODetail;
    if (m_ChunkChannels == 0)
        return;
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    // Name 0 means client memory to GL, so it is valid only with a scratch block; a ring chunk
    // without a filled buffer is not drawn.
    const unsigned vertexBuffer = m_VertexScratch != nullptr ? 0 : (m_ChunkVertexRing ? m_ChunkVertexRing->GetLastFilled() : 0);
    if (m_VertexScratch == nullptr && vertexBuffer == 0)
        return;

    unsigned indexBuffer = 0;
    const void* indexPointer = nullptr;
    if (m_ChunkTopology == kDynamicPrimitiveQuads)
    {
        MakeQuadIndexBuffer();
        indexBuffer = m_QuadIndexBuffer;
    }
    else if (UsesIndices(m_ChunkTopology))
    {
        indexBuffer = m_ChunkIndexRing != nullptr ? m_ChunkIndexRing->GetLastFilled() : 0;
        // With an index buffer bound, GL reads the pointer as an offset, so null means its start.
        // Without one it is the address of the scratch indices.
        indexPointer = indexBuffer != 0 ? nullptr : m_IndexScratch;
        if (indexBuffer == 0 && indexPointer == nullptr)
            return;
    }

    // Comes before the two binds, so that no binding made while the state is prepared can replace
    // them. The array buffer must in turn be bound before the attributes are set, because GL ties
    // each attribute pointer to the buffer bound at that moment.
    hooks.BeforeDraw(DeviceTopology(m_ChunkTopology), (m_ChunkChannels & (1u << kShaderChannelColor)) != 0);
    hooks.BindElementArrayBuffer(indexBuffer);
    hooks.BindArrayBuffer(vertexBuffer);

    // Indexed by channel and must agree with the byte sizes ReleaseChunk steps by. Channel 2 is
    // four unsigned bytes; the others are floats, so channel 0 takes 12 bytes.
    static const int kComponents[kShaderChannelCount] = {3, 3, 4, 2, 2, 4};
    static const unsigned kTypes[kShaderChannelCount] = {GL_FLOAT, GL_FLOAT, GL_UNSIGNED_BYTE, GL_FLOAT, GL_FLOAT, GL_FLOAT};
    VertexChannelPointers pointers;
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if ((m_ChunkChannels & (1u << c)) == 0)
            continue;
        pointers.pointers[c] = reinterpret_cast<const void*>(m_ChannelOffsets[c]);
        pointers.strides[c] = int(m_ChunkStride);
        pointers.components[c] = kComponents[c];
        pointers.types[c] = kTypes[c];
    }
    // The last argument holds the channels the map reads but the chunk lacks: sources 1011 and
    // chunk channels 0011 in binary leave 1000.
    SetupVertexAttributesGLES20(channels, pointers, channels.sourceMap & ~m_ChunkChannels & uint32_t(kAllChannelsMask));

    // The ticks cover only the GL call itself, not the state and attribute set-up before it.
    const MonotonicTicks start = GetMonotonicTicks();
    switch (m_ChunkTopology)
    {
        case kDynamicPrimitiveTriangleStrip:
            glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(m_ChunkVertices));
            break;
        case kDynamicPrimitiveQuads:
        {
            // Whole quads only, within the shared quad index buffer.
            uint32_t quads = m_ChunkVertices / 4;
            if (quads > uint32_t(kMaxQuads))
                quads = kMaxQuads;
            glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_SHORT, nullptr);
            break;
        }
        case kDynamicPrimitiveIndexedTriangleStrip:
            glDrawElements(GL_TRIANGLE_STRIP, GLsizei(m_ChunkIndices), GL_UNSIGNED_SHORT, indexPointer);
            break;
        case kDynamicPrimitiveLines:
            glDrawElements(GL_LINES, GLsizei(m_ChunkIndices), GL_UNSIGNED_SHORT, indexPointer);
            break;
        case kDynamicPrimitivePoints:
            glDrawElements(GL_POINTS, GLsizei(m_ChunkIndices), GL_UNSIGNED_SHORT, indexPointer);
            break;
        default:
            glDrawElements(GL_TRIANGLES, GLsizei(m_ChunkIndices), GL_UNSIGNED_SHORT, indexPointer);
            break;
    }
    const MonotonicTicks end = GetMonotonicTicks();
    hooks.AddDraw(uint64_t(ChunkPrimitives(m_ChunkTopology, m_ChunkVertices, m_ChunkIndices)), m_ChunkVertices, end - start);
}

void DynamicGLES2VBO::Recreate()
{
    if (m_QuadIndexBuffer != 0)
        UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_QuadIndexBuffer));
    // A zero name makes MakeQuadIndexBuffer create and fill a new buffer on the next quad draw.
    // Scratch blocks are plain memory and need nothing.
    m_QuadIndexBuffer = 0;
    for (BufferRingGLES20* ring : {m_SmallVertices, m_SmallIndices, m_LargeVertices, m_LargeIndices})
        if (ring != nullptr)
            ring->Recreate();
}

// Only one such lock can be open, since m_LockedRing holds a single ring. The matching
// UnlockBufferChunk must get the same `force`, which decides between ring and scratch. The space
// is shared with GetChunk, so the two must not be written at the same time.
void* DynamicGLES2VBO::LockBufferChunk(unsigned target, size_t size, bool force)
{
    const GfxCapsGLES& caps = DynamicGLES2VBODetail::Caps();
    if (!caps.dynamicGeometryFromClientMemory || force)
    {
        BufferRingGLES20* ring = m_LockedRing;
        if (target == GL_ARRAY_BUFFER)
            ring = ChooseRing(m_SmallVertices, m_LargeVertices, size);
        else if (target == GL_ELEMENT_ARRAY_BUFFER)
            ring = ChooseRing(m_SmallIndices, m_LargeIndices, size);
        m_LockedRing = ring;
        return ring != nullptr ? ring->Lock(size) : nullptr;
    }
    if (target == GL_ELEMENT_ARRAY_BUFFER)
        return GrowScratch(m_IndexScratch, m_IndexScratchCapacity, size);
    if (target == GL_ARRAY_BUFFER)
        return GrowScratch(m_VertexScratch, m_VertexScratchCapacity, size);
    return nullptr;
}

unsigned DynamicGLES2VBO::UnlockBufferChunk(bool force)
{
    const GfxCapsGLES& caps = DynamicGLES2VBODetail::Caps();
    // Scratch needs no upload; the 0 tells the caller to draw from the pointer it was lent.
    if (caps.dynamicGeometryFromClientMemory && !force)
        return 0;
    BufferRingGLES20* ring = m_LockedRing;
    m_LockedRing = nullptr;
    if (ring == nullptr)
        return 0;
    // The whole locked size is uploaded, as this path is not told how much was written. The name
    // returned is the buffer just filled, which is still bound.
    ring->Unlock(ring->GetLockedSize());
    return ring->GetLastFilled();
}
