#include "Runtime/IMGUI/GUIMaterials.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <cstring>

namespace GUIMaterialsDetail
{
    constexpr int kHideFlags = 13;
    Material* g_Blend = nullptr;
    Material* g_Blit = nullptr;
    Material* g_Text = nullptr;
    Texture2D* g_ClipTexture = nullptr;

    // The built-in shader of that name; while the built-in file lacks it, the
    // plain GUI texture shader stands in.
    Material* Make(const char* shaderName)
    {
        GetGUIClipTexture();
        const char* names[] = {shaderName, "Internal-GUITexture.shader"};
        for (const char* name : names)
        {
            Shader* shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(ClassID::Shader, name));
            if (shader != nullptr)
                return Material::CreateFromShader(shader, kHideFlags);
            if (const char* text = GetBuiltinShaderText(name))
                return Material::CreateFromShaderText(text, kHideFlags);
        }
        return nullptr;
    }
}

Material* GetGUIBlendMaterial()
{
    using namespace GUIMaterialsDetail;
    if (g_Blend == nullptr)
        g_Blend = Make("Internal-GUITextureClip.shader");
    return g_Blend;
}

Material* GetGUIBlitMaterial()
{
    using namespace GUIMaterialsDetail;
    if (g_Blit == nullptr)
        g_Blit = Make("Internal-GUITextureBlit.shader");
    return g_Blit;
}

Material* GetGUITextMaterial()
{
    using namespace GUIMaterialsDetail;
    if (g_Text == nullptr)
        g_Text = Make("Internal-GUITextureClipText.shader");
    return g_Text;
}

Texture2D* GetGUIClipTexture()
{
    using namespace GUIMaterialsDetail;
    if (g_ClipTexture != nullptr)
        return g_ClipTexture;
    Texture2D* texture = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    texture->Reset();
    texture->AwakeFromLoad(kAwakeDefault);
    texture->SetHideFlags(kHideFlags);
    if (texture->InitTexture(16, 16, kTextureFormatAlpha8, 0))
    {
        if (uint8_t* pixels = texture->GetRawImageData())
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    pixels[y * 16 + x] = x == 0 || y == 0 || x == 15 || y == 15 ? 0 : 255;
        texture->SetFilterMode(0);
        texture->SetWrapMode(1);
        texture->Apply(false, false);
    }
    g_ClipTexture = texture;
    return g_ClipTexture;
}
