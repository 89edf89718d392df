/*
 * Gives the account pages a scrolling root view, a back button and keyboard handling, plus small
 * helpers for text, replies and the busy box. On a phone, viewDidAppear registers for text field
 * and keyboard notifications and viewWillDisappear removes them; in between, a field edited in
 * landscape is scrolled near the top, and the offset returns to zero when the keyboard hides. A
 * page moves on with pushNextViewController, or ends in goback after a setting was saved.
 */
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"

#include "PlatformKit/App/Device.h"
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "PlatformKit/Views/TextControls.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Views/KTViews.h"

AccountSafeTableViewController::~AccountSafeTableViewController()
{
    plat::NotificationCenter::defaultCenter().removeObserver(this);
}

void AccountSafeTableViewController::loadView()
{
    auto scroll = std::make_shared<KTScrollView>(plat::Rect(0, 0, 320, 568));
    scroll->setBackgroundColor(plat::kClearColor);
    setView(scroll);
}

// The cast is unchecked: it relies on loadView having set a KTScrollView, so a subclass that sets
// its own root view must keep that type.
KTScrollView& AccountSafeTableViewController::scrollView() const { return static_cast<KTScrollView&>(*view()); }

void AccountSafeTableViewController::viewDidLoad()
{
    plat::ViewController::viewDidLoad();
    std::shared_ptr<plat::Button> back = KTBaseView::leftBarButtonItemWithTitle("返回");
    // Weak, because the page holds the button through its navigation item, and a strong reference
    // would keep both alive.
    std::weak_ptr<AccountSafeTableViewController> self = weakSelf<AccountSafeTableViewController>();
    back->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->backButtonTaped();
    });
    navigationItem().leftBarButton = back;
    scrollView().setBackgroundPatternImage(KTUtil::imageResourceName("bg.png"));
}

bool AccountSafeTableViewController::isPad()
{
    return plat::Device::current().userInterfaceIdiom() == plat::UserInterfaceIdiom::Pad;
}

bool AccountSafeTableViewController::isLandscape()
{
    // Anything but 1 and 2 counts as landscape here, while layoutViewToInterfaceOrientation leaves
    // the content size alone for values outside 1 to 4.
    const int orientation = KTUtil::statusBarOrientation();
    return orientation != 1 && orientation != 2;
}

void AccountSafeTableViewController::viewDidAppear(bool animated)
{
    plat::ViewController::viewDidAppear(animated);
    // m_Observing keeps a second appearance, with no disappearance in between, from registering
    // the observers again.
    if (isPad() || m_Observing)
        return;
    m_Observing = true;
    std::weak_ptr<AccountSafeTableViewController> self = weakSelf<AccountSafeTableViewController>();
    plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
    centre.addObserver(this, plat::kKeyboardWillHideNotification, nullptr, [self](const plat::Notification&) {
        if (auto s = self.lock())
            s->keyboardDidHide();
    });
    centre.addObserver(this, plat::kTextFieldTextDidBeginEditingNotification, nullptr, [self](const plat::Notification& n) {
        if (auto s = self.lock())
            s->keyboardDidShow(n);
    });
}

