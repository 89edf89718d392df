// The account centre's pages as drawn on a 320 x 568-point phone, one pixel
// per point, over a plain game frame: the member centre without a forum,
// the account-safety menu, the message centre with its one page, and phone
// binding at "59秒" under its message box. Each frame is compared with its
// golden and also written to frames/ under the build folder for a look.
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/Views/Compositor.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/AccountCentre/AccountSafeViewController.h"
#include "Sdk/AccountCentre/BindPhoneViewController.h"
#include "Sdk/AccountCentre/MessageCenterViewController.h"
#include "Sdk/Channel/UI/KTKeyboardHelper.h"
#include "Sdk/Channel/Views/KTImageView.h"
#include "Tests/Sdk/AccountCentre/AccountCentreFixture.h"
#include "Tests/Sdk/ChannelGolden.h"

#include <GLES3/gl3.h>
#include <cmath>

namespace
{
constexpr int kWidth = 320, kHeight = 568;

class AccountCentreFrames : public AccountCentrePages
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AccountCentrePages::SetUp());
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
        if (m_Context != nullptr)
        {
            plat::Compositor::releaseResources();
            glDeleteRenderbuffers(1, &m_Colour);
            glDeleteFramebuffers(1, &m_Framebuffer);
            plat::GLContext::setCurrent(nullptr);
            m_Context.reset();
        }
        AccountCentrePages::TearDown();
    }

    // Every visible window over the game's frame, top row first.
    plat::FrameImage draw(const std::string& name)
    {
        plat::GLContext::setCurrent(m_Context.get());
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glClearColor(51 / 255.0f, 77 / 255.0f, 102 / 255.0f, 1);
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
        const std::string build = std::getenv("NUVRA_BUILD_DIR");
        std::filesystem::create_directories(build + "/frames");
        plat::WritePng(build + "/frames/" + name + ".png", image);
        return image;
    }

private:
    std::shared_ptr<plat::GLContext> m_Context;
    GLuint m_Framebuffer = 0, m_Colour = 0;
};
} // namespace

TEST_F(AccountCentreFrames, TheCentreItsMenusAndBindingOnATallPhone)
{
    signInAs({"member1", "secret56", "会员一", "", "", "", ""});
    for (int i = 1; i <= 3; ++i)
        standIn->addMessage("member1", nlohmann::json{{"content", "第" + std::to_string(i) + "条消息"},
                                                      {"createdByInfo", "系统"},
                                                      {"createdDate", "2026-12-1" + std::to_string(i)}}
                                           .dump());
    KTMemberCenterViewController& centre = openCentre();
    ASSERT_TRUE(until([&] { return centre.accountlogo().image() != nullptr; }));
    wait(0.5);
    const plat::FrameImage centreFrame = draw("account-centre-568-member-centre");
    EXPECT_TRUE(MatchesChannelGolden(centreFrame, "account-centre-568-member-centre"));
    // The back button's white words read on every row of its plate: the
    // plate beside the words is at least 3 to 1 from white.
    {
        const plat::Button& back = centre.backBtn();
        const plat::Point origin = back.convertPointToView(plat::Point(0, 0), nullptr);
        const int x = static_cast<int>(origin.x) + 4;
        const auto channel = [](int c) {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        for (int row = 2; row + 2 < static_cast<int>(back.frame().size.height); ++row)
        {
            const int y = static_cast<int>(origin.y) + row;
            const unsigned char* p = &centreFrame.rgba[(y * centreFrame.width + x) * 4];
            const double plate = 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]);
            EXPECT_GE(1.05 / (plate + 0.05), 3.0) << "row " << row << " of the back button's plate";
        }
    }

    push(std::make_shared<AccountSafeViewController>());
    EXPECT_TRUE(MatchesChannelGolden(draw("account-centre-568-safety-menu"), "account-centre-568-safety-menu"));
    navigation()->popViewControllerAnimated(false);

    auto& messages = push(std::make_shared<MessageCenterViewController>());
    ASSERT_TRUE(replied(1021, 1));
    wait(0.1);
    EXPECT_EQ(messages.arrData().size(), 3u);
    EXPECT_TRUE(MatchesChannelGolden(draw("account-centre-568-message-centre"), "account-centre-568-message-centre"));
    navigation()->popViewControllerAnimated(false);

    // Binding follows a passed check: here the password's.
    MarluneAPI::VerifyPassword("secret56", "secret56", "secret56");
    ASSERT_TRUE(replied(1026, 1));
    wait(2.5);
    auto& bind = push(std::make_shared<BindPhoneViewController>());
    type(bind.phoneNumTextfield(), "13900004444");
    bind.phoneNumTextfield().resignFirstResponder();
    bind.onSendSMSButton();
    ASSERT_TRUE(replied(1011, 1));
    wait(1.1);
    ASSERT_EQ(bind.sendSMSButton().title(), "59秒");
    ASSERT_EQ(hud(), "验证码已发送至您的手机，请查收");
    // The keyboard went in the pass it came: its late did-show put no
    // helper button up.
    EXPECT_EQ(KTKeyboardHelper::shared().helperButton().superview(), nullptr);
    EXPECT_TRUE(MatchesChannelGolden(draw("account-centre-568-phone-binding-59"), "account-centre-568-phone-binding-59"));
}
