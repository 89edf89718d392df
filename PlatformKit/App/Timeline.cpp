// The timeline parser: a small hand-written tokenizer, strict about numbers
// (whole tokens, finite, in range) so a typo never turns into an event at a
// surprising place or time.
#include "PlatformKit/App/Timeline.h"

#include "PlatformKit/Foundation/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace plat
{
namespace TimelineDetail
{
// The limits are all inclusive: 4096 bytes in a line, 100000 lines and 16777216 bytes of text
// still pass. kMaxFrame bounds both a plain frame number and a mark's "+N" offset, and kMaxLines
// must stay small enough that kMaxLines + 1 fits an int, as it is reported as a line number.
constexpr size_t kMaxLineBytes = 4096;
constexpr size_t kMaxLines = 100000;
constexpr uintmax_t kMaxFileBytes = 16u << 20;
constexpr uint64_t kMaxFrame = 100000000;
constexpr int64_t kMaxTouch = 1000000;
constexpr double kMaxCoordinate = 1e6;

// One line cut into words. The words keep their order in the line, so the caller can tell by
// position where the quoted text stood.
struct Tokens
{
    std::vector<std::string> words;
    std::string quoted; // the one quoted text of a line, if any
    bool hasQuoted = false;
    // Empty when the line was cut completely; otherwise the reason, and `words` holds only what
    // came before the fault.
    std::string error;
};

// Splits on blanks; a double-quoted text (with \" and \\ escapes) becomes
// the word "\"" and its content goes to `quoted`.
Tokens Tokenize(const std::string& line)
{
    Tokens t;
    size_t i = 0;
    while (i < line.size())
    {
        char c = line[i];
        // The carriage return counts as a blank, so files with CRLF line ends parse the same as
        // those with LF.
        if (c == ' ' || c == '\t' || c == '\r')
        {
            ++i;
            continue;
        }
        if (c == '"')
        {
            // There is a single `quoted` slot, so a second text would overwrite the first while
            // both left the same placeholder word.
            if (t.hasQuoted)
            {
                t.error = "more than one quoted text";
                return t;
            }
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size())
            {
                char d = line[i++];
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
                    text += line[i++];
                else if (d == '"')
                {
                    closed = true;
                    break;
                }
                else
                    text += d;
            }
            if (!closed)
            {
                t.error = "unterminated quoted text";
                return t;
            }
            t.quoted = std::move(text);
            t.hasQuoted = true;
            t.words.push_back("\"");
            continue;
        }
        size_t start = i;
        // A word also stops at a quote, so text"hi" gives the same two words as text "hi". No bare
        // word can hold a quote, which is what makes the lone "\"" word a sure sign of quoted
        // text.
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"')
            ++i;
        t.words.push_back(line.substr(start, i - start));
    }
    return t;
}

// Reads a whole token as a decimal number from 0 to `max`: "12" passes, while "12a", "", "+12" and
// "-1" fail. `out` may already hold the number when it is refused for being above `max`, so
// callers use it only after true.
bool ParseUnsigned(const std::string& s, uint64_t max, uint64_t& out)
{
    if (s.empty() || s[0] == '+' || s[0] == '-')
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out <= max;
}

// Exponents are accepted, so "1e3" is 1000. The number parser also takes "inf" and "nan", which
// the finite check refuses. The limit applies to sensor, heading and position values too, not just
// to places on screen.
bool ParseCoordinate(const std::string& s, double& out)
{
    if (s.empty() || s[0] == '+')
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out) && std::fabs(out) <= kMaxCoordinate;
}

// Takes "160,240" as one word: exactly one comma, no blanks around it, and a number on both sides.
// `out.x` may be set even when the y part fails, so the caller has to drop the event on false.
bool ParsePoint(const std::string& s, Point& out)
{
    size_t comma = s.find(',');
    if (comma == std::string::npos || s.find(',', comma + 1) != std::string::npos)
        return false;
    return ParseCoordinate(s.substr(0, comma), out.x) && ParseCoordinate(s.substr(comma + 1), out.y);
}

