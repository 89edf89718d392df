// The password recovery screen, pushed from the login screen, headless on
// the virtual run-loop clock against the channel stand-in over HTTPS: its
// steps and back rules, the step views' checks, the phone step's countdown,
// the step strip, and what goes over the wire.
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Channel/UI/FindPasswordViewController.h"
#include "Tests/Sdk/Bridge/SdkFixture.h"
#include "Tools/LocalServices/ChannelStandIn.h"

namespace
{
class ChannelRecovery : public SdkFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SdkFixture::SetUp());
        const char* build = std::getenv("NUVRA_BUILD_DIR");
        ASSERT_NE(build, nullptr);
        std::filesystem::copy(std::string(build) + "/bundle/MarluneSDK.bundle", root() + "/bundle/MarluneSDK.bundle",
                              std::filesystem::copy_options::recursive);
        standIn = std::make_unique<LocalServices::ChannelStandIn>(server);
        ASSERT_TRUE(standIn->addAccount({"player1", "secret12", "", "13800001111", "p1@example.com", "宠物叫什么?", "旺财"}));
        ASSERT_TRUE(standIn->addAccount({"mailonly", "secret12", "", "", "m@example.com", "", ""}));
        ASSERT_TRUE(standIn->addAccount({"bare", "secret12", "", "", "", "", ""}));
    }
    void TearDown() override
    {
        plat::SystemKeyboard::shared().dismiss();
        standIn.reset();
        SdkFixture::TearDown();
    }
    void wait(double seconds) { plat::RunLoop::main()->runFor(seconds); }

    // The login screen, then the recovery screen pushed by its link.
    FindPasswordViewController& openRecovery()
    {
        RUVuvadiro::defaultRUVuvadiro().KTLogin();
        wait(0.5);
        login = loginScreen();
        EXPECT_NE(login, nullptr);
        login->forgotPasswordButton().sendAction();
        wait(0.5);
        auto* wizard = dynamic_cast<FindPasswordViewController*>(login->navigationController()->topViewController());
        EXPECT_NE(wizard, nullptr);
        return *wizard;
    }
    template <class Step>
    Step& step(FindPasswordViewController& wizard)
    {
        auto* view = dynamic_cast<Step*>(wizard.currentStepView());
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Names the account on the first step and waits for the method menu.
    ChooseVerifyFPView& chooseAccount(FindPasswordViewController& wizard, const std::string& name)
    {
        auto& account = step<ChooseAccountFPView>(wizard);
        account.usernameTextField().setText(name);
        account.nextButton().sendAction();
        EXPECT_TRUE(frameUntil([&] { return wizard.progressView().status() == 1; }));
        wait(0.3);
        return step<ChooseVerifyFPView>(wizard);
    }
    static std::vector<std::string> menuTexts(ChooseVerifyFPView& view)
    {
        std::vector<std::string> out;
        if (view.menuView())
            for (const auto& item : view.menuView()->items())
                out.push_back(item.asString());
        return out;
    }
    bool replied(size_t before) { return frameUntil([&] { return !plat::ProgressHud::visible() || server.requests().size() > before; }); }

    std::unique_ptr<LocalServices::ChannelStandIn> standIn;
    KTLoginViewController* login = nullptr;
};
} // namespace

