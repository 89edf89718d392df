// The base of the account-safety screens: a scrolling root view whose
// background touches close the keyboard, the bar's back item, the SDK's
// pattern, scrolling the edited field into view in landscape on a phone,
// the common exit after a setting was saved, and the link to the page a
// verification page hands over to once its check has passed.
#pragma once

#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/ViewController.h"

#include <memory>
#include <string>

class KTScrollView;
namespace plat
{
class TextField;
}

inline constexpr const char* kRefreshUserInformationNotification = "MCRefreshUserInformation";
inline constexpr const char* kNetworkFailureText = "亲，网络不给力，请稍后重试";

class AccountSafeTableViewController : public plat::ViewController
{
public:
    ~AccountSafeTableViewController() override;

    const std::shared_ptr<AccountSafeTableViewController>& nextViewController() const { return m_Next; }
    void setNextViewController(std::shared_ptr<AccountSafeTableViewController> next) { m_Next = std::move(next); }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void didRotateFromInterfaceOrientation(int from) override;

    unsigned supportedInterfaceOrientations() const override { return 30; }
    bool shouldAutorotate() const override { return true; }

    void keyboardDidShow(const plat::Notification& notification);
    void keyboardDidHide();
    void backButtonTaped();
    // "设置成功", back to the member centre, which then asks for the
    // account information again.
    void goback();
    void layoutViewToInterfaceOrientation(int orientation);

    KTScrollView& scrollView() const;
    // Pushes the guarded page, if any.
    void pushNextViewController();

    static bool isPad();
    static bool isLandscape();

protected:
    // The page view slides up by 100 points while a field low on a
    // 320-point-high phone screen is edited, and back afterwards.
    void liftForEditing(bool up);
    // A weak reference to this page for timers, observers and blocks.
    template <class Page>
    std::weak_ptr<Page> weakSelf()
    {
        return std::static_pointer_cast<Page>(shared_from_this());
    }

private:
    std::shared_ptr<AccountSafeTableViewController> m_Next;
    bool m_Observing = false;
};

namespace AccountCentre
{
// A caption of the account pages: system font 15, grey 75/255, clear.
std::shared_ptr<plat::Label> captionLabel(const std::string& text, plat::Rect frame);
// The length of a text in characters (UTF-8 code points).
size_t characterCount(const std::string& text);
// The text without spaces, tabs and line breaks at both ends.
std::string trimmed(const std::string& text);
bool beginsWith(const std::string& text, const std::string& prefix);
// Whether the text is exactly six decimal digits.
bool isSixDigitCode(const std::string& text);
// The message for a failed reply: its "error_msg", or the network text
// when no reply came.
std::string failureText(const plat::Notification& notification, const std::string& noReplyText = kNetworkFailureText);
// The reply's tag.
int replyTag(const plat::Notification& notification);
// A busy HUD over the page's view while its request runs. Hiding takes away
// only that page's waiting box: a text that replaced it (the API client's
// error message) stays for its time.
void showBusy(plat::View& page);
void hideBusy(plat::View& page);
} // namespace AccountCentre
