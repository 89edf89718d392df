// The animation binding of script components' enabled state. See
// ScriptFieldAnimationBinding.h.
#include "Runtime/Mono/ScriptFieldAnimationBinding.h"

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"

namespace ScriptFieldAnimationBindingDetail
{
    // Null means not registered. Both functions below test this pointer, so a second initialise or
    // clean-up in a row returns early.
    MonoBehaviourPropertyBinding* g_Binding = nullptr;

    // The checked cast gives null for a missing target or one that is no Behaviour; a read then
    // yields 0 and a write does nothing.
    Behaviour* TargetBehaviour(const BoundCurve& bind)
    {
        Object* target = bind.targetObject;
        return target != nullptr && target->IsDerivedFrom(ClassID::Behaviour) ? static_cast<Behaviour*>(target) : nullptr;
    }
}

float MonoBehaviourPropertyBinding::GetFloatValue(const BoundCurve& bind) const
{
    Behaviour* behaviour = ScriptFieldAnimationBindingDetail::TargetBehaviour(bind);
    return behaviour != nullptr && behaviour->GetEnabled() ? 1.0f : 0.0f;
}

void MonoBehaviourPropertyBinding::SetFloatValue(const BoundCurve& bind, float value) const
{
    // The sign does not matter: -0.5 enables just as 0.5 does, while 0.0005 disables. NaN fails
    // both comparisons and so disables too.
    if (Behaviour* behaviour = ScriptFieldAnimationBindingDetail::TargetBehaviour(bind))
        behaviour->SetEnabled(value > 0.001f || value < -0.001f);
}

// The return value alone carries the answer; outBinding stays as the caller left it.
bool MonoBehaviourPropertyBinding::GenerateBinding(const std::string& attribute, bool pptrCurve, GenericBinding& /*outBinding*/) const
{
    return attribute == "m_Enabled" && !pptrCurve;
}

int MonoBehaviourPropertyBinding::BindValue(Object& /*target*/, const GenericBinding& /*binding*/, BoundCurve& /*outBound*/) const
{
    return kAnimationBindTypeBool;
}

void InitializeMonoBehaviourAnimationBinding()
{
    using namespace ScriptFieldAnimationBindingDetail;
    if (g_Binding != nullptr)
        return;
    g_Binding = NUVRA_NEW(MonoBehaviourPropertyBinding, kMemMono)();
    RegisterIAnimationBinding(ClassID::MonoBehaviour, kMonoBehaviourBindingType, g_Binding);
}

void CleanupMonoBehaviourAnimationBinding()
{
    using namespace ScriptFieldAnimationBindingDetail;
    if (g_Binding == nullptr)
        return;
    // The registration is replaced with null before the delete, so that the animation system is
    // not left holding a pointer to a dead binding.
    RegisterIAnimationBinding(ClassID::MonoBehaviour, kMonoBehaviourBindingType, nullptr);
    NUVRA_DELETE(g_Binding, kMemMono);
    g_Binding = nullptr;
}
