// The bundle's own data descriptions, built with the engine's classes as the
// player registers them and opened again by the engine's reader, so that a
// change to a class's stored form that breaks a description shows here.
#include <gtest/gtest.h>

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/GameObjects/TagManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Settings/BuildSettings.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Networking/NetworkingModule.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Loading/Resources/ResourceManager.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptFieldValues.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/MeshCollider.h"
#include "PlatformKit/Physics/PhysicsKit.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Navigation/NavigationModule.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace BundleDataTests
{
class BundleDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeRuntimeStatics();
        // The script host's, the shader, graphics, 3D and 2D physics,
        // networking and text modules' stored classes, as the player
        // registers them.
        RegisterMonoModule();
        RegisterShaderModule();
        RegisterGraphicsModule();
        RegisterPhysicsModule();
        RegisterPhysics2DModule();
        RegisterAudioModule();
        RegisterNetworkingModule();
        RegisterNavigationModule();
        RecordTextClasses();
        RegisterLoadingClasses();
        RegisterAllClasses();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        const char* source = std::getenv("NUVRA_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "run through ctest, which sets NUVRA_SOURCE_DIR";
        m_Descriptions = std::string(source) + "/Tools/DataBuild/Bundle/";
        m_Out = ::testing::TempDir() + "bundle-" + std::to_string(getpid());
    }
    void TearDown() override
    {
        std::remove(m_Out.c_str());
        CallCleanupClassCallbacks();
        CleanupRuntimeStatics();
    }

    // Builds the named description and opens the result.
    bool BuildAndOpen(const char* name, SerializedFile& file)
    {
        if (!BuildDataFile(m_Descriptions + name + ".txt", m_Out))
            return false;
        ResourceImage* images[SerializedFile::kResourceImageCount] = {};
        return file.InitializeRead(m_Out, images, SerializedFile::kFileBlockSize, 2, 0, 0);
    }

    std::string m_Descriptions;
    std::string m_Out;
};

