// Clips through the real loader: data files written by the data build tool,
// loaded through the persistent manager at player start-up, then queried
// (range, length, statistics, consistency) and printed back to descriptions
// that rebuild the same bytes.
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace AnimationClipTests
{
// The start-up data file: managers and settings with no fields given. The clips go into a separate
// file, sharedassets0.assets.
const char* const kMainData = R"(
object 1 TimeManager
object 2 DelayedCallManager
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
)";

const char* const kKey0 = "{time = 0, value = {x = 0, y = 0, z = 0, w = 1}, inSlope = {x = 0, y = 0, z = 0, w = 0}, outSlope = {x = 0, y = 0, z = 0, w = 0}}";
// A unit quaternion turned about y (0.36 + 0.64 = 1). Its in and out slopes have opposite signs,
// so swapping them while packing or unpacking would show in the compression test.
const char* const kKey1 = "{time = 0.5, value = {x = 0, y = 0.6, z = 0, w = 0.8}, inSlope = {x = 0, y = 0.5, z = 0, w = 0}, outSlope = {x = 0, y = -0.5, z = 0, w = 0}}";

// Describes nine clips, each with a unique name because Start returns them in a map keyed by name.
// The text serves both the loading tests and the print test, so whatever is added here must also
// survive being printed and rebuilt, and the expected count of nine has to follow.
std::string Clips()
{
    std::ostringstream out;
    out << "object 1 AnimationClip\n  m_Name = \"Empty\"\n"
        // Keys at 0 and 2 at the default 60 frames per second.
        << "object 2 AnimationClip\n  m_Name = \"PPtr\"\n"
        << "  m_PPtrCurves = [{curve = [{time = 0, value = null}, {time = 2, value = &1}], attribute = \"m_Sprite\", path = \"\", classID = 212, script = null}]\n"
        << "object 3 AnimationClip\n  m_Name = \"EventsWiden\"\n"
        << "  m_FloatCurves = [{curve = {m_Curve = [{time = 0, value = 0, inSlope = 0, outSlope = 0}, {time = 1, value = 1, inSlope = 0, outSlope = 0}], m_PreInfinity = 2, m_PostInfinity = 2}, attribute = \"m_Alpha\", path = \"Body\", classID = 114, script = null}]\n"
        << "  m_Events = [{time = 3, functionName = \"End\", data = \"\", objectReferenceParameter = null, floatParameter = 0, intParameter = 0, messageOptions = 0}]\n"
        << "object 4 AnimationClip\n  m_Name = \"Animator\"\n  m_AnimationType = 2\n  m_MuscleClipSize = 4096\n"
        << "  m_MuscleClip.m_StartTime = 0.5\n  m_MuscleClip.m_StopTime = 2\n  m_MuscleClip.m_LoopTime = true\n"
        << "  m_MuscleClip.m_Clip.data.m_StreamedClip = {data = [0, 1, 0, 0, 0, 0, 1065353216, 1065353216, 0], curveCount = 1}\n"
        << "  m_MuscleClip.m_Clip.data.m_ConstantClip = {data = [0.25, 0.75]}\n"
        << "  m_ClipBindingConstant.genericBindings = [{path = crc32 \"Body/Arm\", attribute = 2, script = null, classID = 4, customType = 0, isPPtrCurve = 0},"
           " {path = crc32 \"Body\", attribute = 1, script = null, classID = 4, customType = 0, isPPtrCurve = 0},"
           " {path = 0, attribute = 7, script = null, classID = 95, customType = 8, isPPtrCurve = 0}]\n"
        << "object 5 AnimationClip\n  m_Name = \"Type7\"\n  m_AnimationType = 7\n  m_MuscleClipSize = 4096\n"
        << "object 6 AnimationClip\n  m_Name = \"Rotations\"\n"
        << "  m_RotationCurves = [{curve = {m_Curve = [" << kKey0 << ", " << kKey1 << "], m_PreInfinity = 2, m_PostInfinity = 2}, path = \"Body/Arm\"}]\n"
        << "object 7 AnimationClip\n  m_Name = \"BadStream\"\n  m_AnimationType = 2\n"
        << "  m_MuscleClip.m_Clip.data.m_StreamedClip = {data = [1065353216, 0, 0, 0], curveCount = 0}\n"
        << "  m_Events = [{time = 0.5, functionName = \"Kept\", data = \"\", objectReferenceParameter = null, floatParameter = 0, intParameter = 0, messageOptions = 0}]\n"
        << "object 8 AnimationClip\n  m_Name = \"RateZero\"\n  m_SampleRate = 0\n"
        << "  m_PPtrCurves = [{curve = [{time = 0, value = null}, {time = 1, value = null}], attribute = \"m_Sprite\", path = \"\", classID = 212, script = null}]\n"
        << "object 9 AnimationClip\n  m_Name = \"BadSlot\"\n  m_AnimationType = 2\n"
        << "  m_MuscleClip.m_Clip.data.m_ConstantClip = {data = [0.25]}\n  m_MuscleClip.m_IndexArray = [3]\n";
    return out.str();
}

