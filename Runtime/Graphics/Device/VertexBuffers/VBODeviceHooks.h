// What the GL ES vertex buffers ask of the device that draws them: the state
// recorded before each draw (topology, per-vertex colour, pending program
// binding), buffer bindings through the device's state cache, texture units
// that generate coordinates from positions or normals, space in the device's
// dynamic buffer for expanded and custom indices, and the frame statistics.
//
// One hooks object is installed per process (the active device installs its
// own). Until one is installed a default serves: it binds buffers with plain
// GL calls, reports no coordinate generation, lends index space from a GL
// buffer of its own and keeps the statistics itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
    VBODeviceHooks() = default;
    virtual ~VBODeviceHooks();
    VBODeviceHooks(const VBODeviceHooks&) = delete;
    VBODeviceHooks& operator=(const VBODeviceHooks&) = delete;

    // Called before every draw: the topology (0-5) for the device state,
    // whether the draw supplies per-vertex colour, then the device binds the
    // pending programs.
    virtual void BeforeDraw(int /*topology*/, bool /*hasVertexColor*/) {}

    // Bind through the device's state cache; the default calls GL.
    virtual void BindArrayBuffer(unsigned buffer);
    virtual void BindElementArrayBuffer(unsigned buffer);
    // A buffer is about to be deleted: a cache must forget it.
    virtual void OnBufferDeleted(unsigned /*buffer*/) {}

    // Texture-coordinate generation of the fixed-function texture units.
    virtual bool AnyTexUnitNeedsPosition() const { return false; }
    virtual bool TexUnitNeedsPosition(int /*unit*/) const { return false; }
    virtual bool AnyTexUnitNeedsNormal() const { return false; }
    virtual bool TexUnitNeedsNormal(int /*unit*/) const { return false; }

    // Space for `size` bytes bound for `target` (GL_ARRAY_BUFFER or
    // GL_ELEMENT_ARRAY_BUFFER). Exactly one lock may be open. With
    // dynamicGeometryFromClientMemory and no `force` the bytes stay in client
    // memory; otherwise they go into a GL buffer on unlock. Null when the
    // space cannot be had.
    virtual void* LockDynamicBufferChunk(unsigned target, size_t size, bool force);
    // Ends the open lock. Answers the GL buffer that now holds the bytes at
    // offset 0, or 0 when they stay in client memory (the locked pointer).
    virtual unsigned UnlockDynamicBufferChunk(bool force);

    // The context of the default's GL buffers is gone: forget their names.
    virtual void MarkBuffersLost();
    // Deletes the default's GL buffers; the context must be current.
    virtual void ReleaseBuffers();

    VBODrawStats& GetStats() { return m_Stats; }
    void ResetStats() { m_Stats = VBODrawStats(); }

private:
    VBODrawStats m_Stats;
    std::vector<uint8_t> m_Staging[2];
    unsigned m_Buffers[2] = {0, 0};
    size_t m_BufferSizes[2] = {0, 0};
    int m_LockedTarget = -1;
    size_t m_LockedSize = 0;
};

// The installed hooks, or the process's default.
VBODeviceHooks& GetVBODeviceHooks();
// Installs `hooks` (null: the default again). The caller keeps it alive while
// installed.
void SetVBODeviceHooks(VBODeviceHooks* hooks);

// The key a GL buffer is registered under with the memory tracker: its name
// with the two top bits set.
inline const void* GpuMemoryKeyForBuffer(unsigned buffer)
{
    return reinterpret_cast<const void*>(uintptr_t(buffer | 0xC0000000u));
}
