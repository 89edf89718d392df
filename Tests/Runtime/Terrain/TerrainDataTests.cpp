// Terrain data assets loaded through the persistent manager from files the
// data build tool writes: the stored form read back, damaged forms repaired
// at load with a report (mismatched heightmap sizes and tables, NaN scales,
// huge splat resolutions, bad tree prototypes, inconsistent detail patches),
// users told of changes, and the stream layout of odd height counts and
// packed tree colours.
#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"
#include "Runtime/Core/Transfer/BinaryWriteTransfer.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Terrain/TerrainManager.h"

#include <thread>
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"

#include <cmath>
#include <cstring>

namespace TerrainDataTests
{
using namespace TerrainTestSupport;

class TerrainDataTest : public TerrainPlayerTest
{
};

TEST_F(TerrainDataTest, StoredFormsLoadAndDamagedOnesAreRepairedWithAReport)
{
    LogCapture console;
    std::string shared;
    // Sound: 65 x 65 (two levels), 16 + 4 + 1 patches, a raised corner.
    shared += "object 1 TerrainData\n  m_Name = \"Sound\"\n" + HeightmapFields(65, 65, 2, 65 * 65, 21, 42, "{2, 50, 3}", 16383);
    shared += "  m_DetailDatabase.m_TreePrototypes = [{prefab = null, bendFactor = 1}, {prefab = null, bendFactor = 2}, "
              "{prefab = null, bendFactor = 3}]\n"
              "  m_DetailDatabase.m_TreeInstances = [{position = {-0.2, 1.4, 0.5}, widthScale = 1, heightScale = 1, "
              "color = {rgba = 4278255360}, lightmapColor = {rgba = 4294967295}, index = 1}, "
              "{position = {0.5, 0.5, 0.5}, widthScale = 1, heightScale = 1, color = {rgba = 0}, lightmapColor = {rgba = 0}, index = 5}, "
              "{position = {0.1, 0.1, 0.1}, widthScale = 1, heightScale = 1, color = {rgba = 0}, lightmapColor = {rgba = 0}, index = 5}, "
              "{position = {0.2, 0.2, 0.2}, widthScale = 1, heightScale = 1, color = {rgba = 0}, lightmapColor = {rgba = 0}, index = -1}]\n";
    // Damaged heightmaps, each reset to 33 x 33.
    shared += "object 2 TerrainData\n  m_Name = \"WrongSide\"\n" + HeightmapFields(60, 60, 2, 3600, 21, 42);
    shared += "object 3 TerrainData\n  m_Name = \"ShortTables\"\n" + HeightmapFields(65, 65, 2, 65 * 65, 20, 42);
    shared += "object 4 TerrainData\n  m_Name = \"TooManyLevels\"\n" + HeightmapFields(16 * 512 + 1, 16 * 512 + 1, 9, 4, 4, 4);
    shared += "object 5 TerrainData\n  m_Name = \"ShortHeights\"\n" + HeightmapFields(33, 33, 1, 1000, 5, 10);
    // Zero scale, huge splat resolutions, patch arrays that do not fit.
    shared += "object 6 TerrainData\n  m_Name = \"ZeroScale\"\n" + HeightmapFields(33, 33, 1, 33 * 33, 5, 10, "{0, 1, 0}");
    shared += "  m_SplatDatabase.m_AlphamapResolution = 100000\n  m_SplatDatabase.m_BaseMapResolution = -7\n";
    shared += "  m_DetailDatabase.m_PatchCount = 3\n  m_DetailDatabase.m_Patches = [{bounds = {m_Center = {0, 0, 0}, "
              "m_Extent = {0, 0, 0}}, layerIndices = [0], numberOfObjects = [1]}]\n";
    Start(shared, console);
    console.Clear();
    std::map<std::string, TerrainData*> terrains = LoadTerrains();
    ASSERT_EQ(terrains.size(), 6u) << console.Text();

    TerrainData& sound = *terrains["Sound"];
    const Heightmap& heights = sound.GetHeightmap();
    EXPECT_EQ(heights.GetWidth(), 65);
    EXPECT_EQ(heights.GetLevels(), 2);
    EXPECT_EQ(heights.GetSize().x, 128.0f);
    EXPECT_EQ(heights.GetSize().z, 192.0f);
    EXPECT_EQ(heights.GetHeight(64, 64), 16383.0f * 50.0f / 32766.0f);
    // Checked for consistency: the instance with prototype 1 stays, clamped;
    // both instances naming 5 and the one naming -1 go, each index named once.
    sound.CheckConsistency();
    const std::vector<TreeInstance>& trees = sound.GetTreeDatabase().GetInstances();
    ASSERT_EQ(trees.size(), 1u);
    EXPECT_EQ(trees[0].position.x, 0.0f);
    EXPECT_EQ(trees[0].position.y, 1.0f);
    EXPECT_EQ(trees[0].position.z, 0.5f);
    EXPECT_EQ(trees[0].color.rgba, 4278255360u);
    EXPECT_EQ(trees[0].lightmapColor.rgba, 4294967295u);
    const std::string text = console.Text();
    const auto count = [&text](const std::string& needle) {
        size_t n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("Tree removed: invalid prototype index 5"), 1u) << text;
    EXPECT_EQ(count("Tree removed: invalid prototype index -1"), 1u) << text;
    EXPECT_LT(text.find("index -1"), text.find("index 5"));

    for (const char* name : { "WrongSide", "ShortTables", "TooManyLevels", "ShortHeights" })
    {
        const Heightmap& reset = terrains[name]->GetHeightmap();
        EXPECT_EQ(reset.GetWidth(), 33) << name;
        EXPECT_EQ(reset.GetHeight(), 33) << name;
        EXPECT_EQ(reset.GetLevels(), 1) << name;
        EXPECT_EQ(reset.GetHeightSamples().size(), 33u * 33u) << name;
        EXPECT_EQ(reset.GetPrecomputedError().size(), 5u) << name;
        EXPECT_EQ(reset.GetMinMaxPatchHeights().size(), 10u) << name;
    }
    EXPECT_GE(count("is reset to 33 x 33"), 4u) << text;

    // A zero scale makes the normalised coordinate NaN: no height, no crash.
    TerrainData& flat = *terrains["ZeroScale"];
    float out = -123.0f;
    ASSERT_NE(GetITerrainManager(), nullptr);
    EXPECT_FALSE(GetITerrainManager()->GetInterpolatedHeight(&flat, Vector3f::zero(), Vector3f(0, 0, 0), out));
    EXPECT_EQ(out, -123.0f);
    EXPECT_EQ(flat.GetSplatDatabase().GetAlphamapResolution(), 2048);
    EXPECT_EQ(flat.GetSplatDatabase().GetBaseMapResolution(), 16);
    EXPECT_TRUE(flat.GetDetailDatabase().GetPatches().empty());
    EXPECT_EQ(flat.GetDetailDatabase().GetPatchCount(), 0);
    // The base map was made at the repaired size and draws nothing odd.
    ASSERT_NE(flat.GetSplatDatabase().GetBasemap(), nullptr);
    EXPECT_EQ(flat.GetSplatDatabase().GetBasemap()->GetDataWidth(), 16);
}

TEST_F(TerrainDataTest, NavigationHeightsComeThroughTheInstalledManager)
{
    LogCapture console;
    // A 33 x 33 map rising along x: sample x has height x / 32 of 64 units.
    std::string heights = "[";
    for (int x = 0; x < 33; ++x)
        for (int y = 0; y < 33; ++y)
            heights += (x + y != 0 ? ", " : "") + std::to_string(int(std::lround(32766.0 * x / 32.0)));
    heights += "]";
    std::string shared = "object 1 TerrainData\n  m_Name = \"Ramp\"\n" + HeightmapFields(33, 33, 1, 33 * 33, 5, 10, "{4, 64, 4}");
    shared += "  m_Heightmap.m_Heights = " + heights + "\n";
    Start(shared, console);
    std::map<std::string, TerrainData*> terrains = LoadTerrains();
    ASSERT_EQ(terrains.count("Ramp"), 1u);
    ITerrainManager* manager = GetITerrainManager();
    ASSERT_NE(manager, nullptr);
    const Vector3f position(100.0f, 10.0f, -50.0f);
    const struct
    {
        Vector3f point;
        bool found;
        float height;
    } rows[] = {
        { Vector3f(100.0f, 0.0f, -50.0f), true, 10.0f },
        { Vector3f(164.0f, 0.0f, 0.0f), true, 10.0f + 32.0f },
        { Vector3f(228.0f, 0.0f, 78.0f), true, 10.0f + 64.0f },
        { Vector3f(99.0f, 0.0f, 0.0f), false, 0.0f },
        { Vector3f(150.0f, 0.0f, 78.5f), false, 0.0f },
    };
    for (const auto& row : rows)
    {
        float out = -1.0f;
        EXPECT_EQ(manager->GetInterpolatedHeight(terrains["Ramp"], position, row.point, out), row.found) << row.point.x;
        EXPECT_NEAR(out, row.found ? row.height : -1.0f, 1e-3f) << row.point.x;
    }
    float out = -1.0f;
    Object* material = &CreateGameObject("NotTerrain", "Transform", nullptr);
    EXPECT_FALSE(manager->GetInterpolatedHeight(material, position, Vector3f(150, 0, 0), out));
    EXPECT_FALSE(manager->GetInterpolatedHeight(nullptr, position, Vector3f(150, 0, 0), out));
}

// The bytes an object writes.
std::vector<uint8_t> StoredBytes(Object& object)
{
    BlockMemoryCacheWriter writer;
    BinaryWriteTransfer transfer(kNoTransferFlags);
    transfer.GetCursor().InitWrite(writer);
    object.VirtualTransferWrite(transfer);
    transfer.GetCursor().CompleteWriting();
    std::vector<uint8_t> out;
    writer.CopyTo(out);
    return out;
}

int32_t ReadInt(const std::vector<uint8_t>& bytes, size_t at)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

TEST_F(TerrainDataTest, OddHeightCountsArePaddedAndTreeColoursAreOneWord)
{
    LogCapture console;
    Start("", console);
    TerrainData* data = MakeTerrainData("Odd");
    ASSERT_NE(data, nullptr);
    TreeInstance tree;
    tree.color.rgba = 0x11223344u;
    tree.index = 0;
    data->GetTreeDatabase().GetInstances().push_back(tree);
    data->GetTreeDatabase().GetTreePrototypes().push_back(TreePrototype());
    const std::vector<uint8_t> bytes = StoredBytes(*data);
    // Name: 4 + 3 padded to 8. Splats: 4 + 4 + 4 + 4. Details up to the
    // trees: 5 counts and ints (20), tint 16, three floats 12.
    size_t at = 8 + 16 + 20 + 16 + 12;
    ASSERT_EQ(ReadInt(bytes, at), 1);  // one tree instance
    // position 12, two scales 8, then the colour as one word.
    EXPECT_EQ(uint32_t(ReadInt(bytes, at + 4 + 20)), 0x11223344u);
    at += 4 + 32;
    EXPECT_EQ(ReadInt(bytes, at), 1);  // one prototype of 12 bytes
    at += 4 + 12 + 4;                  // and an empty atlas list
    ASSERT_EQ(ReadInt(bytes, at), 33 * 33);
    // 1089 heights of 2 bytes end on a half word: two zero bytes follow,
    // then the five error entries.
    const size_t end = at + 4 + 2 * 33 * 33;
    EXPECT_EQ(bytes[end], 0);
    EXPECT_EQ(bytes[end + 1], 0);
    EXPECT_EQ(ReadInt(bytes, end + 2), 5);

    TypeTree root;
    GenerateTypeTree(*data, root, kNoTransferFlags);
    const TypeTree* colour = FindTypeTreeNodeByPath(root, "m_DetailDatabase.m_TreeInstances.Array.data.color");
    ASSERT_NE(colour, nullptr) << TypeTreeToString(root);
    EXPECT_EQ(std::string(colour->m_Type.c_str()), "ColorRGBA");
    ASSERT_EQ(colour->m_Children.size(), 1u);
    EXPECT_EQ(std::string(colour->m_Children.front().m_Name.c_str()), "rgba");
    const TypeTree* tint = FindTypeTreeNodeByPath(root, "m_DetailDatabase.WavingGrassTint");
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->m_Children.size(), 4u);
    DestroyObjectNow(data);
}

