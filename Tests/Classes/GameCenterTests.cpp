// The social platform on a system without game services, through the
// running shell: every request is answered, queued answers arrive one per
// frame in order, and a callback that queues again does not block.
#include "Platform/iOS/GameCenter.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Social/GameServiceScreens.h"
#include "PlatformKit/Social/LocalGameService.h"
#include "PlatformKit/Views/Controls.h"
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

// The records of a described service: friends and other players with their
// pictures, achievement descriptions with images, leaderboards with scores.
class GameCenterRecords : public GameCenterLocal
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GameCenterLocal::SetUp());
        std::ofstream(folder / "description.json") << R"({
          "local_player": {"id": "G:1", "alias": "Ann", "picture": "ann.png", "friends": ["G:2", "G:3"]},
          "players": [{"id": "G:2", "alias": "Bob", "picture": "bob.png"},
                      {"id": "G:3", "alias": "Cid", "picture": "lost.png"},
                      {"id": "G:4", "alias": "Dee"}],
          "achievements": [{"id": "first.win", "title": "First win", "achieved": "Won", "unachieved": "Win once",
                            "points": 10, "image": "win.png"},
                           {"id": "ten.wins", "title": "Ten wins", "hidden": true, "points": 50}],
          "leaderboards": [{"id": "arena", "title": "Arena"}],
          "scores": [{"leaderboard": "arena", "player": "G:2", "value": 300, "date": 86400},
                     {"leaderboard": "arena", "player": "G:2", "value": 200, "date": 90000},
                     {"leaderboard": "arena", "player": "G:4", "value": 7, "date": 86400}]})";
        std::ofstream(folder / "bob.png", std::ios::binary) << "PNG-of-bob";
        std::ofstream(folder / "win.png", std::ios::binary) << "PNG-of-win";
        GameCenterAuthenticate();
        settle(1);
        calls.clear();
    }
    // Settles until the queue is empty: the service's answers, then one
    // queued answer per frame.
    void settleAll()
    {
        for (int i = 0; i < 20 && (i == 0 || GameCenterQueuedCount() > 0); ++i)
            settle(1);
    }
    static GameCenterCall Record(const char* name, int index, GameCenterCall::Record record)
    {
        GameCenterCall call{name, index, false};
        call.record = std::move(record);
        return call;
    }
    static GameCenterImage Picture(const char* bytes)
    {
        const std::string text(bytes);
        return {false, std::vector<uint8_t>(text.begin(), text.end())};
    }
};

TEST_F(GameCenterRecords, FriendsAndUsersArriveWithTheirPicturesThenTheTrigger)
{
    GameCenterLoadFriends();
    settleAll();
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{
                         With("ClearFriends", 2),
                         Record("SetFriends", 0, GameCenterUserRecord{"Bob", "G:2", 1}),
                         Record("SetFriends", 1, GameCenterUserRecord{"Cid", "G:3", 1}),
                         Record("SetFriendImage", 0, Picture("PNG-of-bob")),
                         // The picture that cannot be read: the placeholder.
                         Record("SetFriendImage", 1, GameCenterImage{true, {}}),
                         With("TriggerFriendsCallbackWrapper", 1),
                     }));

    // Other players: unknown ids are left out; a player without a picture
    // still answers with the placeholder. An empty list: the trigger only.
    calls.clear();
    GameCenterLoadUsers({"G:4", "nobody", "G:2"});
    settleAll();
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{
                         With("ClearUsers", 2),
                         Record("SetUser", 0, GameCenterUserRecord{"Dee", "G:4", 0}),
                         Record("SetUser", 1, GameCenterUserRecord{"Bob", "G:2", 1}),
                         Record("SetUserImage", 0, GameCenterImage{true, {}}),
                         Record("SetUserImage", 1, Picture("PNG-of-bob")),
                         Without("TriggerUsersCallbackWrapper"),
                     }));
    calls.clear();
    GameCenterLoadUsers({});
    settleAll();
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{Without("TriggerUsersCallbackWrapper")}));

    // Two loads at once each end with their own trigger, after their own
    // pictures.
    calls.clear();
    GameCenterLoadUsers({"G:2"});
    GameCenterLoadFriends();
    settleAll();
    std::vector<std::string> names;
    for (const GameCenterCall& call : calls)
        names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ClearUsers", "SetUser", "SetUserImage", "TriggerUsersCallbackWrapper",
                                               "ClearFriends", "SetFriends", "SetFriends", "SetFriendImage",
                                               "SetFriendImage", "TriggerFriendsCallbackWrapper"}));
}

