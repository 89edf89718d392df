// The account-safety menu, its check pages and its setting pages against
// the stand-in: the chains, the field rules, the phone check and binding
// with the countdown, the password check, the question menu and setting,
// the password change, the base page's scrolling and content sizes.
#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/AccountCentre/AccountSafeViewController.h"
#include "Sdk/AccountCentre/BindPhoneViewController.h"
#include "Sdk/AccountCentre/ChangePwdViewController.h"
#include "Sdk/AccountCentre/ChooseVerifyMethodViewController.h"
#include "Sdk/AccountCentre/SettingPwdAnswerViewController.h"
#include "Sdk/AccountCentre/VerifyLogoPswViewController.h"
#include "Sdk/AccountCentre/VerifyPhoneFirstViewController.h"
#include "Sdk/AccountCentre/VerifyPsdAnswerViewController.h"
#include "Sdk/Channel/Views/KTViews.h"
#include "Tests/Sdk/AccountCentre/AccountCentreFixture.h"

#include <typeinfo>

namespace
{
// Builds the member information that the pages read through KTUtil. The number has a default
// because the chain test needs just the two flags, while pages that show the bound number need it
// passed in.
plat::Value Info(bool boundPhone, const std::string& question, const std::string& number = "")
{
    plat::Value info;
    info.set("bind_mobile", boundPhone);
    info.set("pwd_question", question);
    info.set("member_num", number);
    return info;
}

// kPlain has neither a phone nor a question and kBound has both, so together they reach the
// opposite ends of the chain rules. Signing in as kBound also puts its answer among the watched
// secrets, next to the password.
const LocalServices::ChannelAccount kPlain{"plain1", "secret12", "无绑定", "", "", "", ""};
const LocalServices::ChannelAccount kBound{"bound1", "secret34", "已绑定", "13800001111", "", "您的座右铭是什么？", "天道酬勤"};
} // namespace

