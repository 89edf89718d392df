// Shader and Material objects written by the data build tool from their
// descriptions and loaded again through the persistent manager: the shader
// parses its text on load and the material finds it, with its keywords and
// saved values; textures the tool makes from PNG files load with their
// pixels.
#include <gtest/gtest.h>

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/ScriptMapper.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Tools/DataBuild/ObjectEncoder.h"
#include "Tools/DataBuild/ShaderMaterialDescriptions.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace ShaderMaterialDataTests
{
// Starts the engine's class registry and loading services for each test and gives it a folder of
// its own. Tests pass a description to BuildAndLoad and then look at m_Loaded; TearDown destroys
// those objects and takes the services down again.
class ShaderMaterialData : public ::testing::Test
{
protected:
    // The order matters: modules and classes are registered before the class callbacks run, the
    // register callbacks run before the initialize callbacks, and the persistent manager is
    // created through the loading services once their module is registered.
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterMonoModule();
        RegisterShaderModule();
        RegisterLoadingClasses();
        RegisterAllClasses();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        RegisterLoadingModule();
        GetLoadingServices()->CreatePersistentManager();
        m_Folder = ::testing::TempDir() + "shader-data-" + std::to_string(getpid());
        ASSERT_TRUE(CreateDirectory(m_Folder));
        // Makes the folder the current directory, so that BuildAndLoad can write a file there and
        // then ask the loading services for it by its bare name.
        SetCurrentDirectoryPath(m_Folder);
    }
    void TearDown() override
    {
        // The name map test puts one of its loaded objects in this slot. It is emptied before the
        // loop destroys that object, or the slot would keep a dangling pointer.
        SetGameManagerByIndex(kScriptMapperSlot, nullptr);
        for (Object* object : m_Loaded)
            DestroyObjectLocked(object);
        Shader::Shutdown();
        // The manager goes while the loading module that provides the services is still
        // registered, the reverse of SetUp.
        GetLoadingServices()->DestroyPersistentManager();
        UnregisterLoadingModule();
        // The current directory is given up before the folder it points to is deleted.
        ClearCurrentDirectoryPath();
        DeleteRecursive(m_Folder);
        CallCleanupClassCallbacks();
        CleanupRuntimeStatics();
    }

    // Builds `description` (as if read from `descriptionFile`) into the
    // folder as `name` and loads its objects.
    void BuildAndLoad(const std::string& description, const std::string& name, const std::string& descriptionFile = "")
    {
        std::vector<uint8_t> bytes;
        // With no description file given, the name plus ".txt" stands in. The texture test passes
        // a path inside the folder instead, because PNG paths are looked up from the description's
        // place. A failed assertion only leaves this helper, so callers check the size of m_Loaded
        // before indexing it.
        ASSERT_TRUE(BuildDataFileFromText(description, descriptionFile.empty() ? name + ".txt" : descriptionFile, bytes));
        // The temporary stream closes at the end of the statement, so all bytes are in the file
        // before its objects are listed.
        std::ofstream(m_Folder + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        std::vector<StoredObjectEntry> stored;
        ASSERT_TRUE(GetLoadingServices()->ListStoredObjects(name, stored));
        for (const StoredObjectEntry& entry : stored)
        {
            Object* object = InstanceIDToObjectThreadSafe(entry.instanceID);
            ASSERT_NE(object, nullptr) << entry.classID;
            // Objects are kept in the order they are listed, and the tests index by it: the object
            // with path ID 1 is expected at m_Loaded[0], path ID 2 at m_Loaded[1].
            m_Loaded.push_back(object);
        }
    }

    std::string m_Folder;
    // The objects loaded by the current test. TearDown destroys each of them, so a test must not
    // destroy one itself.
    std::vector<Object*> m_Loaded;
};

TEST_F(ShaderMaterialData, TheToolWritesShadersAndMaterialsThePlayerLoads)
{
    MaterialDescription material;
    material.name = "Default-Diffuse";
    // Refers to the shader by the path ID it is given in the same description below.
    material.shaderPathID = 1;
    material.keywords = {"LIGHTMAP_OFF"};
    material.floats = {{"_Unused", 3.0f}};
    material.colors = {{"_Color", {0.25f, 0.5f, 1.0f, 1.0f}}};
    const std::string description = "format 9\nversion \"4.6.1f1\"\nplatform 9\n" +
        DescribeShaderObject(1, "Diffuse", GetBuiltinShaderText("Diffuse.shader")) +
        DescribeMaterialObject(2, material);
    BuildAndLoad(description, "shaders.assets");
    ASSERT_EQ(m_Loaded.size(), 2u);
    // A dynamic cast gives null for an object of another class, so the assertions below also catch
    // a wrong type or a changed order.
    Shader* shader = dynamic_cast<Shader*>(m_Loaded[0]);
    Material* loaded = dynamic_cast<Material*>(m_Loaded[1]);
    ASSERT_NE(shader, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(shader->GetShaderName(), "Diffuse");
    EXPECT_TRUE(shader->IsSupported());
    EXPECT_TRUE(shader->IsBaked());
    EXPECT_EQ(shader->GetScript(), GetBuiltinShaderText("Diffuse.shader"));
    // Compares pointers: the material's reference must lead to the very shader object that was
    // loaded, not to another one with the same name.
    EXPECT_EQ(loaded->GetShader(), shader);
    EXPECT_STREQ(loaded->GetName(), "Default-Diffuse");
    EXPECT_EQ(loaded->GetShaderKeywords(), std::vector<std::string>{"LIGHTMAP_OFF"});
    float color[4];
    loaded->GetColor(FastPropertyName::Intern("_Color"), color);
    EXPECT_FLOAT_EQ(color[1], 0.5f);
    EXPECT_EQ(loaded->GetSavedProperties().m_Floats.size(), 1u);
    // The description sets no render queue, so this value is not one the material itself was
    // given.
    EXPECT_EQ(loaded->GetRenderQueue(), 2000);
}

TEST_F(ShaderMaterialData, ShaderTextsSurviveTheDescriptionQuoting)
{
    // Holds the characters that quoting could damage: line breaks, a tab, double quotes, a
    // backslash and the control character 1. The hex escape ends at the backslash after it; a hex
    // digit placed there would become part of it.
    const std::string text = std::string("Shader \"Q\" {\n\t// a \"quoted\" \\ comment\x01\n}") ;
    BuildAndLoad("format 9\nversion \"4.6.1f1\"\nplatform 9\n" + DescribeShaderObject(1, "Q", text), "q.assets");
    ASSERT_EQ(m_Loaded.size(), 1u);
    EXPECT_EQ(static_cast<Shader*>(m_Loaded[0])->GetScript(), text);
}

TEST_F(ShaderMaterialData, TheNameMapFindsShadersByNameAndFormerName)
{
    // Shaders 1 and 2 share a name, 2 made hidden and unsaved; 3 is "Specular";
    // the map lists shader 1 twice (the first name stays).
    const std::string header = "format 9\nversion \"4.6.1f1\"\nplatform 9\n";
    // The smallest text the map test needs: one pass with a fixed colour, differing only in the
    // name.
    const auto shaderText = [](const char* name) {
        return std::string("Shader \"") + name + "\" { SubShader { Pass { Color (1, 0, 0, 1) } } }";
    };
    const std::string description = header + DescribeShaderObject(1, "Shared", shaderText("Shared")) +
        DescribeShaderObject(2, "Shared", shaderText("Shared")) +
        DescribeShaderObject(3, "Specular", shaderText("Specular")) +
        "object 4 ScriptMapper\n"
        "  m_Shaders.m_ObjectToName = [{&1, \"Shared\"}, {&2, \"Shared\"}, {&3, \"Specular\"}, {&1, \"Other\"}]\n";
    BuildAndLoad(description, "names.assets");
    ASSERT_EQ(m_Loaded.size(), 4u);
    auto* mapper = dynamic_cast<ScriptMapper*>(m_Loaded[3]);
    ASSERT_NE(mapper, nullptr);
    Shader* first = static_cast<Shader*>(m_Loaded[0]);
    Shader* hidden = static_cast<Shader*>(m_Loaded[1]);
    Shader* specular = static_cast<Shader*>(m_Loaded[2]);
    // Set once the map is loaded but before the first lookup, so that the two shaders named
    // "Shared" differ when FindShader has to choose between them.
    hidden->SetHideFlags(13);

    // Four pairs are listed, but shader 1 appears twice, which leaves three entries.
    EXPECT_EQ(mapper->GetShaders().objectToName.size(), 3u);
    EXPECT_EQ(mapper->FindShader("Shared"), first) << "a hidden shader does not replace an ordinary one";
    EXPECT_EQ(mapper->FindShader("Other"), nullptr) << "a shader listed twice keeps its first name";
    // The leading space belongs to the former name; the same word without it finds nothing, as the
    // next check shows.
    EXPECT_EQ(mapper->FindShader(" Glossy"), specular) << "former names lead to the current one";
    EXPECT_EQ(mapper->FindShader("Glossy"), nullptr);

    // Shader::Find takes no map as an argument, so the loaded one is first made the current script
    // mapper. TearDown empties the slot again.
    SetGameManagerByIndex(kScriptMapperSlot, mapper);
    EXPECT_EQ(GetScriptMapperPtr(), mapper);
    EXPECT_EQ(Shader::Find(" Glossy"), specular);
}

TEST_F(ShaderMaterialData, TheToolWritesTexturesFromPNGFilesNextToTheDescription)
{
    // A 2 x 2 PNG whose memory rows are (10, 20, 30), (40, 50, 60) / ...
    Image image(2, 2, kTextureFormatRGBA32);
    // The 16 bytes run from 10 to 160, so none overflows. With four bytes a pixel, the first pixel
    // is 10, 20, 30 with alpha 40 and the second is 50, 60, 70 with alpha 80.
    for (int i = 0; i < 16; ++i)
        image.GetImageData()[i] = uint8_t(10 * (i + 1));
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePNG(image, png));
    ASSERT_TRUE(CreateDirectory(m_Folder + "/Textures"));
    std::ofstream(m_Folder + "/Textures/small.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));

    const std::string header = "format 9\nversion \"4.6.1f1\"\nplatform 9\n";
    // The PNG path is relative. It resolves because the description is said to be textures.txt in
    // the test's folder, the one that holds Textures.
    BuildAndLoad(header + "object 1 Texture2D\n  m_Name = \"Small\"\n  png = \"Textures/small.png\"\n"
            "  format = \"RGB24\"\n  mipmaps = true\n  m_IsReadable = true\n",
        "textures.assets", m_Folder + "/textures.txt");
    ASSERT_EQ(m_Loaded.size(), 1u);
    Texture2D* texture = dynamic_cast<Texture2D*>(m_Loaded[0]);
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(texture->GetName(), "Small");
    EXPECT_EQ(texture->GetTextureFormat(), kTextureFormatRGB24);
    // A 2 x 2 image halves once to 1 x 1, which makes two levels.
    EXPECT_EQ(texture->CountMipmaps(), 2);
    ASSERT_NE(texture->GetRawImageData(), nullptr);
    // RGB24 keeps three bytes a pixel, so the alpha values 40 and 80 are gone and the second pixel
    // starts right after the first: 10, 20, 30, 50, 60, 70. It also shows that the first row in
    // memory is still first after the trip through PNG.
    EXPECT_EQ(std::vector<uint8_t>(texture->GetRawImageData(), texture->GetRawImageData() + 6),
        (std::vector<uint8_t>{10, 20, 30, 50, 60, 70}));

    // A PNG that is not there, a format a PNG is not stored in, a PNG path
    // that is no string: the description is refused.
    for (const char* field : {"png = \"Textures/missing.png\"", "png = \"Textures/small.png\"\n  format = \"DXT1\"",
             "png = 3"})
    {
        std::vector<uint8_t> bytes;
        // No bad.txt is ever written; its path only tells the build where to look for PNG files.
        // In the DXT1 case the picture does exist, so the format alone is what gets refused.
        EXPECT_FALSE(BuildDataFileFromText(header + "object 1 Texture2D\n  " + field + "\n", m_Folder + "/bad.txt", bytes))
            << field;
    }
}
}
