// What the GL ES vertex buffers ask of the device that draws them: the state
// recorded before each draw (topology, per-vertex colour, pending program
// binding), buffer bindings through the device's state cache, texture units
// that generate coordinates from positions or normals, space in the device's
// dynamic buffer for expanded and custom indices, and the frame statistics.
//
// One hooks object serves the process. The default routes through the
// installed OpenGL ES 2.0 device when there is one (its state cache for
// buffer bindings and attribute arrays, its pending render target before a
// draw, its frame statistics and texture units); without a device it calls GL
// directly and keeps the attribute mask itself. It owns the device's dynamic
// buffer (DynamicGLES2VBO), which lends index space to the vertex buffers.
// Tests may install their own hooks.
#pragma once

#include <cstddef>
#include <cstdint>

class DynamicGLES2VBO;

// The statistics the vertex buffers add to: per draw one call, its primitives
// (two counters, both incremented), its vertices and the clock ticks spent in
// the GL draw call; per upload its count and bytes.
struct VBODrawStats
{
    uint64_t drawCalls = 0;
    uint64_t primitives = 0;
    uint64_t primitivesSecondary = 0;
    uint64_t vertices = 0;
    uint64_t drawTicks = 0;
    uint64_t vertexUploads = 0;
    uint64_t vertexUploadBytes = 0;
    uint64_t indexUploads = 0;
    uint64_t indexUploadBytes = 0;

    void AddDraw(uint64_t primitiveCount, uint64_t vertexCount, uint64_t ticks)
    {
        ++drawCalls;
        primitives += primitiveCount;
        primitivesSecondary += primitiveCount;
        vertices += vertexCount;
        drawTicks += ticks;
    }
};

class VBODeviceHooks
{
public:
    constexpr VBODeviceHooks() = default;
    virtual ~VBODeviceHooks();
    VBODeviceHooks(const VBODeviceHooks&) = delete;
    VBODeviceHooks& operator=(const VBODeviceHooks&) = delete;

    // Called before every draw: the topology (0-5) and whether the draw
    // supplies per-vertex colour are recorded in the device state, then the
    // device binds its pending render target and its program
    // (GfxDeviceGLES20::SetShaders).
    virtual void BeforeDraw(int topology, bool hasVertexColor);

    // Everything a draw needs of the device before its arrays are set, in
    // one call: BeforeDraw, then the index and vertex buffers bound (0 for
    // client memory). Answers whether a texture unit generates coordinates
    // from positions or normals (the arrays then depend on the units).
    virtual bool PrepareDraw(int topology, bool hasVertexColor, unsigned elementBuffer, unsigned arrayBuffer);

    // Bind through the device's state cache.
    virtual void BindArrayBuffer(unsigned buffer);
    virtual void BindElementArrayBuffer(unsigned buffer);
    // A buffer is about to be deleted: the cache forgets it.
    virtual void OnBufferDeleted(unsigned buffer);

    // Enables the attribute arrays of `mask` (bit n = location n) and
    // disables the others, calling GL only for arrays whose state changes.
    virtual void SetEnabledVertexAttributes(uint32_t mask);
    virtual uint32_t GetEnabledVertexAttributes() const;
    // Disables every array below `count` and forgets the mask.
    virtual void ResetVertexAttributes(int count);

    // Texture-coordinate generation of the fixed-function texture units.
    virtual bool AnyTexUnitNeedsPosition() const;
    virtual bool TexUnitNeedsPosition(int unit) const;
    virtual bool AnyTexUnitNeedsNormal() const;
    virtual bool TexUnitNeedsNormal(int unit) const;

    // Statistics of draws and uploads: kept here and added to the device's
    // frame statistics.
    virtual void AddDraw(uint64_t primitives, uint64_t vertices, uint64_t ticks);
    virtual void AddVertexUpload(uint64_t bytes);
    virtual void AddIndexUpload(uint64_t bytes);

    // Space in the device's dynamic buffer for `size` bytes bound for `target`
    // (GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER). One lock may be open. With
    // dynamicGeometryFromClientMemory and no `force` the bytes stay in client
    // memory; otherwise they go into a GL buffer on unlock. Null when the
    // space cannot be had.
    virtual void* LockDynamicBufferChunk(unsigned target, size_t size, bool force);
    // Ends the open lock. Answers the GL buffer that now holds the bytes at
    // offset 0, or 0 when they stay in client memory (the locked pointer).
    virtual unsigned UnlockDynamicBufferChunk(bool force);

    // The device's dynamic buffer, made on first use with the capabilities
    // of that moment; it serves the two calls above. Needs a current context.
    virtual DynamicGLES2VBO& GetDynamicVBO();
    // After a context loss, with the new context current: the dynamic
    // buffer's GL objects are made again.
    virtual void RecreateBuffers();
    // Destroys the dynamic buffer and its GL buffers; the context must be
    // current.
    virtual void ReleaseBuffers();

    VBODrawStats& GetStats() { return m_Stats; }
    void ResetStats() { m_Stats = VBODrawStats(); }

private:
    VBODrawStats m_Stats;
    DynamicGLES2VBO* m_Dynamic = nullptr;
    // The attribute arrays enabled when no device cache tracks them.
    uint32_t m_EnabledAttributes = 0;
};

// The installed hooks, or the process's default (DeviceVBODeviceHooks, in
// its own header).
namespace VBODeviceHooksDetail
{
// The installed hooks, else the default ones; never null.
extern VBODeviceHooks* g_Current;
}
inline VBODeviceHooks& GetVBODeviceHooks()
{
    return *VBODeviceHooksDetail::g_Current;
}
// Installs `hooks` (null: the default again). The caller keeps it alive while
// installed.
void SetVBODeviceHooks(VBODeviceHooks* hooks);

// The key a GL buffer is registered under with the memory tracker: its name
// with the two top bits set.
inline const void* GpuMemoryKeyForBuffer(unsigned buffer)
{
    return reinterpret_cast<const void*>(uintptr_t(buffer | 0xC0000000u));
}
