// The value operations of the wrapper families the scripting host knows
// itself (the curve and the gradient) and the table the others join.
#include "Runtime/Mono/ScriptFieldValues.h"

#include "Runtime/Core/Animation/AnimationCurve.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <vector>

namespace ScriptFieldValuesDetail
{
    // A float curve's stored form: its keys, then both wrap modes as stored.
    struct StoredKeyframe
    {
        static const char* GetTypeString() { return "Keyframe"; }
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
        // The order of these calls is the binary layout of a key, shared by reading, writing and
        // the type tree; moving one breaks data already stored.
        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            transfer.Transfer(time, "time");
            transfer.Transfer(value, "value");
            transfer.Transfer(inSlope, "inSlope");
            transfer.Transfer(outSlope, "outSlope");
        }
    };

    // Reading, writing and the type tree all go through this one Transfer, so a change to it moves
    // all three together.
    struct StoredCurve
    {
        static const char* GetTypeString() { return "AnimationCurve"; }
        std::vector<StoredKeyframe> m_Curve;
        int m_PreInfinity = kInternalWrapModeClamp;
        int m_PostInfinity = kInternalWrapModeClamp;
        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            // Set before the fields, so that the version is known to the transfer when they
            // follow.
            transfer.SetVersion(2);
            transfer.Transfer(m_Curve, "m_Curve", kMetaSimpleField);
            transfer.Transfer(m_PreInfinity, "m_PreInfinity", kMetaSimpleField);
            transfer.Transfer(m_PostInfinity, "m_PostInfinity", kMetaSimpleField);
        }
    };

    // Reads into the stored form first, then replaces all the curve's keys. The wrap modes are
    // passed on as stored, without conversion. The cache is dropped last, once keys and modes are
    // both in place, so nothing computed from the old ones remains.
    void ReadCurve(void* value, BinaryReadTransfer& transfer)
    {
        StoredCurve stored;
        stored.Transfer(transfer);
        std::vector<Keyframe> keys;
        keys.reserve(stored.m_Curve.size());
        for (const StoredKeyframe& key : stored.m_Curve)
            keys.emplace_back(key.time, key.value, key.inSlope, key.outSlope);
        AnimationCurve& curve = *static_cast<AnimationCurve*>(value);
        curve.SetKeys(keys);
        curve.SetInternalWrapModes(stored.m_PreInfinity, stored.m_PostInfinity);
        curve.InvalidateCache();
    }

    // The mirror of ReadCurve: it copies keys and internal wrap modes out and leaves the curve
    // unchanged. An empty curve still writes its count and both modes.
    void WriteCurve(void* value, BinaryWriteTransfer& transfer)
    {
        const AnimationCurve& curve = *static_cast<const AnimationCurve*>(value);
        StoredCurve stored;
        stored.m_Curve.reserve(curve.GetKeys().size());
        for (const Keyframe& key : curve.GetKeys())
            stored.m_Curve.push_back(StoredKeyframe { key.time, key.value, key.inSlope, key.outSlope });
        stored.m_PreInfinity = curve.GetPreInfinityInternal();
        stored.m_PostInfinity = curve.GetPostInfinityInternal();
        stored.Transfer(transfer);
    }

    // Describes StoredCurve, not AnimationCurve, because that is the form ReadCurve and WriteCurve
    // move.
    void CurveTypeTree(TypeTreeTransfer& transfer, const char* name, MetaFlags metaFlags)
    {
        static StoredCurve s_Default;
        transfer.Transfer(s_Default, name, metaFlags);
    }

    // The node's type name is given explicitly here, in place of one supplied by the type.
    void GradientTypeTree(TypeTreeTransfer& transfer, const char* name, MetaFlags metaFlags)
    {
        static Gradient s_Default;
        transfer.TransferWithTypeString(s_Default, name, "GradientNEW", metaFlags);
    }

    // Both types use the generic create, destroy and copy. Only the gradient also uses Run, since
    // its own Transfer is its stored form; the curve has to pass through StoredCurve.
    typedef ScriptFieldValueOpsOf<AnimationCurve> CurveOps;
    typedef ScriptFieldValueOpsOf<Gradient> GradientOps;

    // A count, then both wrap modes.
    const ScriptFieldValueOps kCurveOps = { &CurveOps::Create, &CurveOps::Destroy, &CurveOps::Copy, &ReadCurve,
        &WriteCurve, nullptr, &CurveTypeTree, 12 };
    // Eight colours, sixteen times, two counts.
    const ScriptFieldValueOps kGradientOps = { &GradientOps::Create, &GradientOps::Destroy, &GradientOps::Copy,
        &GradientOps::Run<BinaryReadTransfer>, &GradientOps::Run<BinaryWriteTransfer>, nullptr, &GradientTypeTree, 66 };

    // Indexed by family. Entries start null, and those of the offset and the style stay so until
    // SetScriptFieldValueOps installs them.
    const ScriptFieldValueOps* s_Ops[kScriptFieldFamilyCount] = {};

    // Fills the two built-in entries during static initialization. The table is zeroed before any
    // constructor runs, so these writes are not lost, but a lookup from an earlier static
    // initializer would still find null.
    struct Defaults
    {
        Defaults()
        {
            s_Ops[kScriptFieldAnimationCurve] = &kCurveOps;
            s_Ops[kScriptFieldGradient] = &kGradientOps;
        }
    };
    const Defaults s_Defaults;
}

// Also guards the table: both functions below test it before indexing, so a family outside these
// four never reaches s_Ops. A new wrapper family must be added here, or its operations are
// ignored.
bool IsScriptFieldValueFamily(ScriptFieldFamily family)
{
    return family == kScriptFieldAnimationCurve || family == kScriptFieldGradient || family == kScriptFieldRectOffset
        || family == kScriptFieldGUIStyle;
}

const ScriptFieldValueOps* GetScriptFieldValueOps(ScriptFieldFamily family)
{
    return IsScriptFieldValueFamily(family) ? ScriptFieldValuesDetail::s_Ops[family] : nullptr;
}

// Keeps the pointer and copies nothing, so ops must outlive every use. A later call replaces the
// earlier entry, null clears it, and a family that is not a wrapper is silently ignored.
void SetScriptFieldValueOps(ScriptFieldFamily family, const ScriptFieldValueOps* ops)
{
    if (IsScriptFieldValueFamily(family))
        ScriptFieldValuesDetail::s_Ops[family] = ops;
}
