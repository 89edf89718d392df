// PhysicsMaterial2D: the friction and bounciness a 2D collider copies into
// its fixtures when it builds them. Both are kept within 0 and 100000
// (bounciness above 1 is allowed); changing them later changes no fixture
// until its collider rebuilds.
#pragma once

#include "Runtime/Core/Objects/NamedObject.h"

class PhysicsMaterial2D : public NamedObject
{
    NUVRA_OBJECT_CLASS(PhysicsMaterial2D, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    PhysicsMaterial2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Friction, "friction", 0x800);
        transfer.Transfer(m_Bounciness, "bounciness", 0x800);
    }

    float GetFriction() const { return m_Friction; }
    void SetFriction(float value);
    float GetBounciness() const { return m_Bounciness; }
    void SetBounciness(float value);

    // The fallback when neither the collider nor the settings name a material.
    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultBounciness = 0.0f;

private:
    float m_Friction;
    float m_Bounciness;
};