TEST_F(AccountCentrePages, EachChoiceBuildsItsChainFromWhatTheAccountHasNow)
{
    // One menu choice under one state of the account. The type counts from 1 while menu rows count
    // from 0. type_info objects live as long as the program, so the table can refer to them
    // directly; next is a pointer because null stands for a check page with no following page.
    struct Row
    {
        int type;
        bool phone, question;
        const std::type_info& first;
        const std::type_info* next;
    };
    // Three choices times the four combinations of phone and question. With both set, the password
    // change offers a choice of check, binding asks the question and the question setting asks the
    // phone. With neither, the password change opens directly and the other two fall back on the
    // login password.
    const Row rows[] = {
        {1, false, false, typeid(ChangePwdViewController), nullptr},
        {1, true, false, typeid(VerifyPhoneFirstViewController), &typeid(ChangePwdViewController)},
        {1, false, true, typeid(VerifyPsdAnswerViewController), &typeid(ChangePwdViewController)},
        {1, true, true, typeid(ChooseVerifyMethodViewController), nullptr},
        {2, true, true, typeid(VerifyPsdAnswerViewController), &typeid(BindPhoneViewController)},
        {2, false, true, typeid(VerifyPsdAnswerViewController), &typeid(BindPhoneViewController)},
        {2, true, false, typeid(VerifyPhoneFirstViewController), &typeid(BindPhoneViewController)},
        {2, false, false, typeid(VerifyLogoPswViewController), &typeid(BindPhoneViewController)},
        {3, true, true, typeid(VerifyPhoneFirstViewController), &typeid(SettingPwdAnswerViewController)},
        {3, true, false, typeid(VerifyPhoneFirstViewController), &typeid(SettingPwdAnswerViewController)},
        {3, false, true, typeid(VerifyPsdAnswerViewController), &typeid(SettingPwdAnswerViewController)},
        {3, false, false, typeid(VerifyLogoPswViewController), &typeid(SettingPwdAnswerViewController)},
    };
    // The centre has to be open before the first push, because push goes through navigation(),
    // which is null until the facade has presented it.
    signInAs(kPlain);
    openCentre();
    // The menu is built with no phone and no question; each choice reads
    // the information afresh, as the rows set it.
    auto& menu = push(std::make_shared<AccountSafeViewController>());
    EXPECT_EQ(menu.infoitems()[1]["title"].asString(), "绑定手机号码");
    EXPECT_EQ(menu.infoitems()[2]["title"].asString(), "设置密保");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.type) + (row.phone ? " phone" : "") + (row.question ? " question" : ""));
        // The information must be replaced before the row is selected, since the chain is built at
        // that moment. For example, type 2 with only a question selects row 1 and should give the
        // answer check with binding behind it.
        KTUtil::setMemberCenterInfomation(Info(row.phone, row.question ? "您的座右铭是什么？" : ""));
        menu.menu().selectRow(row.type - 1);
        wait(0.4);
        plat::ViewController* first = navigation()->topViewController();
        ASSERT_NE(first, &menu);
        // typeid on the dereferenced pointer compares the exact dynamic type, so a page derived
        // from the expected one would fail here, where a dynamic_cast would let it through.
        EXPECT_EQ(typeid(*first), row.first);
        auto* check = dynamic_cast<AccountSafeTableViewController*>(first);
        ASSERT_NE(check, nullptr);
        if (row.next)
        {
            ASSERT_NE(check->nextViewController(), nullptr);
            EXPECT_EQ(typeid(*check->nextViewController()), *row.next);
        }
        else
            EXPECT_EQ(check->nextViewController(), nullptr);
        // Each row has to end on the menu again, or the next selection would push its page on top
        // of one left over from this row.
        check->backButtonTaped();
        wait(0.4);
        EXPECT_EQ(navigation()->topViewController(), &menu);
    }
    // Titles follow the information when a menu page loads; an empty
    // question counts as none.
    KTUtil::setMemberCenterInfomation(Info(true, ""));
    auto& second = push(std::make_shared<AccountSafeViewController>());
    EXPECT_EQ(second.infoitems()[1]["title"].asString(), "换绑手机号码");
    EXPECT_EQ(second.infoitems()[2]["title"].asString(), "设置密保");
    // The choose page gives a fresh pair of pages on every choice.
    auto& choose = push(std::make_shared<ChooseVerifyMethodViewController>());
    // Index 1 leads to the phone check and index 0 to the question check. The empty value passed
    // along has no bearing on which page comes.
    choose.didSelection(plat::Value(), 1);
    wait(0.4);
    plat::ViewController* once = navigation()->topViewController();
    EXPECT_NE(dynamic_cast<VerifyPhoneFirstViewController*>(once), nullptr);
    // Popping without animation puts the choose page back on top at once, so the second choice
    // starts from the same place as the first.
    navigation()->popViewControllerAnimated(false);
    choose.didSelection(plat::Value(), 0);
    wait(0.4);
    auto* answer = top<VerifyPsdAnswerViewController>();
    ASSERT_NE(answer, nullptr);
    EXPECT_NE(dynamic_cast<ChangePwdViewController*>(answer->nextViewController().get()), nullptr);
}

