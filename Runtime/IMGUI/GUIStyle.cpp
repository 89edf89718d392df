// Drawing and measuring with a GUI style: the state a control shows, the
// background, the image and the text laid out inside the padding, and the
// text cursor, selection and composition marks of text fields.
#include "Runtime/IMGUI/GUIStyle.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Textures/BuiltinTextures.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/ImmediateGUIManager.h"
#include "Runtime/IMGUI/GUIMaterials.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"

#include <algorithm>
#include <cmath>

namespace GUIStyleDetail
{
    // Filled on demand by GetDefaultFont, and refilled there when the reference no longer
    // resolves.
    PPtr<Font> g_DefaultFont;
    // GetFont runs for every text that is measured or drawn, so this flag keeps a missing font
    // from being logged each time.
    bool g_ReportedMissingFont = false;

    // A state takes part in the choice of look when its background resolves to a texture. A text
    // colour alone does not make it eligible.
    bool Usable(const GUIStyleState& state) { return static_cast<Texture2D*>(state.background) != nullptr; }

    ColorRGBA Multiply(const ColorRGBA& a, const ColorRGBA& b)
    {
        return ColorRGBA(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
    }

    ColorRGBA32 ToBytes(const ColorRGBA& c)
    {
        return ColorRGBA32{GUIColorToByte(c.r), GUIColorToByte(c.g), GUIColorToByte(c.b), GUIColorToByte(c.a)};
    }

    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
    float Round(float v) { return std::floor(v + 0.5f); }

    // Rectangles that do not overlap give a size of 0 on the separated axis, never a negative one,
    // so callers can test for width or height <= 0.
    Rectf Intersect(const Rectf& a, const Rectf& b)
    {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        return Rectf(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }

    // The unscaled pixel size of the image, or zero when the style shows text alone or the image
    // does not resolve. Fitting it into the available area is left to the layout.
    Vector2f ImageSize(const GUIContent& content, int imagePosition)
    {
        if (imagePosition == kTextOnly)
            return Vector2f(0.0f, 0.0f);
        Texture* image = content.image;
        if (image == nullptr)
            return Vector2f(0.0f, 0.0f);
        return Vector2f(static_cast<float>(image->GetDataWidth()), static_cast<float>(image->GetDataHeight()));
    }

    // The colour measuring asks the text cache for: the normal text colour
    // under the GUI's tints.
    ColorRGBA32 MeasuringColor(const GUIStyle& style)
    {
        const ImmediateGUIState& gui = GetGUIState();
        ColorRGBA c = Multiply(Multiply(style.states[GUIStyle::kNormal].textColor, gui.color), gui.contentColor);
        if (!gui.enabled)
            c.a *= 0.5f;
        return ToBytes(c);
    }

    Rectf VisibleRect()
    {
        return GetGUIVisibleRect();
    }

    // Draws a filled rectangle of the built-in white texture (a cursor, a
    // selection or an underline) and keeps it in the repaint log.
    void DrawMark(const Rectf& rect, const ColorRGBA& color, const char* kind)
    {
        // The record is kept even without a graphics device. The device is needed just for the
        // drawing below.
        if (ImmediateGUIManager* manager = GetGUIManagerPtr())
        {
            GUIDrawRecord record;
            record.x = rect.x;
            record.y = rect.y;
            record.width = rect.width;
            record.height = rect.height;
            record.styleName = kind;
            record.color = color;
            manager->RecordDraw(std::move(record));
        }
        if (GetGfxDeviceBase() != nullptr)
            DrawGUITexture(rect, GetGUIMarkTexture(), ToBytes(color), GetGUIBlendMaterial());
    }

    void DrawText(const Rectf& textRect, TextMeshGenerator& generator, const ColorRGBA& color)
    {
        GfxDeviceBase* device = GetGfxDeviceBase();
        Font* font = generator.GetFont();
        Material* material = GetGUITextMaterial();
        // Everything that can make the draw pointless is tested before the shared text material is
        // touched.
        if (device == nullptr || material == nullptr || font == nullptr || generator.GetMesh() == nullptr ||
            generator.GetMesh()->GetIndexCount() == 0)
            return;
        // The glyphs come from the font's texture, or its material's when
        // the texture does not resolve. The cached layout already carries
        // the colour in its vertices (rich-text colours too), so the tint
        // stays white: tinting by the colour again would square it.
        (void)color;
        static const int mainTex = FastPropertyName::Intern("_MainTex");
        static const int tint = FastPropertyName::Intern("_Color");
        Texture* glyphs = font->GetTexture();
        if (glyphs == nullptr)
            if (Material* own = static_cast<Material*>(font->GetMaterial()))
                glyphs = own->GetTexture(mainTex);
        if (glyphs == nullptr)
            return;
        material->SetTexture(mainTex, glyphs);
        const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        material->SetColor(tint, white);
        DeviceMVPMatricesState saved(*device);
        const Vector2f offset = generator.GetTextOffset(textRect);
        // The view matrix moves the mesh into place, so one cached layout can be drawn at
        // different positions without rebuilding its vertices.
        Matrix4x4f view;
        view.SetTranslate(Vector3f(offset.x, offset.y, 0.0f));
        device->SetViewMatrix(view.GetPtr());
        Matrix4x4f identity;
        identity.SetIdentity();
        device->SetWorldMatrix(identity.GetPtr());
        const int passes = material->GetPassCount();
        for (int pass = 0; pass < passes; ++pass)
            if (const VertexChannelMap* channels = material->SetPass(pass))
                generator.Render(*channels);
    }
}

// Converts to UTF-8, joining surrogate pairs and replacing each unpaired surrogate with U+FFFD, so
// malformed input still gives well-formed output. The pair D83D DE00 becomes 0x10000 + 0xF400 +
// 0x200 = 0x1F600, written as F0 9F 98 80.
std::string UTF16ToText(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Skips the low half just consumed, which would otherwise come out as a replacement
            // character of its own.
            ++i;
        }
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        // One to four bytes by size of the code point. For example 0xE9 takes the two-byte branch:
        // 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Rectf GetGUIVisibleRect()
{
    const ImmediateGUIState& gui = GetGUIState();
    return gui.clipStack.GetVisibleRect();
}

void GUIStyle::SetDefaultFont(Font* font)
{
    GUIStyleDetail::g_DefaultFont = font != nullptr ? font : GetBuiltinFont();
}

Font* GUIStyle::GetDefaultFont()
{
    // Null here means that no default was set yet or that the font no longer exists. Both cases
    // fall back to the built-in font, and if that is missing too the next call tries again.
    Font* font = GUIStyleDetail::g_DefaultFont;
    if (font == nullptr)
    {
        font = GetBuiltinFont();
        GUIStyleDetail::g_DefaultFont = font;
    }
    return font;
}

// The style's own font comes first, then the default. The result can still be null, which callers
// must handle: GetLineHeight then gives 0 and GetNumCharactersThatFitWithinWidth gives -1.
Font* GUIStyle::GetFont() const
{
    if (Font* own = font)
        return own;
    Font* fallback = GetDefaultFont();
    if (fallback == nullptr && !GUIStyleDetail::g_ReportedMissingFont)
    {
        GUIStyleDetail::g_ReportedMissingFont = true;
        LogString("Couldn't load default font or font material!");
    }
    return fallback;
}

// Picks the look by letting later tests override earlier ones: hover, then keyboard focus, then
// active, and finally disabled, which forces the normal state. A candidate without a usable
// background is passed over, so a style needs to fill in just the states it wants to differ. The
// returned reference points into this style's own states array, and callers rely on that to
// compute its index.
const GUIStyleState& GUIStyle::GetGUIStyleState(bool hover, bool active, bool on, bool keyboardFocus) const
{
    using GUIStyleDetail::Usable;
    // The states for a control that is on lie four entries after their counterparts for one that
    // is off.
    const int group = on ? 4 : 0;
    const GUIStyleState* normal = &states[group + kNormal];
    const GUIStyleState* s = nullptr;
    if (hover && Usable(states[group + kHover]))
        s = &states[group + kHover];
    // Focus replaces the hover choice. Without a focused background the hover look stands in, even
    // when the mouse is elsewhere.
    if (keyboardFocus)
    {
        if (Usable(states[group + kFocused]))
            s = &states[group + kFocused];
        else if (Usable(states[group + kHover]))
            s = &states[group + kHover];
    }
    // A pressed control shows its active look while the mouse is also over it, so dragging off it
    // drops the look.
    if (active && hover && Usable(states[group + kActive]))
        s = &states[group + kActive];
    if (!GetGUIState().enabled)
        s = normal;
    // An on control with no usable candidate ends at the normal state of its own group, even if
    // that has no background. It does not fall back to the off states.
    if (on && (s == nullptr || !Usable(*s)))
        s = normal;
    // Reached with an off control that matched nothing. It also guarantees that s is not null
    // below.
    if (s == nullptr || (!on && !Usable(*s)))
        s = &states[kNormal];
    return *s;
}

// Asks the text cache for the layout of this content inside the padding. The result may be null,
// and for a wrapping style that shows images alone it surely is, so callers test it.
TextMeshGenerator* GUIStyle::GetTextGenerator(const Rectf& rect, const GUIContent& content, ColorRGBA32 color) const
{
    const Rectf c = padding().Remove(rect);
    // Stays 0 for a style that does not wrap.
    float wrapWidth = 0.0f;
    if (wordWrap)
    {
        if (imagePosition == kImageOnly)
            return nullptr;
        wrapWidth = c.width;
        const Vector2f image = GUIStyleDetail::ImageSize(content, imagePosition);
        if (imagePosition == kImageLeft && image.x > 0.0f && image.y > 0.0f)
        {
            // Predicts the width the image will take beside the text. A content area of 200 x 40
            // with an 80 x 80 image gives k = min(0.5, 2.5) = 0.5, so the image takes 40 and the
            // text wraps at 160. The clamp stops small images from growing and keeps an area made
            // negative by padding from giving a negative scale.
            float k = std::min(c.height / image.y, c.width / image.x);
            k = std::clamp(k, 0.0f, 1.0f);
            wrapWidth -= std::floor(image.x * k + 0.5f);
        }
    }
    return GetTextMeshGenerator(content.text, GetFont(), alignment, 3, wrapWidth, 16.0f, 1.0f, richText, true, color,
        fontSize, fontStyle);
}

// Pure geometry: shrinks the image to the room the text leaves, adds up the block both parts form,
// aligns that block in c, then places the parts within it. Take an area of 100 x 20 at the origin,
// a 40 x 40 image left of 70 x 16 text, and alignment 4. The scale is min(30 / 40, 20 / 40) = 0.5,
// the image becomes 20 x 20 and the block 90 x 20. The block starts at x = 5, and the text at 26.
GUIContentLayout LayoutGUIContent(const Rectf& c, Vector2f image, Vector2f text, int imagePosition, int alignment,
    Vector2f o)
{
    GUIContentLayout layout;
    float iw = image.x, ih = image.y;
    if (iw > 0.0f && ih > 0.0f)
    {
        float k = 1.0f;
        if (imagePosition == kImageLeft)
            k = std::min((c.width - text.x) / iw, c.height / ih);
        else if (imagePosition == kImageAbove)
            k = std::min(c.width / iw, (c.height - text.y) / ih);
        else if (imagePosition == kImageOnly)
            k = std::min(c.width / iw, c.height / ih);
        // Images shrink to fit but are not enlarged.
        k = std::min(k, 1.0f);
        // Text larger than the area leaves negative room. The scale then stops at 0 and the image
        // vanishes, rather than getting a negative size.
        if (imagePosition == kImageLeft || imagePosition == kImageAbove)
            k = std::max(k, 0.0f);
        iw = std::floor(iw * k + 0.5f);
        ih = std::floor(ih * k + 0.5f);
    }
    else
    {
        iw = 0.0f;
        ih = 0.0f;
    }
    const float tw = text.x, th = text.y;
    Vector2f total(0.0f, 0.0f);
    switch (imagePosition)
    {
        case kImageLeft: total = Vector2f(tw + iw, std::max(ih, th)); break;
        case kImageAbove: total = Vector2f(std::max(iw, tw), th + ih); break;
        case kImageOnly: total = Vector2f(iw, ih); break;
        case kTextOnly: total = Vector2f(tw, th); break;
        default: break;
    }
    // Alignment counts through a 3 x 3 grid row by row: the column sets the horizontal share of
    // the free space and the row the vertical one. For example 5 gives 1 and 0.5, right and
    // middle. Values outside 0 to 8 act as top left.
    static const float kFx[9] = {0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f};
    static const float kFy[9] = {0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f};
    const float fx = alignment >= 0 && alignment <= 8 ? kFx[alignment] : 0.0f;
    const float fy = alignment >= 0 && alignment <= 8 ? kFy[alignment] : 0.0f;
    // The free space is negative when the block is larger than the area, so centred content then
    // sticks out on both sides and right-aligned content on the left. Rounding the origin keeps
    // the block on whole pixels.
    const float x = std::floor(c.x + fx * (c.width - total.x) + o.x + 0.5f);
    const float y = std::floor(c.y + fy * (c.height - total.y) + o.y + 0.5f);
    layout.total = total;
    switch (imagePosition)
    {
        case kImageLeft:
            // A part without width gets no rectangle. The drawing code tests the width of each
            // rectangle before it uses it.
            if (iw > 0.0f)
                layout.imageRect = Rectf(x, y + (total.y - ih) / 2.0f, iw, ih);
            if (tw > 0.0f)
                layout.textRect = Rectf(iw > 0.0f ? x + iw + 1.0f : x, y + (total.y - th) / 2.0f, tw, th);
            break;
        case kImageAbove:
            if (iw > 0.0f)
                layout.imageRect = Rectf(std::floor(x + (total.x - iw) / 2.0f + 0.5f), y, iw, ih);
            if (tw > 0.0f)
                layout.textRect = Rectf(std::floor(x + (total.x - tw) / 2.0f + 0.5f), y + ih, tw, th);
            break;
        case kImageOnly:
            if (iw > 0.0f)
                layout.imageRect = Rectf(std::floor(x + (total.x - iw) / 2.0f + 0.5f), y, iw, ih);
            break;
        case kTextOnly:
            if (tw > 0.0f)
                layout.textRect = Rectf(x, y, tw, th);
            break;
        default: break;
    }
    return layout;
}

namespace GUIStyleDetail
{
    // The background of the state and the content inside the padding.
    void DrawBackgroundAndContent(const GUIStyle& style, const Rectf& p, const GUIContent& content,
        const GUIStyleState& state, GUIDrawRecord& record)
    {
        const ImmediateGUIState& gui = GetGUIState();
        GfxDeviceBase* device = GetGfxDeviceBase();
        // Pointer subtraction, so state must be an element of style.states. Passing a state of
        // another style object, even a copy, would give a meaningless index.
        record.stateIndex = static_cast<int>(&state - style.states);
        // The background is clipped by the visible area alone. The narrower content clip is set
        // further down.
        if (device != nullptr)
            SetGUIClipTextureMatrix(VisibleRect());
        if (Texture2D* background = state.background)
        {
            ColorRGBA tint = Multiply(gui.color, gui.backgroundColor);
            if (!gui.enabled)
                tint.a *= 0.5f;
            // The overflow lets the background reach past the control's rectangle. Layout and
            // content still work from p.
            const Rectf r = style.overflow().Add(p);
            record.backgroundRect = r;
            record.backgroundInstanceID = background->GetInstanceID();
            record.backgroundColor = tint;
            if (device != nullptr)
            {
                const RectOffset& b = style.border();
                DrawGUITexture(r, background, Rectf(0.0f, 0.0f, 1.0f, 1.0f), b.left, b.right, b.top, b.bottom,
                    ToBytes(tint), GetGUIBlendMaterial());
            }
        }

        ColorRGBA imageTint = Multiply(gui.color, gui.contentColor);
        // Computed before the alpha is halved below. Taking it from an already halved image tint
        // would dim disabled text twice, to a quarter.
        ColorRGBA textColor = Multiply(state.textColor, imageTint);
        if (!gui.enabled)
        {
            imageTint.a *= 0.5f;
            textColor.a *= 0.5f;
        }
        TextMeshGenerator* generator = nullptr;
        Vector2f textSize(0.0f, 0.0f);
        // Empty text skips the cache. Its size stays zero, so the layout gives it no rectangle.
        if (style.imagePosition != kImageOnly && !content.text.empty())
        {
            generator = style.GetTextGenerator(p, content, ToBytes(textColor));
            if (generator != nullptr)
                textSize = Vector2f(generator->GetRect().width, generator->GetRect().height);
        }
        const Vector2f imageSize = ImageSize(content, style.imagePosition);
        const Rectf c = style.padding().Remove(p);
        const GUIContentLayout layout =
            LayoutGUIContent(c, imageSize, textSize, style.imagePosition, style.alignment, style.contentOffset);
        Rectf clip = VisibleRect();
        bool clipped = false;
        // Clipping to the content area starts when the content is larger than it on either axis.
        // Content that fits keeps the whole visible area as its clip, even when an offset moves
        // it.
        if (style.clipping != 0 && (layout.total.x > c.width || layout.total.y > c.height))
        {
            clipped = true;
            clip = Intersect(Rectf(c.x + style.contentOffset.x + style.clipOffset.x,
                                 c.y + style.contentOffset.y + style.clipOffset.y, c.width, c.height),
                VisibleRect());
            // Nothing of the content can show. The record keeps its background and the empty clip,
            // and the device still has the visible area as its clip, so there is nothing to
            // restore.
            if (clip.width <= 0.0f || clip.height <= 0.0f)
            {
                record.clipRect = clip;
                return;
            }
        }
        record.clipRect = clip;
        if (device != nullptr)
            SetGUIClipTextureMatrix(clip);
        record.textRect = layout.textRect;
        record.textColor = textColor;
        record.imageRect = layout.imageRect;
        record.imageColor = imageTint;
        if (layout.textRect.width > 0.0f && generator != nullptr)
            DrawText(layout.textRect, *generator, textColor);
        if (layout.imageRect.width > 0.0f && device != nullptr)
            DrawGUITexture(layout.imageRect, content.image, ToBytes(imageTint), GetGUIBlendMaterial());
        // Puts the wider clip back, so that marks and later controls are not cut to this control's
        // content area.
        if (clipped && device != nullptr)
            SetGUIClipTextureMatrix(VisibleRect());
    }

    GUIDrawRecord NewRecord(const GUIStyle& style, const Rectf& r, const GUIContent& content)
    {
        GUIDrawRecord record;
        // The log keeps screen rectangles, whatever clip area drew them.
        const Rectf screen = GetGUIState().clipStack.Unclip(r);
        record.x = screen.x;
        record.y = screen.y;
        record.width = screen.width;
        record.height = screen.height;
        record.styleName = style.name;
        record.text = UTF16ToText(content.text);
        record.imageInstanceID = content.image.GetInstanceID();
        record.color = GetGUIState().color;
        return record;
    }

    void Keep(GUIDrawRecord record)
    {
        // Without a manager the record is dropped.
        if (ImmediateGUIManager* manager = GetGUIManagerPtr())
            manager->RecordDraw(std::move(record));
    }

    bool IsRepaint()
    {
        const InputEvent* event = GetGUIState().currentEvent;
        return event != nullptr && event->type == InputEvent::kRepaint;
    }
}

// Draws on repaint events and returns at once for all others, so callers can use it in every pass.
void GUIStyle::Draw(const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on,
    bool keyboardFocus) const
{
    if (!GUIStyleDetail::IsRepaint())
        return;
    // A fixed size of 0 means that the rectangle decides. Each axis is chosen on its own.
    const float w = fixedWidth != 0.0f ? fixedWidth : rect.width;
    const float h = fixedHeight != 0.0f ? fixedHeight : rect.height;
    // The edges are rounded, not the size, so neighbours that share an edge meet without a gap.
    // With x = 0.4 and width 10.3 the right edge is 10.7, which rounds to 11, and a neighbour
    // starting at 10.7 starts at 11 too.
    const float x0 = std::floor(rect.x + 0.5f), y0 = std::floor(rect.y + 0.5f);
    const float x1 = std::floor(rect.x + w + 0.5f), y1 = std::floor(rect.y + h + 0.5f);
    const Rectf p(x0, y0, x1 - x0, y1 - y0);
    const Rectf visible = GUIStyleDetail::VisibleRect();
    // A control wholly above or below the visible area is skipped and leaves no record. Horizontal
    // position is not tested here.
    if (y1 < visible.y || y0 > visible.y + visible.height)
        return;
    // Masking hover also holds back the active look, because GetGUIStyleState requires both for
    // it.
    const GUIStyleState& state = GetGUIStyleState(hover && GetGUIState().hoverAllowed, active, on, keyboardFocus);
    GUIDrawRecord record = GUIStyleDetail::NewRecord(*this, p, content);
    GUIStyleDetail::DrawBackgroundAndContent(*this, p, content, state, record);
    GUIStyleDetail::Keep(std::move(record));
}

// Derives the four look flags from the current event and the GUI state, then draws. The mouse and
// tooltip bookkeeping runs for every event type, although Draw itself acts on repaints alone.
void GUIStyle::DrawControl(const Rectf& rect, const GUIContent& content, int id, bool on) const
{
    ImmediateGUIState& gui = GetGUIState();
    const InputEvent* event = gui.currentEvent;
    if (event == nullptr)
        return;
    const Vector2f m = event->mousePosition;
    // The left and top edges count as inside, the right and bottom ones do not, so a pointer on
    // the shared edge of two adjacent controls is in just one of them. With x = 10 and width 20,
    // 10 is inside and 30 is not.
    const bool inside = m.x >= rect.x && m.x < rect.x + rect.width && m.y >= rect.y && m.y < rect.y + rect.height;
    bool hover = false;
    if (inside && gui.clipStack.GetEnabled())
    {
        gui.mouseUsed = true;
        // While one control is hot, the others do not light up as the mouse passes over them.
        hover = gui.hotControl == id || gui.hotControl == 0;
    }
    const bool keyboardFocus = gui.enabled && id == gui.keyboardControl;
    const bool active = id == gui.hotControl && inside && gui.enabled;
    Draw(rect, content, hover, active, on, keyboardFocus);
    if (!content.tooltip.empty())
    {
        // The hot control keeps its tooltip after the pointer has left it. Each match overwrites
        // the previous text, so the last matching control of a pass wins.
        if ((inside && gui.clipStack.GetEnabled()) || active || id == gui.hotControl)
        {
            gui.hasMouseTooltip = true;
            gui.mouseTooltip = content.tooltip;
        }
        if (keyboardFocus)
        {
            gui.hasKeyboardTooltip = true;
            gui.keyboardTooltip = content.tooltip;
        }
    }
}

Vector2f GUIStyle::CalcSize(const GUIContent& content) const
{
    // With both sizes fixed the content cannot matter, so no text is laid out.
    if (fixedWidth != 0.0f && fixedHeight != 0.0f)
        return Vector2f(fixedWidth, fixedHeight);
    Vector2f text(0.0f, 0.0f);
    if (!content.text.empty() && imagePosition != kImageOnly)
        if (TextMeshGenerator* g =
                GetTextGenerator(Rectf(0.0f, 0.0f, 0.0f, 0.0f), content, GUIStyleDetail::MeasuringColor(*this)))
            text = Vector2f(g->GetRect().width, g->GetRect().height);
    const Vector2f image = GUIStyleDetail::ImageSize(content, imagePosition);
    Vector2f size(0.0f, 0.0f);
    switch (imagePosition)
    {
        case kImageLeft: size = Vector2f(text.x + image.x, std::max(text.y, image.y)); break;
        case kImageAbove: size = Vector2f(std::max(text.x, image.x), text.y + image.y); break;
        case kImageOnly: size = image; break;
        case kTextOnly: size = text; break;
        default: break;
    }
    // Empty content still gets the height of one line, so an empty text field does not collapse.
    // With a line height of 16 and padding of 3 above and below, the result is 22.
    if (imagePosition != kImageOnly && content.text.empty() && static_cast<Texture*>(content.image) == nullptr)
        size.y = GetLineHeight();
    // A fixed size is the full outer size, so padding is added just to measured axes.
    return Vector2f(fixedWidth != 0.0f ? fixedWidth : size.x + static_cast<float>(padding().GetHorizontal()),
        fixedHeight != 0.0f ? fixedHeight : size.y + static_cast<float>(padding().GetVertical()));
}

// The height needed at the given outer width, padding included. A fixed height is returned as it
// is.
float GUIStyle::CalcHeight(const GUIContent& content, float width) const
{
    if (fixedHeight != 0.0f)
        return fixedHeight;
    float th = 0.0f;
    // The height of 1000 is merely ample room: GetTextGenerator uses it to scale an image on the
    // left, so in practice the width sets that scale and with it the wrapping.
    if (!content.text.empty() && imagePosition != kImageOnly)
        if (TextMeshGenerator* g =
                GetTextGenerator(Rectf(0.0f, 0.0f, width, 1000.0f), content, GUIStyleDetail::MeasuringColor(*this)))
            th = g->GetRect().height;
    // Asks as if for an image on the left, so the position does not suppress the size. The switch
    // below decides whether it counts.
    const float ih = GUIStyleDetail::ImageSize(content, kImageLeft).y;
    float h = 0.0f;
    switch (imagePosition)
    {
        case kImageLeft: h = std::max(ih, th); break;
        case kImageAbove: h = ih + th; break;
        case kImageOnly: h = ih; break;
        case kTextOnly: h = th; break;
        default: break;
    }
    return h + static_cast<float>(padding().GetVertical());
}

void GUIStyle::CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const
{
    if (fixedWidth != 0.0f)
    {
        minWidth = maxWidth = fixedWidth;
        return;
    }
    float tw = 0.0f;
    if (!content.text.empty() && imagePosition != kImageOnly)
    {
        // Measured without wrapping, so the result is the widest the text can need. The text is
        // laid out in plain white, since no tint affects a width.
        Font* own = font;
        TextMeshGenerator* g = GetTextMeshGenerator(content.text, GetFont(), alignment, 3, 0.0f, 16.0f, 1.0f,
            richText, true, ColorRGBA32{255, 255, 255, 255}, own != nullptr ? fontSize : 0,
            own != nullptr ? fontStyle : 0);
        if (g != nullptr)
            tw = g->GetRect().width;
    }
    maxWidth = tw;
    // Wrapping text may be squeezed to 32, but narrower text keeps its own width: 100 gives a
    // range of 32 to 100, while 20 gives 20 for both.
    minWidth = wordWrap && tw >= 32.0f ? 32.0f : tw;
    Texture* image = content.image;
    // An image beside the text adds to both limits, one above it raises them to at least its own
    // width, and an image alone replaces them. With wrapping text of 100 and a 16 wide image on
    // the left, the range is 48 to 116. A text-only style ignores the image.
    if (image != nullptr)
    {
        const float iw = static_cast<float>(image->GetDataWidth());
        if (imagePosition == kImageOnly)
            minWidth = maxWidth = iw;
        else if (imagePosition == kImageAbove)
        {
            minWidth = std::max(minWidth, iw);
            maxWidth = std::max(maxWidth, iw);
        }
        else if (imagePosition == kImageLeft)
        {
            minWidth += iw;
            maxWidth += iw;
        }
    }
    // Added last, so that it also covers the case where the image replaced both limits.
    minWidth += static_cast<float>(padding().GetHorizontal());
    maxWidth += static_cast<float>(padding().GetHorizontal());
}

float GUIStyle::GetLineHeight() const
{
    Font* f = GetFont();
    return f != nullptr ? f->GetLineSpacing(fontSize) : 0.0f;
}

// Counts UTF-16 units from the start until the next one would pass the room inside the padding.
// With units 8 wide and room for 20, the third brings the sum to 24, so the answer is 2. A sum
// equal to the room still fits.
int GUIStyle::GetNumCharactersThatFitWithinWidth(const std::u16string& text, float width) const
{
    Font* f = GetFont();
    if (f == nullptr)
        return -1;
    f->RequestCharactersInTexture(text, 0, 0);
    const float room = width - static_cast<float>(padding().GetHorizontal());
    float sum = 0.0f;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const float w = f->GetCharacterWidth(text[i], fontSize, fontStyle);
        // A width of zero makes the count unreliable, so the whole query gives -1, the same answer
        // as for a missing font. Callers must tell -1 from a count of 0.
        if (w == 0.0f)
            return -1;
        sum += w;
        if (sum > room)
            return static_cast<int>(i);
    }
    return static_cast<int>(text.size());
}

Vector2f GUIStyle::GetCursorPixelPosition(const Rectf& rect, const GUIContent& content, int index) const
{
    TextMeshGenerator* g = GetTextGenerator(rect, content, GUIStyleDetail::MeasuringColor(*this));
    if (g == nullptr)
        return Vector2f(0.0f, 0.0f);
    const Vector2f at = g->GetCursorPosition(padding().Remove(rect), index);
    // The result includes both offsets. Code that draws marks takes clipOffset off again.
    return Vector2f(at.x + contentOffset.x + clipOffset.x, at.y + contentOffset.y + clipOffset.y);
}

int GUIStyle::GetCursorStringIndex(const Rectf& rect, const GUIContent& content, const Vector2f& position) const
{
    TextMeshGenerator* g = GetTextGenerator(rect, content, GUIStyleDetail::MeasuringColor(*this));
    if (g == nullptr)
        return 0;
    // The reverse of GetCursorPixelPosition: the same two offsets are removed before the layout is
    // asked, so the two must change together.
    const Vector2f local(position.x - contentOffset.x - clipOffset.x, position.y - contentOffset.y - clipOffset.y);
    return g->GetCursorIndexAtPosition(padding().Remove(rect), local);
}

// Draws a one pixel wide bar as high as a line. It does not test the event type, so the caller
// chooses when to draw.
void GUIStyle::DrawCursor(const Rectf& rect, const GUIContent& content, int index, const ColorRGBA& cursorColor) const
{
    const ImmediateGUIState& gui = GetGUIState();
    if (!gui.enabled)
        return;
    const ColorRGBA color = GUIStyleDetail::Multiply(cursorColor, gui.color);
    Vector2f p = GetCursorPixelPosition(rect, content, index);
    // Cancels the clipOffset that GetCursorPixelPosition added. contentOffset stays in.
    p.x -= clipOffset.x;
    p.y -= clipOffset.y;
    GUIStyleDetail::DrawMark(Rectf(p.x, p.y, 1.0f, GetLineHeight()), color, "cursor");
}

// Draws a text field in three layers and keeps one record for the control, plus one for each mark.
// first and last may come in either order. Equal values mean a cursor, different ones a selection,
// or an underlined composition when drawAsComposition is set.
void GUIStyle::DrawWithTextSelection(const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on,
    bool keyboardFocus, bool drawAsComposition, int first, int last, const ColorRGBA& cursorColor,
    const ColorRGBA& selectionColor) const
{
    using namespace GUIStyleDetail;
    if (!IsRepaint())
        return;
    const ImmediateGUIState& gui = GetGUIState();
    const float w = fixedWidth != 0.0f ? fixedWidth : rect.width;
    const float h = fixedHeight != 0.0f ? fixedHeight : rect.height;
    const Rectf p(Round(rect.x), Round(rect.y), Round(w), Round(h));
    const GUIStyleState& state = GetGUIStyleState(hover, active, on, keyboardFocus);
    GUIDrawRecord record = NewRecord(*this, p, content);

    // The background first, then the marks, then the text above them.
    GUIContent none;
    // Empty content limits this call to the background, while the record receives the state index
    // and the background's values.
    DrawBackgroundAndContent(*this, p, none, state, record);
    if (keyboardFocus && gui.enabled)
    {
        const float lineHeight = GetLineHeight();
        // The area that marks running over several rows extend across: its left edge starts a
        // following row and its right edge ends a full one.
        Rectf c = padding().Remove(rect);
        if (clipping != 0)
        {
            c = Intersect(c, VisibleRect());
            c.x += contentOffset.x + clipOffset.x;
            c.y += contentOffset.y + clipOffset.y;
        }
        auto position = [&](int index) {
            Vector2f at = GetCursorPixelPosition(rect, content, index);
            return Vector2f(at.x - clipOffset.x, at.y - clipOffset.y);
        };
        if (drawAsComposition)
        {
            const ColorRGBA color = Multiply(state.textColor, gui.color);
            // Ordering the two ends makes a range built backwards look the same as one built
            // forwards.
            Vector2f a = position(std::min(first, last));
            const Vector2f b = position(std::max(first, last));
            // Three percent of the line height but at least one pixel: a line of 16 gives 1 and
            // one of 50 gives 1.5.
            const float t = std::max(1.0f, 0.03f * lineHeight);
            float x = a.x;
            // One underline for each full row, with the last row drawn after the loop. For a line
            // height of 16 and ends at y = 10 and y = 42, the loop draws at 10 and 26, and the
            // final mark belongs to 42. The small tolerance keeps rounding noise from adding a
            // row.
            while (a.y < b.y - 0.01f)
            {
                DrawMark(Rectf(x, a.y + 0.95f * lineHeight - 1.0f, c.x + c.width - x + 1.0f, t), color, "composition");
                a.y += std::ceil(lineHeight);
                x = c.x;
            }
            DrawMark(Rectf(x, a.y + 0.95f * lineHeight - 1.0f, b.x - x + 1.0f, t), color, "composition");
            // Collapses the range, so the code below draws a cursor at the end of the composition
            // instead of a selection over it.
            first = last;
        }
        if (first == last)
        {
            Vector2f at = position(first);
            // A cursor behind the last character at or past the right edge moves one pixel left.
            // With a right edge of 100, a position of 100 becomes 99, inside the rectangle.
            if (first == static_cast<int>(content.text.size()) && at.x >= rect.x + rect.width)
                at.x -= 1.0f;
            DrawMark(Rectf(at.x, at.y, 1.0f, lineHeight), Multiply(cursorColor, gui.color), "cursor");
        }
        else
        {
            const ColorRGBA color = Multiply(selectionColor, gui.color);
            const Vector2f a = position(std::min(first, last));
            const Vector2f b = position(std::max(first, last));
            // A selection within one row needs a single mark. Otherwise the first row is filled to
            // the right edge, the rows between become one block and the last row is filled up to
            // b. With lines of 16, a.y = 0 and b.y = 48, the block starts at 16 and is 32 high.
            if (a.y == b.y)
                DrawMark(Rectf(a.x, a.y, b.x - a.x + 1.0f, lineHeight), color, "selection");
            else
            {
                DrawMark(Rectf(a.x, a.y, c.x + c.width - a.x, lineHeight), color, "selection");
                DrawMark(Rectf(c.x, a.y + lineHeight, c.width, b.y - a.y - lineHeight), color, "selection");
                // A selection that ends at the very start of a row has nothing to mark there.
                if (b.x != c.x)
                    DrawMark(Rectf(c.x, b.y, b.x - c.x + 1.0f, lineHeight), color, "selection");
            }
        }
    }
    // A separate record for the text layer, since a second call on the first record would
    // overwrite its clip. The needed fields are copied over below.
    GUIDrawRecord text = NewRecord(*this, p, content);
    GUIStyle textOnly(*this);
    // Without backgrounds the second call draws the content alone. Otherwise it would paint over
    // the marks just drawn.
    for (GUIStyleState& s : textOnly.states)
        s.background = PPtr<Texture2D>();
    // The same state is looked up by index in the copy, because DrawBackgroundAndContent needs a
    // state that belongs to the style it is given.
    DrawBackgroundAndContent(textOnly, p, content, textOnly.states[&state - states], text);
    record.textRect = text.textRect;
    record.textColor = text.textColor;
    record.imageRect = text.imageRect;
    record.text = text.text;
    // Kept last, so in the log the marks come before the record of the control they belong to.
    Keep(std::move(record));
}