TEST_F(BundleDataTest, MainDataHoldsTheGlobalManagersAndTheFirstScene)
{
    SerializedFile file;
    ASSERT_TRUE(BuildAndOpen("mainData", file));
    // The managers and the first scene (path IDs 1 to 17), the network
    // manager (18), the physics settings (19), then what the scene draws:
    // camera, light and cube with their components (20 to 31), the 2D
    // physics settings (36), the navigation layers (40), the master-server
    // interface (41) and the audio settings (99).
    const std::pair<int, int> expectedObjects[] = {{1, ClassID::TimeManager}, {2, ClassID::DelayedCallManager},
        {3, ClassID::GameObject}, {4, ClassID::Transform}, {5, ClassID::GameObject}, {6, ClassID::Transform},
        {7, ClassID::MonoManager}, {8, ClassID::MonoScript}, {9, ClassID::MonoBehaviour}, {10, ClassID::PlayerSettings},
        {11, ClassID::InputManager}, {12, ClassID::BuildSettings}, {13, ClassID::GraphicsSettings},
        {14, ClassID::QualitySettings}, {15, ClassID::TagManager}, {16, ClassID::ScriptMapper},
        {17, ClassID::ResourceManager}, {18, ClassID::NetworkManager}, {19, ClassID::PhysicsManager}, {20, ClassID::GameObject}, {21, ClassID::Transform}, {22, ClassID::Camera}, {23, ClassID::GameObject},
        {24, ClassID::Transform}, {25, ClassID::Light}, {26, ClassID::GameObject}, {27, ClassID::Transform},
        {28, ClassID::MeshFilter}, {29, ClassID::MeshRenderer}, {30, ClassID::MonoScript}, {31, ClassID::MonoBehaviour},
        {32, ClassID::MonoScript}, {33, ClassID::MonoBehaviour}, {34, ClassID::GameObject}, {35, ClassID::Transform},
        {36, ClassID::Physics2DSettings}, {40, ClassID::NavMeshLayers}, {41, ClassID::MasterServerInterface},
        {99, ClassID::AudioManager}};
    ASSERT_EQ(file.GetObjectTable().size(), std::size(expectedObjects));
    for (size_t i = 0; i < std::size(expectedObjects); ++i)
    {
        const ObjectTableEntry& entry = file.GetObjectTable()[i];
        EXPECT_EQ(entry.pathID, expectedObjects[i].first);
        EXPECT_EQ(entry.classID, expectedObjects[i].second);
    }

    // Every object reads back with exactly its stored bytes.
    for (const auto& [pathID, classID] : expectedObjects)
    {
        Object* slot = nullptr;
        EXPECT_TRUE(file.ReadObject(pathID, 100 + 2 * pathID, kCreateObjectDefault, true, slot)) << pathID;
        ASSERT_NE(slot, nullptr);
        if (pathID == 5)
        {
            EXPECT_STREQ(slot->GetName(), "Child");
        }
        if (pathID == 6)
        {
            EXPECT_EQ(static_cast<Transform*>(slot)->GetLocalPosition().y, 1.0f);
        }
        // The script host: the engine assembly first, the sample scripts'
        // assembly among the script assemblies, and the script asset naming
        // the sample's class in it.
        if (pathID == 7)
        {
            const std::vector<std::string> expected = {"NuvraEngine.dll", "NuvraEngine.UI.dll", "SampleScripts.dll"};
            EXPECT_EQ(static_cast<MonoManager*>(slot)->GetAssemblyNames(), expected);
        }
        if (pathID == 8)
        {
            MonoScript* script = static_cast<MonoScript*>(slot);
            EXPECT_EQ(script->GetScriptFullClassName(), "NuvraSample.SampleMover");
            EXPECT_EQ(script->GetAssemblyName(), "SampleScripts.dll");
        }
        // The build lists the start scene and a second level.
        if (pathID == 12)
        {
            BuildSettings* build = static_cast<BuildSettings*>(slot);
            build->AwakeFromLoad(kAwakeLoadedFromFile);
            EXPECT_EQ(build->GetLevelCount(), 2);
            EXPECT_EQ(build->GetLevelName(1), "Second");
            EXPECT_EQ(build->GetLevelDataFileName(1), "level0");
            EXPECT_EQ(build->GetVersion(), "4.6.1f1");
        }
        // The drawn scene's camera and light keep their stored settings.
        if (pathID == 22)
        {
            const Camera* camera = static_cast<Camera*>(slot);
            EXPECT_EQ(camera->GetClearFlags(), 2);
            EXPECT_FLOAT_EQ(camera->GetBackgroundColor().b, 0.47f);
            EXPECT_FLOAT_EQ(camera->GetFar(), 1000.0f);
        }
        if (pathID == 25)
        {
            const Light* light = static_cast<Light*>(slot);
            EXPECT_EQ(light->GetType(), kLightDirectional);
            EXPECT_FLOAT_EQ(light->GetIntensity(), 0.8f);
            EXPECT_FLOAT_EQ(light->GetColor().z, 0.9f);
            EXPECT_EQ(light->GetCullingMask(), ~0u);
        }
        // Scripts may load the shared checker texture by its path.
        if (pathID == 17)
        {
            ResourceManager* resources = static_cast<ResourceManager*>(slot);
            const ResourceManager::Range range = resources->GetPathRange("Textures/Checker");
            ASSERT_NE(range.first, range.second);
            ASSERT_EQ(resources->GetDependentAssets().size(), 1u);
        }
        if (pathID == 15)
        {
            EXPECT_EQ(StringToTag("Pickup"), 20001);
            EXPECT_EQ(StringToLayer("Effects"), 9);
        }
        DestroyObjectLocked(slot);
    }
}

TEST_F(BundleDataTest, SharedAssetsOfTheFirstSceneCarryTheSampleTexture)
{
    SerializedFile file;
    ASSERT_TRUE(BuildAndOpen("sharedassets0.assets", file));
    // The sample checker, then the cube's mesh, shader, texture and material,
    // then the two test skies' shaders and materials.
    const int expectedClasses[] = {ClassID::Texture2D, ClassID::Mesh, ClassID::Shader, ClassID::Texture2D,
        ClassID::Material, ClassID::Shader, ClassID::Material, ClassID::Shader, ClassID::Material};
    ASSERT_EQ(file.GetObjectTable().size(), std::size(expectedClasses));
    for (size_t i = 0; i < std::size(expectedClasses); ++i)
        EXPECT_EQ(file.GetObjectTable()[i].classID, expectedClasses[i]);
    Object* slot = nullptr;
    ASSERT_TRUE(file.ReadObject(1, 101, kCreateObjectDefault, true, slot));
    ASSERT_NE(slot, nullptr);
    Texture2D* texture = static_cast<Texture2D*>(slot);
    EXPECT_STREQ(texture->GetName(), "Checker");
    EXPECT_EQ(texture->GetDataWidth(), 8);
    EXPECT_EQ(texture->GetTextureFormat(), kTextureFormatRGB24);
    // The PNG's top row is the texture's last memory row; its first texel
    // is a light square.
    const uint8_t* top = texture->GetRawImageData() + 7 * 8 * 3;
    EXPECT_EQ(std::vector<uint8_t>(top, top + 3), (std::vector<uint8_t>{230, 200, 60}));
    DestroyObjectLocked(slot);
}

