// Key editing beyond storing and evaluating: smoothing slopes, adding and
// moving keys, keeping rotation curves in one hemisphere, keys on a segment,
// nearest keys, copying a time range, loop frames, and merging a float curve
// into one component of a vector or rotation curve. Every operation that
// changes keys resets the curve's caches.
#pragma once

#include "Runtime/Core/Animation/AnimationCurve.h"

class AnimationClip;

namespace CurveKeyUtilities
{
// Slopes of key i: the one-sided slope at the ends, else a blend of both
// sides by weight (0 averages, 1 incoming only, -1 outgoing only).
template<class T>
void SmoothTangents(AnimationCurveTpl<T>& curve, int index, float weight);
// The middle rule for every key, key 0's previous being key n-2 and the
// last key's next being key 1.
template<class T>
void SmoothTangentsWrapped(AnimationCurveTpl<T>& curve, int index, float weight);
// Inserts {time, value} with smoothed neighbours; -1 when a key has the time.
int AddSmoothKey(AnimationCurve& curve, float time, float value);
// Moves key index to key's time (kept at the old time when it would land on
// or beside another key); the index after the move, -1 when refused.
int MoveKey(AnimationCurve& curve, int index, const Keyframe& key);
// Each key flips to the hemisphere of the key before it (the first to the
// last key's), then every key is smoothed.
void EnsureQuaternionContinuity(QuaternionCurve& curve);
void FixLastKeyContinuity(QuaternionCurve& curve);
// A key on the segment a-b at time t (Hermite value and slope).
template<class T>
KeyframeTpl<T> KeyAtTime(const KeyframeTpl<T>& a, const KeyframeTpl<T>& b, float t);
// Index of the key closest to t, the earlier one on a tie; -1 for no keys.
template<class T>
int FindNearestKey(const AnimationCurveTpl<T>& curve, float t);
// The keys of [from, to] (clamped to the keys) shifted by -from into out;
// false when nothing is copied.
template<class T>
bool CopyRange(const AnimationCurveTpl<T>& source, float from, float to, AnimationCurveTpl<T>& out);
template<class T>
void AddLoopFrame(AnimationCurveTpl<T>& curve, float time);
// The component of a vector (0-2) or rotation (0-3) curve follows float.
template<class T>
void MergeComponentCurve(const AnimationCurve& component, int index, AnimationCurveTpl<T>& curve);
// Every curve's range of source appended to destination (clamped both
// ends; with a loop frame when asked).
void CopyCurveRange(AnimationClip& source, AnimationClip& destination, float a, float b, bool addLoopFrame);
}
