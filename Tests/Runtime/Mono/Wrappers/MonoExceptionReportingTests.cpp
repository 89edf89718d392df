// Managed exceptions become one log entry of type exception with the engine's
// own processed trace, file and line, the prefix in front of the message and
// the context object; failures of the formatting helpers are reported by
// their fixed lines without recursion.
#include "Tests/Runtime/Mono/Wrappers/WrapperTestSetup.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Mono/MonoExceptionReporting.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"


#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace MonoExceptionReportingTests
{
struct Entry
{
    std::string message;
    std::string stack;
    int logType;
};

// The log callback is a plain function with no state of its own, so the entries live in one static
// list. Whoever installs the callback clears the list first.
inline std::vector<Entry>& Entries()
{
    static std::vector<Entry> s_Entries;
    return s_Entries;
}

// A null stack is stored as "", since a std::string cannot be built from a null pointer.
inline void Record(const char* message, const char* stack, int logType)
{
    Entries().push_back({ message, stack != nullptr ? stack : "", logType });
}

// The line of the throw in the test scripts, found by its marker comment.
inline int ThrowLine()
{
    // Source names are relative to the repository, which CTest names.
    const char* root = std::getenv("NUVRA_SOURCE_DIR");
    const std::string source = std::string(root ? root : ".") + "/Tests/Runtime/Mono/Scripts/WrapperScripts.cs";
    std::ifstream in(source);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        if (line.find("// throw-line") != std::string::npos)
            return number;
    // Also reached when the file cannot be opened, as the loop then reads no line.
    return -1;
}

class ExceptionReportingTest : public WrapperTestSetup::WrapperTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WrapperTest::SetUp());
        Entries().clear();
        SetLogCallback(&Record, true);
    }

    void TearDown() override
    {
        if (MonoTestRuntime::StartFailed())
            return;
        // Record would otherwise go on collecting the log of tests outside this fixture.
        SetLogCallback(nullptr, false);
    }

    // The exception comes back through the out argument. A method that throws nothing is reported
    // but does not stop the test, so callers may get null.
    static MonoObject* Thrown(const char* method)
    {
        MonoObject* exception = nullptr;
        CallStatic("Thrower", method, nullptr, &exception);
        EXPECT_NE(exception, nullptr) << method;
        return exception;
    }

    static std::vector<Entry> OfType(int logType)
    {
        std::vector<Entry> out;
        for (const Entry& entry : Entries())
            if (entry.logType == logType)
                out.push_back(entry);
        return out;
    }
};

TEST_F(ExceptionReportingTest, ThrownExceptionIsOneEntryWithProcessedTraceFileAndLine)
{
    MonoObject* exception = Thrown("Throw");
    ManagedExceptionInfo info;
    ExtractExceptionInformation(exception, info);
    EXPECT_EQ(info.message, "InvalidOperationException: broken state");
    EXPECT_NE(info.rawStackTrace.find("WrapperTests.Thrower.Inner () [0x"), std::string::npos) << info.rawStackTrace;
    // Our own frame form: the runtime's IL offset and "in" are gone.
    EXPECT_NE(info.processedStackTrace.find("WrapperTests.Thrower.Inner () (at "), std::string::npos)
        << info.processedStackTrace;
    EXPECT_EQ(info.processedStackTrace.find("[0x"), std::string::npos);
    EXPECT_EQ(info.errorNumber, 0);
    EXPECT_NE(info.file.find("Scripts/WrapperScripts.cs"), std::string::npos) << info.file;
    // The expected line is read from the script source, so moving the throw within the script does
    // not break the test.
    EXPECT_EQ(info.line, ThrowLine());

    // Two outputs are compared: the callback gets the processed trace, while the printed log holds
    // the raw trace and the file and line.
    LogCapture console;
    Object* context = Make(ClassID::Component);
    LogManagedException(exception, context->GetInstanceID(), "");
    const std::vector<Entry> logged = OfType(kLogTypeException);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message, info.message);
    EXPECT_EQ(logged[0].stack, info.processedStackTrace);
    const std::string printed = console.Text();
    EXPECT_NE(printed.find(info.rawStackTrace), std::string::npos) << printed;
    EXPECT_NE(printed.find("(Filename: " + info.file + " Line: " + std::to_string(ThrowLine()) + ")"),
        std::string::npos) << printed;
    DestroyObjectLocked(context);
}

