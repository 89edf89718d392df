// GUITexture: a screen-space image element drawn as a nine-slice rectangle
// (fixed borders, stretched centre) in a camera's pixel space, and
// DrawGUITexture, the shared routine that draws a texture into a screen
// rectangle (top-left origin) for the immediate-mode GUI and scripts.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/IMGUI/GUIElement.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/GUIText.h"

#include <memory>

class Material;
class Texture;
namespace Prismol
{
class PropertySheet;
}

struct StoredColorRGBAf
{
    static const char* GetTypeString() { return "ColorRGBA"; }
    float r = 0.5f, g = 0.5f, b = 0.5f, a = 0.5f;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(r, "r");
        transfer.Transfer(g, "g");
        transfer.Transfer(b, "b");
        transfer.Transfer(a, "a");
    }
};

class GUITexture : public GUIElement
{
    NUVRA_OBJECT_CLASS(GUITexture, GUIElement)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    GUITexture(MemoryLabel label, ObjectCreationMode mode);
    ~GUITexture() override;

    static void InitializeClass();
    static void CleanupClass();

    void Reset() override;
    void CheckConsistency() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    void RenderGUIElement(const Rectf& cameraRect) override;
    Rectf GetScreenRect(const Rectf& cameraRect) override;

    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    ColorRGBA GetColor() const { return ColorRGBA(m_Color.r, m_Color.g, m_Color.b, m_Color.a); }
    void SetColor(const ColorRGBA& color);
    // The element's own shader properties: the shared GUI texture shader's
    // defaults with "_MainTex" set to the texture and its scale for the
    // size the device holds. Rebuilt, never patched.
    void BuildPropertySheet();
    const Prismol::PropertySheet* GetPropertySheet() const { return m_Sheet.get(); }
    const Rectf& GetPixelInset() const { return m_PixelInset.rect; }
    void SetPixelInset(const Rectf& inset) { m_PixelInset.rect = inset; }
    int m_LeftBorder = 0;
    int m_RightBorder = 0;
    int m_TopBorder = 0;
    int m_BottomBorder = 0;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Texture, "m_Texture", 0x800);
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_Color, "m_Color", 0x800 | 0x200000);
            transfer.Transfer(m_PixelInset, "m_PixelInset");
            transfer.Transfer(m_LeftBorder, "m_LeftBorder");
            transfer.Transfer(m_RightBorder, "m_RightBorder");
            transfer.Transfer(m_TopBorder, "m_TopBorder");
            transfer.Transfer(m_BottomBorder, "m_BottomBorder");
        }
    }

private:
    PPtr<Texture> m_Texture;
    StoredColorRGBAf m_Color;
    FontRect m_PixelInset;
    // The last holder of a sheet releases it (sheets are shared objects).
    struct SheetRelease
    {
        void operator()(Prismol::PropertySheet* sheet) const;
    };
    std::unique_ptr<Prismol::PropertySheet, SheetRelease> m_Sheet;
    // The texture's data size and mip limit when the sheet was last built.
    int m_CachedWidth = 0;
    int m_CachedHeight = 0;
    int m_CachedMipLimit = 0;
};

// The vertex data of the element's 4 x 4 grid for the rectangle (y up):
// 16 positions (x, y) and texture coordinates (u, v), and the 54 indices.
void BuildGUITextureGrid(const Rectf& rect, int textureWidth, int textureHeight, int left, int right, int top,
    int bottom, float positions[32], float uvs[32], uint16_t indices[54]);

// Draws the texture into the screen rectangle (origin top left, y down) with
// the source rectangle in texture space and pixel borders; a null material
// takes the shared GUI texture material.
void DrawGUITexture(const Rectf& screenRect, Texture* texture, const Rectf& sourceRect, int left, int right, int top,
    int bottom, ColorRGBA32 color, Material* material);
void DrawGUITexture(const Rectf& screenRect, Texture* texture, ColorRGBA32 color, Material* material);

// A colour channel to a byte: clamped to [0, 1], times 255, rounded.
uint8_t GUIColorToByte(float channel);

void RecordClassCallbacks_GUITexture();
