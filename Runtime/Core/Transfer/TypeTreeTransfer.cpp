// The type-tree builder: node opening and closing with flag inheritance,
// running indices, byte sizes summed upwards, alignment marks, array and
// typeless-data shapes, and GenerateTypeTree over an object.
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"

// Turns one run of a class's transfer routine into a tree. m_Current is the cursor: opening a node
// moves it down, closing moves it back to the father and adds the finished size there, so opens
// and closes must pair like brackets. A size or version is therefore set while its node is open,
// and alignment is marked after the field has closed.
TypeTreeTransfer::TypeTreeTransfer(TypeTree& root, TransferFlags flags, void* object, int objectSize)
    : TransferBase(flags)
    , m_Root(&root)
    , m_Current(nullptr)
    , m_ObjectBase(static_cast<char*>(object))
    , m_ObjectSize(objectSize)
    , m_NextIndex(0)
    , m_TypelessPending(0)
{
}

void TypeTreeTransfer::OpenNode(const char* name, const char* type, void* dataPointer, MetaFlags metaFlags)
{
    TypeTree* node;
    if (m_Current != nullptr)
    {
        node = &m_Current->AddChild();
        // Inheritance carries kMetaIgnoredIndex down too, so with suppression on, a whole subtree
        // gets index -1 and the next numbered node continues the count without a gap.
        node->m_MetaFlag = (m_Current->m_MetaFlag | metaFlags) & ~static_cast<MetaFlags>(kMetaAnyChildAligns);
    }
    else
    {
        node = m_Root;
        node->m_Father = nullptr;
        node->m_MetaFlag = metaFlags;
        // A root used before may carry an offset from its last build.
        node->m_ByteOffset = -1;
    }
    node->m_Type = type;
    node->m_Name = name;
    // The sum has to start at 0; the default of -1 would make CloseNode treat the node as
    // variable-sized.
    node->m_ByteSize = 0;

    if ((node->m_MetaFlag & kMetaIgnoredIndex) != 0 && (m_Flags & kTypeTreeSuppressIgnoredIndices) != 0)
        node->m_Index = -1;
    else
        node->m_Index = m_NextIndex++;

    m_Current = node;

    if (dataPointer != nullptr && m_ObjectBase != nullptr)
    {
        const char* address = static_cast<const char*>(dataPointer);
        // Addresses outside the object, such as a local array size, keep offset -1.
        if (address >= m_ObjectBase && address - m_ObjectBase < m_ObjectSize)
            node->m_ByteOffset = static_cast<int32_t>(address - m_ObjectBase);
    }
    node->m_DirectPtr = dataPointer;
}

void TypeTreeTransfer::CloseNode()
{
    TypeTree* node = m_Current;
    if (node == nullptr)
        return;
    TypeTree* father = node->m_Father;
    m_Current = father;
    if (father == nullptr)
        return;

    // A variable size is sticky: children of 4, 4 and -1 bytes take the father through 4 and 8 to
    // -1, and a later fixed-size child leaves it there.
    if (node->m_ByteSize == -1 || father->m_ByteSize == -1)
        father->m_ByteSize = -1;
    else
        father->m_ByteSize += node->m_ByteSize;

    if ((node->m_MetaFlag & kMetaAnyChildAligns) != 0)
        father->m_MetaFlag |= kMetaAnyChildAligns;
}

void TypeTreeTransfer::OpenArrayNode(const char* name, const char* type, void* sizePointer, MetaFlags metaFlags)
{
    OpenNode(name, type, nullptr, metaFlags);
    m_Current->m_IsArray = 1;
    OpenNode("size", "int", sizePointer, kNoMetaFlags);
    m_Current->m_ByteSize = 4;
    CloseNode();
}

void TypeTreeTransfer::CloseArrayNode()
{
    // Replaces the sum of the count and one element, for example 4 + 1 = 5 for bytes, which would
    // look like a fixed size.
    if (m_Current != nullptr)
        m_Current->m_ByteSize = -1;
    CloseNode();
}

void TypeTreeTransfer::SetNodeVersion(int version)
{
    if (m_Current != nullptr)
        m_Current->m_Version = version;
}

void TypeTreeTransfer::AlignNode()
{
    if (m_Current == nullptr || m_Current->m_Children.empty())
        return;
    // Closing a field returned the cursor to its father, so the field to mark is the last child
    // here.
    m_Current->m_Children.back().m_MetaFlag |= kMetaAlignBytes;
    m_Current->m_MetaFlag |= kMetaAnyChildAligns;
}

void TypeTreeTransfer::AddTypelessData(const char* name, MetaFlags metaFlags)
{
    int byteCount = 0;
    uint8_t byte = 0;
    OpenArrayNode(name, "TypelessData", &byteCount, metaFlags);
    OpenNode("data", "UInt8", &byte, metaFlags);
    m_Current->m_ByteSize = 1;
    CloseNode();
    m_TypelessPending = 1;
    m_Current->m_ByteSize = -1;
    CloseNode();
    // Has to follow CloseNode, because the mark goes on the last child of the current node, now
    // the array itself.
    AlignNode();
}

void TypeTreeTransfer::TransferPPtrField(const char* typeString, void* dataPointer, const char* name, MetaFlags metaFlags)
{
    OpenNode(name, typeString, dataPointer, metaFlags);
    TransferPPtrTypeTree(*this, dataPointer);
    CloseNode();
}

void GenerateTypeTree(Object& object, TypeTree& tree, TransferFlags flags)
{
    tree.Reset();
    const ClassInfo* info = FindClassInfo(object.GetClassIDVirtual());
    // A class that is not registered gets size 0, so no address passes the bounds test and the
    // nodes record no offsets.
    int objectSize = info != nullptr ? info->size : 0;
    TypeTreeTransfer transfer(tree, flags, &object, objectSize);
    object.VirtualTransferTypeTree(transfer);
}
