// The social platform's requests and their answers.
#include "Platform/iOS/GameCenter.h"

#include "PlatformKit/App/Device.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Social/GameServices.h"
#include "PlatformKit/Social/LocalGameService.h"

#include <deque>
#include <map>
#include <mutex>

namespace GameCenterDetail
{
struct QueuedCall
{
    const char* name;
    int argument;
};

std::recursive_mutex g_QueueLock;
std::deque<QueuedCall> g_Queue;
GameCenterSink g_Sink;
bool g_DefaultBanner = false;

// The local player exists only where the service does, from system 4.1.
bool Supported()
{
    return plat::GameServices::available() && plat::Device::current().systemVersionAtLeast("4.1");
}

plat::LocalGameService* Service() { return Supported() ? plat::LocalGameService::shared() : nullptr; }

// The local player's picture as the last authentication left it: the
// picture file, or the placeholder when it could not be loaded.
std::mutex g_ImageLock;
std::vector<uint8_t> g_LocalImage;
bool g_LocalImageIsPlaceholder = false;

// The achievements last loaded or reported, by identifier; touched on the
// service's thread, and by the reset.
std::mutex g_CacheLock;
std::optional<std::map<std::string, plat::GameAchievement>> g_Cache;

void Report(plat::LocalGameService& service, const plat::GameAchievement& achievement)
{
    service.reportAchievement(achievement, [](const std::string& error) {
        QueueGameCenterCallback("ProgressCallbackWrapper", error.empty() ? 1 : 0);
    });
}

// Reports only a rise below 100; an identifier the cache lacks is a new
// achievement. Either way exactly one "ProgressCallbackWrapper" follows.
void ReportProgressWithCache(plat::LocalGameService& service, double progress, const std::string& identifier)
{
    std::unique_lock<std::mutex> lock(g_CacheLock);
    if (!g_Cache)
        g_Cache.emplace();
    auto found = g_Cache->find(identifier);
    if (found != g_Cache->end())
    {
        plat::GameAchievement& cached = found->second;
        if (cached.percentComplete < 100 && cached.percentComplete < progress)
        {
            cached.percentComplete = progress;
            const plat::GameAchievement report = cached;
            lock.unlock();
            Report(service, report);
            return;
        }
        lock.unlock();
        QueueGameCenterCallback("ProgressCallbackWrapper", 0);
        return;
    }
    plat::GameAchievement created{identifier, progress, 0};
    (*g_Cache)[identifier] = created;
    lock.unlock();
    Report(service, created);
}

void TriggerUsers(bool friends)
{
    if (friends)
        QueueGameCenterCallback("TriggerFriendsCallbackWrapper", 1);
    else
        QueueGameCenterCallback("TriggerUsersCallbackWrapper");
}

// Player loads end with their trigger whatever happened; with players the
// records would come first ("Clear…", "Set…" and the photos).
void LoadUsers(const std::vector<std::string>& ids, bool friends)
{
    if (ids.empty())
    {
        TriggerUsers(friends);
        return;
    }
    plat::GameServices::request([friends](const std::string&) { TriggerUsers(friends); });
}
} // namespace GameCenterDetail

void SetGameCenterSink(GameCenterSink sink) { GameCenterDetail::g_Sink = std::move(sink); }

void CallGameCenterCallback(const GameCenterCall& call)
{
    if (GameCenterDetail::g_Sink)
        GameCenterDetail::g_Sink(call);
}

void QueueGameCenterCallback(const char* name, int argument)
{
    std::lock_guard<std::recursive_mutex> lock(GameCenterDetail::g_QueueLock);
    GameCenterDetail::g_Queue.push_back({name, argument});
}

void DispatchGameCenterCallbacks()
{
    using namespace GameCenterDetail;
    // The call runs with the lock held; what it queues waits for a later frame.
    std::lock_guard<std::recursive_mutex> lock(g_QueueLock);
    if (g_Queue.empty())
        return;
    const QueuedCall entry = g_Queue.front();
    if (entry.name != nullptr)
    {
        GameCenterCall call{entry.name, std::nullopt, false};
        if (entry.argument != kGameCenterNoArgument)
            call.argument = entry.argument;
        CallGameCenterCallback(call);
    }
    g_Queue.pop_front();
}

size_t GameCenterQueuedCount()
{
    std::lock_guard<std::recursive_mutex> lock(GameCenterDetail::g_QueueLock);
    return GameCenterDetail::g_Queue.size();
}

