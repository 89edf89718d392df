// Serializing single objects through memory (see MemorySerialize.h).
#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"

#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemoryCacheReader.h"
#include "Runtime/Loading/MemorySerialize/MemoryCacheWriter.h"
#include "Runtime/Core/Transfer/BinaryReadTransfer.h"
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Utility/LogAssert.h"

namespace MemorySerializeDetail
{
    // Moves object state through memory: an object's write routine fills a buffer or block list,
    // and a read routine consumes it under the same flags. CopyObjectBySerialization joins the two
    // steps for a pair of objects, and CloneSerializer also remaps the references it copied.
    // IDCollectorFunctor uses the remap pass only to discover strongly referenced objects, handing
    // each ID back unchanged.
    const char* const kTypesDoNotMatch = "Source and Destination Types do not match";

    // Whether the two objects may exchange serialized state: the same class
    // and, for classes whose layout is per instance (script components), equal
    // type trees.
    bool HaveSameLayout(Object& source, Object& destination)
    {
        if (source.GetClassID() != destination.GetClassID())
            return false;
        if (!source.HasPerInstanceTypeTree())
            return true;
        TypeTree sourceTree;
        TypeTree destinationTree;
        GenerateTypeTree(source, sourceTree, kObjectLocalCopy);
        GenerateTypeTree(destination, destinationTree, kObjectLocalCopy);
        return TypeTree::IsEqual(sourceTree, destinationTree);
    }
}

bool SerializeObjectToBuffer(Object& object, ByteBuffer& buffer, TransferFlags flags)
{
    buffer.Clear();
    MemoryCacheWriter writer(buffer);
    BinaryWriteTransfer transfer(flags);
    transfer.GetCursor().InitWrite(writer);
    object.VirtualTransferWrite(transfer);
    // Taken before completion, because the buffer grows by whole blocks: with 300 bytes written it
    // holds 512, and completion must trim it to 300 to pass the check below.
    size_t written = transfer.GetCursor().GetPosition();
    bool completed = transfer.GetCursor().CompleteWriting();
    if (!completed || written != buffer.Size())
    {
        ErrorString("Error while writing serialized data.");
        return false;
    }
    return true;
}

bool DeserializeObjectFromBuffer(Object& object, const ByteBuffer& buffer, TransferFlags flags)
{
    MemoryCacheReader reader(buffer);
    BinaryReadTransfer transfer(flags);
    transfer.GetCursor().InitRead(reader, 0, buffer.Size());
    object.VirtualTransferRead(transfer);
    bool failed = transfer.HasError();
    size_t end = transfer.GetCursor().EndRead();
    // Besides a transfer error, only reading past the end counts as failure; leftover bytes are
    // accepted. The object may already hold some new values when this returns false.
    if (failed || end > buffer.Size())
    {
        ErrorString("Error while reading serialized data.");
        return false;
    }
    return true;
}

bool CopyObjectBySerialization(Object& source, Object& destination)
{
    if (!MemorySerializeDetail::HaveSameLayout(source, destination))
    {
        ErrorString(MemorySerializeDetail::kTypesDoNotMatch);
        return false;
    }

    ByteBuffer buffer(kMemSerialization);
    bool copied = SerializeObjectToBuffer(source, buffer, kObjectLocalCopy);
    // The read is the left operand of &&, so it runs even after a failed write, and the result is
    // true only when both succeed.
    copied = DeserializeObjectFromBuffer(destination, buffer, kObjectLocalCopy) && copied;
    destination.AwakeFromLoad(kAwakeCreatedFromCode);
    return copied;
}

int IDCollectorFunctor::GenerateInstanceID(int instanceID, MetaFlags metaFlags)
{
    // Only strong references are followed.
    if ((metaFlags & kMetaStrongReference) == 0)
        return instanceID;
    // Loads the object when it is stored but not loaded yet.
    Object* object = PPtr<Object>(instanceID).Dereference();
    if (object == nullptr)
        return instanceID;
    // Inserting before queuing ends cycles: when A and B refer to each other, A's ID is refused
    // while B is visited, so A is not queued again.
    if (!m_IDs->insert(instanceID).second)
        return instanceID;
    m_Pending.push_back(object);
    return instanceID;
}

void IDCollectorFunctor::VisitPending()
{
    // One transfer serves every object: its flag stack is back at the bottom
    // after each object's routine.
    PPtrRemapTransfer transfer(kNoTransferFlags, false);
    transfer.SetGenerateIDFunctor(this);
    while (!m_Pending.empty())
    {
        // Popped before its routine runs, since that routine can push more objects through
        // GenerateInstanceID.
        Object* object = m_Pending.back();
        m_Pending.pop_back();
        object->VirtualTransferRemapPPtr(transfer);
    }
}

void CollectReferencedObjects(Object& object, std::set<int>& ids)
{
    IDCollectorFunctor collector(ids);
    // The strong flag gets the root past the filter, so its own ID ends up in ids. IDs already in
    // the set count as visited: if the root's is there, nothing is followed.
    collector.GenerateInstanceID(object.GetInstanceID(), kMetaStrongReference);
    collector.VisitPending();
}

CloneSerializer::CloneSerializer(const RemapFunctorTempRemapTable::RemapTable& table)
    : m_Writer(kMemSerialization)
    , m_Functor(table)
    , m_Remap(kObjectLocalCopy, true)
{
    m_Remap.SetGenerateIDFunctor(&m_Functor);
}

// Unlike CopyObjectBySerialization, this compares class IDs only and does not call AwakeFromLoad,
// so objects with per-instance layouts must be known to match beforehand.
bool CloneSerializer::CopyState(Object& source, Object& copy)
{
    if (source.GetClassID() != copy.GetClassID())
    {
        ErrorString(MemorySerializeDetail::kTypesDoNotMatch);
        return false;
    }

    BinaryWriteTransfer write(kObjectLocalCopy);
    write.GetCursor().InitWrite(m_Writer);
    source.VirtualTransferWrite(write);
    size_t length = write.GetCursor().GetPosition();
    write.GetCursor().CompleteWriting();

    // Reads the writer's blocks in place instead of joining them; length is passed because the
    // last block may be only partly filled.
    MemoryCacherReadBlocks blocks(m_Writer.GetBlocks(), length, BlockMemoryCacheWriter::kBlockSize);
    BinaryReadTransfer read(kObjectLocalCopy);
    read.GetCursor().InitRead(blocks, 0, length);
    copy.VirtualTransferRead(read);
    bool failed = read.HasError();
    read.GetCursor().EndRead();
    if (failed)
        ErrorString("Error while reading serialized data.");

    // Must follow the read, which fills the copy with the source's references. It runs after a
    // failed read as well.
    copy.VirtualTransferRemapPPtr(m_Remap);
    return !failed;
}
