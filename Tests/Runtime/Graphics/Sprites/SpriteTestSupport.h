// A fixture for sprite and outline tests: the object registry with the
// texture and sprite classes, RGBA32 textures whose opaque pixels a function
// chooses, and everything made destroyed at the end.
#pragma once

#include "Runtime/Graphics/Sprites/Sprite.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

#include <functional>
#include <vector>

class SpriteTextureTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Texture2D();
        RecordClassCallbacks_Sprite();
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
    }
    void TearDown() override
    {
        {
            ObjectRegistryAutoLock lock;
            for (Object* o : m_Made)
                Object::DestroySingleObject(o);
        }
        TextureObjectsTest::TearDown();
    }
    // A w x h RGBA32 texture, white, opaque where `opaque` says.
    Texture2D* MakeTexture(int w, int h, const std::function<bool(int, int)>& opaque)
    {
        Texture2D* t = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(t);
        m_Made.push_back(t);
        EXPECT_TRUE(t->InitTexture(w, h, kTextureFormatRGBA32, 0, 1));
        std::vector<ColorRGBA32> pixels(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[size_t(y * w + x)] = ColorRGBA32{255, 255, 255, uint8_t(opaque(x, y) ? 255 : 0)};
        t->SetPixels32(0, pixels.data(), int(pixels.size()));
        return t;
    }
    Sprite* MakeSprite()
    {
        Sprite* s = NUVRA_NEW(Sprite, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(s);
        m_Made.push_back(s);
        return s;
    }
    std::vector<Object*> m_Made;
};
