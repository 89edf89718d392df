// The audio API as scripts use it, inside the real managed runtime and over the
// real mixer: the audio manager starts the kit on SDL's disk driver, scripts
// make clips from reader callbacks, play them on sources and read the final
// mix back. Refusals, destroyed wrappers, clip data and the output settings
// are checked through the same calls. The scripts are in AudioScripts.cs.
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

void RecordClassCallbacks_Texture();
void RecordClassCallbacks_WebCamTexture();
void RecordClassCallbacks_AudioManager();
void RecordClassCallbacks_AudioListener();
void RecordClassCallbacks_AudioSource();
void RecordClassCallbacks_AudioClip();
void RecordClassCallbacks_AudioBehaviour();
void RecordClassCallbacks_AudioFilter();
void RecordClassCallbacks_AudioLowPassFilter();
void RecordClassCallbacks_AudioEchoFilter();
void RecordClassCallbacks_AudioChorusFilter();
void RecordClassCallbacks_AudioReverbFilter();
void RecordClassCallbacks_AudioReverbZone();

namespace AudioApiTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kAudioCalls = "AudioCalls";

    class AudioApiTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_AudioManager();
            RecordClassCallbacks_AudioListener();
            RecordClassCallbacks_AudioSource();
            RecordClassCallbacks_AudioClip();
            RecordClassCallbacks_AudioBehaviour();
            RecordClassCallbacks_AudioFilter();
            RecordClassCallbacks_AudioLowPassFilter();
            RecordClassCallbacks_AudioEchoFilter();
            RecordClassCallbacks_AudioChorusFilter();
            RecordClassCallbacks_AudioReverbFilter();
            RecordClassCallbacks_AudioReverbZone();
            // The first suite of the process records the classes for every
            // later one: the camera texture's suite needs its classes too.
            RecordClassCallbacks_Texture();
            RecordClassCallbacks_WebCamTexture();
        }

        void SetUp() override
        {
            m_Mix = ::testing::TempDir() + "audio-api-" + std::to_string(getpid()) + ".raw";
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", m_Mix.c_str(), 1);
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            if (GetAudioManagerIfExists() == nullptr)
            {
                Object* manager = ProduceObject(ClassID::AudioManager, 0, kMemAudio, kCreateObjectDefault);
                SetGameManagerByIndex(kAudioManagerSlot, static_cast<GameManager*>(manager));
                manager->AwakeFromLoad(kAwakeDefault);
            }
            ASSERT_NE(GetAudioManager().GetSystem(), nullptr) << GetAudioManager().GetLastError();
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            ScriptApiTest::TearDown();
            std::remove(m_Mix.c_str());
        }

        // Waits until the mixer has run the given seconds past now, then
        // reads the left channel's last block (480 samples) through the script API.
        std::vector<float> Mixed(double seconds = 0.15)
        {
            AudioManager& manager = GetAudioManager();
            const double until = manager.GetDSPTime() + seconds;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (manager.GetDSPTime() < until && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            int count = 480;
            MonoArray* array = reinterpret_cast<MonoArray*>(Call(kAudioCalls, "Mixed", {&count}));
            const float* data = static_cast<const float*>(GetScriptingArrayElementPtr(array, 0, sizeof(float)));
            return std::vector<float>(data, data + GetScriptingArrayLength(array));
        }

        // Amplitude of one frequency in a block sampled at 48000 Hz.
        static float Amplitude(const std::vector<float>& block, double hz)
        {
            double re = 0, im = 0;
            for (size_t i = 0; i < block.size(); ++i)
            {
                re += block[i] * std::cos(2 * M_PI * hz * static_cast<double>(i) / 48000.0);
                im += block[i] * std::sin(2 * M_PI * hz * static_cast<double>(i) / 48000.0);
            }
            return static_cast<float>(2 * std::sqrt(re * re + im * im) / static_cast<double>(block.size()));
        }

        MonoObject* Tone(const char* name, float hz, float amplitude, int frames = 4800, int channels = 1)
        {
            return Call(kAudioCalls, "Tone", {Managed(name), &hz, &amplitude, &frames, &channels});
        }

        MonoObject* Source(const char* name) { return Call(kAudioCalls, "MakeSource", {Managed(name)}); }

        std::string m_Mix;
        LogCapture log;
    };
}

using namespace AudioApiTestsDetail;

