/*
 * Draws geometry that is written afresh for a single draw. A chunk passes through three calls in
 * order: GetChunk hands out memory to write, ReleaseChunk fixes the counts, checks the indices and
 * settles whether GL buffers or client memory feed the draw, and DrawChunk issues the GL call and
 * clears the state. A null m_VertexBuffer or m_IndexBuffer means that part is read from the client
 * vectors, and m_Channels at zero means there is nothing to draw. Reset returns a chunk's buffers
 * to the pool, while Recreate drops them after a context loss.
 */
#include "Runtime/Graphics/Device/GLES30/DynamicGLES3VBO.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GLES30/GLES3VBO.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace DynamicGLES3VBODetail
{
// Chunks below this many bytes stay in client memory.
constexpr size_t kBufferBytes = 1024;
// A 16-bit index reaches vertices 0 to 65535, so 65536 vertices are the most one chunk can
// address.
constexpr uint32_t kMaxChunkVertices = 65536;
constexpr uint32_t kMaxChunkIndices = 6 * 65536;

// Rounds up to a multiple of 64: 2400 becomes 2432, and 0 stays 0.
size_t RoundUp64(size_t value) { return (value + 63) / 64 * 64; }

// Plain strips draw their vertices in order and quads get a table built in DrawChunk, so neither
// takes indices from the caller.
bool UsesIndices(int topology)
{
    return topology != kDynamicPrimitiveTriangleStrip && topology != kDynamicPrimitiveQuads;
}

// The result goes to the device hooks only; DrawChunk picks the GL mode itself. Quads land in the
// default case because they are drawn as triangles.
int DeviceTopology(int topology)
{
    switch (topology)
    {
    case kDynamicPrimitiveTriangleStrip:
    case kDynamicPrimitiveIndexedTriangleStrip: return kPrimitiveTriangleStripDeprecated;
    case kDynamicPrimitiveLines: return kPrimitiveLines;
    case kDynamicPrimitivePoints: return kPrimitivePoints;
    default: return kPrimitiveTriangles;
    }
}

bool MappingAllowed()
{
    const GfxCapsGLES* gles = GetGraphicsCapsGLES();
    return gles != nullptr && gles->hasMapBufferRange;
}
} // namespace DynamicGLES3VBODetail

DynamicGLES3VBO::~DynamicGLES3VBO()
{
    if (m_VerticesMapped && m_VertexBuffer != nullptr)
        m_VertexBuffer->Unmap();
    Reset();
}

bool DynamicGLES3VBO::GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int topology,
    void** outVertices, void** outIndices)
{
    using namespace DynamicGLES3VBODetail;
    *outVertices = nullptr;
    if (outIndices != nullptr)
        *outIndices = nullptr;
    if (topology < kDynamicPrimitiveTriangles || topology > kDynamicPrimitiveTrianglesAlt ||
        maxVertices > kMaxChunkVertices || maxIndices > kMaxChunkIndices)
    {
        ErrorString("Dynamic geometry chunk of an unknown topology or beyond 16-bit indices");
        // The refusal comes before Reset, so a chunk taken earlier keeps its state.
        return false;
    }
    // A chunk taken and never drawn gives its buffers back now.
    Reset();
    m_LendsChunk = true;
    m_Topology = topology;
    m_Channels = channelMask & uint32_t(kAllChannelsMask);
    m_Stride = uint32_t(GetDefaultStride(m_Channels));
    m_MaxVertices = maxVertices;
    m_MaxIndices = maxIndices;

    const size_t vertexBytes = RoundUp64(size_t(maxVertices) * m_Stride);
    // With a stride of 24, 20 vertices round to 512 bytes and use client memory, while 100
    // vertices round to 2432 and are mapped.
    if (MappingAllowed() && vertexBytes >= kBufferBytes)
    {
        m_VertexBuffer = AcquireDataBuffer(vertexBytes, kDataBufferVertexDynamic);
        // The storage must cover the range before it is mapped. The mapping discards the old
        // contents, and with explicit flushing only what ReleaseChunk flushes is sure to reach the
        // buffer.
        m_VertexBuffer->EnsureSize(vertexBytes);
        *outVertices = m_VertexBuffer->Map(0, vertexBytes,
            GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT | GL_MAP_FLUSH_EXPLICIT_BIT);
        m_VerticesMapped = *outVertices != nullptr;
    }
    if (*outVertices == nullptr)
    {
        // Mapping can fail after the buffer was taken. The pointer must then be cleared, because
        // ReleaseChunk treats a non-null m_VertexBuffer as mapped and unmaps it.
        if (m_VertexBuffer != nullptr)
        {
            ReleaseDataBuffer(m_VertexBuffer);
            m_VertexBuffer = nullptr;
        }
        // At least 64 bytes, so that a request for zero vertices still yields a usable pointer.
        m_ClientVertices.resize(std::max<size_t>(vertexBytes, 64));
        *outVertices = m_ClientVertices.data();
    }
    // Indices are written to client memory: they are checked against the
    // vertices before GL reads them.
    const size_t indexBytes = RoundUp64(size_t(maxIndices) * 2);
    if (indexBytes != 0 && outIndices != nullptr && UsesIndices(topology))
    {
        m_ClientIndices.resize(indexBytes / 2);
        *outIndices = m_ClientIndices.data();
    }
    return true;
}

