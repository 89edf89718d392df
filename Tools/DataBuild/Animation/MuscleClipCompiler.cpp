/*
 * Compiles the keyframed curves of an AnimationClip into a muscle clip and the bindings that say
 * what each value drives. Both public functions go through Compile, which gathers the position,
 * rotation, scale and float curves as samplers, splits them into animated and constant values, and
 * samples the animated ones frame by frame. One ordering, animated before constant, is shared by
 * the samples, the constants, the humanoid slot indices and the bindings, so a change to it must
 * reach all four. The results are written back into the clip that was passed in.
 */
#include "Tools/DataBuild/Animation/MuscleClipCompiler.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Kinovar/ClipMotion.h"
#include "Runtime/Kinovar/ClipMuscle.h"
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Runtime/Kinovar/KinovarHash.h"

#include <cmath>
#include <functional>
#include <vector>

namespace MuscleClipCompilerDetail
{
const std::uint16_t kTransformClass = 4;

// One value of the clip: its binding and a sampler of its components.
struct CompiledValue
{
    // The sampler writes width floats, at most 4, which is why first and the row buffer in Compile
    // hold four. It keeps a pointer to a curve of the clip, so that curve must stay in place until
    // the last sample is taken.
    StoredGenericBinding binding;
    int width = 1;
    std::function<void(float, float*)> sample;
    bool constant = true;
    float first[4] = {};
    // The humanoid slot the value fills (-1 for none).
    std::int32_t slot = -1;
};

const int kAnimatorClass = 95;
const std::uint16_t kHumanCurveType = 8;

// The humanoid slot named by a value name, or -1.
std::int32_t HumanSlot(const std::string& name)
{
    // The names have to be set up before the loop compares against them.
    kinovar::InitializeMuscleClipValueNames();
    for (std::uint32_t slot = 0; slot < kinovar::kMuscleClipSlotCount; ++slot)
        if (name == kinovar::GetMuscleClipValueName(slot))
            return static_cast<std::int32_t>(slot);
    return -1;
}

// Compares every key with the first one. A curve with no key or a single key counts as constant,
// because the loop then has nothing to compare.
template<class Curve>
bool KeysAllEqual(const Curve& curve)
{
    const auto& keys = curve.GetKeys();
    for (size_t i = 1; i < keys.size(); ++i)
        if (!(keys[i].value == keys[0].value))
            return false;
    return true;
}

// An empty path is stored as 0 without hashing. The class number is narrowed to 16 bits, so it has
// to fit in them.
StoredGenericBinding Binding(const std::string& path, unsigned int attribute, int classID)
{
    StoredGenericBinding binding;
    binding.path = path.empty() ? 0 : kinovar::CRC32(path);
    binding.attribute = attribute;
    binding.classID = static_cast<std::uint16_t>(classID);
    return binding;
}
}
using namespace MuscleClipCompilerDetail;

namespace MuscleClipCompilerDetail
{
// Declared ahead so that the two public functions can call it before its definition.
bool Compile(AnimationClip& clip, bool humanoid, std::string& error);
}

bool CompileGenericMuscleClip(AnimationClip& clip, std::string& error)
{
    return Compile(clip, false, error);
}

bool CompileHumanoidMuscleClip(AnimationClip& clip, std::string& error)
{
    return Compile(clip, true, error);
}

