// The pool of view IDs a peer may hand to the objects it creates, fed in
// batches by the server. Batch b covers b * batchSize to b * batchSize +
// batchSize - 1, except batch 0, which starts at 1 (0 is the unassigned ID).
// The server records the owner of every batch; a client records the batches
// it was given.
#pragma once

#include "Runtime/Networking/NetworkViewID.h"

#include <vector>

class NetworkViewIDAllocator
{
public:
    // Empties everything, the outstanding requests included.
    void Initialize(int batchSize, int minimumAvailable, int serverPlayer, int ownPlayer);
    // Server: a new batch owned by that player; its number.
    int AddBatch(int ownerPlayer);
    // Server: that batch's IDs become available here.
    void AddServerBatchRange(int batch);
    // Client: a batch the server gave this peer.
    void AddClientBatch(int batch);
    // The next ID; the unassigned ID when none is available.
    NetworkViewID AllocateViewID();
    // The owner's player index; -1 for a batch the server never handed out.
    int FindOwner(const NetworkViewID& id) const;
    int BatchesToRequest() const;

    int GetBatchSize() const { return m_BatchSize; }
    int GetBatchCount() const { return static_cast<int>(m_BatchOwners.size()); }
    int GetMinimumAvailable() const { return m_MinimumAvailable; }
    void SetMinimumAvailable(int minimum) { m_MinimumAvailable = minimum; }
    int GetOutstandingRequests() const { return m_OutstandingRequests; }
    void SetOutstandingRequests(int count) { m_OutstandingRequests = count; }
    // The largest batch number whose IDs the view-ID code can carry.
    int GetMaximumBatch() const;

private:
    struct Range
    {
        int first;
        int count;
    };

    std::vector<int> m_BatchOwners;
    std::vector<int> m_OwnBatches;
    std::vector<Range> m_Available;
    int m_BatchSize = 50;
    int m_MinimumAvailable = 100;
    int m_OutstandingRequests = 0;
    int m_OwnPlayer = -1;
    int m_ServerPlayer = 0;
};
