// The occlusion-culling components of a scene: an area marks a box (centre
// and size in local space) where cameras may stand, a portal a gate that
// closed hides what lies behind it. Both are read by the occlusion data of a
// scene when it is baked and loaded; a portal's open state can change at run
// time. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/Vector3f.h"

class OcclusionArea : public Component
{
    NUVRA_OBJECT_CLASS(OcclusionArea, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    OcclusionArea(MemoryLabel label, ObjectCreationMode mode);
    ~OcclusionArea() override = default;

    void Reset() override;

    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center) { m_Center = center; }
    const Vector3f& GetSize() const { return m_Size; }
    void SetSize(const Vector3f& size) { m_Size = size; }
    bool IsViewVolume() const { return m_IsViewVolume; }

    static void InitializeClass() {}
    static void CleanupClass() {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    Vector3f m_Size{1.0f, 1.0f, 1.0f};
    Vector3f m_Center{0.0f, 0.0f, 0.0f};
    bool m_IsViewVolume = true;
};

class OcclusionPortal : public Component
{
    NUVRA_OBJECT_CLASS(OcclusionPortal, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    OcclusionPortal(MemoryLabel label, ObjectCreationMode mode);
    ~OcclusionPortal() override = default;

    void Reset() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // A deactivated portal never blocks the view: its gate opens.
    void Deactivate(DeactivateOperation operation) override;

    bool GetIsOpen() const { return m_Open; }
    // Stores the state; the scene's occlusion data opens or closes the gate
    // of this portal when it has one.
    void SetIsOpen(bool open);
    // Open unless stored closed while its game object is active.
    bool IsOpenForCulling() const;
    const Vector3f& GetCenter() const { return m_Center; }
    const Vector3f& GetSize() const { return m_Size; }
    // The gate of the scene's occlusion data (-1: none).
    int GetPortalIndex() const { return m_PortalIndex; }
    void SetPortalIndex(int index) { m_PortalIndex = index; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void ApplyGateState();

    Vector3f m_Center{0.0f, 0.0f, 0.0f};
    Vector3f m_Size{1.0f, 1.0f, 1.0f};
    int m_PortalIndex = -1;
    bool m_Open = true;
};

template<class TransferFunction>
void OcclusionArea::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Size, "m_Size");
    transfer.Transfer(m_Center, "m_Center");
    transfer.Transfer(m_IsViewVolume, "m_IsViewVolume");
    transfer.Align();
}

template<class TransferFunction>
void OcclusionPortal::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Open, "m_Open");
    transfer.Align();
    transfer.Transfer(m_Center, "m_Center");
    transfer.Transfer(m_Size, "m_Size");
}
