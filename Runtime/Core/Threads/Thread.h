// The engine's thread object, used by every engine worker (job-scheduler
// workers, web-stream decoding, asynchronous loading and others), and the
// record of which thread is the main thread. Each engine thread gets the
// memory manager's per-thread state (its temporary stack allocator) when it
// starts and gives it back when its entry function returns.
#pragma once

#include <atomic>
#include <pthread.h>

struct timespec;
class Thread;

typedef pthread_t ThreadID;
// The entry of an engine thread: receives the user data given to Thread::Run.
typedef int (*ThreadEntryFunction)(void* userData);

// Thread priorities as the engine names them.
enum ThreadPriority
{
    kLowPriority = 0,
    kBelowNormalPriority = 1,
    kNormalPriority = 2,
    kHighPriority = 4,
};

// The pthread behind a Thread.
class PlatformThread
{
public:
    PlatformThread() : m_Thread(), m_HasThread(false), m_DefaultPriority(0), m_Processor(-1) {}

    // Starts the pthread on Thread::RunThreadWrapper. A stack size of 0 uses
    // the default. Records the new thread's initial scheduling priority as the
    // default priority and applies the Thread's priority when it is not normal.
    // False when the pthread could not be created (reported).
    bool Create(Thread* thread, unsigned stackSize, int processor);
    // Joins the pthread (a self-join is reported) and clears the handle even
    // when the join fails.
    void Join(const Thread* thread);
    // Moves the pthread's scheduling priority to the one the engine priority
    // maps to under the thread's current policy.
    void UpdatePriority(const Thread* thread);

    // The scheduling priority an engine priority maps to: high → max,
    // normal → the thread's default, below normal → halfway between min and
    // the default (rounded toward zero), anything else → min.
    static int ComputeTargetPriority(int enginePriority, int defaultPriority, int minPriority, int maxPriority);

    bool HasThread() const { return m_HasThread; }
    int GetDefaultPriority() const { return m_DefaultPriority; }
    int GetProcessor() const { return m_Processor; }
    pthread_t GetHandle() const { return m_Thread; }

private:
    pthread_t m_Thread;
    bool m_HasThread;
    int m_DefaultPriority;
    int m_Processor; // stored only; processor affinity has no effect here
};

class Thread
{
public:
    Thread();
    // Does nothing with a running thread: the owner joins before destroying.
    ~Thread() = default;

    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts entry(userData) on a new thread. stackSize 0 = default stack;
    // processor is a preference only (-1 for none).
    void Run(ThreadEntryFunction entry, void* userData, unsigned stackSize = 0, int processor = -1);
    // When requestQuit is set and the thread is running, raises the quit flag
    // for entries that poll IsQuitSignaled; then joins and clears running.
    void WaitForExit(bool requestQuit = false);

    // Applies a new priority; only while running and only when it differs
    // from the stored one. A priority set while not running is ignored.
    void SetPriority(int priority);
    int GetPriority() const { return m_Priority; }

    // True from Run until the entry function returns. The thread clears it
    // itself after a full barrier, so a poller that sees false also sees all
    // the entry's work.
    bool IsRunning() const { return m_Running.load(std::memory_order_acquire); }
    bool IsQuitSignaled() const { return m_QuitRequested.load(std::memory_order_acquire); }

    // Name used in messages and given to the OS thread; may be null. The
    // string must outlive the thread.
    void SetName(const char* name) { m_Name = name; }
    const char* GetName() const { return m_Name; }

    const PlatformThread& GetPlatformThread() const { return m_PlatformThread; }

    // Sleeps the calling thread. Negative values sleep 0; a sleep interrupted
    // by a signal resumes with the remaining time. Resolution 1 microsecond.
    static void Sleep(double seconds);
    // Splits seconds into the nanosleep request: whole seconds taken from the
    // single-precision value, then microseconds truncated; negative gives 0.
    static void SecondsToSleepTime(double seconds, timespec& out);

    static ThreadID GetCurrentThreadID();
    static ThreadID GetMainThreadID();
    static bool CurrentThreadIsMainThread();

private:
    friend class PlatformThread;
    static void* RunThreadWrapper(void* thread);

    PlatformThread m_PlatformThread;
    void* m_UserData;
    ThreadEntryFunction m_EntryPoint;
    std::atomic<bool> m_Running;
    std::atomic<bool> m_QuitRequested;
    int m_Priority;
    const char* m_Name;
};

// Records the calling thread as the main thread. Runs once from a static
// initialiser on the thread that loads the program; start-up calls it again
// from the thread that will run the engine.
void InitializeMainThreadID();

inline bool CurrentThreadIsMainThread() { return Thread::CurrentThreadIsMainThread(); }