void GameCenterAuthenticate()
{
    // Without the service the answer is 0 at once; there is nobody to be
    // authenticated, so the "already authenticated" answer never arises.
    if (!GameCenterDetail::Supported())
    {
        CallGameCenterCallback({"AuthenticateCallbackWrapper", 0});
        return;
    }
    plat::LocalGameService* service = GameCenterDetail::Service();
    if (service->authenticated())
    {
        CallGameCenterCallback({"AuthenticateCallbackWrapper", 1});
        return;
    }
    // From system 5 the answer waits for the player's picture.
    const bool photo = plat::Device::current().systemVersionAtLeast("5.0");
    service->authenticate([service, photo](bool authenticated) {
        if (!authenticated)
        {
            QueueGameCenterCallback("AuthenticateCallbackWrapper", 0);
            return;
        }
        auto keep = [](std::vector<uint8_t> png, bool placeholder) {
            std::lock_guard<std::mutex> lock(GameCenterDetail::g_ImageLock);
            GameCenterDetail::g_LocalImage = std::move(png);
            GameCenterDetail::g_LocalImageIsPlaceholder = placeholder;
        };
        if (!photo)
        {
            keep({}, true);
            QueueGameCenterCallback("AuthenticateCallbackWrapper", 1);
            return;
        }
        service->loadPhoto(service->localPlayer(), [keep](std::vector<uint8_t> png, const std::string& error) {
            keep(std::move(png), !error.empty());
            QueueGameCenterCallback("AuthenticateCallbackWrapper", 1);
        });
    });
}

bool GameCenterAuthenticated()
{
    plat::LocalGameService* service = GameCenterDetail::Service();
    return service != nullptr && service->authenticated();
}
std::string GameCenterUserName()
{
    plat::LocalGameService* service = GameCenterDetail::Service();
    return service != nullptr ? service->localPlayer().alias : std::string();
}
std::string GameCenterUserID()
{
    plat::LocalGameService* service = GameCenterDetail::Service();
    return service != nullptr ? service->localPlayer().id : std::string();
}
bool GameCenterUnderage()
{
    plat::LocalGameService* service = GameCenterDetail::Service();
    return service != nullptr && service->localPlayer().underage;
}

bool GameCenterLocalImage(std::vector<uint8_t>& png)
{
    std::lock_guard<std::mutex> lock(GameCenterDetail::g_ImageLock);
    png = GameCenterDetail::g_LocalImage;
    return !GameCenterDetail::g_LocalImageIsPlaceholder && !png.empty();
}

void GameCenterLoadFriends()
{
    if (!GameCenterAuthenticated())
    {
        CallGameCenterCallback({"TriggerFriendsCallbackWrapper", 0});
        return;
    }
    plat::GameServices::request([](const std::string&) { GameCenterDetail::LoadUsers({}, true); });
}

void GameCenterLoadUsers(const std::vector<std::string>& userIds) { GameCenterDetail::LoadUsers(userIds, false); }

void GameCenterLoadAchievementDescriptions()
{
    plat::GameServices::request([](const std::string& error) {
        plat::Log(plat::LogLevel::Warning, "Failed to load achievement descriptions %s", error.c_str());
        QueueGameCenterCallback("ClearAchievementDescriptions", 0);
        QueueGameCenterCallback("TriggerAchievementDescriptionCallback");
    });
}

void GameCenterLoadAchievements()
{
    plat::GameServices::request([](const std::string& error) {
        plat::Log(plat::LogLevel::Warning, "Failed to load achievements %s", error.c_str());
        CallGameCenterCallback({"AchievementCallbackWrapper", std::nullopt, true});
    });
}

void GameCenterReportProgress(const std::string& identifier, double progress)
{
    // A report starts with a load of the achievements; when that load fails
    // the report is answered with 0 rather than never.
    plat::LocalGameService* service = GameCenterDetail::Service();
    if (service == nullptr)
    {
        plat::GameServices::request([](const std::string&) { QueueGameCenterCallback("ProgressCallbackWrapper", 0); });
        return;
    }
    service->loadAchievements([service, identifier, progress](std::vector<plat::GameAchievement> loaded, const std::string& error) {
        if (!error.empty())
        {
            QueueGameCenterCallback("ProgressCallbackWrapper", 0);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(GameCenterDetail::g_CacheLock);
            if (!GameCenterDetail::g_Cache)
            {
                GameCenterDetail::g_Cache.emplace();
                for (const plat::GameAchievement& a : loaded)
                    (*GameCenterDetail::g_Cache)[a.id] = a;
            }
        }
        GameCenterDetail::ReportProgressWithCache(*service, progress, identifier);
    });
}