// The data folder as the player sees it, through the loading services: the
// scene's stored references resolve to the loaded objects.
class BundleLoadingTest : public BundleDataTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BundleDataTest::SetUp());
        RegisterLoadingModule();
        GetLoadingServices()->CreatePersistentManager();
        m_Folder = m_Out + "-data";
        ASSERT_TRUE(CreateDirectory(m_Folder));
        ASSERT_TRUE(BuildDataFile(m_Descriptions + "mainData.txt", m_Folder + "/mainData"));
        SetCurrentDirectoryPath(m_Folder);
    }
    void TearDown() override
    {
        for (Object* object : m_Loaded)
            if (object != nullptr)
                DestroyObjectLocked(object);
        GetLoadingServices()->DestroyPersistentManager();
        UnregisterLoadingModule();
        ClearCurrentDirectoryPath();
        DeleteRecursive(m_Folder);
        BundleDataTest::TearDown();
    }

    // Writes `text` as the description of the data file `name` in the
    // folder, builds it and lists its `count` stored objects.
    void BuildStored(const std::string& name, const std::string& text, size_t count, std::vector<StoredObjectEntry>& stored)
    {
        const std::string description = m_Folder + "/" + name + ".txt";
        ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), description));
        ASSERT_TRUE(BuildDataFile(description, m_Folder + "/" + name));
        ASSERT_TRUE(GetLoadingServices()->ListStoredObjects(name, stored));
        ASSERT_EQ(stored.size(), count);
    }
    // Reads each stored object on first use, in file order, as the engine
    // dereferences one; the test's tear-down destroys them.
    void ReadOnFirstUse(const std::vector<StoredObjectEntry>& stored)
    {
        for (const StoredObjectEntry& entry : stored)
        {
            Object* object = InstanceIDToObjectThreadSafe(entry.instanceID);
            ASSERT_NE(object, nullptr) << entry.classID;
            m_Loaded.push_back(object);
        }
    }

    std::string m_Folder;
    std::vector<Object*> m_Loaded;
};

TEST_F(BundleLoadingTest, MainDataLoadsWithItsSceneLinked)
{
    std::vector<StoredObjectEntry> stored;
    ASSERT_TRUE(GetLoadingServices()->ListStoredObjects("mainData", stored));
    // The managers and the scene's root and child (16), then the camera,
    // light and cube with their components (12), then the level-loading
    // script with its component and the kept object (4), the resource
    // catalogue, the 3D and 2D physics settings, the network manager, the
    // navigation layers, the audio settings and the master server interface.
    ASSERT_EQ(stored.size(), 39u);
    // Dereferenced as the engine does: the registry first, then the file
    // (objects that an earlier object's awake already resolved are not read twice).
    // The runtime manager is left out: its awake loads the assemblies into
    // the managed runtime, which this test does not start.
    for (const StoredObjectEntry& entry : stored)
    {
        if (entry.classID == ClassID::MonoManager)
        {
            m_Loaded.push_back(nullptr);
            continue;
        }
        Object* object = InstanceIDToObjectThreadSafe(entry.instanceID);
        ASSERT_NE(object, nullptr) << entry.classID;
        EXPECT_EQ(object->GetClassID(), entry.classID);
        m_Loaded.push_back(object);
    }
    GameObject* root = static_cast<GameObject*>(m_Loaded[2]);
    Transform* rootTransform = static_cast<Transform*>(m_Loaded[3]);
    GameObject* child = static_cast<GameObject*>(m_Loaded[4]);
    Transform* childTransform = static_cast<Transform*>(m_Loaded[5]);
    MonoScript* script = static_cast<MonoScript*>(m_Loaded[7]);
    MonoBehaviour* mover = static_cast<MonoBehaviour*>(m_Loaded[8]);
    EXPECT_STREQ(root->GetName(), "Root");
    // The transform, the mover and the level-loading script.
    ASSERT_EQ(root->GetComponentCount(), 3);
    EXPECT_EQ(root->GetComponentPtrAtIndex(0), rootTransform);
    EXPECT_EQ(root->GetComponentPtrAtIndex(1), mover);
    EXPECT_EQ(mover->GetGameObjectPtr(), root);
    EXPECT_EQ(mover->GetScript().GetInstanceID(), script->GetInstanceID());
    EXPECT_EQ(rootTransform->GetGameObjectPtr(), root);
    EXPECT_EQ(childTransform->GetGameObjectPtr(), child);
    EXPECT_EQ(childTransform->GetParent(), rootTransform);
    ASSERT_EQ(rootTransform->GetChildrenCount(), 1);
    EXPECT_EQ(rootTransform->GetChild(0), childTransform);
    EXPECT_EQ(rootTransform->GetParent(), nullptr);
}
}

