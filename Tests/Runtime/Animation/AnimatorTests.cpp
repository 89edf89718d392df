// The animator through the real path: a level written by the data build
// (a hierarchy, a generic avatar with a root motion bone, a two-layer
// controller and dense clips with constant rows) loads through the
// persistent manager at player start-up and animates frame by frame in the
// player loop; damaged controllers and avatars are refused at load with an
// error naming the field while the rest of the level loads.
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/AnimatorController.h"
#include "Runtime/Animation/AnimatorUtility.h"
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Animation/AvatarBuilder.h"
#include "Runtime/Animation/AvatarRoot.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Player/PlayerLoop.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <unistd.h>

namespace AnimatorTests
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Fixture()
{
    return ReadFile(std::string(NUVRA_ANIMATION_FIXTURES) + "/AnimatorLevel.txt");
}

// The level's objects by name, once loaded.
struct Level
{
    std::map<std::string, Object*> named;
    Animator* animator = nullptr;

    template<class T>
    T* Get(const std::string& name) const
    {
        auto found = named.find(name);
        return found == named.end() ? nullptr : dynamic_cast<T*>(found->second);
    }
    // The animated hierarchy: Walker > Hips > Arm, reached from the level's
    // own animator (other tests may leave objects of the same names).
    Transform* TransformOf(const std::string& name) const
    {
        if (animator == nullptr)
            return nullptr;
        Transform* walker = animator->GetGameObject().GetTransformComponent();
        Transform* hips = walker->GetChildrenCount() > 0 ? walker->GetChild(0) : nullptr;
        Transform* arm = hips != nullptr && hips->GetChildrenCount() > 0 ? hips->GetChild(0) : nullptr;
        return name == "Walker" ? walker : name == "Hips" ? hips : name == "Arm" ? arm : nullptr;
    }
};

class AnimatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterLoadingModule();
        RegisterAnimationModule();
        m_App = ::testing::TempDir() + "animator-" + std::to_string(getpid());
        ASSERT_TRUE(CreateDirectory(m_App));
        ASSERT_TRUE(CreateDirectory(m_App + "/Data"));
    }
    void TearDown() override
    {
        PlayerCleanup(true, true);
        UnregisterLoadingModule();
        ClearCurrentDirectoryPath();
        DeleteRecursive(m_App);
    }

    // Builds the level from description with the data build and starts the
    // player on it.
    Level Start(const std::string& description, LogCapture& console, void (*registerHandlers)() = nullptr)
    {
        const std::string text = m_App + "/mainData.txt";
        std::ofstream(text) << description;
        const std::string command = std::string(NUVRA_DATABUILD_PATH) + " " + text + " '" + m_App + "/Data/mainData' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
        // The player builds the message tables at its graphics start-up, which
        // this test does without: assets tell their users through them.
        if (registerHandlers != nullptr)
            registerHandlers();
        GameObject::InitializeMessageHandlers();
        LoadMainDataFiles();
        Level level;
        for (int classID : { ClassID::Avatar, ClassID::AnimatorController, ClassID::AnimationClip, ClassID::Animator })
        {
            std::vector<Object*> found;
            Object::FindAllDerivedObjectPointers(classID, &found, false);
            for (Object* object : found)
            {
                if (classID == ClassID::Animator)
                    level.animator = static_cast<Animator*>(object);
                else
                    level.named[object->GetName()] = object;
            }
        }
        // Eight frames a second: every step is exactly 0.125 s.
        GetTimeManager().SetCaptureFrameRate(8);
        return level;
    }

    static void Frame() { PlayerLoop(true, false); }

    std::string m_App;
};

TEST_F(AnimatorTest, ALoadedLevelAnimatesItsHierarchyInThePlayerLoop)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    ASSERT_NE(level.animator, nullptr) << console.Text();
    Avatar* avatar = level.Get<Avatar>("WalkerAvatar");
    AnimatorController* controller = level.Get<AnimatorController>("TwoLayers");
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(controller, nullptr);
    // A generic avatar read from a file has an empty human: not human, scale 1.
    EXPECT_TRUE(avatar->IsValid());
    EXPECT_FALSE(avatar->IsHuman());
    EXPECT_EQ(avatar->GetHumanScale(), 1.0f);
    EXPECT_TRUE(avatar->HasRootMotion());
    EXPECT_EQ(controller->NameFromHash(kinovar::CRC32("Locomotion")), "Locomotion");
    EXPECT_EQ(controller->NameFromHash(12345), "");

    Transform* walker = level.TransformOf("Walker");
    Transform* hips = level.TransformOf("Hips");
    Transform* arm = level.TransformOf("Arm");
    ASSERT_TRUE(walker != nullptr && hips != nullptr && arm != nullptr);

    Frame();
    ASSERT_TRUE(level.animator->IsInitialized()) << console.Text();
    EXPECT_EQ(level.animator->GetLayerCount(), 2);
    EXPECT_EQ(level.animator->GetLayerWeight(1), 0.5f);
    // Speed 0.25 between Walk (1) and Run (3) gives 1.5; the override layer
    // at 0.5 toward Wave (5) gives 3.25.
    EXPECT_EQ(arm->GetLocalPosition().x, 3.25f);
    EXPECT_EQ(arm->GetLocalPosition().y, 0.0f);
    // The root motion bone stays; its motion moves the root.
    EXPECT_EQ(hips->GetLocalPosition().y, 1.0f);
    EXPECT_EQ(hips->GetLocalPosition().x, 0.0f);

    std::uint32_t state = 0;
    float time = 0;
    float previousX = walker->GetPosition().x;
    float stepped = 0;
    int frames = 0;
    while (frames < 12)
    {
        Frame();
        ++frames;
        const float dt = GetTimeManager().GetDeltaTime();
        ASSERT_TRUE(level.animator->GetCurrentState(0, state, time));
        EXPECT_EQ(state, kinovar::CRC32("Locomotion"));
        // Velocity 2 units per second times the frame's step.
        EXPECT_NEAR(walker->GetPosition().x - previousX, 2.0f * dt, 1e-5f) << "frame " << frames;
        EXPECT_NEAR(level.animator->GetDeltaPosition().x, 2.0f * dt, 1e-5f);
        previousX = walker->GetPosition().x;
        stepped += dt;
    }
    EXPECT_GT(stepped, 0.0f);

    // The exit time at 2 starts the half-second fade into Rest (Arm at 0
    // on the base layer, still 5 on the override at half weight).
    int guard = 0;
    while (!level.animator->IsInTransition(0) && guard++ < 64)
        Frame();
    ASSERT_TRUE(level.animator->IsInTransition(0));
    guard = 0;
    while (level.animator->IsInTransition(0) && guard++ < 64)
        Frame();
    ASSERT_TRUE(level.animator->GetCurrentState(0, state, time));
    EXPECT_EQ(state, kinovar::CRC32("Rest"));
    Frame();
    EXPECT_EQ(arm->GetLocalPosition().x, 2.5f);
    // Rest has no root motion.
    const float restX = walker->GetPosition().x;
    Frame();
    EXPECT_EQ(walker->GetPosition().x, restX);

    // A trigger is consumed once: the transition takes it and it is reset.
    EXPECT_EQ(level.animator->SetTrigger(kinovar::CRC32("Go")), Animator::kParameterOk);
    bool go = false;
    EXPECT_EQ(level.animator->GetBool(kinovar::CRC32("Go"), go), Animator::kParameterOk);
    EXPECT_TRUE(go);
    Frame();
    EXPECT_EQ(level.animator->GetBool(kinovar::CRC32("Go"), go), Animator::kParameterOk);
    EXPECT_FALSE(go);
    ASSERT_TRUE(level.animator->GetCurrentState(0, state, time));
    EXPECT_EQ(state, kinovar::CRC32("Locomotion"));
    EXPECT_EQ(arm->GetLocalPosition().x, 3.25f);

    // Parameter statuses.
    float speed = 0;
    EXPECT_EQ(level.animator->GetFloat(kinovar::CRC32("Speed"), speed), Animator::kParameterOk);
    EXPECT_EQ(speed, 0.25f);
    EXPECT_EQ(level.animator->SetFloat(kinovar::CRC32("Nothing"), 1), Animator::kParameterNotFound);
    EXPECT_EQ(level.animator->SetInteger(kinovar::CRC32("Speed"), 1), Animator::kParameterWrongType);
    // Speed 1 plays Run alone: 3, then halfway to 5.
    EXPECT_EQ(level.animator->SetFloat(kinovar::CRC32("Speed"), 1), Animator::kParameterOk);
    Frame();
    EXPECT_EQ(arm->GetLocalPosition().x, 4.0f);
    // Invalid layer indices answer 0 with the error.
    EXPECT_EQ(level.animator->GetLayerWeight(2), 0.0f);
    EXPECT_EQ(level.animator->GetLayerWeight(-1), 0.0f);
    EXPECT_NE(console.Text().find("Invalid Layer Index"), std::string::npos);
}

TEST_F(AnimatorTest, AnEditedClipNeverLeavesBindingsInItsOldBlob)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    ASSERT_NE(level.animator, nullptr);
    Transform* arm = level.TransformOf("Arm");
    Frame();
    ASSERT_EQ(arm->GetLocalPosition().x, 3.25f);
    // Walk loses its compiled form: the controller drops its bindings, the
    // animator rebinds at its next update, taking the scene's values (Arm at
    // 3.25) as defaults, and Walk's leaf plays them: 0.75 * 3.25 + 0.25 * 3
    // = 3.1875, halfway to 5 is 4.09375.
    AnimationClip* walk = level.Get<AnimationClip>("Walk");
    ASSERT_NE(walk, nullptr);
    walk->ClipWasModified(true);
    EXPECT_EQ(walk->GetMuscleClip(), nullptr);
    Frame();
    EXPECT_TRUE(level.animator->IsInitialized());
    EXPECT_EQ(arm->GetLocalPosition().x, 4.09375f);
    // Destroying a played clip rebinds too; the override layer has nothing
    // left to play: 0.75 * 4.09375 + 0.25 * 3 = 3.8203125.
    DestroyObjectChecked(level.Get<AnimationClip>("Wave"), true);
    Frame();
    EXPECT_TRUE(level.animator->IsInitialized());
    EXPECT_EQ(arm->GetLocalPosition().x, 3.8203125f);
}

TEST_F(AnimatorTest, DamagedControllersAndAvatarsAreRefusedAndTheLevelStillLoads)
{
    struct Case
    {
        const char* name;
        const char* from;
        const char* to;
        const char* error;  // empty: the data loads
    };
    const Case cases[] = {
        { "intact", "", "", "" },
        { "a leaf slot past the clip list", "m_IDArray = [3], m_IndexOffset = 3", "m_IDArray = [3], m_IndexOffset = 4",
          "AnimatorController 'TwoLayers': m_Controller dropped (bad m_LeafInfoArray)" },
        { "a transition to a missing state", "m_DestinationState = 1", "m_DestinationState = 7",
          "AnimatorController 'TwoLayers': m_Controller dropped (bad m_StateMachineArray)" },
        { "a layer naming a missing state machine", "m_StateMachineIndex = 1", "m_StateMachineIndex = 5",
          "AnimatorController 'TwoLayers': m_Controller dropped (bad m_StateMachineIndex)" },
        { "a tree child past the nodes", "m_ChildIndices = [1, 2]", "m_ChildIndices = [1, 9]",
          "AnimatorController 'TwoLayers': m_Controller dropped (bad m_StateMachineArray)" },
        { "leaf infos sized unlike the tree indices", "m_LeafInfoArray = [{m_IDArray = [2], m_IndexOffset = 2}]",
          "m_LeafInfoArray = [{m_IDArray = [2], m_IndexOffset = 2}, {m_IDArray = [], m_IndexOffset = 0}]",
          "AnimatorController 'TwoLayers': m_Controller dropped (bad m_StateMachineArray)" },
        { "a parameter slot past the defaults", "m_Type = 1, m_Index = 0}", "m_Type = 1, m_Index = 0}, {m_ID = 7, m_TypeID = 0, m_Type = 1, m_Index = 1}",
          "AnimatorController 'TwoLayers': m_Controller dropped (bad m_DefaultValues)" },
        { "a parent after its child", "{m_ParentId = 1, m_AxesId = -1}]", "{m_ParentId = 2, m_AxesId = -1}]",
          "Avatar 'WalkerAvatar': m_Avatar dropped (bad m_AvatarSkeleton)" },
        { "identifiers sized unlike the nodes", "m_ID = [0, crc32 \"Hips\", crc32 \"Hips/Arm\"]", "m_ID = [0, crc32 \"Hips\"]",
          "Avatar 'WalkerAvatar': m_Avatar dropped (bad m_AvatarSkeleton)" },
        { "a root motion bone past the nodes", "m_RootMotionBoneIndex = 1", "m_RootMotionBoneIndex = 3",
          "Avatar 'WalkerAvatar': m_Avatar dropped (bad m_RootMotionBoneIndex)" },
        // Stored bytes: the name, the blob size, then a layer count far past
        // the bytes left; the described controller moves to an unused path.
        { "a layer count past the stored bytes", "object 21 AnimatorController",
          "object 21 91 raw \"00000000 00100000 ffffff7f\"\nobject 121 AnimatorController", "is corrupted" },
        { "a node count past the stored bytes", "object 20 Avatar", "object 20 90 raw \"00000000 00100000 ffffff7f\"\nobject 120 Avatar",
          "is corrupted" },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        std::string description = Fixture();
        if (row.from[0] != 0)
        {
            const size_t at = description.find(row.from);
            ASSERT_NE(at, std::string::npos);
            description.replace(at, std::string(row.from).size(), row.to);
        }
        LogCapture console;
        Level level = Start(description, console);
        // The rest of the level loads and runs.
        ASSERT_NE(level.animator, nullptr) << console.Text();
        ASSERT_NE(level.Get<AnimationClip>("Walk"), nullptr);
        ASSERT_NE(level.TransformOf("Arm"), nullptr);
        for (int i = 0; i < 4; ++i)
            Frame();
        if (row.error[0] == 0)
        {
            EXPECT_EQ(console.Text().find("dropped"), std::string::npos) << console.Text();
            EXPECT_TRUE(level.animator->IsInitialized());
        }
        else
        {
            EXPECT_NE(console.Text().find(row.error), std::string::npos) << console.Text();
        }
        TearDown();
        SetUp();
    }
}
}

