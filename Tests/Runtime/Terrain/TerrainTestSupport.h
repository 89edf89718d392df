// Test support for terrains: a player started on a data folder whose shared
// assets the data build tool writes from a description, with the terrain
// data assets found by name, and helpers that write heightmap fields.
#pragma once

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainModule.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace TerrainTestSupport
{
const char* const kMainData = R"(
object 1 TimeManager
object 2 DelayedCallManager
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
)";

// "[a, b, ...]" of count copies of value.
inline std::string Repeated(const std::string& value, size_t count)
{
    std::string out = "[";
    for (size_t i = 0; i < count; ++i)
        out += (i != 0 ? ", " : "") + value;
    return out + "]";
}

// The heightmap fields of a map (heights all `height`), as description lines.
inline std::string HeightmapFields(int width, int height, int levels, size_t heights, size_t errors, size_t minMax,
    const std::string& scale = "{1, 1, 1}", int heightValue = 0)
{
    std::ostringstream out;
    out << "  m_Heightmap.m_Heights = " << Repeated(std::to_string(heightValue), heights) << "\n"
        << "  m_Heightmap.m_PrecomputedError = " << Repeated("0", errors) << "\n"
        << "  m_Heightmap.m_MinMaxPatchHeights = " << Repeated("0", minMax) << "\n"
        << "  m_Heightmap.m_Width = " << width << "\n"
        << "  m_Heightmap.m_Height = " << height << "\n"
        << "  m_Heightmap.m_Levels = " << levels << "\n"
        << "  m_Heightmap.m_Scale = " << scale << "\n";
    return out.str();
}

// A terrain data asset made as a script makes one: resolution 0 (33 x 33),
// then awoken as made from code.
inline TerrainData* MakeTerrainData(const char* name)
{
    Object* object = ProduceObject(TerrainData::kClassID, 0, kMemBaseObject, kCreateObjectDefault);
    if (object == nullptr)
        return nullptr;
    if (object->GetInstanceID() == 0)
        Object::AllocateAndAssignInstanceID(object);
    TerrainData* data = static_cast<TerrainData*>(object);
    data->Reset();
    data->SetName(name);
    data->GetHeightmap().SetResolution(0);
    data->AwakeFromLoad(kAwakeCreatedFromCode);
    return data;
}

class TerrainPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterLoadingModule();
        RegisterShaderModule();
        RegisterGraphicsModule();
        RegisterPhysicsModule();
        RegisterTerrainModule();
        m_App = ::testing::TempDir() + "terrain-" + std::to_string(getpid());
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

    void WriteDataFile(const std::string& name, const std::string& description)
    {
        const std::string text = m_App + "/" + name + ".txt";
        std::ofstream(text) << description;
        const std::string command =
            std::string(NUVRA_DATABUILD_PATH) + " " + text + " '" + m_App + "/Data/" + name + "' >" + m_App + "/databuild.log 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // beforeGraphics runs while message handlers may still be registered.
    void Start(const std::string& sharedAssets, LogCapture& console, void (*beforeGraphics)() = nullptr)
    {
        if (m_WithBuiltinResources)
        {
            std::ifstream resources(NUVRA_BUILTIN_RESOURCES, std::ios::binary);
            ASSERT_TRUE(resources.good()) << NUVRA_BUILTIN_RESOURCES;
            std::ofstream(m_App + "/Data/nuvra default resources", std::ios::binary) << resources.rdbuf();
        }
        WriteDataFile("mainData", kMainData);
        // An empty description keeps shared assets written by other means.
        if (!sharedAssets.empty() || !FileExists(m_App + "/Data/sharedassets0.assets"))
            WriteDataFile("sharedassets0.assets", sharedAssets);
        ASSERT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
        if (beforeGraphics != nullptr)
            beforeGraphics();
        ASSERT_TRUE(PlayerInitEngineGraphics()) << console.Text();
        LoadMainDataFiles();
    }

    // Every terrain data asset of the shared assets, loaded by reference.
    std::map<std::string, TerrainData*> LoadTerrains()
    {
        std::map<std::string, TerrainData*> terrains;
        std::vector<StoredObjectEntry> objects;
        EXPECT_TRUE(GetLoadingServices()->ListStoredObjects(m_App + "/Data/sharedassets0.assets", objects));
        for (const StoredObjectEntry& entry : objects)
        {
            Object* object = PPtr<Object>(entry.instanceID).Dereference();
            if (object != nullptr && object->IsDerivedFrom<TerrainData>())
                terrains[object->GetName()] = static_cast<TerrainData*>(object);
        }
        return terrains;
    }

    std::string m_App;
    // Whether the data folder gets the built-in resources (the terrain's
    // shaders among them).
    bool m_WithBuiltinResources = true;
};
}
