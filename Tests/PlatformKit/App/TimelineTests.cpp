// The timeline parser: a table of accepted lines with what they mean, a
// table of rejected lines with the reason and line number, and the
// splitting, ordering and file rules.
#include "PlatformKit/App/Timeline.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/TimelinePlayer.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include "Tests/PlatformKit/Support/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace TimelineTests
{
using Kind = plat::TimelineEvent::Kind;

// Checks how timeline text becomes events and how a player delivers them. Two tables feed single
// lines to the parser, one of lines it accepts and one of lines it refuses; the tests after them
// cover splitting, ordering, size limits, unreadable files and random noise. The last tests hand a
// parsed timeline to a player and call deliverThrough with rising frame numbers. Marks raised
// between those calls are picked up by the next one, so the frame of each call decides when the
// marked events fall due.
struct GoodLine
{
    const char* text;
    uint64_t frame;
    Kind kind;
    // Zero in rows whose command has no touch.
    int64_t touch;
    // When false, the row's x and y are fillers and are not compared.
    bool hasLocation;
    double x, y;
    // Shared by several commands: the key code, the rotation number, or the mouse button, where
    // left is 0, right 1 and middle 2.
    int code;
    // The quoted text after its escapes are resolved, the URL, or the name that a touch is meant
    // for; empty for other commands.
    const char* payload;
};

// Test values print as their line with every other character than letters
// and digits made "_", which keeps the test names readable and stable.
std::string Printable(const char* text)
{
    std::string out;
    // The cast to unsigned char is needed because isalnum is undefined for negative values, which
    // a plain char may hold.
    for (const char* c = text; *c; ++c)
        out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return out;
}
// GoogleTest finds this overload through the type's namespace, so it must stay in the same
// namespace as GoodLine.
void PrintTo(const GoodLine& g, std::ostream* os)
{
    *os << Printable(g.text);
}

class TimelineGoodLine : public testing::TestWithParam<GoodLine>
{
};

// Compares every field of the event, so a command that fills in a field it should leave alone
// fails as well.
TEST_P(TimelineGoodLine, ParsesIntoOneEvent)
{
    const GoodLine& g = GetParam();
    plat::Timeline t = plat::ParseTimeline(g.text, "script");
    // Stops here on an error, because the checks below read the first event.
    ASSERT_TRUE(t.ok()) << t.errors.front();
    ASSERT_EQ(t.events.size(), 1u);
    const plat::TimelineEvent& e = t.events[0];
    EXPECT_EQ(e.frame, g.frame);
    EXPECT_EQ(e.kind, g.kind);
    EXPECT_EQ(e.touch, g.touch);
    EXPECT_EQ(e.hasLocation, g.hasLocation);
    if (g.hasLocation)
    {
        EXPECT_DOUBLE_EQ(e.location.x, g.x);
        EXPECT_DOUBLE_EQ(e.location.y, g.y);
    }
    EXPECT_EQ(e.code, g.code);
    EXPECT_EQ(e.text, g.payload);
    // Lines count from 1.
    EXPECT_EQ(e.line, 1);
}

// The rows also fix the loose parts of the grammar: runs of spaces and tabs separate words,
// numbers may be negative or have an exponent (1e2 is 100), a move takes "to" or "at", and an end
// may leave out its place. Inside quotes, a semicolon and "#" are plain text.
INSTANTIATE_TEST_SUITE_P(
    Lines, TimelineGoodLine,
    testing::Values(GoodLine{"at frame 12 begin touch 1 at 160,240", 12, Kind::TouchBegin, 1, true, 160, 240, 0, ""},
                    GoodLine{"at frame 12 begin touch 1 at 160,240 on Map/Path/2", 12, Kind::TouchBegin, 1, true, 160, 240, 0,
                             "Map/Path/2"},
                    GoodLine{"  at   frame 0\tbegin touch 0 at -5.5,1e2 ", 0, Kind::TouchBegin, 0, true, -5.5, 100, 0, ""},
                    GoodLine{"at frame 13 move touch 1 to 170.25,250", 13, Kind::TouchMove, 1, true, 170.25, 250, 0, ""},
                    GoodLine{"at frame 13 move touch 1 at 1,2", 13, Kind::TouchMove, 1, true, 1, 2, 0, ""},
                    GoodLine{"at frame 14 hold touch 7", 14, Kind::TouchHold, 7, false, 0, 0, 0, ""},
                    GoodLine{"at frame 15 end touch 1", 15, Kind::TouchEnd, 1, false, 0, 0, 0, ""},
                    GoodLine{"at frame 15 end touch 1 at 3,4", 15, Kind::TouchEnd, 1, true, 3, 4, 0, ""},
                    GoodLine{"at frame 16 cancel touch 2", 16, Kind::TouchCancel, 2, false, 0, 0, 0, ""},
                    GoodLine{"at frame 20 resign", 20, Kind::Resign, 0, false, 0, 0, 0, ""},
                    GoodLine{"at frame 21 activate", 21, Kind::Activate, 0, false, 0, 0, 0, ""},
                    GoodLine{"at frame 22 background", 22, Kind::Background, 0, false, 0, 0, 0, ""},
                    GoodLine{"at frame 23 foreground", 23, Kind::Foreground, 0, false, 0, 0, 0, ""},
                    GoodLine{"at frame 24 terminate", 24, Kind::Terminate, 0, false, 0, 0, 0, ""},
                    GoodLine{"at frame 25 quit", 25, Kind::Quit, 0, false, 0, 0, 0, ""},
                    GoodLine{"at frame 26 memory warning", 26, Kind::MemoryWarning, 0, false, 0, 0, 0, ""},
                    GoodLine{"at frame 27 key down 27", 27, Kind::KeyDown, 0, false, 0, 0, 27, ""},
                    GoodLine{"at frame 27 key up 27", 27, Kind::KeyUp, 0, false, 0, 0, 27, ""},
                    GoodLine{"at frame 28 key 13", 28, Kind::KeyPress, 0, false, 0, 0, 13, ""},
                    GoodLine{"at frame 29 text \"hi \\\"you\\\" \\\\ ; #\"", 29, Kind::Text, 0, false, 0, 0, 0, "hi \"you\" \\ ; #"},
                    GoodLine{"at frame 29 text \"\"", 29, Kind::Text, 0, false, 0, 0, 0, ""},
                    GoodLine{"at frame 30 open url nuvra://start?a=1", 30, Kind::OpenURL, 0, false, 0, 0, 0, "nuvra://start?a=1"},
                    GoodLine{"at frame 31 rotate 3", 31, Kind::Rotate, 0, false, 0, 0, 3, ""},
                    GoodLine{"at frame 32 mouse move to 10,20.5", 32, Kind::MouseMove, 0, true, 10, 20.5, 0, ""},
                    GoodLine{"at frame 33 mouse down left", 33, Kind::MouseDown, 0, false, 0, 0, 0, ""},
                    GoodLine{"at frame 33 mouse down middle at 4,5", 33, Kind::MouseDown, 0, true, 4, 5, 2, ""},
                    GoodLine{"at frame 34 mouse up right at 6,7", 34, Kind::MouseUp, 0, true, 6, 7, 1, ""},
                    GoodLine{"at frame 35 mouse scroll 0,-1", 35, Kind::MouseScroll, 0, false, 0, 0, 0, ""}));

// One refused line and a part of the message it must give.
struct BadLine
{
    const char* text;
    const char* reason;
};

// Same purpose as the overload for GoodLine: readable names in the test output.
void PrintTo(const BadLine& b, std::ostream* os)
{
    *os << Printable(b.text);
}

class TimelineBadLine : public testing::TestWithParam<BadLine>
{
};

// Puts the bad line between good ones, which shows that an error costs its own line and nothing
// else.
TEST_P(TimelineBadLine, IsRejectedWithItsLineNumber)
{
    const BadLine& b = GetParam();
    PlatformTestSupport::LogCapture log;
    // The bad line is the third; the good lines around it survive.
    std::string text = std::string("# header\nat frame 1 resign\n") + b.text + "\nat frame 2 activate\n";
    plat::Timeline t = plat::ParseTimeline(text, "input.txt");
    ASSERT_EQ(t.errors.size(), 1u) << b.text;
    // rfind with position 0 tests for a prefix: the message must begin with the source name and
    // the line number.
    EXPECT_EQ(t.errors[0].rfind("input.txt:3: ", 0), 0u) << t.errors[0];
    EXPECT_NE(t.errors[0].find(b.reason), std::string::npos) << t.errors[0];
    EXPECT_EQ(t.events.size(), 2u);
    // The parser also logs the error itself, and exactly once, so a caller need not print it
    // again.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("input.txt:3"), std::string::npos);
}

// Several rows sit on limits: frame 100000001, touch 1000001 and coordinate 2000000 are all too
// large. "nan" and "inf" are refused as places although number parsers commonly accept them. In
// "at mark +3 quit" the "+3" is taken for the mark's name, hence the complaint about the name and
// not about the offset.
INSTANTIATE_TEST_SUITE_P(Lines, TimelineBadLine,
                         testing::Values(BadLine{"frame 12 resign", "expected \"at frame N"},
                                         BadLine{"at frame", "expected \"at frame N"},
                                         BadLine{"at frame -1 resign", "bad frame number"},
                                         BadLine{"at frame 1x resign", "bad frame number"},
                                         BadLine{"at frame 99999999999999999999 resign", "bad frame number"},
                                         BadLine{"at frame 100000001 resign", "bad frame number"},
                                         BadLine{"at frame 3", "missing command"},
                                         BadLine{"at mark +3 quit", "bad mark name"},
                                         BadLine{"at mark a/b +3 quit", "bad mark name"},
                                         BadLine{"at mark open 3 quit", "expected \"+N\""},
                                         BadLine{"at mark open +x quit", "expected \"+N\""},
                                         BadLine{"at mark open +3", "missing command"},
                                         BadLine{"at frame 3 jump", "unknown command"},
                                         BadLine{"at frame 3 begin touch 1", "expected \"at X,Y\""},
                                         BadLine{"at frame 3 begin finger 1 at 1,2", "expected \"begin touch NUMBER\""},
                                         BadLine{"at frame 3 begin touch -1 at 1,2", "bad touch number"},
                                         BadLine{"at frame 3 begin touch 1000001 at 1,2", "bad touch number"},
                                         BadLine{"at frame 3 begin touch 1 at 1;2", "bad location"},
                                         BadLine{"at frame 3 begin touch 1 at 1,2,3", "bad location"},
                                         BadLine{"at frame 3 begin touch 1 at nan,2", "bad location"},
                                         BadLine{"at frame 3 begin touch 1 at inf,2", "bad location"},
                                         BadLine{"at frame 3 begin touch 1 at 2000000,2", "bad location"},
                                         BadLine{"at frame 3 begin touch 1 at ,2", "bad location"},
                                         BadLine{"at frame 3 begin touch 1 at 1,2 on", "expected \"on NAME\""},
                                         BadLine{"at frame 3 begin touch 1 at 1,2 on a b", "expected \"on NAME\""},
                                         BadLine{"at frame 3 begin touch 1 at 1,2 over a", "unexpected \"over\""},
                                         BadLine{"at frame 3 move touch 1 to 1,2 on a", "unexpected \"on\""},
                                         BadLine{"at frame 3 begin touch 1 at 1,2 now", "unexpected"},
                                         BadLine{"at frame 3 move touch 1", "expected \"to X,Y\""},
                                         BadLine{"at frame 3 cancel touch 1 at 1,2", "unexpected"},
                                         BadLine{"at frame 3 resign now", "unexpected \"now\""},
                                         BadLine{"at frame 3 memory", "expected \"memory warning\""},
                                         BadLine{"at frame 3 key", "expected \"key [down|up] CODE\""},
                                         BadLine{"at frame 3 key down", "expected \"key [down|up] CODE\""},
                                         BadLine{"at frame 3 key -4", "expected \"key [down|up] CODE\""},
                                         BadLine{"at frame 3 key 4 5", "expected \"key [down|up] CODE\""},
                                         BadLine{"at frame 3 text hello", "expected text"},
                                         BadLine{"at frame 3 text \"open", "unterminated quoted text"},
                                         BadLine{"at frame 3 text \"a\" \"b\"", "more than one quoted text"},
                                         BadLine{"at frame 3 open url", "expected \"open url URL\""},
                                         BadLine{"at frame 3 rotate 0", "expected \"rotate 1-4\""},
                                         BadLine{"at frame 3 rotate 5", "expected \"rotate 1-4\""},
                                         BadLine{"at frame 3 mouse", "expected \"mouse move|down|up|scroll"},
                                         BadLine{"at frame 3 mouse jump", "unknown mouse command"},
                                         BadLine{"at frame 3 mouse move 1,2", "expected \"mouse move to X,Y\""},
                                         BadLine{"at frame 3 mouse move to 1,nan", "bad location"},
                                         BadLine{"at frame 3 mouse down", "expected \"mouse down left|right|middle"},
                                         BadLine{"at frame 3 mouse up fourth", "expected \"mouse up left|right|middle"},
                                         BadLine{"at frame 3 mouse down left to 1,2", "unexpected \"to\""},
                                         BadLine{"at frame 3 mouse scroll 1", "expected \"mouse scroll X,Y\""}));

// Both faults are reported by line, and parsing goes on after them.
TEST(Timeline, RejectsOverlongLinesAndNulBytes)
{
    PlatformTestSupport::LogCapture log;
    std::string text = "at frame 1 text \"" + std::string(5000, 'a') + "\"\nat frame 2 res";
    // Adds one real NUL character. Written inside the literal above, it would have ended the text
    // there, since the literal is read as a C string.
    text += '\0';
    text += "ign\nat frame 3 quit";
    plat::Timeline t = plat::ParseTimeline(text, "s");
    ASSERT_EQ(t.errors.size(), 2u);
    EXPECT_EQ(t.errors[0], "s:1: line too long");
    EXPECT_EQ(t.errors[1], "s:2: NUL byte in line");
    ASSERT_EQ(t.events.size(), 1u);
    // The third line has no line break after it and is still parsed.
    EXPECT_EQ(t.events[0].line, 3);
}

TEST(Timeline, OrdersByFrameKeepingLineOrderWithinAFrame)
{
    plat::Timeline t = plat::ParseTimeline("at frame 5 end touch 1\n"
                                           "at frame 2 begin touch 1 at 1,1\n"
                                           "\n"
                                           "   # a comment\n"
                                           "at frame 5 begin touch 2 at 2,2\n"
                                           "at frame 2 move touch 1 to 3,3\n",
                                           "s");
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t.events.size(), 4u);
    EXPECT_EQ(t.events[0].line, 2);
    // The blank line and the comment give no event but still count, which is why the last line is
    // number 6.
    EXPECT_EQ(t.events[1].line, 6);
    EXPECT_EQ(t.events[2].line, 1);
    EXPECT_EQ(t.events[3].line, 5);
}