namespace AnimatorTests
{
TEST_F(AnimatorTest, OverrideControllersPlayTheirPairsAndADeadOverridePlaysTheOriginal)
{
    // The animator plays an override of the two-layer controller; the
    // second layer's Wave (5) is replaced.
    struct Case
    {
        const char* name;
        const char* pairs;
        float arm;
    };
    const Case cases[] = {
        // Base 1.5, halfway to Run's 3.
        { "Wave replaced by Run", "[{m_OriginalClip = &33, m_OverrideClip = &31}]", 2.25f },
        { "no pairs play the originals", "[]", 3.25f },
        { "a dead override plays the original", "[{m_OriginalClip = &33, m_OverrideClip = null}]", 3.25f },
        // Walk (1) replaced by Idle (0) on the base layer: 0.75 * 0 + 0.25 * 3
        // = 0.75, halfway to 5 = 2.875.
        { "Walk replaced by Idle", "[{m_OriginalClip = &30, m_OverrideClip = &32}]", 2.875f },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        std::string description = Fixture();
        const std::string animator = "  m_Controller = &21\n  m_ApplyRootMotion";
        const size_t at = description.find(animator);
        ASSERT_NE(at, std::string::npos);
        description.replace(at, std::string("  m_Controller = &21").size(), "  m_Controller = &22");
        description += std::string("object 22 AnimatorOverrideController\n  m_Name = \"Override\"\n  m_Controller = &21\n  m_Clips = ") + row.pairs + "\n";
        LogCapture console;
        Level level = Start(description, console);
        ASSERT_NE(level.animator, nullptr) << console.Text();
        Frame();
        ASSERT_TRUE(level.animator->IsInitialized()) << console.Text();
        EXPECT_EQ(level.TransformOf("Arm")->GetLocalPosition().x, row.arm);
        TearDown();
        SetUp();
    }
}

TEST_F(AnimatorTest, OverridePairsAreFoundByOriginalAndByName)
{
    std::string description = Fixture();
    description += "object 22 AnimatorOverrideController\n  m_Name = \"Override\"\n  m_Controller = &21\n"
                   "  m_Clips = [{m_OriginalClip = &33, m_OverrideClip = &31}, {m_OriginalClip = &32, m_OverrideClip = null}]\n";
    LogCapture console;
    Level level = Start(description, console);
    std::vector<Object*> found;
    Object::FindAllDerivedObjectPointers(ClassID::AnimatorOverrideController, &found, false);
    ASSERT_EQ(found.size(), 1u);
    AnimatorOverrideController& override = *static_cast<AnimatorOverrideController*>(found[0]);
    AnimationClip* run = level.Get<AnimationClip>("Run");
    AnimationClip* idle = level.Get<AnimationClip>("Idle");
    AnimationClip* wave = level.Get<AnimationClip>("Wave");
    EXPECT_EQ(override.GetClipByName("Wave", true), run);
    EXPECT_EQ(override.GetClipByName("Wave", false), run);
    // An original without an entry answers null, not the original.
    EXPECT_EQ(override.GetClipByName("Walk", true), nullptr);
    // A stored null override: null unless the effective clip is asked for.
    EXPECT_EQ(override.GetClipByName("Idle", false), nullptr);
    EXPECT_EQ(override.GetClipByName("Idle", true), idle);
    EXPECT_EQ(override.GetClipByName("Nothing", true), nullptr);
    const std::vector<PPtr<AnimationClip>> playing = override.GetAnimationClips();
    ASSERT_EQ(playing.size(), 4u);
    EXPECT_EQ(playing[2].Dereference(), idle);
    EXPECT_EQ(playing[3].Dereference(), run);
    EXPECT_EQ(override.GetOverrideClips()[2].GetInstanceID(), 0);
    EXPECT_EQ(override.NameFromHash(kinovar::CRC32("Rest")), "Rest");
    // Setting a pair by name replaces the entry; bindings are rebuilt.
    ASSERT_NE(override.GetControllerBindings(), nullptr);
    override.SetClipByName("Wave", PPtr<AnimationClip>(wave));
    EXPECT_EQ(override.GetClipByName("Wave", true), wave);
    EXPECT_EQ(override.GetClips().size(), 2u);
    // Without a controller a bindings request finds nothing and, as stored
    // data expects, discards the pairs.
    override.SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>());
    EXPECT_EQ(override.GetControllerBindings(), nullptr);
    EXPECT_TRUE(override.GetClips().empty());
}
}

namespace AnimatorTests
{
TEST_F(AnimatorTest, PrintedLevelsRebuildTheSameBytesAndLoadedBlobsCopyExactly)
{
    // The level's objects (avatar, controller, override controller, clips,
    // animator) decode by their type trees, print and rebuild the same bytes.
    const std::string description = Fixture() + "object 22 AnimatorOverrideController\n  m_Name = \"Override\"\n  m_Controller = &21\n"
                                                "  m_Clips = [{m_OriginalClip = &33, m_OverrideClip = &31}]\n";
    const std::string text = m_App + "/level.txt", first = m_App + "/first", printed = m_App + "/printed.txt", second = m_App + "/second";
    std::ofstream(text) << description;
    const std::string tool = NUVRA_DATABUILD_PATH;
    ASSERT_EQ(std::system((tool + " " + text + " " + first + " >/dev/null 2>&1").c_str()), 0);
    ASSERT_EQ(std::system((tool + " --print " + first + " > " + printed).c_str()), 0);
    ASSERT_EQ(std::system((tool + " " + printed + " " + second + " >/dev/null 2>&1").c_str()), 0);
    const std::string a = ReadFile(first), b = ReadFile(second);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
    // The stored sizes are those of the blobs' contiguous copies.
    const std::string listing = ReadFile(printed);
    EXPECT_EQ(listing.find("m_ControllerSize = 0\n"), std::string::npos);
    EXPECT_EQ(listing.find("m_AvatarSize = 0\n"), std::string::npos);

    LogCapture console;
    Level level = Start(description, console);
    AnimatorController* controller = level.Get<AnimatorController>("TwoLayers");
    Avatar* avatar = level.Get<Avatar>("WalkerAvatar");
    ASSERT_TRUE(controller != nullptr && controller->GetControllerConstant() != nullptr);
    ASSERT_TRUE(avatar != nullptr && avatar->GetAvatarConstant() != nullptr);
    EXPECT_EQ(controller->MeasureController(), controller->GetControllerSize());
    EXPECT_EQ(avatar->MeasureAvatar(), avatar->GetAvatarSize());
    // A contiguous copy of a loaded blob equals its source's copy byte for
    // byte, and plays the same.
    ByteBuffer source(kMemSerialization), copied(kMemSerialization);
    kinovar::WriteContiguousBlob(*controller->GetControllerConstant(), source);
    AnimatorController* copy = static_cast<AnimatorController*>(ProduceObject(ClassID::AnimatorController, 0, kMemAnimation, kCreateObjectDefault));
    copy->SetControllerConstant(*controller->GetControllerConstant(), controller->GetTOS(), controller->GetAnimationClips());
    kinovar::WriteContiguousBlob(*copy->GetControllerConstant(), copied);
    ASSERT_EQ(source.Size(), copied.Size());
    EXPECT_EQ(std::memcmp(source.Data(), copied.Data(), source.Size()), 0);
    const char* fault = nullptr;
    EXPECT_TRUE(kinovar::ValidateControllerConstant(*copy->GetControllerConstant(), 4, &fault));
    level.animator->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(copy));
    Frame();
    ASSERT_TRUE(level.animator->IsInitialized());
    EXPECT_EQ(level.TransformOf("Arm")->GetLocalPosition().x, 3.25f);
    level.animator->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(controller));
    DestroyObjectChecked(copy);
}
}

#include "Tests/Runtime/Core/Support/SceneBuilding.h"

namespace AnimatorTests
{
TEST_F(AnimatorTest, TheManagerKeepsNormalAndFixedListsAndMovesTheLastEntryIntoAGap)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    AnimatorManager* manager = GetAnimatorManagerPtr();
    ASSERT_NE(manager, nullptr);
    auto make = [](const char* name, int mode) {
        Transform* root = SceneBuilding::NewTransform(name, false);
        Animator* animator = SceneBuilding::Attach<Animator>(root->GetGameObject());
        animator->SetUpdateMode(mode);
        root->GetGameObject().Activate();
        return animator;
    };
    const size_t normal = manager->GetNormalList().size(), fixed = manager->GetFixedList().size();
    Animator* a = make("A", Animator::kNormal);
    Animator* b = make("B", Animator::kAnimatePhysics);
    Animator* c = make("C", Animator::kUnscaledTime);
    Animator* d = make("D", 7);  // any other mode behaves as normal
    ASSERT_EQ(manager->GetNormalList().size(), normal + 3);
    ASSERT_EQ(manager->GetFixedList().size(), fixed + 1);
    EXPECT_EQ(manager->GetFixedList()[b->m_FixedUpdateListIndex], b);
    EXPECT_EQ(b->m_UpdateListIndex, -1);
    EXPECT_EQ(d->GetUpdateMode(), Animator::kNormal);
    // Taking a out moves the last entry (d) into its place.
    const int gap = a->m_UpdateListIndex;
    a->SetEnabled(false);
    EXPECT_EQ(a->m_UpdateListIndex, -1);
    EXPECT_EQ(d->m_UpdateListIndex, gap);
    EXPECT_EQ(manager->GetNormalList()[gap], d);
    // A mode change moves the animator between the lists.
    c->SetUpdateMode(Animator::kAnimatePhysics);
    EXPECT_EQ(c->m_UpdateListIndex, -1);
    EXPECT_EQ(manager->GetFixedList()[c->m_FixedUpdateListIndex], c);
    // Animators without a controller are updated and stay uninitialised.
    Frame();
    EXPECT_FALSE(b->IsInitialized());
    EXPECT_EQ(b->GetLayerCount(), 0);
    for (Animator* animator : { a, b, c, d })
        DestroyObjectChecked(&animator->GetGameObject());
    EXPECT_EQ(manager->GetNormalList().size(), normal);
    EXPECT_EQ(manager->GetFixedList().size(), fixed);
}
}

namespace AnimatorTests
{
TEST_F(AnimatorTest, TheDataBuildCompilesKeyframedCurvesIntoAGenericMuscleClip)
{
    // Wave becomes a keyframed clip: Arm from (4, 0, 0) to (6, 0, 0) over a
    // second, looping, compiled by the data build into dense rows.
    std::string description = Fixture();
    const size_t at = description.find("object 33 AnimationClip");
    ASSERT_NE(at, std::string::npos);
    description = description.substr(0, at);
    description += "object 33 AnimationClip\n  m_Name = \"Wave\"\n  m_WrapMode = 2\n  muscleclip = \"generic\"\n"
                   "  m_PositionCurves = [{curve = {m_Curve = [{time = 0, value = {4, 0, 0}, inSlope = {2, 0, 0}, outSlope = {2, 0, 0}}, "
                   "{time = 1, value = {6, 0, 0}, inSlope = {2, 0, 0}, outSlope = {2, 0, 0}}], m_PreInfinity = 2, m_PostInfinity = 2}, path = \"Hips/Arm\"}]\n";
    LogCapture console;
    Level level = Start(description, console);
    AnimationClip* wave = level.Get<AnimationClip>("Wave");
    ASSERT_NE(wave, nullptr) << console.Text();
    ASSERT_NE(wave->GetMuscleClip(), nullptr) << console.Text();
    EXPECT_EQ(wave->GetAnimationType(), AnimationClip::kGeneric);
    ASSERT_EQ(wave->GetBindingConstant().genericBindings.size(), 1u);
    const StoredGenericBinding& binding = wave->GetBindingConstant().genericBindings[0];
    EXPECT_EQ(binding.path, kinovar::CRC32("Hips/Arm"));
    EXPECT_EQ(binding.attribute, 1u);
    EXPECT_EQ(binding.classID, 4);
    const kinovar::ClipMuscleConstant& muscle = *wave->GetMuscleClip();
    EXPECT_EQ(muscle.m_StopTime, 1.0f);
    EXPECT_TRUE(muscle.m_LoopTime);
    for (std::int32_t index : muscle.m_IndexArray)
        ASSERT_EQ(index, -1);
    EXPECT_EQ(muscle.m_Clip->m_DenseClip.m_CurveCount, 3u);
    EXPECT_EQ(wave->GetMuscleClipSize(), wave->MeasureMuscleClip());
    // At 0.125 s the arm is at 4.25 on the override layer: halfway from
    // the base layer's 1.5 gives 2.875.
    Frame();
    ASSERT_TRUE(level.animator->IsInitialized());
    EXPECT_NEAR(level.TransformOf("Arm")->GetLocalPosition().x, 2.875f, 1e-5f);
    Frame();
    EXPECT_NEAR(level.TransformOf("Arm")->GetLocalPosition().x, 3.0f, 1e-5f);
}
}

#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Tools/DataBuild/ObjectEncoder.h"

namespace AnimatorTests
{
// A human avatar on the 24-bone T-pose, made in C++, installed in an
// avatar, written through the real transfer and loaded back at start-up.
const kinovar::Axes& skeletonAxes(const kinovar::AvatarConstant& avatar, int bone)
{
    const kinovar::Skeleton& skeleton = *avatar.m_Human->m_Skeleton;
    return skeleton.m_AxesArray[skeleton.m_Node[avatar.m_Human->m_HumanBoneIndex[bone]].m_AxesId];
}

TEST_F(AnimatorTest, AHumanAvatarWrittenAndLoadedBackRebuildsItsHumanIndexMapAndAnswersAxes)
{
    LogCapture console;
    Start(Fixture(), console);
    kinovar::memory::ChainedAllocator allocator(1 << 16);
    kinovar::Human* human = kinovar::build::TPoseHuman(allocator);
    ASSERT_NE(human, nullptr);
    kinovar::AvatarConstant* constant = allocator.Construct<kinovar::AvatarConstant>();
    kinovar::Skeleton& skeleton = *human->m_Skeleton;
    kinovar::SetOffsetPtr(constant->m_AvatarSkeleton, &skeleton);
    kinovar::SetOffsetPtr(constant->m_AvatarSkeletonPose, human->m_SkeletonPose.Get());
    constant->m_SkeletonNameIDCount = skeleton.m_Count;
    kinovar::SetOffsetPtr(constant->m_SkeletonNameIDArray, skeleton.m_ID.Get());
    kinovar::SetOffsetPtr(constant->m_Human, human);
    // Left at 0: the consistency check after the load rebuilds the map.
    constant->m_HumanSkeletonIndexCount = 0;
    constant->m_RootMotionBoneIndex = 0;

    Avatar* avatar = static_cast<Avatar*>(ProduceObject(ClassID::Avatar, 0, kMemAnimation, kCreateObjectDefault));
    avatar->Reset();
    avatar->SetName("Human");
    avatar->SetAvatarConstant(*constant, NameTable { { 0, "" } });
    ASSERT_TRUE(avatar->IsHuman());
    const std::uint32_t footNode = static_cast<std::uint32_t>(human->m_HumanBoneIndex[kinovar::kLeftFoot]);
    const float footLength = skeleton.m_AxesArray[skeleton.m_Node[footNode].m_AxesId].m_Length;
    ObjectFileBuilder builder;
    builder.AddObject(*avatar, 1);
    ASSERT_TRUE(builder.WriteToFile(m_App + "/Data/sharedassets0.assets"));
    DestroyObjectChecked(avatar);

    std::vector<StoredObjectEntry> objects;
    ASSERT_TRUE(GetLoadingServices()->ListStoredObjects(m_App + "/Data/sharedassets0.assets", objects));
    ASSERT_EQ(objects.size(), 1u);
    Avatar* loaded = PPtr<Avatar>(objects[0].instanceID).Dereference();
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->IsHuman()) << console.Text();
    EXPECT_TRUE(loaded->HasRootMotion());
    EXPECT_EQ(loaded->GetHumanScale(), human->m_Scale);
    EXPECT_EQ(loaded->GetLeftFeetBottomHeight(), footLength);
    const kinovar::AvatarConstant& read = *loaded->GetAvatarConstant();
    // Human node i is avatar node i: the rebuilt map is the identity.
    ASSERT_EQ(read.m_HumanSkeletonIndexCount, skeleton.m_Count);
    for (std::uint32_t i = 0; i < read.m_HumanSkeletonIndexCount; ++i)
        EXPECT_EQ(read.m_HumanSkeletonIndexArray[i], static_cast<std::int32_t>(i));
    const char* fault = nullptr;
    EXPECT_TRUE(kinovar::ValidateAvatarConstant(read, &fault));
    EXPECT_EQ(loaded->GetTOS().size(), 1u);

