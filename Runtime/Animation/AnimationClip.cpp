#include "Runtime/Animation/AnimationClip.h"

#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Kinovar/ClipMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS(Motion)
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(AnimationClip, &AnimationClip::InitializeClass, nullptr, &AnimationClip::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AnimationClip)

namespace AnimationClipDetail
{
}
using namespace AnimationClipDetail;

namespace AnimationClipDetail
{
AnimationClip::DidModifyClipCallback g_DidModifyClip = nullptr;

const std::pair<float, float> kRangeNotComputed { std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity() };
const MetaFlags kMetaHidden = 16;
const size_t kMuscleClipBlockSize = 4096;
// A stored blob size may ask for at most this many times the object's bytes.
const size_t kReserveLimitFactor = 8;

struct StoredBounds
{
    AABB& bounds;
    static const char* GetTypeString() { return "AABB"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(bounds.center, "m_Center");
        transfer.Transfer(bounds.extent, "m_Extent");
    }
};
}

void Motion::NotifyObjectUsers()
{
    m_UserList.SendMessage(kOnDidModifyMotion);
}

AnimationClip::AnimationClip(MemoryLabel label, ObjectCreationMode mode)
    : Motion(label, mode), m_ClipAllocator(kMuscleClipBlockSize)
{
}

AnimationClip::~AnimationClip()
{
    if (g_DidModifyClip != nullptr)
        g_DidModifyClip(nullptr, m_AnimationStates);
    DropMuscleClip();
    NotifyObjectUsers();
    m_AnimationStates.Clear();
}

void AnimationClip::InitializeClass()
{
    RegisterFieldNameConversion("AnimationClip", "m_UseCompression", "m_Compressed");
    RegisterFieldNameConversion("AnimationClip", "m_MuscleClipInfo", "m_AnimationClipSettings");
}

void AnimationClip::SetDidModifyClipCallback(DidModifyClipCallback callback)
{
    g_DidModifyClip = callback;
}

void AnimationClip::DropMuscleClip()
{
    m_MuscleClip = nullptr;
    m_MuscleClipSize = 0;
    m_ClipAllocator.Reset();
    m_ClipBindingConstant.genericBindings.clear();
    m_ClipBindingConstant.pptrCurveMapping.clear();
}

void AnimationClip::ClipWasModified(bool dropMuscleClip)
{
    if (dropMuscleClip)
        DropMuscleClip();
    NotifyObjectUsers();
    m_CachedRange = kRangeNotComputed;
    if (g_DidModifyClip != nullptr)
        g_DidModifyClip(this, m_AnimationStates);
}

void AnimationClip::NotifyStatesOfChange()
{
    if (g_DidModifyClip != nullptr)
        g_DidModifyClip(this, m_AnimationStates);
}

void AnimationClip::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    ClipWasModified(false);
}

void AnimationClip::CheckConsistency()
{
    Super::CheckConsistency();
    if (m_AnimationType != kLegacy && m_AnimationType != kGeneric && m_AnimationType != kHumanoid)
    {
        DropMuscleClip();
        m_AnimationType = kLegacy;
    }
}

float AnimationClip::GetEffectiveSampleRate() const
{
    return m_SampleRate > 0.0f && std::isfinite(m_SampleRate) ? m_SampleRate : 60.0f;
}

