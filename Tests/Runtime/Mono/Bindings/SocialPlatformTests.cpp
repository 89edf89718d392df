// The social API as scripts use it: the service's platform over the player
// layer (which has no service here, so every request is answered with the
// failure or an empty answer), the same platform over a signed-in stand-in
// that answers the way the service layer does, the records and the active
// platform they forward to, and the in-memory platform.
#include "Platform/iOS/GameCenter.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Runtime/Core/Platform/ScriptPlatformServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <string>
#include <vector>

namespace SocialPlatformTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "SocialCalls";

    // A signed-in player whose answers wait until the test sends them.
    class SignedInServices : public ScriptPlatformServices
    {
    public:
        // What the opaque handle of a board load points to. A test clears the flag to play the
        // moment the service finishes.
        struct Request
        {
            bool loading = true;
        };

        bool GameCenterAuthenticated() override { return true; }
        std::string GameCenterUserName() override { return "Ada"; }
        std::string GameCenterUserID() override { return "G:1"; }
        bool GameCenterUnderage() override { return true; }
        // Answered inside the call itself, so signing in completes without a frame. The other
        // requests are only logged or ignored until a test calls Send.
        void GameCenterAuthenticate() override { Answer({"AuthenticateCallbackWrapper", 1}); }
        void GameCenterLoadFriends() override {}
        void GameCenterLoadAchievements() override { log += "achievements;"; }
        void GameCenterLoadAchievementDescriptions() override {}
        void GameCenterLoadScores(const std::string& category) override { log += "top " + category + ";"; }
        // The log keeps the arguments in the order of the signature: "board arena 5 20 1 1;" is a
        // load from 5, 20 entries, player scope 1, time scope 1.
        void* GameCenterLoadLeaderboard(const std::string& category, int from, int count, int playerScope,
            int timeScope) override
        {
            log += "board " + category + " " + std::to_string(from) + " " + std::to_string(count) + " " +
                std::to_string(playerScope) + " " + std::to_string(timeScope) + ";";
            requests.push_back(new Request());
            return requests.back();
        }
        // A load for named users has no range and no player scope, so its log entry holds the time
        // scope and then the ids: "players arena 1 p1 p2;".
        void* GameCenterLoadLeaderboardForUsers(const std::string& category, int timeScope,
            const std::vector<std::string>& ids) override
        {
            log += "players " + category + " " + std::to_string(timeScope);
            for (const std::string& id : ids)
                log += " " + id;
            log += ";";
            requests.push_back(new Request());
            return requests.back();
        }
        bool GameCenterLeaderboardLoading(void* request) override
        {
            // A null handle counts as not loading. The cast relies on the handle being a Request
            // pointer that one of the two load calls returned.
            return request != nullptr && static_cast<Request*>(request)->loading;
        }
        void GameCenterReleaseLeaderboard(void* request) override
        {
            // The vector still holds the pointer after the delete, so once a board is released a
            // test may use the vector's size but not that element.
            ++released;
            delete static_cast<Request*>(request);
        }

        static void Send(const GameCenterCall& call) { Answer(call); }

        std::string log;
        std::vector<Request*> requests;
        int released = 0;
    };

    class SocialApiTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            // A fatal failure in a called function ends only that function. The macro ends this
            // one too, so no script is called on a runtime that did not start.
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            ResetGameCenter();
            RegisterScriptPlatformServicesIOS();
            Call(kCalls, "Reset");
        }
        void TearDown() override
        {
            // GoogleTest runs TearDown even after SetUp failed fatally, and without a runtime the
            // script call below could not be made.
            if (MonoTestRuntime::StartFailed())
                return;
            // The scripts let go of their state first, while the services they were using are
            // still registered.
            Call(kCalls, "Reset");
            UnregisterScriptPlatformServicesIOS();
            ResetGameCenter();
            BindingTest::TearDown();
        }
    };

    class SignedInSocialApiTest : public SocialApiTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(SocialApiTest::SetUp());
            SetScriptPlatformServices(&m_Services);
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            Call(kCalls, "Reset"); // releases the requests while the stand-in is in place
            SocialApiTest::TearDown();
        }
        SignedInServices m_Services;
    };
}

using SocialPlatformTestsDetail::SignedInSocialApiTest;
using SocialPlatformTestsDetail::SocialApiTest;

