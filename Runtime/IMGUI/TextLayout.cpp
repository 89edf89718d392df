// Text layout: markup, glyph requests and line placement (see TextLayout.h).
#include "Runtime/IMGUI/TextLayout.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/IMGUI/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace TextLayoutDetail
{
// The position in this table is the tag number used throughout ParseRichText. The first six are
// tags with a flag at the same position in kTagFlags; numbers 6 to 9 are attributes of quad.
const char* const kTagNames[] = {"b", "i", "color", "size", "material", "quad", "x", "y", "width", "height"};
const uint16_t kTagFlags[] = {kFormatBold, kFormatItalic, kFormatColor, kFormatSize, kFormatMaterial, kFormatQuad};

char16_t Lower(char16_t c)
{
    return c >= 'A' && c <= 'Z' ? char16_t(c - 'A' + 'a') : c;
}

// The length of the name at pos, or 0.
bool NameAt(const std::u16string& text, size_t pos, const char* name)
{
    // Matches a prefix only, and lowers only the text, so names must be given in lower case. "b"
    // also matches the start of "bold"; callers have to check what follows the name.
    size_t i = 0;
    for (; name[i] != 0; ++i)
        if (pos + i >= text.size() || Lower(text[pos + i]) != char16_t(name[i]))
            return false;
    return true;
}

// Skips leading white space, takes one sign and stops at the first character that is not a digit:
// "12px" gives 12 and a value without digits gives 0. Each step is capped at the largest int, so
// the 64-bit sum cannot overflow however long the number is.
int ParseInt(const std::u16string& value)
{
    size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t' || value[i] == '\n' || value[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    int64_t result = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        result = std::min<int64_t>(result * 10 + (value[i] - '0'), int64_t(std::numeric_limits<int>::max()));
    return int(negative ? -result : result);
}

// Leaves out untouched when no finite number can be read, so a quad attribute with a bad value
// keeps what it had. Characters outside ASCII become '?', which ends the number.
bool ParseFloat(const std::u16string& value, float& out)
{
    std::string ascii;
    for (char16_t c : value)
        ascii.push_back(c < 128 ? char(c) : '?');
    char* end = nullptr;
    const float parsed = std::strtof(ascii.c_str(), &end);
    if (end == ascii.c_str() || !std::isfinite(parsed))
        return false;
    out = parsed;
    return true;
}

int HexDigit(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

struct NamedColor
{
    const char* name;
    ColorRGBA32 color;
};
const NamedColor kColors[] = {
    {"red", {0xff, 0x00, 0x00, 0xff}}, {"cyan", {0x00, 0xff, 0xff, 0xff}}, {"blue", {0x00, 0x00, 0xff, 0xff}},
    {"darkblue", {0x00, 0x00, 0xa0, 0xff}}, {"lightblue", {0xad, 0xd8, 0xe6, 0xff}},
    {"purple", {0x80, 0x00, 0x80, 0xff}}, {"yellow", {0xff, 0xff, 0x00, 0xff}}, {"lime", {0x00, 0xff, 0x00, 0xff}},
    {"fuchsia", {0xff, 0x00, 0xff, 0xff}}, {"white", {0xff, 0xff, 0xff, 0xff}}, {"silver", {0xc0, 0xc0, 0xc0, 0xff}},
    {"grey", {0x80, 0x80, 0x80, 0xff}}, {"black", {0x00, 0x00, 0x00, 0xff}}, {"orange", {0xff, 0xa5, 0x00, 0xff}},
    {"brown", {0xa5, 0x2a, 0x2a, 0xff}}, {"maroon", {0x80, 0x00, 0x00, 0xff}}, {"green", {0x00, 0x80, 0x00, 0xff}},
    {"olive", {0x80, 0x80, 0x00, 0xff}}, {"navy", {0x00, 0x00, 0x80, 0xff}}, {"teal", {0x00, 0x80, 0x80, 0xff}},
    {"aqua", {0x00, 0xff, 0xff, 0xff}}, {"magenta", {0xff, 0x00, 0xff, 0xff}},
};

// Takes off one matching pair of quotes, and only when something stands between them; an empty
// quoted value comes back with its quotes.
std::u16string Unquote(std::u16string value)
{
    if (value.size() >= 3 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}
} // namespace TextLayoutDetail

using namespace TextLayoutDetail;

// Accepts 3, 4, 6 or 8 hex digits after '#', or a colour name in any case. Short forms have each
// digit doubled first: #f80 becomes #ff8800, that is 255, 136, 0 with alpha left at 255. Digits
// that are not hex count as 0, and anything else gives opaque white.
ColorRGBA32 ParseTextColor(const std::u16string& input)
{
    std::u16string value = input;
    if (!value.empty() && value[0] == '#' && (value.size() == 4 || value.size() == 5))
    {
        std::u16string doubled = u"#";
        for (size_t i = 1; i < value.size(); ++i)
        {
            doubled.push_back(value[i]);
            doubled.push_back(value[i]);
        }
        value = doubled;
    }
    if (!value.empty() && value[0] == '#' && (value.size() == 7 || value.size() == 9))
    {
        uint8_t bytes[4] = {255, 255, 255, 255};
        for (size_t i = 0; 1 + 2 * i + 1 < value.size() && i < 4; ++i)
            bytes[i] = uint8_t(HexDigit(value[1 + 2 * i]) * 16 + HexDigit(value[2 + 2 * i]));
        return ColorRGBA32(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const NamedColor& named : kColors)
    {
        size_t n = 0;
        while (named.name[n] != 0)
            ++n;
        // The length test makes the prefix match of NameAt a match of the whole name.
        if (value.size() == n && NameAt(value, 0, named.name))
            return named.color;
    }
    return ColorRGBA32(255, 255, 255, 255);
}

// An opening change pushes a full copy of the current format with its own fields replaced, so
// closing needs only a pop to restore everything. The closing record's kind is not looked at here;
// ParseRichText has already dropped markup that does not nest. The bottom entry is never popped,
// which keeps stack.back() valid for the layout.
void ApplyFormatChange(std::vector<TextFormat>& stack, const TextFormatChange& change)
{
    if ((change.flags & kFormatClosing) != 0)
    {
        if (stack.size() > 1)
            stack.pop_back();
        return;
    }
    TextFormat top = stack.empty() ? TextFormat() : stack.back();
    if ((change.flags & kFormatBold) != 0)
        top.style |= 1;
    if ((change.flags & kFormatItalic) != 0)
        top.style |= 2;
    if ((change.flags & kFormatColor) != 0)
        top.color = change.color;
    if ((change.flags & kFormatSize) != 0)
        top.size = change.size;
    if ((change.flags & kFormatMaterial) != 0)
        top.material = change.material;
    top.quad = change.quad;
    stack.push_back(top);
}

// Records where each tag starts and how many characters it covers, without taking it out of the
// text, so character indices stay those of the source string. Sizes in size tags are multiplied by
// the scale here. Text that only looks like a tag is passed over, whereas a recognised tag that
// does not nest discards all the records.
void ParseRichText(const std::u16string& text, std::vector<TextFormatChange>& changes, float scale)
{
    changes.clear();
    const size_t n = text.size();
    size_t i = 0;
    while (i < n)
    {
        if (text[i] != '<' || i + 1 >= n)
        {
            ++i;
            continue;
        }
        size_t j = i + 1;
        const bool closing = text[j] == '/';
        if (closing)
            ++j;
        int tag = -1;
        size_t after = 0;
        for (int t = 0; t < 10 && tag < 0; ++t)
        {
            if (!NameAt(text, j, kTagNames[t]))
                continue;
            size_t end = j;
            for (const char* c = kTagNames[t]; *c != 0; ++c)
                ++end;
            if (end >= n)
                continue;
            const char16_t next = text[end];
            // A name counts only when '>' follows, '=' in an opening tag, or a space after quad.
            // So "bold" in brackets is not taken for b.
            if (next == '>' || (next == '=' && !closing) || (t == 5 && next == ' '))
            {
                tag = t;
                after = end;
            }
        }
        if (tag < 0)
        {
            ++i;
            continue;
        }
        TextFormatChange change;
        change.start = int(i);
        change.flags = tag < 6 ? kTagFlags[tag] : 0;
        // The quad attributes mean nothing as tags of their own. Recorded as a closing tag of no
        // kind, they match no open tag, so the check at the end drops all markup.
        if (closing || tag >= 6)
            change.flags |= kFormatClosing;
        size_t last = after;
        if (text[after] != '>')
        {
            // Without a '>' the tag swallows the rest of the text.
            last = text.find(u'>', after);
            if (last == std::u16string::npos)
                last = n - 1;
        }
        if ((change.flags & kFormatClosing) == 0 && text[after] == '=')
        {
            // The count leaves out the closing bracket when there is one. For a size tag of 20 at
            // the start of the text, after is 5 and last is 8, so two characters are taken.
            const std::u16string value = Unquote(text.substr(after + 1, last - after - (text[last] == '>' ? 1 : 0)));
            if (tag == 2)
                change.color = ParseTextColor(value);
            else if (tag == 3)
                change.size = int(std::floor(scale * float(ParseInt(value)) + 0.5f));
            else if (tag == 4)
                change.material = ParseInt(value);
        }
        if (tag == 5 && (change.flags & kFormatClosing) == 0)
        {
            // Walks the tag one character at a time until an attribute name followed by '=' is
            // found; its value runs to the next space or '>'. Colour, size and material also add
            // their flags, so one quad record can change several parts of the format.
            size_t p = after;
            while (p < last)
            {
                int attribute = -1;
                size_t valueStart = 0;
                for (int t = 0; t < 10 && attribute < 0; ++t)
                {
                    if (!NameAt(text, p, kTagNames[t]))
                        continue;
                    size_t end = p;
                    for (const char* c = kTagNames[t]; *c != 0; ++c)
                        ++end;
                    if (end < n && text[end] == '=')
                    {
                        attribute = t;
                        valueStart = end + 1;
                    }
                }
                if (attribute < 0)
                {
                    ++p;
                    continue;
                }
                size_t valueEnd = valueStart;
                while (valueEnd < n && text[valueEnd] != '>' && text[valueEnd] != ' ')
                    ++valueEnd;
                const std::u16string value = Unquote(text.substr(valueStart, valueEnd - valueStart));
                switch (attribute)
                {
                case 2:
                    change.color = ParseTextColor(value);
                    change.flags |= kFormatColor;
                    break;
                case 3:
                    change.size = ParseInt(value);
                    change.flags |= kFormatSize;
                    break;
                case 4:
                    change.material = ParseInt(value);
                    change.flags |= kFormatMaterial;
                    break;
                case 6:
                    ParseFloat(value, change.quad.x);
                    break;
                case 7:
                    ParseFloat(value, change.quad.y);
                    break;
                case 8:
                    ParseFloat(value, change.quad.width);
                    break;
                case 9:
                    ParseFloat(value, change.quad.height);
                    break;
                default:
                    break;
                }
                // Moves on by at least one character, so the scan always ends.
                p = std::max(valueEnd, p + 1);
            }
        }
        change.length = int(last - i + 1);
        changes.push_back(change);
        if (tag == 5 && (change.flags & kFormatClosing) == 0)
        {
            // A quad has no closing tag of its own, so one is made here. Copying the record
            // carries over the flags its attributes added, which the nesting check compares, and
            // the zero length lets Run take it straight after the opening one without skipping
            // text.
            TextFormatChange end = change;
            end.flags |= kFormatClosing;
            end.length = 0;
            changes.push_back(end);
        }
        i = last + 1;
    }
    // The records must nest; otherwise the text is shown as written.
    std::vector<uint16_t> open;
    // Every closing record must match the latest open one, and none may stay open. Opening b, then
    // i, then closing b fails at that point; a lone opening b fails after the loop.
    bool valid = true;
    for (const TextFormatChange& change : changes)
    {
        if ((change.flags & kFormatClosing) == 0)
        {
            open.push_back(change.flags);
            continue;
        }
        if (open.empty() || open.back() != uint16_t(change.flags & ~kFormatClosing))
        {
            valid = false;
            break;
        }
        open.pop_back();
    }
    if (!valid || !open.empty())
        changes.clear();
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
float TextLayout::Round(float v) const
{
    return m_S.pixelCorrect ? std::floor(v + 0.5f) : v;
}

// Collapses the character's four corners onto the pen, so it shows nothing but still fills its
// slot. Vertex 4 * c + k must belong to character c for every c, since the triangles and MoveChars
// find characters that way.
void TextLayout::PutVertices(int c)
{
    for (int k = 0; k < 4; ++k)
    {
        TextVertex& v = vertices[size_t(4 * c + k)];
        v.position = m_Pen;
        v.color = m_Stack.back().color;
    }
}

// Both ends are included, and to may be laidOut, the slot of the end of the text. Cursors move
// along with the vertices so that carets stay on their characters.
void TextLayout::MoveChars(int from, int to, float dx, float dy)
{
    from = std::max(from, 0);
    to = std::min(to, laidOut);
    for (int i = from; i <= to; ++i)
    {
        for (int k = 0; k < 4; ++k)
        {
            vertices[size_t(4 * i + k)].position.x += dx;
            vertices[size_t(4 * i + k)].position.y += dy;
        }
        cursors[size_t(i)].x += dx;
        cursors[size_t(i)].y += dy;
    }
}

// Lines are placed from x 0 and shifted once their width is known. Afterwards x 0 is the middle of
// a centred line or the right edge of a right-aligned one. It must run once per line, as the shift
// adds to the positions.
void TextLayout::AlignLine(int from, int to, float width)
{
    float dx = 0.0f;
    if (m_S.alignment == 1)
        dx = Round(-width / 2.0f);
    else if (m_S.alignment == 2)
        dx = -width;
    if (dx != 0.0f)
        MoveChars(from, to, dx, 0.0f);
}

// How far down the line's characters move to sit on the baseline of its tallest text. For a
// dynamic font the line height is turned back into a font size: with size 16, raw spacing 20, line
// spacing 1 and a line height of 40 that size is 32, so the offset is one ascent. Other fonts move
// by the height gained over the base line. The zero test guards the divisions.
float TextLayout::LineOffset() const
{
    Font& font = *m_S.font;
    if (font.IsDynamic())
    {
        const float fontSize = float(font.GetFontSize());
        const float spacing = font.GetLineSpacingRaw();
        if (fontSize == 0.0f || spacing == 0.0f || m_S.lineSpacing == 0.0f)
            return 0.0f;
        const float s = (currentLineHeight / m_S.lineSpacing) * fontSize / spacing;
        return Round(font.GetAscent() * (s / fontSize - 1.0f));
    }
    return currentLineHeight - m_BaseLineHeight;
}

// Must come before Run: it parses the markup, requests the glyphs and sizes the per-character
// arrays. False means no font or no room for even one line, and in the second case the arrays are
// still set up. The line lists and the largest width are not reset, so each layout object serves
// one run.
bool TextLayout::Prepare()
{
    Font* font = m_S.font;
    if (font == nullptr)
        return false;
    if (m_S.richText)
        ParseRichText(m_S.text, m_Changes, m_S.scale);
    const int limit = GetFontTextureSizeLimit();
    const int baseSize = m_S.size != 0 ? m_S.size : font->GetFontSize();
    // Clamped while still a float, so a huge scale cannot overflow the int. Scale 1.5 with base
    // size 13 gives 19.5, rounded to 20.
    m_EffectiveSize = int(std::clamp(std::floor(m_S.scale * float(baseSize) + 0.5f), 0.0f, float(limit)));
    int smallest = m_EffectiveSize;
    int largestMaterial = 0;
    for (TextFormatChange& change : m_Changes)
    {
        if ((change.flags & kFormatSize) != 0)
        {
            // Markup sizes beyond what a texture can hold are cut back.
            change.size = std::clamp(change.size, 0, limit);
            const int counted = change.size != 0 ? int(float(change.size) * m_S.scale) : m_EffectiveSize;
            smallest = std::min(smallest, counted);
        }
        if ((change.flags & (kFormatMaterial | kFormatQuad)) != 0)
        {
            if (change.material >= kMaxTextMaterials)
            {
                char message[64];
                std::snprintf(message, sizeof(message), "Only %d materials are allowed per TextMesh.", kMaxTextMaterials);
                ErrorString(message);
                change.material = 0;
            }
            change.material = std::max(change.material, 0);
            largestMaterial = std::max(largestMaterial, change.material);
        }
    }
    materialCount = 1 + largestMaterial;
    const uint16_t space = 32;
    // The space is requested by itself because the tab width is measured from it even when the
    // text holds none.
    font->RequestCharactersInTexture(&space, 1, m_EffectiveSize, m_S.style, {});
    font->RequestCharactersInTexture(reinterpret_cast<const uint16_t*>(m_S.text.data()), int(m_S.text.size()),
        m_EffectiveSize, m_S.style, m_Changes);
    m_SpaceWidth = font->GetCharacterWidth(32, m_EffectiveSize, m_S.style);
    // Cut to a whole number, so a space of 4.5 with tab size 4 gives 18. It is kept at 1 or more
    // because Run divides by it.
    m_TabWidth = m_SpaceWidth != 0.0f ? int(float(m_S.tabSize) * m_SpaceWidth) : 4;
    m_TabWidth = std::max(m_TabWidth, 1);
    // Taken from the smallest size in use, so a line of small text can be low; Run raises the
    // height of a line when taller characters land on it.
    m_BaseLineHeight = Round(font->GetLineSpacing(std::min(m_EffectiveSize, smallest)) * m_S.lineSpacing);
    currentLineHeight = m_BaseLineHeight;
    const int length = int(m_S.text.size());
    // Triangle indices have 16 bits and each character takes four vertices, plus four for the end:
    // 16382 characters need 65532 and still fit, 16383 would need 65536. The sum is done in 64
    // bits so that a long text cannot overflow it.
    laidOut = 4 * int64_t(length) + 4 > 65535 ? kMaxLaidOutCharacters : length;
    cursors.assign(size_t(laidOut) + 1, Vector2f(0.0f, 0.0f));
    advances.assign(size_t(laidOut) + 1, 0.0f);
    m_Heights.assign(size_t(laidOut) + 1, 0.0f);
    vertices.assign(size_t(laidOut) * 4 + 4, TextVertex());
    for (auto& list : triangles)
        list.clear();
    TextFormat base;
    base.style = m_S.style;
    base.color = m_S.color;
    base.size = m_EffectiveSize;
    m_Stack.assign(1, base);
    m_Pen = Vector3f(0.0f, 0.0f, 0.0f);
    m_Fits = m_S.maxHeight >= m_BaseLineHeight;
    return m_Fits;
}

// Closes the line at c, a newline, the end of the text or a tab that did not fit. The vertices are
// placed before aligning, so that c moves with its line. Returns whether a further line would pass
// the height limit.
bool TextLayout::LineEnd(int c, bool fromTab)
{
    PutVertices(c);
    advances[size_t(c)] = 0.0f;
    AlignLine(m_LineStart, c, m_LineWidth);
    const float offset = LineOffset();
    if (offset != 0.0f)
        MoveChars(m_LineStart, c, 0.0f, offset);
    lineStarts.push_back(m_LineStart);
    lineHeights.push_back(currentLineHeight);
    largestWidth = std::max(largestWidth, m_LineWidth);
    m_Pen.y += currentLineHeight;
    // Asks whether one more line of this height has room. With a limit of 50 and lines of 20, the
    // first line end gives 20 + 20 and passes, the second gives 40 + 20 and overflows.
    const bool overflow = m_Pen.y + m_Heights[size_t(c)] > m_S.maxHeight;
    if (overflow)
    {
        // The tab branch of Run ignores the return value, so the failed fit is noted here.
        if (fromTab)
            m_Fits = false;
        if (!m_S.continueAfterOverflow)
            m_Stop = true;
    }
    if (!m_Stop)
    {
        currentLineHeight = m_BaseLineHeight;
        m_Pen.x = m_LineWidth = 0.0f;
        m_PendingWidth = 0.0f;
        m_PendingCount = 0;
        m_LineStart = m_WordStart = c + 1;
    }
    return overflow;
}

// Walks the source text once, placing each character at the pen and closing lines as it goes. c
// runs up to and including laidOut, whose extra slot acts as a final newline. A word is first
// placed on the current line and is moved to the next only when one of its characters passes the
// wrap width, so word start, word width and pending blanks have to be kept up to date in every
// branch.
bool TextLayout::Run()
{
    Font& font = *m_S.font;
    const int n = laidOut;
    m_NextChange = 0;
    for (int c = 0; c <= n && !m_Stop; ++c)
    {
        bool skipped = false;
        while (m_NextChange < m_Changes.size() && m_Changes[m_NextChange].start <= c)
        {
            const TextFormatChange& change = m_Changes[m_NextChange++];
            // The characters of a tag keep their slots but get collapsed quads and no advance, so
            // indices still match the source text.
            for (int i = c; i < c + change.length && i <= n; ++i)
            {
                PutVertices(i);
                m_Heights[size_t(i)] = currentLineHeight;
                cursors[size_t(i)] = Vector2f(m_Pen.x, m_Pen.y);
                advances[size_t(i)] = 0.0f;
            }
            c += change.length;
            // A tag can reach past the laid-out part when the text was cut short. c goes back to
            // the end slot so that the last line is still closed.
            if (c > n)
            {
                c = n;
                skipped = true;
                break;
            }
            ApplyFormatChange(m_Stack, change);
            if ((change.flags & kFormatQuad) != 0 && (change.flags & kFormatClosing) == 0 && change.length > 0)
            {
                const TextFormat& top = m_Stack.back();
                // The image uses the slot of the tag's last character, overwriting the collapsed
                // quad just put there.
                const int q = c - 1;
                const float fontSize = float(font.GetFontSize());
                const float s = top.size != 0 ? float(top.size) : fontSize;
                const float h = fontSize != 0.0f ? font.GetAscent() * s / fontSize : font.GetAscent();
                // Keeps the proportions of the quad's rectangle: with h 16, a width of 2 and a
                // height of 1 give 32. A zero height gives no width instead of a division by zero.
                const float w = change.quad.height != 0.0f ? h * change.quad.width / change.quad.height : 0.0f;
                const float top_y = m_Pen.y + font.GetAscent() - h, bottom_y = m_Pen.y + font.GetAscent();
                const Rectf& r = change.quad;
                const Vector3f corners[4] = {Vector3f(m_Pen.x, top_y, m_Pen.z), Vector3f(m_Pen.x + w, top_y, m_Pen.z),
                    Vector3f(m_Pen.x + w, bottom_y, m_Pen.z), Vector3f(m_Pen.x, bottom_y, m_Pen.z)};
                const Vector2f uvs[4] = {Vector2f(r.x, r.y + r.height), Vector2f(r.x + r.width, r.y + r.height),
                    Vector2f(r.x + r.width, r.y), Vector2f(r.x, r.y)};
                for (int k = 0; k < 4; ++k)
                {
                    TextVertex& v = vertices[size_t(4 * q + k)];
                    v.position = corners[k];
                    v.uv0 = uvs[k];
                    v.color = top.color;
                }
                std::vector<uint16_t>& list = triangles[std::clamp(top.material, 0, kMaxTextMaterials - 1)];
                const uint16_t b = uint16_t(4 * q);
                list.insert(list.end(), {uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3), b});
                m_Pen.x += Round(w);
                m_LineWidth = m_Pen.x;
                currentLineHeight = std::max(currentLineHeight, w);
            }
        }
        (void)skipped;
        const TextFormat& top = m_Stack.back();
        m_Heights[size_t(c)] = Round(font.GetLineSpacing(top.size) * m_S.lineSpacing);
        cursors[size_t(c)] = Vector2f(m_Pen.x, m_Pen.y);
        // The end of the text counts as a newline, so the last line is closed like the others.
        const int code = c == n ? 10 : int(m_S.text[size_t(c)]);
        if (code == 10)
        {
            // LineEnd has to stay on the left, as it must run at the end too. There an overflow
            // does not matter, because no line follows.
            if (LineEnd(c, false) && c != n)
                m_Fits = false;
            continue;
        }
        if (code == 9)
        {
            if (m_PendingCount == 0)
                m_SpaceStartX = m_Pen.x;
            m_PendingWidth = 0.0f;
            m_PendingCount = 0;
            // Goes to the next stop strictly after the pen: with a tab width of 20, both 20 and 33
            // go to 40. A stop beyond the wrap width ends the line instead.
            const float next = float(m_TabWidth) * (std::floor(m_Pen.x / float(m_TabWidth)) + 1.0f);
            if (m_S.wrapWidth > 0.0f && next > m_S.wrapWidth)
            {
                LineEnd(c, true);
                continue;
            }
            m_Pen.x = m_LineWidth = next;
            PutVertices(c);
            advances[size_t(c)] = 0.0f;
            m_WordStart = c + 1;
            m_WordWidth = 0.0f;
            m_WordX = m_Pen.x;
            continue;
        }
        if (code == 32)
        {
            PutVertices(c);
            const float advance = font.GetCharacterWidth(32, top.size, top.style);
            advances[size_t(c)] = advance;
            // Remembers where a run of blanks begins, so that a line wrapped after it is aligned
            // by its visible part.
            if (m_PendingCount == 0)
                m_SpaceStartX = m_Pen.x;
            // Held back until a visible character follows, so blanks at the end of a line do not
            // widen it. No wrap test is made here; a space may hang over the limit.
            m_PendingWidth += advance;
            ++m_PendingCount;
            m_WordStart = c + 1;
            m_WordWidth = 0.0f;
            m_Pen.x += advance;
            m_WordX = m_Pen.x;
            continue;
        }
        // A visible character.
        Rectf uv, rect;
        bool flipped = false;
        font.GetCharacterRenderInfo(code, top.size, top.style, uv, rect, flipped);
        float advance = Round(font.GetCharacterWidth(code, top.size, top.style));
        if (m_S.pixelCorrect)
            rect = Rectf{Round(rect.x), Round(rect.y), Round(rect.width), Round(rect.height)};
        float kerning = 0.0f;
        if (font.HasKerning() && m_Previous >= 0 && font.GetKerning(uint16_t(m_Previous), uint16_t(code), kerning))
        {
            if (m_EffectiveSize != 0 && font.GetFontSize() != 0)
                kerning *= float(m_EffectiveSize) / float(font.GetFontSize());
            m_Pen.x += Round(kerning);
        }
        const float px = m_Pen.x, py = m_Pen.y;
        // The layout's y grows downwards while the glyph rectangle's grows upwards, hence the
        // subtraction.
        const Vector3f corners[4] = {Vector3f(px + rect.x, py - rect.y, m_Pen.z),
            Vector3f(px + rect.x + rect.width, py - rect.y, m_Pen.z),
            Vector3f(px + rect.x + rect.width, py - rect.y - rect.height, m_Pen.z),
            Vector3f(px + rect.x, py - rect.y - rect.height, m_Pen.z)};
        Vector2f uvs[4] = {Vector2f(uv.x, uv.y + uv.height), Vector2f(uv.x + uv.width, uv.y + uv.height),
            Vector2f(uv.x + uv.width, uv.y), Vector2f(uv.x, uv.y)};
        // Swapping two opposite corners mirrors the texture along its diagonal, for glyphs stored
        // turned in the texture.
        if (flipped)
            std::swap(uvs[0], uvs[2]);
        for (int k = 0; k < 4; ++k)
        {
            TextVertex& v = vertices[size_t(4 * c + k)];
            v.position = corners[k];
            v.uv0 = uvs[k];
            v.color = top.color;
        }
        std::vector<uint16_t>& list = triangles[std::clamp(top.material, 0, kMaxTextMaterials - 1)];
        const uint16_t b = uint16_t(4 * c);
        list.insert(list.end(), {uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3), b});
        advances[size_t(c)] = advance;
        currentLineHeight = std::max(currentLineHeight, m_Heights[size_t(c)]);
        if (m_S.wrapWidth > 0.0f && m_Pen.x + advance > m_S.wrapWidth)
        {
            // The word fills the line from its start, so there is no blank to break at. It is
            // split before this character, which becomes the word that moves down.
            if (m_WordStart == m_LineStart)
            {
                m_WordStart = c;
                m_WordWidth = 0.0f;
                m_SpaceStartX = m_WordX = m_Pen.x;
            }
            // Worked out again from the characters that stay, because the line height may already
            // include the moving word. If they need 20 and the word 40, the line is recorded as 20
            // high.
            float kept = m_Heights[size_t(m_LineStart)];
            for (int i = m_LineStart; i < m_WordStart; ++i)
                kept = std::max(kept, m_Heights[size_t(i)]);
            float newLine = m_BaseLineHeight;
            for (int i = m_WordStart; i <= c; ++i)
                newLine = std::max(newLine, m_Heights[size_t(i)]);
            currentLineHeight = newLine;
            bool stopping = false;
            if (kept + m_Pen.y + newLine > m_S.maxHeight)
            {
                m_Fits = false;
                if (!m_S.continueAfterOverflow)
                {
                    stopping = true;
                    // When layout stops, the word is not moved, so its earlier characters count
                    // towards this line too.
                    for (int i = m_LineStart; i < c; ++i)
                        kept = std::max(kept, m_Heights[size_t(i)]);
                }
            }
            const float offset = LineOffset();
            if (offset != 0.0f)
                MoveChars(m_LineStart, (stopping ? c : m_WordStart) - 1, 0.0f, offset);
            lineStarts.push_back(m_LineStart);
            lineHeights.push_back(kept);
            if (stopping)
            {
                // This character does not show.
                for (int k = 0; k < 4; ++k)
                    vertices[size_t(4 * c + k)].position = m_Pen;
                // Removes the two triangles added above for this character; they are still the
                // last six indices of this list.
                list.resize(list.size() - 6);
                AlignLine(m_LineStart, c - 1, m_Pen.x - m_PendingWidth);
                largestWidth = std::max(largestWidth, m_Pen.x);
                m_Pen.y += kept;
                m_Stop = true;
                return false;
            }
            // Only the part that stays is aligned. The moved word is aligned when its own line
            // closes, so no character is shifted twice.
            AlignLine(m_LineStart, m_WordStart - 1, m_SpaceStartX);
            largestWidth = std::max(largestWidth, m_WordX);
            m_Pen.y += kept;
            // Brings the word back to x 0 and one line down. With the word starting at 80, the pen
            // at 95 and a kept height of 20, its characters move by -80 and 20 and the pen lands
            // at 15.
            MoveChars(m_WordStart, c, -m_WordX, kept);
            m_Pen.x -= m_WordX;
            m_LineWidth = m_WordWidth;
            m_LineStart = m_WordStart;
            m_WordX = 0.0f;
        }
        m_WordWidth += advance;
        m_Pen.x += advance;
        // Blanks held back since the last visible character join the line's width now that one
        // follows them.
        m_LineWidth += advance + m_PendingWidth;
        m_PendingWidth = 0.0f;
        m_PendingCount = 0;
        m_Previous = code;
    }
    return m_Fits;
}

// Meant for after Run. Follows AlignLine: x is minus half the widest line when centred and minus
// its full width when right-aligned. The height is the pen's y, the sum of the heights of the
// closed lines.
Rectf TextLayout::GetTextRect() const
{
    Rectf rect{0.0f, 0.0f, largestWidth, m_Pen.y};
    if (m_S.alignment == 1)
    {
        rect.x = Round(-largestWidth / 2.0f);
        rect.width = Round(largestWidth);
    }
    else if (m_S.alignment == 2)
    {
        rect.x = -largestWidth;
        rect.width = Round(std::fabs(largestWidth));
    }
    return rect;
}
