/*
 * Lays out rectangles in two directions. Setters, loading and parent changes run
 * UpdateRectAndNotify, which derives the rectangle and local position from the layout inputs, then
 * walks the children and sends the dimension messages. When something else moves the transform,
 * the message handler ends in TransformChanged, which turns the new local position back into an
 * anchored position. Position changes made by UpdateRect itself carry kAwokeChanged, and that bit
 * keeps the two directions from feeding each other. A reparent hook captures size and world
 * position before a parent change and restores them afterwards.
 */
#include "Runtime/UI/RectTransform.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/ScalarMath.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/RectTransformServices.h"
#include "Runtime/Graphics/Sprites/Sprite.h"
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"

#include <cmath>
#include <vector>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(RectTransform, &RectTransform::InitializeClass, nullptr, &RectTransform::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(RectTransform)

namespace RectTransformDetail
{
    void OnRectTransformChanged(void* receiver, int, MessageData& data)
    {
        // The void pointer is first cast back to Object and then down step by step, so base class
        // offsets are applied correctly.
        static_cast<RectTransform*>(static_cast<Component*>(static_cast<Object*>(receiver)))->TransformChanged(data.GetInt());
    }

    void SendDimensionsChanged(Transform& transform)
    {
        MessageData none;
        if (GameObject* gameObject = transform.GetGameObjectPtr())
            gameObject->SendMessageAny(kOnRectTransformDimensionsChange, none);
    }

    // False for null, so a missing parent and a plain Transform parent take the same path in the
    // layout.
    bool IsRect(const Transform* transform)
    {
        return transform != nullptr && transform->IsDerivedFrom(ClassID::RectTransform);
    }

    // The children of `root` whose rectangle changed are updated, each one's
    // subtree before its own message; a child whose rectangle stayed is not
    // descended into. Iterative, so deep loaded trees cannot overflow.
    void UpdateChildren(Transform& root)
    {
        struct Frame
        {
            // One level of the walk; next is the index of the child to visit when this level is on
            // top again.
            Transform* transform;
            int next;
        };
        std::vector<Frame> stack;
        stack.push_back({&root, 0});
        while (!stack.empty())
        {
            Frame& frame = stack.back();
            if (frame.next < frame.transform->GetChildrenCount())
            {
                // The index advances before the push below, because push_back may reallocate the
                // stack and leave the frame reference dangling.
                Transform* child = frame.transform->GetChild(frame.next++);
                // A child that merely moved is not pushed: its own children are laid out from its
                // pivot-relative rectangle, which is unchanged. Children that are not rect
                // transforms are skipped with their whole subtree.
                if (IsRect(child) && (static_cast<RectTransform*>(child)->UpdateRect() & RectTransform::kRectChanged))
                    stack.push_back({child, 0});
                continue;
            }
            // Copied out before the pop destroys the frame. The root gets no message here;
            // UpdateRectAndNotify sends it last.
            Transform* done = frame.transform;
            stack.pop_back();
            if (done != &root)
                SendDimensionsChanged(*done);
        }
    }

