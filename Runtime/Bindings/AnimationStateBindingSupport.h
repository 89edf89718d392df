// The managed handle of an animation state: one per state, made on first
// need and kept through a weak GC handle; the state zeroes its pointer when
// it goes away, so a kept handle reads as null afterwards.
#pragma once

class AnimationState;
struct _MonoObject;

_MonoObject* GetOrCreateStateWrapper(AnimationState* state);