TEST_F(AccountCentrePages, FieldRulesRunPerKeystrokeAndStopBadInputOnTheDevice)
{
    signInAs(kPlain);
    openCentre();
    // This has to be stored before the pages are pushed: the phone page takes its masked title
    // from the number, keeping the first three and last four digits, and the answer page takes its
    // six-character rule from the ID question.
    KTUtil::setMemberCenterInfomation(Info(true, "您的身份证最后六位数字？", "13800001111"));
    // The head card's avatar may still be on its way: count the member
    // service's requests only, which is where a form would be sent.
    auto memberRequests = [&] {
        size_t n = 0;
        for (const auto& request : server.requests())
            n += request.path == "/open/member/" ? 1 : 0;
        return n;
    };
    // The server's log also holds the requests of the sign-in and of opening the centre, so the
    // later check compares against this count and not against zero.
    const size_t before = memberRequests();

    // Codes take six characters; a paste is one change; deleting always works.
    auto& phone = push(std::make_shared<VerifyPhoneFirstViewController>());
    EXPECT_EQ(phone.titleLabel().text(), "已绑定的手机号码：138****1111");
    type(phone.verificationCodeTextfield(), "12345");
    // The sixth character still fits, and the seventh, typed next, is dropped without touching the
    // text already there.
    type(phone.verificationCodeTextfield(), "6");
    type(phone.verificationCodeTextfield(), "7");
    EXPECT_EQ(phone.verificationCodeTextfield().text(), "123456");
    phone.verificationCodeTextfield().keyboardDeleteBackward();
    EXPECT_EQ(phone.verificationCodeTextfield().text(), "12345");
    // Return in the number field moves to the code field; in the code field nothing.
    type(phone.phoneNumTextfield(), "1380000111");
    phone.phoneNumTextfield().keyboardReturn();
    EXPECT_TRUE(phone.verificationCodeTextfield().isFirstResponder());

    // One form filled in and submitted, with the message box text it must raise. The label goes
    // into the trace so that a failing row can be told from its neighbours.
    struct Rule
    {
        const char* what;
        std::function<void()> act;
        const char* message;
    };
    // The pages pile up on the stack and none is popped in this test. That matters because push
    // returns a plain reference, which is good only while the navigation stack keeps the page
    // alive. The covered pages are driven through their own methods.
    auto& answer = push(std::make_shared<VerifyPsdAnswerViewController>());
    auto& setting = push(std::make_shared<SettingPwdAnswerViewController>());
    auto& bind = push(std::make_shared<BindPhoneViewController>());
    auto& change = push(std::make_shared<ChangePwdViewController>());
    // setText replaces the whole text without the per-keystroke limit, which is how a
    // seven-character answer gets into a field that stops typing at six. The submit checks can
    // therefore be tried with texts a user could not type.
    auto set = [](KTBaseTextField& f, const char* text) { f.setText(text); };
    // The order of the password rows matters, as each works on what the earlier ones left in the
    // fields. The empty case comes first while both are untouched, and the last row relies on the
    // valid old password set by the row before it. The phone rows with 154 and 12 have the full
    // eleven digits, so it is the prefix that is refused. " 12345X" has seven characters yet
    // reports a wrong format, not a wrong length.
    const Rule rules[] = {
        {"ten-digit number", [&] { set(phone.phoneNumTextfield(), "1380000111"); phone.onSendSMSButton(); }, "请输入正确的手机号码"},
        {"154 number", [&] { set(phone.phoneNumTextfield(), "15400001111"); phone.onSendSMSButton(); }, "请输入正确的手机号码"},
        {"five-digit code", [&] { set(phone.verificationCodeTextfield(), "12345"); phone.onBindButton(); }, "请检查验证码是否正确"},
        {"code with a letter", [&] { set(phone.verificationCodeTextfield(), "12a456"); phone.onBindButton(); }, "请检查验证码是否正确"},
        {"spaces for an answer", [&] { set(answer.answerTextfield(), "   "); answer.bindPasswordQuestion(); }, "请输入密保答案"},
        {"short ID answer", [&] { set(answer.answerTextfield(), "12345"); answer.bindPasswordQuestion(); }, "密保长度不对"},
        {"padded ID answer", [&] { set(answer.answerTextfield(), " 12345X"); answer.bindPasswordQuestion(); }, "身份证号码格式不对"},
        {"no question chosen", [&] { set(setting.answerTextfield(), "x"); setting.bindPasswordQuestion(); }, "请选择密保问题"},
        {"12 number", [&] { set(bind.phoneNumTextfield(), "12800001111"); bind.onSendSMSButton(); }, "请输入正确的手机号码"},
        {"bind code of five", [&] { set(bind.verificationCodeTextfield(), "12345"); bind.onBindButton(); }, "请检查验证码是否正确"},
        {"both passwords empty", [&] { change.confimeChangePwd(); }, "请输入您的旧密码"},
        {"new password empty", [&] { set(change.theOldPassworldTextfield(), "abc123"); change.confimeChangePwd(); }, "请输入您的新密码"},
        {"old password of five", [&] { set(change.theNewPassworldTextfield(), "abc1234"); set(change.theOldPassworldTextfield(), "abc12"); change.confimeChangePwd(); }, "旧密码格式不正确"},
        {"new password of seventeen", [&] { set(change.theOldPassworldTextfield(), "abc123"); set(change.theNewPassworldTextfield(), "abcdefghij1234567"); change.confimeChangePwd(); }, "新密码格式不正确"},
        {"new password with a space", [&] { set(change.theNewPassworldTextfield(), "abc 123"); change.confimeChangePwd(); }, "新密码格式不正确"},
    };
    for (const Rule& rule : rules)
    {
        SCOPED_TRACE(rule.what);
        // Neighbouring rows can expect the same text, as the first two do, so a box left standing
        // would let a row pass that raised nothing.
        plat::ProgressHud::dismiss();
        rule.act();
        EXPECT_EQ(hud(), rule.message);
    }
    EXPECT_EQ(answer.answerTextfield().text(), " 12345X") << "a bad form keeps the answer";
    EXPECT_EQ(memberRequests(), before) << "nothing is sent for input stopped on the device";

    // The ID question stops at six characters; another question at 51.
    answer.answerTextfield().setText("");
    type(answer.answerTextfield(), "12345X");
    type(answer.answerTextfield(), "Y");
    EXPECT_EQ(answer.answerTextfield().text(), "12345X");
    // Picking a question empties the answer, so the pick has to come before the long text is set.
    // It also moves the field off the six-character ID rule.
    setting.problemMenu().selectRow(3);
    // The string holds 51 characters, the most the field takes: one more is refused, and a
    // deletion brings it down to 50. Plain letters are used because size() counts bytes, which
    // would not match characters in Chinese text.
    const std::string fifty(51, 'a');
    setting.answerTextfield().setText(fifty);
    type(setting.answerTextfield(), "b");
    EXPECT_EQ(setting.answerTextfield().text(), fifty);
    setting.answerTextfield().keyboardDeleteBackward();
    EXPECT_EQ(setting.answerTextfield().text().size(), 50u);
    // A second question empties the answer and leaves the button as it was.
    type(setting.answerTextfield(), "c");
    EXPECT_TRUE(setting.bindButton().enabled());
    setting.problemMenu().selectRow(1);
    EXPECT_EQ(setting.answerTextfield().text(), "");
    EXPECT_TRUE(setting.bindButton().enabled());
    // A question is chosen by now, so the form gets past the check for a missing question and
    // stops at the empty answer, although the button was enabled.
    setting.bindPasswordQuestion();
    EXPECT_EQ(hud(), "请输入密保答案");
    // Bind code field: from the sixth character on only deletions.
    bind.verificationCodeTextfield().setText("");
    type(bind.verificationCodeTextfield(), "654321");
    type(bind.verificationCodeTextfield(), "0");
    EXPECT_EQ(bind.verificationCodeTextfield().text(), "654321");
}