// Reads in binary mode, so the bytes arrive unchanged. A file that can't be opened gives an empty
// string instead of an error, which is why the caller checks for emptiness before it compares two
// files.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AnimationClipTest : public ::testing::Test
{
protected:
    // Prepares the modules and an empty application directory but starts no player; that is left
    // to Start. The process ID keeps parallel runs apart. Tests within one process share the
    // directory name, so each teardown has to remove the directory before the next set-up creates
    // it again.
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterLoadingModule();
        RegisterAnimationModule();
        m_App = ::testing::TempDir() + "animclip-" + std::to_string(getpid());
        ASSERT_TRUE(CreateDirectory(m_App));
        ASSERT_TRUE(CreateDirectory(m_App + "/Data"));
    }
    void TearDown() override
    {
        // The player goes down first, while the loading module is still registered and the data
        // files still exist. This also runs after the print test, which never starts a player.
        PlayerCleanup(true, true);
        UnregisterLoadingModule();
        ClearCurrentDirectoryPath();
        DeleteRecursive(m_App);
    }

    // Runs the data build tool through the shell with its output discarded; 0 means success. The
    // arguments are parsed by the shell, so a path with spaces needs the quotes that WriteDataFile
    // puts around its output path.
    int Run(const std::string& arguments)
    {
        return std::system((std::string(NUVRA_DATABUILD_PATH) + " " + arguments + " >/dev/null 2>&1").c_str());
    }

    void WriteDataFile(const std::string& name, const std::string& description)
    {
        const std::string text = m_App + "/" + name + ".txt";
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // on disk before the tool reads it.
        std::ofstream(text) << description;
        // A fatal assertion leaves just this helper, not the test that called it. After a failed
        // build the caller carries on, and the failure shows again when the player starts or the
        // clips are counted.
        ASSERT_EQ(Run(text + " '" + m_App + "/Data/" + name + "'"), 0);
    }

    // Writes both data files, starts the player without graphics and returns the loaded clips by
    // name. Both files must exist before the player starts. The checks in here are non-fatal
    // because a fatal one can't be used in a function that returns a value; callers therefore
    // check the count or the pointer they need. Looking up an absent name in the returned map
    // inserts a null pointer.
    std::map<std::string, AnimationClip*> Start(LogCapture& console)
    {
        WriteDataFile("mainData", kMainData);
        WriteDataFile("sharedassets0.assets", Clips());
        EXPECT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
        LoadMainDataFiles();
        std::map<std::string, AnimationClip*> clips;
        std::vector<StoredObjectEntry> objects;
        EXPECT_TRUE(GetLoadingServices()->ListStoredObjects(m_App + "/Data/sharedassets0.assets", objects));
        // Goes from each stored object's instance ID to the object itself. Objects that give no
        // clip are left out, and a second clip of the same name would replace the first and lower
        // the count.
        for (const StoredObjectEntry& entry : objects)
            if (AnimationClip* clip = PPtr<AnimationClip>(entry.instanceID).Dereference())
                clips[clip->GetName()] = clip;
        return clips;
    }

    std::string m_App;
};

