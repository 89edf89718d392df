// The animation component on a real hierarchy: blending by layer and weight
// with exact arithmetic (keys and times in multiples of 1/8), additive
// states, queued plays behind looping states, synced layers, the clip list,
// and the network state records.
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Animation/ClipEditing.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AnimationComponentTests
{
double ReadClock() { return 0.0; }

// A clip moving "Arm" along x from a to b over one second (one key when a
// single key is asked for).
AnimationClip* MoveClip(const char* name, float a, float b, bool singleKey = false, int wrapMode = 0)
{
    AnimationClip* clip = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
    clip->Reset();
    clip->SetName(name);
    clip->SetWrapMode(wrapMode);
    Vector3CurveRecord record;
    record.path = "Arm";
    std::vector<KeyframeTpl<Vector3f>> keys;
    keys.emplace_back(0.0f, Vector3f(a, 0, 0), Vector3f(b - a, 0, 0), Vector3f(b - a, 0, 0));
    if (!singleKey)
        keys.emplace_back(1.0f, Vector3f(b, 0, 0), Vector3f(b - a, 0, 0), Vector3f(b - a, 0, 0));
    record.curve.SetKeys(keys);
    clip->GetPositionCurves().push_back(record);
    clip->AwakeFromLoad(kAwakeCreatedFromCode);
    return clip;
}

class AnimationComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterAnimationModule();
        RegisterLoadingClasses();
        RegisterAllClasses();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        if (GetTimeManagerPtr() == nullptr)
        {
            TimeManager* time = static_cast<TimeManager*>(ProduceObject(ClassID::TimeManager, 0, kMemBaseObject, kCreateObjectDefault));
            time->SetClock(&ReadClock);
            time->ResetTime();
            SetGameManagerByIndex(kTimeManagerSlot, time);
        }
        MakeHierarchy();
    }

    void MakeHierarchy()
    {
        m_Root = SceneBuilding::NewTransform("Root");
        m_Arm = SceneBuilding::NewTransform("Arm");
        m_Arm->SetParent(m_Root);
        m_Animation = SceneBuilding::Attach<Animation>(m_Root->GetGameObject());
        m_Animation->AwakeFromLoad(kAwakeCreatedFromCode);
    }

    AnimationState& Add(AnimationClip* clip)
    {
        m_Animation->AddClip(*clip, clip->GetName());
        AnimationState* state = m_Animation->GetState(clip->GetName());
        EXPECT_NE(state, nullptr);
        return *state;
    }

    // Enables a state at a time with a weight, layer and blend mode.
    static void Set(AnimationState& state, float time, float weight, int layer = 0, int blendMode = 0)
    {
        state.SetEnabled(true);
        state.SetTime(time);
        state.SetWeightImmediate(weight, false);
        state.SetLayer(layer);
        state.SetBlendMode(blendMode);
    }

    float ArmX() const { return m_Arm->GetLocalPosition().x; }

    Transform* m_Root = nullptr;
    Transform* m_Arm = nullptr;
    Animation* m_Animation = nullptr;
};

TEST_F(AnimationComponentTest, StatesBlendByLayerAndWeight)
{
    struct Row
    {
        const char* name;
        float weightA, weightB;
        int layerA, layerB;
        float expected;
    };
    // A goes 0 -> 8, B goes 16 -> 24; sampled at 0.5: A = 4, B = 20.
    const Row rows[] = {
        { "one state at weight 0.2 drives at full strength", 0.25f, 0.0f, 0, 0, 4.0f },
        { "1 and 1 on one layer average", 1.0f, 1.0f, 0, 0, 12.0f },
        { "the higher layer at 1 takes it all", 1.0f, 1.0f, 1, 0, 4.0f },
        { "layer 1 at 0.25 over layer 0 gives 0.25 and 0.75", 0.25f, 1.0f, 1, 0, 0.25f * 4.0f + 0.75f * 20.0f },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        MakeHierarchy();
        AnimationState& a = Add(MoveClip("A", 0, 8));
        AnimationState& b = Add(MoveClip("B", 16, 24));
        Set(a, 0.5f, row.weightA, row.layerA);
        Set(b, 0.5f, row.weightB, row.layerB);
        if (row.weightB == 0.0f)
            b.SetEnabled(false);
        m_Animation->Sample();
        EXPECT_FLOAT_EQ(ArmX(), row.expected);
    }
}

