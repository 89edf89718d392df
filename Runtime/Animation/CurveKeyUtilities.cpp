/*
 * Edits animation curves by taking a copy of the keys, changing it, and storing it back with the
 * caches reset. Templates treat floats, vectors and rotations alike by looping over their
 * components. Smoothing and KeyAtTime are the building blocks: range copies and merges cut new
 * keys with KeyAtTime, while inserted keys, loop frames and sign fixes get their slopes from
 * smoothing. CopyCurveRange puts these together for a whole clip. Because smoothing reads the
 * curve itself, changed values must be stored before it is called.
 */
#include "Runtime/Animation/CurveKeyUtilities.h"

#include "Runtime/Animation/AnimationClip.h"

#include <cmath>
#include <limits>
#include <vector>

namespace CurveKeyUtilities
{
namespace
{
// Gives the templates below one way to read and write component c of any supported value type. A
// new value type needs its own specialization here.
template<class T>
struct Components;
template<>
struct Components<float>
{
    static constexpr int kCount = 1;
    static float& At(float& v, int) { return v; }
    static float Get(const float& v, int) { return v; }
};
template<>
struct Components<Vector3f>
{
    static constexpr int kCount = 3;
    static float& At(Vector3f& v, int i) { return v[i]; }
    static float Get(const Vector3f& v, int i) { return v[i]; }
};
template<>
struct Components<Quaternionf>
{
    static constexpr int kCount = 4;
    static float& At(Quaternionf& v, int i) { return v[i]; }
    static float Get(const Quaternionf& v, int i) { return v[i]; }
};

// Setting the keys and resetting the caches belong together, so that a later evaluation does not
// use a segment cached from the old keys.
template<class T>
void ReplaceKeys(AnimationCurveTpl<T>& curve, const std::vector<KeyframeTpl<T>>& keys)
{
    curve.SetKeys(keys);
    curve.InvalidateCache();
}

// Slope of one side of a key. Keys closer than 1e-5 count as coincident and contribute 0 instead
// of a huge or infinite slope.
float Side(float dv, float dt)
{
    return std::fabs(dt) > 1e-5f ? dv / dt : 0.0f;
}

// With incoming 2 and outgoing 4, weight 0 gives 3, weight 1 gives 2 and weight -1 gives 4.
float Blend(float incoming, float outgoing, float weight)
{
    return (1.0f - weight) * 0.5f * outgoing + (1.0f + weight) * 0.5f * incoming;
}

// The segment of t for the merge: starting from hint, clamped to the first
// and last segment.
template<class T>
int SegmentAt(const std::vector<KeyframeTpl<T>>& keys, float t, int hint)
{
    // Segment s lies between keys s and s + 1, so the last one is size - 2 and the caller must
    // supply at least two keys.
    const int last = static_cast<int>(keys.size()) - 2;
    int s = hint < 0 ? 0 : (hint > last ? last : hint);
    // Steps back, then forward. With ascending times and the previous result as hint, a whole
    // merge walks the keys about once. A time equal to an inner key's belongs to the segment that
    // starts there.
    while (s > 0 && t < keys[size_t(s)].time)
        --s;
    while (s < last && t >= keys[size_t(s + 1)].time)
        ++s;
    return s;
}
}

template<class T>
void SmoothTangents(AnimationCurveTpl<T>& curve, int index, float weight)
{
    std::vector<KeyframeTpl<T>> keys = curve.GetKeys();
    const int n = static_cast<int>(keys.size());
    if (n < 2 || index < 0 || index >= n)
        return;
    KeyframeTpl<T>& key = keys[size_t(index)];
    for (int c = 0; c < Components<T>::kCount; ++c)
    {
        float slope;
        if (index == 0)
            slope = (Components<T>::Get(keys[1].value, c) - Components<T>::Get(keys[0].value, c)) / (keys[1].time - keys[0].time);
        else if (index == n - 1)
            slope = (Components<T>::Get(key.value, c) - Components<T>::Get(keys[size_t(index - 1)].value, c))
                / (key.time - keys[size_t(index - 1)].time);
        else
        {
            const KeyframeTpl<T>& prev = keys[size_t(index - 1)];
            const KeyframeTpl<T>& next = keys[size_t(index + 1)];
            const float outgoing = Side(Components<T>::Get(next.value, c) - Components<T>::Get(key.value, c), next.time - key.time);
            const float incoming = Side(Components<T>::Get(key.value, c) - Components<T>::Get(prev.value, c), key.time - prev.time);
            slope = Blend(incoming, outgoing, weight);
        }
        // Both slopes get the same value, which removes any corner or step the key had.
        Components<T>::At(key.inSlope, c) = slope;
        Components<T>::At(key.outSlope, c) = slope;
    }
    ReplaceKeys(curve, keys);
}

template<class T>
void SmoothTangentsWrapped(AnimationCurveTpl<T>& curve, int index, float weight)
{
    std::vector<KeyframeTpl<T>> keys = curve.GetKeys();
    const int n = static_cast<int>(keys.size());
    if (n < 2 || index < 0 || index >= n)
        return;
    // Neighbours wrap past the duplicated end key: the last key stands for the first one, so the
    // key before the first is n - 2. With two keys, key 0 is its own previous key; Side returns 0
    // for that side, and weight 0 yields half the outgoing slope.
    const KeyframeTpl<T>& prev = keys[size_t(index == 0 ? n - 2 : index - 1)];
    const KeyframeTpl<T>& next = keys[size_t(index == n - 1 ? 1 : index + 1)];
    // A copy, because prev or next can be this very key when the curve has two keys.
    KeyframeTpl<T> key = keys[size_t(index)];
    for (int c = 0; c < Components<T>::kCount; ++c)
    {
        const float outgoing = Side(Components<T>::Get(next.value, c) - Components<T>::Get(key.value, c), next.time - key.time);
        const float incoming = Side(Components<T>::Get(key.value, c) - Components<T>::Get(prev.value, c), key.time - prev.time);
        const float slope = Blend(incoming, outgoing, weight);
        Components<T>::At(key.inSlope, c) = slope;
        Components<T>::At(key.outSlope, c) = slope;
    }
    keys[size_t(index)] = key;
    ReplaceKeys(curve, keys);
}

int AddSmoothKey(AnimationCurve& curve, float time, float value)
{
    // A negative index means that nothing was inserted, so no neighbour may be smoothed.
    const int index = curve.AddKey(Keyframe(time, value, 0.0f, 0.0f));
    if (index < 0)
        return -1;
    // The neighbours' slopes were computed towards keys that are no longer adjacent. The order of
    // the three calls does not matter, since smoothing reads times and values but no slopes.
    if (index > 0)
        SmoothTangents(curve, index - 1, 0.0f);
    SmoothTangents(curve, index, 0.0f);
    if (index + 1 < curve.GetKeyCount())
        SmoothTangents(curve, index + 1, 0.0f);
    return index;
}

int MoveKey(AnimationCurve& curve, int index, const Keyframe& key)
{
    if (index < 0 || index >= curve.GetKeyCount())
        return -1;
    const float oldTime = curve.GetKey(index).time;
    // The key is taken out first so that its own old position cannot count as a collision. From
    // here on, indices refer to the remaining keys.
    curve.RemoveKeys(index, index + 1);
    Keyframe moved = key;
    const std::vector<Keyframe>& keys = curve.GetKeys();
    const int n = static_cast<int>(keys.size());
    // Stays -1 when the new time is on or outside the end keys, or when fewer than two keys
    // remain; otherwise it becomes the segment containing the new time.
    int s = -1;
    if (n >= 2 && moved.time > keys.front().time && moved.time < keys.back().time)
    {
        s = 0;
        while (s < n - 2 && moved.time >= keys[size_t(s + 1)].time)
            ++s;
    }
    if (s < 0)
    {
        // Outside the remaining keys just an exact hit on an end key is a collision; any other
        // time is free.
        if (n > 0 && (moved.time == keys.front().time || moved.time == keys.back().time))
            moved.time = oldTime;
    }
    else
    {
        // Checks its own bounds, so the segment's neighbours can be asked about without further
        // tests.
        auto near = [&](int i) { return i >= 0 && i < n && std::fabs(keys[size_t(i)].time - moved.time) <= 1e-5f; };
        // With keys at 0, 1, 2 and 3, moving the key at 1 to 2.000001 leaves 0, 2 and 3. The
        // segment is 1 and its start is within 1e-5, so the key goes back to 1 with its new value
        // and slopes.
        if ((s > 0 && near(s - 1)) || near(s) || near(s + 1) || near(n - 1))
            moved.time = oldTime;
    }
    return curve.AddKey(moved);
}

void EnsureQuaternionContinuity(QuaternionCurve& curve)
{
    std::vector<QuaternionCurve::KeyframeType> keys = curve.GetKeys();
    const int n = static_cast<int>(keys.size());
    if (n < 2)
        return;
    // q and -q are the same rotation, but blending components between opposite signs passes near
    // zero. Starting from the last key makes the jump from end to start of a looping curve agree
    // as well.
    Quaternionf reference = keys.back().value;
    for (auto& key : keys)
    {
        Quaternionf& q = key.value;
        if (reference.x * q.x + reference.y * q.y + reference.z * q.z + reference.w * q.w < 0.0f)
            q = Quaternionf(-q.x, -q.y, -q.z, -q.w);
        // Takes the sign after a possible flip, so a correction carries on along the chain.
        reference = q;
    }
    // The flipped values must be in the curve before smoothing reads them. Every slope is then
    // recomputed, because the old ones belonged to the unflipped signs; hand-set slopes are lost.
    ReplaceKeys(curve, keys);
    for (int i = 0; i < n; ++i)
        SmoothTangents(curve, i, 0.0f);
}

void FixLastKeyContinuity(QuaternionCurve& curve)
{
    std::vector<QuaternionCurve::KeyframeType> keys = curve.GetKeys();
    const int n = static_cast<int>(keys.size());
    if (n < 2)
        return;
    // Flips the last key alone, leaving earlier keys as they are. This suits a loop frame, whose
    // value is a copy of key 0 and may have the opposite sign to the key before it.
    const Quaternionf& p = keys[size_t(n - 2)].value;
    Quaternionf& q = keys.back().value;
    if (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w < 0.0f)
        q = Quaternionf(-q.x, -q.y, -q.z, -q.w);
    ReplaceKeys(curve, keys);
    SmoothTangentsWrapped(curve, n - 1, 0.0f);
}

template<class T>
KeyframeTpl<T> KeyAtTime(const KeyframeTpl<T>& a, const KeyframeTpl<T>& b, float t)
{
    // Requires b to be later than a, since the position s on the segment is divided by this
    // difference.
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    KeyframeTpl<T> key;
    key.time = t;
    // Beyond a small tolerance outside the segment the nearer key's value is held, and the slopes
    // stay as the key's default constructor leaves them.
    if (s < -1e-5f)
    {
        key.value = a.value;
        return key;
    }
    if (s > 1.00001f)
    {
        key.value = b.value;
        return key;
    }
    const float inf = std::numeric_limits<float>::infinity();
    const float s2 = s * s, s3 = s2 * s;
    for (int c = 0; c < Components<T>::kCount; ++c)
    {
        const float out = Components<T>::Get(a.outSlope, c);
        const float in = Components<T>::Get(b.inSlope, c);
        const float va = Components<T>::Get(a.value, c);
        const float vb = Components<T>::Get(b.value, c);
        float value, slope;
        // An infinite slope on either side marks a stepped segment: it holds a's value and passes
        // the infinity on, so that the pieces stay stepped after a cut.
        if (out == inf || in == inf)
        {
            value = va;
            slope = inf;
        }
        else
        {
            // Slopes are per unit of time while s runs from 0 to 1, hence the factor dt. From 0 to
            // 1 with flat slopes, s = 0.5 gives 0.5; over dt = 2 the slope there is 1.5 / 2 =
            // 0.75.
            value = (2 * s3 - 3 * s2 + 1) * va + (s3 - 2 * s2 + s) * dt * out + (s3 - s2) * dt * in + (3 * s2 - 2 * s3) * vb;
            // The derivative by s is divided by dt to get back to time. For a tiny dt a fixed
            // steep slope replaces the division.
            slope = dt > 1.7453293e-7f
                ? (6 * (s2 - s) * va + (3 * s2 - 4 * s + 1) * dt * out + (3 * s2 - 2 * s) * dt * in + 6 * (s - s2) * vb) / dt
                : 5729578.0f;
        }
        Components<T>::At(key.value, c) = value;
        // Equal slopes on both sides let the new key split the segment without changing its shape.
        Components<T>::At(key.inSlope, c) = slope;
        Components<T>::At(key.outSlope, c) = slope;
    }
    return key;
}

template<class T>
int FindNearestKey(const AnimationCurveTpl<T>& curve, float t)
{
    const std::vector<KeyframeTpl<T>>& keys = curve.GetKeys();
    const int n = static_cast<int>(keys.size());
    if (n == 0)
        return -1;
    // Finds the first key not earlier than t; the nearest is then either that one or the one
    // before it. A time past the end leaves nothing to compare and gives the last key.
    int q = 0;
    while (q < n && keys[size_t(q)].time < t)
        ++q;
    if (q == n)
        return n - 1;
    const int p = q > 0 ? q - 1 : 0;
    return std::fabs(keys[size_t(p)].time - t) <= std::fabs(keys[size_t(q)].time - t) ? p : q;
}

template<class T>
bool CopyRange(const AnimationCurveTpl<T>& source, float from, float to, AnimationCurveTpl<T>& out)
{
    const std::vector<KeyframeTpl<T>>& keys = source.GetKeys();
    const int n = static_cast<int>(keys.size());
    if (n < 2)
        return false;
    const float first = keys.front().time, last = keys.back().time;
    const float start = from < first ? first : (from > last ? last : from);
    const float end = to < first ? first : (to > last ? last : to);
    // Also catches a range wholly before or after the keys, as both ends clamp to the same time.
    // In that case out is left untouched.
    if (std::fabs(end - start) < 0.001f)
        return false;
    // After the adjustments below, e is the first key to copy between the two ends and f is one
    // past the last. Keys at 0, 1, 2, 3 with range 0.4 to 2.2 give e = 1 and f = 3: the result is
    // a cut key at 0.4, keys 1 and 2, and a cut key at 2.2.
    int e = FindNearestKey(source, start);
    int f = FindNearestKey(source, end);
    auto segmentKey = [&](float t) {
        int s = 0;
        while (s < n - 2 && t >= keys[size_t(s + 1)].time)
            ++s;
        return KeyAtTime(keys[size_t(s)], keys[size_t(s + 1)], t);
    };
    std::vector<KeyframeTpl<T>> result;
    // A key within 0.001 of the start is used as it stands, keeping separate slopes, and skipped
    // so that it is not copied twice.
    if (std::fabs(keys[size_t(e)].time - start) <= 0.001f)
        result.push_back(keys[size_t(e++)]);
    else
    {
        result.push_back(segmentKey(start));
        // The nearest key may lie before the start, where it must be dropped, or after it, where
        // it remains to be copied.
        if (start > keys[size_t(e)].time)
            ++e;
    }
    KeyframeTpl<T> lastKey;
    if (std::fabs(keys[size_t(f)].time - end) <= 0.001f)
        lastKey = keys[size_t(f)];
    else
    {
        lastKey = segmentKey(end);
        if (end > keys[size_t(f)].time)
            ++f;
    }
    for (int i = e; i < f; ++i)
        result.push_back(keys[size_t(i)]);
    result.push_back(lastKey);
    // Shifts by from, not by the clamped start, so a curve that begins late keeps its delay: with
    // from = 1 and a first key at 2, the copy starts at 1.
    for (KeyframeTpl<T>& key : result)
        key.time -= from;
    out.SetKeys(result);
    out.InvalidateCache();
    return true;
}

template<class T>
void AddLoopFrame(AnimationCurveTpl<T>& curve, float time)
{
    if (curve.GetKeyCount() < 2)
        return;
    const KeyframeTpl<T>& first = curve.GetKey(0);
    curve.AddKey(KeyframeTpl<T>(time, first.value, first.outSlope, first.outSlope));
    // Runs after the insertion, because key 0's wrapped previous key, n - 2, is then the former
    // last key. These calls replace the slopes given to the new key.
    SmoothTangentsWrapped(curve, 0, 0.0f);
    SmoothTangentsWrapped(curve, curve.GetKeyCount() - 1, 0.0f);
}

template<class T>
void MergeComponentCurve(const AnimationCurve& component, int index, AnimationCurveTpl<T>& curve)
{
    const std::vector<Keyframe>& source = component.GetKeys();
    // Component 0 alone decides the wrap modes; merging the other components leaves them
    // unchanged.
    if (index == 0)
        curve.SetInternalWrapModes(component.GetPreInfinityInternal(), component.GetPostInfinityInternal());
    std::vector<KeyframeTpl<T>> keys = curve.GetKeys();
    // The first component merged creates the keys; components not yet merged hold the default
    // constructor's values.
    if (keys.empty())
    {
        for (const Keyframe& k : source)
        {
            KeyframeTpl<T> key;
            key.time = k.time;
            Components<T>::At(key.value, index) = k.value;
            Components<T>::At(key.inSlope, index) = k.inSlope;
            Components<T>::At(key.outSlope, index) = k.outSlope;
            keys.push_back(key);
        }
        ReplaceKeys(curve, keys);
        return;
    }
    // First pass: make sure the target has a key at each source time, so that the second pass can
    // store the source's shape without losing a key.
    int hint = 0;
    for (const Keyframe& k : source)
    {
        // A single key gives no segment to interpolate, so its value is repeated at the new time.
        if (keys.size() < 2)
        {
            KeyframeTpl<T> copy = keys.front();
            copy.time = k.time;
            curve.SetKeys(keys);
            curve.AddKey(copy);
            keys = curve.GetKeys();
            continue;
        }
        hint = SegmentAt(keys, k.time, hint);
        const KeyframeTpl<T>& a = keys[size_t(hint)];
        const KeyframeTpl<T>& b = keys[size_t(hint + 1)];
        if (std::fabs(a.time - k.time) <= 2e-6f || std::fabs(b.time - k.time) <= 2e-6f)
            continue;
        // The new key carries interpolated values for the other components, so their motion is not
        // disturbed. It is built before keys is reassigned, which would invalidate a and b.
        KeyframeTpl<T> inserted = KeyAtTime(a, b, k.time);
        curve.SetKeys(keys);
        curve.AddKey(inserted);
        keys = curve.GetKeys();
    }
    // Second pass: give this component of each target key the source's value and slopes at that
    // time. A source with fewer than two keys acts as a constant with flat slopes.
    int segment = 0;
    for (KeyframeTpl<T>& key : keys)
    {
        float value = 0, in = 0, out = 0;
        if (source.size() < 2)
            value = source.empty() ? 0.0f : source.front().value;
        else
        {
            segment = SegmentAt(source, key.time, segment);
            const Keyframe& a = source[size_t(segment)];
            const Keyframe& b = source[size_t(segment + 1)];
            // A matching source key is taken whole, because KeyAtTime would replace differing in-
            // and out-slopes with one common slope.
            const Keyframe k = std::fabs(a.time - key.time) <= 2e-6f ? a
                : (std::fabs(b.time - key.time) <= 2e-6f ? b : KeyAtTime(a, b, key.time));
            value = k.value;
            in = k.inSlope;
            out = k.outSlope;
        }
        Components<T>::At(key.value, index) = value;
        Components<T>::At(key.inSlope, index) = in;
        Components<T>::At(key.outSlope, index) = out;
    }
    ReplaceKeys(curve, keys);
}

// The bounds may come in either order. Source and destination must be different clips, as the
// loops append to the destination's lists while walking the source's.
void CopyCurveRange(AnimationClip& source, AnimationClip& destination, float a, float b, bool addLoopFrame)
{
    const float from = a < b ? a : b;
    const float to = a < b ? b : a;
    // Relative to the range start, one sample after its end: a range from 1 to 3 at 50 samples per
    // second puts the loop frame at 2.02.
    const float loopTime = 1.0f / source.GetEffectiveSampleRate() + (to - from);
    for (QuaternionCurveRecord& curve : source.GetRotationCurves())
    {
        QuaternionCurveRecord copy;
        if (!CopyRange(curve.curve, from, to, copy.curve))
            continue;
        copy.path = curve.path;
        copy.curve.SetInternalWrapModes(kInternalWrapModeClamp, kInternalWrapModeClamp);
        if (addLoopFrame)
        {
            AddLoopFrame(copy.curve, loopTime);
            // Follows AddLoopFrame because the key it added is the one whose sign may need
            // flipping; the last key is smoothed again afterwards.
            FixLastKeyContinuity(copy.curve);
        }
        destination.GetRotationCurves().push_back(copy);
    }
    auto vectors = [&](AnimationClip::Vector3Curves& from3, AnimationClip::Vector3Curves& to3) {
        for (Vector3CurveRecord& curve : from3)
        {
            Vector3CurveRecord copy;
            if (!CopyRange(curve.curve, from, to, copy.curve))
                continue;
            copy.path = curve.path;
            copy.curve.SetInternalWrapModes(kInternalWrapModeClamp, kInternalWrapModeClamp);
            if (addLoopFrame)
                AddLoopFrame(copy.curve, loopTime);
            to3.push_back(copy);
        }
    };
    vectors(source.GetPositionCurves(), destination.GetPositionCurves());
    vectors(source.GetScaleCurves(), destination.GetScaleCurves());
    for (FloatCurveRecord& curve : source.GetFloatCurves())
    {
        FloatCurveRecord copy;
        if (!CopyRange(curve.curve, from, to, copy.curve))
            continue;
        copy.path = curve.path;
        copy.attribute = curve.attribute;
        copy.classID = curve.classID;
        copy.script = curve.script;
        copy.curve.SetInternalWrapModes(kInternalWrapModeClamp, kInternalWrapModeClamp);
        if (addLoopFrame)
            AddLoopFrame(copy.curve, loopTime);
        destination.GetFloatCurves().push_back(copy);
    }
    destination.ClipWasModified();
}

// The template bodies live in this source file, so other files can link just the types
// instantiated here. Using another value type needs a line added to this list.
template void SmoothTangents(AnimationCurve&, int, float);
template void SmoothTangents(QuaternionCurve&, int, float);
template void SmoothTangentsWrapped(AnimationCurve&, int, float);
template void SmoothTangentsWrapped(Vector3Curve&, int, float);
template void SmoothTangentsWrapped(QuaternionCurve&, int, float);
template Keyframe KeyAtTime(const Keyframe&, const Keyframe&, float);
template KeyframeTpl<Vector3f> KeyAtTime(const KeyframeTpl<Vector3f>&, const KeyframeTpl<Vector3f>&, float);
template KeyframeTpl<Quaternionf> KeyAtTime(const KeyframeTpl<Quaternionf>&, const KeyframeTpl<Quaternionf>&, float);
template int FindNearestKey(const AnimationCurve&, float);
template int FindNearestKey(const Vector3Curve&, float);
template int FindNearestKey(const QuaternionCurve&, float);
template bool CopyRange(const AnimationCurve&, float, float, AnimationCurve&);
template bool CopyRange(const Vector3Curve&, float, float, Vector3Curve&);
template bool CopyRange(const QuaternionCurve&, float, float, QuaternionCurve&);
template void AddLoopFrame(AnimationCurve&, float);
template void AddLoopFrame(Vector3Curve&, float);
template void AddLoopFrame(QuaternionCurve&, float);
template void MergeComponentCurve(const AnimationCurve&, int, Vector3Curve&);
template void MergeComponentCurve(const AnimationCurve&, int, QuaternionCurve&);
}
