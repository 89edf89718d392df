// Characters animated per 16.7 ms frame:
//   - 30-bone generic characters (a chain of rotating bones) under the
//     animator with a two-layer controller: a 1D blend tree of two clips on
//     the base layer at its parameter's default, an override layer at 0.5;
//     with 0 and with 3 job workers;
//   - 24-bone humanoid characters (built by the avatar builder on a T pose)
//     whose controller plays a clip of arm and spine muscles, each frame
//     placed, passed through the IK step and written to its rig; 0 and 3
//     workers;
//   - the same generic characters with their hierarchy optimised away,
//     each skinning a 30-bone mesh of 300 vertices (two bones a vertex):
//     every frame the animator pass, then one skin-matrix job per character
//     over its skeleton pose (root × bone × bind pose) and one CPU skinning
//     job per character over those matrices, as the skinned renderer
//     submits them; 0 and 3 workers;
//   - the same 30-bone hierarchies driven by the legacy animation
//     component: two states of the same two clips blended 0.75 / 0.25 and a
//     third on a higher layer at 0.5.
// Each row reports "characters_per_frame": how many such characters one
// 16.7 ms frame animates at the measured cost (the figure is printed as a
// rate; read it per frame). The controller and clips
// are written by the data-build tool and loaded as the player loads them.
#include <benchmark/benchmark.h>

