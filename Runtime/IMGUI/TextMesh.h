// TextMesh: world-space text. It lays its string out through the text
// generator cache, bakes the result into a mesh of its own (scaled by the
// character size and the font's pixel scale, the text block's anchor at the
// local origin) and hands that mesh to the MeshRenderer on its game object.
// Every effective setter rebuilds at once; an unchanged value rebuilds nothing.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/IMGUI/GUIText.h"

#include <string>

// Holds the settings of one text block together with the mesh baked from them. Loading fills the
// fields through Transfer, CheckConsistency replaces unusable numbers, and AwakeFromLoad then
// builds the mesh if the game object is active. After that the setters keep fields and mesh in
// step, so code that writes a field directly must call GenerateMesh itself.
class Font;
class Mesh;

class TextMesh : public Component
{
    NUVRA_OBJECT_CLASS(TextMesh, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    TextMesh(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
    ~TextMesh() override;

    void Reset() override;
    void CheckConsistency() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    static void InitializeClass();
    static void CleanupClass() {}

    Font* GetFont() const;
    // Creates the mesh on the first call. The component keeps ownership, so callers must not
    // destroy it or use it after the component is gone.
    Mesh* GetMesh();
    void ApplyToMeshRenderer();
    void GenerateMesh();

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text);
    PPtr<Font> GetFontReference() const { return m_Font; }
    void SetFont(PPtr<Font> font);
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    int GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(int style);
    int GetAlignment() const { return m_Alignment; }
    void SetAlignment(int alignment);
    int GetAnchor() const { return m_Anchor; }
    void SetAnchor(int anchor);
    float GetOffsetZ() const { return m_OffsetZ; }
    void SetOffsetZ(float offset);
    float GetCharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size);
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    float GetTabSize() const { return m_TabSize; }
    void SetTabSize(float size);
    bool GetRichText() const { return m_RichText; }
    void SetRichText(bool rich);
    ColorRGBA32 GetColor() const { return m_Color; }
    void SetColor(ColorRGBA32 color);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        // The order of the transfers below is the stored layout and differs from the order of the
        // fields: the anchor goes before the alignment. Reordering them breaks data that is read
        // by position.
        transfer.SetVersion(3);
        // A pass that just remaps object references has no use for plain values, so these are
        // skipped and the font reference stays outside the condition.
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_Text, "m_Text");
            // Pads after the string, whose length varies, so that the following float starts
            // aligned; the single-byte bool below needs the same.
            transfer.Align();
            transfer.Transfer(m_OffsetZ, "m_OffsetZ");
            transfer.Transfer(m_CharacterSize, "m_CharacterSize");
            transfer.Transfer(m_LineSpacing, "m_LineSpacing");
            transfer.Transfer(m_Anchor, "m_Anchor");
            transfer.Transfer(m_Alignment, "m_Alignment");
            transfer.Transfer(m_TabSize, "m_TabSize");
            transfer.Transfer(m_FontSize, "m_FontSize");
            transfer.Transfer(m_FontStyle, "m_FontStyle");
            transfer.Transfer(m_RichText, "m_RichText");
            transfer.Align();
        }
        transfer.Transfer(m_Font, "m_Font");
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            StoredTextColor color;
            // One path serves reading and writing: the current colour goes into the stored form
            // first and comes back afterwards. Writing therefore leaves it unchanged.
            std::memcpy(&color.rgba, &m_Color, 4);
            transfer.Transfer(color, "m_Color");
            std::memcpy(&m_Color, &color.rgba, 4);
        }
    }

private:
    std::string m_Text;
    PPtr<Font> m_Font;
    float m_OffsetZ = 0.0f;
    int16_t m_Alignment = 0;
    int16_t m_Anchor = 0;
    float m_CharacterSize = 1.0f;
    float m_LineSpacing = 1.0f;
    float m_TabSize = 4.0f;
    // Size and style take effect with dynamic fonts; for others the generator cache sets both to
    // 0.
    int32_t m_FontSize = 0;
    int32_t m_FontStyle = 0;
    ColorRGBA32 m_Color{255, 255, 255, 255};
    bool m_RichText = true;
    // Not transferred: it is derived data, null until GetMesh first runs.
    Mesh* m_Mesh = nullptr;
};

void RecordClassCallbacks_TextMesh();
