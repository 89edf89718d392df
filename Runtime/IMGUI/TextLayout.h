// The layout engine every text renderer shares: rich-text markup, glyph
// requests, lines with tabs, spaces, kerning, word wrap, per-line alignment
// and mixed sizes. x grows to the right, y downwards; the first line's top is
// at y 0; lines align about x 0.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>
#include <string>
#include <vector>

class Font;

// The most characters one layout lays out: four vertices each must be
// addressable by 16-bit indices.
constexpr int kMaxLaidOutCharacters = 16382;
constexpr int kMaxTextMaterials = 8;

enum TextFormatFlags : uint16_t
{
    kFormatBold = 1,
    kFormatItalic = 2,
    kFormatColor = 4,
    kFormatSize = 8,
    kFormatMaterial = 0x10,
    kFormatQuad = 0x20,
    kFormatClosing = 0x8000,
};

struct TextFormatChange
{
    int start = 0;
    int length = 0;
    ColorRGBA32 color{255, 255, 255, 255};
    int size = 0;
    int material = 0;
    Rectf quad{0.0f, 0.0f, 1.0f, 1.0f};
    uint16_t flags = 0;
};

struct TextFormat
{
    int style = 0;
    ColorRGBA32 color{255, 255, 255, 255};
    int size = 0;
    int material = 0;
    Rectf quad{0.0f, 0.0f, 1.0f, 1.0f};
};

// Pushes or pops one entry for the record.
void ApplyFormatChange(std::vector<TextFormat>& stack, const TextFormatChange& change);
// The tags of the text, or none when they do not nest.
void ParseRichText(const std::u16string& text, std::vector<TextFormatChange>& changes, float scale);
// A colour value as markup writes it ("#rgb", "#rrggbbaa", a name); white
// when unknown.
ColorRGBA32 ParseTextColor(const std::u16string& value);

// The record the script text generator hands to scripts (60 bytes).
struct TextVertex
{
    Vector3f position{0.0f, 0.0f, 0.0f};
    Vector3f normal{0.0f, 0.0f, -1.0f};
    ColorRGBA32 color{255, 255, 255, 255};
    Vector2f uv0{0.0f, 0.0f};
    Vector2f uv1{0.0f, 0.0f};
    float tangent[4] = {1.0f, 0.0f, 0.0f, -1.0f};
};
static_assert(sizeof(TextVertex) == 60);

struct TextLayoutSettings
{
    std::u16string text;
    Font* font = nullptr;
    ColorRGBA32 color{255, 255, 255, 255};
    int size = 0;
    float scale = 1.0f;
    int style = 0;
    bool richText = true;
    float lineSpacing = 1.0f;
    int alignment = 0;
    int tabSize = 4;
    bool pixelCorrect = false;
    float wrapWidth = 0.0f;
    float maxHeight = 3.402823466e+38f;
    bool continueAfterOverflow = false;
};

class TextLayout
{
public:
    explicit TextLayout(const TextLayoutSettings& settings) : m_S(settings) {}
    // Parses, requests the glyphs and sizes the outputs; whether the first
    // line fits.
    bool Prepare();
    bool Run();
    Rectf GetTextRect() const;

    std::vector<TextVertex> vertices;
    std::vector<uint16_t> triangles[kMaxTextMaterials];
    std::vector<Vector2f> cursors;
    std::vector<float> advances;
    std::vector<int> lineStarts;
    std::vector<float> lineHeights;
    int materialCount = 1;
    float largestWidth = 0.0f;
    int laidOut = 0;
    // After the run: the current line height (the base after a line end).
    float currentLineHeight = 0.0f;

private:
    float Round(float v) const;
    void PutVertices(int c);
    void MoveChars(int from, int to, float dx, float dy);
    void AlignLine(int from, int to, float width);
    float LineOffset() const;
    bool LineEnd(int c, bool fromTab);

    TextLayoutSettings m_S;
    std::vector<TextFormatChange> m_Changes;
    std::vector<TextFormat> m_Stack;
    std::vector<float> m_Heights;
    int m_EffectiveSize = 0;
    float m_SpaceWidth = 0.0f;
    int m_TabWidth = 4;
    float m_BaseLineHeight = 0.0f;
    Vector3f m_Pen{0.0f, 0.0f, 0.0f};
    bool m_Fits = true;
    bool m_Stop = false;
    size_t m_NextChange = 0;
    int m_LineStart = 0;
    int m_WordStart = 0;
    float m_SpaceStartX = 0.0f;
    float m_WordX = 0.0f;
    float m_LineWidth = 0.0f;
    float m_PendingWidth = 0.0f;
    int m_PendingCount = 0;
    float m_WordWidth = 0.0f;
    int m_Previous = -1;
};
