// The view-ID allocator: batch ranges, owners and how many batches to ask for.
#include "Runtime/Networking/NetworkViewIDAllocator.h"

#include <gtest/gtest.h>

TEST(NetworkViewIDAllocator, BatchZeroStartsAtOneAndLaterBatchesAtTheirFirstID)
{
    NetworkViewIDAllocator allocator;
    allocator.Initialize(50, 100, 0, -1);
    allocator.AddServerBatchRange(allocator.AddBatch(0));
    allocator.AddServerBatchRange(allocator.AddBatch(0));
    EXPECT_EQ(allocator.AllocateViewID(), NetworkViewID::Allocated(1));
    for (int i = 2; i < 50; ++i)
        allocator.AllocateViewID();
    EXPECT_EQ(allocator.AllocateViewID(), NetworkViewID::Allocated(50));
}

TEST(NetworkViewIDAllocator, FindsOwnersOnServerAndClient)
{
    NetworkViewIDAllocator server;
    server.Initialize(50, 100, 0, -1);
    server.AddBatch(0);
    server.AddBatch(3);
    EXPECT_EQ(server.FindOwner(NetworkViewID::Allocated(60)), 3);
    EXPECT_EQ(server.FindOwner(NetworkViewID::Allocated(100)), -1); // batch 2 never handed out
    EXPECT_EQ(server.FindOwner(NetworkViewID::Scene(60)), 0);

    NetworkViewIDAllocator client;
    client.Initialize(50, 100, 0, 3);
    client.AddClientBatch(1);
    EXPECT_EQ(client.FindOwner(NetworkViewID::Allocated(60)), 3);
    EXPECT_EQ(client.FindOwner(NetworkViewID::Allocated(160)), 0);
    EXPECT_EQ(client.AllocateViewID(), NetworkViewID::Allocated(50));
}

TEST(NetworkViewIDAllocator, BatchesToRequestCountsOutstandingRequests)
{
    NetworkViewIDAllocator allocator;
    allocator.Initialize(50, 100, 0, 1);
    EXPECT_EQ(allocator.BatchesToRequest(), 2);
    allocator.AddClientBatch(1);
    for (int i = 0; i < 20; ++i)
        allocator.AllocateViewID();
    allocator.SetOutstandingRequests(1); // 30 left and one batch on its way
    EXPECT_EQ(allocator.BatchesToRequest(), 1);
    EXPECT_EQ(NetworkViewIDAllocator().AllocateViewID(), NetworkViewID::Unassigned());
}
