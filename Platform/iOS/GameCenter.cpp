// The social platform's requests and their answers.
#include "Platform/iOS/GameCenter.h"

#include "PlatformKit/App/Device.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Social/GameServices.h"
#include "PlatformKit/Social/GameServiceScreens.h"
#include "PlatformKit/Social/LocalGameService.h"
#include "Platform/iOS/PlayerShellDelegate.h"

#include "Runtime/Core/Threads/Thread.h"

#include <atomic>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>

namespace GameCenterDetail
{
// Answers made off the main thread wait here too: an "at once" answer is
// delivered at the next dispatch with the ones before it, a queued one ends
// that frame's delivery. So every call reaches the scripts on the main
// thread, in the order it was made.
struct QueuedCall
{
    GameCenterCall call;
    bool atOnce = false;
    // The leaderboard request a call for its script object belongs to.
    uint64_t ownerSerial = 0;
};

std::recursive_mutex g_QueueLock;
std::deque<QueuedCall> g_Queue;

// Leaderboard requests alive now, by address and serial: a call for a
// request released meanwhile (or one made later at the same address) is
// dropped. Requests may be released on the finalizer thread.
std::mutex g_BoardsLock;
std::map<const void*, uint64_t> g_LiveBoards;
uint64_t g_NextBoardSerial = 1;

uint64_t BoardSerial(const void* board)
{
    std::lock_guard<std::mutex> lock(g_BoardsLock);
    auto found = g_LiveBoards.find(board);
    return found != g_LiveBoards.end() ? found->second : 0;
}

void Deliver(const GameCenterCall& call);

void HandOver(GameCenterCall call, bool atOnce)
{
    const uint64_t serial = call.owner != nullptr ? BoardSerial(call.owner) : 0;
    std::lock_guard<std::recursive_mutex> lock(g_QueueLock);
    g_Queue.push_back({std::move(call), atOnce, serial});
}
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

bool PhotosLoad() { return plat::Device::current().systemVersionAtLeast("5.0"); }

// The placeholder when the load failed and gave nothing; the picture otherwise.
GameCenterImage ImageFromPhotoResult(std::vector<uint8_t> png, const std::string& error)
{
    if (!error.empty() && png.empty())
        return {true, {}};
    return {false, std::move(png)};
}

GameCenterCall Indexed(const char* name, int index, GameCenterCall::Record record)
{
    GameCenterCall call{name, index, false};
    call.record = std::move(record);
    return call;
}

std::string DateText(int64_t seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
    return text;
}

// The players' records at once, then one picture answer per player; the
// trigger once the last picture of this load has answered. Each load counts
// its own pictures, so two loads at the same time each end with their own
// trigger.
void ProcessUsers(plat::LocalGameService& service, const std::vector<plat::GamePlayer>& players, bool friends)
{
    const int count = static_cast<int>(players.size());
    CallGameCenterCallback({friends ? "ClearFriends" : "ClearUsers", count});
    const bool photos = PhotosLoad();
    for (int i = 0; i < count; ++i)
    {
        GameCenterUserRecord record{players[i].alias, players[i].id, friends || service.isFriend(players[i].id) ? 1 : 0, !photos};
        CallGameCenterCallback(Indexed(friends ? "SetFriends" : "SetUser", i, record));
    }
    if (count == 0 || !photos)
    {
        TriggerUsers(friends);
        return;
    }
    auto answered = std::make_shared<std::atomic<int>>(0);
    for (int i = 0; i < count; ++i)
        service.loadPhoto(players[i], [friends, i, count, answered](std::vector<uint8_t> png, const std::string& error) {
            CallGameCenterCallback(Indexed(friends ? "SetFriendImage" : "SetUserImage", i, ImageFromPhotoResult(std::move(png), error)));
            if (++*answered == count)
                TriggerUsers(friends);
        });
}

// Player loads end with their trigger whatever happened.
void LoadUsers(const std::vector<std::string>& ids, bool friends)
{
    plat::LocalGameService* service = Service();
    if (ids.empty())
    {
        TriggerUsers(friends);
        return;
    }
    if (service == nullptr)
    {
        plat::GameServices::request([friends](const std::string&) { TriggerUsers(friends); });
        return;
    }
    service->loadPlayers(ids, [service, friends](std::vector<plat::GamePlayer> players, const std::string& error) {
        if (!error.empty())
        {
            TriggerUsers(friends);
            return;
        }
        ProcessUsers(*service, players, friends);
    });
}

GameCenterScoreRecord FillScoreData(const plat::GameScore& score)
{
    const uint64_t value = static_cast<uint64_t>(score.value);
    return {score.category,
            static_cast<int32_t>(static_cast<uint32_t>(value & 0xffffffffu)),
            static_cast<int32_t>(static_cast<uint32_t>(value >> 32)),
            static_cast<int32_t>(score.date),
            score.formattedValue,
            score.player,
            score.rank};
}

// A leaderboard request's shared part: the completion may outlive the
// request object.
struct BoardState
{
    std::atomic<bool> loading{false};
    const void* owner = nullptr;
};

// Loads a leaderboard's scores; with an owner the results go to its script
// object, then "LeaderboardCallbackWrapper"; without, the platform class
// gets the array.
void LoadScoresWithCompletion(const plat::LeaderboardQuery& query, std::shared_ptr<BoardState> owner)
{
    plat::LocalGameService* service = Service();
    if (service == nullptr)
    {
        plat::GameServices::request([owner](const std::string& error) {
            plat::Log(plat::LogLevel::Warning, "Failed to load scores %s", error.c_str());
            if (owner)
            {
                owner->loading = false;
                QueueGameCenterCallback("LeaderboardCallbackWrapper", 0);
            }
            else
                CallGameCenterCallback({"ScoreLoaderCallbackWrapper", std::nullopt, true});
        });
        return;
    }
    service->loadScores(query, [owner](plat::LeaderboardPage page, const std::string& error) {
        std::vector<GameCenterScoreRecord> records;
        if (!error.empty())
        {
            plat::Log(plat::LogLevel::Warning, "Failed to load scores %s", error.c_str());
            if (owner)
            {
                owner->loading = false;
                QueueGameCenterCallback("LeaderboardCallbackWrapper", 0);
            }
        }
        else
        {
            for (size_t i = 0; i < page.scores.size(); ++i)
            {
                const plat::GameScore& score = page.scores[i];
                plat::Log(plat::LogLevel::Info, "Nr %d: %s - %s - %s", static_cast<int>(i), score.player.c_str(),
                          score.formattedValue.c_str(), DateText(score.date).c_str());
                records.push_back(FillScoreData(score));
            }
            if (owner)
            {
                auto forOwner = [&owner](const char* name, GameCenterCall::Record record) {
                    GameCenterCall call{name, std::nullopt, false};
                    call.record = std::move(record);
                    call.owner = owner->owner;
                    CallGameCenterCallback(call);
                };
                forOwner("SetScores", records);
                if (page.local)
                    forOwner("SetLocalScore", FillScoreData(*page.local));
                forOwner("SetMaxRange", page.maxRange);
                forOwner("SetTitle", page.title);
                owner->loading = false;
                QueueGameCenterCallback("LeaderboardCallbackWrapper", 1);
            }
        }
        if (!owner)
        {
            GameCenterCall call{"ScoreLoaderCallbackWrapper", std::nullopt, records.empty()};
            if (!records.empty())
                call.record = std::move(records);
            CallGameCenterCallback(call);
        }
    });
}
} // namespace GameCenterDetail

