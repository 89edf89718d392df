// The player layer's social platform, ads, crash reports and mouse cursor as
// the scripting API calls them. The shell installs its implementation at
// launch (SetScriptPlatformServices); an engine run without a shell (tools,
// tests) uses the base class: a device without game services, ads, stored
// crash reports or a window. Even there every social request is answered,
// with the service's failure, at once. Main thread only, except where a
// member says otherwise.
#pragma once

#include "Runtime/Core/Platform/GameCenterCall.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where social answers go: the scripting side's receiver of calls by name.
// Set by the bindings when they load; null drops answers.
using ScriptPlatformAnswer = void (*)(const GameCenterCall& call);
inline ScriptPlatformAnswer g_ScriptPlatformAnswer = nullptr;

// The mouse cursor's picture as the engine hands it on: RGBA rows from the
// top, and the hot spot in pixels from the top left.
struct ScriptCursorImage
{
    int width = 0;
    int height = 0;
    int hotSpotX = 0;
    int hotSpotY = 0;
    std::vector<unsigned char> rgba;
};

class ScriptPlatformServices
{
public:
    virtual ~ScriptPlatformServices() = default;

    // Game services. Requests answer through g_ScriptPlatformAnswer: some
    // at once, the others at the end of a later frame.
    virtual void GameCenterAuthenticate() { Answer({"AuthenticateCallbackWrapper", 0}); }
    virtual bool GameCenterAuthenticated() { return false; }
    virtual std::string GameCenterUserName() { return std::string(); }
    virtual std::string GameCenterUserID() { return std::string(); }
    virtual bool GameCenterUnderage() { return false; }
    // The local player's picture file (PNG) once authenticated; false when none is stored.
    virtual bool GameCenterUserImage(std::vector<uint8_t>& /*png*/) { return false; }
    virtual void GameCenterLoadFriends() { Answer({"TriggerFriendsCallbackWrapper", 0}); }
    virtual void GameCenterLoadUsers(const std::vector<std::string>& /*ids*/) { Answer({"TriggerUsersCallbackWrapper", std::nullopt}); }
    virtual void GameCenterLoadAchievementDescriptions()
    {
        Answer({"ClearAchievementDescriptions", 0});
        Answer({"TriggerAchievementDescriptionCallback", std::nullopt});
    }
    virtual void GameCenterLoadAchievements() { Answer({"AchievementCallbackWrapper", std::nullopt, true}); }
    virtual void GameCenterReportProgress(const std::string& /*id*/, double /*progress*/)
    {
        Answer({"ProgressCallbackWrapper", 0});
    }
    virtual void GameCenterResetAllAchievements() { Answer({"TriggerResetAchievementCallback", 0}); }
    virtual void GameCenterShowDefaultAchievementBanner(bool /*show*/) {}
    virtual void GameCenterReportScore(long long /*score*/, const std::string& /*category*/)
    {
        Answer({"ScoreCallbackWrapper", 0});
    }
    virtual void GameCenterLoadScores(const std::string& /*category*/)
    {
        Answer({"ScoreLoaderCallbackWrapper", std::nullopt, true});
    }
    virtual void GameCenterShowAchievementsUI() {}
    virtual void GameCenterShowLeaderboardUI(const std::optional<std::string>& /*category*/, int /*timeScope*/) {}
    // A leaderboard request owned by a script object: made by a load, asked
    // whether it still loads, released by the object. Its answer is
    // "LeaderboardCallbackWrapper".
    virtual void* GameCenterLoadLeaderboard(const std::string& /*category*/, int /*from*/, int /*count*/,
        int /*playerScope*/, int /*timeScope*/)
    {
        Answer({"LeaderboardCallbackWrapper", 0});
        return nullptr;
    }
    virtual void* GameCenterLoadLeaderboardForUsers(const std::string& /*category*/, int /*timeScope*/,
        const std::vector<std::string>& /*ids*/)
    {
        Answer({"LeaderboardCallbackWrapper", 0});
        return nullptr;
    }
    virtual bool GameCenterLeaderboardLoading(void* /*request*/) { return false; }
    // May be called from the managed finalizer thread.
    virtual void GameCenterReleaseLeaderboard(void* /*request*/) {}

    // Ads over the game view. Handles are the shell's; a handle it did not
    // make (or already released) is ignored. Destroy calls may come from the
    // managed finalizer thread.
    virtual bool BannerTypeAvailable(int type) { return type == 0; }
    virtual void* CreateBanner(int /*type*/, int /*layout*/) { return nullptr; }
    virtual void DestroyBanner(void* /*banner*/) {}
    virtual void ShowBanner(void* /*banner*/, bool /*show*/) {}
    virtual void MoveBanner(void* /*banner*/, float /*x*/, float /*y*/) {}
    virtual void LayoutBanner(void* /*banner*/, int /*layout*/) {}
    // Fractions of the containing view.
    virtual void GetBannerPosition(void* /*banner*/, float& x, float& y) { x = y = 0.0f; }
    virtual void GetBannerSize(void* /*banner*/, float& width, float& height) { width = height = 0.0f; }
    virtual bool BannerAdLoaded(void* /*banner*/) { return false; }
    virtual bool BannerAdVisible(void* /*banner*/) { return false; }
    virtual bool InterstitialAvailable() { return false; }
    virtual void* CreateInterstitial(bool /*autoReload*/) { return nullptr; }
    virtual void DestroyInterstitial(void* /*ad*/) {}
    virtual void ShowInterstitial(void* /*ad*/) {}
    virtual void ReloadInterstitial(void* /*ad*/) {}
    virtual bool InterstitialAdLoaded(void* /*ad*/) { return false; }

    // Crash reports of earlier runs, by their names in the store.
    virtual std::vector<std::string> ListCrashReports() { return {}; }
    // False, with the outputs unchanged, for a report that cannot be read.
    virtual bool ReadCrashReport(const std::string& /*id*/, double& /*time*/, std::string& /*text*/) { return false; }
    virtual bool DeleteCrashReport(const std::string& /*id*/) { return false; }

    // The mouse cursor; null for the default one.
    virtual void ShowCursor(const ScriptCursorImage* /*image*/) {}

protected:
    static void Answer(const GameCenterCall& call)
    {
        if (g_ScriptPlatformAnswer != nullptr)
            g_ScriptPlatformAnswer(call);
    }
};

inline ScriptPlatformServices* g_ScriptPlatformServices = nullptr;

// The installed services, else the base class.
inline ScriptPlatformServices& GetScriptPlatformServices()
{
    static ScriptPlatformServices s_WithoutShell;
    return g_ScriptPlatformServices != nullptr ? *g_ScriptPlatformServices : s_WithoutShell;
}
inline void SetScriptPlatformServices(ScriptPlatformServices* services) { g_ScriptPlatformServices = services; }
