// The process's default vertex-buffer hooks: the base class's work for the
// installed OpenGL ES 2.0 device, with the per-draw calls defined here so
// that a buffer that finds these hooks installed makes them without dispatch.
#pragma once

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include <GLES2/gl2.h>

class DeviceVBODeviceHooks final : public VBODeviceHooks
{
public:
    constexpr DeviceVBODeviceHooks() = default;

    [[gnu::always_inline]] bool PrepareDraw(int topology, bool hasVertexColor, unsigned elementBuffer, unsigned arrayBuffer) override
    {
        if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
        {
            device->SetDrawTopology(topology, hasVertexColor);
            // Binds the pending target, then the program with its values.
            device->SetShaders(false);
        }
        StateCacheGLES20* cache = GetStateCacheGLES20();
        if (cache == nullptr)
        {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
            glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
            return false;
        }
        cache->BindElementBuffer(elementBuffer);
        cache->BindArrayBuffer(arrayBuffer);
        return (cache->texGenNeedsPositions | cache->texGenNeedsNormals) != 0;
    }

    [[gnu::always_inline]] void SetEnabledVertexAttributes(uint32_t mask) override
    {
        if (StateCacheGLES20* cache = GetStateCacheGLES20())
            cache->SetEnabledVertexAttribs(mask);
        else
            VBODeviceHooks::SetEnabledVertexAttributes(mask);
    }

    [[gnu::always_inline]] void AddDraw(uint64_t primitives, uint64_t vertices, uint64_t ticks) override
    {
        GetStats().AddDraw(primitives, vertices, ticks);
        if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
            device->GetFrameStats().AddDraw(int(primitives), int(vertices), int64_t(ticks));
    }
};

namespace VBODeviceHooksDetail
{
extern DeviceVBODeviceHooks g_Default;
}

// The default hooks when they are the installed ones, else null. Their class
// is final, so calls through this pointer are made without dispatch.
inline DeviceVBODeviceHooks* GetDefaultVBODeviceHooksIfInstalled()
{
    return VBODeviceHooksDetail::g_Current == &VBODeviceHooksDetail::g_Default ? &VBODeviceHooksDetail::g_Default : nullptr;
}