namespace BundleDataTests
{
// Loading the first level makes its objects scene objects: a game object
// still marked as stored in a file never counts as active, and its
// behaviours would never run.
TEST_F(BundleLoadingTest, FirstLevelLoadsAsActiveSceneObjects)
{
    const std::string text = "object 1 GameObject\n"
                             "  m_Component = [{4, &2}]\n"
                             "  m_Name = \"Root\"\n"
                             "  m_IsActive = true\n"
                             "object 2 Transform\n"
                             "  m_GameObject = &1\n"
                             "  m_LocalRotation = {0, 0, 0, 1}\n"
                             "  m_LocalScale = {1, 1, 1}\n"
                             "  m_Children = [&4]\n"
                             "object 3 GameObject\n"
                             "  m_Component = [{4, &4}]\n"
                             "  m_Name = \"Child\"\n"
                             "  m_IsActive = true\n"
                             "object 4 Transform\n"
                             "  m_GameObject = &3\n"
                             "  m_LocalRotation = {0, 0, 0, 1}\n"
                             "  m_LocalScale = {1, 1, 1}\n"
                             "  m_Father = &2\n";
    std::vector<StoredObjectEntry> stored;
    ASSERT_NO_FATAL_FAILURE(BuildStored("level", text, 4, stored));

    GetLoadingServices()->LoadMainDataLevel("level", "sharedassets0.assets");
    for (const StoredObjectEntry& entry : stored)
    {
        Object* object = InstanceIDToObjectLocked(entry.instanceID);
        ASSERT_NE(object, nullptr) << entry.classID;
        EXPECT_FALSE(object->IsPersistent()) << entry.classID;
        m_Loaded.push_back(object);
    }
    EXPECT_TRUE(static_cast<GameObject*>(m_Loaded[0])->IsActive());
    EXPECT_TRUE(static_cast<GameObject*>(m_Loaded[2])->IsActive());
    EXPECT_EQ(static_cast<Transform*>(m_Loaded[3])->GetParent(), m_Loaded[1]);
}
}

namespace BundleDataTests
{
// Objects read one by one on first use are repaired as they are read: a
// component entry that names its script component as a Transform is never
// used to cast it, even by the awake steps that run while the game object's
// own repair is still resolving its list.
TEST_F(BundleLoadingTest, ObjectsReadOnFirstUseNeverHandOutAComponentAsTheWrongClass)
{
    const std::string text = "object 1 GameObject\n"
                             "  m_Component = [{4, &3}, {4, &2}]\n"
                             "  m_Name = \"Root\"\n"
                             "  m_IsActive = true\n"
                             "object 2 Transform\n"
                             "  m_GameObject = &1\n"
                             "  m_LocalRotation = {0, 0, 0, 1}\n"
                             "  m_LocalScale = {1, 1, 1}\n"
                             "object 3 MonoBehaviour\n"
                             "  m_GameObject = &1\n"
                             "  m_Enabled = true\n";
    std::vector<StoredObjectEntry> stored;
    ASSERT_NO_FATAL_FAILURE(BuildStored("asset", text, 3, stored));

    LogCapture log;
    // The game object first: resolving its first entry reads the script
    // component, which awakes and asks for its game object's transform
    // while that game object's list is still unrepaired. (A cast of the
    // script component to a Transform there shows under the sanitizers.)
    ASSERT_NO_FATAL_FAILURE(ReadOnFirstUse(stored));
    auto* root = static_cast<GameObject*>(m_Loaded[0]);
    auto* transform = static_cast<Transform*>(m_Loaded[1]);
    auto* behaviour = static_cast<Component*>(m_Loaded[2]);
    EXPECT_TRUE(log.Contains("Component (Transform) refers to an object of class MonoBehaviour! Removing it!")) << log.Text();
    EXPECT_EQ(root->GetTransformComponent(), transform);
    EXPECT_EQ(root->QueryComponentOfExactClass(ClassID::MonoBehaviour), behaviour);
    EXPECT_EQ(behaviour->GetGameObjectPtr(), root);
    for (int i = 0; i < root->GetComponentCount(); ++i)
    {
        Component* component = root->GetComponentPtrAtIndex(i);
        ASSERT_NE(component, nullptr) << i;
        EXPECT_EQ(component->GetClassID(), root->GetComponentClassIDAtIndex(i)) << i;
    }
}
}