// No request is left waiting: each answers once, at once or after one frame.
TEST_F(SocialApiTest, EveryRequestWithoutTheServiceIsAnsweredWithTheFailureOrNothingFound)
{
    using namespace SocialPlatformTestsDetail;
    LogCapture log;
    EXPECT_EQ(CallText(kCalls, "RequestsWithoutService"),
        "auth False False;friends False 0;achievements 0;descriptions 0;progress False;score False;scores 0;users 0;"
        "board False;loading False;");
    EXPECT_TRUE(log.Contains("Must authenticate first")) << log.Text();
    // Answers are addressed to managed methods by name, so this checks that no name was without
    // its method.
    EXPECT_FALSE(log.Contains("Couldn't call method")) << log.Text();
    // The reset goes through the player layer's queue, delivered at a frame's end.
    EXPECT_EQ(GameCenterQueuedCount(), 1u);
    // The reset's answer is the one queued call. It reaches the script only here, which is why the
    // log is read after the dispatch and the count then drops from 1 to 0.
    DispatchGameCenterCallbacks();
    EXPECT_EQ(CallText(kCalls, "TakeLog"), "reset False;");
    EXPECT_EQ(GameCenterQueuedCount(), 0u);
}

TEST_F(SignedInSocialApiTest, SigningInFillsTheLocalUserFromTheService)
{
    using namespace SocialPlatformTestsDetail;
    EXPECT_EQ(CallText(kCalls, "SignIn"), "Ada|G:1|True|True|True|auth True;");
    // The stand-in has no picture: a 76 x 76 placeholder without mipmaps,
    // a new one at each sign-in.
    Texture2D* first = ResolveNativeObject<Texture2D>(Call(kCalls, "LocalUserImage"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetDataWidth(), 76);
    EXPECT_EQ(first->GetDataHeight(), 76);
    EXPECT_FALSE(first->HasMipMap());
    // Only the address of the first picture is used from here on; the object itself is not read
    // again after the second sign-in.
    CallText(kCalls, "SignIn");
    EXPECT_NE(ResolveNativeObject<Texture2D>(Call(kCalls, "LocalUserImage")), first);
}

TEST_F(SignedInSocialApiTest, AnswersGoToTheNewestRequestOfTheirKind)
{
    using namespace SocialPlatformTestsDetail;
    // An answer names its callback but not the request it belongs to. The second load takes over
    // the callback, so both answers arrive at "second" and the first load's callback is never
    // called.
    Call(kCalls, "LoadAchievementsTwice");
    EXPECT_EQ(m_Services.log, "achievements;achievements;");
    SignedInServices::Send({"AchievementCallbackWrapper", std::nullopt, true});
    SignedInServices::Send({"AchievementCallbackWrapper", std::nullopt, true});
    EXPECT_EQ(CallText(kCalls, "TakeLog"), "second 0;second 0;");
}

TEST_F(SignedInSocialApiTest, FriendListsFollowTheClearSetTriggerSequence)
{
    using namespace SocialPlatformTestsDetail;
    LogCapture log;
    // Four sequences in a row: a failure leaves the list empty, a success fills it with two
    // friends, a second list of the same length replaces Bob with Cid, and a last failure keeps
    // Ann and Cid.
    EXPECT_EQ(CallText(kCalls, "FriendSequences"),
        "friends False;after failure ;"
        "friends True;loaded Ann:True,Bob:False,;"
        "friends True;same size Ann:True,Cid:True,;"
        "friends False;kept Ann:True,Cid:True,;");
    EXPECT_TRUE(log.Contains("Index number out of bounds")) << log.Text();
}

TEST_F(SignedInSocialApiTest, RecordsConvertWithUnsignedLowWordsAndDatesFrom1970)
{
    using namespace SocialPlatformTestsDetail;
    // Each value is high word * 2^32 + unsigned low word: 0 and 0x80000000 give 2147483648, 1 and
    // 0xFFFFFFFF give 8589934591, -1 and 7 give -4294967289. A signed low word would make the
    // first one negative. The date is 86400 seconds, one day, after the start of 1970.
    EXPECT_EQ(CallText(kCalls, "ScoreValues"),
        "2147483648 p1 3 1970-01-02;8589934591 p2 3 1970-01-02;-4294967289 p3 3 1970-01-02;");
    EXPECT_EQ(m_Services.log, "top arena;");
    // The time of day shows that seconds survive: 90061 seconds are one day (86400) plus 1:01:01
    // (3661).
    EXPECT_EQ(CallText(kCalls, "AchievementAnswers"),
        "win 62.5 False True 1970-01-02 01:01:01;win Winner False 25 False;");
}

TEST_F(SignedInSocialApiTest, BoardLoadsAskTheServiceAndReportItsLoadingState)
{
    using namespace SocialPlatformTestsDetail;
    // Arguments of value type are passed to managed methods by address, so each needs a variable
    // of its own.
    MonoBoolean byRange = 0, filtered = 1;
    // The loaded board reports the service's request; a board never loaded
    // is not loading.
    EXPECT_EQ(CallText(kCalls, "LoadBoard", {&byRange}), "True|False");
    EXPECT_EQ(CallText(kCalls, "LoadBoard", {&filtered}), "True|False");
    EXPECT_EQ(m_Services.log, "board arena 5 20 1 1;players arena 1 p1 p2;");
    ASSERT_EQ(m_Services.requests.size(), 2u);
    // Only the first load is finished. The two checks below then show that each board asks about
    // its own handle and not about the newest one.
    m_Services.requests[0]->loading = false;
    int32_t first = 0, second = 1;
    EXPECT_EQ(CallText(kCalls, "BoardLoading", {&first}), "False");
    EXPECT_EQ(CallText(kCalls, "BoardLoading", {&second}), "True");
    EXPECT_EQ(CallText(kCalls, "BoardResults"), "2 9 2147483648 me 40 Arena unknown_leaderboard");
    SignedInServices::Send({"LeaderboardCallbackWrapper", 1});
    EXPECT_EQ(CallText(kCalls, "TakeLog"), "board True;");
    // Resetting releases both handles, including the one still loading.
    Call(kCalls, "Reset");
    EXPECT_EQ(m_Services.released, 2);
}

TEST_F(SocialApiTest, RecordsStartAsDefaultsAndForwardToTheActivePlatformOfTheMoment)
{
    using namespace SocialPlatformTestsDetail;
    // The first line holds the records' defaults. Further down the same kinds of calls go to
    // "first" and then to "second": the active platform is looked up at each call, not kept from
    // when a record was made.
    EXPECT_EQ(CallText(kCalls, "Records"),
        "1,10,Global,AllTime,0,0,0,unknown_leaderboard;"
        "-1,1,0,0;"
        "1,Offline,False,True;"
        "False,False,True;"
        "first GetLoading;loading True;first ReportProgress win 42;first ReportScore 5 arena;"
        "second Authenticate;second LoadFriends;second LoadScores unknown_leaderboard;"
        "GameCenterPlatform True;");
}

TEST_F(SocialApiTest, InMemoryPlatformAnswersFromItsSampleDataOnceSignedIn)
{
    using namespace SocialPlatformTestsDetail;
    LogCapture log;
    // The reported 400 is appended at the end of the board but ranked 1, which moves 300 from rank
    // 1 to 2 and the others down by one. Progress below the earlier value and NaN are accepted
    // too; only an unknown id gives False.
    EXPECT_EQ(CallText(kCalls, "InMemory"),
        "early loading False;"
        "auth True True 1000;"
        "scores 300:1,255:2,55:3,10:4,;"
        "friends True 3 Online;"
        "users Sam,Fred,;"
        "progress True;progress True;lower True;nan True;unknown False;"
        "achievements Achievement02:100:True,Achievement02:20:False,Achievement02:NaN:False,;"
        "report True;report False;"
        "board True High Scores 5 300:2,255:3,55:4,10:5,400:1, local 400 400 points;"
        "loading False;"
        "again 6;");
    // Requests before signing in and unknown ids are refused with an error.
    EXPECT_TRUE(log.Contains("Must authenticate first")) << log.Text();
    EXPECT_TRUE(log.Contains("Achievement ID not found")) << log.Text();
    EXPECT_TRUE(log.Contains("Leaderboard not found")) << log.Text();

    // The sample picture: white where x AND y is above 0, gray elsewhere.
    Texture2D* image = ResolveNativeObject<Texture2D>(Call(kCalls, "LocalUserImage"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetDataWidth(), 32);
    EXPECT_EQ(image->GetDataHeight(), 32);
    struct Case
    {
        int x, y;
        float value;
    };
    // The AND is bitwise: 1 & 2 is 0, so gray, while 3 & 5 is 1, so white. In row 0 it is 0 even
    // for the last column, 31.
    for (const Case& c : {Case{0, 0, 0.5f}, Case{1, 1, 1.0f}, Case{1, 2, 0.5f}, Case{3, 5, 1.0f}, Case{31, 0, 0.5f}})
    {
        const ColorRGBA pixel = image->GetPixel(0, c.x, c.y);
        // The tolerance allows for rounding in storage: with eight bits a channel 0.5 becomes
        // 127/255 or 128/255, about 0.002 away.
        EXPECT_NEAR(pixel.r, c.value, 0.01f) << c.x << "," << c.y;
        EXPECT_NEAR(pixel.a, 1.0f, 0.01f) << c.x << "," << c.y;
    }
}
