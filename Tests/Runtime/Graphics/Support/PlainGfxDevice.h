// Test support: a device base with no GL behind it. The abstract slots do
// nothing; everything else is the base's own behaviour (texture IDs,
// built-in values, statistics). Tests derive from it to record calls.
#pragma once

#include "Runtime/Graphics/Device/GfxDeviceBase.h"

class PlainGfxDevice : public GfxDeviceBase
{
public:
    bool IsValidState() override { return true; }
    bool PresentsAtLoopEnd() override { return true; }
    void BeginFrame() override {}
    void EndFrame() override {}
    void PresentFrame() override {}
    void FinishRendering() override {}
    void InvalidateState() override {}
    void SetWorldMatrix(const float*) override {}
    void SetViewMatrix(const float*) override {}
    void SetProjectionMatrix(const Matrix4x4f&) override {}
    void SetWorldTransformType(int, bool) override {}
    void SetTexture(ShaderType, int, int, int, int, float) override {}
    void SetTextureTransform(int, int, int, bool, const float*) override {}
    void SetRenderTargets(int, RenderSurfaceHandle*, RenderSurfaceHandle, int, int) override {}
};
