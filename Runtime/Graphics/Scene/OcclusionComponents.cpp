#include "Runtime/Graphics/Scene/OcclusionComponents.h"

#include "Runtime/Core/Transfer/TransferAll.h"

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

void OcclusionPortal::SetIsOpen(bool open)
{
    // Scenes of this build carry no baked occlusion gates, so the state is
    // all there is to change.
    m_Open = open;
}
