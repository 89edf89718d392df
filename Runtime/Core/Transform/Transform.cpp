// Transform's hierarchy: construction and reset, parenting and sibling order,
// change notifications, load repair, look-up by name and path. The world-space
// half is in TransformSpaces.cpp.
#include "Runtime/Core/Transform/Transform.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/RectTransformServices.h"
#include "Runtime/Core/Transform/TransformWalkStack.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <cmath>
#include <cstring>

// Keeps a tree whose links are stored twice, as m_Father in the child and as an entry in the
// parent's m_Children, and the operations here move or repair both sides. Changes are announced by
// SendTransformChanged, which walks the subtree, drops cached world matrices and hands each
// transform's mask down to its children. Bits can also wait in m_PendingChangeMask until the next
// notification or SendPendingChanges picks them up. Subtree walks use an explicit stack instead of
// recursion, so a deep hierarchy does not use up the call stack. Walks towards the root rely on a
// parent chain without loops, which is why SetParent refuses loops and CutParentCycle removes
// those found in data.
NUVRA_IMPLEMENT_OBJECT_CLASS(Transform)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Transform)

namespace TransformHierarchyDetail
{
    // One level of a depth-first walk: the transform, the index of the next
    // child to visit and the mask its children receive.
    struct WalkFrame
    {
        Transform* transform;
        int nextChild;
        int mask;
    };

    // Hierarchy errors are reported without a source file, under fixed line
    // numbers, as log readers expect them.
    void ReportHierarchyError(const char* text, int line, int contextInstanceID)
    {
        ReportLogMessage(text, 0, "", line, kLogModeError, contextInstanceID, 0);
    }

    // A resolved link is compared by pointer and an unresolved one by instance id, so searching a
    // child list does not require its entries to be resolved.
    bool LinksTo(const Transform::TransformLink& link, const Transform* transform)
    {
        if (const Transform* resolved = link.GetIfResolved())
            return resolved == transform;
        return !link.IsNull() && link.GetInstanceID() == transform->GetInstanceID();
    }

    // The next child of the frame on top of the stack, skipping slots that
    // name nothing; null when the frame is done (and popped).
    Transform* NextChild(TransformWalkStack<WalkFrame>& stack, int& mask)
    {
        while (!stack.Empty())
        {
            WalkFrame& frame = stack.Top();
            // The count is read again on each step because message handlers run between steps and
            // may change the child list.
            if (frame.nextChild >= frame.transform->GetChildrenCount())
            {
                stack.Pop();
                continue;
            }
            mask = frame.mask;
            // The index advances before the child is returned, so when the child's own frame is
            // done the walk resumes with its next sibling.
            if (Transform* child = frame.transform->GetChild(frame.nextChild++))
                return child;
        }
        return nullptr;
    }

    // Calls visit on transform and, depth first in sibling order, on every
    // descendant; visit returns false to skip a transform's children.
    template<class Visit>
    void VisitSubtree(Transform& root, Visit visit)
    {
        if (!visit(root))
            return;
        TransformWalkStack<WalkFrame> stack;
        stack.Push({&root, 0, 0});
        int unusedMask = 0;
        while (Transform* child = NextChild(stack, unusedMask))
            if (visit(*child))
                stack.Push({child, 0, 0});
    }

    void SendToGameObject(Transform& transform, const MessageIdentifier& message)
    {
        if (GameObject* gameObject = transform.GetGameObjectPtr())
        {
            MessageData data;
            gameObject->SendMessageAny(message, data);
        }
    }

    int g_FindByPathDepth = 0;
    // The guard counts before the test, so 2000 nested calls are served and the 2001st returns
    // null. The counter is shared by all transforms because a path can jump to another hierarchy
    // through a leading slash.
    constexpr int kMaxFindByPathDepth = 2000;

    // Raises the process-wide look-up depth for one FindByPath frame.
    struct FindByPathDepthGuard
    {
        FindByPathDepthGuard() { ++g_FindByPathDepth; }
        ~FindByPathDepthGuard() { --g_FindByPathDepth; }
    };

