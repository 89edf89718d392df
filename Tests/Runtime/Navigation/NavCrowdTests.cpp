// The crowd by the numbers: requests served through the path queue over
// updates, steering and integration as exact sums, braking to the target,
// off-mesh link traversal with a second agent waiting, head-on avoidance,
// velocity sampling rows, and parallel slices that give the same bits as
// one worker. Meshes come from the navigation baker.
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Navigation/Crowd/NavCrowd.h"
#include "Tests/Runtime/Navigation/NavTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace NavCrowdTests
{
// A power of two, so products such as 0.5 * kDt have exact binary floats. The tests that compare
// positions and velocities with EXPECT_EQ instead of a tolerance depend on this.
constexpr float kDt = 1.0f / 16.0f;

// With flags left at 0 an agent gets no braking, link traversal or avoidance, so each test
// switches on just the behaviour it measures. The default speed and acceleration reach full speed
// in 8 updates of kDt.
NavCrowdAgentParams Params(float speed = 4.0f, float acceleration = 8.0f, uint8_t flags = 0, int priority = 49,
    uint8_t avoidance = 0)
{
    NavCrowdAgentParams p;
    p.radius = 0.5f;
    p.height = 2.0f;
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    p.priority = priority;
    p.updateFlags = flags;
    p.obstacleAvoidanceType = avoidance;
    p.walkableMask = 0xffffffffu;
    return p;
}

// A crowd bound to a loaded mesh, as the manager binds it.
struct CrowdOn
{
    // The checks are EXPECT_ because gtest's ASSERT_ macros return from the function and cannot be
    // used in a constructor. A failed bind is therefore recorded and the test body still runs.
    explicit CrowdOn(const NavBakeDescription& description) : loaded(description)
    {
        // Four slots to begin with, and a budget of 100 path search iterations per update. The
        // slot growth and path queue tests rely on these two numbers.
        EXPECT_TRUE(crowd.initialize(4, 100));
        EXPECT_TRUE(crowd.bindNavMesh(loaded.mesh, 10.0f * description.agentRadius));
    }

    // Places an agent at height 0 and returns its handle. When creation fails the failure is
    // recorded and the handle comes back as -1, so coordinates must lie on or near the mesh.
    int Add(float x, float z, const NavCrowdAgentParams& params)
    {
        const float p[3] = { x, 0.0f, z };
        int handle = -1;
        EXPECT_TRUE(crowd.createAgent(handle, p, params));
        return handle;
    }

    // Files a request and returns before a path exists: the route is searched during later
    // crowd.update calls. The polygon is looked up at the same x and z as the point, so the target
    // has to lie over the mesh.
    void Target(int handle, float x, float z)
    {
        const float p[3] = { x, 0.0f, z };
        EXPECT_TRUE(crowd.setMoveTarget(handle, loaded.PolyAt(x, z), p));
    }

    // Declared before crowd, so it is built first and destroyed last. The mesh that the crowd is
    // bound to thus outlives the crowd.
    LoadedMesh loaded;
    NavCrowd crowd;
};

// Search iterations that close the goal in a corridor of n quads.
int IterationsToGoal(int n)
{
    LoadedMesh loaded(MakeCorridorMesh(n, 2.0f), 4096);
    const float a[3] = { 1.0f, 0.0f, 1.0f };
    // Quads are 2 long, so the ends are the centres of the first and last quad: for n = 200 the
    // goal is at x = 399. The path queue test uses the same two points, which makes the counts
    // comparable.
    const float b[3] = { 2.0f * n - 1.0f, 0.0f, 1.0f };
    // The search keeps the filter's address until it ends.
    const dtQueryFilter filter = AllWalkable();
    loaded.query->beginPathSearch(loaded.PolyAt(a[0], a[2]), loaded.PolyAt(b[0], b[2]), a, b, filter);
    int done = 0;
    // The limit is far above what these corridors need, so one call runs the search to its end and
    // done receives the iterations it took.
    loaded.query->continuePathSearch(100000, &done);
    return done;
}

TEST(NavCrowd, SlotsGrowFromFourAndAFreedSlotIsHandedOutNext)
{
    CrowdOn c(MakeGridMesh(4, 4, 2.0f));
    EXPECT_EQ(c.crowd.getAgentCapacity(), 4);
    std::vector<int> handles;
    // The fifth agent (i = 4) wraps to the second row at (1, 3) and is the one that exceeds the
    // four slots, which doubles the capacity to 8.
    for (int i = 0; i < 5; ++i)
        handles.push_back(c.Add(1.0f + 2.0f * (i % 4), 1.0f + 2.0f * (i / 4), Params()));
    EXPECT_EQ(handles, (std::vector<int> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(c.crowd.getAgentCapacity(), 8);
    EXPECT_EQ(c.crowd.agentAt(2)->position[0], 5.0f);  // kept across the growth
    // The handle is passed by reference and reset to -1 on destruction, so the caller is not left
    // holding the number of a slot that may be reused.
    int gone = 2;
    c.crowd.destroyAgent(gone);
    EXPECT_EQ(gone, -1);
    EXPECT_EQ(c.Add(7.0f, 7.0f, Params()), 2);
    // Far from every polygon: no agent, the slot stays free.
    const float far[3] = { 100.0f, 0.0f, 100.0f };
    // Starts at 7 so that the -1 below proves the failed call wrote to the handle.
    int none = 7;
    EXPECT_FALSE(c.crowd.createAgent(none, far, Params()));
    EXPECT_EQ(none, -1);
    // Handle 5 is the next unused slot. Had the failed creation consumed it, this agent would get
    // 6.
    EXPECT_EQ(c.Add(7.0f, 5.0f, Params()), 5);
}

TEST(NavCrowd, VelocityRisesByHalfAnUpdateAndPositionsAreExactSums)
{
    // Speed 4, acceleration 8, dt 1/16: the velocity grows by 0.5 per update
    // and the position by the previous update's velocity times 1/16.
    CrowdOn c(MakeCorridorMesh(8, 4.0f));
    const int a = c.Add(2.0f, 2.0f, Params());
    c.Target(a, 30.0f, 2.0f);
    float x = 2.0f;
    for (int k = 1; k <= 10; ++k)
    {
        c.crowd.update(kDt, nullptr);
        const NavCrowdAgent& agent = *c.crowd.agentAt(a);
        // The ramp gives 0.5 at k = 1 and reaches the cap of 4 at k = 8, so updates 9 and 10 check
        // that the speed stays there.
        const float v = std::min(0.5f * k, 4.0f);
        EXPECT_EQ(agent.velocity[0], v) << "update " << k;
        EXPECT_EQ(agent.velocity[2], 0.0f);
        EXPECT_EQ(agent.position[0], x) << "update " << k;
        EXPECT_EQ(agent.position[2], 2.0f);
        EXPECT_EQ(agent.state, kNavAgentWalking);
        // Added after the checks, because the position lags the velocity by one update: after
        // update 1 the velocity is 0.5 but x is still 2, and update 2 moves it to 2.03125.
        x += v * kDt;
    }
    // Ten updates cover the first nine velocities, 22 in total, so the agent is at 2 + 22 / 16 =
    // 3.375 and has 26.625 left. In a straight corridor the path length is the plain difference in
    // x.
    EXPECT_EQ(c.crowd.remainingDistanceOf(a), 30.0f - c.crowd.agentAt(a)->position[0]);
}

TEST(NavCrowd, BrakingSnapsOntoTheTargetWithZeroVelocity)
{
    CrowdOn c(MakeCorridorMesh(4, 4.0f));
    const int a = c.Add(2.0f, 2.0f, Params(4.0f, 8.0f, kNavUpdateAutoBraking));
    c.Target(a, 10.0f, 2.0f);
    bool snapped = false;
    // The trip is 8 units at up to 4 per second, and 200 updates are 12.5 seconds, so the limit is
    // reached just when the agent fails to settle.
    for (int k = 0; k < 200 && !snapped; ++k)
    {
        c.crowd.update(kDt, nullptr);
        const NavCrowdAgent& agent = *c.crowd.agentAt(a);
        // All three conditions must hold in the same update. Position alone could match while
        // passing through, and zero velocity alone also describes an agent that has not started.
        snapped = agent.braking && agent.velocity[0] == 0.0f && agent.position[0] == 10.0f;
    }
    ASSERT_TRUE(snapped);
    const NavCrowdAgent& agent = *c.crowd.agentAt(a);
    EXPECT_EQ(agent.position[2], 2.0f);
    // The corridor keeps its own start position, which has to land on the target together with the
    // agent's, or the next update would steer from a different point.
    EXPECT_EQ(agent.corridor.position[0], 10.0f);
    // It stays there.
    c.crowd.update(kDt, nullptr);
    EXPECT_EQ(c.crowd.agentAt(a)->position[0], 10.0f);
    EXPECT_EQ(c.crowd.remainingDistanceOf(a), 0.0f);
}

TEST(NavCrowd, PathQueueSpendsOneHundredIterationsAnUpdate)
{
    // The corridor lengths whose goal closes on iteration 200 and 201.
    int n200 = 0, n201 = 0;
    // The lengths are measured, not written down, since the iteration count depends on how the
    // search expands nodes. The loop ends as soon as both are found.
    for (int n = 150; n < 260 && (n200 == 0 || n201 == 0); ++n)
    {
        const int done = IterationsToGoal(n);
        if (done == 200)
            n200 = n;
        if (done == 201)
            n201 = n;
    }
    // Without these guards a length that was not found would go on as a corridor of 0 quads.
    ASSERT_NE(n200, 0);
    ASSERT_NE(n201, 0);
    // At 100 iterations an update, 200 fit exactly into two updates, while 201 leave one iteration
    // for a third. The pair pins both sides of the budget boundary.
    for (const auto& row : { std::pair<int, int> { n200, 2 }, std::pair<int, int> { n201, 3 } })
    {
        CrowdOn c(MakeCorridorMesh(row.first, 2.0f));
        const int a = c.Add(1.0f, 1.0f, Params());
        c.Target(a, 2.0f * row.first - 1.0f, 1.0f);
        // Stays 0 if the request is still open after four updates, which matches neither row and
        // fails the check below.
        int arrived = 0;
        for (int update = 1; update <= 4 && arrived == 0; ++update)
        {
            c.crowd.update(kDt, nullptr);
            if (!c.crowd.agentAt(a)->hasMoveRequest)
                arrived = update;
        }
        EXPECT_EQ(arrived, row.second) << row.first << " quads";
        // The finished path holds one polygon per quad, so an exact count shows that the whole
        // route was stored.
        EXPECT_EQ(c.crowd.agentAt(a)->corridor.count, row.first);
        EXPECT_TRUE(c.crowd.agentAt(a)->corridor.isValid());
    }
}

TEST(NavCrowd, NineRequestsLeaveTheNinthPending)
{
    CrowdOn c(MakeGridMesh(9, 2, 2.0f));
    std::vector<int> agents;
    for (int i = 0; i < 9; ++i)
        agents.push_back(c.Add(1.0f + 2.0f * i, 1.0f, Params()));
    // The goals mirror the starts in the other row: agent 0 goes from x = 1 to 17, agent 8 from 17
    // to 1.
    for (int i = 0; i < 9; ++i)
        c.Target(agents[i], 17.0f - 2.0f * i, 3.0f);
    c.crowd.update(kDt, nullptr);
    ASSERT_NE(c.crowd.requestOf(agents[8]), nullptr);
    // Eight requests are taken up in one update, and these short searches also finish in it. The
    // ninth has to wait its turn, and the second update serves it.
    EXPECT_EQ(c.crowd.requestOf(agents[8])->state, kMoveRequestPending);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(c.crowd.agentAt(agents[i])->hasMoveRequest) << i;
    c.crowd.update(kDt, nullptr);
    EXPECT_FALSE(c.crowd.agentAt(agents[8])->hasMoveRequest);
    EXPECT_EQ(c.crowd.agentAt(agents[8])->state, kNavAgentWalking);
}

TEST(NavCrowd, PathsOf256PolygonsArriveAnd257Fail)
{
    for (const auto& row : { std::pair<int, bool> { 256, true }, std::pair<int, bool> { 257, false } })
    {
        CrowdOn c(MakeCorridorMesh(row.first, 2.0f));
        const int a = c.Add(1.0f, 1.0f, Params());
        c.Target(a, 2.0f * row.first - 1.0f, 1.0f);
        // Six updates allow 600 iterations, enough for either corridor to finish, so the outcome
        // is decided by path length and not by the budget.
        for (int update = 0; update < 6; ++update)
            c.crowd.update(kDt, nullptr);
        const NavCrowdAgent& agent = *c.crowd.agentAt(a);
        // Holds for both rows, because a failed request is cleared just like a served one. The
        // corridor is what tells the two outcomes apart.
        EXPECT_FALSE(agent.hasMoveRequest);
        if (row.second)
        {
            EXPECT_EQ(agent.corridor.count, 256);
            EXPECT_TRUE(agent.corridor.isValid());
        }
        else
        {
            // The request failed: the placeholder path stays and the agent stands.
            EXPECT_EQ(agent.corridor.count, 1);
            EXPECT_EQ(agent.position[0], 1.0f);
        }
    }
}

TEST(NavCrowd, AnUnreachableGoalGivesAPartialPathToTheNearestPoint)
{
    CrowdOn c(MakeIslandsMesh(4.0f, 4.0f, false, false));
    const int a = c.Add(1.0f, 2.0f, Params(4.0f, 8.0f, kNavUpdateAutoBraking));
    const float goal[3] = { 10.0f, 0.0f, 2.0f };
    // Setting the target succeeds although no route leads there. That the goal cannot be reached
    // shows up later, as a partial corridor.
    ASSERT_TRUE(c.crowd.setMoveTarget(a, c.loaded.PolyAt(10.0f, 2.0f), goal));
    for (int update = 0; update < 80; ++update)
        c.crowd.update(kDt, nullptr);
    const NavCrowdAgent& agent = *c.crowd.agentAt(a);
    EXPECT_TRUE(agent.corridor.isPartial());
    EXPECT_TRUE(agent.corridor.isValid());
    // The nearest point of the first island to the goal: its far edge.
    EXPECT_NEAR(agent.position[0], 4.0f, 1e-4f);
    EXPECT_NEAR(agent.position[2], 2.0f, 1e-4f);
}

TEST(NavCrowd, AgentsCrossALinkOneAtATime)
{
    // Link from (3, 0, 2) to (9, 0, 2), islands [0, 4] and [8, 12].
    CrowdOn c(MakeIslandsMesh(4.0f, 4.0f, true, false));
    // Both agents start sqrt(5) from the link's start, one on each side, so they arrive together
    // and compete for it.
    const int first = c.Add(1.0f, 1.0f, Params(4.0f, 8.0f, kNavUpdateAutoTraverse));
    const int second = c.Add(1.0f, 3.0f, Params(4.0f, 8.0f, kNavUpdateAutoTraverse));
    c.Target(first, 11.0f, 2.0f);
    c.Target(second, 11.0f, 2.0f);
    bool sawWaiting = false, sawTraversal = false, wasOnLink = false, endedPast = false;
    float lastElapsed = 0.0f;
    for (int update = 0; update < 200; ++update)
    {
        c.crowd.update(kDt, nullptr);
        const NavCrowdAgent& a = *c.crowd.agentAt(first);
        const NavCrowdAgent& b = *c.crowd.agentAt(second);
        if (a.state == kNavAgentOnOffMeshLink && b.state == kNavAgentOnOffMeshLink)
            ADD_FAILURE() << "both agents on the link at update " << update;
        const NavOffMeshTraversal& t = *c.crowd.traversalOf(first);
        // Looks at the update in which the link reference drops to 0. The agent must then be
        // beyond x = 9 at full speed, so it leaves the link without stopping at its end.
        if (wasOnLink && t.linkRef == 0 && !endedPast)
            endedPast = a.position[0] > 9.0f && a.velocity[0] == 4.0f;
        // Must follow the check above, which compares this update's link reference with the
        // previous one.
        wasOnLink = t.linkRef != 0;
        if (a.state == kNavAgentOnOffMeshLink && t.linkRef != 0)
        {
            sawTraversal = true;
            // The Part's formula: the approach over ta, then start to end.
            const float ta = std::min(2.25f * 0.5f, 0.15f * t.length);
            float expected[3];
            if (t.elapsed < ta)
                for (int k = 0; k < 3; ++k)
                    expected[k] = t.initialPoint[k] + (t.startPoint[k] - t.initialPoint[k]) * (t.elapsed / ta);
            else
                for (int k = 0; k < 3; ++k)
                    expected[k] = t.startPoint[k] + (t.endPoint[k] - t.startPoint[k]) * ((t.elapsed - ta) / (t.length - ta));
            EXPECT_EQ(a.position[0], expected[0]);
            EXPECT_EQ(a.position[2], expected[2]);
            // The elapsed value grows by 2 * 4 / 16 = 0.5 an update. As lastElapsed begins at 0,
            // the first update seen on the link must already show 0.5.
            EXPECT_EQ(t.elapsed, lastElapsed + 2.0f * 4.0f * kDt);
            lastElapsed = t.elapsed;
            if (b.state == kNavAgentWaitingForOffMeshLink)
            {
                sawWaiting = true;
                EXPECT_EQ(b.desiredSpeed, 0.0f);
            }
        }
    }
    EXPECT_TRUE(sawTraversal);
    EXPECT_TRUE(sawWaiting);
    EXPECT_TRUE(endedPast) << "the completing update leaves the agent just past the end point";
    for (int agent : { first, second })
    {
        // The second island begins at x = 8, and a link reference of 0 shows that the traversal
        // was also released. Checking both agents proves that the waiting one got its turn.
        EXPECT_GT(c.crowd.agentAt(agent)->position[0], 8.0f) << "agent " << agent << " crossed";
        EXPECT_EQ(c.crowd.traversalOf(agent)->linkRef, 0u);
    }
}

TEST(NavCrowd, HeadOnAgentsPassOnOppositeSidesAndTheMoreImportantOneKeepsItsLine)
{
    for (const bool equal : { true, false })
    {
        CrowdOn c(MakeGridMesh(10, 5, 2.0f));
        const uint8_t flags = kNavUpdateAvoidance;
        // In the second run a has 60 against b's 49, and a is the agent whose z is then held to
        // exactly 5.
        const int a = c.Add(2.0f, 5.0f, Params(2.0f, 8.0f, flags, equal ? 49 : 60, 4));
        const int b = c.Add(18.0f, 5.0f, Params(2.0f, 8.0f, flags, 49, 4));
        c.Target(a, 18.0f, 5.0f);
        c.Target(b, 2.0f, 5.0f);
        float closest = 1e9f;
        float sideA = 0.0f, sideB = 0.0f;
        for (int update = 0; update < 200; ++update)
        {
            c.crowd.update(kDt, nullptr);
            const NavCrowdAgent& p = *c.crowd.agentAt(a);
            const NavCrowdAgent& q = *c.crowd.agentAt(b);
            const float dx = p.position[0] - q.position[0], dz = p.position[2] - q.position[2];
            const float d = std::sqrt(dx * dx + dz * dz);
            // The sides are sampled at the closest approach, the moment of passing. Later offsets
            // would say nothing about how the two got round each other.
            if (d < closest)
            {
                closest = d;
                sideA = p.position[2] - 5.0f;
                sideB = q.position[2] - 5.0f;
            }
            for (const NavCrowdAgent* agent : { &p, &q })
            {
                EXPECT_GE(agent->position[2], 0.0f);
                EXPECT_LE(agent->position[2], 10.0f);
            }
            if (!equal)
            {
                EXPECT_EQ(p.position[2], 5.0f) << "the more important agent keeps its line, update " << update;
            }
        }
        // The two radii add up to 1, so this allows an overlap of at most 0.05.
        EXPECT_GE(closest, 1.0f - 0.05f) << (equal ? "equal" : "ranked");
        if (equal)
        {
            // The product is negative only if the offsets from z = 5 have opposite signs. An agent
            // still exactly on the line gives 0 and fails.
            EXPECT_LT(sideA * sideB, 0.0f) << "opposite sides";
        }
        EXPECT_GT(c.crowd.agentAt(a)->position[0], 16.0f);
        EXPECT_LT(c.crowd.agentAt(b)->position[0], 4.0f);
    }
}

TEST(NavObstacleAvoidance, ChooseVelocityRows)
{
    NavObstacleAvoidance avoidance;
    const NavAvoidanceParams high = DefaultAvoidanceParams();
    const float p[3] = { 0.0f, 0.0f, 0.0f };
    const float v[3] = { 1.0f, 0.0f, 0.0f };
    const float dv[3] = { 2.0f, 0.0f, 0.0f };
    float nv[3];
    // No obstacle: the desired velocity as it is.
    EXPECT_EQ(avoidance.chooseVelocity(p, 0.5f, 2.0f, v, dv, nv, high), 0);
    EXPECT_EQ(nv[0], 2.0f);
    // Desired speed 0: zero velocity, nothing scored.
    const float disc[3] = { 3.0f, 0.0f, 0.0f };
    const float still[3] = { 0.0f, 0.0f, 0.0f };
    avoidance.addDisc(disc, 0.5f, 0.5f, still, still);
    // The desired velocity is still (2, 0, 0) here, so it is the desired speed argument of 0 that
    // forces the zero result, even with a disc present.
    EXPECT_EQ(avoidance.chooseVelocity(p, 0.5f, 0.0f, v, dv, nv, high), 0);
    EXPECT_EQ(nv[0], 0.0f);
    EXPECT_EQ(nv[2], 0.0f);
    // Quality 4: at most 3 passes of 1 + 3 * 7 points.
    const int scored = avoidance.chooseVelocity(p, 0.5f, 2.0f, v, dv, nv, high);
    EXPECT_GT(scored, 0);
    EXPECT_LE(scored, 66);
    // A candidate into a touching wall: time of impact 0, the term 1 / 0.1.
    NavObstacleAvoidance walled;
    const float a[3] = { 1.0f, 0.0f, 1.0f }, b[3] = { 1.0f, 0.0f, -1.0f }, at[3] = { 1.0f, 0.0f, 0.0f };
    walled.addWall(a, b);
    // Runs before scoreCandidate, which is called directly here instead of through chooseVelocity.
    // The agent stands on the wall itself, at x = 1.
    walled.prepare(at, dv, 2.0f, high);
    const float into[3] = { 1.0f, 0.0f, 0.0f };
    // The candidate is also passed as the current and the desired velocity, so the deviation terms
    // vanish and the time of impact term is the whole score.
    EXPECT_FLOAT_EQ(walled.scoreCandidate(into, at, 0.5f, into, into), high.weightTimeOfImpact / 0.1f);
    // Moving away from it: the wall is ignored, the horizon term alone.
    const float away[3] = { -1.0f, 0.0f, 0.0f };
    // With nothing hit the time counts as the full horizon, 1, which gives 1 / (1 + 0.1) in place
    // of 1 / (0 + 0.1).
    EXPECT_FLOAT_EQ(walled.scoreCandidate(away, at, 0.5f, away, away), high.weightTimeOfImpact / 1.1f);
}

TEST(NavLocalBoundary, EightWallsNearestFirst)
{
    NavLocalBoundary boundary;
    boundary.clear();
    float segment[6] = {};
    for (int i = 0; i < 8; ++i)
    {
        // Tags each wall with its index, so wall i has distance i + 1 and a[0] = i.
        segment[0] = static_cast<float>(i);
        boundary.insertWall(static_cast<float>(i + 1), segment);
    }
    boundary.insertWall(20.0f, segment);  // farther than all eight: ignored
    EXPECT_EQ(boundary.wallCount, 8);
    EXPECT_EQ(boundary.walls[7].distanceSq, 8.0f);
    segment[0] = 99.0f;
    boundary.insertWall(2.5f, segment);  // nearer than the last: the farthest falls off
    EXPECT_EQ(boundary.wallCount, 8);
    // 2.5 sorts between 2 and 3, so it takes index 2 and the later walls move down one: 7 becomes
    // the last and 8 is dropped. The 99 shows that the segment travels with its distance.
    EXPECT_EQ(boundary.walls[2].distanceSq, 2.5f);
    EXPECT_EQ(boundary.walls[2].a[0], 99.0f);
    EXPECT_EQ(boundary.walls[7].distanceSq, 7.0f);
}

TEST(NavPathCorridor, SplicesKeepThePathConsistent)
{
    const struct
    {
        const char* name;
        // Arguments are the path, its count, its capacity, the visited polygons and their count.
        // The path is edited in place and the new count is returned.
        int (*splice)(NavPolyRef*, int, int, const NavPolyRef*, int);
        std::vector<NavPolyRef> path;
        std::vector<NavPolyRef> visited;
        std::vector<NavPolyRef> expected;
    } rows[] = {
        // Slid forward from 1 through 2 into 3: the path starts at 3.
        { "start forward", &spliceVisitedAtStart, { 1, 2, 3, 4 }, { 1, 2, 3 }, { 3, 4 } },
        // Slid back from 1 into 9: 9 comes first and the path follows.
        { "start back", &spliceVisitedAtStart, { 1, 2, 3 }, { 1, 9 }, { 9, 1, 2, 3 } },
        // The end moved from 4 on through 5 and 6.
        { "end", &spliceVisitedAtEnd, { 1, 2, 3, 4 }, { 4, 5, 6 }, { 1, 2, 3, 4, 5, 6 } },
        // A ray from 1 reached 4 directly through 7.
        { "shortcut", &spliceShortcutAtStart, { 1, 2, 3, 4, 5 }, { 1, 7, 4 }, { 1, 7, 4, 5 } },
        // A shortcut that stays in the first polygon changes nothing.
        { "no shortcut", &spliceShortcutAtStart, { 1, 2, 3 }, { 1 }, { 1, 2, 3 } },
    };
    for (const auto& row : rows)
    {
        std::vector<NavPolyRef> path = row.path;
        // Splices can lengthen the path, as the "end" row does from 4 to 6, so the buffer needs
        // the full capacity of 16 passed below. The resize after the call cuts off the padding.
        path.resize(16);
        const int n = row.splice(path.data(), static_cast<int>(row.path.size()), 16, row.visited.data(),
            static_cast<int>(row.visited.size()));
        path.resize(static_cast<size_t>(n));
        EXPECT_EQ(path, row.expected) << row.name;
    }
}

// 100 agents crossing a grid; positions after every update.
std::vector<float> RunHundredAgents(JobScheduler* scheduler)
{
    CrowdOn c(MakeGridMesh(20, 20, 2.0f));
    if (scheduler != nullptr)
        c.crowd.setJobScheduler(scheduler);
    std::vector<int> agents;
    for (int i = 0; i < 100; ++i)
    {
        const float x = 1.0f + 4.0f * (i % 10), z = 1.0f + 4.0f * (i / 10);
        // Priorities cycle through 49, 50 and 51, so avoidance meets both equal and ranked
        // neighbours.
        agents.push_back(c.Add(x, z, Params(3.0f, 8.0f, kNavUpdateAvoidance | kNavUpdateAutoBraking, 49 + i % 3, 4)));
    }
    // Each goal mirrors the start across the 40 by 40 grid, for example (1, 1) to (39, 39), which
    // sends the agents through each other in the middle.
    for (int i = 0; i < 100; ++i)
        c.Target(agents[i], 39.0f - 4.0f * (i % 10), 39.0f - 4.0f * (i / 10));
    std::vector<float> trace;
    for (int update = 0; update < 40; ++update)
    {
        c.crowd.update(kDt, nullptr);
        for (int a : agents)
            trace.insert(trace.end(), c.crowd.agentAt(a)->position, c.crowd.agentAt(a)->position + 3);
    }
    // The number of jobs is 2 with one worker as well as with three. It depends on whether there
    // are workers, not on how many.
    EXPECT_EQ(c.crowd.jobCount(), scheduler != nullptr && scheduler->GetWorkerCount() > 0 ? 2 : 1);
    return trace;
}

TEST(NavCrowd, ParallelSlicesGiveTheSameBitsWithOneAndThreeWorkers)
{
    // The schedulers live in the test, while each crowd is created and destroyed inside
    // RunHundredAgents, so neither scheduler goes away under a crowd that uses it.
    JobScheduler one(1);
    JobScheduler three(3);
    const std::vector<float> first = RunHundredAgents(&one);
    // The repeat with the same scheduler separates two causes: a difference here means the run
    // itself is not repeatable, whatever the worker count.
    const std::vector<float> again = RunHundredAgents(&one);
    const std::vector<float> wider = RunHundredAgents(&three);
    ASSERT_EQ(first.size(), wider.size());
    EXPECT_EQ(first, again) << "repeated runs";
    EXPECT_EQ(first, wider) << "1 and 3 workers";
    // In line, the same until the first arrival (none in the first updates).
    const std::vector<float> inLine = RunHundredAgents(nullptr);
    // The first 10 updates of 100 agents with 3 floats each, 3000 of the 12000 values.
    const size_t early = 10 * 100 * 3;
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + early, inLine.begin())) << "in line and in slices";
    // Things moved.
    EXPECT_NE(first.front(), first[first.size() - 300]);
}
}