    bool IsFinite(const Vector2f& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
    // Repairs each component on its own: (NaN, 5) becomes (0, 5).
    void RepairNonFinite(Vector2f& v)
    {
        if (!std::isfinite(v.x))
            v.x = 0.0f;
        if (!std::isfinite(v.y))
            v.y = 0.0f;
    }

    // Carries a rect transform's size across a parent change in four plain floats. The casts need
    // the transform passed in to be a RectTransform. Restoring uses the stored width and height;
    // the stored x and y have no effect on the result.
    class RectTransformReparent : public IRectTransformReparent
    {
    public:
        void CaptureBeforeReparent(Transform& transform, Vector3f& worldPosition, float layoutState[4]) override
        {
            Rectf rect;
            static_cast<RectTransform&>(transform).GetRectAndPosition(worldPosition, rect);
            layoutState[0] = rect.x;
            layoutState[1] = rect.y;
            layoutState[2] = rect.width;
            layoutState[3] = rect.height;
        }
        void RestoreAfterReparent(Transform& transform, const Vector3f& worldPosition, const float layoutState[4]) override
        {
            Rectf rect;
            rect.x = layoutState[0];
            rect.y = layoutState[1];
            rect.width = layoutState[2];
            rect.height = layoutState[3];
            static_cast<RectTransform&>(transform).SetSizeAndWorldPosition(worldPosition, rect);
        }
        void SetAnchoredPositionFromLocal(Transform& transform, float x, float y) override
        {
            // The local x and y are taken directly as the anchored position, without conversion by
            // anchors or pivot.
            static_cast<RectTransform&>(transform).SetAnchoredPosition(Vector2f(x, y));
        }
    };
    RectTransformReparent g_Reparent;
}

using namespace RectTransformDetail;

void InstallRectTransformReparent() { SetRectTransformReparent(&g_Reparent); }
void UninstallRectTransformReparent()
{
    // Removes the hook only while it is still this one, so a hook installed later by other code
    // stays in place.
    if (GetRectTransformReparent() == &g_Reparent)
        SetRectTransformReparent(nullptr);
}

RectTransform::RectTransform(MemoryLabel label, ObjectCreationMode mode)
    : Transform(label, mode)
    , m_AnchorMin(0.5f, 0.5f)
    , m_AnchorMax(0.5f, 0.5f)
    , m_AnchoredPosition(0.0f, 0.0f)
    , m_SizeDelta(100.0f, 100.0f)
    , m_Pivot(0.5f, 0.5f)
{
    // Without this interest, moves made through the Transform base would not reach
    // TransformChanged and the anchored position would go stale.
    KeepTransformChangeInterest();
}

RectTransform::~RectTransform() = default;

void RectTransform::InitializeClass()
{
    // Older data stores the anchored position as "m_Position".
    if (GetFieldNameConversionRegistry() != nullptr)
        RegisterSystemFieldNameConversionsOfClass("RectTransform");
    GameObject::RegisterMessageHandler(ClassID::RectTransform, kOnTransformChanged, &OnRectTransformChanged,
        kOnTransformChanged.parameterClassID);
    InstallRectTransformReparent();
}

void RectTransform::CleanupClass() { UninstallRectTransformReparent(); }

void RectTransform::Reset()
{
    Super::Reset();
    // Written directly, not through the setters, so no layout pass or message follows from each
    // field; the rectangle follows at the next UpdateRect.
    m_AnchorMin = Vector2f(0.5f, 0.5f);
    m_AnchorMax = Vector2f(0.5f, 0.5f);
    m_AnchoredPosition = Vector2f(0.0f, 0.0f);
    m_SizeDelta = Vector2f(100.0f, 100.0f);
    m_Pivot = Vector2f(0.5f, 0.5f);
}

void RectTransform::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr)
        return;
    SpriteRenderer* renderer = static_cast<SpriteRenderer*>(gameObject->QueryComponentOfExactClass(ClassID::SpriteRenderer));
    if (renderer == nullptr)
        return;
    Sprite* sprite = renderer->GetSprite();
    if (sprite == nullptr)
    {
        SetSizeDelta(Vector2f(1.0f, 1.0f));
        return;
    }
    // A sprite rectangle of 200 x 100 pixels at 100 pixels per unit gives the size (2, 1). The
    // size delta equals the rectangle's size as long as the two anchors coincide, as they do by
    // default.
    const float unitsPerPixel = sprite->GetPixelsToUnits();
    const Vector2f size(sprite->GetRect().width / unitsPerPixel, sprite->GetRect().height / unitsPerPixel);
    SetSizeDelta(size);
    // The pivot is a fraction of the size, so a zero side would divide by zero; the pivot is then
    // left alone.
    if (size.x != 0.0f && size.y != 0.0f)
    {
        const AABB bounds = sprite->GetBounds();
        const Vector3f min = bounds.GetMin();
        // The distance from the lower left corner to the sprite's origin, as a fraction of the
        // size: min (-0.5, -0.5) with size (2, 1) gives the pivot (0.25, 0.5).
        SetPivot(Vector2f(-min.x / size.x, -min.y / size.y));
    }
}

void RectTransform::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Loaded fields bypass the setters, so the layout is computed here, before the drivers are
    // asked to re-apply.
    UpdateRectAndNotify();
    SendReapplyDrivenProperties();
}