// A 2D mono clip at centre pan puts cos(pi/4) of its level on each side; the
// source's volume and a one-shot's scale multiply it.
TEST_F(AudioApiTest, ScriptsPlayClipsThroughTheMix)
{
    MonoObject* clip = Tone("tone", 1000, 0.5f);
    MonoObject* source = Source("speaker");
    float volume = 0.5f;
    bool loop = true;
    EXPECT_EQ(CallText(kAudioCalls, "Play", {source, clip, &volume, &loop}), "True True");
    EXPECT_NEAR(Amplitude(Mixed(), 1000), 0.5f * 0.5f * 0.7071f, 0.02f);

    EXPECT_EQ(CallText(kAudioCalls, "Stop", {source}), "False");
    EXPECT_LT(Amplitude(Mixed(), 1000), 0.005f);

    // A one-shot of the same clip on a full-volume source, scaled by 0.5.
    MonoObject* other = Source("shots");
    float scale = 0.5f;
    Call(kAudioCalls, "PlayOneShot", {other, Tone("long", 1000, 0.5f, 48000), &scale});
    EXPECT_NEAR(Amplitude(Mixed(), 1000), 0.5f * 0.5f * 0.7071f, 0.02f);
    EXPECT_EQ(log.Text().find("rror"), std::string::npos) << log.Text();
}

// Non-finite pitches are refused with a warning and leave the pitch alone;
// a destroyed source raises an empty NullReferenceException except where
// its members do not resolve it.
TEST_F(AudioApiTest, RefusalsAndDestroyedSources)
{
    MonoObject* source = Source("speaker");
    EXPECT_EQ(CallText(kAudioCalls, "PitchRefusals", {source}), "ok 1.5;ok 1.5;ok 1.5;");
    const std::string warnings = log.Text();
    EXPECT_NE(warnings.find("Attempt to set pitch to NaN value from script ignored!"), std::string::npos);
    EXPECT_NE(warnings.find("Attempt to set pitch to infinite value from script ignored!"), std::string::npos);

    MonoObject* clip = Tone("tone", 1000, 0.5f);
    DestroyGameObjectHierarchy(*Native<AudioSource>(source)->GetGameObjectPtr());
    log.Clear();
    EXPECT_EQ(CallText(kAudioCalls, "DestroyedSource", {source, clip}),
        "ok;ok;ok;NullReferenceException:;NullReferenceException:;NullReferenceException:;");
    EXPECT_NE(log.Text().find("minVolume is not supported anymore. Use min-, maxDistance and rolloffMode instead."),
        std::string::npos);
}

// Play's old delay argument warns; PlayDelayed and PlayScheduled with
// negative times start at once.
TEST_F(AudioApiTest, DelaysAndSchedules)
{
    MonoObject* clip = Tone("tone", 1000, 0.5f);
    AudioSource* source = Native<AudioSource>(Source("speaker"));
    AudioSource* delayed = Native<AudioSource>(Source("delayed"));
    AudioSource* scheduled = Native<AudioSource>(Source("scheduled"));
    for (AudioSource* s : {source, delayed, scheduled})
        s->SetAudioClip(Native<AudioClip>(clip));
    source->Play(0);
    EXPECT_EQ(log.Text().find("deprecated"), std::string::npos);
    // Through scripts: Play(44100) warns once, the others play now.
    MonoObject* exception = nullptr;
    auto invoke = [&](MonoObject* target, const char* method, void* argument) {
        MonoMethod* m = mono_class_get_method_from_name(mono_object_get_class(target), method, 1);
        ASSERT_NE(m, nullptr) << method;
        void* arguments[1] = {argument};
        mono_runtime_invoke(m, target, arguments, &exception);
        EXPECT_EQ(exception, nullptr) << method;
    };
    uint64_t samples = 44100;
    invoke(GetOrCreateManagedObject(source), "Play", &samples);
    float minusOne = -1;
    invoke(GetOrCreateManagedObject(delayed), "PlayDelayed", &minusOne);
    double minusFive = -5;
    invoke(GetOrCreateManagedObject(scheduled), "PlayScheduled", &minusFive);
    const std::string text = log.Text();
    const std::string warning = "Delayed playback via the optional argument of Play is deprecated. Use PlayDelayed instead!";
    ASSERT_NE(text.find(warning), std::string::npos);
    EXPECT_EQ(text.find(warning, text.find(warning) + 1), std::string::npos);
    Mixed(0.05);
    EXPECT_TRUE(delayed->IsPlaying());
    EXPECT_TRUE(scheduled->IsPlaying());
}

