// Spreads short, independent pieces of per-frame work over worker threads.
// The owner (normally the main thread) reserves a group, submits the jobs it
// announced and waits; while waiting it runs the group's untaken jobs itself.
// One global scheduler exists between CreateJobScheduler and
// DestroyJobScheduler. Without workers every job runs at once on the
// submitting thread.
#pragma once

#include "Runtime/Core/Threads/FastMutex.h"

#include <atomic>

class Thread;

typedef int (*JobFunction)(void* userData);

struct JobInfo
{
    JobFunction function;
    void* userData;
    int* result; // may be null
};

class JobScheduler
{
public:
    enum { kDefaultGroupCount = 16, kMaxWorkerCount = 128, kJobCapacityGranularity = 256 };

    // Starts workerCount "NuvraWorker" threads (none when 0). Worker i prefers
    // processor firstProcessor + i, or none when firstProcessor is negative.
    JobScheduler(int workerCount, int groupCount = kDefaultGroupCount, int firstProcessor = -1);
    // Stops and joins the workers, then frees the groups.
    ~JobScheduler();

    JobScheduler(const JobScheduler&) = delete;
    JobScheduler& operator=(const JobScheduler&) = delete;

    // Reserves a free group that can hold jobCount jobs; its index, or -1 with
    // the error "JobScheduler: too many job groups" when every group is taken.
    int BeginGroup(int jobCount);
    // Queues a job of the group (runs it at once when there are no workers).
    // The owner alone submits, at most the number announced to BeginGroup;
    // a job beyond that or an invalid group is refused with an error and false.
    bool SubmitJob(int group, JobFunction function, void* userData, int* result);
    // Runs untaken jobs of the group on the calling thread, waits until every
    // job has finished and frees the group. Results are visible on return.
    void WaitForGroup(int group);

    int GetWorkerCount() const { return m_WorkerCount; }
    int GetGroupCount() const { return m_GroupCount; }
    // The job capacity reserved for a group (kept between uses).
    int GetGroupJobCapacity(int group) const;

    // Workers for a machine with the given processor count: one fewer than
    // processors (the owner works too), at most kMaxWorkerCount, at least 0.
    static int WorkerCountForProcessors(int processorCount);

private:
    struct JobGroup;

    static int WorkerLoop(void* scheduler);
    bool FetchNextJob(int& currentGroup, JobInfo& job);
    bool FetchJobInGroup(int group, JobInfo& job);
    void ExecuteJob(const JobInfo& job, int group);
    int FindFreeGroup(int jobCount, bool secondPass);
    void AwakeIdleWorkers(int count);
    bool IsValidGroup(int group) const { return group >= 0 && group < m_GroupCount; }

    JobGroup* m_Groups;
    int m_GroupCount;
    int m_WorkerCount;
    Thread* m_Workers;
    std::atomic<bool> m_Quit;
    FastMutex m_GroupLock; // guards group reservation and moving workers between groups
    Semaphore m_WorkerSemaphore; // idle workers wait here
    std::atomic<int> m_SleepingWorkers;
    std::atomic<int> m_ActiveGroup;
};

// Creates the global scheduler with WorkerCountForProcessors(GetProcessorCount())
// workers and 16 groups.
void CreateJobScheduler();
// The same with a given number of workers (0: jobs run when submitted).
void CreateJobScheduler(int workerCount);
void DestroyJobScheduler();
// The global scheduler, or null before CreateJobScheduler.
JobScheduler* GetJobScheduler();
