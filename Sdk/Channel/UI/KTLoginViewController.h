// The channel login screen: account and password fields, the saved-accounts
// drop-down, "记住密码" and "自动登录", and the links to password recovery
// and registration. It ends by calling its completion block once: with the
// signed-in user, or with null when the player closes it.
//
// No password is remembered: "remember password" keeps the account's login
// token, shown as a filled password field; logging in with it untouched
// re-validates the token with the service instead of sending a password.
#pragma once

#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/ViewController.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/UI/KTUsersTableView.h"
#include "Sdk/Channel/Views/KTViews.h"

#include <functional>
#include <memory>
#include <optional>

class UserInfomation;

// Posted by the registration screens, object: the registration's reply
// (a plat::Value) after a successful registration.
inline constexpr const char* kRUVuvadiroRigisterNotification = "kRUVuvadiroRigisterNotification";

class KTLoginViewController : public plat::ViewController, public plat::TextFieldDelegate, public KTUsersTableViewDelegate
{
public:
    using Completion = std::function<void(std::shared_ptr<UserInfomation>)>;

    KTLoginViewController();
    ~KTLoginViewController() override;

    void setDissapear(Completion completion) { m_Dissapear = std::move(completion); }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void didRotateFromInterfaceOrientation(int from) override;
    bool shouldAutorotate() const override { return true; }
    unsigned supportedInterfaceOrientations() const override { return 30; }

    // Actions.
    void tryLogin();
    void quitLogin();
    void onCheckBox(KTCheckBox& sender);
    void onDropdown();
    void appearUserList();
    void dissappearUserList();
    void onForgotPassword();
    void onRegister();
    void layoutViewToInterfaceOrientation(int orientation);

    // The list's delegate.
    void didSelectedUser(const std::optional<KTUtil::SavedAccount>& account) override;
    void updateHightFrom(double from, double to) override;
    bool canEditKTUsersTableView(KTUsersTableView&) override { return true; }

    // The fields' delegate.
    void textFieldDidBeginEditing(plat::TextField& field) override;
    bool textFieldShouldReturn(plat::TextField& field) override;

    // The parts, for the screens that sit on it and for checks.
    KTBaseTextField& usernameTextField() const { return *m_Username; }
    KTBaseTextField& passwordTextField() const { return *m_Password; }
    KTCheckBox& rememberPasswordBox() const { return *m_Remember; }
    KTCheckBox& autoLoginBox() const { return *m_AutoLogin; }
    KTUsersTableView& allUsersTableView() const { return *m_List; }
    plat::Button& dropdownButton() const { return *m_Dropdown; }
    plat::View& inputPanel() const { return *m_InputPanel; }
    plat::View& buttonsPanel() const { return *m_ButtonsPanel; }
    plat::Button& closeButton() const { return *m_Close; }
    plat::Button& loginButton() const { return *m_LoginButton; }
    plat::Button& forgotPasswordButton() const { return *m_Forgot; }
    plat::Button& registerButton() const { return *m_Register; }
    plat::View& contentView() const { return *m_Content; }
    bool hasDropdown() const { return m_HasDropdown; }
    // Whether the password field stands for the saved token.
    bool passwordIsSavedToken() const { return m_TokenStandsIn; }

private:
    void addSubViews();
    void updateValues();
    void updateInputViewsWithUser(const std::optional<KTUtil::SavedAccount>& account);
    void loginResponse(const plat::Notification& notification);
    void tokenResponse(const plat::Notification& notification);
    void finish(std::shared_ptr<UserInfomation> user);
    void moveFrameY(double h);
    void keyboardDidShow(const plat::Notification& notification);
    void keyboardDidHide();
    std::weak_ptr<KTLoginViewController> weakSelf();

    Completion m_Dissapear;
    std::shared_ptr<KTBaseTextField> m_Username, m_Password;
    std::shared_ptr<KTCheckBox> m_Remember, m_AutoLogin;
    std::shared_ptr<KTUsersTableView> m_List;
    std::shared_ptr<plat::Button> m_Dropdown, m_Close, m_LoginButton, m_Forgot, m_Register;
    std::shared_ptr<plat::ColoredView> m_InputPanel, m_ButtonsPanel, m_Content;
    std::shared_ptr<plat::ImageView> m_Logo;
    bool m_HasDropdown = false;
    bool m_TokenStandsIn = false;
    bool m_Finished = false;
    plat::ObserverId m_KeyboardShow = 0, m_KeyboardHide = 0;
};