// The cast matters: isalnum is undefined for negative values, which bytes above 127 have where
// char is signed.
bool IsMarkName(const std::string& name)
{
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    return true;
}

// Parses the words after "at frame N"; answers an error text or "".
std::string ParseCommand(const std::vector<std::string>& w, const Tokens& tokens, TimelineEvent& e)
{
    using Kind = TimelineEvent::Kind;
    // `count` includes the verb: "begin touch 1 at 160,240" has 5 words. Each branch tests it
    // before reading a word by index, and many rely on short-circuit order for that.
    auto count = w.size();
    if (count == 0)
        return "missing command";
    const std::string& verb = w[0];

    // Shared grammar of the five touch verbs. With 3 words there is no location, an error only if
    // `needsPoint`; a fourth word must be `pointWord` or "at", so a move takes both "to" and "at".
    // An end without a location leaves hasLocation false, and the player then uses the touch's
    // last known place.
    auto touchVerb = [&](Kind kind, bool needsPoint, bool allowsPoint, const char* pointWord) -> std::string {
        e.kind = kind;
        if (count < 3 || w[1] != "touch")
            return "expected \"" + verb + " touch NUMBER\"";
        uint64_t id = 0;
        if (!ParseUnsigned(w[2], kMaxTouch, id))
            return "bad touch number \"" + w[2] + "\"";
        e.touch = static_cast<int64_t>(id);
        if (count == 3)
            return needsPoint ? "expected \"" + std::string(pointWord) + " X,Y\"" : "";
        if (!allowsPoint || count < 5 || (w[3] != pointWord && w[3] != "at"))
            return "unexpected \"" + w[3] + "\"";
        if (!ParsePoint(w[4], e.location))
            return "bad location \"" + w[4] + "\"";
        e.hasLocation = true;
        // A touch begin may name what it is meant for ("on NAME"): the
        // program may move it there before it comes.
        if (count == 5)
            return "";
        // Six words or more remain here, so w[5] exists. Only a begin can carry a target; the same
        // tail on a move or end is an error.
        if (kind != Kind::TouchBegin || w[5] != "on")
            return "unexpected \"" + w[5] + "\"";
        if (count != 7 || w[6].empty() || w[6].size() > 200)
            return "expected \"on NAME\"";
        e.text = w[6];
        return "";
    };
    // For verbs that stand alone: any further word is an error, and the first one is named in the
    // message.
    auto single = [&](Kind kind) -> std::string {
        e.kind = kind;
        return count == 1 ? "" : "unexpected \"" + w[1] + "\"";
    };

    if (verb == "begin")
        return touchVerb(Kind::TouchBegin, true, true, "at");
    if (verb == "move")
        return touchVerb(Kind::TouchMove, true, true, "to");
    if (verb == "hold")
        return touchVerb(Kind::TouchHold, false, false, "at");
    if (verb == "end")
        return touchVerb(Kind::TouchEnd, false, true, "at");
    if (verb == "cancel")
        return touchVerb(Kind::TouchCancel, false, false, "at");
    if (verb == "resign")
        return single(Kind::Resign);
    if (verb == "activate")
        return single(Kind::Activate);
    if (verb == "background")
        return single(Kind::Background);
    if (verb == "foreground")
        return single(Kind::Foreground);
    if (verb == "terminate")
        return single(Kind::Terminate);
    if (verb == "quit")
        return single(Kind::Quit);
    if (verb == "memory")
    {
        e.kind = Kind::MemoryWarning;
        return count == 2 && w[1] == "warning" ? "" : "expected \"memory warning\"";
    }
    if (verb == "key")
    {
        // `codeAt` is the index of the code: 1 in "key 13", 2 in "key down 27". "key down" alone
        // has 2 words where 3 are needed, so the count test fails before w[2] is read.
        size_t codeAt = 1;
        e.kind = Kind::KeyPress;
        if (count >= 2 && (w[1] == "down" || w[1] == "up"))
        {
            e.kind = w[1] == "down" ? Kind::KeyDown : Kind::KeyUp;
            codeAt = 2;
        }
        uint64_t code = 0;
        if (count != codeAt + 1 || !ParseUnsigned(w[codeAt], 0x7FFFFFFF, code))
            return "expected \"key [down|up] CODE\"";
        e.code = static_cast<int>(code);
        return "";
    }
    if (verb == "text")
    {
        e.kind = Kind::Text;
        // The placeholder word must be the argument itself, so text hello without quotes is
        // refused. An empty text "" is accepted.
        if (count != 2 || w[1] != "\"" || !tokens.hasQuoted)
            return "expected text \"...\"";
        e.text = tokens.quoted;
        return "";
    }
    if (verb == "mouse")
    {
        if (count < 2)
            return "expected \"mouse move|down|up|scroll ...\"";
        const std::string& what = w[1];
        if (what == "move")
        {
            e.kind = Kind::MouseMove;
            if (count != 4 || w[2] != "to")
                return "expected \"mouse move to X,Y\"";
            if (!ParsePoint(w[3], e.location))
                return "bad location \"" + w[3] + "\"";
            e.hasLocation = true;
            return "";
        }
        if (what == "down" || what == "up")
        {
            e.kind = what == "down" ? Kind::MouseDown : Kind::MouseUp;
            static const char* const kButtons[] = {"left", "right", "middle"};
            // The button's index in the table becomes the event's code: left 0, right 1, middle 2.
            // Reordering the table would change the codes the player sends.
            const auto* found = count >= 3 ? std::find(std::begin(kButtons), std::end(kButtons), w[2]) : std::end(kButtons);
            if (found == std::end(kButtons))
                return "expected \"mouse " + what + " left|right|middle [at X,Y]\"";
            e.code = static_cast<int>(found - std::begin(kButtons));
            if (count == 3)
                return "";
            if (count != 5 || w[3] != "at")
                return "unexpected \"" + w[3] + "\"";
            if (!ParsePoint(w[4], e.location))
                return "bad location \"" + w[4] + "\"";
            e.hasLocation = true;
            return "";
        }
        if (what == "scroll")
        {
            // The wheel's amounts travel in `location`, but hasLocation stays false because they
            // are not a place: "0,-1" is x 0 and y -1, and the pointer does not move.
            e.kind = Kind::MouseScroll;
            if (count != 3 || !ParsePoint(w[2], e.location))
                return "expected \"mouse scroll X,Y\"";
            return "";
        }
        return "unknown mouse command \"" + what + "\"";
    }
    if (verb == "open")
    {
        e.kind = Kind::OpenURL;
        // A quoted URL arrives as the placeholder word and is refused; the URL has to be a bare
        // word without blanks.
        if (count != 3 || w[1] != "url" || w[2] == "\"")
            return "expected \"open url URL\"";
        e.text = w[2];
        return "";
    }
    if (verb == "rotate")
    {
        e.kind = Kind::Rotate;
        uint64_t o = 0;
        // The parser's maximum cuts off 5 and above, and the last test removes 0. That test is
        // reached only after a successful parse.
        if (count != 2 || !ParseUnsigned(w[1], 4, o) || o < 1)
            return "expected \"rotate 1-4\"";
        e.code = static_cast<int>(o);
        return "";
    }
    if (verb == "accelerate" || verb == "gyro" || verb == "attitude")
    {
        const bool attitude = verb == "attitude";
        e.kind = verb == "accelerate" ? Kind::Accelerate : (attitude ? Kind::Attitude : Kind::Gyro);
        const size_t values = attitude ? 4 : 3;
        bool ok = count == values + 1;
        // `ok` starts as the count test, so with a wrong number of words the loop does not run and
        // no index leaves the line. The same pattern guards location and heading below.
        for (size_t i = 0; ok && i < values; ++i)
            ok = ParseCoordinate(w[i + 1], e.values[i]);
        if (!ok)
            return attitude ? "expected \"attitude X Y Z W\"" : "expected \"" + verb + " X Y Z\"";
        return "";
    }
    // Has to come before the general location branch, which would refuse these two words for their
    // count.
    if (verb == "location" && count == 2 && w[1] == "failure")
    {
        e.kind = Kind::LocationFailure;
        return "";
    }
    if (verb == "location" || verb == "heading")
    {
        const bool location = verb == "location";
        e.kind = location ? Kind::Location : Kind::Heading;
        // A location has 2 or 5 numbers and a heading has 5, all of which fit in `values`. With
        // the short form, altitude and both accuracies keep their initial 0.
        bool ok = location ? count == 3 || count == 6 : count == 6;
        for (size_t i = 1; ok && i < count; ++i)
            ok = ParseCoordinate(w[i], e.values[i - 1]);
        // Only latitude and longitude have a range of their own; the limits themselves are valid,
        // so 90 and -180 pass.
        if (ok && location)
            ok = std::fabs(e.values[0]) <= 90 && std::fabs(e.values[1]) <= 180;
        if (!ok)
            return location ? "expected \"location LATITUDE LONGITUDE [ALTITUDE HACCURACY VACCURACY]\" or \"location failure\""
                            : "expected \"heading MAGNETIC TRUE X Y Z\"";
        return "";
    }
    if (verb == "remote")
    {
        e.kind = Kind::RemoteNotification;
        if (count != 3 || w[1] != "notification" || w[2] != "\"" || !tokens.hasQuoted)
            return "expected remote notification \"JSON\"";
        // The JSON is not checked here. The player parses it on delivery and drops a bad payload
        // with a warning, so such a line still counts as a good one in `errors`.
        e.text = tokens.quoted;
        return "";
    }
    return "unknown command \"" + verb + "\"";
}