// What the users' cameras heard: the game object and the flags.
struct Heard
{
    int gameObject;
    int flags;
};
std::vector<Heard> g_Heard;

void RecordTerrainChanged(void* receiver, int, MessageData& data)
{
    g_Heard.push_back(Heard { static_cast<Component*>(receiver)->GetGameObject().GetInstanceID(), data.GetInt() });
}

void ListenWithCameras()
{
    GameObject::RegisterMessageHandler(ClassID::Camera, kOnTerrainChanged, &RecordTerrainChanged,
        kOnTerrainChanged.parameterClassID);
}

TEST_F(TerrainDataTest, UsersHearEveryChangeWithItsFlags)
{
    LogCapture console;
    Start("", console, &ListenWithCameras);
    TerrainData* data = MakeTerrainData("Heard");
    ASSERT_NE(data, nullptr);
    GameObject& a = CreateGameObject("A", "Transform", "Camera", nullptr);
    GameObject& b = CreateGameObject("B", "Transform", "Camera", nullptr);
    GameObject& deaf = CreateGameObject("Deaf", "Transform", nullptr);
    data->AddUser(&b);
    data->AddUser(&a);
    data->AddUser(&deaf);
    g_Heard.clear();
    const float value = 0.5f;
    data->GetHeightmap().SetHeights(1, 1, 1, 1, &value, false);
    data->GetHeightmap().SetHeights(1, 1, 1, 1, &value, true);
    ASSERT_EQ(g_Heard.size(), 4u);
    // In ascending instance-ID order, each change to every user that hears.
    const int first = std::min(a.GetInstanceID(), b.GetInstanceID());
    EXPECT_EQ(g_Heard[0].gameObject, first);
    EXPECT_EQ(g_Heard[0].flags, kTerrainHeightsChanged);
    EXPECT_EQ(g_Heard[2].flags, kTerrainHeightsChangedLODPending);
    // Every awake sends PrototypesChanged twice.
    g_Heard.clear();
    data->RemoveUser(&b);
    data->AwakeFromLoad(kAwakeCreatedFromCode);
    ASSERT_EQ(g_Heard.size(), 2u);
    EXPECT_EQ(g_Heard[0].flags, kTerrainPrototypesChanged);
    EXPECT_EQ(g_Heard[1].flags, kTerrainPrototypesChanged);
    // Destruction is announced to the users that are left.
    g_Heard.clear();
    DestroyObjectNow(data);
    ASSERT_EQ(g_Heard.size(), 1u);
    EXPECT_EQ(g_Heard[0].flags, kTerrainDataDestroyed);
    EXPECT_EQ(g_Heard[0].gameObject, a.GetInstanceID());
}

