// The splash through the running shell: the launch image the build drew is
// shown over the window from launch until the game view appears, chosen by
// the naming rule, and turned with the interface where the splash follows it.
#include "Classes/UI/SplashScreen.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/GL/GLBackend.h"
#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/Views/Window.h"
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tests/PlatformKit/Support/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using ShellTestSupport::ShellHarness;

// Checks the launch image from its name to the pixels presented. A table of devices covers the
// naming rule alone; the other tests write a temporary bundle, open it as the main bundle and
// start a shell on it. Launching puts the splash into the window and activating replaces it with
// the game view, so the splash has to be examined between those two calls. The bundle must be
// filled and opened before the launch, since the image and the allowed orientations come from it.
TEST(LaunchImageName, FollowsTheDeviceSizeScaleVersionAndOrientation)
{
    struct Case
    {
        LaunchImageDevice device;
        LaunchImageOrientations allowed;
        int orientation;
        const char* name;
    };
    // Does not follow the interface, so the expected names carry neither Portrait nor Landscape.
    const LaunchImageOrientations fixed;
    LaunchImageOrientations both;
    both.follows = both.portrait = both.landscapeLeft = true;
    LaunchImageOrientations portraitOnly;
    portraitOnly.follows = portraitOnly.portrait = true;
    LaunchImageOrientations landscapeOnly;
    landscapeOnly.follows = landscapeOnly.landscapeRight = true;
    // Follows the interface but allows no orientation; the table expects the landscape name for
    // it, even with orientation 1.
    LaunchImageOrientations none;
    none.follows = true;
    // The height in a name is the longer side: 414 x 736 and 736 x 414 both give 736h, and only
    // the orientation word differs. 320 x 480 gets no height at all, and 375 x 667 keeps @2x even
    // at scale 3. The last device field decides on -700, the first on ~ipad. Where one orientation
    // is allowed it wins over the current one, as with portraitOnly and orientation 4.
    for (const Case& c : {
             Case{{false, 320, 568, 2, true}, fixed, 1, "LaunchImage-700-568h@2x"},
             Case{{false, 320, 568, 2, false}, fixed, 1, "LaunchImage-568h@2x"},
             Case{{false, 375, 667, 2, true}, fixed, 1, "LaunchImage-800-667h@2x"},
             Case{{false, 375, 667, 3, true}, fixed, 1, "LaunchImage-800-667h@2x"},
             Case{{false, 414, 736, 3, true}, both, 1, "LaunchImage-800-Portrait-736h@3x"},
             Case{{false, 736, 414, 3, true}, both, 3, "LaunchImage-800-Landscape-736h@3x"},
             Case{{false, 320, 480, 2, true}, fixed, 1, "LaunchImage-700@2x"},
             Case{{false, 320, 480, 1, false}, fixed, 1, "LaunchImage"},
             Case{{true, 1024, 768, 2, true}, portraitOnly, 4, "LaunchImage-700-Portrait@2x~ipad"},
             Case{{true, 768, 1024, 1, false}, landscapeOnly, 1, "LaunchImage-Landscape~ipad"},
             Case{{true, 768, 1024, 1, true}, none, 1, "LaunchImage-700-Landscape~ipad"},
         })
        EXPECT_EQ(LaunchImageName(c.device, c.allowed, c.orientation), c.name);
}

// Gives each test its own bundle folder, which stays the main bundle until the test is torn down.
class Splash : public ::testing::Test
{
protected:
    void open(const std::vector<std::string>& orientations, const std::vector<std::string>& images)
    {
        plat::Value::Array list;
        for (const std::string& o : orientations)
            list.push_back(plat::Value(o));
        ASSERT_TRUE(plat::WritePropertyListFile(bundle / "Info.plist",
                                                plat::Value(plat::Value::Dictionary{{"UISupportedInterfaceOrientations", plat::Value(list)}})));
        // copy_file throws when the target exists, so a second open in one test has to name other
        // images than the first.
        for (const std::string& image : images)
            std::filesystem::copy_file(std::string(NUVRA_TEST_LAUNCH_IMAGES) + "/" + image + ".png", bundle / (image + ".png"));
        ASSERT_TRUE(plat::Bundle::mainBundle().open(bundle.path()));
    }
    // The main bundle is shared by the whole process, so it is pointed away from this test's
    // folder before the next test runs.
    void TearDown() override { plat::Bundle::mainBundle().open(bundle.path() + "/none"); }

