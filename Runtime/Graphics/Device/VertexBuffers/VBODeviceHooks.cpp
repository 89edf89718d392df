// The default device hooks of the vertex buffers and the process slot that
// holds the installed ones.
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include "Runtime/Graphics/Device/VertexBuffers/DeviceVBODeviceHooks.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicGLES2VBO.h"

#include <GLES2/gl2.h>

namespace VBODeviceHooksDetail
{
// Constant-initialised, so that it is there before any static initialiser
// could draw and stays until the last static is gone.
constinit DeviceVBODeviceHooks g_Default;
// Starts at the default and is never set to null, so GetVBODeviceHooks dereferences it unchecked.
constinit VBODeviceHooks* g_Current = &g_Default;
} // namespace VBODeviceHooksDetail

VBODeviceHooks::~VBODeviceHooks() = default;

void VBODeviceHooks::BeforeDraw(int topology, bool hasVertexColor)
{
    // Topology and colour use are recorded first, because SetShaders then binds the program for
    // this draw. Without a device there is nothing to record.
    if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
    {
        device->SetDrawTopology(topology, hasVertexColor);
        // Binds the pending target, then the program with its values.
        device->SetShaders(false);
    }
}

bool VBODeviceHooks::PrepareDraw(int topology, bool hasVertexColor, unsigned elementBuffer, unsigned arrayBuffer)
{
    // Buffers are bound last, so these two bindings hold on return whatever the target and program
    // set-up did.
    BeforeDraw(topology, hasVertexColor);
    BindElementArrayBuffer(elementBuffer);
    BindArrayBuffer(arrayBuffer);
    return AnyTexUnitNeedsPosition() || AnyTexUnitNeedsNormal();
}

