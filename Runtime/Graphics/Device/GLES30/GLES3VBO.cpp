// ES 3.0 vertex buffers: pooled GL buffers per stream, CPU copies, vertex
// array objects and the draw routine.
#include "Runtime/Graphics/Device/GLES30/GLES3VBO.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexAttributesGLES20.h"

#include <algorithm>
#include <cstring>

namespace GLES3VBODetail
{
// The shader input each attribute location is fed for.
const int kLocationInputs[VertexLayoutGLES30::kLocationCount] = {kVertexCompVertex, kVertexCompColor, kVertexCompNormal, 5, 6,
    7, 8, 9, 10, 11, 12};

// Integer data is scaled to the unit range except at location 0, where it arrives as whole
// numbers. A signed byte of 127 in such a format reads as 1.0 at location 2 but as 127.0 at
// location 0.
bool Normalized(int location, int format)
{
    return format > kChannelFormatFloat16 && location != 0;
}

uint32_t PoolFrame()
{
    return GetDataBufferPoolStats().frame;
}

// A buffer counts as busy in the frame of its last use and in the one after. At frame 10, last use
// in frame 9 gives 1 and is busy; last use in frame 8 gives 2 and is not.
bool MayBeInUse(const DataBufferGLES30* buffer)
{
    return buffer != nullptr && PoolFrame() - buffer->GetLastUseFrame() < 2;
}

// Ends ownership of a buffer and nulls the caller's pointer. With `forget` the GL name is already
// gone with its context, so the object is deleted and never reaches the pool.
void Drop(DataBufferGLES30*& buffer, bool forget)
{
    if (buffer == nullptr)
        return;
    if (forget)
    {
        buffer->ForgetName();
        delete buffer;
    }
    else
        ReleaseDataBuffer(buffer);
    buffer = nullptr;
}

// Field by field: the record has padding bytes memcmp would read.
bool SameChannels(const VertexChannelMap& a, const VertexChannelMap& b)
{
    return a.targetMap == b.targetMap && a.sourceMap == b.sourceMap && std::memcmp(a.channels, b.channels, sizeof(a.channels)) == 0;
}

// GL records the buffer bound to GL_ARRAY_BUFFER at this call as the attribute's source, so the
// caller must bind a.buffer first.
void SetPointer(int location, const VertexAttributeSourceGLES30& a)
{
    glVertexAttribPointer(GLuint(location), a.components, GetVertexFormatGLTypeGLES30(a.format),
        Normalized(location, a.format) ? GL_TRUE : GL_FALSE, a.stride, reinterpret_cast<const void*>(uintptr_t(a.offset)));
}
} // namespace GLES3VBODetail

GLenum GetVertexFormatGLTypeGLES30(int format)
{
    switch (format)
    {
    case kChannelFormatFloat:
        return GL_FLOAT;
    case kChannelFormatFloat16:
        return GL_HALF_FLOAT;
    case kChannelFormatColor:
        return GL_UNSIGNED_BYTE;
    case kChannelFormatByte:
        return GL_BYTE;
    default:
        // BuildLayout takes 0 as a sign that the channel cannot be fed and leaves it out.
        return 0;
    }
}

void ApplyVertexLayoutGLES30(const VertexLayoutGLES30& layout)
{
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.SetEnabledVertexAttributes(layout.mask);
    for (int location = 0; location < VertexLayoutGLES30::kLocationCount; ++location)
    {
        if ((layout.mask & (1u << location)) == 0)
            continue;
        const VertexAttributeSourceGLES30& a = layout.attributes[location];
        // The binding must precede SetPointer for each location, since neighbouring locations may
        // read different buffers.
        hooks.BindArrayBuffer(a.buffer);
        GLES3VBODetail::SetPointer(location, a);
    }
}

void ResetVertexAttributesGLES30()
{
    GetVBODeviceHooks().SetEnabledVertexAttributes(0);
}

GLES3VBO* CreateGLES3VBO(GfxDeviceBase& device)
{
    GLES3VBO* vbo = new GLES3VBO();
    vbo->RegisterWith(device);
    return vbo;
}

GLES3VBO::~GLES3VBO()
{
    ReleaseBuffers();
}

