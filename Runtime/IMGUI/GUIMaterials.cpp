/*
 * Builds the GUI's shared materials and two small textures lazily, each kept in a global pointer
 * that its getter tests before building, and computes the matrix that maps a visible rectangle
 * onto the clip texture. Building a material makes the clip texture first, so the texture is in
 * the global property sheet before the new material can draw. The clip matrix travels separately:
 * callers write it into the device's built-in values whenever the visible area changes, and it
 * applies to the draws that follow.
 */
#include "Runtime/IMGUI/GUIMaterials.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/BuiltinShaderValues.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <cstring>
#include <limits>

namespace GUIMaterialsDetail
{
    constexpr int kHideFlags = 13;
    Material* g_Blend = nullptr;
    Material* g_Blit = nullptr;
    Material* g_Text = nullptr;
    Texture2D* g_ClipTexture = nullptr;
    Texture2D* g_MarkTexture = nullptr;

    // The built-in shader of that name; while the built-in file lacks it, the
    // plain GUI texture shader stands in.
    Material* Make(const char* shaderName)
    {
        // Called for its side effect: it registers the clip texture globally. After the first call
        // it returns at once.
        GetGUIClipTexture();
        const char* names[] = {shaderName, "Internal-GUITexture.shader"};
        // Each name is tried as a built-in resource and then as embedded shader text before the
        // next name is considered, so the text of the requested shader wins over a resource of the
        // fallback.
        for (const char* name : names)
        {
            Shader* shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(ClassID::Shader, name));
            if (shader != nullptr)
                return Material::CreateFromShader(shader, kHideFlags);
            if (const char* text = GetBuiltinShaderText(name))
                return Material::CreateFromShaderText(text, kHideFlags);
        }
        // Null leaves the caller's global null, so the next request repeats the whole lookup
        // instead of remembering the failure.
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
    // A texture whose storage could not be set up is still kept and registered below, so the
    // getter does not try again.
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
    // Every GUI shader reads it by this name from the global sheet.
    Prismol::GetGlobalProperties().SetTexture(FastPropertyName::Intern("_GUIClipTexture"), texture);
    return g_ClipTexture;
}

Texture2D* GetGUIMarkTexture()
{
    using namespace GUIMaterialsDetail;
    if (g_MarkTexture != nullptr)
        return g_MarkTexture;
    Texture2D* texture = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    texture->Reset();
    texture->AwakeFromLoad(kAwakeDefault);
    texture->SetHideFlags(kHideFlags);
    if (texture->InitTexture(4, 4, kTextureFormatRGBA32, 0))
    {
        // 4 x 4 pixels of 4 bytes are 64 bytes. With every channel at 255, the tint alone decides
        // the colour of a mark.
        if (uint8_t* pixels = texture->GetRawImageData())
            std::memset(pixels, 255, 4 * 4 * 4);
        texture->SetFilterMode(0);
        texture->SetWrapMode(1);
        texture->Apply(false, false);
    }
    g_MarkTexture = texture;
    return g_MarkTexture;
}

Matrix4x4f GUIClipTextureMatrix(const Rectf& visible)
{
    // The rectangle onto the texture's opaque inside, from 1/16 to 15/16 on
    // each axis. An empty rectangle maps everything past the border (the
    // formula's infinite scale would turn a zero origin into NaN).
    const float inf = std::numeric_limits<float>::infinity();
    // For x = 100 and width = 200 the scale is 0.004375 and the offset -0.375: x = 100 lands on
    // 0.0625 and x = 300 on 0.9375, the two edges of the opaque inside.
    const float sx = visible.width > 0.0f ? 0.875f / visible.width : inf;
    const float sy = visible.height > 0.0f ? 0.875f / visible.height : inf;
    Matrix4x4f m;
    m.SetIdentity();
    // Each axis is handled alone. An empty one gets scale 0 and offset -1, so every coordinate on
    // it maps to -1, outside the texture.
    m.Get(0, 0) = sx == inf ? 0.0f : sx;
    m.Get(1, 1) = sy == inf ? 0.0f : sy;
    m.Get(0, 3) = sx == inf ? -1.0f : 0.0625f - sx * visible.x;
    m.Get(1, 3) = sy == inf ? -1.0f : 0.0625f - sy * visible.y;
    // The third output is the constant 1 whatever the input depth.
    m.Get(2, 2) = 0.0f;
    m.Get(2, 3) = 1.0f;
    return m;
}

void SetGUIClipTextureMatrix(const Rectf& visible)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->GetBuiltinParamValues().SetMatrix(BuiltinShaderParam::kMatrixGUIClip, GUIClipTextureMatrix(visible));
}