namespace BundleDataTests
{
// A read on first use may grow the very list whose entry is being resolved:
// the game object's repair resolves its transform, whose repair reads its
// child, whose own repair lists that child on the same game object. The
// entry's pointer is kept in the list as it is after the nested reads, not
// written into storage the list has since given up.
TEST_F(BundleLoadingTest, NestedReadsThatGrowAComponentListBeingResolvedKeepItSound)
{
    const std::string text = "object 1 GameObject\n"
                             "  m_Component = [{4, &2}]\n"
                             "  m_Name = \"Holder\"\n"
                             "  m_IsActive = true\n"
                             "object 2 Transform\n"
                             "  m_GameObject = &1\n"
                             "  m_LocalRotation = {0, 0, 0, 1}\n"
                             "  m_LocalScale = {1, 1, 1}\n"
                             "  m_Children = [&3]\n"
                             "object 3 Transform\n"
                             "  m_GameObject = &1\n"
                             "  m_LocalRotation = {0, 0, 0, 1}\n"
                             "  m_LocalScale = {1, 1, 1}\n"
                             "  m_Father = &2\n";
    std::vector<StoredObjectEntry> stored;
    ASSERT_NO_FATAL_FAILURE(BuildStored("nested", text, 3, stored));

    LogCapture log;
    ASSERT_NO_FATAL_FAILURE(ReadOnFirstUse(stored));
    auto* holder = static_cast<GameObject*>(m_Loaded[0]);
    auto* parent = static_cast<Transform*>(m_Loaded[1]);
    auto* child = static_cast<Transform*>(m_Loaded[2]);
    EXPECT_TRUE(log.Contains("CheckConsistency: GameObject does not reference component Transform. Fixing.")) << log.Text();
    // Stored data keeps both transforms (no merge in a file's assets).
    ASSERT_EQ(holder->GetComponentCount(), 2);
    EXPECT_EQ(holder->GetComponentPtrAtIndex(0), parent);
    EXPECT_EQ(holder->GetComponentPtrAtIndex(1), child);
    EXPECT_EQ(child->GetParent(), parent);
    ASSERT_EQ(parent->GetChildrenCount(), 1);
    EXPECT_EQ(parent->GetChild(0), child);
}
}

namespace BundleDataTests
{
// Stored data may give a game object two transforms (stored assets keep
// both). Destroying that game object frees both; a game object that hangs
// below the second one is left without a parent, not with a link to the
// freed transform.
TEST_F(BundleLoadingTest, DestroyingAGameObjectWithTwoTransformsLeavesNoLinkToEither)
{
    const std::string text = "object 1 GameObject\n"
                             "  m_Component = [{4, &2}, {4, &3}]\n"
                             "  m_Name = \"Twice\"\n"
                             "  m_IsActive = true\n"
                             "object 2 Transform\n"
                             "  m_GameObject = &1\n"
                             "  m_LocalRotation = {0, 0, 0, 1}\n"
                             "  m_LocalScale = {1, 1, 1}\n"
                             "object 3 Transform\n"
                             "  m_GameObject = &1\n"
                             "  m_LocalRotation = {0, 0, 0, 1}\n"
                             "  m_LocalScale = {1, 1, 1}\n"
                             "  m_Children = [&5]\n"
                             "object 4 GameObject\n"
                             "  m_Component = [{4, &5}]\n"
                             "  m_Name = \"Below\"\n"
                             "  m_IsActive = true\n"
                             "object 5 Transform\n"
                             "  m_GameObject = &4\n"
                             "  m_LocalRotation = {0, 0, 0, 1}\n"
                             "  m_LocalScale = {1, 1, 1}\n"
                             "  m_Father = &3\n";
    std::vector<StoredObjectEntry> stored;
    ASSERT_NO_FATAL_FAILURE(BuildStored("twice", text, 5, stored));
    ASSERT_NO_FATAL_FAILURE(ReadOnFirstUse(stored));
    auto* twice = static_cast<GameObject*>(m_Loaded[0]);
    auto* below = static_cast<Transform*>(m_Loaded[4]);
    ASSERT_EQ(twice->GetComponentCount(), 2);
    ASSERT_EQ(below->GetParent(), m_Loaded[2]);

    DestroyObjectChecked(twice);
    for (int index : {0, 1, 2})
    {
        EXPECT_EQ(InstanceIDToObjectLocked(stored[index].instanceID), nullptr) << index;
        m_Loaded[index] = nullptr;
    }
    EXPECT_EQ(below->GetParent(), nullptr);
    // The game object below is destroyed on its own without touching them.
    DestroyObjectChecked(static_cast<GameObject*>(m_Loaded[3]));
    m_Loaded[3] = nullptr;
    m_Loaded[4] = nullptr;
}
}