TEST(Timeline, CommandLineTextSplitsOnSemicolonsOutsideQuotes)
{
    // The last argument turns on splitting at semicolons. The one inside the quotes stays text,
    // and the one at the end adds neither an event nor an error.
    plat::Timeline t = plat::ParseTimeline("at frame 1 text \"a;b\"; at frame 2 quit;", "--input-text", true);
    ASSERT_TRUE(t.ok()) << t.errors.front();
    ASSERT_EQ(t.events.size(), 2u);
    EXPECT_EQ(t.events[0].text, "a;b");
    EXPECT_EQ(t.events[1].kind, Kind::Quit);
    // Each statement counts as a line of its own, so an error message can point at the right one.
    EXPECT_EQ(t.events[1].line, 2);
    // In a file a semicolon is an ordinary character.
    EXPECT_FALSE(plat::ParseTimeline("at frame 1 quit; at frame 2 quit", "f").ok());
}

// A file that is missing gives an error in the same list as a bad line, so a caller has one place
// to look.
TEST(Timeline, FileThatCannotBeReadIsOneError)
{
    PlatformTestSupport::TempFolder dir;
    PlatformTestSupport::LogCapture log;
    plat::Timeline missing = plat::ReadTimelineFile(dir / "absent.txt");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("cannot read"), std::string::npos);

    std::ofstream(dir / "t.txt") << "at frame 4 key 27\nat frame 1 quit\n";
    plat::Timeline read = plat::ReadTimelineFile(dir / "t.txt");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.events.size(), 2u);
    // The quit was written second but belongs to frame 1, so files are sorted just like text.
    EXPECT_EQ(read.events[0].kind, Kind::Quit);
}
// Three limits that keep a wrong path or a runaway file from blocking the run or filling memory.
TEST(Timeline, OversizedOrSpecialFilesAreRefusedBeforeTheyAreParsed)
{
    PlatformTestSupport::TempFolder dir;
    PlatformTestSupport::LogCapture log;
    // A sparse file just over the limit: refused by its size, nothing read.
    {
        std::ofstream(dir / "big.txt") << "at frame 1 quit\n";
    }
    // 16 << 20 is 16777216 bytes; one more is the smallest size that must be refused. Growing the
    // file this way leaves a hole, so the test need not write 16 MB.
    std::filesystem::resize_file(dir / "big.txt", (16u << 20) + 1);
    plat::Timeline big = plat::ReadTimelineFile(dir / "big.txt");
    ASSERT_EQ(big.errors.size(), 1u);
    EXPECT_NE(big.errors[0].find("file too large"), std::string::npos);
    // A pipe is not read at all (opening it would wait for a writer).
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    plat::Timeline fifo = plat::ReadTimelineFile(dir / "fifo");
    ASSERT_EQ(fifo.errors.size(), 1u);
    EXPECT_NE(fifo.errors[0].find("cannot read"), std::string::npos);
    // Too many lines give one error, however many lines follow.
    plat::Timeline lines = plat::ParseTimeline(std::string(300000, '\n'), "s");
    ASSERT_EQ(lines.errors.size(), 1u);
    // 100000 lines are allowed, and the error names the first one beyond them.
    EXPECT_EQ(lines.errors[0], "s:100001: too many lines");
    EXPECT_TRUE(lines.events.empty());
}

