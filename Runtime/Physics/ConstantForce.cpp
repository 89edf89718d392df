/*
 * Links one update node into the fixed behaviour manager and, in every FixedUpdate, hands four
 * stored vectors to the Rigidbody found on the same GameObject. The body is looked up anew each
 * time, so it may come or go while this component runs. AddToManager and RemoveFromManager link
 * and unlink the node, and the destructor unlinks it too.
 */
#include "Runtime/Physics/ConstantForce.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/Rigidbody.h"

#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS(ConstantForce)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ConstantForce)

namespace
{
    void FiniteOrZero(Vector3f& v)
    {
        // One bad component clears the whole vector: (1, NaN, 3) becomes (0, 0, 0).
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            v = Vector3f::zero();
    }
}

ConstantForce::ConstantForce(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode)
    , m_Force(Vector3f::zero())
    , m_RelativeForce(Vector3f::zero())
    , m_Torque(Vector3f::zero())
    , m_RelativeTorque(Vector3f::zero())
    , m_FixedUpdateNode(this)
{
}

ConstantForce::~ConstantForce()
{
    // A node left linked would have the manager call into a destroyed object.
    m_FixedUpdateNode.Unlink();
}

void ConstantForce::Reset()
{
    Super::Reset();
    m_Force = m_RelativeForce = m_Torque = m_RelativeTorque = Vector3f::zero();
}

void ConstantForce::CheckConsistency()
{
    Super::CheckConsistency();
    FiniteOrZero(m_Force);
    FiniteOrZero(m_RelativeForce);
    FiniteOrZero(m_Torque);
    FiniteOrZero(m_RelativeTorque);
}

void ConstantForce::FixedUpdate()
{
    Rigidbody* body = IsAttached() ? GetGameObject().QueryComponent<Rigidbody>() : nullptr;
    // A missing body is reported in every step, not once.
    if (body == nullptr)
    {
        ErrorStringObject("ConstantForce requires a Rigidbody component, but non is present.", GetInstanceID());
        return;
    }
    body->AddForce(m_Force, 0);
    body->AddRelativeForce(m_RelativeForce, 0);
    body->AddTorque(m_Torque, 0);
    body->AddRelativeTorque(m_RelativeTorque, 0);
}

void ConstantForce::AddToManager()
{
    if (FixedBehaviourManager* manager = GetFixedBehaviourManagerPtr())
        manager->AddBehaviour(m_FixedUpdateNode, 0);
}

void ConstantForce::RemoveFromManager()
{
    m_FixedUpdateNode.Unlink();
}