    // The axes of one human bone on the loaded avatar.
    Avatar& a = *loaded;
    EXPECT_EQ(a.HumanBoneToSkeletonIndex(kinovar::kLeftFoot), static_cast<int>(footNode));
    EXPECT_EQ(a.GetAxisLength(kinovar::kLeftFoot), footLength);
    // The fingers come through the hands: Left Thumb Proximal has axes.
    EXPECT_GE(a.HumanBoneToSkeletonIndex(24), 0);
    EXPECT_GT(a.GetAxisLength(24), 0.0f);
    // Bones outside the range have no axes.
    for (int bone : { -1, 54 })
    {
        SCOPED_TRACE(bone);
        EXPECT_EQ(a.HumanBoneToSkeletonIndex(bone), -1);
        EXPECT_EQ(a.GetAxisLength(bone), 0.0f);
        EXPECT_EQ(a.GetPreRotation(bone), Quaternionf(0, 0, 0, 1));
        EXPECT_EQ(a.GetLimitSign(bone), Vector3f(1, 1, 1));
        EXPECT_EQ(a.GetZYRoll(bone, Vector3f(1, 1, 1)), Quaternionf(0, 0, 0, 1));
        EXPECT_FALSE(HumanTrait::HasCollider(a, bone));
    }
    // Muscles and bones across body and fingers.
    const int pairs[][3] = { { 0, 0, -1 }, { 0, 2, -1 }, { 19, 2, 25 }, { 19, 0, -1 } };
    for (const auto& row : pairs)
        EXPECT_EQ(HumanTrait::MuscleFromBone(row[0], row[1]), row[2]) << row[0] << "," << row[1];
    EXPECT_EQ(HumanTrait::BoneFromMuscle(52), 24);
    EXPECT_EQ(HumanTrait::BoneFromMuscle(55), 26);
    EXPECT_EQ(HumanTrait::BoneFromMuscle(92), -1);
    EXPECT_EQ(HumanTrait::BoneFromMuscle(-1), -1);
    EXPECT_FALSE(HumanTrait::RequiredBone(8));
    EXPECT_TRUE(HumanTrait::RequiredBone(10));
    EXPECT_FALSE(HumanTrait::RequiredBone(24));
    EXPECT_FALSE(HumanTrait::RequiredBone(-1));
    EXPECT_EQ(HumanTrait::RequiredBoneCount(), 15);
    EXPECT_EQ(HumanTrait::GetMuscleDefaultMin(18), -90.0f);
    EXPECT_EQ(HumanTrait::GetMuscleDefaultMax(18), 50.0f);
    EXPECT_EQ(HumanTrait::GetMuscleDefaultMin(92), 0.0f);
    // The name lists the animator's class set-up built.
    const std::vector<std::string> muscles = HumanTrait::MuscleName(), bones = HumanTrait::BoneName();
    ASSERT_EQ(muscles.size(), 92u);
    ASSERT_EQ(bones.size(), 54u);
    EXPECT_EQ(muscles[0], "Spine Front-Back");
    EXPECT_EQ(muscles[51], "Right Hand In-Out");
    EXPECT_EQ(muscles[52], "Left Thumb 1 Stretched");
    EXPECT_EQ(muscles[91], "Right Little 3 Stretched");
    EXPECT_EQ(bones[0], "Hips");
    EXPECT_EQ(bones[23], "Jaw");
    EXPECT_EQ(bones[24], "Left Thumb Proximal");
    EXPECT_EQ(bones[53], "Right Little Distal");
    // What the avatar builder reads.
    EXPECT_EQ(HumanTrait::GetBodyBoneCount(), 24);
    EXPECT_EQ(HumanTrait::GetHandBoneCount(), 15);
    EXPECT_EQ(HumanTrait::GetBodyBoneName(13), "LeftUpperArm");
    EXPECT_EQ(HumanTrait::GetLeftHandBoneName(4), "Left Index Intermediate");
    EXPECT_EQ(HumanTrait::GetRightHandBoneName(15), "Right ");
    const int parents[][2] = { { 0, -1 }, { 6, 4 }, { 9, 8 }, { 12, 8 }, { 20, 6 }, { 23, 10 }, { 24, 17 }, { 26, 25 }, { 39, 18 }, { 53, 52 }, { 54, -1 }, { -1, -1 } };
    for (const auto& row : parents)
        EXPECT_EQ(HumanTrait::GetParentBone(row[0]), row[1]) << row[0];

    // "Left Upper Leg Front-Back" (18) on the left upper leg, -90 to 50
    // degrees: full muscle gives the maximum angle on that axis alone.
    const int leg = kinovar::kLeftUpperLeg;
    int axis = -1;
    for (int k = 0; k < 3 && axis < 0; ++k)
        if (HumanTrait::MuscleFromBone(leg, k) == 18)
            axis = k;
    ASSERT_GE(axis, 0);
    a.SetMuscleMinMax(18, -90, 50);
    const kinovar::Axes& legAxes = skeletonAxes(read, leg);
    EXPECT_FLOAT_EQ((&legAxes.m_Limit.m_Min.x)[axis], -90 * 0.017453292f);
    EXPECT_FLOAT_EQ((&legAxes.m_Limit.m_Max.x)[axis], 50 * 0.017453292f);
    // Joint frame only (no pre/post rotation in the result): the half angle
    // of 50 degrees on the muscle's axis, signed by the axis's sign.
    Vector3f full(0, 0, 0);
    (&full.x)[axis] = 1;
    const Quaternionf roll = a.GetZYRoll(leg, full);
    const Vector3f signs = a.GetLimitSign(leg);
    const float sign = (&signs.x)[axis] < 0 ? -1.0f : 1.0f;
    const float half = 25 * 0.017453292f;
    EXPECT_NEAR((&roll.x)[axis], sign * std::sin(half), 1e-5f);
    EXPECT_NEAR(roll.w, std::cos(half), 1e-5f);
    EXPECT_EQ(a.GetZYRoll(leg, Vector3f(0, 0, 0)), Quaternionf(0, 0, 0, 1));
    // A rotation that is pure twist in the joint frame loses all of it:
    // q = p * pre * twist * conj(post) comes back as p * pre.
    const Quaternionf p = NormalizeSafe(Quaternionf(0.1f, 0.2f, 0.0f, 1.0f));
    const Quaternionf pre = a.GetPreRotation(leg), post = a.GetPostRotation(leg);
    const Quaternionf twist(std::sin(0.15f), 0, 0, std::cos(0.15f));
    const Quaternionf q = p * pre * twist * Inverse(post);
    const Quaternionf swing = a.GetZYPostQ(leg, p, q), expected = NormalizeSafe(p * pre);
    EXPECT_NEAR(std::abs(Dot(swing, expected)), 1.0f, 1e-5f);
    // Human parameters 0 to 6; others change nothing.
    a.SetParameter(0, 0.7f);
    a.SetParameter(6, 0.25f);
    a.SetParameter(7, 9.0f);
    EXPECT_EQ(read.m_Human->m_ArmTwist, 0.7f);
    EXPECT_EQ(read.m_Human->m_FeetSpacing, 0.25f);
    EXPECT_EQ(read.m_Human->m_LegStretch, human->m_LegStretch);
}
}

namespace AnimatorTests
{
TEST_F(AnimatorTest, ParametersLayersAndStatesAnswerAsScriptsExpect)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    Animator& animator = *level.animator;
    Frame();
    ASSERT_TRUE(animator.IsInitialized());
    const std::uint32_t speed = kinovar::CRC32("Speed"), go = kinovar::CRC32("Go");
    // Statuses: 0 done, 1 type mismatch, 2 no such parameter.
    EXPECT_EQ(animator.SetInteger(speed, 1), 1);
    EXPECT_EQ(animator.SetFloat(kinovar::CRC32("Missing"), 1), 2);
    int integer = 7;
    EXPECT_EQ(animator.GetInteger(speed, integer), 1);
    EXPECT_EQ(integer, 0);
    // Bools and triggers share their values.
    EXPECT_EQ(animator.SetBool(go, true), 0);
    EXPECT_EQ(animator.ResetTrigger(go), 0);
    bool flag = true;
    EXPECT_EQ(animator.GetBool(go, flag), 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(animator.IsParameterControlledByCurve(speed), 0);
    // Damping: time 0 writes at once; a damp time equal to the step moves
    // half way (0.25 toward 1 gives 0.625).
    float value = 0;
    EXPECT_EQ(animator.SetFloatDamp(speed, 1, 0.1f, 0.1f), 0);
    EXPECT_EQ(animator.GetFloat(speed, value), 0);
    EXPECT_EQ(value, 0.625f);
    EXPECT_EQ(animator.SetFloatDamp(speed, 0.25f, 0, 0.1f), 0);
    EXPECT_EQ(animator.GetFloat(speed, value), 0);
    EXPECT_EQ(value, 0.25f);

    EXPECT_EQ(animator.GetLayerName(0), "Base");
    EXPECT_EQ(animator.GetLayerName(1), "Over");
    EXPECT_EQ(animator.GetLayerName(5), "");
    Animator::StateInfo info;
    ASSERT_TRUE(animator.GetAnimatorStateInfo(0, true, info));
    EXPECT_EQ(info.nameID, kinovar::CRC32("Locomotion"));
    EXPECT_EQ(info.pathID, kinovar::CRC32("Base.Locomotion"));
    EXPECT_TRUE(info.loop);
    EXPECT_EQ(info.length, 1.0f);
    // Outside a transition there is no next state, and no next clips.
    EXPECT_FALSE(animator.GetAnimatorStateInfo(0, false, info));
    std::vector<Animator::ClipInfo> clips;
    EXPECT_TRUE(animator.GetAnimationClipState(0, false, clips));
    EXPECT_TRUE(clips.empty());
    ASSERT_TRUE(animator.GetAnimationClipState(0, true, clips));
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clip, level.Get<AnimationClip>("Walk"));
    EXPECT_EQ(clips[0].weight, 0.75f);
    EXPECT_EQ(clips[1].clip, level.Get<AnimationClip>("Run"));
    EXPECT_EQ(clips[1].weight, 0.25f);
    Animator::TransitionInfo transition;
    EXPECT_FALSE(animator.GetAnimatorTransitionInfo(0, transition));

    // Play with minus infinity on the current state keeps it playing.
    const float keep = -std::numeric_limits<float>::infinity();
    ASSERT_TRUE(animator.GetAnimatorStateInfo(0, true, info));
    const float before = info.normalizedTime;
    animator.GotoState(-1, kinovar::CRC32("Locomotion"), keep, 0, 0);
    Frame();
    ASSERT_TRUE(animator.GetAnimatorStateInfo(0, true, info));
    EXPECT_EQ(info.nameID, kinovar::CRC32("Locomotion"));
    EXPECT_EQ(info.normalizedTime, before + 0.125f);
    // Layer -1 finds Rest's layer; the request plays it.
    animator.GotoState(-1, kinovar::CRC32("Rest"), keep, 0, 0);
    for (int i = 0; i < 3 && !(animator.GetAnimatorStateInfo(0, true, info) && info.nameID == kinovar::CRC32("Rest")); ++i)
        Frame();
    EXPECT_EQ(info.nameID, kinovar::CRC32("Rest"));
    // A state no layer has: both messages, nothing changes.
    animator.GotoState(-1, kinovar::CRC32("Nowhere"), 0, 0, 0);
    EXPECT_NE(console.Text().find("Animator.GotoState: State could not be found"), std::string::npos);
    EXPECT_NE(console.Text().find("Invalid Layer Index"), std::string::npos);
}

TEST_F(AnimatorTest, AnUninitialisedAnimatorAnswersItsDefaults)
{
    LogCapture console;
    Start(Fixture(), console);
    Transform* root = SceneBuilding::NewTransform("Lonely");
    Animator* animator = SceneBuilding::Attach<Animator>(root->GetGameObject());
    Frame();
    ASSERT_FALSE(animator->IsInitialized());
    float value = 5;
    EXPECT_EQ(animator->GetFloat(kinovar::CRC32("Speed"), value), 3);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(animator->SetTrigger(kinovar::CRC32("Go")), 3);
    // Invalid index 0 answers 1, any other 0; no message without a controller.
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(3), 0.0f);
    EXPECT_EQ(animator->GetLayerCount(), 0);
    EXPECT_EQ(console.Text().find("Invalid Layer Index"), std::string::npos);
    DestroyObjectChecked(&root->GetGameObject());
}
}

namespace AnimatorTests
{
TEST_F(AnimatorTest, SampleMotionPosesTheHierarchyAndStatisticsSumTheClips)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    Animator& animator = *level.animator;
    EXPECT_EQ(animator.GetStats(), "Not initialized");
    Frame();
    ASSERT_TRUE(animator.IsInitialized());
    std::uint32_t state = 0;
    float before = 0, after = 0;
    ASSERT_TRUE(animator.GetCurrentState(0, state, before));
    // Run at half a second: Arm at 3, Hips half way along its 2 units.
    ASSERT_TRUE(animator.SampleMotion(*level.Get<AnimationClip>("Run"), 0.5f));
    EXPECT_EQ(level.TransformOf("Arm")->GetLocalPosition().x, 3.0f);
    EXPECT_EQ(level.TransformOf("Hips")->GetLocalPosition().x, 1.0f);
    ASSERT_TRUE(animator.GetCurrentState(0, state, after));
    EXPECT_EQ(after, before);
    // A clip that is not an animator clip is left to the caller.
    AnimationClip* legacy = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
    legacy->Reset();
    EXPECT_FALSE(animator.SampleMotion(*legacy, 0.5f));
    DestroyObjectChecked(legacy);
    // Walk and Run bind Hips position and rotation and Arm position, Idle
    // and Wave Arm position: eight bindings over 26 dense curves.
    EXPECT_EQ(animator.GetStats(), "Clip Count: 4\n"
                                   "Curves Pos: 6 Rot: 2 Scale: 0 Muscles: 0 Generic: 0 PPtr: 0\n"
                                   "Curves Count: 8 Constant: 0 (0.0%) Dense: 26 (325.0%) Stream: 0 (0.0%)\n");
}
}

namespace AnimatorTests
{
TEST_F(AnimatorTest, AParameterDrivenByACurveTakesTheCurveAndRefusesWrites)
{
    // Wave also animates the animator's own "Speed" (class 95) with the
    // constant 1, on the override layer at 0.5: from the controller's
    // default 0.25 half way to 1 is 0.625. The next frame's tree plays Walk
    // at 0.375 and Run at 0.625 (2.25), half way to 5 is 3.625.
    std::string description = Fixture();
    const std::string from = "m_CurveCount = 3, m_SampleRate = 1, m_BeginTime = 0, m_SampleArray = [5, 0, 0, 5, 0, 0]}\n"
                             "  m_ClipBindingConstant.genericBindings = [";
    const size_t at = description.find(from);
    ASSERT_NE(at, std::string::npos);
    description.replace(at, from.size(),
        "m_CurveCount = 4, m_SampleRate = 1, m_BeginTime = 0, m_SampleArray = [1, 5, 0, 0, 1, 5, 0, 0]}\n"
        "  m_ClipBindingConstant.genericBindings = [{path = 0, attribute = crc32 \"Speed\", script = null, classID = 95, customType = 0, "
        "isPPtrCurve = 0}, ");
    LogCapture console;
    Level level = Start(description, console);
    Animator& animator = *level.animator;
    Frame();
    ASSERT_TRUE(animator.IsInitialized()) << console.Text();
    const std::uint32_t speed = kinovar::CRC32("Speed");
    EXPECT_EQ(animator.IsParameterControlledByCurve(speed), 4);
    EXPECT_EQ(animator.SetFloat(speed, 0), 4);
    float value = 0;
    EXPECT_EQ(animator.GetFloat(speed, value), 0);
    EXPECT_EQ(value, 0.625f);
    Frame();
    EXPECT_EQ(level.TransformOf("Arm")->GetLocalPosition().x, 3.625f);
}
}