    // The colour at the image's centre and near its top.
    static std::array<uint8_t, 3> Pixel(const plat::FrameImage& image, int x, int y)
    {
        // Rows follow each other with four bytes a pixel; at width 640, (320, 10) starts at byte
        // (10 * 640 + 320) * 4 = 26880. The caller keeps x and y inside the image, and alpha is
        // left out.
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    PlatformTestSupport::TempFolder bundle;
};

TEST_F(Splash, CoversTheWindowFromLaunchUntilTheGameViewAppears)
{
    open({"UIInterfaceOrientationPortrait", "UIInterfaceOrientationLandscapeLeft"}, {"LaunchImage-700@2x"});
    ShellHarness shell({320, 480}, 2.0);
    ASSERT_TRUE(shell.launch());
    SplashScreen* splash = SplashScreen::Instance();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->superview(), shell.controller().window());
    EXPECT_EQ(shell.controller().window()->subviews().back().get(), splash);
    EXPECT_EQ(shell.controller().window()->rootViewController(), SplashScreenController::Instance());
    // One bit per orientation value: portrait is 1 << 1 and landscape left 1 << 4.
    EXPECT_EQ(SplashScreenController::Instance()->supportedInterfaceOrientations(), 2u | 16u);
    EXPECT_EQ(splash->contentScaleFactor(), 2.0);
    EXPECT_FALSE(GetSplashOrientations().follows);
    ASSERT_TRUE(splash->image());
    // 320 x 480 points at scale 2 are 640 x 960 pixels.
    EXPECT_EQ(splash->image()->width, 640);
    EXPECT_EQ(splash->image()->height, 960);
    EXPECT_EQ(Pixel(*splash->image(), 320, 480), (std::array<uint8_t, 3>{200, 160, 64}));
    EXPECT_EQ(Pixel(*splash->image(), 320, 10), (std::array<uint8_t, 3>{24, 32, 48}));

    shell.activate(); // graphics start and the game view is shown
    EXPECT_EQ(SplashScreen::Instance(), nullptr);
    EXPECT_EQ(SplashScreenController::Instance(), nullptr);
    EXPECT_EQ(shell.controller().window()->rootViewController(), shell.controller().rootViewController());
    // Searched by type, because the pointer taken before activation need not be valid once the
    // splash is gone.
    for (const auto& view : shell.controller().window()->subviews())
        EXPECT_EQ(dynamic_cast<SplashScreen*>(view.get()), nullptr);
}

TEST_F(Splash, MissingImageLeavesTheViewEmptyAndAFollowingSplashTurns)
{
    open({}, {});
    {
        // The inner scope ends the first shell before the bundle is opened again for the second.
        ShellHarness shell({320, 480}, 2.0);
        ASSERT_TRUE(shell.launch());
        ASSERT_NE(SplashScreen::Instance(), nullptr);
        EXPECT_FALSE(SplashScreen::Instance()->image());
        EXPECT_EQ(SplashScreenController::Instance()->supportedInterfaceOrientations(), 0u);
    }
    EXPECT_EQ(SplashScreen::Instance(), nullptr); // released with the views

    open({"UIInterfaceOrientationPortrait", "UIInterfaceOrientationLandscapeRight"},
         {"LaunchImage-800-Portrait-736h@3x", "LaunchImage-800-Landscape-736h@3x"});
    ShellHarness shell({414, 736}, 3.0);
    ASSERT_TRUE(shell.launch());
    ASSERT_TRUE(GetSplashOrientations().follows);
    SplashScreen* splash = SplashScreen::Instance();
    ASSERT_TRUE(splash->image());
    // 414 points at scale 3.
    EXPECT_EQ(splash->image()->width, 1242);
    // 2 for flexible width and 16 for flexible height, so the view fills the window after a turn.
    EXPECT_EQ(splash->autoresizingMask(), 18u);
    // Turning to landscape has to load the other image, 736 * 3 = 2208 wide and 414 * 3 = 1242
    // high.
    SplashScreenController::Instance()->willRotateToInterfaceOrientation(3, 0);
    ASSERT_TRUE(splash->image());
    EXPECT_EQ(splash->image()->width, 2208);
    EXPECT_EQ(splash->image()->height, 1242);
}

