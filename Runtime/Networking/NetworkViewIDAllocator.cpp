/*
 * Hands out view IDs from ranges and finds an ID's owner through its batch number, the ID divided
 * by the batch size. On the server AddBatch records the owner and AddServerBatchRange makes the
 * IDs available locally; a client uses AddClientBatch instead, and a non-empty m_OwnBatches is
 * what switches FindOwner to the client's view.
 */
#include "Runtime/Networking/NetworkViewIDAllocator.h"

#include <algorithm>

void NetworkViewIDAllocator::Initialize(int batchSize, int minimumAvailable, int serverPlayer, int ownPlayer)
{
    m_BatchOwners.clear();
    m_OwnBatches.clear();
    m_Available.clear();
    m_BatchSize = batchSize > 0 ? batchSize : 1;
    m_MinimumAvailable = minimumAvailable;
    m_OutstandingRequests = 0;
    m_ServerPlayer = serverPlayer;
    m_OwnPlayer = ownPlayer;
}

int NetworkViewIDAllocator::GetMaximumBatch() const
{
    // Allocated IDs below 2^29 are encodable.
    return static_cast<int>(((1u << 29) - 1) / static_cast<unsigned>(m_BatchSize));
}

int NetworkViewIDAllocator::AddBatch(int ownerPlayer)
{
    m_BatchOwners.push_back(ownerPlayer);
    return static_cast<int>(m_BatchOwners.size()) - 1;
}

void NetworkViewIDAllocator::AddServerBatchRange(int batch)
{
    const int first = batch == 0 ? 1 : batch * m_BatchSize;
    const int count = batch == 0 ? m_BatchSize - 1 : m_BatchSize;
    // With a batch size of 1, batch 0 holds no IDs; a stored empty range would make AllocateViewID
    // count past its test for 0.
    if (count > 0)
        m_Available.push_back(Range { first, count });
}

void NetworkViewIDAllocator::AddClientBatch(int batch)
{
    m_OwnBatches.push_back(batch);
    AddServerBatchRange(batch);
}

NetworkViewID NetworkViewIDAllocator::AllocateViewID()
{
    if (m_Available.empty())
        return NetworkViewID::Unassigned();
    Range& range = m_Available.front();
    const NetworkViewID id = NetworkViewID::Allocated(static_cast<uint32_t>(range.first));
    ++range.first;
    if (--range.count == 0)
        m_Available.erase(m_Available.begin());
    return id;
}

int NetworkViewIDAllocator::FindOwner(const NetworkViewID& id) const
{
    if (id.IsScene())
        return m_ServerPlayer;
    const unsigned batch = id.m_ID / static_cast<unsigned>(m_BatchSize);
    // Without batches of its own the peer looks in the owner table: at 50 IDs a batch, ID 120
    // belongs to batch 2.
    if (m_OwnBatches.empty())
        return batch < m_BatchOwners.size() ? m_BatchOwners[batch] : -1;
    return std::find(m_OwnBatches.begin(), m_OwnBatches.end(), static_cast<int>(batch)) != m_OwnBatches.end()
        ? m_OwnPlayer
        : m_ServerPlayer;
}

int NetworkViewIDAllocator::BatchesToRequest() const
{
    int available = m_BatchSize * m_OutstandingRequests;
    for (const Range& range : m_Available)
        available += range.count;
    // Rounds the shortfall up to whole batches: 49 IDs left, a minimum of 100 and batches of 50
    // give (100 - 49 - 1) / 50 + 1 = 2.
    if (available < m_MinimumAvailable)
        return (m_MinimumAvailable - available - 1) / m_BatchSize + 1;
    return 0;
}