namespace BundleDataTests
{
// Script fields told to the data build follow the component's own fields in
// the script host's stream forms, checked against hand-made bytes; fields of
// an unknown type or on another class are refused with their line.
TEST_F(BundleDataTest, ScriptFieldsFollowTheComponentsOwnFieldsInTheirStreamForms)
{
    const char* const text =
        "object 2 GameObject\n"
        "object 9 MonoBehaviour\n"
        "  m_Enabled = true\n"
        "  script bool flag = 1\n"
        "  script int count = -2\n"
        "  script string label = \"ab\"\n"
        "  script Vector3 offset = {1, 2, 3}\n"
        "  script ref GameObject target = &2\n"
        "  script bool[] bits = [1, 0, 1]\n"
        "  script string[] names = [\"x\"]\n";
    DataDescription description;
    ASSERT_TRUE(ParseDataDescription(text, "scripts.txt", description));
    SerializedFileWriter writer;
    ASSERT_TRUE(ApplyDataDescription(description, writer));
    ASSERT_EQ(writer.GetObjects().size(), 2u);
    const std::vector<uint8_t>& data = writer.GetObjects()[1].data;
    const uint8_t expectedScriptFields[] = {
        0x01, 0x00, 0x00, 0x00,                          // flag, padding
        0xFE, 0xFF, 0xFF, 0xFF,                          // count -2
        0x02, 0x00, 0x00, 0x00, 'a', 'b', 0x00, 0x00,    // label, padding
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40,  // offset
        0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  // target {0, 2}
        0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,  // bits, one padding after the list
        0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 'x', 0x00, 0x00, 0x00,  // names
    };
    // The component's own 24 bytes come first.
    ASSERT_EQ(data.size(), 24 + sizeof(expectedScriptFields));
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 24, data.end()),
        std::vector<uint8_t>(std::begin(expectedScriptFields), std::end(expectedScriptFields)));

    for (const char* refused : { "object 1 MonoBehaviour\n  script long big = 1\n",
             "object 1 GameObject\n  script int count = 1\n", "object 1 MonoBehaviour\n  script int count = \"x\"\n" })
    {
        DataDescription bad;
        SerializedFileWriter badWriter;
        LogCapture log;
        EXPECT_FALSE(ParseDataDescription(refused, "bad.txt", bad) && ApplyDataDescription(bad, badWriter)) << refused;
        EXPECT_TRUE(log.Contains("bad.txt:2: ")) << log.Text();
    }
}
}

namespace BundleDataTests
{
// Engine value wrappers told to the data build are stored in their values'
// own forms: an offset's four ints, a curve's keys and wrap modes.
TEST_F(BundleDataTest, WrapperScriptFieldsAreStoredInTheirValuesForms)
{
    // The data build registers the GUI module, which brings the offsets.
    RegisterTextModule();
    const char* const text =
        "object 9 MonoBehaviour\n"
        "  m_Enabled = true\n"
        "  script RectOffset offset = {1, 2, 3, -4}\n"
        "  script AnimationCurve curve = {[{0, 1, 0.5, 0.25}], 1, 2}\n"
        "  script RectOffset[] offsets = [{5, 6, 7, 8}]\n";
    DataDescription description;
    ASSERT_TRUE(ParseDataDescription(text, "wrappers.txt", description));
    SerializedFileWriter writer;
    ASSERT_TRUE(ApplyDataDescription(description, writer));
    const std::vector<uint8_t>& data = writer.GetObjects()[0].data;
    std::vector<int32_t> expected = { 1, 2, 3, -4, 1 };
    for (float value : { 0.0f, 1.0f, 0.5f, 0.25f })
    {
        int32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        expected.push_back(bits);
    }
    for (int32_t value : { 1, 2, 1, 5, 6, 7, 8 })
        expected.push_back(value);
    ASSERT_EQ(data.size(), 24 + expected.size() * 4);
    std::vector<int32_t> stored(expected.size());
    std::memcpy(stored.data(), data.data() + 24, stored.size() * 4);
    EXPECT_EQ(stored, expected);

    // Without the module that lays a style out, a style field is refused
    // with its line, not written without a layout.
    const ScriptFieldValueOps* styleOps = GetScriptFieldValueOps(kScriptFieldGUIStyle);
    SetScriptFieldValueOps(kScriptFieldGUIStyle, nullptr);
    DataDescription unlaid;
    SerializedFileWriter unlaidWriter;
    LogCapture log;
    const bool built = ParseDataDescription("object 9 MonoBehaviour\n  script GUIStyle box = {}\n", "unlaid.txt", unlaid) &&
        ApplyDataDescription(unlaid, unlaidWriter);
    SetScriptFieldValueOps(kScriptFieldGUIStyle, styleOps);
    EXPECT_FALSE(built);
    EXPECT_TRUE(log.Contains("unlaid.txt:2: ")) << log.Text();
}
}