void AccountSafeTableViewController::viewWillDisappear(bool animated)
{
    plat::ViewController::viewWillDisappear(animated);
    if (plat::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    // Editing ends while the observers are still registered, so a hide notification sent during
    // this call still resets the offset.
    KTUtil::endAllEditting();
    if (isPad())
        return;
    plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
    centre.removeObserver(this, plat::kKeyboardWillHideNotification);
    centre.removeObserver(this, plat::kTextFieldTextDidBeginEditingNotification);
    m_Observing = false;
}

void AccountSafeTableViewController::keyboardDidShow(const plat::Notification& notification)
{
    if (!isLandscape())
        return;
    const auto* field = static_cast<const plat::View*>(notification.object);
    plat::Point at{0, 0};
    // Only a field of this page is scrolled to.
    if (field != nullptr && field->isDescendantOf(view().get()))
        at = field->convertPointToView(plat::Point{0, 0}, view().get());
    // The point is in the content's coordinates, whatever the offset.
    const double y = at.y;
    // Leaves 20 points above the field: one at y = 150 gives an offset of 130.
    plat::View::animate(0.3, [this, y] { scrollView().setContentOffset(plat::Point{0, y - 20}); });
}

void AccountSafeTableViewController::keyboardDidHide()
{
    if (isLandscape())
        plat::View::animate(0.3, [this] { scrollView().setContentOffset(plat::Point{0, 0}); });
}

void AccountSafeTableViewController::backButtonTaped()
{
    if (plat::NavigationController* navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void AccountSafeTableViewController::goback()
{
    KTUtil::messageBox("设置成功");
    // Nothing after the pop may use a member, since the pop can release this page.
    if (plat::NavigationController* navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
    plat::NotificationCenter::defaultCenter().post(kRefreshUserInformationNotification);
}

void AccountSafeTableViewController::pushNextViewController()
{
    if (m_Next)
        if (plat::NavigationController* navigation = navigationController())
            navigation->pushViewController(m_Next, true);
}

void AccountSafeTableViewController::didRotateFromInterfaceOrientation(int from)
{
    plat::ViewController::didRotateFromInterfaceOrientation(from);
    // The argument is the orientation being left, so the new one is read from the status bar.
    layoutViewToInterfaceOrientation(KTUtil::statusBarOrientation());
}

void AccountSafeTableViewController::layoutViewToInterfaceOrientation(int orientation)
{
    if (isPad())
        return;
    if (orientation == 1 || orientation == 2)
        scrollView().setContentSize(plat::Size{320, 400});
    else if (orientation == 3 || orientation == 4)
        scrollView().setContentSize(plat::Size{400, 400});
}

void AccountSafeTableViewController::liftForEditing(bool up)
{
    // Only a page exactly 320 points high moves. The two positions are absolute, so repeated calls
    // do not add up.
    if (isPad() || frameHeight(*view()) != 320)
        return;
    std::weak_ptr<AccountSafeTableViewController> self = weakSelf<AccountSafeTableViewController>();
    plat::View::animate(0.2, [self, up] {
        if (auto s = self.lock())
            setFrameY(*s->view(), up ? -100 : 0);
    });
}

namespace AccountCentre
{
std::shared_ptr<plat::Label> captionLabel(const std::string& text, plat::Rect frame)
{
    auto label = std::make_shared<plat::Label>(frame);
    label->setText(text);
    label->setFontSize(15);
    label->setTextColor(plat::Color{75.0 / 255, 75.0 / 255, 75.0 / 255, 1});
    label->setBackgroundColor(plat::kClearColor);
    return label;
}

size_t characterCount(const std::string& text)
{
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a code point counts
    // once, at its first byte: 返回 is 6 bytes and gives 2.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::string trimmed(const std::string& text)
{
    const char* spaces = " \t\n\r";
    const size_t first = text.find_first_not_of(spaces);
    if (first == std::string::npos)
        return "";
    // With one blank on each side of 12, first is 1 and the last kept index is 2, so 2 - 1 + 1 = 2
    // characters are taken.
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// compare stops at the text's end, so a text shorter than the prefix gives false; an empty prefix
// gives true.
bool beginsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool isSixDigitCode(const std::string& text)
{
    // The size is in bytes, which equals digits once the loop has passed. Leading zeros are kept,
    // so 012345 is accepted.
    if (text.size() != 6)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string failureText(const plat::Notification& notification, const std::string& noReplyText)
{
    const plat::Value& response = notification.userInfo["response"];
    if (response.kind() != plat::Value::Kind::Dictionary)
        return noReplyText;
    // An empty message also falls back to noReplyText, so the page still has something to show.
    const std::string text = notNullString(response["error_msg"]);
    return text.empty() ? noReplyText : text;
}

int replyTag(const plat::Notification& notification)
{
    return static_cast<int>(notification.userInfo["tag"].asInteger());
}

void showBusy(plat::View& page) { KTUtil::showHubForView(page); }
void hideBusy(plat::View& page) { KTUtil::hideHubForView(page); }
} // namespace AccountCentre
