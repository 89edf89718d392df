/*
 * Draws a unit quad over the whole target through an orthographic projection, once per material
 * pass, with the source bound to the material. Each blit picks the target first, then binds the
 * source and learns whether it is upside down, then replaces the device matrices and draws. The
 * surface override is shared state: while it applies, the choice of target pairs the destination's
 * colour with the filter source's depth. The copy material is made on first use and kept by
 * reference for later calls.
 */
#include "Runtime/Graphics/Camera/Blit.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <algorithm>

namespace BlitDetail
{
// By instance ID: a material destroyed since (objects torn down, assets
// unloaded) is made again instead of drawn through a freed pointer.
PPtr<Material> g_BlitCopy;
BlitSurfaceOverride g_Override;

int MainTex()
{
    static const int id = FastPropertyName::Intern("_MainTex");
    return id;
}

int BlurOffsets()
{
    static const int id = FastPropertyName::Intern("_BlurOffsets");
    return id;
}

bool ActiveIsMultisampled()
{
    RenderTexture* active = RenderTexture::GetActive();
    return active != nullptr && active->GetAntiAliasing() > 1;
}

// Binds the source and tells whether it is upside down.
bool PrepareSource(Texture* source, Material& material)
{
    // Without a source the material keeps whatever texture it has, and the quad is drawn
    // unflipped.
    if (source == nullptr)
        return false;
    if (material.HasProperty(MainTex()))
        material.SetTexture(MainTex(), source);
    return source->GetTexelSizeY() < 0.0f;
}

// The corners go round the unit square from (0,0) by (0,1) and (1,1) to (1,0). Flipping swaps v
// alone: the bottom edge then samples v = 1 and the top edge v = 0.
void DrawQuad(GfxDeviceBase& device, bool flipped)
{
    const float v0 = flipped ? 1.0f : 0.0f;
    const float v1 = flipped ? 0.0f : 1.0f;
    device.ImmediateBegin(kPrimitiveQuads);
    device.ImmediateColor(1.0f, 1.0f, 1.0f, 1.0f);
    device.ImmediateTexCoordAll(0.0f, v0, 0.0f);
    device.ImmediateVertex(0.0f, 0.0f, 0.1f);
    device.ImmediateTexCoordAll(0.0f, v1, 0.0f);
    device.ImmediateVertex(0.0f, 1.0f, 0.1f);
    device.ImmediateTexCoordAll(1.0f, v1, 0.0f);
    device.ImmediateVertex(1.0f, 1.0f, 0.1f);
    device.ImmediateTexCoordAll(1.0f, v0, 0.0f);
    device.ImmediateVertex(1.0f, 0.0f, 0.1f);
    device.ImmediateEnd();
}
}

BlitSurfaceOverride& GetBlitSurfaceOverride()
{
    return BlitDetail::g_Override;
}

namespace BlitDetail
{
// The destination's colour with the running filter's source depth, when the
// override applies to `destination`; false otherwise.
bool OverrideSurfaces(RenderTexture* destination, RenderSurfaceHandle& color, RenderSurfaceHandle& depth)
{
    const BlitSurfaceOverride& o = g_Override;
    RenderTexture* source = o.source;
    // Sizes must match because colour and depth are bound together as one target. A blit of the
    // source onto itself is left out, as it already has its own depth.
    if (!o.filterRunning || destination == nullptr || destination != o.destination || source == nullptr ||
        source == destination || source->GetWidth() != destination->GetWidth() ||
        source->GetHeight() != destination->GetHeight())
        return false;
    // Created before its surfaces are asked for, so that the depth handle tested below is a real
    // one.
    if (!source->IsCreated())
        source->Create();
    color = destination->GetColorSurface();
    depth = source->GetDepthSurface();
    // A source without a depth buffer leaves the destination its own.
    return color.IsValid() && depth.IsValid();
}
}

void GetRenderTargetSurfaces(RenderTexture* texture, RenderSurfaceHandle& color, RenderSurfaceHandle& depth)
{
    color = RenderSurfaceHandle();
    depth = RenderSurfaceHandle();
    if (texture == nullptr)
    {
        if (GfxDeviceBase* device = GetGfxDeviceBase())
        {
            color = device->GetBackBufferColorSurface();
            depth = device->GetBackBufferDepthSurface();
        }
        return;
    }
    if (!texture->IsCreated())
        texture->Create();
    // The override may have written both handles before it answers false; the two assignments
    // below replace them.
    if (BlitDetail::OverrideSurfaces(texture, color, depth))
        return;
    color = texture->GetColorSurface();
    depth = texture->GetDepthSurface();
}

void SetBlitRenderTarget(RenderTexture* destination, int flags)
{
    if (destination != nullptr && !destination->IsCreated())
        destination->Create();
    RenderSurfaceHandle color;
    RenderSurfaceHandle depth;
    // With the override two surfaces of different textures are bound, which SetActive cannot
    // express, as it takes a single texture.
    if (BlitDetail::OverrideSurfaces(destination, color, depth))
    {
        RenderTexture::SetActiveTargets(1, &color, depth, destination, 0, -1, flags);
        return;
    }
    RenderTexture::SetActive(destination, 0, -1, flags);
}

