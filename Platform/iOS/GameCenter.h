// The native side of the engine's social platform over the platform's game
// services: authentication and the local player, friends and other players,
// achievement descriptions, achievements and their progress, scores and
// leaderboards, and the achievement and leaderboard screens. Answers reach
// the scripts through a sink, by method name: some at once, the rest through
// a queue of which at most one entry is delivered per frame, at the end of
// the player loop. Requests are made on the main thread.
#pragma once

#include "Runtime/Core/Platform/GameCenterCall.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using GameCenterSink = std::function<void(const GameCenterCall&)>;
// The scripting side's receiver (none: calls are dropped).
void SetGameCenterSink(GameCenterSink sink);

// -1000 stands for a call without argument.
constexpr int kGameCenterNoArgument = -1000;
void CallGameCenterCallback(const GameCenterCall& call);
void QueueGameCenterCallback(const char* name, int argument = kGameCenterNoArgument);
// Delivers the queue's front entry, if any (the end of every player loop).
void DispatchGameCenterCallbacks();
size_t GameCenterQueuedCount();

void GameCenterAuthenticate();
bool GameCenterAuthenticated();
std::string GameCenterUserName();
std::string GameCenterUserID();
bool GameCenterUnderage();
// The local player's picture file as the last authentication loaded it;
// false when there is none (not authenticated, or the placeholder stands in).
bool GameCenterLocalImage(std::vector<uint8_t>& png);
void GameCenterLoadFriends();
void GameCenterLoadUsers(const std::vector<std::string>& userIds);
void GameCenterLoadAchievementDescriptions();
void GameCenterLoadAchievements();
void GameCenterReportProgress(const std::string& identifier, double progress);
void GameCenterResetAllAchievements();
void GameCenterShowDefaultAchievementBanner(bool show);
bool GameCenterDefaultAchievementBanner();
void GameCenterReportScore(int64_t score, const std::string& category);
void GameCenterLoadScores(const std::string& category);
void GameCenterShowAchievementsUI();
// The service's screens, presented over the root view controller (and what
// it presents); a tap on "Done" or Escape ends them.
void GameCenterShowLeaderboardUI(const std::optional<std::string>& category, int timeScope);
namespace plat
{
class ViewController;
}
// The screen shown now and not yet finished, or null.
plat::ViewController* GameCenterShownScreen();

namespace GameCenterDetail
{
struct BoardState;
}

// A leaderboard load owned by a script object: on success the object gets
// "SetScores", "SetLocalScore" (when the local player has a score),
// "SetMaxRange" and "SetTitle", then the platform class
// "LeaderboardCallbackWrapper". Calls for a handle released meanwhile are
// dropped. May be released on any thread.
class GcLeaderboardHandle
{
public:
    GcLeaderboardHandle();
    ~GcLeaderboardHandle();
    GcLeaderboardHandle(const GcLeaderboardHandle&) = delete;
    GcLeaderboardHandle& operator=(const GcLeaderboardHandle&) = delete;

    void loadScores(const std::string& category, int rangeLocation, int rangeLength, int playerScope, int timeScope);
    void loadScoresWithUsers(const std::string& category, int timeScope, const std::vector<std::string>& userIds);
    bool loading() const;

    const std::string& category() const { return m_Category; }
    int rangeLocation() const { return m_RangeLocation; }
    int rangeLength() const { return m_RangeLength; }
    int playerScope() const { return m_PlayerScope; }
    int timeScope() const { return m_TimeScope; }

private:
    void load();

    std::string m_Category;
    std::vector<std::string> m_Players;
    int m_RangeLocation = 1, m_RangeLength = 10, m_PlayerScope = 0, m_TimeScope = 2;
    // Shared with the pending completion, which may outlive the handle.
    std::shared_ptr<GameCenterDetail::BoardState> m_State;
};

// Back to the start-up state (tests).
void ResetGameCenter();
