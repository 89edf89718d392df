// The Application and AsyncOperation API: the version parser, the language
// table, the URL and screenshot-name checks as plain functions; and through
// scripts the level queries and level-file resolution, platform values,
// user authorization with its operations, external calls that are only
// logged, the folders, and a log handler that logs from inside itself.
#include "Runtime/Bindings/ApplicationBindings.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Runtime/Core/Utility/UserAuthorizationManager.h"
#include "Runtime/Player/LevelLoading.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Player/RecordingServices.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace ApplicationTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "ApplicationCalls";

    using ApplicationApiTest = BindingTest;
}

using ApplicationTestsDetail::ApplicationApiTest;

TEST(ApplicationVersionParser, PacksVersionTexts)
{
    struct Case
    {
        const char* text;
        uint32_t packed;
    };
    const Case cases[] = {
        { "4.6.1f1", 0x04618001u },
        { "4.6.1", 0x04618000u },
        { "", 0u },
        { "1.6.0", 0x01608000u },
        { "10.2.3b45", 0x10236045u },
        // A second character 9 is not a second digit: it is the release kind.
        { "19", 0x01000000u },
        { "3.5.2p123", 0x0352A123u },
        { "4.6.1x9", 0x04610009u },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumericNuvraVersion(c.text), c.packed) << '"' << c.text << '"';
}

TEST(ApplicationOutsideInput, ScreenshotNamesAreChecked)
{
    struct Case
    {
        const char* text;
        bool accepted;
    };
    const Case names[] = {
        { "shot.png", true }, { "shots/one.png", true }, { "a..b.png", true }, { "/tmp/shot.png", false },
        { "../shot.png", false }, { "shots/../../x.png", false }, { "..", false }, { "", false }, { "a\tb", false },
    };
    for (const Case& c : names)
        EXPECT_EQ(IsSafeScreenshotName(c.text), c.accepted) << c.text;
}

TEST_F(ApplicationApiTest, PlatformAndLevelQueries)
{
    using namespace ApplicationTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Platform"), "8|True|False|False|False|4.6.1f1");
    EXPECT_EQ(Unbox<int>(Call(kCalls, "TargetFrameRate")), -1);
    GetLevelState().buildLevels = { "Levels/Menu.level", "Levels/Battle.level" };
    int before = -1;
    int count = 2;
    int first = 0;
    EXPECT_EQ(CallText(kCalls, "StreamProgress", { &before, Managed("anything") }), "0|1|False");
    EXPECT_EQ(CallText(kCalls, "StreamProgress", { &count, Managed("") }), "0|1|False");
    EXPECT_EQ(CallText(kCalls, "StreamProgress", { &first, Managed("Menu") }), "1|1|True");
    GetLevelState().buildLevels.clear();
}

TEST_F(ApplicationApiTest, LevelNamesResolveWithoutCaseAndUnknownOnesAreReported)
{
    using namespace ApplicationTestsDetail;
    const std::string folder = MonoTestRuntime::Get().DataFolder();
    const std::string level = folder + "/Battle.level";
    ASSERT_TRUE(WriteBytesToFile("x", 1, level));
    GetLevelState().buildLevels = { folder + "/Menu.level", level };
    std::string path;
    std::string shared;
    int index = 0;
    for (const char* name : { "BATTLE", "battle" })
    {
        ASSERT_TRUE(PrepareLevelFiles(name, -1, path, shared, index)) << name;
        EXPECT_EQ(index, 1);
        EXPECT_EQ(path, level);
        EXPECT_EQ(shared, "sharedassets1.assets");
    }

    LogCapture log;
    EXPECT_EQ(Call(kCalls, "LoadByName", { Managed("Nowhere") }), nullptr);
    EXPECT_TRUE(log.Contains("Level 'Nowhere' (-1) couldn't be loaded because it has not been added to the build settings.\n"
                             "To add a level to the build settings use the menu File->Build Settings..."))
        << log.Text();
    // A listed level whose file is missing is reported the same way.
    log.Clear();
    int missing = 0;
    Call(kCalls, "LoadByIndex", { &missing });
    EXPECT_TRUE(log.Contains("Level '' (0) couldn't be loaded because it has not been added to the build settings.")) << log.Text();
    GetLevelState().buildLevels.clear();
    std::remove(level.c_str());
}

