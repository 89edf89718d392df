// The engine's keyframed curve: time-sorted keys with Hermite tangents, a
// wrap mode before the first and after the last key, and two one-segment
// caches (main and clamp) that make sampling of nearby times cheap. One
// template serves float (AnimationCurve), Vector3f (Vector3Curve) and
// Quaternionf (QuaternionCurve); the vector and rotation curves always
// evaluate clamped. Evaluation writes the caches: one curve is sampled by
// one thread at a time.
#pragma once

#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <limits>
#include <utility>
#include <vector>

template<class T>
struct KeyframeTpl
{
    float time = 0.0f;
    T value{};
    T inSlope{};
    T outSlope{};

    KeyframeTpl() = default;
    // Both slopes zero.
    KeyframeTpl(float inTime, const T& inValue);
    KeyframeTpl(float inTime, const T& inValue, const T& inIn, const T& inOut)
        : time(inTime), value(inValue), inSlope(inIn), outSlope(inOut) {}
};

typedef KeyframeTpl<float> Keyframe;

// Wrap modes as the curve stores them. Other stored numbers act as repeat.
enum InternalWrapMode
{
    kInternalWrapModePingPong = 0,
    kInternalWrapModeRepeat = 1,
    kInternalWrapModeClamp = 2,
};

template<class T>
class AnimationCurveTpl
{
public:
    typedef KeyframeTpl<T> KeyframeType;

    struct Cache
    {
        int index = 0;
        float time = std::numeric_limits<float>::infinity();
        float timeEnd = 0.0f;
        T coeff[4]{};
    };

    AnimationCurveTpl() = default;

    // Value at t honouring both wrap modes (float curves), through the main cache.
    T Evaluate(float t);
    // Value at t holding the first and last values outside the key range,
    // through the clamp cache. Requires at least one key.
    T EvaluateClamp(float t);
    // Value at t by the wrap modes; the cache lends its index and is not changed.
    T EvaluateWithoutCache(float t) const;
    // t mapped into the key range by the wrap modes.
    float WrapTime(float t) const;

    // Inserts in time order and returns the index; -1 (nothing changed) when
    // a key has the same time.
    int AddKey(const KeyframeType& key);
    // Erases keys [first, last).
    void RemoveKeys(int first, int last);
    // Replaces all keys, sorted by time (duplicate times are kept).
    void SetKeys(const std::vector<KeyframeType>& keys);
    const std::vector<KeyframeType>& GetKeys() const { return m_Curve; }
    int GetKeyCount() const { return static_cast<int>(m_Curve.size()); }
    const KeyframeType& GetKey(int index) const { return m_Curve[index]; }

    // (first key time, last key time); (+inf, -inf) for no keys.
    std::pair<float, float> GetRange() const;
    int FindIndex(float t) const;
    int FindIndex(int hint, float t) const;
    // lhs and rhs keys around t, probing around the cache's index first.
    void FindIndexForSampling(const Cache& cache, float t, int& lhs, int& rhs) const;
    void CalculateCacheData(Cache& cache, int lhs, int rhs, float timeOffset) const;
    // The cubic of the segment from key lhs to key rhs over the time since
    // key lhs: coefficients cubic, quadratic, linear, constant.
    void GetSegmentCubic(int lhs, int rhs, T coeff[4]) const;

    // Scripting wrap values: 2 repeat, 4 ping-pong, anything else clamp (read back as 8).
    void SetPreInfinity(int scriptingMode);
    void SetPostInfinity(int scriptingMode);
    int GetPreInfinity() const;
    int GetPostInfinity() const;
    int GetPreInfinityInternal() const { return m_PreInfinity; }
    int GetPostInfinityInternal() const { return m_PostInfinity; }
    // Stored numbers as they are (loading).
    void SetInternalWrapModes(int pre, int post);

    void ScaleTime(float factor);
    void InvalidateCache();

private:
    T EvaluateCache(const Cache& cache, float t) const;
    void SetConstantCache(Cache& cache, float start, float end, const T& value) const;

    Cache m_Cache;
    Cache m_ClampCache;
    std::vector<KeyframeType> m_Curve;
    int m_PreInfinity = kInternalWrapModeClamp;
    int m_PostInfinity = kInternalWrapModeClamp;
};

typedef AnimationCurveTpl<float> AnimationCurve;
typedef AnimationCurveTpl<Vector3f> Vector3Curve;
typedef AnimationCurveTpl<Quaternionf> QuaternionCurve;

// When the segment from a to b is stepped, value becomes a.value (per
// component for Vector3f, the whole rotation for Quaternionf).
template<class T>
void HandleSteppedCurve(const KeyframeTpl<T>& a, const KeyframeTpl<T>& b, T& value);
// When the segment from a to b is stepped, the derivative becomes +inf (per component).
template<class T>
void HandleSteppedTangent(const KeyframeTpl<T>& a, const KeyframeTpl<T>& b, T& derivative);

// Scripting wrap value to the stored one, and back.
int WrapModeFromScripting(int scriptingMode);
int WrapModeToScripting(int internalMode);
