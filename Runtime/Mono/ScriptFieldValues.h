// Script fields that hold an engine value wrapper (a curve, a gradient, an
// offset or a style): the managed field holds the wrapper, whose first field
// points at its native value, and the stored form is that value's own. The
// commands move such a field through a temporary native value, built and
// transferred by the family's operations below. The scripting host brings
// the curve and the gradient; the GUI module installs the offset and the
// style when it registers. A family without operations is not stored.
#pragma once

#include "Runtime/Core/Transfer/TransferFlags.h"
#include "Runtime/Mono/ScriptFieldSerialization.h"

class BinaryReadTransfer;
class BinaryWriteTransfer;
class PPtrRemapTransfer;
class TypeTreeTransfer;

struct ScriptFieldValueOps
{
    // A default value, and its release.
    void* (*create)();
    void (*destroy)(void* value);
    // Copies a whole value (the wrapper's native value is updated in place).
    void (*copy)(void* to, const void* from);
    void (*read)(void* value, BinaryReadTransfer& transfer);
    void (*write)(void* value, BinaryWriteTransfer& transfer);
    // Shows the value's references to the transfer; null for values that
    // hold none.
    void (*remap)(void* value, PPtrRemapTransfer& transfer);
    // The value's node under the open one.
    void (*typeTree)(TypeTreeTransfer& transfer, const char* name, MetaFlags metaFlags);
    // Least stream bytes of one value (bounds stored counts of them).
    int minimumStreamSize;
};

// Null for a family that is not a wrapper family, or whose operations were
// not installed.
const ScriptFieldValueOps* GetScriptFieldValueOps(ScriptFieldFamily family);
void SetScriptFieldValueOps(ScriptFieldFamily family, const ScriptFieldValueOps* ops);
bool IsScriptFieldValueFamily(ScriptFieldFamily family);

// The operations of a native type whose own Transfer is its stored form.
template<class T>
struct ScriptFieldValueOpsOf
{
    static void* Create() { return new T(); }
    static void Destroy(void* value) { delete static_cast<T*>(value); }
    static void Copy(void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    template<class Transfer>
    static void Run(void* value, Transfer& transfer) { static_cast<T*>(value)->Transfer(transfer); }
};