    bool NameEquals(const char* name, const char* segment, size_t length)
    {
        // For the path "Arm/Hand" and length 3, "Arm" matches, while "Armor" passes strncmp but
        // fails on its fourth character. A shorter name such as "Ar" already differs at its
        // terminator, so name[length] is not read past the end.
        return std::strncmp(name, segment, length) == 0 && name[length] == '\0';
    }
}

using namespace TransformHierarchyDetail;

// The scale is zero until Reset sets it to one or other values are filled in. The full pending
// mask makes the first notification report position, rotation and scale, whatever mask its caller
// passes.
Transform::Transform(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
    , m_LocalRotation(Quaternionf::identity())
    , m_LocalPosition(Vector3f::zero())
    , m_LocalScale(Vector3f::zero())
    , m_CachedTransformType(0)
    , m_WorldCacheValid(false)
    , m_HasChanged(false)
    , m_PendingChangeMask(kPositionRotationAndScaleChanged)
    , m_ScaleType(0)
    , m_ChangeInterest(0)
{
    m_CachedWorldMatrix.SetIdentity();
}

Transform::~Transform() = default;

void Transform::Reset()
{
    Super::Reset();
    m_LocalRotation = Quaternionf::identity();
    m_LocalPosition = Vector3f::zero();
    m_LocalScale = Vector3f::one();
    // The scale type is derived from the scale, so it is recomputed after the scale is set and
    // before any handler can run.
    UpdateScaleType();
    m_WorldCacheValid = false;
    m_HasChanged = true;
    if (IsAttached())
        SendTransformChanged(kPositionRotationAndScaleChanged);
}

void Transform::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    MarkChangedRecursively();
    // After a load from a file no message goes out here: the caches are only marked stale, and the
    // pending mask stays for SendPendingChanges or the next notification.
    if ((mode & kAwakeLoadedFromFile) == 0)
    {
        UpdateScaleType();
        SendTransformChanged(kPositionRotationAndScaleChanged | kAwokeChanged);
    }
}

void Transform::CheckConsistency()
{
    Super::CheckConsistency();

    float* values[] = {&m_LocalRotation.x, &m_LocalRotation.y, &m_LocalRotation.z, &m_LocalRotation.w,
        &m_LocalPosition.x, &m_LocalPosition.y, &m_LocalPosition.z,
        &m_LocalScale.x, &m_LocalScale.y, &m_LocalScale.z};
    // Done before normalizing, because a single NaN would spread to all four components: (NaN, 0,
    // 0, 1) becomes (0, 0, 0, 1) instead of four NaNs.
    for (float* value : values)
        if (!std::isfinite(*value))
            *value = 0.0f;
    m_LocalRotation = NormalizeSafe(m_LocalRotation);
    UpdateScaleType();

    // Comes before the parent check below, so that a link cut here is not entered in the parent's
    // list again.
    CutParentCycle();

    if (Transform* parent = GetParent())
    {
        bool listed = false;
        for (const TransformLink& link : parent->m_Children)
            listed = listed || LinksTo(link, this);
        // This transform names a parent that does not list it, so the missing entry is added as
        // the last sibling.
        if (!listed)
            parent->AppendChildInternal(this);
    }

    for (size_t i = 0; i < m_Children.size();)
    {
        Transform* child = GetChild(static_cast<int>(i));
        // Allows for the list changing while GetChild resolves the link.
        if (i >= m_Children.size())
            break;
        if (child == nullptr)
        {
            ReportHierarchyError("CheckConsistency: Transform child can't be loaded", 1827, GetInstanceID());
            m_Children.erase(m_Children.begin() + i);
            continue;
        }
        // On a disagreement the child's own parent link wins: the entry here is dropped and the
        // child is left as it is.
        if (child->GetParent() != this)
        {
            m_Children.erase(m_Children.begin() + i);
            ReportHierarchyError("CheckConsistency: Transform child has another parent", 1851, child->GetInstanceID());
            continue;
        }
        bool erasedDuplicate = false;
        // The first occurrence keeps its place and later ones go: A, B, A becomes A, B. One report
        // covers the child, however many extra links it had.
        for (size_t j = i + 1; j < m_Children.size();)
        {
            if (LinksTo(m_Children[j], child))
            {
                m_Children.erase(m_Children.begin() + j);
                erasedDuplicate = true;
            }
            else
            {
                ++j;
            }
        }
        if (erasedDuplicate)
            ReportHierarchyError("CheckConsistency: Transform child is linked multiple times to parent; removed extraneous links from parent",
                1870, child->GetInstanceID());
        // Reached only for a child that is kept; after an erase the following entry has moved to i
        // and must be looked at there.
        ++i;
    }
}