TEST_F(ChannelRecovery, TheQuestionPathResetsThePasswordAndTheDoneStepSignsIn)
{
    FindPasswordViewController& wizard = openRecovery();
    EXPECT_EQ(wizard.navigationItem().title, "找回密码");
    EXPECT_EQ(wizard.progressView().status(), 0);

    // An empty name is refused on the spot; an unknown one stays on step 0.
    auto& account = step<ChooseAccountFPView>(wizard);
    account.usernameTextField().setText("");
    account.nextStep();
    EXPECT_EQ(plat::ProgressHud::status(), "请输入需要找回的帐号");
    account.usernameTextField().setText("nobody");
    account.nextStep();
    ASSERT_TRUE(frameUntil([&] { return plat::ProgressHud::status() == "帐号不存在"; }));
    // The service's text stays up: the wizard takes away only its own
    // waiting box.
    shell.tick(2);
    EXPECT_TRUE(plat::ProgressHud::visible());
    EXPECT_FALSE(plat::ProgressHud::waiting());
    EXPECT_EQ(wizard.progressView().status(), 0);

    ChooseVerifyFPView& menu = chooseAccount(wizard, "player1");
    EXPECT_EQ(menuTexts(menu), (std::vector<std::string>{"通过密保问题", "通过已绑定的手机号码", "通过已绑定的邮箱"}));
    EXPECT_EQ(wizard.userInformation()["member_account"].asString(), "player1");
    EXPECT_EQ(wizard.userInformation()["member_num"].asString(), "138****1111");
    menu.menuView()->didSelectRow(0);
    wait(0.3);
    auto& question = step<VerifyQuestionFPView>(wizard);
    EXPECT_EQ(wizard.progressView().status(), 2);
    EXPECT_EQ(question.questionTextField().text(), "宠物叫什么?");
    EXPECT_FALSE(question.questionTextField().becomeFirstResponder());

    // White space only is no answer; a wrong answer stays on the step.
    question.answerTextField().setText(" \t ");
    question.nextStep();
    EXPECT_EQ(plat::ProgressHud::status(), "请输入您绑定的问题答案");
    question.answerTextField().setText("来福");
    question.nextStep();
    ASSERT_TRUE(frameUntil([&] { return plat::ProgressHud::status() == "密保答案错误"; }));
    shell.tick(2);
    EXPECT_TRUE(plat::ProgressHud::visible());
    EXPECT_EQ(wizard.progressView().status(), 2);
    question.answerTextField().setText("  旺财 ");
    question.nextStep();
    ASSERT_TRUE(frameUntil([&] { return wizard.progressView().status() == 3; }));
    wait(0.3);

    // Back on the password step returns to the question, not the menu.
    wizard.backButtonTaped();
    wait(0.3);
    EXPECT_EQ(wizard.progressView().status(), 2);
    step<VerifyQuestionFPView>(wizard).answerTextField().setText("旺财");
    step<VerifyQuestionFPView>(wizard).nextStep();
    ASSERT_TRUE(frameUntil([&] { return wizard.progressView().status() == 3; }));
    wait(0.3);

    auto& password = step<ModifyPasswordFPView>(wizard);
    EXPECT_TRUE(password.questionTextField().secureTextEntry());
    struct Case
    {
        const char *first, *second, *message;
    } refused[] = {
        {"", "abc123", "请输入您的密码"},
        {"abc123", "", "请输入您的密码"},
        {"abc123", "abc124", "两次输入的密码不一致"},
        {"abc12", "abc12x", "两次输入的密码不一致"}, // before the format
        {"abc12", "abc12", "新密码格式不正确"},
        {"abcdefgh123456789", "abcdefgh123456789", "新密码格式不正确"},
        {"abc_123", "abc_123", "新密码格式不正确"},
        {"abc１23", "abc１23", "新密码格式不正确"},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.first);
        const size_t before = server.requests().size();
        password.questionTextField().setText(c.first);
        password.answerTextField().setText(c.second);
        password.resetPassword();
        EXPECT_EQ(plat::ProgressHud::status(), c.message);
        EXPECT_EQ(server.requests().size(), before);
    }
    password.questionTextField().setText("n3wpass1");
    password.answerTextField().setText("n3wpass1");
    password.resetPassword();
    ASSERT_TRUE(frameUntil([&] { return wizard.progressView().status() == 4; }));
    wait(0.3);
    EXPECT_TRUE(standIn->checkPassword("player1", "n3wpass1"));

    auto& done = step<DoneFPView>(wizard);
    ASSERT_EQ(done.informationLabels().size(), 3u);
    EXPECT_EQ(done.informationLabels()[0]->text(), "player1");
    EXPECT_EQ(done.informationLabels()[1]->text().find("n3wpass1"), std::string::npos);
    EXPECT_EQ(done.informationLabels()[2]->text(), "138****1111");

    // The done step's login goes through the login screen underneath.
    std::shared_ptr<UserInfomation> finished;
    login->setDissapear([&](std::shared_ptr<UserInfomation> user) { finished = std::move(user); });
    done.nextStep();
    EXPECT_TRUE(wizard.userInformation()["member_pwd"].asString().empty());
    ASSERT_TRUE(frameUntil([&] { return finished != nullptr; }));
    EXPECT_EQ(finished->midText(), standIn->memberId("player1"));

    // Nothing secret went into an address; every step after the first was
    // a POST with a ticket.
    for (const auto& r : server.requests())
    {
        for (const char* secret : {"n3wpass1", "旺财", "%E6%97%BA", "ticket", "password"})
            EXPECT_EQ(r.query.find(secret), std::string::npos) << r.query;
        if (r.body.find("quesFindPsw_2") != std::string::npos || r.body.find("quesFindPsw_3") != std::string::npos)
        {
            EXPECT_EQ(r.method, "POST");
            EXPECT_NE(r.body.find("ticket="), std::string::npos);
        }
    }
}