int GLES3VBO::StreamKind(unsigned stream) const
{
    return m_StreamModes[stream] == kStreamModeDynamic ? kDataBufferVertexDynamic : kDataBufferVertexStatic;
}

void GLES3VBO::ReleaseStreams(bool forget)
{
    for (Stream& s : m_StreamData)
    {
        for (DataBufferGLES30*& buffer : s.buffers)
            GLES3VBODetail::Drop(buffer, forget);
        // UpdateVertexData and Recreate refill slot 0, so the current index has to return there
        // with the buffers gone.
        s.current = 0;
    }
}

// Empties the whole cache. With `forget` the names are not deleted: they belonged to the lost
// context, and the new one may have given the same numbers to other objects.
void GLES3VBO::ClearVertexArrays(bool forget)
{
    for (VertexArrayEntry& entry : m_VertexArrays)
    {
        if (entry.vertexArray != 0 && !forget)
            glDeleteVertexArrays(1, &entry.vertexArray);
        entry = VertexArrayEntry();
    }
    m_NextVertexArray = 0;
}

void GLES3VBO::ReleaseBuffers()
{
    ReleaseStreams(false);
    for (Stream& s : m_StreamData)
    {
        // Clearing alone would keep the capacity; shrinking asks the vector to return the memory
        // as well. Without its copy a stream can no longer be rebuilt by Recreate.
        s.copy.clear();
        s.copy.shrink_to_fit();
    }
    GLES3VBODetail::Drop(m_IndexBuffer, false);
    ClearVertexArrays(false);
}

void GLES3VBO::UpdateVertexData(const VertexBufferData& data)
{
    const char* error = nullptr;
    // Validation runs before anything is released, so refused data leaves the previous contents
    // drawable.
    if (!ValidateVertexBufferData(data, &error))
    {
        ErrorString(std::string("Vertex data refused: ") + (error != nullptr ? error : "invalid"));
        return;
    }
    ReleaseStreams(false);
    // The cache key holds buffer names and the channel map, but not strides, offsets or formats.
    // The pool may return a buffer with the same name for data of a new layout, and an old entry
    // would then match wrongly.
    ClearVertexArrays(false);
    for (unsigned s = 0; s < kMaxVertexStreams; ++s)
    {
        Stream& stream = m_StreamData[s];
        const StreamInfo& info = data.streams[s];
        m_Streams[s] = info;
        stream.channelMask = info.channelMask;
        stream.stride = info.stride;
        stream.copy.clear();
        const size_t size = size_t(data.vertexCount) * info.stride;
        // An unused stream keeps null buffers, which MapVertexStream and BuildLayout take as
        // having no data.
        if (info.channelMask == 0 || size == 0)
            continue;
        stream.buffers[0] = AcquireDataBuffer(size, StreamKind(s));
        const uint8_t* bytes = data.buffer != nullptr ? data.buffer + info.offset : nullptr;
        if (bytes != nullptr)
        {
            stream.buffers[0]->Update(0, size, bytes);
            stream.copy.assign(bytes, bytes + size);
        }
        else
        {
            // Without source bytes the copy is filled with zeros, so MapVertexStream has memory to
            // hand out and the unmap has a full stream to upload.
            stream.buffers[0]->EnsureSize(size);
            stream.copy.assign(size, 0);
        }
        GetVBODeviceHooks().AddVertexUpload(size);
    }
    std::memcpy(m_Channels, data.channels, sizeof(m_Channels));
    m_VertexCount = data.vertexCount;
}

void GLES3VBO::UpdateIndexData(const IndexBufferData& data)
{
    // A null pointer or a negative count becomes an empty index set, which also keeps the pointer
    // arithmetic below at an offset of zero.
    const int count = data.indices != nullptr ? std::max(data.count, 0) : 0;
    const size_t bytes = size_t(count) * 2;
    // A buffer that recent draws may still read goes back to the pool and another is taken;
    // otherwise the one held is filled again.
    if (GLES3VBODetail::MayBeInUse(m_IndexBuffer))
        GLES3VBODetail::Drop(m_IndexBuffer, false);
    if (m_IndexBuffer == nullptr)
        m_IndexBuffer = AcquireDataBuffer(bytes, m_IndicesDynamic ? kDataBufferIndexDynamic : kDataBufferIndexStatic);
    m_IndexBuffer->Allocate(bytes, count > 0 ? data.indices : nullptr);
    // Draw checks its range against this copy and expands quads from it, and Recreate uploads it
    // again.
    m_Indices.assign(data.indices, data.indices + count);
    GetVBODeviceHooks().AddIndexUpload(bytes);
}

