// The default device hooks of the vertex buffers and the process slot that
// holds the installed ones.
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"
#include "Runtime/Graphics/Device/GfxCaps.h"

#include <GLES2/gl2.h>

namespace VBODeviceHooksDetail
{
VBODeviceHooks* g_Installed = nullptr;

VBODeviceHooks& Default()
{
    static VBODeviceHooks hooks;
    return hooks;
}

int SlotForTarget(unsigned target)
{
    if (target == GL_ARRAY_BUFFER)
        return 0;
    if (target == GL_ELEMENT_ARRAY_BUFFER)
        return 1;
    return -1;
}

bool FromClientMemory()
{
    const GfxCapsGLES* gles = GetGraphicsCapsGLES();
    return gles != nullptr && gles->dynamicGeometryFromClientMemory;
}
} // namespace VBODeviceHooksDetail

VBODeviceHooks::~VBODeviceHooks() = default;

void VBODeviceHooks::BeforeDraw(int /*topology*/, bool /*hasVertexColor*/)
{
    if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
        device->BindPendingRenderTarget();
}

void VBODeviceHooks::BindArrayBuffer(unsigned buffer)
{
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
    if (const StateCacheGLES20* cache = GetStateCacheGLES20())
        return cache->GetEnabledVertexAttribs();
    return m_EnabledAttributes;
}

void VBODeviceHooks::ResetVertexAttributes(int count)
{
    if (count > 32)
        count = 32;
    StateCacheGLES20* cache = GetStateCacheGLES20();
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
    const int slot = VBODeviceHooksDetail::SlotForTarget(target);
    if (slot < 0 || m_LockedTarget >= 0)
        return nullptr;
    // Staging only grows, so the space of a frame's largest draw is reused.
    std::vector<uint8_t>& staging = m_Staging[slot];
    if (staging.size() < size)
        staging.resize((size + 7) & ~size_t(7));
    m_LockedTarget = slot;
    m_LockedSize = size;
    (void)force;
    return staging.data();
}

unsigned VBODeviceHooks::UnlockDynamicBufferChunk(bool force)
{
    const int slot = m_LockedTarget;
    const size_t size = m_LockedSize;
    m_LockedTarget = -1;
    m_LockedSize = 0;
    if (slot < 0)
        return 0;
    if (VBODeviceHooksDetail::FromClientMemory() && !force)
        return 0;

    const unsigned target = slot == 0 ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
    unsigned& buffer = m_Buffers[slot];
    if (buffer == 0)
    {
        glGenBuffers(1, &buffer);
        m_BufferSizes[slot] = 0;
    }
    if (slot == 0)
        BindArrayBuffer(buffer);
    else
        BindElementArrayBuffer(buffer);
    // Storage grows when needed; otherwise the old contents are orphaned by
    // respecifying the same size so a draw still reading them is not stalled.
    const size_t storage = size > m_BufferSizes[slot] ? size : m_BufferSizes[slot];
    if (storage != m_BufferSizes[slot])
    {
        UnregisterExternalAllocation(GpuMemoryKeyForBuffer(buffer));
        RegisterExternalAllocation(GpuMemoryKeyForBuffer(buffer), storage, this, __FILE__, __LINE__);
        m_BufferSizes[slot] = storage;
    }
    glBufferData(target, GLsizeiptr(storage), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, GLsizeiptr(size), m_Staging[slot].data());
    return buffer;
}

void VBODeviceHooks::MarkBuffersLost()
{
    for (int i = 0; i < 2; ++i)
    {
        if (m_Buffers[i] != 0)
            UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_Buffers[i]));
        m_Buffers[i] = 0;
        m_BufferSizes[i] = 0;
    }
}

void VBODeviceHooks::ReleaseBuffers()
{
    for (int i = 0; i < 2; ++i)
    {
        if (m_Buffers[i] == 0)
            continue;
        UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_Buffers[i]));
        OnBufferDeleted(m_Buffers[i]);
        glDeleteBuffers(1, &m_Buffers[i]);
        m_Buffers[i] = 0;
        m_BufferSizes[i] = 0;
    }
}

VBODeviceHooks& GetVBODeviceHooks()
{
    return VBODeviceHooksDetail::g_Installed ? *VBODeviceHooksDetail::g_Installed : VBODeviceHooksDetail::Default();
}

void SetVBODeviceHooks(VBODeviceHooks* hooks)
{
    VBODeviceHooksDetail::g_Installed = hooks;
}
