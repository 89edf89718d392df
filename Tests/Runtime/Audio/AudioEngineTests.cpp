// The audio module in the engine, through the real start-up: main data files
// written by the data-build tool hold the audio settings, clips and sources;
// the player's start loads them and the audio manager starts the kit over
// SDL's disk driver (its mix file in the test's folder).
#include "PlatformKit/Audio/AudioKit.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Tools/DataBuild/SerializedFileWriter.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <unistd.h>

namespace AudioEngineTestsDetail
{
    // Object text for the data-build tool. Start joins the pieces into one file, in which ids 1 to
    // 3 and 10 to 15 go to managers, so a test's own objects have to use other ids; they begin at
    // 20.
    const char* const kTimeManagers = R"(
object 1 TimeManager
object 2 DelayedCallManager
)";
    const char* const kManagers = R"(
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/Audio.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
)";

    // Writes a game object under id and its Transform under id + 1, so a node's further components
    // take ids from id + 2. The components text begins with a comma and pairs a class number with
    // a reference, as in ", {82, &32}". Father and children are ids of Transforms, not of game
    // objects, and a link has to be given on both nodes: the child names father 31 and the parent
    // lists &41.
    std::string Node(int id, const char* name, const std::string& components, const char* position = "0, 0, 0",
        int father = 0, const std::string& children = "")
    {
        std::string text = "object " + std::to_string(id) + " GameObject\n  m_Component = [{4, &" +
                           std::to_string(id + 1) + "}" + components + "]\n  m_Name = \"" + name +
                           "\"\n  m_IsActive = true\n";
        text += "object " + std::to_string(id + 1) + " Transform\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalPosition = {" + position + "}\n  m_LocalScale = {1, 1, 1}\n";
        if (!children.empty())
            text += "  m_Children = [" + children + "]\n";
        if (father != 0)
            text += "  m_Father = &" + std::to_string(father) + "\n";
        return text;
    }

    // A mono 16-bit raw clip stored as a WAV file of the given samples.
    std::string WavBytes(const std::vector<int16_t>& samples)
    {
        // Both helpers write a number as decimal bytes, lowest first, each followed by a comma and
        // a blank. 48000 comes out as 128, 187, 0, 0.
        auto u32 = [](uint32_t v) {
            std::string s;
            for (int i = 0; i < 4; ++i)
                s += std::to_string((v >> (8 * i)) & 0xFF) + ", ";
            return s;
        };
        auto u16 = [](uint16_t v) { return std::to_string(v & 0xFF) + ", " + std::to_string(v >> 8) + ", "; };
        const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
        // The first size field counts what follows it: 36 header bytes plus the samples. 100
        // samples make 200 data bytes, so it holds 236 and the whole file has 244 bytes. The byte
        // rate of 96000 is 48000 frames of 2 bytes.
        std::string out = "82, 73, 70, 70, " + u32(36 + dataBytes) + "87, 65, 86, 69, 102, 109, 116, 32, " + u32(16) +
                          u16(1) + u16(1) + u32(48000) + u32(96000) + u16(2) + u16(16) + "100, 97, 116, 97, " +
                          u32(dataBytes);
        for (int16_t s : samples)
            out += u16(static_cast<uint16_t>(s));
        // Cuts the comma and blank after the last byte. This holds without samples too, since the
        // header text ends the same way.
        return out.substr(0, out.size() - 2);
    }

    std::string Clip(int id, const char* name, const std::string& bytes, bool is3D = false)
    {
        return "object " + std::to_string(id) + " AudioClip\n  m_Name = \"" + name + "\"\n  m_Format = 2\n  m_Type = 20\n  m_3D = " +
               (is3D ? "true" : "false") + "\n  m_Stream = 0\n  m_AudioData = [" + bytes + "]\n";
    }

    // The extra text goes in last and must consist of whole indented lines. A field repeated there
    // replaces the one above, which is how the linear source gets a MaxDistance of 11 in place of
    // 500.
    std::string Source(int id, int owner, int clip, const std::string& extra = "")
    {
        return "object " + std::to_string(id) + " AudioSource\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Enabled = true\n  m_audioClip = &" + std::to_string(clip) +
               "\n  m_PlayOnAwake = false\n  m_Volume = 1\n  m_Pitch = 1\n  MinDistance = 1\n  MaxDistance = 500\n" + extra;
    }

    // Prepares a folder and the modules for each test but does not start the engine: a test calls
    // Start with its own objects, and the teardown shuts down whatever came up.
    class AudioEngineTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The process id in the name keeps test processes running side by side out of each
            // other's files.
            m_App = ::testing::TempDir() + "audio-" + std::to_string(getpid());
            ASSERT_TRUE(CreateDirectory(m_App));
            ASSERT_TRUE(CreateDirectory(m_App + "/Data"));
            // The variables must be in place before Start, since SDL reads them when audio is
            // opened. The disk driver writes the mix to a file, so no sound card is needed.
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", (m_App + "/mix.raw").c_str(), 1);
            InitializeRuntimeStatics();
            RegisterLoadingModule();
            RegisterPhysicsModule();
            RegisterAudioModule();
        }
        void TearDown() override
        {
            // The player is shut down while the loading module is still registered, and the folder
            // goes last, once the engine has finished with the files in it.
            PlayerCleanup(true, true);
            UnregisterLoadingModule();
            ClearCurrentDirectoryPath();
            DeleteRecursive(m_App);
        }

        // Builds the main data file from text and brings the player up on it. A failed ASSERT in
        // here returns to the test, which then carries on, so the tests check the pointers they
        // look up before using them.
        void Start(const std::string& objects)
        {
            const std::string text = m_App + "/mainData.txt";
            // The stream is a temporary, so the file is closed at the end of this statement,
            // before the tool reads it.
            std::ofstream(text) << kTimeManagers << "object 3 AudioManager\n  m_Volume = 1\n  \"Rolloff Scale\" = 1\n"
                                << "  \"Default Speaker Mode\" = 2\n" << kManagers << objects;
            // The paths go to the shell without quotes, so the test folder's path may not contain
            // blanks. The tool's own output lands in db.log beside the data.
            const std::string command =
                std::string(NUVRA_DATABUILD_PATH) + " " + text + " " + m_App + "/Data/mainData >" + m_App + "/db.log 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            ASSERT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
            GameObject::InitializeMessageHandlers();
            LoadMainDataFiles();
        }

        // Looks through the loaded game objects and stops at the first with the name, so names
        // must be unique within a test. Null means that no object has the name.
        template<class T>
        static T* Find(const char* name)
        {
            std::vector<Object*> found;
            Object::FindAllDerivedObjectPointers(ClassID::GameObject, &found, false);
            for (Object* object : found)
                if (std::string(object->GetName()) == name)
                    return static_cast<GameObject*>(object)->QueryComponent<T>();
            return nullptr;
        }

        // Being a member, the capture is there before SetUp runs, so messages from start-up are in
        // its text as well.
        LogCapture console;
        std::string m_App;
    };

    // Frame i holds i x 256, which reads back as i / 128 in floats, so a value tells which frame
    // it came from. From frame 128 on the cast wraps to negative values and the pattern repeats
    // every 256 frames; the clips of 100 frames stay below that.
    std::vector<int16_t> Ramp(int frames)
    {
        std::vector<int16_t> samples(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i)
            samples[static_cast<size_t>(i)] = static_cast<int16_t>(i * 256);
        return samples;
    }
}