bool GLES3VBO::MapVertexStream(VertexStreamData& out, unsigned stream)
{
    if (stream >= kMaxVertexStreams)
        return false;
    Stream& s = m_StreamData[stream];
    const size_t size = size_t(m_VertexCount) * s.stride;
    // Slot 0 is the first to be filled, so a null there means the stream has no data, whichever
    // slot is current.
    if (s.buffers[0] == nullptr || size == 0)
        return false;
    // Rotation goes 0, 1, 2 and back to 0, and a slot gets its buffer when first reached. From
    // here on draws read the new slot, but its bytes arrive only in UnmapVertexStream, so drawing
    // belongs after the unmap.
    if (GLES3VBODetail::MayBeInUse(s.buffers[s.current]))
    {
        s.current = (s.current + 1) % 3;
        if (s.buffers[s.current] == nullptr)
        {
            s.buffers[s.current] = AcquireDataBuffer(size, StreamKind(stream));
            s.buffers[s.current]->EnsureSize(size);
        }
    }
    // Writes go to the CPU copy, which a context loss rebuilds the stream
    // from; a write-only GL mapping would leave the copy stale.
    uint8_t* pointer = s.copy.data();
    if (pointer == nullptr)
        return false;
    out.buffer = pointer;
    out.channelMask = s.channelMask;
    out.stride = int(s.stride);
    out.vertexCount = m_VertexCount;
    m_StreamMapped[stream] = true;
    return true;
}

void GLES3VBO::UnmapVertexStream(unsigned stream)
{
    if (stream >= kMaxVertexStreams || !m_StreamMapped[stream])
        return;
    m_StreamMapped[stream] = false;
    Stream& s = m_StreamData[stream];
    DataBufferGLES30* buffer = s.buffers[s.current];
    // The buffers may have been released since the mapping, which leaves nothing to upload into.
    if (buffer == nullptr)
        return;
    // Whole-buffer writes re-specify the storage, so GL need not wait for
    // draws still reading the old contents.
    buffer->Allocate(s.copy.size(), s.copy.data());
    GetVBODeviceHooks().AddVertexUpload(s.copy.size());
}

// Everything is dropped with `forget`, as neither the buffers nor the vertex arrays exist in the
// new context. Each stream returns to a single buffer in slot 0, and the other slots fill again as
// it rotates.
void GLES3VBO::Recreate()
{
    GLES3VBODetail::Drop(m_IndexBuffer, true);
    const size_t bytes = m_Indices.size() * 2;
    m_IndexBuffer = AcquireDataBuffer(bytes, m_IndicesDynamic ? kDataBufferIndexDynamic : kDataBufferIndexStatic);
    m_IndexBuffer->Allocate(bytes, m_Indices.empty() ? nullptr : m_Indices.data());
    ReleaseStreams(true);
    for (unsigned s = 0; s < kMaxVertexStreams; ++s)
    {
        Stream& stream = m_StreamData[s];
        const size_t size = size_t(m_VertexCount) * stream.stride;
        // A stream whose copy was emptied by ReleaseBuffers is skipped, since the upload would
        // read past the end of the copy.
        if (size == 0 || stream.copy.size() < size)
            continue;
        stream.buffers[0] = AcquireDataBuffer(size, StreamKind(s));
        stream.buffers[0]->Allocate(size, stream.copy.data());
    }
    ClearVertexArrays(true);
}

int GLES3VBO::GetMemorySize() const
{
    // Counts GL storage only, including rotation buffers that are not current; the CPU copies are
    // left out.
    size_t total = m_IndexBuffer != nullptr ? m_IndexBuffer->GetSize() : 0;
    for (const Stream& s : m_StreamData)
        for (const DataBufferGLES30* buffer : s.buffers)
            if (buffer != nullptr)
                total += buffer->GetSize();
    return int(total);
}

GLuint GLES3VBO::GetCurrentStreamBuffer(unsigned stream) const
{
    if (stream >= kMaxVertexStreams)
        return 0;
    const DataBufferGLES30* buffer = m_StreamData[stream].Current();
    return buffer != nullptr ? buffer->GetName() : 0;
}

