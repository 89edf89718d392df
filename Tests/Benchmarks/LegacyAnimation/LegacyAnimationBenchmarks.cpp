// The legacy animation component on 100 hierarchies of 30 transforms, each
// always cross-fading between two looping clips that turn every bone (each
// hierarchy starts a 0.3 s cross-fade to the other clip every half second,
// the hierarchies staggered a frame apart): one row runs the animation
// manager's per-frame update (states advanced, curves sampled, blended and
// written through the bound curves, transforms told once per root), the
// other the floor, a plain loop that evaluates the same curves of both
// clips, blends them by the same weights and writes the same transforms
// directly. Both report "transforms_per_ms"; their ratio is the cost of the
// component over the work it cannot avoid.
#include <benchmark/benchmark.h>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <cmath>
#include <string>
#include <vector>

namespace LegacyAnimationBenchmarks
{
constexpr int kBones = 30;
constexpr int kHierarchies = 100;
constexpr int kFadeEvery = 30;
constexpr float kFade = 0.3f;

double g_Clock = 0.0;
double ReadClock() { return g_Clock; }

std::string BonePath(int bone)
{
    std::string path;
    for (int b = 0; b <= bone; ++b)
        path += (b > 0 ? "/B" : "B") + std::to_string(b);
    return path;
}

// Every bone turns about z by up to angle over the clip's looping second.
AnimationClip* TurnClip(const char* name, float angle)
{
    AnimationClip* clip = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
    clip->Reset();
    clip->SetName(name);
    clip->SetWrapMode(2);
    for (int b = 0; b < kBones; ++b)
    {
        QuaternionCurveRecord record;
        record.path = BonePath(b);
        const float half = 0.5f * angle * float(b + 1) / kBones;
        std::vector<KeyframeTpl<Quaternionf>> keys;
        keys.emplace_back(0.0f, Quaternionf(0, 0, 0, 1), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0));
        keys.emplace_back(0.5f, Quaternionf(0, 0, std::sin(half), std::cos(half)), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0));
        keys.emplace_back(1.0f, Quaternionf(0, 0, 0, 1), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0));
        record.curve.SetKeys(keys);
        clip->GetRotationCurves().push_back(record);
    }
    clip->AwakeFromLoad(kAwakeCreatedFromCode);
    return clip;
}

struct World
{
    AnimationClip* clips[2] = {};
    std::vector<Transform*> roots;
    std::vector<std::vector<Transform*>> bones;
};

World& TheWorld()
{
    static World* world = [] {
        InitializeRuntimeStatics();
        RegisterAnimationModule();
        RegisterLoadingClasses();
        RegisterAllClasses();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        TimeManager* time = static_cast<TimeManager*>(ProduceObject(ClassID::TimeManager, 0, kMemBaseObject, kCreateObjectDefault));
        time->SetClock(&ReadClock);
        time->ResetTime();
        SetGameManagerByIndex(kTimeManagerSlot, time);
        World* made = new World();
        made->clips[0] = TurnClip("Sway", 0.6f);
        made->clips[1] = TurnClip("Bend", -1.2f);
        for (int h = 0; h < kHierarchies; ++h)
        {
            Transform* root = SceneBuilding::NewTransform(("Chain" + std::to_string(h)).c_str());
            std::vector<Transform*> chain;
            Transform* parent = root;
            for (int b = 0; b < kBones; ++b)
            {
                Transform* bone = SceneBuilding::NewTransform(("B" + std::to_string(b)).c_str());
                bone->SetParent(parent, kWorldPositionStays);
                bone->SetLocalPosition(Vector3f(0, 0.1f, 0));
                chain.push_back(bone);
                parent = bone;
            }
            made->roots.push_back(root);
            made->bones.push_back(chain);
        }
        return made;
    }();
    return *world;
}

// One frame of the virtual clock: 1/60 s.
void NextFrame()
{
    g_Clock += 1.0 / 60.0;
    GetTimeManager().Update();
}

