// Ad banners on the game view and full-screen interstitials, over the ad
// views of the platform layer. A banner is placed by a layout code (-1:
// manual; bits 0-1 the vertical place: top, bottom, centre, manual y; bits
// 2-3 the horizontal place: left, right, centre, manual x; a standard
// banner honours only bit 0 and is always centred) and is moved below its
// parent while not showing. Ad events reach the scripts a frame later
// through the deferred script events; while an ad takes the screen the
// player is paused. Main thread only.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"
#include "PlatformKit/Views/AdViews.h"

#include <memory>

class NuvraADBanner : public plat::AdBannerViewDelegate
{
public:
    // A parent of null gives a banner without place (zero bounds).
    NuvraADBanner(plat::View* parent, int layout, int adType = plat::AdBannerView::kStandardBanner);
    ~NuvraADBanner() override;
    NuvraADBanner(const NuvraADBanner&) = delete;
    NuvraADBanner& operator=(const NuvraADBanner&) = delete;

    plat::AdBannerView* view() const { return m_View.get(); }
    bool adVisible() const { return m_Showing; }
    int layout() const { return m_Layout; }

    void layoutBanner(int layout);
    void positionForUserLayout(plat::Point center);
    void showBanner(bool show);

    void bannerViewDidLoadAd(plat::AdBannerView&) override;
    void bannerViewDidFailToReceiveAd(plat::AdBannerView&, const std::string& error) override;
    bool bannerViewActionShouldBegin(plat::AdBannerView&, bool willLeaveApplication) override;
    void bannerViewActionDidFinish(plat::AdBannerView&) override;

private:
    bool mediumRectangle() const;
    double layoutX(const plat::View& parent) const;
    double layoutY(const plat::View& parent) const;
    void layoutBannerImpl();
    void orientBanner(int orientation);

    std::shared_ptr<plat::AdBannerView> m_View;
    plat::Point m_UserLayoutCenter;
    int m_Layout = 0;
    bool m_Showing = false;
};

class NuvraInterstitialAd : public plat::AdInterstitialDelegate
{
public:
    NuvraInterstitialAd(plat::ViewController* presentController, bool autoReload);
    ~NuvraInterstitialAd() override;
    NuvraInterstitialAd(const NuvraInterstitialAd&) = delete;
    NuvraInterstitialAd& operator=(const NuvraInterstitialAd&) = delete;

    plat::AdInterstitial* view() const { return m_View.get(); }
    void show();
    void reloadAD();
    void unloadAD();

    void interstitialAdDidLoad(plat::AdInterstitial&) override;
    void interstitialAdDidFail(plat::AdInterstitial&, const std::string& error) override;
    void interstitialAdActionDidFinish(plat::AdInterstitial&) override;

private:
    std::unique_ptr<plat::AdInterstitial> m_View;
    plat::ViewController* m_PresentController;
    bool m_AutoReload;
};

// 0 idle, 1 shown, 2 player paused while the main view is hidden.
int GetInterstitialPauseState();

// The scripts' entry points.
bool Native_BannerTypeAvailable(int adType);
std::unique_ptr<NuvraADBanner> Native_CreateBanner(int adType, int layout);
void Native_ShowBanner(NuvraADBanner* banner, bool show);
void Native_MoveBanner(NuvraADBanner* banner, plat::Point position);
void Native_LayoutBanner(NuvraADBanner* banner, int layout);
// Fractions of the parent's size; (0, 0) for a banner without parent.
plat::Point Native_BannerPosition(const NuvraADBanner* banner);
plat::Point Native_BannerSize(const NuvraADBanner* banner);
bool Native_BannerAdLoaded(const NuvraADBanner* banner);
bool Native_BannerAdVisible(const NuvraADBanner* banner);
bool Native_InterstitialAvailable();
std::unique_ptr<NuvraInterstitialAd> Native_CreateInterstitial(bool autoReload);
void Native_ShowInterstitial(NuvraInterstitialAd* ad);
void Native_ReloadInterstitial(NuvraInterstitialAd* ad);
bool Native_InterstitialAdLoaded(const NuvraInterstitialAd* ad);
