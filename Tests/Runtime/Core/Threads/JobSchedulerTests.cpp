// Job scheduler: worker counts, group reservation and release, refused
// requests, and jobs run by workers and by the waiting owner.
#include "Runtime/Core/Threads/JobScheduler.h"

#include "Runtime/Core/Threads/ProcessorCount.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>
#include <ostream>

#include <atomic>
#include <vector>

namespace
{
    // The return value is what the scheduler stores through the result pointer given to SubmitJob.
    // The data points into the caller's own storage, so that int has to stay alive until the group
    // has been waited for.
    int SquareJob(void* data)
    {
        int value = *static_cast<int*>(data);
        return value * value;
    }

    // Reserves every group, checks each got an index, then frees them all.
    void ExpectAllGroupsFree(JobScheduler& scheduler)
    {
        std::vector<int> groups;
        // All groups are held at the same time before the first is given back. Freeing each one
        // inside this loop could hand out the same free group again and again and hide another
        // that was never released. One job is announced but none is submitted, so the wait below
        // must not depend on the announced count being reached.
        for (int i = 0; i < scheduler.GetGroupCount(); ++i)
            groups.push_back(scheduler.BeginGroup(1));
        for (int group : groups)
        {
            // EXPECT rather than ASSERT: a refused group must not stop the loop, or the groups
            // after it would stay reserved.
            EXPECT_NE(group, -1);
            if (group != -1)
                scheduler.WaitForGroup(group);
        }
    }
}

