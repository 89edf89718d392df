// Engine threads over pthreads, their priority mapping, sleeping, and the
// main-thread record.
#include "Runtime/Core/Threads/Thread.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Threads/AtomicOps.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sched.h>
#include <time.h>

namespace
{
    std::atomic<pthread_t> s_MainThreadID;

    // Records the thread that runs this file's static initialisers as the main one; a later
    // InitializeMainThreadID call replaces the record.
    struct RecordMainThreadAtLoad
    {
        RecordMainThreadAtLoad() { InitializeMainThreadID(); }
    } s_RecordMainThreadAtLoad;

    void ReportThreadError(const char* message)
    {
        ReportLogMessage(message, 0, __FILE__, __LINE__, kLogModeError);
    }
}

void InitializeMainThreadID()
{
    s_MainThreadID.store(pthread_self());
}

ThreadID Thread::GetCurrentThreadID()
{
    return pthread_self();
}

ThreadID Thread::GetMainThreadID()
{
    return s_MainThreadID.load();
}

bool Thread::CurrentThreadIsMainThread()
{
    // pthread_t is an opaque type, so ids are compared with pthread_equal rather than ==.
    return pthread_equal(pthread_self(), s_MainThreadID.load()) != 0;
}

Thread::Thread()
    : m_UserData(nullptr)
    , m_EntryPoint(nullptr)
    , m_Running(false)
    , m_QuitRequested(false)
    , m_Priority(kNormalPriority)
    , m_Name(nullptr)
{
}

void Thread::Run(ThreadEntryFunction entry, void* userData, unsigned stackSize, int processor)
{
    // Everything the new thread reads is set before Create, because the thread may run and even
    // finish before Create returns. Setting m_Running afterwards could overwrite the false that a
    // short entry has already stored.
    m_QuitRequested.store(false);
    m_UserData = userData;
    m_EntryPoint = entry;
    m_Running.store(true);
    if (!m_PlatformThread.Create(this, stackSize, processor))
        m_Running.store(false);
}

void Thread::WaitForExit(bool requestQuit)
{
    // This only raises a flag; the join below still blocks until the entry returns by itself.
    if (IsRunning() && requestQuit)
        m_QuitRequested.store(true);
    m_PlatformThread.Join(this);
    m_Running.store(false);
}

void Thread::SetPriority(int priority)
{
    // On a thread that is not running the value is not stored either, so it does not carry over to
    // a later Run.
    if (!IsRunning() || priority == m_Priority)
        return;
    m_Priority = priority;
    m_PlatformThread.UpdatePriority(this);
}

void* Thread::RunThreadWrapper(void* argument)
{
    Thread* thread = static_cast<Thread*>(argument);

    if (thread->m_Name != nullptr)
    {
        // The OS keeps at most 15 characters of a thread name.
        char name[16];
        // snprintf cuts a longer name and still terminates it; pthread_setname_np would refuse the
        // uncut one.
        snprintf(name, sizeof(name), "%s", thread->m_Name);
        pthread_setname_np(pthread_self(), name);
    }

    // The thread's temporary stack allocator, before any engine code runs.
    InitializeMemoryForCurrentThread();

    int result = thread->m_EntryPoint(thread->m_UserData);

    // The barrier makes everything the entry did visible to an owner that
    // sees the running flag cleared.
    MemoryBarrier();
    // The flag clears before the allocator clean-up below, so a false m_Running does not mean the
    // OS thread has ended; the join establishes that.
    thread->m_Running.store(false, std::memory_order_release);

    CleanupMemoryForCurrentThread();

    return reinterpret_cast<void*>(static_cast<intptr_t>(result));
}

void Thread::SecondsToSleepTime(double seconds, timespec& out)
{
    // The negated test also catches NaN, which fails the comparison, so zero, negative and NaN
    // durations all become a zero sleep.
    if (!(seconds > 0.0))
    {
        out.tv_sec = 0;
        out.tv_nsec = 0;
        return;
    }
    double whole = std::floor(seconds);
    // Anything finer than a microsecond is cut off: 1.25 gives 1 second and 250000 microseconds,
    // stored as 250000000 nanoseconds.
    long microseconds = long((seconds - whole) * 1000000.0);
    if (microseconds > 999999)
        microseconds = 999999;
    out.tv_sec = time_t(whole);
    out.tv_nsec = microseconds * 1000;
}

