// NavMesh assets through the real loader: baked set blobs carried in
// m_MeshData by data files that the data build tool writes, loaded through
// the persistent manager at player start-up, answering paths, corners, rays,
// sampling, edges and triangles, or refusing with "Creating NavMesh failed".
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/NavigationModule.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tools/NavMeshBake/NavMeshBaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace NavMeshTests
{
// NavMeshLayers carries no fields, so the layer names and costs the test reads first are the
// defaults.
const char* const kMainData = R"(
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

// The faults each damaged asset carries, by asset name.
const char* const kFaults[] = { "setmagic", "bigendian", "setversion", "tilemagic", "tileversion", "slotbeyond",
    "badmaxima", "truncated", "shortdata", "negativecount", "vertexindex", "vertexcount", "neighbour", "area",
    "detail", "tree" };

// Fixture that runs a player on freshly built data. SetUp registers the modules and makes the
// directories, and the test must then call BuildAndStart before LoadSharedNavMeshes, which needs
// the running loading services and the written asset file. TearDown stops the player first and
// deletes the directory last.
class NavMeshAssetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterLoadingModule();
        RegisterNavigationModule();
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        m_App = ::testing::TempDir() + "navmesh-" + std::to_string(getpid());
        // A fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(CreateDirectory(m_App));
        ASSERT_TRUE(CreateDirectory(m_App + "/Data"));
    }
    void TearDown() override
    {
        PlayerCleanup(true, true);
        UnregisterLoadingModule();
        ClearCurrentDirectoryPath();
        DeleteRecursive(m_App);
    }

    void WriteBlob(const std::string& name, const NavBakeDescription& description)
    {
        std::vector<uint8_t> blob;
        std::string error;
        // A fatal assertion leaves only this helper, not the calling test, so the caller carries
        // on after a failed bake.
        ASSERT_TRUE(BakeNavMeshSet(description, blob, error)) << error;
        // The temporary stream closes at the end of this statement, so the blob is complete on
        // disk before the build tool reads it. Binary mode keeps the bytes unchanged.
        std::ofstream(m_App + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
    }

    void WriteDataFile(const std::string& name, const std::string& description)
    {
        // The description is written beside the blobs, which it names by bare file name.
        const std::string text = m_App + "/" + name + ".txt";
        std::ofstream(text) << description;
        const std::string command =
            std::string(NUVRA_DATABUILD_PATH) + " " + text + " '" + m_App + "/Data/" + name + "' >/dev/null 2>&1";
        // The tool's output is discarded, so a failure shows only the command, which can be run
        // again by hand.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Bakes the good meshes and one asset per fault, writes both data files
    // and starts the player on them.
    void BuildAndStart(LogCapture& console)
    {
        // Five by two cells of 2 units. The first row has layers 0, 2, 2, 2, 0 and the second is
        // all layer 0, which gives a short route over layer 2 and a longer one around it.
        WriteBlob("costs.navmesh", MakeGridMesh(5, 2, 2.0f, { 0, 2, 2, 2, 0, 0, 0, 0, 0, 0 }));
        WriteBlob("islands.navmesh", MakeIslandsMesh(4.0f, 4.0f, false, false));
        WriteBlob("pair.navmesh", MakeCorridorMesh(2, 4.0f));
        std::string shared = "object 1 NavMesh\n  m_Name = \"Costs\"\n  m_MeshData = file \"costs.navmesh\"\n"
                             "object 2 NavMesh\n  m_Name = \"Islands\"\n  m_MeshData = file \"islands.navmesh\"\n"
                             "object 3 NavMesh\n  m_Name = \"Pair\"\n  m_MeshData = file \"pair.navmesh\"\n"
                             "object 4 NavMesh\n  m_Name = \"Empty\"\n";
        // Objects 1 to 4 are the assets above, so the damaged ones are numbered from 5.
        int path = 5;
        for (const char* fault : kFaults)
        {
            // The damaged assets start from the same sound description and get one fault apiece,
            // so a refusal can be traced to that fault.
            NavBakeDescription damaged = MakeMultiTileGridMesh(2, 1, 1, 1, 4.0f);
            NavBakeFault parsed;
            ASSERT_TRUE(ParseNavBakeFault(fault, parsed));
            damaged.faults.push_back(parsed);
            WriteBlob(std::string(fault) + ".navmesh", damaged);
            shared += "object " + std::to_string(path++) + " NavMesh\n  m_Name = \"" + fault +
                "\"\n  m_MeshData = file \"" + fault + ".navmesh\"\n";
        }
        // The blobs must exist by now, because the build tool packs them into the shared asset
        // file.
        WriteDataFile("mainData", kMainData);
        WriteDataFile("sharedassets0.assets", shared);
        ASSERT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
        ASSERT_TRUE(PlayerInitEngineGraphics()) << console.Text();
        LoadMainDataFiles();
    }

    // Every NavMesh of the shared assets, loaded by reference, by name.
    std::map<std::string, NavMesh*> LoadSharedNavMeshes()
    {
        std::map<std::string, NavMesh*> meshes;
        std::vector<StoredObjectEntry> objects;
        // This check is not fatal because fatal assertions cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(GetLoadingServices()->ListStoredObjects(m_App + "/Data/sharedassets0.assets", objects));
        for (const StoredObjectEntry& entry : objects)
        {
            // Dereferencing the pointer is what loads the object, so messages about bad blobs
            // appear in the console during this loop. An object that fails to load is left out,
            // and the caller notices it by the count.
            NavMesh* mesh = PPtr<NavMesh>(entry.instanceID).Dereference();
            if (mesh != nullptr)
                meshes[mesh->GetName()] = mesh;
        }
        return meshes;
    }

    std::string m_App;
};

// One test covers everything because starting the player is costly to set up, and its parts share
// state: the layer cost changed midway stays changed for the queries after it.
TEST_F(NavMeshAssetTest, LoadedAssetsAnswerQueriesAndDamagedOnesRefuse)
{
    LogCapture console;
    BuildAndStart(console);
    NavMeshLayers* layers = GetNavMeshLayers();
    ASSERT_NE(layers, nullptr);
    // Made from the main data's record, reset to the defaults first.
    const struct
    {
        int layer;
        const char* name;
        float cost;
        int editType;
    } rows[] = { { 0, "Default", 1.0f, 2 }, { 1, "Not Walkable", 1.0f, 0 }, { 2, "Jump", 2.0f, 2 }, { 3, "", 1.0f, 3 },
        { 31, "", 1.0f, 3 } };
    for (const auto& row : rows)
    {
        EXPECT_EQ(layers->GetLayer(row.layer).name, row.name);
        EXPECT_EQ(layers->GetLayer(row.layer).cost, row.cost);
        EXPECT_EQ(layers->GetLayer(row.layer).editType, row.editType);
    }
    EXPECT_EQ(layers->GetNavMeshLayerFromName("Jump"), 2);
    EXPECT_EQ(layers->GetNavMeshLayerFromName("jump"), -1);
    // Names match exactly, including case. Several layers have an empty name, and the lowest of
    // them, 3, is returned.
    EXPECT_EQ(layers->GetNavMeshLayerFromName(""), 3);
    console.Clear();
    EXPECT_EQ(layers->GetLayerCost(32), 0.0f);
    // Converted to unsigned, -1 becomes a huge index and falls outside the layer range just as 32
    // does.
    layers->SetLayerCost(static_cast<unsigned>(-1), 5.0f);
    EXPECT_TRUE(console.Contains("Index out of bounds")) << console.Text();
    // Cleared again so that the failure count below sees only messages from loading the meshes.
    console.Clear();
    std::map<std::string, NavMesh*> meshes = LoadSharedNavMeshes();
    // Four sound assets and 16 damaged ones make 20. A damaged blob still yields a NavMesh object,
    // only one without an internal mesh.
    ASSERT_EQ(meshes.size(), 4u + sizeof(kFaults) / sizeof(kFaults[0])) << console.Text();

    // Every damaged set is refused with the message and leaves no mesh.
    const std::string text = console.Text();
    size_t failures = 0;
    for (size_t at = text.find("Creating NavMesh failed"); at != std::string::npos;
         at = text.find("Creating NavMesh failed", at + 1))
        ++failures;
    EXPECT_EQ(failures, sizeof(kFaults) / sizeof(kFaults[0])) << text;
    const dtQueryFilter all = dtQueryFilter::AllLayers(0xffffffffu);
    for (const char* fault : kFaults)
    {
        // Indexing the map adds a null entry for an unknown name, so the pointer is checked before
        // use.
        NavMesh* mesh = meshes[fault];
        ASSERT_NE(mesh, nullptr) << fault;
        EXPECT_EQ(mesh->GetInternalNavMesh(), nullptr) << fault;
        NavMeshHit hit;
        // A failed sample still writes the result: no hit, at infinite distance.
        EXPECT_FALSE(mesh->SamplePosition(hit, Vector3f(2.0f, 0.0f, 2.0f), all, 10.0f)) << fault;
        EXPECT_EQ(hit.hit, 0);
        EXPECT_EQ(hit.distance, INFINITY);
    }
    // An empty blob: no mesh, no message (counted above).
    EXPECT_EQ(meshes["Empty"]->GetInternalNavMesh(), nullptr);

    // Costs come from the project's layers: "Jump" costs 2, so the longer
    // route on layer 0 wins until the cost drops to 1.
    NavMesh& costs = *meshes["Costs"];
    ASSERT_NE(costs.GetInternalNavMesh(), nullptr);
    EXPECT_EQ(costs.GetQueryExtents().x, 0.5f);
    NavMeshPathData path;
    // The return value is the number of polygons. Straight along the first row costs 1 + 6 x 2 + 1
    // = 14 for 8 units, so the search steps into the second row, follows its five cells and steps
    // back: 1 + 5 + 1 = 7 polygons.
    EXPECT_EQ(costs.CalculatePath(path, Vector3f(1.0f, 0.0f, 1.0f), Vector3f(9.0f, 0.0f, 1.0f), all), 7);
    EXPECT_EQ(path.status, 0);
    EXPECT_EQ(path.stamp, 1u);
    layers->SetLayerCost(2, 1.0f);
    // The new cost takes effect without reloading the mesh. Both rows now cost the same per unit,
    // so the straight route of 5 polygons wins.
    EXPECT_EQ(costs.CalculatePath(path, Vector3f(1.0f, 0.0f, 1.0f), Vector3f(9.0f, 0.0f, 1.0f), all), 5);
    Vector3f corners[8];
    // The route is a straight line, so its corners are just the start and the target.
    ASSERT_EQ(costs.CalculateCorners(corners, 8, path), 2);
    EXPECT_EQ(corners[1].x, 9.0f);
    // A target farther from the surface than the query extents: nothing, path untouched.
    EXPECT_EQ(costs.CalculatePath(path, Vector3f(1.0f, 0.0f, 1.0f), Vector3f(9.0f, 5.0f, 1.0f), all), 0);
    EXPECT_EQ(path.polygonCount, 5);

    // An island goal: the path to the nearest polygon, the target moved onto it.
    NavMesh& islands = *meshes["Islands"];
    // The goal's island cannot be reached, so the path stays on the start polygon and status 1
    // marks it as partial. The target moves from x 11 to the near quad's border at x 4.
    EXPECT_EQ(islands.CalculatePath(path, Vector3f(1.0f, 0.0f, 2.0f), Vector3f(11.0f, 0.0f, 2.0f), all), 1);
    EXPECT_EQ(path.status, 1);
    EXPECT_EQ(path.targetPosition.x, 4.0f);
    EXPECT_EQ(path.targetPosition.z, 2.0f);

    // Rays, samples, edges and triangles on two 4 x 4 quads.
    NavMesh& pair = *meshes["Pair"];
    NavMeshHit hit;
    // True means the ray was blocked. The surface ends at x 8, so a ray from x 1 stops after 7
    // units, with the normal pointing back along it. The portal at x 4 does not stop it.
    EXPECT_TRUE(pair.Raycast(hit, Vector3f(1.0f, 0.0f, 2.0f), Vector3f(9.0f, 0.0f, 2.0f), all));
    EXPECT_EQ(hit.position.x, 8.0f);
    EXPECT_EQ(hit.distance, 7.0f);
    EXPECT_EQ(hit.normal.x, -1.0f);
    EXPECT_EQ(hit.mask, 0);
    EXPECT_FALSE(pair.Raycast(hit, Vector3f(1.0f, 0.0f, 2.0f), Vector3f(7.0f, 0.0f, 2.0f), all));
    EXPECT_EQ(hit.position.x, 7.0f);
    // A ray that arrives reports the layer bit of the polygon it ends on, here 1 << 0 = 1, where
    // the blocked ray gave 0.
    EXPECT_EQ(hit.mask, 1);
    // Exactly the maximum distance still samples.
    EXPECT_TRUE(pair.SamplePosition(hit, Vector3f(2.0f, 2.0f, 2.0f), all, 2.0f));
    EXPECT_EQ(hit.distance, 2.0f);
    EXPECT_EQ(hit.mask, 1);
    // The point is 2 units above the surface, so a limit of 1.5 finds nothing.
    EXPECT_FALSE(pair.SamplePosition(hit, Vector3f(2.0f, 2.0f, 2.0f), all, 1.5f));
    // The border at x 0 is 1 unit away and those at z 0 and z 4 are 2 away, so x 0 is the closest.
    EXPECT_TRUE(pair.FindClosestEdge(hit, Vector3f(1.0f, 0.0f, 2.0f), all));
    EXPECT_EQ(hit.position.x, 0.0f);
    EXPECT_EQ(hit.distance, 1.0f);
    std::vector<int> triangleLayers, indices;
    std::vector<Vector3f> vertices;
    pair.Triangulate(triangleLayers, indices, vertices);
    // The two quads keep their own corners even where they touch, giving 2 x 4 = 8 vertices. Two
    // triangles per quad make 4 triangles with 12 indices, and there is one layer entry per
    // triangle.
    EXPECT_EQ(vertices.size(), 8u);
    EXPECT_EQ(indices.size(), 12u);
    EXPECT_EQ(triangleLayers.size(), 4u);
}

}