void Transform::CutParentCycle()
{
    // Floyd's walk up the parent links: the fast walker meets the slow one
    // only when the chain loops, and every step is bounded by the chain.
    const Transform* slow = this;
    const Transform* fast = this;
    for (;;)
    {
        // A chain without a loop ends in null here or after the second step; this is the normal
        // way out.
        fast = fast->GetParent();
        if (fast == nullptr)
            return;
        fast = fast->GetParent();
        if (fast == nullptr)
            return;
        slow = slow->GetParent();
        if (slow == fast)
            break;
    }
    // The first transform of the loop seen from here: it is this transform
    // when it lies on the loop itself. Its parent link closes the loop.
    const Transform* entry = this;
    // Walking from the start and from the meeting point at equal speed, both arrive at the loop's
    // first transform together. For T, A, B, C with C's parent being A again, the walkers meet at
    // C after three rounds; one step takes T to A and C to A, so A is the entry.
    while (entry != slow)
    {
        entry = entry->GetParent();
        slow = slow->GetParent();
    }
    Transform& cut = const_cast<Transform&>(*entry);
    // Not null, as the entry lies on the loop. For a transform that is its own parent, entry and
    // parent are the same object, and both sides of its link are removed.
    Transform* parent = cut.GetParent();
    parent->EraseChild(&cut);
    cut.m_Father.SetPointer(nullptr);
    ReportHierarchyError("CheckConsistency: Transform is its own ancestor; the link to its parent was cut", 0, cut.GetInstanceID());
}

// Translates the game object's interest in kOnTransformChanged into the transform's own interest
// bits; without a game object there is none.
uint32_t Transform::GetSupportedMessages()
{
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->WillHandleMessage(kOnTransformChanged) ? static_cast<uint32_t>(kTransformChangedInterest) : 0u;
}

// Keeps the answer in a single byte, so that SendTransformChanged can test it without asking the
// game object at every transform it passes.
void Transform::SetSupportedMessages(uint32_t mask)
{
    m_ChangeInterest = static_cast<uint8_t>(mask & kTransformChangedInterest);
}

void Transform::AppendChildUnresolved(int instanceID)
{
    TransformLink link;
    link.SetUnresolvedInstanceID(instanceID);
    m_Children.push_back(link);
}

// Writes the parent's side only and does not look for an existing entry; callers set the child's
// m_Father and avoid duplicates themselves.
void Transform::AppendChildInternal(Transform* child)
{
    TransformLink link;
    link.SetPointer(child);
    m_Children.push_back(link);
}

// Removes at most one entry and leaves the child's m_Father alone. Returns false when the child
// was not listed.
bool Transform::EraseChild(Transform* child)
{
    if (m_Children.empty())
        return false;
    // Removing the last child (destruction, re-parenting) needs no search.
    if (LinksTo(m_Children.back(), child))
    {
        m_Children.pop_back();
        return true;
    }
    for (auto it = m_Children.begin(); it != m_Children.end(); ++it)
        if (LinksTo(*it, child))
        {
            m_Children.erase(it);
            return true;
        }
    return false;
}

void Transform::RemoveChildWithoutNotification(Transform* child)
{
    EraseChild(child);
}

