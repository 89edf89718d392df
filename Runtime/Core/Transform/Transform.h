// Transform: the component that places a GameObject in the scene. It holds the
// rotation, position and scale relative to its parent, the parent link and the
// children in sibling order; the Transforms of a scene form the scene graph.
//
// The hierarchy half (parenting, sibling order, change notifications, load
// repair, look-up by path) and the space half (world values, conversions, the
// cached local-to-world matrix and the scale classification) live in
// Transform.cpp and TransformSpaces.cpp.
//
// Invariants kept by every operation: a transform whose parent is P is listed
// exactly once in P's children; every listed child has this transform as its
// parent; no transform is its own ancestor. CheckConsistency restores them for
// loaded data, including cutting parent cycles.
//
// Every walk over the hierarchy is iterative, so neither a deep chain nor a
// wide one can overflow the stack. Everything here runs on the main thread.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/Matrix3x3f.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Transfer/MathTransfer.h"

#include <cstdint>
#include <string>
#include <vector>

// Bits of the mask every change notification carries.
enum TransformChangeMask : uint8_t
{
    kPositionChanged = 0x01,
    kRotationChanged = 0x02,
    kScaleChanged = 0x08,
    kParentChanged = 0x20,
    kAwokeChanged = 0x40,
    kSiblingOrderChanged = 0x80,
    kPositionAndRotationChanged = kPositionChanged | kRotationChanged,              // 3
    kPositionRotationAndScaleChanged = kPositionAndRotationChanged | kScaleChanged, // 11
};

// Scale classification of a transform or of a whole chain (flags).
enum TransformType : uint8_t
{
    kNoScaleTransform = 0,
    kUniformScaleTransform = 1,
    kNonUniformScaleTransform = 2,
    kOddNegativeScaleTransform = 4, // the scale mirrors: triangle winding flips
};

// How SetParent treats the pose.
enum SetParentOption
{
    kWorldPositionStays = 1, // keep the world pose
    kLocalPositionStays = 2, // keep the local values
};

class Transform : public Component
{
    NUVRA_OBJECT_CLASS(Transform, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    typedef ObjectLinkWord<Transform> TransformLink;
    typedef std::vector<TransformLink, MemoryLabelAllocator<TransformLink, kMemDynamicArray>> TransformList;

    // Empty children, no parent, pending mask 11, position and scale zero; the
    // rotation is left for Reset or the loader.
    Transform(MemoryLabel label, ObjectCreationMode mode);
    // Frees the children array only: destruction unlinks first (RemoveFromParent).
    ~Transform() override;

    // Identity pose and unit scale; announces mask 11 when attached.
    void Reset() override;
    // Marks the subtree changed; without bit 0 of the mode (made from code,
    // cloned, activated) also announces mask 75.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Repairs loaded data: non-finite components become 0, the rotation is
    // normalised, a parent cycle through this transform is cut, the parent
    // lists this transform, and bad child entries are erased with an error.
    void CheckConsistency() override;
    // kTransformChangedInterest when some component of the GameObject handles
    // "OnTransformChanged".
    uint32_t GetSupportedMessages() override;
    void SetSupportedMessages(uint32_t mask) override;

    // Stored form: the Component part; "m_LocalRotation", "m_LocalPosition",
    // "m_LocalScale" (ten floats); unless the transfer is an object-local
    // copy, "m_Children" (PPtr<Transform> each; in the file's resource image
    // when it was built with one) and "m_Father". Reading
    // recomputes the scale type after the floats and leaves both reference
    // fields unresolved at the stored ids; a remap that stores its answers
    // does the same with the new ids.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_LocalRotation, "m_LocalRotation", kMetaPoseFlags);
        transfer.Transfer(m_LocalPosition, "m_LocalPosition", kMetaPoseFlags);
        transfer.Transfer(m_LocalScale, "m_LocalScale", kMetaPoseFlags);
        if constexpr (TransferFunction::IsReading())
            UpdateScaleType();
        if (transfer.IsObjectLocalCopy())
            return;
        std::vector<PPtr<Transform>> children;
        if constexpr (!TransferFunction::IsReading())
        {
            children.reserve(m_Children.size());
            for (const TransformLink& link : m_Children)
                children.push_back(PPtr<Transform>(link.GetInstanceID()));
        }
        // A file built with a resource image keeps the children there.
        transfer.TakeNextArrayFromResourceImage();
        transfer.Transfer(children, "m_Children", kStructuralReferenceMetaFlags);
        if constexpr (TransferFunction::IsReading())
        {
            m_Children.clear();
            m_Children.reserve(children.size());
            for (const PPtr<Transform>& child : children)
                AppendChildUnresolved(child.GetInstanceID());
        }
        else if constexpr (TransferFunction::IsRemapPPtrTransfer())
        {
            if (transfer.IsReadingPPtr())
                for (size_t i = 0; i < children.size(); ++i)
                    m_Children[i].SetUnresolvedInstanceID(children[i].GetInstanceID());
        }
        TransferImmediatePtr<Transform>(transfer, m_Father, "m_Father", kMetaFatherFlags);
    }

