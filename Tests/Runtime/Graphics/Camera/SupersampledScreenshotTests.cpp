// A supersampled screenshot over a real camera: each rendering sees the
// camera's projection moved by its sub-pixel step, and the camera and the
// textures have their own settings again afterwards.
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Graphics/Screenshot/Screenshot.h"
#include "Tests/Runtime/Graphics/Camera/SceneOnDeviceSupport.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace SupersampledScreenshotTestsDetail
{
    struct Seen
    {
        float perspectiveX;
        float perspectiveY;
        float bias;
    };

    Camera* s_Camera = nullptr;
    Texture2D* s_Texture = nullptr;
    std::vector<Seen> s_Seen;

    void RecordRendering()
    {
        const Matrix4x4f& projection = s_Camera->GetProjectionMatrix();
        s_Seen.push_back(Seen { projection.Get(0, 2), projection.Get(1, 2), s_Texture->GetMipMapBias() });
    }

    class SupersampledScreenshot : public SceneOnDeviceTest
    {
    };

    TEST_F(SupersampledScreenshot, EachRenderingShiftsTheProjectionByItsSubPixelAndEverythingIsRestored)
    {
        s_Camera = NewCamera(Vector3f(0, 0, -5));
        const Rectf viewport { 0.0f, 0.0f, 0.5f, 1.0f };
        s_Camera->SetNormalizedViewportRect(viewport);
        const Matrix4x4f automatic = s_Camera->GetProjectionMatrix();
        const Rectf pixels = s_Camera->GetPixelRect();
        ASSERT_GT(pixels.width, 0.0f);
        // A texture with mip maps samples finer levels while the capture runs.
        Texture2D* texture = static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
        texture->Reset();
        ASSERT_TRUE(texture->InitTexture(8, 8, kTextureFormatRGBA32, kTextureInitMipMap));
        ASSERT_TRUE(texture->HasMipMap());
        texture->SetMipMapBias(0.25f);
        s_Texture = texture;
        s_Seen.clear();

        TestTempFolder folder;
        const std::string path = folder.Path() + "/shot.png";
        GetPendingScreenshot() = PendingScreenshot { true, path, 4 };
        CaptureQueuedScreenshot(&RecordRendering);
        WaitForScreenshotWriter();

        // Sixteen renderings, row by row: step (tx, ty) moves the
        // perspective camera by (tx / 4 - 0.5) / (half its pixel size).
        ASSERT_EQ(s_Seen.size(), 16u);
        for (int ty = 0; ty < 4; ++ty)
            for (int tx = 0; tx < 4; ++tx)
            {
                const Seen& seen = s_Seen[size_t(ty * 4 + tx)];
                EXPECT_NEAR(seen.perspectiveX - automatic.Get(0, 2), (tx / 4.0f - 0.5f) / (pixels.width / 2), 1e-6f) << tx;
                EXPECT_NEAR(seen.perspectiveY - automatic.Get(1, 2), (ty / 4.0f - 0.5f) / (pixels.height / 2), 1e-6f) << ty;
                // 1 + log2(4) finer.
                EXPECT_FLOAT_EQ(seen.bias, 0.25f - 3.0f);
            }
        EXPECT_TRUE(FileExists(path));

        EXPECT_FLOAT_EQ(texture->GetMipMapBias(), 0.25f);
        EXPECT_EQ(s_Camera->GetNormalizedViewportRect().width, viewport.width);
        const Matrix4x4f& after = s_Camera->GetProjectionMatrix();
        for (int i = 0; i < 16; ++i)
            EXPECT_FLOAT_EQ(after.GetPtr()[i], automatic.GetPtr()[i]) << i;
        DestroyObjectNow(texture);
    }
}