int GraphicsBlit(Texture* source, RenderTexture* destination, Material& material, int pass, bool setRenderTarget)
{
    using namespace BlitDetail;
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return 0;
    // Read before SetBlitRenderTarget changes the active texture. A multisampled active target
    // forces the switch even when the caller asked to keep the target.
    const bool multisampled = ActiveIsMultisampled();
    if (multisampled || setRenderTarget)
        SetBlitRenderTarget(destination, multisampled ? 2 : 0);
    const bool flipped = PrepareSource(source, material);
    // Constructed before LoadFullScreenOrthoMatrix replaces the matrices, so that it captures the
    // caller's.
    DeviceMVPMatricesState saved(*device);
    LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, *device);
    const int passes = material.GetPassCount();
    int drawn = 0;
    if (pass == -1)
    {
        // A pass that SetPass refuses is skipped, so the returned count can be lower than the
        // material's pass count.
        for (int i = 0; i < passes; ++i)
            if (material.SetPass(i) != nullptr)
            {
                DrawQuad(*device, flipped);
                ++drawn;
            }
    }
    else if (pass >= 0 && pass < passes)
    {
        if (material.SetPass(pass) != nullptr)
        {
            DrawQuad(*device, flipped);
            ++drawn;
        }
    }
    else
        ErrorString("Invalid pass number for Graphics.Blit");
    return drawn;
}

Material* GetBlitCopyMaterial()
{
    using BlitDetail::g_BlitCopy;
    // The reference yields null once the material is destroyed, and the code below then makes a
    // new one.
    if (Material* kept = g_BlitCopy)
        return kept;
    Material* made = nullptr;
    // The built-in resource is preferred and the shader text is the fallback. If both fail, null
    // is stored and the next call tries again.
    Shader* shader =
        static_cast<Shader*>(GetBuiltinResourceManager().GetResource(ClassID::Shader, "Internal-BlitCopy.shader"));
    if (shader != nullptr)
        made = Material::CreateFromShader(shader, 13);
    else if (const char* text = GetBuiltinShaderText("Internal-BlitCopy.shader"))
        made = Material::CreateFromShaderText(text, 13);
    g_BlitCopy = made;
    return made;
}

int BlitCopy(Texture* source, RenderTexture* destination)
{
    Material* material = GetBlitCopyMaterial();
    return material != nullptr ? GraphicsBlit(source, destination, *material, -1, true) : 0;
}

void GraphicsBlitMultiTap(Texture* source, RenderTexture* destination, Material& material, int count,
    const float* offsets)
{
    using namespace BlitDetail;
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    SetBlitRenderTarget(destination, ActiveIsMultisampled() ? 2 : 0);
    const bool flipped = PrepareSource(source, material);
    float texelX = 0.0f, texelY = 0.0f;
    if (source != nullptr && source->GetGLWidth() > 0 && source->GetGLHeight() > 0)
    {
        texelX = 1.0f / float(source->GetGLWidth());
        texelY = 1.0f / float(source->GetGLHeight());
    }
    // At most eight taps, one texture unit each. `offsets` must hold two floats per tap and is not
    // read when the count is 0.
    count = std::clamp(count, 0, 8);
    DeviceMVPMatricesState saved(*device);
    LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, *device);
    const float a = flipped ? 1.0f : 0.0f;
    const float b = flipped ? 0.0f : 1.0f;
    // Each row is x, y, u, v; flipping swaps v between the bottom and top corners.
    const float corners[4][4] = {{0, 0, 0, a}, {0, 1, 0, b}, {1, 1, 1, b}, {1, 0, 1, a}};
    for (int p = 0; p < material.GetPassCount(); ++p)
    {
        // The shader gets the first tap's offset in x and y and the flip as 1 or 0 in w.
        const float blur[4] = {count > 0 ? offsets[0] : 0.0f, count > 0 ? offsets[1] : 0.0f, 0.0f, flipped ? 1.0f : 0.0f};
        material.SetVector(BlurOffsets(), blur);
        if (material.SetPass(p) == nullptr)
            continue;
        device->ImmediateBegin(kPrimitiveQuads);
        device->ImmediateColor(1.0f, 1.0f, 1.0f, 1.0f);
        for (const float* corner : corners)
        {
            for (int k = 0; k < count; ++k)
            {
                // Offsets are in texels: 2 on a source 256 wide moves u by 2/256, about 0.0078.
                // When the source is flipped v runs the other way, so the vertical offset changes
                // sign to keep its direction on screen.
                const float dy = flipped ? -offsets[2 * k + 1] : offsets[2 * k + 1];
                device->ImmediateTexCoord(k, corner[2] + offsets[2 * k] * texelX, corner[3] + dy * texelY, 0.0f);
            }
            device->ImmediateVertex(corner[0], corner[1], 0.1f);
        }
        device->ImmediateEnd();
    }
}
