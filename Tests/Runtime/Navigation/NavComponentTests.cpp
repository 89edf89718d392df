// The navigation run time through the engine: a scene's NavMeshSettings
// loaded with its NavMesh by the persistent manager hands the mesh to the
// manager (also when both share a file); agents and obstacles made from
// code join it; frames go through the player loop's navigation entry with
// the TimeManager's delta time. Covers layer costs reaching the crowd, the
// agent's write-back and a paused frame, the carving thresholds of the
// obstacle component, restoring on disable, cut order, and an agent in the
// middle of a link while its tile is re-cut.
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshCarving.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Navigation/NavigationModule.h"
#include "Runtime/Navigation/OffMeshLink.h"
#include "Runtime/Navigation/HeightMeshQuery.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include <thread>
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tools/NavMeshBake/NavMeshBaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace NavComponentTests
{
using namespace SceneBuilding;

// Each scene description starts with this text. Start appends objects 30 and 31 to it, so the ids
// used here must stay clear of those two. No layer costs are written, so the costs the tests read
// first are the ones NavMeshLayers starts with.
const char* const kManagers = R"(
object 1 TimeManager
object 2 DelayedCallManager
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/Navigation.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
object 16 NavMeshLayers
)";

// Every test runs a whole engine of its own: SetUp prepares the statics, modules and folders,
// Start writes the data and brings the engine up, and TearDown ends it. The helpers that reach for
// the mesh, the manager or the clock work only after Start.
class NavComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The statics come first and both modules are registered before Start initialises the
        // engine, so that the navigation entry called by Frame is in place by then.
        InitializeRuntimeStatics();
        RegisterLoadingModule();
        RegisterNavigationModule();
        // The process id keeps test processes that run side by side apart. Within one process the
        // name repeats from test to test, which works because TearDown deletes the folder.
        m_App = ::testing::TempDir() + "navcomponents-" + std::to_string(getpid());
        ASSERT_TRUE(CreateDirectory(m_App));
        ASSERT_TRUE(CreateDirectory(m_App + "/Data"));
    }
    void TearDown() override
    {
        // The engine goes down while its module and data files still exist; the folder is deleted
        // last.
        PlayerCleanup(true, true);
        UnregisterLoadingModule();
        ClearCurrentDirectoryPath();
        DeleteRecursive(m_App);
    }

    // Bakes the description into the binary mesh that the data description names by file. An
    // ASSERT in this helper, as in the others, leaves only the helper: the test itself runs on
    // with the failure recorded.
    void WriteBlob(const std::string& name, const NavBakeDescription& description)
    {
        std::vector<uint8_t> blob;
        std::string error;
        ASSERT_TRUE(BakeNavMeshSet(description, blob, error)) << error;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete for whatever reads it next.
        std::ofstream(m_App + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
    }

    // Turns a text description into a serialized data file by running the data build tool as a
    // separate process. The text file is closed before the command runs. The tool's output is
    // discarded, so a failure shows just the command line, which can be repeated by hand.
    void WriteDataFile(const std::string& name, const std::string& description)
    {
        const std::string text = m_App + "/" + name + ".txt";
        std::ofstream(text) << description;
        const std::string command =
            std::string(NUVRA_DATABUILD_PATH) + " " + text + " '" + m_App + "/Data/" + name + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // The main data holds the managers and the scene's settings; the NavMesh
    // is in the shared assets, or in the same file when sameFile is set.
    void Start(NavBakeDescription description, bool sameFile, LogCapture& console)
    {
        // Room in the references for the polygons a cut adds.
        description.maxPolys = 256;
        // The blob is written before the data files because the NavMesh object refers to it by
        // name.
        WriteBlob("level.navmesh", description);
        const std::string asset = "  m_Name = \"Level\"\n  m_MeshData = file \"level.navmesh\"\n";
        if (sameFile)
            WriteDataFile("mainData", std::string(kManagers) + "object 30 NavMesh\n" + asset +
                "object 31 NavMeshSettings\n  m_NavMesh = &30\n");
        else
        {
            // Object ids count per file: this NavMesh can be object 1 although the main data's
            // object 1 is the TimeManager. The settings reach it through the name declared for the
            // external file, as &shared:1 instead of &30.
            WriteDataFile("sharedassets0.assets", "object 1 NavMesh\n" + asset);
            WriteDataFile("mainData", "external shared \"sharedassets0.assets\"\n" + std::string(kManagers) +
                "object 31 NavMeshSettings\n  m_NavMesh = &shared:1\n");
        }
        ASSERT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
        ASSERT_TRUE(PlayerInitEngineGraphics()) << console.Text();
        LoadMainDataFiles();
        // With a capture rate of 16 the clock steps by 1/16 second however fast the machine is.
        // That value is exact in binary, so a test can compare the delta time without a tolerance.
        TimeManager* time = GetTimeManagerPtr();
        ASSERT_NE(time, nullptr);
        time->SetCaptureFrameRate(16);
    }

    // One player frame as far as navigation goes: the clock, then the loop's entry.
    void Frame()
    {
        // The clock has to step first, because the navigation update works with the delta time
        // this call sets. In the other order it would use the previous frame's.
        GetTimeManagerPtr()->Update();
        ASSERT_NE(GetPlayerLoopCallbacks().navMeshUpdate, nullptr);
        GetPlayerLoopCallbacks().navMeshUpdate();
    }

    // The object is made inactive and activated last, so that the agent is placed where the
    // Transform already stands. The agent is attached to the crowd when this returns, without a
    // frame in between, if the position is close enough to the mesh.
    NavMeshAgent* NewAgent(const char* name, const Vector3f& position)
    {
        Transform* t = NewTransform(name, false);
        t->SetPosition(position);
        NavMeshAgent* agent = Attach<NavMeshAgent>(GameObjectOf(t));
        agent->AwakeFromLoad(kAwakeCreatedFromCode);
        GameObjectOf(t).Activate();
        return agent;
    }

    // All the settings are made before activation, so the first carve already uses them. Radius 1
    // gives half extents of 1 along x and z: a carver at x = 5 has bounds from 4 to 6 before the
    // agent radius widens the cut.
    NavMeshObstacle* NewCarver(const char* name, const Vector3f& position, float threshold)
    {
        Transform* t = NewTransform(name, false);
        t->SetPosition(position);
        NavMeshObstacle* obstacle = Attach<NavMeshObstacle>(GameObjectOf(t));
        obstacle->SetRadius(1.0f);
        obstacle->SetHeight(1.0f);
        obstacle->SetMoveThreshold(threshold);
        obstacle->SetCarving(true);
        obstacle->AwakeFromLoad(kAwakeCreatedFromCode);
        GameObjectOf(t).Activate();
        return obstacle;
    }

    // Follows the settings pointer unchecked, so it may be called only while a scene with
    // NavMeshSettings is loaded.
    static dtNavMesh* SceneMesh() { return GetNavMeshSettings()->GetRuntimeNavMesh(); }

    // Whether a polygon lies under the point.
    static bool Walkable(float x, float z)
    {
        // The box is only 0.01 wide to each side, so the nearest polygon found is one practically
        // under the point, while 1 up and down allows for height. A point within 0.01 of a hole's
        // edge still counts as walkable. The reference stays 0 when nothing is found.
        const float centre[3] = { x, 0.0f, z };
        const float extents[3] = { 0.01f, 1.0f, 0.01f };
        NavPolyRef ref = 0;
        GetNavMeshManager()->GetNavMeshQuery()->findNearestPoly(centre, extents, dtQueryFilter::AllLayers(0xffffffffu),
            &ref, nullptr);
        return ref != 0;
    }

    // The cut geometry of tile 0: vertices, then per polygon its vertices,
    // neighbour codes, count and area (not the run-time link heads).
    static std::vector<float> TileGeometry()
    {
        // All values go into one float vector so that two tiles compare with a single ==; the
        // 16-bit indices and codes convert exactly. Every vertex slot is copied, also those past
        // the polygon's count, and polygons keep their order, so equality asks for the same layout
        // and not just the same shape.
        const dtMeshTile* tile = SceneMesh()->tileAtIndex(0);
        std::vector<float> out(tile->verts, tile->verts + tile->header->vertCount * 3);
        for (int i = 0; i < tile->header->polyCount; ++i)
        {
            const NavPoly& poly = tile->polys[i];
            for (int k = 0; k < kNavMaxPolyVerts; ++k)
                out.insert(out.end(), { float(poly.verts[k]), float(poly.neis[k]) });
            out.insert(out.end(), { float(poly.vertCount), float(poly.areaAndType) });
        }
        return out;
    }

    // Has no slash at its end; users add one before a file name.
    std::string m_App;
};

// Both layouts run in one test, so the engine is started twice. The file holding mesh and settings
// together is the case where the settings' reference points into the file that is itself being
// loaded.
TEST_F(NavComponentTest, SettingsInTheSameFileAsTheirMeshHandItToTheManager)
{
    for (const bool sameFile : { true, false })
    {
        SCOPED_TRACE(sameFile ? "same file" : "shared assets");
        LogCapture console;
        Start(MakeCorridorMesh(4, 2.0f), sameFile, console);
        NavMeshManager* manager = GetNavMeshManager();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(GetNavMeshSettings(), nullptr);
        ASSERT_NE(SceneMesh(), nullptr);
        // Compares pointers: the manager must use the very mesh instance the settings own, not an
        // equal one.
        EXPECT_EQ(manager->GetNavMesh(), SceneMesh()) << console.Text();
        ASSERT_NE(manager->GetCrowd(), nullptr);
        EXPECT_EQ(console.Text().find("Creating NavMesh failed"), std::string::npos);
        if (sameFile)
        {
            // Ends the first engine and prepares the second as TearDown and SetUp would, but keeps
            // the folder, whose files the next Start overwrites. The second round is left to
            // TearDown.
            PlayerCleanup(true, true);
            UnregisterLoadingModule();
            InitializeRuntimeStatics();
            RegisterLoadingModule();
            RegisterNavigationModule();
            EXPECT_EQ(GetNavMeshManager(), nullptr) << "the manager goes with the engine";
        }
    }
}

TEST_F(NavComponentTest, AnAgentWalksInTheFramesAndLayerCostsReachItsFilter)
{
    LogCapture console;
    Start(MakeCorridorMesh(8, 2.0f), false, console);
    NavMeshAgent* agent = NewAgent("Agent", Vector3f(1.0f, 0.0f, 1.0f));
    ASSERT_TRUE(agent->IsPlaced()) << console.Text();
    NavCrowd& crowd = *GetNavMeshManager()->GetCrowd();

    // The layers' costs are copied in at placement and follow later changes.
    EXPECT_EQ(crowd.filterOf(agent->GetCrowdIndex())->cost[2], 2.0f);  // "Jump"
    // The agent is already placed here, so the new cost has to be passed on to the crowd's filter
    // of an existing agent. Reading both the filter and the component shows that the two agree.
    GetNavMeshLayers()->SetLayerCost(3, 5.0f);
    EXPECT_EQ(crowd.filterOf(agent->GetCrowdIndex())->cost[3], 5.0f);
    EXPECT_EQ(agent->GetLayerCost(3), 5.0f);
    // Layers are bits of a 32-bit mask, so 40 is out of range and must be reported.
    agent->SetLayerCost(40, 1.0f);
    EXPECT_NE(console.Text().find("Index out of bounds"), std::string::npos);

    ASSERT_TRUE(agent->SetDestination(Vector3f(15.0f, 0.0f, 1.0f)));
    Transform& t = *agent->GetGameObject().GetTransformComponent();
    for (int i = 0; i < 8; ++i)
        Frame();
    const float moved = t.GetPosition().x;
    EXPECT_GT(moved, 1.0f);
    // Start and destination share z = 1 and the corridor is straight, so no sideways drift is
    // accepted, not even a rounding error.
    EXPECT_EQ(t.GetPosition().z, 1.0f);
    EXPECT_EQ(agent->GetNextPosition().x, moved) << "the Transform stands on the crowd position";
    // Facing its way: yaw towards +x.
    EXPECT_GT(t.GetRotation().y, 0.0f);

    // A paused frame moves nothing.
    GetTimeManagerPtr()->SetTimeScale(0.0f);
    Frame();
    EXPECT_EQ(GetTimeManagerPtr()->GetDeltaTime(), 0.0f);
    EXPECT_EQ(t.GetPosition().x, moved);
    GetTimeManagerPtr()->SetTimeScale(1.0f);

    // The limit of 200 frames, 12.5 seconds at 1/16 each, makes an agent that never arrives fail
    // the checks below instead of hanging the test.
    for (int i = 0; i < 200 && agent->GetRemainingDistance() > 0.0f; ++i)
        Frame();
    EXPECT_EQ(t.GetPosition().x, 15.0f);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_EQ(agent->GetPathStatus(), 0);

    // Not placed: the operation's own message and a neutral answer.
    agent->GetGameObject().Deactivate(kNormalDeactivate);
    EXPECT_FALSE(agent->IsPlaced());
    EXPECT_FALSE(agent->SetDestination(Vector3f(1.0f, 0.0f, 1.0f)));
    // Infinity rather than 0 matters to callers: a loop waiting for the distance to reach 0 must
    // not take an agent off the mesh for one that has arrived.
    EXPECT_TRUE(std::isinf(agent->GetRemainingDistance()));
    EXPECT_NE(console.Text().find(
                  "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh."),
        std::string::npos);
    EXPECT_NE(console.Text().find(
                  "\"GetRemainingDistance\" can only be called on an active agent that has been placed on a NavMesh."),
        std::string::npos);
}

// The manager removes by moving its last entry into the gap. From [A, B, C], removing A gives [C,
// B], and removing C from place 0 then gives [B]. Had C kept its old index 2, the second removal
// would miss the two-entry list.
TEST_F(NavComponentTest, UnregisteringTheFirstOfThreeMovesTheLastIntoItsPlace)
{
    LogCapture console;
    Start(MakeGridMesh(4, 1, 2.0f), false, console);
    NavMeshAgent* a = NewAgent("A", Vector3f(1.0f, 0.0f, 1.0f));
    NewAgent("B", Vector3f(3.0f, 0.0f, 1.0f));
    NavMeshAgent* c = NewAgent("C", Vector3f(5.0f, 0.0f, 1.0f));
    a->GetGameObject().Deactivate(kNormalDeactivate);
    // A reference to the manager's own list, so the size checks further down see the later
    // removal.
    const auto& agents = GetNavMeshManager()->GetAgents();
    ASSERT_EQ(agents.size(), 2u);
    EXPECT_EQ(agents[0], c);
    // C's stored index followed it: it leaves cleanly.
    c->GetGameObject().Deactivate(kNormalDeactivate);
    ASSERT_EQ(agents.size(), 1u);
    EXPECT_STREQ(agents[0]->GetGameObject().GetName(), "B");
}

TEST_F(NavComponentTest, CarvingFollowsTheThresholdsAndRestoresOnDisable)
{
    LogCapture console;
    Start(MakeGridMesh(8, 4, 2.0f), false, console);
    // Taken before the carver exists, as the count the tile must return to once the obstacle is
    // disabled.
    const int baked = SceneMesh()->tileAtIndex(0)->header->polyCount;
    NavMeshObstacle* obstacle = NewCarver("Box", Vector3f(5.0f, 0.0f, 4.0f), 1.0f);
    NavMeshCarving& carver = *GetNavMeshManager()->GetCarver();
    ASSERT_EQ(carver.GetRecordCount(), 1);
    Frame();
    EXPECT_EQ(carver.GetRecord(0).boundsMin.x, 4.0f) << "carved at once (forced)";
    // The cut is wider than the bounds by the agent radius, so the walkable probe stands a full
    // unit outside x = 4.
    EXPECT_TRUE(Walkable(3.0f, 4.0f));
    EXPECT_FALSE(Walkable(5.0f, 4.0f)) << "nothing inside the footprint";

    // Threshold 1, 0.4 a frame: captured positions 5, then 6.2 on the third move.
    Transform& t = *obstacle->GetGameObject().GetTransformComponent();
    // Values of boundsMin.x, one less than the captured centre. Distances are measured from the
    // last captured position: 0.4 and 0.8 stay under the threshold and keep 4.0, while 1.2 passes
    // it and captures 6.2, giving 5.2.
    const float expected[] = { 4.0f, 4.0f, 5.2f };
    for (int step = 1; step <= 3; ++step)
    {
        t.SetPosition(Vector3f(5.0f + 0.4f * step, 0.0f, 4.0f));
        Frame();
        EXPECT_FLOAT_EQ(carver.GetRecord(0).boundsMin.x, expected[step - 1]) << "move " << step;
    }

    // A turn of 10 degrees with half extents (1, 1, 1): 0.274 against t².
    for (const auto& row : { std::pair<float, bool> { 0.5f, true }, std::pair<float, bool> { 0.53f, false } })
    {
        // The squares lie on either side of 0.274: 0.5 gives 0.25, which the turn exceeds, and
        // 0.53 gives 0.2809, which it does not. Switching carving off and on makes the next frame
        // capture the upright pose, so both rows measure the turn from the same start.
        obstacle->SetMoveThreshold(row.first);
        obstacle->SetCarving(false);
        obstacle->SetCarving(true);
        Frame();  // forced capture
        const float angle = 10.0f * 3.14159265f / 180.0f;
        // A rotation about y as a quaternion holds the sine and cosine of half the angle.
        t.SetRotation(Quaternionf(0.0f, std::sin(angle * 0.5f), 0.0f, std::cos(angle * 0.5f)));
        // Asked before the frame runs, because the frame captures the new pose and so clears the
        // need for an update.
        EXPECT_EQ(obstacle->NeedsCarveUpdate(), row.second) << "threshold " << row.first;
        Frame();
        t.SetRotation(Quaternionf(0.0f, 0.0f, 0.0f, 1.0f));
        // With threshold 0 the turn back is captured as well, and the next row starts from an
        // upright box.
        obstacle->SetMoveThreshold(0.0f);
        Frame();
    }

    // Disabled: the tile comes back as baked and the record is gone.
    obstacle->SetEnabled(false);
    // The record is dropped at once on disabling, but the tile is restored only by the next frame,
    // hence the order of these checks.
    EXPECT_EQ(carver.GetRecordCount(), 0);
    Frame();
    EXPECT_EQ(SceneMesh()->tileAtIndex(0)->header->polyCount, baked);
    // The last captured box reached from 5.2 to 7.2, so this point was inside the hole until the
    // restore.
    EXPECT_TRUE(Walkable(7.0f, 4.0f));
}

TEST_F(NavComponentTest, TwoCarversCutTheSameTileInEitherOrder)
{
    LogCapture console;
    Start(MakeGridMesh(8, 4, 2.0f), false, console);
    std::vector<std::vector<float>> tiles;
    for (const bool reversed : { false, true })
    {
        // Creation order decides the order of the carver's records. The reversed round puts the
        // first carver where the second stood, so the same two holes are cut with the records
        // swapped.
        const Vector3f p[2] = { Vector3f(5.0f, 0.0f, 3.0f), Vector3f(11.0f, 0.0f, 5.0f) };
        NavMeshObstacle* first = NewCarver("First", p[reversed ? 1 : 0], 0.0f);
        NavMeshObstacle* second = NewCarver("Second", p[reversed ? 0 : 1], 0.0f);
        Frame();
        EXPECT_FALSE(Walkable(5.0f, 3.0f));
        EXPECT_FALSE(Walkable(11.0f, 5.0f));
        tiles.push_back(TileGeometry());
        // Both carvers are disabled and a frame is run, so that the second round cuts the tile as
        // baked and not one that already has holes.
        first->SetEnabled(false);
        second->SetEnabled(false);
        Frame();
    }
    // Exact equality, vertex and polygon order included: the cut may not depend on the order in
    // which obstacles were registered.
    EXPECT_EQ(tiles[0], tiles[1]);
}

TEST_F(NavComponentTest, AnAgentInTheMiddleOfALinkKeepsItWhenItsTileIsRecut)
{
    LogCapture console;
    Start(MakeIslandsMesh(4.0f, 4.0f, true, false), false, console);
    NavMeshAgent* agent = NewAgent("Jumper", Vector3f(1.0f, 0.0f, 2.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3f(11.0f, 0.0f, 2.0f)));
    for (int i = 0; i < 100 && !agent->IsOnOffMeshLink(); ++i)
        Frame();
    ASSERT_TRUE(agent->IsOnOffMeshLink());
    // Kept to show that the reference really changes. The carver made next covers x from 0 to 2
    // before widening, away from the link's start.
    const NavPolyRef before = agent->GetTraversalLink();
    // A carver far from the link makes the frame reload and re-cut the tile.
    NewCarver("Box", Vector3f(1.0f, 0.0f, 1.0f), 0.0f);
    Frame();
    dtNavMesh& mesh = *SceneMesh();
    const NavPolyRef after = agent->GetTraversalLink();
    EXPECT_NE(after, before) << "the reloaded tile has a new salt";
    // The agent must have been given the new reference of the same connection, number 0 of tile 0.
    // The old one carries the previous salt and would no longer be valid, leaving the agent on a
    // link that does not exist.
    EXPECT_EQ(after, mesh.offMeshConnectionRef(0, 0));
    EXPECT_TRUE(mesh.isPolyRefValid(after));
    EXPECT_TRUE(agent->IsOnOffMeshLink());
    for (int i = 0; i < 100 && agent->IsOnOffMeshLink(); ++i)
        Frame();
    // The second island begins at x = 8, so the agent finished the crossing and was not thrown
    // back to its start.
    EXPECT_GT(agent->GetGameObject().GetTransformComponent()->GetPosition().x, 8.0f);
}

TEST_F(NavComponentTest, ARunTimeLinkJoinsIslandsAndIsRelinkedAfterACut)
{
    LogCapture console;
    Start(MakeIslandsMesh(4.0f, 4.0f, false, false), false, console);
    Transform* from = NewTransform("From");
    from->SetPosition(Vector3f(3.0f, 0.0f, 2.0f));
    Transform* to = NewTransform("To");
    to->SetPosition(Vector3f(9.0f, 0.0f, 2.0f));
    Transform* holder = NewTransform("Link", false);
    // The ends and the direction are set while the object is inactive, because the link connects
    // when it is enabled and needs both Transforms by then.
    OffMeshLink* link = Attach<OffMeshLink>(GameObjectOf(holder));
    link->SetStartTransform(from);
    link->SetEndTransform(to);
    link->SetBiDirectional(false);
    link->AwakeFromLoad(kAwakeCreatedFromCode);
    GameObjectOf(holder).Activate();
    const NavPolyRef first = link->GetRuntimeRef();
    ASSERT_NE(first, 0u) << "connected when enabled";
    uint32_t userId = 0;
    ASSERT_FALSE(NavStatusFailed(SceneMesh()->offMeshConnectionUserId(first, userId)));
    // The connection carries the component's instance id, which ties a polygon reference in the
    // mesh to the link component behind it.
    EXPECT_EQ(static_cast<int>(userId), link->GetInstanceID());

    NavMeshAgent* agent = NewAgent("Jumper", Vector3f(1.0f, 0.0f, 2.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3f(11.0f, 0.0f, 2.0f)));
    for (int i = 0; i < 100 && !agent->IsOnOffMeshLink(); ++i)
        Frame();
    ASSERT_TRUE(agent->IsOnOffMeshLink());
    EXPECT_TRUE(link->GetOccupied());

    // A cut reloads the tile and drops run-time connections; the link is
    // connected anew in the same frame and the agent stays on it.
    NewCarver("Box", Vector3f(1.0f, 0.0f, 1.0f), 0.0f);
    Frame();
    EXPECT_NE(link->GetRuntimeRef(), 0u);
    // The agent and the component must hold the same new reference; if just one were renewed, the
    // agent would stand on a connection the link no longer owns.
    EXPECT_EQ(agent->GetTraversalLink(), link->GetRuntimeRef());
    EXPECT_TRUE(agent->IsOnOffMeshLink());
    for (int i = 0; i < 100 && agent->IsOnOffMeshLink(); ++i)
        Frame();
    EXPECT_GT(agent->GetGameObject().GetTransformComponent()->GetPosition().x, 8.0f);

    // Closed: no connection; layer 1 ("Not Walkable") never connects.
    link->SetActivated(false);
    EXPECT_EQ(link->GetRuntimeRef(), 0u);
    // The layer is changed while the link is closed, so the activation that follows is refused for
    // the layer alone.
    link->SetNavMeshLayer(1);
    link->SetActivated(true);
    EXPECT_EQ(link->GetRuntimeRef(), 0u);
}

// A terrain stand-in: the object it was asked about, and a fixed height.
class RecordingTerrains : public ITerrainManager
{
public:
    // Records the argument even when it is null, so the test can tell a query with a cleared
    // pointer from one still holding the old object.
    bool GetInterpolatedHeight(const Object* terrainData, const Vector3f&, const Vector3f&, float& out) override
    {
        asked = terrainData;
        out = 3.0f;
        return terrainData != nullptr;
    }
    const Object* asked = nullptr;
};

TEST_F(NavComponentTest, TheHeightSamplerReadsTerrainsResolvedOnTheMainThread)
{
    LogCapture console;
    Start(MakeCorridorMesh(2, 2.0f), false, console);
    RecordingTerrains terrains;
    SetITerrainManager(&terrains);
    GameObject* terrain = NewGameObject("Terrain");
    std::vector<HeightmapData> heightmaps(1);
    heightmaps[0].terrainData = PPtr<Object>(terrain->GetInstanceID());
    HeightMeshQuery sampler;
    sampler.Init(&heightmaps, 0.4f);
    float height = 0.0f;
    bool found = false;
    const float p[3] = { 1.0f, 0.0f, 1.0f };
    // A crowd job's thread only reads the pointer resolved at Init.
    std::thread job([&] { found = sampler.HeightFromTerrains(p, height); });
    // The join must come before the results are read: the thread writes both variables through
    // references.
    job.join();
    EXPECT_TRUE(found);
    EXPECT_EQ(height, 3.0f);
    EXPECT_EQ(terrains.asked, terrain);
    // Gone between frames: the next frame's resolve leaves no dangling pointer.
    Object::DestroySingleObject(terrain);
    // Resolving looks the reference up again and finds the object gone, so the sampler passes null
    // where it would otherwise pass the address of the destroyed object.
    sampler.ResolveTerrains();
    EXPECT_FALSE(sampler.HeightFromTerrains(p, height));
    EXPECT_EQ(terrains.asked, nullptr);
    SetITerrainManager(nullptr);
}

TEST_F(NavComponentTest, ParametersAreClampedWhereTheCrowdUsesThem)
{
    LogCapture console;
    Start(MakeGridMesh(8, 4, 2.0f), false, console);
    NavMeshAgent* agent = NewAgent("Agent", Vector3f(1.0f, 0.0f, 1.0f));
    NavCrowd& crowd = *GetNavMeshManager()->GetCrowd();
    // A reference into the crowd's own agent, so each setter's effect can be read here without a
    // frame.
    const NavCrowdAgentParams& params = crowd.agentAt(agent->GetCrowdIndex())->params;
    agent->SetAvoidancePriority(150);
    EXPECT_EQ(agent->GetAvoidancePriority(), 99);
    // The crowd's scale differs from the component's: the clamped 99 arrives there as 0.
    EXPECT_EQ(params.priority, 0);
    agent->SetSpeed(-1.0f);
    EXPECT_EQ(agent->GetSpeed(), 0.0f);
    // A usable speed is set again, and a radius below, because the agent has to walk at the end of
    // the test.
    agent->SetSpeed(4.0f);
    agent->SetRadius(0.0f);
    EXPECT_EQ(agent->GetRadius(), 0.00001f);
    agent->SetRadius(0.5f);
    // A type past the five records is stored as given and used as the last.
    agent->SetObstacleAvoidanceType(7);
    EXPECT_EQ(agent->GetObstacleAvoidanceType(), 7);
    EXPECT_EQ(params.obstacleAvoidanceType, 7);
    // Walking makes the crowd really use type 7, which lies past its five records; storing the
    // number alone would not show that.
    ASSERT_TRUE(agent->SetDestination(Vector3f(15.0f, 0.0f, 7.0f)));
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_GT(agent->GetGameObject().GetTransformComponent()->GetPosition().x, 1.0f);
}

TEST_F(NavComponentTest, StopResumeWarpAndResetPath)
{
    LogCapture console;
    Start(MakeGridMesh(8, 4, 2.0f), false, console);
    NavMeshAgent* agent = NewAgent("Agent", Vector3f(1.0f, 0.0f, 1.0f));
    Transform& t = *agent->GetGameObject().GetTransformComponent();
    ASSERT_TRUE(agent->SetDestination(Vector3f(15.0f, 0.0f, 1.0f)));
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_TRUE(agent->HasPath());
    // Stop with updates: velocity 0 and no write-back until resumed.
    agent->Stop(true);
    const float held = t.GetPosition().x;
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(t.GetPosition().x, held);
    // Stop(true) also switches off the write-back to the Transform, and Resume has to switch it on
    // again, or the agent would walk in the crowd while its object stood still.
    EXPECT_FALSE(agent->GetUpdatePosition());
    agent->Resume();
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_GT(t.GetPosition().x, held);
    // A new destination resumes a stopped agent.
    agent->Stop(false);
    ASSERT_TRUE(agent->SetDestination(Vector3f(15.0f, 0.0f, 3.0f)));
    EXPECT_EQ(agent->GetAgentFlags() & NavMeshAgent::kStopped, 0);
    // Warp: placed again where it is sent; off the mesh it is not placed.
    EXPECT_TRUE(agent->Warp(Vector3f(9.0f, 0.0f, 5.0f)));
    EXPECT_EQ(agent->GetNextPosition().x, 9.0f);
    EXPECT_FALSE(agent->HasPath());
    // A failed warp leaves the agent unplaced rather than at its old position. The warp after it
    // shows that such an agent can be placed again.
    EXPECT_FALSE(agent->Warp(Vector3f(100.0f, 0.0f, 100.0f)));
    EXPECT_NE(console.Text().find("Failed to create agent because it is not close enough to the NavMesh"),
        std::string::npos);
    EXPECT_TRUE(agent->Warp(Vector3f(3.0f, 0.0f, 3.0f)));
    ASSERT_TRUE(agent->SetDestination(Vector3f(13.0f, 0.0f, 3.0f)));
    // One frame gives the agent some speed. ResetPath drops the path but not the velocity, so the
    // last check allows a short way for braking.
    Frame();
    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->PathPending());
    const float still = t.GetPosition().x;
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_NEAR(t.GetPosition().x, still, 0.2f) << "only braking from the speed it had";
}

