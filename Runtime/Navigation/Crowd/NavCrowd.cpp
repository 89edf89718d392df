/*
 * Holds the slot storage of a navigation crowd and the calls that change it between updates.
 * Agents, filters, traversals and requests are parallel arrays indexed by one slot number, and
 * free agent slots form a linked list threaded through the agents themselves. Move targets become
 * request entries, while long searches go through a queue of eight slots that shares one query and
 * works within an iteration budget. A hashed grid of cells answers which ids lie near a box. A nav
 * mesh must be bound before agents can be created, and growth may move the arrays, so pointers
 * into them do not outlive a create call.
 */
#include "Runtime/Navigation/Crowd/NavCrowd.h"

#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/NavMemory.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace
{
// One query per possible job slice, shared by the one crowd.
dtNavMeshQuery* g_JobQueries[NavCrowd::kMaxJobs] = {};

// The table is file-wide rather than per crowd, so releasing a crowd empties it; nulling each
// entry lets this run again before the next bindNavMesh.
void DeleteJobQueries()
{
    for (dtNavMeshQuery*& q : g_JobQueries)
    {
        deleteNavMeshQuery(q);
        q = nullptr;
    }
}

// Extends a raw array and zeroes only the new tail. Elements move as plain bytes with no
// constructor or destructor run, so a type stored this way must survive being relocated.
template<class T>
bool GrowArray(T*& array, int oldCount, int newCount)
{
    T* grown = static_cast<T*>(navRealloc(array, sizeof(T) * static_cast<size_t>(newCount)));
    // On failure array keeps its old pointer and the caller keeps its old capacity.
    if (grown == nullptr)
        return false;
    array = grown;
    std::memset(static_cast<void*>(array + oldCount), 0, sizeof(T) * static_cast<size_t>(newCount - oldCount));
    return true;
}
}

// The index is not checked: it must lie in 0 to kMaxJobs - 1, and the entry is null until
// bindNavMesh has filled the table.
dtNavMeshQuery* NavCrowdJobQuery(int index) { return g_JobQueries[index]; }

// ---------------------------------------------------------------- path queue

bool NavPathQueue::allocate(int pathSize, int nodeCount, const dtNavMesh* mesh)
{
    // Starting from an empty queue also drops every handle given out earlier, so statusOf answers
    // failure for them.
    release();
    maxPathSize = pathSize;
    query = newNavMeshQuery(mesh, nodeCount);
    // A failure here or below leaves the queue partly built; the next allocate or release clears
    // up what was made.
    if (query == nullptr)
        return false;
    for (Slot& slot : slots)
    {
        slot.handle = 0;
        slot.status = 0;
        slot.path = static_cast<NavPolyRef*>(navAlloc(sizeof(NavPolyRef) * static_cast<size_t>(pathSize)));
        if (slot.path == nullptr)
            return false;
    }
    head = 0;
    return true;
}

void NavPathQueue::release()
{
    for (Slot& slot : slots)
    {
        navFree(slot.path);
        slot.path = nullptr;
        slot.handle = 0;
        slot.status = 0;
    }
    deleteNavMeshQuery(query);
    query = nullptr;
}

// Takes the first free slot and copies both points and the filter into it, so the caller's data
// may change or go away while the search waits. Returns 0 when all the slots are taken, and the
// caller has to try again later.
uint32_t NavPathQueue::enqueue(NavPolyRef startRef, NavPolyRef endRef, const float* startPoint, const float* endPoint,
    const dtQueryFilter& filter)
{
    for (Slot& slot : slots)
    {
        if (slot.handle != 0)
            continue;
        slot.handle = nextHandle;
        // Handle 0 marks a free slot, so the counter steps from 0xffffffff to 1 and skips it.
        nextHandle = nextHandle == 0xffffffffu ? 1u : nextHandle + 1u;
        navVcopy(slot.startPoint, startPoint);
        navVcopy(slot.endPoint, endPoint);
        slot.startRef = startRef;
        slot.endRef = endRef;
        slot.filter = filter;
        // Status 0 means queued but not begun; serve starts the search when it reaches the slot.
        slot.status = 0;
        slot.pathCount = 0;
        slot.keepAlive = 0;
        return slot.handle;
    }
    return 0;
}

