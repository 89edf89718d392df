// The crowd: every navigation agent of the scene, moved once per frame. It
// holds the agent slots (int32 handles, -1 none) with their parameters,
// filters, corridors and wall caches, the move requests, the path queue that
// spreads searches over frames, the proximity grid, the crowd obstacles and
// the agents' off-mesh link traversals. One crowd exists; the navigation
// manager owns it. Main thread only, except inside update, whose agent
// phases run as job slices while the main thread waits.
#pragma once

#include "Runtime/Navigation/Core/NavMeshTypes.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"
#include "Runtime/Navigation/Crowd/NavLocalBoundary.h"
#include "Runtime/Navigation/Crowd/NavObstacleAvoidance.h"
#include "Runtime/Navigation/Crowd/NavPathCorridor.h"

#include <cstdint>

class dtNavMesh;
class dtNavMeshQuery;
class dtHeightQuery;
class JobScheduler;

// Timer interface the crowd brackets its phases with.
class dtContext
{
public:
    // Each hook has an empty default, and getAccumulatedTime answers -1, so a subclass overrides
    // only what it needs.
    virtual ~dtContext() = default;
    virtual void log(int) {}
    virtual void resetTimers(int) {}
    virtual void resetLog(int) {}
    virtual void startTimer(int) {}
    virtual void stopTimer(int) {}
    virtual int getAccumulatedTime(int) const { return -1; }

    uint8_t logEnabled = 1;
    uint8_t timerEnabled = 1;
};

enum NavCrowdAgentState : uint8_t
{
    kNavAgentIdle = 0,
    kNavAgentWalking = 1,
    kNavAgentOnOffMeshLink = 2,
    kNavAgentWaitingForOffMeshLink = 3,
};

// Each value is a separate bit, so they can be combined: avoidance with auto braking is 5.
enum NavAgentUpdateFlags : uint8_t
{
    kNavUpdateAvoidance = 1,
    kNavUpdateAutoTraverse = 2,
    kNavUpdateAutoBraking = 4,
};

// setMoveTarget always enters at pending, while adjustMoveTarget uses adjust-only when the agent
// has no request yet.
enum NavMoveRequestState : uint8_t
{
    kMoveRequestFailed = 0,
    kMoveRequestDone = 1,
    kMoveRequestPending = 2,
    kMoveRequestWaitingForPath = 3,
    kMoveRequestAdjustOnly = 4,
};

struct NavCrowdAgentParams
{
    float radius;
    float height;
    float maxAcceleration;
    float maxSpeed;
    int32_t priority;
    uint8_t updateFlags;
    uint8_t obstacleAvoidanceType;
    // Change this through applyAgentParams; writing it here directly leaves the slot's filter with
    // the old mask.
    uint32_t walkableMask;
};

struct NavNeighbour
{
    int32_t index;
    float time;
};

// Lives in zeroed raw memory where only the corridor and the boundary are constructed, so
// createAgent must set the remaining state before the agent is used.
struct NavCrowdAgent
{
    NavPathCorridor corridor;
    NavLocalBoundary boundary;
    NavCrowdAgentParams params;
    NavNeighbour neighbours[8];
    // While the slot is free this holds the index of the next free slot, so it is a neighbour
    // count only when active is set.
    int32_t neighbourCount;
    NavPolyRef cornerRefs[4];
    // Three floats per corner, the nearest corner first; only the first cornerCount entries are
    // meaningful.
    float cornerPoints[4 * 3];
    uint8_t cornerFlags[4];
    int32_t cornerCount;
    float position[3];
    float displacement[3];
    float desiredVelocity[3];
    float velocity[3];
    float newVelocity[3];
    float frameVelocity[3];
    // Negative means not known; code that moves the agent or changes its route sets -1 so that an
    // old value is not reported.
    float remainingDistance;
    float replanTimer;
    float desiredSpeed;
    uint8_t state;
    uint8_t active;
    uint8_t stopped;
    uint8_t braking;
    // Tells cheaply whether the request list is worth searching for this agent.
    uint8_t hasMoveRequest;
};

// Created by zeroing the bytes, so it must stay a plain struct for which all zeros is a fair
// start.
struct NavMoveRequest
{
    uint8_t state;
    int32_t agent;
    NavPolyRef targetRef;
    float targetPoint[3];
    // Handle from the path queue; 0 while no search belongs to this request.
    uint32_t queueHandle;
    NavPolyRef adjustRef;
    float adjustPoint[3];
    NavPolyRef path[32];
    int32_t pathCount;
};

struct NavOffMeshTraversal
{
    float initialPoint[3];
    float startPoint[3];
    // The point finishOffMeshLink moves the agent to when a crossing is cut short.
    float endPoint[3];
    // Zero means the agent is on no link, and the other fields then carry no meaning.
    NavPolyRef linkRef;
    float elapsed;
    float length;
};

struct NavCrowdObstacle
{
    float position[3];
    float velocity[3];
    float radius;
    float height;
};

