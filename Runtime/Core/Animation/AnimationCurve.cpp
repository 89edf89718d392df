// Key editing, wrap modes and evaluation of the keyframed curves.
#include "Runtime/Core/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace
{
// Serves two purposes: a slope equal to it marks a stepped segment, and as a cache end it leaves
// the range open towards later times. Negative infinity does not count as stepped.
constexpr float kCurveInfinity = std::numeric_limits<float>::infinity();

// Component access shared by the three value types.
template<class T> struct CurveValue;
// These traits let the curve code loop over components whatever the value type is. A float has one
// component, so the index is ignored.
template<> struct CurveValue<float>
{
    static constexpr int kCount = 1;
    // The non-const overload returns a reference for writing into a result; the const one returns
    // a copy for reading.
    static float& At(float& v, int) { return v; }
    static float At(const float& v, int) { return v; }
    static float Zero() { return 0.0f; }
};
template<> struct CurveValue<Vector3f>
{
    static constexpr int kCount = 3;
    static float& At(Vector3f& v, int i) { return v[i]; }
    static float At(const Vector3f& v, int i) { return v[i]; }
    static Vector3f Zero() { return Vector3f(0.0f, 0.0f, 0.0f); }
};
template<> struct CurveValue<Quaternionf>
{
    static constexpr int kCount = 4;
    static float& At(Quaternionf& v, int i) { return v[i]; }
    static float At(const Quaternionf& v, int i) { return v[i]; }
    // All four components are zero, which is not the identity rotation. It suits slopes and
    // polynomial coefficients, but it is also what an empty quaternion curve evaluates to, so
    // callers must not take that result for a valid rotation.
    static Quaternionf Zero() { return Quaternionf(0.0f, 0.0f, 0.0f, 0.0f); }
};

// One infinite slope on either side of the segment is enough: the one leaving a or the one
// arriving at b.
template<class T>
bool IsStepped(const KeyframeTpl<T>& a, const KeyframeTpl<T>& b, int i)
{
    return CurveValue<T>::At(a.outSlope, i) == kCurveInfinity || CurveValue<T>::At(b.inSlope, i) == kCurveInfinity;
}
}

// Both slopes start at zero, so neighbouring keys built this way ease in and out. Between value 0
// at time 0 and value 1 at time 1, the curve gives 0.15625 at time 0.25, not 0.25.
template<class T>
KeyframeTpl<T>::KeyframeTpl(float inTime, const T& inValue)
    : time(inTime), value(inValue), inSlope(CurveValue<T>::Zero()), outSlope(CurveValue<T>::Zero())
{
}

// Runs after interpolation and overwrites what the infinite slope spoiled with the value of the
// earlier key. For floats and vectors only the stepped components are held; the others keep their
// interpolated value.
template<class T>
void HandleSteppedCurve(const KeyframeTpl<T>& a, const KeyframeTpl<T>& b, T& value)
{
    if constexpr (std::is_same_v<T, Quaternionf>)
    {
        for (int i = 0; i < CurveValue<T>::kCount; ++i)
        {
            if (IsStepped(a, b, i))
            {
                // One stepped component holds the entire rotation. Mixing held and interpolated
                // components would give a quaternion that belongs to neither key.
                value = a.value;
                return;
            }
        }
    }
    else
    {
        for (int i = 0; i < CurveValue<T>::kCount; ++i)
        {
            if (IsStepped(a, b, i))
                CurveValue<T>::At(value, i) = CurveValue<T>::At(a.value, i);
        }
    }
}

// Marks the derivative component by component for quaternions too, unlike the value above, which
// is held as a whole.
template<class T>
void HandleSteppedTangent(const KeyframeTpl<T>& a, const KeyframeTpl<T>& b, T& derivative)
{
    for (int i = 0; i < CurveValue<T>::kCount; ++i)
    {
        if (IsStepped(a, b, i))
            CurveValue<T>::At(derivative, i) = kCurveInfinity;
    }
}

// 2 and 4 have counterparts of their own; every other number, 0, 1 and 8 included, becomes clamp.
int WrapModeFromScripting(int scriptingMode)
{
    if (scriptingMode == 2)
        return kInternalWrapModeRepeat;
    if (scriptingMode == 4)
        return kInternalWrapModePingPong;
    return kInternalWrapModeClamp;
}

