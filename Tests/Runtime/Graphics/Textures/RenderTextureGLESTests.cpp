// Render textures on the ES 2.0 device with a real context: created at the
// device's limits, made the target, cleared, and read back into a texture
// through the framebuffer read; then the screen again.
#include "Runtime/Graphics/Textures/RenderTexture.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

namespace RenderTextureGLESTestsDetail
{
class RenderTextureGLESTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_RenderTexture();
        RecordClassCallbacks_Texture2D();
        // A fatal failure in the base SetUp only returns from that function; the wrapper stops
        // this one as well, before a device is made.
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
        m_Setup = std::make_unique<GLES20DeviceTest::DeviceOnTarget>(16);
        ASSERT_TRUE(m_Setup->ok());
    }
    // Runs even when SetUp failed, so m_Setup may be null or not ok. Order matters: the active
    // target is dropped before its texture is destroyed, and the textures go while their device
    // still exists.
    void TearDown() override
    {
        if (m_Setup && m_Setup->ok())
        {
            RenderTexture::SetActive(nullptr);
            for (Object* o : m_Made)
                Destroy(static_cast<Texture*>(o));
        }
        m_Setup.reset();
        SetGfxDevice(nullptr);
        TextureObjectsTest::TearDown();
    }
    // T must derive from Texture, since TearDown casts each entry of m_Made to it unchecked and
    // destroys it. The object is not awakened here: the caller first sets its size or calls
    // InitTexture.
    template<class T>
    T* Make()
    {
        T* t = NUVRA_NEW(T, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(t);
        m_Made.push_back(t);
        return t;
    }
    void ClearTo(float r, float g, float b)
    {
        const float color[4] = {r, g, b, 1.0f};
        m_Setup->device()->Clear(kGfxClearColor | kGfxClearDepth, color, 1.0f, 0);
    }
    std::unique_ptr<GLES20DeviceTest::DeviceOnTarget> m_Setup;
    std::vector<Object*> m_Made;
};
} // namespace RenderTextureGLESTestsDetail
using namespace RenderTextureGLESTestsDetail;

TEST_F(RenderTextureGLESTest, DrawnIntoThenReadBackIntoATexture)
{
    RenderTexture* rt = Make<RenderTexture>();
    rt->SetWidth(8);
    rt->SetHeight(8);
    rt->AwakeFromLoad(kAwakeCreatedFromCode);
    // No Create call comes first: making the texture active creates its surfaces on demand.
    ASSERT_TRUE(RenderTexture::SetActive(rt));
    ASSERT_TRUE(rt->IsCreated());
    EXPECT_EQ(RenderTexture::GetActive(), rt);
    ClearTo(0, 1, 0);

    Texture2D* copy = Make<Texture2D>();
    ASSERT_TRUE(copy->InitTexture(8, 8, kTextureFormatARGB32, 0, 1));
    copy->ReadPixels(0, 0, 0, 8, 8, 0, 0, false, false);
    const ColorRGBA inside = copy->GetPixel(0, 3, 3);
    EXPECT_EQ(inside.r, 0.0f);
    EXPECT_EQ(inside.g, 1.0f);
    EXPECT_EQ(inside.a, 1.0f);

    // Back to the screen, which keeps its own contents.
    ASSERT_TRUE(RenderTexture::SetActive(nullptr));
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
    ClearTo(0, 0, 1);
    // Only a 4x4 corner is copied this time, so (1, 1) turns blue from the screen while (6, 6)
    // keeps the green of the first read.
    copy->ReadPixels(0, 0, 0, 4, 4, 0, 0, false, false);
    EXPECT_EQ(copy->GetPixel(0, 1, 1).b, 1.0f);
    EXPECT_EQ(copy->GetPixel(0, 6, 6).g, 1.0f);

    // Released here rather than left to TearDown, so that the device's byte count can be checked
    // to return to zero.
    rt->Release();
    EXPECT_FALSE(rt->IsCreated());
    EXPECT_EQ(m_Setup->device()->GetFrameStats().renderTextureBytes, 0);
}
