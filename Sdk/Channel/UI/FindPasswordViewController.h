// The password recovery screen pushed from the login screen. It walks the
// player through five steps under a step strip: name the account, choose a
// way to prove it is theirs (security question, a code sent to the bound
// phone, a reset link mailed to the bound address), set a new password and
// sign in with it. Each step view checks its input and calls back here; this
// controller sends the requests and moves on when the replies arrive. Every
// step after the account check carries the ticket the step before answered.
#pragma once

#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Foundation/Value.h"
#include "Sdk/Channel/UI/FindPasswordProgressView.h"
#include "Sdk/Channel/UI/FindPasswordStepViews.h"
#include "Sdk/Channel/Views/KTBaseViewController.h"
#include "Sdk/Channel/Views/KTViews.h"

#include <memory>
#include <string>

class FindPasswordViewController : public KTBaseViewController, public FindPasswordStepViewDelegate
{
public:
    // The recovery methods as the method menu shows them.
    static const std::string kQuestionMethod, kPhoneMethod, kEmailMethod;

    ~FindPasswordViewController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void didRotateFromInterfaceOrientation(int orientation) override;
    unsigned supportedInterfaceOrientations() const override { return plat::kOrientationMaskAll; }

    void showStatus(int status, bool fromRight);
    void swtichToNextStatus(int status, bool fromRight);
    void switchToVerify(const std::string& method, bool fromRight);
    int verifyStatus() const;
    void backButtonTaped();
    void layoutViewToInterfaceOrientation(int orientation);

    void switchToVerify(const std::string& method) override { switchToVerify(method, true); }
    void didChooseAccount(const std::string& name) override;
    void verifyCode(const std::string& code) override;
    void verifyPwdProtect(const std::string& answer) override;
    void verifyEmail(const std::string& address) override;
    void resetPassword(const std::string& password) override;
    void tryLogin() override;
    std::vector<std::string> verifyMethodArray() const override;
    const plat::Value& userInformation() const override { return m_Record; }

    FindPasswordProgressView& progressView() const { return *m_Progress; }
    FindPasswordStepView* currentStepView() const { return m_Current.get(); }
    const std::string& username() const { return m_Username; }
    const std::string& verifyMethod() const { return m_Method; }
    KTScrollView& scrollView() const;

private:
    void listenAPIs();
    void onVerifyAccount(const plat::Notification& notification);
    void onVerifyPwdProtect(const plat::Notification& notification);
    void onResetPassword(const plat::Notification& notification);
    void onVerifyEmail(const plat::Notification& notification);
    void forgetNewPassword();

    std::shared_ptr<FindPasswordProgressView> m_Progress;
    std::shared_ptr<FindPasswordStepView> m_Current;
    std::string m_Username;
    std::string m_Method;
    plat::Value m_Record;
};