// Not an exact inverse of the function above: clamp reports 8, so a mode set as 1 reads back as 8.
int WrapModeToScripting(int internalMode)
{
    if (internalMode == kInternalWrapModeRepeat)
        return 2;
    if (internalMode == kInternalWrapModePingPong)
        return 4;
    return 8;
}

// The caches hold finished coefficients, and evaluation tests their time range before it looks at
// the keys. Any change to keys or wrap modes must therefore pass through here, and a default Cache
// must cover no time at all.
template<class T>
void AnimationCurveTpl<T>::InvalidateCache()
{
    m_Cache = Cache();
    m_ClampCache = Cache();
}

template<class T>
T AnimationCurveTpl<T>::EvaluateCache(const Cache& cache, float t) const
{
    // The cubic is expressed in time since the start of the cached segment, not in a 0 to 1
    // fraction, so cache.time must carry the same offset as t.
    const float d = t - cache.time;
    T result;
    for (int i = 0; i < CurveValue<T>::kCount; ++i)
    {
        CurveValue<T>::At(result, i) = ((CurveValue<T>::At(cache.coeff[0], i) * d + CurveValue<T>::At(cache.coeff[1], i)) * d
            + CurveValue<T>::At(cache.coeff[2], i)) * d + CurveValue<T>::At(cache.coeff[3], i);
    }
    return result;
}

template<class T>
void AnimationCurveTpl<T>::SetConstantCache(Cache& cache, float start, float end, const T& value) const
{
    cache.time = start;
    cache.timeEnd = end;
    // With the three upper coefficients at zero, the polynomial yields the constant at any finite
    // distance from the start. The index is left alone and remains usable as a search hint.
    cache.coeff[0] = cache.coeff[1] = cache.coeff[2] = CurveValue<T>::Zero();
    cache.coeff[3] = value;
}

// Turns the Hermite segment into a cubic in time. With times 0 and 2, values 0 and 4 and flat
// slopes, dx is 2 and dv is 4, giving coefficients -1, 3, 0, 0. At time 1 that is -1 + 3 = 2, and
// at time 2 it is -8 + 12 = 4.
template<class T>
void AnimationCurveTpl<T>::CalculateCacheData(Cache& cache, int lhs, int rhs, float timeOffset) const
{
    const KeyframeType& a = m_Curve[lhs];
    const KeyframeType& b = m_Curve[rhs];
    cache.index = lhs;
    // The offset moves the range to the cycle being sampled, so a repeating curve can reuse the
    // segment for later times in that cycle.
    cache.time = a.time + timeOffset;
    cache.timeEnd = b.time + timeOffset;
    // The lower bound prevents a division by zero when both indices name the same key, as happens
    // at the last key, or when two keys share a time.
    const float dx = std::max(b.time - a.time, 0.0001f);
    const float invDx2 = 1.0f / (dx * dx);
    for (int i = 0; i < CurveValue<T>::kCount; ++i)
    {
        const float m1 = CurveValue<T>::At(a.outSlope, i);
        const float m2 = CurveValue<T>::At(b.inSlope, i);
        const float dv = CurveValue<T>::At(b.value, i) - CurveValue<T>::At(a.value, i);
        CurveValue<T>::At(cache.coeff[0], i) = ((m1 * dx + m2 * dx - dv - dv) * invDx2) / dx;
        CurveValue<T>::At(cache.coeff[1], i) = invDx2 * ((3.0f * dv - m1 * dx - m1 * dx) - m2 * dx);
        CurveValue<T>::At(cache.coeff[2], i) = m1;
        CurveValue<T>::At(cache.coeff[3], i) = CurveValue<T>::At(a.value, i);
    }
    if constexpr (std::is_same_v<T, Quaternionf>)
    {
        for (int i = 0; i < CurveValue<T>::kCount; ++i)
        {
            if (IsStepped(a, b, i))
            {
                // Infinite slopes have already spoiled the coefficients, so the whole cache is
                // replaced by the held rotation.
                SetConstantCache(cache, cache.time, cache.timeEnd, a.value);
                break;
            }
        }
    }
    else
    {
        for (int i = 0; i < CurveValue<T>::kCount; ++i)
        {
            if (IsStepped(a, b, i))
            {
                // Clears just the stepped component, whose upper coefficients are infinite or NaN
                // at this point; the others keep their cubic.
                for (int c = 0; c < 3; ++c)
                    CurveValue<T>::At(cache.coeff[c], i) = 0.0f;
                CurveValue<T>::At(cache.coeff[3], i) = CurveValue<T>::At(a.value, i);
            }
        }
    }
}