TEST_F(ExceptionReportingTest, PrefixGoesDirectlyBeforeTheMessageAndInnerExceptionGivesTheMessage)
{
    LogManagedException(Thrown("ThrowWrapped"), 0, "Coroutine failed: ");
    const std::vector<Entry> logged = OfType(kLogTypeException);
    ASSERT_EQ(logged.size(), 1u);
    // The innermost exception names the entry; the outer one appears as a re-throw line.
    EXPECT_EQ(logged[0].message, "Coroutine failed: InvalidOperationException: broken state");
    const size_t inner = logged[0].stack.find("WrapperTests.Thrower.Inner ()");
    const size_t rethrow = logged[0].stack.find("Rethrow as ArgumentException: outer failure");
    ASSERT_NE(inner, std::string::npos) << logged[0].stack;
    // npos is the largest size_t, so without this check a missing re-throw line would satisfy
    // inner < rethrow.
    ASSERT_NE(rethrow, std::string::npos) << logged[0].stack;
    EXPECT_LT(inner, rethrow);
}

TEST_F(ExceptionReportingTest, UnthrownExceptionHasNoFileAndLine)
{
    MonoObject* exception = nullptr;
    // The method returns the exception instead of throwing it, so the out argument stays null and
    // the object carries no trace to take a location from.
    MonoObject* unthrown = CallStatic("Thrower", "Unthrown", nullptr, &exception);
    ASSERT_EQ(exception, nullptr);
    ManagedExceptionInfo info;
    ExtractExceptionInformation(unthrown, info);
    EXPECT_EQ(info.message, "InvalidOperationException: never thrown");
    EXPECT_EQ(info.file, "");
    // -1 means that no line was found; 0 is a line that a trace can give, as in "<0123abcd>:0".
    EXPECT_EQ(info.line, -1);
}

TEST_F(ExceptionReportingTest, FailingExtractionLogsItsOwnErrorAndAnEmptyEntry)
{
    // Not an exception: the extraction helper itself throws.
    MonoObject* notAnException = InstantiateScriptingObject(ScriptClass("WrapperTests", "NotAnEngineObject"));
    LogManagedException(notAnException, 0, "");
    // One failure gives two entries: an error with the fixed text, and the exception entry with
    // empty message and stack. Exactly one error shows that the failed extraction is not reported
    // over again.
    const std::vector<Entry> errors = OfType(kLogTypeError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Couldn't extract exception string from exception (another exception of class "
                                 "'ArgumentException' was thrown while processing the stack trace)");
    const std::vector<Entry> logged = OfType(kLogTypeException);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message, "");
    EXPECT_EQ(logged[0].stack, "");
}

TEST_F(ExceptionReportingTest, InvocationReportsItsExceptionOnce)
{
    MonoClass* thrower = ScriptClass("WrapperTests", "Thrower");
    ScriptingInvocation invocation(thrower, "Throw");
    MonoObject* exception = nullptr;
    // Invoke() both hands the exception back and logs it, so a caller that logged it too would
    // make a second entry.
    invocation.Invoke(&exception);
    EXPECT_NE(exception, nullptr);
    const std::vector<Entry> logged = OfType(kLogTypeException);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message, "InvalidOperationException: broken state");
    EXPECT_NE(logged[0].stack.find("(at "), std::string::npos);
}

