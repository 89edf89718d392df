// The managed handle of asynchronous operations: NuvraEngine.AsyncOperation
// and the request classes derived from it hold the native operation in their
// first field.
#pragma once

#include "Runtime/Core/Utility/AsyncOperation.h"

struct _MonoObject;
// A new managed NuvraEngine.AsyncOperation (no constructor run) that takes
// over one reference the caller holds. Null operation gives null; when no
// managed object can be made the reference is released and null returned.
_MonoObject* CreateManagedAsyncOperation(AsyncOperation* operation);
// The same with the managed class of a common-classes slot that derives from
// AsyncOperation (a request type of its own).
_MonoObject* CreateManagedAsyncOperationOfClass(AsyncOperation* operation, int classSlot);

// The operation a managed NuvraEngine.AsyncOperation holds, or null (no
// exception raised) for null or an emptied handle. For native code that
// inspects a yielded value.
AsyncOperation* GetAsyncOperationOfManagedObject(_MonoObject* managed);