// Visits each slot at most once per call, starting at head, and spends up to budget search
// iterations in total. The searches run one after another because they all use the same query.
void NavPathQueue::serve(int budget)
{
    if (query == nullptr)
        return;
    for (int visit = 0; visit < kSlotCount; ++visit)
    {
        Slot& slot = slots[head % kSlotCount];
        if (slot.handle != 0)
        {
            // A status at or above kNavSuccess counts as finished, and the slot now only waits for
            // its result to be collected.
            if (slot.status >= kNavSuccess)
            {
                // An uncollected result survives two later visits and is dropped on the third, so
                // abandoned requests cannot fill the queue for good.
                if (++slot.keepAlive >= 3)
                {
                    slot.handle = 0;
                    slot.status = 0;
                }
            }
            else
            {
                if (slot.status == 0)
                {
                    slot.status = query->beginPathSearch(slot.startRef, slot.endRef, slot.startPoint, slot.endPoint, slot.filter);
                    // The stamp records the mesh's change counter at the start of the search;
                    // takeResult hands it on, so a caller can tell whether the mesh has changed
                    // since.
                    slot.meshStamp = query->m_Mesh != nullptr ? query->m_Mesh->changeCounter() : 0;
                }
                if (NavStatusInProgress(slot.status))
                {
                    int done = 0;
                    slot.status = query->continuePathSearch(budget, &done);
                    // What one search leaves of the budget goes to the next slot: with 100
                    // iterations and a search that takes 30, the following slot gets 70.
                    budget -= done;
                }
                if (NavStatusSucceeded(slot.status))
                    slot.status = query->endPathSearch(slot.path, &slot.pathCount, maxPathSize);
                // Returning before head moves on makes the next call come back to this slot. An
                // unfinished search must be resumed first, since beginning another on the shared
                // query would disturb it.
                if (budget <= 0)
                    return;
            }
        }
        ++head;
    }
}

// An unknown handle, a dropped one and 0 all give failure, so a caller that waited too long sees
// the same answer as after a failed search.
NavStatus NavPathQueue::statusOf(uint32_t handle) const
{
    for (const Slot& slot : slots)
        if (slot.handle == handle && handle != 0)
            return slot.status;
    return kNavFailure;
}

// Copies the path out and frees the slot in one step, so a result can be taken once. The search
// status is not consulted, so ask statusOf for success first.
NavStatus NavPathQueue::takeResult(uint32_t handle, NavPolyRef* path, int* count, uint32_t* stamp, int maxPath)
{
    for (Slot& slot : slots)
    {
        if (slot.handle != handle || handle == 0)
            continue;
        slot.handle = 0;
        slot.status = 0;
        // A path longer than the caller's buffer is cut at its far end: 40 polys into room for 32
        // keeps the first 32.
        const int n = std::min(slot.pathCount, maxPath);
        std::memcpy(path, slot.path, sizeof(NavPolyRef) * static_cast<size_t>(n));
        *count = n;
        *stamp = slot.meshStamp;
        return kNavSuccess;
    }
    return kNavFailure;
}

// Zeroes the stamp of a search in progress, so that the value handed over with the result is no
// longer the one noted when the search began.
void NavPathQueue::invalidateStamp(uint32_t handle)
{
    for (Slot& slot : slots)
        if (slot.handle == handle && handle != 0 && NavStatusInProgress(slot.status))
            slot.meshStamp = 0;
}

// ----------------------------------------------------------- proximity grid

bool NavProximityGrid::allocate(int n)
{
    release();
    // Items are linked by 16-bit indices and 0xffff ends a chain. With at most 65535 items the
    // highest index is 65534, which never collides with that mark.
    maxItems = std::min(n, 65535);
    bucketCount = 1;
    // bucketOf masks instead of dividing, so the count must be a power of two: 100 items get 128
    // buckets.
    while (bucketCount < maxItems)
        bucketCount <<= 1;
    items = static_cast<Item*>(navAlloc(sizeof(Item) * static_cast<size_t>(std::max(maxItems, 1))));
    buckets = static_cast<uint16_t*>(navAlloc(sizeof(uint16_t) * static_cast<size_t>(bucketCount)));
    if (items == nullptr || buckets == nullptr)
    {
        // Either array may have been obtained, so both are given back and the grid is left with
        // zero buckets, which collectItems treats as empty.
        release();
        return false;
    }
    invCellWidth = invCellHeight = 1.0f;
    resetBuckets();
    return true;
}

void NavProximityGrid::release()
{
    navFree(items);
    navFree(buckets);
    items = nullptr;
    buckets = nullptr;
    itemCount = maxItems = bucketCount = 0;
}

// Empties the grid without touching the items, since nothing is reachable once the chain heads are
// cleared.
void NavProximityGrid::resetBuckets()
{
    for (int i = 0; i < bucketCount; ++i)
        buckets[i] = 0xffff;
    itemCount = 0;
    // The bounds start inverted, so the first insert sets them, and a lookup in an empty grid
    // clamps to a reversed range and finds nothing.
    minX = minY = 65535;
    maxX = maxY = -65535;
}

// Cell indices depend on the cell size, so changing it has to drop the items already filed. Both
// sizes must be non-zero because they are inverted here.
void NavProximityGrid::clearWithCellSize(float w, float h)
{
    resetBuckets();
    invCellWidth = 1.0f / w;
    invCellHeight = 1.0f / h;
}