#include "Tests/Benchmarks/Support/EngineLevel.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationModule.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/AnimatorController.h"
#include "Runtime/Animation/AnimatorUtility.h"
#include "Runtime/Animation/AvatarBuilder.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Graphics/Mesh/MeshSkinning.h"
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace AnimatorBenchmarks
{
// The clip text, the chains, the skin mesh and the legacy curves are all sized from this. A bone
// index must mean the same bone in each of them.
constexpr int kBones = 30;
constexpr int kCharacters = 100;
constexpr float kFrame = 1.0f / 60.0f;

// Gives a bone's path from the character's root, without the root's own name: BonePath(2) is
// "B0/B1/B2". Clip bindings and skin hashes are CRC32s of these strings and the legacy curves use
// them as they are, so the names must stay those Chain gives its transforms.
std::string BonePath(int bone)
{
    std::string path;
    for (int b = 0; b <= bone; ++b)
        path += (b > 0 ? "/B" : "B") + std::to_string(b);
    return path;
}

// A generic clip turning every bone about z by up to angle over its
// one-second loop (two dense frames of 30 rotations).
std::string ChainClip(int id, const char* name, float angle)
{
    // The dense samples are stored frame after frame: first holds the 120 values at time 0, second
    // the 120 at one second. Bindings and quaternions are appended in the same bone order, which
    // is what pairs each binding with its four curves.
    std::string bindings, first, second;
    for (int b = 0; b < kBones; ++b)
    {
        bindings += std::string(b > 0 ? ", " : "") + "{path = crc32 \"" + BonePath(b)
                    + "\", attribute = 2, script = null, classID = 4, customType = 0, isPPtrCurve = 0}";
        // A turn of t about z is the quaternion (0, 0, sin(t/2), cos(t/2)), hence the half. The
        // turn grows along the chain: with angle 0.6, bone 0 turns 0.02 (half 0.01) and bone 29
        // the full 0.6 (half 0.3). These are local rotations, so they add up towards the tip.
        const float half = 0.5f * angle * float(b + 1) / kBones;
        first += std::string(b > 0 ? ", " : "") + "0, 0, 0, 1";
        // Starts with a comma even for bone 0, because this text is appended straight after first
        // in the same array.
        second += ", 0, 0, " + std::to_string(std::sin(half)) + ", " + std::to_string(std::cos(half));
    }
    // Two frames at a sample rate of 1 starting at 0 fall at 0 s and 1 s, so the last one meets
    // m_StopTime. The curve count must stay four times the number of bindings, and the array twice
    // the curve count.
    return "object " + std::to_string(id) + " AnimationClip\n  m_Name = \"" + name + "\"\n  m_AnimationType = 2\n  m_MuscleClip.m_StopTime = 1\n"
           "  m_MuscleClip.m_LoopTime = true\n  m_MuscleClip.m_Clip.data.m_DenseClip = {m_FrameCount = 2, m_CurveCount = " + std::to_string(4 * kBones)
           + ", m_SampleRate = 1, m_BeginTime = 0, m_SampleArray = [" + first + second + "]}\n  m_ClipBindingConstant.genericBindings = [" + bindings
           + "]\n";
}

// Writes a clip with only ten curves. The index array is what spreads them over the 134
// muscle-clip slots, so curve numbers and sample columns have to be changed together.
std::string HumanClip()
{
    std::string index;
    for (int slot = 0; slot < 134; ++slot)
    {
        // Slots 7 to 13 take curves 0 to 6 in order (slot 9 gives 2), three single slots take
        // curves 7, 8 and 9, and every other slot gets -1, which names no curve.
        int curve = slot >= 7 && slot < 14 ? slot - 7 : slot == 78 ? 7 : slot == 87 ? 8 : slot == 42 ? 9 : -1;
        index += (slot > 0 ? ", " : "") + std::to_string(curve);
    }
    // The 20 samples are two frames of ten. Columns 0 to 6 hold 0, 1, 0 and 0, 0, 0, 1 in both
    // frames, the same position and rotation as m_StartX, so the body stays put; only the last
    // three columns move, from 0 to -0.8, 0.6 and 0.3.
    return "object 940 AnimationClip\n  m_Name = \"Reach\"\n  m_AnimationType = 3\n  m_MuscleClip.m_StopTime = 1\n  m_MuscleClip.m_LoopTime = true\n"
           "  m_MuscleClip.m_StartX = {t = {0, 1, 0, 0}, q = {0, 0, 0, 1}, s = {1, 1, 1, 1}}\n  m_MuscleClip.m_IndexArray = [" + index + "]\n"
           "  m_MuscleClip.m_Clip.data.m_DenseClip = {m_FrameCount = 2, m_CurveCount = 10, m_SampleRate = 1, m_BeginTime = 0, m_SampleArray = "
           "[0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -0.8, 0.6, 0.3]}\n";
}

// Builds a blend-tree node that plays one clip and has no children. The number serves as both clip
// ID and index, so it must be the clip's place in the controller's m_AnimationClips and also
// appear in the state's m_IDArray.
std::string Leaf(int clip)
{
    return "{data = {m_BlendEventID = 4294967295, m_BlendEventYID = 4294967295, m_ClipID = " + std::to_string(clip) + ", m_ClipIndex = "
           + std::to_string(clip) + ", m_Duration = 1}}";
}

// Assembles the level as one text. Objects refer to each other by number (&930), and a reference
// may come before the object it names, as the controllers here precede their clips.
std::string Description()
{
    std::string text = "object 1 TimeManager\nobject 2 DelayedCallManager\nobject 10 PlayerSettings\nobject 11 InputManager\n"
                       "object 12 BuildSettings\nobject 13 GraphicsSettings\nobject 14 QualitySettings\nobject 15 TagManager\n";
    // Speed defaults to 0.25 and the thresholds are 0 and 1, so the base layer blends clip 0 at
    // 0.75 with clip 1 at 0.25. The second layer plays clip 2 at weight 0.5. LegacyCharacters sets
    // the same three weights by hand, so the two rows stay comparable only if both are changed.
    text += "object 921 AnimatorController\n  m_Name = \"TwoLayers\"\n  m_AnimationClips = [&930, &931, &932]\n"
            "  m_TOS = [{first = crc32 \"Base\", second = \"Base\"}, {first = crc32 \"Over\", second = \"Over\"}, {first = crc32 \"Speed\", second = \"Speed\"}]\n"
            "  m_Controller.m_LayerArray = [{data = {m_StateMachineIndex = 0, m_StateMachineMotionSetIndex = 0, m_Binding = crc32 \"Base\", m_DefaultWeight = 1}}, "
            "{data = {m_StateMachineIndex = 1, m_StateMachineMotionSetIndex = 0, m_Binding = crc32 \"Over\", m_DefaultWeight = 0.5}}]\n"
            "  m_Controller.m_Values.data = {m_ValueArray = [{m_ID = crc32 \"Speed\", m_TypeID = 0, m_Type = 1, m_Index = 0}]}\n"
            "  m_Controller.m_DefaultValues.data = {m_FloatValues = [0.25]}\n"
            "  m_Controller.m_StateMachineArray = [{data = {m_DefaultState = 0, m_MotionSetCount = 1, m_StateConstantArray = [{data = {m_NameID = crc32 "
            "\"Move\", m_PathID = 0, m_Speed = 1, m_Loop = true, m_BlendTreeConstantIndexArray = [0], m_LeafInfoArray = [{m_IDArray = [0, 1], "
            "m_IndexOffset = 0}], m_BlendTreeConstantArray = [{data = {m_NodeArray = [{data = {m_BlendType = 0, m_BlendEventID = crc32 \"Speed\", "
            "m_BlendEventYID = 4294967295, m_ChildIndices = [1, 2], m_Blend1dData = {data = {m_ChildThresholdArray = [0, 1]}}, m_ClipID = 4294967295, "
            "m_ClipIndex = 4294967295}}, " + Leaf(0) + ", " + Leaf(1) + "]}}]}}]}}, {data = {m_DefaultState = 0, m_MotionSetCount = 1, "
            "m_StateConstantArray = [{data = {m_NameID = crc32 \"Wave\", m_PathID = 0, m_Speed = 1, m_Loop = true, m_BlendTreeConstantIndexArray = [0], "
            "m_LeafInfoArray = [{m_IDArray = [2], m_IndexOffset = 2}], m_BlendTreeConstantArray = [{data = {m_NodeArray = [" + Leaf(2) + "]}}]}}]}}]\n";
    // The numbers must match the controller's clip list in order, and the names are what Started
    // looks up. The three angles are repeated in LegacyCharacters.
    text += ChainClip(930, "Sway", 0.6f) + ChainClip(931, "Bend", 1.2f) + ChainClip(932, "Curl", -0.8f);
    // One layer with one state and a single leaf, so nothing is blended here; m_IKPass is what
    // adds the IK step to this controller's cost.
    text += "object 922 AnimatorController\n  m_Name = \"Reacher\"\n  m_AnimationClips = [&940]\n  m_TOS = [{first = crc32 \"Base\", second = \"Base\"}]\n"
            "  m_Controller.m_LayerArray = [{data = {m_StateMachineIndex = 0, m_StateMachineMotionSetIndex = 0, m_Binding = crc32 \"Base\", "
            "m_DefaultWeight = 1, m_IKPass = true}}]\n  m_Controller.m_StateMachineArray = [{data = {m_DefaultState = 0, m_MotionSetCount = 1, "
            "m_StateConstantArray = [{data = {m_NameID = crc32 \"Reach\", m_PathID = 0, m_Speed = 1, m_Loop = true, m_BlendTreeConstantIndexArray = [0], "
            "m_LeafInfoArray = [{m_IDArray = [0], m_IndexOffset = 0}], m_BlendTreeConstantArray = [{data = {m_NodeArray = [" + Leaf(0) + "]}}]}}]}}]\n";
    return text + HumanClip();
}

// Set once by the callback in Started and null until then. A benchmark may use these and g_Clips
// only after Started has returned true.
RuntimeAnimatorController* g_TwoLayers = nullptr;
RuntimeAnimatorController* g_Reacher = nullptr;
// Kept in the order Sway, Bend, Curl, since LegacyCharacters pairs each index with an angle and a
// weight.
std::vector<AnimationClip*> g_Clips;

bool Started()
{
    // A function-local static, so the engine starts once for the whole run, whichever benchmark
    // comes first. A failed start is remembered too: later calls return false without trying
    // again, and each benchmark skips itself.
    static bool ready = StartEngineOnLevel("animator-bench", Description(), [] { RegisterAnimationModule(); }, [] {
        std::vector<Object*> found;
        Object::FindAllDerivedObjectPointers(ClassID::AnimatorController, &found, false);
        // Whatever is not named TwoLayers is taken as the reacher, which holds while the level has
        // just these two controllers.
        for (Object* object : found)
            (object->GetName() == std::string("TwoLayers") ? g_TwoLayers : g_Reacher) = static_cast<RuntimeAnimatorController*>(object);
        found.clear();
        Object::FindAllDerivedObjectPointers(ClassID::AnimationClip, &found, false);
        // The names form the outer loop so that g_Clips gets a fixed order, however the object
        // search happens to list the clips.
        for (const char* name : { "Sway", "Bend", "Curl" })
            for (Object* object : found)
                if (object->GetName() == std::string(name))
                    g_Clips.push_back(static_cast<AnimationClip*>(object));
        // Exactly three also rules out two clips sharing a name, which would shift the indices.
        return g_TwoLayers != nullptr && g_Reacher != nullptr && g_Clips.size() == 3;
    });
    return ready;
}

// Builds one straight chain under a new root, each bone 0.1 above its parent, so at rest bone b
// stands 0.1 × (b + 1) above the root. The bind poses in OptimisedSkinnedCharacters rely on that
// spacing. The caller activates the character once its components are attached.
GameObject& Chain(const std::string& name)
{
    Transform* root = SceneBuilding::NewTransform(name.c_str(), false);
    Transform* parent = root;
    for (int b = 0; b < kBones; ++b)
    {
        Transform* bone = SceneBuilding::NewTransform(("B" + std::to_string(b)).c_str(), false);
        // Parenting comes first: it keeps the world position and so rewrites the local one, which
        // the next line then sets to the wanted offset.
        bone->SetParent(parent, kWorldPositionStays);
        bone->SetLocalPosition(Vector3f(0, 0.1f, 0));
        parent = bone;
    }
    return root->GetGameObject();
}

// Builds a rig posed by the table below, then an avatar of its own and an animator playing
// g_Reacher. Unlike the generic chains, no avatar is shared between characters.
GameObject& Humanoid(const std::string& name)
{
    // Joint positions relative to the root, not to the parent, indexed by human bone. The parents
    // table uses the same index, so both must follow the bone order of kinovar::GetBoneName.
    static const float joints[kinovar::kHumanBoneCount][3] = {
        { 0, 1.0f, 0 }, { -0.1f, 0.95f, 0 }, { 0.1f, 0.95f, 0 }, { -0.1f, 0.52f, 0.01f }, { 0.1f, 0.52f, 0.01f }, { -0.1f, 0.08f, 0 },
        { 0.1f, 0.08f, 0 }, { 0, 1.1f, 0 }, { 0, 1.3f, 0 }, { 0, 1.5f, 0 }, { 0, 1.6f, 0 }, { -0.05f, 1.45f, 0 }, { 0.05f, 1.45f, 0 },
        { -0.18f, 1.45f, 0 }, { 0.18f, 1.45f, 0 }, { -0.45f, 1.45f, -0.01f }, { 0.45f, 1.45f, -0.01f }, { -0.7f, 1.45f, 0 }, { 0.7f, 1.45f, 0 },
        { -0.1f, 0.02f, 0.13f }, { 0.1f, 0.02f, 0.13f }, { -0.03f, 1.7f, 0.08f }, { 0.03f, 1.7f, 0.08f }, { 0, 1.6f, 0.05f } };
    // Each parent has a lower index than its child, so bones[parents[b]] has already been created
    // when the loop reaches b. The -1 puts the first bone directly under the root.
    static const int parents[kinovar::kHumanBoneCount] = { -1, 0, 0, 1, 2, 3, 4, 0, 7, 8, 9, 8, 8, 11, 12, 13, 14, 15, 16, 5, 6, 10, 10, 10 };
    Transform* root = SceneBuilding::NewTransform(name.c_str(), false);
    Transform* bones[kinovar::kHumanBoneCount];
    HumanDescription description;
    // The root leads the skeleton list, and the loop adds the bones behind it, parents before
    // children.
    description.skeleton.push_back(SkeletonBoneDescription { name });
    for (int b = 0; b < kinovar::kHumanBoneCount; ++b)
    {
        bones[b] = SceneBuilding::NewTransform(kinovar::GetBoneName(b), false);
        bones[b]->SetParent(parents[b] >= 0 ? bones[parents[b]] : root, kWorldPositionStays);
        const float* p = joints[b];
        const float* q = parents[b] >= 0 ? joints[parents[b]] : nullptr;
        // No joint is rotated, so a local offset is simply the child's position minus the
        // parent's: bone 3 at (-0.1, 0.52, 0.01) under bone 1 at (-0.1, 0.95, 0) gets (0, -0.43,
        // 0.01).
        bones[b]->SetLocalPosition(q != nullptr ? Vector3f(p[0] - q[0], p[1] - q[1], p[2] - q[2]) : Vector3f(p[0], p[1], p[2]));
        // The transforms carry the human bone names themselves, so both sides of the mapping are
        // the same string.
        description.human.push_back(HumanBoneDescription { kinovar::GetBoneName(b), kinovar::GetBoneName(b), {} });
        description.skeleton.push_back(SkeletonBoneDescription { kinovar::GetBoneName(b), bones[b]->GetLocalPosition() });
    }
    // Reads the hierarchy and the description together, so all bones must be placed and listed by
    // now.
    Avatar* avatar = AvatarBuilder::BuildHumanAvatar(root->GetGameObject(), description);
    Animator* animator = SceneBuilding::Attach<Animator>(root->GetGameObject());
    animator->SetAvatar(PPtr<Avatar>(avatar));
    animator->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(g_Reacher));
    return root->GetGameObject();
}