// The rule under test is that no line is counted twice: not as two events, not as two errors and
// not as one of each.
TEST(Timeline, EveryLineOfNoiseIsEitherAnEventOrAnErrorNamingIt)
{
    // Lines assembled from the grammar's own words and stray bytes, so most
    // get deep into the parser before failing.
    const char* words[] = {"at", "frame", "0", "12", "-3", "begin", "move", "end", "touch", "1", "to", "1,2", ",", "1e400,2", "key",
                           "down", "text", "\"", "\"a\"", "\\", "open", "url", "rotate", "4", "memory", "warning", "quit", "#", ";", "\t"};
    // A fixed start value gives the same text on each run, so a failure can be repeated.
    uint32_t state = 12345;
    // A linear congruential generator. Unsigned arithmetic wraps without undefined behaviour, and
    // the shift drops the low bits, which repeat after short periods in such a generator.
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    std::string text;
    int lines = 2000;
    for (int n = 0; n < lines; ++n)
    {
        // From 0 to 8 words a line, so empty lines occur too.
        int count = static_cast<int>(next() % 9);
        for (int w = 0; w < count; ++w)
        {
            if (next() % 10 == 0)
            {
                // Gives 1 to 255, so never a NUL. About one word in ten is such a byte.
                char stray = static_cast<char>(1 + next() % 255);
                text += stray == '\n' ? '\r' : stray; // keep the line count
            }
            else
                text += words[next() % (sizeof(words) / sizeof(words[0]))];
            text += ' ';
        }
        text += '\n';
    }
    PlatformTestSupport::LogCapture log;
    plat::Timeline t = plat::ParseTimeline(text, "noise");
    // One slot more than there are lines, because line numbers start at 1.
    std::vector<int> accounted(lines + 1, 0);
    for (const auto& e : t.events)
        ++accounted[e.line];
    for (const auto& error : t.errors)
    {
        ASSERT_EQ(error.rfind("noise:", 0), 0u);
        ++accounted[std::stoi(error.substr(6))];
    }
    // Zero is allowed, because blank lines and comments are neither events nor errors.
    for (int n = 1; n <= lines; ++n)
        ASSERT_LE(accounted[n], 1) << "line " << n;
    // Makes sure the noise really exercised the error paths; without it a parser that ignored
    // everything would pass.
    EXPECT_GT(t.errors.size(), 100u);
}
} // namespace TimelineTests

