// The set-up the ES 2.0 device tests share: a headless level-2 context, an
// offscreen back buffer and the device graphics start-up makes for them,
// drawing into that buffer. Members of a fixture; torn down in reverse order
// (device, then buffer, then context). The device starts with identity
// world, view and projection matrices.
#pragma once

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <memory>

namespace GLES20DeviceTest
{
class DeviceOnTarget
{
public:
    // A square back buffer of `size` pixels.
    explicit DeviceOnTarget(int size)
    {
        if (!m_Context.ok())
            return;
        m_Target = std::make_unique<GLTest::OffscreenTarget>(size, size);
        if (!m_Target->ok() || !InitializeGfxDevice(2))
            return;
        m_Device = GetGfxDeviceGLES20();
        if (m_Device == nullptr)
            return;
        m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
        // Identity transforms: draws without a program of their own go
        // through the generated fixed-function program, which then places
        // vertices where a pass-through program would.
        Matrix4x4f identity;
        identity.SetIdentity();
        m_Device->SetProjectionMatrix(identity);
        m_Device->SetViewMatrix(identity.GetPtr());
    }
    ~DeviceOnTarget()
    {
        CleanupGfxDevice();
        m_Target.reset();
    }
    DeviceOnTarget(const DeviceOnTarget&) = delete;
    DeviceOnTarget& operator=(const DeviceOnTarget&) = delete;

    // False when the context, the buffer or the device could not be made.
    bool ok() const { return m_Device != nullptr; }
    GfxDeviceGLES20* device() const { return m_Device; }
    GLTest::OffscreenTarget& target() const { return *m_Target; }

private:
    GLTest::ContextScope m_Context{2};
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    GfxDeviceGLES20* m_Device = nullptr;
};
}
