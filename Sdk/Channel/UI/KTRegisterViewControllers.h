// The registration screens pushed on the login screen: the chooser and its
// two methods, by mobile number with an SMS code and by user name with a
// password. A successful registration is also the login: the screen saves
// the account, makes the new user current and posts
// kRUVuvadiroRigisterNotification with the reply.
#pragma once

#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/Timer.h"
#include "Sdk/Channel/Views/KTBaseViewController.h"
#include "Sdk/Channel/Views/KTViews.h"

#include <memory>

class KTRegisterVC : public KTBaseViewController
{
public:
    void viewDidLoad() override;
    void mobileRegistTaped();
    void nikeNameRegistTaped();
};

class KTMobileRegisterVC : public KTBaseViewController, public plat::TextFieldDelegate
{
public:
    ~KTMobileRegisterVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void requestForCaptcha();
    void tryToRegist();
    void timerMethod();
    bool textFieldShouldReturn(plat::TextField& field) override;

    KTBaseTextField& mobile() const { return *m_Mobile; }
    KTBaseTextField& captcha() const { return *m_Captcha; }
    plat::Button& btnRequestCaptcha() const { return *m_RequestCaptcha; }
    plat::Button& btnRegist() const { return *m_Regist; }
    plat::View& inputView() const { return *m_Input; }
    int seconds() const { return m_Seconds; }
    plat::Timer* timer() const { return m_Timer.get(); }

private:
    void requestCaptcha(const plat::Notification& notification);
    void registerResult(const plat::Notification& notification);
    void moveForKeyboard(bool shown);

    std::shared_ptr<KTBaseTextField> m_Mobile, m_Captcha;
    std::shared_ptr<plat::Button> m_RequestCaptcha, m_Regist;
    std::shared_ptr<plat::ColoredView> m_Input;
    std::shared_ptr<plat::Timer> m_Timer;
    int m_Seconds = 60;
    plat::ObserverId m_KeyboardShow = 0, m_KeyboardHide = 0;
};

class KTNikeNameRegisterVC : public KTBaseViewController, public plat::TextFieldDelegate
{
public:
    ~KTNikeNameRegisterVC() override;
    void viewDidLoad() override;

    void tryToRigist();
    void textFieldDidBeginEditing(plat::TextField& field) override;
    bool textFieldShouldReturn(plat::TextField& field) override;

    KTBaseTextField& fieldUserName() const { return *m_UserName; }
    KTBaseTextField& fieldPasssword() const { return *m_Password; }
    plat::Button& btnRegist() const { return *m_Regist; }
    plat::View& inputView() const { return *m_Input; }

private:
    void regirsterWithResult(const plat::Notification& notification);

    std::shared_ptr<KTBaseTextField> m_UserName, m_Password;
    std::shared_ptr<plat::Button> m_Regist;
    std::shared_ptr<plat::ColoredView> m_Input;
};
