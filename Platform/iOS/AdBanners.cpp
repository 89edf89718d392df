// Ad banners and interstitials of the player layer.
#include "Platform/iOS/AdBanners.h"

#include "Platform/iOS/DeferredScriptEvents.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/TouchInput.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/Screen.h"

#include <cstdio>

namespace AdBannersDetail
{
// Shared by all interstitials, as it lives at file scope. show() sets 1, the main view's
// disappearance turns 1 into 2 and pauses the player, and its return turns 2 into 0 and resumes
// it. Each handler tests for its exact state, so a disappearance without a preceding show() pauses
// nothing, and with two ads alive the second handler finds the state already moved on.
int g_InterstitialPauseState = 0;

bool OSVersionAtLeast(ShellOSVersion version)
{
    // Without a shell the version counts as too old, so features that depend on it are reported
    // unavailable.
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    return shell != nullptr && shell->isOSVersionAtLeast(version);
}

void UpdateOrientationFromRootController()
{
    if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
        shell->updateOrientationFromRootController();
}
// The banner's parent size; false without a parent of some size, where the
// fractions would divide by zero.
bool ParentSize(const NuvraADBanner* banner, plat::Size& size)
{
    // A null banner and a banner without a superview both end as a null parent here; `size` is
    // written only on success.
    const plat::View* parent = banner ? banner->view()->superview() : nullptr;
    if (parent == nullptr || parent->bounds().size.width <= 0 || parent->bounds().size.height <= 0)
        return false;
    size = parent->bounds().size;
    return true;
}
} // namespace AdBannersDetail

NuvraADBanner::NuvraADBanner(plat::View* parent, int layout, int adType)
{
    m_View = std::make_shared<plat::AdBannerView>(adType);
    m_View->setContentScaleFactor(plat::Screen::mainScreen().scale());
    m_View->setBounds(parent ? parent->bounds() : plat::Rect());
    m_View->setAutoresizingMask(18);
    m_View->setDelegate(this);
    m_Layout = layout;
    m_Showing = false;
    // Attached before the first layout, because layoutBannerImpl() returns early without a
    // superview. As m_Showing is still false, that layout parks the banner below the parent.
    if (parent)
        parent->addSubview(m_View);
    plat::Application* app = plat::Application::shared();
    orientBanner(app ? app->statusBarOrientation() : 1);
    layoutBannerImpl();

    plat::NotificationCenter& center = plat::NotificationCenter::defaultCenter();
    center.addObserver(this, "kNuvraViewWillRotate", nullptr, [this](const plat::Notification&) { m_View->setHidden(true); });
    center.addObserver(this, "kNuvraViewDidRotate", nullptr, [this](const plat::Notification& n) {
        // A banner that is not showing stays hidden after the rotation; showBanner() clears the
        // flag later.
        if (m_Showing)
            m_View->setHidden(false);
        PlayerShellDelegate* shell = GetPlayerShellDelegate();
        int orientation = shell != nullptr ? shell->contentOrientationOfGameView(n.object) : 1;
        // An orientation outside 1 to 4 becomes 1. Otherwise a 0 would reach orientBanner() and
        // select the landscape size.
        if (orientation < 1 || orientation > 4)
            orientation = 1;
        orientBanner(orientation);
        layoutBannerImpl();
    });
    SetViewTouchProcessing(m_View.get(), 1);
}

NuvraADBanner::~NuvraADBanner()
{
    // The rotation handlers capture `this`, so they must be gone before the object is.
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    RemoveViewTouchProcessing(m_View.get());
    // The view is held by a shared pointer and may outlive this object; clearing the delegate
    // keeps it from calling back into a destroyed banner.
    m_View->setDelegate(nullptr);
    m_View->removeFromSuperview();
}

bool NuvraADBanner::mediumRectangle() const { return m_View->adType() == plat::AdBannerView::kMediumRectangle; }

// The result is a centre, hence the half widths. A medium rectangle 300 wide with layout 4 in a
// parent 1024 wide gives (4 >> 2) & 3 = 1, the right edge: 1024 - 150 = 874.
double NuvraADBanner::layoutX(const plat::View& parent) const
{
    const double pw = parent.bounds().size.width;
    const double vw = m_View->bounds().size.width;
    if (!mediumRectangle())
        return pw / 2;
    if (m_Layout == -1)
        return m_UserLayoutCenter.x;
    switch ((m_Layout >> 2) & 3)
    {
    case 0: return vw / 2;
    case 1: return pw - vw / 2;
    case 2: return pw / 2;
    default: return m_UserLayoutCenter.x;
    }
}