void RectTransform::CheckConsistency()
{
    Super::CheckConsistency();
    // NaN never equals itself, so one in an input would make UpdateRect report a change on every
    // call and would spread to the children's rectangles.
    if (!IsFinite(m_AnchorMin) || !IsFinite(m_AnchorMax) || !IsFinite(m_AnchoredPosition) || !IsFinite(m_SizeDelta) ||
        !IsFinite(m_Pivot))
    {
        RepairNonFinite(m_AnchorMin);
        RepairNonFinite(m_AnchorMax);
        RepairNonFinite(m_AnchoredPosition);
        RepairNonFinite(m_SizeDelta);
        RepairNonFinite(m_Pivot);
    }
}

void RectTransform::SetSupportedMessages(uint32_t)
{
    // The mask is ignored: whatever messages the other components support, this class still has to
    // hear of transform changes.
    KeepTransformChangeInterest();
}

void RectTransform::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    // The removal is broadcast for this one kind of deactivation; the drivers are called for all
    // of them.
    if (operation == kWillDestroySingleComponentDeactivate)
    {
        MessageData none;
        BroadcastMessageToHierarchy(kOnRectTransformRemoved, none);
    }
    SendReapplyDrivenProperties();
}

Rectf RectTransform::CalculateParentSpaceRect()
{
    Rectf parent;
    Transform* father = GetParent();
    if (IsRect(father))
        parent = static_cast<RectTransform*>(father)->GetRect();
    // The parent's rectangle is relative to its pivot, so the result lies in the space local
    // positions use. Example: parent x -100 and width 200, anchors 0 and 1, size delta -20, pivot
    // 0.5, anchored position 0. The anchors fall at -100 and 100, x becomes -100 + 10 = -90 and
    // the width 200 - 20 = 180, an inset of 10 on both sides.
    const float minX = parent.x + parent.width * m_AnchorMin.x;
    const float maxX = parent.x + parent.width * m_AnchorMax.x;
    const float minY = parent.y + parent.height * m_AnchorMin.y;
    const float maxY = parent.y + parent.height * m_AnchorMax.y;
    Rectf r;
    r.x = minX + m_AnchoredPosition.x - m_SizeDelta.x * m_Pivot.x;
    r.y = minY + m_AnchoredPosition.y - m_SizeDelta.y * m_Pivot.y;
    r.width = (maxX - minX) + m_SizeDelta.x;
    r.height = (maxY - minY) + m_SizeDelta.y;
    return r;
}

Vector3f RectTransform::CalculatePivotPosition(const Rectf& r) const
{
    // With x -90, width 180 and pivot 0.5 this gives 0. Layout drives x and y alone; z keeps its
    // current value.
    return Vector3f(r.x + r.width * m_Pivot.x, r.y + r.height * m_Pivot.y, GetLocalPosition().z);
}

const Rectf& RectTransform::GetRect()
{
    // All zero serves as the mark for not yet computed, so a rectangle that really is all zero is
    // recomputed on each call. The recomputation can move the transform, and it asks the parent's
    // GetRect in turn.
    if (m_Rect.x == 0.0f && m_Rect.y == 0.0f && m_Rect.width == 0.0f && m_Rect.height == 0.0f)
        UpdateRect();
    return m_Rect;
}

int RectTransform::UpdateRect()
{
    int result = 0;
    Rectf r = CalculateParentSpaceRect();
    const Vector3f pivot = CalculatePivotPosition(r);
    const Vector3f& local = GetLocalPosition();
    if (local.x != pivot.x || local.y != pivot.y || local.z != pivot.z)
    {
        SetLocalPositionWithoutNotification(pivot);
        // The kAwokeChanged bit makes TransformChanged ignore this move; otherwise it would be
        // converted back into an anchored position.
        SendTransformChanged(kPositionChanged | kAwokeChanged);
        result |= kLocalPositionChanged;
    }
    // Storing the rectangle relative to the pivot means that a pure move leaves it equal, apart
    // from rounding, while a new size or pivot changes it.
    r.x -= pivot.x;
    r.y -= pivot.y;
    if (r.x != m_Rect.x || r.y != m_Rect.y || r.width != m_Rect.width || r.height != m_Rect.height)
    {
        m_Rect = r;
        result |= kRectChanged;
    }
    return result;
}