// Different cells can land in the same bucket, which is why readers must compare the stored cell
// too. The products are taken unsigned so that negative cells and overflow wrap in a defined way.
int NavProximityGrid::bucketOf(int x, int y) const
{
    const uint32_t h = (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
    return static_cast<int>(h & static_cast<uint32_t>(bucketCount - 1));
}

// Files the id once in each cell its box touches, so a large box uses several items out of
// maxItems.
void NavProximityGrid::insertItem(uint16_t id, float bminX, float bminZ, float bmaxX, float bmaxZ)
{
    // Floor, not a plain cast, keeps cells even across zero: with cells 2 wide, a box from -1 to 3
    // covers cells -1, 0 and 1, while a cast would put -0.5 into cell 0.
    const int x0 = static_cast<int>(std::floor(bminX * invCellWidth));
    const int z0 = static_cast<int>(std::floor(bminZ * invCellHeight));
    const int x1 = static_cast<int>(std::floor(bmaxX * invCellWidth));
    const int z1 = static_cast<int>(std::floor(bmaxZ * invCellHeight));
    minX = std::min(minX, x0);
    minY = std::min(minY, z0);
    maxX = std::max(maxX, x1);
    maxY = std::max(maxY, z1);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
        {
            // When the items run out the rest of the box goes unfiled without any report, so
            // lookups in those cells miss this id.
            if (itemCount >= maxItems)
                return;
            const int b = bucketOf(x, z);
            Item& item = items[itemCount];
            item.id = id;
            item.x = static_cast<int16_t>(x);
            item.y = static_cast<int16_t>(z);
            // The new item becomes the head of its bucket's chain, so a chain reads from latest to
            // earliest.
            item.next = buckets[b];
            buckets[b] = static_cast<uint16_t>(itemCount);
            ++itemCount;
        }
}

// Writes the ids filed in the cells the box touches, at most maxIds of them. The match is by cell
// and not by exact box, so callers must still test the real distance.
int NavProximityGrid::collectItems(float bminX, float bminZ, float bmaxX, float bmaxZ, uint16_t* ids, int maxIds,
    int flags) const
{
    // Clamping to the occupied bounds keeps a huge query box from walking cells where nothing was
    // filed.
    const int x0 = std::max(static_cast<int>(std::floor(bminX * invCellWidth)), minX);
    const int z0 = std::max(static_cast<int>(std::floor(bminZ * invCellHeight)), minY);
    const int x1 = std::min(static_cast<int>(std::floor(bmaxX * invCellWidth)), maxX);
    const int z1 = std::min(static_cast<int>(std::floor(bmaxZ * invCellHeight)), maxY);
    int n = 0;
    if (x0 > x1 || z0 > z1 || bucketCount == 0)
        return 0;
    // Walks one cell's chain and returns false once ids is full, which ends the whole lookup.
    auto walk = [&](int x, int z, bool unique) {
        for (uint16_t i = buckets[bucketOf(x, z)]; i != 0xffff; i = items[i].next)
        {
            const Item& item = items[i];
            if (item.x != x || item.y != z)
                continue;
            // An id whose box spans several cells turns up in each of them, so the ids gathered so
            // far are searched before it is added.
            if (unique)
            {
                bool listed = false;
                for (int k = 0; k < n && !listed; ++k)
                    listed = ids[k] == item.id;
                if (listed)
                    continue;
            }
            if (n >= maxIds)
                return false;
            ids[n++] = item.id;
        }
        return true;
    };
    if (x0 == x1 && z0 == z1)
    {
        // Within a single cell an id appears once per insert, so the search for repeats can be
        // skipped.
        walk(x0, z0, false);
        return n;
    }
    // The flags reverse the walk along x (1) and z (2). The order matters when ids fills up, since
    // the cells visited first then win.
    const bool zDown = (flags & 2) != 0, xDown = (flags & 1) != 0;
    for (int zi = 0; zi <= z1 - z0; ++zi)
    {
        const int z = zDown ? z1 - zi : z0 + zi;
        for (int xi = 0; xi <= x1 - x0; ++xi)
        {
            const int x = xDown ? x1 - xi : x0 + xi;
            if (!walk(x, z, true))
                return n;
        }
    }
    return n;
}

// ----------------------------------------------------------------- the crowd

NavCrowd::NavCrowd() = default;

NavCrowd::~NavCrowd() { release(); }

// May be called again, as it starts by releasing everything. maxAgents must be at least 1, because
// growAgents accepts only a larger size; the obstacles get the same initial capacity.
bool NavCrowd::initialize(int maxAgents, int maxIterations)
{
    release();
    maxQueueIterations = maxIterations;
    const NavAvoidanceParams defaults = DefaultAvoidanceParams();
    for (NavAvoidanceParams& p : avoidanceParams)
        p = defaults;
    if (!growAgents(maxAgents) || !growObstacles(maxAgents))
        return false;
    pathBuffer = static_cast<NavPolyRef*>(navAlloc(sizeof(NavPolyRef) * kPathBufferSize));
    return pathBuffer != nullptr;
}

void NavCrowd::release()
{
    // The corridors must release what they hold while agents and agentCapacity are still intact,
    // as freeing the array runs no destructors.
    for (int i = 0; i < agentCapacity; ++i)
        agents[i].corridor.release();
    navFree(agents);
    navFree(traversals);
    navFree(filters);
    navFree(requests);
    navFree(activeAgents);
    navFree(activeObstacles);
    navFree(obstacleInUse);
    navFree(obstacles);
    navFree(pathBuffer);
    navFree(occupiedLinks.refs);
    navFree(m_PhasePositions);
    agents = nullptr;
    traversals = nullptr;
    filters = nullptr;
    requests = nullptr;
    activeAgents = activeObstacles = nullptr;
    obstacleInUse = nullptr;
    obstacles = nullptr;
    pathBuffer = nullptr;
    occupiedLinks = NavOccupiedLinks();
    m_PhasePositions = nullptr;
    m_PhasePositionCapacity = 0;
    agentCapacity = freeAgent = 0;
    obstacleCapacity = obstacleCount = 0;
    activeAgentCount = activeObstacleCount = requestCount = 0;
    if (grid != nullptr)
    {
        grid->release();
        navFree(grid);
        grid = nullptr;
    }
    pathQueue.release();
    deleteNavMeshQuery(query);
    query = nullptr;
    DeleteJobQueries();
}

// Enlarges the per-agent arrays together and puts the new slots on the free list. Returns false
// when n is not larger than now, unlike growObstacles, which calls that success.
bool NavCrowd::growAgents(int n)
{
    if (n <= agentCapacity)
        return false;
    const int old = agentCapacity;
    // agentCapacity changes only after all five succeed; if one fails, the arrays already enlarged
    // are merely longer than the capacity says.
    if (!GrowArray(agents, old, n) || !GrowArray(requests, old, n) || !GrowArray(filters, old, n) ||
        !GrowArray(traversals, old, n) || !GrowArray(activeAgents, old, n))
        return false;
    for (int i = old; i < n; ++i)
    {
        NavCrowdAgent& agent = agents[i];
        // The memory is raw and zeroed, so members with constructors are built in place before
        // use.
        new (&agent.corridor) NavPathCorridor();
        new (&agent.boundary) NavLocalBoundary();
        agent.boundary.clear();
        agent.active = 0;
        traversals[i].linkRef = 0;
        filters[i] = dtQueryFilter::AllLayers(0xffffffffu);
        // In a free slot neighbourCount holds the next free slot. Growing from 4 to 8 links 4 to
        // 5, 5 to 6, 6 to 7 and 7 to 8, and 8, the new capacity, marks the end.
        agent.neighbourCount = i + 1;
    }
    // The new slots chain on to whatever was free before.
    if (freeAgent == old)
        freeAgent = old;
    else
    {
        int s = freeAgent;
        // The older list ends with the old capacity, which is now the index of the first new slot.
        while (agents[s].neighbourCount != old)
            s = agents[s].neighbourCount;
        agents[s].neighbourCount = old;
    }
    agentCapacity = n;
    rebuildGrid();
    return true;
}

bool NavCrowd::growObstacles(int n)
{
    if (n <= obstacleCapacity)
        return true;
    const int old = obstacleCapacity;
    if (!GrowArray(obstacleInUse, old, n) || !GrowArray(obstacles, old, n) || !GrowArray(activeObstacles, old, n))
        return false;
    obstacleCapacity = n;
    rebuildGrid();
    return true;
}

// Sizes a new grid at four items per agent and obstacle slot and swaps it in only when it is
// complete; if memory runs out the existing grid stays. The new one is empty, so it must be filled
// before lookups find anything.
void NavCrowd::rebuildGrid()
{
    NavProximityGrid* fresh = static_cast<NavProximityGrid*>(navAlloc(sizeof(NavProximityGrid)));
    if (fresh == nullptr)
        return;
    new (fresh) NavProximityGrid();
    if (!fresh->allocate(4 * (agentCapacity + obstacleCapacity)))
    {
        navFree(fresh);
        return;
    }
    if (grid != nullptr)
    {
        grid->release();
        navFree(grid);
    }
    grid = fresh;
}

// Builds new queries for the mesh: one for the queue, one for the main thread and one per job.
// Path requests waiting in the queue are lost, because its allocate starts over.
bool NavCrowd::bindNavMesh(const dtNavMesh* mesh, float agentSize)
{
    if (!pathQueue.allocate(kPathBufferSize, 4096, mesh))
        return false;
    deleteNavMeshQuery(query);
    query = newNavMeshQuery(mesh, 512);
    DeleteJobQueries();
    for (dtNavMeshQuery*& q : g_JobQueries)
    {
        q = newNavMeshQuery(mesh, 0);
        if (q == nullptr)
            return false;
    }
    // Reach of the nearest-poly lookups: an agentSize of 0.5 gives 1, 0.75 and 1.
    queryExtents[0] = 2.0f * agentSize;
    queryExtents[1] = 1.5f * agentSize;
    queryExtents[2] = 2.0f * agentSize;
    return query != nullptr;
}

// Reaches only the queries that exist at this moment, so it has to be called again after
// bindNavMesh has replaced them.
void NavCrowd::setHeightQuery(const dtHeightQuery* heightQuery)
{
    if (query != nullptr)
        query->setHeightQuery(heightQuery);
    if (pathQueue.query != nullptr)
        pathQueue.query->setHeightQuery(heightQuery);
    for (dtNavMeshQuery* q : g_JobQueries)
        if (q != nullptr)
            q->setHeightQuery(heightQuery);
}

void NavCrowd::setAvoidanceParams(int index, const NavAvoidanceParams& params)
{
    if (index >= 0 && index < kAvoidanceTypes)
        avoidanceParams[index] = params;
}

const NavAvoidanceParams* NavCrowd::getAvoidanceParams(int index) const
{
    return index >= 0 && index < kAvoidanceTypes ? &avoidanceParams[index] : nullptr;
}

// Takes a slot off the free list, growing the arrays when none is left, and places the agent on
// the nearest walkable poly. On failure handle stays -1.
bool NavCrowd::createAgent(int& handle, const float* position, const NavCrowdAgentParams& params)
{
    handle = -1;
    // The capacity doubles, and the max lets it start from 0. This must come before the reference
    // below is taken, since growth moves the array.
    if (freeAgent == agentCapacity && !growAgents(std::max(1, 2 * agentCapacity)))
        return false;
    const int s = freeAgent;
    NavCrowdAgent& agent = agents[s];
    freeAgent = agent.neighbourCount;
    // The slot's own filter still carries its former mask, so the lookup uses a temporary one
    // built from the new parameters.
    const dtQueryFilter probe = dtQueryFilter::AllLayers(params.walkableMask);
    NavPolyRef ref = 0;
    float nearest[3];
    if (query == nullptr || query->m_Mesh == nullptr ||
        NavStatusFailed(query->findNearestPoly(position, queryExtents, probe, &ref, nearest)) || ref == 0 ||
        !agent.corridor.allocate(query->m_Mesh, kPathBufferSize))
    {
        // Puts the slot back at the head of the free list, as no agent was placed.
        agent.neighbourCount = freeAgent;
        freeAgent = s;
        return false;
    }
    handle = s;
    agent.corridor.resetTo(ref, nearest);
    agent.boundary.clear();
    applyAgentParams(s, params);
    agent.neighbourCount = 0;
    agent.cornerCount = 0;
    for (float* v : {agent.displacement, agent.desiredVelocity, agent.velocity, agent.newVelocity, agent.frameVelocity})
        v[0] = v[1] = v[2] = 0.0f;
    navVcopy(agent.position, nearest);
    // A negative distance means not known, which makes remainingDistanceOf work it out afresh.
    agent.remainingDistance = -1.0f;
    agent.replanTimer = 0.0f;
    agent.desiredSpeed = 0.0f;
    agent.state = kNavAgentIdle;
    agent.active = 1;
    agent.stopped = 0;
    agent.braking = 0;
    agent.hasMoveRequest = 0;
    return true;
}

void NavCrowd::destroyAgent(int& handle)
{
    if (handle < 0 || handle >= agentCapacity)
    {
        handle = -1;
        return;
    }
    // Gives up the agent's off-mesh link first, or the link would stay listed as occupied with
    // nobody on it.
    finishOffMeshLink(handle);
    NavCrowdAgent& agent = agents[handle];
    agent.active = 0;
    agent.corridor.release();
    agent.neighbourCount = freeAgent;
    freeAgent = handle;
    handle = -1;
}

// Stores the parameters and carries the mask over to the slot's filter; the corridor is disturbed
// only when the mask really differs.
void NavCrowd::applyAgentParams(int s, const NavCrowdAgentParams& params)
{
    agents[s].params = params;
    if (params.walkableMask != filters[s].walkableMask)
    {
        filters[s].walkableMask = params.walkableMask;
        onAgentFilterChanged(s);
    }
}

void NavCrowd::onAgentFilterChanged(int s)
{
    NavCrowdAgent& agent = agents[s];
    // A corridor of one poly that is complete and has no corners is left alone, as it holds no
    // route the new filter could alter.
    if (agent.cornerCount > 0 || agent.corridor.count > 1 || agent.corridor.isPartial())
        agent.corridor.markStale(true);
    if (agent.hasMoveRequest)
        if (NavMoveRequest* request = findRequest(s))
            pathQueue.invalidateStamp(request->queueHandle);
}

void NavCrowd::setAgentLayerCost(int s, int layer, float cost)
{
    // Setting the cost a layer already has returns early, which spares the agent a needless stale
    // mark.
    if (layer < 0 || layer >= 32 || filters[s].cost[layer] == cost)
        return;
    filters[s].cost[layer] = cost;
    onAgentFilterChanged(s);
}

void NavCrowd::setAgentLayerCosts(int s, const float* costs, int count)
{
    if (count < 1)
        return;
    std::memcpy(filters[s].cost, costs, sizeof(float) * static_cast<size_t>(std::min(count, 32)));
}

void NavCrowd::setLayerCostForAll(int layer, float cost)
{
    for (int s = 0; s < agentCapacity; ++s)
        setAgentLayerCost(s, layer, cost);
}

NavMoveRequest* NavCrowd::findRequest(int s)
{
    for (int i = 0; i < requestCount; ++i)
        if (requests[i].agent == s)
            return &requests[i];
    return nullptr;
}

const NavMoveRequest* NavCrowd::requestOf(int s) const
{
    for (int i = 0; i < requestCount; ++i)
        if (requests[i].agent == s)
            return &requests[i];
    return nullptr;
}

// Adds a zeroed entry at the end. There is room for one request per slot, so callers look for an
// existing entry with findRequest before appending.
NavMoveRequest* NavCrowd::appendRequest(int s, uint8_t state)
{
    if (requestCount >= agentCapacity)
        return nullptr;
    NavMoveRequest& request = requests[requestCount++];
    std::memset(&request, 0, sizeof(request));
    request.agent = s;
    request.state = state;
    return &request;
}

// Starts or replaces the agent's move request. Clearing the queue handle lets go of any search
// under way for the old target, whose slot serve frees later.
bool NavCrowd::setMoveTarget(int s, NavPolyRef ref, const float* point)
{
    NavMoveRequest* request = findRequest(s);
    if (request == nullptr && (request = appendRequest(s, kMoveRequestPending)) == nullptr)
        return false;
    request->targetRef = ref;
    navVcopy(request->targetPoint, point);
    request->queueHandle = 0;
    request->state = kMoveRequestPending;
    request->path[0] = ref;
    request->pathCount = 1;
    NavCrowdAgent& agent = agents[s];
    // An agent crossing an off-mesh link keeps that state, so a new target does not break off the
    // crossing.
    if (agent.state != kNavAgentOnOffMeshLink)
        agent.state = kNavAgentWalking;
    agent.hasMoveRequest = 1;
    return true;
}

bool NavCrowd::adjustMoveTarget(int s, NavPolyRef ref, const float* point)
{
    NavMoveRequest* request = findRequest(s);
    // With no request to attach to, an adjust-only one is made; an existing request keeps its
    // state and target and carries the adjustment alongside.
    if (request == nullptr && (request = appendRequest(s, kMoveRequestAdjustOnly)) == nullptr)
        return false;
    request->adjustRef = ref;
    navVcopy(request->adjustPoint, point);
    NavCrowdAgent& agent = agents[s];
    if (agent.state != kNavAgentOnOffMeshLink)
        agent.state = kNavAgentWalking;
    agent.hasMoveRequest = 1;
    return true;
}

// Fallback for a path that cannot be used: the agent stays where it is on its current poly, idle,
// with its corridor marked invalid.
void NavCrowd::resetCorridorInPlace(NavCrowdAgent& agent)
{
    float here[3];
    navVcopy(here, agent.position);
    agent.corridor.resetTo(agent.corridor.firstPoly(), here);
    agent.corridor.setValid(false);
    agent.state = kNavAgentIdle;
    agent.remainingDistance = -1.0f;
}

void NavCrowd::clearMoveTarget(int s)
{
    // This has to run first: it sets the agent walking and moves it to the link's end, and the
    // lines below then reset the corridor at that point and make it idle.
    finishOffMeshLink(s);
    NavCrowdAgent& agent = agents[s];
    agent.cornerCount = 0;
    agent.hasMoveRequest = 0;
    agent.corridor.resetTo(agent.corridor.firstPoly(), agent.position);
    agent.state = kNavAgentIdle;
    agent.remainingDistance = -1.0f;
    agent.desiredVelocity[0] = agent.desiredVelocity[1] = agent.desiredVelocity[2] = 0.0f;
}

// Gives the agent a ready-made path. If its current poly is on the path, the part before it is cut
// off; otherwise the agent must be reachable by sliding from the path's start, or the path is
// refused and the agent goes idle.
void NavCrowd::setAgentPath(int s, const float* startPoint, const float* endPoint, const NavPolyRef* refs, int count,
    bool partial)
{
    finishOffMeshLink(s);
    NavCrowdAgent& agent = agents[s];
    agent.cornerCount = 0;
    const NavPolyRef cur = agent.corridor.firstPoly();
    float kept[3];
    navVcopy(kept, agent.position);
    if (count <= 0 || query == nullptr)
    {
        resetCorridorInPlace(agent);
        return;
    }
    int i = 0;
    if (cur != 0)
    {
        // count stands for not found. With refs 7, 9, 12 and the agent on 9, i becomes 1 and the
        // corridor receives 9 and 12.
        i = count;
        for (int k = 0; k < count; ++k)
            if (refs[k] == cur)
            {
                i = k;
                break;
            }
    }
    for (int k = i; k < count; ++k)
    {
        const dtMeshTile* tile;
        const NavPoly* poly;
        // A poly in the kept part that no longer exists, or whose layers the agent may not walk,
        // rejects the path as a whole.
        if (NavStatusFailed(query->m_Mesh->tileAndPolyFromRef(refs[k], &tile, &poly)) ||
            (poly->layerMask & filters[s].walkableMask) == 0)
        {
            resetCorridorInPlace(agent);
            return;
        }
    }
    if (i < count)
        agent.corridor.assign(endPoint, *query, refs + i, count - i, partial);
    else
    {
        agent.corridor.assign(endPoint, *query, refs, count, partial);
        // The corridor is placed at the path's own start and then slid to the agent's position;
        // the path is accepted only if that ends on the poly the agent stood on.
        navVcopy(agent.corridor.position, startPoint);
        agent.corridor.slideStartTo(kept, *query, filters[s]);
        if (agent.corridor.firstPoly() != cur)
        {
            resetCorridorInPlace(agent);
            return;
        }
    }
    int n = 0;
    agent.corridor.computeCorners(agent.cornerPoints, agent.cornerFlags, agent.cornerRefs, &n, 4, *query);
    agent.cornerCount = n;
    agent.state = kNavAgentWalking;
    agent.remainingDistance = -1.0f;
}

bool NavCrowd::replaceAgent(int s)
{
    NavCrowdAgent& agent = agents[s];
    NavPolyRef ref = 0;
    float nearest[3];
    if (query == nullptr ||
        NavStatusFailed(query->findNearestPoly(agent.corridor.position, queryExtents, filters[s], &ref, nearest)) ||
        ref == 0)
    {
        clearMoveTarget(s);
        agent.corridor.setValid(false);
        agent.cornerCount = 0;
        return false;
    }
    navVcopy(agent.position, nearest);
    agent.corridor.resetTo(ref, nearest);
    agent.corridor.markStale(true);
    agent.corridor.setPartial(true);
    if (agent.cornerCount == 0)
        return true;
    agent.cornerCount = 1;
    NavPolyRef visited[32];
    int visitedCount = 0;
    float t = 0.0f, hit[3], normal[3];
    query->castRayPath(ref, nearest, agent.cornerPoints, filters[s], &t, hit, normal, visited, &visitedCount, 32);
    if (visitedCount > 0)
    {
        // A ray that meets no wall may report a t above 1, so it is capped at the corner itself; a
        // hit at t = 0.4 puts the new corner 40% of the way there.
        const float f = std::min(t, 1.0f);
        float p[3];
        navVlerp(p, nearest, agent.cornerPoints, f);
        agent.corridor.assign(p, *query, visited, visitedCount, true);
        navVcopy(agent.cornerPoints, p);
        agent.cornerFlags[0] = kNavCornerEnd;
        agent.cornerRefs[0] = visited[visitedCount - 1];
    }
    else
    {
        navVcopy(agent.cornerPoints, nearest);
        agent.cornerFlags[0] = kNavCornerEnd;
        agent.cornerRefs[0] = ref;
    }
    return true;
}

// Moves an idle agent and shrinks its corridor to the poly it ends on. For an agent in another
// state only the position is stored and the corridor stays as it was.
void NavCrowd::placeIdleAgent(int s, const float* point)
{
    NavCrowdAgent& agent = agents[s];
    navVcopy(agent.position, point);
    agent.remainingDistance = -1.0f;
    if (agent.state != kNavAgentIdle || query == nullptr)
        return;
    agent.corridor.slideStartTo(point, *query, filters[s]);
    float here[3];
    // Copied out first, so that resetTo is not handed a pointer into the very corridor it is
    // resetting.
    navVcopy(here, agent.corridor.position);
    agent.corridor.resetTo(agent.corridor.firstPoly(), here);
    navVcopy(agent.position, agent.corridor.position);
    agent.cornerCount = 0;
}

void NavCrowd::moveAgentTo(int s, const float* point)
{
    NavCrowdAgent& agent = agents[s];
    if (query != nullptr)
        agent.corridor.slideStartTo(point, *query, filters[s]);
    // The agent ends where the corridor ended, which can be short of point when a wall is in the
    // way.
    navVcopy(agent.position, agent.corridor.position);
    agent.remainingDistance = -1.0f;
}

void NavCrowd::setAgentVelocity(int s, const float* velocity) { navVcopy(agents[s].velocity, velocity); }

void NavCrowd::addOccupiedLink(NavPolyRef ref)
{
    for (int i = 0; i < occupiedLinks.count; ++i)
        if (occupiedLinks.refs[i] == ref)
            return;
    // The list is not grown here, so once it is full a further link goes unrecorded.
    if (occupiedLinks.count >= occupiedLinks.capacity)
        return;
    occupiedLinks.refs[occupiedLinks.count++] = ref;
}

void NavCrowd::removeOccupiedLink(NavPolyRef ref)
{
    for (int i = 0; i < occupiedLinks.count; ++i)
        if (occupiedLinks.refs[i] == ref)
        {
            // The last entry fills the gap, so order is not kept: removing 5 from 5, 8, 9 leaves
            // 9, 8.
            occupiedLinks.refs[i] = occupiedLinks.refs[--occupiedLinks.count];
            return;
        }
}

// Ends a crossing at once by placing the agent at the link's end point. Without a link it does
// nothing, so callers may call it for any valid slot.
void NavCrowd::finishOffMeshLink(int s)
{
    NavOffMeshTraversal& traversal = traversals[s];
    if (traversal.linkRef == 0)
        return;
    removeOccupiedLink(traversal.linkRef);
    traversal.linkRef = 0;
    agents[s].state = kNavAgentWalking;
    navVcopy(agents[s].position, traversal.endPoint);
}

bool NavCrowd::isLinkOccupied(NavPolyRef ref) const
{
    for (int i = 0; i < occupiedLinks.count; ++i)
        if (occupiedLinks.refs[i] == ref)
            return true;
    return false;
}

// Adds up the straight stretches from position through the corners: from (0,0,0) by (3,0,0) to
// (3,0,4) gives 3 + 4 = 7. The result is infinity when the last corner is not the path's end,
// since the rest is unknown.
float NavCrowd::pathLengthThroughCorners(const float* position, int count, const uint8_t* flags, const float* points,
    const NavPathCorridor& corridor)
{
    const float inf = std::numeric_limits<float>::infinity();
    if (count > 0)
    {
        if ((flags[count - 1] & kNavCornerEnd) == 0)
            return inf;
        float length = navVdist(position, points);
        for (int i = 1; i < count; ++i)
            length += navVdist(&points[(i - 1) * 3], &points[i * 3]);
        return length;
    }
    // Without corners the length is known only when start and target share one poly, where the
    // straight line is the path.
    return corridor.count == 1 ? navVdist(position, corridor.target) : inf;
}

// Returns the stored distance when there is one, otherwise measures through at most four corners
// without storing the result. Longer routes and link crossings give infinity.
float NavCrowd::remainingDistanceOf(int s)
{
    NavCrowdAgent& agent = agents[s];
    if (agent.remainingDistance >= 0.0f)
        return agent.remainingDistance;
    if (agent.state == kNavAgentOnOffMeshLink)
        return std::numeric_limits<float>::infinity();
    float points[4 * 3];
    uint8_t flags[4];
    NavPolyRef refs[4];
    int n = 0;
    if (query != nullptr)
        agent.corridor.computeCorners(points, flags, refs, &n, 4, *query);
    return pathLengthThroughCorners(agent.position, n, flags, points, agent.corridor);
}

// The first corner is where the agent heads next; without corners the corridor's target serves
// instead.
void NavCrowd::steeringTargetOf(int s, float* point) const
{
    const NavCrowdAgent& agent = agents[s];
    navVcopy(point, agent.cornerCount > 0 ? agent.cornerPoints : agent.corridor.target);
}

bool NavCrowd::createObstacle(int& handle)
{
    handle = -1;
    int slot = -1;
    if (obstacleCount < obstacleCapacity)
    {
        for (int i = 0; i < obstacleCapacity; ++i)
            if (!obstacleInUse[i])
            {
                slot = i;
                break;
            }
    }
    else
    {
        const int old = obstacleCapacity;
        if (!growObstacles(std::max(1, 2 * obstacleCapacity)))
            return false;
        // All older slots are in use here, so the first of the new ones, at the old capacity, is
        // free.
        slot = old;
    }
    if (slot < 0)
        return false;
    obstacleInUse[slot] = 1;
    // A reused slot still holds the previous obstacle's data, so it is zeroed before being handed
    // out.
    std::memset(&obstacles[slot], 0, sizeof(NavCrowdObstacle));
    ++obstacleCount;
    handle = slot;
    return true;
}

void NavCrowd::destroyObstacle(int& handle)
{
    // The in-use test keeps a second destroy of the same slot from lowering the count twice.
    if (handle >= 0 && handle < obstacleCapacity && obstacleInUse[handle])
    {
        obstacleInUse[handle] = 0;
        --obstacleCount;
    }
    handle = -1;
}

void NavCrowd::setObstaclePosition(int h, const float* position) { navVcopy(obstacles[h].position, position); }
void NavCrowd::setObstacleVelocity(int h, const float* velocity) { navVcopy(obstacles[h].velocity, velocity); }
void NavCrowd::setObstacleSize(int h, float radius, float height)
{
    obstacles[h].radius = radius;
    obstacles[h].height = height;
}