double NuvraADBanner::layoutY(const plat::View& parent) const
{
    const double ph = parent.bounds().size.height;
    const double vh = m_View->bounds().size.height;
    // Comes before the manual layouts, so even a user-placed banner leaves the screen. With a
    // parent 480 high and a banner 50 high the centre is 530 and the top edge 505, past the bottom
    // edge.
    if (!m_Showing)
        return ph + vh;
    // Must precede the masking: -1 has all bits set, so for a standard banner -1 & 1 would give 1
    // and place it at the bottom.
    if (m_Layout == -1)
        return m_UserLayoutCenter.y;
    // The same code can differ by type: layout 2 centres a medium rectangle vertically, but puts a
    // standard banner at the top, as 2 & 1 is 0.
    const int place = mediumRectangle() ? (m_Layout & 3) : (m_Layout & 1);
    switch (place)
    {
    case 0: return vh / 2;
    case 1: return ph - vh / 2;
    case 2: return ph / 2;
    default: return m_UserLayoutCenter.y;
    }
}

void NuvraADBanner::layoutBannerImpl()
{
    plat::View* parent = m_View->superview();
    if (parent == nullptr)
        return;
    // The size first, so the centre is computed for the banner's new size.
    const plat::Size size = m_View->sizeThatFits(parent->bounds().size);
    plat::Rect bounds = m_View->bounds();
    bounds.size = size;
    m_View->setBounds(bounds);
    m_View->setCenter({layoutX(*parent), layoutY(*parent)});
    parent->layoutSubviews();
}

void NuvraADBanner::orientBanner(int orientation)
{
    m_View->setCurrentContentSize(orientation == 1 || orientation == 2 ? plat::AdBannerView::ContentSize::Portrait
                                                                       : plat::AdBannerView::ContentSize::Landscape);
}

void NuvraADBanner::layoutBanner(int layout)
{
    m_Layout = layout;
    layoutBannerImpl();
}

// The centre is used only where the layout code asks for a manual place; under other codes it is
// just kept for later.
void NuvraADBanner::positionForUserLayout(plat::Point center)
{
    m_UserLayoutCenter = center;
    layoutBannerImpl();
}

// The view is unhidden even for show == false: a banner is taken away by moving it below the
// parent, not by the hidden flag, which serves rotation.
void NuvraADBanner::showBanner(bool show)
{
    m_View->setHidden(false);
    m_Showing = show;
    layoutBannerImpl();
}

void NuvraADBanner::bannerViewDidLoadAd(plat::AdBannerView&) { NotifyBannerLoaded(); }

void NuvraADBanner::bannerViewDidFailToReceiveAd(plat::AdBannerView&, const std::string& error)
{
    std::printf("ADBannerView error: %s\n", error.c_str());
    // The banner stays away even if a later load succeeds, since bannerViewDidLoadAd() only
    // reports the load; showBanner(true) brings it back.
    m_Showing = false;
    layoutBannerImpl();
}

bool NuvraADBanner::bannerViewActionShouldBegin(plat::AdBannerView&, bool willLeaveApplication)
{
    // Only an action that stays inside the application pauses the player here;
    // bannerViewActionDidFinish() resumes it.
    if (!willLeaveApplication)
        PlayerSetPausedIOS(1);
    return true;
}

void NuvraADBanner::bannerViewActionDidFinish(plat::AdBannerView&)
{
    // The orientation is brought up to date before the player resumes, as it may have changed
    // while the ad was in front. The click is reported only now, after the action has ended.
    AdBannersDetail::UpdateOrientationFromRootController();
    PlayerSetPausedIOS(0);
    NotifyBannerClicked();
}

NuvraInterstitialAd::NuvraInterstitialAd(plat::ViewController* presentController, bool autoReload)
    : m_PresentController(presentController), m_AutoReload(autoReload)
{
    plat::NotificationCenter& center = plat::NotificationCenter::defaultCenter();
    center.addObserver(this, "kNuvraMainViewDidDisappear", nullptr, [](const plat::Notification&) {
        if (AdBannersDetail::g_InterstitialPauseState == 1)
        {
            PlayerSetPausedIOS(1);
            AdBannersDetail::g_InterstitialPauseState = 2;
        }
    });
    center.addObserver(this, "kNuvraMainViewWillAppear", nullptr, [](const plat::Notification&) {
        if (AdBannersDetail::g_InterstitialPauseState == 2)
        {
            PlayerSetPausedIOS(0);
            AdBannersDetail::g_InterstitialPauseState = 0;
        }
    });
    m_View = std::make_unique<plat::AdInterstitial>(this);
}

NuvraInterstitialAd::~NuvraInterstitialAd()
{
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    unloadAD();
}

void NuvraInterstitialAd::show()
{
    // Set before presenting, so a disappearance notification sent during the presentation already
    // finds state 1 and pauses the player.
    AdBannersDetail::g_InterstitialPauseState = 1;
    if (m_View && m_PresentController)
        m_View->presentFromViewController(*m_PresentController);
}