TEST_F(GameCenterRecords, DescriptionsComeWithTheirImagesAndAchievementsFillTheCache)
{
    GameCenterLoadAchievementDescriptions();
    settleAll();
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{
                         With("ClearAchievementDescriptions", 2),
                         Record("SetAchievementDescription", 0,
                                GameCenterDescriptionRecord{"first.win", "First win", "Won", "Win once", 0, 10}),
                         Record("SetAchievementDescription", 1,
                                GameCenterDescriptionRecord{"ten.wins", "Ten wins", "", "", 1, 50}),
                         // Only the image that loaded.
                         Record("SetAchievementDescriptionImage", 0, Picture("PNG-of-win")),
                         Without("TriggerAchievementDescriptionCallback"),
                     }));

    // Nothing reported yet: an empty array.
    calls.clear();
    GameCenterLoadAchievements();
    settleAll();
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{EmptyArray("AchievementCallbackWrapper")}));

    GameCenterReportProgress("ten.wins", 60);
    settleAll();
    calls.clear();
    GameCenterLoadAchievements();
    settleAll();
    ASSERT_EQ(calls.size(), 1u);
    const auto* loaded = std::get_if<std::vector<GameCenterAchievementRecord>>(&calls[0].record);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->size(), 1u);
    EXPECT_EQ((*loaded)[0].identifier, "ten.wins");
    EXPECT_EQ((*loaded)[0].percentCompleted, 60);
    EXPECT_EQ((*loaded)[0].completed, 0);
    EXPECT_EQ((*loaded)[0].hidden, 1);
    EXPECT_NEAR((*loaded)[0].lastReportedDate, static_cast<double>(time(nullptr)), 60);

    // The load replaced the cache: a lower report is not sent.
    calls.clear();
    GameCenterReportProgress("ten.wins", 55);
    settleAll();
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{With("ProgressCallbackWrapper", 0)}));
}