    // ---- hierarchy ----

    // Null for a root.
    Transform* GetParent() const { return m_Father.Resolve(); }
    int GetChildrenCount() const { return static_cast<int>(m_Children.size()); }
    // The child at index (0 <= index < GetChildrenCount), resolved on access.
    Transform* GetChild(int index) const
    {
        return TransformLink::ResolveInPlace([this, index]() -> TransformLink* {
            return index >= 0 && index < GetChildrenCount() ? &m_Children[index] : nullptr;
        });
    }

    // Re-parents this transform (null makes it a root) and announces the
    // change. False, with nothing changed, while this or the new parent's
    // GameObject is being destroyed, while the old or the new parent's
    // GameObject is (de)activating (with an error), or when the new parent is
    // this transform or one of its descendants.
    bool SetParent(Transform* newParent, SetParentOption option = kWorldPositionStays);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // index <= 0 is the front, index >= count - 1 the end.
    void SetSiblingIndex(int index);
    // 0 for a root.
    int GetSiblingIndex() const;
    // Unlinks a transform that is about to be destroyed from its parent;
    // the parent link itself is kept.
    void RemoveFromParent();
    // Erases child from the children list when present; nothing is sent.
    void RemoveChildWithoutNotification(Transform* child);

    // Announces a change to this transform's subtree: caches invalid,
    // has-changed set, "OnTransformChanged" to interested GameObjects, the
    // parent-changed handling, and the children with mask | kPositionChanged.
    void SendTransformChanged(int mask);
    // Caches invalid and has-changed set for the subtree; nothing is sent.
    void MarkChangedRecursively();
    // Announces what the deferred setters recorded, per subtree.
    void SendPendingChanges();
    // The message to this transform's GameObject, then depth first in sibling
    // order to the GameObject of every descendant.
    void BroadcastMessageToHierarchy(const MessageIdentifier& message, MessageData& data);

    Transform& GetRoot();
    int GetDepth() const;

    // Relative path look-up ("a/b", "..", "../c"); a leading "/" searches the
    // active GameObjects from the roots. Null when nothing matches or the
    // path nests deeper than the look-up allows.
    Transform* FindByPath(const char* path);
    // Pre-order depth-first search of this transform and its descendants.
    Transform* FindDescendantByName(const char* name);

    bool GetHasChanged() const { return m_HasChanged; }
    void SetHasChanged(bool changed) { m_HasChanged = changed; }

    const TransformList& GetChildrenInternal() const { return m_Children; }
    // Low-level link edits for the loader, the hierarchy transfer and load
    // tests: the parent and child slots take unresolved instance ids.
    void SetParentUnresolved(int instanceID) { m_Father.SetUnresolvedInstanceID(instanceID); }
    void AppendChildUnresolved(int instanceID);
    void SetParentInternal(Transform* parent) { m_Father.SetPointer(parent); }
    void AppendChildInternal(Transform* child);

    // ---- local values ----

    const Vector3f& GetLocalPosition() const { return m_LocalPosition; }
    const Quaternionf& GetLocalRotation() const { return m_LocalRotation; }
    const Vector3f& GetLocalScale() const { return m_LocalScale; }