TEST_F(AnimationClipTest, LoadedClipsAnswerRangeLengthAndConsistency)
{
    LogCapture console;
    std::map<std::string, AnimationClip*> clips = Start(console);
    ASSERT_EQ(clips.size(), 9u) << console.Text();

    struct Case
    {
        const char* clip;
        float start, stop, length;
    };
    // A reference curve holds its last key for one more frame: a key at 2 with 60 frames per
    // second ends the range at 2 + 1/60. Events widen the range too, so an event at 3 outweighs
    // float keys that end at 1. A clip with nothing to measure gets 0 to 1. The animator clip also
    // keeps that range, while its length is 2 - 0.5 = 1.5.
    const Case cases[] = {
        { "Empty", 0.0f, 1.0f, 1.0f },
        { "PPtr", 0.0f, 2.0f + 1.0f / 60.0f, 2.0f + 1.0f / 60.0f },
        { "EventsWiden", 0.0f, 3.0f, 3.0f },
        // An animator clip's length comes from its muscle clip.
        { "Animator", 0.0f, 1.0f, 1.5f },
        // Sample rate 0 computes with 60; the stored value stays.
        { "RateZero", 0.0f, 1.0f + 1.0f / 60.0f, 1.0f + 1.0f / 60.0f },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.clip);
        AnimationClip* clip = clips[row.clip];
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->GetRange(), std::make_pair(row.start, row.stop));
        EXPECT_EQ(clip->GetLength(), row.length);
    }
    EXPECT_EQ(clips["RateZero"]->GetSampleRate(), 0.0f);

    AnimationClip& animator = *clips["Animator"];
    ASSERT_NE(animator.GetMuscleClip(), nullptr);
    EXPECT_TRUE(animator.GetMuscleClip()->m_LoopTime);
    const kinovar::Clip* curves = animator.GetMuscleClip()->m_Clip.Get();
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(curves->m_ConstantClip.data.Get()[1], 0.75f);
    EXPECT_EQ(animator.GetBindingConstant().genericBindings[0].path, kinovar::CRC32("Body/Arm"));
    // The stored size reserved one block: the whole blob lies in it.
    const kinovar::memory::ChainedAllocator::Block* block = animator.GetClipAllocator().GetFirstBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->next, nullptr);
    EXPECT_EQ(block->capacity, 4096u);
    // The three bindings are counted twice, by what they drive (one rotation, one position, one
    // muscle) and by where their curves are stored (one streamed plus two constant). Both splits
    // add up to the total of 3. The size is the stored 4096, the same figure as the block's
    // capacity.
    ClipStatistics statistics;
    animator.GetStatistics(statistics);
    EXPECT_EQ(statistics.size, 4096);
    EXPECT_EQ(statistics.rotation, 1);
    EXPECT_EQ(statistics.position, 1);
    EXPECT_EQ(statistics.muscle, 1);
    EXPECT_EQ(statistics.total, 3);
    EXPECT_EQ(statistics.streamed, 1);
    EXPECT_EQ(statistics.constant, 2);

    // An unknown animation type becomes legacy without a muscle clip.
    EXPECT_EQ(clips["Type7"]->GetAnimationType(), AnimationClip::kLegacy);
    EXPECT_EQ(clips["Type7"]->GetMuscleClip(), nullptr);

    // A muscle clip whose stream would mislead the cursor is dropped with an
    // error naming the asset and the field; the rest of the clip loads.
    AnimationClip& bad = *clips["BadStream"];
    EXPECT_EQ(bad.GetMuscleClip(), nullptr);
    ASSERT_EQ(bad.GetEvents().size(), 1u);
    EXPECT_EQ(bad.GetEvents()[0].functionName, "Kept");
    EXPECT_NE(console.Text().find("AnimationClip 'BadStream': m_MuscleClip dropped"), std::string::npos) << console.Text();
    // A value slot naming a curve beyond the clip's one curve: dropped too.
    EXPECT_EQ(clips["BadSlot"]->GetMuscleClip(), nullptr);
    EXPECT_NE(console.Text().find("AnimationClip 'BadSlot': m_MuscleClip dropped (a value slot names a curve the clip lacks)"), std::string::npos)
        << console.Text();

}

