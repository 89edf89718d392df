// BoxCollider and SphereCollider: the primitive colliders of the UI and of
// most game objects. Each keeps a local centre and a local size (box) or
// radius (sphere), builds a kit box or sphere scaled by the GameObject's
// lossy world scale, keeps the shape at the centre point and answers a small
// continuous-collision skeleton.
#pragma once

#include "Runtime/Physics/Collider.h"

class BoxCollider : public Collider
{
    NUVRA_OBJECT_CLASS(BoxCollider, Collider)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    BoxCollider(MemoryLabel label, ObjectCreationMode mode);

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    // With local bounds of a renderer or mesh: size twice their extents,
    // centre theirs.
    void ResetWithScriptCallback() override;
    // Sizes that are not finite become the defaults (the shape would be
    // refused anyway).
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(2);
        transfer.Align();
        transfer.Transfer(m_Size, "m_Size", 0x800);
        transfer.Transfer(m_Center, "m_Center");
    }

    const Vector3f& GetSize() const { return m_Size; }
    void SetSize(const Vector3f& size);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    // |0.5 size * lossy scale| per axis.
    Vector3f GetWorldExtents() const;

    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void TransformChanged(int mask) override;
    void MoveShapeToTransform() override;
    void* CreateCCDSkeleton(float scale) override;

private:
    Vector3f m_Center;
    Vector3f m_Size;
};

class SphereCollider : public Collider
{
    NUVRA_OBJECT_CLASS(SphereCollider, Collider)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    SphereCollider(MemoryLabel label, ObjectCreationMode mode);

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void ResetWithScriptCallback() override;
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(2);
        transfer.Align();
        transfer.Transfer(m_Radius, "m_Radius", 0x800);
        transfer.Transfer(m_Center, "m_Center");
    }

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    // max(1e-5, |radius * largest |scale| axis|).
    float GetWorldRadius() const;

    void GetBounds(Vector3f& center, Vector3f& extents) override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void TransformChanged(int mask) override;
    void MoveShapeToTransform() override;
    void* CreateCCDSkeleton(float scale) override;

private:
    float m_Radius;
    Vector3f m_Center;
};

// A solid capsule along one local axis (0 X, 1 Y, 2 Z; other values Y).
// World sizes: x and z of the lossy scale scale the radius and y the
// height, whatever the axis; the kit's height is the cylinder between the
// two hemisphere centres.
class CapsuleCollider : public Collider
{
    NUVRA_OBJECT_CLASS(CapsuleCollider, Collider)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    CapsuleCollider(MemoryLabel label, ObjectCreationMode mode);

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void ResetWithScriptCallback() override;
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Align();
        transfer.Transfer(m_Radius, "m_Radius", 0x800);
        transfer.Transfer(m_Height, "m_Height", 0x800);
        transfer.Transfer(m_Direction, "m_Direction");
        transfer.Transfer(m_Center, "m_Center");
    }

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return m_Height; }
    void SetHeight(float height);
    int GetDirection() const { return m_Direction; }
    void SetDirection(int direction);
    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    float GetWorldRadius() const;
    float GetWorldHeight() const;

    void GetBounds(Vector3f& center, Vector3f& extents) override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void TransformChanged(int mask) override;
    void MoveShapeToTransform() override;
    void* CreateCCDSkeleton(float scale) override;

private:
    // The rotation that turns the kit's capsule axis (local Y) onto the
    // collider's axis.
    Quaternionf AxisRotation() const;

    float m_Radius;
    float m_Height;
    int m_Direction;
    Vector3f m_Center;
};