    void SetLocalPosition(const Vector3f& position);
    // Stores the rotation normalised.
    void SetLocalRotation(const Quaternionf& rotation);
    void SetLocalScale(const Vector3f& scale);
    // Rotation normalised, then all three stored; announces 11.
    void SetLocalTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale);
    // Degrees.
    Vector3f GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3f& degrees);

    // Deferred setters: below a squared change of 1e-10 nothing happens; else
    // the value is stored and its bit added to the pending mask, which
    // SendPendingChanges announces.
    void SetLocalPositionDeferred(const Vector3f& position);
    void SetLocalRotationDeferred(const Quaternionf& rotation);
    void SetLocalScaleDeferred(const Vector3f& scale);
    int GetPendingChangeMask() const { return m_PendingChangeMask; }

    // ---- world values ----

    Vector3f GetPosition() const;
    void SetPosition(const Vector3f& position);
    void SetPositionWithoutNotification(const Vector3f& position);
    Quaternionf GetRotation() const;
    // Not normalised.
    void SetRotation(const Quaternionf& rotation);
    // Normalised after the conversion to local space.
    void SetRotationSafe(const Quaternionf& rotation);
    void SetRotationWithoutNotification(const Quaternionf& rotation);
    void SetPositionAndRotation(const Vector3f& position, const Quaternionf& rotation);
    void SetPositionAndRotationUnnormalized(const Vector3f& position, const Quaternionf& rotation);
    void SetPositionAndRotationWithoutNotification(const Vector3f& position, const Quaternionf& rotation);
    void GetPositionAndRotation(Vector3f& position, Quaternionf& rotation) const;
    // Also the combined TransformType of the chain.
    int GetPositionRotationAndTransformType(Vector3f& position, Quaternionf& rotation) const;

    // The world rotation-and-scale matrix (parents' times R times S).
    Matrix3x3f GetWorldRotationAndScale() const;
    // Sets only the local scale so that the world rotation-and-scale matrix
    // becomes m as far as a diagonal scale can express it; nothing is sent.
    void SetWorldRotationAndScale(const Matrix3x3f& m);
    Matrix3x3f GetLossyScaleMatrix() const;
    Vector3f GetWorldScaleLossy() const;

    // ---- conversions ----

    // A null transform returns p.
    static Vector3f TransformPoint(const Transform* transform, const Vector3f& p);
    Vector3f TransformPoint(const Vector3f& p) const { return TransformPoint(this, p); }
    // A zero scale axis maps to 0, never to infinity.
    Vector3f InverseTransformPoint(const Vector3f& p) const;
    Vector3f TransformDirection(const Vector3f& d) const;
    Vector3f InverseTransformDirection(const Vector3f& d) const;
    Vector3f TransformVector(const Vector3f& v) const;
    Vector3f InverseTransformVector(const Vector3f& v) const;
    void SetPositionByLocalPoint(const Vector3f& worldTarget, const Vector3f& localPoint);
    Vector3f ComputePositionByLocalPoint(const Vector3f& worldTarget, const Vector3f& localPoint) const;

    // Radians. RotateAround takes a world axis, RotateAroundLocal one in the
    // parent's space; an axis of (nearly) zero length does nothing.
    void RotateAround(const Vector3f& worldAxis, float angle);
    void RotateAroundLocal(const Vector3f& localAxis, float angle);

    // ---- matrices ----

    // The cached local-to-world matrix and its TransformType.
    int ComputeLocalToWorldMatrix(Matrix4x4f& out) const;
    Matrix4x4f GetLocalToWorldMatrix() const;
    // Not cached.
    Matrix4x4f GetWorldToLocalMatrix() const;
    Matrix4x4f GetLocalToWorldMatrixNoScale() const;
    Matrix4x4f GetWorldToLocalMatrixNoScale() const;
    // The renderer form: with non-uniform scale, matrix is the world TR and
    // scaleMatrix the object-space scale and shear; uniformScale the product
    // of the x scales up the chain (1 with non-uniform scale).
    int GetLocalToWorldAndScaleMatrix(Matrix4x4f& matrix, Matrix4x4f& scaleMatrix, float& uniformScale) const;
    int GetWorldScaleMatrix(Matrix4x4f& scaleMatrix) const;
    // The local TR(S) matrix; returns the local scale type.
    int GetLocalMatrix(Matrix4x4f& out) const;
    void UpdateScaleType();
    int GetScaleType() const { return m_ScaleType; }

