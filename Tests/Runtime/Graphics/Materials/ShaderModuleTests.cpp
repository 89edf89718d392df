// The shader front end's registration: its classes join the engine's class
// list, and a device resource reload brings the textures back.
#include "Runtime/Graphics/Materials/ShaderModule.h"

#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

using ShaderModuleTest = TextureObjectsTest;

TEST_F(ShaderModuleTest, RecordsItsClassesAndReloadsTexturesWithTheDevice)
{
    const int before = g_ModuleTable.count;
    RegisterShaderModule();
    RegisterShaderModule();
    ASSERT_EQ(g_ModuleTable.count, before + 1);

    TestTexture* texture = MakeLive();
    TestTexture::log.clear();
    ReloadResourceKinds(kReloadTextures);
    const std::string id = std::to_string(texture->GetTextureID());
    EXPECT_EQ(TestTexture::log, "U" + id + "L" + id);
    Destroy(texture);
    SetGraphicsResourceReloadHook(kReloadTextures, nullptr);
}
