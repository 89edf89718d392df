// Reference counting, completion waiters and the managed handle of
// asynchronous operations.
#include "Runtime/Bindings/AsyncOperation.h"

#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Mono/CommonScriptingClasses.h"

namespace AsyncOperationDetail
{
    // The common-classes slot that holds NuvraEngine.AsyncOperation.
    constexpr int kAsyncOperationClassSlot = 92;
}

void AsyncOperation::Release()
{
    if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

AsyncOperation::~AsyncOperation()
{
    // A waiter that never saw completion still gets its clean-up.
    CancelCompletionCallback();
}

void AsyncOperation::SetCompletionCallback(CompletionCallback callback, void* userData, CompletionCleanup cleanup)
{
    CancelCompletionCallback();
    if (callback == nullptr)
        return;
    m_Callback = callback;
    m_UserData = userData;
    m_Cleanup = cleanup;
}

void AsyncOperation::CancelCompletionCallback()
{
    CompletionCleanup cleanup = m_Cleanup;
    void* userData = m_UserData;
    m_Callback = nullptr;
    m_Cleanup = nullptr;
    m_UserData = nullptr;
    if (cleanup != nullptr)
        cleanup(userData);
}

void AsyncOperation::Complete()
{
    CompletionCallback callback = m_Callback;
    CompletionCleanup cleanup = m_Cleanup;
    void* userData = m_UserData;
    m_Callback = nullptr;
    m_Cleanup = nullptr;
    m_UserData = nullptr;
    if (callback == nullptr && cleanup == nullptr)
        return;
    // The waiter may drop the last outside reference while it runs.
    Retain();
    if (callback != nullptr)
        callback(this, userData);
    if (cleanup != nullptr)
        cleanup(userData);
    Release();
}

_MonoObject* CreateManagedAsyncOperation(AsyncOperation* operation)
{
    return CreateManagedAsyncOperationOfClass(operation, AsyncOperationDetail::kAsyncOperationClassSlot);
}

_MonoObject* CreateManagedAsyncOperationOfClass(AsyncOperation* operation, int classSlot)
{
    if (operation == nullptr)
        return nullptr;
    MonoObject* managed = InstantiateScriptingObject(GetCommonScriptingClasses().GetClass(classSlot));
    if (managed == nullptr)
    {
        operation->Release();
        return nullptr;
    }
    SetNativeStructurePointer(managed, operation);
    return managed;
}

AsyncOperation* GetAsyncOperationOfManagedObject(_MonoObject* managed)
{
    return static_cast<AsyncOperation*>(ReadNativeStructurePointer(managed));
}