protected:
    // For transforms whose local values derive from other state (the rect
    // transform's pivot point): the stored value changes, caches are marked
    // stale and has-changed is set; nothing is sent, the caller announces.
    void SetLocalPositionWithoutNotification(const Vector3f& position)
    {
        m_LocalPosition = position;
        m_WorldCacheValid = false;
        m_HasChanged = true;
    }
    void SetLocalScaleWithoutNotification(const Vector3f& scale)
    {
        m_LocalScale = scale;
        m_WorldCacheValid = false;
        m_HasChanged = true;
    }
    // Keeps "OnTransformChanged" coming to this transform's GameObject
    // whatever its components handle.
    void KeepTransformChangeInterest() { m_ChangeInterest = kTransformChangedInterest; }

private:
    static constexpr MetaFlags kMetaPoseFlags = 0x800;
    static constexpr MetaFlags kMetaFatherFlags = 0x10001;

    friend int CombineTransformType(int accumulated, const Transform& transform);
    friend void TransferTransformHierarchy(Transform& from, Transform& to, bool copyPose);

    // The world rotation's and position's conversion to local values.
    Vector3f WorldToLocalPosition(const Vector3f& position) const;
    Quaternionf WorldToLocalRotation(const Quaternionf& rotation) const;
    // Erases child from the children list (last element first); false when absent.
    bool EraseChild(Transform* child);
    // Computes and caches this transform's world matrix without the bounded
    // ancestor stack (for chains deeper than it).
    int ComputeLocalToWorldMatrixIterative() const;
    // Cuts this transform's parent link when it lies on a parent cycle.
    void CutParentCycle();

    Quaternionf m_LocalRotation;
    Vector3f m_LocalPosition;
    Vector3f m_LocalScale;
    mutable Matrix4x4f m_CachedWorldMatrix;
    mutable uint8_t m_CachedTransformType;
    mutable bool m_WorldCacheValid;
    bool m_HasChanged;
    uint8_t m_PendingChangeMask;
    uint8_t m_ScaleType;
    uint8_t m_ChangeInterest;
    mutable TransformList m_Children;
    mutable TransformLink m_Father;
};

// True when ancestor is transform itself or one of its ancestors; false for
// a null transform.
bool IsChildOrSameTransform(const Transform* transform, const Transform* ancestor);
// Merges a duplicate transform of one GameObject into the one that stays:
// to takes over from's change interest, from's place under its parent (when
// to has no parent of its own; otherwise from simply leaves the parent) and
// from's children; with copyPose also from's local position, rotation and
// scale. Nothing is sent; from is left without parent and children, ready to
// be destroyed.
void TransferTransformHierarchy(Transform& from, Transform& to, bool copyPose);
// The scale classification of the accumulated type t of a chain ending at
// transform: the mirror flag recomputed as the parity over the chain, and the
// uniform bit dropped when the non-uniform bit is set.
int CombineTransformType(int accumulated, const Transform& transform);
// The classification of a local scale alone.
int ComputeScaleType(const Vector3f& scale);
// Look-up among the active GameObjects (tagged first, then untagged); a
// leading "/" only starts from roots.
Transform* FindActiveGameObjectByPath(const char* path);
// The names from root's child down to transform joined by "/" (from the
// topmost ancestor when root is null); empty when transform is null or root.
std::string BuildTransformPath(const Transform* transform, const Transform* root);
// Appends "/" and name, or sets path to name when it is empty.
void AppendTransformPath(std::string& path, const char* name);

// A transform and its ancestors, nearest first, for range-for walks up the
// parent links. The walk stops after a bounded number of links, so a parent
// loop that broken data slipped past the load repair cannot stall it.
template<class T>
class TransformAncestry
{
public:
    static constexpr int kMaxLinks = 1 << 20;

    class Iterator
    {
    public:
        Iterator(T* transform, int links) : m_Transform(transform), m_Links(links) {}
        T* operator*() const { return m_Transform; }
        Iterator& operator++()
        {
            m_Transform = ++m_Links > kMaxLinks ? nullptr : m_Transform->GetParent();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_Transform != other.m_Transform; }

    private:
        T* m_Transform;
        int m_Links;
    };

    explicit TransformAncestry(T* first) : m_First(first) {}
    Iterator begin() const { return Iterator(m_First, 0); }
    Iterator end() const { return Iterator(nullptr, 0); }

private:
    T* m_First;
};

// The chain from first (itself included) up to its root.
template<class T>
TransformAncestry<T> AncestorsFrom(T* first)
{
    return TransformAncestry<T>(first);
}