TEST_F(NavComponentTest, TheHeadingTurnsAtMostTheAngularSpeed)
{
    LogCapture console;
    Start(MakeGridMesh(8, 4, 2.0f), false, console);
    NavMeshAgent* agent = NewAgent("Agent", Vector3f(1.0f, 0.0f, 1.0f));
    NavCrowd& crowd = *GetNavMeshManager()->GetCrowd();
    Transform& t = *agent->GetGameObject().GetTransformComponent();
    ASSERT_TRUE(agent->SetDestination(Vector3f(15.0f, 0.0f, 1.0f)));  // +x: yaw pi/2
    const float dt = 1.0f / 16.0f;
    // 120 degrees a second in radians, about 2.094, or at most 0.131 in a frame of 1/16 second.
    const float maxRate = 120.0f / 360.0f * 6.28318530718f;
    float yaw = 0.0f;
    int limited = 0, gentle = 0;
    for (int i = 0; i < 30; ++i)
    {
        Frame();
        // A frame with another delta time, as may happen while the clock starts, is not measured,
        // but its yaw is still taken as the start for the next one.
        if (GetTimeManagerPtr()->GetDeltaTime() != dt)
        {
            yaw = 2.0f * std::atan2(t.GetRotation().y, t.GetRotation().w);
            continue;
        }
        const float* v = crowd.agentAt(agent->GetCrowdIndex())->velocity;
        const float speed = std::sqrt(v[0] * v[0] + v[2] * v[2]);
        const float now = 2.0f * std::atan2(t.GetRotation().y, t.GetRotation().w);
        const float delta = 1.5707963f - yaw;
        // Below a speed of about 0.03 the direction of travel means little, so such frames are
        // left out.
        if (speed * speed > 0.001f)
        {
            // The rate grows with the angle left and the speed, up to maxRate, and never
            // overshoots. With 1.57 left at speed 1, 3.14 is capped to 2.094 and the step is
            // 0.131. With 0.1 left at speed 3, the rate is 0.4 and the step 0.025.
            const float expected = std::min(dt * std::min(maxRate, std::fabs(delta) * (speed + 1.0f)), std::fabs(delta));
            EXPECT_NEAR(now - yaw, expected, 1e-4f) << "frame " << i;
            if (maxRate < std::fabs(delta) * (speed + 1.0f))
                ++limited;
            else
                ++gentle;
        }
        yaw = now;
    }
    // Both cases must have occurred, or the loop would have checked one half of the formula only.
    EXPECT_GT(limited, 0);
    EXPECT_GT(gentle, 0);
    EXPECT_NEAR(yaw, 1.5707963f, 0.01f);
}