void SetGameCenterSink(GameCenterSink sink) { GameCenterDetail::g_Sink = std::move(sink); }

void GameCenterDetail::Deliver(const GameCenterCall& call)
{
    if (g_Sink)
        g_Sink(call);
}

void CallGameCenterCallback(const GameCenterCall& call)
{
    if (CurrentThreadIsMainThread())
        GameCenterDetail::Deliver(call);
    else
        GameCenterDetail::HandOver(call, true);
}

void QueueGameCenterCallback(const char* name, int argument)
{
    GameCenterCall call{name != nullptr ? name : "", std::nullopt, false};
    if (argument != kGameCenterNoArgument)
        call.argument = argument;
    GameCenterDetail::HandOver(std::move(call), false);
}

void DispatchGameCenterCallbacks()
{
    using namespace GameCenterDetail;
    // The calls run with the lock held; what they queue waits for a later
    // frame.
    std::lock_guard<std::recursive_mutex> lock(g_QueueLock);
    for (size_t waiting = g_Queue.size(); waiting > 0 && !g_Queue.empty(); --waiting)
    {
        const QueuedCall entry = std::move(g_Queue.front());
        g_Queue.pop_front();
        const bool live = entry.call.owner == nullptr || (entry.ownerSerial != 0 && BoardSerial(entry.call.owner) == entry.ownerSerial);
        if (live && !entry.call.name.empty())
            Deliver(entry.call);
        if (!entry.atOnce)
            break;
    }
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
    // The friends' ids go on to the players' load whatever the error.
    GameCenterDetail::Service()->loadFriends(
        [](std::vector<std::string> ids, const std::string&) { GameCenterDetail::LoadUsers(ids, true); });
}