using namespace AudioEngineTestsDetail;

TEST_F(AudioEngineTest, StartUpBuildsTheGroupTreeAndTheModuleSlot)
{
    Start(Clip(20, "Ramp", WavBytes(Ramp(100))));
    AudioManager* manager = GetAudioManagerIfExists();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetSystem(), nullptr) << console.Text();
    const char* const names[4] = {"FX_UseVol", "FX_IgnoreVol", "NoFX_UseVol", "NoFX_IgnoreVol"};
    // The index is split into the two arguments: from 2 on it asks for the NoFX groups, and odd
    // values for the IgnoreVol ones. The names above stand in that order.
    for (int i = 0; i < 4; ++i)
    {
        std::string name;
        manager->GetGroup(i >= 2, i % 2 == 1)->getName(&name);
        EXPECT_EQ(name, names[i]);
    }
    std::string parent;
    // The group that follows the listener volume hangs below the one that ignores it, so the
    // volume of FX_UseVol can change without touching its parent.
    manager->GetGroup(false, false)->parent->getName(&parent);
    EXPECT_EQ(parent, "FX_IgnoreVol");
    EXPECT_NE(GetIAudio(), nullptr);
    // The listener volume sits on the two UseVol groups only.
    manager->SetVolume(0.25f);
    float volume = 0;
    manager->GetGroup(true, false)->getVolume(&volume);
    EXPECT_FLOAT_EQ(volume, 0.25f);
    manager->GetGroup(true, true)->getVolume(&volume);
    EXPECT_FLOAT_EQ(volume, 1.0f);
}

