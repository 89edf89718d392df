// The audio kit over FAudio and SDL's disk driver: each case mixes a fraction
// of a second into the real voice graph and measures the mixed frames the
// master group reports.
#include "PlatformKit/Audio/AudioDecoders.h"
#include "PlatformKit/Audio/AudioKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

using namespace plat::audio;

namespace
{
constexpr int kRate = 48000;
constexpr float kPi = 3.14159265358979f;

std::vector<int16_t> Sine(float hz, float amplitude, int frames)
{
    std::vector<int16_t> pcm(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        pcm[static_cast<size_t>(i)] = static_cast<int16_t>(amplitude * 32767 * std::sin(2 * kPi * hz * i / kRate));
    return pcm;
}

// Amplitude of one frequency in a channel of interleaved stereo frames.
float ToneAmplitude(const std::vector<float>& mono, float hz)
{
    double re = 0, im = 0;
    for (size_t i = 0; i < mono.size(); ++i)
    {
        re += mono[i] * std::cos(2 * M_PI * hz * i / kRate);
        im += mono[i] * std::sin(2 * M_PI * hz * i / kRate);
    }
    return static_cast<float>(2 * std::sqrt(re * re + im * im) / mono.size());
}

class AudioKit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Folder = std::filesystem::temp_directory_path() / ("nuvra-audio-kit-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Folder);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (m_Folder / "mix.raw").c_str(), 1);
        ASSERT_EQ(System::create(&m_System), kOk);
        ASSERT_EQ(m_System->init(100, 0, nullptr), kOk);
        ASSERT_EQ(m_System->getMasterChannelGroup(&m_Master), kOk);
    }
    void TearDown() override
    {
        if (m_System != nullptr)
            m_System->release();
        std::filesystem::remove_all(m_Folder);
    }

    Sound* Tone(float hz, float amplitude, int frames, bool loop = true)
    {
        std::vector<int16_t> pcm = Sine(hz, amplitude, frames);
        CreateSoundInfo info;
        info.length = static_cast<uint32_t>(pcm.size() * 2);
        info.numChannels = 1;
        info.defaultFrequency = kRate;
        info.format = kFormatPcm16;
        Sound* sound = nullptr;
        EXPECT_EQ(m_System->createSound(reinterpret_cast<const char*>(pcm.data()),
                      kModeOpenMemory | kModeOpenRaw | kMode2D | (loop ? kModeLoopNormal : kModeLoopOff), &info, &sound),
            kOk);
        return sound;
    }

    // Waits for whole blocks to be mixed, then reads the last 2048 frames of
    // the left channel.
    std::vector<float> Mixed(float seconds = 0.15f)
    {
        uint64_t start = 0, now = 0;
        m_System->getDSPClock(&start);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            m_System->getDSPClock(&now);
        } while (now < start + static_cast<uint64_t>(seconds * kRate) && std::chrono::steady_clock::now() < deadline);
        std::vector<float> left(480);
        m_Master->getWaveData(left.data(), static_cast<int>(left.size()), 0);
        return left;
    }

    std::filesystem::path m_Folder;
    System* m_System = nullptr;
    ChannelGroup* m_Master = nullptr;
};
}

TEST(AudioKitResults, TextsOfTheKeptCodes)
{
    EXPECT_STREQ(ResultText(0), "No errors.");
    EXPECT_STREQ(ResultText(25), "Unsupported file or audio format.");
    EXPECT_STREQ(ResultText(96), "Unknown error.");
    EXPECT_STREQ(ResultText(-1), "Unknown error.");
    EXPECT_NE(std::strlen(ResultText(36)), 0u);
}

