// The OpenGL ES 2.0 vertex buffer: placement of vertices and indices (GL
// buffers or client memory), uploads, the dynamic ring, stream mapping,
// draws and context loss.
#include "Runtime/Graphics/Device/VertexBuffers/GLES2VBO.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/VertexBuffers/DeviceVBODeviceHooks.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexAttributesGLES20.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

namespace GLES2VBODetail
{
// Falls back to a default-constructed set when no GLES capabilities exist, so callers can read the
// fields without a null test. The static is built on the first call and shared afterwards.
const GfxCapsGLES& Caps()
{
    static const GfxCapsGLES none;
    const GfxCapsGLES* gles = GetGraphicsCapsGLES();
    return gles != nullptr ? *gles : none;
}

typedef void* (*MapBufferFn)(GLenum target, GLenum access);
typedef void* (*MapBufferRangeFn)(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access);
typedef GLboolean (*UnmapBufferFn)(GLenum target);

// Works on whatever buffer is bound to GL_ARRAY_BUFFER, so the caller binds first. The returned
// pointer already includes the offset. Null means that the entry point is missing or that GL
// refused the mapping.
void* MapRange(GLintptr offset, GLsizeiptr length, GLbitfield access)
{
    GLESExtensionEntries* e = GetCurrentGLESExtensionEntries();
    if (e == nullptr || e->mapBufferRange == nullptr)
        return nullptr;
    return reinterpret_cast<MapBufferRangeFn>(e->mapBufferRange)(GL_ARRAY_BUFFER, offset, length, access);
}

// The result points at byte 0 of the bound buffer, unlike that of MapRange. The access is
// write-only, so nothing may be read back through it.
void* MapWhole()
{
    GLESExtensionEntries* e = GetCurrentGLESExtensionEntries();
    if (e == nullptr || e->mapBuffer == nullptr)
        return nullptr;
    return reinterpret_cast<MapBufferFn>(e->mapBuffer)(GL_ARRAY_BUFFER, GL_WRITE_ONLY_OES);
}

// The buffer that was mapped must be bound again by now, since GL unmaps by target and not by
// name.
void Unmap()
{
    GLESExtensionEntries* e = GetCurrentGLESExtensionEntries();
    if (e != nullptr && e->unmapBuffer != nullptr)
        reinterpret_cast<UnmapBufferFn>(e->unmapBuffer)(GL_ARRAY_BUFFER);
}

// Replaces the memory record instead of adding one: a buffer given new storage keeps its name and
// so its key, and the old size has to go first.
void RegisterBuffer(unsigned buffer, size_t size, const void* owner)
{
    UnregisterExternalAllocation(GpuMemoryKeyForBuffer(buffer));
    RegisterExternalAllocation(GpuMemoryKeyForBuffer(buffer), size, owner, __FILE__, __LINE__);
}

bool IsValidTopology(int topology)
{
    return topology >= 0 && topology < kPrimitiveTypeCount;
}
} // namespace GLES2VBODetail

// Both usages have no default in the class, so they are set here to give the getters a defined
// value before the first upload.
GLES2VBO::GLES2VBO()
    : m_VertexUsage(GL_STATIC_DRAW)
    , m_IndexUsage(GL_STATIC_DRAW)
{
}

GLES2VBO::~GLES2VBO()
{
    ReleaseBuffers();
}

GLES2VBO* CreateGLES2VBO(GfxDeviceBase& device)
{
    GLES2VBO* vbo = new GLES2VBO();
    vbo->RegisterWith(device);
    return vbo;
}

// Does nothing for an empty slot, so callers may pass every ring index. The record and the hooks
// are dealt with while the name is still valid, because GL may hand the same number out again
// after the delete. The zero left behind is what the other methods test for "no buffer".
void GLES2VBO::DeleteVertexBuffer(int ring)
{
    unsigned& name = m_VertexBuffers[ring];
    if (name == 0)
        return;
    UnregisterExternalAllocation(GpuMemoryKeyForBuffer(name));
    GetVBODeviceHooks().OnBufferDeleted(name);
    glDeleteBuffers(1, &name);
    name = 0;
}

