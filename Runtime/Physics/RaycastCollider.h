// The ray collider: a thin swept capsule pointing down its transform's local
// -Y axis from its centre, as long as m_Length. It finds what lies below a
// body (a wheel's ground, a foot) without weighing anything: its shape never
// adds to its body's mass and has no continuous-collision skeleton. A
// trigger gets a radius of 0.05 so that it can overlap at all.
#pragma once

#include "Runtime/Physics/Collider.h"

#include "Runtime/Core/Math/Vector3f.h"

class RaycastCollider : public Collider
{
    NUVRA_OBJECT_CLASS(RaycastCollider, Collider)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    RaycastCollider(MemoryLabel label, ObjectCreationMode mode);

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void ResetWithScriptCallback() override;
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Align();
        transfer.Transfer(m_Center, "m_Center", 0x800);
        transfer.Transfer(m_Length, "m_Length", 0x800);
    }

    float GetLength() const { return m_Length; }
    void SetLength(float length);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    // The kit capsule's length: the stored length along the lossy y scale.
    float GetWorldLength() const;

    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void TransformChanged(int mask) override;
    void MoveShapeToTransform() override;

private:
    // The capsule's centre in the transform's frame: half its length below
    // the stored centre.
    Vector3f ShapeCenter() const;

    Vector3f m_Center;
    float m_Length;
};
