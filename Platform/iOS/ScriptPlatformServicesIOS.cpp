// The scripting API's social platform, ads, crash reports and cursor over
// the player layer: the game services layer (GameCenter.h), the ad views
// (AdBanners.h), the crash report store (CrashReports.h) and the platform
// layer's mouse cursor, which an open window shows.
#include "Platform/iOS/AdBanners.h"
#include "Platform/iOS/CrashReports.h"
#include "Platform/iOS/GameCenter.h"
#include "Runtime/Core/Platform/ScriptPlatformServices.h"

#include "PlatformKit/App/MouseCursor.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Core/Threads/Thread.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace ScriptPlatformServicesIOSDetail
{
// Ads are views: they are made, changed and released on the main thread
// only. A release from another thread (a managed finalizer) waits in a list
// that the next main-thread ad call, or the main run loop, empties.
class AdHandles
{
public:
    // The raw address becomes the handle that scripts hold. The argument's type picks the set, so
    // banners and interstitials never mix.
    void* Add(std::unique_ptr<NuvraADBanner> banner) { return Add(m_Banners, std::move(banner)); }
    void* Add(std::unique_ptr<NuvraInterstitialAd> ad) { return Add(m_Interstitials, std::move(ad)); }
    // Gives null for a handle that is not in the banner set, including one already released or one
    // that names an interstitial.
    NuvraADBanner* Banner(void* handle) { return Find(m_Banners, handle); }
    NuvraInterstitialAd* Interstitial(void* handle) { return Find(m_Interstitials, handle); }
    // The flag is needed because a void pointer has lost its type: it tells which set to search
    // and which destructor to run.
    void Release(void* handle, bool banner)
    {
        if (handle == nullptr)
            return;
        {
            // The inner block drops this lock before ReleasePending runs, which takes the same
            // mutex; as the mutex is not recursive, holding it there would deadlock.
            std::lock_guard<std::mutex> lock(m_PendingLock);
            m_Pending.push_back({handle, banner});
        }
        // On the main thread the ad goes at once. Elsewhere the work is posted to the main loop;
        // if there is no main loop, the entry waits for the next Add or lookup.
        if (CurrentThreadIsMainThread())
            ReleasePending();
        else if (plat::RunLoop* loop = plat::RunLoop::main())
            loop->postFromAnyThread([this] { ReleasePending(); });
    }
    // Main thread.
    void ReleasePending()
    {
        // The list is swapped out under the lock and worked through without it, so ad destructors
        // run unlocked and may themselves call Release, and other threads are not held up.
        std::vector<std::pair<void*, bool>> pending;
        {
            std::lock_guard<std::mutex> lock(m_PendingLock);
            pending.swap(m_Pending);
        }
        for (const auto& [handle, banner] : pending)
        {
            // The erase count decides the deletion. If one handle is queued twice, the first erase
            // returns 1 and the ad is deleted, the second returns 0 and nothing happens.
            if (banner && m_Banners.erase(static_cast<NuvraADBanner*>(handle)) != 0)
                delete static_cast<NuvraADBanner*>(handle);
            else if (!banner && m_Interstitials.erase(static_cast<NuvraInterstitialAd*>(handle)) != 0)
                delete static_cast<NuvraInterstitialAd*>(handle);
        }
    }
    // Ads waiting in the pending list still count, because they leave their set only on deletion.
    // The sets are read without a lock, so call this on the main thread.
    size_t LiveCount() const { return m_Banners.size() + m_Interstitials.size(); }

private:
    template<class Ad>
    void* Add(std::set<Ad*>& live, std::unique_ptr<Ad> ad)
    {
        // Ads released on other threads are freed here, before the new one joins its set.
        ReleasePending();
        Ad* raw = ad.release();
        // A failed creation is not recorded. The script gets a null handle, which Find answers
        // with null and Release ignores.
        if (raw != nullptr)
            live.insert(raw);
        return raw;
    }
    template<class Ad>
    Ad* Find(std::set<Ad*>& live, void* handle)
    {
        // Emptied first, so an ad that another thread has released can no longer be found.
        ReleasePending();
        // Compares addresses only and never reads through the handle, which may point to an ad
        // already deleted.
        auto found = live.find(static_cast<Ad*>(handle));
        return found != live.end() ? *found : nullptr;
    }

    // The sets own the ads through raw pointers: erasing an entry frees nothing, so each erase
    // must be paired with a delete, as in ReleasePending.
    std::set<NuvraADBanner*> m_Banners;
    std::set<NuvraInterstitialAd*> m_Interstitials;
    // Guards the pending list alone; the two sets rely on staying on the main thread.
    std::mutex m_PendingLock;
    std::vector<std::pair<void*, bool>> m_Pending;
};

// Leaderboard requests live until their object releases them, which may
// happen on the finalizer thread: the handle holds only its own state and a
// shared flag, so it may be freed there.
class IOSScriptPlatformServices : public ScriptPlatformServices
{
public:
    // Calls in this group that return nothing only pass the request on; what the game services
    // layer reports goes through the sink set at registration.
    void GameCenterAuthenticate() override { ::GameCenterAuthenticate(); }
    bool GameCenterAuthenticated() override { return ::GameCenterAuthenticated(); }
    std::string GameCenterUserName() override { return ::GameCenterUserName(); }
    std::string GameCenterUserID() override { return ::GameCenterUserID(); }
    bool GameCenterUnderage() override { return ::GameCenterUnderage(); }
    bool GameCenterUserImage(std::vector<uint8_t>& png) override { return ::GameCenterLocalImage(png); }
    void GameCenterLoadFriends() override { ::GameCenterLoadFriends(); }
    void GameCenterLoadUsers(const std::vector<std::string>& ids) override { ::GameCenterLoadUsers(ids); }
    void GameCenterLoadAchievementDescriptions() override { ::GameCenterLoadAchievementDescriptions(); }
    void GameCenterLoadAchievements() override { ::GameCenterLoadAchievements(); }
    void GameCenterReportProgress(const std::string& id, double progress) override { ::GameCenterReportProgress(id, progress); }
    void GameCenterResetAllAchievements() override { ::GameCenterResetAllAchievements(); }
    void GameCenterShowDefaultAchievementBanner(bool show) override { ::GameCenterShowDefaultAchievementBanner(show); }
    void GameCenterReportScore(long long score, const std::string& category) override
    {
        ::GameCenterReportScore(score, category);
    }
    void GameCenterLoadScores(const std::string& category) override { ::GameCenterLoadScores(category); }
    void GameCenterShowAchievementsUI() override { ::GameCenterShowAchievementsUI(); }
    void GameCenterShowLeaderboardUI(const std::optional<std::string>& category, int timeScope) override
    {
        ::GameCenterShowLeaderboardUI(category, timeScope);
    }
    void* GameCenterLoadLeaderboard(const std::string& category, int from, int count, int playerScope,
        int timeScope) override
    {
        // Ownership leaves as a void pointer: the caller must give it back to
        // GameCenterReleaseLeaderboard, or it leaks. Loading is requested before the handle is
        // returned, so the caller can poll GameCenterLeaderboardLoading straight away.
        auto* request = new GcLeaderboardHandle();
        request->loadScores(category, from, count, playerScope, timeScope);
        return request;
    }
    void* GameCenterLoadLeaderboardForUsers(const std::string& category, int timeScope,
        const std::vector<std::string>& ids) override
    {
        // The same ownership rule applies; only the selection differs, by user ids instead of a
        // range and player scope.
        auto* request = new GcLeaderboardHandle();
        request->loadScoresWithUsers(category, timeScope, ids);
        return request;
    }
    bool GameCenterLeaderboardLoading(void* request) override
    {
        // Null counts as not loading, so a polling loop ends. Any other value is cast without a
        // lookup, unlike ad handles, and must therefore be a request not yet released.
        return request != nullptr && static_cast<GcLeaderboardHandle*>(request)->loading();
    }
    // The cast back is required for the right destructor to run. Null does nothing; a request may
    // be released only once.
    void GameCenterReleaseLeaderboard(void* request) override { delete static_cast<GcLeaderboardHandle*>(request); }

    bool BannerTypeAvailable(int type) override { return Native_BannerTypeAvailable(type); }
    // Needs the main thread, since Add changes the sets without a lock.
    void* CreateBanner(int type, int layout) override { return m_Ads.Add(Native_CreateBanner(type, layout)); }
    void DestroyBanner(void* banner) override { m_Ads.Release(banner, true); }
    // The handle is looked up on every call, so a banner that is gone reaches the native function
    // as null and not as a stale pointer.
    void ShowBanner(void* banner, bool show) override { Native_ShowBanner(m_Ads.Banner(banner), show); }
    // A position made against a screen of no size is no position.
    void MoveBanner(void* banner, float x, float y) override
    {
        // Dividing by a zero screen height gives infinity, or NaN for 0 / 0; the test rejects both
        // and the banner stays where it is.
        if (std::isfinite(y))
            Native_MoveBanner(m_Ads.Banner(banner), {x, y});
    }
    void LayoutBanner(void* banner, int layout) override { Native_LayoutBanner(m_Ads.Banner(banner), layout); }
    void GetBannerPosition(void* banner, float& x, float& y) override
    {
        const plat::Point position = Native_BannerPosition(m_Ads.Banner(banner));
        // The point's components are narrowed to float, which is what the scripting interface
        // takes.
        x = static_cast<float>(position.x);
        y = static_cast<float>(position.y);
    }
    void GetBannerSize(void* banner, float& width, float& height) override
    {
        // The size travels in a point: x is the width and y the height.
        const plat::Point size = Native_BannerSize(m_Ads.Banner(banner));
        width = static_cast<float>(size.x);
        height = static_cast<float>(size.y);
    }
    bool BannerAdLoaded(void* banner) override { return Native_BannerAdLoaded(m_Ads.Banner(banner)); }
    bool BannerAdVisible(void* banner) override { return Native_BannerAdVisible(m_Ads.Banner(banner)); }
    bool InterstitialAvailable() override { return Native_InterstitialAvailable(); }
    void* CreateInterstitial(bool autoReload) override { return m_Ads.Add(Native_CreateInterstitial(autoReload)); }
    // False selects the interstitial set; with true the handle would not be found and the ad would
    // stay alive.
    void DestroyInterstitial(void* ad) override { m_Ads.Release(ad, false); }
    void ShowInterstitial(void* ad) override { Native_ShowInterstitial(m_Ads.Interstitial(ad)); }
    void ReloadInterstitial(void* ad) override { Native_ReloadInterstitial(m_Ads.Interstitial(ad)); }
    bool InterstitialAdLoaded(void* ad) override { return Native_InterstitialAdLoaded(m_Ads.Interstitial(ad)); }

    std::vector<std::string> ListCrashReports() override { return GetCrashReportNames(); }
    bool ReadCrashReport(const std::string& id, double& time, std::string& text) override
    {
        return GetCrashReportData(id, time, text);
    }
    bool DeleteCrashReport(const std::string& id) override { return RemoveCrashReport(id); }

    void ShowCursor(const ScriptCursorImage* image) override
    {
        // Null is a valid request, not an error: it is passed on as null, and no picture is built.
        if (image == nullptr)
        {
            plat::MouseCursor::set(nullptr);
            return;
        }
        plat::MouseCursorImage picture;
        picture.width = image->width;
        picture.height = image->height;
        picture.hotSpotX = image->hotSpotX;
        picture.hotSpotY = image->hotSpotY;
        // The pixels are copied into the platform's own image type, so the script's image is left
        // unchanged.
        picture.rgba.assign(image->rgba.begin(), image->rgba.end());
        plat::MouseCursor::set(&picture);
    }

    // Public because the live count at the end of the file reads it from outside the class.
    AdHandles m_Ads;
};

// A release posted to the main loop captures the address of the ad list inside this object, so it
// has to exist for as long as that loop can run.
IOSScriptPlatformServices g_Services;
} // namespace ScriptPlatformServicesIOSDetail

void RegisterScriptPlatformServicesIOS()
{
    SetScriptPlatformServices(&ScriptPlatformServicesIOSDetail::g_Services);
    // The game services layer answers the scripts through the same receiver.
    SetGameCenterSink([](const GameCenterCall& call) {
        // The receiver is looked up on each call and not captured, so one installed or replaced
        // later takes effect at once. While there is none, the answer is dropped.
        if (g_ScriptPlatformAnswer != nullptr)
            g_ScriptPlatformAnswer(call);
    });
}

void UnregisterScriptPlatformServicesIOS()
{
    // Removes the services only while they are still these, so another implementation installed
    // since then stays in place.
    if (g_ScriptPlatformServices == &ScriptPlatformServicesIOSDetail::g_Services)
        SetScriptPlatformServices(nullptr);
    // The sink is cleared in either case, which ends the forwarding of game services answers.
    SetGameCenterSink(nullptr);
}

// Counts banners and interstitials together: two banners and one interstitial give 3.
size_t LiveScriptAdCountIOS() { return ScriptPlatformServicesIOSDetail::g_Services.m_Ads.LiveCount(); }
