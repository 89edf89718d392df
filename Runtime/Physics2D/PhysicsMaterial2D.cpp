/*
 * Gives a 2D material its default friction and bounciness and keeps both in range through one
 * clamp shared by the setters and the consistency check.
 */
#include "Runtime/Physics2D/PhysicsMaterial2D.h"

#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS(PhysicsMaterial2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(PhysicsMaterial2D)

namespace
{
    // Below 0 gives 0, anything else at most 100000; not a number gives 0.
    float ClampMaterialValue(float value) { return value >= 0.0f ? std::min(value, 100000.0f) : 0.0f; }
}

PhysicsMaterial2D::PhysicsMaterial2D(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_Friction(kDefaultFriction), m_Bounciness(kDefaultBounciness)
{
}

void PhysicsMaterial2D::Reset()
{
    Super::Reset();
    m_Friction = kDefaultFriction;
    m_Bounciness = kDefaultBounciness;
}

void PhysicsMaterial2D::CheckConsistency()
{
    // Transfer writes the fields past the setters, so stored values are clamped here: -1 becomes 0
    // and 250000 becomes 100000.
    Super::CheckConsistency();
    m_Friction = ClampMaterialValue(m_Friction);
    m_Bounciness = ClampMaterialValue(m_Bounciness);
}

void PhysicsMaterial2D::SetFriction(float value) { m_Friction = ClampMaterialValue(value); }
void PhysicsMaterial2D::SetBounciness(float value) { m_Bounciness = ClampMaterialValue(value); }