TEST_F(AnimationClipTest, RangeIsCachedUntilTheClipChanges)
{
    LogCapture console;
    std::map<std::string, AnimationClip*> clips = Start(console);
    AnimationClip& clip = *clips["EventsWiden"];
    EXPECT_EQ(clip.GetRange().second, 3.0f);
    // Writes straight through the returned reference, so the clip has no chance to drop its cached
    // range.
    clip.GetEvents().back().time = 5.0f;
    // Not told of the change: the cached range stands.
    EXPECT_EQ(clip.GetRange().second, 3.0f);
    AnimationEvent later;
    // Adding an event at 4 drops the cache, and the new range ends at 5: the recomputation sees
    // the silent change above as well as the new event. The new event also has to be placed before
    // the one now at 5.
    later.time = 4.0f;
    clip.AddEvent(later);
    EXPECT_EQ(clip.GetRange().second, 5.0f);
    // Events stay in time order.
    EXPECT_EQ(clip.GetEvents()[0].time, 4.0f);
}

// Builds a file from the descriptions, prints it back to text and builds again from that text. The
// tool does all the work here, so no player is started.
TEST_F(AnimationClipTest, PrintedFilesRebuildTheSameBytes)
{
    const std::string text = m_App + "/clips.txt";
    std::ofstream(text) << Clips();
    const std::string first = m_App + "/first.assets";
    ASSERT_EQ(Run(text + " " + first), 0);
    const std::string printed = m_App + "/printed.txt";
    ASSERT_EQ(std::system((std::string(NUVRA_DATABUILD_PATH) + " --print " + first + " > " + printed).c_str()), 0);
    const std::string second = m_App + "/second.assets";
    ASSERT_EQ(Run(printed + " " + second), 0);
    const std::string a = ReadFile(first), b = ReadFile(second);
    ASSERT_FALSE(a.empty());
    // Compared as a plain boolean, so that a mismatch doesn't put two binary files into the test
    // output.
    EXPECT_TRUE(a == b);
}

TEST_F(AnimationClipTest, MemoryCopyOfALoadedClipKeepsItsBlob)
{
    LogCapture console;
    std::map<std::string, AnimationClip*> clips = Start(console);
    AnimationClip& source = *clips["Animator"];
    ByteBuffer bytes(kMemSerialization);
    ASSERT_TRUE(SerializeObjectToBuffer(source, bytes, kObjectLocalCopy));
    // Produced directly instead of loaded from a file, so the test destroys the copy itself.
    // Reading uses the same kObjectLocalCopy flag as writing did.
    AnimationClip* copy = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(DeserializeObjectFromBuffer(*copy, bytes, kObjectLocalCopy));
    ASSERT_NE(copy->GetMuscleClip(), nullptr);
    // The contiguous copies of both blobs are the same bytes.
    ByteBuffer a(kMemSerialization), b(kMemSerialization);
    // The two muscle clips live in separate allocations, so each is first written out as one
    // contiguous run of bytes. The sizes are compared before the contents, because memcmp reads
    // the same number of bytes from both buffers.
    kinovar::WriteContiguousBlob(*source.GetMuscleClip(), a);
    kinovar::WriteContiguousBlob(*copy->GetMuscleClip(), b);
    ASSERT_EQ(a.Size(), b.Size());
    EXPECT_EQ(std::memcmp(a.Data(), b.Data(), a.Size()), 0);
    DestroyObjectChecked(copy);
}