// Starts from the segment the cache used last, because samples tend to move in small steps, and
// falls back to a binary search when that fails. The curve must have at least one key.
template<class T>
void AnimationCurveTpl<T>::FindIndexForSampling(const Cache& cache, float t, int& lhs, int& rhs) const
{
    const int n = GetKeyCount();
    int h = cache.index;
    if (h != -1 && h < n)
    {
        if (m_Curve[h].time < t)
        {
            // Looks up to three segments ahead. With hint 2 and t between keys 4 and 5, keys 3 and
            // 4 are passed over and key 5 is the first later one, which gives lhs 4 and rhs 5.
            for (int i = 0; i < 3; ++i)
            {
                const int j = h + i + 1;
                if (j < n && m_Curve[j].time > t)
                {
                    lhs = h + i;
                    rhs = std::min(j, n - 1);
                    return;
                }
            }
        }
        else
        {
            for (int i = 0; i < 3; ++i)
            {
                // The walk back may step below index 0, so the bound is tested before the key is
                // read.
                if (h >= 0 && m_Curve[h].time <= t)
                {
                    lhs = h;
                    rhs = std::min(h + 1, n - 1);
                    return;
                }
                h = h - 1;
            }
        }
    }
    // Finds the first key strictly after t, so a time exactly on a key selects the segment that
    // starts there.
    const auto upper = std::upper_bound(m_Curve.begin(), m_Curve.end(), t,
        [](float time, const KeyframeType& key) { return time < key.time; });
    const int u = static_cast<int>(upper - m_Curve.begin());
    // Before the first key (reachable only through the clamp-free paths of
    // a degenerate curve) the first segment is used.
    lhs = std::max(u - 1, 0);
    // At or past the last key both indices become n - 1, a segment of no length whose value is
    // that key's.
    rhs = std::min(u, n - 1);
}

template<class T>
std::pair<float, float> AnimationCurveTpl<T>::GetRange() const
{
    // An empty curve gives a reversed range, start above end. WrapTime cannot use it, so its
    // caller deals with short curves beforehand.
    if (m_Curve.empty())
        return std::make_pair(kCurveInfinity, -kCurveInfinity);
    return std::make_pair(m_Curve.front().time, m_Curve.back().time);
}

// Maps t into the key range. Each side has its own mode, and a time within the range, both ends
// included, comes back unchanged.
template<class T>
float AnimationCurveTpl<T>::WrapTime(float t) const
{
    const std::pair<float, float> range = GetRange();
    const float first = range.first;
    const float last = range.second;
    const float length = last - first;
    if (t < first && m_PreInfinity == kInternalWrapModeClamp)
        return first;
    if (t > last && m_PostInfinity == kInternalWrapModeClamp)
        return last;
    if (t >= first && t <= last)
        return t;
    // Keys that all share one time leave no range to wrap in: clamp.
    if (!(length > 0.0f))
        return first;
    const int mode = t < first ? m_PreInfinity : m_PostInfinity;
    const float rel = t - first;
    if (mode == kInternalWrapModePingPong)
    {
        // Folds time into a double cycle and mirrors its second half. With keys from 0 to 2 and t
        // = 3, r is 3 and the result is 2 - |3 - 2| = 1.
        const float r = rel - 2.0f * length * std::floor(rel / (2.0f * length));
        return first + (length - std::fabs(r - length));
    }
    // floor rounds downwards for negative distances too, so times before the first key wrap
    // correctly: with keys from 0 to 2, t = -0.5 becomes -0.5 + 2 = 1.5.
    return first + (rel - length * std::floor(rel / length));
}

