// Meshes described by their vertices, channels, submesh indices or a
// primitive, built through the mesh's own operations and read back by the
// engine's reader.
#include <gtest/gtest.h>

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace MeshBuilderTests
{
// Each test gets a fresh fixture, so the whole runtime is brought up and torn down once per test
// and no registered class or object carries over from one to the next.
class MeshBuilderTest : public ::testing::Test
{
protected:
    // Runtime statics come up first and go down last. The modules register before
    // RegisterAllClasses, and the class callbacks are initialised only after registration;
    // TearDown runs the class cleanup callbacks before it drops the statics.
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterShaderModule();
        RegisterGraphicsModule();
        RegisterLoadingClasses();
        RegisterAllClasses();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        // The process ID in the name keeps test processes that run at the same time from
        // overwriting each other's file.
        m_Out = ::testing::TempDir() + "mesh-" + std::to_string(getpid());
    }
    void TearDown() override
    {
        // Tests that never get as far as writing the file are fine here: std::remove then just
        // returns an error, which is ignored.
        std::remove(m_Out.c_str());
        CallCleanupClassCallbacks();
        CleanupRuntimeStatics();
    }

    // Builds the text and reads object 1 back; null when either fails.
    template<class T = Mesh>
    T* BuildAndRead(const std::string& text)
    {
        std::vector<uint8_t> bytes;
        // The name passed here only labels the text; the description itself comes from the string,
        // and no file called mesh.txt is opened.
        if (!BuildDataFileFromText(text, "mesh.txt", bytes))
            return nullptr;
        FILE* f = std::fopen(m_Out.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        // The empty braces set every entry to null, so the reader is given no resource images.
        ResourceImage* images[SerializedFile::kResourceImageCount] = {};
        if (!m_File.InitializeRead(m_Out, images, SerializedFile::kFileBlockSize, 2, 0, 0))
            return nullptr;
        Object* slot = nullptr;
        if (!m_File.ReadObject(1, 2, kCreateObjectDefault, true, slot))
            return nullptr;
        // The cast yields null when the stored object is of another class than T, so a test's
        // ASSERT_NE also checks the class. The caller owns the result and has to destroy it.
        return dynamic_cast<T*>(slot);
    }

    std::string m_Out;
    SerializedFile m_File;
};

TEST_F(MeshBuilderTest, VerticesChannelsAndSubmeshesGoThroughTheMesh)
{
    // Four corners of a 2 by 4 rectangle, with one uv pair and one RGBA colour for each vertex.
    // Submesh 0 is a single triangle over vertices 0, 1 and 2; submesh 1 is one quad over all
    // four.
    Mesh* mesh = BuildAndRead("object 1 Mesh\n"
                              "  m_Name = \"Tri\"\n"
                              "  vertices = [0, 0, 0,  2, 0, 0,  0, 4, 0,  2, 4, 0]\n"
                              "  uv = [0, 0, 1, 0, 0, 1, 1, 1]\n"
                              "  colors32 = [255, 0, 0, 255,  0, 255, 0, 255,  0, 0, 255, 255,  1, 2, 3, 4]\n"
                              "  \"submesh 0 triangles\" = [0, 1, 2]\n"
                              "  \"submesh 1 quads\" = [0, 1, 3, 2]\n");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetVertexCount(), 4u);
    EXPECT_EQ(mesh->GetAvailableChannels(), 0x0Du);
    ASSERT_EQ(mesh->GetSubMeshCount(), 2);
    // Submesh 1 starts after the three indices of submesh 0, which take two bytes each: 3 * 2 = 6.
    EXPECT_EQ(mesh->GetSubMesh(1).firstByte, 6u);
    EXPECT_EQ(mesh->GetSubMesh(1).topology, kMeshTopologyQuads);
    // The extent is half the size: y runs from 0 to 4, giving 2. Submesh 0 leaves out vertex 3 but
    // still spans 0 to 4, so its own box has the same extent.
    EXPECT_FLOAT_EQ(mesh->GetLocalAABB().extent.y, 2.0f);
    EXPECT_FLOAT_EQ(mesh->GetSubMesh(0).localAABB.extent.y, 2.0f);
    DestroyObjectLocked(mesh);
}

TEST_F(MeshBuilderTest, PrimitivesAndRefusedValues)
{
    Mesh* cube = BuildAndRead("object 1 Mesh\n  primitive = \"cube\"\n");
    ASSERT_NE(cube, nullptr);
    // Four vertices for each of the six faces give 24, since corners are not shared between faces;
    // two triangles of three indices per face give 36.
    EXPECT_EQ(cube->GetVertexCount(), 24u);
    EXPECT_EQ(cube->GetIndexCount(), 36u);
    EXPECT_EQ(cube->GetAvailableChannels(), 0x0Bu);
    EXPECT_FLOAT_EQ(cube->GetLocalAABB().extent.z, 0.5f);
    DestroyObjectLocked(cube);

    std::vector<uint8_t> bytes;
    // In order: a vertex list whose length is no multiple of three, an index past the last vertex,
    // an unknown primitive and an unknown topology.
    for (const char* bad : {"  vertices = [0, 0]\n", "  \"submesh 0 triangles\" = [0, 1, 5]\n",
             "  primitive = \"teapot\"\n", "  \"submesh 0 hexagons\" = [0]\n"})
    {
        // The valid prefix supplies three vertices, so only indices 0 to 2 exist and the 5 above
        // is out of range.
        const std::string text = std::string("object 1 Mesh\n  vertices = [0, 0, 0, 1, 0, 0, 0, 1, 0]\n") + bad;
        EXPECT_FALSE(BuildDataFileFromText(text, "bad.txt", bytes)) << bad;
    }
}