void VBODeviceHooks::BindArrayBuffer(unsigned buffer)
{
    // With a cache present every bind must go through it; a direct glBindBuffer would leave its
    // record out of date.
    if (StateCacheGLES20* cache = GetStateCacheGLES20())
        cache->BindArrayBuffer(buffer);
    else
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void VBODeviceHooks::BindElementArrayBuffer(unsigned buffer)
{
    if (StateCacheGLES20* cache = GetStateCacheGLES20())
        cache->BindElementBuffer(buffer);
    else
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
}

void VBODeviceHooks::OnBufferDeleted(unsigned buffer)
{
    // GL may hand out a deleted name again, and a cache that still recorded it as bound could
    // mistake the new buffer for the old one.
    if (StateCacheGLES20* cache = GetStateCacheGLES20())
        cache->ForgetBuffer(buffer);
}

void VBODeviceHooks::SetEnabledVertexAttributes(uint32_t mask)
{
    if (StateCacheGLES20* cache = GetStateCacheGLES20())
    {
        cache->SetEnabledVertexAttribs(mask);
        return;
    }
    // The XOR leaves just the arrays that differ. With 0b0011 enabled and a mask of 0b0110 it
    // gives 0b0101: location 0 is disabled, location 2 enabled, and location 1 gets no GL call.
    const uint32_t changed = mask ^ m_EnabledAttributes;
    for (int i = 0; i < 32; ++i)
    {
        if ((changed & (1u << i)) == 0)
            continue;
        if (mask & (1u << i))
            glEnableVertexAttribArray(GLuint(i));
        else
            glDisableVertexAttribArray(GLuint(i));
    }
    m_EnabledAttributes = mask;
}

uint32_t VBODeviceHooks::GetEnabledVertexAttributes() const
{
    // Reads the same record SetEnabledVertexAttributes writes: the cache's if there is one, else
    // this object's own mask.
    if (const StateCacheGLES20* cache = GetStateCacheGLES20())
        return cache->GetEnabledVertexAttribs();
    return m_EnabledAttributes;
}

void VBODeviceHooks::ResetVertexAttributes(int count)
{
    // The masks have 32 bits, and shifting by 32 or more would be undefined.
    if (count > 32)
        count = 32;
    StateCacheGLES20* cache = GetStateCacheGLES20();
    // Must be read before the cache is cleared. The cache takes care of the arrays it knows as
    // enabled and the loop disables the rest directly: with 0b0101 known and a count of 4, the
    // loop handles locations 1 and 3. Without a cache nothing counts as known, so the loop covers
    // every location below the count.
    const uint32_t known = cache != nullptr ? cache->GetEnabledVertexAttribs() : 0;
    if (cache != nullptr)
        cache->SetEnabledVertexAttribs(0);
    for (int i = 0; i < count; ++i)
        if ((known & (1u << i)) == 0)
            glDisableVertexAttribArray(GLuint(i));
    m_EnabledAttributes = 0;
}

bool VBODeviceHooks::AnyTexUnitNeedsPosition() const
{
    const StateCacheGLES20* cache = GetStateCacheGLES20();
    return cache != nullptr && cache->texGenNeedsPositions != 0;
}

bool VBODeviceHooks::TexUnitNeedsPosition(int unit) const
{
    const StateCacheGLES20* cache = GetStateCacheGLES20();
    // The range test comes before the shift, so a negative unit or one past 31 answers false.
    return cache != nullptr && unit >= 0 && unit < 32 && (cache->texGenNeedsPositions & (1u << unit)) != 0;
}

bool VBODeviceHooks::AnyTexUnitNeedsNormal() const
{
    const StateCacheGLES20* cache = GetStateCacheGLES20();
    return cache != nullptr && cache->texGenNeedsNormals != 0;
}

bool VBODeviceHooks::TexUnitNeedsNormal(int unit) const
{
    const StateCacheGLES20* cache = GetStateCacheGLES20();
    return cache != nullptr && unit >= 0 && unit < 32 && (cache->texGenNeedsNormals & (1u << unit)) != 0;
}

void VBODeviceHooks::AddDraw(uint64_t primitives, uint64_t vertices, uint64_t ticks)
{
    // These totals are kept even without a device, and ResetStats clears them without touching the
    // device's frame statistics.
    m_Stats.AddDraw(primitives, vertices, ticks);
    if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
        device->GetFrameStats().AddDraw(int(primitives), int(vertices), int64_t(ticks));
}

void VBODeviceHooks::AddVertexUpload(uint64_t bytes)
{
    ++m_Stats.vertexUploads;
    m_Stats.vertexUploadBytes += bytes;
    if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
    {
        ++device->GetFrameStats().vertexUploads;
        device->GetFrameStats().vertexUploadBytes += int(bytes);
    }
}

void VBODeviceHooks::AddIndexUpload(uint64_t bytes)
{
    ++m_Stats.indexUploads;
    m_Stats.indexUploadBytes += bytes;
    if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
    {
        ++device->GetFrameStats().indexUploads;
        device->GetFrameStats().indexUploadBytes += int(bytes);
    }
}

void* VBODeviceHooks::LockDynamicBufferChunk(unsigned target, size_t size, bool force)
{
    return GetDynamicVBO().LockBufferChunk(target, size, force);
}

unsigned VBODeviceHooks::UnlockDynamicBufferChunk(bool force)
{
    return GetDynamicVBO().UnlockBufferChunk(force);
}

DynamicGLES2VBO& VBODeviceHooks::GetDynamicVBO()
{
    // Creation waits for the first request, because the constant-initialised default hooks exist
    // before any GL context.
    if (m_Dynamic == nullptr)
        m_Dynamic = new DynamicGLES2VBO();
    return *m_Dynamic;
}

void VBODeviceHooks::RecreateBuffers()
{
    // If the buffer was never requested there is nothing to rebuild; a later first use creates it
    // in the new context.
    if (m_Dynamic != nullptr)
        m_Dynamic->Recreate();
}

void VBODeviceHooks::ReleaseBuffers()
{
    delete m_Dynamic;
    // Clearing the pointer lets the next GetDynamicVBO build a fresh buffer and makes a second
    // release harmless. References obtained earlier are invalid from here on.
    m_Dynamic = nullptr;
}

void SetVBODeviceHooks(VBODeviceHooks* hooks)
{
    // The previous hooks are neither deleted nor released. Statistics, the fallback attribute mask
    // and the dynamic buffer belong to each hooks object, so they do not carry over to the new
    // one.
    VBODeviceHooksDetail::g_Current = hooks != nullptr ? hooks : &VBODeviceHooksDetail::g_Default;
}