struct WorkerCountCase
{
    int processors;
    int workers;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to label the parameter;
// without it a failure would show the struct as raw bytes.
inline void PrintTo(const WorkerCountCase& c, std::ostream* out) { *out << c.processors << " processors"; }

class JobSchedulerWorkerCount : public ::testing::TestWithParam<WorkerCountCase> {};

TEST_P(JobSchedulerWorkerCount, IsOneFewerThanProcessorsUpTo128)
{
    EXPECT_EQ(JobScheduler::WorkerCountForProcessors(GetParam().processors), GetParam().workers);
}

// 129 processors give 128, the largest count reached by subtracting one, while 256 would give 255
// and is capped. Zero processors must give 0 and not -1.
INSTANTIATE_TEST_SUITE_P(Processors, JobSchedulerWorkerCount, ::testing::Values(
    WorkerCountCase { 1, 0 }, WorkerCountCase { 2, 1 }, WorkerCountCase { 8, 7 },
    WorkerCountCase { 129, 128 }, WorkerCountCase { 256, 128 }, WorkerCountCase { 0, 0 }));

TEST(JobScheduler, WithoutWorkersJobsRunAtSubmission)
{
    // With no worker to hand the job to, SubmitJob has to run it on the calling thread, so the
    // result is checked before any wait.
    JobScheduler scheduler(0);
    int group = scheduler.BeginGroup(2);
    ASSERT_NE(group, -1);
    int input = 7;
    int result = 0;
    EXPECT_TRUE(scheduler.SubmitJob(group, SquareJob, &input, &result));
    EXPECT_EQ(result, 49);
    // A null result pointer is allowed: the job still runs and its return value is dropped.
    EXPECT_TRUE(scheduler.SubmitJob(group, SquareJob, &input, nullptr));
    // The jobs are already done, but the wait is still what gives the group back.
    scheduler.WaitForGroup(group);
    ExpectAllGroupsFree(scheduler);
}

TEST(JobScheduler, SeventeenthGroupIsRefused)
{
    LogCapture log;
    JobScheduler scheduler(1);
    std::vector<int> groups;
    for (int i = 0; i < 16; ++i)
        groups.push_back(scheduler.BeginGroup(0));
    // A fresh scheduler hands out its groups in ascending order, and a group announced with zero
    // jobs still takes up a slot.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(groups[i], i);
    EXPECT_EQ(scheduler.BeginGroup(0), -1);
    EXPECT_TRUE(log.Contains("JobScheduler: too many job groups"));
    for (int group : groups)
        scheduler.WaitForGroup(group); // zero jobs: returns at once
    ExpectAllGroupsFree(scheduler);
}

TEST(JobScheduler, JobCapacityIsRoundedUpTo256)
{
    JobScheduler scheduler(0);
    int group = scheduler.BeginGroup(300);
    // 300 jobs do not fit in one step of 256, so two steps are reserved: 2 * 256 = 512.
    EXPECT_EQ(scheduler.GetGroupJobCapacity(group), 512);
    scheduler.WaitForGroup(group);
    // The capacity is kept for the next, smaller use.
    group = scheduler.BeginGroup(10);
    EXPECT_EQ(scheduler.GetGroupJobCapacity(group), 512);
    scheduler.WaitForGroup(group);
}

TEST(JobScheduler, InvalidGroupIsRefused)
{
    JobScheduler scheduler(1);
    int input = 2;
    int result = 0;
    // The nearest values on either side of the valid indices 0 to 15.
    for (int bad : { -1, 16 })
    {
        // A new capture for each value, so that messages from the first pass cannot satisfy the
        // second.
        LogCapture log;
        EXPECT_FALSE(scheduler.SubmitJob(bad, SquareJob, &input, &result));
        scheduler.WaitForGroup(bad);
        std::string text = log.Text();
        // The message must appear twice, once from SubmitJob and once from WaitForGroup. The
        // second search starts one character after the first match, so it cannot find the same
        // text again.
        size_t first = text.find("Invalid job group ID");
        ASSERT_NE(first, std::string::npos);
        EXPECT_NE(text.find("Invalid job group ID", first + 1), std::string::npos);
    }
    EXPECT_EQ(result, 0);
}

TEST(JobScheduler, JobBeyondAnnouncedCountIsRefused)
{
    LogCapture log;
    JobScheduler scheduler(2);
    int input = 3;
    int results[2] = { 0, 0 };
    int group = scheduler.BeginGroup(1);
    EXPECT_TRUE(scheduler.SubmitJob(group, SquareJob, &input, &results[0]));
    // The refusal depends on the announced count alone, so it holds whether or not a worker has
    // already finished the first job.
    EXPECT_FALSE(scheduler.SubmitJob(group, SquareJob, &input, &results[1]));
    scheduler.WaitForGroup(group);
    EXPECT_EQ(results[0], 9);
    EXPECT_EQ(results[1], 0);
    EXPECT_TRUE(log.Contains("more jobs submitted than announced"));
}

TEST(JobScheduler, WorkersAndOwnerFinishEveryJobOfConcurrentGroups)
{
    JobScheduler scheduler(3);
    const int kJobs = 1000;
    std::vector<int> inputs(kJobs);
    std::vector<int> resultsA(kJobs), resultsB(kJobs);
    for (int i = 0; i < kJobs; ++i)
        inputs[i] = i;

    // Several rounds reuse the groups; two groups are in flight at once.
    for (int round = 0; round < 20; ++round)
    {
        // No square is negative, so a job that was skipped in this round cannot pass with the
        // value left by the round before.
        std::fill(resultsA.begin(), resultsA.end(), -1);
        std::fill(resultsB.begin(), resultsB.end(), -1);
        int a = scheduler.BeginGroup(kJobs);
        int b = scheduler.BeginGroup(kJobs);
        ASSERT_NE(a, -1);
        ASSERT_NE(b, -1);
        for (int i = 0; i < kJobs; ++i)
        {
            // Submissions alternate between the groups so that their jobs overlap. Both groups
            // only read the shared inputs, and each job writes to a result slot of its own, so the
            // jobs need no lock.
            ASSERT_TRUE(scheduler.SubmitJob(a, SquareJob, &inputs[i], &resultsA[i]));
            ASSERT_TRUE(scheduler.SubmitJob(b, SquareJob, &inputs[i], &resultsB[i]));
        }
        // Waited for in the opposite order to the reservation: finishing b must not depend on a
        // having been waited for.
        scheduler.WaitForGroup(b);
        scheduler.WaitForGroup(a);
        for (int i = 0; i < kJobs; ++i)
        {
            ASSERT_EQ(resultsA[i], i * i) << "round " << round << " job " << i;
            ASSERT_EQ(resultsB[i], i * i) << "round " << round << " job " << i;
        }
    }
    ExpectAllGroupsFree(scheduler);
}

TEST(JobScheduler, GroupFinishedBeforeTheWaitIsFreedWithoutWaiting)
{
    JobScheduler scheduler(2);
    std::atomic<int> done { 0 };
    int group = scheduler.BeginGroup(4);
    for (int i = 0; i < 4; ++i)
    {
        // The lambda captures nothing, so it converts to a plain function pointer; the counter
        // reaches it through the data pointer.
        scheduler.SubmitJob(group, [](void* data) {
            ++*static_cast<std::atomic<int>*>(data);
            return 0;
        }, &done, nullptr);
    }
    // Spinning on the counter instead of calling WaitForGroup keeps the owner from running jobs
    // itself here, so all four have been run by workers before the wait begins.
    while (done.load() != 4)
        ;
    scheduler.WaitForGroup(group);
    ExpectAllGroupsFree(scheduler);
}

TEST(JobScheduler, GlobalSchedulerLivesBetweenCreateAndDestroy)
{
    // The global must be null on entry, so a test that creates the scheduler has to destroy it
    // again before it ends.
    EXPECT_EQ(GetJobScheduler(), nullptr);
    CreateJobScheduler();
    ASSERT_NE(GetJobScheduler(), nullptr);
    EXPECT_EQ(GetJobScheduler()->GetWorkerCount(), JobScheduler::WorkerCountForProcessors(GetProcessorCount()));
    EXPECT_EQ(GetJobScheduler()->GetGroupCount(), 16);
    DestroyJobScheduler();
    EXPECT_EQ(GetJobScheduler(), nullptr);
}
