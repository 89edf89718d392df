// Rigidbody2D: gives its game object a simulated body in the one 2D world, a
// dynamic or kinematic body at the transform's 2D pose. The body's mass is
// always m_Mass; the shapes of its colliders (triggers left out) only set
// the distribution of the mass. It carries every collider at or below its
// game object until a nearer Rigidbody2D takes them, follows transform
// changes made by scripts, and keeps the motion state the manager's step and
// interpolation read: poses, kinematic moves pending for the next step and
// the velocities they hold back. Angles are degrees here and radians inside
// the library. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Physics2D/Physics2DManager.h"

class b2Body;
class GameObject;

struct RootMotionData;

class Rigidbody2D : public Component
{
    NUVRA_OBJECT_CLASS(Rigidbody2D, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum Interpolation : uint8_t { kNoInterpolation = 0, kInterpolate = 1, kExtrapolate = 2 };
    enum SleepingMode : uint8_t { kNeverSleep = 0, kStartAwake = 1, kStartAsleep = 2 };

    // The motion state the manager's step and interpolation share.
    struct SyncRecord
    {
        Physics2DLink link;
        Vector3f previousPosition = Vector3f::zero();
        Quaternionf previousRotation = Quaternionf::identity();
        Vector3f lastPosition = Vector3f::zero();
        Quaternionf lastRotation = Quaternionf::identity();
        Vector3f currentPosition = Vector3f::zero();
        Quaternionf currentRotation = Quaternionf::identity();
        Vector2f savedVelocity = Vector2f(0.0f, 0.0f);
        float savedAngularVelocity = 0.0f;
        bool writingTransform = false;
        bool hasPreviousPose = false;
        bool movePositionPending = false;
        bool moveRotationPending = false;
    };

    Rigidbody2D(MemoryLabel label, ObjectCreationMode mode);
    ~Rigidbody2D() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;
    void Reset() override;
    void Deactivate(DeactivateOperation operation) override;
    uint32_t GetSupportedMessages() override { return kTransformChangedInterest; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Mass, "m_Mass");
        transfer.Transfer(m_LinearDrag, "m_LinearDrag");
        transfer.Transfer(m_AngularDrag, "m_AngularDrag");
        transfer.Transfer(m_GravityScale, "m_GravityScale");
        transfer.Transfer(m_FixedAngle, "m_FixedAngle");
        transfer.Transfer(m_IsKinematic, "m_IsKinematic");
        transfer.Transfer(m_Interpolate, "m_Interpolate");
        transfer.Transfer(m_SleepingMode, "m_SleepingMode");
        transfer.Transfer(m_CollisionDetection, "m_CollisionDetection");
        transfer.Align();
    }

    static void InitializeClass();
    static void CleanupClass();

    void CreateBody();
    b2Body* GetBody() const { return m_Body; }
    // The body's mass, centre and inertia from its fixtures and the settings.
    void ApplyMassRule();

    float GetMass() const { return m_Mass; }
    void SetMass(float mass);
    float GetLinearDrag() const { return m_LinearDrag; }
    void SetLinearDrag(float drag);
    float GetAngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    float GetGravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    bool GetIsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);
    bool GetFixedAngle() const { return m_FixedAngle; }
    void SetFixedAngle(bool fixed);
    int GetInterpolation() const { return m_Interpolate; }
    void SetInterpolation(int mode);
    int GetSleepingMode() const { return m_SleepingMode; }
    void SetSleepingMode(int mode);
    int GetCollisionDetection() const { return m_CollisionDetection; }
    void SetCollisionDetection(int mode);

    Vector2f GetPosition() const;
    void SetPosition(const Vector2f& position);
    float GetRotation() const;
    void SetRotation(float degrees);
    Vector2f GetVelocity() const;
    void SetVelocity(const Vector2f& velocity);
    float GetAngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GetInertia() const;
    void SetInertia(float inertia);
    Vector2f GetCenterOfMass() const;
    void SetCenterOfMass(const Vector2f& center);

    bool IsSleeping() const;
    void SetSleeping(bool sleeping);
    bool IsBodyActive() const;
    bool IsSimulated() const { return IsBodyActive(); }
    void SetSimulated(bool simulated);

    // mode 0 force, 1 impulse.
    void AddForce(const Vector2f& force, int mode);
    void AddTorque(float torque, int mode);
    // A world force at a world point: it also turns the body.
    void AddForceAtPosition(const Vector2f& force, const Vector2f& point, int mode);
    // A force given in the body's own frame, applied at its centre of mass.
    void AddRelativeForce(const Vector2f& force, int mode);

    // Conversions between world space and the body's own frame, and the
    // velocity of the body's material at a point; (0, 0) without a body.
    Vector2f GetWorldCenterOfMass() const;
    Vector2f GetPoint(const Vector2f& worldPoint) const;
    Vector2f GetRelativePoint(const Vector2f& localPoint) const;
    Vector2f GetVector(const Vector2f& worldVector) const;
    Vector2f GetRelativeVector(const Vector2f& localVector) const;
    Vector2f GetPointVelocity(const Vector2f& worldPoint) const;
    Vector2f GetRelativePointVelocity(const Vector2f& localPoint) const;

    void MovePosition(const Vector2f& target);
    // Radians; the body turns the short way round.
    void MoveRotation(float targetRadians);
    void FinishMovePosition();
    void FinishMoveRotation();
    void SavePreviousPose();
    void ResetInvalidPose();
    // The animator's root motion for this frame: a kinematic body is moved
    // by it, a dynamic one takes it as its velocity (blended with gravity by
    // the record's weight) and turns towards its rotation.
    void ApplyRootMotion(RootMotionData& motion);
    void TransformChanged(int mask);
    // Rebuilds the enabled colliders at and below the game object.
    void RecreateColliders();

    SyncRecord& GetSyncRecord() { return m_Sync; }
    Physics2DLink& GetDepthLink() { return m_DepthLink; }

private:
    bool IsStaticBody() const;

    float m_Mass;
    float m_LinearDrag;
    float m_AngularDrag;
    float m_GravityScale;
    bool m_FixedAngle;
    bool m_IsKinematic;
    uint8_t m_Interpolate;
    uint8_t m_SleepingMode;
    uint8_t m_CollisionDetection;
    bool m_HasCustomCenter;
    bool m_HasCustomInertia;
    Vector2f m_CustomCenter;
    float m_CustomInertia;
    b2Body* m_Body;
    Physics2DLink m_DepthLink;
    SyncRecord m_Sync;
};

// The active Rigidbody2D (exactly that class, not the ignored one) on the
// game object or its nearest ancestor; a body is not required.
Rigidbody2D* FindAttachedRigidbody2D(GameObject& gameObject, const Rigidbody2D* ignore);