namespace BundleDataTests
{
// A skin is written only when every picture its styles show is a picture of
// its own file that the art tool drew (listed in the sheet's manifest beside
// the description); a style's font is no picture.
TEST_F(BundleDataTest, ASkinWhosePicturesTheArtToolDidNotDrawIsNotWritten)
{
    RegisterTextModule();
    const std::string folder = m_Out + "-skin";
    ASSERT_TRUE(CreateDirectory(folder));
    // The art tool draws the sheet "Skin" with one picture; a second PNG put
    // beside it by hand is drawn by no recipe.
    const std::string recipes = "size 64\npadding 0\nbox 8x8 frame color=#404040 edge=#808080 width=1\n";
    ASSERT_TRUE(WriteBytesToFile(recipes.data(), recipes.size(), folder + "/Skin.textures"));
    const std::string draw = std::string(NUVRA_ARTGEN_PATH) + " " + folder + "/Skin.textures " + NUVRA_ART_FONT + " " +
        folder + " > /dev/null";
    ASSERT_EQ(std::system(draw.c_str()), 0);
    ASSERT_EQ(std::system(("cp " + folder + "/Skin/box.png " + folder + "/Skin/stray.png").c_str()), 0);
    const std::string head =
        "object 1 MonoScript\n  m_Name = \"GUISkin\"\n  m_ClassName = \"GUISkin\"\n  m_Namespace = \"NuvraEngine\"\n"
        "  m_AssemblyName = \"NuvraEngine.dll\"\n"
        "object 2 Texture2D\n  m_Name = \"box\"\n  png = \"Skin/box.png\"\n"
        "object 3 Texture2D\n  m_Name = \"flat\"\n  checker = {size = 8, cells = 1, colors = [1, 2, 3, 255, 1, 2, 3, 255]}\n"
        "object 4 Texture2D\n  m_Name = \"stray\"\n  png = \"Skin/stray.png\"\n"
        "object 5 Material\n  m_Name = \"not a picture\"\n"
        "object 10 MonoBehaviour\n  m_Enabled = true\n  m_Script = &1\n";
    struct Case
    {
        const char* field;
        const char* fault;  // empty: no fault
    };
    const Case cases[] = {
        { "script GUIStyle m_box = {m_Name = \"box\", m_Normal = {m_Background = &2}, m_Hover = {m_Background = &0}, "
          "m_Font = &5}", "" },
        { "script GUIStyle m_box = {m_Name = \"box\", m_Normal = {m_Background = &3}}",
          "skin.txt:20: the skin's field 'm_box' shows the picture &3, which the art tool does not draw" },
        { "script GUIStyle m_box = {m_Name = \"box\", m_Hover = {m_Background = &4}}",
          "skin.txt:20: the skin's field 'm_box' shows the picture &4 (\"Skin/stray.png\"), which no recipe of the "
          "sheet 'Skin' draws" },
        { "script GUIStyle[] m_CustomStyles = [{m_Name = \"a\", m_Active = {m_Background = &5}}]",
          "skin.txt:20: the skin's field 'm_CustomStyles' shows &5, which is no picture of this file" },
        { "script GUIStyle m_box = {m_Name = \"box\", m_Normal = {m_Background = &99}}",
          "skin.txt:20: the skin's field 'm_box' shows &99, which is no picture of this file" },
    };
    for (const Case& c : cases)
    {
        const std::string text = head + "  " + c.field + "\n";
        const std::string description = folder + "/skin.txt";
        ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), description));
        LogCapture log;
        const bool written = BuildDataFile(description, folder + "/skin");
        if (*c.fault == '\0')
        {
            EXPECT_TRUE(written) << c.field << "\n" << log.Text();
            continue;
        }
        EXPECT_FALSE(written) << c.field;
        EXPECT_TRUE(log.Contains(c.fault)) << c.field << "\n" << log.Text();
    }
    DeleteRecursive(folder);
}
}