// The rolloff rows: logarithmic min 1 (scale 1 and 2), linear 1..11,
// custom with the default curve and max 500, and max 0.
TEST_F(AudioEngineTest, RolloffGainsByMode)
{
    Start(Clip(20, "Ramp", WavBytes(Ramp(100))) +
          Node(30, "Log", ", {82, &32}") + Source(32, 30, 20) +
          Node(40, "Linear", ", {82, &42}") + Source(42, 40, 20, "  rolloffMode = 1\n  MaxDistance = 11\n") +
          Node(50, "Custom", ", {82, &52}") + Source(52, 50, 20, "  rolloffMode = 2\n"));
    AudioSource* log = Find<AudioSource>("Log");
    AudioSource* linear = Find<AudioSource>("Linear");
    AudioSource* custom = Find<AudioSource>("Custom");
    ASSERT_TRUE(log && linear && custom);
    struct Row
    {
        AudioSource* source;
        float distance, gain;
    };
    // Logarithmic gain is min / distance, so 1 / 10 = 0.1, and it stays 1 inside min. Linear gain
    // falls from 1 at min to 0 at max: at 6 it is 1 - (6 - 1) / (11 - 1) = 0.5, and past 11 it is
    // 0. The default custom curve is down to half at 250 of 500.
    for (const Row& row : {Row{log, 0.5f, 1}, Row{log, 2, 0.5f}, Row{log, 10, 0.1f}, Row{linear, 6, 0.5f},
             Row{linear, 20, 0}, Row{custom, 250, 0.5f}})
        EXPECT_NEAR(row.source->GetRolloffGain(row.distance), row.gain, 1e-5f) << row.distance;
    custom->SetMinDistance(0);
    // With a maximum of 0 there is no distance to divide by, and the gain has to come out as 1 at
    // any distance instead of NaN.
    custom->SetMaxDistance(0);
    EXPECT_FLOAT_EQ(custom->GetRolloffGain(100), 1.0f);
}

// The logarithmic mode's stretch by the manager's rolloff scale.
TEST(AudioRolloff, LogarithmicScaleStretchesTheDistancePastMin)
{
    // The scale stretches only the part beyond min: distance 2 becomes 1 + 2 x (2 - 1) = 3, hence
    // 1/3. At 0.5, inside min, it changes nothing. The curve may be null here because modes 0 and
    // 1 do not use one.
    EXPECT_NEAR(ComputeRolloffGain(0, 2, 1, 500, 2, nullptr), 1.0f / 3, 1e-6f);
    EXPECT_NEAR(ComputeRolloffGain(0, 0.5f, 1, 500, 2, nullptr), 1.0f, 1e-6f);
    EXPECT_NEAR(ComputeRolloffGain(1, 6, 1, 1, 1, nullptr), 1.0f, 1e-6f); // min = max
}