void GLES2VBO::DeleteIndexBuffer()
{
    if (m_IndexBuffer == 0)
        return;
    UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_IndexBuffer));
    GetVBODeviceHooks().OnBufferDeleted(m_IndexBuffer);
    glDeleteBuffers(1, &m_IndexBuffer);
    m_IndexBuffer = 0;
    m_IndexBufferSize = 0;
}

void GLES2VBO::ReleaseBuffers()
{
    for (int i = 0; i < kDynamicRingSize; ++i)
        DeleteVertexBuffer(i);
    // With the recorded size at 0 and no names left, the next upload generates buffers and gives
    // them fresh storage.
    m_VertexBufferSize = 0;
    m_CurrentBuffer = 0;
    DeleteIndexBuffer();
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.BindArrayBuffer(0);
    hooks.BindElementArrayBuffer(0);
}

// Replaces the layout and the contents. Data that fails validation leaves the previous vertices
// drawable, while a failed allocation clears m_HasVertexData, so that draws and maps are refused
// until an update succeeds.
void GLES2VBO::UpdateVertexData(const VertexBufferData& data)
{
    const char* problem = nullptr;
    if (!ValidateVertexBufferData(data, &problem))
    {
        ErrorString(problem);
        return;
    }
    // Read before the copy, which changes m_DataSize; the comparison at the end needs the size of
    // the previous data.
    const size_t oldSize = m_DataSize;
    CopyVertexData(data, (1u << kStreamModeNoAccess) | (1u << kStreamModeWritePersist) | (1u << kStreamModeDynamic));
    if (m_Data == nullptr)
    {
        ErrorString("Could not allocate the CPU copy of a vertex buffer");
        m_HasVertexData = false;
        return;
    }
    // With no source pointer the vertices start as zeros, so the upload below does not send
    // uninitialised memory to GL.
    if (data.buffer == nullptr)
        std::memset(m_Data, 0, m_DataSize);
    // Uploads send m_Data whole from byte 0, so the stream offsets of the CPU copy are also the
    // offsets inside the GL buffer. Drawing and mapping therefore use one layout for both
    // placements.
    std::memcpy(m_Streams, m_CopyStreams, sizeof(m_Streams));
    std::memcpy(m_ChannelsCopy, m_Channels, sizeof(m_ChannelsCopy));
    // A new generation makes the attribute plan of earlier draws stale. Zero is skipped on
    // wrap-around because m_PlanLayout uses it for "no plan" and would otherwise match.
    if (++m_LayoutGeneration == 0)
        m_LayoutGeneration = 1;
    m_HasVertexData = true;
    UploadVertices(m_DataSize > oldSize);
}