TEST_F(AudioApiTest, ClipsMadeAndReadByScripts)
{
    EXPECT_EQ(CallText(kAudioCalls, "CreateRefusals"),
        "NullReferenceException:Object reference not set to an instance of an object.;"
        "ArgumentException:Length of created clip must be larger than 0;"
        "ArgumentException:Number of channels in created clip must be greater than 0;"
        "ArgumentException:Frequency in created clip must be greater than 0;");

    // 1001 elements of a stereo clip take 500 frames, from frame 10 on.
    MonoObject* counting = Call(kAudioCalls, "Counting");
    EXPECT_EQ(CallText(kAudioCalls, "ReadCounting", {counting}), "20 1019 -1");
    EXPECT_EQ(CallText(kAudioCalls, "SetDataRefusals", {counting}),
        "ArgumentException:AudioClip.SetData failed; invalid offsetSamples;"
        "ArgumentException:AudioClip.SetData failed; invalid offsetSamples;"
        "ArgumentException:AudioClip.SetData failed; invalid data;ok;7 8");

    // Offset -1 is refused before the clip is looked at.
    DestroyObjectChecked(Native<AudioClip>(counting));
    EXPECT_EQ(CallText(kAudioCalls, "DestroyedClip", {counting}),
        "ArgumentException:AudioClip.SetData failed; invalid offsetSamples;NullReferenceException:;NullReferenceException:");

    // A reader that throws is logged; the clip still exists, silent.
    EXPECT_EQ(CallText(kAudioCalls, "ThrowingReader"), "throwing 100 1 48000");
    EXPECT_NE(log.Text().find("reader broke"), std::string::npos);
}

// Buffer lengths are clamped to 64..4096; a refused count is logged and the
// audio system comes back either way.
TEST_F(AudioApiTest, DSPBufferSizesAndTheFrozenClock)
{
    struct Row
    {
        int length, count;
        const char* expected;
    } rows[] = {{10, 4, "64x4 48000"}, {10000, 4, "4096x4 48000"}, {1024, 2, "1024x2 48000"}, {512, 17, "1024x2 48000"}};
    for (const Row& row : rows)
    {
        int length = row.length, count = row.count;
        EXPECT_EQ(CallText(kAudioCalls, "BufferSizes", {&length, &count}), row.expected) << row.length << "x" << row.count;
        EXPECT_NE(GetAudioManager().GetSystem(), nullptr);
    }
    EXPECT_NE(log.Text().find("DSP ringbuffer of 512 samples (x 17) is invalid for this platform"), std::string::npos);

    Mixed(0.05);
    bool pause = true;
    Call(kAudioCalls, "SetPause", {&pause});
    const double frozen = Unbox<double>(Call(kAudioCalls, "DspTime"));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(Unbox<double>(Call(kAudioCalls, "DspTime")), frozen);
    pause = false;
    Call(kAudioCalls, "SetPause", {&pause});
    EXPECT_GE(Unbox<double>(Call(kAudioCalls, "DspTime")), frozen);
}

// The passing game object sits at the position, plays at the given volume,
// and goes after the clip's length times the time scale.
TEST_F(AudioApiTest, PlayClipAtPositionLeavesWhenTheClipEnds)
{
    MonoObject* clip = Tone("blip", 1000, 0.5f, 4800);
    Vector3f position(1, 2, 3);
    float timeScale = 1;
    Call(kAudioCalls, "PlayAt", {clip, &position, &timeScale});
    EXPECT_EQ(CallText(kAudioCalls, "OneShotObject"), "(1.0, 2.0, 3.0) 0.5 True blip");
    Frame();
    EXPECT_NE(CallText(kAudioCalls, "OneShotObject"), "gone");

    // At time scale 0 the object goes at once.
    timeScale = 0;
    DestroyAllGameObjects();
    Call(kAudioCalls, "PlayAt", {clip, &position, &timeScale});
    Frame();
    EXPECT_EQ(CallText(kAudioCalls, "OneShotObject"), "gone");
}