TEST_F(ChannelRecovery, TheMethodMenuListsOnlyWhatTheAccountHasAndBackStepsDown)
{
    FindPasswordViewController& wizard = openRecovery();
    // None bound: an empty menu, and back is the only way.
    EXPECT_TRUE(menuTexts(chooseAccount(wizard, "bare")).empty());
    wizard.backButtonTaped();
    wait(0.3);
    EXPECT_EQ(wizard.progressView().status(), 0);
    EXPECT_NE(dynamic_cast<ChooseAccountFPView*>(wizard.currentStepView()), nullptr);

    // Only an e-mail: one method, and the sent link closes the screen.
    ChooseVerifyFPView& menu = chooseAccount(wizard, "mailonly");
    EXPECT_EQ(menuTexts(menu), (std::vector<std::string>{"通过已绑定的邮箱"}));
    menu.menuView()->didSelectRow(0);
    wait(0.3);
    auto& mail = step<VerifyEmailFPView>(wizard);
    EXPECT_EQ(mail.titleLabel().text(), "请输入您绑定的邮箱:m***@example.com");
    // From a verify step, back returns to the menu.
    wizard.backButtonTaped();
    wait(0.3);
    EXPECT_EQ(wizard.progressView().status(), 1);
    step<ChooseVerifyFPView>(wizard).menuView()->didSelectRow(0);
    wait(0.3);
    auto& again = step<VerifyEmailFPView>(wizard);
    again.emailTextField().setText("not an address");
    again.nextStep();
    EXPECT_EQ(plat::ProgressHud::status(), "请输入您绑定的邮箱:m***@example.com");
    again.emailTextField().setText("m@example.com");
    again.nextStep();
    ASSERT_TRUE(frameUntil([&] { return login->navigationController()->topViewController() == login; }));
    EXPECT_EQ(plat::ProgressHud::status(), "已成功将重置密码链接发送至您的邮箱，请尽快修改您的密码");
    ASSERT_FALSE(standIn->outbox().empty());
    EXPECT_EQ(standIn->outbox().back().rfind("mail m@example.com ", 0), 0u);
}

TEST_F(ChannelRecovery, ThePhoneStepLocksTheNumberAndCountsDownTheResend)
{
    using Fault = LocalServices::ChannelStandIn::Fault;
    FindPasswordViewController& wizard = openRecovery();
    ChooseVerifyFPView& menu = chooseAccount(wizard, "player1");
    menu.menuView()->didSelectRow(1);
    wait(0.3);
    auto& phone = step<VerifyPhoneNumberFPView>(wizard);
    EXPECT_EQ(phone.titleLabel().text(), "请输入绑定的手机号:138****1111");
    EXPECT_FALSE(phone.nextButton().enabled());
    phone.phoneNumberTextField().setText("1380000111");
    phone.onSendButton();
    EXPECT_EQ(plat::ProgressHud::status(), "请输入正确的手机号码");

    // A failed send unlocks the number again.
    standIn->injectFault("sendfindpwdsms", Fault::ServerError);
    phone.phoneNumberTextField().setText("13800001111");
    phone.onSendButton();
    EXPECT_FALSE(phone.phoneNumberTextField().isEnabled());
    ASSERT_TRUE(frameUntil([&] { return phone.phoneNumberTextField().isEnabled(); }));
    EXPECT_FALSE(phone.nextButton().enabled());

    phone.onSendButton();
    ASSERT_TRUE(frameUntil([&] { return !phone.sendButton().enabled(); }));
    EXPECT_TRUE(phone.nextButton().enabled());
    wait(1.05);
    EXPECT_EQ(phone.sendButton().title(), "59秒");
    wait(59);
    EXPECT_EQ(phone.sendButton().title(), "获取验证码");
    EXPECT_TRUE(phone.sendButton().enabled());
    EXPECT_FALSE(phone.phoneNumberTextField().isEnabled());

    phone.verifyNumberTextField().setText("");
    phone.nextStep();
    EXPECT_EQ(plat::ProgressHud::status(), "请输入验证码");
    const std::string sent = standIn->outbox().back();
    ASSERT_EQ(sent.rfind("sms 13800001111 ", 0), 0u);
    phone.verifyNumberTextField().setText(sent.substr(sent.rfind(' ') + 1));
    phone.nextStep();
    ASSERT_TRUE(frameUntil([&] { return wizard.progressView().status() == 3; }));
    for (const auto& r : server.requests())
        EXPECT_EQ(r.query.find(sent.substr(sent.rfind(' ') + 1)), std::string::npos) << r.query;
}