namespace
{
// The headless back end as a screen someone looks at: what is drawn only
// for a window is drawn, and presented frames reach the present observers.
class LookedAtBackend : public plat::GLBackend
{
public:
    // Contexts still come from the headless back end, so the tests need no display; apart from the
    // name, showsFrames is what answers differently here.
    void* createContext(int api, void* share) override { return plat::HeadlessGLBackend().createContext(api, share); }
    void destroyContext(void* context) override { plat::HeadlessGLBackend().destroyContext(context); }
    bool makeCurrent(void* context) override { return plat::HeadlessGLBackend().makeCurrent(context); }
    void present(plat::GLContext& context, unsigned framebuffer, int width, int height) override
    {
        plat::HeadlessGLBackend().present(context, framebuffer, width, height);
    }
    const char* name() const override { return "looked-at"; }
    bool showsFrames() const override { return true; }
};
} // namespace

TEST_F(Splash, OnAScreenThatIsLookedAtTheLaunchImageIsTheFirstFrameShown)
{
    // An image whose top and bottom differ, to see it upright.
    plat::FrameImage drawn;
    drawn.width = 640;
    drawn.height = 960;
    drawn.rgba.resize(size_t(640) * 960 * 4);
    for (size_t i = 0; i < drawn.rgba.size() / 4; ++i)
    {
        // An eighth of the byte count is half of the pixels: 2457600 / 8 = 307200, which is the
        // first 480 rows of 640.
        const bool top = i < drawn.rgba.size() / 8;
        const uint8_t texel[4] = {uint8_t(top ? 230 : 20), 40, uint8_t(top ? 20 : 230), 255};
        std::copy(texel, texel + 4, &drawn.rgba[i * 4]);
    }
    open({"UIInterfaceOrientationPortrait"}, {});
    ASSERT_TRUE(plat::WritePng(bundle / "LaunchImage-700@2x.png", drawn));

    LookedAtBackend backend;
    // Set before the shell exists and reset after its scope closes, so the shell never outlives
    // the back end it draws with, a local of this test.
    plat::GLBackend::setActive(&backend);
    {
        ShellHarness shell({320, 480}, 2.0);
        ASSERT_TRUE(shell.launch());
        ASSERT_EQ(shell.frames.size(), 1u) << "the splash is presented once it is in the window";
        // Refers into shell.frames, so it is read before activation adds more frames.
        const plat::FrameImage& frame = shell.frames[0];
        ASSERT_EQ(frame.width, 640);
        ASSERT_EQ(frame.height, 960);
        // Rows 100 and 860 lie on either side of the colour change at row 480; an upside-down
        // frame would swap the two colours.
        EXPECT_EQ(Pixel(frame, 320, 100), (std::array<uint8_t, 3>{230, 40, 20}));
        EXPECT_EQ(Pixel(frame, 320, 860), (std::array<uint8_t, 3>{20, 40, 230}));

        shell.activate(); // the game's first frame replaces it
        ASSERT_GT(shell.frames.size(), 1u);
        // The recording engine's clear colour 0.2, 0.4, 0.6 in bytes, for example 0.2 * 255 = 51.
        EXPECT_EQ(Pixel(shell.frames.back(), 320, 100), (std::array<uint8_t, 3>{51, 102, 153}));
    }
    plat::GLBackend::setActive(nullptr);
}