// Decides the placement, brings the ring to the right length and fills it from m_Data, which must
// still be present. With `respecify` the buffers get new storage; otherwise the data is written
// into the storage they have.
void GLES2VBO::UploadVertices(bool respecify)
{
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    const bool dynamic = IsDynamic();
    const int ringLength = dynamic ? kDynamicRingSize : 1;

    bool generate[kDynamicRingSize] = {false, false, false};
    // Three changes of ring length matter: no buffers yet, one buffer that now has to become
    // three, and three that shrink to one. New names have no storage, so the first two force
    // glBufferData; glBufferSubData would fail on them.
    if (m_VertexBuffers[0] == 0)
    {
        for (int i = 0; i < ringLength; ++i)
            generate[i] = true;
        respecify = true;
    }
    else if (dynamic && m_VertexBuffers[1] == 0)
    {
        generate[1] = generate[2] = true;
        respecify = true;
    }
    else if (!dynamic && m_VertexBuffers[1] != 0)
    {
        DeleteVertexBuffer(1);
        DeleteVertexBuffer(2);
    }

    m_VertexUsage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const GfxCapsGLES& caps = GLES2VBODetail::Caps();
    // Client memory needs all three conditions: dynamic data, a GPU that prefers it and a small
    // size. On such a GPU 1024 bytes of dynamic data stay in the CPU copy and 1025 go to GL
    // buffers.
    m_VerticesInBuffer = !(dynamic && caps.dynamicGeometryFromClientMemory && m_DataSize <= kClientMemoryLimit);

    if (m_VerticesInBuffer)
    {
        // Data may be smaller than the storage. With 4096 bytes of storage, an update of 3000 goes
        // through glBufferSubData and the recorded size stays 4096. A following update of 4000 is
        // larger than the 3000 before it, so the caller asks for new storage and the recorded size
        // becomes 4000.
        if (m_DataSize > m_VertexBufferSize)
            respecify = true;
        for (int i = 0; i < ringLength; ++i)
            if (generate[i])
                glGenBuffers(1, &m_VertexBuffers[i]);
        // Every buffer of the ring gets the same data, so the contents are complete whichever one
        // is current. That is also why the ring can restart at 0 below.
        for (int i = 0; i < ringLength; ++i)
        {
            hooks.BindArrayBuffer(m_VertexBuffers[i]);
            if (respecify)
            {
                glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_DataSize), m_Data, m_VertexUsage);
                GLES2VBODetail::RegisterBuffer(m_VertexBuffers[i], m_DataSize, this);
            }
            else
            {
                glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(m_DataSize), m_Data);
            }
            hooks.AddVertexUpload(m_DataSize);
        }
        if (respecify)
            m_VertexBufferSize = m_DataSize;
        // Static data needs no CPU copy once it is in GL.
        if (!HasStreamWithMode(kStreamModeDynamic) && !HasStreamWithMode(kStreamModeWritePersist))
            ReleaseCpuCopy();
    }
    else
    {
        // Drawn from the CPU copy: GL buffers of an earlier placement are
        // no longer read.
        for (int i = 0; i < kDynamicRingSize; ++i)
            DeleteVertexBuffer(i);
        m_VertexBufferSize = 0;
    }
    hooks.BindArrayBuffer(0);
    m_CurrentBuffer = 0;
}

// A negative count leaves the old indices in place. Otherwise the copy is replaced first, as
// UploadIndices reads from it.
void GLES2VBO::UpdateIndexData(const IndexBufferData& data)
{
    if (data.count < 0)
    {
        ErrorString("Index count of a vertex buffer is negative");
        return;
    }
    // A null pointer makes storage only, which holds no indices to draw.
    if (data.indices != nullptr)
        m_Indices.assign(data.indices, data.indices + data.count);
    else
        m_Indices.clear();
    // The remembered range was checked against the old indices; -1 matches no vertex count, so the
    // next client-memory draw scans again.
    m_FitVertexCount = -1;
    UploadIndices();
}

void GLES2VBO::UploadIndices()
{
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    const size_t bytes = m_Indices.size() * sizeof(uint16_t);
    m_IndexUsage = m_IndicesDynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const GfxCapsGLES& caps = GLES2VBODetail::Caps();
    // The same choice as for vertices, made separately: 512 dynamic indices are 1024 bytes and may
    // stay in client memory, while 513 need a buffer. Vertices and indices of one object can
    // therefore live in different places.
    m_IndicesInBuffer = !(m_IndicesDynamic && caps.dynamicGeometryFromClientMemory && bytes <= kClientMemoryLimit);
    if (!m_IndicesInBuffer)
    {
        DeleteIndexBuffer();
        return;
    }
    if (m_IndexBuffer == 0)
        glGenBuffers(1, &m_IndexBuffer);
    hooks.BindElementArrayBuffer(m_IndexBuffer);
    // The whole storage is specified anew at each upload, so growing and shrinking need no
    // separate handling. An empty list passes null with a size of 0.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bytes), m_Indices.empty() ? nullptr : m_Indices.data(), m_IndexUsage);
    GLES2VBODetail::RegisterBuffer(m_IndexBuffer, bytes, this);
    hooks.AddIndexUpload(bytes);
    m_IndexBufferSize = bytes;
    hooks.BindElementArrayBuffer(0);
}

