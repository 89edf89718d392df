// Job groups with lock-free job taking. A group's count is -1 while free, 1
// once reserved (the owner's share), +1 per submitted job and -1 per finished
// job; the owner's wait removes its share and whoever brings the count to 0
// (other than the owner) posts the group's semaphore. Workers remember the
// group they last served and reach it without the group lock; the lock is
// taken only to reserve a group and to move a worker between groups.
#include "Runtime/Core/Threads/JobScheduler.h"

#include <algorithm>

#include "Runtime/Core/Memory/RuntimeInitializeTable.h"

#include "Runtime/Core/Threads/AtomicOps.h"
#include "Runtime/Core/Threads/ProcessorCount.h"
#include "Runtime/Core/Threads/Semaphore.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <vector>

struct JobScheduler::JobGroup
{
    std::atomic<int> count { -1 };
    // Workers whose last job came from this group; a group is reset only when
    // none is inside, since they read its job array without the lock.
    std::atomic<int> threadsInside { 0 };
    std::atomic<int> nextJob { 0 };
    std::atomic<int> jobCount { 0 };
    // Sized when the group is reserved; its capacity is kept between uses.
    std::vector<JobInfo> jobs;
    Semaphore semaphore;
};

namespace
{
    JobScheduler* s_JobScheduler = nullptr;

    void ReportJobSchedulerError(const char* message)
    {
        ReportLogMessage(message, 0, __FILE__, __LINE__, kLogModeError);
    }
}

int JobScheduler::WorkerCountForProcessors(int processorCount)
{
    int workers = processorCount - 1;
    if (workers < 0)
        return 0;
    return workers > kMaxWorkerCount ? int(kMaxWorkerCount) : workers;
}

JobScheduler::JobScheduler(int workerCount, int groupCount, int firstProcessor)
    : m_Groups(nullptr)
    , m_GroupCount(groupCount > 0 ? groupCount : 0)
    , m_WorkerCount(workerCount > 0 ? workerCount : 0)
    , m_Workers(nullptr)
    , m_Quit(false)
    , m_SleepingWorkers(0)
    , m_ActiveGroup(0)
{
    m_Groups = new JobGroup[m_GroupCount];
    if (m_WorkerCount > 0)
    {
        m_Workers = new Thread[m_WorkerCount];
        for (int i = 0; i < m_WorkerCount; ++i)
        {
            m_Workers[i].SetName("NuvraWorker");
            m_Workers[i].Run(&JobScheduler::WorkerLoop, this, 0, firstProcessor < 0 ? -1 : firstProcessor + i);
        }
    }
}

JobScheduler::~JobScheduler()
{
    if (m_WorkerCount > 0)
    {
        m_Quit.store(true);
        MemoryBarrier();
        for (int i = 0; i < m_WorkerCount; ++i)
            m_WorkerSemaphore.Signal();
        for (int i = 0; i < m_WorkerCount; ++i)
            m_Workers[i].WaitForExit();
        delete[] m_Workers;
        m_Workers = nullptr;
    }
    delete[] m_Groups;
    m_Groups = nullptr;
}

int JobScheduler::GetGroupJobCapacity(int group) const
{
    return IsValidGroup(group) ? int(m_Groups[group].jobs.capacity()) : 0;
}

int JobScheduler::FindFreeGroup(int jobCount, bool secondPass)
{
    FastMutex::AutoLock lock(m_GroupLock);
    for (int i = 0; i < m_GroupCount; ++i)
    {
        JobGroup& group = m_Groups[i];
        if (group.count.load() != -1)
            continue;
        if (!secondPass && group.threadsInside.load() != 0)
            continue;

        group.count.store(1);
        // Workers leave a group only under the group lock; let them.
        while (group.threadsInside.load() != 0)
        {
            m_GroupLock.Unlock();
            m_GroupLock.Lock();
        }

        // Job count first, so no reader can see new slots before they exist.
        group.jobCount.store(0);
        group.nextJob.store(0);
        size_t rounded = (size_t(jobCount) + kJobCapacityGranularity - 1) / kJobCapacityGranularity * kJobCapacityGranularity;
        group.jobs.reserve(rounded);
        group.jobs.resize(size_t(jobCount));
        return i;
    }
    return -1;
}

int JobScheduler::BeginGroup(int jobCount)
{
    if (jobCount < 0)
        jobCount = 0;
    int group = FindFreeGroup(jobCount, false);
    if (group == -1)
        group = FindFreeGroup(jobCount, true);
    if (group == -1)
        ReportJobSchedulerError("JobScheduler: too many job groups");
    return group;
}

