// Lets animation curves drive the enabled state ("m_Enabled") of script
// components: the one property the animation system can bind on a
// MonoBehaviour beyond its serialized fields.
#pragma once

#include "Runtime/Core/Animation/AnimationBinding.h"

// The custom binding type of script components.
constexpr int kMonoBehaviourBindingType = 24;

class MonoBehaviourPropertyBinding : public IAnimationBinding
{
public:
    // 1 when the target behaviour is enabled, else 0.
    float GetFloatValue(const BoundCurve& bind) const override;
    // Enables the target when the value is farther from 0 than 0.001.
    void SetFloatValue(const BoundCurve& bind, float value) const override;
    void SetPPtrValue(const BoundCurve& /*bind*/, int /*instanceID*/) const override {}
    int GetPPtrValue(const BoundCurve& /*bind*/) const override { return 0; }
    // Only "m_Enabled" as a float curve.
    bool GenerateBinding(const std::string& attribute, bool pptrCurve, GenericBinding& outBinding) const override;
    int BindValue(Object& target, const GenericBinding& binding, BoundCurve& outBound) const override;
};

// Makes the one binding and registers it for the MonoBehaviour class; the
// clean-up forgets and deletes it. Called with the class's initialise and
// clean-up; repeated calls do nothing.
void InitializeMonoBehaviourAnimationBinding();
void CleanupMonoBehaviourAnimationBinding();