void GLES2VBO::ForgetBufferNames()
{
    // The names died with the context; their memory records go with them so
    // that new buffers reusing a name register cleanly.
    for (unsigned& name : m_VertexBuffers)
    {
        if (name != 0)
            UnregisterExternalAllocation(GpuMemoryKeyForBuffer(name));
        name = 0;
    }
    if (m_IndexBuffer != 0)
        UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_IndexBuffer));
    m_IndexBuffer = 0;
    m_IndexBufferSize = 0;
    m_VertexBufferSize = 0;
    m_CurrentBuffer = 0;
    m_WholeBufferMapped = false;
}

// Vertices in client memory have no GL name whose loss would show. Dropping their copy and
// claiming buffer placement makes IsVertexBufferLost true for them as well, since the names are
// all 0 by now.
void GLES2VBO::MarkBuffersLost()
{
    ForgetBufferNames();
    if (!m_VerticesInBuffer)
    {
        ReleaseCpuCopy();
        m_VerticesInBuffer = true;
    }
    m_IndicesInBuffer = true;
}

void GLES2VBO::Recreate()
{
    // Like MarkBuffersLost, but the CPU copy is kept: it is what the buffers
    // are rebuilt from.
    ForgetBufferNames();

    // Storage is gone, so it has to be specified anew. When the CPU copy was dropped, as for
    // static data or after a GL mapping, the buffer placement with name 0 keeps the vertices
    // reported as lost and undrawable.
    if (m_HasVertexData && m_Data != nullptr)
        UploadVertices(true);
    else if (m_HasVertexData)
        m_VerticesInBuffer = true;
    // With no indices there is nothing to rebuild; clearing the flag keeps an empty index list
    // from being reported as lost.
    if (!m_Indices.empty())
        UploadIndices();
    else
        m_IndicesInBuffer = false;
}

// Fails for a stream number out of range, a stream without channels, or a buffer with no vertex
// data. Otherwise the placement decides where the caller writes.
bool GLES2VBO::MapVertexStream(VertexStreamData& out, unsigned stream)
{
    if (stream >= kMaxVertexStreams || m_Streams[stream].channelMask == 0 || !m_HasVertexData)
        return false;
    // Drawn from the CPU copy: no ring to advance, the copy is what is written.
    if (!m_VerticesInBuffer)
        return MapCopyStream(out, stream);
    return MapBufferStream(out, stream);
}

bool GLES2VBO::MapBufferStream(VertexStreamData& out, unsigned stream)
{
    // Moves on before writing, so the map does not touch the buffer that the last draws read: 0,
    // 1, 2, then 0 again. Static data has one buffer and stays at 0. Unmapping and drawing use the
    // index set here.
    m_CurrentBuffer = IsDynamic() ? (m_CurrentBuffer + 1) % kDynamicRingSize : 0;

    const StreamInfo& info = m_Streams[stream];
    const size_t length = size_t(info.stride) * size_t(m_VertexCount);
    // True when this stream spans all the data, as with a single interleaved stream. With 100
    // vertices, a stride of 24 and 2400 bytes in total it holds; a second stream would make the
    // total larger.
    const bool whole = info.offset == 0 && length == m_DataSize;
    const GfxCapsGLES& caps = GLES2VBODetail::Caps();

    // Range mapping can expose any stream, but the older call maps the entire buffer and is used
    // just for a stream that fills it. In the remaining cases the caller writes to the CPU copy,
    // which is uploaded at unmap.
    if (caps.hasMapBufferRange || (whole && caps.hasMapBuffer))
    {
        const unsigned name = m_VertexBuffers[m_CurrentBuffer];
        if (name == 0)
            return false;
        VBODeviceHooks& hooks = GetVBODeviceHooks();
        hooks.BindArrayBuffer(name);
        uint8_t* pointer = nullptr;
        bool wholeMapped = false;
        if (caps.hasMapBufferRange)
        {
            // Invalidating lets the driver skip waiting for old contents. For a partial stream
            // just its range is given up, so the bytes of other streams in this buffer survive.
            const GLbitfield access = whole ? (GL_MAP_WRITE_BIT_EXT | GL_MAP_INVALIDATE_BUFFER_BIT_EXT)
                                            : (GL_MAP_WRITE_BIT_EXT | GL_MAP_INVALIDATE_RANGE_BIT_EXT);
            pointer = static_cast<uint8_t*>(GLES2VBODetail::MapRange(GLintptr(info.offset), GLsizeiptr(length), access));
        }
        else
        {
            uint8_t* base = static_cast<uint8_t*>(GLES2VBODetail::MapWhole());
            pointer = base != nullptr ? base + info.offset : nullptr;
            wholeMapped = true;
        }
        if (pointer == nullptr)
        {
            hooks.BindArrayBuffer(0);
            return false;
        }
        // The GL buffer is now the only copy that is kept current.
        ReleaseCpuCopy();
        m_StreamMapped[stream] = true;
        m_WholeBufferMapped = wholeMapped;
        out.buffer = pointer;
        out.channelMask = info.channelMask;
        out.stride = info.stride;
        out.vertexCount = m_VertexCount;
        return true;
    }
    return MapCopyStream(out, stream);
}

