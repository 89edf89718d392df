// Render textures against a device that makes surface records and accepts
// sizes up to a limit: creation checks and halving, setters refused while
// created, the memory estimate, the active target, and the scratch pool's
// reuse and ageing.
#include "Runtime/Graphics/Textures/RenderTexture.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

#include <memory>
#include <vector>

namespace RenderTextureTestsDetail
{
// Surfaces are records the test can look at; sizes above `limit` refused.
class SurfaceDevice : public PlainGfxDevice
{
public:
    // Records just the arguments the tests inspect; the unnamed ones are dropped. A textureID of 0
    // marks a surface with no texture behind it, as for multisampled colour.
    RenderSurfaceHandle CreateRenderColorSurface(int textureID, int width, int height, int samples, int, int, int,
        int flags) override
    {
        return Make(true, textureID, width, height, samples, flags);
    }
    RenderSurfaceHandle CreateRenderDepthSurface(int textureID, int width, int height, int samples, int, int,
        int flags) override
    {
        return Make(false, textureID, width, height, samples, flags);
    }
    // Clears the caller's handle and counts the call, but the record stays in the surfaces list,
    // so a pointer a test took earlier remains valid after the release.
    void DestroyRenderSurface(RenderSurfaceHandle& surface) override
    {
        ++destroyed;
        surface = {};
    }
    // Each side is compared on its own and the limit itself is accepted, so 2048 x 2048 passes by
    // default.
    bool CanCreateRenderTexture(int width, int height) const override { return width <= limit && height <= limit; }
    // Keeps the first colour target only, so the array must hold at least one handle. The two
    // getters below report what was last set here.
    void SetRenderTargets(int, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int, int) override
    {
        activeColor = colors[0];
        activeDepth = depth;
    }
    RenderSurfaceHandle GetActiveRenderColorSurface() override { return activeColor; }
    RenderSurfaceHandle GetActiveRenderDepthSurface() override { return activeDepth; }
    void SetViewport(int x, int y, int width, int height) override { viewport = {x, y, width, height}; }
    void GrabIntoRenderTexture(RenderSurfaceHandle, RenderSurfaceHandle, int x, int y, int width, int height) override
    {
        grab = {x, y, width, height};
    }

    // The handle points straight at the record, which the list owns. Holding records by unique_ptr
    // keeps their addresses fixed when the vector grows; records stored by value would move and
    // leave earlier handles dangling.
    RenderSurfaceHandle Make(bool color, int textureID, int width, int height, int samples, int flags)
    {
        auto s = std::make_unique<EngineRenderSurface>();
        s->isColor = color;
        s->textureID = textureID;
        s->width = width;
        s->height = height;
        s->samples = samples;
        s->createFlags = flags;
        surfaces.push_back(std::move(s));
        return RenderSurfaceHandle{surfaces.back().get()};
    }

    int limit = 2048;
    int destroyed = 0;
    RenderSurfaceHandle activeColor, activeDepth;
    std::vector<int> viewport, grab;
    std::vector<std::unique_ptr<EngineRenderSurface>> surfaces;
};

class RenderTextureTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_RenderTexture();
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
        SetGfxDevice(&surfaces);
        // The capabilities are global, so they are copied before being changed and put back in
        // TearDown. The fixed values below make the results independent of the machine and of
        // tests that ran earlier.
        m_Saved = GetGraphicsCaps();
        GfxCaps& caps = GetGraphicsCaps();
        caps.maxRenderTextureSize = 2048;
        for (bool& f : caps.supportsRenderTextureFormat)
            f = true;
        caps.npotRenderTextureSupport = 1;
        caps.supportsRenderToCubemap = true;
        caps.hasDepthTexture = true;
        caps.hasMultisample = true;
    }
    // Textures are destroyed while the device that made their surfaces is still installed; only
    // then are the device and the saved capabilities reset.
    void TearDown() override
    {
        for (RenderTexture* t : m_Made)
            Destroy(t);
        SetGfxDevice(nullptr);
        GetGraphicsCaps() = m_Saved;
        TextureObjectsTest::TearDown();
    }
    // The texture is awakened but has no surfaces yet, so a test can still change its size, format
    // or sample count before calling Create or SetActive. TearDown destroys it through m_Made.
    RenderTexture* Make(int width = 256, int height = 256)
    {
        RenderTexture* t = NUVRA_NEW(RenderTexture, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(t);
        t->SetWidth(width);
        t->SetHeight(height);
        t->AwakeFromLoad(kAwakeCreatedFromCode);
        m_Made.push_back(t);
        return t;
    }

    // A member, so each test starts with zero counters, an empty surface list and the default
    // limit.
    SurfaceDevice surfaces;
    GfxCaps m_Saved;
    std::vector<RenderTexture*> m_Made;
};
} // namespace RenderTextureTestsDetail
using namespace RenderTextureTestsDetail;

