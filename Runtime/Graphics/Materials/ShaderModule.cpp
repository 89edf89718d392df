// The shader front end's module entry.
#include "Runtime/Graphics/Materials/ShaderModule.h"

#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/CGProgram.h"
#include "Runtime/Graphics/Materials/ComputeShader.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/ScriptMapper.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Graphics/Textures/TextureSettings.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/SparseTexture.h"
#include "Runtime/Graphics/Textures/Texture3D.h"
#include "Runtime/Graphics/Textures/Cubemap.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"

namespace
{
bool g_Registered = false;

void RecordShaderModuleClasses(void*)
{
    RecordClassCallbacks_Texture();
    RecordClassCallbacks_Texture2D();
    RecordClassCallbacks_Texture3D();
    RecordClassCallbacks_SparseTexture();
    RecordClassCallbacks_Cubemap();
    RecordClassCallbacks_RenderTexture();
    RecordClassCallbacks_CGProgram();
    RecordClassCallbacks_Shader();
    RecordClassCallbacks_Material();
    RecordClassCallbacks_ComputeShader();
    RecordClassCallbacks_ScriptMapper();
}

// A texture's sampler settings go to the installed device (none before
// graphics start-up, and then nothing is sent).
void ForwardTextureParams(int textureID, int dimension, int filter, int wrap, int aniso, bool hasMipMap, int /*colorSpace*/)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->SetTextureParams(textureID, dimension, filter, wrap, aniso, hasMipMap);
}

// A device reload after a lost context brings every texture back.
void ReloadTextures()
{
    Texture::ReloadAll(true, true);
}
}

void RegisterShaderModule()
{
    if (g_Registered)
        return;
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry{&RecordShaderModuleClasses, nullptr});
    SetGraphicsResourceReloadHook(kReloadTextures, &ReloadTextures);
    SetTextureParamsHandler(&ForwardTextureParams);
    SetGraphicsResourceReloadHook(kReloadShaders, &Shader::ReloadAllShaders);
}