// Replaces the global scheduler. A pointer taken from GetJobScheduler before this call is dead
// afterwards, so call it first and fetch the scheduler later.
void UseWorkers(int workers)
{
    DestroyJobScheduler();
    CreateJobScheduler(workers);
}

// The shared measuring part of the generic and humanoid rows. It takes characters that are fully
// built but not yet active, activates them outside the timed loop, and destroys them at the end,
// so the pointers in the vector are dead when it returns.
void AnimatorFrames(benchmark::State& state, std::vector<GameObject*>& characters)
{
    for (GameObject* character : characters)
        character->Activate();
    AnimatorManager& manager = *GetAnimatorManagerPtr();
    for (auto _ : state)
    {
        // One frame is both phases in this order: the state machines decide which clips play and
        // how strongly, then evaluation samples and blends them.
        manager.Update(false, AnimatorManager::kStateMachinePhase);
        manager.Update(false, AnimatorManager::kEvaluationPhase);
    }
    // The flag multiplies the value by the iteration count and divides by the measured time,
    // giving characters per second scaled to 0.0167 s. At 2 ms an iteration, 100 characters give
    // 100 × 0.0167 / 0.002 = 835.
    state.counters["characters_per_frame"] =
        benchmark::Counter(double(characters.size()) * 0.0167, benchmark::Counter::kIsIterationInvariantRate);
    // An animator that never initialised would leave the loop little to do and yield a flattering
    // figure, so the row is marked as an error instead. The first character stands for the rest,
    // as all were built alike.
    Animator* first = characters.front()->QueryComponent<Animator>();
    if (first == nullptr || !first->IsInitialized())
        state.SkipWithError("the characters were not animated");
    // The manager is global, so characters left alive would be animated, and paid for, in the next
    // row as well.
    for (GameObject* character : characters)
        DestroyObjectChecked(character);
    // LegacyCharacters sets no worker count of its own, so it finds the scheduler as this leaves
    // it.
    UseWorkers(0);
}