TEST_F(ExceptionReportingTest, PostprocessingOnAThreadOutsideTheRuntimeLogsAndGivesEmptyText)
{
    std::string processed = "stale";
    // A thread started by native code is unknown to the managed runtime until it is attached, and
    // nothing attaches this one.
    std::thread outside([&] { PostprocessManagedStacktrace("  at A.B () [0x00001] in /x/a.cs:3", processed); });
    // Joined before processed and the entries are read, since neither is guarded by a lock.
    outside.join();
    EXPECT_EQ(processed, "");
    const std::vector<Entry> errors = OfType(kLogTypeError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Thread is not attached to scripting runtime");

    // On the main thread the same text becomes our frame form.
    PostprocessManagedStacktrace("  at A.B () [0x00001] in /x/a.cs:3", processed);
    // The leading "at", the offset "[0x00001]" and "in" go, ":3" stays with the path inside the
    // parentheses, and the frame ends with a line break.
    EXPECT_EQ(processed, "A.B () (at /x/a.cs:3)\n");
}

// Before the runtime runs there is nothing to extract, yet the entry goes out.
TEST(ManagedExceptionReporting, BeforeTheRuntimeStartsTheEntryStillGoesOut)
{
    // The runtime is not stopped once it runs, so this holds only while no earlier test of the
    // process has started it.
    ASSERT_FALSE(IsManagedRuntimeInitialized());
    Entries().clear();
    SetLogCallback(&Record, true);
    LogCapture console;
    LogManagedException(nullptr, 0, "Early failure");
    // Removed before the checks, because a failing ASSERT_EQ returns at once and would leave
    // Record installed.
    SetLogCallback(nullptr, false);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].message, "Early failure");
    EXPECT_EQ(Entries()[0].logType, kLogTypeException);
    EXPECT_EQ(console.Text().rfind("Early failure", 0), 0u) << console.Text();
    // The two spaces enclose the empty file name, and -1 stands for no line.
    EXPECT_NE(console.Text().find("(Filename:  Line: -1)"), std::string::npos) << console.Text();
}

// Frame locations: the first frame's file stays when it is relative or in the
// current directory; an absolute file elsewhere (or none) gives way to the
// first later relative one.
TEST(ExtractFileAndLine, AbsoluteFilesOutsideTheDataFolderGiveWayToLaterRelativeOnes)
{
    struct Case
    {
        const char* currentDirectory;
        const char* trace;
        const char* file;
        int line;
    };
    const Case cases[] = {
        { "/data", "A.B () (at Assets/a.cs:12)\nC.D () (at Assets/c.cs:3)\n", "Assets/a.cs", 12 },
        { "/data", "A.B () (at <0123abcd>:0)\nC.D () (at Assets\\c.cs:3)\n", "Assets/c.cs", 3 },
        { "/data", "A.B () (at /abs/x.cs:10)\nC.D () (at Assets/y.cs:20)\n", "Assets/y.cs", 20 },
        { "/abs", "A.B () (at /abs/x.cs:10)\nC.D () (at Assets/y.cs:20)\n", "/abs/x.cs", 10 },
        { "/data", "A.B () (at /abs/x.cs:10)\nC.D () (at /abs/z.cs:30)\n", "/abs/x.cs", 10 },
        { "/data", "A.B () (at Assets/a.cs)\n", "", -1 },
        { "/data", "A.B ()\nC.D ()\n", "", -1 },
        { "/data", "A.B () (at <0123abcd>:0)\n", "<0123abcd>", 0 },
        { "/data", "", "", -1 },
    };
    const std::string previous = GetCurrentDirectoryPath();
    for (const Case& c : cases)
    {
        SetCurrentDirectoryPath(c.currentDirectory);
        // No case expects "stale" or 99, so an output that is left untouched fails the check, also
        // where nothing is found.
        std::string file = "stale";
        int line = 99;
        ExtractFileAndLineFromStackTrace(c.trace, file, line);
        EXPECT_EQ(file, c.file) << c.trace << " in " << c.currentDirectory;
        EXPECT_EQ(line, c.line) << c.trace << " in " << c.currentDirectory;
    }
    // The current directory outlives this test. The checks in the loop do not return on failure,
    // so a failed case still gets here.
    SetCurrentDirectoryPath(previous);
}
}
