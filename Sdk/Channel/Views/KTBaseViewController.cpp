// The channel screens' base controller and navigation controller.
#include "Sdk/Channel/Views/KTBaseViewController.h"

#include "PlatformKit/App/Device.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Platform/RUVuvadiro.h"
#include "Sdk/Channel/Views/KTViews.h"

#include <cstdlib>

// Each single mask is 1 shifted left by the orientation's number, so landscape right (3) is 8 and
// landscape left (4) is 16. The combined masks are sums: 24 = 8 + 16, 26 = 2 + 8 + 16, 30 = all
// four. They are matched as whole values, not bit by bit, so a sum without a case here, such as 6,
// refuses every orientation.
bool KTShouldAutorotateToOrientation(unsigned mask, int orientation)
{
    constexpr int kPortrait = 1, kUpsideDown = 2, kLandscapeRight = 3, kLandscapeLeft = 4;
    switch (mask)
    {
    case 2: return orientation == kPortrait;
    case 4: return orientation == kUpsideDown;
    case 8: return orientation == kLandscapeRight;
    case 16: return orientation == kLandscapeLeft;
    case 24: return orientation == kLandscapeRight || orientation == kLandscapeLeft;
    case 26: return orientation == kPortrait || orientation == kLandscapeRight || orientation == kLandscapeLeft;
    case 30: return orientation >= kPortrait && orientation <= kLandscapeLeft;
    default: return false;
    }
}

// Drops what was registered with this controller as the observer, so no notification is delivered
// to a destroyed screen.
KTBaseViewController::~KTBaseViewController() { plat::NotificationCenter::defaultCenter().removeObserver(this); }

// Wraps the root screen and styles the bar and presentation before anything is shown; the caller
// receives the controller and does the presenting.
std::shared_ptr<KTNavigationViewController> KTBaseViewController::navigationViewControllerWithRoot(
    std::shared_ptr<plat::ViewController> root)
{
    auto navigation = std::make_shared<KTNavigationViewController>(std::move(root));
    plat::NavigationBar& bar = navigation->navigationBar();
    bar.backgroundImageName = KTUtil::imageResourceName("bg.png");
    bar.titleColor = KTUtil::colorWithHex("3E3E3E");
    bar.titleFontSize = 16;
    bar.titleShadowOffset = plat::Size{0, 0};
    navigation->setModalPresentationStyle(plat::ModalPresentationStyle::FormSheet);
    navigation->setModalTransitionStyle(plat::ModalTransitionStyle::CoverVertical);
    return navigation;
}

void KTBaseViewController::loadView() { setView(std::make_shared<KTBaseView>(plat::Rect(0, 0, 320, 568))); }

// Subclasses need to run this before they fill mainView(), which is null until the content view
// has been created here.
void KTBaseViewController::viewDidLoad()
{
    plat::ViewController::viewDidLoad();
    std::shared_ptr<plat::Button> back = KTBaseView::leftBarButtonItemWithTitle("返回");
    back->setAction([this](plat::Button&) { backButtonTaped(); });
    navigationItem().leftBarButton = back;
    // The pattern is set just on a root view that is a ColoredView; a subclass whose loadView()
    // supplies another kind of view goes without it.
    if (auto* root = dynamic_cast<plat::ColoredView*>(view().get()))
        root->setBackgroundPatternImage(KTUtil::imageResourceName("bg.png"));
    auto content = std::make_shared<plat::ColoredView>(view()->bounds());
    if (plat::Device::current().userInterfaceIdiom() == plat::UserInterfaceIdiom::Pad)
        setFrameY(*content, 44);
    content->setBackgroundColor(plat::kClearColor);
    content->setAutoresizingMask(plat::kFlexibleWidth);
    view()->addSubview(content);
    // A plain pointer is enough because the root view holds the content as a subview; it must not
    // be used after the content is removed from there.
    m_MainView = content.get();
}

void KTBaseViewController::backButtonTaped()
{
    // Without a navigation controller around the screen the back button does nothing.
    if (plat::NavigationController* navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

bool KTBaseViewController::shouldAutorotate() const { return RUVuvadiro::defaultRUVuvadiro().KTisAutoRotate(); }
unsigned KTBaseViewController::supportedInterfaceOrientations() const { return RUVuvadiro::defaultRUVuvadiro().screenOrientation(); }
bool KTBaseViewController::shouldAutorotateToInterfaceOrientation(int orientation) const
{
    return KTShouldAutorotateToOrientation(RUVuvadiro::defaultRUVuvadiro().screenOrientation(), orientation);
}

// The navigation controller does not derive from KTBaseViewController, so it repeats the same
// three rotation answers. Both ask the facade on each call, which keeps wrapper and wrapped screen
// in agreement after a setting changes.
bool KTNavigationViewController::shouldAutorotate() const { return RUVuvadiro::defaultRUVuvadiro().KTisAutoRotate(); }
unsigned KTNavigationViewController::supportedInterfaceOrientations() const
{
    return RUVuvadiro::defaultRUVuvadiro().screenOrientation();
}
bool KTNavigationViewController::shouldAutorotateToInterfaceOrientation(int orientation) const
{
    return KTShouldAutorotateToOrientation(RUVuvadiro::defaultRUVuvadiro().screenOrientation(), orientation);
}

void KTNavigationViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion)
{
    // The window is looked up before the dismissal, since afterwards the view may no longer be
    // attached to one.
    plat::Window* window = view() != nullptr ? view()->window() : nullptr;
    plat::NavigationController::dismissViewControllerAnimated(animated, [window, completion] {
        if (window != nullptr)
        {
            window->resignKeyWindow();
            window->setHidden(true);
        }
        // The version is compared as a number: "5.1.1" reads as 5.1 and posts, while "10.3" reads
        // as 10.3 and does not, though as text it would sort before "6.0".
        if (std::atof(plat::Device::current().systemVersion().c_str()) < 6.0)
            plat::NotificationCenter::defaultCenter().post("UIWindowDidBecomeKeyNotification");
        if (completion)
            completion();
    });
}

void KTNavigationViewController::dismissModalViewControllerAnimated(bool animated)
{
    // Goes through the override above, so the window is hidden here too; the null completion is
    // skipped there.
    dismissViewControllerAnimated(animated, nullptr);
}