namespace AnimatorTests
{
TEST_F(AnimatorTest, CullingOnRenderersWithoutAnyRendererNeverWritesThePose)
{
    std::string description = Fixture();
    const std::string from = "  m_ApplyRootMotion = true\n";
    const size_t at = description.find(from);
    ASSERT_NE(at, std::string::npos);
    description.insert(at, "  m_CullingMode = 1\n");
    LogCapture console;
    Level level = Start(description, console);
    Animator& animator = *level.animator;
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_TRUE(animator.IsInitialized());
    EXPECT_FALSE(animator.IsVisible());
    // The state machines advance; the pose and the root stay.
    std::uint32_t state = 0;
    float time = 0;
    ASSERT_TRUE(animator.GetCurrentState(0, state, time));
    EXPECT_EQ(time, 0.375f);
    EXPECT_EQ(level.TransformOf("Arm")->GetLocalPosition().x, 0.0f);
    EXPECT_EQ(level.TransformOf("Walker")->GetPosition().x, 0.0f);
    // Always animate: visible at once, written in the next frame.
    animator.SetCullingMode(Animator::kAlwaysAnimate);
    EXPECT_TRUE(animator.IsVisible());
    Frame();
    EXPECT_EQ(level.TransformOf("Arm")->GetLocalPosition().x, 3.25f);
}
}

#include "Runtime/Core/Scripting/ModuleInterfaces.h"

namespace AnimatorTests
{
TEST_F(AnimatorTest, TheAnimationSlotMapsBonesToAvatarNodesAndGivesTheirMatrices)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    IAnimation* animation = GetIAnimation();
    ASSERT_NE(animation, nullptr);
    Animator& animator = *level.animator;
    // Bones by name hash: Hips is avatar node 1, Arm node 2; a bone the
    // avatar lacks refuses the whole mapping.
    const std::uint32_t bones[] = { kinovar::CRC32("Hips/Arm"), kinovar::CRC32("Hips") };
    std::uint16_t indices[2] = {};
    ASSERT_TRUE(animation->BindBonesToAvatarSkeleton(animator, bones, 2, indices));
    EXPECT_EQ(indices[0], 2);
    EXPECT_EQ(indices[1], 1);
    const std::uint32_t unknown[] = { kinovar::CRC32("Tail") };
    EXPECT_FALSE(animation->BindBonesToAvatarSkeleton(animator, unknown, 1, indices));
    EXPECT_NE(console.Text().find("The input bones do not match the skeleton of the Avatar(WalkerAvatar).\nPlease check if the Avatar is "
                                  "generated in optimized mode, or if the Avatar is valid for the attached SkinnedMeshRenderer."),
        std::string::npos) << console.Text();
    // After a frame the matrices are the bound Transforms' world matrices:
    // the root moved 0.25, Hips 1 up, Arm at 3.25 along x below it.
    Frame();
    Matrix4x4f matrices[2];
    ASSERT_TRUE(animation->ComputeSkinMatrices(animator, indices, 2, matrices));
    EXPECT_EQ(matrices[0].GetPosition().x, 3.5f);
    EXPECT_EQ(matrices[0].GetPosition().y, 1.0f);
    EXPECT_EQ(matrices[1].GetPosition().x, 0.25f);
    const std::uint16_t outside[] = { 7 };
    EXPECT_FALSE(animation->ComputeSkinMatrices(animator, outside, 1, matrices));
}
}

namespace AnimatorTests
{
TEST_F(AnimatorTest, AControllerWithoutStateMachinesWritesTheDefaults)
{
    std::string description = Fixture();
    const size_t line = description.find("  m_Controller.m_StateMachineArray = [");
    ASSERT_NE(line, std::string::npos);
    const size_t end = description.find('\n', line);
    description.replace(line, end - line, "  m_Controller.m_StateMachineArray = []");
    for (const char* index : { "m_StateMachineIndex = 0,", "m_StateMachineIndex = 1," })
    {
        const size_t at = description.find(index);
        ASSERT_NE(at, std::string::npos);
        description.replace(at, std::string(index).size(), "m_StateMachineIndex = 4294967295,");
    }
    LogCapture console;
    Level level = Start(description, console);
    Animator& animator = *level.animator;
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_TRUE(animator.IsInitialized()) << console.Text();
    EXPECT_EQ(console.Text().find("dropped"), std::string::npos);
    // The scene's own values stay; nothing moves.
    EXPECT_EQ(level.TransformOf("Arm")->GetLocalPosition().x, 0.0f);
    EXPECT_EQ(level.TransformOf("Hips")->GetLocalPosition().y, 1.0f);
    EXPECT_EQ(level.TransformOf("Walker")->GetPosition().x, 0.0f);
    std::uint32_t state = 0;
    float time = 0;
    EXPECT_FALSE(animator.GetCurrentState(0, state, time));
}
}

namespace AnimatorTests
{
// The avatar's skeleton (Hips > Arm) sits one level below the animator:
// Walker > [Decoy > Hips (> Arm in the tie case)], [Body > Hips > Arm]. The
// animator binds under the best match; a tie goes to the first met.
std::string LevelWithNestedSkeleton(bool decoyHasArm)
{
    std::string level = Fixture();
    auto replace = [&level](const std::string& from, const std::string& to) {
        const std::size_t at = level.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            level.replace(at, from.size(), to);
    };
    replace("  m_Children = [&43]\n", "  m_Children = [&61, &51]\n");
    replace("  m_Father = &41\n  m_Children = [&45]", "  m_Father = &51\n  m_Children = [&45]");
    std::string extra =
        "object 50 GameObject\n  m_Component = [{4, &51}]\n  m_Name = \"Body\"\n  m_IsActive = true\n"
        "object 51 Transform\n  m_GameObject = &50\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalScale = {1, 1, 1}\n  m_Father = &41\n  m_Children = [&43]\n"
        "object 60 GameObject\n  m_Component = [{4, &61}]\n  m_Name = \"Decoy\"\n  m_IsActive = true\n"
        "object 61 Transform\n  m_GameObject = &60\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalScale = {1, 1, 1}\n  m_Father = &41\n  m_Children = [&63]\n"
        "object 62 GameObject\n  m_Component = [{4, &63}]\n  m_Name = \"Hips\"\n  m_IsActive = true\n"
        "object 63 Transform\n  m_GameObject = &62\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalScale = {1, 1, 1}\n  m_Father = &61\n";
    if (decoyHasArm)
        extra += "  m_Children = [&65]\n"
                 "object 64 GameObject\n  m_Component = [{4, &65}]\n  m_Name = \"Arm\"\n  m_IsActive = true\n"
                 "object 65 Transform\n  m_GameObject = &64\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalScale = {1, 1, 1}\n  m_Father = &63\n";
    replace("object 46 Animator\n", extra + "object 46 Animator\n");
    return level;
}

TEST_F(AnimatorTest, TheAnimatorBindsUnderTheTransformThatBestMatchesItsAvatar)
{
    struct Case
    {
        bool decoyHasArm;
        const char* root;  // the avatar root's name
    };
    for (const Case& c : { Case { false, "Body" }, Case { true, "Decoy" } })
    {
        SCOPED_TRACE(c.root);
        LogCapture console;
        Level level = Start(LevelWithNestedSkeleton(c.decoyHasArm), console);
        ASSERT_NE(level.animator, nullptr) << console.Text();
        Transform& walker = *level.animator->GetGameObject().GetTransformComponent();
        ASSERT_EQ(walker.GetChildrenCount(), 2);
        Transform& root = level.animator->GetAvatarRoot();
        EXPECT_EQ(std::string(root.GetGameObject().GetName()), c.root);
        // Without a transform hierarchy only direct children's names count:
        // Decoy and Body each hold a "Hips", and the first met wins; a
        // Transform without children matches nothing.
        const kinovar::AvatarConstant& avatar = *level.animator->GetAvatar()->GetAvatarConstant();
        Transform* byName = FindAvatarRoot(*avatar.m_AvatarSkeleton, avatar.m_SkeletonNameIDArray.Get(), walker, false);
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(std::string(byName->GetGameObject().GetName()), "Decoy");
        Transform& leaf = *root.GetChild(0)->GetChild(0);
        EXPECT_EQ(FindAvatarRoot(*avatar.m_AvatarSkeleton, avatar.m_SkeletonNameIDArray.Get(), leaf, true), nullptr);
        Transform& other = *walker.GetChild(root.GetGameObject().GetName() == std::string("Body") ? 0 : 1);
        Transform& otherHips = *other.GetChild(0);
        const Vector3f otherHipsAt = otherHips.GetLocalPosition();

        Frame();
        ASSERT_TRUE(level.animator->IsInitialized()) << console.Text();
        // The clips' "Hips/Arm" is the arm below the avatar root: the blend
        // of Walk and Run under half of Wave, 3.25; the other arm stays.
        Transform* arm = root.GetChild(0)->GetChildrenCount() > 0 ? root.GetChild(0)->GetChild(0) : nullptr;
        ASSERT_NE(arm, nullptr);
        EXPECT_EQ(arm->GetLocalPosition().x, 3.25f);
        EXPECT_EQ(otherHips.GetLocalPosition(), otherHipsAt);
        if (otherHips.GetChildrenCount() > 0)
        {
            EXPECT_EQ(otherHips.GetChild(0)->GetLocalPosition().x, 0.0f);
        }
        // Root motion of the avatar's Hips still moves the animator's own
        // Transform: 2 units a second over 0.125 s.
        EXPECT_EQ(walker.GetPosition().x, 0.25f);
        TearDown();
        SetUp();
    }
}
}

namespace AnimatorTests
{
// Stands in for a script that, called from the animator's own pass, takes
// the animator's controller away.
struct InPassSwap
{
    bool armed = false;
    bool initialisedInside = false;
    int calls = 0;
};
InPassSwap g_InPassSwap;

void SwapControllerDuringThePass(void* receiver, int, MessageData&)
{
    if (!g_InPassSwap.armed)
        return;
    Animator& animator = *static_cast<Animator*>(static_cast<Object*>(receiver));
    g_InPassSwap.armed = false;
    ++g_InPassSwap.calls;
    animator.SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>());
    g_InPassSwap.initialisedInside = animator.IsInitialized();
}

void RegisterSwapHandler()
{
    GameObject::RegisterMessageHandler(ClassID::Animator, kOnAnimatorMoveBuiltin, &SwapControllerDuringThePass, kOnAnimatorMoveBuiltin.parameterClassID);
}

TEST_F(AnimatorTest, AControllerChangedFromInsideThePassRebindsWhenThePassEnds)
{
    LogCapture console;
    Level level = Start(Fixture(), console, &RegisterSwapHandler);
    ASSERT_NE(level.animator, nullptr) << console.Text();
    Animator& animator = *level.animator;
    Frame();
    ASSERT_TRUE(animator.IsInitialized()) << console.Text();
    Transform* arm = level.TransformOf("Arm");
    arm->SetLocalPosition(Vector3f(0, 0, 0));
    // The root motion message runs inside the evaluation pass, before the
    // pose is written: the animator keeps its bindings until the pass ends
    // and still writes this frame's pose.
    g_InPassSwap = InPassSwap();
    g_InPassSwap.armed = true;
    Frame();
    g_InPassSwap.armed = false;
    EXPECT_EQ(g_InPassSwap.calls, 1);
    EXPECT_TRUE(g_InPassSwap.initialisedInside);
    EXPECT_EQ(arm->GetLocalPosition().x, 3.25f);
    // At the end of the pass it rebound without a controller.
    EXPECT_FALSE(animator.IsInitialized());
    EXPECT_EQ(animator.GetRuntimeAnimatorController(), nullptr);
    Frame();
    EXPECT_FALSE(animator.IsInitialized());
    // Outside a pass the controller binds at once.
    animator.SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(level.Get<AnimatorController>("TwoLayers")));
    EXPECT_TRUE(animator.IsInitialized()) << console.Text();
}
}

