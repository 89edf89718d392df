// Voices mixed per millisecond: 64 looping 3D voices, each with its rolloff
// and a low-pass unit in its own group, through the audio kit, against
// FAudio's bare voice graph mixing 64 source voices into the mastering
// voice. Both run SDL's disk driver without its real-time delay into
// /dev/null, so the device thread mixes as fast as it can; the figure is
// mixed frames x voices per wall-clock millisecond.
#include "PlatformKit/Audio/AudioKit.h"

#include <FAudio.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace
{
constexpr int kVoices = 64;
constexpr int kRate = 48000;

// SDL reads these variables when its audio starts, so this has to run before either engine is
// created. The last argument of 1 overwrites values already in the environment.
void UseFastDisk()
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
}

// 4800 samples are 0.1 s at kRate. A 1000 Hz wave takes 48 samples a cycle, so the buffer holds
// exactly 100 cycles and loops without a click.
std::vector<float> Tone()
{
    std::vector<float> pcm(4800);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = 0.1f * std::sin(2 * 3.14159265f * 1000 * i / kRate);
    return pcm;
}

// Gain falls as one over the distance: 4 gives 0.25. Clamping to 1 keeps nearer voices at full
// gain and avoids dividing by zero for the voice at the origin.
float Rolloff(plat::audio::Channel, float distance) { return 1.0f / std::max(distance, 1.0f); }

void KitVoices(benchmark::State& state)
{
    using namespace plat::audio;
    UseFastDisk();
    System* system = nullptr;
    System::create(&system);
    system->set3DRolloffCallback(&Rolloff);
    system->init(100, 0, nullptr);
    std::vector<float> pcm = Tone();
    CreateSoundInfo info;
    // Raw samples have no header, so length and format must be spelled out. The length is in
    // bytes: 4800 × 4 = 19200.
    info.length = static_cast<uint32_t>(pcm.size() * sizeof(float));
    info.numChannels = 1;
    info.defaultFrequency = kRate;
    info.format = kFormatPcmFloat;
    Sound* sound = nullptr;
    system->createSound(reinterpret_cast<const char*>(pcm.data()),
        kModeOpenMemory | kModeOpenRaw | kMode3D | kModeLoopNormal | kMode3DCustomRolloff, &info, &sound);
    for (int i = 0; i < kVoices; ++i)
    {
        ChannelGroup* group = nullptr;
        system->createChannelGroup("voice", &group);
        DSP* lowPass = nullptr;
        system->createDSPByType(kDspLowPass, &lowPass);
        group->addDSP(lowPass);
        Channel channel;
        // Started paused, so the group with its filter and the position are in place before the
        // voice is first mixed.
        system->playSound(-1, sound, true, &channel);
        channel.setChannelGroup(group);
        // Lays the voices out on an 8 by 8 grid: voice 10 stands at (2, 0, 1).
        const Vector position{static_cast<float>(i % 8), 0, static_cast<float>(i / 8)};
        channel.set3DAttributes(&position, nullptr);
        channel.setPaused(false);
    }
    system->update();
    for (auto _ : state)
    {
        uint64_t start = 0, end = 0;
        system->getDSPClock(&start);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        system->update();
        system->getDSPClock(&end);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // Gives milliseconds of voice sound mixed per wall-clock millisecond. If the clock
        // advances 960000 frames in 200 ms, that is 960000 × 64 / 48000 / 200 × 1000 = 6400. Each
        // pass overwrites the counter, so the last one is reported.
        state.counters["voices_per_ms"] = static_cast<double>(end - start) * kVoices / kRate / ms * 1000;
    }
    system->release();
}
// Each pass sleeps for a fixed 200 ms, so the time column says nothing about speed; the counter is
// the result.
BENCHMARK(KitVoices)->Iterations(3)->Unit(benchmark::kMillisecond);

// Added to on the engine's thread and read on the benchmark's, hence atomic. It is never reset, so
// readers take differences.
std::atomic<uint64_t> g_BareFrames{0};
// Stands in for the engine's mixing step, so it must call proc or nothing is mixed. Each call
// counts as 480 frames, 10 ms at kRate.
void CountFrames(FAudioEngineCallEXT proc, FAudio* audio, float* output, void*)
{
    proc(audio, output);
    g_BareFrames += 480;
}

void BareVoices(benchmark::State& state)
{
    UseFastDisk();
    FAudio* audio = nullptr;
    FAudioCreate(&audio, 0, FAUDIO_DEFAULT_PROCESSOR);
    FAudioMasteringVoice* master = nullptr;
    FAudio_CreateMasteringVoice(audio, &master, 2, kRate, 0, 0, nullptr);
    FAudio_SetEngineProcedureEXT(audio, &CountFrames, nullptr);
    std::vector<float> pcm = Tone();
    FAudioWaveFormatEx format{};
    format.wFormatTag = FAUDIO_FORMAT_IEEE_FLOAT;
    format.nChannels = 1;
    format.nSamplesPerSec = kRate;
    format.wBitsPerSample = 32;
    // One channel of 4 bytes. This and the byte rate below must agree with the channel count and
    // sample width above.
    format.nBlockAlign = 4;
    format.nAvgBytesPerSec = kRate * 4;
    std::vector<FAudioSourceVoice*> voices;
    for (int i = 0; i < kVoices; ++i)
    {
        FAudioSourceVoice* voice = nullptr;
        FAudio_CreateSourceVoice(audio, &voice, &format, 0, 8.0f, nullptr, nullptr, nullptr);
        FAudioBuffer buffer{};
        buffer.AudioBytes = static_cast<uint32_t>(pcm.size() * sizeof(float));
        // The voice reads these samples in place, so pcm must outlive every voice. The endless
        // loop means no buffer is ever submitted again.
        buffer.pAudioData = reinterpret_cast<const uint8_t*>(pcm.data());
        buffer.LoopCount = FAUDIO_LOOP_INFINITE;
        FAudioSourceVoice_SubmitSourceBuffer(voice, &buffer, nullptr);
        FAudioVoice_SetVolume(voice, 1.0f / (1 + i), FAUDIO_COMMIT_NOW);
        FAudioSourceVoice_Start(voice, 0, FAUDIO_COMMIT_NOW);
        voices.push_back(voice);
    }
    FAudio_StartEngine(audio);
    for (auto _ : state)
    {
        const uint64_t start = g_BareFrames.load();
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const uint64_t end = g_BareFrames.load();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // The same formula as in KitVoices, so the two rows compare directly.
        state.counters["voices_per_ms"] = static_cast<double>(end - start) * kVoices / kRate / ms * 1000;
    }
    FAudio_StopEngine(audio);
    // Source voices go before the mastering voice they feed, and the engine is released last.
    for (FAudioSourceVoice* voice : voices)
        FAudioVoice_DestroyVoice(voice);
    FAudioVoice_DestroyVoice(master);
    FAudio_Release(audio);
}
BENCHMARK(BareVoices)->Iterations(3)->Unit(benchmark::kMillisecond);
}