TEST_F(AccountCentrePages, ThePhoneCheckLeadsToBindingWhichCountsDownAndRefreshesTheCentre)
{
    signInAs(kBound);
    KTMemberCenterViewController& centre = openCentre();
    // Taken before the setting pages run, so that the refresh after a successful setting shows up
    // as a higher count.
    const int asked = centre.requests();
    EXPECT_EQ(notNullString(KTUtil::getMemberCenterInfomation()["member_num"]), "13800001111");
    auto& menu = push(std::make_shared<AccountSafeViewController>());
    // Phone action with a question set: the answer check comes first; the
    // question action goes through the phone.
    menu.menu().selectRow(2);
    wait(0.4);
    auto* phone = top<VerifyPhoneFirstViewController>();
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->titleLabel().text(), "已绑定的手机号码：138****1111");
    EXPECT_FALSE(phone->bindButton().enabled());
    // A wrong number is the server's to refuse.
    type(phone->phoneNumTextfield(), "13900001111");
    // The number is well formed, so it passes the check on the device and the refusal has to come
    // from the service.
    phone->sendSMSButton().sendAction();
    // The page waits over its own view; the service's refusal replaces that
    // box and stays after the page's handler has run.
    EXPECT_TRUE(plat::ProgressHud::waiting());
    EXPECT_EQ(plat::ProgressHud::hostView(), phone->view());
    // Reply counts run on from the start of the test and are not reset, so the first attempt waits
    // for 1 and the next for 2. Waiting for 1 again would return at once on the old reply.
    ASSERT_TRUE(replied(1018, 1));
    EXPECT_EQ(hud(), "手机号码与绑定的不一致");
    EXPECT_FALSE(plat::ProgressHud::waiting());
    EXPECT_FALSE(phone->bindButton().enabled());
    phone->phoneNumTextfield().setText("13800001111");
    phone->sendSMSButton().sendAction();
    ASSERT_TRUE(replied(1018, 2));
    EXPECT_EQ(hud(), "验证码已发送至您的手机，请查收");
    // The bind button opens up once a code has been sent; the refused attempt above left it
    // disabled.
    EXPECT_TRUE(phone->bindButton().enabled());
    const std::string code = standIn->lastCodeFor("13800001111");
    ASSERT_EQ(code.size(), 6u);
    // The code is watched together with its parameter name, so the same six digits elsewhere do
    // not count. Tear-down searches the whole log, so text logged before this line is covered as
    // well.
    secrets.push_back("verifycode=" + code);
    // A wrong code keeps the page.
    type(phone->verificationCodeTextfield(), code == "000000" ? "111111" : "000000");
    // The code typed is 000000, or 111111 should the real one be 000000, so it is wrong whichever
    // code was issued.
    phone->bindButton().sendAction();
    ASSERT_TRUE(replied(1017, 1));
    EXPECT_EQ(hud(), "验证码错误");
    EXPECT_EQ(navigation()->topViewController(), phone);
    // The same code is still accepted after the failed attempt, so no new message has to be
    // requested.
    phone->verificationCodeTextfield().setText(code);
    phone->bindButton().sendAction();
    ASSERT_TRUE(replied(1017, 2));
    wait(0.4);
    auto* setting = top<SettingPwdAnswerViewController>();
    ASSERT_NE(setting, nullptr);
    // The question page: the menu unfolds to 120 points, a pick folds it.
    setting->chooseProblem();
    EXPECT_FALSE(setting->problemMenu().hidden());
    // The menu shows at once but its height is animated, so it is measured after the animation.
    // Folding works the other way round: hidden is checked once the height has reached 0.
    wait(0.35);
    EXPECT_EQ(frameHeight(setting->problemMenu()), 120);
    EXPECT_EQ(setting->selectProblemImage().imageName(), KTUtil::imageResourceName("ktn_shangla"));
    setting->problemMenu().selectRow(1);
    EXPECT_EQ(setting->questionTextfield().text(), "您的爸爸叫什么名字？");
    wait(0.35);
    EXPECT_EQ(frameHeight(setting->problemMenu()), 0);
    EXPECT_TRUE(setting->problemMenu().hidden());
    type(setting->answerTextfield(), " 张 三&=%");
    // This is the answer's first character, percent-escaped once as UTF-8. The typed answer mixes
    // spaces, Chinese and the characters &, = and %, which would break a form body if they went
    // out unescaped.
    secrets.push_back("%E5%BC%A0");
    EXPECT_TRUE(setting->bindButton().enabled());
    setting->bindButton().sendAction();
    ASSERT_TRUE(replied(1016, 1));
    EXPECT_EQ(hud(), "设置成功");
    wait(0.4);
    EXPECT_EQ(navigation()->topViewController(), &centre);
    // Opening the centre brought the first 1009 reply, so a second one means that the refresh has
    // been answered. The stored information checked below is still the old one until then.
    ASSERT_TRUE(until([&] { return centre.requests() > asked && replies[1009] >= 2; }));
    // The double escaping reaches the service as the texts typed.
    EXPECT_EQ(standIn->questionOf("bound1"), "您的爸爸叫什么名字？");
    EXPECT_TRUE(standIn->checkAnswer("bound1", " 张 三&=%"));
    EXPECT_EQ(notNullString(KTUtil::getMemberCenterInfomation()["pwd_question"]), "您的爸爸叫什么名字？");
}

