// The canvas UI's part in a parent change of a RectTransform (class id 224):
// the layout state captured before the change and the anchored position
// corrected after it, so the world position stays. The canvas UI registers
// its implementation when it starts; until then the slot is null and a
// RectTransform is re-parented like a plain Transform.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"

class Transform;

class IRectTransformReparent
{
public:
    virtual ~IRectTransformReparent() = default;
    // Records the rect transform's layout state (four floats) and world position.
    virtual void CaptureBeforeReparent(Transform& rectTransform, Vector3f& worldPosition, float layoutState[4]) = 0;
    // After a parent change that keeps the world pose, corrects the size and
    // the anchored position from the captured state and ends in the rect
    // transform's own update (its position change and the dimensions message
    // where the rect changed); the parent change itself is left to SetParent.
    virtual void RestoreAfterReparent(Transform& rectTransform, const Vector3f& worldPosition, const float layoutState[4]) = 0;
    // A duplicate transform's pose was copied into the rect transform: its
    // anchored position follows the local position's x and y.
    virtual void SetAnchoredPositionFromLocal(Transform& rectTransform, float x, float y)
    {
        (void)rectTransform;
        (void)x;
        (void)y;
    }
};

namespace RectTransformServicesDetail
{
    inline IRectTransformReparent* g_RectTransformReparent = nullptr;
}

inline IRectTransformReparent* GetRectTransformReparent() { return RectTransformServicesDetail::g_RectTransformReparent; }
inline void SetRectTransformReparent(IRectTransformReparent* service) { RectTransformServicesDetail::g_RectTransformReparent = service; }