// Acceleration and gyro take three numbers and an attitude takes four, neither more nor fewer.
TEST(Timeline, SensorSamplesTakeExactlyTheirNumbers)
{
    const plat::Timeline ok = plat::ParseTimeline("at frame 1 accelerate 0 -1 0.5\n"
                                                  "at frame 2 gyro 1e-3 0 -2\n"
                                                  "at frame 3 attitude 0 0 0.70710677 0.70710677\n",
                                                  "sensors");
    ASSERT_TRUE(ok.ok());
    ASSERT_EQ(ok.events.size(), 3u);
    EXPECT_EQ(ok.events[0].kind, plat::TimelineEvent::Kind::Accelerate);
    // The numbers keep the order in which they were written, so index 1 is the second one.
    EXPECT_EQ(ok.events[0].values[1], -1.0);
    EXPECT_EQ(ok.events[1].kind, plat::TimelineEvent::Kind::Gyro);
    EXPECT_EQ(ok.events[2].kind, plat::TimelineEvent::Kind::Attitude);
    // Index 3 is the fourth number; it must come back as the same double that the literal gives.
    EXPECT_EQ(ok.events[2].values[3], 0.70710677);

    const plat::Timeline bad = plat::ParseTimeline("at frame 1 accelerate 0 -1\n"
                                                   "at frame 1 accelerate 0 -1 0 0\n"
                                                   "at frame 1 gyro x 0 0\n"
                                                   "at frame 1 gyro nan 0 0\n"
                                                   "at frame 1 attitude 0 0 1\n"
                                                   "at frame 1 accelerate 1e300 0 0\n",
                                                   "bad");
    // One error for each line: too few numbers, too many, a word, "nan", three where four are
    // needed, and a value out of range.
    EXPECT_EQ(bad.errors.size(), 6u);
    EXPECT_TRUE(bad.events.empty());
}