// The check works by sending modifyPassword, and the page moves on when the service refuses
// because the password would stay the same. The assertions after the loop confirm the action used
// and that the account's password has not changed.
TEST_F(AccountCentrePages, ThePasswordCheckPassesOnlyOnTheUnchangedPasswordRefusal)
{
    signInAs(kPlain);
    openCentre();
    auto& menu = push(std::make_shared<AccountSafeViewController>());
    menu.menu().selectRow(1);
    wait(0.4);
    auto* check = top<VerifyLogoPswViewController>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->usernameLabel().text(), "账号：plain1");
    // One password entered on the check page. sent tells whether a request should leave the
    // device, and passes whether the binding page should then be on top.
    struct Case
    {
        const char* password;
        const char* message; // null: no box
        bool passes;
        bool sent;
    };
    // The passing case has to be last, because it leaves the check page that the other cases need.
    // The first three break the format rule on the device; wrong999 is well formed and is refused
    // by the service.
    const Case cases[] = {
        {"abc12", "密码格式不正确", false, false},
        {"abc12!x", "密码格式不正确", false, false},
        {"", "密码格式不正确", false, false},
        {"wrong999", "原密码错误", false, true},
        {"secret12", nullptr, true, true},
    };
    // The running number of 1026 replies expected so far, raised by the cases that send: 1 after
    // wrong999 and 2 after secret12.
    int sent = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.password);
        plat::ProgressHud::dismiss();
        check->pswTextField().setText(c.password);
        check->pswTextField().becomeFirstResponder();
        // Return submits the form and gives up the focus, even when the password is then stopped
        // on the device.
        check->pswTextField().keyboardReturn();
        EXPECT_FALSE(check->pswTextField().isFirstResponder());
        if (c.sent)
        {
            // One check at a time.
            check->confirmButton().sendAction();
            ASSERT_TRUE(replied(1026, ++sent));
            wait(0.4);
        }
        // hud() gives an empty text when no box is visible, so a null message asks for no box at
        // all.
        EXPECT_EQ(hud(), c.message ? c.message : "");
        EXPECT_EQ(top<BindPhoneViewController>() != nullptr, c.passes);
    }
    // Two cases were sent and each was submitted twice, by Return and by the button. A total of 2
    // shows that the second press sent nothing and that the badly formed passwords stayed on the
    // device.
    EXPECT_EQ(actions("modifyPassword").size(), 2u);
    EXPECT_TRUE(standIn->checkPassword("plain1", "secret12"));
    // The binding after it: the countdown runs 59 to 1 and back.
    auto* bind = top<BindPhoneViewController>();
    ASSERT_NE(bind, nullptr);
    bind->phoneNumTextfield().setText("13912345678");
    bind->sendSMSButton().sendAction();
    ASSERT_TRUE(replied(1011, 1));
    EXPECT_FALSE(bind->sendSMSButton().enabled());
    EXPECT_TRUE(bind->bindButton().enabled());
    EXPECT_EQ(bind->sendSMSButton().title(), "获取验证码");
    // The first tick comes a second after the reply, so the button is already disabled while it
    // still shows its normal title. The extra 0.05 puts each look just past a tick: 1.05 seconds
    // shows 59, 59.05 shows 1, and 60.05 has the button back.
    wait(1.05);
    EXPECT_EQ(bind->sendSMSButton().title(), "59秒");
    wait(58);
    EXPECT_EQ(bind->sendSMSButton().title(), "1秒");
    EXPECT_FALSE(bind->sendSMSButton().enabled());
    wait(1);
    EXPECT_EQ(bind->sendSMSButton().title(), "获取验证码");
    EXPECT_TRUE(bind->sendSMSButton().enabled());
    const std::string code = standIn->lastCodeFor("13912345678");
    secrets.push_back("code=" + code);
    bind->verificationCodeTextfield().setText(code);
    bind->bindButton().sendAction();
    ASSERT_TRUE(replied(1010, 1));
    EXPECT_EQ(hud(), "设置成功");
    EXPECT_EQ(standIn->mobileOf("plain1"), "13912345678");
}

