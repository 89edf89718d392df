// Internal calls of NuvraEngine.AsyncOperation: each body reads the native
// operation from the handle's first field.
#include "Runtime/Bindings/AsyncOperationBindings.h"

#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"

namespace AsyncOperationBindingsDetail
{
    // The common-classes slot that holds NuvraEngine.AsyncOperation.
    constexpr int kAsyncOperationClassSlot = 92;
}

_MonoObject* CreateManagedAsyncOperation(AsyncOperation* operation)
{
    // The plain handle is the general case with a fixed slot, so the ownership rules live in one
    // place.
    return CreateManagedAsyncOperationOfClass(operation, AsyncOperationBindingsDetail::kAsyncOperationClassSlot);
}

_MonoObject* CreateManagedAsyncOperationOfClass(AsyncOperation* operation, int classSlot)
{
    if (operation == nullptr)
        return nullptr;
    // The managed object is made before the pointer is stored, so a failure here leaves just the
    // native reference to deal with.
    MonoObject* managed = InstantiateScriptingObject(GetCommonScriptingClasses().GetClass(classSlot));
    if (managed == nullptr)
    {
        // The caller gave its reference away on entry and will not release it, so without this the
        // operation would leak.
        operation->Release();
        return nullptr;
    }
    // The reference is moved, not added: nothing is retained here, and the matching Release is in
    // AsyncOperation_InternalDestroy.
    SetNativeStructurePointer(managed, operation);
    return managed;
}

AsyncOperation* GetAsyncOperationOfManagedObject(_MonoObject* managed)
{
    return static_cast<AsyncOperation*>(ReadNativeStructurePointer(managed));
}

namespace AsyncOperationBindingsDetail
{
    // Runs from the finalizer too, where raising would end the process: an
    // emptied handle is left alone, and the pointer is cleared so a second
    // release cannot happen.
    void AsyncOperation_InternalDestroy(MonoObject* self)
    {
        AsyncOperation* operation = GetAsyncOperationOfManagedObject(self);
        if (operation == nullptr)
            return;
        SetNativeStructurePointer(self, nullptr);
        // Released after the handle is emptied, because this may be the last reference and the
        // handle must not point at a freed operation.
        operation->Release();
    }

    MonoBoolean AsyncOperation_get_isDone(MonoObject* self)
    {
        AsyncOperation* operation = GetNativeStructure<AsyncOperation>(self);
        // An emptied handle answers false, so a script polling isDone on it never sees it finish.
        return operation != nullptr && operation->IsDone() ? 1 : 0;
    }

    float AsyncOperation_get_progress(MonoObject* self)
    {
        AsyncOperation* operation = GetNativeStructure<AsyncOperation>(self);
        // The fallback of 0 is the same value an operation that has made no progress would give.
        return operation != nullptr ? operation->GetProgress() : 0.0f;
    }

    int AsyncOperation_get_priority(MonoObject* self)
    {
        AsyncOperation* operation = GetNativeStructure<AsyncOperation>(self);
        return operation != nullptr ? operation->GetPriority() : 0;
    }

    void AsyncOperation_set_priority(MonoObject* self, int priority)
    {
        AsyncOperation* operation = GetNativeStructure<AsyncOperation>(self);
        if (operation == nullptr)
            return;
        // A negative value is reported but not refused: -5 logs the error and is then stored as 0,
        // while 3 passes through unchanged.
        if (priority < 0)
        {
            ReportBindingMessage("Priority can't be set to negative value", kLogModeError, 46);
            priority = 0;
        }
        operation->SetPriority(priority);
    }

    MonoBoolean AsyncOperation_get_allowSceneActivation(MonoObject* self)
    {
        AsyncOperation* operation = GetNativeStructure<AsyncOperation>(self);
        return operation != nullptr && operation->GetAllowSceneActivation() ? 1 : 0;
    }

    void AsyncOperation_set_allowSceneActivation(MonoObject* self, MonoBoolean allow)
    {
        // MonoBoolean is an integer type, so the comparison turns any nonzero value into true.
        if (AsyncOperation* operation = GetNativeStructure<AsyncOperation>(self))
            operation->SetAllowSceneActivation(allow != 0);
    }

    // The names must match the managed declarations exactly, since they are the key by which a
    // call finds its body.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.AsyncOperation::InternalDestroy", AsyncOperation_InternalDestroy),
        NUVRA_BINDING("NuvraEngine.AsyncOperation::get_isDone", AsyncOperation_get_isDone),
        NUVRA_BINDING("NuvraEngine.AsyncOperation::get_progress", AsyncOperation_get_progress),
        NUVRA_BINDING("NuvraEngine.AsyncOperation::get_priority", AsyncOperation_get_priority),
        NUVRA_BINDING("NuvraEngine.AsyncOperation::set_priority", AsyncOperation_set_priority),
        NUVRA_BINDING("NuvraEngine.AsyncOperation::get_allowSceneActivation", AsyncOperation_get_allowSceneActivation),
        NUVRA_BINDING("NuvraEngine.AsyncOperation::set_allowSceneActivation", AsyncOperation_set_allowSceneActivation),
    };
    // The table is registered while static objects are constructed, so no explicit call is needed.
    // The enclosing namespace keeps this variable distinct from the g_Registrar of other binding
    // files.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