void GLES2VBO::UnmapVertexStream(unsigned stream)
{
    if (stream >= kMaxVertexStreams)
        return;
    // The flag is cleared before the work, so a repeated unmap, or one without a map, does not
    // touch GL.
    const bool wasMapped = m_StreamMapped[stream];
    m_StreamMapped[stream] = false;
    // The CPU copy that is drawn from needs nothing more.
    if (m_VerticesInBuffer && wasMapped)
        UnmapBufferStream();
}

void GLES2VBO::UnmapBufferStream()
{
    const unsigned name = m_VertexBuffers[m_CurrentBuffer];
    if (name == 0)
        return;
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.BindArrayBuffer(name);
    // A stream mapped in GL dropped the CPU copy; one handed out from the
    // copy is uploaded whole.
    if (m_Data == nullptr)
    {
        GLES2VBODetail::Unmap();
    }
    else
    {
        // The whole copy goes up, not just the mapped stream: the ring has moved to another
        // buffer, whose other streams may hold older data.
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(m_DataSize), m_Data);
        hooks.AddVertexUpload(m_DataSize);
    }
    // The buffer stays bound (the state cache knows it) for the draw that
    // follows.
    m_WholeBufferMapped = false;
}

// Collects the channels that have a valid format and a stream that really carries them. If the
// program reads channels 0, 1 and 3 (mask 1011) and just 0 and 1 are present (0011), `missing`
// becomes 1000.
void GLES2VBO::FillChannelPointers(const VertexChannelMap& channels, VertexChannelPointers& out, uint32_t& missing) const
{
    uint32_t present = 0;
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        const ChannelInfo& info = m_ChannelsCopy[c];
        if (!info.IsValid() || info.stream >= kMaxVertexStreams || (m_Streams[info.stream].channelMask & (1u << c)) == 0)
            continue;
        const StreamInfo& stream = m_Streams[info.stream];
        // Stream start plus position in the vertex: a stream at byte 1200 with the channel at 12
        // gives 1212. With a buffer bound GL takes the pointer argument as such an offset;
        // otherwise the offset is added to the CPU copy.
        const uintptr_t offset = uintptr_t(stream.offset) + info.offset;
        out.pointers[c] = m_VerticesInBuffer ? reinterpret_cast<const void*>(offset) : m_Data + offset;
        out.strides[c] = stream.stride;
        // A colour is read as four components whatever dimension the channel states.
        out.components[c] = info.format == kChannelFormatColor ? 4 : info.dimension;
        out.types[c] = GetVertexFormatGLTypeGLES20(info.format);
        // A format without a GL type leaves the channel out of `present`, so it counts as missing
        // if the program reads it. The 0 stays in `types`, where DrawWith looks for it before
        // planning.
        if (out.types[c] == 0)
        {
            if (channels.sourceMap & (1u << c))
                ErrorString("Vertex channel has invalid type for GLES");
            continue;
        }
        present |= 1u << c;
    }
    missing = channels.sourceMap & ~present & uint32_t(kAllChannelsMask);
}

namespace GLES2VBODetail
{
// GL reads vertices from client memory without bounds: an index at or beyond
// the vertex count would read past the CPU copy.
inline bool IndicesWithin(const uint16_t* indices, uint32_t count, uint32_t vertexCount)
{
    for (uint32_t i = 0; i < count; ++i)
        if (indices[i] >= vertexCount)
            return false;
    return true;
}
}

