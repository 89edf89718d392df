// ConstantForce: pushes the rigid body of its GameObject in every fixed
// step, before the physics step, with a force and a torque in world axes
// and a force and a torque in the body's own axes.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/Math/Vector3f.h"

class ConstantForce : public Behaviour
{
    NUVRA_OBJECT_CLASS(ConstantForce, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    ConstantForce(MemoryLabel label, ObjectCreationMode mode);
    ~ConstantForce() override;

    void Reset() override;
    // Vectors from files that are not finite become 0: they would only be
    // refused by the kit in every step.
    void CheckConsistency() override;
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Force, "m_Force");
        transfer.Transfer(m_RelativeForce, "m_RelativeForce");
        transfer.Transfer(m_Torque, "m_Torque");
        transfer.Transfer(m_RelativeTorque, "m_RelativeTorque");
    }

    Vector3f m_Force;
    Vector3f m_RelativeForce;
    Vector3f m_Torque;
    Vector3f m_RelativeTorque;

private:
    BehaviourUpdateNode m_FixedUpdateNode;
};