TEST_F(AnimationComponentTest, ThirtyThreeStatesBlendAsThirtyTwo)
{
    std::vector<AnimationState*> states;
    for (int i = 0; i < 33; ++i)
    {
        const std::string name = "S" + std::to_string(100 + i);
        AnimationState& state = Add(MoveClip(name.c_str(), 8.0f * float(i % 2), 8.0f * float(i % 2)));
        Set(state, 0.0f, 1.0f);
        states.push_back(&state);
    }
    m_Animation->Sample();
    // 16 states at 8 and 17 at 0.
    EXPECT_NEAR(ArmX(), 8.0f * 16.0f / 33.0f, 1e-5f);
    states.back()->SetEnabled(false);
    m_Animation->Sample();
    EXPECT_FLOAT_EQ(ArmX(), 4.0f);
}

TEST_F(AnimationComponentTest, AdditiveClampsAndSingleKeysNeverDrive)
{
    AnimationState& base = Add(MoveClip("Base", 0, 8));
    AnimationState& add = Add(MoveClip("Add", 0, 2));
    AnimationState& lone = Add(MoveClip("Lone", 100, 100, true));
    Set(base, 0.5f, 1.0f);
    Set(add, 0.5f, 2.0f, 0, 1);
    Set(lone, 0.0f, 1.0f, 1);
    m_Animation->Sample();
    // Base 4 plus the additive delta 1 once (weight clamped to 1); the
    // single-key state on the higher layer takes no part.
    EXPECT_FLOAT_EQ(ArmX(), 5.0f);
}

TEST_F(AnimationComponentTest, PlaybackCrossFadesQueuesAndSyncs)
{
    AnimationState& walk = Add(MoveClip("Walk", 0, 8, false, AnimationState::kWrapLoop));
    AnimationState& jump = Add(MoveClip("Jump", 0, 8));
    LogCapture log;
    EXPECT_TRUE(m_Animation->Play("Nothing", 0));
    EXPECT_NE(log.Text().find("The animation state Nothing could not be played because it couldn't be found!"), std::string::npos);

    m_Animation->Play("Walk", 0);
    EXPECT_TRUE(walk.IsEnabled());
    AnimationState* clone = m_Animation->CrossFadeQueued("Jump", 0.0f, 0, 0);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "Jump - Queued Clone");
    EXPECT_TRUE(m_Animation->IsPlaying("Walk"));
    // A looping state on the layer blocks the queue.
    for (int i = 1; i <= 4; ++i)
        m_Animation->UpdateAnimation(i * 0.5);
    EXPECT_FALSE(clone->IsEnabled());
    EXPECT_EQ(m_Animation->GetQueue().size(), 1u);
    m_Animation->StopByName("Walk");
    m_Animation->UpdateAnimation(2.5);
    EXPECT_TRUE(clone->IsEnabled());
    EXPECT_TRUE(m_Animation->IsPlaying("Jump"));
    EXPECT_TRUE(m_Animation->GetQueue().empty());

    // Playing drops the queue entries of the layer; the clone goes at the
    // next update and no entry outlives it.
    m_Animation->CrossFadeQueued("Jump", 0.0f, 0, 0);
    m_Animation->Play("Walk", 0);
    EXPECT_TRUE(m_Animation->GetQueue().empty());
    const size_t before = m_Animation->GetStates().size();
    m_Animation->UpdateAnimation(3.0);
    EXPECT_LT(m_Animation->GetStates().size(), before);
    (void)jump;

    // Synced layer: speeds 0.75 and 1.5 on clips of length 1 move together.
    AnimationState& run = Add(MoveClip("Run", 0, 8, false, AnimationState::kWrapLoop));
    AnimationState* w = m_Animation->GetState("Walk");
    Set(*w, 0.0f, 1.0f);
    Set(run, 0.0f, 1.0f);
    w->SetSpeed(0.75f);
    run.SetSpeed(1.5f);
    m_Animation->SyncLayer(0);
    m_Animation->SyncLayer(0);
    m_Animation->UpdateAnimation(3.0);
    m_Animation->UpdateAnimation(3.5);
    EXPECT_DOUBLE_EQ(w->GetTime(), run.GetTime());
}

