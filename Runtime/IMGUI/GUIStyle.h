// How an immediate-mode control looks and how much room it takes: eight
// visual states (a background and a text colour each), four offsets around
// the content, the font and its settings, alignment, wrapping, clipping and
// image placement. Styles are plain records: a scripting GUIStyle owns one,
// a stored skin keeps one per style field. Drawing and measuring read a style
// and never change it.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <string>

class Font;
class Texture;
class Texture2D;
class TextMeshGenerator;

// What a control shows: a text, an image and a tooltip. The text is kept in
// 16-bit units, the form the text generator reads.
struct GUIContent
{
    std::u16string text;
    PPtr<Texture> image;
    std::u16string tooltip;
};

// One state of a style; its layout (an instance id, then four floats) is
// what the scripting GUIStyleState reads in place.
struct GUIStyleState
{
    PPtr<Texture2D> background;
    ColorRGBA textColor{0.0f, 0.0f, 0.0f, 1.0f};

    static const char* GetTypeString() { return "GUIStyleState"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(background, "m_Background");
        StoredTextColor color{textColor};
        transfer.Transfer(color, "m_TextColor", 0x200000);
        textColor = color.value;
    }

private:
    // The colour's stored form: "r", "g", "b", "a" floats.
    struct StoredTextColor
    {
        ColorRGBA value;
        static const char* GetTypeString() { return "ColorRGBA"; }
        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            transfer.Transfer(value.r, "r");
            transfer.Transfer(value.g, "g");
            transfer.Transfer(value.b, "b");
            transfer.Transfer(value.a, "a");
        }
    };
};

// Offsets on the four sides of a rectangle, in pixels.
struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    static const char* GetTypeString() { return "RectOffset"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(left, "m_Left");
        transfer.Transfer(right, "m_Right");
        transfer.Transfer(top, "m_Top");
        transfer.Transfer(bottom, "m_Bottom");
    }

    int GetHorizontal() const { return left + right; }
    int GetVertical() const { return top + bottom; }
    // The rectangle grown by the offsets.
    Rectf Add(const Rectf& r) const
    {
        return Rectf(r.x - static_cast<float>(left), r.y - static_cast<float>(top),
            r.width + static_cast<float>(left + right), r.height + static_cast<float>(top + bottom));
    }
    // The rectangle shrunk by the offsets.
    Rectf Remove(const Rectf& r) const
    {
        return Rectf(r.x + static_cast<float>(left), r.y + static_cast<float>(top),
            r.width - static_cast<float>(left + right), r.height - static_cast<float>(top + bottom));
    }
};

// Image placement relative to the text.
enum GUIImagePosition
{
    kImageLeft = 0,
    kImageAbove = 1,
    kImageOnly = 2,
    kTextOnly = 3,
};

struct GUIStyle
{
    std::string name;
    // normal, hover, active, focused, on normal, on hover, on active, on focused
    GUIStyleState states[8];
    // border, margin, padding, overflow
    RectOffset offsets[4];
    PPtr<Font> font;
    int alignment = 0;
    bool wordWrap = false;
    bool richText = true;
    // 0 lets text run over the content rectangle; anything else clips it.
    int clipping = 0;
    int imagePosition = kImageLeft;
    Vector2f contentOffset{0.0f, 0.0f};
    // Not stored: the scroll of a text field's content, set while it draws.
    Vector2f clipOffset{0.0f, 0.0f};
    // 0: the size comes from the rectangle or the content.
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    int fontSize = 0;
    int fontStyle = 0;
    bool stretchWidth = true;
    bool stretchHeight = false;

    enum StateIndex
    {
        kNormal = 0,
        kHover = 1,
        kActive = 2,
        kFocused = 3,
        kOnNormal = 4,
        kOnHover = 5,
        kOnActive = 6,
        kOnFocused = 7,
    };
    enum OffsetIndex
    {
        kBorder = 0,
        kMargin = 1,
        kPadding = 2,
        kOverflow = 3,
    };

