// The Debug API and the console writer as scripts use them: the log types a
// script log handler sees, the null-message rules, the printed form of a
// script entry, the inert drawing and console members, and console output
// that goes out unchanged.
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

namespace DebugTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "DebugCalls";

    using DebugApiTest = BindingTest;
}

using DebugTestsDetail::DebugApiTest;

TEST_F(DebugApiTest, EntriesReachTheScriptHandlerWithTheirTypes)
{
    using namespace DebugTestsDetail;
    LogCapture log;
    Call(kCalls, "Listen");
    Call(kCalls, "LogEach");
    Call(kCalls, "LogException");
    const std::string seen = CallText(kCalls, "StopListening");
    // Message 3, warning 2, error 0; a null message logs the placeholder.
    EXPECT_EQ(seen.substr(0, seen.find("4:")), "3:plain\n2:careful\n0:broken\n3:Null\n0:Null\n");
    EXPECT_NE(seen.find("4:InvalidOperationException: thrown for the log"), std::string::npos) << seen;
}

TEST_F(DebugApiTest, NullMessagesRaiseOnlyWhereTheyMust)
{
    using namespace DebugTestsDetail;
    EXPECT_EQ(Invoke(kCalls, "WarnNull").exception, "System.NullReferenceException: Object reference not set to an instance of an object");
    EXPECT_EQ(Invoke(kCalls, "ErrorNullWithContext").exception.rfind("System.NullReferenceException", 0), 0u);
}

// Script entries carry the binding's source position; with the script's
// stack text below the message the position follows on a line of its own,
// then an empty line.
TEST_F(DebugApiTest, ScriptEntriesArePrintedWithTheBindingPosition)
{
    using namespace DebugTestsDetail;
    LogCapture log;
    Call(kCalls, "LogText", { Managed("first\nsecond") });
    const std::string text = log.Text();
    EXPECT_EQ(text.rfind("first\nsecond\n", 0), 0u) << text;
    const std::string position = " \n(Filename: Runtime/Bindings/artifacts/iPhonePlayer-armv7Generated/NuvraEngineDebug Line: 49)\n\n";
    ASSERT_GE(text.size(), position.size());
    EXPECT_EQ(text.substr(text.size() - position.size()), position) << text;
}

TEST_F(DebugApiTest, DrawingAndConsoleMembersAreInert)
{
    using namespace DebugTestsDetail;
    LogCapture log;
    Call(kCalls, "DrawEverything");
    EXPECT_EQ(log.Text(), "");
    EXPECT_FALSE(Unbox<MonoBoolean>(Call(kCalls, "ConsoleVisibleAfterSet")));
    Call(kCalls, "OpenConsoleFile");
    EXPECT_TRUE(log.Contains("Opening Console File is not supported on this platform.")) << log.Text();
}

// Console writes are printed piece by piece as they stand: no file and line,
// no log handler, and no text read as a format.
TEST_F(DebugApiTest, ConsoleOutputIsPrintedUnchanged)
{
    using namespace DebugTestsDetail;
    LogCapture log;
    Call(kCalls, "Listen");
    Call(kCalls, "WriteToConsole", { Managed("two\nlines %s %d") });
    EXPECT_EQ(CallText(kCalls, "StopListening"), "");
    EXPECT_EQ(log.Text(), "two\nlines %s %d!\n");
}