TEST_F(AccountCentrePages, ThePasswordChangeConfirmsForTwoSecondsAndPostsNoRefresh)
{
    signInAs(kPlain);
    KTMemberCenterViewController& centre = openCentre();
    auto& change = push(std::make_shared<ChangePwdViewController>());
    // Signing in registered just the old password, so the new one has to be added by hand to be
    // looked for in addresses and log lines.
    secrets.push_back("newpass99");
    // Refusals keep the page and show the server's text.
    change.theOldPassworldTextfield().setText("secret12");
    change.theNewPassworldTextfield().setText("secret12");
    change.modifyButton().sendAction();
    ASSERT_TRUE(replied(1013, 1));
    EXPECT_EQ(navigation()->topViewController(), &change);
    // A request that gets no answer still posts its tag, with the network message, so the count
    // goes on to 2. The third attempt succeeds with nothing reset, so the fault is used up by this
    // one request.
    standIn->injectFault("modifyPassword", LocalServices::ChannelStandIn::Fault::NoReply);
    change.theNewPassworldTextfield().setText("newpass99");
    change.modifyButton().sendAction();
    ASSERT_TRUE(replied(1013, 2));
    EXPECT_EQ(hud(), "亲，网络不给力，请稍后重试");
    // Counted just before the change that succeeds, so any later request by the centre would be a
    // refresh caused by it.
    const int asked = centre.requests();
    change.theNewPassworldTextfield().becomeFirstResponder();
    change.theNewPassworldTextfield().keyboardReturn();
    ASSERT_TRUE(replied(1013, 3));
    EXPECT_EQ(hud(), "修改成功");
    // The two looks bracket the two-second delay: at 1.5 seconds the page is still there and at
    // 2.5 it has gone. The further half second gives a refresh time to show before the requests
    // are compared.
    wait(1.5);
    EXPECT_EQ(navigation()->topViewController(), &change);
    wait(1.0);
    EXPECT_EQ(navigation()->topViewController(), &centre);
    wait(0.5);
    EXPECT_EQ(centre.requests(), asked);
    EXPECT_TRUE(standIn->checkPassword("plain1", "newpass99"));
}