TEST_F(TerrainDataTest, UsersAreASetOfGameObjects)
{
    LogCapture console;
    Start("", console);
    TerrainData* data = MakeTerrainData("Users");
    ASSERT_NE(data, nullptr);
    GameObject& a = CreateGameObject("A", "Transform", nullptr);
    GameObject& b = CreateGameObject("B", "Transform", nullptr);
    data->AddUser(&a);
    data->AddUser(&a);
    data->AddUser(&b);
    EXPECT_EQ(data->GetUsers().size(), 2u);
    data->RemoveUser(nullptr);
    EXPECT_EQ(data->GetUsers().size(), 2u);
    EXPECT_TRUE(data->HasUser(&a));
    data->RemoveUser(&b);
    EXPECT_FALSE(data->HasUser(&b));
    DestroyObjectNow(data);
}

TEST_F(TerrainDataTest, TheLoadingThreadComputesTheBaseMapAndTheMainThreadRegistersIt)
{
    LogCapture console;
    // One layer without a texture over a 16-pixel alphamap, so the base map
    // has work to do on the loading thread.
    std::string shared = "object 1 TerrainData\n  m_Name = \"Threaded\"\n" + HeightmapFields(33, 33, 1, 33 * 33, 5, 10);
    shared += "  m_SplatDatabase.m_Splats = [{texture = null, normalMap = null, tileSize = {15, 15}, tileOffset = {0, 0}}]\n"
              "  m_SplatDatabase.m_AlphamapResolution = 16\n  m_SplatDatabase.m_BaseMapResolution = 16\n";
    Start(shared, console);
    std::vector<StoredObjectEntry> objects;
    ASSERT_TRUE(GetLoadingServices()->ListStoredObjects(m_App + "/Data/sharedassets0.assets", objects));
    ASSERT_EQ(objects.size(), 1u);
    const int id = objects[0].instanceID;
    int baseMapIDOnLoadingThread = -1;
    bool baseMapMade = false;
    std::thread loading([&] {
        Object* object = InstanceIDToObjectThreadSafe(id);
        if (object != nullptr)
        {
            Texture2D* basemap = static_cast<TerrainData*>(object)->GetSplatDatabase().GetBasemap();
            baseMapMade = basemap != nullptr;
            baseMapIDOnLoadingThread = basemap != nullptr ? basemap->GetInstanceID() : -1;
        }
        GetPersistentManager().AllowIntegrationAndWait();
    });
    const double deadline = GetTimeSinceStartup() + 10.0;
    while (InstanceIDToObjectLocked(id) == nullptr && GetTimeSinceStartup() < deadline)
    {
        GetPersistentManager().IntegrateAllThreadedObjects(0.01);
        Thread::Sleep(0.001);
    }
    loading.join();
    // Made there, but neither registered nor uploaded until the main thread
    // took the terrain.
    EXPECT_TRUE(baseMapMade);
    EXPECT_EQ(baseMapIDOnLoadingThread, 0);
    TerrainData* data = static_cast<TerrainData*>(InstanceIDToObjectLocked(id));
    ASSERT_NE(data, nullptr);
    Texture2D* basemap = data->GetSplatDatabase().GetBasemap();
    ASSERT_NE(basemap, nullptr);
    EXPECT_NE(basemap->GetInstanceID(), 0);
    EXPECT_EQ(basemap->GetHideFlags(), 13);
    EXPECT_EQ(basemap->GetDataWidth(), 16);
    EXPECT_FALSE(data->GetSplatDatabase().IsBasemapDirty());
    // The missing layer texture was reported and drawn as white.
    EXPECT_NE(console.Text().find("Terrain splat 0 is null."), std::string::npos) << console.Text();
}
}

