// The screen manager: requests applied once per frame, size rounding,
// orientation bits and defaults, and the lower-resolution blit texture.
#include "Runtime/Graphics/Textures/ScreenManager.h"

#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

namespace ScreenManagerTestsDetail
{
// Stands in for a real display: the override only stores the size and mode it is handed and counts
// the calls, so a test can tell an applied request from a dropped one.
class CountingScreen : public ScreenManager
{
public:
    bool SetResolutionImmediate(int width, int height, bool fullscreen, int) override
    {
        ++calls;
        m_Width = width;
        m_Height = height;
        m_IsFullscreen = fullscreen;
        return true;
    }
    int calls = 0;
};
class ScreenManagerTest : public TextureObjectsTest
{
};
} // namespace ScreenManagerTestsDetail
using namespace ScreenManagerTestsDetail;

TEST_F(ScreenManagerTest, RequestsAreAppliedOnceAtTheNextUpdate)
{
    CountingScreen screen;
    screen.RequestResolution(640, 960, true, 60);
    EXPECT_TRUE(screen.Update());
    EXPECT_EQ(screen.calls, 1);
    EXPECT_TRUE(screen.IsFullscreen());
    // Applying a request resets the pending values to -1, which is why the second Update finds
    // nothing to do and returns false.
    EXPECT_EQ(screen.GetRequestedWidth(), -1);
    EXPECT_EQ(screen.GetRequestedFullscreen(), -1);
    EXPECT_FALSE(screen.Update());

    screen.SetRequestedFullscreen(1);
    // The screen is already fullscreen, so asking for 1 changes nothing: no call is made, yet the
    // request is still cleared.
    EXPECT_FALSE(screen.Update());
    EXPECT_EQ(screen.calls, 1);
    EXPECT_EQ(screen.GetRequestedFullscreen(), -1);
    screen.SetRequestedFullscreen(0);
    EXPECT_TRUE(screen.Update());
    EXPECT_EQ(screen.calls, 2);
    // Only the mode was requested this time, so the width of 640 has to be carried over from the
    // current resolution.
    EXPECT_EQ(screen.GetWidth(), 640);
}

TEST_F(ScreenManagerTest, SizeOrientationsAndTheBlitTexture)
{
    ScreenManager screen;
    screen.SetScreenSize(1136.4f, 639.6f);
    // Sizes go to the nearest integer: 1136.4 gives 1136 and 639.6 gives 640, where truncation
    // would give 639.
    EXPECT_EQ(screen.GetCurrentResolution().width, 1136);
    EXPECT_EQ(screen.GetCurrentResolution().height, 640);
    screen.SetIsOrientationEnabled(kAllowLandscapeLeft, true);
    screen.SetIsOrientationEnabled(kAllowLandscapeLeft, false);
    EXPECT_EQ(screen.GetAllowedOrientations(), 0);
    screen.SetAllowedOrientations(true, false, true, false);
    EXPECT_EQ(screen.GetAllowedOrientations(), kAllowPortrait | kAllowLandscapeRight);
    screen.SetDefaultOrientationFromPlayerSettings(2);
    EXPECT_EQ(screen.GetRequestedOrientation(), 4);
    screen.SetDefaultOrientationFromPlayerSettings(7);
    EXPECT_EQ(screen.GetRequestedOrientation(), 4);

    LowerResBlitTexture* blit = screen.GetLowerResBlitTexture();
    ASSERT_NE(blit, nullptr);
    // The blit texture is kept between calls, so a second request returns the same object.
    EXPECT_EQ(screen.GetLowerResBlitTexture(), blit);
    EXPECT_EQ(blit->GetHideFlags(), 13);
    blit->SetSize(320, 240);
    EXPECT_EQ(blit->GetDataWidth(), 320);
}
