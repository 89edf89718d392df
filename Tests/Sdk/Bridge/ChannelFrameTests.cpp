// Drawn frames of the channel screens at 320 x 480 on a headless context:
// the login screen with its saved-accounts list open, the assistive menu
// over a game frame and the assistive button where the game's SDK starts it. Each frame is written to frames/ under the build folder
// for a look, compared with its golden, and a few pixels are probed.
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/Views/Compositor.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Channel/UI/KTAssistiveTouch.h"
#include "Sdk/Channel/UI/KTAssistiveTouchMenuViewController.h"
#include "Sdk/Channel/UI/KTUsersTableView.h"
#include "Tests/Sdk/Bridge/SdkFixture.h"
#include "Tests/Sdk/ChannelGolden.h"

#include <GLES3/gl3.h>
#include <array>

namespace
{
constexpr int kWidth = 320, kHeight = 480;
// The game's frame under the screens.
constexpr std::array<int, 3> kGame = {51, 77, 102};

class ChannelFrames : public SdkFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SdkFixture::SetUp());
        const char* build = std::getenv("NUVRA_BUILD_DIR");
        ASSERT_NE(build, nullptr);
        m_Build = build;
        std::filesystem::copy(m_Build + "/bundle/MarluneSDK.bundle", root() + "/bundle/MarluneSDK.bundle",
                              std::filesystem::copy_options::recursive);
        // The screens are laid out on a 320 x 480-point screen, one pixel
        // per point.
        plat::Screen& screen = plat::Screen::mainScreen();
        m_Screen = {screen.bounds().size, screen.scale()};
        screen.configure({kWidth, kHeight}, 1);
        m_Context = plat::GLContext::createBest();
        ASSERT_NE(m_Context, nullptr);
        plat::GLContext::setCurrent(m_Context.get());
        glGenFramebuffers(1, &m_Framebuffer);
        glGenRenderbuffers(1, &m_Colour);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Colour);
    }
    void TearDown() override
    {
        plat::Compositor::releaseResources();
        glDeleteRenderbuffers(1, &m_Colour);
        glDeleteFramebuffers(1, &m_Framebuffer);
        plat::GLContext::setCurrent(nullptr);
        m_Context.reset();
        plat::Screen::mainScreen().configure(m_Screen.first, m_Screen.second);
        SdkFixture::TearDown();
    }

    void wait(double seconds) { plat::RunLoop::main()->runFor(seconds); }

    // The game's frame with every visible window drawn over it, top row
    // first, also written to frames/<name>.png.
    plat::FrameImage draw(const std::string& name)
    {
        // The shell's frames make its own context current in between.
        plat::GLContext::setCurrent(m_Context.get());
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glClearColor(kGame[0] / 255.0f, kGame[1] / 255.0f, kGame[2] / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        plat::Compositor::drawOverFramebuffer(kWidth, kHeight);
        plat::FrameImage image;
        image.width = kWidth;
        image.height = kHeight;
        image.rgba.resize(kWidth * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
        for (int y = 0; y < kHeight / 2; ++y)
            std::swap_ranges(image.rgba.begin() + y * kWidth * 4, image.rgba.begin() + (y + 1) * kWidth * 4,
                             image.rgba.begin() + (kHeight - 1 - y) * kWidth * 4);
        std::filesystem::create_directories(m_Build + "/frames");
        plat::WritePng(m_Build + "/frames/" + name + ".png", image);
        return image;
    }

    static std::array<int, 3> at(const plat::FrameImage& image, plat::Point p)
    {
        const uint8_t* px = &image.rgba[(static_cast<size_t>(p.y) * image.width + static_cast<size_t>(p.x)) * 4];
        return {px[0], px[1], px[2]};
    }
    static plat::Point inWindow(const plat::View& view, plat::Point p) { return view.convertPointToView(p, nullptr); }

private:
    std::string m_Build;
    std::pair<plat::Size, double> m_Screen;
    std::shared_ptr<plat::GLContext> m_Context;
    GLuint m_Framebuffer = 0, m_Colour = 0;
};

bool IsBlue(const std::array<int, 3>& c) { return c[2] > c[0] + 60 && c[2] > 150; }
bool IsLight(const std::array<int, 3>& c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }
} // namespace