TEST_F(RenderTextureTest, CreateChecksSizeAndHalvesPowerOfTwoRequests)
{
    struct Case { int width, height, dimension; bool ok; int finalWidth; const char* text; };
    // Both 3000 and 4096 exceed the limit of 2048. 4096 is a power of two and is halved once to
    // fit; 3000 is not, so it is refused and keeps its size. A cube map needs equal sides, which
    // 256 x 128 lacks.
    for (Case c : {Case{3000, 3000, kTexDim2D, false, 3000, "RenderTexture.Create failed: requested size is too large."},
             Case{4096, 4096, kTexDim2D, true, 2048, nullptr},
             Case{256, 128, kTexDimCube, false, 256,
                 "RenderTexture.Create failed: cube maps must be power of two and width must match height"},
             Case{0, 64, kTexDim2D, false, 0, "RenderTexture.Create failed: width & height must be larger than 0"}})
    {
        RenderTexture* t = Make();
        t->SetWidth(c.width);
        t->SetHeight(c.height);
        t->SetDimension(c.dimension);
        LogCapture log;
        EXPECT_EQ(t->Create(), c.ok) << c.width;
        EXPECT_EQ(t->IsCreated(), c.ok);
        EXPECT_EQ(t->GetWidth(), c.finalWidth);
        if (c.text)
        {
            EXPECT_TRUE(log.Contains(c.text)) << log.Text();
        }
    }
}

TEST_F(RenderTextureTest, HalvingStopsWhenTheDeviceRefusesEvenTheSmallestSize)
{
    // Only the device's limit drops; the capability value stays at 2048. The size goes 64, 32, 16,
    // 8, 4 and stops there: 2 would fit the limit but is not tried. The failed Create leaves the
    // width at 4, not at the requested 64.
    surfaces.limit = 2;
    RenderTexture* t = Make(64, 64);
    LogCapture log;
    EXPECT_FALSE(t->Create());
    EXPECT_EQ(t->GetWidth(), 4);
    EXPECT_TRUE(log.Contains("maxRenderTextureSize is too small")) << log.Text();
}

