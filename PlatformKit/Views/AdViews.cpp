// Ad views over local placeholder pictures.
#include "PlatformKit/Views/AdViews.h"

#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Screen.h"

#include <algorithm>

namespace plat
{
namespace AdViewsDetail
{
// Runs `fn` on the main loop's next pass while `alive` holds.
void Later(const std::shared_ptr<bool>& alive, std::function<void()> fn)
{
    // With no main loop the work is dropped, not run at once, so the placeholder is not drawn and
    // the delegate hears nothing.
    RunLoop* loop = RunLoop::main();
    if (loop == nullptr)
        return;
    // The queued closures hold a raw `this`. The weak flag tells them the owner is gone, whether
    // it was freed or set false by the destructor. The check and the call are separate steps, so
    // ads must be destroyed on the main loop's thread.
    std::weak_ptr<bool> weak = alive;
    loop->post([weak, fn = std::move(fn)] {
        if (auto a = weak.lock(); a && *a)
            fn();
    });
}
} // namespace AdViewsDetail

Image AdPlaceholderImage(int width, int height)
{
    auto image = std::make_shared<FrameImage>();
    image->width = std::max(1, width);
    image->height = std::max(1, height);
    // Widening before multiplying keeps the product out of int range limits; 320 by 50 pixels
    // takes 64000 bytes.
    image->rgba.resize(static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4);
    for (size_t i = 0; i < image->rgba.size(); i += 4)
    {
        image->rgba[i] = 90;
        image->rgba[i + 1] = 90;
        image->rgba[i + 2] = 96;
        image->rgba[i + 3] = 255;
    }
    return image;
}

AdBannerView::AdBannerView(int adType) : m_AdType(adType)
{
    // Superview, content size and delegate are read when the pass runs, so a caller can still set
    // them after construction. With no superview, portrait and scale 2, the picture is 640 by 100
    // pixels.
    AdViewsDetail::Later(m_Alive, [this] {
        const Size size = sizeThatFits(superview() ? superview()->bounds().size : Size{320, 50});
        const double scale = Screen::mainScreen().scale();
        setImage(AdPlaceholderImage(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)));
        if (m_Delegate)
            m_Delegate->bannerViewDidLoadAd(*this);
    });
}

AdBannerView::~AdBannerView() { *m_Alive = false; }

Size AdBannerView::sizeThatFits(Size parent) const
{
    if (m_AdType == kMediumRectangle)
        return {300, 250};
    return {parent.width, m_ContentSize == ContentSize::Portrait ? 50.0 : 32.0};
}

void AdBannerView::touchesEnded(const TouchSet&, const TouchEvent&) { beginAction(); }

void AdBannerView::beginAction()
{
    // The delegate is asked only once a picture is there; without a delegate the action goes
    // ahead.
    if (!bannerLoaded() || (m_Delegate && !m_Delegate->bannerViewActionShouldBegin(*this, false)))
        return;
    AdViewsDetail::Later(m_Alive, [this] {
        if (m_Delegate)
            m_Delegate->bannerViewActionDidFinish(*this);
    });
}

AdInterstitial::AdInterstitial(AdInterstitialDelegate* delegate) : m_Delegate(delegate)
{
    AdViewsDetail::Later(m_Alive, [this] {
        const Size size = Screen::mainScreen().bounds().size;
        const double scale = Screen::mainScreen().scale();
        m_Image = AdPlaceholderImage(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
        if (m_Delegate)
            m_Delegate->interstitialAdDidLoad(*this);
    });
}

AdInterstitial::~AdInterstitial()
{
    *m_Alive = false;
    // The pointer is not owning, so the controller must outlive the presentation. No delegate call
    // is made on this path.
    if (m_Presenting && m_Presenting->presentedViewController())
        m_Presenting->dismissViewController();
}

bool AdInterstitial::presentFromViewController(ViewController& controller)
{
    // Also refuses a second presentation until close() has cleared m_Presenting.
    if (!loaded() || m_Presenting)
        return false;
    auto page = std::make_shared<ViewController>();
    auto view = std::make_shared<ImageView>(Screen::mainScreen().bounds());
    view->setImage(m_Image);
    page->setView(view);
    controller.presentViewController(page);
    m_Presenting = &controller;
    return true;
}

void AdInterstitial::close()
{
    if (!m_Presenting)
        return;
    ViewController* presenting = m_Presenting;
    // Cleared before dismissing, so a nested close() returns early and the destructor does not
    // dismiss again.
    m_Presenting = nullptr;
    presenting->dismissViewController();
    // The last step: the delegate may destroy this ad.
    if (AdInterstitialDelegate* delegate = m_Delegate)
        delegate->interstitialAdActionDidFinish(*this);
}
} // namespace plat