TEST_F(ChannelFrames, TheLoginScreenWithItsAccountListOpen)
{
    KTUtil::saveUserName("player1", "");
    KTUtil::saveUserName("player2", "");
    RUVuvadiro::defaultRUVuvadiro().KTLogin();
    wait(0.5);
    KTLoginViewController* login = loginScreen();
    ASSERT_NE(login, nullptr);
    // A point of the button's fill beside its title.
    const plat::Point button = inWindow(login->loginButton(), {12, login->loginButton().bounds().size.height / 2});
    const plat::FrameImage closed = draw("login");
    EXPECT_TRUE(IsBlue(at(closed, button)));
    // The title's strokes are white on the blue fill: the box around the
    // glyphs keeps the fill between them.
    const plat::Point title = inWindow(login->loginButton(), login->loginButton().bounds().center());
    int white = 0, blue = 0;
    for (double y = title.y - 7; y <= title.y + 7; ++y)
        for (double x = title.x - 15; x <= title.x + 15; ++x)
        {
            const std::array<int, 3> c = at(closed, {x, y});
            white += IsLight(c);
            blue += IsBlue(c);
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(blue, 100);

    login->dropdownButton().sendAction();
    wait(0.5);
    const plat::FrameImage open = draw("login-list-open");
    EXPECT_TRUE(MatchesChannelGolden(open, "channel-login-list-open"));
    // Two rows open the list by 87 points: the login button moves down by
    // as much, and the rows lie where the panel ended.
    const plat::Point moved = inWindow(login->loginButton(), {12, login->loginButton().bounds().size.height / 2});
    EXPECT_EQ(moved.y, button.y + 87);
    EXPECT_TRUE(IsBlue(at(open, moved)));
    KTUsersTableView& list = login->allUsersTableView();
    const plat::Point firstRow = inWindow(list, {list.bounds().size.width - 30, 20});
    EXPECT_TRUE(IsLight(at(open, firstRow)));
    EXPECT_NE(at(open, button), at(open, moved));
    // Outside the screen's panel the game's frame does not show through.
    EXPECT_NE(at(open, {2, 470}), kGame);
}

TEST_F(ChannelFrames, TheAssistiveMenuOverAGameFrame)
{
    // The assistive button's tap: the facade opens the menu in its window.
    RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
    facade.onAssistiveTouch();
    wait(2);
    plat::ViewController* root = facade.platformWindow().rootViewController();
    ASSERT_NE(root, nullptr);
    auto* menu = dynamic_cast<KTAssistiveTouchMenuViewController*>(root->presentedViewController());
    ASSERT_NE(menu, nullptr);
    const plat::FrameImage frame = draw("assistive-menu");
    EXPECT_TRUE(MatchesChannelGolden(frame, "channel-assistive-menu"));
    const plat::View& plate = menu->backgroundView();
    // The menu's own view is clear: around the plate the game shows; the
    // plate covers it from edge to edge, and each bubble is drawn.
    EXPECT_EQ(at(frame, {5, 5}), kGame);
    EXPECT_EQ(at(frame, inWindow(plate, {-3, -3})), kGame);
    EXPECT_NE(at(frame, inWindow(plate, {6, 6})), kGame);
    EXPECT_NE(at(frame, inWindow(plate, {plate.bounds().size.width / 2, 8})), kGame);
    // Each bubble, the centre one too, draws its icon on the plate.
    const std::array<int, 3> bare = at(frame, inWindow(plate, {6, 6}));
    auto drawsOnThePlate = [&](const plat::View& bubble) {
        for (double y = 0; y < bubble.bounds().size.height; y += 2)
            for (double x = 0; x < bubble.bounds().size.width; x += 2)
                if (at(frame, inWindow(bubble, {x, y})) != bare)
                    return true;
        return false;
    };
    EXPECT_TRUE(drawsOnThePlate(menu->userCentreButton()));
    ASSERT_EQ(menu->bubbleArray().size(), 3u);
    for (const auto& bubble : menu->bubbleArray())
        EXPECT_TRUE(drawsOnThePlate(*bubble));
}

TEST_F(ChannelFrames, TheGamesSdkStartsTheAssistiveButtonHalfOffTheLeftEdge)
{
    // The game's SDK asks for the login: the channel's window and its
    // button are made; the player signs in and the game's window is key.
    BVSdk::defaultSdk().loginWithServerId("1");
    wait(0.5);
    RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
    ASSERT_NE(facade.assistiveTouch(), nullptr);
    signIn("42", "t");
    plat::Window& channel = facade.platformWindow();
    channel.rootViewController()->dismissPresentedViewController(false, nullptr);
    channel.resignKeyWindow();
    channel.setHidden(true);
    auto game = std::make_shared<plat::Window>(plat::Rect(0, 0, kWidth, kHeight));
    game->makeKeyAndVisible();
    wait(0.1);
    const KTAssistiveTouchButton& button = facade.assistiveTouch()->assistiveButton();
    ASSERT_FALSE(button.hidden());
    EXPECT_EQ(button.center(), (plat::Point{0, 330}));
    const plat::FrameImage frame = draw("assistive-button");
    // Its right half shows at the edge and takes the tap; past half a
    // button from the edge the game's frame is bare.
    bool shown = false;
    for (double y = 315; y <= 345; ++y)
        shown = shown || at(frame, {3, y}) != kGame;
    EXPECT_TRUE(shown);
    for (double y = 290; y <= 370; y += 4)
        for (double x = KTAssistiveTouchButton::kHalf + 1; x < 90; x += 4)
            EXPECT_EQ(at(frame, {x, y}), kGame) << x << "," << y;
    EXPECT_EQ(game->hitTest({10, 330}), &button);
    EXPECT_NE(game->hitTest({40, 330}), &button);
}
