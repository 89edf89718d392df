// The two flag words of the transfer system. TransferFlags is the first word
// of every transfer object and is chosen by whoever constructs the transfer;
// MetaFlags are given per field by the class's transfer routine and travel
// into type-tree nodes and the remap transfer's flag stack.
#pragma once

#include <cstdint>

typedef uint32_t TransferFlags;
typedef uint32_t MetaFlags;

enum : TransferFlags
{
    kNoTransferFlags = 0,
    // References are converted between instance ids and {file id, path id}
    // through the persistent manager (every read from or write to a
    // serialized file). Clear for in-memory copies, which store the id itself.
    kReadWriteFromSerializedFile = 0x1,
    // Type-tree kind only: nodes whose meta flags carry kMetaIgnoredIndex get
    // index -1 and do not consume a running number.
    kTypeTreeSuppressIgnoredIndices = 0x20,
    // Object-local copy (cloning through memory): class routines leave out
    // the references that tie an object to its owner.
    kObjectLocalCopy = 0x4000,
    // Set by the serialized-file reader when the object is read on the
    // loading thread.
    kLoadedOnLoadingThread = 0x800000,
};

enum : MetaFlags
{
    kNoMetaFlags = 0,
    // The inner fields of a compound value (a reference's two ints, a
    // colour's channels); stored and passed on unchanged.
    kMetaSimpleField = 0x1,
    // A reference that reference collection follows.
    kMetaStrongReference = 0x40,
    // A field whose node index may be suppressed (see kTypeTreeSuppressIgnoredIndices).
    kMetaIgnoredIndex = 0x1000,
    // Set by the type-tree builder on a node that is followed by alignment;
    // callers never pass it.
    kMetaAlignBytes = 0x4000,
    // Set by the type-tree builder on a node some descendant of which aligns.
    kMetaAnyChildAligns = 0x8000,
};