// Mark events wait for their mark, then come the given frames after the frame
// that first saw it, in order with the frame events; a second raise and an
// unknown mark change nothing.
TEST(Timeline, MarkEventsWaitForTheirMarkAndCountFromIt)
{
    // The key and the quit are written out of order with the resign on purpose, to show that
    // offsets take part in the sorting.
    plat::Timeline t = plat::ParseTimeline("at mark login.open +2 key 13\n"
                                           "at mark login.open +0 resign\n"
                                           "at frame 9 activate\n"
                                           "at mark never +0 terminate\n"
                                           "at mark login.open +4 quit\n",
                                           "marks.txt");
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t.events.size(), 5u);
    EXPECT_EQ(t.events[0].mark, "login.open");
    // Until its mark is seen, an event's frame field holds only the offset. The resign has +0 and
    // was written before the "never" line, which also has +0, so it comes first.
    EXPECT_EQ(t.events[0].frame, 0u); // ordered by offset among the frame events
    EXPECT_EQ(t.events[0].kind, plat::TimelineEvent::Kind::Resign);

    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    // No delegate is needed here, since the test watches the application's state only.
    plat::Application app(loop, nullptr);
    ASSERT_TRUE(app.launch());
    app.activate();
    // The player takes the timeline over, so t is not read after this line.
    plat::TimelinePlayer player(app, std::move(t));
    // Nothing is due yet: the mark has not been raised, and the only plain frame event belongs to
    // frame 9.
    for (uint64_t frame = 1; frame <= 5; ++frame)
        player.deliverThrough(frame);
    EXPECT_FALSE(player.quitRequested());
    // Raised after frame 5 was delivered, so the call for frame 6 is the first to see it and 6
    // becomes the base. The key then falls on frame 8 and the quit on frame 10. The second raise
    // must not move that base.
    plat::RaiseTimelineMark("login.open"); // raised while frame 5 runs
    plat::RaiseTimelineMark("login.open");
    player.deliverThrough(6);
    EXPECT_EQ(app.state(), plat::ApplicationState::Inactive); // +0: resigned at once
    for (uint64_t frame = 7; frame <= 9; ++frame)
    {
        player.deliverThrough(frame);
        EXPECT_FALSE(player.quitRequested()) << frame;
    }
    EXPECT_EQ(app.state(), plat::ApplicationState::Active); // frame 9's activate came after
    player.deliverThrough(10);
    EXPECT_TRUE(player.quitRequested()); // 6 + 4
    // A player is finished only when no event is left, and an event whose mark never comes is left
    // for good. A quit is therefore asked for separately through quitRequested.
    EXPECT_FALSE(player.finished());     // the mark "never" still waits
    EXPECT_FALSE(app.terminated());
}

