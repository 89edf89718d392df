// The social platform on a system without game services, through the
// running shell: every request is answered, queued answers arrive one per
// frame in order, and a callback that queues again does not block.
#include "Platform/iOS/GameCenter.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Social/LocalGameService.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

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

// Over the machine's own game service: a description file in the sandbox's
// Library/GameServices/, answers made on the service's thread and delivered
// through the queue, one per frame.
class GameCenterLocal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home = std::filesystem::path(testing::TempDir()) / ("gc-local-" + std::to_string(getpid()));
        std::filesystem::remove_all(home);
        folder = home / "Library/GameServices";
        std::filesystem::create_directories(folder);
        describe("ann.png");
        std::ofstream(folder / "ann.png", std::ios::binary) << "\x89PNG-of-ann";
        ResetGameCenter();
        ASSERT_TRUE(shell.start());
        ASSERT_TRUE(plat::Sandbox::shared().open(home.string()));
        SetGameCenterSink([this](const GameCenterCall& call) {
            calls.push_back(call);
            if (onCall)
                onCall(call);
        });
        shell.tick(1);
        calls.clear();
    }
    void TearDown() override
    {
        ResetGameCenter();
        std::filesystem::remove_all(home);
    }
    void describe(const std::string& picture)
    {
        std::ofstream(folder / "description.json")
            << R"({"local_player": {"id": "G:1", "alias": "Ann", "underage": true, "picture": ")" << picture
            << R"("}, "achievements": [{"id": "first.win"}, {"id": "ten.wins"}]})";
    }
    // The service's thread answers, then the frames deliver what it queued.
    void settle(int frames)
    {
        if (plat::LocalGameService* service = plat::LocalGameService::shared())
            service->drain();
        shell.tick(frames);
    }
    std::vector<GameCenterCall> progressAnswers(const std::vector<std::pair<const char*, double>>& reports)
    {
        std::vector<GameCenterCall> answers;
        for (const auto& [id, progress] : reports)
        {
            calls.clear();
            GameCenterReportProgress(id, progress);
            settle(2);
            answers.insert(answers.end(), calls.begin(), calls.end());
        }
        return answers;
    }

    std::filesystem::path home, folder;
    ShellHarness shell;
    std::vector<GameCenterCall> calls;
    std::function<void(const GameCenterCall&)> onCall;
};

TEST_F(GameCenterLocal, AuthenticationWaitsForThePictureAndThenAnswersAtOnce)
{
    EXPECT_EQ(GameCenterUserName(), "Ann");
    EXPECT_EQ(GameCenterUserID(), "G:1");
    EXPECT_TRUE(GameCenterUnderage());
    EXPECT_FALSE(GameCenterAuthenticated());
    GameCenterAuthenticate();
    EXPECT_TRUE(calls.empty()) << "answered on the service's thread, through the queue";
    settle(1);
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{With("AuthenticateCallbackWrapper", 1)}));
    EXPECT_TRUE(GameCenterAuthenticated());
    std::vector<uint8_t> png;
    ASSERT_TRUE(GameCenterLocalImage(png));
    EXPECT_EQ(std::string(png.begin(), png.end()), "\x89PNG-of-ann");
    GameCenterAuthenticate();
    EXPECT_EQ(calls.back(), With("AuthenticateCallbackWrapper", 1)) << "already authenticated: at once";

    // A picture that cannot be read still authenticates, with the placeholder.
    ResetGameCenter();
    SetGameCenterSink([this](const GameCenterCall& call) { calls.push_back(call); });
    describe("gone.png");
    calls.clear();
    GameCenterAuthenticate();
    settle(1);
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{With("AuthenticateCallbackWrapper", 1)}));
    EXPECT_FALSE(GameCenterLocalImage(png));
}

