// Ad views of this layer: a banner and a full-screen interstitial. This
// system has no ad service; an ad "loads" a placeholder picture drawn here
// (never anything from the network) on the main run loop's next pass, and
// its action (a tap) opens nothing and finishes on the following pass.
#pragma once

#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/ViewController.h"

#include <memory>
#include <string>

namespace plat
{
class AdBannerView;

class AdBannerViewDelegate
{
public:
    virtual ~AdBannerViewDelegate() = default;
    virtual void bannerViewDidLoadAd(AdBannerView&) {}
    virtual void bannerViewDidFailToReceiveAd(AdBannerView&, const std::string& /*error*/) {}
    virtual bool bannerViewActionShouldBegin(AdBannerView&, bool /*willLeaveApplication*/) { return true; }
    virtual void bannerViewActionDidFinish(AdBannerView&) {}
};

class AdBannerView : public ImageView
{
public:
    enum AdType
    {
        kStandardBanner = 0,
        kMediumRectangle = 1
    };
    enum class ContentSize
    {
        Portrait,
        Landscape
    };

    explicit AdBannerView(int adType = kStandardBanner);
    ~AdBannerView() override;

    int adType() const { return m_AdType; }
    void setDelegate(AdBannerViewDelegate* delegate) { m_Delegate = delegate; }
    ContentSize currentContentSize() const { return m_ContentSize; }
    void setCurrentContentSize(ContentSize size) { m_ContentSize = size; }
    // A banner as wide as the parent, 50 points high in portrait and 32 in
    // landscape; a medium rectangle 300 by 250.
    Size sizeThatFits(Size parent) const;
    bool bannerLoaded() const { return image() != nullptr; }

    // A tap starts the ad's action.
    void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
    void beginAction();

private:
    int m_AdType;
    ContentSize m_ContentSize = ContentSize::Portrait;
    AdBannerViewDelegate* m_Delegate = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class AdInterstitial;

class AdInterstitialDelegate
{
public:
    virtual ~AdInterstitialDelegate() = default;
    virtual void interstitialAdDidLoad(AdInterstitial&) {}
    virtual void interstitialAdDidFail(AdInterstitial&, const std::string& /*error*/) {}
    virtual void interstitialAdActionDidFinish(AdInterstitial&) {}
};

class AdInterstitial
{
public:
    explicit AdInterstitial(AdInterstitialDelegate* delegate);
    ~AdInterstitial();
    AdInterstitial(const AdInterstitial&) = delete;
    AdInterstitial& operator=(const AdInterstitial&) = delete;

    void setDelegate(AdInterstitialDelegate* delegate) { m_Delegate = delegate; }
    bool loaded() const { return m_Image != nullptr; }
    // Presents the ad full screen over the controller; false when no ad is
    // loaded.
    bool presentFromViewController(ViewController& controller);
    // The viewer closes the ad: it is dismissed and the action finishes.
    void close();
    ViewController* presentingController() const { return m_Presenting; }

private:
    AdInterstitialDelegate* m_Delegate;
    Image m_Image;
    ViewController* m_Presenting = nullptr;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// The placeholder an ad shows: a plain picture of the given size in pixels.
Image AdPlaceholderImage(int width, int height);
} // namespace plat