TEST_F(AccountCentrePages, AnswerCheckRepliesAndTheBaseScrollsFieldsInLandscape)
{
    signInAs(kBound);
    openCentre();
    auto& answer = push(std::make_shared<VerifyPsdAnswerViewController>());
    // The page was pushed directly and not built by the menu, so the page that follows a right
    // answer has to be set here.
    answer.setNextViewController(std::make_shared<ChangePwdViewController>());
    EXPECT_EQ(answer.questionTextfield().text(), "您的座右铭是什么？");
    EXPECT_FALSE(answer.questionTextfield().isEnabled());
    standIn->injectFault("verifyaccoountprotect", LocalServices::ChannelStandIn::Fault::BadParameter);
    type(answer.answerTextfield(), "天道");
    answer.bindButton().sendAction();
    ASSERT_TRUE(replied(1015, 1));
    EXPECT_EQ(hud(), "请输入有效问题答案");
    answer.answerTextfield().setText("天道");
    // The same text is sent again, now without the injected fault, so this time the service judges
    // the answer itself and finds it wrong.
    answer.bindPasswordQuestion();
    ASSERT_TRUE(replied(1015, 2));
    EXPECT_EQ(hud(), "密保答案错误");
    // For another question the spaces around an answer are sent.
    answer.answerTextfield().setText(" 天道酬勤");
    answer.bindPasswordQuestion();
    ASSERT_TRUE(replied(1015, 3));
    EXPECT_EQ(top<VerifyPsdAnswerViewController>(), &answer);
    answer.answerTextfield().setText("天道酬勤");
    answer.answerTextfield().becomeFirstResponder();
    answer.answerTextfield().keyboardReturn();
    ASSERT_TRUE(replied(1015, 4));
    wait(0.4);
    auto* change = top<ChangePwdViewController>();
    ASSERT_NE(change, nullptr);

    // Content sizes follow the rotation; in landscape the edited field
    // stands 20 points below the top; a keyboard hiding in portrait leaves
    // the offset.
    plat::Application* app = plat::Application::shared();
    ASSERT_NE(app, nullptr);
    // A status bar orientation, where 1 is portrait and 3 and 4 are landscape, with the content
    // size expected after turning to it.
    struct Turn
    {
        int orientation;
        plat::Size size;
    };
    // Landscape comes last on purpose, because the scrolling checks that follow start from that
    // orientation.
    for (const Turn& turn : {Turn{3, {400, 400}}, Turn{1, {320, 400}}, Turn{4, {400, 400}}})
    {
        app->setStatusBarOrientation(turn.orientation);
        // The argument is 1 on every turn while the expected sizes differ, so the page has to take
        // its size from the status bar's orientation and not from the one passed in.
        change->didRotateFromInterfaceOrientation(1);
        EXPECT_EQ(change->scrollView().contentSize().width, turn.size.width);
        EXPECT_EQ(change->scrollView().contentSize().height, turn.size.height);
    }
    change->theNewPassworldTextfield().becomeFirstResponder();
    wait(0.35);
    // The field's top lies at 130 in the content, and taking off the 20 points left above it gives
    // 110.
    EXPECT_EQ(change->scrollView().contentOffset().y, 110);
    plat::SystemKeyboard::shared().dismiss();
    change->theNewPassworldTextfield().resignFirstResponder();
    wait(0.35);
    EXPECT_EQ(change->scrollView().contentOffset().y, 0);
    app->setStatusBarOrientation(1);
    change->theNewPassworldTextfield().becomeFirstResponder();
    wait(0.35);
    EXPECT_EQ(change->scrollView().contentOffset().y, 0);
    // An iPad keeps its content size.
    plat::Device::current().setModel("iPad", "iPad3,1", plat::UserInterfaceIdiom::Pad);
    // A size that no rotation would set works as a marker: had the page resized itself, the width
    // would be 400 and not 1.
    change->scrollView().setContentSize(plat::Size{1, 1});
    app->setStatusBarOrientation(3);
    change->didRotateFromInterfaceOrientation(1);
    EXPECT_EQ(change->scrollView().contentSize().width, 1);
}