std::pair<float, float> AnimationClip::GetRange()
{
    if (m_CachedRange != kRangeNotComputed)
        return m_CachedRange;
    float start = std::numeric_limits<float>::infinity();
    float stop = -std::numeric_limits<float>::infinity();
    auto widen = [&](std::pair<float, float> range) {
        start = std::min(start, range.first);
        stop = std::max(stop, range.second);
    };
    for (QuaternionCurveRecord& c : m_RotationCurves)
        widen(c.curve.GetRange());
    for (Vector3CurveRecord& c : m_PositionCurves)
        widen(c.curve.GetRange());
    for (Vector3CurveRecord& c : m_ScaleCurves)
        widen(c.curve.GetRange());
    for (FloatCurveRecord& c : m_FloatCurves)
        widen(c.curve.GetRange());
    for (PPtrCurveRecord& c : m_PPtrCurves)
        if (!c.curve.empty())
            widen({ c.curve.front().time, c.curve.back().time + 1.0f / GetEffectiveSampleRate() });
    if (!m_Events.empty())
        widen({ m_Events.front().time, m_Events.back().time });
    if (start == std::numeric_limits<float>::infinity() && stop == -std::numeric_limits<float>::infinity())
    {
        start = 0.0f;
        stop = 1.0f;
    }
    m_CachedRange = { start, stop };
    return m_CachedRange;
}

float AnimationClip::GetLength()
{
    if (m_AnimationType != kLegacy && m_MuscleClip != nullptr)
        return m_MuscleClip->m_StopTime - m_MuscleClip->m_StartTime;
    return GetRange().second;
}

void AnimationClip::GetStatistics(ClipStatistics& statistics) const
{
    statistics = ClipStatistics();
    statistics.size = static_cast<int>(m_MuscleClipSize);
    kinovar::ClipMuscleConstant* muscle = GetMuscleClip();
    if (muscle == nullptr)
        return;
    for (const StoredGenericBinding& binding : m_ClipBindingConstant.genericBindings)
    {
        if (binding.classID == 4)
        {
            if (binding.attribute == 1)
                ++statistics.position;
            else if (binding.attribute == 2)
                ++statistics.rotation;
            else if (binding.attribute == 3)
                ++statistics.scale;
        }
        else if (binding.isPPtrCurve != 0)
            ++statistics.pptr;
        else if (binding.classID == 95 && binding.customType == 8)
            ++statistics.muscle;
        else
            ++statistics.generic;
        ++statistics.total;
    }
    if (const kinovar::Clip* clip = muscle->m_Clip.Get())
    {
        statistics.constant = static_cast<int>(clip->m_ConstantClip.curveCount);
        statistics.dense = static_cast<int>(clip->m_DenseClip.m_CurveCount);
        statistics.streamed = static_cast<int>(clip->m_StreamedClip.curveCount);
    }
}

void AnimationClip::FireAnimationEvents(float fromTime, float toTime, Component& target)
{
    if (fromTime == toTime || m_Events.empty())
        return;
    // A callback may add events (the list reallocates) or destroy this clip:
    // each event is fired from a copy, the list is walked by index, and the
    // walk ends once the clip is gone.
    const int clipID = GetInstanceID();
    auto fire = [&](size_t index) {
        AnimationEvent copy = m_Events[index];
        FireAnimationEvent(copy, nullptr, target);
        return InstanceIDToObjectNoLock(clipID) == this;
    };
    if (fromTime < toTime)
    {
        if (fromTime == 0.0f && m_Events.front().time == 0.0f && !fire(0))
            return;
        for (size_t i = 0; i < m_Events.size(); ++i)
            if (m_Events[i].time > fromTime && m_Events[i].time <= toTime && !fire(i))
                return;
    }
    else
    {
        for (size_t i = 0; i < m_Events.size(); ++i)
            if (m_Events[i].time > fromTime && !fire(i))
                return;
        for (size_t i = 0; i < m_Events.size(); ++i)
            if (m_Events[i].time < toTime && !fire(i))
                return;
    }
}

void AnimationClip::AddEvent(const AnimationEvent& event)
{
    // Before the events of the same time; the muscle clip is kept.
    auto at = std::lower_bound(m_Events.begin(), m_Events.end(), event.time,
        [](const AnimationEvent& e, float time) { return e.time < time; });
    m_Events.insert(at, event);
    ClipWasModified(false);
}

void AnimationClip::ClearEvents()
{
    m_Events.clear();
    ClipWasModified();
}