TEST_F(GameCenterLocal, ProgressIsReportedOnlyAboveTheStoredPercentageAndBelowAHundred)
{
    GameCenterAuthenticate();
    settle(1);
    const std::vector<GameCenterCall> answers = progressAnswers(
        {{"first.win", 50}, {"first.win", 50}, {"first.win", 40}, {"first.win", 80}, {"first.win", 100},
         {"first.win", 120}, {"unknown", 10}});
    EXPECT_EQ(answers, (std::vector<GameCenterCall>{
                           With("ProgressCallbackWrapper", 1), // new
                           With("ProgressCallbackWrapper", 0), // equal
                           With("ProgressCallbackWrapper", 0), // below
                           With("ProgressCallbackWrapper", 1), // above
                           With("ProgressCallbackWrapper", 1), // to 100
                           With("ProgressCallbackWrapper", 0), // already at 100
                           With("ProgressCallbackWrapper", 0), // the service refuses it
                       }));
    // The state file holds the report; a service started afresh loads it
    // into the cache, so the finished achievement stays finished.
    std::ifstream state(folder / "state.json");
    const nlohmann::json stored = nlohmann::json::parse(state);
    EXPECT_EQ(stored["achievements"]["first.win"]["percent"], 100);
    EXPECT_FALSE(stored["achievements"].contains("unknown"));
    ResetGameCenter();
    SetGameCenterSink([this](const GameCenterCall& call) { calls.push_back(call); });
    GameCenterAuthenticate();
    settle(1);
    EXPECT_EQ(progressAnswers({{"first.win", 90}, {"ten.wins", 10}}),
              (std::vector<GameCenterCall>{With("ProgressCallbackWrapper", 0), With("ProgressCallbackWrapper", 1)}));
    // Before authentication nothing is reported.
    ResetGameCenter();
    SetGameCenterSink([this](const GameCenterCall& call) { calls.push_back(call); });
    EXPECT_EQ(progressAnswers({{"ten.wins", 20}}), (std::vector<GameCenterCall>{With("ProgressCallbackWrapper", 0)}));
}

TEST_F(GameCenterLocal, ScoresAndResetsAnswerOnePerFrameAndACallbackMayQueueAgain)
{
    GameCenterAuthenticate();
    settle(1);
    calls.clear();
    onCall = [](const GameCenterCall& call) {
        if (call == With("ScoreCallbackWrapper", 1))
            GameCenterLoadUsers({}); // queued from inside the queue
    };
    GameCenterReportScore((int64_t(1) << 32) + 7, "arena");
    GameCenterResetAllAchievements();
    plat::LocalGameService::shared()->drain();
    EXPECT_EQ(GameCenterQueuedCount(), 2u) << "both answered in the same frame";
    shell.tick(1);
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{With("ScoreCallbackWrapper", 1)}));
    shell.tick(1);
    EXPECT_EQ(calls.back(), With("TriggerResetAchievementCallback", 1));
    shell.tick(1);
    EXPECT_EQ(calls.back(), Without("TriggerUsersCallbackWrapper"));
    EXPECT_EQ(calls.size(), 3u);
    std::ifstream state(folder / "state.json");
    const nlohmann::json stored = nlohmann::json::parse(state);
    EXPECT_EQ(stored["scores"][0]["value"].get<int64_t>(), (int64_t(1) << 32) + 7);
    EXPECT_EQ(stored["scores"][0]["player"], "G:1");
    EXPECT_TRUE(stored["achievements"].empty());

    // A damaged state file is set aside and the service still answers.
    ResetGameCenter();
    SetGameCenterSink([this](const GameCenterCall& call) { calls.push_back(call); });
    std::ofstream(folder / "state.json") << std::string(5000, '[');
    GameCenterAuthenticate();
    settle(1);
    EXPECT_TRUE(std::filesystem::exists(folder / "state.json.damaged"));
    GameCenterReportScore(3, "arena");
    settle(1);
    EXPECT_EQ(calls.back(), With("ScoreCallbackWrapper", 1));
}