namespace BundleDataTests
{
// The build's own built-in resource file holds the primitive meshes at the
// local identifiers the built-in table gives them, and every primitive made
// from code draws its mesh: the filter holds it and the renderer uses it.
TEST_F(BundleLoadingTest, BuiltinResourcesFileGivesEveryPrimitiveItsMesh)
{
    ASSERT_TRUE(CreateDirectory(m_Folder + "/Library"));
    // The built-in skin's styles are laid out by the GUI module, which the
    // data build registers.
    RegisterTextModule();
    // The staged description reads the built-in font from beside it.
    ASSERT_TRUE(BuildDataFile(std::string(NUVRA_BUILTIN_STAGE) + "/nuvra default resources.txt",
        m_Folder + "/Library/nuvra default resources"));
    GetBuiltinResourceManager().InitializeDefaultResources();
    // The light volumes are found by their table names: the icosahedron and
    // icosphere round the origin, the pyramid from its apex to z = 1.
    for (const char* volume : {"icosahedron.fbx", "icosphere.fbx", "pyramid.fbx"})
    {
        auto* mesh = dynamic_cast<Mesh*>(GetBuiltinResourceManager().GetResource(ClassID::Mesh, volume));
        ASSERT_NE(mesh, nullptr) << volume;
        EXPECT_GT(mesh->GetVertexCount(), 3u) << volume;
        const bool pyramid = std::string(volume) == "pyramid.fbx";
        EXPECT_NEAR(mesh->GetLocalAABB().center.z, pyramid ? 0.5f : 0.0f, 1e-4f) << volume;
    }
    struct Case
    {
        int type;
        const char* name;
        const char* meshName;
        Vector3f extent;    // half the size of the mesh's bounds
        // The collider between the filter and the renderer, fitting the
        // mesh.
        int colliderClass;
        float radius;
        float height;
    };
    const Case cases[] = {
        { 0, "Sphere", "Sphere", Vector3f(0.5f, 0.5f, 0.5f), ClassID::SphereCollider, 0.5f, 0 },
        { 1, "Capsule", "Capsule", Vector3f(0.5f, 1.0f, 0.5f), ClassID::CapsuleCollider, 0.5f, 2 },
        { 2, "Cylinder", "Cylinder", Vector3f(0.5f, 1.0f, 0.5f), ClassID::CapsuleCollider, 0.5f, 2 },
        { 3, "Cube", "Cube", Vector3f(0.5f, 0.5f, 0.5f), ClassID::BoxCollider, 0, 0 },
        { 4, "Plane", "Plane", Vector3f(5.0f, 0.0f, 5.0f), ClassID::MeshCollider, 0, 0 },
        { 5, "Quad", "Quad", Vector3f(0.5f, 0.5f, 0.0f), ClassID::MeshCollider, 0, 0 },
    };
    SetRenderingServices(&GetGraphicsRenderingServices());
    for (const Case& c : cases)
    {
        GameObject* primitive = CreatePrimitive(c.type);
        ASSERT_NE(primitive, nullptr) << c.name;
        EXPECT_STREQ(primitive->GetName(), c.name);
        auto* filter = static_cast<MeshFilter*>(primitive->QueryComponentOfExactClass(ClassID::MeshFilter));
        auto* renderer = static_cast<MeshRenderer*>(primitive->QueryComponentOfExactClass(ClassID::MeshRenderer));
        ASSERT_NE(filter, nullptr) << c.name;
        ASSERT_NE(renderer, nullptr) << c.name;
        Mesh* mesh = filter->GetSharedMesh().Dereference();
        ASSERT_NE(mesh, nullptr) << c.name;
        EXPECT_STREQ(mesh->GetName(), c.meshName);
        EXPECT_GT(mesh->GetVertexCount(), 3u) << c.name;
        EXPECT_EQ(renderer->GetSharedMesh().Dereference(), mesh) << c.name;
        const Vector3f extent = mesh->GetLocalAABB().extent;
        EXPECT_NEAR(extent.x, c.extent.x, 1e-4f) << c.name;
        EXPECT_NEAR(extent.y, c.extent.y, 1e-4f) << c.name;
        EXPECT_NEAR(extent.z, c.extent.z, 1e-4f) << c.name;
        std::vector<int> order;
        for (int i = 0; i < primitive->GetComponentCount(); ++i)
            order.push_back(primitive->GetComponentAtIndex(i).GetClassID());
        std::vector<int> expected = { ClassID::Transform, ClassID::MeshFilter, ClassID::MeshRenderer };
        if (c.colliderClass != 0)
            expected.insert(expected.begin() + 2, c.colliderClass);
        EXPECT_EQ(order, expected) << c.name;
        if (auto* box = static_cast<BoxCollider*>(primitive->QueryComponentOfExactClass(ClassID::BoxCollider)))
        {
            EXPECT_EQ(box->GetSize(), mesh->GetLocalAABB().extent * 2.0f) << c.name;
            EXPECT_EQ(box->GetCenter(), mesh->GetLocalAABB().center) << c.name;
        }
        if (auto* meshCollider = static_cast<MeshCollider*>(primitive->QueryComponentOfExactClass(ClassID::MeshCollider)))
        {
            // Picked up from the filter, as triangles.
            EXPECT_EQ(meshCollider->GetSharedMesh(), mesh) << c.name;
            EXPECT_FALSE(meshCollider->GetConvex()) << c.name;
            ASSERT_NE(meshCollider->GetShape(), nullptr) << c.name;
            EXPECT_EQ(meshCollider->GetShape()->getType(), NX_SHAPE_MESH) << c.name;
        }
        if (auto* sphere = static_cast<SphereCollider*>(primitive->QueryComponentOfExactClass(ClassID::SphereCollider)))
            EXPECT_FLOAT_EQ(sphere->GetRadius(), c.radius) << c.name;
        if (auto* capsule = static_cast<CapsuleCollider*>(primitive->QueryComponentOfExactClass(ClassID::CapsuleCollider)))
        {
            EXPECT_FLOAT_EQ(capsule->GetRadius(), c.radius) << c.name;
            EXPECT_FLOAT_EQ(capsule->GetHeight(), c.height) << c.name;
        }
        DestroyGameObjectHierarchy(*primitive);
    }
    SetRenderingServices(nullptr);
}
}