namespace AnimatorTests
{
// "Idle" and "Wave" also hold Hips' scale as a constant row of 3 curves.
std::string LevelWithConstantHipsScale(float scale, bool allowTrimming)
{
    std::string level = Fixture();
    const std::string arm = "{path = crc32 \"Hips/Arm\", attribute = 1, script = null, classID = 4, customType = 0, isPPtrCurve = 0}";
    const std::string from = "  m_ClipBindingConstant.genericBindings = [" + arm + "]\n";
    const std::string s = std::to_string(scale);
    const std::string to = "  m_ClipBindingConstant.genericBindings = [" + arm
                           + ", {path = crc32 \"Hips\", attribute = 3, script = null, classID = 4, customType = 0, isPPtrCurve = 0}]\n"
                           + "  m_MuscleClip.m_Clip.data.m_ConstantClip = {data = [" + s + ", " + s + ", " + s + "]}\n";
    int replaced = 0;
    for (std::size_t at = level.find(from); at != std::string::npos; at = level.find(from, at + to.size()), ++replaced)
        level.replace(at, from.size(), to);
    EXPECT_EQ(replaced, 2);  // Idle and Wave
    if (!allowTrimming)
        level.replace(level.find("  m_HasTransformHierarchy = true\n"), 0, "  m_AllowConstantClipSamplingOptimization = false\n");
    return level;
}

TEST_F(AnimatorTest, ConstantsTheSceneAlreadyHoldsAreNeitherWrittenNorSampled)
{
    struct Case
    {
        const char* name;
        float scale;
        bool allowTrimming;
        bool written;  // the constant is written over the scene's value
    };
    const Case cases[] = {
        { "equal to the scene: trimmed", 1.0f, true, false },
        { "differs from the scene: kept", 2.0f, true, true },
        { "trimming not allowed", 1.0f, false, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture console;
        Level level = Start(LevelWithConstantHipsScale(c.scale, c.allowTrimming), console);
        ASSERT_NE(level.animator, nullptr) << console.Text();
        Animator& animator = *level.animator;
        Frame();
        ASSERT_TRUE(animator.IsInitialized()) << console.Text();
        // Idle: 3 dense curves, then the 3 constants. Only bound curves are
        // sampled when every constant is trimmed: its memory holds none.
        const std::vector<PPtr<AnimationClip>> clips = animator.GetRuntimeAnimatorController()->GetAnimationClips();
        int idle = -1;
        for (std::size_t i = 0; i < clips.size(); ++i)
            if (clips[i].Dereference() != nullptr && std::string(clips[i].Dereference()->GetName()) == "Idle")
                idle = static_cast<int>(i);
        ASSERT_GE(idle, 0);
        const kinovar::ClipMemory* memory = animator.GetAnimationSetMemory()->m_ClipMemory[idle];
        ASSERT_NE(memory, nullptr);
        EXPECT_EQ(memory->m_ConstantCount, c.written ? 3u : 0u);
        // A script scales Hips: a trimmed constant leaves it alone; a kept
        // one is written again, the base layer's default (the scene's 1 at
        // bind time) half way toward Wave's constant.
        Transform* hips = level.TransformOf("Hips");
        hips->SetLocalScale(Vector3f(3, 3, 3));
        Frame();
        EXPECT_EQ(hips->GetLocalScale().x, c.written ? 1.0f + 0.5f * (c.scale - 1.0f) : 3.0f);
        // The animated values are written either way.
        EXPECT_EQ(level.TransformOf("Arm")->GetLocalPosition().x, 3.25f);
        TearDown();
        SetUp();
    }
}
// Target matches count their times from the loop layer 0's state is in: at
// normalized time 1.3 a later window of this loop stays in it, a window
// around now starts at once, and a window already passed moves to the next
// loop. A running match refuses a second one and SetTarget; an index past
// the five targets is refused with its message.
TEST_F(AnimatorTest, TargetMatchesCountFromTheLoopTheStateIsIn)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    Animator& animator = *level.animator;
    Frame();
    ASSERT_TRUE(animator.IsInitialized());
    struct Row
    {
        float start, end, from, to;
    };
    const Row rows[] = {
        { 0.5f, 0.8f, 1.5f, 1.8f },
        { 0.2f, 0.5f, 1.3f, 1.5f },
        { 0.1f, 0.2f, 2.1f, 2.2f },
    };
    const Animator::MatchTargetMask mask { Vector3f(1, 0, 1), 0.5f };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.start);
        animator.GotoState(0, kinovar::CRC32("Locomotion"), 1.3f, 0, 0);
        animator.UpdateWithDelta(0);
        Animator::StateInfo info;
        ASSERT_TRUE(animator.GetAnimatorStateInfo(0, true, info));
        ASSERT_NEAR(info.normalizedTime, 1.3f, 1e-6f);
        animator.MatchTarget(Vector3f(1, 2, 3), Quaternionf(0, 0, 0, 0), 4, mask, row.start, row.end);
        ASSERT_TRUE(animator.IsMatchingTarget());
        EXPECT_NEAR(animator.GetMatchStartTime(), row.from, 1e-5f);
        EXPECT_NEAR(animator.GetTargetNormalizedTime(), row.to, 1e-5f);
        EXPECT_EQ(animator.GetTargetIndex(), 4);
        // A second request while this one runs changes nothing.
        animator.MatchTarget(Vector3f(0, 0, 0), Quaternionf::identity(), 1, mask, 0.9f, 0.95f);
        EXPECT_NEAR(animator.GetMatchStartTime(), row.from, 1e-5f);
        animator.InterruptMatchTarget(false);
        EXPECT_FALSE(animator.IsMatchingTarget());
    }
    animator.MatchTarget(Vector3f(0, 0, 0), Quaternionf::identity(), 6, mask, 0.5f, 0.8f);
    EXPECT_NE(console.Text().find("Invalid Target Index"), std::string::npos);
    EXPECT_FALSE(animator.IsMatchingTarget());
    animator.MatchTarget(Vector3f(0, 0, 0), Quaternionf::identity(), 0, mask, 0.5f, 0.8f);
    animator.SetTarget(1, 0.5f);
    EXPECT_NE(console.Text().find("Calling Animator::SetTarget while already Matching Target does not have any effect"), std::string::npos);
    EXPECT_EQ(animator.GetTargetIndex(), 0);
    animator.InterruptMatchTarget(true);
    EXPECT_TRUE(animator.GetMustCompleteMatch());
    EXPECT_TRUE(animator.IsMatchingTarget());
}
// The recorder: three recorded frames (d = 0.125 s apart) played back at
// 1.5 d restore the frame recorded at d, and the next update advances by the
// remaining 0.5 d; parameters refuse writes while playing back; a negative
// speed while recording scrubs back along the frames and records nothing.
TEST_F(AnimatorTest, ARecordingPlaysBackFromTheFrameBeforeTheSeekAndScrubsBackwards)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    Animator& animator = *level.animator;
    Frame();
    ASSERT_TRUE(animator.IsInitialized());
    const float d = 0.125f;
    const std::uint32_t locomotion = kinovar::CRC32("Locomotion");
    const auto time = [&animator] {
        Animator::StateInfo info;
        return animator.GetAnimatorStateInfo(0, true, info) ? info.normalizedTime : -1.0f;
    };
    EXPECT_EQ(animator.GetPlaybackTime(), -1.0f);
    EXPECT_EQ(animator.GetRecorderStartTime(), -1.0f);

    animator.StartRecording(0);
    std::vector<float> recorded;
    for (int i = 0; i < 3; ++i)
    {
        Frame();
        recorded.push_back(time());
    }
    EXPECT_EQ(animator.GetRecordedFrameCount(), 3);
    EXPECT_EQ(animator.GetRecorderStartTime(), 0.0f);
    EXPECT_EQ(animator.GetRecorderStopTime(), 2 * d);
    // Playback does not start while recording.
    animator.StartPlayback();
    EXPECT_EQ(animator.GetRecorderMode(), Animator::kRecorderRecording);
    animator.StopRecording();
    animator.StartPlayback();
    ASSERT_EQ(animator.GetRecorderMode(), Animator::kRecorderPlayback);
    EXPECT_EQ(animator.SetFloat(kinovar::CRC32("Speed"), 1.0f), Animator::kParameterPlayingBack);

    animator.SetPlaybackTime(1.5f * d);
    EXPECT_EQ(animator.GetPlaybackTime(), 1.5f * d);
    EXPECT_EQ(time(), recorded[1]);
    Frame();
    EXPECT_FLOAT_EQ(time(), recorded[1] + 0.5f * d);
    // Further frames stand still: playback moves only by seeking.
    Frame();
    EXPECT_FLOAT_EQ(time(), recorded[1] + 0.5f * d);
    animator.StopPlayback();
    EXPECT_EQ(animator.GetPlaybackTime(), -1.0f);

    // Recording backwards.
    animator.GotoState(0, locomotion, 0.0f, 0, 0);
    Frame();
    animator.StartRecording(0);
    recorded.clear();
    for (int i = 0; i < 3; ++i)
    {
        Frame();
        recorded.push_back(time());
    }
    animator.SetSpeed(-1);
    Frame();
    EXPECT_EQ(time(), recorded[1]);
    Frame();
    EXPECT_EQ(time(), recorded[0]);
    EXPECT_EQ(animator.GetRecordedFrameCount(), 3);
    animator.SetSpeed(1);
    animator.StopRecording();

    // A rebind clears the recording: its frames belong to the old layout.
    animator.SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>());
    animator.SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(level.Get<RuntimeAnimatorController>("TwoLayers")));
    EXPECT_EQ(animator.GetRecordedFrameCount(), 0);
    EXPECT_EQ(animator.GetRecorderStopTime(), -1.0f);
}
// Reads the animator's memory block by its documented layout alone: every
// record at its alignment, fields in order, an offset pointer the distance
// from its own place (0 for none), and each pointee where the block ended
// so far, depth first in field order.
class MemoryBlockReader
{
public:
    explicit MemoryBlockReader(const std::uint8_t* block, std::size_t size) : m_Block(block), m_Size(size) {}
    template<class T>
    T Read(std::size_t at) const
    {
        T value {};
        EXPECT_LE(at + sizeof(T), m_Size);
        if (at + sizeof(T) <= m_Size)
            std::memcpy(&value, m_Block + at, sizeof(T));
        return value;
    }
    // The target of the pointer at field, which must start the next region
    // (of size bytes at alignment); 0 when the pointer is null.
    std::size_t Follow(std::size_t field, std::size_t alignment, std::size_t size, const char* what)
    {
        const std::int64_t offset = sizeof(void*) == 8 ? Read<std::int64_t>(field) : Read<std::int32_t>(field);
        if (offset == 0)
            return 0;
        const std::size_t expected = (m_End + alignment - 1) / alignment * alignment;
        EXPECT_EQ(field + std::size_t(offset), expected) << what;
        m_End = expected + size;
        return expected;
    }
    void Begin(std::size_t size) { m_End = size; }
    std::size_t End() const { return m_End; }

    // A counted list: count, then the pointer to count entries.
    std::size_t List(std::size_t at, std::size_t entrySize, std::size_t alignment, const char* what, std::uint32_t* count = nullptr)
    {
        const std::uint32_t n = Read<std::uint32_t>(at);
        if (count != nullptr)
            *count = n;
        const std::size_t target = Follow(at + 4, alignment, n * entrySize, what);
        EXPECT_EQ(target == 0, n == 0) << what;
        return target;
    }
    // A value list record (bool, int, float, position, quaternion, scale)
    // and its lists; masks hold one byte per value. Returns the float list.
    std::size_t Values(std::size_t at, bool mask, std::uint32_t* floatCount = nullptr)
    {
        static const std::size_t sizes[6] = { 1, 4, 4, 16, 16, 16 };
        std::size_t floats = 0;
        for (int k = 0; k < 6; ++k)
        {
            const std::size_t size = mask ? 1 : sizes[k];
            const std::size_t list = List(at + 12 * k, size, size, mask ? "mask list" : "value list", k == 2 ? floatCount : nullptr);
            if (k == 2)
                floats = list;
        }
        return floats;
    }

private:
    const std::uint8_t* m_Block;
    std::size_t m_Size;
    std::size_t m_End = 0;
};

// Recording lays the memory out as one block: the avatar memory (root,
// feet, pivot weight 0.5), then its controller memory, its pointer list
// and the two state machine memories (each with its one motion-set
// weight), the two layers' interruption snapshots followed by their
// values, masks and root motions (the avatar moves its root but is not
// human, so no pose), the layer weights 1 and 0.5 and last the parameters
// (Speed 0.25, the trigger off). A seek copies a recorded block back over
// the live one.
TEST_F(AnimatorTest, RecordingLaysTheMemoryOutAsOneBlockInTreeOrder)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    Animator& animator = *level.animator;
    Frame();
    ASSERT_TRUE(animator.IsInitialized());
    EXPECT_EQ(animator.GetContiguousMemorySize(), 0u);
    animator.StartRecording(0);
    const std::uint32_t size = animator.GetContiguousMemorySize();
    ASSERT_GT(size, 0u);
    const std::uint8_t* block = reinterpret_cast<const std::uint8_t*>(animator.GetAvatarMemory());
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(animator.GetControllerMemory()) - block, 192);

    MemoryBlockReader r(block, size);
    // The avatar memory: the pointer, three xforms from 16, the pivot at
    // 160, its weight at 176 and the two flags after it; 192 bytes.
    r.Begin(192);
    EXPECT_EQ(r.Read<float>(16 + 16 + 12), 1.0f); // root rotation w
    EXPECT_EQ(r.Read<float>(64 + 32), 1.0f); // left foot scale x
    EXPECT_EQ(r.Read<float>(176), 0.5f);
    const std::size_t controller = r.Follow(0, 4, 40, "controller memory");
    ASSERT_EQ(controller, 192u);
    std::uint32_t machines = 0, layers = 0;
    const std::size_t machineList = r.List(controller, 8, 4, "state machine list", &machines);
    ASSERT_EQ(machines, 2u);
    for (std::uint32_t m = 0; m < machines; ++m)
    {
        const std::size_t machine = r.Follow(machineList + 8 * m, 4, 60, "state machine memory");
        ASSERT_NE(machine, 0u);
        std::uint32_t motionSets = 0;
        const std::size_t weights = r.List(machine, 4, 4, "motion set weights", &motionSets);
        EXPECT_EQ(motionSets, 1u);
        EXPECT_EQ(r.Read<float>(weights), 1.0f);
    }
    const std::size_t snapshots = r.List(controller + 12, 36, 4, "interruption snapshots", &layers);
    ASSERT_EQ(layers, 2u);
    for (std::uint32_t l = 0; l < layers; ++l)
    {
        const std::size_t snapshot = snapshots + 36 * l;
        r.Values(r.Follow(snapshot, 4, 72, "snapshot values"), false);
        r.Values(r.Follow(snapshot + 8, 4, 72, "snapshot mask"), true);
        // Eight xforms and a float, rounded up to the record's alignment.
        EXPECT_NE(r.Follow(snapshot + 16, 16, 400, "snapshot root motion"), 0u);
        EXPECT_EQ(r.Follow(snapshot + 24, 16, 0, "snapshot pose"), 0u);
    }
    const std::size_t weights = r.Follow(controller + 24, 4, 8, "layer weights");
    EXPECT_EQ(r.Read<float>(weights), 1.0f);
    EXPECT_EQ(r.Read<float>(weights + 4), 0.5f);
    std::uint32_t floats = 0;
    const std::size_t parameters = r.Values(r.Follow(controller + 32, 4, 72, "parameters"), false, &floats);
    ASSERT_EQ(floats, 1u);
    EXPECT_EQ(r.Read<float>(parameters), 0.25f);
    EXPECT_EQ(r.End(), size);

    // Frames copy back over the block in place.
    Frame();
    Frame();
    animator.StopRecording();
    animator.SetLayerWeight(1, 0.75f);
    animator.StartPlayback();
    animator.SetPlaybackTime(0);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(animator.GetAvatarMemory()), block);
    EXPECT_EQ(animator.GetLayerWeight(1), 0.5f);
}

// A transition interrupted by another starts from where the layer was, not
// from its source state: a cross-fade from Locomotion (Arm at 1.5) to Rest
// (0) has reached 0.9375 when a cross-fade back to Locomotion interrupts
// it; each step then blends the layer's last result with weight 1 - w
// and Locomotion with w (w rising 0.125 a frame).
TEST_F(AnimatorTest, AnInterruptedTransitionBlendsFromTheLayersLastResult)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    Animator& animator = *level.animator;
    Frame();
    ASSERT_TRUE(animator.IsInitialized());
    animator.SetLayerWeight(1, 0);
    Frame();
    Transform* arm = level.TransformOf("Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 1.5f);
    animator.GotoState(0, kinovar::CRC32("Rest"), 0, 1, 0);
    for (float expected : { 1.3125f, 1.125f, 0.9375f })
    {
        Frame();
        EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, expected);
    }
    animator.GotoState(0, kinovar::CRC32("Locomotion"), 0, 1, 0);
    float last = 0.9375f;
    for (int i = 1; i <= 7; ++i)
    {
        Frame();
        const float w = 0.125f * float(i);
        last = last * (1 - w) + 1.5f * w;
        EXPECT_NEAR(arm->GetLocalPosition().x, last, 1e-5f) << "frame " << i;
    }
    Frame();
    EXPECT_FLOAT_EQ(arm->GetLocalPosition().x, 1.5f);
    EXPECT_FALSE(animator.IsInTransition(0));
}