// Returns false without changing anything when an object involved is being destroyed, a parent is
// activating, or the new parent lies in this transform's own subtree. A null newParent makes this
// a root. Passing the current parent again is not a shortcut: the transform becomes its last child
// and the messages are sent.
bool Transform::SetParent(Transform* newParent, SetParentOption option)
{
    GameObject* gameObject = GetGameObjectPtr();
    GameObject* newParentObject = newParent ? newParent->GetGameObjectPtr() : nullptr;
    if ((gameObject && gameObject->IsDestroying()) || (newParentObject && newParentObject->IsDestroying()))
        return false;

    Transform* oldParent = GetParent();
    GameObject* oldParentObject = oldParent ? oldParent->GetGameObjectPtr() : nullptr;
    if ((oldParentObject && oldParentObject->IsActivating()) || (newParentObject && newParentObject->IsActivating()))
    {
        ReportHierarchyError("Cannot change GameObject hierarchy while activating or deactivating the parent.", 593, GetInstanceID());
        return false;
    }

    // The walk starts at newParent itself, so parenting a transform to itself is refused as well.
    for (Transform* ancestor : AncestorsFrom<Transform>(newParent))
        if (ancestor == this)
            return false;

    MessageData noData;
    // Sent before any link changes, so handlers still see the old hierarchy.
    BroadcastMessageToHierarchy(kOnBeforeTransformParentChanged, noData);

    const bool keepWorldPose = option == kWorldPositionStays;
    Vector3f worldPosition;
    Quaternionf worldRotation;
    // The world pose has to be read while the old parent is still linked; afterwards the same
    // local values would give a different result.
    GetPositionAndRotation(worldPosition, worldRotation);
    const Matrix3x3f worldRotationAndScale = GetWorldRotationAndScale();
    IRectTransformReparent* rectService = GetClassID() == ClassID::RectTransform ? GetRectTransformReparent() : nullptr;
    Vector3f rectWorldPosition = worldPosition;
    float rectLayoutState[4] = {0, 0, 0, 0};
    if (rectService)
        rectService->CaptureBeforeReparent(*this, rectWorldPosition, rectLayoutState);

    if (oldParent)
        oldParent->EraseChild(this);
    if (newParent)
        newParent->AppendChildInternal(this);
    m_Father.SetPointer(newParent);

    int mask = kPositionRotationAndScaleChanged | kParentChanged;
    // With plain translations, local x 1 below a parent at x 5 is world x 6. Moved below a parent
    // at x 2, keeping the world pose turns local x into 4 and only the parent change is reported;
    // otherwise local x stays 1, world x becomes 3, and the pose bits are reported too.
    if (keepWorldPose)
    {
        SetPositionAndRotationWithoutNotification(worldPosition, worldRotation);
        SetWorldRotationAndScale(worldRotationAndScale);
        if (rectService)
            rectService->RestoreAfterReparent(*this, rectWorldPosition, rectLayoutState);
        mask = kParentChanged;
    }
    SendTransformChanged(mask);

    if (oldParent)
        SendToGameObject(*oldParent, kOnTransformChildrenChanged);
    if (newParent)
        SendToGameObject(*newParent, kOnTransformChildrenChanged);

    // Handlers have run since the notification and may have refreshed world matrices, so the whole
    // subtree is marked stale once more.
    MarkChangedRecursively();
    return true;
}

void Transform::SetAsLastSibling()
{
    Transform* parent = GetParent();
    // Nothing would move for a root, an only child or the current last child, so no notification
    // is sent either.
    if (parent == nullptr || parent->m_Children.size() < 2 || LinksTo(parent->m_Children.back(), this))
        return;
    parent->EraseChild(this);
    parent->AppendChildInternal(this);
    SendTransformChanged(kSiblingOrderChanged);
}

void Transform::SetAsFirstSibling()
{
    Transform* parent = GetParent();
    if (parent == nullptr || parent->m_Children.size() < 2 || LinksTo(parent->m_Children.front(), this))
        return;
    parent->EraseChild(this);
    TransformLink link;
    link.SetPointer(this);
    parent->m_Children.insert(parent->m_Children.begin(), link);
    SendTransformChanged(kSiblingOrderChanged);
}

void Transform::SetSiblingIndex(int index)
{
    Transform* parent = GetParent();
    if (parent == nullptr || parent->m_Children.size() < 2)
        return;
    if (index <= 0)
    {
        SetAsFirstSibling();
        return;
    }
    // What passes both end checks lies between 1 and count - 2, so it is still a valid position
    // after the erase has shortened the list by one.
    if (index >= parent->GetChildrenCount() - 1)
    {
        SetAsLastSibling();
        return;
    }
    // Between the ends the move and the notification happen even when the
    // transform already is at the index.
    parent->EraseChild(this);
    TransformLink link;
    link.SetPointer(this);
    // The index refers to the list without this transform, which makes it the final position:
    // moving A to 2 in A, B, C, D first leaves B, C, D and then gives B, C, A, D.
    parent->m_Children.insert(parent->m_Children.begin() + index, link);
    SendTransformChanged(kSiblingOrderChanged);
}