void DynamicGLES3VBO::ReleaseChunk(uint32_t vertexCount, uint32_t indexCount)
{
    using namespace DynamicGLES3VBODetail;
    m_LendsChunk = false;
    // Cutting the count to the maximum keeps the rounded size within the memory that GetChunk
    // mapped or allocated.
    vertexCount = std::min(vertexCount, m_MaxVertices);
    indexCount = UsesIndices(m_Topology) ? std::min(indexCount, m_MaxIndices) : 0;
    const size_t vertexBytes = RoundUp64(size_t(vertexCount) * m_Stride);
    if (m_VertexBuffer != nullptr)
    {
        if (vertexBytes != 0)
            m_VertexBuffer->FlushRange(0, vertexBytes);
        m_VertexBuffer->Unmap();
        m_VerticesMapped = false;
    }
    else if (vertexBytes >= kBufferBytes)
    {
        // Client vertices reach this size only when mapping was not allowed or failed; they are
        // uploaded here instead.
        m_VertexBuffer = AcquireDataBuffer(vertexBytes, kDataBufferVertexDynamic);
        m_VertexBuffer->Update(0, vertexBytes, m_ClientVertices.data());
    }

    bool indicesFit = true;
    // With 4 vertices, index 3 passes and index 4 fails. Drawing with the latter would make GL
    // fetch past the chunk's vertices.
    for (uint32_t i = 0; i < indexCount; ++i)
        if (m_ClientIndices[i] >= vertexCount)
        {
            indicesFit = false;
            break;
        }
    if (!indicesFit)
        ErrorString("Dynamic geometry chunk has an index beyond its vertices");
    const size_t indexBytes = RoundUp64(size_t(indexCount) * 2);
    if (indicesFit && indexBytes >= kBufferBytes)
    {
        // The vector is sized to the rounded byte count, so that the upload reads only its own
        // elements: 513 indices take 1026 bytes, rounded to 1088, or 544 entries.
        m_ClientIndices.resize(indexBytes / 2, 0);
        m_IndexBuffer = AcquireDataBuffer(indexBytes, kDataBufferIndexDynamic);
        m_IndexBuffer->Update(0, indexBytes, m_ClientIndices.data());
    }
    m_VertexCount = vertexCount;
    m_IndexCount = indexCount;
    m_ChunkVertices = vertexCount;
    m_ChunkIndices = indexCount;
    if (vertexCount == 0 || (UsesIndices(m_Topology) && indexCount == 0) || !indicesFit)
        m_Channels = 0;
}

