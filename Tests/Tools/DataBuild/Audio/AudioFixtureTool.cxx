// The audio fixture's two helpers:
//   audiofixture describe <template> <out>
//     writes the description with each @TONE_<hz>@ replaced by the bytes of a
//     WAV file (libsndfile): 2400 frames of a 16-bit mono sine of amplitude
//     0.5 at 48000 frames a second;
//   audiofixture micfile <out>
//     writes a file-fed microphone's samples (see MicrophoneFile);
//   audiofixture check <mix.raw> <hz>:<min>:<max>[@<frame>] ...
//     reads a float32 stereo mix at 48000 frames a second (SDL's disk
//     driver's file), takes 0.1 s of the left channel from 0.1 s after the
//     first sound (or after the given frame, for a tone started later),
//     prints each tone's amplitude and fails when one lies outside its
//     range.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int kRate = 48000;

struct Buffer
{
    std::vector<unsigned char> bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<Buffer*>(user)->bytes.size()); }
sf_count_t Seek(sf_count_t offset, int whence, void* user)
{
    Buffer& b = *static_cast<Buffer*>(user);
    b.position = whence == SEEK_SET ? offset : whence == SEEK_CUR ? b.position + offset : static_cast<sf_count_t>(b.bytes.size()) + offset;
    return b.position;
}
sf_count_t Read(void* out, sf_count_t count, void* user)
{
    Buffer& b = *static_cast<Buffer*>(user);
    const sf_count_t n = std::min<sf_count_t>(count, static_cast<sf_count_t>(b.bytes.size()) - b.position);
    if (n <= 0)
        return 0;
    std::memcpy(out, b.bytes.data() + b.position, static_cast<size_t>(n));
    b.position += n;
    return n;
}
sf_count_t Write(const void* in, sf_count_t count, void* user)
{
    Buffer& b = *static_cast<Buffer*>(user);
    const size_t end = static_cast<size_t>(b.position + count);
    if (b.bytes.size() < end)
        b.bytes.resize(end);
    std::memcpy(b.bytes.data() + b.position, in, static_cast<size_t>(count));
    b.position += count;
    return count;
}
sf_count_t Tell(void* user) { return static_cast<Buffer*>(user)->position; }

std::vector<unsigned char> SineWav(double hz)
{
    Buffer buffer;
    SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &buffer);
    if (file == nullptr)
        return {};
    std::vector<float> samples(2400);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * static_cast<double>(i) / kRate));
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return buffer.bytes;
}

int Describe(const char* templatePath, const char* outPath)
{
    std::ifstream in(templatePath);
    std::stringstream text;
    text << in.rdbuf();
    std::string description = text.str();
    const std::regex tone("@TONE_([0-9]+)@");
    std::smatch match;
    while (std::regex_search(description, match, tone))
    {
        const std::vector<unsigned char> wav = SineWav(std::atof(match[1].str().c_str()));
        if (wav.empty())
            return 1;
        std::string list;
        for (size_t i = 0; i < wav.size(); ++i)
            list += (i ? ", " : "") + std::to_string(wav[i]);
        description.replace(static_cast<size_t>(match.position(0)), static_cast<size_t>(match.length(0)), list);
    }
    std::ofstream out(outPath);
    out << description;
    return out ? 0 : 1;
}

// The mix's samples; false, with the reason printed, when the file cannot
// be read (the player that should have written it did not start or ended
// early).
bool ReadMix(const char* path, std::vector<float>& frames)
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
    std::ifstream raw(path, std::ios::binary);
    if (error || !std::filesystem::is_regular_file(path) || !raw)
    {
        std::printf("cannot read the mix %s\n", path);
        return false;
    }
    frames.resize(static_cast<size_t>(bytes) / sizeof(float));
    raw.read(reinterpret_cast<char*>(frames.data()), static_cast<std::streamsize>(frames.size() * sizeof(float)));
    if (!raw)
    {
        std::printf("cannot read the mix %s\n", path);
        return false;
    }
    return true;
}