TEST_F(ApplicationApiTest, UserAuthorizationRequestsAndReplies)
{
    using namespace ApplicationTestsDetail;
    // A screen the dialog's window fits on, so it leaves the request open.
    if (GetScreenManagerPtr() == nullptr)
        InitScreenManager();
    GetScreenManagerPtr()->SetScreenSize(1024, 768);
    int both = 3;
    int webCam = 1;
    int other = 4;
    EXPECT_TRUE(Unbox<MonoBoolean>(Call(kCalls, "Has", { &both })));
    // Granted modes answer with an operation that is already done.
    MonoObject* granted = Call(kCalls, "Request", { &webCam });
    EXPECT_EQ(CallText(kCalls, "Describe", { granted }), "True|0|0|True");
    UserAuthorizationManager& manager = GetUserAuthorizationManager();
    EXPECT_EQ(manager.UpdateDialog(), nullptr) << "no dialog without an open request";

    MonoObject* pending = Call(kCalls, "Request", { &other });
    EXPECT_EQ(CallText(kCalls, "Describe", { pending }), "False|0|0|True");
    EXPECT_EQ(Unbox<int>(Call(kCalls, "RequestedMode")), 4);
    // The GUI pass brings up one hidden dialog while the request is open.
    Component* dialog = manager.UpdateDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog, manager.UpdateDialog());
    EXPECT_EQ(static_cast<MonoBehaviour*>(dialog)->GetScriptFullClassName(), "NuvraEngine.UserAuthorizationDialog");
    const int dialogObject = manager.GetDialogInstanceID();
    EXPECT_EQ(dialog->GetGameObject().GetHideFlags(), 1);
    EXPECT_STREQ(dialog->GetGameObject().GetName(), "");
    {
        LogCapture log;
        MonoObject* second = Call(kCalls, "Request", { &other });
        EXPECT_TRUE(log.Contains("A RequestUserAuthorization is already pending.")) << log.Text();
        EXPECT_EQ(CallText(kCalls, "Describe", { second }), "True|0|0|True");
    }
    {
        LogCapture log;
        int negative = -3;
        EXPECT_EQ(Unbox<int>(Call(kCalls, "SetPriority", { pending, &negative })), 0);
        EXPECT_TRUE(log.Contains("Priority can't be set to negative value")) << log.Text();
    }
    MonoBoolean yes = 1;
    Call(kCalls, "Reply", { &yes });
    EXPECT_EQ(CallText(kCalls, "Describe", { pending }), "True|0|0|True");
    EXPECT_EQ(Unbox<int>(Call(kCalls, "RequestedMode")), 0);
    EXPECT_TRUE(Unbox<MonoBoolean>(Call(kCalls, "Has", { &other })));
    EXPECT_EQ(manager.UpdateDialog(), nullptr);
    EXPECT_EQ(InstanceIDToObjectNoLock(dialogObject), nullptr) << "the answered request's dialog is gone";
}

TEST_F(ApplicationApiTest, ExternalCallsAreOnlyLogged)
{
    using namespace ApplicationTestsDetail;
    struct Case
    {
        const char* script;
        const char* logged;
    };
    for (const Case& c : { Case { "run()", "External Call: run();" }, Case { "run();", "External Call: run();" },
             Case { "", "External Call: " } })
    {
        LogCapture log;
        Call(kCalls, "Eval", { Managed(c.script) });
        EXPECT_EQ(log.Text().rfind(std::string(c.logged) + "\n", 0), 0u) << log.Text();
        EXPECT_TRUE(log.Contains("(Filename:  Line: 334)")) << log.Text();
    }
    LogCapture log;
    Call(kCalls, "Call", { Managed("notify") });
    EXPECT_TRUE(log.Contains("External Call: notify(\"a\\\"b\", 3, 1.5, null, [1, 2])")) << log.Text();
}

TEST_F(ApplicationApiTest, UnsafeScreenshotNamesAndUrlsAreRefused)
{
    using namespace ApplicationTestsDetail;
    int size = 40;
    for (const char* name : { "/tmp/evil.png", "../evil.png" })
    {
        LogCapture log;
        GetPendingScreenshot() = PendingScreenshot();
        Call(kCalls, "Screenshot", { Managed(name), &size });
        EXPECT_FALSE(GetPendingScreenshot().pending) << name;
        EXPECT_TRUE(log.Contains("CaptureScreenshot refused")) << log.Text();
    }
    Call(kCalls, "Screenshot", { Managed("shot.png"), &size });
    EXPECT_TRUE(GetPendingScreenshot().pending);
    EXPECT_EQ(GetPendingScreenshot().superSize, 16);
    EXPECT_EQ(GetPendingScreenshot().path, GetApplicationDocumentsFolder() + "/shot.png");

    // Without a shell there is no opener to hand an address to.
    LogCapture log;
    Call(kCalls, "Open", { Managed("https://example.org") });
    EXPECT_TRUE(log.Contains("OpenURL has no shell to open 'https://example.org' with")) << log.Text();
}

TEST_F(ApplicationApiTest, FoldersAreMadeUnderTheHome)
{
    using namespace ApplicationTestsDetail;
    const std::string home = MonoTestRuntime::Get().BundleFolder() + "/home";
    setenv("XDG_CONFIG_HOME", (home + "/Documents").c_str(), 1);
    const std::string data = GetCurrentDirectoryPath();
    EXPECT_EQ(CallText(kCalls, "Folders"),
        data + "|" + data + "/Raw|" + home + "/Documents|" + home + "/Library/Caches");
    EXPECT_TRUE(DirectoryExists(home + "/Documents"));
    EXPECT_TRUE(DirectoryExists(home + "/Library/Caches"));
    // A folder that cannot be made gives the empty path.
    setenv("XDG_CONFIG_HOME", "/proc/no-such-place/Documents", 1);
    EXPECT_EQ(CallText(kCalls, "Folders"), data + "|" + data + "/Raw||");
    unsetenv("XDG_CONFIG_HOME");
}