TEST_F(AnimationClipTest, ACompressedClipWritesPackedRotationsAndReadsThemBack)
{
    LogCapture console;
    std::map<std::string, AnimationClip*> clips = Start(console);
    AnimationClip& source = *clips["Rotations"];
    ASSERT_EQ(source.GetRotationCurves().size(), 1u);
    // Changes the loaded clip in memory; the data file keeps its uncompressed curves.
    source.SetCompressed(true);
    // A key before 0 makes the write warn once, naming the clip.
    QuaternionCurveRecord early;
    early.curve.SetKeys({ QuaternionCurve::KeyframeType(-0.25f, Quaternionf(0, 0, 0, 1)), QuaternionCurve::KeyframeType(0.25f, Quaternionf(0, 0, 0, 1)) });
    early.path = "Early";
    // The same curve goes in twice, so two curves have a negative key while just one warning is
    // expected for the whole write.
    source.GetRotationCurves().push_back(early);
    source.GetRotationCurves().push_back(early);
    ByteBuffer bytes(kMemSerialization);
    ASSERT_TRUE(SerializeObjectToBuffer(source, bytes, kObjectLocalCopy));
    const std::string warning = "Animation Clip Rotations contains negative time keys";
    const std::string logged = console.Text();
    ASSERT_NE(logged.find(warning), std::string::npos) << logged;
    // Searches again from one character past the first match and expects nothing. The assertion
    // above has to be fatal: if the first search had failed, npos + 1 would wrap to 0 and this
    // search would start over from the beginning.
    EXPECT_EQ(logged.find(warning, logged.find(warning) + 1), std::string::npos);

    AnimationClip* copy = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
    ASSERT_TRUE(DeserializeObjectFromBuffer(*copy, bytes, kObjectLocalCopy));
    ASSERT_EQ(copy->GetRotationCurves().size(), 3u);
    const QuaternionCurve& rotation = copy->GetRotationCurves()[0].curve;
    EXPECT_EQ(copy->GetRotationCurves()[0].path, "Body/Arm");
    ASSERT_EQ(rotation.GetKeyCount(), 2);
    EXPECT_EQ(rotation.GetKey(1).time, 0.5f);
    // Packing loses precision, so values and slopes are compared with a tolerance while the key
    // time has to be exact. The slopes lie between -0.5 and 0.5, a span of 1, and may be off by
    // 1/63 of it.
    EXPECT_NEAR(rotation.GetKey(1).value.y, 0.6f, 0.004f);
    EXPECT_NEAR(rotation.GetKey(1).inSlope.y, 0.5f, 1.0f / 63);
    EXPECT_NEAR(rotation.GetKey(1).outSlope.y, -0.5f, 1.0f / 63);
    // Negative keys come back shifted to start at 0.
    EXPECT_EQ(copy->GetRotationCurves()[1].curve.GetKey(0).time, 0.0f);
    // The keys at -0.25 and 0.25 are both moved by 0.25, to 0 and 0.5, so their spacing is kept.
    EXPECT_EQ(copy->GetRotationCurves()[1].curve.GetKey(1).time, 0.5f);
    DestroyObjectChecked(copy);
}
}