// Float seconds to clocks and positions: NaN and negatives give 0, values
// past the range the largest.
TEST(AudioClocks, ConversionsSaturate)
{
    // C++ leaves a cast from a floating value outside the integer's range undefined, so the limits
    // have to be tested before the cast. Inside the range the fraction is dropped, as with
    // 48000.7.
    EXPECT_EQ(SaturatingClock(std::nan("")), 0u);
    EXPECT_EQ(SaturatingClock(-5), 0u);
    EXPECT_EQ(SaturatingClock(1e30), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(SaturatingClock(48000.7), 48000u);
    EXPECT_EQ(SaturatingUInt32(-1), 0u);
    EXPECT_EQ(SaturatingUInt32(std::numeric_limits<double>::infinity()), std::numeric_limits<uint32_t>::max());
}

// The whole size of a download guessed from its bytes so far: a progress
// that says nothing gives the bytes so far, sizes past 4 GB stay whole.
TEST(AudioDownloadSize, EstimateFromTheProgress)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The guess is bytes / progress: 1000 at 0.25 gives 4000. Progress 2.0 would give 500, fewer
    // than have arrived, so the bytes so far are used. Half of a download at 3000000000 bytes
    // gives 6000000000, past what 32 bits hold.
    struct Case
    {
        uint64_t bytes;
        float progress;
        uint64_t size;
    } cases[] = {
        {1000, 0.25f, 4000},
        {1000, 1.0f, 1000},
        {1000, 0.0f, 1000},
        {1000, -0.5f, 1000},
        {1000, nan, 1000},
        {1000, inf, 1000},
        {1000, 2.0f, 1000},          // never less than what has arrived
        {3000000000ull, 0.5f, 6000000000ull},
        {1000, 1e-30f, 1000},        // a guess past 64 bits says nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(EstimateDownloadSize(c.bytes, c.progress), c.size) << c.bytes << " at " << c.progress;
}

// A bad clip asset gets the kit's text logged and no sound; its source plays
// nothing and the engine carries on.
TEST_F(AudioEngineTest, ABadClipGetsTheKitsResultAndNoSound)
{
    // The clip's seven bytes stop inside the file header, so the kit cannot open it as a sound.
    Start(Clip(20, "Broken", "82, 73, 70, 70, 1, 2, 3") + Node(30, "Player", ", {82, &32}") + Source(32, 30, 20));
    EXPECT_NE(console.Text().find("Unsupported file or audio format."), std::string::npos) << console.Text();
    AudioSource* source = Find<AudioSource>("Player");
    ASSERT_NE(source, nullptr);
    // The clip object itself is loaded and stays attached to its source; only its sound is
    // missing. Code using a clip therefore has to expect GetSound to be null.
    ASSERT_NE(source->GetAudioClip(), nullptr);
    EXPECT_EQ(source->GetAudioClip()->GetSound(), nullptr);
    source->Play(0);
    EXPECT_FALSE(source->IsPlaying());
    GetAudioManager().Update();
}

// Without a clip a source plays only a script filter; a built-in filter
// first gets the warning with the game object's name and no channel.
TEST_F(AudioEngineTest, AClipLessSourceRefusesABuiltInFilter)
{
    // The source is written out by hand because Source would give it a clip. In the component list
    // the filter, 169, stands before the source, 82.
    Start(Node(30, "Filtered", ", {169, &33}, {82, &32}") +
          "object 32 AudioSource\n  m_GameObject = &30\n  m_Enabled = true\n  m_PlayOnAwake = false\n" +
          "object 33 AudioLowPassFilter\n  m_GameObject = &30\n  m_Enabled = true\n  m_CutoffFrequency = 600\n");
    AudioSource* source = Find<AudioSource>("Filtered");
    ASSERT_NE(source, nullptr);
    source->Play(0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NE(console.Text().find("Only custom filters can be played. Please add a custom filter or an audioclip to the "
                                  "audiosource (Filtered)."),
        std::string::npos)
        << console.Text();
    GetAudioManager().Update();
}

// The manager's device-list handler is the kit's system callback from
// start-up: a change of the output devices keeps the sound going on the
// default device, with nothing logged.
TEST_F(AudioEngineTest, ADeviceListChangeKeepsTheSoundOnTheDefaultDevice)
{
    // The clip lasts 100 / 48000 s, about 2 ms, so without looping it could have ended before the
    // later checks.
    Start(Clip(20, "Ramp", WavBytes(Ramp(100))) + Node(30, "Player", ", {82, &32}") + Source(32, 30, 20, "  Loop = true\n"));
    AudioSource* source = Find<AudioSource>("Player");
    ASSERT_NE(source, nullptr);
    source->Play(0);
    ASSERT_TRUE(source->IsPlaying());
    // Emptied here so that the last check sees only what the device change logs, not messages from
    // start-up.
    console.Clear();
    // The callback is called directly, as no output device really changes during the test.
    EXPECT_EQ(GetAudioManager().GetSystem()->deviceListChanged(), plat::audio::kOk);
    GetAudioManager().Update();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(console.Text().find("Default audio device was changed"), std::string::npos) << console.Text();
}

// Pausing has to stop the DSP clock completely and not only mute the output, and the clock has to
// go on from the stopped value. Whoever schedules by this clock would otherwise find start times
// passed during the pause.
TEST_F(AudioEngineTest, PausingFreezesTheDSPTimeAndResumesWithoutAJump)
{
    Start(Clip(20, "Ramp", WavBytes(Ramp(4800))) + Node(30, "Player", ", {82, &32}") + Source(32, 30, 20, "  Loop = true\n"));
    AudioManager& manager = GetAudioManager();
    AudioSource* source = Find<AudioSource>("Player");
    ASSERT_NE(source, nullptr);
    source->Play(0);
    manager.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    manager.SetPause(true);
    EXPECT_FALSE(source->IsPlaying());
    const double paused = manager.GetDSPTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Exact equality is meant: after 0.2 s of real time not one block may have been added to the
    // clock.
    EXPECT_EQ(manager.GetDSPTime(), paused);
    manager.SetPause(true); // the same value again changes nothing
    // Read before the resume, while the end of the span is read after GetDSPTime. The measured
    // time therefore covers the whole stretch in which the clock could run and is an upper bound
    // for it.
    const auto resumed = std::chrono::steady_clock::now();
    manager.SetPause(false);
    EXPECT_TRUE(source->IsPlaying());
    // No jump: the paused span (0.2 s) is not counted. From the resume the
    // clock runs on by the real time this thread took to read it (long on
    // a loaded machine) and a block or so.
    const double ran = manager.GetDSPTime() - paused;
    const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - resumed).count();
    EXPECT_LT(ran, since + 0.03) << "read " << since << " s after the resume";
}

// A start scheduled ahead holds from the call on, not from the next audio
// update: a second ahead, the source's output is still silent after a tenth
// of a second of mixing and an update, and is playing.
TEST_F(AudioEngineTest, AScheduledStartIsSilentUntilItsTimeFromTheCallOn)
{
    Start(Clip(20, "Ramp", WavBytes(Ramp(4800))) + Node(30, "Player", ", {82, &32}") + Source(32, 30, 20, "  Loop = true\n"));
    AudioManager& manager = GetAudioManager();
    AudioSource* source = Find<AudioSource>("Player");
    ASSERT_NE(source, nullptr);
    // 480 samples are a hundredth of a second at 48000 Hz.
    std::vector<float> output(480);
    const double start = manager.GetDSPTime() + 1.0;
    // The argument is a point on the DSP clock, not a delay, so it is built from GetDSPTime. Zero,
    // as in the other tests, starts at once.
    source->Play(start);
    // The first read starts the group's record of its output.
    source->GetOutputData(output.data(), static_cast<int>(output.size()), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits until the clock is 0.1 s past the call. The deadline ends the loop if the clock stands
    // still, so the test cannot hang.
    while (manager.GetDSPTime() < start - 0.9 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // On a slow machine the whole second might have gone by, and silence would then no longer be
    // the right answer. This makes sure that the start is still ahead.
    ASSERT_LT(manager.GetDSPTime(), start);
    source->GetOutputData(output.data(), static_cast<int>(output.size()), 0);
    // Samples are compared by magnitude, so the one picked is the furthest from 0 on either side.
    // If it is 0, the whole buffer is silent; a plain maximum would miss negative samples.
    EXPECT_EQ(*std::max_element(output.begin(), output.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }), 0.0f);
    manager.Update();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioEngineTest, PitchRefusesNaNAndInfinity)
{
    Start(Clip(20, "Ramp", WavBytes(Ramp(100))) + Node(30, "Player", ", {82, &32}") + Source(32, 30, 20));
    AudioSource* source = Find<AudioSource>("Player");
    ASSERT_NE(source, nullptr);
    // Both calls come before the checks: neither may alter the pitch of 1 from the data file, and
    // each leaves a message of its own.
    source->SetPitch(std::numeric_limits<float>::quiet_NaN());
    source->SetPitch(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(source->GetPitch(), 1.0f);
    EXPECT_NE(console.Text().find("Attempt to set pitch to NaN value in AudioSource::SetPitch ignored!"), std::string::npos);
    EXPECT_NE(console.Text().find("Attempt to set pitch to infinite value in AudioSource::SetPitch ignored!"), std::string::npos);
}

// GetData wraps past the end; SetData cuts at it with the warning.
TEST_F(AudioEngineTest, ClipDataWrapsOnReadAndIsCutOnWrite)
{
    Start(Clip(20, "Ramp", WavBytes(Ramp(100))));
    std::vector<Object*> clips;
    Object::FindAllDerivedObjectPointers(ClassID::AudioClip, &clips, false);
    ASSERT_EQ(clips.size(), 1u);
    AudioClip& clip = *static_cast<AudioClip*>(clips[0]);
    ASSERT_EQ(clip.GetSampleCount(), 100u) << console.Text();
    std::vector<float> data(20);
    // The read starts 10 frames before the end, so data[0] to data[9] are frames 90 to 99 and
    // data[10] to data[19] are frames 0 to 9 again.
    ASSERT_TRUE(clip.GetData(data.data(), 20, 90));
    EXPECT_FLOAT_EQ(data[0], 90 * 256 / 32768.0f);
    EXPECT_FLOAT_EQ(data[9], 99 * 256 / 32768.0f);
    EXPECT_FLOAT_EQ(data[10], 0.0f);
    EXPECT_FLOAT_EQ(data[19], 9 * 256 / 32768.0f);

    std::vector<float> ones(20, 0.5f);
    // Frames 90 to 109 are asked for and the clip ends at 99, so 90 + 20 - 100 = 10 samples are
    // dropped. The call still returns true, since the part that fits is written.
    ASSERT_TRUE(clip.SetData(ones.data(), 20, 90));
    EXPECT_NE(console.Text().find("Data too long to fit the audioclip: Ramp. 10 sample(s) discarded"), std::string::npos);
    ASSERT_TRUE(clip.GetData(data.data(), 20, 90));
    EXPECT_FLOAT_EQ(data[9], 0.5f);
    EXPECT_FLOAT_EQ(data[10], 0.0f); // frame 0 untouched
}

// The child has no body of its own; its mode, 1, comes from the Rigidbody on its parent, so the
// lookup has to climb the hierarchy. With no body anywhere above it an object gets 2.
TEST_F(AudioEngineTest, AutomaticVelocityModeFollowsAParentBody)
{
    Start(Node(30, "Body", ", {54, &32}", "0, 0, 0", 0, "&41") +
          "object 32 Rigidbody\n  m_GameObject = &30\n  m_Mass = 1\n  m_UseGravity = false\n  m_IsKinematic = true\n" +
          Node(40, "Child", "", "0, 0, 0", 31) + Node(50, "Free", ""));
    EXPECT_EQ(GetAutomaticVelocityUpdateMode(&Find<Transform>("Child")->GetGameObject()), 1);
    EXPECT_EQ(GetAutomaticVelocityUpdateMode(&Find<Transform>("Free")->GetGameObject()), 2);
}

namespace AudioEngineTestsDetail
{
    // Seconds of a mono 1000 Hz sine of amplitude 0.5 at 48000 Hz as MP3.
    std::vector<uint8_t> Mp3Tone(double seconds)
    {
        // The encoder writes into this growing buffer instead of a file. libsndfile takes plain
        // function pointers, so the callbacks capture nothing and reach the buffer through the
        // user pointer.
        struct Memory
        {
            std::vector<uint8_t> bytes;
            sf_count_t at = 0;
        } memory;
        SF_VIRTUAL_IO io{};
        io.get_filelen = [](void* user) -> sf_count_t { return static_cast<sf_count_t>(static_cast<Memory*>(user)->bytes.size()); };
        io.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
            Memory& m = *static_cast<Memory*>(user);
            m.at = whence == SEEK_SET ? offset : whence == SEEK_CUR ? m.at + offset : static_cast<sf_count_t>(m.bytes.size()) + offset;
            return m.at;
        };
        // The file is opened only for writing, so there is nothing to read back.
        io.read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; };
        io.write = [](const void* data, sf_count_t count, void* user) -> sf_count_t {
            Memory& m = *static_cast<Memory*>(user);
            const size_t end = static_cast<size_t>(m.at + count);
            // The buffer grows only when a write passes its end. After a seek back, bytes already
            // written are overwritten in place and the length stays.
            if (m.bytes.size() < end)
                m.bytes.resize(end);
            std::memcpy(&m.bytes[static_cast<size_t>(m.at)], data, static_cast<size_t>(count));
            m.at += count;
            return count;
        };
        io.tell = [](void* user) -> sf_count_t { return static_cast<Memory*>(user)->at; };
        SF_INFO info{};
        info.samplerate = 48000;
        info.channels = 1;
        info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
        // An empty result means that the library could not open an MP3 encoder; the caller checks
        // for it.
        if (file == nullptr)
            return {};
        std::vector<float> samples(static_cast<size_t>(seconds * 48000));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 1000.0 * static_cast<double>(i) / 48000.0));
        sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
        // Closing has to come before the bytes are returned, as the encoder may still hold back
        // its last frames until then.
        sf_close(file);
        return memory.bytes;
    }

    // The stored bytes of a streamed clip whose sound is a stretch of the
    // file's streamed resource image.
    std::vector<uint8_t> StreamedClipBytes(const std::string& name, int type, uint32_t size, uint32_t offset)
    {
        // The fields go out in the order in which the clip is read, without names or tags, so one
        // left out or moved would shift the ones after it.
        std::vector<uint8_t> out;
        auto u32 = [&out](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
        u32(static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        // The stream goes on at a multiple of 4 after a string: "StoredWav" takes 4 + 9 = 13
        // bytes, so three zeros follow.
        while (out.size() % 4 != 0)
            out.push_back(0);
        u32(2);                 // m_Format
        u32(static_cast<uint32_t>(type));
        out.push_back(0);       // m_3D
        out.push_back(0);       // m_UseHardware
        // Two filler bytes bring the two one-byte flags up to 4, so that the next number is
        // aligned.
        out.push_back(0);
        out.push_back(0);
        u32(2);                 // m_Stream: streamed
        u32(size);
        u32(offset);
        return out;
    }
}

// Clips stored as streamed, their sound a stretch of the file's streamed
// resource image: a WAV stretch decoded whole, an MP3 stretch read as it
// plays, and a stretch reaching past the image's end refused with its
// figures and no sound.
TEST_F(AudioEngineTest, StoredClipsStreamFromTheResourceImage)
{
    Start("");
    const std::string wavText = WavBytes(Ramp(100));
    std::vector<uint8_t> wav;
    // Turns the decimal text back into raw bytes: each number runs to the next comma, and the step
    // of 2 skips the comma and the blank. At the last number no comma is found, and substr then
    // simply takes the rest.
    for (size_t at = 0; at < wavText.size();)
    {
        const size_t comma = wavText.find(',', at);
        wav.push_back(static_cast<uint8_t>(std::stoi(wavText.substr(at, comma - at))));
        at = comma == std::string::npos ? wavText.size() : comma + 2;
    }
    const std::vector<uint8_t> mp3 = Mp3Tone(1.0);
    ASSERT_FALSE(mp3.empty());
    // With these bytes in front neither stretch starts at 0, so a load that ignored the offset
    // would not find its sound.
    std::vector<uint8_t> image(24, 0xEE); // bytes before the first stretch
    const uint32_t wavAt = static_cast<uint32_t>(image.size());
    image.insert(image.end(), wav.begin(), wav.end());
    const uint32_t mp3At = static_cast<uint32_t>(image.size());
    image.insert(image.end(), mp3.begin(), mp3.end());
    const std::string path = m_App + "/Data/clips.assets";
    // The image's name is the asset file's own path with .resS added, which is the path the loaded
    // clip reports below.
    std::ofstream(path + ".resS", std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
        static_cast<std::streamsize>(image.size()));
    SerializedFileWriter writer;
    ASSERT_TRUE(writer.AddObject(1, 83, StreamedClipBytes("StoredWav", 20, static_cast<uint32_t>(wav.size()), wavAt)));
    ASSERT_TRUE(writer.AddObject(2, 83, StreamedClipBytes("StoredMp3", 13, static_cast<uint32_t>(mp3.size()), mp3At)));
    // The stretch starts 50 bytes before the image's end and claims 100, so its beginning is
    // inside and 50 bytes are missing.
    ASSERT_TRUE(writer.AddObject(3, 83, StreamedClipBytes("PastTheEnd", 20, 100, static_cast<uint32_t>(image.size()) - 50)));
    ASSERT_TRUE(writer.WriteToFile(path));

    // The writer's object number is first turned into an instance id for this file, and reading
    // that id loads the clip. The cast gives null if the object is missing or is no clip.
    auto load = [&](int pathID) {
        const int id = GetPersistentManager().GetInstanceIDFromPathAndFileID(path, pathID);
        return dynamic_cast<AudioClip*>(GetPersistentManager().ReadObject(id));
    };
    AudioClip* storedWav = load(1);
    ASSERT_NE(storedWav, nullptr);
    EXPECT_EQ(storedWav->GetStreamResourcePath(), path + ".resS");
    ASSERT_NE(storedWav->GetSound(), nullptr) << console.Text();
    EXPECT_EQ(storedWav->GetSampleCount(), 100u);
    EXPECT_NE(storedWav->GetKitMode() & plat::audio::kModeCreateStream, 0u);

    AudioClip* storedMp3 = load(2);
    ASSERT_NE(storedMp3, nullptr);
    ASSERT_NE(storedMp3->GetSound(), nullptr) << console.Text();
    EXPECT_EQ(storedMp3->GetFrequency(), 48000);
    // Updates the audio manager a number of times before the length is read, as this clip is read
    // while it plays and not decoded whole.
    for (int frame = 0; frame < 20; ++frame)
        GetAudioManager().Update();
    // One second is 48000 frames. An MP3 is made of frames of 1152 samples, so its length need not
    // match to the sample; the allowance is a little under two such frames.
    EXPECT_GE(storedMp3->GetSampleCount(), 48000u - 2000u);

    // Clears what the first two loads logged, so that the message can only come from the third.
    console.Clear();
    AudioClip* pastTheEnd = load(3);
    ASSERT_NE(pastTheEnd, nullptr);
    EXPECT_EQ(pastTheEnd->GetSound(), nullptr);
    EXPECT_NE(console.Text().find("its stream of 100 bytes at " + std::to_string(image.size() - 50) + " lies outside"),
        std::string::npos)
        << console.Text();
}
