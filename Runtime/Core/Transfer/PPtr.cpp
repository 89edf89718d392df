// The reference primitives of the four transfer kinds and the owner-link
// word helpers.
#include "Runtime/Core/Transfer/PPtr.h"

#include "Runtime/Core/Transfer/BinaryReadTransfer.h"
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Core/Transfer/PPtrRemapTransfer.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

// Both branches write two int32 values, so a reference takes 8 bytes in either form and the fields
// after it keep their offsets.
void TransferPPtrWrite(int instanceID, BinaryWriteTransfer& transfer)
{
    CacheWriteCursor& cursor = transfer.GetCursor();
    if (transfer.NeedsInstanceIDRemapping())
    {
        SerializedObjectIdentifier identifier = InstanceIDToSerializedPPtr(instanceID);
        cursor.WriteInt(identifier.fileID);
        cursor.WriteInt(identifier.pathID);
    }
    else
    {
        cursor.WriteInt(instanceID);
        cursor.WriteInt(0);
    }
}

// Both values are read before the form is chosen, so neither branch leaves half a pair in the
// stream. The reader's flag must match the writer's: id 1234 written without remapping is {1234,
// 0}, which a remapping read turns into null because the path id is 0.
void TransferPPtrRead(int& instanceID, BinaryReadTransfer& transfer)
{
    int32_t fileID = 0;
    int32_t pathID = 0;
    transfer.TransferBasicData(fileID);
    transfer.TransferBasicData(pathID);
    if (transfer.NeedsInstanceIDRemapping())
    {
        // A failed read gave zeros; {0, 0} is the null reference, not a
        // reference to be resolved.
        if (transfer.HasError() || pathID == 0)
        {
            instanceID = 0;
            return;
        }
        SerializedObjectIdentifier identifier;
        identifier.fileID = fileID;
        identifier.pathID = pathID;
        instanceID = SerializedPPtrToInstanceID(identifier);
    }
    else
        instanceID = fileID;
}

void TransferPPtrTypeTree(TypeTreeTransfer& transfer, void* dataPointer)
{
    transfer.OpenNode("m_FileID", "int", dataPointer, kMetaSimpleField);
    transfer.SetActiveNodeByteSize(4);
    transfer.CloseNode();
    // The id is a single int in memory, so the second child has no data of its own to point at.
    transfer.OpenNode("m_PathID", "int", nullptr, kMetaSimpleField);
    transfer.SetActiveNodeByteSize(4);
    transfer.CloseNode();
}

void TransferPPtrOfKind(int& instanceID, BinaryWriteTransfer& transfer)
{
    TransferPPtrWrite(instanceID, transfer);
}

void TransferPPtrOfKind(int& instanceID, BinaryReadTransfer& transfer)
{
    TransferPPtrRead(instanceID, transfer);
}

void TransferPPtrOfKind(int& instanceID, TypeTreeTransfer& transfer)
{
    TransferPPtrTypeTree(transfer, &instanceID);
}

void TransferPPtrOfKind(int& instanceID, PPtrRemapTransfer& transfer)
{
    transfer.TransferPPtr(instanceID, kNoMetaFlags);
}

int ImmediatePtrWordToInstanceID(uintptr_t word)
{
    if (word == 0)
        return 0;
    // Going through uint32_t keeps negative ids intact: -10 is held as 0xFFFFFFF7, and clearing
    // bit 0 gives 0xFFFFFFF6, which is -10 again. The round trip needs even ids, since bit 0 is
    // the marker.
    if ((word & 1u) != 0)
        return static_cast<int>(static_cast<uint32_t>(word & ~static_cast<uintptr_t>(1)));
    // With bit 0 clear the word is dereferenced, so the object must still be alive.
    return reinterpret_cast<const Object*>(word)->GetInstanceID();
}
