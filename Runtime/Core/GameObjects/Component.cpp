// Component's base behaviour: the GameObject link, the name forwarded to the
// GameObject, load repair of the back-link and message forwarding.
#include "Runtime/Core/GameObjects/Component.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <cstdio>

NUVRA_IMPLEMENT_OBJECT_CLASS(Component)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Component)

Component::Component(MemoryLabel label, ObjectCreationMode mode)
    : EditorExtension(label, mode)
{
}

Component::~Component() = default;

GameObject* Component::ResolveGameObjectPtr() const
{
    return m_GameObject.Resolve();
}

const char* Component::GetName() const
{
    if (GameObject* gameObject = GetGameObjectPtr())
        return gameObject->GetName();
    return GetClassName();
}

void Component::SetName(const char* name)
{
    if (GameObject* gameObject = GetGameObjectPtr())
        gameObject->SetName(name);
}

void Component::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    m_GameObject.Resolve();
}

void Component::CheckConsistency()
{
    Super::CheckConsistency();
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || gameObject->GetComponentIndex(this) >= 0)
        return;
    char text[512];
    std::snprintf(text, sizeof(text), "CheckConsistency: GameObject does not reference component %s. Fixing.", GetClassName());
    ErrorStringObject(text, gameObject->GetInstanceID());
    // Listed without the awake and the notification of an add: the repair
    // runs before the loaded hierarchy is sound, and the loader awakes the
    // component with the rest of what it read.
    gameObject->AddComponentNoNotify(this);
    SetHideFlags(gameObject->GetHideFlags());
    gameObject->UpdateSupportedMessages();
}

void Component::SendMessageAny(const MessageIdentifier& message, MessageData& data)
{
    if (GameObject* gameObject = GetGameObjectPtr())
        gameObject->SendMessageAny(message, data);
}

uint32_t Component::GetSupportedMessages() { return 0; }
void Component::SetSupportedMessages(uint32_t) {}
void Component::WillDestroyComponent() {}
void Component::Deactivate(DeactivateOperation) {}