TEST_F(MeshBuilderTest, BoneWeightsAndBindPosesDescribeASkinnedMesh)
{
    // A bone weight entry is eight numbers per vertex, four weights and then four bone indices, so
    // 24 numbers cover three vertices. Vertex 1 is split evenly between bones 0 and 1. Each bind
    // pose takes 16 numbers; both sit in one list, as the string literals join without a line
    // break.
    Mesh* mesh = BuildAndRead("object 1 Mesh\n"
                              "  vertices = [0, 0, 0,  1, 0, 0,  0, 1, 0]\n"
                              "  \"submesh 0 triangles\" = [0, 1, 2]\n"
                              "  boneWeights = [1, 0, 0, 0, 0, 0, 0, 0,  0.5, 0.5, 0, 0, 0, 1, 0, 0,  1, 0, 0, 0, 1, 0, 0, 0]\n"
                              "  bindposes = [1, 0, 0, 0,  0, 1, 0, 2,  0, 0, 1, 0,  0, 0, 0, 1,"
                              "  1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1]\n");
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->GetSkin().size(), 3u);
    EXPECT_FLOAT_EQ(mesh->GetSkin()[1].weight[1], 0.5f);
    EXPECT_EQ(mesh->GetSkin()[1].boneIndex[1], 1);
    ASSERT_EQ(mesh->GetBindPose().size(), 2u);
    // Rows as written: the translation is the last column of the first pose.
    EXPECT_FLOAT_EQ(mesh->GetBindPose()[0].Get(1, 3), 2.0f);
    DestroyObjectLocked(mesh);

    std::vector<uint8_t> bytes;
    // Refused are weights for one vertex where the mesh has three, a negative bone index, and a
    // pose with fewer than 16 numbers.
    for (const char* bad : {"  boneWeights = [1, 0, 0, 0, 0, 0, 0, 0]\n",
             "  boneWeights = [1, 0, 0, 0, -1, 0, 0, 0,  1, 0, 0, 0, 0, 0, 0, 0,  1, 0, 0, 0, 0, 0, 0, 0]\n",
             "  bindposes = [1, 0, 0]\n"})
    {
        const std::string text = std::string("object 1 Mesh\n  vertices = [0, 0, 0, 1, 0, 0, 0, 1, 0]\n") + bad;
        EXPECT_FALSE(BuildDataFileFromText(text, "bad.txt", bytes)) << bad;
    }
}

TEST_F(MeshBuilderTest, ACheckerTextureIsGeneratedIntoItsTexels)
{
    // Two cells across four texels make each cell 2 by 2. The colour list holds two RGBA colours
    // one after the other.
    Texture2D* texture = BuildAndRead<Texture2D>(
        "object 1 Texture2D\n"
        "  checker = {size = 4, cells = 2, colors = [10, 20, 30, 255, 200, 100, 50, 128]}\n"
        "  m_TextureSettings.m_FilterMode = 0\n");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetDataWidth(), 4);
    EXPECT_EQ(texture->GetTextureFormat(), kTextureFormatRGBA32);
    const uint8_t* texels = texture->GetRawImageData();
    // Row 0: two texels of the first colour, then two of the second.
    EXPECT_EQ(texels[0], 10);
    // A texel is four bytes, so texel 2 of row 0 starts at byte 8. With four texels per row, texel
    // 8 is the first of row 2, where the pattern has swapped.
    EXPECT_EQ(texels[4 * 2 + 0], 200);
    EXPECT_EQ(texels[4 * 2 + 3], 128);
    // Row 2 starts with the second colour.
    EXPECT_EQ(texels[4 * 8 + 1], 100);
    DestroyObjectLocked(texture);

    std::vector<uint8_t> bytes;
    // More cells than texels, missing colours, a zero size, a component above 255 and a plain list
    // in place of named members must each fail.
    for (const char* bad : {"{size = 4, cells = 8, colors = [0, 0, 0, 0, 0, 0, 0, 0]}", "{size = 4, cells = 2}",
             "{size = 0, cells = 1, colors = [0, 0, 0, 0, 0, 0, 0, 0]}",
             "{size = 4, cells = 2, colors = [0, 0, 0, 0, 0, 0, 0, 256]}", "[4, 2]"})
        EXPECT_FALSE(BuildDataFileFromText(std::string("object 1 Texture2D\n  checker = ") + bad + "\n", "bad.txt", bytes))
            << bad;
}
}
