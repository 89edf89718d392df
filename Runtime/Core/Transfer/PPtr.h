// PPtr<T>: the persistent reference between objects. In memory it is one
// instance id (0 = null); in stored data it is the pair {"m_FileID",
// "m_PathID"}, converted through the persistent manager when the transfer
// reads or writes a serialized file (kReadWriteFromSerializedFile) and stored
// as {instance id, 0} otherwise.
//
// Also the owner-link transfers (TransferImmediatePtr): a word that holds an
// object pointer, or an instance id with bit 0 set, stored like a PPtr.
//
// Light on purpose: class headers include it for their reference fields.
#pragma once

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Transfer/SerializeTraits.h"
#include "Runtime/Core/Transfer/TransferFlags.h"

#include <cstdint>
#include <string>
#include <type_traits>

class BinaryReadTransfer;
class BinaryWriteTransfer;
class PPtrRemapTransfer;
class TypeTreeTransfer;

template<class T>
class PPtr
{
public:
    PPtr() : m_InstanceID(0) {}
    explicit PPtr(int instanceID) : m_InstanceID(instanceID) {}
    PPtr(const T* object) : m_InstanceID(object != nullptr ? object->GetInstanceID() : 0) {}
    // A reference to a derived class converts to one to its base.
    template<class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    PPtr(const PPtr<U>& other) : m_InstanceID(other.GetInstanceID()) {}

    int GetInstanceID() const { return m_InstanceID; }
    void SetInstanceID(int instanceID) { m_InstanceID = instanceID; }
    bool IsNull() const { return m_InstanceID == 0; }

    // The referenced object: null for 0; the registered object; else the
    // object loaded from its file (InstanceIDToObjectThreadSafe). Null as
    // well when the object is not a T.
    T* Dereference() const
    {
        if (m_InstanceID == 0)
            return nullptr;
        Object* object = InstanceIDToObjectThreadSafe(m_InstanceID);
        if constexpr (std::is_same_v<T, Object>)
            return object;
        else
            return dynamic_cast<T*>(object);
    }
    operator T*() const { return Dereference(); }
    T* operator->() const { return Dereference(); }
    T& operator*() const { return *Dereference(); }

    // The stored type name, "PPtr<" + class name + ">".
    static const char* GetTypeString()
    {
        static const std::string typeString = std::string("PPtr<") + T::GetClassStringStatic() + ">";
        return typeString.c_str();
    }

    // The id itself, for the transfers.
    int& GetInstanceIDRef() { return m_InstanceID; }

    friend bool operator==(const PPtr& a, const PPtr& b) { return a.m_InstanceID == b.m_InstanceID; }
    friend bool operator!=(const PPtr& a, const PPtr& b) { return a.m_InstanceID != b.m_InstanceID; }
    friend bool operator<(const PPtr& a, const PPtr& b) { return a.m_InstanceID < b.m_InstanceID; }

private:
    int m_InstanceID;
};

// The reference primitives, one per transfer kind.
// Write: {file id, path id} (flag bit 0 set: InstanceIDToSerializedPPtr, {0, 0}
// for an id without a location) or {instance id, 0}.
void TransferPPtrWrite(int instanceID, BinaryWriteTransfer& transfer);
// Read: the converted id (0 when the pair cannot be converted), or the first
// int32 itself with the second read and discarded.
void TransferPPtrRead(int& instanceID, BinaryReadTransfer& transfer);
// Type tree: inside the open reference node, "m_FileID" and "m_PathID"
// ("int", meta flags 1, 4 bytes each); the first child's data pointer is
// dataPointer.
void TransferPPtrTypeTree(TypeTreeTransfer& transfer, void* dataPointer);

// Overloads that let one template visit a reference with any kind.
void TransferPPtrOfKind(int& instanceID, BinaryWriteTransfer& transfer);
void TransferPPtrOfKind(int& instanceID, BinaryReadTransfer& transfer);
void TransferPPtrOfKind(int& instanceID, TypeTreeTransfer& transfer);
// Hands the id to the remap functor (meta flags 0 at this level; the field's
// own flags were pushed by the field transfer).
void TransferPPtrOfKind(int& instanceID, PPtrRemapTransfer& transfer);

template<class T>
struct SerializeTraits<PPtr<T>>
{
    static const char* GetTypeString() { return PPtr<T>::GetTypeString(); }
    template<class TransferFunction>
    static void Transfer(PPtr<T>& data, TransferFunction& transfer) { TransferPPtrOfKind(data.GetInstanceIDRef(), transfer); }
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = 8;
};

// Owner-link words: 0, an Object pointer (bit 0 clear) or (instance id | 1).
// The id of a word (the pointed object's id for a pointer).
int ImmediatePtrWordToInstanceID(uintptr_t word);
// The word that stands for id until its owner resolves it (0 for 0).
inline uintptr_t InstanceIDToImmediatePtrWord(int instanceID)
{
    return instanceID == 0 ? 0 : (static_cast<uintptr_t>(static_cast<uint32_t>(instanceID)) | 1u);
}

// Transfers an owner link stored like a PPtr<T>. Link is a word type with
// GetInstanceID() and SetUnresolvedInstanceID(int) (the core's link words);
// a read, or a remap that stores its answers, leaves the link unresolved at
// the new id, to be resolved by its owner on first use.
template<class T, class TransferFunction, class Link>
void TransferImmediatePtr(TransferFunction& transfer, Link& link, const char* name, MetaFlags metaFlags = kNoMetaFlags)
{
    PPtr<T> reference(link.GetInstanceID());
    if constexpr (TransferFunction::IsTypeTreeTransfer())
        transfer.TransferPPtrField(PPtr<T>::GetTypeString(), &link, name, metaFlags);
    else
        transfer.Transfer(reference, name, metaFlags);

    if constexpr (TransferFunction::IsReading())
        link.SetUnresolvedInstanceID(reference.GetInstanceID());
    else if constexpr (TransferFunction::IsRemapPPtrTransfer())
    {
        if (transfer.IsReadingPPtr())
            link.SetUnresolvedInstanceID(reference.GetInstanceID());
    }
}
