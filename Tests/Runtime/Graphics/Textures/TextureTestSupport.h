// Test support for textures and the property code that binds them: a plain
// device that hands out texture IDs and keeps built-in values, a concrete
// texture that records its uploads, and a fixture that sets up the object
// registry with the texture class.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/GfxDevice.h"
#include "Runtime/Graphics/Textures/Texture.h"

#include <gtest/gtest.h>

#include <string>

// Lets texture code run without GL. It reports a valid state and ignores drawing, transform and
// binding calls, so a test sees the effects on the objects and not on a screen.
class TextureTestDevice : public GfxDeviceBase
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

// Holds no pixels: it reports the dimension and size it was built with and writes each upload or
// unload to a shared log, where tests can check which textures were touched and in what order.
class TestTexture : public Texture
{
public:
    TestTexture(int dimension = kTexDim2D, int width = 64, int height = 32)
        : Texture(kMemTexture, kCreateObjectDefault), m_Dimension(dimension), m_Width(width), m_Height(height)
    {
        // The defaults give 1 / 64 and 1 / 32. Both sizes are divisors, so they must not be zero.
        m_TexelSizeX = 1.0f / float(width);
        m_TexelSizeY = 1.0f / float(height);
    }
    int GetDimension() const override { return m_Dimension; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool HasMipMap() const override { return true; }
    int CountMipmaps() const override { return 1; }
    // Adds a letter and the texture ID: unloading and then uploading the texture with ID 5 appends
    // "U5L5".
    void UnloadFromGfxDevice(bool) override { log += "U" + std::to_string(GetTextureID()); }
    void UploadToGfxDevice() override { log += "L" + std::to_string(GetTextureID()); }

    void SetUVScale(float x, float y)
    {
        m_UVScaleX = x;
        m_UVScaleY = y;
        // Called after both factors are set, so nothing reacts to a new x paired with an old y.
        NotifyTexelScaleChanged();
    }

    // Shared by all instances, which is what keeps the order across textures. Nothing here empties
    // it, so a test that compares the whole string has to clear it first.
    static inline std::string log;

private:
    int m_Dimension;
    int m_Width;
    int m_Height;
};

// Sets up the registry, the event manager, the texture class and the device in that order. The
// steps of TearDown undo them in reverse.
class TextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeObjectRegistry();
        InitializeEventManager();
        // Only records the class; the next call runs the callbacks. A derived fixture with further
        // classes has to record them before it calls this SetUp.
        RecordClassCallbacks_Texture();
        CallRegisterClassCallbacks();
        SetGfxDevice(&device);
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture, so it is cleared before the
        // fixture goes away.
        SetGfxDevice(nullptr);
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    // A live texture, found by the searches over all textures.
    TestTexture* MakeLive(int dimension = kTexDim2D, int width = 64, int height = 32)
    {
        // The texture is not remembered anywhere in the fixture, so a test must pass it to Destroy
        // before TearDown cleans up the registry.
        TestTexture* texture = NUVRA_NEW(TestTexture, kMemTexture)(dimension, width, height);
        Object::AllocateAndAssignInstanceID(texture);
        return texture;
    }
    void Destroy(Texture* texture)
    {
        // The registry lock has to be held while an object is destroyed; it is released at the end
        // of this function.
        ObjectRegistryAutoLock lock;
        Object::DestroySingleObject(texture);
    }

    // Owned by the fixture, so each test starts with a new device.
    TextureTestDevice device;
};