GLuint GLES3VBO::GetTransformFeedbackBuffer()
{
    using namespace GLES3VBODetail;
    Stream& s = m_StreamData[0];
    const size_t size = size_t(m_VertexCount) * s.stride;
    if (size == 0)
        return 0;
    // Makes a slot fit for feedback output. A buffer of the right kind and sufficient size stays;
    // anything else is exchanged for one from the pool.
    auto feedbackBuffer = [&](int index) {
        DataBufferGLES30*& buffer = s.buffers[index];
        if (buffer != nullptr && buffer->GetKind() == kDataBufferTransformFeedback && buffer->GetSize() >= size)
            return;
        Drop(buffer, false);
        buffer = AcquireDataBuffer(size, kDataBufferTransformFeedback);
        buffer->EnsureSize(size);
    };
    feedbackBuffer(s.current);
    // The current slot is made fit first and then tested for use; when busy, the next slot must go
    // through the same step. The chosen slot becomes current, so later draws read the skinned
    // output.
    if (MayBeInUse(s.buffers[s.current]))
    {
        s.current = (s.current + 1) % 3;
        feedbackBuffer(s.current);
    }
    s.buffers[s.current]->MarkUpdated();
    return s.buffers[s.current]->GetName();
}

int GLES3VBO::GetCachedVertexArrayCount() const
{
    int count = 0;
    for (const VertexArrayEntry& entry : m_VertexArrays)
        count += entry.vertexArray != 0 ? 1 : 0;
    return count;
}

void BuildVertexLayoutGLES30(const VertexChannelMap& channels, const VertexChannelSourceGLES30& source,
    VertexLayoutGLES30& layout)
{
    using namespace GLES3VBODetail;
    layout = VertexLayoutGLES30();
    for (int location = 0; location < VertexLayoutGLES30::kLocationCount; ++location)
    {
        const int input = kLocationInputs[location];
        if ((channels.targetMap & (1u << input)) == 0)
            continue;
        // A location stays disabled when the map gives no valid channel for its input or the
        // source declines the channel.
        const int channel = channels.GetSourceForTarget(input);
        if (channel >= 0 && channel < kShaderChannelCount && source(channel, layout.attributes[location]))
            layout.mask |= 1u << location;
    }
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    // Texture units use locations 3 to 10, so the cap of 8 keeps 3 + unit within the 11 locations.
    const int units = std::min(GetGraphicsCaps().maxTexCoords, 8);
    // Positions are handled first and normals second, so a unit that asks for both ends up reading
    // normals.
    for (int pass = 0; pass < 2; ++pass)
    {
        const bool positions = pass == 0;
        if (!(positions ? hooks.AnyTexUnitNeedsPosition() : hooks.AnyTexUnitNeedsNormal()))
            continue;
        VertexAttributeSourceGLES30 from;
        if (!source(positions ? kShaderChannelVertex : kShaderChannelNormal, from))
            continue;
        for (int unit = 0; unit < units; ++unit)
            if (positions ? hooks.TexUnitNeedsPosition(unit) : hooks.TexUnitNeedsNormal(unit))
            {
                // This replaces whatever the channel map chose for the unit, and enables the
                // location even if the map had left it out.
                layout.attributes[3 + unit] = from;
                layout.mask |= 1u << (3 + unit);
            }
    }
}

void GLES3VBO::BuildLayout(const VertexChannelMap& channels, VertexLayoutGLES30& layout) const
{
    BuildVertexLayoutGLES30(channels, [&](int channel, VertexAttributeSourceGLES30& out) {
        const ChannelInfo& info = m_Channels[channel];
        if (!info.IsValid() || info.stream >= kMaxVertexStreams || GetVertexFormatGLTypeGLES30(info.format) == 0)
            return false;
        const Stream& s = m_StreamData[info.stream];
        const DataBufferGLES30* buffer = s.Current();
        // The channel must be listed in its stream's mask as well as described in m_Channels, and
        // the stream needs a current buffer.
        if ((s.channelMask & (1u << channel)) == 0 || buffer == nullptr)
            return false;
        out.format = info.format;
        // Colour in this format is four bytes, which GL must see as four components whatever
        // dimension the channel records.
        out.components = info.format == kChannelFormatColor ? 4 : info.dimension;
        out.offset = info.offset;
        out.stride = uint16_t(s.stride);
        out.buffer = buffer->GetName();
        return true;
    }, layout);
}