void GenericCharacters(benchmark::State& state)
{
    if (!Started())
    {
        state.SkipWithError("the level did not load");
        return;
    }
    // The benchmark argument is the number of workers. It is applied before any character exists.
    UseWorkers(int(state.range(0)));
    GetTimeManager().SetCaptureFrameRate(60);
    std::vector<GameObject*> characters;
    Avatar* avatar = nullptr;
    for (int c = 0; c < kCharacters; ++c)
    {
        GameObject& chain = Chain("Character" + std::to_string(c));
        // Built from the first chain and shared by the rest, which works because every chain has
        // the same bone names and nesting under its root.
        if (avatar == nullptr)
            avatar = AvatarBuilder::BuildGenericAvatar(chain, "");
        Animator* animator = SceneBuilding::Attach<Animator>(chain);
        animator->SetAvatar(PPtr<Avatar>(avatar));
        animator->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(g_TwoLayers));
        characters.push_back(&chain);
    }
    AnimatorFrames(state, characters);
}
// Registers two rows, without workers and with three; the difference between them shows what
// spreading the jobs gains.
BENCHMARK(GenericCharacters)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void HumanoidCharacters(benchmark::State& state)
{
    if (!Started())
    {
        state.SkipWithError("the level did not load");
        return;
    }
    UseWorkers(int(state.range(0)));
    GetTimeManager().SetCaptureFrameRate(60);
    std::vector<GameObject*> characters;
    for (int c = 0; c < kCharacters; ++c)
        characters.push_back(&Humanoid("Humanoid" + std::to_string(c)));
    AnimatorFrames(state, characters);
}
BENCHMARK(HumanoidCharacters)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

