// Serializing single objects into memory and back: the whole stored state of
// an object into a byte buffer and from it, a copy of that state from one
// object into another of the same class (meshes, the legacy animation
// component), the per-pair step of object cloning, and the collection of every
// object an object reaches through its strong references.
//
// Memory copies use transfer option kObjectLocalCopy (0x4000), which lacks
// kReadWriteFromSerializedFile: references are stored as instance ids, not
// converted through the persistent manager. Main thread only.
#pragma once

#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"
#include "Runtime/Core/Transfer/GenerateIDFunctor.h"
#include "Runtime/Core/Transfer/PPtrRemapTransfer.h"
#include "Runtime/Core/Transfer/TransferFlags.h"

#include <set>
#include <vector>

class Object;
class ByteBuffer;

// Replaces buffer's contents by object's serialized bytes (its
// Object::VirtualTransferWrite with flags). Reports "Error while writing
// serialized data." and returns false when the write cannot be completed.
bool SerializeObjectToBuffer(Object& object, ByteBuffer& buffer, TransferFlags flags);

// Reads object's fields from buffer (its Object::VirtualTransferRead with
// flags), never past the buffer's end. Reading fewer bytes than the buffer
// holds is not an error. Reports "Error while reading serialized data." and
// returns false when the read ran past the end or met a corrupt count; the
// fields read until then keep their new values.
bool DeserializeObjectFromBuffer(Object& object, const ByteBuffer& buffer, TransferFlags flags);

// The destination takes the source's serialized state, then is awoken with
// kAwakeCreatedFromCode. Objects of different classes, or with per-instance
// type trees that differ, are refused with "Source and Destination Types do
// not match" and the destination is left untouched. True when copied.
bool CopyObjectBySerialization(Object& source, Object& destination);

// Adds object and every object it reaches through references whose fields
// carry kMetaStrongReference, loading unloaded ones on the way, to ids. A
// reference to an object that cannot be loaded is skipped. Each object is
// visited once, so cycles end.
void CollectReferencedObjects(Object& object, std::set<int>& ids);
// The same, under the name the object model uses when it keeps objects alive
// across level loads.
inline void CollectPPtrsRecursive(Object& object, std::set<int>& ids) { CollectReferencedObjects(object, ids); }

// The functor of CollectReferencedObjects: answers every id unchanged and
// collects the objects behind strong references. Objects found are queued and
// their references visited by VisitPending, so the depth of a reference chain
// never becomes depth of the native stack.
class IDCollectorFunctor : public GenerateIDFunctor
{
public:
    // ids is not owned and must outlive the functor.
    explicit IDCollectorFunctor(std::set<int>& ids) : m_IDs(&ids) {}

    int GenerateInstanceID(int instanceID, MetaFlags metaFlags) override;
    // Visits the references of every queued object (and of those they add)
    // with a remap transfer of flags 0 that calls back into this functor.
    void VisitPending();

private:
    std::set<int>* m_IDs;
    std::vector<Object*> m_Pending;
};

// The serialization half of one cloning operation: one block writer and one
// remap transfer (option kObjectLocalCopy) over the operation's table of
// {source id, copy id} pairs sorted by source id, reused for every pair.
class CloneSerializer
{
public:
    // table is not owned and must outlive the serializer.
    explicit CloneSerializer(const RemapFunctorTempRemapTable::RemapTable& table);
    CloneSerializer(const CloneSerializer&) = delete;
    CloneSerializer& operator=(const CloneSerializer&) = delete;

    // Writes source (option kObjectLocalCopy) into the blocks, reads copy back
    // from them and remaps copy's references through the table. Classes must
    // match; a mismatch is refused with "Source and Destination Types do not
    // match". False when refused or when the read failed.
    bool CopyState(Object& source, Object& copy);

private:
    BlockMemoryCacheWriter m_Writer;
    RemapFunctorTempRemapTable m_Functor;
    PPtrRemapTransfer m_Remap;
};
