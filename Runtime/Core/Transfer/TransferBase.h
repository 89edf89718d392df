// What the four transfer kinds share: the flag word chosen by the transfer's
// constructor, the context word, and the compile-time questions a class's
// transfer routine asks to tell the kinds apart, e.g.
//     if constexpr (TransferFunction::IsReading()) { ...fix up after a read... }
//     if (!transfer.IsObjectLocalCopy()) TransferImmediatePtr<GameObject>(transfer, m_GameObject, "m_GameObject");
#pragma once

#include "Runtime/Core/Transfer/SerializeTraits.h"
#include "Runtime/Core/Transfer/TransferFlags.h"

class TransferBase
{
public:
    explicit TransferBase(TransferFlags flags) : m_Flags(flags), m_Context(nullptr) {}

    TransferFlags GetFlags() const { return m_Flags; }
    void SetFlags(TransferFlags flags) { m_Flags = flags; }
    // References are converted to and from {file id, path id}.
    bool NeedsInstanceIDRemapping() const { return (m_Flags & kReadWriteFromSerializedFile) != 0; }
    // Cloning through memory: owner links are left out by the class routines.
    bool IsObjectLocalCopy() const { return (m_Flags & kObjectLocalCopy) != 0; }
    bool IsLoadingThread() const { return (m_Flags & kLoadedOnLoadingThread) != 0; }

    // Free for the constructor of the transfer; nothing in the transfers reads it.
    void* GetContext() const { return m_Context; }
    void SetContext(void* context) { m_Context = context; }
    // Set by the owner of the object being transferred for its own field
    // routines (the allocator of a constant blob); null by default.
    void* GetUserData() const { return m_UserData; }
    void SetUserData(void* userData) { m_UserData = userData; }

    // Which kind this is; each kind overrides the one that is true for it.
    static constexpr bool IsReading() { return false; }
    static constexpr bool IsWriting() { return false; }
    static constexpr bool IsRemapPPtrTransfer() { return false; }
    static constexpr bool IsTypeTreeTransfer() { return false; }

    // Only the type-tree kind records versions; the others ignore them.
    void SetVersion(int) {}

    // Marks the next array a class transfers as one the binary streams keep
    // in the file's resource image (BinaryReadTransfer, BinaryWriteTransfer);
    // the other kinds store every array in place.
    void TakeNextArrayFromResourceImage() {}

protected:
    TransferFlags m_Flags;
    void* m_Context;
    void* m_UserData = nullptr;
};
