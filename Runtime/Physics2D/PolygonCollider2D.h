// Polygon colliders: closed paths of points (possibly concave, crossing or
// nested, holes by the odd rule) turned into convex pieces of at most 8
// vertices, one fixture per piece that the library can take. Pieces it would
// refuse (slivers, pieces welded to nothing) are left out with error state 2
// while the rest is built; a path whose points leave the finite range or lie
// beyond 1000000 units is left out whole. PolygonCollider2D keeps its paths
// as a Polygon2D and resets to a regular pentagon or to its sprite's outline.
#pragma once

#include "Runtime/Graphics/Sprites/Polygon2D.h"
#include "Runtime/Physics2D/Collider2D.h"

class b2PolygonShape;

class PolygonColliderBase2D : public Collider2D
{
    NUVRA_OBJECT_CLASS(PolygonColliderBase2D, Collider2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    PolygonColliderBase2D(MemoryLabel label, ObjectCreationMode mode) : Collider2D(label, mode) {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }

    virtual const Polygon2D& GetPath() const = 0;
    void Create(Rigidbody2D* ignoreRigidbody) override;

    // The convex pieces of the paths in the body's frame; empty when there
    // are none (error state 2 when some pieces were refused).
    std::vector<b2PolygonShape> DecomposePaths(const Polygon2D& paths, const Matrix4x4f& toBody);
};

class PolygonCollider2D : public PolygonColliderBase2D
{
    NUVRA_OBJECT_CLASS(PolygonCollider2D, PolygonColliderBase2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    PolygonCollider2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void ResetWithScriptCallback() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Poly, "m_Poly");
    }

    const Polygon2D& GetPath() const override { return m_Poly; }
    Polygon2D& GetPolygon() { return m_Poly; }
    // One regular polygon of n sides: the first point straight up from the
    // offset, the others clockwise.
    void CreatePrimitive(int sides, const Vector2f& scale, const Vector2f& offset);
    // Rebuilds after the paths were changed.
    void Refresh() { Recreate(true, nullptr); }

private:
    Polygon2D m_Poly;
};