TEST_F(GameCenterRecords, ScoreLoadsFillTheirRecordsAndTheBoardObject)
{
    const int64_t big = (int64_t(3) << 32) + 0x80000005LL;
    GameCenterReportScore(big, "arena");
    settleAll();
    calls.clear();

    // The platform's load: the first rank only.
    GameCenterLoadScores("arena");
    settleAll();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "ScoreLoaderCallbackWrapper");
    const auto* top = std::get_if<std::vector<GameCenterScoreRecord>>(&calls[0].record);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->size(), 1u);
    EXPECT_EQ((*top)[0].valueLow, static_cast<int32_t>(0x80000005u));
    EXPECT_EQ((*top)[0].valueHigh, 3);
    EXPECT_EQ((*top)[0].playerID, "G:1");
    EXPECT_EQ((*top)[0].formattedValue, std::to_string(big));
    EXPECT_EQ((*top)[0].rank, 1);

    // A board object's load: its scores, its local score, range and title
    // at once, then the platform's answer through the queue.
    calls.clear();
    GcLeaderboardHandle board;
    board.loadScores("arena", 2, 5, 0, 2);
    // The service answers on its own thread, maybe before the next line
    // runs: only the end of the load can be checked without a race.
    plat::LocalGameService::shared()->drain();
    EXPECT_FALSE(board.loading());
    shell.tick(1);
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].name, "SetScores");
    EXPECT_EQ(calls[0].owner, &board);
    const auto& page = std::get<std::vector<GameCenterScoreRecord>>(calls[0].record);
    ASSERT_EQ(page.size(), 2u) << "ranks 2 and 3 of 3: each player's best";
    EXPECT_EQ(page[0], (GameCenterScoreRecord{"arena", 300, 0, 86400, "300", "G:2", 2}));
    EXPECT_EQ(page[1], (GameCenterScoreRecord{"arena", 7, 0, 86400, "7", "G:4", 3}));
    EXPECT_EQ(calls[1].name, "SetLocalScore");
    EXPECT_EQ(std::get<GameCenterScoreRecord>(calls[1].record).rank, 1);
    EXPECT_EQ(calls[2].name, "SetMaxRange");
    EXPECT_EQ(std::get<uint32_t>(calls[2].record), 3u);
    EXPECT_EQ(calls[3].name, "SetTitle");
    EXPECT_EQ(std::get<std::string>(calls[3].record), "Arena");
    EXPECT_EQ(calls[4], With("LeaderboardCallbackWrapper", 1)) << "queued behind the at-once calls";

    // For given players: ranks 1 to 10 of theirs; the friends' scope leaves
    // out players who are not friends.
    calls.clear();
    board.loadScoresWithUsers("arena", 2, {"G:4"});
    settleAll();
    EXPECT_EQ(std::get<std::vector<GameCenterScoreRecord>>(calls[0].record).size(), 1u);
    EXPECT_EQ(calls[1].name, "SetMaxRange") << "the local player is not among them";
    calls.clear();
    board.loadScores("arena", 1, 10, 1, 2);
    settleAll();
    EXPECT_EQ(std::get<uint32_t>(calls[2].record), 2u);

    // An unknown board fails; the platform's load gets an empty array (kept
    // behind the queued answer made before it). A board released before
    // its answer gets no calls.
    calls.clear();
    board.loadScores("nowhere", 1, 10, 0, 2);
    GameCenterLoadScores("nowhere");
    {
        GcLeaderboardHandle gone;
        gone.loadScores("arena", 1, 10, 0, 2);
        plat::LocalGameService::shared()->drain();
    }
    settleAll();
    EXPECT_EQ(calls, (std::vector<GameCenterCall>{With("LeaderboardCallbackWrapper", 0),
                                                  EmptyArray("ScoreLoaderCallbackWrapper"),
                                                  With("LeaderboardCallbackWrapper", 1)}));
}

