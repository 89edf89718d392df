// Posing a game object's hierarchy as a clip stands at one time, without an
// Animation component or a running controller.
#pragma once

class AnimationClip;
class GameObject;

// Through the object's Animator when it has one that samples the clip (at
// the unwrapped time); otherwise every curve of two or more keys is bound
// below the object afresh and written at the wrapped time. Object-reference
// curves are not sampled.
void SampleAnimation(GameObject& gameObject, AnimationClip& clip, float time, int wrapMode);
