// Command-line parsing for the platform options.
#include "PlatformKit/App/PlatformOptions.h"

#include <charconv>
#include <cmath>

namespace plat
{
// Turns the argument list into a PlatformOptions in one pass from left to right. Each argument is
// split into a name and an optional inline value, then matched against the known names, and
// takeValue fetches the value where one is needed. The first bad argument ends the parse with
// false, leaving `out` partly filled, so callers should use it only after true. When an option is
// repeated, the last value wins.
bool ParsePlatformOptions(int argc, const char* const* argv, PlatformOptions& out, std::string& error)
{
    out = PlatformOptions();
    bool headless = false, windowed = false;
    for (int i = 1; i < argc; ++i)
    {
        // A null entry becomes an empty text, which matches no option and ends up in `remaining`.
        std::string arg = argv[i] ? argv[i] : "";
        std::string name = arg, value;
        bool inlineValue = false;
        if (arg.rfind("--", 0) == 0)
        {
            // Only the first "=" splits, so "--home=a=b" gives the value "a=b". Single-dash
            // arguments are not split and reach the engine whole.
            size_t eq = arg.find('=');
            if (eq != std::string::npos)
            {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
                inlineValue = true;
            }
        }
        // Leaves the option's value in `value`. Without an inline value it takes the next
        // argument, whatever that looks like, and moves `i` on, so the loop does not read the
        // value again as an option.
        auto takeValue = [&]() -> bool {
            if (inlineValue)
                return !value.empty() || (error = name + " needs a value", false);
            if (i + 1 >= argc || !argv[i + 1])
            {
                error = name + " needs a value";
                return false;
            }
            value = argv[++i];
            if (value.empty())
            {
                error = name + " needs a value";
                return false;
            }
            return true;
        };
        if (name == "--headless" || name == "--window")
        {
            if (inlineValue)
            {
                error = name + " takes no value";
                return false;
            }
            (name == "--headless" ? headless : windowed) = true;
        }
        else if (name == "--bundle" || name == "--home" || name == "--capture" || name == "--input" || name == "--input-text")
        {
            if (!takeValue())
                return false;
            std::string& slot = name == "--bundle"    ? out.bundle
                                : name == "--home"    ? out.home
                                : name == "--capture" ? out.capture
                                : name == "--input"   ? out.inputFile
                                                      : out.inputText;
            slot = value;
        }
        else if (name == "--frames")
        {
            if (!takeValue())
                return false;
            int64_t n = -1;
            // from_chars stops at the first character it cannot use, so `end` must reach the end
            // of the text: "12x" parses 12 but is refused. A number too large for int64_t sets
            // `ec`.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || end != value.data() + value.size() || n < 0 || n > 100000000)
            {
                error = "--frames needs a count from 0 to 100000000, not \"" + value + "\"";
                return false;
            }
            out.frames = n;
        }
        else if (name == "--location")
        {
            if (!takeValue())
                return false;
            const size_t comma = value.find(',');
            const char* text = value.c_str();
            // Parses the half-open range from..to and needs all of it used. For "12.5,-3" the
            // comma is at 4, so the ranges are 0..4 and 5..7. from_chars also reads "inf" and
            // "nan", which isfinite refuses.
            auto number = [&](size_t from, size_t to, double limit, double& slot) {
                auto [end, ec] = std::from_chars(text + from, text + to, slot);
                return to > from && ec == std::errc() && end == text + to && std::isfinite(slot) && std::fabs(slot) <= limit;
            };
            if (comma == std::string::npos || !number(0, comma, 90, out.latitude) ||
                !number(comma + 1, value.size(), 180, out.longitude))
            {
                error = "--location needs LATITUDE,LONGITUDE in degrees, not \"" + value + "\"";
                return false;
            }
            out.hasLocation = true;
        }
        else if (name == "--clock")
        {
            if (!takeValue())
                return false;
            if (value == "real")
                out.clock = PlatformOptions::ClockKind::Real;
            else if (value == "virtual")
                out.clock = PlatformOptions::ClockKind::Virtual;
            else
            {
                error = "--clock needs \"real\" or \"virtual\", not \"" + value + "\"";
                return false;
            }
        }
        else if (arg.rfind("--", 0) == 0)
        {
            // A misspelt option ("--frame 5") must not start a run that
            // ignores it; the engine's own arguments take a single dash.
            error = "unknown option \"" + name + "\"";
            return false;
        }
        else
            out.remaining.push_back(arg);
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (headless && windowed)
    {
        error = "--headless and --window exclude each other";
        return false;
    }
    out.mode = headless ? PlatformOptions::Mode::Headless : windowed ? PlatformOptions::Mode::Windowed : PlatformOptions::Mode::Auto;
    return true;
}
} // namespace plat
