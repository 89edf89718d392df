// TypeTreeTransfer: the transfer kind that runs a class's transfer routine to
// build the TypeTree of its serialized layout. Every field becomes a node
// (opened, sized, closed); arrays get the "Array" {"size", "data"} shape;
// alignment calls mark the field just closed. One transfer builds one tree.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TransferBase.h"
#include "Runtime/Core/Transfer/TypeTree.h"

#include <cstdint>
#include <string>
#include <utility>

class Object;

class TypeTreeTransfer : public TransferBase
{
public:
    // root is filled in place and belongs to the caller; object and
    // objectSize bound the byte offsets recorded for the nodes (null / 0: no
    // offsets).
    TypeTreeTransfer(TypeTree& root, TransferFlags flags, void* object, int objectSize);

    static constexpr bool IsTypeTreeTransfer() { return true; }

    // Opens a child of the current node (or the root when nothing is open);
    // it inherits the father's meta flags except kMetaAnyChildAligns and
    // becomes current.
    void OpenNode(const char* name, const char* type, void* dataPointer, MetaFlags metaFlags);
    // Closes the current node, adding its byte size to its father's (-1
    // when either is variable) and passing kMetaAnyChildAligns up.
    void CloseNode();
    // Opens an array node with its "size" child already added and closed.
    void OpenArrayNode(const char* name, const char* type, void* sizePointer, MetaFlags metaFlags);
    // Marks the current node variable-sized and closes it.
    void CloseArrayNode();
    // The current node's version.
    void SetNodeVersion(int version);
    void SetVersion(int version) { SetNodeVersion(version); }
    // The field just closed is followed by alignment (nothing when no node
    // is open or the open node has no children).
    void AlignNode();
    void Align() { AlignNode(); }
    // First step of a typeless-data field: its "TypelessData" array node,
    // closed and aligned. TransferTypelessData is the second step.
    void AddTypelessData(const char* name, MetaFlags metaFlags);
    void TransferTypelessData() { m_TypelessPending = 0; }

    // The node being built (null before the first open and after the root closes).
    TypeTree* GetActiveNode() const { return m_Current; }
    void SetActiveNodeByteSize(int byteSize) { m_Current->m_ByteSize = byteSize; }

    // A field: a node of the field's type, described by its traits.
    template<class T>
    void Transfer(T& data, const char* name, MetaFlags metaFlags = kNoMetaFlags)
    {
        OpenNode(name, SerializeTraits<T>::GetTypeString(), &data, metaFlags);
        SerializeTraits<T>::Transfer(data, *this);
        CloseNode();
    }
    // The same under another type name than the traits give.
    template<class T>
    void TransferWithTypeString(T& data, const char* name, const char* typeString, MetaFlags metaFlags = kNoMetaFlags)
    {
        OpenNode(name, typeString, &data, metaFlags);
        SerializeTraits<T>::Transfer(data, *this);
        CloseNode();
    }
    // A scalar: the open node's byte size.
    template<class T>
    void TransferBasicData(T&) { m_Current->m_ByteSize = static_cast<int>(sizeof(T)); }

    // A string: "Array" {"size" int, "data" char}, aligned.
    template<class S>
    void TransferString(S& data)
    {
        int size = 0;
        char element = 0;
        OpenArrayNode("Array", "Array", &size, kNoMetaFlags);
        Transfer(element, "data");
        CloseArrayNode();
        AlignNode();
        (void)data;
    }
    // A vector: "Array" {"size" int, "data" T} with one element described.
    template<class Container>
    void TransferSTLStyleArray(Container& data, MetaFlags metaFlags = kNoMetaFlags)
    {
        typedef typename Container::value_type Element;
        int size = 0;
        Element element{};
        OpenArrayNode("Array", "Array", &size, metaFlags);
        Transfer(element, "data");
        CloseArrayNode();
        (void)data;
    }
    // A map: "Array" {"size" int, "data" "pair" {"first" K, "second" V}}.
    template<class Map>
    void TransferSTLStyleMap(Map& data, MetaFlags metaFlags = kNoMetaFlags)
    {
        std::pair<typename Map::key_type, typename Map::mapped_type> element{};
        int size = 0;
        OpenArrayNode("Array", "Array", &size, metaFlags);
        Transfer(element, "data");
        CloseArrayNode();
        (void)data;
    }
    // A reference field whose node is typeString, with dataPointer standing
    // for the field (owner links that are not PPtr objects).
    void TransferPPtrField(const char* typeString, void* dataPointer, const char* name, MetaFlags metaFlags);

    // Typeless data, the two steps every kind offers.
    void TransferTypelessDataSize(int& byteCount, const char* name, MetaFlags metaFlags = kNoMetaFlags)
    {
        (void)byteCount;
        AddTypelessData(name, metaFlags);
    }
    void TransferTypelessDataBytes(int byteCount, void* data)
    {
        (void)byteCount;
        (void)data;
        TransferTypelessData();
    }

    bool HasError() const { return false; }
    int GetNextIndex() const { return m_NextIndex; }
    bool IsTypelessDataPending() const { return m_TypelessPending != 0; }

private:
    TypeTree* m_Root;
    TypeTree* m_Current;
    char* m_ObjectBase;
    int m_ObjectSize;
    int m_NextIndex;
    uint8_t m_TypelessPending;
};

// Resets tree to the default node and fills it from object's
// Object::VirtualTransferTypeTree, with the size registered for the
// object's class bounding the byte offsets.
void GenerateTypeTree(Object& object, TypeTree& tree, TransferFlags flags);

// The four transfer overrides of a class whose routine is the member template
// Transfer; the type-tree one wraps the routine in the "Base" node. Put
// NUVRA_DECLARE_OBJECT_SERIALIZE() in the class body and
// NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ClassName) in its .cpp, which includes the
// four transfer headers (TransferAll.h).
#define NUVRA_DECLARE_OBJECT_SERIALIZE()                                        \
public:                                                                         \
    void VirtualTransferWrite(BinaryWriteTransfer& transfer) override;          \
    void VirtualTransferRead(BinaryReadTransfer& transfer) override;            \
    void VirtualTransferRemapPPtr(PPtrRemapTransfer& transfer) override;        \
    void VirtualTransferTypeTree(TypeTreeTransfer& transfer) override;          \
                                                                                \
private:

#define NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ClassName)                                             \
    void ClassName::VirtualTransferWrite(BinaryWriteTransfer& transfer) { Transfer(transfer); } \
    void ClassName::VirtualTransferRead(BinaryReadTransfer& transfer) { Transfer(transfer); }   \
    void ClassName::VirtualTransferRemapPPtr(PPtrRemapTransfer& transfer) { Transfer(transfer); } \
    void ClassName::VirtualTransferTypeTree(TypeTreeTransfer& transfer)                         \
    {                                                                                           \
        transfer.OpenNode("Base", ClassName::GetClassStringStatic(), this, kNoMetaFlags);       \
        Transfer(transfer);                                                                     \
        transfer.CloseNode();                                                                   \
    }