// Returns the vertex array for this channel map and the streams' current buffers, building it on
// first use. A result of 0 tells DrawInternal to set the attributes on the default vertex array.
GLuint GLES3VBO::FindVertexArray(const VertexChannelMap& channels)
{
    // Names of all streams enter the key, even those the map does not read. One stream rotating
    // through three buffers can therefore take three entries for the same map.
    GLuint names[kMaxVertexStreams];
    for (unsigned s = 0; s < kMaxVertexStreams; ++s)
        names[s] = GetCurrentStreamBuffer(s);
    for (const VertexArrayEntry& entry : m_VertexArrays)
        if (entry.vertexArray != 0 && std::memcmp(entry.names, names, sizeof(names)) == 0 &&
            GLES3VBODetail::SameChannels(entry.channels, channels))
            return entry.vertexArray;
    VertexArrayEntry& slot = m_VertexArrays[m_NextVertexArray];
    // Slots fill in order and none is evicted. After eight entries the next slot is occupied, and
    // new combinations get 0 until ClearVertexArrays empties the cache.
    if (slot.vertexArray != 0)
        return 0;
    VertexLayoutGLES30 layout;
    BuildLayout(channels, layout);
    glGenVertexArrays(1, &slot.vertexArray);
    glBindVertexArray(slot.vertexArray);
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    for (int location = 0; location < VertexLayoutGLES30::kLocationCount; ++location)
    {
        if ((layout.mask & (1u << location)) == 0)
            continue;
        // Enabled arrays are state of the bound vertex array, so they are set directly and not
        // through SetEnabledVertexAttributes, which serves the default one. The array buffer
        // binding belongs to the context and still goes through the hooks.
        glEnableVertexAttribArray(GLuint(location));
        hooks.BindArrayBuffer(layout.attributes[location].buffer);
        GLES3VBODetail::SetPointer(location, layout.attributes[location]);
    }
    glBindVertexArray(0);
    std::memcpy(slot.names, names, sizeof(names));
    // The key is stored only once the vertex array is complete. The index buffer is not part of
    // it, because DrawInternal binds that on each draw.
    slot.channels = channels;
    m_NextVertexArray = (m_NextVertexArray + 1) % 8;
    return slot.vertexArray;
}

void GLES3VBO::DrawInternal(const VertexChannelMap& channels, DataBufferGLES30* indexBuffer, uintptr_t indexOffset,
    uint32_t indexCount, int topology, uint32_t primitiveCount, uint32_t vertexCount)
{
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.BeforeDraw(topology, channels.GetSourceForTarget(kVertexCompColor) == kShaderChannelColor);
    const bool texGen = hooks.AnyTexUnitNeedsPosition() || hooks.AnyTexUnitNeedsNormal();
    // Which texture units generate coordinates changes the layout but is not in the cache key, so
    // such draws bypass the cache.
    const GLuint vertexArray = texGen ? 0 : FindVertexArray(channels);
    if (vertexArray != 0)
    {
        glBindVertexArray(vertexArray);
        // Inside the vertex array: the element binding is its own state.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer->GetName());
    }
    else
    {
        VertexLayoutGLES30 layout;
        BuildLayout(channels, layout);
        ApplyVertexLayoutGLES30(layout);
        hooks.BindElementArrayBuffer(indexBuffer->GetName());
    }
    unsigned mode = GL_TRIANGLES;
    GetPrimitiveGLModeGLES20(topology, mode);
    // The ticks span only the glDrawElements call, so they measure time spent on the CPU and not
    // the GPU's work.
    const MonotonicTicks start = GetMonotonicTicks();
    glDrawElements(mode, GLsizei(indexCount), GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(indexOffset));
    const MonotonicTicks end = GetMonotonicTicks();
    hooks.AddDraw(primitiveCount, vertexCount, end - start);
    if (vertexArray != 0)
        glBindVertexArray(0);
    // Marks every stream's current buffer, read by this layout or not. MayBeInUse relies on these
    // marks when the next update decides whether to switch buffers.
    for (Stream& s : m_StreamData)
        if (DataBufferGLES30* buffer = s.Current())
            buffer->MarkUsed();
    indexBuffer->MarkUsed();
}