int Check(int argc, char** argv)
{
    std::vector<float> frames;
    if (!ReadMix(argv[2], frames))
        return 1;
    size_t first = 0;
    while (first + 1 < frames.size() && std::fabs(frames[first]) < 1e-4f)
        first += 2;
    const size_t count = kRate / 10;
    int failures = 0;
    for (int i = 3; i < argc; ++i)
    {
        double hz = 0, low = 0, high = 0;
        long from = -1;
        const int fields = std::sscanf(argv[i], "%lf:%lf:%lf@%ld", &hz, &low, &high, &from);
        if (fields < 3 || (fields == 4 && from < 0))
            return 2;
        const size_t start = (fields == 4 ? static_cast<size_t>(from) : first / 2) + kRate / 10;
        if ((start + count) * 2 > frames.size())
        {
            std::printf("the mix holds %zu frames, too few for %g Hz's 0.1 s from frame %zu\n", frames.size() / 2, hz,
                start);
            return 1;
        }
        double re = 0, im = 0;
        for (size_t n = 0; n < count; ++n)
        {
            const double v = frames[(start + n) * 2];
            re += v * std::cos(2 * M_PI * hz * static_cast<double>(n) / kRate);
            im += v * std::sin(2 * M_PI * hz * static_cast<double>(n) / kRate);
        }
        const double amplitude = 2 * std::sqrt(re * re + im * im) / count;
        const bool ok = amplitude >= low && amplitude <= high;
        std::printf("tone %g Hz: amplitude %.4f (expected %.4f..%.4f)%s\n", hz, amplitude, low, high, ok ? "" : " FAIL");
        failures += ok ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
}

// Where a tone of the given amplitude starts relative to a frame of the mix:
// silent over the 4800 frames before it, and the partial amplitude of the
// window straddling the onset places it. Passes when the onset lies from the
// frame to the frame plus the lag (the output's block, or more for a start
// that was already due when it was asked for).
int Onset(char** argv)
{
    std::vector<float> frames;
    if (!ReadMix(argv[2], frames))
        return 1;
    const double hz = std::atof(argv[3]);
    const long frame = std::atol(argv[4]);
    const double full = std::atof(argv[5]);
    const long lag = std::atol(argv[6]);
    constexpr long kWindow = kRate / 10;
    auto amplitude = [&](long start) {
        double re = 0, im = 0;
        for (long n = 0; n < kWindow; ++n)
        {
            const double v = frames[static_cast<size_t>(start + n) * 2];
            re += v * std::cos(2 * M_PI * hz * static_cast<double>(n) / kRate);
            im += v * std::sin(2 * M_PI * hz * static_cast<double>(n) / kRate);
        }
        return 2 * std::sqrt(re * re + im * im) / kWindow;
    };
    if (frame < kWindow || static_cast<size_t>(frame + 2 * kWindow) * 2 > frames.size())
    {
        std::printf("frame %ld lies outside the mix of %zu frames\n", frame, frames.size() / 2);
        return 1;
    }
    if (static_cast<size_t>(frame + lag + kWindow) * 2 > frames.size())
    {
        std::printf("frame %ld and its lag %ld lie outside the mix of %zu frames\n", frame, lag, frames.size() / 2);
        return 1;
    }
    const double before = amplitude(frame - kWindow);
    // The window straddling the onset: the first, in half-window steps from
    // the frame, that holds some of the tone.
    long centre = frame;
    double straddling = amplitude(centre - kWindow / 2);
    while (straddling < 0.02 * full && centre + kWindow / 2 <= frame + lag)
    {
        centre += kWindow / 2;
        straddling = amplitude(centre - kWindow / 2);
    }
    const double after = amplitude(frame + lag);
    const long onset = centre - kWindow / 2 + static_cast<long>(kWindow * (1 - std::min(straddling / full, 1.0)) + 0.5);
    const bool ok = before < 0.02 * full && std::fabs(after - full) < 0.05 * full && onset >= frame - 24 &&
        onset <= frame + lag + 24;
    std::printf("tone %g Hz: %.4f before frame %ld, %.4f after; onset at frame %ld (%+ld)%s\n", hz, before, frame, after,
        onset, onset - frame, ok ? "" : " FAIL");
    return ok ? 0 : 1;
}

// A microphone's file: 24000 mono float samples of a 440 Hz sine of
// amplitude 0.25 at 48000 frames a second.
int MicrophoneFile(const char* path)
{
    std::vector<float> samples(24000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.25f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / kRate));
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return out ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "micfile") == 0)
        return MicrophoneFile(argv[2]);
    if (argc == 7 && std::strcmp(argv[1], "onset") == 0)
        return Onset(argv);
    if (argc == 4 && std::strcmp(argv[1], "describe") == 0)
        return Describe(argv[2], argv[3]);
    if (argc >= 4 && std::strcmp(argv[1], "check") == 0)
        return Check(argc, argv);
    std::fprintf(stderr, "usage: audiofixture describe <template> <out> | check <mix.raw> <hz>:<min>:<max>...\n");
    return 2;
}