// The page no chain opens: it checks the bound number's code (tag 1018,
// no waiting box) and then confirms it (tag 1017, over its view) before it
// leaves through goback.
TEST_F(AccountCentrePages, TheBoundNumberCheckPageAsksTheBoundPhoneAndLeavesThroughGoback)
{
    signInAs(kBound);
    KTMemberCenterViewController& centre = openCentre();
    auto& page = push(std::make_shared<VerifyPhonenumberViewController>());
    EXPECT_EQ(page.navigationItem().title, "更换手机号码");
    // This page shows the full number, where the phone check opened from the menu masks its middle
    // digits.
    EXPECT_EQ(page.titleLabel().text(), "已绑定的手机号码：13800001111") << "member_num as the centre has it";
    EXPECT_EQ(page.phoneNumTextfield().placeholder(), "请输入已绑定的手机号码");
    EXPECT_EQ(page.bindButton().title(), "下一步");
    type(page.phoneNumTextfield(), "13800001111");
    page.onSendSMSButton();
    EXPECT_FALSE(plat::ProgressHud::waiting());
    ASSERT_TRUE(replied(1018, 1));
    EXPECT_EQ(hud(), "验证码已发送至您的手机，请查收");
    // The action is spelled as the service spells it. One matching request shows that the send
    // button's handler asked for a single code.
    EXPECT_EQ(actions("getverfifyaccountprotectcode").size(), 1u);
    const std::string code = standIn->lastCodeFor("13800001111");
    ASSERT_EQ(code.size(), 6u);
    secrets.push_back("verifycode=" + code);
    type(page.verificationCodeTextfield(), code);
    page.onBindButton();
    EXPECT_TRUE(plat::ProgressHud::waiting());
    EXPECT_EQ(plat::ProgressHud::hostView(), page.view());
    ASSERT_TRUE(replied(1017, 1));
    EXPECT_EQ(hud(), "设置成功");
    wait(0.4);
    // The page was pushed straight onto the centre, so going back one page lands there.
    EXPECT_EQ(navigation()->topViewController(), &centre);
}
