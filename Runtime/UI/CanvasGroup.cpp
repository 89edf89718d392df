/*
 * Holds the alpha and input switches of a subtree and tells that subtree when they may have
 * changed. Setters, loading, a new parent and joining or leaving the manager all end in
 * NotifyGroupChanged, which broadcasts down the hierarchy. No combined alpha is stored:
 * GroupAlphaBetween multiplies it afresh from the ancestors on each call.
 */
#include "Runtime/UI/CanvasGroup.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"

#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(CanvasGroup, &CanvasGroup::InitializeClass, nullptr, &CanvasGroup::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(CanvasGroup)

namespace CanvasGroupDetail
{
    void OnGroupParentChanged(void* receiver, int, MessageData&)
    {
        // The void pointer is turned back into an Object first and then cast down, so that any
        // base-class offset is applied.
        static_cast<CanvasGroup*>(static_cast<Component*>(static_cast<Object*>(receiver)))->NotifyGroupChanged();
    }
}

CanvasGroup::CanvasGroup(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode)
    , m_Alpha(1.0f)
    , m_Interactable(true)
    , m_BlocksRaycasts(true)
    , m_IgnoreParentGroups(false)
{
}

CanvasGroup::~CanvasGroup() = default;

void CanvasGroup::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::CanvasGroup, kOnTransformParentChanged,
        &CanvasGroupDetail::OnGroupParentChanged, kOnTransformParentChanged.parameterClassID);
}

void CanvasGroup::CleanupClass() {}

void CanvasGroup::Reset()
{
    Super::Reset();
    m_Alpha = 1.0f;
    m_Interactable = true;
    m_BlocksRaycasts = true;
    m_IgnoreParentGroups = false;
}

void CanvasGroup::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Only a mode with both bit 1 and bit 4 set skips the broadcast: 5 and 7 skip it, 1 or 4 alone
    // do not.
    if ((mode & 5) != 5)
        NotifyGroupChanged();
}

void CanvasGroup::CheckConsistency()
{
    Super::CheckConsistency();
    // Tested first, because the next line would turn not-a-number into 0 and hide the group. The
    // clamp then makes 1.5 into 1 and -0.2 into 0.
    if (std::isnan(m_Alpha))
        m_Alpha = 1.0f;
    m_Alpha = m_Alpha > 0.0f ? std::fmin(m_Alpha, 1.0f) : 0.0f;
}

void CanvasGroup::AddToManager() { NotifyGroupChanged(); }
void CanvasGroup::RemoveFromManager() { NotifyGroupChanged(); }

void CanvasGroup::SetAlpha(float alpha)
{
    // An unchanged value returns early and spares the subtree a broadcast.
    if (alpha == m_Alpha)
        return;
    m_Alpha = alpha;
    NotifyGroupChanged();
}

#define NUVRA_GROUP_SWITCH(Name, member) \
    void CanvasGroup::Name(bool value)   \
    {                                    \
        if (value == member)             \
            return;                      \
        member = value;                  \
        NotifyGroupChanged();            \
    }
NUVRA_GROUP_SWITCH(SetInteractable, m_Interactable)
NUVRA_GROUP_SWITCH(SetBlocksRaycasts, m_BlocksRaycasts)
NUVRA_GROUP_SWITCH(SetIgnoreParentGroups, m_IgnoreParentGroups)
#undef NUVRA_GROUP_SWITCH

void CanvasGroup::NotifyGroupChanged()
{
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive())
        return;
    Transform* transform = gameObject->GetTransformComponent();
    if (transform == nullptr)
        return;
    MessageData none;
    transform->BroadcastMessageToHierarchy(kOnCanvasGroupChanged, none);
}

float GroupAlphaBetween(Transform* t, Transform* stop, float start)
{
    float product = 1.0f;
    for (Transform* current : AncestorsFrom<Transform>(t))
    {
        // The group on stop itself is left out. CanvasAlpha counts it in the parent canvas's own
        // stretch, so no group is multiplied twice; a null stop climbs to the top.
        if (current == stop)
            break;
        GameObject* gameObject = current->GetGameObjectPtr();
        if (gameObject == nullptr)
            continue;
        CanvasGroup* group = static_cast<CanvasGroup*>(gameObject->QueryComponentOfExactClass(ClassID::CanvasGroup));
        // A disabled group adds neither its alpha nor its switch to ignore parents.
        if (group == nullptr || !group->GetEnabled())
            continue;
        product *= group->GetAlpha();
        // Returns without start: a group of 0.5 with start 0.4 gives 0.5 here, where it would
        // otherwise give 0.2.
        if (group->GetIgnoreParentGroups())
            return product;
    }
    return start * product;
}