// The hierarchy optimised: with the avatar the builder made from the walker
// (its default pose holds Hips at (0, 1, 0)), the Transforms below the root
// move directly under it, Hips goes, the exposed Arm follows its node at
// Hips' default placement plus the animated (3.25, 0, 0), and the skinning
// slot gives the same matrices the hierarchy gave. Rebuilt, Arm is back
// below a new Hips.
TEST_F(AnimatorTest, AnOptimisedAnimatorPosesItsSkeletonAndSkinsAsItsHierarchyDid)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    Animator& animator = *level.animator;
    GameObject& walker = animator.GetGameObject();
    Avatar* built = AvatarBuilder::BuildGenericAvatar(walker, "Hips");
    ASSERT_NE(built, nullptr);
    ASSERT_TRUE(built->IsValid()) << console.Text();
    animator.SetAvatar(PPtr<Avatar>(built));
    IAnimation* animation = GetIAnimation();
    ASSERT_NE(animation, nullptr);
    const std::uint32_t bones[] = { kinovar::CRC32("Hips/Arm"), kinovar::CRC32("Hips") };
    std::uint16_t indices[2] = {};
    ASSERT_TRUE(animation->BindBonesToAvatarSkeleton(animator, bones, 2, indices));
    Frame();
    Matrix4x4f hierarchy[2];
    ASSERT_TRUE(animation->ComputeSkinMatrices(animator, indices, 2, hierarchy));
    Transform& root = *walker.GetTransformComponent();
    const Vector3f rootBefore = root.GetPosition();

    AnimatorUtility::OptimizeTransformHierarchy(walker, { "Hips/Arm" });
    EXPECT_FALSE(animator.GetHasTransformHierarchy());
    ASSERT_EQ(root.GetChildrenCount(), 1);
    Transform& arm = *root.GetChild(0);
    EXPECT_STREQ(arm.GetGameObject().GetName(), "Arm");
    Frame();
    const Vector3f step = root.GetPosition() - rootBefore;
    EXPECT_EQ(arm.GetLocalPosition().x, 3.25f);
    EXPECT_EQ(arm.GetLocalPosition().y, 1.0f);
    Matrix4x4f optimised[2];
    ASSERT_TRUE(animation->ComputeSkinMatrices(animator, indices, 2, optimised));
    for (int b = 0; b < 2; ++b)
    {
        // The same pose one frame on: the root moved by its root motion.
        EXPECT_NEAR(optimised[b].GetPosition().x, hierarchy[b].GetPosition().x + step.x, 1e-5f) << b;
        EXPECT_NEAR(optimised[b].GetPosition().y, hierarchy[b].GetPosition().y, 1e-5f) << b;
    }
    EXPECT_NEAR(optimised[0].GetPosition().x, arm.GetPosition().x, 1e-5f);

    AnimatorUtility::DeoptimizeTransformHierarchy(walker);
    EXPECT_TRUE(animator.GetHasTransformHierarchy());
    Transform* hips = root.FindByPath("Hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(hips->GetLocalPosition().y, 1.0f);
    EXPECT_EQ(root.FindByPath("Hips/Arm"), &arm);
    Frame();
    EXPECT_EQ(arm.GetLocalPosition().x, 3.25f);
    EXPECT_EQ(arm.GetLocalPosition().y, 0.0f);
}
// A skinned renderer's deferred job over an optimised animator's pose gives
// root × bone × bind pose, as the immediate matrices multiplied by hand do;
// with a hierarchy the animator offers no pose (its bones are Transforms).
TEST_F(AnimatorTest, TheSkinMatricesJobOverAnOptimisedPoseGivesTheRenderersMatrices)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    Animator& animator = *level.animator;
    GameObject& walker = animator.GetGameObject();
    Avatar* built = AvatarBuilder::BuildGenericAvatar(walker, "Hips");
    ASSERT_NE(built, nullptr);
    animator.SetAvatar(PPtr<Avatar>(built));
    IAnimation* animation = GetIAnimation();
    ASSERT_NE(animation, nullptr);
    const std::uint32_t bones[] = { kinovar::CRC32("Hips/Arm"), kinovar::CRC32("Hips") };
    std::uint16_t indices[2] = {};
    ASSERT_TRUE(animation->BindBonesToAvatarSkeleton(animator, bones, 2, indices));
    Frame();
    EXPECT_EQ(animation->GetAnimatorSkeletonPose(animator), nullptr);

    AnimatorUtility::OptimizeTransformHierarchy(walker, {});
    Frame();
    const void* pose = animation->GetAnimatorSkeletonPose(animator);
    ASSERT_NE(pose, nullptr);
    int (*job)(void*) = animation->GetSkinMatricesJob();
    ASSERT_NE(job, nullptr);

    Matrix4x4f root, bind[2], expected[2], out[2];
    root.SetTRS(Vector3f(1, 2, 3), Quaternionf(0, 0, 0.38268343f, 0.92387953f), Vector3f(1, 1, 1));
    bind[0].SetTranslate(Vector3f(0, -1, 0));
    bind[1].SetTRS(Vector3f(0.5f, 0, 0), Quaternionf(0, 0, 0, 1), Vector3f(2, 2, 2));
    ASSERT_TRUE(animation->ComputeSkinMatrices(animator, indices, 2, expected));
    MultiplyMatrixArrayWithBase4x4(&root, expected, bind, expected, 2);
    AnimatorSkinRequest request;
    request.skeletonPose = pose;
    request.boneIndices = indices;
    std::memcpy(request.rootMatrix, root.m_Data, sizeof(request.rootMatrix));
    request.boneCount = 2;
    request.bindPoses = bind;
    request.output = out;
    EXPECT_EQ(job(&request), 0);
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(out[b].m_Data[i], expected[b].m_Data[i], 1e-5f) << b << " " << i;
}

// A node's rotation of any non-zero length is a pure rotation, its axes
// scaled only by s; a zero or non-finite one leaves the axes unrotated.
TEST(SkeletonBoneMatrix, TheRotationIsNormalisedAndOnlyTheScaleStretchesTheAxes)
{
    const float c = 0.92387953f, z = 0.38268343f; // 45 degrees about z
    struct Case { Quaternionf q; Vector3f axisX; };
    const Case cases[] = {
        { Quaternionf(0, 0, z, c), Vector3f(0.70710678f, 0.70710678f, 0) },
        { Quaternionf(0, 0, 3 * z, 3 * c), Vector3f(0.70710678f, 0.70710678f, 0) },
        { Quaternionf(0, 0, 0.01f * z, 0.01f * c), Vector3f(0.70710678f, 0.70710678f, 0) },
        { Quaternionf(0, 0, 0, 0), Vector3f(1, 0, 0) },
        { Quaternionf(0, 0, std::numeric_limits<float>::quiet_NaN(), 1), Vector3f(1, 0, 0) },
    };
    for (const Case& row : cases)
    {
        NodePose pose;
        pose.t = Vector3f(4, 5, 6);
        pose.q = row.q;
        pose.s = Vector3f(2, 1, 0.5f);
        const Matrix4x4f m = SkeletonBoneMatrix(pose);
        EXPECT_NEAR(m.GetAxisX().x, 2 * row.axisX.x, 1e-5f);
        EXPECT_NEAR(m.GetAxisX().y, 2 * row.axisX.y, 1e-5f);
        EXPECT_NEAR(Magnitude(m.GetAxisY()), 1.0f, 1e-5f);
        EXPECT_NEAR(Magnitude(m.GetAxisZ()), 0.5f, 1e-5f);
        EXPECT_EQ(m.GetPosition().x, 4.0f);
        EXPECT_EQ(m.GetPosition().z, 6.0f);
    }
}

// Culled by its renderers: while none is visible the pose is not written;
// the moment a renderer reports that it became visible, the animator is
// evaluated and written in that same frame, without waiting for the next
// animator pass. (The renderer classes are not registered in this process,
// so the test sends the renderer's event itself.)
TEST_F(AnimatorTest, AnAnimatorThatBecomesVisibleIsWrittenAtOnce)
{
    std::string description = Fixture();
    const std::string from = "  m_ApplyRootMotion = true\n";
    const size_t at = description.find(from);
    ASSERT_NE(at, std::string::npos);
    description.insert(at, "  m_CullingMode = 1\n");
    LogCapture console;
    Level level = Start(description, console);
    Animator& animator = *level.animator;
    Frame();
    Frame();
    Transform& arm = *level.TransformOf("Arm");
    EXPECT_FALSE(animator.IsVisible());
    EXPECT_EQ(arm.GetLocalPosition().x, 0.0f);
    animator.OnRendererEvent(nullptr, kRendererBecameVisibleEvent);
    EXPECT_TRUE(animator.IsVisible());
    EXPECT_EQ(arm.GetLocalPosition().x, 3.25f);
}
// Skeleton walks number nodes with 16 bits: a hierarchy of 32,768
// transforms is refused with a message and the avatar stays without a
// constant; one of 32,767 builds.
TEST_F(AnimatorTest, TheBuilderRefusesAHierarchyBeyondTheSkeletonNodeLimit)
{
    LogCapture console;
    Start(Fixture(), console);
    Transform& root = *SceneBuilding::NewTransform("Crowd", false);
    GameObject* top = &root.GetGameObject();
    for (int i = 0; i < 32766; ++i)
        SceneBuilding::NewTransform("Member", false)->SetParent(&root, kWorldPositionStays);
    Avatar* fits = AvatarBuilder::BuildGenericAvatar(*top, "");
    ASSERT_NE(fits, nullptr);
    EXPECT_TRUE(fits->IsValid()) << console.Text();
    SceneBuilding::NewTransform("OneTooMany", false)->SetParent(&root, kWorldPositionStays);
    Avatar* refused = AvatarBuilder::BuildGenericAvatar(*top, "");
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->IsValid());
    EXPECT_NE(console.Text().find("AvatarBuilder 'Crowd': The hierarchy has 32768 transforms; an avatar holds at most 32767"), std::string::npos);
    DestroyObjectChecked(top);
}
}

namespace AnimatorTests
{
// A humanoid clip of two equal dense frames: the body at height 1 and the
// two upper arms' down-up muscles (36 left, 45 right) at the given values.
std::string HumanClip(int id, const char* name, float left, float right)
{
    std::string index;
    for (int slot = 0; slot < 134; ++slot)
    {
        int curve = -1;
        if (slot >= 7 && slot < 14)
            curve = slot - 7;
        else if (slot == 42 + 36)
            curve = 7;
        else if (slot == 42 + 45)
            curve = 8;
        index += (slot > 0 ? ", " : "") + std::to_string(curve);
    }
    std::string row = "0, 1, 0, 0, 0, 0, 1, " + std::to_string(left) + ", " + std::to_string(right);
    return "object " + std::to_string(id) + " AnimationClip\n  m_Name = \"" + name + "\"\n  m_AnimationType = 3\n  m_MuscleClip.m_StopTime = 1\n"
           "  m_MuscleClip.m_LoopTime = true\n  m_MuscleClip.m_StartX = {t = {0, 1, 0, 0}, q = {0, 0, 0, 1}, s = {1, 1, 1, 1}}\n"
           "  m_MuscleClip.m_IndexArray = [" + index + "]\n"
           "  m_MuscleClip.m_Clip.data.m_DenseClip = {m_FrameCount = 2, m_CurveCount = 9, m_SampleRate = 1, m_BeginTime = 0, m_SampleArray = ["
           + row + ", " + row + "]}\n";
}

std::string HumanLayer(const char* name, int machine, float weight, const char* bodyMask)
{
    return std::string("{data = {m_StateMachineIndex = ") + std::to_string(machine) + ", m_StateMachineMotionSetIndex = 0, m_BodyMask = " + bodyMask
           + ", m_Binding = crc32 \"" + name + "\", m_DefaultWeight = " + std::to_string(weight) + ", m_IKPass = true}}";
}

std::string HumanMachine(const char* state, int clip)
{
    return std::string("{data = {m_DefaultState = 0, m_MotionSetCount = 1, m_StateConstantArray = [{data = {m_NameID = crc32 \"") + state
           + "\", m_PathID = 0, m_Speed = 1, m_Loop = true, m_IKOnFeet = true, m_BlendTreeConstantIndexArray = [0], m_LeafInfoArray = [{m_IDArray = ["
           + std::to_string(clip) + "], m_IndexOffset = " + std::to_string(clip)
           + "}], m_BlendTreeConstantArray = [{data = {m_NodeArray = [{data = {m_BlendEventID = 4294967295, m_BlendEventYID = 4294967295, m_ClipID = "
           + std::to_string(clip) + ", m_ClipIndex = " + std::to_string(clip) + ", m_Duration = 1}}]}}]}}]}}";
}

// Two controllers for a humanoid: "Layered" plays Base (both arms at 0.2)
// under Over (both at 0.6) at weight 0.5 with a body mask holding only the
// left arm's muscle (bit 1 + 36, word 1 bit 5); "Reference" plays one
// layer with the left arm at 0.4 and the right at 0.2, what the blend must
// give; "BaseOnly" plays Layered's base layer alone.
std::string HumanLevel()
{
    std::string text = Fixture().substr(0, Fixture().find("object 40 GameObject"));
    text += "object 921 AnimatorController\n  m_Name = \"Layered\"\n  m_AnimationClips = [&930, &931]\n"
            "  m_TOS = [{first = crc32 \"Base\", second = \"Base\"}, {first = crc32 \"Over\", second = \"Over\"}]\n"
            "  m_Controller.m_LayerArray = [" + HumanLayer("Base", 0, 1, "{word0 = 0, word1 = 0}") + ", "
            + HumanLayer("Over", 1, 0.5f, "{word0 = 0, word1 = 32}") + "]\n"
            "  m_Controller.m_StateMachineArray = [" + HumanMachine("Pose", 0) + ", " + HumanMachine("Raise", 1) + "]\n";
    text += "object 922 AnimatorController\n  m_Name = \"Reference\"\n  m_AnimationClips = [&932]\n"
            "  m_TOS = [{first = crc32 \"Base\", second = \"Base\"}]\n"
            "  m_Controller.m_LayerArray = [" + HumanLayer("Base", 0, 1, "{word0 = 0, word1 = 0}") + "]\n"
            "  m_Controller.m_StateMachineArray = [" + HumanMachine("Pose", 0) + "]\n";
    text += "object 923 AnimatorController\n  m_Name = \"BaseOnly\"\n  m_AnimationClips = [&930]\n"
            "  m_TOS = [{first = crc32 \"Base\", second = \"Base\"}]\n"
            "  m_Controller.m_LayerArray = [" + HumanLayer("Base", 0, 1, "{word0 = 0, word1 = 0}") + "]\n"
            "  m_Controller.m_StateMachineArray = [" + HumanMachine("Pose", 0) + "]\n";
    text += HumanClip(930, "BothAtLow", 0.2f, 0.2f) + HumanClip(931, "BothAtHigh", 0.6f, 0.6f) + HumanClip(932, "LeftHalfway", 0.4f, 0.2f);
    return text;
}

// A T-posed 24-bone rig under a new object with an animator and the human
// avatar built from it.
struct HumanRig
{
    Animator* animator = nullptr;
    Transform* bones[kinovar::kHumanBoneCount] = {};

    explicit HumanRig(const char* name, RuntimeAnimatorController* controller)
    {
        static const float joints[kinovar::kHumanBoneCount][3] = {
            { 0, 1.0f, 0 }, { -0.1f, 0.95f, 0 }, { 0.1f, 0.95f, 0 }, { -0.1f, 0.52f, 0.01f }, { 0.1f, 0.52f, 0.01f }, { -0.1f, 0.08f, 0 },
            { 0.1f, 0.08f, 0 }, { 0, 1.1f, 0 }, { 0, 1.3f, 0 }, { 0, 1.5f, 0 }, { 0, 1.6f, 0 }, { -0.05f, 1.45f, 0 }, { 0.05f, 1.45f, 0 },
            { -0.18f, 1.45f, 0 }, { 0.18f, 1.45f, 0 }, { -0.45f, 1.45f, -0.01f }, { 0.45f, 1.45f, -0.01f }, { -0.7f, 1.45f, 0 },
            { 0.7f, 1.45f, 0 }, { -0.1f, 0.02f, 0.13f }, { 0.1f, 0.02f, 0.13f }, { -0.03f, 1.7f, 0.08f }, { 0.03f, 1.7f, 0.08f },
            { 0, 1.6f, 0.05f } };
        static const int parents[kinovar::kHumanBoneCount] = { -1, 0, 0, 1, 2, 3, 4, 0, 7, 8, 9, 8, 8, 11, 12, 13, 14, 15, 16, 5, 6, 10, 10, 10 };
        Transform* root = SceneBuilding::NewTransform(name, false);
        HumanDescription description;
        for (int b = 0; b < kinovar::kHumanBoneCount; ++b)
        {
            bones[b] = SceneBuilding::NewTransform(kinovar::GetBoneName(b), false);
            bones[b]->SetParent(parents[b] >= 0 ? bones[parents[b]] : root, kWorldPositionStays);
            const float* p = joints[b];
            const float* q = parents[b] >= 0 ? joints[parents[b]] : nullptr;
            bones[b]->SetLocalPosition(q != nullptr ? Vector3f(p[0] - q[0], p[1] - q[1], p[2] - q[2]) : Vector3f(p[0], p[1], p[2]));
            description.human.push_back(HumanBoneDescription { kinovar::GetBoneName(b), kinovar::GetBoneName(b), {} });
        }
        description.skeleton.push_back(SkeletonBoneDescription { name });
        for (Transform* bone : bones)
            description.skeleton.push_back(
                SkeletonBoneDescription { bone->GetGameObject().GetName(), bone->GetLocalPosition(), bone->GetLocalRotation(), Vector3f(1, 1, 1) });
        Avatar* avatar = AvatarBuilder::BuildHumanAvatar(root->GetGameObject(), description);
        animator = SceneBuilding::Attach<Animator>(root->GetGameObject());
        animator->SetAvatar(PPtr<Avatar>(avatar));
        animator->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(controller));
        root->GetGameObject().Activate();
    }
};