// Returns 0 for a root and for a transform its parent does not list, so 0 alone does not prove
// that it is the first child.
int Transform::GetSiblingIndex() const
{
    const Transform* parent = GetParent();
    if (parent == nullptr)
        return 0;
    for (size_t i = 0; i < parent->m_Children.size(); ++i)
        if (LinksTo(parent->m_Children[i], this))
            return static_cast<int>(i);
    return 0;
}

void Transform::RemoveFromParent()
{
    Transform* parent = GetParent();
    if (parent == nullptr)
        return;
    // Read once, so that the message before the change and those after it are either all sent or
    // all left out, even if a handler alters the attachment.
    const bool attached = IsAttached();
    if (attached)
    {
        MessageData noData;
        BroadcastMessageToHierarchy(kOnBeforeTransformParentChanged, noData);
    }
    parent->EraseChild(this);
    if (attached)
    {
        SendTransformChanged(kParentChanged);
        SendToGameObject(*parent, kOnTransformChildrenChanged);
    }
}

// Hands from's place in the hierarchy and its children over to to, leaving from without parent or
// children. No messages are sent; with copyPose the change is only recorded in the pending mask
// for a later notification.
void TransferTransformHierarchy(Transform& from, Transform& to, bool copyPose)
{
    if (&from == &to)
        return;
    to.m_ChangeInterest = from.m_ChangeInterest;

    // Broken data may hang one duplicate below the other; cut that link
    // first so that no transform becomes its own parent.
    if (to.GetParent() == &from)
    {
        from.EraseChild(&to);
        to.m_Father.SetPointer(nullptr);
    }
    if (from.GetParent() == &to)
    {
        to.EraseChild(&from);
        from.m_Father.SetPointer(nullptr);
    }

    if (Transform* parent = from.GetParent())
    {
        from.m_Father.SetPointer(nullptr);
        // If to already has a parent it keeps that place, and from is merely taken out of its own
        // parent's list.
        if (to.GetParent() != nullptr)
        {
            parent->RemoveChildWithoutNotification(&from);
        }
        else
        {
            bool replaced = false;
            // Overwriting the link in place keeps the sibling order: X, from, Y becomes X, to, Y.
            // Only the first matching entry is replaced.
            for (Transform::TransformLink& link : parent->m_Children)
                if (!replaced && LinksTo(link, &from))
                {
                    link.SetPointer(&to);
                    replaced = true;
                }
            if (!replaced)
                parent->AppendChildInternal(&to);
            to.m_Father.SetPointer(parent);
        }
    }

    for (int i = 0; i < from.GetChildrenCount(); ++i)
    {
        Transform* child = from.GetChild(i);
        // An entry that yields no transform is not carried over and disappears when the list is
        // cleared; to must not become its own child.
        if (child == nullptr || child == &to)
            continue;
        bool listed = false;
        for (const Transform::TransformLink& existing : to.m_Children)
            listed = listed || LinksTo(existing, child);
        // Set even when to already lists the child, so that both sides of the link agree
        // afterwards. from's list stays unchanged during the loop, which keeps the index valid.
        child->m_Father.SetPointer(&to);
        if (!listed)
            to.AppendChildInternal(child);
    }
    from.m_Children.clear();
    // When to lay deeper below from, one of from's children now hangs below
    // to while to still hangs below it: cut the loop that closed.
    to.CutParentCycle();

    if (copyPose)
    {
        to.m_LocalPosition = from.m_LocalPosition;
        if (to.GetClassID() == ClassID::RectTransform)
            if (IRectTransformReparent* rectService = GetRectTransformReparent())
                rectService->SetAnchoredPositionFromLocal(to, to.m_LocalPosition.x, to.m_LocalPosition.y);
        to.m_LocalRotation = from.m_LocalRotation;
        to.m_LocalScale = from.m_LocalScale;
        to.m_PendingChangeMask |= kPositionRotationAndScaleChanged;
        to.m_WorldCacheValid = false;
        to.m_HasChanged = true;
        to.UpdateScaleType();
    }
}

