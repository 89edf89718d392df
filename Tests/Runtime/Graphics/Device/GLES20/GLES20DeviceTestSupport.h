// The set-up the ES 2.0 device tests share: a headless level-2 context, an
// offscreen back buffer and the device graphics start-up makes for them,
// drawing into that buffer. Members of a fixture; torn down in reverse order
// (device, then buffer, then context). The device starts with identity
// world, view and projection matrices.
#pragma once

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <memory>

namespace GLES20DeviceTest
{
// Fills `vbo` with the clockwise golden triangle ("triangle.png"): float4
// positions and byte colours, red, green and blue corners, indices 0 1 2.
inline void UploadGoldenTriangle(VBO& vbo)
{
    struct TriangleVertex
    {
        float position[4];
        uint8_t color[4];
    };
    static const TriangleVertex vertices[3] = {
        {{-0.8f, -0.8f, 0.0f, 1.0f}, {255, 0, 0, 255}},
        {{0.0f, 0.8f, 0.0f, 1.0f}, {0, 255, 0, 255}},
        {{0.8f, -0.8f, 0.0f, 1.0f}, {0, 0, 255, 255}},
    };
    static const uint16_t indices[3] = {0, 1, 2};
    VertexBufferData data;
    data.channels[kShaderChannelVertex] = ChannelInfo{0, 0, kChannelFormatFloat, 4};
    data.channels[kShaderChannelColor] = ChannelInfo{0, 16, kChannelFormatColor, 4};
    data.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    data.streams[0].stride = sizeof(TriangleVertex);
    data.buffer = reinterpret_cast<const uint8_t*>(vertices);
    data.bufferSize = sizeof(vertices);
    data.vertexCount = 3;
    vbo.UpdateVertexData(data);
    vbo.UpdateIndexData(IndexBufferData{indices, 3});
}

class DeviceOnTarget
{
public:
    // A square back buffer of `size` pixels, on a context and device of
    // API level `level` (2 or 3).
    explicit DeviceOnTarget(int size, int level = 2)
        : m_Context(level)
    {
        if (!m_Context.ok())
            return;
        m_Target = std::make_unique<GLTest::OffscreenTarget>(size, size);
        if (!m_Target->ok() || !InitializeGfxDevice(level))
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
    GLTest::ContextScope m_Context;
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    GfxDeviceGLES20* m_Device = nullptr;
};
}
