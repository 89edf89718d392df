/*
 * Keeps a portal's stored open state and the matching gate in the scene's occlusion data in step.
 * Loading and SetIsOpen both go through ApplyGateState, which combines the stored state with the
 * game object's activity. Areas only hold data here.
 */
#include "Runtime/Graphics/Scene/OcclusionComponents.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Graphics/Scene/Scene.h"

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(OcclusionArea, &OcclusionArea::InitializeClass, nullptr, &OcclusionArea::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(OcclusionArea)
NUVRA_IMPLEMENT_OBJECT_CLASS(OcclusionPortal)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(OcclusionPortal)

OcclusionArea::OcclusionArea(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}

void OcclusionArea::Reset()
{
    Super::Reset();
    m_Size = Vector3f(1.0f, 1.0f, 1.0f);
    m_Center = Vector3f(0.0f, 0.0f, 0.0f);
    m_IsViewVolume = true;
}

OcclusionPortal::OcclusionPortal(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}

void OcclusionPortal::Reset()
{
    Super::Reset();
    m_Open = true;
}

void OcclusionPortal::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    ApplyGateState();
}

// Opens the gate directly, whatever m_Open says. m_Open itself is kept, so a later ApplyGateState
// can close the gate again.
void OcclusionPortal::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    if (m_PortalIndex != -1)
        GetScene().SetPortalOpen(m_PortalIndex, true);
}

// A portal without a game object also counts as open, so a stored closed state takes effect only
// on an active object.
bool OcclusionPortal::IsOpenForCulling() const
{
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject == nullptr || !gameObject->IsActive() || m_Open;
}

void OcclusionPortal::SetIsOpen(bool open)
{
    m_Open = open;
    ApplyGateState();
}

void OcclusionPortal::ApplyGateState()
{
    // Without a gate (no occlusion data, or none for this portal) the state
    // is all there is to change.
    if (m_PortalIndex != -1)
        GetScene().SetPortalOpen(m_PortalIndex, IsOpenForCulling());
}
