// The log's mode mapping, printed formats, hooks, re-entry rule and long-text
// printing.
#include "Runtime/Core/Utility/LogAssert.h"

#include "Runtime/Core/Threads/Thread.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>
#include <ostream>

#include <atomic>
#include <string>
#include <vector>

namespace
{
    // Sends reports through the log's public functions, then compares the captured console text
    // with what the registered callback and hooks recorded. The recorders are plain functions that
    // write to file-level variables, so tests share that state. LogAssertTest clears it before a
    // test and unregisters the callback and hooks afterwards, while its LogCapture member holds
    // the printed text. The mode mapping runs separately as a parameterised table and needs no
    // captured output.
    struct CallbackRecord
    {
        std::string message;
        int logType;
    };
    std::vector<CallbackRecord> s_CallbackRecords;
    // Atomic because the callback can run on a worker thread. The record vector has no lock, so
    // tests wait for the worker to exit before going on.
    std::atomic<int> s_CallbackCalls { 0 };

    void RecordingLogCallback(const char* message, const char*, int logType)
    {
        ++s_CallbackCalls;
        s_CallbackRecords.push_back({ message, logType });
    }

    // Records first, then reports again from inside the callback. If that inner report were
    // delivered here, the two would call each other without end; a count of 1 shows it was not.
    void ReportingLogCallback(const char* message, const char*, int logType)
    {
        RecordingLogCallback(message, nullptr, logType);
        ReportLogMessage("reported from the callback", 0, "", 0, kLogModeLog);
    }

    std::vector<int> s_HookChannels;
    // Returned by the console hook: 0 keeps the text from standard output, 1 lets it print.
    int s_HookResult = 1;

    int RecordingConsoleHook(int channel, const char*, va_list)
    {
        s_HookChannels.push_back(channel);
        return s_HookResult;
    }
}

class LogAssertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_CallbackRecords.clear();
        s_CallbackCalls = 0;
        s_HookChannels.clear();
        s_HookResult = 1;
    }
    // Runs before m_Log is destroyed, so the callback and hooks are gone by the time the previous
    // output stream comes back.
    void TearDown() override
    {
        SetLogCallback(nullptr, false);
        SetConsolePrintHook(nullptr);
        SetLogEntryHook(nullptr);
    }
    LogCapture m_Log;
};