bool GLES2VBO::ClientIndicesFit(const uint16_t* indices, uint32_t count) const
{
    if (m_VerticesInBuffer || GLES2VBODetail::IndicesWithin(indices, count, uint32_t(m_VertexCount)))
        return true;
    ErrorString("Vertex buffer draw has an index beyond its vertices");
    return false;
}

// The slow path of StoredIndicesFit. A range that fails is not remembered, so it is scanned and
// reported again at the next draw.
bool GLES2VBO::CheckStoredIndices(uint32_t first, uint32_t count)
{
    if (!ClientIndicesFit(m_Indices.data() + first, count))
        return false;
    // The start fills the low 32 bits and the count the high ones: first 6 and count 12 give 12 *
    // 2^32 + 6, so no two ranges share a number.
    m_FitRange = FitRange(first, count);
    m_FitVertexCount = m_VertexCount;
    return true;
}

namespace GLES2VBODetail
{
// The planned arrays for vertices starting at `base`, and just those enabled,
// as SetupVertexAttributesGLES20 would set them.
template <class Hooks>
[[gnu::always_inline]] inline void SetupPlannedAttributes(Hooks& hooks, const VertexAttributePlanGLES20& plan, const uint8_t* base)
{
    for (int i = 0; i < plan.count; ++i)
    {
        const VertexAttributePlanGLES20::Entry& e = plan.entries[i];
        // The sum is done on integers because `base` is null for vertices in a GL buffer, which
        // leaves the bare offset. For client memory it gives the address in the current CPU copy,
        // so a plan outlives a move of that copy.
        glVertexAttribPointer(GLuint(e.location), e.components, e.type, e.normalized ? GL_TRUE : GL_FALSE, e.stride,
            reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(base) + e.offset));
    }
    hooks.SetEnabledVertexAttributes(plan.enabled);
}
} // namespace GLES2VBODetail

template <class Hooks>
[[gnu::always_inline]] inline void GLES2VBO::DrawWith(Hooks& hooks, const VertexChannelMap& channels, unsigned indexBuffer,
    const void* indices, uint32_t indexCount, int topology, uint32_t primitiveCount, uint32_t vertexCount)
{
    const unsigned arrayBuffer = m_VerticesInBuffer ? m_VertexBuffers[m_CurrentBuffer] : 0;
    // Comes before the attribute setup: glVertexAttribPointer takes its address relative to the
    // array buffer bound at that moment, and 0 there means client memory.
    const bool texGen = hooks.PrepareDraw(topology, channels.GetSourceForTarget(kVertexCompColor) == kShaderChannelColor,
        indexBuffer, arrayBuffer);

    // The same channel map over the same layout sets the same arrays: only
    // where the vertices start can differ.
    const uint8_t* base = m_VerticesInBuffer ? nullptr : m_Data;
    // The integer tests come first and the comparison of whole channel maps last. Before the first
    // plan m_PlanLayout is 0 while the generation starts at 1, so the slow path runs.
    if (m_PlanLayout == m_LayoutGeneration && m_PlanVerticesInBuffer == m_VerticesInBuffer && !texGen &&
        m_PlanChannels == channels)
    {
        GLES2VBODetail::SetupPlannedAttributes(hooks, m_Plan, base);
    }
    else
    {
        VertexChannelPointers pointers;
        uint32_t missing = 0;
        FillChannelPointers(channels, pointers, missing);
        // A channel GL cannot read is reported at every draw, and a half
        // float type is the capabilities': neither is planned, nor are
        // arrays that depend on the texture units.
        bool plannable = !texGen;
        for (int c = 0; c < kShaderChannelCount; ++c)
            if (m_ChannelsCopy[c].IsValid() && (m_ChannelsCopy[c].format == kChannelFormatFloat16 ||
                                                   ((channels.sourceMap & (1u << c)) && pointers.types[c] == 0)))
                plannable = false;
        // The old plan is dropped before m_Plan is handed out for writing. If no new one is made,
        // the next draw takes this path again instead of matching arrays that no longer belong to
        // m_PlanChannels.
        m_PlanLayout = 0;
        if (plannable && PlanVertexAttributesGLES20(channels, pointers, missing, base, m_Plan))
        {
            m_PlanChannels = channels;
            m_PlanLayout = m_LayoutGeneration;
            m_PlanVerticesInBuffer = m_VerticesInBuffer;
        }
        // This draw is set up in full even when a plan was just made; the plan serves later draws.
        SetupVertexAttributesGLES20(channels, pointers, missing);
    }

    unsigned mode = GL_TRIANGLES;
    GetPrimitiveGLModeGLES20(topology, mode);
    // The ticks enclose just glDrawElements, so the statistics show the CPU time of the call, not
    // the setup above or the GPU's work.
    const MonotonicTicks start = GetMonotonicTicks();
    glDrawElements(mode, GLsizei(indexCount), GL_UNSIGNED_SHORT, indices);
    const MonotonicTicks end = GetMonotonicTicks();
    hooks.AddDraw(primitiveCount, vertexCount, end - start);
}