// Declared by hand with C linkage. The linker matches such functions by name alone, so a change to
// the parameters has to be made at the definition and here together. The result is -1 when no
// marked touch is scheduled, otherwise the number of frames that still pass before the one that
// brings it.
extern "C" int _timelineNextTouch(float* x, float* y);
// Any held state lasts until the next call: 1 starts it and 0 ends it.
extern "C" void _timelineHoldTouches(int held);

// The scripts see the next touch a mark scheduled (frames until it is due,
// where as fractions of the window) and may hold the marked events while
// what it would land on cannot take it: held frames move them all on, in
// their order and spacing; frame events are not held.
TEST(Timeline, MarkedTouchesWaitWhileTheProgramHoldsThem)
{
    // The mark will be seen at frame 2, which puts the begin at frame 4, the end at 5 and the
    // resign at 7, unless they are held.
    plat::Timeline t = plat::ParseTimeline("at mark menu.settled +2 begin touch 1 at 80,120\n"
                                           "at mark menu.settled +3 end touch 1\n"
                                           "at mark menu.settled +5 resign\n"
                                           "at frame 6 key 13\n",
                                           "held.txt");
    ASSERT_TRUE(t.ok());
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    plat::Application app(loop, nullptr);
    ASSERT_TRUE(app.launch());
    app.activate();
    plat::TimelinePlayer player(app, std::move(t));
    float x = -1, y = -1;
    player.deliverThrough(1);
    // The player knows the touch from the start, but without its mark it has no frame and is not
    // reported.
    EXPECT_EQ(_timelineNextTouch(&x, &y), -1); // nothing scheduled before the mark
    plat::RaiseTimelineMark("menu.settled");
    player.deliverThrough(2); // the touch is due at frame 4
    // Due at 4 with frame 2 delivered: 4 - 2 - 1 = 1 frame lies between.
    EXPECT_EQ(_timelineNextTouch(&x, &y), 1);
    player.deliverThrough(3);
    EXPECT_EQ(_timelineNextTouch(&x, &y), 0); // with the next frame
    // Held before frame 4 is delivered, which is the last moment to keep the touch back.
    _timelineHoldTouches(1);
    // Five held frames, 4 to 8, move each marked event on by five: the begin from 4 to 9, the end
    // from 5 to 10 and the resign from 7 to 12. The answer stays 0, because the touch is ready to
    // come with the first frame that is not held.
    for (uint64_t frame = 4; frame <= 8; ++frame)
    {
        player.deliverThrough(frame);
        EXPECT_EQ(_timelineNextTouch(&x, &y), 0) << frame;
        EXPECT_EQ(app.state(), plat::ApplicationState::Active) << frame; // the resign waits with the touch
    }
    _timelineHoldTouches(0);
    player.deliverThrough(9); // the touch comes now, its end with the next frame, the resign two after
    // The begin has been delivered. The end still to come is not reported, as only touch begins
    // count here.
    EXPECT_EQ(_timelineNextTouch(&x, &y), -1);
    player.deliverThrough(10);
    player.deliverThrough(11);
    // Frame 11 is one short of the resign's new frame, which shows that its distance from the
    // touch was kept.
    EXPECT_EQ(app.state(), plat::ApplicationState::Active);
    player.deliverThrough(12);
    EXPECT_EQ(app.state(), plat::ApplicationState::Inactive);
}