namespace TransformHierarchyDetail
{
    // The notification of one transform; returns the mask its children
    // build on.
    int NotifyTransformChanged(Transform& transform, int mask, uint8_t& pendingMask, bool& cacheValid,
        bool& hasChanged, bool interested)
    {
        mask |= pendingMask;
        // Cleared before any message goes out, so bits that a handler adds remain for the next
        // notification instead of being wiped.
        pendingMask = 0;
        cacheValid = false;
        hasChanged = true;
        // The game object is looked up only when a message may be due, which keeps the walk cheap
        // for uninterested transforms.
        if (interested || (mask & kParentChanged))
        {
            GameObject* gameObject = transform.GetGameObjectPtr();
            if (gameObject != nullptr)
            {
                if (interested)
                {
                    MessageData data;
                    data.SetInt(mask);
                    gameObject->SendMessageAny(kOnTransformChanged, data);
                }
                if (mask & (kParentChanged | kSiblingOrderChanged))
                {
                    gameObject->TransformParentHasChanged();
                    MessageData noData;
                    gameObject->SendMessageAny(kOnTransformParentChanged, noData);
                }
            }
        }
        return mask;
    }
}

void Transform::SendTransformChanged(int mask)
{
    // The helper is a free function, so this lambda passes it the transform's members by
    // reference.
    auto notify = [](Transform& t, int m) {
        return NotifyTransformChanged(t, m, t.m_PendingChangeMask, t.m_WorldCacheValid, t.m_HasChanged, t.m_ChangeInterest != 0);
    };
    // A child's world position changes with any change of an ancestor.
    const int childMask = notify(*this, mask) | kPositionChanged;
    TransformWalkStack<WalkFrame> stack;
    stack.Push({this, 0, childMask});
    int inherited = 0;
    while (Transform* child = NextChild(stack, inherited))
    {
        // Masks grow on the way down: a transform's pending bits also reach its descendants, but
        // not its siblings, which take the mask from their parent's frame. An inherited
        // kParentChanged means descendants get the parent-changed message as well.
        const int grandchildMask = notify(*child, inherited) | kPositionChanged;
        stack.Push({child, 0, grandchildMask});
    }
}

// Sends nothing and leaves the pending masks alone; it only makes the next world-space read
// recompute.
void Transform::MarkChangedRecursively()
{
    VisitSubtree(*this, [](Transform& t) {
        t.m_WorldCacheValid = false;
        t.m_HasChanged = true;
        return true;
    });
}

void Transform::SendPendingChanges()
{
    // Goes down past transforms with nothing pending and starts a notification at the topmost one
    // on each branch that has bits waiting.
    VisitSubtree(*this, [](Transform& t) {
        if (t.m_PendingChangeMask == 0)
            return true;
        // The notification covers the whole subtree.
        t.SendTransformChanged(t.m_PendingChangeMask);
        return false;
    });
}

// The same data object is handed to all receivers in turn, so what one handler writes into it is
// visible to the next.
void Transform::BroadcastMessageToHierarchy(const MessageIdentifier& message, MessageData& data)
{
    VisitSubtree(*this, [&](Transform& t) {
        if (GameObject* gameObject = t.GetGameObjectPtr())
            gameObject->SendMessageAny(message, data);
        return true;
    });
}

Transform& Transform::GetRoot()
{
    Transform* root = this;
    // The walk begins with this transform, so a root returns itself.
    for (Transform* t : AncestorsFrom<Transform>(this))
        root = t;
    return *root;
}

// Counts ancestors only: a root has depth 0 and its grandchild depth 2.
int Transform::GetDepth() const
{
    int depth = 0;
    for (const Transform* parent : AncestorsFrom<const Transform>(GetParent()))
    {
        (void)parent;
        ++depth;
    }
    return depth;
}

bool IsChildOrSameTransform(const Transform* transform, const Transform* ancestor)
{
    for (const Transform* t : AncestorsFrom<const Transform>(transform))
        if (t == ancestor)
            return true;
    return false;
}