// Evaluate uses this for ping-pong, where time runs backwards in every second cycle and a cached
// segment that is merely shifted would not fit. It reads m_Cache as a search hint and changes
// nothing.
template<class T>
T AnimationCurveTpl<T>::EvaluateWithoutCache(float t) const
{
    const int n = GetKeyCount();
    if (n == 0)
        return CurveValue<T>::Zero();
    if (n == 1)
        return m_Curve[0].value;
    const float tw = WrapTime(t);
    int lhs = 0;
    int rhs = 0;
    FindIndexForSampling(m_Cache, tw, lhs, rhs);
    const KeyframeType& a = m_Curve[lhs];
    const KeyframeType& b = m_Curve[rhs];
    const float dx = b.time - a.time;
    float s = 0.0f;
    float scale = 0.0f;
    // When both keys share one time, s and scale stay 0. The weights then reduce to h00 = 1 and
    // the result is the value of a.
    if (dx != 0.0f)
    {
        s = (tw - a.time) / dx;
        scale = dx;
    }
    // Slopes are per unit of time while s runs from 0 to 1, hence the multiplication by scale
    // below. At s = 0.5 the two values weigh 0.5 each and the slopes 0.125 and -0.125.
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = (2.0f * s3 - 3.0f * s2) + 1.0f;
    const float h10 = (s3 - 2.0f * s2) + s;
    const float h11 = s3 - s2;
    const float h01 = 3.0f * s2 - 2.0f * s3;
    T value;
    for (int i = 0; i < CurveValue<T>::kCount; ++i)
    {
        const float m0 = CurveValue<T>::At(a.outSlope, i) * scale;
        const float m1 = CurveValue<T>::At(b.inSlope, i) * scale;
        CurveValue<T>::At(value, i) = ((h10 * m0 + h00 * CurveValue<T>::At(a.value, i)) + h11 * m1)
            + h01 * CurveValue<T>::At(b.value, i);
    }
    // Must come last: the loop multiplies infinite slopes by weights that may be 0, which yields
    // NaN until it is replaced here.
    HandleSteppedCurve(a, b, value);
    return value;
}

// Holds the end values outside the keys whatever the wrap modes are. Its separate cache keeps
// these held ranges from answering a wrapped Evaluate.
template<class T>
T AnimationCurveTpl<T>::EvaluateClamp(float t)
{
    if (!(t >= m_ClampCache.time && t < m_ClampCache.timeEnd))
    {
        if (m_Curve.empty())
            return CurveValue<T>::Zero();
        // Beyond the last key the cached range is open-ended. Before the first it begins 1000
        // units ahead of t, so moderately earlier samples still hit the cache and more distant
        // ones just rebuild it.
        const std::pair<float, float> range = GetRange();
        if (t > range.second)
            SetConstantCache(m_ClampCache, range.second, kCurveInfinity, m_Curve.back().value);
        else if (t < range.first)
            SetConstantCache(m_ClampCache, t - 1000.0f, range.first, m_Curve.front().value);
        else
        {
            int lhs = 0;
            int rhs = 0;
            FindIndexForSampling(m_ClampCache, t, lhs, rhs);
            CalculateCacheData(m_ClampCache, lhs, rhs, 0.0f);
        }
    }
    return EvaluateCache(m_ClampCache, t);
}

