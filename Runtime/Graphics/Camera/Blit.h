// Full-screen quad blits: a material's passes drawn over the whole target
// with the source as "_MainTex" (GraphicsBlit), the same with the built-in
// copy shader "Hidden/BlitCopy" (BlitCopy), and a quad with one offset
// texture coordinate per unit for tap filters (GraphicsBlitMultiTap). A
// source rendered upside down (negative vertical texel size) is sampled
// with its v coordinates swapped. Main thread only.
#pragma once

class Material;
class RenderTexture;
class Texture;
struct RenderSurfaceHandle;

// While an image filter runs: the source and the final destination of its
// pass. A blit into that destination, when it has the source's size, draws
// into the destination's colour with the source's depth, so that what the
// filter draws after the blit is depth tested against the scene.
struct BlitSurfaceOverride
{
    bool filterRunning = false;
    RenderTexture* source = nullptr;
    RenderTexture* destination = nullptr;
};
BlitSurfaceOverride& GetBlitSurfaceOverride();

// The surfaces a blit into `texture` draws into (made when it has none):
// with the override above when it applies, else the texture's own, or the
// back buffer's for null.
void GetRenderTargetSurfaces(RenderTexture* texture, RenderSurfaceHandle& color, RenderSurfaceHandle& depth);
// The destination's surfaces become the target (null: the back buffer),
// with the override above.
void SetBlitRenderTarget(RenderTexture* destination, int flags);

// pass -1 draws every pass in order; a pass the shader lacks is reported
// ("Invalid pass number for Graphics.Blit") and draws nothing. The target
// is set when setRenderTarget is true or the active target is multisampled.
// Returns the number of quads drawn.
int GraphicsBlit(Texture* source, RenderTexture* destination, Material& material, int pass, bool setRenderTarget);
// Every pass of "Hidden/BlitCopy" (its material made once and kept).
int BlitCopy(Texture* source, RenderTexture* destination);
Material* GetBlitCopyMaterial();
// offsets: count pairs (x, y) in texels of the source.
void GraphicsBlitMultiTap(Texture* source, RenderTexture* destination, Material& material, int count,
    const float* offsets);