TEST_F(RenderTextureTest, SurfacesCarryTheTextureIDsAndFlags)
{
    RenderTexture* t = Make(128, 64);
    t->SetSRGB(false);
    ASSERT_TRUE(t->Create());
    auto* color = static_cast<EngineRenderSurface*>(t->GetColorSurface().object);
    auto* depth = static_cast<EngineRenderSurface*>(t->GetDepthSurface().object);
    EXPECT_EQ(color->textureID, t->GetTextureID());
    EXPECT_EQ(color->createFlags, 0x80);
    // The depth of a single-sampled 2-D target can be sampled.
    EXPECT_EQ(depth->textureID, t->GetSecondaryTextureID());
    EXPECT_TRUE(t->IsDepthTexture());
    // Colour and depth together count 8 bytes a pixel: 128 * 64 * 8 = 65536.
    EXPECT_EQ(surfaces.GetFrameStats().renderTextureBytes, 128 * 64 * 8);
    EXPECT_FLOAT_EQ(t->GetTexelSizeX(), 1.0f / 128.0f);

    // Multisampled without sampling support: a resolve surface holds the texture.
    RenderTexture* msaa = Make(64, 64);
    msaa->SetAntiAliasing(4);
    ASSERT_TRUE(msaa->Create());
    auto* msColor = static_cast<EngineRenderSurface*>(msaa->GetColorSurface().object);
    auto* resolved = static_cast<EngineRenderSurface*>(msaa->GetResolvedColorSurface().object);
    // An ASSERT, because the checks below dereference the pointer and must not run if it is null.
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(msColor->textureID, 0);
    EXPECT_EQ(msColor->samples, 4);
    EXPECT_EQ(resolved->textureID, msaa->GetTextureID());
    EXPECT_FALSE(msaa->IsDepthTexture());

    t->Release();
    msaa->Release();
    EXPECT_EQ(surfaces.GetFrameStats().renderTextureBytes, 0);
    // Two surfaces from the first texture, colour and depth, and three from the multisampled one,
    // which adds the resolve surface.
    EXPECT_EQ(surfaces.destroyed, 5);
}