void GameCenterLoadUsers(const std::vector<std::string>& userIds) { GameCenterDetail::LoadUsers(userIds, false); }

void GameCenterLoadAchievementDescriptions()
{
    auto failed = [](const std::string& error) {
        plat::Log(plat::LogLevel::Warning, "Failed to load achievement descriptions %s", error.c_str());
        QueueGameCenterCallback("ClearAchievementDescriptions", 0);
        QueueGameCenterCallback("TriggerAchievementDescriptionCallback");
    };
    plat::LocalGameService* service = GameCenterDetail::Service();
    if (service == nullptr)
    {
        plat::GameServices::request(failed);
        return;
    }
    service->loadDescriptions([service, failed](std::vector<plat::GameAchievementDescription> list, const std::string& error) {
        if (!error.empty())
        {
            failed(error);
            return;
        }
        const int count = static_cast<int>(list.size());
        CallGameCenterCallback({"ClearAchievementDescriptions", count});
        if (count == 0)
        {
            QueueGameCenterCallback("TriggerAchievementDescriptionCallback");
            return;
        }
        // Each load counts its own images' answers.
        auto answered = std::make_shared<std::atomic<int>>(0);
        for (int i = 0; i < count; ++i)
        {
            const plat::GameAchievementDescription& d = list[i];
            CallGameCenterCallback(GameCenterDetail::Indexed(
                "SetAchievementDescription", i,
                GameCenterDescriptionRecord{d.id, d.title, d.achievedDescription, d.unachievedDescription, d.hidden ? 1 : 0, d.points}));
            service->loadPicture(d.image, [i, count, answered](std::vector<uint8_t> png, const std::string& imageError) {
                if (imageError.empty())
                    CallGameCenterCallback(GameCenterDetail::Indexed("SetAchievementDescriptionImage", i, GameCenterImage{false, std::move(png)}));
                if (++*answered == count)
                    QueueGameCenterCallback("TriggerAchievementDescriptionCallback");
            });
        }
    });
}