void NuvraInterstitialAd::unloadAD()
{
    // Detached first, so the view cannot call back into this object while it is being destroyed.
    if (m_View)
        m_View->setDelegate(nullptr);
    m_View.reset();
}

void NuvraInterstitialAd::reloadAD()
{
    unloadAD();
    m_View = std::make_unique<plat::AdInterstitial>(this);
}

void NuvraInterstitialAd::interstitialAdDidLoad(plat::AdInterstitial&) { NotifyInterstitialLoaded(); }

void NuvraInterstitialAd::interstitialAdDidFail(plat::AdInterstitial&, const std::string& error)
{
    std::printf("ADInterstitialAd error: %s\n", error.c_str());
    reloadAD();
}

void NuvraInterstitialAd::interstitialAdActionDidFinish(plat::AdInterstitial&)
{
    AdBannersDetail::UpdateOrientationFromRootController();
    // The ad view calls this as its last step, so it may be replaced here.
    if (m_AutoReload)
        reloadAD();
    else
        unloadAD();
}

int GetInterstitialPauseState() { return AdBannersDetail::g_InterstitialPauseState; }

bool Native_BannerTypeAvailable(int adType)
{
    return adType == plat::AdBannerView::kStandardBanner ||
           (adType == plat::AdBannerView::kMediumRectangle && AdBannersDetail::OSVersionAtLeast(kOS_6_0));
}

std::unique_ptr<NuvraADBanner> Native_CreateBanner(int adType, int layout)
{
    // Without a shell the banner gets no parent: it is created, but layout passes do nothing.
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    return std::make_unique<NuvraADBanner>(shell ? shell->gameView() : nullptr, layout, adType);
}

void Native_ShowBanner(NuvraADBanner* banner, bool show)
{
    if (banner)
        banner->showBanner(show);
}

void Native_MoveBanner(NuvraADBanner* banner, plat::Point position)
{
    if (banner == nullptr)
        return;
    plat::View* parent = banner->view()->superview();
    const plat::Size ps = parent ? parent->bounds().size : plat::Size{};
    // y is the fraction of the parent's height at the banner's top edge.
    banner->positionForUserLayout({ps.width / 2, banner->view()->bounds().size.height / 2 + position.y * ps.height});
    // Switches to the centre just stored. With a parent of 320 x 480, a banner 50 high and y =
    // 0.25, the centre is (160, 25 + 120 = 145), so the top edge lies at 120, a quarter of the
    // height.
    banner->layoutBanner(-1);
}

void Native_LayoutBanner(NuvraADBanner* banner, int layout)
{
    if (banner)
        banner->layoutBanner(layout);
}

// Inverse of the y calculation in Native_MoveBanner(): (145 - 25) / 480 = 0.25. A banner that is
// not showing answers a y above 1, for example (530 - 25) / 480, about 1.05.
plat::Point Native_BannerPosition(const NuvraADBanner* banner)
{
    plat::Size ps;
    if (!AdBannersDetail::ParentSize(banner, ps))
        return {};
    const plat::Size vs = banner->view()->bounds().size;
    const plat::Point c = banner->view()->center();
    return {(c.x - vs.width / 2) / ps.width, (c.y - vs.height / 2) / ps.height};
}

plat::Point Native_BannerSize(const NuvraADBanner* banner)
{
    plat::Size ps;
    if (!AdBannersDetail::ParentSize(banner, ps))
        return {};
    const plat::Size vs = banner->view()->bounds().size;
    return {vs.width / ps.width, vs.height / ps.height};
}

bool Native_BannerAdLoaded(const NuvraADBanner* banner) { return banner && banner->view()->bannerLoaded(); }
bool Native_BannerAdVisible(const NuvraADBanner* banner) { return banner && banner->adVisible(); }

bool Native_InterstitialAvailable()
{
    return AdBannersDetail::OSVersionAtLeast(kOS_4_3) && plat::Device::current().userInterfaceIdiom() == plat::UserInterfaceIdiom::Pad;
}

// Callers must expect null; the other interstitial entry points accept it.
std::unique_ptr<NuvraInterstitialAd> Native_CreateInterstitial(bool autoReload)
{
    if (!Native_InterstitialAvailable())
    {
        std::printf("ADInterstitialAd is not available.\n");
        return nullptr;
    }
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    return std::make_unique<NuvraInterstitialAd>(shell ? shell->rootViewController() : nullptr, autoReload);
}

void Native_ShowInterstitial(NuvraInterstitialAd* ad)
{
    if (ad)
        ad->show();
}

void Native_ReloadInterstitial(NuvraInterstitialAd* ad)
{
    if (ad)
        ad->reloadAD();
}

// The view is tested as well as the ad, because unloadAD() leaves an ad without one.
bool Native_InterstitialAdLoaded(const NuvraInterstitialAd* ad) { return ad && ad->view() && ad->view()->loaded(); }