constexpr int kSkinVertices = 10 * kBones;
// Six floats of 4 bytes. The normal therefore starts at byte 12, the normalOffset set below.
constexpr int kSkinStride = 24; // position, normal

// One optimised character's skinning: its bone nodes, bind poses, matrices
// and deformed vertices.
struct SkinnedCharacter
{
    Animator* animator = nullptr;
    // The skeleton node of each mesh bone, filled in once by BindBonesToAvatarSkeleton and then
    // read by the matrix job on each frame.
    std::uint16_t nodes[kBones] = {};
    Matrix4x4f bindPoses[kBones];
    // Where the two jobs meet: the matrix job writes here through request.output and the skinning
    // job reads it through vertices.boneMatrices.
    Matrix4x4f output[kBones];
    // Both requests hold raw pointers into this same object and its target buffer, so an instance
    // must not be moved or copied once they are set.
    AnimatorSkinRequest request;
    SkinningRequest vertices;
    std::vector<std::uint8_t> target;
};

// A strip of 300 vertices up the chain, each row weighted half to its bone
// and half to the next (weights, then indices, per vertex).
struct SkinMesh
{
    // An influence takes 16 bytes: two float weights, then two 32-bit bone indices.
    std::vector<std::uint8_t> source, influences;
    SkinMesh() : source(size_t(kSkinVertices) * kSkinStride), influences(size_t(kSkinVertices) * 16)
    {
        for (int v = 0; v < kSkinVertices; ++v)
        {
            // x alternates between 0 and 0.1 to give the strip its width, y climbs 0.01 a vertex,
            // and the normal is +z. Vertex 25 lies at (0.1, 0.25, 0).
            const float vertex[6] = { float(v % 2) * 0.1f, 0.01f * float(v), 0, 0, 0, 1 };
            std::memcpy(&source[size_t(v) * kSkinStride], vertex, sizeof(vertex));
            const int bone = v / 10;
            const float weights[2] = { 0.5f, 0.5f };
            // The last bone has no successor, so vertices 290 to 299 name bone 29 twice. Their
            // weights still add up to 1 and no index runs past the matrices.
            const std::int32_t bones[2] = { bone, bone + 1 < kBones ? bone + 1 : bone };
            std::memcpy(&influences[size_t(v) * 16], weights, 8);
            std::memcpy(&influences[size_t(v) * 16 + 8], bones, 8);
        }
    }
};

