// The simple 2D colliders: BoxCollider2D (an oriented rectangle),
// CircleCollider2D and EdgeCollider2D (an open polyline). Each keeps its
// shape in local space, repairs bad stored values, and builds one shape in
// the frame of the body its base chooses. A box whose corners fail the
// polygon check, and an edge left with fewer than two spaced points, build
// nothing and report error state 1; circles are clamped, never refused.
#pragma once

#include "Runtime/Physics2D/Collider2D.h"

#include <vector>

class BoxCollider2D : public Collider2D
{
    NUVRA_OBJECT_CLASS(BoxCollider2D, Collider2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    BoxCollider2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;
    void ResetWithScriptCallback() override;
    void Create(Rigidbody2D* ignoreRigidbody) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Size, "m_Size");
        transfer.Transfer(m_Center, "m_Center");
    }

    const Vector2f& GetSize() const { return m_Size; }
    void SetSize(const Vector2f& size);
    const Vector2f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector2f& center);

private:
    Vector2f m_Size;
    Vector2f m_Center;
};

class CircleCollider2D : public Collider2D
{
    NUVRA_OBJECT_CLASS(CircleCollider2D, Collider2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    CircleCollider2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;
    void ResetWithScriptCallback() override;
    void Create(Rigidbody2D* ignoreRigidbody) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Radius, "m_Radius");
        transfer.Transfer(m_Center, "m_Center");
    }

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    const Vector2f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector2f& center);

private:
    float m_Radius;
    Vector2f m_Center;
};

class EdgeCollider2D : public Collider2D
{
    NUVRA_OBJECT_CLASS(EdgeCollider2D, Collider2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    EdgeCollider2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void ResetWithScriptCallback() override;
    void Create(Rigidbody2D* ignoreRigidbody) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Points, "m_Points");
    }

    const std::vector<Vector2f>& GetPoints() const { return m_Points; }
    // Fewer than two points are refused (false).
    bool SetPoints(const Vector2f* points, int count);

private:
    std::vector<Vector2f> m_Points;
};