void GameCenterLoadAchievements()
{
    plat::LocalGameService* service = GameCenterDetail::Service();
    if (service == nullptr)
    {
        plat::GameServices::request([](const std::string& error) {
            plat::Log(plat::LogLevel::Warning, "Failed to load achievements %s", error.c_str());
            CallGameCenterCallback({"AchievementCallbackWrapper", std::nullopt, true});
        });
        return;
    }
    service->loadAchievements([](std::vector<plat::GameAchievement> loaded, const std::string& error) {
        if (!error.empty())
        {
            plat::Log(plat::LogLevel::Warning, "Failed to load achievements %s", error.c_str());
            CallGameCenterCallback({"AchievementCallbackWrapper", std::nullopt, true});
            return;
        }
        std::vector<GameCenterAchievementRecord> records;
        std::map<std::string, plat::GameAchievement> cache;
        for (size_t i = 0; i < loaded.size(); ++i)
        {
            const plat::GameAchievement& a = loaded[i];
            plat::Log(plat::LogLevel::Info, "Nr %d: %s - %d - %s", static_cast<int>(i), a.id.c_str(), a.completed() ? 1 : 0,
                      GameCenterDetail::DateText(a.lastReported).c_str());
            cache[a.id] = a;
            records.push_back({a.id, a.percentComplete, a.completed() ? 1 : 0, a.hidden ? 1 : 0, static_cast<int>(a.lastReported)});
        }
        {
            std::lock_guard<std::mutex> lock(GameCenterDetail::g_CacheLock);
            GameCenterDetail::g_Cache = std::move(cache);
        }
        GameCenterCall call{"AchievementCallbackWrapper", std::nullopt, records.empty()};
        if (!records.empty())
            call.record = std::move(records);
        CallGameCenterCallback(call);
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

void GameCenterLoadScores(const std::string& category)
{
    // All time, the first rank only.
    plat::LeaderboardQuery query;
    query.category = category;
    query.timeScope = 2;
    query.location = 1;
    query.length = 1;
    GameCenterDetail::LoadScoresWithCompletion(query, nullptr);
}

namespace GameCenterDetail
{
// The controller presented over everything presented so far.
plat::ViewController* TopViewController()
{
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    plat::ViewController* top = shell != nullptr ? shell->rootViewController() : nullptr;
    while (top != nullptr && top->presentedViewController() != nullptr)
        top = top->presentedViewController();
    return top;
}

// The achievements screen's owner: it keeps the shown controller and ends
// it when the screen is finished.
class AchievementWrapper : public plat::AchievementViewControllerDelegate
{
public:
    ~AchievementWrapper() override
    {
        if (m_AchievementsView)
            m_AchievementsView->setAchievementDelegate(nullptr);
    }
    void showAchievementsUI()
    {
        plat::LocalGameService* service = Service();
        plat::ViewController* root = TopViewController();
        if (service == nullptr || root == nullptr)
        {
            plat::Log(plat::LogLevel::Info, "achievements screen not shown: %s",
                      service == nullptr ? plat::GameServices::kUnavailableError : "no root view controller");
            return;
        }
        m_AchievementsView = std::make_shared<plat::AchievementViewController>(*service);
        m_AchievementsView->setAchievementDelegate(this);
        root->presentViewController(m_AchievementsView, true, nullptr);
    }
    // Released and cleared first, then dismissed.
    void achievementViewControllerDidFinish(plat::AchievementViewController* controller) override
    {
        std::shared_ptr<plat::ViewController> given = controller->shared_from_this();
        m_AchievementsView.reset();
        given->dismissViewControllerAnimated(true, nullptr);
    }
    plat::AchievementViewController* shown() const { return m_AchievementsView.get(); }

private:
    std::shared_ptr<plat::AchievementViewController> m_AchievementsView;
};

class LeaderboardWrapper : public plat::LeaderboardViewControllerDelegate
{
public:
    ~LeaderboardWrapper() override
    {
        if (m_LeaderboardController)
            m_LeaderboardController->setLeaderboardDelegate(nullptr);
    }
    void showLeaderboardUI(const std::optional<std::string>& category, int timeScope)
    {
        plat::LocalGameService* service = Service();
        plat::ViewController* root = TopViewController();
        if (service == nullptr || root == nullptr)
        {
            plat::Log(plat::LogLevel::Info, "leaderboard screen not shown: %s",
                      service == nullptr ? plat::GameServices::kUnavailableError : "no root view controller");
            return;
        }
        m_LeaderboardController = std::make_shared<plat::LeaderboardViewController>(*service);
        m_LeaderboardController->setLeaderboardDelegate(this);
        if (category)
        {
            m_LeaderboardController->setCategory(*category);
            m_LeaderboardController->setTimeScope(timeScope);
        }
        root->presentViewController(m_LeaderboardController, true, nullptr);
    }
    // Dismissed first, then released and cleared.
    void leaderboardViewControllerDidFinish(plat::LeaderboardViewController* controller) override
    {
        std::shared_ptr<plat::ViewController> given = controller->shared_from_this();
        given->dismissViewControllerAnimated(true, nullptr);
        m_LeaderboardController.reset();
    }
    plat::LeaderboardViewController* shown() const { return m_LeaderboardController.get(); }

private:
    std::shared_ptr<plat::LeaderboardViewController> m_LeaderboardController;
};

// Made on first use; main thread only.
std::unique_ptr<AchievementWrapper> g_Achievements;
std::unique_ptr<LeaderboardWrapper> g_Leaderboards;
} // namespace GameCenterDetail

void GameCenterShowAchievementsUI()
{
    if (!GameCenterDetail::g_Achievements)
        GameCenterDetail::g_Achievements = std::make_unique<GameCenterDetail::AchievementWrapper>();
    GameCenterDetail::g_Achievements->showAchievementsUI();
}

void GameCenterShowLeaderboardUI(const std::optional<std::string>& category, int timeScope)
{
    if (!GameCenterDetail::g_Leaderboards)
        GameCenterDetail::g_Leaderboards = std::make_unique<GameCenterDetail::LeaderboardWrapper>();
    GameCenterDetail::g_Leaderboards->showLeaderboardUI(category, timeScope);
}

plat::ViewController* GameCenterShownScreen()
{
    using namespace GameCenterDetail;
    if (g_Achievements && g_Achievements->shown())
        return g_Achievements->shown();
    if (g_Leaderboards && g_Leaderboards->shown())
        return g_Leaderboards->shown();
    return nullptr;
}

void GcLeaderboardHandle::loadScores(const std::string& category, int rangeLocation, int rangeLength, int playerScope,
                                     int timeScope)
{
    m_Category = category;
    m_Players.clear();
    m_TimeScope = timeScope;
    m_PlayerScope = playerScope;
    m_RangeLocation = rangeLocation;
    m_RangeLength = rangeLength;
    load();
}

void GcLeaderboardHandle::loadScoresWithUsers(const std::string& category, int timeScope, const std::vector<std::string>& userIds)
{
    m_Players = userIds;
    // For given players: ranks 1 to 10 in the global scope.
    m_Category = category;
    m_TimeScope = timeScope;
    m_PlayerScope = 0;
    m_RangeLocation = 1;
    m_RangeLength = 10;
    load();
}

GcLeaderboardHandle::GcLeaderboardHandle()
{
    std::lock_guard<std::mutex> lock(GameCenterDetail::g_BoardsLock);
    GameCenterDetail::g_LiveBoards[this] = GameCenterDetail::g_NextBoardSerial++;
}

GcLeaderboardHandle::~GcLeaderboardHandle()
{
    std::lock_guard<std::mutex> lock(GameCenterDetail::g_BoardsLock);
    GameCenterDetail::g_LiveBoards.erase(this);
}

bool GcLeaderboardHandle::loading() const { return m_State && m_State->loading; }

void GcLeaderboardHandle::load()
{
    m_State = std::make_shared<GameCenterDetail::BoardState>();
    m_State->owner = this;
    m_State->loading = true;
    plat::LeaderboardQuery query;
    query.category = m_Category;
    query.players = m_Players;
    query.timeScope = m_TimeScope;
    query.playerScope = m_PlayerScope;
    query.location = m_RangeLocation;
    query.length = m_RangeLength;
    GameCenterDetail::LoadScoresWithCompletion(query, m_State);
}

void ResetGameCenter()
{
    GameCenterDetail::g_Achievements.reset();
    GameCenterDetail::g_Leaderboards.reset();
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