// Only float curves honour the wrap modes; vectors and quaternions are clamped. For floats, a
// cache hit comes first, then the held ends, ping-pong, and finally a segment that is computed and
// cached.
template<class T>
T AnimationCurveTpl<T>::Evaluate(float t)
{
    if constexpr (!std::is_same_v<T, float>)
    {
        return EvaluateClamp(t);
    }
    else
    {
        if (t >= m_Cache.time && t < m_Cache.timeEnd)
            return EvaluateCache(m_Cache, t);
        const int n = GetKeyCount();
        // With one key or none there is no segment to build, so the caches and wrap modes play no
        // part.
        if (n < 2)
            return n == 1 ? m_Curve[0].value : 0.0f;
        const float first = m_Curve.front().time;
        const float last = m_Curve.back().time;
        // Keys that all share one time leave no range to repeat or
        // ping-pong in: both sides then hold like clamp.
        const bool flat = !(last - first > 0.0f);
        bool repeat = false;
        // The last key's own time already counts as beyond the range. In repeat mode with keys
        // from 0 to 2, t = 2 therefore samples time 0 and returns the first key's value.
        if (t >= last)
        {
            if (m_PostInfinity == kInternalWrapModeClamp || flat)
            {
                SetConstantCache(m_Cache, last, kCurveInfinity, m_Curve.back().value);
                return EvaluateCache(m_Cache, t);
            }
            if (m_PostInfinity == kInternalWrapModePingPong)
                return EvaluateWithoutCache(t);
            repeat = true;
        }
        else if (t < first)
        {
            if (m_PreInfinity == kInternalWrapModeClamp || flat)
            {
                SetConstantCache(m_Cache, t - 1000.0f, first, m_Curve.front().value);
                return EvaluateCache(m_Cache, t);
            }
            if (m_PreInfinity == kInternalWrapModePingPong)
                return EvaluateWithoutCache(t);
            repeat = true;
        }
        int lhs = 0;
        int rhs = 0;
        if (!repeat)
        {
            FindIndexForSampling(m_Cache, t, lhs, rhs);
            CalculateCacheData(m_Cache, lhs, rhs, 0.0f);
            return EvaluateCache(m_Cache, t);
        }
        const float length = last - first;
        // With keys from 0 to 2 and t = 5, tw is 5 - 2 * 2 = 1. The offset t - tw = 4 then makes
        // the segment from 0 to 2 cover times 4 to 6 in the cache.
        const float tw = first + ((t - first) - length * std::floor((t - first) / length));
        FindIndexForSampling(m_Cache, tw, lhs, rhs);
        CalculateCacheData(m_Cache, lhs, rhs, t - tw);
        return EvaluateCache(m_Cache, t);
    }
}

// Keeps the keys sorted, which the binary searches depend on. An exactly equal time is refused
// with -1 and the existing key stays as it is; with keys at 0, 1 and 2, adding 1.5 returns index
// 2.
template<class T>
int AnimationCurveTpl<T>::AddKey(const KeyframeType& key)
{
    InvalidateCache();
    auto at = std::lower_bound(m_Curve.begin(), m_Curve.end(), key.time,
        [](const KeyframeType& k, float time) { return k.time < time; });
    if (at != m_Curve.end() && at->time == key.time)
        return -1;
    at = m_Curve.insert(at, key);
    return static_cast<int>(at - m_Curve.begin());
}

// Removes the half-open range from first up to but excluding last. Bounds are clamped, so 3 to 10
// on five keys removes keys 3 and 4, and a reversed range removes nothing.
template<class T>
void AnimationCurveTpl<T>::RemoveKeys(int first, int last)
{
    InvalidateCache();
    first = std::clamp(first, 0, GetKeyCount());
    last = std::clamp(last, first, GetKeyCount());
    m_Curve.erase(m_Curve.begin() + first, m_Curve.begin() + last);
}

template<class T>
void AnimationCurveTpl<T>::SetKeys(const std::vector<KeyframeType>& keys)
{
    m_Curve = keys;
    // Callers may pass keys in any order. Unlike AddKey this keeps keys that share a time, in
    // their given order, so evaluation has to cope with segments of zero length.
    std::stable_sort(m_Curve.begin(), m_Curve.end(),
        [](const KeyframeType& a, const KeyframeType& b) { return a.time < b.time; });
    InvalidateCache();
}

// Gives the segment that holds t, or -1 at or outside the end keys. A time on an inner key belongs
// to the segment ending there: with keys at 0, 1 and 2, t = 1 gives 0.
template<class T>
int AnimationCurveTpl<T>::FindIndex(float t) const
{
    const int n = GetKeyCount();
    if (n == 0 || t <= m_Curve.front().time || t >= m_Curve.back().time)
        return -1;
    const auto below = std::lower_bound(m_Curve.begin(), m_Curve.end(), t,
        [](const KeyframeType& k, float time) { return k.time < time; });
    const int count = static_cast<int>(below - m_Curve.begin());
    return std::clamp(count - 1, 0, std::max(n - 2, 0));
}