struct ModeCase
{
    int mode;
    int logType;
    int channel;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ModeCase's namespace. The
// mode prints in decimal: 0x200 shows as "mode 512".
inline void PrintTo(const ModeCase& c, std::ostream* out) { *out << "mode " << c.mode; }

class LogModeMapping : public ::testing::TestWithParam<ModeCase> {};

TEST_P(LogModeMapping, GivesTypeAndChannel)
{
    EXPECT_EQ(LogTypeForMode(GetParam().mode), GetParam().logType);
    EXPECT_EQ(ConsoleChannelForMode(GetParam().mode), GetParam().channel);
}

// Type and channel are separate results and can differ for one mode: 0x4 gives 3 and 3, but 0x44
// gives type 0 on channel 3. Mode 0 is covered too, with type 3 on channel 0.
INSTANTIATE_TEST_SUITE_P(EngineModes, LogModeMapping, ::testing::Values(
    ModeCase { 0x1, 0, 0 }, ModeCase { 0x2, 1, 1 }, ModeCase { 0x4, 3, 3 }, ModeCase { 0x200, 2, 2 },
    ModeCase { 0x11, 0, 0 }, ModeCase { 0x44, 0, 3 }, ModeCase { 0x804, 0, 3 }, ModeCase { 0x8011, 0, 0 },
    ModeCase { 0x4100, 0, 0 }, ModeCase { 0x4200, 2, 2 }, ModeCase { 0x4400, 3, 3 },
    ModeCase { 0x20104, 4, 3 }, ModeCase { 0x40001, 0, 0 }, ModeCase { 0x80, 2, 2 }, ModeCase { 0x0, 3, 0 }));

TEST_F(LogAssertTest, PlainMessagePrintsWithEmptyStackLineOnChannel3)
{
    SetConsolePrintHook(RecordingConsoleHook);
    SetLogCallback(RecordingLogCallback, false);
    ReportLogMessage("Look rotation viewing vector is zero", 0, "", 57, kLogModeLog);

    EXPECT_EQ(m_Log.Text(), "Look rotation viewing vector is zero\n \n(Filename:  Line: 57)\n\n");
    // One entry means the whole report, message and position together, reached the hook as a
    // single print.
    EXPECT_EQ(s_HookChannels, std::vector<int> { 3 });
    ASSERT_EQ(s_CallbackRecords.size(), 1u);
    EXPECT_EQ(s_CallbackRecords[0].message, "Look rotation viewing vector is zero");
    EXPECT_EQ(s_CallbackRecords[0].logType, kLogTypeLog);
}

TEST_F(LogAssertTest, FormatsByErrorNumberAndLineBreak)
{
    // A non-zero error number adds "Error: 5 " before the file name; with 0 that part is left out.
    ReportLogMessage("failed", 5, "File.cpp", 3, kLogModeError);
    EXPECT_EQ(m_Log.Text(), "failed\n \n(Error: 5 Filename: File.cpp Line: 3)\n\n");

    // Without a console stack text the printed text may stay on one line.
    m_Log.Clear();
    LogToConsoleAndCallbacks("one line", nullptr, nullptr, 0, "a.cpp", 9, kLogModeLog, 0, 0);
    LogToConsoleAndCallbacks("one line", nullptr, nullptr, 7, "a.cpp", 9, kLogModeLog, 0, 0);
    EXPECT_EQ(m_Log.Text(), "one line (Filename: a.cpp Line: 9)\none line (Error: 7 Filename: a.cpp Line: 9)\n");

    m_Log.Clear();
    // Only the console stack is printed. "cb stack" is meant for the callback and must not show up
    // in the text.
    LogToConsoleAndCallbacks("managed", "cb stack", "at Foo()", 0, "b.cs", 1, 0x20104, 0, 0);
    EXPECT_EQ(m_Log.Text(), "managed\nat Foo() \n(Filename: b.cs Line: 1)\n\n");
}

TEST_F(LogAssertTest, MessageTextIsNeverAFormat)
{
    // Both the message and the file name carry conversions. Used as a format, %s would read a
    // missing argument and %n would write through one.
    ReportLogMessage("100%s %n done", 0, "%s", 1, kLogModeLog);
    EXPECT_EQ(m_Log.Text(), "100%s %n done\n \n(Filename: %s Line: 1)\n\n");
}

TEST_F(LogAssertTest, CallbackWithoutThreadSafeFlagSkipsWorkerReportsButTheyPrint)
{
    SetLogCallback(RecordingLogCallback, false);
    Thread worker;
    worker.Run([](void*) { ReportLogMessage("from worker", 0, "w.cpp", 1, kLogModeWarning); return 0; }, nullptr);
    worker.WaitForExit();
    EXPECT_EQ(s_CallbackCalls.load(), 0);
    EXPECT_TRUE(m_Log.Contains("from worker\n \n(Filename: w.cpp Line: 1)"));

    // Registering again replaces the flag, so the same report from the worker now reaches the
    // callback.
    SetLogCallback(RecordingLogCallback, true);
    worker.Run([](void*) { ReportLogMessage("from worker", 0, "w.cpp", 1, kLogModeWarning); return 0; }, nullptr);
    worker.WaitForExit();
    EXPECT_EQ(s_CallbackCalls.load(), 1);
}

TEST_F(LogAssertTest, ReportFromInsideTheCallbackIsDropped)
{
    SetLogCallback(ReportingLogCallback, false);
    ReportLogMessage("outer", 0, "", 0, kLogModeLog);
    EXPECT_EQ(s_CallbackCalls.load(), 1);
    EXPECT_FALSE(m_Log.Contains("reported from the callback"));
    EXPECT_TRUE(m_Log.Contains("outer"));

    // The flag is cleared afterwards: the next report prints.
    ReportLogMessage("next", 0, "", 0, kLogModeLog);
    EXPECT_TRUE(m_Log.Contains("next"));
}

TEST_F(LogAssertTest, EntryHookFillsStackAndMovesPositionAndMayReport)
{
    SetLogEntryHook([](const char* message, std::string& callbackStack, std::string& consoleStack, int, std::string& file, int& line, int, int) {
        // The report made below enters this hook again. Returning early for other messages stops
        // endless recursion and leaves that inner report's own position unchanged.
        if (std::string(message) != "with stack")
            return;
        callbackStack = "cb";
        consoleStack = "at Game.Update()";
        file = "Game.cs";
        line = 42;
        // The hook runs before the re-entry flag is set, so this prints.
        ReportLogMessage("from the hook", 0, "", 0, kLogModeLog);
    });
    ReportLogMessage("with stack", 0, "Native.cpp", 1, kLogModeError);
    // The inner report finishes before the outer one prints, so its text comes first. The outer
    // entry then shows Game.cs and 42 in place of Native.cpp and 1.
    EXPECT_EQ(m_Log.Text(),
        "from the hook\n \n(Filename:  Line: 0)\n\n"
        "with stack\nat Game.Update() \n(Filename: Game.cs Line: 42)\n\n");
}

TEST_F(LogAssertTest, ConsoleHookDecidesWhetherStandardOutputPrints)
{
    SetConsolePrintHook(RecordingConsoleHook);
    s_HookResult = 0;
    ConsolePrintf("%s", "hidden");
    EXPECT_EQ(m_Log.Text(), "");
    s_HookResult = 1;
    ConsolePrintf("%d shown\n", 2);
    EXPECT_EQ(m_Log.Text(), "2 shown\n");
    // Two entries: the hook was also called for the text it held back.
    EXPECT_EQ(s_HookChannels, (std::vector<int> { kConsoleChannelPlain, kConsoleChannelPlain }));
}

TEST_F(LogAssertTest, NoOutputStreamPrintsNothingButHookSees)
{
    SetConsolePrintHook(RecordingConsoleHook);
    SetLogOutputStream(nullptr);
    ReportLogMessage("nowhere", 0, "", 0, kLogModeError);
    SetLogOutputStream(m_Log.Stream());
    EXPECT_EQ(m_Log.Text(), "");
    EXPECT_EQ(s_HookChannels, std::vector<int> { 0 });
}

TEST_F(LogAssertTest, MacrosPassPositionModeAndContext)
{
    // Static, so the lambda can use them without a capture.
    static std::string s_File;
    static int s_Line, s_Mode, s_Context;
    SetLogEntryHook([](const char*, std::string&, std::string&, int, std::string& file, int& line, int mode, int context) {
        s_File = file;
        s_Line = line;
        s_Mode = mode;
        s_Context = context;
    });
    // The macro must stay on the very next line, or the expected number is wrong.
    int expectedLine = __LINE__ + 1;
    ErrorStringObject(std::string("bad ") + "thing", 1234);
    EXPECT_EQ(s_File, __FILE__);
    EXPECT_EQ(s_Line, expectedLine);
    EXPECT_EQ(s_Mode, kLogModeError);
    EXPECT_EQ(s_Context, 1234);
    EXPECT_TRUE(m_Log.Contains("bad thing\n"));

    WarningString("careful");
    EXPECT_EQ(s_Mode, kLogModeWarning);
    // A failed condition reports and execution carries on, unlike the fatal macro.
    AssertMsg(1 + 1 == 3, "arithmetic");
    EXPECT_EQ(s_Mode, kLogModeAssert);
    AssertMsg(true, "never");
    EXPECT_FALSE(m_Log.Contains("never"));
}

TEST_F(LogAssertTest, FatalErrorStringReportsAndStops)
{
    // The statement runs in a child process, so stopping it leaves the test run alive.
    EXPECT_DEATH(FatalErrorString("cannot go on"), "");
}

TEST_F(LogAssertTest, LongTextIsCutIntoPieces)
{
    // With -1 a piece holds at most 1023 characters: 3000 = 1023 + 1023 + 954, each ended by a
    // line break.
    ConsolePrintLongText(std::string(3000, 'x').c_str(), -1);
    EXPECT_EQ(m_Log.Text(), std::string(1023, 'x') + "\n" + std::string(1023, 'x') + "\n" + std::string(954, 'x') + "\n");

    m_Log.Clear();
    // With a limit of 4, "first" becomes "firs" and "t", and counting starts afresh on the next
    // line. Leading and repeated line breaks, including \r, yield no empty pieces.
    ConsolePrintLongText("\r\n\nfirst\r\n\nsecond\nabcdef", 4);
    EXPECT_EQ(m_Log.Text(), "firs\nt\nseco\nnd\nabcd\nef\n");
}

TEST_F(LogAssertTest, TheErrorLogTakesOneTypedLineForEachErrorKind)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* errors = open_memstream(&buffer, &size);
    SetErrorLogStream(errors);
    ReportLogMessage("bundle icon/1 did not open", 0, "", 0, kLogModeError);
    ReportLogMessage("a warning", 0, "", 0, 0x200);
    ReportLogMessage("a plain line", 0, "", 0, kLogModeLog);
    // Only the first line of a message goes to the error log, so "at Foo()" is absent from the
    // expected text.
    LogToConsoleAndCallbacks("NullReferenceException\nat Foo()", "", "at Foo()", 0, "b.cs", 1, 0x20104, 0, 0);
    ReportLogMessage("assertion failed", 0, "", 0, kLogModeAssert);
    // Detached before fclose, so the log never holds a closed stream.
    SetErrorLogStream(nullptr);
    ReportLogMessage("after the stream is gone", 0, "", 0, kLogModeError);
    // open_memstream brings buffer and size up to date on flush or close, so this must come before
    // they are read. The buffer is then the caller's to free.
    fclose(errors);
    EXPECT_EQ(std::string(buffer, size), "error: bundle icon/1 did not open\nexception: NullReferenceException\nassert: assertion failed\n");
    free(buffer);
    // The console still prints every entry in its own form.
    EXPECT_TRUE(m_Log.Contains("a warning"));
    EXPECT_TRUE(m_Log.Contains("after the stream is gone"));
}