namespace AnimationClipTests
{
TEST(AnimationStateWrapTest, WrapTimesFollowTheMode)
{
    struct Case
    {
        float t, start, stop;
        int mode;
        float wrapped;
    };
    // Mode 2 loops: -0.25 becomes 0.75. Mode 4 runs back and forth: 1.25 is a quarter past the
    // stop on the way back, giving 0.75, and 2.25 is on the way forward again at 0.25. Modes 1 and
    // 8 hold the time at the ends, and mode 0 lets 3.0 through unchanged. The inputs are exact in
    // binary, so the results can be compared for equality.
    const Case cases[] = {
        { 0.5f, 0, 1, 2, 0.5f },
        // The stop itself wraps to the start.
        { 1.0f, 0, 1, 2, 0.0f },
        { 1.25f, 0, 1, 2, 0.25f },
        { -0.25f, 0, 1, 2, 0.75f },
        { 1.25f, 0, 1, 4, 0.75f },
        { 2.25f, 0, 1, 4, 0.25f },
        { 1.5f, 0, 1, 1, 1.0f },
        { -1.0f, 0, 1, 8, 0.0f },
        { 3.0f, 0, 1, 0, 3.0f },
        // A range of length 0 gives its start.
        { 0.5f, 0, 0, 2, 0.0f },
        { 0.5f, 0, 0, 4, 0.0f },
    };
    for (const Case& row : cases)
        EXPECT_EQ(WrapAnimationTime(row.t, row.start, row.stop, row.mode), row.wrapped) << row.t << " mode " << row.mode;
}

TEST_F(AnimationClipTest, StatesFadeStopAndRewind)
{
    LogCapture console;
    std::map<std::string, AnimationClip*> clips = Start(console);
    AnimationClip* clip = clips["Empty"];
    ASSERT_NE(clip, nullptr);

    // Once, played with a fade length of 0.25 over a length of 1: the weight
    // starts falling when the time passes 0.75 (in that step by the overrun
    // alone) and the state stops when it is below 0.
    AnimationState once;
    // UpdateTime takes the current time and not a step, and returns true in the update in which
    // the state stops.
    once.Init("once", clip, 0.0, AnimationState::kWrapOnce, false);
    once.SetWeightImmediate(1.0f, false);
    once.SetFadeLength(0.25f);
    EXPECT_FALSE(once.UpdateTime(0.75, nullptr));
    EXPECT_EQ(once.GetWeight(), 1.0f);
    EXPECT_FALSE(once.UpdateTime(0.8125, nullptr));
    // The time is 0.0625 past the fade start at 0.75, a quarter of the fade length of 0.25, so the
    // weight falls from 1 to 0.75.
    EXPECT_EQ(once.GetWeight(), 0.75f);
    // This step is 0.3125 long, or 1.25 fade lengths, which takes the weight from 0.75 to below 0.
    // The state then stops: the weight is set to 0, the time goes back to 0 and the state is
    // disabled.
    EXPECT_TRUE(once.UpdateTime(1.125, nullptr));
    EXPECT_EQ(once.GetWeight(), 0.0f);
    EXPECT_EQ(once.GetTime(), 0.0);
    EXPECT_FALSE(once.IsEnabled());

    // Without a fade the update that passes the stop rewinds it and keeps
    // the last wrapped time.
    AnimationState plain;
    plain.Init("plain", clip, 0.0, AnimationState::kWrapOnce, false);
    EXPECT_FALSE(plain.UpdateTime(0.5, nullptr));
    EXPECT_TRUE(plain.UpdateTime(1.25, nullptr));
    // After the stop the two times differ: the last frame time holds the clip's end at 1, while
    // the wrapped time already shows the rewound 0. Code that wants the final pose has to use the
    // former.
    EXPECT_EQ(plain.GetLastFrameTime(), 1.0f);
    EXPECT_EQ(plain.GetWrappedTime(), 0.0f);

    // A fade to the current weight ends in the next update.
    AnimationState held;
    held.Init("held", clip, 0.0, AnimationState::kWrapLoop, false);
    held.SetWeightImmediate(0.5f, false);
    held.FadeTo(0.5f, 1.0f, false);
    // The fade was given a length of 1, but the weight already equals its target. The fading flag
    // is gone after 0.125 instead of staying set for the full length.
    held.UpdateTime(0.125, nullptr);
    EXPECT_EQ(held.GetWeight(), 0.5f);
    EXPECT_EQ(held.GetFlags() & AnimationState::kFading, 0);

    // Loop at exactly the stop samples the start.
    held.SetTime(1.0f);
    EXPECT_EQ(held.GetWrappedTime(), 0.0f);

    // A clip that is destroyed leaves its states without it.
    AnimationState orphan;
    AnimationClip* doomed = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
    orphan.Init("orphan", doomed, 0.0, AnimationState::kWrapLoop, false);
    EXPECT_EQ(orphan.GetClip(), doomed);
    DestroyObjectChecked(doomed);
    // Nothing in the test tells the state about the destruction, so destroying the clip has to
    // clear the pointer by itself. A state without a clip can still be updated and doesn't report
    // a stop.
    EXPECT_EQ(orphan.GetClip(), nullptr);
    EXPECT_FALSE(orphan.UpdateTime(0.5, nullptr));
}
}