// Copies the target's name into the caller's buffer and returns its length. The result is 0 when
// the touch names nothing or the name does not fit, and -1 when no touch is scheduled.
extern "C" int _timelineNextTouchTarget(char* name, int size);
// Takes fractions of the window's width and height; returns 1 when the touch was moved and 0 when
// the place was refused.
extern "C" int _timelineAimNextTouch(float x, float y);
// Writes a description of the last tap, starting with its place, and returns a length above 0 when
// there is one.
extern "C" int _timelineLastTap(char* text, int size);

// A touch begin that names what it is meant for tells the scripts the name;
// moved onto it, the touch and its end come there. A place outside the
// window is refused and the touch keeps its own.
TEST(Timeline, AMarkedTouchMovesOntoWhatItNames)
{
    // With the mark seen at frame 2, the first touch begins at frame 3 and ends at 4, and the
    // second begins at 6.
    plat::Timeline t = plat::ParseTimeline("at mark map.settled +1 begin touch 1 at 80,120 on Map/Path/2\n"
                                           "at mark map.settled +2 end touch 1\n"
                                           "at mark map.settled +4 begin touch 1 at 10,20\n",
                                           "aimed.txt");
    ASSERT_TRUE(t.ok()) << t.errors.front();
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    plat::Application app(loop, nullptr);
    ASSERT_TRUE(app.launch());
    app.activate();
    plat::TimelinePlayer player(app, std::move(t));
    // Fractions need a window to be measured against, and the key window supplies its size. The
    // test holds the reference that keeps it open.
    auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    window->makeKeyAndVisible();
    char name[64] = "";
    player.deliverThrough(1);
    EXPECT_EQ(_timelineNextTouchTarget(name, sizeof name), -1); // nothing scheduled yet
    plat::RaiseTimelineMark("map.settled");
    player.deliverThrough(2);
    // "Map/Path/2" is 10 characters long, so the count leaves out the closing NUL.
    ASSERT_EQ(_timelineNextTouchTarget(name, sizeof name), 10);
    EXPECT_STREQ(name, "Map/Path/2");
    EXPECT_EQ(_timelineNextTouchTarget(name, 5), 0); // too long for the room given
    // 1.5 lies beyond the right edge, as the window spans 0 to 1. The successful call after it
    // shows that a refusal does not block a later aim.
    EXPECT_EQ(_timelineAimNextTouch(1.5f, 0.5f), 0);
    EXPECT_EQ(_timelineAimNextTouch(0.5f, 0.25f), 1);
    float x = -1, y = -1;
    // Aiming changes the place and not the time: the touch is still due with the next frame, and
    // it now reports the new fractions.
    EXPECT_EQ(_timelineNextTouch(&x, &y), 0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    player.deliverThrough(3);
    char tap[64] = "";
    ASSERT_GT(_timelineLastTap(tap, sizeof tap), 0);
    // 0.5 of 320 is 160 and 0.25 of 480 is 120, in place of the 80,120 in the script. Only the
    // first 7 characters are compared, so whatever follows the place is left open.
    EXPECT_EQ(std::string(tap).substr(0, 7), "160,120");
    // Jumps from 3 to 5: deliverThrough also brings the events of the frames in between, here the
    // touch's end at frame 4.
    player.deliverThrough(5);
    EXPECT_EQ(_timelineNextTouchTarget(name, sizeof name), 0); // the next names nothing
}

// A counted mark names each raise, so a timeline can wait on the second
// reply as well as on the first; the log names the frame the "+N" counts
// from; a new player counts from 1 again.
TEST(Timeline, CountedMarksNameEachRaiseAndTheirFrame)
{
    // The clock, loop and application serve both rounds, while the player, timeline and log are
    // made anew in each.
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    plat::Application app(loop, nullptr);
    ASSERT_TRUE(app.launch());
    app.activate();
    // The second round repeats the first with a new player. If the count went on from the old one,
    // the first raise would be "reply.3" and the quit would never come.
    for (int run = 0; run < 2; ++run)
    {
        // Adds the round's number to failure messages, as both rounds fail at the same lines.
        SCOPED_TRACE(run);
        plat::Timeline t = plat::ParseTimeline("at mark reply.2 +1 resign\n"
                                               "at mark reply.1 +1 quit\n",
                                               "counted.txt");
        ASSERT_TRUE(t.ok());
        plat::TimelinePlayer player(app, std::move(t));
        // A capture for each round, so the second cannot pass on lines logged in the first.
        PlatformTestSupport::LogCapture log;
        player.deliverThrough(1);
        // Raises "reply" under the name "reply.1". The frame 2 call picks it up, which puts its
        // quit at frame 3.
        plat::RaiseCountedTimelineMark("reply"); // while frame 1 runs
        player.deliverThrough(2);
        EXPECT_TRUE(log.contains("timeline mark reply.1 (frame 1)"));
        // Holds in the second round too: reply.2 is seen at frame 3 and its resign would fall on
        // frame 4, which is not delivered, so the application stays active between rounds.
        EXPECT_EQ(app.state(), plat::ApplicationState::Active); // reply.2 not yet
        plat::RaiseCountedTimelineMark("reply"); // while frame 2 runs
        player.deliverThrough(3);
        EXPECT_TRUE(log.contains("timeline mark reply.2 (frame 2)"));
        EXPECT_TRUE(player.quitRequested()); // reply.1: frame 1 + 1 + 1
    }
}