// The service's two screens over the running shell: presented from the
// root view controller with what the service holds, ended by a tap on
// "Done" or by Escape.
TEST_F(GameCenterRecords, TheScreensListTheServiceAndEndByATapOrEscape)
{
    GameCenterReportProgress("first.win", 40);
    GameCenterReportScore(500, "arena");
    settleAll();
    plat::ViewController* root = shell.controller().rootViewController();
    ASSERT_NE(root, nullptr);

    // The screen asks the service when it is shown; its lines come once the
    // service has answered and the frame after has delivered the answer.
    GameCenterShowAchievementsUI();
    auto* screen = dynamic_cast<plat::GameServiceScreen*>(GameCenterShownScreen());
    ASSERT_NE(screen, nullptr);
    settle(1);
    ASSERT_TRUE(shell.tickUntil([&] { return screen->appeared() && !screen->rows().empty(); }, 120));
    EXPECT_EQ(root->presentedViewController(), screen);
    // The hidden achievement with no progress is left out.
    EXPECT_EQ(screen->rows(), (std::vector<std::string>{"First win  40%"}));
    const plat::Rect done = screen->doneButton()->frame();
    shell.touches().begin(5, {done.origin.x + 30, done.origin.y + 15}).end(5);
    EXPECT_EQ(GameCenterShownScreen(), nullptr) << "released at once";
    EXPECT_TRUE(shell.tickUntil([&] { return root->presentedViewController() == nullptr; }, 120)) << "dismissed";

    GameCenterShowLeaderboardUI(std::string("arena"), 2);
    screen = dynamic_cast<plat::GameServiceScreen*>(GameCenterShownScreen());
    ASSERT_NE(screen, nullptr);
    settle(1);
    ASSERT_TRUE(shell.tickUntil([&] { return screen->appeared() && !screen->rows().empty(); }, 120));
    EXPECT_EQ(screen->title(), "Arena");
    EXPECT_EQ(screen->rows(), (std::vector<std::string>{"1.  Ann  500", "2.  Bob  300", "3.  Dee  7"}));
    shell.app().sendKey(65, true); // other keys pass
    shell.app().sendKey(65, false);
    EXPECT_EQ(GameCenterShownScreen(), screen);
    shell.app().sendKey(27, true);
    shell.app().sendKey(27, false);
    EXPECT_EQ(GameCenterShownScreen(), nullptr);
    EXPECT_TRUE(shell.tickUntil([&] { return root->presentedViewController() == nullptr; }, 120)) << "dismissed";
    // Escape is the game's again.
    shell.app().sendKey(27, true);
    shell.app().sendKey(27, false);

    // Without the service nothing is presented.
    ResetGameCenter();
    std::filesystem::remove(folder / "description.json");
    GameCenterShowLeaderboardUI(std::nullopt, 2);
    EXPECT_EQ(GameCenterShownScreen(), nullptr);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The description is outside input: entries of the wrong kind are left out
// and the rest still count; a picture name that leaves the folder is not
// read (the placeholder answers).
TEST_F(GameCenterLocal, ADescriptionsBadEntriesAreLeftOut)
{
    std::ofstream(folder / "description.json") << R"({
      "local_player": {"id": "G:1", "alias": 7, "friends": [1, null, "", "G:2", {"id": "G:3"}]},
      "players": [5, {"alias": "no id"}, {"id": "G:2", "alias": "Bob", "picture": "../GameServices/description.json"}],
      "achievements": [{"id": "a", "points": "ten"}, {"id": "b", "points": 99999999999}, "c"],
      "leaderboards": {"id": "arena"},
      "scores": [{"leaderboard": "arena", "player": "G:2", "value": "300"}]})";
    ResetGameCenter();
    SetGameCenterSink([this](const GameCenterCall& call) { calls.push_back(call); });
    EXPECT_EQ(GameCenterUserName(), "") << "an alias that is not text";
    GameCenterAuthenticate();
    settle(1);
    calls.clear();
    auto answers = [this](void (*request)()) {
        calls.clear();
        request();
        for (int i = 0; i < 10; ++i)
            settle(1);
        return calls;
    };
    auto with = [](const char* name, int index, GameCenterCall::Record record) {
        GameCenterCall c{name, index, false};
        c.record = std::move(record);
        return c;
    };
    EXPECT_EQ(answers(&GameCenterLoadFriends),
              (std::vector<GameCenterCall>{With("ClearFriends", 1), with("SetFriends", 0, GameCenterUserRecord{"Bob", "G:2", 1}),
                                           with("SetFriendImage", 0, GameCenterImage{true, {}}),
                                           With("TriggerFriendsCallbackWrapper", 1)}));
    EXPECT_EQ(answers(&GameCenterLoadAchievementDescriptions),
              (std::vector<GameCenterCall>{With("ClearAchievementDescriptions", 2),
                                           with("SetAchievementDescription", 0, GameCenterDescriptionRecord{"a", "", "", "", 0, 0}),
                                           with("SetAchievementDescription", 1, GameCenterDescriptionRecord{"b", "", "", "", 0, INT32_MAX}),
                                           Without("TriggerAchievementDescriptionCallback")}));
    // No leaderboards: the load fails.
    EXPECT_EQ(answers([] { GameCenterLoadScores("arena"); }),
              (std::vector<GameCenterCall>{EmptyArray("ScoreLoaderCallbackWrapper")}));
}