[[gnu::always_inline]] inline void GLES2VBO::DrawInternal(const VertexChannelMap& channels, unsigned indexBuffer, const void* indices,
    uint32_t indexCount, int topology, uint32_t primitiveCount, uint32_t vertexCount)
{
    if (DeviceVBODeviceHooks* hooks = GetDefaultVBODeviceHooksIfInstalled())
        DrawWith(*hooks, channels, indexBuffer, indices, indexCount, topology, primitiveCount, vertexCount);
    else
        DrawWithInstalledHooks(channels, indexBuffer, indices, indexCount, topology, primitiveCount, vertexCount);
}

// DrawWith is forced inline, so keeping this function out of line leaves one body for installed
// hooks instead of one in each draw method.
[[gnu::noinline]] void GLES2VBO::DrawWithInstalledHooks(const VertexChannelMap& channels, unsigned indexBuffer,
    const void* indices, uint32_t indexCount, int topology, uint32_t primitiveCount, uint32_t vertexCount)
{
    DrawWith(GetVBODeviceHooks(), channels, indexBuffer, indices, indexCount, topology, primitiveCount, vertexCount);
}

// Draws a range of the stored indices. The offset is in bytes, the count in indices, and the
// checks below must all pass before the index copy is read.
void GLES2VBO::Draw(const VertexChannelMap& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
    uint32_t /*unused*/, uint32_t vertexCount)
{
    if (!GLES2VBODetail::IsValidTopology(topology))
    {
        ErrorString("Vertex buffer draw with an unknown primitive topology");
        return;
    }
    // A lost or never filled buffer has nothing GL could read safely.
    if (!CanDrawVertices() || IsIndexBufferLost())
        return;
    // The sum is 64 bits wide: a count of 0x80000000 times 2 would wrap to 0 in 32 bits and pass.
    // With 12 stored indices, offset 12 and count 6 end at byte 24 and just fit. An odd offset
    // would split an index.
    const uint64_t end = uint64_t(firstIndexByte) + uint64_t(indexCount) * 2;
    if ((firstIndexByte & 1) != 0 || end > uint64_t(m_Indices.size()) * 2)
    {
        ErrorString("Vertex buffer draw reads beyond its index data");
        return;
    }
    if (indexCount == 0)
        return;

    const uint16_t* source = m_Indices.data() + firstIndexByte / 2;
    // Checked before quads are expanded, which is enough because the expansion reuses the same
    // index values.
    if (!StoredIndicesFit(firstIndexByte / 2, indexCount))
        return;
    const uint32_t primitives = uint32_t(GetPrimitiveCount(int(indexCount), topology));
    // What GL draws: the stored indices, from their buffer or the copy, or a
    // quad draw's expansion into triangles.
    unsigned indexBuffer = 0;
    const void* indices = source;
    uint32_t drawCount = indexCount;
    if (topology == kPrimitiveQuads)
    {
        // Leftover indices are ignored: 10 indices make 2 quads, thus 12 triangle indices in 24
        // bytes. Fewer than 4 draw nothing.
        const uint32_t quads = indexCount / 4;
        if (quads == 0)
            return;
        const size_t bytes = size_t(quads) * 12;
        drawCount = quads * 6;
        if (GLES2VBODetail::Caps().dynamicGeometryFromClientMemory)
        {
            std::vector<uint16_t>& expanded = m_QuadTriangleIndices;
            expanded.resize(size_t(quads) * 6);
            QuadsToTriangles(expanded.data(), bytes, source, int(quads));
            indices = expanded.data();
        }
        else
        {
            VBODeviceHooks& hooks = GetVBODeviceHooks();
            void* space = hooks.LockDynamicBufferChunk(GL_ELEMENT_ARRAY_BUFFER, bytes, false);
            if (space == nullptr)
                return;
            QuadsToTriangles(static_cast<uint16_t*>(space), bytes, source, int(quads));
            // A nonzero name means that the indices lie in that buffer, drawn from offset 0, hence
            // the null pointer. Zero means that the chunk is client memory and its address is used
            // directly.
            indexBuffer = hooks.UnlockDynamicBufferChunk(false);
            indices = indexBuffer != 0 ? nullptr : space;
        }
    }
    else if (m_IndicesInBuffer && m_IndexBuffer != 0)
    {
        indexBuffer = m_IndexBuffer;
        // GL expects a byte offset here, so firstIndexByte is passed on unhalved. Without an index
        // buffer, `indices` keeps pointing into the CPU copy.
        indices = reinterpret_cast<const void*>(uintptr_t(firstIndexByte));
    }
    DrawInternal(channels, indexBuffer, indices, drawCount, topology, primitives, vertexCount);
}

