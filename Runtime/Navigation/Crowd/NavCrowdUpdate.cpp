// The crowd's step for one frame: requests, one local replan, the grid, and
// the agent phases (in line, or as job slices on the scheduler).
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/NavMemory.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/Crowd/NavCrowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// Moves the crowd's active agents forward by dt. Control enters at update, which rebuilds the
// lists of active agents and obstacles, settles move requests against the path queue and refills
// the grid, then hands over to runAgentSteps. There the agents are cut into slices, and each phase
// finishes for every slice before the next begins, because later phases read what earlier ones
// stored in other agents. Work that touches shared lists or moves several agents against each
// other runs between the phases on the calling thread. Corners and corridor positions stored at
// the end of one frame are the starting point of the next.
dtNavMeshQuery* NavCrowdJobQuery(int index);

// One job's share of the agents: a run of activeAgents that overlaps no other slice, so two jobs
// don't write to the same agent. The slices live on the stack of runAgentSteps, so runPhase has to
// wait for its jobs before it returns.
struct NavCrowd::Slice
{
    NavCrowd* crowd;
    int32_t* agents;  // into activeAgents
    int count;
    dtNavMeshQuery* query;
    int phase;
    float dt;
};

namespace
{
// The values follow the order in which runAgentSteps runs them, and RunSliceJob maps each one to
// its methods. Link triggering comes after the surroundings phase; collisions and link traversal
// come between integrate and follow.
enum
{
    kPhaseSurroundings = 0,
    kPhaseSteering,
    kPhaseAvoidance,
    kPhaseIntegrate,
    kPhaseFollow,
};

float Length3(const float* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Weight for a neighbour by priority: equal, higher (the other is more important), lower.
float ByPriority(int own, int other, float equal, float higher, float lower)
{
    return other == own ? equal : (other > own ? higher : lower);
}
}

// The order matters: the active lists come first because the grid numbers its items by place in
// them, and the grid must be filled before findNeighbours queries it. With no active agent,
// requests and the path queue are not served in that frame.
void NavCrowd::update(float dt, dtContext* context)
{
    activeAgentCount = 0;
    for (int i = 0; i < agentCapacity; ++i)
        if (agents[i].active)
            activeAgents[activeAgentCount++] = i;
    if (activeAgentCount > 0)
    {
        activeObstacleCount = 0;
        for (int i = 0; i < obstacleCapacity; ++i)
            if (obstacleInUse[i])
                activeObstacles[activeObstacleCount++] = i;
        collectOccupiedLinks();
        const bool timers = context != nullptr && context->timerEnabled;
        if (timers)
            context->startTimer(6);
        serveMoveRequests();
        replanOneCorridor(dt);
        if (timers)
        {
            context->stopTimer(6);
            context->startTimer(4);
        }
        refillGrid();
        if (timers)
            context->stopTimer(4);
    }
    else
        activeObstacleCount = 0;
    runAgentSteps(dt);
}

// Rebuilds the list of links in use from the traversal records each frame, so a link whose agent
// is gone doesn't stay taken. One slot per active agent is enough, since a record holds a single
// link. If the array can't grow, the old one and its capacity stay in place.
void NavCrowd::collectOccupiedLinks()
{
    if (occupiedLinks.capacity < activeAgentCount)
    {
        NavPolyRef* grown = static_cast<NavPolyRef*>(navRealloc(occupiedLinks.refs,
            sizeof(NavPolyRef) * static_cast<size_t>(activeAgentCount)));
        if (grown != nullptr)
        {
            occupiedLinks.refs = grown;
            occupiedLinks.capacity = activeAgentCount;
        }
    }
    occupiedLinks.count = 0;
    for (int i = 0; i < activeAgentCount; ++i)
        if (traversals[activeAgents[i]].linkRef != 0)
            addOccupiedLink(traversals[activeAgents[i]].linkRef);
}

// Works in two passes with the path queue served between them. The first drops dead requests,
// applies target adjustments and enqueues searches; the second collects results and removes
// finished requests. A search enqueued here can therefore complete in the same frame if the
// iteration budget allows. Without a query the requests simply stay in the list.
void NavCrowd::serveMoveRequests()
{
    if (query == nullptr)
        return;
    for (int i = 0; i < requestCount; ++i)
    {
        NavMoveRequest& request = requests[i];
        NavCrowdAgent& agent = agents[request.agent];
        const dtQueryFilter& filter = filters[request.agent];
        // Marking the request failed is enough here, because the second pass removes failed and
        // finished requests alike.
        if (!agent.active || !agent.hasMoveRequest)
        {
            request.state = kMoveRequestFailed;
            continue;
        }
        if (request.adjustRef != 0)
        {
            // No search belongs to this request, so the end of the agent's present corridor is
            // moved directly and the request is finished.
            if (request.state == kMoveRequestAdjustOnly)
            {
                agent.corridor.slideEndTo(request.adjustPoint, *query, filter);
                request.state = kMoveRequestDone;
            }
            else
            {
                NavPolyRef visited[16];
                int visitedCount = 0;
                float reached[3];
                // The target moved while its search is still open. The polygons it slides across
                // are recorded in request.path, continuing from the last one recorded or from the
                // original target polygon, so that they can be joined to the search result later
                // without starting a new search.
                const NavPolyRef from = request.pathCount > 0 ? request.path[request.pathCount - 1] : request.targetRef;
                if (!NavStatusFailed(query->slideAlongSurface(from, request.targetPoint, request.adjustPoint, filter,
                        reached, visited, &visitedCount, 16)))
                {
                    request.pathCount = spliceVisitedAtEnd(request.path, request.pathCount, 32, visited, visitedCount);
                    navVcopy(request.targetPoint, reached);
                }
            }
            request.adjustRef = 0;
            request.adjustPoint[0] = request.adjustPoint[1] = request.adjustPoint[2] = 0.0f;
        }
        if (request.state == kMoveRequestPending)
        {
            const uint32_t handle = pathQueue.enqueue(agent.corridor.firstPoly(), request.targetRef,
                agent.corridor.position, request.targetPoint, filter);
            // A zero handle means the queue didn't take the search. The request then stays
            // pending, and the corridor is left alone, so the next frame tries again.
            if (handle != 0)
            {
                request.queueHandle = handle;
                const NavPolyRef first = agent.corridor.firstPoly();
                float start[3];
                navVcopy(start, agent.corridor.position);
                // While the search runs, the corridor is cut down to the polygon under the agent,
                // with the agent's own position as its goal. The result is later expected to start
                // where this corridor ends. The start is copied to a local first because assign
                // changes the corridor that holds the position.
                agent.corridor.assign(start, *query, &first, 1, false);
                request.state = kMoveRequestWaitingForPath;
            }
        }
    }

    pathQueue.serve(maxQueueIterations);

    for (int i = 0; i < requestCount;)
    {
        NavMoveRequest& request = requests[i];
        NavCrowdAgent& agent = agents[request.agent];
        if (request.state == kMoveRequestWaitingForPath)
        {
            const NavStatus status = pathQueue.statusOf(request.queueHandle);
            if (NavStatusFailed(status))
            {
                request.queueHandle = 0;
                request.state = kMoveRequestFailed;
                agent.corridor.setValid(false);
            }
            else if (NavStatusSucceeded(status))
            {
                int n = 0;
                uint32_t stamp = 0;
                const bool taken = NavStatusSucceeded(
                    pathQueue.takeResult(request.queueHandle, pathBuffer, &n, &stamp, kPathBufferSize));
                request.queueHandle = 0;
                agent.corridor.meshStamp = stamp;
                // Adds the target's recorded moves to the end of the result. A record of fewer
                // than two polygons contains no move from one polygon to another, so there is
                // nothing to join.
                if (taken && request.pathCount >= 2)
                    n = spliceVisitedAtEnd(pathBuffer, n, kPathBufferSize, request.path, request.pathCount);
                bool done = false;
                // The agent may have drifted since the search was enqueued, which makes the
                // corridor longer than one polygon. The result is accepted only if it begins at
                // the corridor's last polygon; otherwise the two can't be joined and the request
                // fails.
                if (taken && n > 0 && pathBuffer[0] == agent.corridor.lastPoly())
                {
                    const int prefix = agent.corridor.count - 1;
                    bool ok = true;
                    // Puts the corridor's polygons ahead of the result, leaving out its last one
                    // because the result already starts with it. Corridor A B C and result C D E
                    // give a prefix of 2 and the path A B C D E, with n = 5. The result is shifted
                    // up before the prefix is written, and memmove is needed because the two
                    // ranges overlap.
                    if (prefix > 0)
                    {
                        // The result keeps at most 257 - n entries behind the corridor's own.
                        n = std::min(n, kPathBufferSize + 1 - agent.corridor.count);
                        std::memmove(pathBuffer + prefix, pathBuffer, sizeof(NavPolyRef) * static_cast<size_t>(n));
                        std::memcpy(pathBuffer, agent.corridor.path, sizeof(NavPolyRef) * static_cast<size_t>(prefix));
                        n += prefix;
                    }
                    float target[3];
                    navVcopy(target, request.targetPoint);
                    // When the path ends on another polygon than the requested one, the goal is
                    // moved to the point of that last polygon nearest the wanted target, so the
                    // corridor's target lies on its own path.
                    if (pathBuffer[n - 1] != request.targetRef)
                    {
                        // A partial search ends at the polygon nearest the goal; a
                        // result cut short (buffer too small, out of nodes) fails.
                        if (NavStatusFailed(query->nearestPointOnPolyRef(pathBuffer[n - 1], request.targetPoint, target)) ||
                            (status & kNavStatusDetailMask & ~kNavPartialResult) != 0)
                            ok = false;
                    }
                    if (ok)
                    {
                        agent.corridor.assign(target, *query, pathBuffer, n, NavStatusDetail(status, kNavPartialResult));
                        request.state = kMoveRequestDone;
                        done = true;
                    }
                }
                if (!done)
                    request.state = kMoveRequestFailed;
            }
        }
        // Removal closes the gap and keeps the order of the remaining requests. The index isn't
        // advanced, because the next request has just moved into this slot.
        if (request.state == kMoveRequestFailed || request.state == kMoveRequestDone)
        {
            agent.hasMoveRequest = 0;
            std::memmove(&requests[i], &requests[i + 1], sizeof(NavMoveRequest) * static_cast<size_t>(requestCount - i - 1));
            --requestCount;
            continue;
        }
        ++i;
    }
}

// Spreads the cost of replanning by handling at most one agent per frame. Timers run only for
// walking agents with three or more polygons in their corridor, and a timer must pass 0.5 to
// qualify. The longest wait wins, and only the winner's timer is reset, so the others keep gaining
// until their turn comes. On a tie the earlier agent in the list is taken.
void NavCrowd::replanOneCorridor(float dt)
{
    int best = -1;
    float bestTimer = 0.5f;
    for (int i = 0; i < activeAgentCount; ++i)
    {
        NavCrowdAgent& agent = agents[activeAgents[i]];
        if (agent.state != kNavAgentWalking || agent.corridor.count < 3)
            continue;
        agent.replanTimer += dt;
        if (agent.replanTimer > bestTimer)
        {
            bestTimer = agent.replanTimer;
            best = activeAgents[i];
        }
    }
    if (best >= 0 && query != nullptr)
    {
        agents[best].corridor.replanLocally(*query, filters[best]);
        agents[best].replanTimer = 0.0f;
    }
}

// Enters each body as the box it sweeps over the next two seconds, from p to p + 2v and widened by
// its radius. findNeighbours queries with a box built in the same way, so the two must change
// together.
void NavCrowd::refillGrid()
{
    if (grid == nullptr)
        return;
    // Items are stored under 16-bit ids, agents first and obstacles after them, so the total is
    // held to 65535. With 60000 agents, at most 5535 obstacles are entered.
    const int na = std::min(activeAgentCount, 65535);
    const int no = std::min(activeObstacleCount, 65535 - na);
    float w = 0.0f, h = 0.0f;
    for (int k = 0; k < na; ++k)
    {
        const NavCrowdAgent& a = agents[activeAgents[k]];
        // This is the width of the swept box: the diameter plus two seconds of travel. Radius 0.5
        // at 3 units per second along x gives 1 + 6 = 7. Taking the largest keeps a cell at least
        // as big as any box entered, so a box spreads over few cells. If all extents are zero, the
        // cell size falls back to 1.
        w = std::max(w, 2.0f * a.params.radius + 2.0f * std::fabs(a.velocity[0]));
        h = std::max(h, 2.0f * a.params.radius + 2.0f * std::fabs(a.velocity[2]));
    }
    for (int j = 0; j < no; ++j)
    {
        const NavCrowdObstacle& o = obstacles[activeObstacles[j]];
        w = std::max(w, 2.0f * o.radius + 2.0f * std::fabs(o.velocity[0]));
        h = std::max(h, 2.0f * o.radius + 2.0f * std::fabs(o.velocity[2]));
    }
    grid->clearWithCellSize(w > 0.0f ? w : 1.0f, h > 0.0f ? h : 1.0f);
    auto insert = [&](int id, const float* p, const float* v, float r) {
        const float ex = p[0] + 2.0f * v[0], ez = p[2] + 2.0f * v[2];
        grid->insertItem(static_cast<uint16_t>(id), std::min(p[0], ex) - r, std::min(p[2], ez) - r,
            std::max(p[0], ex) + r, std::max(p[2], ez) + r);
    };
    for (int k = 0; k < na; ++k)
    {
        const NavCrowdAgent& a = agents[activeAgents[k]];
        insert(k, a.position, a.velocity, a.params.radius);
    }
    for (int j = 0; j < no; ++j)
    {
        const NavCrowdObstacle& o = obstacles[activeObstacles[j]];
        insert(na + j, o.position, o.velocity, o.radius);
    }
}

// Returns 1 when there are no workers or too few agents for one full job. Otherwise every job gets
// at least kAgentsPerJob agents, and the count is capped by the workers and by kMaxJobs, the size
// of the slice array. Three workers allow at most 4 * 3 + 4 = 16 jobs.
int NavCrowd::jobCount() const
{
    JobScheduler* scheduler = m_HasSchedulerSeam ? m_Scheduler : GetJobScheduler();
    const int w = scheduler != nullptr ? scheduler->GetWorkerCount() : 0;
    if (w <= 0 || activeAgentCount < kAgentsPerJob)
        return 1;
    return std::min(activeAgentCount / kAgentsPerJob, std::min(4 * w + 4, static_cast<int>(kMaxJobs)));
}

// The index is the one the grid and the neighbour lists use: active agents first, then active
// obstacles. With 10 active agents, index 12 is activeObstacles[2]. It is valid only until the
// active lists are rebuilt.
const float* NavCrowd::neighbourPosition(int index) const
{
    if (index < activeAgentCount)
        return agents[activeAgents[index]].position;
    return obstacles[activeObstacles[index - activeAgentCount]].position;
}

// Uses the same numbering as neighbourPosition, so one index gives the matching position and
// velocity.
const float* NavCrowd::neighbourVelocity(int index) const
{
    if (index < activeAgentCount)
        return agents[activeAgents[index]].velocity;
    return obstacles[activeObstacles[index - activeAgentCount]].velocity;
}

int NavCrowd::RunSliceJob(void* userData)
{
    Slice& slice = *static_cast<Slice*>(userData);
    NavCrowd& crowd = *slice.crowd;
    switch (slice.phase)
    {
    case kPhaseSurroundings:
        // The wall test in here reads the corners that followCorridors left in the previous frame.
        // planCorners overwrites them, so swapping the two calls would change which agents collect
        // walls.
        crowd.gatherSurroundings(slice);
        crowd.planCorners(slice);
        break;
    case kPhaseSteering:
        crowd.computeSteering(slice, slice.dt);
        break;
    case kPhaseAvoidance:
        crowd.computeAvoidance(slice);
        break;
    case kPhaseIntegrate:
        crowd.integrate(slice, slice.dt);
        break;
    case kPhaseFollow:
        crowd.followCorridors(slice, slice.dt);
        break;
    }
    return 0;
}

// Returns only when every slice has finished the phase, which is what lets the next phase read its
// results. The scheduler is picked by the same rule as in jobCount; with one slice or no scheduler
// the slices run here in order.
void NavCrowd::runPhase(int phase, Slice* slices, int jobs, float dt)
{
    for (int k = 0; k < jobs; ++k)
    {
        slices[k].phase = phase;
        slices[k].dt = dt;
    }
    JobScheduler* scheduler = m_HasSchedulerSeam ? m_Scheduler : GetJobScheduler();
    if (jobs <= 1 || scheduler == nullptr)
    {
        for (int k = 0; k < jobs; ++k)
            RunSliceJob(&slices[k]);
        return;
    }
    const int group = scheduler->BeginGroup(jobs);
    // A slice that can't be submitted is run at once on this thread, so no agent misses a phase
    // when the scheduler refuses a group or a job.
    for (int k = 0; k < jobs; ++k)
        if (group < 0 || !scheduler->SubmitJob(group, &RunSliceJob, &slices[k], nullptr))
            RunSliceJob(&slices[k]);
    if (group >= 0)
        scheduler->WaitForGroup(group);
}

// Runs the phases in their fixed order with the serial steps between them. The slices are built
// once and reused, so activeAgents must not change until the last phase is done.
void NavCrowd::runAgentSteps(float dt)
{
    const int jobs = jobCount();
    Slice slices[kMaxJobs];
    int given = 0;
    for (int k = 0; k < jobs; ++k)
    {
        // Divides what is left by the jobs still to be filled, so the lengths differ by at most
        // one and add up to the full count. Ten agents in three jobs give 3, 3 and 4.
        const int length = (activeAgentCount - given) / (jobs - k);
        slices[k] = Slice {this, activeAgents + given, length, jobs > 1 ? NavCrowdJobQuery(k) : query, 0, dt};
        if (slices[k].query == nullptr)
            slices[k].query = query;
        given += length;
    }
    if (query == nullptr || activeAgentCount == 0)
        return;
    // While this is set, computeSteering takes positions from the copy made below and leaves its
    // arrival snap to the loop after the phase. It is cleared again at the end of the step.
    m_Parallel = jobs > 1;
    runPhase(kPhaseSurroundings, slices, jobs, dt);
    // Runs on one thread because agents compete for links through the shared occupied list. It
    // needs the corners that planCorners has just stored, and it must come before steering so that
    // an agent entering a link is no longer steered.
    triggerOffMeshLinks();
    if (m_Parallel)
    {
        // Separation reads every neighbour's position as the phase found it.
        if (m_PhasePositionCapacity < agentCapacity)
        {
            float* grown = static_cast<float*>(navRealloc(m_PhasePositions, sizeof(float) * 3 * static_cast<size_t>(agentCapacity)));
            if (grown != nullptr)
            {
                m_PhasePositions = grown;
                m_PhasePositionCapacity = agentCapacity;
            }
        }
        if (m_PhasePositionCapacity < agentCapacity)
            m_Parallel = false;
        else
            for (int i = 0; i < activeAgentCount; ++i)
                navVcopy(&m_PhasePositions[activeAgents[i] * 3], agents[activeAgents[i]].position);
    }
    runPhase(kPhaseSteering, slices, jobs, dt);
    if (m_Parallel)
    {
        // Arrival snaps, applied once every slice has steered.
        for (int i = 0; i < activeAgentCount; ++i)
        {
            NavCrowdAgent& agent = agents[activeAgents[i]];
            // These values together mark the agents that computeSteering stopped at their goal.
            // The gentler braking branch needs a speed above zero, so it can't match here.
            if (agent.braking && agent.velocity[0] == 0.0f && agent.velocity[1] == 0.0f && agent.velocity[2] == 0.0f &&
                agent.desiredSpeed == 0.0f)
                navVcopy(agent.position, agent.corridor.position);
        }
    }
    runPhase(kPhaseAvoidance, slices, jobs, dt);
    runPhase(kPhaseIntegrate, slices, jobs, dt);
    // Collisions move agents without regard to the mesh, so this has to come before the follow
    // phase, which puts each agent's position back onto its corridor.
    resolveCollisions();
    advanceOffMeshTraversals(dt);
    runPhase(kPhaseFollow, slices, jobs, dt);
    m_Parallel = false;
}

// Fills the agent's list with up to 8 bodies it already touches or will touch within two seconds,
// soonest first. Separation, avoidance and collisions all work from this list, so a body left out
// here has no effect on the agent for the rest of the frame.
void NavCrowd::findNeighbours(NavCrowdAgent& agent)
{
    const float* p = agent.position;
    const float* v = agent.velocity;
    const float r = agent.params.radius;
    const float h = agent.params.height;
    const float ex = p[0] + 2.0f * v[0], ez = p[2] + 2.0f * v[2];
    uint16_t ids[64];
    const int flags = (v[0] < 0.0f ? 1 : 0) + (v[2] < 0.0f ? 2 : 0);
    const int n = grid != nullptr ? grid->collectItems(std::min(p[0], ex) - r, std::min(p[2], ez) - r,
        std::max(p[0], ex) + r, std::max(p[2], ez) + r, ids, 64, flags) : 0;
    agent.neighbourCount = 0;
    for (int k = 0; k < n; ++k)
    {
        const int id = ids[k];
        const float* op;
        const float* ov;
        float oradius, oheight;
        if (id < activeAgentCount)
        {
            const NavCrowdAgent& other = agents[activeAgents[id]];
            // Agents of lower priority are left out, so this agent doesn't give way to them; they
            // still list this one and do the yielding.
            if (&other == &agent || other.params.priority < agent.params.priority)
                continue;
            op = other.position;
            ov = other.velocity;
            oradius = other.params.radius;
            oheight = other.params.height;
        }
        else
        {
            const NavCrowdObstacle& o = obstacles[activeObstacles[id - activeAgentCount]];
            op = o.position;
            ov = o.velocity;
            oradius = o.radius;
            oheight = o.height;
        }
        // Each body spans from its position up to its height. Bodies whose spans don't meet, such
        // as agents on different floors, are ignored; spans that just touch still count.
        if (p[1] + h < op[1] || op[1] + oheight < p[1])
            continue;
        const float dx = op[0] - p[0], dz = op[2] - p[2];
        const float d = std::sqrt(dx * dx + dz * dz);
        const float gap = d - oradius - r;
        float time;
        if (gap <= 0.00001f)
            time = 0.0f;
        else
        {
            // This is the gap divided by the closing speed, with the distance multiplied through
            // to save a division. At distance 5 with radii of 0.5 the gap is 4; closing at 2 units
            // per second along x gives 5 * 4 / (2 * 5) = 2 seconds, which is just kept. Bodies
            // moving apart give a negative time and equal velocities an infinite one, and both are
            // rejected.
            time = d * gap / ((v[0] - ov[0]) * dx + (v[2] - ov[2]) * dz);
            if (!(time >= 0.0f) || time > 2.0f)
                continue;
        }
        // Keep the 8 smallest times, ascending; an equal time does not displace a kept one.
        int at = agent.neighbourCount;
        while (at > 0 && agent.neighbours[at - 1].time > time)
            --at;
        if (at >= 8)
            continue;
        // With a full list the shift starts at the last slot, so the entry with the largest time
        // drops out. A new entry for slot 3 moves entries 3 to 6 up by one and overwrites the old
        // entry 7.
        const int last = std::min(agent.neighbourCount, 7);
        for (int i = last; i > at; --i)
            agent.neighbours[i] = agent.neighbours[i - 1];
        agent.neighbours[at] = NavNeighbour {id, time};
        if (agent.neighbourCount < 8)
            ++agent.neighbourCount;
    }
}

// Reads positions and velocities of agents in other slices, which nothing in this phase changes,
// and writes only to its own agents. On-link agents and those without the avoidance flag get an
// empty neighbour list, which clears last frame's indices.
void NavCrowd::gatherSurroundings(Slice& slice)
{
    for (int i = 0; i < slice.count; ++i)
    {
        NavCrowdAgent& agent = agents[slice.agents[i]];
        if (agent.state != kNavAgentOnOffMeshLink && (agent.params.updateFlags & kNavUpdateAvoidance))
            findNeighbours(agent);
        else
            agent.neighbourCount = 0;
    }
    for (int i = 0; i < slice.count; ++i)
    {
        const int s = slice.agents[i];
        NavCrowdAgent& agent = agents[s];
        if (agent.state == kNavAgentOnOffMeshLink || !(agent.params.updateFlags & kNavUpdateAvoidance))
            continue;
        const NavPathCorridor& c = agent.corridor;
        // No walls are kept when the agent is already in its last polygon, or when its next corner
        // is the path's end or the start of a link. Walls there could otherwise push it away from
        // a point it has to reach.
        if (c.count == 0 || c.path[0] == c.path[c.count - 1] ||
            (agent.cornerCount > 0 && (agent.cornerFlags[0] & (kNavCornerEnd | kNavCornerOffMesh))))
        {
            agent.boundary.clear();
            continue;
        }
        const float range = agent.params.radius + 2.0f * Length3(agent.velocity);
        // Walls reach as far as two seconds of travel plus the radius, and are collected again
        // only after the agent has moved a quarter of that range. With radius 0.5 and speed 3 the
        // range is 6.5, so the walls are reused until it has moved 1.625.
        if (std::sqrt(navVdistSqXZ(agent.boundary.centre, agent.position)) >= range / 4.0f)
            agent.boundary.collectWalls(c.path[0], agent.position, range, *slice.query, filters[s]);
    }
}

// Finds the next corners of walking agents and straightens their corridors where a direct line
// serves better. Agents in other states keep the corners they had.
void NavCrowd::planCorners(Slice& slice)
{
    dtNavMeshQuery& q = *slice.query;
    for (int i = 0; i < slice.count; ++i)
    {
        const int s = slice.agents[i];
        NavCrowdAgent& agent = agents[s];
        if (agent.state != kNavAgentWalking)
            continue;
        int n = 0;
        const NavStatus status = agent.corridor.computeCorners(agent.cornerPoints, agent.cornerFlags, agent.cornerRefs, &n, 3, q);
        agent.cornerCount = n;
        if (n == 0)
            continue;
        const float* pos = agent.corridor.position;
        // A single corner has no later one to aim at, so the corridor is shortened towards it
        // directly. A partial result at this point means the path doesn't lead on, and the
        // corridor is marked invalid.
        if (n == 1)
        {
            if (NavStatusDetail(status, kNavPartialResult))
                agent.corridor.setValid(false);
            else if (navVdistSqXZ(pos, agent.cornerPoints) >= 0.0001f)
                agent.corridor.shortcutTowards(agent.cornerPoints, q, filters[s]);
        }
        else if (navVdistSqXZ(pos, &agent.cornerPoints[3]) >= 0.0001f)
        {
            float t = 0.0f, normal[3], c = 0.0f, height;
            uint32_t mask;
            q.castRay(agent.corridor.firstPoly(), pos, &agent.cornerPoints[3], filters[s], &t, normal, &mask, &c, &height);
            // The ray got all the way to the second corner, so the first might be skipped. The
            // direct line must also total less than the two legs through the first corner: a
            // direct 9 against 4 + 5 keeps the corner.
            if (t == 1.0f)
            {
                float ta, a = 0.0f, tb, b = 0.0f;
                q.castRay(agent.corridor.firstPoly(), pos, agent.cornerPoints, filters[s], &ta, normal, &mask, &a, &height);
                q.castRay(agent.cornerRefs[0], agent.cornerPoints, &agent.cornerPoints[3], filters[s], &tb, normal, &mask, &b, &height);
                if (c < a + b)
                    agent.corridor.shortcutTowards(&agent.cornerPoints[3], q, filters[s]);
            }
        }
    }
    // Comes after the loop above because it relies on the new corners and on paths that shortcuts
    // may have changed. It covers all agents of the slice, not just the walking ones.
    for (int i = 0; i < slice.count; ++i)
        revalidateCorridor(q, agents[slice.agents[i]], filters[slice.agents[i]]);
}

// Checks the corridor only as far as the polygon of the next corner, or the second polygon when
// there is no corner. For path A B C D with the corner in C, the filter is tested on A, B and C
// and the step from B to C is checked, while D is left for later. A corridor already marked
// invalid is not restored here, and the flag stays as it was if the polygon isn't on the path.
void NavCrowd::revalidateCorridor(dtNavMeshQuery& q, NavCrowdAgent& agent, const dtQueryFilter& filter)
{
    NavPathCorridor& c = agent.corridor;
    if (!c.isValid() || c.count == 0)
        return;
    NavPolyRef lookAhead = agent.cornerCount > 0 && agent.cornerRefs[0] != 0 ? agent.cornerRefs[0]
                                                                             : (c.count > 1 ? c.path[1] : c.path[0]);
    if (lookAhead == 0)
        return;
    for (int i = 0; i < c.count; ++i)
    {
        if (!q.passesFilter(c.path[i], filter))
        {
            c.setValid(false);
            return;
        }
        if (c.path[i] == lookAhead)
        {
            c.setValid(i == 0 || q.m_Mesh->isLinkedToDynamicConnection(c.path[i - 1], lookAhead));
            return;
        }
    }
}

// Starts a link when an agent comes within 2.25 radii of it, and lets one agent at a time onto
// each link. When two arrive together, the one earlier in activeAgents gets it.
void NavCrowd::triggerOffMeshLinks()
{
    for (int i = 0; i < activeAgentCount; ++i)
    {
        const int s = activeAgents[i];
        NavCrowdAgent& agent = agents[s];
        const uint8_t s0 = agent.state;
        if (s0 == kNavAgentOnOffMeshLink)
            continue;
        const int last = agent.cornerCount - 1;
        const float reach = 2.25f * agent.params.radius;
        if (agent.cornerCount > 0 && (agent.cornerFlags[last] & kNavCornerOffMesh) &&
            navVdistSqXZ(agent.position, &agent.cornerPoints[last * 3]) < reach * reach)
        {
            // Waiting is set first and holds if the link is taken or can't be crossed; steering
            // then gives the agent a desired speed of zero. An agent that stays in reach tries
            // again each frame, and one that leaves it goes back to walking below.
            agent.state = kNavAgentWaitingForOffMeshLink;
            const NavPolyRef link = agent.cornerRefs[last];
            if (isLinkOccupied(link))
                continue;
            NavOffMeshTraversal& traversal = traversals[s];
            if (!agent.corridor.crossOffMeshLink(link, traversal.startPoint, traversal.endPoint, *query))
            {
                agent.corridor.setValid(false);
                continue;
            }
            // Must be recorded at once, so that agents later in this loop find the link taken.
            addOccupiedLink(link);
            // Keeps the spot where the agent left the ground, because the traversal first moves it
            // from there to the link's start and only then across.
            navVcopy(traversal.initialPoint, agent.position);
            traversal.linkRef = link;
            traversal.elapsed = 0.0f;
            traversal.length = std::sqrt(navVdistSqXZ(traversal.startPoint, traversal.endPoint));
            agent.state = kNavAgentOnOffMeshLink;
            agent.cornerCount = 0;
            agent.neighbourCount = 0;
        }
        else if (s0 == kNavAgentWaitingForOffMeshLink)
            agent.state = kNavAgentWalking;
    }
}

// Horizontal distance to the goal, capped at range. A result equal to range means the goal is not
// within it, or that the last known corner isn't the path's end; callers therefore test for
// strictly less than range.
float NavCrowd::distanceToGoal(const NavCrowdAgent& agent, float range) const
{
    float d;
    if (agent.cornerCount > 0)
    {
        const int last = agent.cornerCount - 1;
        if ((agent.cornerFlags[last] & kNavCornerEnd) == 0)
            d = range;
        else
            d = std::sqrt(navVdistSqXZ(agent.position, &agent.cornerPoints[last * 3]));
    }
    else
        d = std::sqrt(navVdistSqXZ(agent.corridor.target, agent.position));
    return std::min(d, range);
}

// Sets the desired velocity from the next corner, the braking near the goal and the push from
// neighbours. Avoidance reads other agents' desired velocities, so this phase must be complete for
// all agents before that one starts.
void NavCrowd::computeSteering(Slice& slice, float dt)
{
    for (int i = 0; i < slice.count; ++i)
    {
        NavCrowdAgent& agent = agents[slice.agents[i]];
        const float r = agent.params.radius;
        agent.braking = 0;
        if (agent.state == kNavAgentIdle || agent.state == kNavAgentOnOffMeshLink)
        {
            agent.desiredSpeed = 0.0f;
            agent.desiredVelocity[0] = agent.desiredVelocity[1] = agent.desiredVelocity[2] = 0.0f;
            continue;
        }
        float dir[2] = {0.0f, 0.0f};
        if (agent.state == kNavAgentWalking)
        {
            const float* aim = agent.cornerCount > 0 ? agent.cornerPoints
                                                     : (agent.corridor.count > 0 ? agent.corridor.target : nullptr);
            if (aim != nullptr)
            {
                const float dx = aim[0] - agent.position[0], dz = aim[2] - agent.position[2];
                const float len = std::sqrt(dx * dx + dz * dz);
                if (len > 0.0f)
                {
                    dir[0] = dx / len;
                    dir[1] = dz / len;
                }
            }
        }
        agent.desiredSpeed = (agent.stopped || agent.state == kNavAgentWaitingForOffMeshLink) ? 0.0f : agent.params.maxSpeed;
        if (agent.params.updateFlags & kNavUpdateAutoBraking)
        {
            const float R = 2.0f * r;
            const float speed = Length3(agent.velocity);
            const float step = speed * dt;
            const float dist = distanceToGoal(agent, R);
            // The agent would reach its goal within this step, so it is stopped there instead of
            // overshooting. The second test is for fast agents whose step is longer than two
            // radii: the first distance is capped at R, so it is measured again with the step as
            // range. The corridor is collapsed first because the snap copies its position.
            if ((dist < step + 0.0001f && dist < R) || (R < step && distanceToGoal(agent, step) < step))
            {
                agent.desiredSpeed = 0.0f;
                agent.corridor.collapseToEnd();
                if (!m_Parallel)
                    navVcopy(agent.position, agent.corridor.position);
                agent.velocity[0] = agent.velocity[1] = agent.velocity[2] = 0.0f;
                agent.boundary.clear();
                agent.braking = 1;
            }
            else if (dist < R && dist * agent.params.maxSpeed < R * speed)
            {
                agent.desiredSpeed = speed - speed * speed * dt / (2.0f * dist);
                agent.boundary.clear();
                agent.braking = 1;
            }
        }
        agent.desiredVelocity[0] = dir[0] * agent.desiredSpeed;
        agent.desiredVelocity[1] = 0.0f;
        agent.desiredVelocity[2] = dir[1] * agent.desiredSpeed;

        const float D = 2.5f * r;
        float sum[2] = {0.0f, 0.0f};
        float n = 0.0f;
        for (int k = 0; k < agent.neighbourCount; ++k)
        {
            const int id = agent.neighbours[k].index;
            if (id >= activeAgentCount)
                continue;
            const int other = activeAgents[id];
            const float* op = m_Parallel ? &m_PhasePositions[other * 3] : agents[other].position;
            const float* own = m_Parallel ? &m_PhasePositions[slice.agents[i] * 3] : agent.position;
            const float dx = own[0] - op[0], dz = own[2] - op[2];
            const float d2 = dx * dx + dz * dz;
            if (d2 < 0.00001f || d2 > D * D)
                continue;
            const float d = std::sqrt(d2);
            const float f = ByPriority(agent.params.priority, agents[other].params.priority, 1.0f, 2.0f, 0.0f);
            // Dividing by d turns the offset into a direction, so the push has strength 0.7 * (1 -
            // (d / D)^2) times the priority factor. With radius 0.4, D is 1; a neighbour of equal
            // priority at 0.5 pushes with 0.525, and one at the rim with nothing.
            const float w = 0.7f * (1.0f - d2 / (D * D)) * f / d;
            sum[0] += dx * w;
            sum[1] += dz * w;
            n += 1.0f;
        }
        // The pushes are averaged, so a crowd doesn't push harder than one close neighbour. With a
        // desired speed of zero the limit below scales the velocity to zero, so separation doesn't
        // move stopped or waiting agents.
        if (n > 0.0001f)
        {
            agent.desiredVelocity[0] += sum[0] / n;
            agent.desiredVelocity[2] += sum[1] / n;
            const float lenSq = agent.desiredVelocity[0] * agent.desiredVelocity[0] + agent.desiredVelocity[2] * agent.desiredVelocity[2];
            const float maxSq = agent.desiredSpeed * agent.desiredSpeed;
            if (lenSq > maxSq && lenSq > 0.0f)
            {
                agent.desiredVelocity[0] *= maxSq / lenSq;
                agent.desiredVelocity[2] *= maxSq / lenSq;
            }
        }
    }
}

// Picks newVelocity for each agent from the discs and walls around it. Only newVelocity is
// written, so slices can read each other's positions, velocities and desired velocities during the
// phase. The avoidance object is local, which gives each job its own.
void NavCrowd::computeAvoidance(Slice& slice)
{
    NavObstacleAvoidance avoidance;
    for (int i = 0; i < slice.count; ++i)
    {
        NavCrowdAgent& agent = agents[slice.agents[i]];
        if (agent.state == kNavAgentOnOffMeshLink)
            continue;
        if (!(agent.params.updateFlags & kNavUpdateAvoidance))
        {
            navVcopy(agent.newVelocity, agent.desiredVelocity);
            continue;
        }
        avoidance.clearObstacles();
        for (int k = 0; k < agent.neighbourCount; ++k)
        {
            const int id = agent.neighbours[k].index;
            if (id < activeAgentCount)
            {
                const NavCrowdAgent& other = agents[activeAgents[id]];
                // Between equals each takes half of the evasion, since the other does the same.
                // Against a more important agent, or an obstacle below, this agent takes all of
                // it.
                const float w = ByPriority(agent.params.priority, other.params.priority, 0.5f, 1.0f, 0.0f);
                avoidance.addDisc(other.position, other.params.radius, w, other.velocity, other.desiredVelocity);
            }
            else
            {
                const NavCrowdObstacle& o = obstacles[activeObstacles[id - activeAgentCount]];
                avoidance.addDisc(o.position, o.radius, 1.0f, o.velocity, o.velocity);
            }
        }
        const float* p = agent.position;
        for (int k = 0; k < agent.boundary.wallCount; ++k)
        {
            const NavBoundaryWall& wall = agent.boundary.walls[k];
            // Only walls that face the agent count. Seen from the origin, a wall from x = -1 to x
            // = 1 at z = 1 gives 2 and is kept; the same wall with its ends swapped gives -2 and
            // is skipped.
            if ((wall.a[2] - p[2]) * (wall.b[0] - p[0]) - (wall.a[0] - p[0]) * (wall.b[2] - p[2]) < 0.0f)
                continue;
            avoidance.addWall(wall.a, wall.b);
        }
        // Types past the five records use the nearest one.
        const int type = std::clamp<int>(agent.params.obstacleAvoidanceType, 0, kAvoidanceTypes - 1);
        avoidance.chooseVelocity(p, agent.params.radius, agent.desiredSpeed, agent.velocity, agent.desiredVelocity,
            agent.newVelocity, avoidanceParams[type]);
    }
}

// Moves the agent with its present velocity first and then changes the velocity, so a newly chosen
// velocity takes effect on the position in the next frame.
void NavCrowd::integrate(Slice& slice, float dt)
{
    for (int i = 0; i < slice.count; ++i)
    {
        NavCrowdAgent& agent = agents[slice.agents[i]];
        // frameVelocity holds the starting position for the moment; followCorridors turns it into
        // a velocity once all movement is done. It is stored before the on-link check because
        // agents on links need it too.
        navVcopy(agent.frameVelocity, agent.position);
        if (agent.state == kNavAgentOnOffMeshLink)
            continue;
        agent.position[0] += agent.velocity[0] * dt;
        agent.position[1] += agent.velocity[1] * dt;
        agent.position[2] += agent.velocity[2] * dt;
        const float maxDelta = agent.params.maxAcceleration * dt;
        auto approach = [&](const float* goal) {
            float dv[3];
            navVsub(dv, goal, agent.velocity);
            const float len = Length3(dv);
            // Acceleration limits how far the velocity may change in one frame. With a limit of 8
            // and dt 0.05 it can change by 0.4, so an agent at rest that wants speed 2 gets 0.4
            // now. The comparison also keeps a zero difference from being used as a divisor.
            if (len <= maxDelta)
                navVcopy(agent.velocity, goal);
            else
            {
                const float f = maxDelta / len;
                agent.velocity[0] += dv[0] * f;
                agent.velocity[1] += dv[1] * f;
                agent.velocity[2] += dv[2] * f;
            }
        };
        if (!agent.braking)
            approach(agent.newVelocity);
        else
        {
            // A braking agent slows down at once, without the acceleration limit, so that it
            // doesn't run past its goal; only speeding up is limited. It also uses desiredVelocity
            // and bypasses what avoidance chose.
            if (Length3(agent.desiredVelocity) <= Length3(agent.velocity))
                navVcopy(agent.velocity, agent.desiredVelocity);
            else
                approach(agent.desiredVelocity);
            navVcopy(agent.desiredVelocity, agent.velocity);
            navVcopy(agent.newVelocity, agent.velocity);
        }
    }
}

// Pushes overlapping bodies apart over four rounds. Each round first works out all displacements
// from the same positions and then applies them, so the result of a round doesn't depend on the
// order of the agents. Height is left unchanged.
void NavCrowd::resolveCollisions()
{
    for (int round = 0; round < 4; ++round)
    {
        for (int i = 0; i < activeAgentCount; ++i)
        {
            const int s = activeAgents[i];
            NavCrowdAgent& agent = agents[s];
            if (agent.state == kNavAgentOnOffMeshLink)
                continue;
            agent.displacement[0] = agent.displacement[1] = agent.displacement[2] = 0.0f;
            float n = 0.0f;
            for (int k = 0; k < agent.neighbourCount; ++k)
            {
                const int id = agent.neighbours[k].index;
                const float* op;
                float oradius;
                int priority;
                int otherIndex;
                if (id < activeAgentCount)
                {
                    const NavCrowdAgent& other = agents[activeAgents[id]];
                    op = other.position;
                    oradius = other.params.radius;
                    priority = other.params.priority;
                    otherIndex = activeAgents[id];
                }
                else
                {
                    const NavCrowdObstacle& o = obstacles[activeObstacles[id - activeAgentCount]];
                    op = o.position;
                    oradius = o.radius;
                    // Ranks an obstacle above any agent of lower priority, so the agent makes the
                    // whole correction; the obstacle isn't moved here.
                    priority = 255;
                    otherIndex = activeAgentCount;
                }
                const float R = oradius + agent.params.radius;
                float diff[2] = {agent.position[0] - op[0], agent.position[2] - op[2]};
                const float d2 = diff[0] * diff[0] + diff[1] * diff[1];
                if (d2 > R * R)
                    continue;
                const float d = std::sqrt(d2);
                float w;
                // The centres coincide, so their offset gives no direction. The agent is pushed
                // sideways to its desired velocity, and the index test sends two agents with the
                // same heading to opposite sides. Without it they would move together and stay
                // overlapped.
                if (d < 0.0001f)
                {
                    if (s <= otherIndex)
                    {
                        diff[0] = agent.desiredVelocity[2];
                        diff[1] = -agent.desiredVelocity[0];
                    }
                    else
                    {
                        diff[0] = -agent.desiredVelocity[2];
                        diff[1] = agent.desiredVelocity[0];
                    }
                    w = 0.01f;
                }
                else
                    w = (R - d) * ByPriority(agent.params.priority, priority, 0.5f, 1.0f, 0.0f) * 0.7f / d;
                // Two equal agents overlapping by 0.2 each move 0.2 * 0.5 * 0.7 = 0.07, which
                // leaves 0.06 for the next round. Correcting only part of the overlap damps
                // swinging when several neighbours push at once.
                agent.displacement[0] += diff[0] * w;
                agent.displacement[2] += diff[1] * w;
                n += 1.0f;
            }
            if (n > 0.0001f)
            {
                agent.displacement[0] /= n;
                agent.displacement[2] /= n;
            }
        }
        for (int i = 0; i < activeAgentCount; ++i)
        {
            NavCrowdAgent& agent = agents[activeAgents[i]];
            if (agent.state == kNavAgentOnOffMeshLink)
                continue;
            agent.position[0] += agent.displacement[0];
            agent.position[2] += agent.displacement[2];
        }
    }
}

// Moves agents across links in two straight legs, from where they stood to the link's start and
// then to its end. Agents that are stopped or don't have automatic traversal switched on stay
// where they are on the link.
void NavCrowd::advanceOffMeshTraversals(float dt)
{
    for (int i = 0; i < activeAgentCount; ++i)
    {
        const int s = activeAgents[i];
        NavCrowdAgent& agent = agents[s];
        NavOffMeshTraversal& traversal = traversals[s];
        if (agent.stopped || traversal.linkRef == 0 || !(agent.params.updateFlags & kNavUpdateAutoTraverse))
            continue;
        // Despite its name this is a distance, advanced at twice the agent's top speed: a top
        // speed of 3 and dt 0.05 add 0.3.
        traversal.elapsed += 2.0f * agent.params.maxSpeed * dt;
        const float elapsed = traversal.elapsed;
        const float length = traversal.length;
        // The points and distances are copied out before finishOffMeshLink can run, because the
        // position and velocity below are still worked out from them afterwards.
        float initial[3], start[3], end[3];
        navVcopy(initial, traversal.initialPoint);
        navVcopy(start, traversal.startPoint);
        navVcopy(end, traversal.endPoint);
        if (elapsed > length)
            finishOffMeshLink(s);
        // The share of the distance spent on the first leg. With length 6 and radius 0.5 it is the
        // smaller of 1.125 and 0.9. At 0.45 the agent is halfway to the link's start, and at 3.45
        // it is at (3.45 - 0.9) / (6 - 0.9) = 0.5, halfway across.
        const float ta = std::min(2.25f * agent.params.radius, 0.15f * length);
        const float* a;
        const float* b;
        if (elapsed < ta)
        {
            navVlerp(agent.position, initial, start, elapsed / ta);
            a = initial;
            b = start;
        }
        else
        {
            navVlerp(agent.position, start, end, (elapsed - ta) / (length - ta));
            a = start;
            b = end;
        }
        const float dx = b[0] - a[0], dz = b[2] - a[2];
        const float len = std::sqrt(dx * dx + dz * dz);
        // Gives the agent a velocity along the current leg. It doesn't move the agent while it is
        // on the link, since integrate skips such agents.
        agent.velocity[0] = len > 0.0f ? dx / len * agent.params.maxSpeed : 0.0f;
        agent.velocity[1] = 0.0f;
        agent.velocity[2] = len > 0.0f ? dz / len * agent.params.maxSpeed : 0.0f;
    }
}

// Ties each agent's position back to its corridor after all movement and stores the corners with
// which the next frame begins.
void NavCrowd::followCorridors(Slice& slice, float dt)
{
    for (int i = 0; i < slice.count; ++i)
    {
        NavCrowdAgent& agent = agents[slice.agents[i]];
        // Replaces the position stored by integrate with the real velocity over the frame,
        // including collision pushes and link movement. It is measured before the corridor
        // corrects the position below. A move of 0.1 in 0.05 seconds gives 2.
        for (int k = 0; k < 3; ++k)
            agent.frameVelocity[k] = (agent.position[k] - agent.frameVelocity[k]) * (1.0f / dt);
    }
    for (int i = 0; i < slice.count; ++i)
    {
        const int s = slice.agents[i];
        NavCrowdAgent& agent = agents[s];
        if (agent.state == kNavAgentOnOffMeshLink)
        {
            // No length can be given while the agent is between two parts of the mesh, so the
            // distance reads as unbounded and can't be mistaken for arrival.
            agent.remainingDistance = std::numeric_limits<float>::infinity();
            continue;
        }
        // The corridor's start follows the agent, and the position the corridor settles on is then
        // copied back. This undoes any part of the movement that left the walkable surface, and
        // the corners below are computed from the corrected start.
        agent.corridor.slideStartTo(agent.position, *slice.query, filters[s]);
        navVcopy(agent.position, agent.corridor.position);
        int n = 0;
        agent.corridor.computeCorners(agent.cornerPoints, agent.cornerFlags, agent.cornerRefs, &n, 4, *slice.query);
        agent.cornerCount = n;
        agent.remainingDistance = pathLengthThroughCorners(agent.position, n, agent.cornerFlags, agent.cornerPoints, agent.corridor);
    }
}
