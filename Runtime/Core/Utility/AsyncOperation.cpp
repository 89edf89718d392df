// Reference counting and completion waiters of asynchronous operations.
#include "Runtime/Core/Utility/AsyncOperation.h"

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