TEST(AudioKitDecoders, TypesFromMagicBytesAndRefusals)
{
    const uint8_t wav[12] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    const uint8_t ogg[4] = {'O', 'g', 'g', 'S'};
    const uint8_t mp3[3] = {'I', 'D', '3'};
    EXPECT_EQ(DetectSoundType(wav, sizeof(wav)), kTypeWav);
    EXPECT_EQ(DetectSoundType(ogg, sizeof(ogg)), kTypeOggVorbis);
    EXPECT_EQ(DetectSoundType(mp3, sizeof(mp3)), kTypeMpeg);
    // A truncated WAV header and plain noise are refused, not decoded.
    DecodedSound out;
    EXPECT_EQ(DecodeSound(wav, sizeof(wav), kTypeUnknown, out), kErrFormat);
    const uint8_t noise[64] = {1, 2, 3};
    EXPECT_EQ(DecodeSound(noise, sizeof(noise), kTypeUnknown, out), kErrFormat);
    EXPECT_EQ(DecodeRaw(noise, sizeof(noise), kFormatPcm16, 0, kRate, out), kErrFormat);
    // Non-finite float samples from a file become silence.
    const float floats[3] = {0.5f, std::nanf(""), -INFINITY};
    ASSERT_EQ(DecodeRaw(reinterpret_cast<const uint8_t*>(floats), sizeof(floats), kFormatPcmFloat, 1, kRate, out), kOk);
    EXPECT_EQ(out.pcm, (std::vector<float>{0.5f, 0.0f, 0.0f}));
}

TEST_F(AudioKit, NestedGroupVolumesMultiplyDownTheTree)
{
    ChannelGroup* outer = nullptr;
    ChannelGroup* inner = nullptr;
    ASSERT_EQ(m_System->createChannelGroup("outer", &outer), kOk);
    ASSERT_EQ(m_System->createChannelGroup("inner", &inner), kOk);
    ASSERT_EQ(outer->addGroup(inner), kOk);
    outer->setVolume(0.5f);
    inner->setVolume(0.5f);
    Channel channel;
    ASSERT_EQ(m_System->playSound(-1, Tone(1000, 0.8f, 4800), true, &channel), kOk);
    ASSERT_EQ(channel.setChannelGroup(inner), kOk);
    channel.setPaused(false);
    // Mono at centre pan: cos(pi/4) on each side, then 0.5 x 0.5.
    EXPECT_NEAR(ToneAmplitude(Mixed(), 1000), 0.8f * 0.7071f * 0.25f, 0.01f);
}

TEST_F(AudioKit, PanLawPutsAHardLeftToneOnTheLeftOnly)
{
    Channel channel;
    ASSERT_EQ(m_System->playSound(-1, Tone(1000, 0.5f, 4800), true, &channel), kOk);
    channel.setPan(-1);
    channel.setPaused(false);
    EXPECT_NEAR(ToneAmplitude(Mixed(), 1000), 0.5f, 0.01f);
    std::vector<float> right(480);
    m_Master->getWaveData(right.data(), 480, 1);
    EXPECT_LT(ToneAmplitude(right, 1000), 0.001f);
}

TEST_F(AudioKit, PitchDoublesTheFrequency)
{
    Channel channel;
    ASSERT_EQ(m_System->playSound(-1, Tone(1000, 0.5f, 4800), true, &channel), kOk);
    channel.setFrequency(2 * kRate);
    channel.setPan(-1);
    channel.setPaused(false);
    const std::vector<float> mixed = Mixed();
    EXPECT_NEAR(ToneAmplitude(mixed, 2000), 0.5f, 0.02f);
    EXPECT_LT(ToneAmplitude(mixed, 1000), 0.02f);
}

TEST_F(AudioKit, LowPassTakesATenfoldToneDownAtLeast18Decibels)
{
    ChannelGroup* group = nullptr;
    ASSERT_EQ(m_System->createChannelGroup("filtered", &group), kOk);
    DSP* lowPass = nullptr;
    ASSERT_EQ(m_System->createDSPByType(kDspLowPass, &lowPass), kOk);
    lowPass->setParameter(0, 500);
    ASSERT_EQ(group->addDSP(lowPass), kOk);
    Channel channel;
    ASSERT_EQ(m_System->playSound(-1, Tone(5000, 0.5f, 4800), true, &channel), kOk);
    channel.setChannelGroup(group);
    channel.setPan(-1);
    channel.setPaused(false);
    EXPECT_LT(ToneAmplitude(Mixed(), 5000), 0.5f * std::pow(10.0f, -18.0f / 20));
    // Bypassed, the tone passes at full level.
    lowPass->setBypass(true);
    EXPECT_NEAR(ToneAmplitude(Mixed(), 5000), 0.5f, 0.02f);
}

