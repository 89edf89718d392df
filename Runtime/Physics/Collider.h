// Collider: the base of every 3D collider. A collider owns at most one kit
// shape, on the actor of the nearest active Rigidbody at or above its
// GameObject (a compound body) or, without one, on a static actor of its own
// in the main scene. The shape exists whenever the component is enabled on
// an active GameObject; enabling, disabling, re-parenting, a new body above
// ("ForceRecreateCollider") and layer changes re-create or update it, and
// every pose or size change reaches the kit at once.
//
// The shape's user data is the Collider; a body actor's user data is its
// Rigidbody, a static actor's is null. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Physics/PhysicsManager.h"

struct NxShapeDesc;
class NxShape;
class NxActor;
class Rigidbody;
class Transform;

class Collider : public Component
{
    NUVRA_OBJECT_CLASS(Collider, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Collider(MemoryLabel label, ObjectCreationMode mode);
    ~Collider() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Deactivate(DeactivateOperation operation) override;
    // Colliders follow their transforms.
    uint32_t GetSupportedMessages() override { return kTransformChangedInterest; }
    void SetSupportedMessages(uint32_t mask) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        if (SupportsMaterial())
            transfer.Transfer(m_Material, "m_Material", 0x800);
        transfer.Transfer(m_IsTrigger, "m_IsTrigger", 0x800);
        transfer.Transfer(m_Enabled, "m_Enabled", 0x101);
        transfer.Align();
    }

    static void InitializeClass();
    static void CleanupClass();

    bool GetEnabled() const { return m_Enabled; }
    virtual void SetEnabled(bool enabled);
    virtual bool SupportsMaterial() const { return true; }
    bool GetIsTrigger() const { return m_IsTrigger; }
    virtual void SetIsTrigger(bool trigger);
    // World box of the shape; the transform's position with no extents
    // without a shape.
    virtual void GetBounds(Vector3f& center, Vector3f& extents);
    // The texture coordinate under a ray hit of this collider with
    // barycentric (u, v) on triangle face at point (the second texture set
    // when asked for and present); (0, 0) for shapes without one.
    virtual Vector2f GetRaycastTexCoord(const Vector2f& uv, const Vector3f& point, uint32_t face,
        bool secondSet) const
    {
        (void)uv, (void)point, (void)face, (void)secondSet;
        return Vector2f(0.0f, 0.0f);
    }

    // Builds the shape (replacing any), ignoring one body when looking for
    // the owner.
    virtual void Create(Rigidbody* ignoreRigidbody) = 0;
    virtual void ScaleChanged() = 0;
    virtual void DestroyShape();
    virtual void RecreateShape();
    virtual bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out);
    virtual void TransformChanged(int mask);
    virtual void MoveShapeToTransform();
    virtual void* CreateCCDSkeleton(float scale) { (void)scale; return nullptr; }

    NxShape* CreateIfActiveAndEnabled();
    void CreateIgnoringRigidbody(Rigidbody* rigidbody);
    Rigidbody* GetAttachedRigidbody() const;
    Rigidbody* FindAttachedRigidbody(Rigidbody* ignore);
    NxShape* GetShape() const { return m_Shape; }
    // The material's kit index; 0 (the scene's default) without one.
    int GetMaterialIndex() const;
    PPtr<PhysicMaterial> GetMaterial() const { return m_Material; }
    // Stored always; the shape takes the new index at once.
    void SetMaterial(PPtr<PhysicMaterial> material);
    void UpdateAttachedRigidbodyMass();
    void UpdateCCDSkeleton();
    void ClosestPointOnBounds(const Vector3f& point, Vector3f& closest, float& sqrDistance);
    bool Raycast(const Ray& ray, float distance, RaycastHit& hit);

protected:
    // Finishes a shape the subclass described: flags, owner, layer, user
    // data; refuses an invalid descriptor with the collider's message.
    void FinishCreate(NxShapeDesc& desc, bool useMaterial, Rigidbody* ignoreRigidbody);
    // axis: the shape frame's rotation in the collider's frame.
    bool GetRelativePoseWithCenter(Transform& colliderTransform, Transform& bodyTransform, const Vector3f& center,
        Matrix4x4f& out, const Quaternionf& axis = Quaternionf::identity());
    void MoveShapeToTransformWithCenter(const Vector3f& center, const Quaternionf& axis = Quaternionf::identity());
    bool IsActiveAndEnabled();

    PPtr<PhysicMaterial> m_Material;
    NxShape* m_Shape;
    bool m_IsTrigger;
    bool m_Enabled;
};

// The texture coordinate of a hit of collider with barycentric (u, v) on face
// at point: the mesh's interpolated coordinate for a mesh collider, the
// position over the terrain for a terrain collider, else (and for null)
// (0, 0).
inline Vector2f CalculateRaycastTexCoord(const Collider* collider, const Vector2f& uv, const Vector3f& point,
    uint32_t face, bool secondSet)
{
    return collider != nullptr ? collider->GetRaycastTexCoord(uv, point, face, secondSet) : Vector2f(0.0f, 0.0f);
}