float RotationGap(const Quaternionf& a, const Quaternionf& b)
{
    return 1.0f - std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
}

TEST_F(AnimatorTest, AHumanoidBlendsItsLayersThroughTheBodyMaskAndPosesItsRig)
{
    LogCapture console;
    Level level = Start(HumanLevel(), console);
    auto* layered = level.Get<RuntimeAnimatorController>("Layered");
    auto* reference = level.Get<RuntimeAnimatorController>("Reference");
    ASSERT_NE(layered, nullptr) << console.Text();
    ASSERT_NE(reference, nullptr);
    auto* baseOnly = level.Get<RuntimeAnimatorController>("BaseOnly");
    ASSERT_NE(baseOnly, nullptr);
    HumanRig a("LayeredRig", layered), b("ReferenceRig", reference), c("BaseRig", baseOnly), d("FixedBodyRig", layered);
    ASSERT_TRUE(a.animator->IsHuman()) << console.Text();
    // The layers above move the body's mass centre on a, not on d.
    a.animator->m_LayersAffectMassCenter = true;
    const Quaternionf restLeft = a.bones[kinovar::kLeftUpperArm]->GetLocalRotation();
    for (int f = 0; f < 3; ++f)
        Frame();
    ASSERT_TRUE(a.animator->IsInitialized()) << console.Text();
    ASSERT_TRUE(b.animator->IsInitialized());
    // The over layer at 0.5 takes the left arm halfway from 0.2 to 0.6; its
    // mask leaves the right arm at the base layer's 0.2.
    for (int bone : { int(kinovar::kLeftUpperArm), int(kinovar::kRightUpperArm), int(kinovar::kLeftHand), int(kinovar::kHips) })
    {
        EXPECT_LT(RotationGap(a.bones[bone]->GetLocalRotation(), b.bones[bone]->GetLocalRotation()), 1e-6f) << kinovar::GetBoneName(bone);
        const Vector3f pa = a.bones[bone]->GetPosition(), pb = b.bones[bone]->GetPosition();
        EXPECT_NEAR(pa.x, pb.x, 1e-4f) << kinovar::GetBoneName(bone);
        EXPECT_NEAR(pa.y, pb.y, 1e-4f);
        EXPECT_NEAR(pa.z, pb.z, 1e-4f);
    }
    // Without the layers moving the mass centre, the body stands where the
    // base layer alone puts it, with the blended muscles.
    const Vector3f fixedHips = d.bones[kinovar::kHips]->GetPosition(), baseHips = c.bones[kinovar::kHips]->GetPosition();
    EXPECT_NEAR(fixedHips.x, baseHips.x, 1e-5f);
    EXPECT_NEAR(fixedHips.y, baseHips.y, 1e-5f);
    EXPECT_NEAR(fixedHips.z, baseHips.z, 1e-5f);
    EXPECT_LT(RotationGap(d.bones[kinovar::kLeftUpperArm]->GetLocalRotation(), b.bones[kinovar::kLeftUpperArm]->GetLocalRotation()), 1e-6f);
    EXPECT_GT(std::fabs(fixedHips.z - a.bones[kinovar::kHips]->GetPosition().z) + std::fabs(fixedHips.x - a.bones[kinovar::kHips]->GetPosition().x), 1e-5f);
    // The muscles moved the arm off its rest pose.
    EXPECT_GT(RotationGap(a.bones[kinovar::kLeftUpperArm]->GetLocalRotation(), restLeft), 1e-3f);
    // The body stands at the human scale; the goals start at the posed
    // hands and feet; the pivot lies between the feet.
    const Vector3f body = a.animator->GetBodyPosition();
    EXPECT_NEAR(body.y, a.animator->GetHumanScale(), 1e-4f);
    const Vector3f hand = a.animator->GetIKPosition(kinovar::kHumanGoalCount - 2);
    const Vector3f posedHand = a.bones[kinovar::kLeftHand]->GetPosition();
    EXPECT_NEAR(hand.x, posedHand.x, 1e-4f);
    EXPECT_NEAR(hand.y, posedHand.y, 1e-4f);
    EXPECT_NEAR(hand.z, posedHand.z, 1e-4f);
    const Vector3f pivot = a.animator->GetPivotPosition();
    const Vector3f feet = (a.animator->GetIKPosition(0) + a.animator->GetIKPosition(1)) * 0.5f;
    EXPECT_NEAR(pivot.x, feet.x, 1e-5f);
    EXPECT_NEAR(pivot.z, feet.z, 1e-5f);
    // Sampling the reference's clip on the layered rig poses it as the
    // reference plays it, and leaves its controller alone.
    Animator::StateInfo before;
    ASSERT_TRUE(a.animator->GetAnimatorStateInfo(0, true, before));
    for (Transform* bone : a.bones)
        bone->SetLocalRotation(Quaternionf::identity());
    AnimationClip* halfway = level.Get<AnimationClip>("LeftHalfway");
    ASSERT_NE(halfway, nullptr);
    ASSERT_TRUE(a.animator->SampleMotion(*halfway, 0.5f));
    for (int bone : { int(kinovar::kLeftUpperArm), int(kinovar::kRightUpperArm), int(kinovar::kSpine) })
        EXPECT_LT(RotationGap(a.bones[bone]->GetLocalRotation(), b.bones[bone]->GetLocalRotation()), 1e-6f) << kinovar::GetBoneName(bone);
    Animator::StateInfo after;
    ASSERT_TRUE(a.animator->GetAnimatorStateInfo(0, true, after));
    EXPECT_EQ(after.normalizedTime, before.normalizedTime);
    // Weights set outside "OnAnimatorIK" last until the pass solves them.
    a.animator->SetIKPositionWeight(2, 0.5f);
    EXPECT_FLOAT_EQ(a.animator->GetIKPositionWeight(2), 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(a.animator->GetIKPositionWeight(2), 0.0f);
    for (HumanRig* rig : { &a, &b, &c, &d })
        DestroyObjectChecked(&rig->animator->GetGameObject());
}

// A humanoid's interrupted cross-fade starts from the pose the layer had:
// Low (both arms at 0.2) fading to High (0.6) over a second reaches 0.35
// after three steps of 0.125; a fade back to Low then gives
// 0.35 x 0.875 + 0.2 x 0.125 = 0.33125 on its first step, what a rig
// playing that value shows (without the snapshot it would jump to 0.2).
TEST_F(AnimatorTest, AHumanoidsInterruptedCrossFadeStartsFromItsLastPose)
{
    LogCapture console;
    std::string text = HumanLevel();
    const std::string leaf = ", m_PathID = 0, m_Speed = 1, m_Loop = true, m_BlendTreeConstantIndexArray = [0], m_LeafInfoArray = [{m_IDArray = [";
    const auto state = [&leaf](const char* name, int clip) {
        const std::string c = std::to_string(clip);
        return std::string("{data = {m_NameID = crc32 \"") + name + "\"" + leaf + c + "], m_IndexOffset = " + c
               + "}], m_BlendTreeConstantArray = [{data = {m_NodeArray = [{data = {m_BlendEventID = 4294967295, m_BlendEventYID = 4294967295, m_ClipID = "
               + c + ", m_ClipIndex = " + c + ", m_Duration = 1}}]}}]}}";
    };
    text += "object 924 AnimatorController\n  m_Name = \"Switch\"\n  m_AnimationClips = [&930, &931]\n"
            "  m_TOS = [{first = crc32 \"Base\", second = \"Base\"}, {first = crc32 \"Low\", second = \"Low\"}, {first = crc32 \"High\", second = \"High\"}]\n"
            "  m_Controller.m_LayerArray = [" + HumanLayer("Base", 0, 1, "{word0 = 0, word1 = 0}") + "]\n"
            "  m_Controller.m_StateMachineArray = [{data = {m_DefaultState = 0, m_MotionSetCount = 1, m_StateConstantArray = ["
            + state("Low", 0) + ", " + state("High", 1) + "]}}]\n";
    text += "object 925 AnimatorController\n  m_Name = \"Expected\"\n  m_AnimationClips = [&933]\n"
            "  m_TOS = [{first = crc32 \"Base\", second = \"Base\"}]\n"
            "  m_Controller.m_LayerArray = [" + HumanLayer("Base", 0, 1, "{word0 = 0, word1 = 0}") + "]\n"
            "  m_Controller.m_StateMachineArray = [" + HumanMachine("Pose", 0) + "]\n";
    text += HumanClip(933, "BothAtInterrupted", 0.33125f, 0.33125f);
    Level level = Start(text, console);
    auto* fading = level.Get<RuntimeAnimatorController>("Switch");
    auto* expected = level.Get<RuntimeAnimatorController>("Expected");
    ASSERT_NE(fading, nullptr) << console.Text();
    ASSERT_NE(expected, nullptr);
    HumanRig a("FadingRig", fading), b("ExpectedRig", expected);
    Frame();
    ASSERT_TRUE(a.animator->IsInitialized()) << console.Text();
    a.animator->GotoState(0, kinovar::CRC32("High"), 0, 1, 0);
    for (int f = 0; f < 3; ++f)
        Frame();
    a.animator->GotoState(0, kinovar::CRC32("Low"), 0, 1, 0);
    Frame();
    ASSERT_TRUE(a.animator->IsInTransition(0));
    for (int bone : { int(kinovar::kLeftUpperArm), int(kinovar::kRightUpperArm) })
        EXPECT_LT(RotationGap(a.bones[bone]->GetLocalRotation(), b.bones[bone]->GetLocalRotation()), 1e-6f) << kinovar::GetBoneName(bone);
    for (HumanRig* rig : { &a, &b })
        DestroyObjectChecked(&rig->animator->GetGameObject());
}

// The pivot leans towards the slower foot: a clip moving the left foot's
// goal 1 unit a second with the right one still gives the pivot weight
// (1 + 0.25) / (1 + 0 + 0.5); with both feet still it stays halfway. The
// pivot lies that far from the left foot's goal to the right one's.
TEST_F(AnimatorTest, ThePivotLeansTowardsTheSlowerFoot)
{
    LogCapture console;
    std::string index;
    for (int slot = 0; slot < 134; ++slot)
        index += (slot > 0 ? ", " : "") + std::to_string(slot >= 7 && slot < 28 ? slot - 7 : -1);
    // Body, left foot goal, right foot goal: position and rotation each.
    const std::string start = "0, 1, 0, 0, 0, 0, 1, -0.1, 0, 0, 0, 0, 0, 1, 0.1, 0, 0, 0, 0, 0, 1";
    const std::string stop = "0, 1, 0, 0, 0, 0, 1, 0.9, 0, 0, 0, 0, 0, 1, 0.1, 0, 0, 0, 0, 0, 1";
    std::string text = HumanLevel();
    text += "object 926 AnimatorController\n  m_Name = \"Stepping\"\n  m_AnimationClips = [&934]\n"
            "  m_TOS = [{first = crc32 \"Base\", second = \"Base\"}]\n"
            "  m_Controller.m_LayerArray = [" + HumanLayer("Base", 0, 1, "{word0 = 0, word1 = 0}") + "]\n"
            "  m_Controller.m_StateMachineArray = [" + HumanMachine("Step", 0) + "]\n"
            "object 934 AnimationClip\n  m_Name = \"LeftFootSteps\"\n  m_AnimationType = 3\n  m_MuscleClip.m_StopTime = 1\n"
            "  m_MuscleClip.m_LoopTime = true\n  m_MuscleClip.m_StartX = {t = {0, 1, 0, 0}, q = {0, 0, 0, 1}, s = {1, 1, 1, 1}}\n"
            "  m_MuscleClip.m_IndexArray = [" + index + "]\n"
            "  m_MuscleClip.m_Clip.data.m_DenseClip = {m_FrameCount = 2, m_CurveCount = 21, m_SampleRate = 1, m_BeginTime = 0, m_SampleArray = ["
            + start + ", " + stop + "]}\n";
    Level level = Start(text, console);
    auto* stepping = level.Get<RuntimeAnimatorController>("Stepping");
    auto* still = level.Get<RuntimeAnimatorController>("Reference");
    ASSERT_NE(stepping, nullptr) << console.Text();
    HumanRig a("SteppingRig", stepping), b("StillRig", still);
    for (int f = 0; f < 3; ++f)
        Frame();
    ASSERT_TRUE(a.animator->HasHumanPose()) << console.Text();
    EXPECT_NEAR(a.animator->GetPivotWeight(), 1.25f / 1.5f, 1e-4f);
    EXPECT_NEAR(b.animator->GetPivotWeight(), 0.5f, 1e-6f);
    const Vector3f left = a.animator->GetIKPosition(0), right = a.animator->GetIKPosition(1);
    const Vector3f expected = left + (right - left) * a.animator->GetPivotWeight();
    const Vector3f pivot = a.animator->GetPivotPosition();
    EXPECT_NEAR(pivot.x, expected.x, 1e-5f);
    EXPECT_NEAR(pivot.y, expected.y, 1e-5f);
    EXPECT_NEAR(pivot.z, expected.z, 1e-5f);
    for (HumanRig* rig : { &a, &b })
        DestroyObjectChecked(&rig->animator->GetGameObject());
}

TEST_F(AnimatorTest, AGenericAnimatorAnswersNeutralHumanValuesAndRefusesAFifthGoal)
{
    LogCapture console;
    Level level = Start(Fixture(), console);
    ASSERT_NE(level.animator, nullptr);
    Frame();
    ASSERT_TRUE(level.animator->IsInitialized());
    Animator& animator = *level.animator;
    const Quaternionf body = animator.GetBodyRotation();
    EXPECT_EQ(body.w, 1.0f);
    EXPECT_EQ(animator.GetBodyPosition().y, 0.0f);
    animator.SetBodyPosition(Vector3f(1, 2, 3));
    EXPECT_EQ(animator.GetBodyPosition().y, 0.0f);
    animator.SetIKPosition(0, Vector3f(1, 2, 3));
    EXPECT_EQ(animator.GetIKPosition(0).y, 0.0f);
    EXPECT_EQ(console.Text().find("Invalid Goal Index"), std::string::npos);
    const Vector3f none = animator.GetIKPosition(4);
    EXPECT_EQ(none.x + none.y + none.z, 0.0f);
    EXPECT_NE(console.Text().find("Invalid Goal Index"), std::string::npos);
    EXPECT_EQ(animator.GetGravityWeight(), 0.0f);
}
}