// Spreads path searches over several calls. A caller enqueues a request, lets serve run with a
// budget, polls statusOf and then collects the path with takeResult, which must happen within a
// few serve calls or the result is dropped.
class NavPathQueue
{
public:
    enum { kSlotCount = 8 };
    struct Slot
    {
        uint32_t handle;
        float startPoint[3];
        float endPoint[3];
        NavPolyRef startRef;
        NavPolyRef endRef;
        // Buffer of maxPathSize refs owned by the queue; it stays with the slot from one request
        // to the next.
        NavPolyRef* path;
        int32_t pathCount;
        NavStatus status;
        // Number of serve visits since the search finished with the result still uncollected.
        int32_t keepAlive;
        uint32_t meshStamp;
        dtQueryFilter filter;
    };

    Slot slots[kSlotCount] = {};
    uint32_t nextHandle = 1;
    int32_t maxPathSize = 256;
    // Grows without being reset and is reduced modulo 8 on use; 8 divides the 32-bit range, so the
    // slot order stays even when it wraps.
    uint32_t head = 0;
    dtNavMeshQuery* query = nullptr;

    bool allocate(int pathSize, int nodeCount, const dtNavMesh* mesh);
    void release();
    uint32_t enqueue(NavPolyRef startRef, NavPolyRef endRef, const float* startPoint, const float* endPoint,
        const dtQueryFilter& filter);
    void serve(int budget);
    NavStatus statusOf(uint32_t handle) const;
    NavStatus takeResult(uint32_t handle, NavPolyRef* path, int* count, uint32_t* stamp, int maxPath);
    void invalidateStamp(uint32_t handle);
};

// A hash grid over the ground plane, emptied with clearWithCellSize and then filled by insertItem.
// The cell's y is the world z axis.
class NavProximityGrid
{
public:
    struct Item
    {
        uint16_t id;
        // Index of the next item in the same bucket, 0xffff at the end of the chain.
        uint16_t next;
        int16_t x;
        int16_t y;
    };

    float invCellWidth = 1.0f;
    float invCellHeight = 1.0f;
    Item* items = nullptr;
    int32_t itemCount = 0;
    int32_t maxItems = 0;
    uint16_t* buckets = nullptr;
    int32_t bucketCount = 0;
    // Range of cells that inserts have touched since the last clear; lookups are clamped to it.
    int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;

    bool allocate(int n);
    void release();
    void clearWithCellSize(float w, float h);
    void insertItem(uint16_t id, float bminX, float bminZ, float bmaxX, float bmaxZ);
    int collectItems(float bminX, float bminZ, float bmaxX, float bmaxZ, uint16_t* ids, int maxIds, int flags) const;

private:
    void resetBuckets();
    int bucketOf(int x, int y) const;
};

// An unordered set of link refs; adding skips a ref already listed, and removing moves the last
// entry into the gap.
struct NavOccupiedLinks
{
    NavPolyRef* refs = nullptr;
    int32_t capacity = 0;
    int32_t count = 0;
};

class NavCrowd
{
public:
    enum
    {
        // One length for the agents' corridors, the queue's paths and pathBuffer.
        kPathBufferSize = 256,
        kAvoidanceTypes = 5,
        kMaxJobs = 16,
        kAgentsPerJob = 50,
    };

    NavCrowd();
    ~NavCrowd();
    // The crowd owns raw arrays and queries that its destructor frees, so a copy would free them
    // twice.
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Call this first, then bindNavMesh and setHeightQuery; createAgent fails while no mesh is
    // bound.
    bool initialize(int maxAgents, int maxQueueIterations);
    void release();
    bool bindNavMesh(const dtNavMesh* mesh, float agentSize);
    void setHeightQuery(const dtHeightQuery* heightQuery);
    void setAvoidanceParams(int index, const NavAvoidanceParams& params);
    const NavAvoidanceParams* getAvoidanceParams(int index) const;

    bool createAgent(int& handle, const float* position, const NavCrowdAgentParams& params);
    void destroyAgent(int& handle);
    // The handle is not checked, and the pointer goes stale when createAgent grows the array, so
    // do not keep it across that call.
    NavCrowdAgent* agentAt(int handle) { return &agents[handle]; }
    const NavCrowdAgent* agentAt(int handle) const { return &agents[handle]; }
    // Writing through this pointer skips the stale marking that setAgentLayerCost and
    // applyAgentParams do.
    dtQueryFilter* filterOf(int handle) { return &filters[handle]; }
    NavOffMeshTraversal* traversalOf(int handle) { return &traversals[handle]; }
    void applyAgentParams(int handle, const NavCrowdAgentParams& params);
    void setAgentLayerCost(int handle, int layer, float cost);
    void setAgentLayerCosts(int handle, const float* costs, int count);
    void setLayerCostForAll(int layer, float cost);
    bool setMoveTarget(int handle, NavPolyRef ref, const float* point);
    bool adjustMoveTarget(int handle, NavPolyRef ref, const float* point);
    void clearMoveTarget(int handle);
    void setAgentPath(int handle, const float* startPoint, const float* endPoint, const NavPolyRef* refs, int count,
        bool partial);
    bool replaceAgent(int handle);
    void placeIdleAgent(int handle, const float* point);
    void moveAgentTo(int handle, const float* point);
    void setAgentVelocity(int handle, const float* velocity);
    // Only raises a flag; the corridor and the move request are kept, so resumeAgent can take up
    // the same route.
    void stopAgent(int handle) { agents[handle].stopped = 1; }
    void resumeAgent(int handle) { agents[handle].stopped = 0; }
    void finishOffMeshLink(int slot);
    void setTraversalLink(int handle, NavPolyRef ref) { traversals[handle].linkRef = ref; }
    bool isLinkOccupied(NavPolyRef ref) const;
    float remainingDistanceOf(int handle);
    void steeringTargetOf(int handle, float* point) const;