Transform* Transform::FindByPath(const char* path)
{
    FindByPathDepthGuard guard;
    if (g_FindByPathDepth > kMaxFindByPathDepth)
        return nullptr;
    // Also ends a path with a trailing slash: "Arm/" finds the child Arm and then asks it for the
    // empty path.
    if (path[0] == '\0')
        return this;
    if (path[0] == '/')
        return FindActiveGameObjectByPath(path);
    // The third character must end the segment, so a child named "..x" is still looked up by name.
    if (path[0] == '.' && path[1] == '.' && (path[2] == '\0' || path[2] == '/'))
    {
        Transform* parent = GetParent();
        if (path[2] == '\0' || parent == nullptr)
            return parent;
        // Skips "../". With nothing after it, the parent receives an empty path and returns
        // itself.
        return parent->FindByPath(path + 3);
    }

    const char* slash = std::strchr(path, '/');
    const size_t length = slash ? static_cast<size_t>(slash - path) : std::strlen(path);
    for (int i = 0; i < GetChildrenCount(); ++i)
    {
        Transform* child = GetChild(i);
        if (child == nullptr || !NameEquals(child->GetName(), path, length))
            continue;
        if (slash == nullptr)
            return child;
        // An equally named later sibling may hold the rest of the path.
        if (Transform* found = child->FindByPath(slash + 1))
            return found;
    }
    return nullptr;
}

Transform* FindActiveGameObjectByPath(const char* path)
{
    // A leading slash admits only transforms without a parent as the start; without it, a listed
    // object at any depth can match the first segment.
    const bool absolute = path[0] == '/';
    if (absolute)
        ++path;
    if (path[0] == '\0')
        return nullptr;
    ActiveGameObjectLists* lists = GetActiveGameObjectLists();
    if (lists == nullptr)
        return nullptr;

    const char* slash = std::strchr(path, '/');
    const size_t length = slash ? static_cast<size_t>(slash - path) : std::strlen(path);
    // A path of one segment leaves an empty rest, for which FindByPath returns the matched
    // transform itself.
    const char* rest = slash ? slash + 1 : "";
    // Tagged objects are searched first, so they win over untagged ones of the same name.
    for (GameObjectList* list : {&lists->tagged, &lists->untagged})
    {
        for (GameObjectListNode* node = list->First(); node != list->End(); node = node->Next())
        {
            GameObject* gameObject = node->GetOwner();
            if (!NameEquals(gameObject->GetName(), path, length))
                continue;
            Transform* transform = gameObject->GetTransformComponent();
            if (transform == nullptr || (absolute && transform->GetParent() != nullptr))
                continue;
            Transform* found = transform->FindByPath(rest);
            if (found == nullptr)
                continue;
            GameObject* foundObject = found->GetGameObjectPtr();
            // The path may lead down to an inactive object; it is passed over and the search goes
            // on with the next object of the first name.
            if (foundObject != nullptr && foundObject->IsActive())
                return found;
        }
    }
    return nullptr;
}

// Tests this transform too, and the first match in depth-first sibling order wins. Returning false
// only skips a subtree, so the walk still passes remaining siblings, but the null check keeps them
// from replacing the result.
Transform* Transform::FindDescendantByName(const char* name)
{
    Transform* found = nullptr;
    VisitSubtree(*this, [&](Transform& t) {
        if (found == nullptr && std::strcmp(t.GetName(), name) == 0)
            found = &t;
        return found == nullptr;
    });
    return found;
}

std::string BuildTransformPath(const Transform* transform, const Transform* root)
{
    std::string path;
    if (transform == nullptr || transform == root)
        return path;
    // Names are met from the leaf upwards, and the stack turns them round. For Body/Arm/Hand with
    // Body as root the result is "Arm/Hand", in the form FindByPath takes. If root is null or not
    // an ancestor, the path starts at the topmost transform.
    TransformWalkStack<const Transform*> names;
    for (const Transform* t : AncestorsFrom<const Transform>(transform))
    {
        if (t == root)
            break;
        names.Push(t);
    }
    while (!names.Empty())
    {
        AppendTransformPath(path, names.Top()->GetName());
        names.Pop();
    }
    return path;
}

void AppendTransformPath(std::string& path, const char* name)
{
    // The separator goes between names only, so a path never gains a leading slash here, which
    // FindByPath would read as absolute.
    if (!path.empty())
        path += '/';
    path += name;
}