void GLES3VBO::Draw(const VertexChannelMap& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
    uint32_t /*unused*/, uint32_t vertexCount)
{
    if (topology < 0 || topology >= kPrimitiveTypeCount)
    {
        ErrorString("Vertex buffer draw with an unknown primitive topology");
        return;
    }
    // The sum is made in 64 bits so that large arguments cannot wrap past the check. With 600
    // indices, or 1200 bytes, a start at 1188 allows 6 indices; a seventh would end at 1202 and is
    // refused.
    const uint64_t end = uint64_t(firstIndexByte) + uint64_t(indexCount) * 2;
    if ((firstIndexByte & 1) != 0 || end > uint64_t(m_Indices.size()) * 2)
    {
        ErrorString("Vertex buffer draw reads beyond its index data");
        return;
    }
    if (indexCount == 0 || m_IndexBuffer == nullptr || m_StreamData[0].Current() == nullptr)
        return;
    // Taken from the caller's index count, before quads are expanded.
    const uint32_t primitives = uint32_t(GetPrimitiveCount(int(indexCount), topology));
    if (topology != kPrimitiveQuads)
    {
        DrawInternal(channels, m_IndexBuffer, firstIndexByte, indexCount, topology, primitives, vertexCount);
        return;
    }
    // A trailing partial quad is dropped: 10 indices give 2 quads and 12 triangle indices.
    const uint32_t quads = indexCount / 4;
    if (quads == 0)
        return;
    std::vector<uint16_t>& expanded = m_QuadTriangleIndices;
    expanded.resize(size_t(quads) * 6);
    QuadsToTriangles(expanded.data(), expanded.size() * 2, m_Indices.data() + firstIndexByte / 2, int(quads));
    // The temporary buffer holds only the expanded range, so it is drawn from offset 0.
    // DrawInternal marks it used before it returns to the pool.
    DataBufferGLES30* temp = AcquireDataBuffer(expanded.size() * 2, kDataBufferIndexDynamic);
    temp->Allocate(expanded.size() * 2, expanded.data());
    DrawInternal(channels, temp, 0, quads * 6, topology, primitives, vertexCount);
    ReleaseDataBuffer(temp);
}

void GLES3VBO::DrawCustomIndexed(const VertexChannelMap& channels, const uint16_t* indices, uint32_t indexCount, int topology,
    uint32_t vertexRangeBegin, uint32_t vertexRangeEnd, uint32_t /*vertexCount*/)
{
    if (topology < 0 || topology >= kPrimitiveTypeCount)
    {
        ErrorString("Vertex buffer draw with an unknown primitive topology");
        return;
    }
    // The indices come from the caller, so unlike Draw this needs no m_IndexBuffer, only vertices
    // in stream 0.
    if (indices == nullptr || indexCount == 0 || m_StreamData[0].Current() == nullptr)
        return;
    std::vector<uint16_t>& expanded = m_QuadTriangleIndices;
    const uint32_t primitives = uint32_t(GetPrimitiveCount(int(indexCount), topology));
    if (topology == kPrimitiveQuads)
    {
        const uint32_t quads = indexCount / 4;
        if (quads == 0)
            return;
        expanded.resize(size_t(quads) * 6);
        QuadsToTriangles(expanded.data(), expanded.size() * 2, indices, int(quads));
        // From here on quads follow the same path as other topologies, with the member vector as
        // their index source; it must stay unchanged until the upload below.
        indices = expanded.data();
        indexCount = quads * 6;
    }
    DataBufferGLES30* temp = AcquireDataBuffer(size_t(indexCount) * 2, kDataBufferIndexDynamic);
    temp->Allocate(size_t(indexCount) * 2, indices);
    // The vertex range only feeds the draw statistics and is not checked against the indices. A
    // range of 10 to 30 reports 20 vertices, and a reversed one reports 0 instead of wrapping.
    DrawInternal(channels, temp, 0, indexCount, topology, primitives,
        vertexRangeEnd > vertexRangeBegin ? vertexRangeEnd - vertexRangeBegin : 0);
    ReleaseDataBuffer(temp);
}