void RectTransform::UpdateRectAndNotify()
{
    if ((UpdateRect() & kRectChanged) == 0)
        return;
    // Descendants are updated and told first, so this object's own handlers run when the subtree
    // is already laid out.
    UpdateChildren(*this);
    SendDimensionsChanged(*this);
}

namespace RectTransformDetail
{
    bool SameApproximately(const Vector2f& a, const Vector2f& b)
    {
        return ApproximatelyEqual(a.x, b.x) && ApproximatelyEqual(a.y, b.y);
    }
}

// The member is assigned before the update because UpdateRect reads it. A value within the
// tolerance is not stored at all.
#define NUVRA_RECT_SETTER(Name, member)                  \
    void RectTransform::Name(const Vector2f& value)      \
    {                                                    \
        if (RectTransformDetail::SameApproximately(member, value)) \
            return;                                      \
        member = value;                                  \
        UpdateRectAndNotify();                           \
    }
NUVRA_RECT_SETTER(SetAnchorMin, m_AnchorMin)
NUVRA_RECT_SETTER(SetAnchorMax, m_AnchorMax)
NUVRA_RECT_SETTER(SetAnchoredPosition, m_AnchoredPosition)
NUVRA_RECT_SETTER(SetSizeDelta, m_SizeDelta)
NUVRA_RECT_SETTER(SetPivot, m_Pivot)
#undef NUVRA_RECT_SETTER

void RectTransform::GetRectAndPosition(Vector3f& position, Rectf& rect)
{
    // The rectangle comes first, since fetching it may recompute the layout and move the
    // transform.
    rect = GetRect();
    position = GetPosition();
}

void RectTransform::SetSizeAndWorldPosition(const Vector3f& position, const Rectf& rect)
{
    // Brings the cached rectangle up to date under the current parent, so the differences below
    // are measured from it.
    UpdateRect();
    // The width is the anchor span plus the size delta, so adding the difference restores it:
    // captured 100, now 150, lowers the size delta by 50.
    m_SizeDelta.x += rect.width - m_Rect.width;
    m_SizeDelta.y += rect.height - m_Rect.height;
    UpdateRect();
    const Vector3f d = position - GetPosition();
    Transform* father = GetParent();
    const Matrix4x4f m = father != nullptr ? father->GetWorldToLocalMatrix() : GetWorldToLocalMatrix();
    // A difference of positions needs just the matrix's 3 x 3 part, without translation. The z
    // result is not computed, because the anchored position has no depth.
    m_AnchoredPosition.x += m.Get(0, 0) * d.x + m.Get(0, 1) * d.y + m.Get(0, 2) * d.z;
    m_AnchoredPosition.y += m.Get(1, 0) * d.x + m.Get(1, 1) * d.y + m.Get(1, 2) * d.z;
    UpdateRectAndNotify();
}

void RectTransform::SendReapplyDrivenProperties()
{
    if (ScriptingServices* scripting = GetScriptingServices())
        scripting->InvokeEngineStaticMethod("RectTransform", "SendReapplyDrivenProperties", this);
}

void RectTransform::TransformChanged(int mask)
{
    if (mask & kParentChanged)
    {
        // Under a new parent the layout inputs stay and the rectangle is derived again from them.
        UpdateRectAndNotify();
        return;
    }
    // Of these three bits, position must be the only one set; other bits, such as rotation or
    // scale, do not matter.
    if ((mask & (kPositionChanged | kAwokeChanged | kSiblingOrderChanged)) != kPositionChanged)
        return;
    const Rectf r = CalculateParentSpaceRect();
    const Vector3f& local = GetLocalPosition();
    // Shifts the anchored position by the gap between the actual position and the laid out pivot.
    // With the pivot at 30, anchored position 4 and local x 37 the result is 37 + 4 - 30 = 11,
    // which puts the laid out pivot at 37, so UpdateRect has nothing left to move.
    SetAnchoredPosition(Vector2f(local.x + m_AnchoredPosition.x - (r.x + r.width * m_Pivot.x),
        local.y + m_AnchoredPosition.y - (r.y + r.height * m_Pivot.y)));
}