namespace AnimationClipTests
{
// Damaged stored clips (truncated, bytes changed, counts made huge) read
// into fresh clips: the read fails or succeeds, never crashes; the clip then
// answers its consistency check, a range query and one state step.
TEST_F(AnimationClipTest, DamagedStoredClipsFailCleanly)
{
    LogCapture console;
    std::map<std::string, AnimationClip*> clips = Start(console);
    // The three clips exercise different stored forms: a muscle clip blob, plain float curves with
    // an event, and rotation curves that are packed because compression is switched on for that
    // clip.
    for (const char* name : { "Animator", "EventsWiden", "Rotations" })
    {
        SCOPED_TRACE(name);
        AnimationClip& source = *clips[name];
        source.SetCompressed(std::string(name) == "Rotations");
        ByteBuffer bytes(kMemSerialization);
        ASSERT_TRUE(SerializeObjectToBuffer(source, bytes, kObjectLocalCopy));
        // A fixed seed makes a failing round repeatable. It starts over for each clip, so one
        // clip's damage doesn't depend on the clips before it.
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short periods, so the lowest eight are
            // dropped. Results therefore stay below 2^24.
            return seed >> 8;
        };
        // Rounds take turns in threes: the first kind cuts the data short, possibly to nothing,
        // the second overwrites one word with a pseudo-random value, and the third overwrites one
        // with 0x7FFFFFF0, which acts as a huge count if it lands on one.
        for (int round = 0; round < 300; ++round)
        {
            ByteBuffer damaged(kMemSerialization);
            size_t size = bytes.Size();
            if (round % 3 == 0)
                size = next() % bytes.Size();
            ASSERT_TRUE(damaged.Resize(size));
            std::memcpy(damaged.Data(), bytes.Data(), size);
            if (round % 3 != 0 && size >= 4)
            {
                // Picks a word-aligned offset that leaves room for four bytes. With a size of 10
                // the choices are 0 and 4, so up to three bytes at the very end are never
                // overwritten.
                const size_t at = (next() % (size / 4)) * 4;
                const std::uint32_t word = round % 3 == 1 ? next() : 0x7FFFFFF0u;
                std::memcpy(damaged.Data() + at, &word, 4);
            }
            AnimationClip* copy = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
            // The result is ignored on purpose, since damaged data may still read successfully.
            // Either way the calls below have to cope with whatever state the read left in the
            // clip.
            DeserializeObjectFromBuffer(*copy, damaged, kObjectLocalCopy);
            copy->CheckConsistency();
            copy->ClipWasModified(false);
            copy->GetRange();
            AnimationState state;
            state.Init("fuzz", copy, 0.0, AnimationState::kWrapLoop, false);
            state.UpdateTime(0.125, nullptr);
            // The state is still attached when the clip is destroyed, so each round also detaches
            // a state from a clip that was read from damaged data.
            DestroyObjectChecked(copy);
        }
    }
}
}