namespace TerrainDataTests
{
// Damaged terrain data whose alphamap references lead nowhere gets alphamaps
// made in their place at load; those belong to the terrain and go with it,
// while an alphamap stored in the file stays with its file.
TEST_F(TerrainDataTest, AlphamapsMadeInPlaceOfMissingOnesGoWithTheTerrain)
{
    LogCapture console;
    const std::string layer = "{texture = null, normalMap = null, tileSize = {15, 15}, tileOffset = {0, 0}}";
    std::string shared = "external gone \"gone.assets\"\nobject 1 TerrainData\n  m_Name = \"Broken\"\n"
        + HeightmapFields(33, 33, 1, 33 * 33, 5, 10);
    // Five layers need two alphamaps: the first is stored, the second refers
    // into a file the player does not have.
    shared += "  m_SplatDatabase.m_Splats = " + Repeated(layer, 5) + "\n"
              "  m_SplatDatabase.m_AlphaTextures = [&2, &gone:5]\n"
              "  m_SplatDatabase.m_AlphamapResolution = 16\n  m_SplatDatabase.m_BaseMapResolution = 16\n"
              "object 2 Texture2D\n  m_Name = \"Stored alphamap\"\n"
              "  checker = {size = 16, cells = 1, colors = [255, 0, 0, 0, 255, 0, 0, 0]}\n";
    Start(shared, console);
    std::map<std::string, TerrainData*> terrains = LoadTerrains();
    ASSERT_EQ(terrains.count("Broken"), 1u) << console.Text();
    TerrainData* data = terrains["Broken"];
    const SplatDatabase& splats = data->GetSplatDatabase();
    ASSERT_EQ(splats.GetAlphaTextures().size(), 2u);
    Texture2D* stored = splats.GetAlphamapTexture(0);
    Texture2D* made = splats.GetAlphamapTexture(1);
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(stored->GetName(), "Stored alphamap");
    EXPECT_STREQ(made->GetName(), "SplatAlpha 1");
    const int storedID = stored->GetInstanceID(), madeID = made->GetInstanceID();
    DestroyObjectNow(data);
    EXPECT_EQ(InstanceIDToObjectLocked(madeID), nullptr);
    EXPECT_EQ(InstanceIDToObjectLocked(storedID), stored);
}
}