bool JobScheduler::SubmitJob(int groupIndex, JobFunction function, void* userData, int* result)
{
    if (m_WorkerCount == 0)
    {
        int value = function(userData);
        if (result)
            *result = value;
        return true;
    }
    if (!IsValidGroup(groupIndex))
    {
        ReportJobSchedulerError("Invalid job group ID");
        return false;
    }

    JobGroup& group = m_Groups[groupIndex];
    int slot = group.jobCount.load();
    if (slot >= int(group.jobs.size()))
    {
        // The array holds exactly the announced number of jobs.
        ReportJobSchedulerError("JobScheduler: more jobs submitted than announced to BeginGroup");
        return false;
    }

    AtomicIncrement(group.count);
    group.jobs[slot] = JobInfo { function, userData, result };
    int submitted = AtomicIncrement(group.jobCount);
    AwakeIdleWorkers(submitted - group.nextJob.load());
    return true;
}

void JobScheduler::AwakeIdleWorkers(int count)
{
    for (int i = 0; i < count && m_SleepingWorkers.load() > 0; ++i)
    {
        if (AtomicDecrement(m_SleepingWorkers) < 0)
        {
            AtomicIncrement(m_SleepingWorkers);
            return;
        }
        m_WorkerSemaphore.Signal();
    }
}

bool JobScheduler::FetchJobInGroup(int groupIndex, JobInfo& job)
{
    JobGroup& group = m_Groups[groupIndex];
    for (;;)
    {
        int next = group.nextJob.load();
        if (next >= group.jobCount.load())
            return false;
        if (AtomicCompareExchange(group.nextJob, next + 1, next))
        {
            job = group.jobs[size_t(next)];
            return true;
        }
    }
}

bool JobScheduler::FetchNextJob(int& currentGroup, JobInfo& job)
{
    if (currentGroup != -1 && currentGroup == m_ActiveGroup.load() && FetchJobInGroup(currentGroup, job))
        return true;

    FastMutex::AutoLock lock(m_GroupLock);
    if (currentGroup != -1)
        AtomicDecrement(m_Groups[currentGroup].threadsInside);

    int start = m_ActiveGroup.load();
    for (int i = 0; i < m_GroupCount; ++i)
    {
        int candidate = (start + i) % m_GroupCount;
        if (FetchJobInGroup(candidate, job))
        {
            AtomicIncrement(m_Groups[candidate].threadsInside);
            m_ActiveGroup.store(candidate);
            currentGroup = candidate;
            return true;
        }
    }
    currentGroup = -1;
    return false;
}

void JobScheduler::ExecuteJob(const JobInfo& job, int groupIndex)
{
    int value = job.function(job.userData);
    if (job.result)
    {
        MemoryBarrier();
        *job.result = value;
    }
    JobGroup& group = m_Groups[groupIndex];
    if (AtomicDecrement(group.count) == 0)
        group.semaphore.Signal();
}

int JobScheduler::WorkerLoop(void* argument)
{
    JobScheduler* scheduler = static_cast<JobScheduler*>(argument);
    int currentGroup = -1;
    while (!scheduler->m_Quit.load())
    {
        JobInfo job {};
        if (scheduler->FetchNextJob(currentGroup, job))
        {
            scheduler->ExecuteJob(job, currentGroup);
            continue;
        }
        AtomicIncrement(scheduler->m_SleepingWorkers);
        scheduler->m_WorkerSemaphore.WaitForSignal();
    }
    return 0;
}

void JobScheduler::WaitForGroup(int groupIndex)
{
    if (!IsValidGroup(groupIndex))
    {
        ReportJobSchedulerError("Invalid job group ID");
        return;
    }
    JobGroup& group = m_Groups[groupIndex];
    if (AtomicDecrement(group.count) != 0)
    {
        m_ActiveGroup.store(groupIndex);
        JobInfo job {};
        while (FetchJobInGroup(groupIndex, job))
            ExecuteJob(job, groupIndex);
        // Whoever finishes the last job posts, the owner included, so this
        // wait always has its post.
        group.semaphore.WaitForSignal();
    }
    AtomicDecrement(group.count);
}

void CreateJobScheduler()
{
    if (s_JobScheduler != nullptr)
        return;
    s_JobScheduler = new JobScheduler(JobScheduler::WorkerCountForProcessors(GetProcessorCount()));
}

void CreateJobScheduler(int workerCount)
{
    if (s_JobScheduler != nullptr)
        return;
    s_JobScheduler = new JobScheduler(std::clamp(workerCount, 0, int(JobScheduler::kMaxWorkerCount)));
}

void DestroyJobScheduler()
{
    delete s_JobScheduler;
    s_JobScheduler = nullptr;
}

JobScheduler* GetJobScheduler()
{
    return s_JobScheduler;
}

namespace
{
    // A process that ends without engine clean-up (a failed graphics start,
    // an early exit) still has its workers: join them with the runtime
    // statics, before the memory and statics they use are torn down.
    RegisterRuntimeInitializeAndCleanup s_JobSchedulerExitCleanup(nullptr, DestroyJobScheduler);
}