void AnimationClip::CompressRotationCurves(std::vector<CompressedAnimationCurve>& out)
{
    out.clear();
    out.resize(m_RotationCurves.size());
    bool warned = false;
    for (size_t i = 0; i < m_RotationCurves.size(); ++i)
    {
        const QuaternionCurve& curve = m_RotationCurves[i].curve;
        if (!warned && curve.GetKeyCount() > 0 && curve.GetKey(0).time < -1e-5f)
        {
            char message[512];
            std::snprintf(message, sizeof(message),
                "Animation Clip %s contains negative time keys. This may cause your animation to look wrong, as negative time keys are not supported in compressed animation clips!",
                GetName());
            WarningStringObject(message, GetInstanceID());
            warned = true;
        }
        out[i].CompressQuatCurve(curve, m_RotationCurves[i].path);
    }
}

void AnimationClip::DecompressRotationCurves(const std::vector<CompressedAnimationCurve>& in)
{
    m_RotationCurves.clear();
    m_RotationCurves.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        in[i].DecompressQuatCurve(m_RotationCurves[i].curve, m_RotationCurves[i].path);
}

void AnimationClip::SetMuscleClip(kinovar::ClipMuscleConstant& muscle)
{
    kinovar::memory::ChainedAllocator scratch(kMuscleClipBlockSize);
    // The source may live in this clip's own allocator: copy it out first.
    std::uint32_t size = 0;
    kinovar::ClipMuscleConstant* copy = kinovar::CopyBlob(muscle, scratch, size);
    m_ClipAllocator.Reset();
    m_MuscleClip = copy != nullptr ? kinovar::CopyBlob(*copy, m_ClipAllocator, size) : nullptr;
    m_MuscleClipSize = m_MuscleClip != nullptr ? size : 0;
}

std::uint32_t AnimationClip::MeasureMuscleClip()
{
    if (m_MuscleClip == nullptr)
        return 0;
    ByteBuffer buffer(kMemSerialization);
    return static_cast<std::uint32_t>(kinovar::WriteContiguousBlob(*m_MuscleClip, buffer));
}

template<class TransferFunction>
void AnimationClip::TransferMuscleClip(TransferFunction& transfer)
{
    if constexpr (TransferFunction::IsTypeTreeTransfer())
    {
        kinovar::ClipMuscleConstant scratch;
        transfer.Transfer(scratch, "m_MuscleClip");
    }
    else if constexpr (TransferFunction::IsReading())
    {
        const bool fresh = m_MuscleClip == nullptr;
        if (fresh && m_MuscleClipSize != 0)
        {
            const CacheReadCursor& cursor = transfer.GetCursor();
            const size_t position = cursor.GetPosition();
            const size_t left = position < cursor.GetRangeEnd() ? cursor.GetRangeEnd() - position : 0;
            m_ClipAllocator.Reserve(std::min<size_t>(m_MuscleClipSize, left * kReserveLimitFactor));
        }
        void* previous = transfer.GetUserData();
        transfer.SetUserData(static_cast<kinovar::memory::Allocator*>(&m_ClipAllocator));
        if (fresh)
            m_MuscleClip = m_ClipAllocator.Construct<kinovar::ClipMuscleConstant>();
        if (m_MuscleClip != nullptr)
            transfer.Transfer(*m_MuscleClip, "m_MuscleClip");
        else
        {
            kinovar::ClipMuscleConstant scratch;
            transfer.Transfer(scratch, "m_MuscleClip");
        }
        transfer.SetUserData(previous);
        const char* fault = nullptr;
        const kinovar::Clip* clip = m_MuscleClip != nullptr ? m_MuscleClip->m_Clip.Get() : nullptr;
        if (!transfer.HasError() && clip != nullptr && kinovar::ValidateClip(*clip, &fault)
            && !kinovar::ValidateClipMuscleConstant(*m_MuscleClip))
            fault = "a value slot names a curve the clip lacks";
        if (!transfer.HasError() && clip != nullptr && fault != nullptr)
        {
            char message[512];
            std::snprintf(message, sizeof(message), "AnimationClip '%s': m_MuscleClip dropped (%s)", GetName(), fault);
            ErrorStringObject(message, GetInstanceID());
            m_MuscleClip = nullptr;
            m_MuscleClipSize = 0;
            m_ClipAllocator.Reset();
        }
    }
    else if constexpr (TransferFunction::IsWriting())
    {
        if (m_MuscleClip == nullptr)
            m_MuscleClip = m_ClipAllocator.Construct<kinovar::ClipMuscleConstant>();
        if (m_MuscleClip != nullptr)
            transfer.Transfer(*m_MuscleClip, "m_MuscleClip");
        else
        {
            kinovar::ClipMuscleConstant scratch;
            transfer.Transfer(scratch, "m_MuscleClip");
        }
    }
}