TEST_F(NavComponentTest, SamplePathPositionFindsTheFirstExcludedLayerAhead)
{
    LogCapture console;
    // Quads of 2 m along x; the third (x 4..6) is on layer 2 ("Jump").
    Start(MakeGridMesh(5, 1, 2.0f, { 0, 0, 2, 0, 0 }), false, console);
    NavMeshAgent* agent = NewAgent("Agent", Vector3f(1.0f, 0.0f, 1.0f));
    ASSERT_TRUE(agent->SetDestination(Vector3f(9.0f, 0.0f, 1.0f)));
    Frame();
    ASSERT_TRUE(agent->HasPath());
    // The agent has moved in the frame above, so distances are counted from here and not from x =
    // 1.
    const float x = agent->GetNextPosition().x;
    NavMeshHit hit;
    // Every layer allowed: nothing within 2 m, the distance is the whole 2 m.
    EXPECT_FALSE(agent->SamplePathPosition(-1, 2.0f, hit));
    EXPECT_EQ(hit.distance, 2.0f);
    // Layer 2 excluded: blocked where the path enters it.
    ASSERT_TRUE(agent->SamplePathPosition(~(1 << 2), 20.0f, hit));
    EXPECT_NEAR(hit.position.x, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.0f - x, 1e-4f);
    // Not placed: the operation's own message.
    agent->GetGameObject().Deactivate(kNormalDeactivate);
    EXPECT_FALSE(agent->SamplePathPosition(-1, 2.0f, hit));
    EXPECT_NE(console.Text().find(
                  "\"SamplePathPosition\" can only be called on an active agent that has been placed on a NavMesh."),
        std::string::npos);
}
}