void Thread::Sleep(double seconds)
{
    timespec request;
    SecondsToSleepTime(seconds, request);
    timespec remaining;
    // When a signal interrupts the sleep, nanosleep leaves the unslept time in remaining, so the
    // loop sleeps just the rest. Other errors end the sleep early.
    while (nanosleep(&request, &remaining) != 0 && errno == EINTR)
        request = remaining;
}

int PlatformThread::ComputeTargetPriority(int enginePriority, int defaultPriority, int minPriority, int maxPriority)
{
    switch (enginePriority)
    {
        case kHighPriority: return maxPriority;
        case kNormalPriority: return defaultPriority;
        // Halfway between the minimum and the default, rounded down: a minimum of 1 and a default
        // of 50 give 1 + 49 / 2 = 25.
        case kBelowNormalPriority: return minPriority + (defaultPriority - minPriority) / 2;
        default: return minPriority;
    }
}

bool PlatformThread::Create(Thread* thread, unsigned stackSize, int processor)
{
    m_Processor = processor;

    pthread_attr_t attributes;
    // Stays null for a stack size of 0, which gives the thread the default attributes.
    pthread_attr_t* usedAttributes = nullptr;
    if (stackSize != 0)
    {
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, stackSize);
        usedAttributes = &attributes;
    }
    int error = pthread_create(&m_Thread, usedAttributes, &Thread::RunThreadWrapper, thread);
    if (usedAttributes)
        pthread_attr_destroy(usedAttributes);
    if (error != 0)
    {
        char message[160];
        snprintf(message, sizeof(message), "Failed to create thread '%s' (error:%d)",
            thread->m_Name ? thread->m_Name : "", error);
        ReportThreadError(message);
        m_HasThread = false;
        return false;
    }
    m_HasThread = true;

    int policy;
    sched_param parameters;
    // Read before UpdatePriority can change it, since this starting priority is what
    // kNormalPriority maps back to.
    if (pthread_getschedparam(m_Thread, &policy, &parameters) == 0)
        m_DefaultPriority = parameters.sched_priority;

    // m_Priority is not reset between runs, so a value kept from an earlier run is applied to the
    // new thread here.
    if (thread->m_Priority != kNormalPriority)
        UpdatePriority(thread);
    return true;
}

void PlatformThread::Join(const Thread* thread)
{
    if (m_HasThread && pthread_equal(m_Thread, pthread_self()))
    {
        char message[160];
        snprintf(message, sizeof(message), "***Thread '%s' tried to join itself!***",
            thread->m_Name ? thread->m_Name : "(null)");
        ReportThreadError(message);
    }
    // False after a failed Create or an earlier Join, so a repeated call does not join a handle
    // that is already gone.
    if (!m_HasThread)
        return;
    int error = pthread_join(m_Thread, nullptr);
    if (error != 0)
    {
        char message[64];
        snprintf(message, sizeof(message), "Error joining threads: %d", error);
        ReportThreadError(message);
    }
    m_HasThread = false;
}

void PlatformThread::UpdatePriority(const Thread* thread)
{
    if (!m_HasThread)
        return;
    int policy = SCHED_OTHER;
    sched_param parameters;
    std::memset(&parameters, 0, sizeof(parameters));
    if (pthread_getschedparam(m_Thread, &policy, &parameters) != 0)
        ReportThreadError("pthread_getschedparam(m_Thread, &policy, &param)");

    // The valid range depends on the policy just read. Where both ends are equal, as for
    // SCHED_OTHER on Linux, the engine priorities all map to the same value and the call below is
    // skipped.
    int minPriority = sched_get_priority_min(policy);
    int maxPriority = sched_get_priority_max(policy);
    int target = ComputeTargetPriority(thread->m_Priority, m_DefaultPriority, minPriority, maxPriority);
    if (target == parameters.sched_priority)
        return;
    parameters.sched_priority = target;
    if (pthread_setschedparam(m_Thread, policy, &parameters) != 0)
        ReportThreadError("pthread_setschedparam(m_Thread, policy, &param)");
}