// Splits into lines, stopping once there are more than kMaxLines so an
// oversized script is never held as lines; `tooMany` tells that it stopped.
std::vector<std::string> SplitLines(const std::string& text, bool semicolons, bool& tooMany)
{
    std::vector<std::string> lines;
    std::string current;
    bool quoted = false;
    tooMany = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        // An escaped pair is copied whole, backslash included, since Tokenize undoes escapes
        // later. In text "a\";b" the escaped quote does not close the text, so the semicolon stays
        // inside it.
        if (quoted && c == '\\' && i + 1 < text.size())
        {
            current += c;
            current += text[++i];
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        // An unescaped newline ends the line even inside quotes, and the quote state starts
        // afresh, so an unclosed quote spoils only its own line.
        if (c == '\n' || (semicolons && c == ';' && !quoted))
        {
            lines.push_back(std::move(current));
            current.clear();
            quoted = false;
            if (lines.size() > kMaxLines)
            {
                tooMany = true;
                return lines;
            }
            continue;
        }
        current += c;
    }
    // A text that ends in a newline gets no extra empty line. A last line without one is added
    // here, after the check in the loop, so the count is tested once more.
    if (!current.empty())
        lines.push_back(std::move(current));
    tooMany = lines.size() > kMaxLines;
    return lines;
}
} // namespace TimelineDetail

