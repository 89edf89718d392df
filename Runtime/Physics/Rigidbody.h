// Rigidbody: makes its GameObject a body. It owns one dynamic kit actor, a
// compound of the solid shapes of the colliders below it that have no nearer
// body. While the GameObject is active the actor is in the main scene; while
// it is inactive it waits in the parking scene, which is never stepped, so
// velocities, mass and flags survive. Moving between the two always makes a
// new actor from the old one's body state.
//
// Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Physics/RaycastHit.h"

#include <vector>

class NxActor;

// The record the animator sends with "OnAnimatorMoveBuiltin".
struct RootMotionData
{
    Vector3f deltaPosition;
    Quaternionf targetRotation;
    float gravityWeight;
    bool didApply;
};

class Rigidbody : public Component
{
    NUVRA_OBJECT_CLASS(Rigidbody, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Rigidbody(MemoryLabel label, ObjectCreationMode mode);
    ~Rigidbody() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // A mass that is not above 1e-7 (NaN included) becomes 1e-7; other
    // stored values that are not finite take their defaults.
    void CheckConsistency() override;
    void Reset() override;
    // Bodies follow their transforms.
    uint32_t GetSupportedMessages() override { return kTransformChangedInterest; }
    void SetSupportedMessages(uint32_t mask) override;
    void Deactivate(DeactivateOperation operation) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(2);
        transfer.Transfer(m_Mass, "m_Mass", 0x800);
        transfer.Transfer(m_Drag, "m_Drag", 0x800);
        transfer.Transfer(m_AngularDrag, "m_AngularDrag", 0x800);
        transfer.Transfer(m_UseGravity, "m_UseGravity", 0x800);
        transfer.Transfer(m_IsKinematic, "m_IsKinematic");
        transfer.Transfer(m_Interpolate, "m_Interpolate");
        transfer.Align();
        transfer.Transfer(m_Constraints, "m_Constraints", 0x400001);
        transfer.Transfer(m_CollisionDetection, "m_CollisionDetection");
    }

    static void InitializeClass();
    static void CleanupClass();

    // Makes the actor in the main scene (active) or the parking scene,
    // carrying an existing actor's body state over.
    void Create(bool active);
    void ReleaseActor(bool recreateColliders);
    NxActor* GetActor() const { return m_Actor; }
    bool IsInMainScene() const { return m_InScene; }

    void SetMass(float mass);
    float GetMass() const;
    void SetDrag(float drag);
    float GetDrag() const;
    void SetAngularDrag(float drag);
    float GetAngularDrag() const;
    void SetUseGravity(bool use);
    bool GetUseGravity() const;
    void SetIsKinematic(bool kinematic);
    bool GetIsKinematic() const;
    void SetConstraints(int constraints);
    int GetConstraints() const;
    int GetStoredConstraints() const { return m_Constraints; }
    void SetCollisionDetectionMode(int mode);
    int GetCollisionDetectionMode() const { return m_CollisionDetection; }
    void SetVelocity(const Vector3f& velocity);
    Vector3f GetVelocity() const;
    void SetAngularVelocity(const Vector3f& velocity);
    Vector3f GetAngularVelocity() const;
    void SetCenterOfMass(const Vector3f& center);
    Vector3f GetCenterOfMass() const;
    Vector3f GetInertiaTensor() const;
    // Refused, with its message, unless every component is above the float
    // epsilon; the mass distribution stays as set from then on.
    void SetInertiaTensor(const Vector3f& tensor);
    void SetInertiaTensorRotation(const Quaternionf& rotation);
    Quaternionf GetInertiaTensorRotation() const;
    Vector3f GetWorldCenterOfMass() const;
    // Mass from the solid shapes' volumes at this density.
    void SetDensity(float density);
    void SetFreezeRotation(bool freeze);
    bool GetFreezeRotation() const;
    void SetDetectCollisions(bool detect);
    bool GetDetectCollisions() const;
    void SetUseConeFriction(bool use);
    bool GetUseConeFriction() const;
    void SetSolverIterationCount(int count);
    int GetSolverIterationCount() const;
    void SetSleepVelocity(float velocity);
    float GetSleepVelocity() const;
    void SetSleepAngularVelocity(float velocity);
    float GetSleepAngularVelocity() const;
    void SetMaxAngularVelocity(float velocity);
    float GetMaxAngularVelocity() const;
    // The point of the shapes' world bounds nearest to point (the centre of
    // mass without shapes), and its squared distance.
    Vector3f ClosestPointOnBounds(const Vector3f& point, float& sqrDistance) const;
    // A push away from position, falling off to nothing at radius (no
    // falloff for a radius of 0), lifted by upwardsModifier.
    void AddExplosionForce(float force, const Vector3f& position, float radius, float upwardsModifier, int mode);
    void SetPosition(const Vector3f& position);
    Vector3f GetPosition() const;
    void SetRotation(const Quaternionf& rotation);
    Quaternionf GetRotation() const;
    void MovePosition(const Vector3f& position);
    void MoveRotation(const Quaternionf& rotation);
    void AddForce(const Vector3f& force, int mode);
    void AddRelativeForce(const Vector3f& force, int mode);
    void AddTorque(const Vector3f& torque, int mode);
    void AddRelativeTorque(const Vector3f& torque, int mode);
    void AddForceAtPosition(const Vector3f& force, const Vector3f& position, int mode);
    // The body's velocity at a world point, and at a point in body space.
    Vector3f GetPointVelocity(const Vector3f& worldPoint) const;
    Vector3f GetRelativePointVelocity(const Vector3f& localPoint) const;
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool SweepTest(const Vector3f& direction, float distance, RaycastHit& hit);
    const std::vector<RaycastHit>& SweepTestAll(const Vector3f& direction, float distance);

    void UpdateMassDistribution();
    void SetPoseFromTransform();
    void TransformChanged(int mask);
    void AnimatorMove(RootMotionData& motion);
    bool GetTransformHeld() const { return m_TransformHeld != 0; }

    // 0 none, 1 interpolate, 2 extrapolate.
    uint8_t GetInterpolation() const { return m_Interpolate; }
    void SetInterpolation(uint8_t value);
    // The pose before the last step, for interpolating bodies; skip is set
    // when the body was placed directly since the last step.
    struct InterpolationState
    {
        Vector3f previousPosition = Vector3f::zero();
        Quaternionf previousRotation = Quaternionf::identity();
        int skip = 1;
    };
    InterpolationState& GetInterpolationState() { return m_InterpolationState; }
    // The hierarchy depth the step orders write-backs by (at most 63).
    int GetDepth() const { return m_Depth; }
    void UpdateDepthRegistration();

private:
    NxActor* m_Actor;
    float m_Mass;
    float m_Drag;
    float m_AngularDrag;
    bool m_InScene;
    bool m_ImplicitMassDistribution;
    bool m_UseGravity;
    bool m_IsKinematic;
    int m_Constraints;
    int m_CollisionDetection;
    int m_AppliedCollisionDetection;
    uint8_t m_Interpolate;
    int m_TransformHeld;
    int m_Depth = 0;
    InterpolationState m_InterpolationState;
};