TEST_F(RenderTextureTest, SettersAreRefusedWhileCreated)
{
    RenderTexture* t = Make();
    {
        LogCapture log;
        t->SetAntiAliasing(3);
        EXPECT_TRUE(log.Contains("Invalid antiAliasing value (must be 1, 2, 4 or 8)"));
    }
    // The default format is resolved when it is set: the getter returns the device's actual
    // format, not the placeholder.
    t->SetColorFormat(kRTFormatDefault);
    EXPECT_EQ(t->GetColorFormat(), surfaces.GetDefaultRenderTextureFormat());
    ASSERT_TRUE(t->Create());
    LogCapture log;
    // The width is already 256, yet the call is refused: unlike the anti-aliasing setter, this one
    // makes no exception for an unchanged value.
    t->SetWidth(256);
    EXPECT_TRUE(log.Contains("Resizing of render texture that is loaded not supported!"));
    // The value is checked before the created state, so 3 gets the invalid-value message even
    // though the texture exists. The valid value 2 then reaches the second check.
    t->SetAntiAliasing(3);
    EXPECT_TRUE(log.Contains("Invalid antiAliasing value"));
    t->SetAntiAliasing(2);
    EXPECT_TRUE(log.Contains("Setting anti-aliasing of already created render texture is not supported!"));
    EXPECT_EQ(t->GetAntiAliasing(), 1);
    // An unchanged value is no change and is not refused.
    log.Clear();
    t->SetAntiAliasing(1);
    t->SetDimension(kTexDim2D);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(RenderTextureTest, MemoryEstimateDoesNotOverflow)
{
    RenderTexture* t = Make(16384, 16384);
    t->SetColorFormat(11);
    t->SetAntiAliasing(4);
    // 16 bytes of colour and 4 of depth per pixel, times 4 samples, is 21474836480 bytes, ten
    // times what an int can hold. The LL suffix makes the expected product 64-bit from its first
    // step. The estimate needs no surfaces, as Create is not called.
    EXPECT_EQ(t->GetMemoryEstimate(), (16384LL * 16384 * 16 + 16384LL * 16384 * 4) * 4);
    // The int-sized figure saturates at INT_MAX instead of wrapping round.
    EXPECT_EQ(t->GetRuntimeMemorySize(), INT_MAX);
}

TEST_F(RenderTextureTest, ActiveTargetAndReleasingIt)
{
    RenderTexture* t = Make(64, 32);
    // The result tells whether the target changed, so the false from the repeated call below is
    // not a failure. Surfaces are created on this first use.
    EXPECT_TRUE(RenderTexture::SetActive(t));
    EXPECT_TRUE(t->IsCreated());
    EXPECT_EQ(RenderTexture::GetActive(), t);
    EXPECT_EQ(surfaces.viewport, (std::vector<int>{0, 0, 64, 32}));
    EXPECT_TRUE(surfaces.GetProjectionFlipY());
    // The same target again changes nothing.
    EXPECT_FALSE(RenderTexture::SetActive(t));

    // The negative x is raised to 0 and the 100 x 100 size is cut to the texture's 64 x 32, while
    // y stays at 5.
    t->GrabPixels(-10, 5, 100, 100);
    EXPECT_EQ(surfaces.grab, (std::vector<int>{0, 5, 64, 32}));
    EXPECT_EQ(surfaces.GetFrameStats().renderTextureGrabs, 1);

    LogCapture log;
    // Releasing the active texture is reported but still carried out: the active target goes back
    // to the screen and the surfaces are freed.
    t->ReleaseChecked();
    EXPECT_TRUE(log.Contains("Releasing render texture that is set to be RenderTexture.active!"));
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
    EXPECT_FALSE(t->IsCreated());
}

TEST_F(RenderTextureTest, TemporaryTexturesAreReusedOnExactMatchAndAgedOut)
{
    TemporaryRenderTexturePool pool;
    RenderTexture* a = pool.GetTemporary(256, 256, 2, 0, 0, kTempRTReadWriteLinear, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetName(), std::string("TempBuffer 1"));
    // Set away from the defaults on purpose, so the checks after reuse show that the pool resets
    // filter and wrap mode to 1 for the next user.
    a->SetFilterMode(0);
    a->SetWrapMode(0);
    pool.ReleaseTemporary(a);
    EXPECT_EQ(pool.GetTemporary(256, 256, 2, 0, 0, kTempRTReadWriteLinear, 1), a);
    EXPECT_EQ(a->GetFilterMode(), 1);
    EXPECT_EQ(a->GetWrapMode(), 1);
    EXPECT_EQ(a->GetAnisoLevel(), 0);

    // The first texture has been handed out again, so the pool must make another. Its name ends in
    // 2 although this is the third request: the number counts textures made, not requests.
    RenderTexture* b = pool.GetTemporary(256, 256, 2, 0, 0, kTempRTReadWriteLinear, 2);
    ASSERT_NE(b, a);
    EXPECT_EQ(b->GetName(), std::string("TempBuffer 2"));

    {
        LogCapture log;
        pool.ReleaseTemporary(b);
        // The first release moved b out of the taken set, so this second one finds nothing to
        // release and only logs.
        pool.ReleaseTemporary(b);
        EXPECT_TRUE(log.Contains("Attempting to release RenderTexture that were not gotten as a temp buffer"));
    }
    // Requests that cannot be met give null: a cube map with sides of 300, not a power of two, and
    // then a sample count of 3.
    EXPECT_EQ(pool.GetTemporary(300, 300, 2, 0, kTempRTCube, 1, 1), nullptr);
    EXPECT_EQ(pool.GetTemporary(64, 64, 2, 0, 0, 1, 3), nullptr);

    // The ID is kept because b dangles once the pool destroys it; looking the ID up is a valid way
    // to see whether the object still exists.
    const int id = b->GetInstanceID();
    // Each call ages the free textures by one. After 15 calls b has reached the limit of 15 but
    // not passed it, so it survives; the sixteenth call destroys it. The first texture is still
    // taken and does not age out.
    for (int frame = 0; frame < 15; ++frame)
        pool.GarbageCollect(15);
    EXPECT_NE(InstanceIDToObjectThreadSafe(id), nullptr);
    pool.GarbageCollect(15);
    EXPECT_EQ(InstanceIDToObjectThreadSafe(id), nullptr);
    EXPECT_EQ(pool.GetFreeCount(), 0);

    // Pool textures are not in m_Made, so TearDown would miss them. This also destroys the one
    // still handed out, which is why the taken count drops to 0.
    pool.DestroyAll();
    EXPECT_EQ(pool.GetTakenCount(), 0);
}
