// The web request base without a transfer: a request whose end the test
// decides, polled through the delayed calls until it is done.
#include "Runtime/Loading/WWW/WWW.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"

#include <gtest/gtest.h>

namespace WWWTests
{
    int s_Deleted = 0;

    class HandEndedRequest : public WWW
    {
    public:
        HandEndedRequest() : WWW(false, 0, 0) {}
        bool ended = false;

        const uint8_t* GetData() override { return nullptr; }
        const uint8_t* GetPartialData() override { return nullptr; }
        size_t GetSize() override { return 0; }
        size_t GetPartialSize() override { return 0; }
        double GetETA() override { return 0; }
        void LockPartialData() override {}
        void UnlockPartialData() override {}
        void Cancel() override {}
        float GetProgress() override { return ended ? 1.0f : 0.0f; }
        float GetUploadProgress() override { return 1.0f; }
        const char* GetUrl() override { return "http://127.0.0.1/"; }
        bool IsDataComplete() override { return ended; }
        void WaitForWebStream() override {}
        int GetType() override { return 1; }
        bool IsDownloadingDone() override { return ended; }

    private:
        ~HandEndedRequest() override { ++s_Deleted; }
    };

    struct Done
    {
        int calls = 0;
        int cleanups = 0;
        WWW* releaseInCleanup = nullptr;
    };
    void OnDone(Object*, void* userData) { ++static_cast<Done*>(userData)->calls; }
    void OnCleanup(void* userData)
    {
        Done* done = static_cast<Done*>(userData);
        ++done->cleanups;
        if (done->releaseInCleanup != nullptr)
            done->releaseInCleanup->Release();
    }

    class WWWTest : public ::testing::Test
    {
    protected:
        ManagerTestSetup::EngineManagers managers;
        void SetUp() override { s_Deleted = 0; }
        void TearDown() override { managers.delayed->ClearAll(); }
        void Frame(int mask = kRunAfterUpdate)
        {
            managers.time->Update();
            managers.delayed->Update(mask);
        }
    };
}
using namespace WWWTests;

TEST_F(WWWTest, CallsBackOnceDoneAndTheLastReleaseInTheCleanupDeletesOnce)
{
    HandEndedRequest* request = new HandEndedRequest();
    Done done;
    done.releaseInCleanup = request;  // the caller's own reference goes with the call
    WWW::CallWhenDone(request, &OnDone, managers.time, &done, &OnCleanup);
    EXPECT_EQ(2, request->GetRefCount());
    EXPECT_FALSE(request->IsDone());

    managers.delayed->Update(kRunAfterUpdate);  // not in the frame it was made
    request->ended = true;
    managers.delayed->Update(kRunAfterUpdate);
    EXPECT_EQ(0, done.calls);
    Frame(kRunAtFrameStart);  // nor in passes of other modes
    EXPECT_EQ(0, done.calls);
    Frame();
    EXPECT_EQ(1, done.calls);
    EXPECT_EQ(1, done.cleanups);
    EXPECT_EQ(1, s_Deleted);
    EXPECT_EQ(0, managers.delayed->GetCallCount());
    Frame();
    EXPECT_EQ(1, done.calls);
    EXPECT_EQ(1, s_Deleted);
}

TEST_F(WWWTest, PollsUntilDoneAndHoldsTheRequestMeanwhile)
{
    HandEndedRequest* request = new HandEndedRequest();
    Done done;
    WWW::CallWhenDone(request, &OnDone, managers.time, &done, &OnCleanup);
    request->Release();  // the call's reference keeps it alive
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_EQ(0, done.calls);
    EXPECT_EQ(0, s_Deleted);
    request->ended = true;
    Frame();
    EXPECT_EQ(1, done.calls);
    EXPECT_EQ(1, done.cleanups);
    EXPECT_EQ(1, s_Deleted);
}