// A script's cutoff reaches the filter's unit in the mix; the echo's delay is
// held in whole milliseconds and the chorus's feedback does nothing.
TEST_F(AudioApiTest, FilterSettingsFromScripts)
{
    MonoObject* source = Source("filtered");
    MonoObject* filter = Call(kAudioCalls, "Filtered", {source, Tone("high", 6000, 0.5f)});
    const float open = Amplitude(Mixed(), 6000);
    EXPECT_NEAR(open, 0.5f * 0.7071f, 0.03f);
    float cutoff = 500;
    Call(kAudioCalls, "SetCutoff", {filter, &cutoff});
    EXPECT_LT(Amplitude(Mixed(), 6000), open / 8) << "at least 18 dB down";

    MonoObject* go = Call(kAudioCalls, "MakeSource", {Managed("effects")});
    EXPECT_EQ(CallText(kAudioCalls, "FilterValues", {go}),
        "12 0 0 4.294967E+09 0 1.25;ok;NullReferenceException:");
}

// Three file-fed devices all named "Mic" are told apart by number; a
// looping record of 1500 samples into a 1000-frame clip rings to position 500,
// a single one stops full.
TEST_F(AudioApiTest, MicrophonesRecordIntoClips)
{
    const std::string file = m_Mix + ".mic";
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 1500; ++i)
        {
            const float sample = static_cast<float>(i) / 1000.0f;
            out.write(reinterpret_cast<const char*>(&sample), sizeof(sample));
        }
    }
    const std::string declared = "Mic=" + file + ";Mic=" + file + ";Mic=" + file;
    setenv("NUVRA_RECORD_DEVICES", declared.c_str(), 1);
    EXPECT_EQ(CallText(kAudioCalls, "Devices").substr(0, 15), "Mic,Mic 1,Mic 2");
    MonoString* ringing = Managed("Mic 1");
    bool loop = true;
    EXPECT_EQ(CallText(kAudioCalls, "Record", {ringing, &loop}), "1000 1 1.499 0.5 0.999 500 True False");
    MonoString* single = Managed("Mic 2");
    loop = false;
    EXPECT_EQ(CallText(kAudioCalls, "Record", {single, &loop}), "1000 0 0.499 0.5 0.999 1000 False False");

    EXPECT_EQ(CallText(kAudioCalls, "RecordRefusals"), "True True True");
    const std::string text = log.Text();
    EXPECT_NE(text.find("Length of the recording must be greater than zero (0)"), std::string::npos);
    EXPECT_NE(text.find("Frequency must be greater than zero (0)"), std::string::npos);
    EXPECT_NE(text.find("Failed to create sound clip for recording"), std::string::npos);
    unsetenv("NUVRA_RECORD_DEVICES");
    std::remove(file.c_str());
}

// The zone's defaults come from preset 1; its distances, room and times are
// clamped; a preset copies its row into the fields. The reverb filter starts
// on the user preset, drops its out-of-range room rolloff, and a built-in
// preset replaces its environment but keeps its dry level and reflections
// delay.
TEST_F(AudioApiTest, ReverbZoneAndFilterValuesFromScripts)
{
    MonoObject* zone = Call(kAudioCalls, "Zone", {Managed("zone")});
    EXPECT_EQ(CallText(kAudioCalls, "ZoneValues", {zone}),
        "10 15 Generic -1000 1.49;"
        "0 10;"
        "0.25 0.05 -10000 20;"
        "-1000 2.91 0;"
        "User 10 -10000;"
        "-500 3;"
        "-1000 1.49 -200 5;"
        "NullReferenceException:;");

    // Loading takes a built-in preset's values over the zone's own.
    Call(kAudioCalls, "ZoneOwnValues", {zone});
    EXPECT_EQ(CallText(kAudioCalls, "ZoneRoomAndRolloff", {zone}), "-300 4");
    Native<AudioReverbZone>(zone)->AwakeFromLoad(kAwakeDefault);
    EXPECT_EQ(CallText(kAudioCalls, "ZoneRoomAndRolloff", {zone}), "-1000 0");
    EXPECT_EQ(CallText(kAudioCalls, "DestroyedZone", {zone}), "NullReferenceException:;NullReferenceException:");

    // The filter's default room rolloff of 10 is out of its range.
    AudioReverbFilter* filter =
        static_cast<AudioReverbFilter*>(ProduceObject(ClassID::AudioReverbFilter, 0, kMemAudio, kCreateObjectDefault));
    filter->Reset();
    EXPECT_EQ(filter->GetRoomRolloff(), 10);
    filter->CheckConsistency();
    EXPECT_EQ(filter->GetRoomRolloff(), 0);
    DestroyObjectChecked(filter);
}