// The handler's own entries are dropped by the log, so it is called once.
TEST_F(ApplicationApiTest, LogHandlerThatLogsDoesNotRecurse)
{
    using namespace ApplicationTestsDetail;
    LogCapture log;
    EXPECT_EQ(CallText(kCalls, "LogThroughReentrantHandler"), "1|outer;");
}

// Entries logged on another thread reach a handler registered as threaded,
// on that thread, and never one registered for the main thread only.
TEST_F(ApplicationApiTest, OnlyThreadedHandlersSeeOtherThreadsEntries)
{
    using namespace ApplicationTestsDetail;
    for (MonoBoolean threaded : { MonoBoolean(1), MonoBoolean(0) })
    {
        LogCapture log;
        Call(kCalls, "ListenOnAllThreads", { &threaded });
        std::thread worker([] { ReportLogMessage("from a worker", 0, "", 1, kLogModeLog, 0, 0); });
        worker.join();
        ReportLogMessage("from the main thread", 0, "", 1, kLogModeLog, 0, 0);
        EXPECT_EQ(CallText(kCalls, "StopListeningOnAllThreads"),
            threaded ? "from a worker;from the main thread;" : "from the main thread;");
    }
}

// Each stored listener runs on the target with the event's argument (a value
// type unboxed, a reference as it is); one that throws is logged with the
// event prefix and the rest still run; one whose parameters do not fit is
// skipped; a null target runs nothing.
TEST_F(ApplicationApiTest, EventListenersRunInTurnAndFailuresAreLogged)
{
    using namespace ApplicationTestsDetail;
    LogCapture log;
    EXPECT_EQ(CallText(kCalls, "InvokeListeners"), "int7;object7;");
    EXPECT_TRUE(log.Contains("Error Invoking NuvraEventInvalidOperationException: listener failed")) << log.Text();
    EXPECT_TRUE(log.Contains("Error Invoking NuvraEvent: NoArguments does not take the event's arguments")) << log.Text();
}

// Only listeners of the target that take the arguments by type run (the int
// one for 7, the string one for null); the others, and every list that is
// not an array of method handles, are refused.
TEST_F(ApplicationApiTest, EventListenersOfOtherTypesAreNotCalled)
{
    using namespace ApplicationTestsDetail;
    LogCapture log;
    EXPECT_EQ(CallText(kCalls, "InvokeMismatchedListeners"), "int7;text:;");
    for (const char* name : { "Text", "Wide", "ByReference", "Static", "Counted" })
        EXPECT_TRUE(log.Contains(std::string("Error Invoking NuvraEvent: ") + name + " does not take the event's arguments")) << name;
    const std::string refusal = "Error Invoking NuvraEvent: the listener handle does not hold an array of method handles";
    size_t refusals = 0;
    for (size_t at = log.Text().find(refusal); at != std::string::npos; at = log.Text().find(refusal, at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 3u) << log.Text();
}

TEST_F(ApplicationApiTest, ContentVersionBeforeAnySettingsAreLoaded)
{
    using namespace ApplicationTestsDetail;
    EXPECT_EQ(Unbox<int>(Call(kCalls, "BuildVersion")), 0x01608000);
}

// Quitting, running in the background and the content version go to the
// engine's settings and input managers once they exist.
TEST_F(ApplicationApiTest, QuitBackgroundAndVersionReachTheEngineManagers)
{
    using namespace ApplicationTestsDetail;
    RecordingServices managers;
    SetEngineManagerServices(&managers);
    Call(kCalls, "Quit");
    EXPECT_TRUE(managers.shouldQuit);
    Call(kCalls, "CancelQuit");
    EXPECT_FALSE(managers.shouldQuit);
    MonoBoolean run = 1;
    EXPECT_TRUE(Unbox<MonoBoolean>(Call(kCalls, "SetRunInBackground", { &run })));
    EXPECT_EQ(managers.Count("SetRunInBackground true"), 1);
    managers.buildVersion = 0x04618001u;
    EXPECT_EQ(Unbox<int>(Call(kCalls, "BuildVersion")), 0x04618001);
    SetEngineManagerServices(nullptr);
}

// Only modes 0 and 2 end the process; 1 logs the fatal-error entry and
// returns, and other modes do nothing.
TEST_F(ApplicationApiTest, CommitSuicideModesThatReturn)
{
    using namespace ApplicationTestsDetail;
    LogCapture log;
    int report = 1;
    int nothing = 7;
    Call(kCalls, "Suicide", { &nothing });
    EXPECT_EQ(log.Text(), "");
    Call(kCalls, "Suicide", { &report });
    EXPECT_TRUE(log.Contains("Intentionally caused fatal error")) << log.Text();
}