template<class TransferFunction>
void AnimationClip::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(4);
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
    {
        transfer.Transfer(m_FloatCurves, "m_FloatCurves");
        transfer.Transfer(m_PPtrCurves, "m_PPtrCurves");
        transfer.Transfer(m_ClipBindingConstant, "m_ClipBindingConstant");
        transfer.Transfer(m_Events, "m_Events");
        return;
    }
    transfer.Transfer(m_AnimationType, "m_AnimationType");
    transfer.Transfer(m_Compressed, "m_Compressed", kMetaHidden);
    transfer.Transfer(m_UseHighQualityCurve, "m_UseHighQualityCurve", kMetaHidden);
    transfer.Align();

    QuaternionCurves noRotations;
    std::vector<CompressedAnimationCurve> compressed;
    if constexpr (TransferFunction::IsReading())
    {
        if (m_Compressed)
        {
            transfer.Transfer(noRotations, "m_RotationCurves", kMetaSimpleField);
            transfer.Transfer(compressed, "m_CompressedRotationCurves", kMetaSimpleField);
            DecompressRotationCurves(compressed);
        }
        else
        {
            transfer.Transfer(m_RotationCurves, "m_RotationCurves", kMetaSimpleField);
            transfer.Transfer(compressed, "m_CompressedRotationCurves", kMetaSimpleField);
        }
    }
    else if constexpr (TransferFunction::IsWriting())
    {
        if (m_Compressed)
        {
            CompressRotationCurves(compressed);
            transfer.Transfer(noRotations, "m_RotationCurves", kMetaSimpleField);
        }
        else
            transfer.Transfer(m_RotationCurves, "m_RotationCurves", kMetaSimpleField);
        transfer.Transfer(compressed, "m_CompressedRotationCurves", kMetaSimpleField);
    }
    else
    {
        transfer.Transfer(noRotations, "m_RotationCurves", kMetaSimpleField);
        transfer.Transfer(compressed, "m_CompressedRotationCurves", kMetaSimpleField);
    }

    transfer.Transfer(m_PositionCurves, "m_PositionCurves", kMetaSimpleField);
    transfer.Transfer(m_ScaleCurves, "m_ScaleCurves", kMetaSimpleField);
    transfer.Transfer(m_FloatCurves, "m_FloatCurves", kMetaSimpleField);
    transfer.Transfer(m_PPtrCurves, "m_PPtrCurves", kMetaSimpleField);
    transfer.Transfer(m_SampleRate, "m_SampleRate");
    transfer.Transfer(m_WrapMode, "m_WrapMode");
    StoredBounds bounds { m_Bounds };
    transfer.Transfer(bounds, "m_Bounds");
    transfer.Transfer(m_MuscleClipSize, "m_MuscleClipSize");
    TransferMuscleClip(transfer);
    transfer.Transfer(m_ClipBindingConstant, "m_ClipBindingConstant");
    transfer.Transfer(m_Events, "m_Events", kMetaSimpleField);
}