    // The stored form, in the order skins and other stored scripts keep it;
    // the content's clip offset is not stored.
    static const char* GetTypeString() { return "GUIStyle"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kStateNames[8] = {"m_Normal", "m_Hover", "m_Active", "m_Focused",
            "m_OnNormal", "m_OnHover", "m_OnActive", "m_OnFocused"};
        static const char* const kOffsetNames[4] = {"m_Border", "m_Margin", "m_Padding", "m_Overflow"};
        transfer.Transfer(name, "m_Name");
        transfer.Align();
        for (int i = 0; i < 8; ++i)
            transfer.Transfer(states[i], kStateNames[i]);
        for (int i = 0; i < 4; ++i)
            transfer.Transfer(offsets[i], kOffsetNames[i]);
        transfer.Transfer(font, "m_Font");
        transfer.Transfer(fontSize, "m_FontSize");
        transfer.Transfer(fontStyle, "m_FontStyle");
        transfer.Transfer(alignment, "m_Alignment");
        transfer.Transfer(wordWrap, "m_WordWrap");
        transfer.Transfer(richText, "m_RichText");
        transfer.Align();
        transfer.Transfer(clipping, "m_TextClipping");
        transfer.Transfer(imagePosition, "m_ImagePosition");
        transfer.Transfer(contentOffset, "m_ContentOffset", 0x200000);
        transfer.Transfer(fixedWidth, "m_FixedWidth");
        transfer.Transfer(fixedHeight, "m_FixedHeight");
        transfer.Transfer(stretchWidth, "m_StretchWidth");
        transfer.Transfer(stretchHeight, "m_StretchHeight");
        transfer.Align();
    }

    const RectOffset& border() const { return offsets[kBorder]; }
    const RectOffset& margin() const { return offsets[kMargin]; }
    const RectOffset& padding() const { return offsets[kPadding]; }
    const RectOffset& overflow() const { return offsets[kOverflow]; }

    // The style's own font, else the default GUI font, else the built-in one;
    // null when none can be had.
    Font* GetFont() const;
    // The state a control in that condition shows (only states with a
    // background count).
    const GUIStyleState& GetGUIStyleState(bool hover, bool active, bool on, bool keyboardFocus) const;
    // The cached text layout of the content's text in the rectangle, or null.
    TextMeshGenerator* GetTextGenerator(const Rectf& rect, const GUIContent& content, ColorRGBA32 color) const;

    // Draws on the repaint event only.
    void Draw(const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on, bool keyboardFocus) const;

    // Draws a control of that id: hover, active and keyboard focus come from
    // the GUI state, and the content's tooltip is taken up while it shows.
    void DrawControl(const Rectf& rect, const GUIContent& content, int controlID, bool on) const;

    Vector2f CalcSize(const GUIContent& content) const;
    float CalcHeight(const GUIContent& content, float width) const;
    void CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const;
    float GetLineHeight() const;
    int GetNumCharactersThatFitWithinWidth(const std::u16string& text, float width) const;
    Vector2f GetCursorPixelPosition(const Rectf& rect, const GUIContent& content, int index) const;
    int GetCursorStringIndex(const Rectf& rect, const GUIContent& content, const Vector2f& position) const;
    void DrawCursor(const Rectf& rect, const GUIContent& content, int index, const ColorRGBA& cursorColor) const;
    void DrawWithTextSelection(const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on,
        bool keyboardFocus, bool drawAsComposition, int firstIndex, int lastIndex, const ColorRGBA& cursorColor,
        const ColorRGBA& selectionColor) const;

    // The font of styles without their own; null selects the built-in
    // "Arial.ttf".
    static void SetDefaultFont(Font* font);
    static Font* GetDefaultFont();
};

// 16-bit text as UTF-8 (an unpaired surrogate becomes U+FFFD).
std::string UTF16ToText(const std::u16string& text);

// The part of the top clip area that is visible, in its local coordinates.
Rectf GetGUIVisibleRect();

// Where the content of a style goes inside its content rectangle: the image
// and text rectangles (empty when absent) and the total size they take.
struct GUIContentLayout
{
    Rectf imageRect;
    Rectf textRect;
    Vector2f total;
};
GUIContentLayout LayoutGUIContent(const Rectf& contentRect, Vector2f imageSize, Vector2f textSize, int imagePosition,
    int alignment, Vector2f contentOffset);
