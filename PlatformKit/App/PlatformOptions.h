// The platform's part of the player's command line:
//   [--bundle DIR] [--home DIR] [--headless | --window] [--frames N]
//   [--capture DIR] [--input FILE] [--input-text TEXT] [--clock real|virtual]
//   [--location LATITUDE,LONGITUDE]   (the fixed position of a windowed run)
// Both "--name value" and "--name=value" are accepted. Any other argument
// that starts with "--" is an error; the rest (the engine's single-dash
// arguments and their values) is left in `remaining`, in order, for the engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat
{
struct PlatformOptions
{
    enum class Mode
    {
        Auto, // a window when a display exists, else headless
        Headless,
        Windowed
    };
    enum class ClockKind
    {
        Real,
        Virtual // free-running: frames as fast as they can be made
    };

    Mode mode = Mode::Auto;
    ClockKind clock = ClockKind::Real;
    std::string bundle;
    std::string home;
    std::string capture;
    std::string inputFile;
    std::string inputText;
    int64_t frames = -1; // -1: no limit
    bool hasLocation = false;
    double latitude = 0, longitude = 0;
    std::vector<std::string> remaining;
};

// Answers false with `error` set for an unknown "--" option, a missing or
// malformed value, a frame count outside 0..100000000, or both --headless
// and --window, or a location outside the globe's ranges.
bool ParsePlatformOptions(int argc, const char* const* argv, PlatformOptions& out, std::string& error);
} // namespace plat