TEST_F(AnimationComponentTest, ClipListAndNetworkRecords)
{
    AnimationClip* clip = MoveClip("Idle", 0, 8);
    m_Animation->AddClip(*clip, "Idle");
    m_Animation->AddClip(*clip, "Copy");
    ASSERT_NE(m_Animation->GetState("Copy"), nullptr);
    EXPECT_NE(m_Animation->GetState("Copy")->GetClip(), clip);
    EXPECT_EQ(m_Animation->GetState("Idle")->GetClip(), clip);

    AnimationClip* generic = MoveClip("Generic", 0, 1);
    generic->SetAnimationType(AnimationClip::kGeneric);
    LogCapture log;
    m_Animation->AddClip(*generic, "Generic");
    EXPECT_NE(log.Text().find("The AnimationClip 'Generic' used by the Animation component"), std::string::npos);
    EXPECT_EQ(m_Animation->GetState("Generic"), nullptr);

    m_Animation->SetCullingType(3);
    EXPECT_EQ(m_Animation->GetCullingType(), 1);
    m_Animation->SetCullingType(0);
    // Files that name the settings by their old names read them.
    EXPECT_TRUE(IsConvertedFieldName("Animation", "m_AnimatePhysics", "m_PlayFixedFrameRate"));
    EXPECT_TRUE(IsConvertedFieldName("Animation", "m_AnimateOnlyIfVisible", "m_AnimateIfVisible"));

    IAnimationStateNetworkProvider* provider = GetIAnimationStateNetworkProvider();
    ASSERT_NE(provider, nullptr);
    ASSERT_EQ(provider->GetStateCount(*m_Animation), 2);
    AnimationStateSyncRecord in[3] = { { true, 0.5f, 2.25f }, { false, 0.0f, 0.0f }, { true, 1, 1 } };
    provider->SetStates(*m_Animation, in, 3); // the count is clamped to the states
    AnimationStateSyncRecord out[2] = {};
    provider->GetStates(*m_Animation, out, 2);
    EXPECT_TRUE(out[0].enabled);
    EXPECT_FLOAT_EQ(out[0].weight, 0.5f);
    EXPECT_FLOAT_EQ(out[0].time, 2.25f);
    EXPECT_FALSE(out[1].enabled);

    m_Animation->RemoveClip(*clip);
    EXPECT_EQ(m_Animation->GetState("Idle"), nullptr);
    EXPECT_NE(m_Animation->GetState("Copy"), nullptr);
}

TEST_F(AnimationComponentTest, SetCurveMergesComponentsAndRefuses)
{
    AnimationClip* clip = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
    clip->Reset();
    AnimationCurve y;
    y.AddKey(Keyframe(0.0f, 2.0f));
    y.AddKey(Keyframe(1.0f, 4.0f));
    SetClipCurve(*clip, "", 4, 0, "localPosition.y", &y);
    ASSERT_EQ(clip->GetPositionCurves().size(), 1u);
    EXPECT_FLOAT_EQ(clip->GetPositionCurves()[0].curve.GetKey(1).value.y, 4.0f);
    EXPECT_FLOAT_EQ(clip->GetPositionCurves()[0].curve.GetKey(1).value.x, 0.0f);

    LogCapture log;
    SetClipCurve(*clip, "", 4, 0, "localPosition.x", nullptr);
    EXPECT_NE(log.Text().find("Can't remove individual position animation curve localPosition.x you must remove the entire animation curve with m_LocalPosition."),
        std::string::npos);
    SetClipCurve(*clip, "", -1, 0, "x", &y);
    EXPECT_NE(log.Text().find("Can't assign curve because the type does not inherit from Component."), std::string::npos);
    SetClipCurve(*clip, "", 224, 0, "localPosition.x", &y);
    EXPECT_EQ(clip->GetFloatCurves().size(), 1u);
    SetClipCurve(*clip, "", 4, 0, "localPosition", nullptr);
    EXPECT_TRUE(clip->GetPositionCurves().empty());

    AnimationEvent e;
    for (float t : { 1.0f, 0.5f, 1.0f })
    {
        e.time = t;
        e.functionName = "f" + std::to_string(clip->GetEvents().size());
        clip->AddEvent(e);
    }
    ASSERT_EQ(clip->GetEvents().size(), 3u);
    EXPECT_EQ(clip->GetEvents()[0].functionName, "f1");
    EXPECT_EQ(clip->GetEvents()[1].functionName, "f2");
    EXPECT_EQ(clip->GetEvents()[2].functionName, "f0");
}