void DynamicGLES3VBO::DrawChunk(const VertexChannelMap& channels)
{
    using namespace DynamicGLES3VBODetail;
    if (m_Channels == 0 || m_LendsChunk)
    {
        Reset();
        return;
    }
    // With buffer name 0, GL takes an attribute pointer as a client address, so the offsets then
    // start at the data itself instead of at 0.
    const uintptr_t base = m_VertexBuffer != nullptr ? 0 : reinterpret_cast<uintptr_t>(m_ClientVertices.data());
    const GLuint vertexName = m_VertexBuffer != nullptr ? m_VertexBuffer->GetName() : 0;
    uintptr_t offsets[kShaderChannelCount] = {};
    uintptr_t running = base;
    // Channels are interleaved in rising order without gaps. Present channels of 12, 12 and 4
    // bytes start at 0, 12 and 24 from the base.
    for (int c = 0; c < kShaderChannelCount; ++c)
        if (m_Channels & (1u << c))
        {
            offsets[c] = running;
            running += uintptr_t(GetDefaultChannelByteSize(c));
        }
    VertexLayoutGLES30 layout;
    BuildVertexLayoutGLES30(channels, [&](int channel, VertexAttributeSourceGLES30& out) {
        if ((m_Channels & (1u << channel)) == 0)
            return false;
        out.format = uint8_t(GetDefaultChannelFormat(channel));
        out.components = uint8_t(channel == kShaderChannelColor ? 4 : GetDefaultChannelDimension(channel));
        out.offset = offsets[channel];
        out.stride = uint16_t(m_Stride);
        out.buffer = vertexName;
        return true;
    }, layout);

    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.BeforeDraw(DeviceTopology(m_Topology), (m_Channels & (1u << kShaderChannelColor)) != 0);
    ApplyVertexLayoutGLES30(layout);

    const void* indices = m_IndexBuffer != nullptr ? nullptr : (m_ClientIndices.empty() ? nullptr : m_ClientIndices.data());
    // A null pointer means offset 0 in the bound index buffer. Client indices need binding 0, or
    // GL would read their address as an offset.
    hooks.BindElementArrayBuffer(m_IndexBuffer != nullptr ? m_IndexBuffer->GetName() : 0);
    uint64_t primitives = 0;
    switch (m_Topology)
    {
    case kDynamicPrimitiveTriangleStrip:
        glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(m_VertexCount));
        // A strip of n vertices has n - 2 triangles; the test keeps the unsigned subtraction from
        // wrapping for 0 or 1.
        primitives = m_VertexCount >= 2 ? m_VertexCount - 2 : 0;
        break;
    case kDynamicPrimitiveQuads:
    {
        const uint32_t quads = m_VertexCount / 4;
        std::vector<uint16_t>& table = m_QuadTable;
        table.resize(size_t(quads) * 6);
        for (uint32_t q = 0; q < quads; ++q)
        {
            // The last possible quad starts at 65532, so v + 3 still fits in 16 bits. Quad 1 gives
            // 5, 6, 4 and 6, 7, 4.
            const uint16_t v = uint16_t(q * 4);
            const uint16_t tri[6] = {uint16_t(v + 1), uint16_t(v + 2), v, uint16_t(v + 2), uint16_t(v + 3), v};
            std::memcpy(&table[size_t(q) * 6], tri, sizeof(tri));
        }
        if (quads != 0)
        {
            m_QuadIndices = AcquireDataBuffer(table.size() * 2, kDataBufferVertexStatic);
            m_QuadIndices->Update(0, table.size() * 2, table.data());
            hooks.BindElementArrayBuffer(m_QuadIndices->GetName());
            glDrawElements(GL_TRIANGLES, GLsizei(table.size()), GL_UNSIGNED_SHORT, nullptr);
            m_QuadIndices->MarkUsed();
        }
        primitives = m_VertexCount / 2;
        break;
    }
    case kDynamicPrimitiveIndexedTriangleStrip:
        glDrawElements(GL_TRIANGLE_STRIP, GLsizei(m_IndexCount), GL_UNSIGNED_SHORT, indices);
        primitives = m_IndexCount >= 2 ? m_IndexCount - 2 : 0;
        break;
    case kDynamicPrimitiveLines:
        glDrawElements(GL_LINES, GLsizei(m_IndexCount), GL_UNSIGNED_SHORT, indices);
        // Lines and points are counted like quads, at two primitives each: 6 indices add 6 as
        // three lines, or 12 as six points.
        primitives = m_IndexCount;
        break;
    case kDynamicPrimitivePoints:
        glDrawElements(GL_POINTS, GLsizei(m_IndexCount), GL_UNSIGNED_SHORT, indices);
        primitives = uint64_t(m_IndexCount) * 2;
        break;
    default:
        glDrawElements(GL_TRIANGLES, GLsizei(m_IndexCount), GL_UNSIGNED_SHORT, indices);
        primitives = m_IndexCount / 3;
        break;
    }
    hooks.AddDraw(primitives, m_VertexCount, 0);
    if (m_VertexBuffer != nullptr)
        m_VertexBuffer->MarkUsed();
    if (m_IndexBuffer != nullptr)
        m_IndexBuffer->MarkUsed();
    hooks.BindElementArrayBuffer(0);
    Reset();
}

void DynamicGLES3VBO::Recreate()
{
    // The pool forgot every buffer with the old context; those held here
    // are dropped without GL calls.
    for (DataBufferGLES30** b : {&m_VertexBuffer, &m_IndexBuffer, &m_QuadIndices})
        if (*b != nullptr)
        {
            (*b)->ForgetName();
            // Releasing it instead would hand the pool an object whose GL name died with the
            // context.
            delete *b;
            *b = nullptr;
        }
    m_VerticesMapped = false;
    Reset();
}

void DynamicGLES3VBO::Reset()
{
    for (DataBufferGLES30** b : {&m_VertexBuffer, &m_IndexBuffer, &m_QuadIndices})
        if (*b != nullptr)
        {
            // GL refuses to draw from a mapped buffer, so it is unmapped before the pool can lend
            // it again.
            if (b == &m_VertexBuffer && m_VerticesMapped)
                (*b)->Unmap();
            ReleaseDataBuffer(*b);
            *b = nullptr;
        }
    m_VerticesMapped = false;
    m_Topology = 0;
    m_Channels = 0;
    m_Stride = 0;
    m_MaxVertices = 0;
    m_MaxIndices = 0;
    m_VertexCount = 0;
    m_IndexCount = 0;
    // Clearing keeps the capacity, so a later client-memory chunk of similar size needs no new
    // allocation.
    m_ClientVertices.clear();
    m_ClientIndices.clear();
    m_LendsChunk = false;
}