void CrossFadingComponents(benchmark::State& state)
{
    World& world = TheWorld();
    std::vector<Animation*> animations;
    for (Transform* root : world.roots)
    {
        Animation* animation = SceneBuilding::Attach<Animation>(root->GetGameObject());
        animation->AwakeFromLoad(kAwakeCreatedFromCode);
        for (AnimationClip* clip : world.clips)
            animation->AddClip(*clip, clip->GetName());
        animation->Play("Sway", Animation::kStopSameLayer);
        animations.push_back(animation);
    }
    AnimationManager& manager = *GetAnimationManagerPtr();
    int frame = 0;
    for (auto _ : state)
    {
        NextFrame();
        for (size_t h = 0; h < animations.size(); ++h)
            if ((frame + int(h)) % kFadeEvery == 0)
                animations[h]->CrossFade(((frame + int(h)) / kFadeEvery) % 2 == 0 ? "Bend" : "Sway", kFade, Animation::kStopSameLayer);
        manager.Update();
        ++frame;
    }
    state.counters["transforms_per_ms"] =
        benchmark::Counter(double(kHierarchies * kBones) / 1000.0, benchmark::Counter::kIsIterationInvariantRate);
    for (Animation* animation : animations)
        DestroyObjectChecked(animation);
}
BENCHMARK(CrossFadingComponents)->Unit(benchmark::kMillisecond);

// The same curves, weights and writes without the component: each
// hierarchy's fade runs from the clip it left to the clip it goes to over
// the same 0.3 s, both clips' curves are evaluated at the hierarchy's own
// times, blended and normalised, and written into the bones' rotations,
// each hierarchy then told once that its rotations changed.
void CrossFadingFloor(benchmark::State& state)
{
    World& world = TheWorld();
    std::vector<QuaternionCurve*> curves[2];
    for (int k = 0; k < 2; ++k)
        for (QuaternionCurveRecord& record : world.clips[k]->GetRotationCurves())
            curves[k].push_back(&record.curve);
    struct Fade
    {
        int to = 0;
        double start = -1.0;
        double timeOf[2] = {};
    };
    std::vector<Fade> fades(static_cast<size_t>(kHierarchies));
    int frame = 0;
    const double step = 1.0 / 60.0;
    for (auto _ : state)
    {
        for (size_t h = 0; h < fades.size(); ++h)
        {
            Fade& fade = fades[h];
            if ((frame + int(h)) % kFadeEvery == 0)
            {
                fade.to = ((frame + int(h)) / kFadeEvery) % 2 == 0 ? 1 : 0;
                fade.start = frame * step;
            }
            fade.timeOf[0] += step;
            fade.timeOf[1] += step;
            const float toWeight = fade.start < 0 ? 1.0f : std::min(1.0f, float((frame * step - fade.start) / kFade));
            const float weights[2] = { fade.to == 0 ? toWeight : 1.0f - toWeight, fade.to == 1 ? toWeight : 1.0f - toWeight };
            const float t0 = float(std::fmod(fade.timeOf[0], 1.0)), t1 = float(std::fmod(fade.timeOf[1], 1.0));
            for (int b = 0; b < kBones; ++b)
            {
                const Quaternionf a = curves[0][size_t(b)]->Evaluate(t0);
                Quaternionf c = curves[1][size_t(b)]->Evaluate(t1);
                if (a.x * c.x + a.y * c.y + a.z * c.z + a.w * c.w < 0)
                    c = Quaternionf(-c.x, -c.y, -c.z, -c.w);
                Quaternionf q(a.x * weights[0] + c.x * weights[1], a.y * weights[0] + c.y * weights[1],
                    a.z * weights[0] + c.z * weights[1], a.w * weights[0] + c.w * weights[1]);
                const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
                q = Quaternionf(q.x / length, q.y / length, q.z / length, q.w / length);
                // Into the transform's own rotation, as bound curves write.
                const_cast<Quaternionf&>(world.bones[h][size_t(b)]->GetLocalRotation()) = q;
            }
            world.roots[h]->SendTransformChanged(kRotationChanged);
        }
        ++frame;
    }
    state.counters["transforms_per_ms"] =
        benchmark::Counter(double(kHierarchies * kBones) / 1000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(CrossFadingFloor)->Unit(benchmark::kMillisecond);
}