TEST_F(ChannelRecovery, TheStripShowsTheDotsReachedAndTheCurrentCaptionInBlue)
{
    FindPasswordProgressView strip(plat::Rect(0, 10, 480, 50));
    EXPECT_EQ(strip.frame().size.width, 320);
    const plat::Color blue = KTUtil::colorWithHex("5595F7");
    ASSERT_EQ(strip.stepLabels().size(), 5u);
    EXPECT_EQ(strip.stepLabels()[4]->text(), "完成");
    EXPECT_EQ(strip.stepLabels()[1]->frame().origin.x, 3 + 67);
    EXPECT_EQ(strip.stepNumbers()[1]->frame().origin.x - strip.stepNumbers()[0]->frame().origin.x, 68);
    EXPECT_EQ(strip.stepNumbers()[2]->title(), "3");
    const plat::Color untouched = strip.stepLabels()[3]->textColor();
    for (int status : {0, 2, 4, 1})
    {
        SCOPED_TRACE(status);
        strip.setStatus(status);
        for (int k = 0; k < 5; ++k)
        {
            EXPECT_EQ(strip.stepNumbers()[k]->hidden(), k > status);
            if (k == status)
                EXPECT_EQ(strip.stepLabels()[k]->textColor(), blue);
            else if (k != 3)
                EXPECT_NE(strip.stepLabels()[k]->textColor(), blue);
        }
    }
    EXPECT_EQ(strip.stepLabels()[3]->textColor(), untouched); // never reached
    EXPECT_EQ(strip.stepLabels()[4]->textColor(), plat::kGrayColor);
}

TEST_F(ChannelRecovery, QuickStepChangesKeepTheLastViewAndRemoveTheOthersWhenTheirSlideEnds)
{
    FindPasswordViewController& wizard = openRecovery();
    FindPasswordStepView* first = wizard.currentStepView();
    wizard.swtichToNextStatus(1, true);
    FindPasswordStepView* second = wizard.currentStepView();
    wizard.swtichToNextStatus(4, true);
    EXPECT_NE(dynamic_cast<DoneFPView*>(wizard.currentStepView()), nullptr);
    EXPECT_EQ(first->superview(), wizard.view().get());
    EXPECT_EQ(second->superview(), wizard.view().get());
    wait(0.3);
    for (const auto& sub : wizard.view()->subviews())
        EXPECT_TRUE(dynamic_cast<FindPasswordStepView*>(sub.get()) == nullptr || sub.get() == wizard.currentStepView());
    // Rotation switches the scroll content between 320 and 400 wide.
    wizard.layoutViewToInterfaceOrientation(3);
    EXPECT_EQ(wizard.scrollView().contentSize().width, 400);
    wizard.layoutViewToInterfaceOrientation(1);
    EXPECT_EQ(wizard.scrollView().contentSize().width, 320);
    // Back on the done step closes the screen.
    wizard.backButtonTaped();
    ASSERT_TRUE(frameUntil([&] { return login->navigationController()->topViewController() == login; }));
}