Timeline ParseTimeline(const std::string& text, const std::string& source, bool semicolons)
{
    using namespace TimelineDetail;
    Timeline timeline;
    auto reject = [&](int line, const std::string& reason) {
        std::string message = source + ":" + std::to_string(line) + ": " + reason;
        // Logged before the move below, which leaves `message` without its text.
        Log(LogLevel::Error, "timeline %s", message.c_str());
        timeline.errors.push_back(std::move(message));
    };
    if (text.size() > kMaxFileBytes)
    {
        reject(1, "script too large");
        return timeline;
    }
    bool tooMany = false;
    std::vector<std::string> lines = SplitLines(text, semicolons, tooMany);
    if (tooMany)
    {
        reject(static_cast<int>(kMaxLines) + 1, "too many lines");
        return timeline;
    }
    for (size_t n = 0; n < lines.size(); ++n)
    {
        int lineNumber = static_cast<int>(n) + 1;
        const std::string& line = lines[n];
        if (line.size() > kMaxLineBytes)
        {
            reject(lineNumber, "line too long");
            continue;
        }
        if (line.find('\0') != std::string::npos)
        {
            reject(lineNumber, "NUL byte in line");
            continue;
        }
        // Comments are skipped before Tokenize, so a stray quote in one is no error. The "#"
        // counts only as the first non-blank character; later in a line it is part of a word.
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        Tokens tokens = Tokenize(line);
        if (!tokens.error.empty())
        {
            reject(lineNumber, tokens.error);
            continue;
        }
        const auto& w = tokens.words;
        uint64_t frame = 0;
        // Index of the verb: 3 after "at frame N", 4 after "at mark NAME +N". Both forms guarantee
        // at least that many words, so the slice given to ParseCommand is valid; when it is empty
        // the answer is "missing command".
        size_t commandAt = 3;
        std::string mark;
        if (w.size() >= 4 && w[0] == "at" && w[1] == "mark")
        {
            if (!IsMarkName(w[2]))
            {
                reject(lineNumber, "bad mark name \"" + w[2] + "\"");
                continue;
            }
            // The plus is required and stripped first, because ParseUnsigned refuses signs: "+3"
            // gives 3, while "3", "+" and "++3" are errors.
            if (w[3].size() < 2 || w[3][0] != '+' || !ParseUnsigned(w[3].substr(1), kMaxFrame, frame))
            {
                reject(lineNumber, "expected \"+N\" frames after the mark, not \"" + w[3] + "\"");
                continue;
            }
            mark = w[2];
            commandAt = 4;
        }
        else if (w.size() < 3 || w[0] != "at" || w[1] != "frame")
        {
            reject(lineNumber, "expected \"at frame N ...\" or \"at mark NAME +N ...\"");
            continue;
        }
        else if (!ParseUnsigned(w[2], kMaxFrame, frame))
        {
            reject(lineNumber, "bad frame number \"" + w[2] + "\"");
            continue;
        }
        TimelineEvent event;
        event.frame = frame;
        event.line = lineNumber;
        event.mark = mark;
        // On an error the event may be half filled, so it is added only when the answer is empty.
        std::string error = ParseCommand(std::vector<std::string>(w.begin() + commandAt, w.end()), tokens, event);
        if (!error.empty())
        {
            reject(lineNumber, error);
            continue;
        }
        timeline.events.push_back(std::move(event));
    }
    std::stable_sort(timeline.events.begin(), timeline.events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
    return timeline;
}

// Failures come back as a Timeline with no events and one error that names the path without a line
// number. Semicolons do not separate events in a file.
Timeline ReadTimelineFile(const std::string& path)
{
    using namespace TimelineDetail;
    Timeline failed;
    auto fail = [&](const char* reason) {
        std::string message = path + ": " + reason;
        Log(LogLevel::Error, "timeline %s", message.c_str());
        failed.errors.push_back(message);
        return failed;
    };
    // The size is checked before anything is read, and the read itself stops
    // past the limit, so a file that grows meanwhile is still caught.
    std::error_code ec;
    // Directories, pipes and devices are refused along with missing files, as their size says
    // nothing about how much a read would give.
    if (!std::filesystem::is_regular_file(path, ec))
        return fail("cannot read the file");
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return fail("cannot read the file");
    if (size > kMaxFileBytes)
        return fail("file too large");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail("cannot read the file");
    std::string text;
    text.reserve(static_cast<size_t>(size));
    char chunk[65536];
    while (in && text.size() <= kMaxFileBytes)
    {
        in.read(chunk, sizeof chunk);
        // The last read usually comes up short and sets the fail state, yet its bytes count, so
        // gcount is appended before the loop tests the stream. At most one chunk is held beyond
        // the limit.
        text.append(chunk, static_cast<size_t>(in.gcount()));
    }
    // Reaching the end of the file sets eof and fail but not bad, so this catches only real read
    // errors.
    if (in.bad())
        return fail("cannot read the file");
    if (text.size() > kMaxFileBytes)
        return fail("file too large");
    return ParseTimeline(text, path);
}
} // namespace plat