    bool createObstacle(int& handle);
    void destroyObstacle(int& handle);
    void setObstaclePosition(int handle, const float* position);
    void setObstacleVelocity(int handle, const float* velocity);
    void setObstacleSize(int handle, float radius, float height);
    NavCrowdObstacle* obstacleAt(int handle) { return &obstacles[handle]; }

    void update(float dt, dtContext* context);

    // The scheduler the agent phases run on; GetJobScheduler() unless set.
    void setJobScheduler(JobScheduler* scheduler) { m_Scheduler = scheduler; m_HasSchedulerSeam = true; }
    int jobCount() const;

    dtNavMeshQuery* mainQuery() const { return query; }
    const float* getQueryExtents() const { return queryExtents; }
    int getAgentCapacity() const { return agentCapacity; }
    int getRequestCount() const { return requestCount; }
    const NavMoveRequest* requestOf(int handle) const;
    NavPathQueue& getPathQueue() { return pathQueue; }

    static float pathLengthThroughCorners(const float* position, int count, const uint8_t* flags, const float* points,
        const NavPathCorridor& corridor);

    // Fields in the order of the record.
    int32_t agentCapacity = 0;
    // Head of the free slot list; equal to agentCapacity when no slot is free.
    int32_t freeAgent = 0;
    int32_t maxQueueIterations = 100;
    NavCrowdAgent* agents = nullptr;
    NavOffMeshTraversal* traversals = nullptr;
    // Indexed by agent slot, like agents, traversals and requests' agent field.
    dtQueryFilter* filters = nullptr;
    NavPathQueue pathQueue;
    NavAvoidanceParams avoidanceParams[kAvoidanceTypes] = {};
    NavProximityGrid* grid = nullptr;
    NavPolyRef* pathBuffer = nullptr;
    NavOccupiedLinks occupiedLinks;
    int32_t* activeAgents = nullptr;
    int32_t* activeObstacles = nullptr;
    int32_t activeAgentCount = 0;
    int32_t activeObstacleCount = 0;
    int32_t obstacleCapacity = 0;
    int32_t obstacleCount = 0;
    uint8_t* obstacleInUse = nullptr;
    NavCrowdObstacle* obstacles = nullptr;
    float queryExtents[3] = {};
    // Room for agentCapacity entries, of which the first requestCount are in use; an entry's
    // position says nothing about its agent's slot.
    NavMoveRequest* requests = nullptr;
    int32_t requestCount = 0;
    dtNavMeshQuery* query = nullptr;

private:
    struct Slice;
    bool growAgents(int n);
    bool growObstacles(int n);
    void rebuildGrid();
    void onAgentFilterChanged(int slot);
    NavMoveRequest* findRequest(int slot);
    NavMoveRequest* appendRequest(int slot, uint8_t state);
    void resetCorridorInPlace(NavCrowdAgent& agent);
    void addOccupiedLink(NavPolyRef ref);
    void removeOccupiedLink(NavPolyRef ref);

    void collectOccupiedLinks();
    void serveMoveRequests();
    void replanOneCorridor(float dt);
    void refillGrid();
    void runAgentSteps(float dt);
    float distanceToGoal(const NavCrowdAgent& agent, float range) const;
    void findNeighbours(NavCrowdAgent& agent);
    void gatherSurroundings(Slice& slice);
    void planCorners(Slice& slice);
    void revalidateCorridor(dtNavMeshQuery& q, NavCrowdAgent& agent, const dtQueryFilter& filter);
    void triggerOffMeshLinks();
    void computeSteering(Slice& slice, float dt);
    void computeAvoidance(Slice& slice);
    void integrate(Slice& slice, float dt);
    void resolveCollisions();
    void advanceOffMeshTraversals(float dt);
    void followCorridors(Slice& slice, float dt);
    void runPhase(int phase, Slice* slices, int jobs, float dt);
    static int RunSliceJob(void* userData);

    const float* neighbourPosition(int index) const;
    const float* neighbourVelocity(int index) const;

    JobScheduler* m_Scheduler = nullptr;
    // Set once setJobScheduler has been called, so that a null scheduler given on purpose can be
    // told from none given.
    bool m_HasSchedulerSeam = false;
    // Positions at the start of the steering phase, read by separation in a
    // parallel run; snaps of arriving agents are applied after the phase.
    float* m_PhasePositions = nullptr;
    int32_t m_PhasePositionCapacity = 0;
    bool m_Parallel = false;
};
