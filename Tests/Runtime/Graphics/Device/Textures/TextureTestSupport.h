// Texture tests' set-up: a headless context of either API level with the
// device graphics start-up makes for it, and a way to see a texture's texels
// as GL samples them (texelFetch into a framebuffer, then read back), which
// works for compressed textures too.
#pragma once

#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace TextureTest
{
class DeviceOnContext
{
public:
    explicit DeviceOnContext(int api);
    ~DeviceOnContext();
    DeviceOnContext(const DeviceOnContext&) = delete;
    DeviceOnContext& operator=(const DeviceOnContext&) = delete;

    bool ok() const { return m_Device != nullptr; }
    GfxDeviceBase& device() const { return *m_Device; }
    // The context goes with every GL object in it; a new one of the same
    // level is made current and the device stays. False when no new context
    // could be made.
    bool LoseContext();

private:
    int m_Api;
    std::unique_ptr<GLTest::ContextScope> m_Context;
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    GfxDeviceBase* m_Device = nullptr;
};

// The texels of mip `level` (width x height) of the 2D texture `glName`,
// as 0xRRGGBBAA, row 0 first (the first row of the uploaded data). Leaves
// GL state behind the device's cache: the caller invalidates it.
std::vector<uint32_t> FetchTexels(unsigned glName, int level, int width, int height);

// RGBA bytes to 0xRRGGBBAA.
inline uint32_t Pack(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The largest channel difference of two texel lists of equal length.
int MaxDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
}
