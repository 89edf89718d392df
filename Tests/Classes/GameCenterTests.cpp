// The social platform on a system without game services, through the
// running shell: every request is answered, queued answers arrive one per
// frame in order, and a callback that queues again does not block.
#include "Platform/iOS/GameCenter.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

void PrintTo(const GameCenterCall& c, std::ostream* os)
{
    *os << c.name << (c.argument ? " " + std::to_string(*c.argument) : "") << (c.emptyArray ? " []" : "");
}

namespace
{
GameCenterCall With(const char* name, int argument) { return {name, argument, false}; }
GameCenterCall Without(const char* name) { return {name, std::nullopt, false}; }
GameCenterCall EmptyArray(const char* name) { return {name, std::nullopt, true}; }
} // namespace

class GameCenter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetGameCenter();
        SetGameCenterSink([this](const GameCenterCall& call) {
            calls.push_back(call);
            if (onCall)
                onCall(call);
        });
        ASSERT_TRUE(shell.start());
        shell.tick(1);
        calls.clear();
    }
    void TearDown() override { ResetGameCenter(); }
    ShellHarness shell;
    std::vector<GameCenterCall> calls;
    std::function<void(const GameCenterCall&)> onCall;
};

TEST_F(GameCenter, EveryRequestIsAnsweredWithTheFailureOrEmptyAnswer)
{
    GameCenterAuthenticate();
    GameCenterLoadFriends();
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{With("AuthenticateCallbackWrapper", 0), With("TriggerFriendsCallbackWrapper", 0)}));
    EXPECT_FALSE(GameCenterAuthenticated());
    EXPECT_EQ(GameCenterUserName(), "");
    EXPECT_EQ(GameCenterUserID(), "");
    EXPECT_FALSE(GameCenterUnderage());
    calls.clear();

    GameCenterLoadUsers({});
    GameCenterLoadUsers({"p1", "p2"});
    GameCenterLoadAchievementDescriptions();
    GameCenterLoadAchievements();
    GameCenterReportProgress("first.win", 50);
    GameCenterResetAllAchievements();
    GameCenterReportScore(int64_t(1) << 40, "arena");
    GameCenterLoadScores("arena");
    GcLeaderboardHandle board;
    board.loadScoresWithUsers("arena", 1, {"p1"});
    EXPECT_TRUE(board.loading());
    EXPECT_EQ(board.rangeLocation(), 1);
    EXPECT_EQ(board.rangeLength(), 10);
    EXPECT_EQ(board.playerScope(), 0);
    GameCenterShowAchievementsUI();
    GameCenterShowLeaderboardUI(std::nullopt, 2);

    shell.tick(12);
    EXPECT_FALSE(board.loading());
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{
                         // At once from the failed loads' completions, on the
                         // run loop's next pass.
                         EmptyArray("AchievementCallbackWrapper"),
                         EmptyArray("ScoreLoaderCallbackWrapper"),
                         // The queue, one per frame, in order; the empty id
                         // list gives the trigger only, no "ClearUsers".
                         Without("TriggerUsersCallbackWrapper"),
                         Without("TriggerUsersCallbackWrapper"),
                         With("ClearAchievementDescriptions", 0),
                         Without("TriggerAchievementDescriptionCallback"),
                         With("ProgressCallbackWrapper", 0),
                         With("TriggerResetAchievementCallback", 0),
                         With("ScoreCallbackWrapper", 0),
                         With("LeaderboardCallbackWrapper", 0),
                     }));
    EXPECT_EQ(GameCenterQueuedCount(), 0u);
}

TEST_F(GameCenter, QueuedAnswersArriveOnePerFrameAndACallbackMayQueueAgain)
{
    QueueGameCenterCallback("AuthenticateCallbackWrapper", 0);
    QueueGameCenterCallback("AuthenticateCallbackWrapper", 1);
    onCall = [](const GameCenterCall& call) {
        if (call == With("AuthenticateCallbackWrapper", 1))
            GameCenterLoadUsers({}); // queues at once, inside the dispatch
    };
    shell.tick(1);
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{With("AuthenticateCallbackWrapper", 0)}));
    shell.tick(1);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(GameCenterQueuedCount(), 1u);
    shell.tick(1);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2], Without("TriggerUsersCallbackWrapper"));

    // A paused player loop delivers nothing.
    QueueGameCenterCallback("ScoreCallbackWrapper", 1);
    shell.resign();
    shell.tick(3);
    EXPECT_EQ(calls.size(), 3u);
    shell.activate();
    shell.tick(2);
    EXPECT_EQ(calls.back(), With("ScoreCallbackWrapper", 1));

    GameCenterShowDefaultAchievementBanner(true);
    EXPECT_TRUE(GameCenterDefaultAchievementBanner());
}