TEST_F(AudioKit, UnitOrderInTheChainMatters)
{
    // Distortion then low-pass leaves less high harmonic than the reverse.
    auto thirdHarmonic = [&](bool distortFirst) {
        ChannelGroup* group = nullptr;
        m_System->createChannelGroup("chain", &group);
        DSP* lowPass = nullptr;
        DSP* distortion = nullptr;
        m_System->createDSPByType(kDspLowPass, &lowPass);
        m_System->createDSPByType(kDspDistortion, &distortion);
        lowPass->setParameter(0, 1200);
        distortion->setParameter(0, 0.8f);
        group->addDSP(distortFirst ? distortion : lowPass);
        group->addDSP(distortFirst ? lowPass : distortion);
        Channel channel;
        m_System->playSound(-1, Tone(1000, 0.5f, 4800), true, &channel);
        channel.setChannelGroup(group);
        channel.setPan(-1);
        channel.setPaused(false);
        const float level = ToneAmplitude(Mixed(), 3000);
        channel.stop();
        group->release();
        lowPass->release();
        distortion->release();
        return level;
    };
    EXPECT_LT(thirdHarmonic(true) * 2, thirdHarmonic(false));
}

TEST_F(AudioKit, EndedAndStolenChannelsAnswerInvalidHandle)
{
    Sound* shortTone = Tone(1000, 0.5f, 480, false);
    Channel ended;
    ASSERT_EQ(m_System->playSound(-1, shortTone, false, &ended), kOk);
    Mixed(0.05f);
    m_System->update();
    bool playing = true;
    EXPECT_EQ(ended.isPlaying(&playing), kErrInvalidHandle);
    EXPECT_FALSE(playing);
    EXPECT_EQ(ended.setVolume(1), kErrInvalidHandle);

    // Fill all 100 channels; the 101st takes the one with the highest
    // priority number.
    Sound* tone = Tone(1000, 0.01f, 4800);
    std::vector<Channel> channels(100);
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_EQ(m_System->playSound(-1, tone, true, &channels[static_cast<size_t>(i)]), kOk);
        channels[static_cast<size_t>(i)].setPriority(i == 42 ? 200 : 100);
    }
    Channel extra;
    ASSERT_EQ(m_System->playSound(-1, tone, true, &extra), kOk);
    EXPECT_EQ(channels[42].setVolume(1), kErrInvalidHandle);
    EXPECT_EQ(channels[41].setVolume(1), kOk);
    EXPECT_EQ(extra.setVolume(1), kOk);
}

