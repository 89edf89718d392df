// Collider2D: the base of the 2D colliders. A collider owns the library
// fixtures of its shape, all on one body: the body of the nearest
// Rigidbody2D at or above its game object that has one, or else the world's
// static ground body, with the shapes in world coordinates (the toolkit's
// widget colliders live there). Fixtures exist while the game object is
// active, the component enabled and the last build succeeded; every change
// of the transform, the trigger flag or the owning body rebuilds them all.
// Each fixture carries the collider as user data, its material's friction
// and bounciness (else the settings' default material, else 0.4 and 0),
// density 1 and the trigger flag as its sensor flag. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Physics2D/PhysicsMaterial2D.h"

#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;
class Rigidbody2D;

class Collider2D : public Behaviour
{
    NUVRA_OBJECT_CLASS(Collider2D, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // What the last build left: no error, no buildable shape (no fixture),
    // or some convex pieces of a polygon left out.
    enum ErrorState
    {
        kNoError = 0,
        kShapeInvalid = 1,
        kSomePiecesInvalid = 2,
    };

    Collider2D(MemoryLabel label, ObjectCreationMode mode);
    ~Collider2D() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void Deactivate(DeactivateOperation operation) override;
    void AddToManager() override;
    void RemoveFromManager() override;
    uint32_t GetSupportedMessages() override { return kTransformChangedInterest; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Material, "m_Material");
        transfer.Transfer(m_IsTrigger, "m_IsTrigger");
        transfer.Align();
    }

    static void InitializeClass();
    static void CleanupClass();

    // Builds the shapes (the subclass) and hands them to CreateFixtures.
    virtual void Create(Rigidbody2D* ignoreRigidbody) = 0;
    void Recreate(bool wakeContacts, Rigidbody2D* ignoreRigidbody);
    void DestroyFixtures(bool wakeContacts);
    // One fixture per shape of the list, or one from the definition's own
    // shape without a list.
    void CreateFixtures(b2FixtureDef& def, b2Body* body, const std::vector<const b2Shape*>* shapes);
    // The body for new fixtures and the matrix from the collider's local
    // space into that body's frame.
    b2Body* GetAttachedBody(Rigidbody2D* ignoreRigidbody, Matrix4x4f& toBody);

    bool GetIsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    PPtr<PhysicsMaterial2D> GetMaterial() const { return m_Material; }
    void SetMaterial(PPtr<PhysicsMaterial2D> material) { m_Material = material; }
    // The Rigidbody2D whose body holds the fixtures; null on the ground body
    // or without fixtures.
    Rigidbody2D* GetAttachedRigidbody() const;
    bool OverlapPoint(const Vector2f& point);
    void GetBounds(Vector3f& center, Vector3f& extents);
    void RefilterFixtures();
    void TransformChanged(int mask);

    int GetErrorState() const { return m_ErrorState; }
    int GetShapeCount() const { return int(m_Fixtures.size()); }
    const std::vector<b2Fixture*>& GetFixtures() const { return m_Fixtures; }
    bool IsActiveAndEnabled();

protected:
    // A local point (z 0) through the frame matrix, z dropped.
    static Vector2f TransformPoint2D(const Matrix4x4f& m, const Vector2f& p);

    PPtr<PhysicsMaterial2D> m_Material;
    bool m_IsTrigger;
    int m_ErrorState;
    std::vector<b2Fixture*> m_Fixtures;
};
