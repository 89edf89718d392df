// CharacterController: an upright capsule moved by explicit displacements
// from scripts (Move, SimpleMove) rather than by forces. It drives one kit
// controller on its own kinematic actor; the kit sweeps, slides and steps,
// and every surface touched during a move is told to the GameObject as
// "OnControllerColliderHit". The transform follows the controller; moving
// the transform from outside teleports it. Main thread only.
#pragma once

#include "Runtime/Physics/Collider.h"

class NxController;
struct RootMotionData;

class CharacterController : public Collider
{
    NUVRA_OBJECT_CLASS(CharacterController, Collider)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    CharacterController(MemoryLabel label, ObjectCreationMode mode);
    ~CharacterController() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void ResetWithScriptCallback() override;

    // Only the component part is stored: no material, trigger or enabled flag.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Component::Transfer(transfer);
        transfer.Transfer(m_Height, "m_Height", 0x800);
        transfer.Transfer(m_Radius, "m_Radius", 0x800);
        transfer.Transfer(m_SlopeLimit, "m_SlopeLimit", 0x800);
        transfer.Transfer(m_StepOffset, "m_StepOffset", 0x800);
        transfer.Transfer(m_SkinWidth, "m_SkinWidth", 0x800);
        transfer.Transfer(m_MinMoveDistance, "m_MinMoveDistance");
        transfer.Transfer(m_Center, "m_Center");
    }

    static void InitializeClass();
    static void CleanupClass();

    int Move(const Vector3f& displacement);
    bool SimpleMove(const Vector3f& speed);
    // The animator's root motion; sets the record's applied flag.
    void ApplyAnimatorMove(RootMotionData& motion);
    bool IsGrounded() const { return (m_CollisionFlags & 4) != 0; }
    const Vector3f& GetVelocity() const { return m_Velocity; }
    int GetCollisionFlags() const { return m_CollisionFlags; }
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return m_Height; }
    void SetHeight(float height);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    float GetSlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees);
    float GetStepOffset() const { return m_StepOffset; }
    void SetStepOffset(float offset);
    bool GetDetectCollisions() const { return m_DetectCollisions; }
    void SetDetectCollisions(bool detect);
    float GetFallSpeed() const { return m_FallSpeed; }
    NxController* GetController() const { return m_Controller; }
    // Kit radius and height from the lossy scale.
    void GetScaledRadiusAndHeight(float& radius, float& height) const;

    bool SupportsMaterial() const override { return false; }
    void SetIsTrigger(bool trigger) override;
    void GetBounds(Vector3f& center, Vector3f& extents) override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    void DestroyShape() override;
    void TransformChanged(int mask) override;
    // Drops the controller without releasing it (its manager went first).
    void ForgetController();

private:
    Vector3f WorldCenter() const;

    NxController* m_Controller;
    float m_MinMoveDistance;
    float m_SkinWidth;
    float m_SlopeLimit;
    float m_StepOffset;
    float m_Height;
    float m_Radius;
    Vector3f m_Center;
    bool m_DetectCollisions;
    float m_FallSpeed;
    Vector3f m_Velocity;
    Vector3f m_GroundedSpeed;
    int m_CollisionFlags;
};

// The controller manager's lifetime, from physics start-up to shutdown.
void CreateControllerManager();
void DestroyControllerManager();