// Draws with the caller's indices and ignores the stored ones, so a lost index buffer does not
// stop it. In client memory the indices are scanned at every call, since nothing tells whether the
// caller changed them.
void GLES2VBO::DrawCustomIndexed(const VertexChannelMap& channels, const uint16_t* indices, uint32_t indexCount,
    int topology, uint32_t /*vertexRangeBegin*/, uint32_t /*vertexRangeEnd*/, uint32_t vertexCount)
{
    if (!GLES2VBODetail::IsValidTopology(topology))
    {
        ErrorString("Vertex buffer draw with an unknown primitive topology");
        return;
    }
    if (!CanDrawVertices() || indices == nullptr || indexCount == 0 || !ClientIndicesFit(indices, indexCount))
        return;

    const uint32_t primitives = uint32_t(GetPrimitiveCount(int(indexCount), topology));
    // Quads become triangles here too; GL has no quad mode.
    std::vector<uint16_t>& expanded = m_QuadTriangleIndices;
    if (topology == kPrimitiveQuads)
    {
        const uint32_t quads = indexCount / 4;
        if (quads == 0)
            return;
        expanded.resize(size_t(quads) * 6);
        QuadsToTriangles(expanded.data(), expanded.size() * 2, indices, int(quads));
        // From here on `indices` points into m_QuadTriangleIndices and the count is that of the
        // triangles, so both paths below treat quads like any other list.
        indices = expanded.data();
        indexCount = quads * 6;
    }

    // A capability of its own, separate from the one that places vertices and the stored indices:
    // when set, the indices are drawn from where they lie, without a copy.
    if (GLES2VBODetail::Caps().dynamicGeometryFromClientMemoryIndices)
    {
        DrawInternal(channels, 0, indices, indexCount, topology, primitives, vertexCount);
        return;
    }
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    // Taken after the expansion: 8 quad indices have become 12 by now, so 24 bytes are needed and
    // not 16.
    const size_t bytes = size_t(indexCount) * 2;
    void* space = hooks.LockDynamicBufferChunk(GL_ELEMENT_ARRAY_BUFFER, bytes, true);
    if (space == nullptr)
        return;
    std::memcpy(space, indices, bytes);
    const unsigned buffer = hooks.UnlockDynamicBufferChunk(true);
    DrawInternal(channels, buffer, buffer != 0 ? nullptr : space, indexCount, topology, primitives, vertexCount);
}