void GameCenterResetAllAchievements()
{
    // The cache outlives a reset, as the service's own would.
    if (plat::LocalGameService* service = GameCenterDetail::Service())
    {
        service->resetAchievements([](const std::string& error) {
            QueueGameCenterCallback("TriggerResetAchievementCallback", error.empty() ? 1 : 0);
        });
        return;
    }
    plat::GameServices::request([](const std::string&) { QueueGameCenterCallback("TriggerResetAchievementCallback", 0); });
}

void GameCenterShowDefaultAchievementBanner(bool show) { GameCenterDetail::g_DefaultBanner = show; }
bool GameCenterDefaultAchievementBanner() { return GameCenterDetail::g_DefaultBanner; }

void GameCenterReportScore(int64_t score, const std::string& category)
{
    if (plat::LocalGameService* service = GameCenterDetail::Service())
    {
        service->reportScore(category, score, [](const std::string& error) {
            QueueGameCenterCallback("ScoreCallbackWrapper", error.empty() ? 1 : 0);
        });
        return;
    }
    plat::GameServices::request([](const std::string&) { QueueGameCenterCallback("ScoreCallbackWrapper", 0); });
}

void GameCenterLoadScores(const std::string&)
{
    // All time, the first rank only; without an owner the (empty) scores go
    // to the platform class.
    plat::GameServices::request([](const std::string& error) {
        plat::Log(plat::LogLevel::Warning, "Failed to load scores %s", error.c_str());
        CallGameCenterCallback({"ScoreLoaderCallbackWrapper", std::nullopt, true});
    });
}

void GameCenterShowAchievementsUI()
{
    // The screen's controller comes from the service: nothing to present.
    if (!plat::GameServices::available())
        plat::Log(plat::LogLevel::Info, "achievements screen not shown: %s", plat::GameServices::kUnavailableError);
}

void GameCenterShowLeaderboardUI(const std::optional<std::string>&, int)
{
    if (!plat::GameServices::available())
        plat::Log(plat::LogLevel::Info, "leaderboard screen not shown: %s", plat::GameServices::kUnavailableError);
}

void GcLeaderboardHandle::loadScores(const std::string& category, int rangeLocation, int rangeLength, int playerScope,
                                     int timeScope)
{
    m_Category = category;
    m_TimeScope = timeScope;
    m_PlayerScope = playerScope;
    m_RangeLocation = rangeLocation;
    m_RangeLength = rangeLength;
    load();
}

void GcLeaderboardHandle::loadScoresWithUsers(const std::string& category, int timeScope, const std::vector<std::string>&)
{
    // For given players: ranks 1 to 10 in the global scope.
    m_Category = category;
    m_TimeScope = timeScope;
    m_PlayerScope = 0;
    m_RangeLocation = 1;
    m_RangeLength = 10;
    load();
}

void GcLeaderboardHandle::load()
{
    *m_Loading = true;
    std::shared_ptr<bool> loading = m_Loading;
    plat::GameServices::request([loading](const std::string& error) {
        *loading = false;
        plat::Log(plat::LogLevel::Warning, "Failed to load scores %s", error.c_str());
        QueueGameCenterCallback("LeaderboardCallbackWrapper", 0);
    });
}

void ResetGameCenter()
{
    plat::LocalGameService::resetShared();
    {
        std::lock_guard<std::mutex> lock(GameCenterDetail::g_CacheLock);
        GameCenterDetail::g_Cache.reset();
    }
    {
        std::lock_guard<std::mutex> lock(GameCenterDetail::g_ImageLock);
        GameCenterDetail::g_LocalImage.clear();
        GameCenterDetail::g_LocalImageIsPlaceholder = false;
    }
    std::lock_guard<std::recursive_mutex> lock(GameCenterDetail::g_QueueLock);
    GameCenterDetail::g_Queue.clear();
    GameCenterDetail::g_Sink = nullptr;
    GameCenterDetail::g_DefaultBanner = false;
}
