// Test support for textures and the property code that binds them: a plain
// device that hands out texture IDs and keeps built-in values, a concrete
// texture that records its uploads, and a fixture that sets up the object
// registry with the texture class.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"

#include <gtest/gtest.h>

#include <string>

class TestTexture : public Texture
{
public:
    TestTexture(int dimension = kTexDim2D, int width = 64, int height = 32)
        : Texture(kMemTexture, kCreateObjectDefault), m_Dimension(dimension), m_Width(width), m_Height(height)
    {
        m_TexelSizeX = 1.0f / float(width);
        m_TexelSizeY = 1.0f / float(height);
    }
    int GetDimension() const override { return m_Dimension; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool HasMipMap() const override { return true; }
    int CountMipmaps() const override { return 1; }
    void UnloadFromGfxDevice(bool) override { log.append("U").append(std::to_string(GetTextureID())); }
    void UploadToGfxDevice() override { log.append("L").append(std::to_string(GetTextureID())); }

    void SetUVScale(float x, float y)
    {
        m_UVScaleX = x;
        m_UVScaleY = y;
        NotifyTexelScaleChanged();
    }

    static inline std::string log;

private:
    int m_Dimension;
    int m_Width;
    int m_Height;
};

class TextureObjectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_Texture();
        CallRegisterClassCallbacks();
        SetGfxDevice(&device);
    }
    void TearDown() override
    {
        SetGfxDevice(nullptr);
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    // A live texture, found by the searches over all textures.
    TestTexture* MakeLive(int dimension = kTexDim2D, int width = 64, int height = 32)
    {
        TestTexture* texture = NUVRA_NEW(TestTexture, kMemTexture)(dimension, width, height);
        Object::AllocateAndAssignInstanceID(texture);
        return texture;
    }
    void Destroy(Texture* texture)
    {
        ObjectRegistryAutoLock lock;
        Object::DestroySingleObject(texture);
    }

    PlainGfxDevice device;
};
