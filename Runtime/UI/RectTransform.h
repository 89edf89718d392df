// RectTransform: the transform of every canvas element. Besides the pose of
// its Transform base it lays out a rectangle inside its parent's rectangle by
// two anchors, an anchored position, a size delta and a pivot. The rectangle
// is cached relative to the pivot and kept current: whenever an input, the
// parent or the parent's rectangle changes, the rectangle and the local
// position (always the pivot point in the parent's rectangle space) are
// recomputed, the children follow, and "OnRectTransformDimensionsChange" goes
// to every GameObject whose rectangle changed. Main thread only.
#pragma once

#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Transform/Transform.h"

class RectTransform : public Transform
{
    NUVRA_OBJECT_CLASS(RectTransform, Transform)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // Bits UpdateRect answers.
    enum
    {
        kLocalPositionChanged = 1,
        kRectChanged = 2,
    };

    RectTransform(MemoryLabel label, ObjectCreationMode mode);
    ~RectTransform() override;

    static void InitializeClass();
    static void CleanupClass();

    // The Transform reset, then the five layout inputs take their defaults;
    // the cached rectangle is left as it was.
    void Reset() override;
    // Sizes the rectangle to the GameObject's sprite when it has one.
    void ResetWithScriptCallback() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Non-finite layout inputs from a file become 0.
    void CheckConsistency() override;
    void SetSupportedMessages(uint32_t mask) override;
    void Deactivate(DeactivateOperation operation) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // The cached rectangle, relative to the pivot; one that is exactly all
    // zero is recomputed first.
    const Rectf& GetRect();
    int UpdateRect();
    void UpdateRectAndNotify();

    const Vector2f& GetAnchorMin() const { return m_AnchorMin; }
    const Vector2f& GetAnchorMax() const { return m_AnchorMax; }
    const Vector2f& GetAnchoredPosition() const { return m_AnchoredPosition; }
    const Vector2f& GetSizeDelta() const { return m_SizeDelta; }
    const Vector2f& GetPivot() const { return m_Pivot; }
    // Nothing happens when both components are approximately equal to the
    // stored ones.
    void SetAnchorMin(const Vector2f& value);
    void SetAnchorMax(const Vector2f& value);
    void SetAnchoredPosition(const Vector2f& value);
    void SetSizeDelta(const Vector2f& value);
    void SetPivot(const Vector2f& value);

    // The rectangle in the parent's rectangle space (not relative to the pivot).
    Rectf CalculateParentSpaceRect();

    // Around a parent change that keeps the world position.
    void GetRectAndPosition(Vector3f& position, Rectf& rect);
    void SetSizeAndWorldPosition(const Vector3f& position, const Rectf& rect);

    // The managed drivers re-apply what they drive.
    void SendReapplyDrivenProperties();

    // The screen sizing of a canvas root: the local scale is stored and
    // classified; the canvas announces the change itself.
    void SetLocalScaleForCanvas(const Vector3f& scale)
    {
        SetLocalScaleWithoutNotification(scale);
        UpdateScaleType();
    }

    // The "OnTransformChanged" handler.
    void TransformChanged(int mask);

private:
    Vector3f CalculatePivotPosition(const Rectf& parentSpace) const;

    Rectf m_Rect;
    Vector2f m_AnchorMin;
    Vector2f m_AnchorMax;
    Vector2f m_AnchoredPosition;
    Vector2f m_SizeDelta;
    Vector2f m_Pivot;
};

template<class TransferFunction>
void RectTransform::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    constexpr MetaFlags kVectorFlags = 0x200000;
    transfer.Transfer(m_AnchorMin, "m_AnchorMin", kVectorFlags);
    transfer.Transfer(m_AnchorMax, "m_AnchorMax", kVectorFlags);
    transfer.Transfer(m_AnchoredPosition, "m_AnchoredPosition", kVectorFlags);
    transfer.Transfer(m_SizeDelta, "m_SizeDelta", kVectorFlags);
    transfer.Transfer(m_Pivot, "m_Pivot", kVectorFlags);
}

// Installs and removes the rect transform's part in Transform::SetParent.
void InstallRectTransformReparent();
void UninstallRectTransformReparent();