// Builds the optimised characters, binds their bones once, then times animation, matrices and
// vertex skinning together. Everything the jobs point to is set up before the loop, except the
// skeleton pose, which is fetched anew each frame.
void OptimisedSkinnedCharacters(benchmark::State& state)
{
    if (!Started())
    {
        state.SkipWithError("the level did not load");
        return;
    }
    IAnimation* animation = GetIAnimation();
    if (animation == nullptr || animation->GetSkinMatricesJob() == nullptr)
    {
        state.SkipWithError("the animation module offers no skin-matrix job");
        return;
    }
    UseWorkers(int(state.range(0)));
    GetTimeManager().SetCaptureFrameRate(60);
    std::vector<GameObject*> characters;
    // Created at full size, so its elements never move while the requests point into them.
    std::vector<SkinnedCharacter> skins(kCharacters);
    // Bones are bound by path hash rather than by transform, since the optimised characters no
    // longer keep their bone hierarchy.
    std::uint32_t hashes[kBones];
    for (int b = 0; b < kBones; ++b)
        hashes[b] = kinovar::CRC32(BonePath(b).c_str());
    Avatar* avatar = nullptr;
    for (int c = 0; c < kCharacters; ++c)
    {
        GameObject& chain = Chain("Skinned" + std::to_string(c));
        // Must come before OptimizeTransformHierarchy, while the first chain still has all its
        // bones to build from.
        if (avatar == nullptr)
            avatar = AvatarBuilder::BuildGenericAvatar(chain, "");
        Animator* animator = SceneBuilding::Attach<Animator>(chain);
        animator->SetAvatar(PPtr<Avatar>(avatar));
        animator->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(g_TwoLayers));
        AnimatorUtility::OptimizeTransformHierarchy(chain, {});
        SkinnedCharacter& skin = skins[size_t(c)];
        skin.animator = animator;
        // The inverse of the bone's rest position: bone 29 stands at 3.0, so its bind pose moves
        // down by 3.0. This is enough because nothing is rotated at rest; another spacing in Chain
        // needs the same change here.
        for (int b = 0; b < kBones; ++b)
            skin.bindPoses[b].SetTranslate(Vector3f(0, -0.1f * float(b + 1), 0));
        // One read-only mesh for all characters and both rows. Being static, it outlives the
        // requests that point into it.
        static const SkinMesh mesh;
        // The size is fixed before target.data() is taken below; a later resize could leave
        // targetVertices dangling. The zero fill is what the check at the end compares with.
        skin.target.assign(mesh.source.size(), 0);
        InitSkinningRequest(skin.vertices);
        skin.vertices.bonesPerVertex = 2;
        skin.vertices.influences = mesh.influences.data();
        skin.vertices.boneCount = kBones;
        skin.vertices.sourceVertices = mesh.source.data();
        skin.vertices.targetVertices = skin.target.data();
        skin.vertices.sourceStride = skin.vertices.targetStride = kSkinStride;
        skin.vertices.hasNormals = true;
        skin.vertices.normalOffset = 12;
        skin.vertices.vertexCount = kSkinVertices;
        skin.vertices.boneMatrices = skin.output;
        characters.push_back(&chain);
    }
    for (GameObject* character : characters)
        character->Activate();
    for (SkinnedCharacter& skin : skins)
        if (!animation->BindBonesToAvatarSkeleton(*skin.animator, hashes, kBones, skin.nodes))
        {
            state.SkipWithError("the bones did not bind to the avatar");
            return;
        }
    AnimatorManager& manager = *GetAnimatorManagerPtr();
    // Fetched only now, because UseWorkers has replaced the scheduler since the benchmark began.
    JobScheduler& scheduler = *GetJobScheduler();
    int (*job)(void*) = animation->GetSkinMatricesJob();
    int skinned = 0;
    for (auto _ : state)
    {
        manager.Update(false, AnimatorManager::kStateMachinePhase);
        manager.Update(false, AnimatorManager::kEvaluationPhase);
        const int group = scheduler.BeginGroup(kCharacters);
        // Restarted every frame, so the check after the loop judges the last frame alone.
        skinned = 0;
        for (SkinnedCharacter& skin : skins)
        {
            // Asked for after evaluation, so it is this frame's pose. A character without one gets
            // no matrix job, and the second loop tests the same pointer to leave out its skinning
            // too.
            skin.request.skeletonPose = animation->GetAnimatorSkeletonPose(*skin.animator);
            if (skin.request.skeletonPose == nullptr)
                continue;
            skin.request.boneIndices = skin.nodes;
            skin.request.boneCount = kBones;
            skin.request.bindPoses = skin.bindPoses;
            skin.request.output = skin.output;
            // Only the address is handed over, so the request has to stay alive and unchanged
            // until the group has been waited for.
            scheduler.SubmitJob(group, job, &skin.request, nullptr);
            ++skinned;
        }
        // The skinning jobs read the matrices these jobs write, so none may be submitted until the
        // whole group is done.
        scheduler.WaitForGroup(group);
        const int deform = scheduler.BeginGroup(kCharacters);
        for (SkinnedCharacter& skin : skins)
            if (skin.request.skeletonPose != nullptr)
                scheduler.SubmitJob(deform, &SkinningJob, &skin.vertices, nullptr);
        // Waiting inside the loop counts the skinning in the measured time and keeps the next
        // frame from overwriting matrices still in use.
        scheduler.WaitForGroup(deform);
    }
    state.counters["characters_per_frame"] =
        benchmark::Counter(double(characters.size()) * 0.0167, benchmark::Counter::kIsIterationInvariantRate);
    // The top of the strip follows the chain: not where it was bound.
    float top;
    // Byte offset 4 in the last vertex is its y, which is 2.99 in the unskinned strip. The buffer
    // began as zeros, so an exact 0 means no job wrote it.
    std::memcpy(&top, &skins.front().target[size_t(kSkinVertices - 1) * kSkinStride + 4], sizeof(top));
    if (!std::isfinite(top) || top == 0)
        state.SkipWithError("the skinned vertices were not written");
    if (skinned != kCharacters)
        state.SkipWithError("not every character had a skeleton pose to skin");
    for (GameObject* character : characters)
        DestroyObjectChecked(character);
    UseWorkers(0);
}
BENCHMARK(OptimisedSkinnedCharacters)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void LegacyCharacters(benchmark::State& state)
{
    if (!Started())
    {
        state.SkipWithError("the level did not load");
        return;
    }
    // The legacy component plays legacy clips: copies of the three clips'
    // rotations as keyframe curves.
    std::vector<AnimationClip*> legacy;
    // The angles of Sway, Bend and Curl from Description, in the order of g_Clips.
    const float angles[3] = { 0.6f, 1.2f, -0.8f };
    for (int k = 0; k < 3; ++k)
    {
        AnimationClip* clip = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
        clip->Reset();
        clip->SetName(g_Clips[size_t(k)]->GetName());
        clip->SetWrapMode(2);
        for (int b = 0; b < kBones; ++b)
        {
            QuaternionCurveRecord record;
            record.path = BonePath(b);
            // The same formula as in ChainClip, so at one second each bone has the rotation it has
            // in the generic clip.
            const float half = 0.5f * angles[k] * float(b + 1) / kBones;
            std::vector<KeyframeTpl<Quaternionf>> keys;
            keys.emplace_back(0.0f, Quaternionf(0, 0, 0, 1), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0));
            keys.emplace_back(1.0f, Quaternionf(0, 0, std::sin(half), std::cos(half)), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0));
            record.curve.SetKeys(keys);
            clip->GetRotationCurves().push_back(record);
        }
        // Called once all curves are in place and before the clip is given to any character.
        clip->AwakeFromLoad(kAwakeCreatedFromCode);
        legacy.push_back(clip);
    }
    GetTimeManager().SetCaptureFrameRate(60);
    std::vector<GameObject*> characters;
    for (int c = 0; c < kCharacters; ++c)
    {
        GameObject& chain = Chain("Legacy" + std::to_string(c));
        Animation* animation = SceneBuilding::Attach<Animation>(chain);
        animation->AwakeFromLoad(kAwakeCreatedFromCode);
        // The first two are what the controller's blend tree gives at Speed 0.25, the third its
        // second layer's weight. Setting the states directly puts the same three clips to work
        // without a controller.
        const float weights[3] = { 0.75f, 0.25f, 0.5f };
        for (int k = 0; k < 3; ++k)
        {
            animation->AddClip(*legacy[size_t(k)], legacy[size_t(k)]->GetName());
            // States are found by clip name, so the three names must differ.
            AnimationState* played = animation->GetState(legacy[size_t(k)]->GetName());
            played->SetEnabled(true);
            played->SetWeightImmediate(weights[k], false);
            played->SetLayer(k == 2 ? 1 : 0);
        }
        chain.Activate();
        characters.push_back(&chain);
    }
    AnimationManager& manager = *GetAnimationManagerPtr();
    // Here a single call makes up the whole frame; there are no separate phases as with the
    // animator.
    for (auto _ : state)
        manager.Update();
    state.counters["characters_per_frame"] =
        benchmark::Counter(double(characters.size()) * 0.0167, benchmark::Counter::kIsIterationInvariantRate);
    for (GameObject* character : characters)
        DestroyObjectChecked(character);
    // These clips were produced here, not loaded with the level, so this benchmark must destroy
    // them. The characters go first because their animation components were given the clips.
    for (AnimationClip* clip : legacy)
        DestroyObjectChecked(clip);
}
BENCHMARK(LegacyCharacters)->Unit(benchmark::kMillisecond);
}