// Never returns -1: times before the keys give 0 and times after them the last segment. An empty
// curve also gives 0, so check the key count before using the index.
template<class T>
int AnimationCurveTpl<T>::FindIndex(int hint, float t) const
{
    const int n = GetKeyCount();
    if (hint != -1 && hint >= 0 && hint < n)
    {
        // Requiring three more keys on this side keeps the reads in the loop within the array.
        // Near the ends the binary search takes over.
        if (t > m_Curve[hint].time && hint + 3 < n)
        {
            for (int i = 0; i < 3; ++i)
            {
                if (t < m_Curve[hint + i + 1].time)
                    return hint + i;
            }
        }
        else if (t <= m_Curve[hint].time && hint - 3 >= 0)
        {
            for (int i = 0; i < 3; ++i)
            {
                if (t > m_Curve[hint - 1 - i].time)
                    return hint - i - 1;
            }
        }
    }
    const auto below = std::lower_bound(m_Curve.begin(), m_Curve.end(), t,
        [](const KeyframeType& k, float time) { return k.time < time; });
    const int index = static_cast<int>(below - m_Curve.begin()) - 1;
    return std::clamp(index, 0, std::max(n - 2, 0));
}

// Takes the scripting number and stores the internal one. The getters translate back, so callers
// outside see scripting numbers.
template<class T>
void AnimationCurveTpl<T>::SetPreInfinity(int scriptingMode)
{
    m_PreInfinity = WrapModeFromScripting(scriptingMode);
    InvalidateCache();
}

template<class T>
void AnimationCurveTpl<T>::SetPostInfinity(int scriptingMode)
{
    m_PostInfinity = WrapModeFromScripting(scriptingMode);
    InvalidateCache();
}

template<class T>
int AnimationCurveTpl<T>::GetPreInfinity() const
{
    return WrapModeToScripting(m_PreInfinity);
}

template<class T>
int AnimationCurveTpl<T>::GetPostInfinity() const
{
    return WrapModeToScripting(m_PostInfinity);
}

// Takes internal mode values and stores them unconverted and unchecked; scripting numbers belong
// in the two setters above.
template<class T>
void AnimationCurveTpl<T>::SetInternalWrapModes(int pre, int post)
{
    m_PreInfinity = pre;
    m_PostInfinity = post;
    InvalidateCache();
}

// Dividing the slopes keeps the curve's shape: with factor 2, a key at time 1 with slope 3 moves
// to time 2 with slope 1.5. Infinite slopes stay infinite, so steps survive. The factor must be
// positive, since zero breaks the division and a negative one reverses the key order.
template<class T>
void AnimationCurveTpl<T>::ScaleTime(float factor)
{
    InvalidateCache();
    for (KeyframeType& key : m_Curve)
    {
        key.time *= factor;
        for (int i = 0; i < CurveValue<T>::kCount; ++i)
        {
            CurveValue<T>::At(key.inSlope, i) /= factor;
            CurveValue<T>::At(key.outSlope, i) /= factor;
        }
    }
}

template struct KeyframeTpl<float>;
template struct KeyframeTpl<Vector3f>;
template struct KeyframeTpl<Quaternionf>;
// Returns the coefficients highest power first, in time since key lhs. A local cache is filled, so
// the curve's own caches stay untouched. The caller must pass valid key indices.
template<class T>
void AnimationCurveTpl<T>::GetSegmentCubic(int lhs, int rhs, T coeff[4]) const
{
    Cache cache;
    CalculateCacheData(cache, lhs, rhs, 0.0f);
    for (int i = 0; i < 4; ++i)
        coeff[i] = cache.coeff[i];
}

// The member bodies live in this source, so other sources can link only against the value types
// instantiated here. Member definitions must stand above these lines to be included.
template class AnimationCurveTpl<float>;
template class AnimationCurveTpl<Vector3f>;
template class AnimationCurveTpl<Quaternionf>;
// Free function templates are not covered by the class instantiations and need a line for each
// value type.
template void HandleSteppedCurve(const KeyframeTpl<float>&, const KeyframeTpl<float>&, float&);
template void HandleSteppedCurve(const KeyframeTpl<Vector3f>&, const KeyframeTpl<Vector3f>&, Vector3f&);
template void HandleSteppedCurve(const KeyframeTpl<Quaternionf>&, const KeyframeTpl<Quaternionf>&, Quaternionf&);
template void HandleSteppedTangent(const KeyframeTpl<float>&, const KeyframeTpl<float>&, float&);
template void HandleSteppedTangent(const KeyframeTpl<Vector3f>&, const KeyframeTpl<Vector3f>&, Vector3f&);
template void HandleSteppedTangent(const KeyframeTpl<Quaternionf>&, const KeyframeTpl<Quaternionf>&, Quaternionf&);