// Frames of two different lengths that meet at the same instants: 1/8 s
// each, and a few long ones.
const std::vector<double> kShortFrames = { 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0, 1.125, 1.25, 1.375, 1.5 };
const std::vector<double> kLongFrames = { 0.375, 0.75, 1.1875, 1.5 };

// A strike that ends holds its last key, however far the last frame went
// past its end: played at once or with a fade, in each wrap mode that ends.
TEST_F(AnimationComponentTest, AClipThatEndedLeavesItsEndPoseWhateverTheFrameLengths)
{
    struct Row
    {
        const char* name;
        int wrapMode;
        float fadeLength;
        bool stops;
    };
    const Row rows[] = {
        { "default, played at once", AnimationState::kWrapDefault, 0.0f, true },
        { "default, faded out over 0.25", AnimationState::kWrapDefault, 0.25f, true },
        { "once, played at once", AnimationState::kWrapOnce, 0.0f, true },
        { "once, faded out over 0.25", AnimationState::kWrapOnce, 0.25f, true },
        { "clamp forever", AnimationState::kWrapClampForever, 0.0f, false },
    };
    for (const Row& row : rows)
        for (const std::vector<double>* frames : { &kShortFrames, &kLongFrames })
        {
            SCOPED_TRACE(std::string(row.name) + (frames == &kShortFrames ? ", short frames" : ", long frames"));
            MakeHierarchy();
            AnimationState& strike = Add(MoveClip("Strike", 0, 8, false, row.wrapMode));
            m_Animation->Play("Strike", 0);
            strike.SetFadeLength(row.fadeLength);
            for (double now : *frames)
                m_Animation->UpdateAnimation(now);
            EXPECT_EQ(strike.IsEnabled(), !row.stops);
            EXPECT_FLOAT_EQ(ArmX(), 8.0f);
        }
}

// A strike on a layer over a held pose fades out over its last half
// second: its weight at a time is the time left over the fade's length,
// reached by short frames or long ones, and it stops once it has faded.
TEST_F(AnimationComponentTest, AFadeOutFollowsTheClockNotTheFrames)
{
    for (const std::vector<double>* frames : { &kShortFrames, &kLongFrames })
    {
        SCOPED_TRACE(frames == &kShortFrames ? "short frames" : "long frames");
        MakeHierarchy();
        AnimationState& hold = Add(MoveClip("Hold", 16, 16, false, AnimationState::kWrapLoop));
        AnimationState& strike = Add(MoveClip("Strike", 0, 8, false, AnimationState::kWrapOnce));
        Set(hold, 0.0f, 1.0f);
        strike.SetLayer(1);
        m_Animation->Play("Strike", 0);
        strike.SetFadeLength(0.5f);
        for (double now : *frames)
        {
            m_Animation->UpdateAnimation(now);
            if (now == 0.75)
            {
                // Half faded: the strike at 6 takes half, the hold the rest.
                EXPECT_FLOAT_EQ(strike.GetWeight(), 0.5f);
                EXPECT_FLOAT_EQ(ArmX(), 0.5f * 6.0f + 0.5f * 16.0f);
            }
        }
        EXPECT_FALSE(strike.IsEnabled());
        EXPECT_NEAR(ArmX(), 16.0f, 0.01f);
    }
}
}
