// GUIText: a screen-space text element. Its transform's x and y are
// viewport fractions; the text is laid out through the text generator cache
// and drawn in the pixel space of each camera whose GUI layer draws it.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/IMGUI/GUIElement.h"

#include <cstring>
#include <string>

class Font;
class Material;
class TextMeshGenerator;

// A stored 32-bit colour: "ColorRGBA" with one "rgba" word, r in the low byte.
struct StoredTextColor
{
    static const char* GetTypeString() { return "ColorRGBA"; }
    // Opaque white until a colour is set or loaded, the same as the default of GUIText::m_Color.
    uint32_t rgba = 0xFFFFFFFFu;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(rgba, "rgba");
    }
};

class GUIText : public GUIElement
{
    NUVRA_OBJECT_CLASS(GUIText, GUIElement)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    GUIText(MemoryLabel label, ObjectCreationMode mode) : GUIElement(label, mode) {}

    void Reset() override;
    void CheckConsistency() override;

    void RenderGUIElement(const Rectf& cameraRect) override;
    Rectf GetScreenRect(const Rectf& cameraRect) override;

    // The effective font and material; both null when none can be had.
    void GetFontAndMaterial(Font*& font, Material*& material);
    Font* GetFont();
    Material* GetMaterial();
    void SetFont(Font* font) { m_Font = PPtr<Font>(font); }
    void SetFontID(int instanceID) { m_Font.SetInstanceID(instanceID); }
    void SetMaterial(Material* material) { m_Material = PPtr<Material>(material); }

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text) { m_Text = text; }
    int GetAlignment() const { return m_Alignment; }
    // Narrowed to the 16 bits that are stored, so only values from -32768 to 32767 come back
    // unchanged from GetAlignment; SetAnchor does the same.
    void SetAlignment(int value) { m_Alignment = int16_t(value); }
    int GetAnchor() const { return m_Anchor; }
    void SetAnchor(int value) { m_Anchor = int16_t(value); }
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float value) { m_LineSpacing = value; }
    float GetTabSize() const { return m_TabSize; }
    void SetTabSize(float value) { m_TabSize = value; }
    bool GetPixelCorrect() const { return m_PixelCorrect; }
    void SetPixelCorrect(bool value) { m_PixelCorrect = value; }
    bool GetRichText() const { return m_RichText; }
    void SetRichText(bool value) { m_RichText = value; }
    const Vector2f& GetPixelOffset() const { return m_PixelOffset; }
    void SetPixelOffset(const Vector2f& value) { m_PixelOffset = value; }
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int value) { m_FontSize = value; }
    int GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(int value) { m_FontStyle = value; }
    ColorRGBA32 GetColor() const { return m_Color; }
    void SetColor(ColorRGBA32 color) { m_Color = color; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(3);
        // A transfer that only remaps object references has no use for plain values, so both
        // guarded blocks are compiled out for it and just the base class, m_Font and m_Material
        // are visited.
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_Text, "m_Text", 0x800);
            // The text can have any length, so the stream is padded before the fixed-size fields.
            // The two 16-bit fields that follow make up four bytes together and need no padding of
            // their own.
            transfer.Align();
            // The anchor goes before the alignment, the reverse of the member order. These calls
            // set the stored order, so matching them to the members would swap the two values in
            // data read by position.
            transfer.Transfer(m_Anchor, "m_Anchor", 0x800);
            transfer.Transfer(m_Alignment, "m_Alignment", 0x800);
            transfer.Transfer(m_PixelOffset, "m_PixelOffset", 0x200000);
            transfer.Transfer(m_LineSpacing, "m_LineSpacing");
            transfer.Transfer(m_TabSize, "m_TabSize");
        }
        transfer.Transfer(m_Font, "m_Font");
        transfer.Transfer(m_Material, "m_Material");
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_FontSize, "m_FontSize");
            transfer.Transfer(m_FontStyle, "m_FontStyle");
            // The colour passes through a temporary so that one code path serves both directions:
            // when writing, the copy back changes nothing; when reading, it brings the loaded word
            // into m_Color. It relies on ColorRGBA32 being four bytes with r first; opaque red is
            // 0xFF0000FF on a little-endian machine.
            StoredTextColor color;
            std::memcpy(&color.rgba, &m_Color, 4);
            transfer.Transfer(color, "m_Color");
            std::memcpy(&m_Color, &color.rgba, 4);
            transfer.Transfer(m_PixelCorrect, "m_PixelCorrect");
            transfer.Transfer(m_RichText, "m_RichText");
            // Two bools leave the stream two bytes past the last 32-bit field, so it is padded
            // again for whatever follows.
            transfer.Align();
        }
    }

private:
    TextMeshGenerator* GetGenerator(Font* font);

    std::string m_Text;
    // Both fields are transferred at their declared width, so widening them would change the
    // stored layout.
    int16_t m_Alignment = 0;
    int16_t m_Anchor = 0;
    float m_LineSpacing = 1.0f;
    float m_TabSize = 4.0f;
    bool m_PixelCorrect = true;
    bool m_RichText = true;
    Vector2f m_PixelOffset{0.0f, 0.0f};
    int32_t m_FontSize = 0;
    int32_t m_FontStyle = 0;
    ColorRGBA32 m_Color{255, 255, 255, 255};
    // A new PPtr member has to be transferred outside the IsRemapPPtrTransfer guards, as these two
    // are, or its reference will not be remapped.
    PPtr<Font> m_Font;
    PPtr<Material> m_Material;
};

void RecordClassCallbacks_GUIText();
