// Component: the base of everything attached to a GameObject (transforms,
// renderers, colliders, audio sources, script components). A component knows
// its GameObject through a link word that holds either the resolved pointer or,
// while unresolved (after loading), the instance id with bit 0 set; every read
// resolves it once and writes the pointer back.
//
// Everything here runs on the main thread.
#pragma once

#include "Runtime/Core/Objects/EditorExtension.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdint>

class GameObject;

// Meta flags of the structural references between GameObjects, components and
// transforms ("m_Component", "m_GameObject", "m_Children"): a strong reference
// whose inner fields are simple, as the stored layout records them.
constexpr MetaFlags kStructuralReferenceMetaFlags = 0x10041;

// How Component::Deactivate is told why.
enum DeactivateOperation
{
    kNormalDeactivate = 0,
    // The component is being removed from its GameObject.
    kWillDestroySingleComponentDeactivate = 2,
    // Its GameObject is being destroyed.
    kWillDestroyGameObjectDeactivate = 3,
};

// Bits of the supported-messages mask that components report
// (Component::GetSupportedMessages) and are told in combination
// (Component::SetSupportedMessages).
enum SupportedMessages : uint32_t
{
    kHasCollisionStay = 0x1,
    kHasCollisionEnterExit = 0x2,
    kTransformChangedInterest = 0x8,
    kHasOnWillRenderObject = 0x10,
    kHasNavMeshObstacle = 0x20,
    kHasOnAnimatorMove = 0x40,
    kHasOnAnimatorIK = 0x80,
    kHasCollision2D = 0x100,
};

// One machine word referring to an object of class T: a pointer, or an
// unresolved instance id with bit 0 set (instance ids are even).
template<class T>
class ObjectLinkWord
{
public:
    void SetPointer(T* object) { m_Word = reinterpret_cast<uintptr_t>(object); }
    // 0 clears the link.
    void SetUnresolvedInstanceID(int instanceID)
    {
        m_Word = instanceID == 0 ? 0 : (static_cast<uintptr_t>(static_cast<uint32_t>(instanceID)) | 1u);
    }
    bool IsNull() const { return m_Word == 0; }
    bool IsResolved() const { return (m_Word & 1u) == 0; }
    // The pointer's id, or the stored id without bit 0.
    int GetInstanceID() const
    {
        if (m_Word == 0)
            return 0;
        if (m_Word & 1u)
            return static_cast<int>(static_cast<uint32_t>(m_Word & ~static_cast<uintptr_t>(1)));
        return reinterpret_cast<const Object*>(m_Word)->GetInstanceID();
    }
    // Resolves an unresolved id through the instance-id map (loading the
    // object when needed) and keeps the pointer. An id that names no object,
    // or an object that is not a T, resolves to null and stays unresolved.
    T* Resolve()
    {
        if (m_Word & 1u)
        {
            Object* object = InstanceIDToObjectThreadSafe(GetInstanceID());
            if (object == nullptr || !object->IsDerivedFrom(T::kClassID))
                return nullptr;
            m_Word = reinterpret_cast<uintptr_t>(object);
        }
        return reinterpret_cast<T*>(m_Word);
    }
    // The pointer when resolved, else null (no look-up).
    T* GetIfResolved() const { return (m_Word & 1u) ? nullptr : reinterpret_cast<T*>(m_Word); }

    // Resolves a link that lives in a list. Resolving may load the object,
    // and that load's own repairs may grow or shrink the very list, moving
    // its entries. So the look-up works on a copy; locate() gives the slot
    // again afterwards (null when it is gone), and the pointer is written back
    // only when the slot still holds the same link.
    template<class Locate>
    static T* ResolveInPlace(Locate locate)
    {
        const ObjectLinkWord* slot = locate();
        if (slot == nullptr)
            return nullptr;
        if (slot->IsResolved())
            return slot->GetIfResolved();
        const uintptr_t stored = slot->m_Word;
        ObjectLinkWord copy = *slot;
        T* object = copy.Resolve();
        ObjectLinkWord* again = locate();
        if (object != nullptr && again != nullptr && again->m_Word == stored)
            again->m_Word = copy.m_Word;
        return object;
    }

private:
    uintptr_t m_Word = 0;
};

class Component : public EditorExtension
{
    NUVRA_OBJECT_CLASS(Component, EditorExtension)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Component(MemoryLabel label, ObjectCreationMode mode);
    ~Component() override;

    // The resolved GameObject; null when detached. A resolved link answers
    // inline; only an unresolved one goes through the look-up.
    GameObject* GetGameObjectPtr() const
    {
        return m_GameObject.IsResolved() ? m_GameObject.GetIfResolved() : ResolveGameObjectPtr();
    }
    // The GameObject when the link is resolved, else null; never looks up.
    GameObject* GetGameObjectIfResolved() const { return m_GameObject.GetIfResolved(); }
    // For callers that know the component is attached.
    GameObject& GetGameObject() const { return *GetGameObjectPtr(); }
    bool IsAttached() const { return GetGameObjectPtr() != nullptr; }
    int GetGameObjectInstanceID() const { return m_GameObject.GetInstanceID(); }

    // The GameObject's name, or the class name when detached.
    const char* GetName() const override;
    // Renames the GameObject; nothing when detached.
    void SetName(const char* name) override;

    // Resolves the GameObject link; component classes call it first in
    // their own awake.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // When attached to a GameObject that does not list it, reports the fault
    // and adds itself to that GameObject.
    void CheckConsistency() override;

    // Forwards to the GameObject; dropped silently when detached.
    void SendMessageAny(const MessageIdentifier& message, MessageData& data);

    // Bits of SupportedMessages this component asks for; 0 by default.
    virtual uint32_t GetSupportedMessages();
    // The GameObject's combined mask, after any change of its components.
    virtual void SetSupportedMessages(uint32_t mask);
    // The component (or its GameObject) is about to be destroyed.
    virtual void WillDestroyComponent();
    // The component's GameObject leaves the active hierarchy, or the
    // component is being removed (see DeactivateOperation).
    virtual void Deactivate(DeactivateOperation operation);

    // The Object part, then "m_GameObject" (PPtr<GameObject>) unless the
    // transfer is an object-local copy, which keeps the owner link as it is.
    // Reading leaves the link unresolved at the stored id.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        if (!transfer.IsObjectLocalCopy())
            TransferImmediatePtr<GameObject>(transfer, m_GameObject, "m_GameObject", kStructuralReferenceMetaFlags);
    }

    // Low-level link edits used by GameObject and the loader.
    void SetGameObjectInternal(GameObject* gameObject) { m_GameObject.SetPointer(gameObject); }
    void SetGameObjectUnresolved(int instanceID) { m_GameObject.SetUnresolvedInstanceID(instanceID); }

private:
    GameObject* ResolveGameObjectPtr() const;
    mutable ObjectLinkWord<GameObject> m_GameObject;
};