// The muscle clip, bindings and animation type are set at the very end, so a failed compile leaves
// those three as they were.
bool MuscleClipCompilerDetail::Compile(AnimationClip& clip, bool humanoid, std::string& error)
{
    // A clip read from bytes has not computed its range yet.
    clip.ClipWasModified(false);
    std::vector<CompiledValue> values;
    // Transform values are told apart by the attribute number in their binding: 1 for position, 2
    // for rotation and 3 for scale. Float curves use the hash of their attribute name instead.
    for (Vector3CurveRecord& record : clip.GetPositionCurves())
    {
        CompiledValue value { Binding(record.path, 1, kTransformClass), 3, nullptr };
        Vector3Curve* curve = &record.curve;
        value.sample = [curve](float t, float* out) { const Vector3f v = curve->Evaluate(t); out[0] = v.x; out[1] = v.y; out[2] = v.z; };
        value.constant = KeysAllEqual(record.curve);
        values.push_back(value);
    }
    for (QuaternionCurveRecord& record : clip.GetRotationCurves())
    {
        CompiledValue value { Binding(record.path, 2, kTransformClass), 4, nullptr };
        QuaternionCurve* curve = &record.curve;
        value.sample = [curve](float t, float* out) {
            const Quaternionf q = curve->Evaluate(t);
            out[0] = q.x; out[1] = q.y; out[2] = q.z; out[3] = q.w;
        };
        value.constant = KeysAllEqual(record.curve);
        values.push_back(value);
    }
    for (Vector3CurveRecord& record : clip.GetScaleCurves())
    {
        CompiledValue value { Binding(record.path, 3, kTransformClass), 3, nullptr };
        Vector3Curve* curve = &record.curve;
        value.sample = [curve](float t, float* out) { const Vector3f v = curve->Evaluate(t); out[0] = v.x; out[1] = v.y; out[2] = v.z; };
        value.constant = KeysAllEqual(record.curve);
        values.push_back(value);
    }
    for (FloatCurveRecord& record : clip.GetFloatCurves())
    {
        CompiledValue value { Binding(record.path, kinovar::CRC32(record.attribute), record.classID), 1, nullptr };
        // A slot is looked up just for float curves on the animator itself, with an empty path. If
        // the name is not a humanoid one the slot stays -1 and the binding is the same as in a
        // generic clip.
        if (humanoid && record.classID == kAnimatorClass && record.path.empty())
        {
            value.slot = HumanSlot(record.attribute);
            if (value.slot >= 0)
                value.binding.customType = kHumanCurveType;
        }
        AnimationCurve* curve = &record.curve;
        value.sample = [curve](float t, float* out) { out[0] = curve->Evaluate(t); };
        value.constant = KeysAllEqual(record.curve);
        values.push_back(value);
    }
    if (values.empty())
    {
        error = "the clip has no curves to compile";
        return false;
    }
    const std::pair<float, float> range = clip.GetRange();
    const float rate = clip.GetEffectiveSampleRate();
    // The value at the start of the range serves twice: as the stored value of a constant, and as
    // the start pose of the humanoid root slots.
    for (CompiledValue& value : values)
        value.sample(range.first, value.first);

    // Animated values sampled densely first, then the constants: the curve
    // index space runs dense, then constant, and the bindings follow it.
    std::vector<const CompiledValue*> order;
    // Two passes keep the gathered order within each group. A constant position, an animated
    // rotation and an animated float come out as rotation at index 0, float at 4 and position at
    // 5. The pointers refer into values, which must not grow from here on.
    for (bool constant : { false, true })
        for (const CompiledValue& value : values)
            if (value.constant == constant)
                order.push_back(&value);
    kinovar::build::DenseSamples dense;
    std::vector<float> constants;
    // Counts are in floats, not in values: an animated rotation adds 4 to curveCount.
    for (const CompiledValue* value : order)
        if (value->constant)
            constants.insert(constants.end(), value->first, value->first + value->width);
        else
            dense.curveCount += static_cast<std::uint32_t>(value->width);
    if (dense.curveCount > 0)
    {
        const float length = range.second - range.first;
        // One second at 30 samples a second gives ceil(29.9999) + 1 = 31 frames, both ends
        // included. The small subtraction keeps a product such as 30.00001 from adding a frame. A
        // range of zero length still gives one frame.
        dense.frameCount = static_cast<std::int32_t>(std::ceil(length * rate - 1e-4f)) + 1;
        dense.sampleRate = rate;
        dense.beginTime = range.first;
        float row[4];
        for (std::int32_t f = 0; f < dense.frameCount; ++f)
        {
            // The last frame is taken at the end of the range itself, since a partial step would
            // overshoot it: 0.51 seconds at 30 gives 17 frames, and frame 16 would otherwise fall
            // at 0.533.
            const float t = f == dense.frameCount - 1 ? range.second : range.first + static_cast<float>(f) / rate;
            for (const CompiledValue* value : order)
                if (!value->constant)
                {
                    value->sample(t, row);
                    // Samples lie frame after frame, so with a curveCount of 5 the row of frame 2
                    // starts at index 10.
                    dense.samples.insert(dense.samples.end(), row, row + value->width);
                }
        }
    }

    // Local to this call, so data and muscle, which are built from it, must not be kept past the
    // return.
    kinovar::memory::ChainedAllocator allocator(4096);
    kinovar::Clip* data = kinovar::build::MakeClip({}, 0, dense, constants, allocator);
    kinovar::ClipMuscleConstant* muscle = data != nullptr ? kinovar::build::MakeMuscleClip(range.second - range.first, allocator, data) : nullptr;
    // The reader creates every pointee: so does the compiler, and the
    // stored size is the loaded blob's.
    if (data != nullptr && data->m_Binding.IsNull())
        kinovar::SetOffsetPtr(data->m_Binding, allocator.Construct<kinovar::ValueArrayConstant>());
    // A null data also leaves muscle null, so the first test stops data from being dereferenced.
    if (muscle == nullptr || data->m_Binding.IsNull())
    {
        error = "out of memory while compiling the clip";
        return false;
    }
    muscle->m_StartTime = range.first;
    muscle->m_StopTime = range.second;
    muscle->m_LoopTime = clip.GetWrapMode() == 2;
    // Humanoid values reach the animator through their slots, numbered in
    // the curve index space (animated, then constant).
    std::uint32_t curve = 0;
    // Indexed by slot number. Root values without a curve keep these defaults, a zero position and
    // the rotation 0, 0, 0, 1, and entries 7 to 13 are the ones read below.
    float start[14] = { 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1 };
    for (const CompiledValue* value : order)
    {
        if (value->slot >= 0)
        {
            muscle->m_IndexArray[value->slot] = static_cast<std::int32_t>(curve);
            if (value->slot >= kinovar::kRootSlot && value->slot < kinovar::kRootSlot + 7)
                start[value->slot] = value->first[0];
        }
        // Advances by width for values without a slot as well, or later slots would point at the
        // wrong curve. After one animated rotation, a slotted float gets index 4.
        curve += static_cast<std::uint32_t>(value->width);
    }
    if (humanoid)
    {
        muscle->m_StartX.t = kinovar::float4(start[7], start[8], start[9], 0);
        // The four components come from separate float curves, so nothing ensures that together
        // they have unit length.
        muscle->m_StartX.q = kinovar::math::Normalize4(kinovar::float4(start[10], start[11], start[12], start[13]));
    }
    clip.SetMuscleClip(*muscle);
    AnimationClipBindingConstant& bindings = clip.GetBindingConstant();
    // Old bindings are dropped first, so compiling a clip again replaces them. They carry no index
    // of their own: a binding's first curve is the sum of the widths before it, which is why they
    // follow order.
    bindings.genericBindings.clear();
    for (const CompiledValue* value : order)
        bindings.genericBindings.push_back(value->binding);
    clip.SetAnimationType(humanoid ? AnimationClip::kHumanoid : AnimationClip::kGeneric);
    return true;
}