namespace AnimatorTests
{
// A standing humanoid (its clip has no motion) matching its root to
// (2, 0, 0) between normalized times 0 and 0.5 of a one-second state, in
// steps of 0.1 s: each step moves the root by its share of what is left, so
// it arrives in equal steps exactly at the target time. The position
// weights act in the root's frame; the rotation blends linearly by the
// step's share.
TEST_F(AnimatorTest, AHumanoidMatchesItsRootToATargetInEqualStepsWithinTheWindow)
{
    LogCapture console;
    Level level = Start(HumanLevel(), console);
    auto* reference = level.Get<RuntimeAnimatorController>("Reference");
    ASSERT_NE(reference, nullptr) << console.Text();
    const float half = std::sqrt(0.5f);
    const Quaternionf turned(0, half, 0, half);
    struct Row
    {
        const char* what;
        Quaternionf rootRotation;
        Vector3f weights;
        float rotationWeight;
        float expectedX, expectedZ;
        bool interrupt;
    };
    const Row rows[] = {
        { "all weights", Quaternionf::identity(), Vector3f(1, 1, 1), 0, 2, 0, false },
        { "turned root, z weight", turned, Vector3f(0, 0, 1), 0, 2, 0, false },
        { "turned root, x weight", turned, Vector3f(1, 0, 0), 0, 0, 0, false },
        { "rotation", Quaternionf::identity(), Vector3f(1, 1, 1), 1, 2, 0, false },
        { "completed at once", Quaternionf::identity(), Vector3f(1, 1, 1), 0, 2, 0, true },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        HumanRig rig("Matcher", reference);
        Animator& animator = *rig.animator;
        animator.SetEnabled(false);
        Transform& root = *animator.GetGameObject().GetTransformComponent();
        root.SetPositionAndRotation(Vector3f(0, 0, 0), row.rootRotation);
        animator.UpdateWithDelta(0);
        ASSERT_TRUE(animator.IsHuman());
        animator.GotoState(0, kinovar::CRC32("Pose"), 0, 0, 0);
        animator.UpdateWithDelta(0);
        animator.MatchTarget(Vector3f(2, 0, 0), turned, 0, Animator::MatchTargetMask { row.weights, row.rotationWeight }, 0, 0.5f);
        ASSERT_TRUE(animator.IsMatchingTarget());
        std::vector<float> xs;
        for (int step = 0; step < 6; ++step)
        {
            if (row.interrupt && step == 1)
                animator.InterruptMatchTarget(true);
            animator.UpdateWithDelta(0.1f);
            xs.push_back(root.GetPosition().x);
            if (step == 0 && row.rotationWeight > 0)
            {
                // A quarter of the way: the normalised linear blend.
                const float k = 0.25f;
                const Quaternionf blend = NormalizeSafe(Quaternionf(0, k * half, 0, 1 + k * (half - 1)));
                EXPECT_LT(RotationGap(root.GetRotation(), blend), 1e-6f);
            }
        }
        EXPECT_FALSE(animator.IsMatchingTarget());
        EXPECT_NEAR(root.GetPosition().x, row.expectedX, 1e-4f);
        EXPECT_NEAR(root.GetPosition().z, row.expectedZ, 1e-4f);
        if (row.rotationWeight > 0)
            EXPECT_LT(RotationGap(root.GetRotation(), turned), 1e-6f);
        else
            EXPECT_LT(RotationGap(root.GetRotation(), row.rootRotation), 1e-6f);
        if (row.interrupt)
            EXPECT_NEAR(xs[1], 2.0f, 1e-4f);
        else if (row.expectedX > 0)
            for (int step = 0; step < 4; ++step)
                EXPECT_NEAR(xs[size_t(step)], 0.5f * float(step + 1), 1e-4f) << step;
        DestroyObjectChecked(&animator.GetGameObject());
    }
}
}

namespace AnimatorTests
{
// An object-reference curve switching the clip field of the legacy
// animation component on "Holder": its clip's objects are [Low, High, the
// holder's own Transform]; the curve runs 0, 1, 2, 2, 7 over a second at
// four frames a second. The sampled value picks an object by index: Low,
// then High; the Transform is not a clip, so the field keeps High; an index
// past the objects refers to none.
TEST_F(AnimatorTest, AnObjectReferenceCurveSwitchesTheFieldAndRefusesWhatItCannotHold)
{
    std::string text = Fixture().substr(0, Fixture().find("object 40 GameObject"));
    text += R"(object 60 GameObject
  m_Component = [{4, &61}, {111, &62}, {95, &63}]
  m_Name = "Holder"
  m_IsActive = true
object 61 Transform
  m_GameObject = &60
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 62 Animation
  m_GameObject = &60
  m_Enabled = 1
  m_Animation = &70
object 63 Animator
  m_GameObject = &60
  m_Enabled = 1
  m_Controller = &64
object 70 AnimationClip
  m_Name = "Low"
object 71 AnimationClip
  m_Name = "High"
object 64 AnimatorController
  m_Name = "Switcher"
  m_AnimationClips = [&65]
  m_TOS = [{first = crc32 "Base", second = "Base"}]
  m_Controller.m_LayerArray = [{data = {m_StateMachineIndex = 0, m_StateMachineMotionSetIndex = 0, m_Binding = crc32 "Base", m_DefaultWeight = 1}}]
  m_Controller.m_StateMachineArray = [)" + HumanMachine("Switch", 0) + R"(]
object 65 AnimationClip
  m_Name = "Swap"
  m_AnimationType = 2
  m_MuscleClip.m_StopTime = 1
  m_MuscleClip.m_LoopTime = true
  m_MuscleClip.m_Clip.data.m_DenseClip = {m_FrameCount = 5, m_CurveCount = 1, m_SampleRate = 4, m_BeginTime = 0, m_SampleArray = [0, 1, 2, 2, 7]}
  m_ClipBindingConstant.genericBindings = [{path = 0, attribute = crc32 "m_Animation", script = null, classID = 111, customType = 0, isPPtrCurve = 1}]
  m_ClipBindingConstant.pptrCurveMapping = [&70, &71, &61]
)";
    LogCapture console;
    Level level = Start(text, console);
    ASSERT_NE(level.animator, nullptr) << console.Text();
    Animator& animator = *level.animator;
    Animation* holder = static_cast<Animation*>(animator.GetGameObject().QueryComponentDerivedFrom(ClassID::Animation));
    ASSERT_NE(holder, nullptr) << console.Text();
    const AnimationClip* low = level.Get<AnimationClip>("Low");
    const AnimationClip* high = level.Get<AnimationClip>("High");
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    animator.SetEnabled(false);
    animator.UpdateWithDelta(0);
    ASSERT_TRUE(animator.IsInitialized()) << console.Text();
    struct Row
    {
        float time;
        const AnimationClip* expected;
    };
    const Row rows[] = { { 0.1f, low }, { 0.3f, high }, { 0.55f, high }, { 0.9f, nullptr }, { 0.05f, low } };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.time);
        animator.GotoState(0, kinovar::CRC32("Switch"), row.time, 0, 0);
        animator.UpdateWithDelta(0);
        EXPECT_EQ(holder->GetClip(), row.expected);
    }
}
}

namespace AnimatorTests
{
// Foot stabilisation on a standing humanoid (its state asks for IK on the
// feet): a root creeping 0.05 a second leaves the feet planted where they
// were solved; a root jumping a unit in a tenth of a second takes them
// along at once. Without stabilisation the feet follow the root.
TEST_F(AnimatorTest, StabilisedFeetStayPlantedUnderASlowRootAndFollowAFastOne)
{
    LogCapture console;
    Level level = Start(HumanLevel(), console);
    auto* reference = level.Get<RuntimeAnimatorController>("Reference");
    ASSERT_NE(reference, nullptr) << console.Text();
    for (bool stabilise : { true, false })
    {
        SCOPED_TRACE(stabilise);
        HumanRig rig("Walker", reference);
        Animator& animator = *rig.animator;
        animator.SetEnabled(false);
        animator.m_StabilizeFeet = stabilise;
        Transform& root = *animator.GetGameObject().GetTransformComponent();
        Transform& foot = *rig.bones[kinovar::kLeftFoot];
        animator.UpdateWithDelta(0.1f);
        ASSERT_TRUE(animator.IsHuman());
        const Vector3f planted = foot.GetPosition();
        root.SetPosition(Vector3f(0.005f, 0, 0));
        animator.UpdateWithDelta(0.1f);
        const Vector3f crept = foot.GetPosition();
        EXPECT_NEAR(crept.x, planted.x + (stabilise ? 0.0f : 0.005f), 2e-5f);
        EXPECT_NEAR(crept.y, planted.y, 2e-5f);
        EXPECT_NEAR(crept.z, planted.z, 2e-5f);
        root.SetPosition(Vector3f(1.005f, 0, 0));
        animator.UpdateWithDelta(0.1f);
        EXPECT_NEAR(foot.GetPosition().x, planted.x + 1.005f, 2e-5f);
        EXPECT_NEAR(foot.GetPosition().z, planted.z, 2e-5f);
        DestroyObjectChecked(&animator.GetGameObject());
    }
}
}

namespace AnimatorTests
{
// A humanoid without a transform hierarchy poses its avatar skeleton as its
// twin with one writes its Transforms: the skin matrices of its hand, head
// and foot nodes equal the twin's bones' world matrices.
TEST_F(AnimatorTest, AnOptimisedHumanoidSkinsAsItsTwinWithAHierarchyIsPosed)
{
    LogCapture console;
    Level level = Start(HumanLevel(), console);
    auto* layered = level.Get<RuntimeAnimatorController>("Layered");
    ASSERT_NE(layered, nullptr) << console.Text();
    HumanRig live("Live", layered), optimised("Optimised", layered);
    optimised.animator->SetHasTransformHierarchy(false);
    for (int f = 0; f < 3; ++f)
        Frame();
    ASSERT_TRUE(optimised.animator->IsInitialized()) << console.Text();
    const int bones[] = { kinovar::kLeftHand, kinovar::kHead, kinovar::kRightFoot, kinovar::kHips };
    std::vector<std::uint32_t> hashes;
    for (int bone : bones)
    {
        std::string path;
        for (Transform* t = optimised.bones[bone]; t != nullptr && t != optimised.animator->GetGameObject().GetTransformComponent(); t = t->GetParent())
            path = t->GetGameObject().GetName() + (path.empty() ? "" : "/" + path);
        hashes.push_back(kinovar::CRC32(path));
    }
    std::vector<std::uint16_t> nodes(hashes.size());
    ASSERT_TRUE(optimised.animator->BindBonesToAvatarSkeleton(hashes.data(), int(hashes.size()), nodes.data()));
    std::vector<Matrix4x4f> skin(hashes.size());
    ASSERT_TRUE(optimised.animator->ComputeSkinMatrices(nodes.data(), int(nodes.size()), skin.data()));
    for (size_t b = 0; b < hashes.size(); ++b)
    {
        const Matrix4x4f expected = live.bones[bones[b]]->GetLocalToWorldMatrix();
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(skin[b].GetPtr()[k], expected.GetPtr()[k], 1e-4f) << kinovar::GetBoneName(bones[b]) << " element " << k;
    }
    for (HumanRig* rig : { &live, &optimised })
        DestroyObjectChecked(&rig->animator->GetGameObject());
}
}

namespace AnimatorTests
{
// The data build compiles keyframed humanoid curves of the animator (the
// body's height, both arms' down-up muscles, one of them moving) into a
// humanoid muscle clip: the values land in their slots with human curve
// bindings, the clip starts at its body, and a rig playing it at 0.5 poses
// as the one playing "LeftHalfway" (left 0.4, right 0.2).
TEST_F(AnimatorTest, TheDataBuildCompilesHumanoidCurvesIntoTheirSlots)
{
    auto key = [](float time, float value, float slope) {
        return "{time = " + std::to_string(time) + ", value = " + std::to_string(value) + ", inSlope = " + std::to_string(slope)
               + ", outSlope = " + std::to_string(slope) + "}";
    };
    auto curve = [&](const char* name, float a, float b) {
        return std::string("{curve = {m_Curve = [") + key(0, a, b - a) + ", " + key(1, b, b - a) + "], m_PreInfinity = 2, m_PostInfinity = 2}, attribute = \""
               + name + "\", path = \"\", classID = 95, script = null}";
    };
    std::string text = HumanLevel();
    text += "object 924 AnimatorController\n  m_Name = \"Compiled\"\n  m_AnimationClips = [&934]\n"
            "  m_TOS = [{first = crc32 \"Base\", second = \"Base\"}]\n"
            "  m_Controller.m_LayerArray = [" + HumanLayer("Base", 0, 1, "{word0 = 0, word1 = 0}") + "]\n"
            "  m_Controller.m_StateMachineArray = [" + HumanMachine("Pose", 0) + "]\n";
    text += "object 934 AnimationClip\n  m_Name = \"Keyed\"\n  m_WrapMode = 2\n  muscleclip = \"humanoid\"\n  m_FloatCurves = [" + curve("RootT.y", 1, 1)
            + ", " + curve("RootQ.w", 1, 1) + ", " + curve("Left Arm Down-Up", 0.2f, 0.6f) + ", " + curve("Right Arm Down-Up", 0.2f, 0.2f) + "]\n";
    LogCapture console;
    Level level = Start(text, console);
    AnimationClip* keyed = level.Get<AnimationClip>("Keyed");
    ASSERT_NE(keyed, nullptr) << console.Text();
    ASSERT_NE(keyed->GetMuscleClip(), nullptr) << console.Text();
    EXPECT_EQ(keyed->GetAnimationType(), AnimationClip::kHumanoid);
    const kinovar::ClipMuscleConstant& muscle = *keyed->GetMuscleClip();
    // One animated curve (the left arm), then the constants in their order.
    EXPECT_EQ(muscle.m_IndexArray[42 + 36], 0);
    EXPECT_EQ(muscle.m_IndexArray[8], 1);
    EXPECT_EQ(muscle.m_IndexArray[13], 2);
    EXPECT_EQ(muscle.m_IndexArray[42 + 45], 3);
    EXPECT_EQ(muscle.m_IndexArray[7], -1);
    EXPECT_EQ(muscle.m_StartX.t.y, 1.0f);
    for (const StoredGenericBinding& binding : keyed->GetBindingConstant().genericBindings)
    {
        EXPECT_EQ(binding.classID, 95);
        EXPECT_EQ(binding.customType, 8);
    }
    auto* compiled = level.Get<RuntimeAnimatorController>("Compiled");
    auto* reference = level.Get<RuntimeAnimatorController>("Reference");
    ASSERT_NE(compiled, nullptr);
    HumanRig a("CompiledRig", compiled), b("ReferenceRig", reference);
    for (HumanRig* rig : { &a, &b })
    {
        rig->animator->SetEnabled(false);
        rig->animator->UpdateWithDelta(0);
        rig->animator->GotoState(0, kinovar::CRC32("Pose"), 0.5f, 0, 0);
        rig->animator->UpdateWithDelta(0);
    }
    for (int bone : { int(kinovar::kLeftUpperArm), int(kinovar::kRightUpperArm), int(kinovar::kHips) })
        EXPECT_LT(RotationGap(a.bones[bone]->GetLocalRotation(), b.bones[bone]->GetLocalRotation()), 1e-6f) << kinovar::GetBoneName(bone);
    EXPECT_NEAR(a.bones[kinovar::kHips]->GetPosition().y, b.bones[kinovar::kHips]->GetPosition().y, 1e-4f);
    for (HumanRig* rig : { &a, &b })
        DestroyObjectChecked(&rig->animator->GetGameObject());
}
}