// A zone around the listener puts its environment on every source that sends
// to the reverb bus. A preset chosen by a script reaches the kit only at the
// next push (a distance change); the "off" preset and a source that bypasses
// zones leave the dry tone alone.
TEST_F(AudioApiTest, ReverbZonesChangeTheMix)
{
    MonoObject* source = Source("speaker");
    float volume = 1;
    bool loop = true;
    Call(kAudioCalls, "Play", {source, Tone("tone", 1000, 0.5f), &volume, &loop});
    const float dry = Amplitude(Mixed(), 1000);
    ASSERT_NEAR(dry, 0.5f * 0.7071f, 0.02f);

    MonoObject* zone = Call(kAudioCalls, "Zone", {Managed("zone")});
    int off = 0;
    Call(kAudioCalls, "ZonePreset", {zone, &off});
    float distance = 10;
    Call(kAudioCalls, "ZoneMinDistance", {zone, &distance});
    Frame();
    EXPECT_NEAR(Amplitude(Mixed(), 1000), dry, 0.003f) << "the off preset is silent";

    // The user preset with a full room that settles at once: heard after
    // the room setter's push.
    int user = 27, room = 0;
    float decay = 0.1f;
    Call(kAudioCalls, "ZoneRoom", {zone, &user, &room, &decay});
    Frame();
    const float wet = Amplitude(Mixed(), 1000);
    EXPECT_GT(std::fabs(wet - dry), 0.02f) << wet << " against " << dry;

    // A preset change alone is not pushed; the next distance change is.
    Call(kAudioCalls, "ZonePreset", {zone, &off});
    Frame();
    EXPECT_NEAR(Amplitude(Mixed(), 1000), wet, 0.003f);
    Call(kAudioCalls, "ZoneMinDistance", {zone, &distance});
    Frame();
    EXPECT_NEAR(Amplitude(Mixed(), 1000), dry, 0.003f);

    Call(kAudioCalls, "ZoneRoom", {zone, &user, &room, &decay});
    bool bypass = true;
    Call(kAudioCalls, "BypassZones", {source, &bypass});
    Frame();
    EXPECT_NEAR(Amplitude(Mixed(), 1000), dry, 0.003f) << "a source that bypasses zones";
}

// Spectra through scripts: a 3 kHz tone on 1024 bins peaks in bin 128, on the
// source's own output and on the listener's.
TEST_F(AudioApiTest, SpectrumDataThroughScripts)
{
    MonoObject* source = Source("speaker");
    float volume = 1;
    bool loop = true;
    Call(kAudioCalls, "Play", {source, Tone("tone", 3000, 0.5f), &volume, &loop});
    Mixed();
    int count = 1024;
    CallText(kAudioCalls, "SpectrumPeaks", {source, &count}); // the source keeps its output from here on
    Mixed();
    EXPECT_EQ(CallText(kAudioCalls, "SpectrumPeaks", {source, &count}), "128 128");
}

// One frame with the audio manager's frame update after it, as the player
// loop runs them.
namespace AudioApiTestsDetail
{
    void AudioFrame()
    {
        Frame();
        GetAudioManager().Update();
    }
}

// A level curve of more than one key drives the low-pass cutoff from the
// distance to the listener over the source's maximum distance (500): halfway
// on a linear curve gives 22000 - 21990 x 0.5. One key leaves it alone.
TEST_F(AudioApiTest, LowPassLevelCurveFollowsTheDistance)
{
    Vector3f ears(0, 0, 250);
    Call(kAudioCalls, "ListenerAt", {&ears});
    MonoObject* source = Source("filtered");
    MonoObject* filter = Call(kAudioCalls, "Filtered", {source, Tone("tone", 1000, 0.5f)});
    AudioLowPassFilter* native = Native<AudioLowPassFilter>(filter);
    ASSERT_EQ(native->GetLevelCurve().GetKeyCount(), 1);
    AudioFrame();
    AudioFrame();
    EXPECT_FLOAT_EQ(Unbox<float>(Call(kAudioCalls, "Cutoff", {filter})), 22000);
    native->GetLevelCurve().SetKeys({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)});
    AudioFrame();
    AudioFrame();
    EXPECT_NEAR(Unbox<float>(Call(kAudioCalls, "Cutoff", {filter})), 22000 - 21990 * 0.5f, 1);
}