TEST_F(AudioKit, ADelayedStartBeginsOnItsFrame)
{
    // A step from silence, started at a DSP clock inside a later block: on a
    // channel given the delay while paused, and on one already sounding
    // (which goes silent until its start).
    std::vector<int16_t> ones(9600, 16384);
    CreateSoundInfo info;
    info.length = static_cast<uint32_t>(ones.size() * 2);
    info.numChannels = 1;
    info.defaultFrequency = kRate;
    info.format = kFormatPcm16;
    Sound* step = nullptr;
    ASSERT_EQ(m_System->createSound(reinterpret_cast<const char*>(ones.data()), kModeOpenMemory | kModeOpenRaw, &info, &step), kOk);
    for (bool soundingFirst : {false, true})
    {
        // The master keeps the last 8192 mixed frames: read them with the
        // clock they end at once the start is mixed. A test thread held off
        // longer than that (a loaded machine) tries again with a new start.
        bool seen = false;
        for (int attempt = 0; attempt < 20 && !seen; attempt++)
        {
            Channel channel;
            ASSERT_EQ(m_System->playSound(-1, step, true, &channel), kOk);
            channel.setPan(-1);
            if (soundingFirst)
            {
                channel.setPaused(false);
                Mixed(0.02f);
            }
            uint64_t now = 0;
            m_System->getDSPClock(&now);
            const uint64_t start = now + 4800 + 123;
            channel.setDelay(1, start);
            channel.setPaused(false);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            uint64_t clock = 0, after = 1;
            std::vector<float> block(8192);
            while (std::chrono::steady_clock::now() < deadline)
            {
                m_System->getDSPClock(&clock);
                if (clock > start)
                {
                    m_Master->getWaveData(block.data(), static_cast<int>(block.size()), 0);
                    m_System->getDSPClock(&after);
                    if (after == clock)
                        break;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            ASSERT_GT(clock, start);
            if (after == clock && clock - start < block.size())
            {
                const size_t first = static_cast<size_t>(block.size() - (clock - start));
                EXPECT_FLOAT_EQ(block[first - 1], 0.0f) << soundingFirst;
                EXPECT_NEAR(block[first], 0.5f, 0.001f) << soundingFirst;
                seen = true;
            }
            channel.stop();
            Mixed(0.02f);
        }
        EXPECT_TRUE(seen) << "the mixed frames holding the start were never read in time";
    }
}

TEST_F(AudioKit, AUserUnitRunsOnTheMixerThreadWithItsHooks)
{
    static std::atomic<int> calls{0};
    static std::thread::id seen;
    static std::atomic<bool> started{false};
    calls = 0;
    ChannelGroup* group = nullptr;
    ASSERT_EQ(m_System->createChannelGroup("script", &group), kOk);
    DSP* unit = nullptr;
    ASSERT_EQ(m_System->createDSP(
                  [](DSP*, float*, float* out, unsigned length, int channels) {
                      seen = std::this_thread::get_id();
                      ++calls;
                      for (unsigned i = 0; i < length * static_cast<unsigned>(channels); ++i)
                          out[i] = 0.25f;
                      return kOk;
                  },
                  nullptr, &unit),
        kOk);
    group->addDSP(unit);
    const float left = Mixed(0.05f)[100];
    EXPECT_GT(calls.load(), 0);
    EXPECT_NE(seen, std::this_thread::get_id());
    EXPECT_NEAR(left, 0.25f, 1e-6f);
    (void)started;
}

TEST_F(AudioKit, ReverbZonesAreHeardByTheListenersWeight)
{
    // The dry path is silenced by its group; only the reverb bus is heard.
    ChannelGroup* silent = nullptr;
    ASSERT_EQ(m_System->createChannelGroup("silent", &silent), kOk);
    silent->setVolume(0);
    Reverb3D* zone = nullptr;
    ASSERT_EQ(m_System->createReverb(&zone), kOk);
    ReverbProperties room;
    room.room = 0;
    room.decayTime = 0.1f; // settles within the measured time
    ASSERT_EQ(zone->setProperties(&room), kOk);
    const Vector centre{0, 0, 0};
    ASSERT_EQ(zone->set3DAttributes(&centre, 5, 15), kOk);
    EXPECT_EQ(zone->set3DAttributes(&centre, 5, 4), kErrInvalidParam);
    Channel channel;
    ASSERT_EQ(m_System->playSound(-1, Tone(1000, 0.5f, 4800), true, &channel), kOk);
    channel.setChannelGroup(silent);
    channel.setPaused(false);

    auto wetAt = [&](float listenerDistance) {
        const Vector listener{listenerDistance, 0, 0};
        m_System->set3DListenerAttributes(0, &listener, nullptr, nullptr, nullptr);
        m_System->update();
        return ToneAmplitude(Mixed(), 1000);
    };
    const float inside = wetAt(2);
    float weight = 0;
    zone->getWeight(&weight);
    EXPECT_FLOAT_EQ(weight, 1.0f);
    ASSERT_GT(inside, 0.01f);
    // Halfway between the minimum and maximum distance: half the wet signal.
    EXPECT_NEAR(wetAt(10) / inside, 0.5f, 0.1f);
    EXPECT_LT(wetAt(20), 0.001f);

    // A second zone around the listener adds its own weighted output.
    Reverb3D* second = nullptr;
    ASSERT_EQ(m_System->createReverb(&second), kOk);
    second->setProperties(&room);
    const Vector far{100, 0, 0};
    second->set3DAttributes(&far, 5, 15);
    EXPECT_NEAR(wetAt(100) / inside, 1.0f, 0.1f);
    second->release();

    // Room -10000 (the "off" environment) and a send of -10000 are silent.
    wetAt(2);
    room.room = -10000;
    zone->setProperties(&room);
    EXPECT_LT(wetAt(2), 0.001f);
    room.room = 0;
    zone->setProperties(&room);
    ASSERT_GT(wetAt(2), 0.01f);
    channel.setReverbRoom(-10000);
    EXPECT_LT(wetAt(2), 0.001f);
}

TEST_F(AudioKit, SpectrumPeaksInTheTonesBinAndWaveDataIsPerGroup)
{
    ChannelGroup* first = nullptr;
    ChannelGroup* second = nullptr;
    ASSERT_EQ(m_System->createChannelGroup("first", &first), kOk);
    ASSERT_EQ(m_System->createChannelGroup("second", &second), kOk);
    std::vector<float> block(480);
    first->getWaveData(block.data(), 480, 0); // the group keeps its output from here on
    Channel a, b;
    ASSERT_EQ(m_System->playSound(-1, Tone(3000, 0.5f, 4800), true, &a), kOk);
    ASSERT_EQ(m_System->playSound(-1, Tone(1500, 0.5f, 4800), true, &b), kOk);
    a.setChannelGroup(first);
    b.setChannelGroup(second);
    a.setPan(-1);
    b.setPan(-1);
    a.setPaused(false);
    b.setPaused(false);
    Mixed();
    first->getWaveData(block.data(), 480, 0);
    EXPECT_NEAR(ToneAmplitude(block, 3000), 0.5f, 0.02f);
    EXPECT_LT(ToneAmplitude(block, 1500), 0.01f);

    // 1024 bins over 0..24000 Hz: 3000 Hz is bin 128, 1500 Hz bin 64.
    std::vector<float> bins(1024);
    for (int window = 0; window <= 5; ++window)
    {
        ASSERT_EQ(m_Master->getSpectrum(bins.data(), 1024, 0, window), kOk);
        const size_t peak = static_cast<size_t>(std::max_element(bins.begin(), bins.end()) - bins.begin());
        EXPECT_TRUE(peak == 64 || peak == 128) << "window " << window << " peak " << peak;
        EXPECT_NEAR(bins[128], 0.5f, 0.06f) << "window " << window;
        EXPECT_NEAR(bins[64], 0.5f, 0.06f) << "window " << window;
    }
    ASSERT_EQ(first->getSpectrum(bins.data(), 1024, 0, 3), kOk);
    EXPECT_NEAR(bins[128], 0.5f, 0.06f);
    EXPECT_LT(bins[64], 0.01f);
    for (int count : {0, 32, 100, 16384})
        EXPECT_EQ(m_Master->getSpectrum(bins.data(), count, 0, 0), kErrInvalidParam) << count;
    EXPECT_EQ(m_Master->getSpectrum(bins.data(), 1024, 0, 6), kErrInvalidParam);
    EXPECT_EQ(m_Master->getSpectrum(bins.data(), 1024, 2, 0), kErrInvalidParam);
}

TEST_F(AudioKit, DopplerRaisesAnApproachingSource)
{
    std::vector<int16_t> pcm = Sine(900, 0.5f, 4800);
    CreateSoundInfo info;
    info.length = static_cast<uint32_t>(pcm.size() * 2);
    info.numChannels = 1;
    info.defaultFrequency = kRate;
    info.format = kFormatPcm16;
    Sound* sound = nullptr;
    ASSERT_EQ(m_System->createSound(reinterpret_cast<const char*>(pcm.data()),
                  kModeOpenMemory | kModeOpenRaw | kMode3D | kModeLoopNormal, &info, &sound),
        kOk);
    Channel channel;
    ASSERT_EQ(m_System->playSound(-1, sound, true, &channel), kOk);
    channel.set3DMinMaxDistance(20, 100);
    const Vector position{0, 0, 10};
    // 34 units/s toward the listener at the origin: 340 / (340 - 34).
    const Vector velocity{0, 0, -34};
    channel.set3DAttributes(&position, &velocity);
    channel.setPaused(false);
    m_System->update();
    float ratio = 0;
    channel.getDopplerRatio(&ratio);
    EXPECT_NEAR(ratio, 340.0f / 306.0f, 1e-4f);
    const std::vector<float> mixed = Mixed();
    EXPECT_GT(ToneAmplitude(mixed, 1000), 0.2f);
    EXPECT_LT(ToneAmplitude(mixed, 900), 0.05f);
    // Doppler level 0 takes the shift away.
    channel.set3DDopplerLevel(0);
    m_System->update();
    channel.getDopplerRatio(&ratio);
    EXPECT_FLOAT_EQ(ratio, 1.0f);
}

// Spread of a mono 3D tone hard right of the listener (within its minimum
// distance, so at full gain): 0 keeps it right, 180 puts it in both
// speakers alike, 360 mirrors it to the left.
TEST_F(AudioKit, SpreadWidensAndMirrorsADirectedSound)
{
    std::vector<int16_t> pcm = Sine(1000, 0.5f, 4800);
    CreateSoundInfo info;
    info.length = static_cast<uint32_t>(pcm.size() * 2);
    info.numChannels = 1;
    info.defaultFrequency = kRate;
    info.format = kFormatPcm16;
    Sound* sound = nullptr;
    ASSERT_EQ(m_System->createSound(reinterpret_cast<const char*>(pcm.data()),
                  kModeOpenMemory | kModeOpenRaw | kMode3D | kModeLoopNormal, &info, &sound),
        kOk);
    Channel channel;
    ASSERT_EQ(m_System->playSound(-1, sound, true, &channel), kOk);
    channel.set3DMinMaxDistance(20, 100);
    const Vector right{5, 0, 0}, still{};
    channel.set3DAttributes(&right, &still);
    channel.setPaused(false);
    struct Case
    {
        float spread, left, right;
    } cases[] = {{0, 0, 0.5f}, {180, 0.3536f, 0.3536f}, {360, 0.5f, 0}, {-90, 0, 0.5f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.spread);
        ASSERT_EQ(channel.set3DSpread(c.spread), kOk);
        m_System->update();
        EXPECT_NEAR(ToneAmplitude(Mixed(), 1000), c.left, 0.02f);
        std::vector<float> mixedRight(480);
        m_Master->getWaveData(mixedRight.data(), 480, 1);
        EXPECT_NEAR(ToneAmplitude(mixedRight, 1000), c.right, 0.02f);
    }
}

// The cone of a 3D channel facing +z, the listener at the origin: inside
// half the inside angle full gain, beyond half the outside angle the outside
// volume, linear between; 360 / 360 (and no orientation) is no cone.
TEST_F(AudioKit, TheConeGivesTheOutsideVolumeBehindTheSource)
{
    Sound* sound = Tone(1000, 0.5f, 4800);
    ASSERT_EQ(sound->setMode(kMode3D), kOk);
    Channel channel;
    ASSERT_EQ(m_System->playSound(-1, sound, true, &channel), kOk);
    channel.set3DMinMaxDistance(20, 100);
    const Vector facing{0, 0, 1}, still{};
    channel.set3DConeOrientation(&facing);
    struct Case
    {
        Vector position; // the source; the listener is at the origin
        float inside, outside, outsideVolume, gain;
    } cases[] = {
        {{0, 0, -5}, 90, 180, 0.25f, 1},       // listener straight ahead
        {{0, 0, 5}, 90, 180, 0.25f, 0.25f},    // behind
        {{5, 0, 0}, 90, 270, 0.25f, 0.625f},   // 90 degrees off: halfway from 45 to 135
        {{0, 0, 5}, 360, 360, 0.25f, 1},       // no cone
    };
    channel.setPaused(false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gain);
        channel.set3DConeSettings(c.inside, c.outside, c.outsideVolume);
        channel.set3DAttributes(&c.position, &still);
        m_System->update();
        float gain = 0;
        ASSERT_EQ(channel.getConeGain(&gain), kOk);
        EXPECT_NEAR(gain, c.gain, 1e-4f);
    }
    // The gain reaches the mix.
    EXPECT_NEAR(ToneAmplitude(Mixed(), 1000), 0.3536f, 0.02f);
    const Vector behind{0, 0, 5};
    channel.set3DConeSettings(90, 180, 0.25f);
    channel.set3DAttributes(&behind, &still);
    m_System->update();
    EXPECT_NEAR(ToneAmplitude(Mixed(), 1000), 0.25f * 0.3536f, 0.01f);
}

// A 3D channel is placed as it starts, not at the next update: with no
// update at all, a tone 10 units ahead of a listener at the origin mixes at
// its rolloff's gain from the first block (the inverse law with minimum
// distance 1 gives 0.1; a custom rolloff its own figure), and a listener
// moved back beforehand is the one it is placed against (20 units: 0.05).
TEST_F(AudioKit, AThreeDChannelIsPlacedBeforeItsFirstBlockMixes)
{
    m_System->set3DRolloffCallback([](Channel, float distance) { return distance > 9 ? 0.25f : 1.0f; });
    struct Case
    {
        const char* name;
        uint32_t rolloff;
        Vector listener;
        float left;
    } cases[] = {
        {"inverse", 0, {0, 0, 0}, 0.1f * 0.5f * 0.7071f},
        {"custom", kMode3DCustomRolloff, {0, 0, 0}, 0.25f * 0.5f * 0.7071f},
        {"listener moved back", 0, {0, 0, -10}, 0.05f * 0.5f * 0.7071f},
    };
    std::vector<int16_t> pcm = Sine(1000, 0.5f, 4800);
    CreateSoundInfo info;
    info.length = static_cast<uint32_t>(pcm.size() * 2);
    info.numChannels = 1;
    info.defaultFrequency = kRate;
    info.format = kFormatPcm16;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Sound* sound = nullptr;
        ASSERT_EQ(m_System->createSound(reinterpret_cast<const char*>(pcm.data()),
                      kModeOpenMemory | kModeOpenRaw | kMode3D | kModeLoopNormal | c.rolloff, &info, &sound),
            kOk);
        const Vector forward{0, 0, 1}, up{0, 1, 0}, still{};
        m_System->set3DListenerAttributes(0, &c.listener, &still, &forward, &up);
        Channel channel;
        ASSERT_EQ(m_System->playSound(-1, sound, true, &channel), kOk);
        channel.set3DMinMaxDistance(1, 500);
        const Vector ahead{0, 0, 10};
        channel.set3DAttributes(&ahead, &still);
        channel.setPaused(false);
        EXPECT_NEAR(ToneAmplitude(Mixed(), 1000), c.left, 0.004f);
        channel.stop();
        sound->release();
    }
}

// The system callback hears of device-list changes only: a second of
// updates over an unchanged list calls it never, a change once with its type.
TEST_F(AudioKit, TheSystemCallbackHearsOfDeviceListChanges)
{
    static int calls = 0, lastType = -1;
    calls = 0;
    m_System->setCallback([](System*, int type, void*, void*) -> Result {
        ++calls;
        lastType = type;
        return kOk;
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1100);
    while (std::chrono::steady_clock::now() < end)
    {
        m_System->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m_System->deviceListChanged(), kOk);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastType, kCallbackDeviceListChanged);
}
