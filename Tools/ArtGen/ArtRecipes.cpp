// The recipes of the art tool and the sheet description reader.
#include "Tools/ArtGen/ArtRecipes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace ArtRecipesDetail
{
    // Sprites larger than this on a side are refused: a sheet is at most
    // this size, so a larger sprite can never be packed.
    constexpr int kMaxSpriteSide = 4096;

    struct Color
    {
        uint8_t r = 0, g = 0, b = 0, a = 255;
    };

    typedef std::map<std::string, std::string> Parameters;

    struct Failure
    {
        std::string what;
    };

    int HexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    Color ParseColor(const std::string& text)
    {
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            throw Failure{ "'" + text + "' is not a colour (#RRGGBB or #RRGGBBAA)" };
        uint8_t bytes[4] = { 0, 0, 0, 255 };
        for (size_t i = 1; i < text.size(); i += 2)
        {
            const int high = HexValue(text[i]);
            const int low = HexValue(text[i + 1]);
            if (high < 0 || low < 0)
                throw Failure{ "'" + text + "' is not a colour (#RRGGBB or #RRGGBBAA)" };
            bytes[(i - 1) / 2] = static_cast<uint8_t>(high * 16 + low);
        }
        return Color{ bytes[0], bytes[1], bytes[2], bytes[3] };
    }

    int ParseInt(const std::string& text, int low, int high, const std::string& what)
    {
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || value < low || value > high)
            throw Failure{ "'" + text + "' is not a valid " + what };
        return static_cast<int>(value);
    }

    // N, or L,B,R,T.
    void ParseSides(const std::string& text, int sides[4], const std::string& what)
    {
        std::vector<std::string> parts;
        std::string part;
        for (char c : text + ",")
        {
            if (c == ',')
            {
                parts.push_back(part);
                part.clear();
            }
            else
                part.push_back(c);
        }
        if (parts.size() == 1)
            std::fill(sides, sides + 4, ParseInt(parts[0], 0, kMaxSpriteSide, what));
        else if (parts.size() == 4)
        {
            for (int i = 0; i < 4; ++i)
                sides[i] = ParseInt(parts[i], 0, kMaxSpriteSide, what);
        }
        else
            throw Failure{ "'" + text + "' is not a valid " + what + " (N or L,B,R,T)" };
    }

    class Canvas
    {
    public:
        Canvas(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * size_t(height) * 4, 0) {}

        // (x, y) from the top left.
        void Set(int x, int y, Color c)
        {
            if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
                return;
            uint8_t* p = &m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }

        // c over the pixel, its alpha scaled by coverage (0 to 255).
        void Blend(int x, int y, Color c, int coverage)
        {
            if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
                return;
            uint8_t* p = &m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4];
            const int a = c.a * coverage / 255, keep = 255 - a;
            const int outA = a + p[3] * keep / 255;
            if (outA == 0)
                return;
            auto mix = [&](uint8_t src, uint8_t dst) {
                return static_cast<uint8_t>((src * a + dst * p[3] * keep / 255) / outA);
            };
            p[0] = mix(c.r, p[0]);
            p[1] = mix(c.g, p[1]);
            p[2] = mix(c.b, p[2]);
            p[3] = static_cast<uint8_t>(outA);
        }

        // Another canvas drawn over this one, its top left at (left, top).
        void Stamp(const Canvas& over, int left, int top)
        {
            for (int y = 0; y < over.m_Height; ++y)
                for (int x = 0; x < over.m_Width; ++x)
                {
                    const uint8_t* px = &over.m_Pixels[(size_t(y) * size_t(over.m_Width) + size_t(x)) * 4];
                    if (px[3] != 0)
                        Blend(left + x, top + y, Color{ px[0], px[1], px[2], 255 }, px[3]);
                }
        }

        void Fill(int x0, int y0, int x1, int y1, Color c)
        {
            for (int y = std::max(y0, 0); y < std::min(y1, m_Height); ++y)
                for (int x = std::max(x0, 0); x < std::min(x1, m_Width); ++x)
                    Set(x, y, c);
        }

        // Left and right swapped, for a shape drawn facing one way only.
        void MirrorX()
        {
            for (int y = 0; y < m_Height; ++y)
                for (int x = 0; x < m_Width / 2; ++x)
                    for (int k = 0; k < 4; ++k)
                        std::swap(m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4 + size_t(k)],
                            m_Pixels[(size_t(y) * size_t(m_Width) + size_t(m_Width - 1 - x)) * 4 + size_t(k)]);
        }

        int Width() const { return m_Width; }
        int Height() const { return m_Height; }
        const std::vector<uint8_t>& Pixels() const { return m_Pixels; }

    private:
        int m_Width;
        int m_Height;
        std::vector<uint8_t> m_Pixels;
    };

    Color Scale(Color c, int percent)
    {
        auto channel = [percent](uint8_t v) { return static_cast<uint8_t>(std::min(255, v * percent / 100)); };
        return Color{ channel(c.r), channel(c.g), channel(c.b), c.a };
    }

    Color Lighten(Color c, int percent)
    {
        auto channel = [percent](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * percent / 100); };
        return Color{ channel(c.r), channel(c.g), channel(c.b), c.a };
    }

    Color Grey(Color c)
    {
        const uint8_t luma = static_cast<uint8_t>((c.r * 299 + c.g * 587 + c.b * 114) / 1000);
        return Color{ luma, luma, luma, c.a };
    }

    void Frame(Canvas& canvas, Color fill, Color edge, int width)
    {
        canvas.Fill(0, 0, canvas.Width(), canvas.Height(), edge);
        canvas.Fill(width, width, canvas.Width() - width, canvas.Height() - width, fill);
    }

    // Pixel centres within `thickness` / 2 of the segment get the colour.
    void Stroke(Canvas& canvas, double ax, double ay, double bx, double by, double thickness, Color c)
    {
        const double dx = bx - ax, dy = by - ay;
        const double length2 = dx * dx + dy * dy;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
            {
                const double px = x + 0.5, py = y + 0.5;
                double t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                const double ex = ax + t * dx - px, ey = ay + t * dy - py;
                if (ex * ex + ey * ey <= thickness * thickness / 4)
                    canvas.Set(x, y, c);
            }
    }

    // Every pixel whose centre is inside the polygon (even-odd rule).
    void Polygon(Canvas& canvas, const std::vector<std::pair<double, double>>& points, Color c)
    {
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
            {
                const double px = x + 0.5, py = y + 0.5;
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
                {
                    const auto& [xi, yi] = points[i];
                    const auto& [xj, yj] = points[j];
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
                        inside = !inside;
                }
                if (inside)
                    canvas.Set(x, y, c);
            }
    }

    // A ring between radii inner and outer (a disc when inner is 0).
    void Disc(Canvas& canvas, double cx, double cy, double outer, Color c, double inner = 0)
    {
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
            {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
                if (d2 <= outer * outer && d2 >= inner * inner)
                    canvas.Set(x, y, c);
            }
    }

    // A five-pointed star filling the canvas, point upwards. With middle (a
    // percentage of its radius) above 0, its body is a disc of that radius
    // and the points stand out of it: a count written on the star stays in
    // the disc, clear of the points.
    void Star(Canvas& canvas, Color c, int middle = 0)
    {
        const double cx = canvas.Width() / 2.0, cy = canvas.Height() / 2.0;
        const double outer = std::min(cx, cy), inner = outer * 0.4;
        if (middle > 0)
            Disc(canvas, cx, cy, outer * middle / 100.0, c);
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < 10; ++i)
        {
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double r = i % 2 == 0 ? outer : inner;
            points.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
        }
        Polygon(canvas, points, c);
    }

    // The digits of text in the face's monochrome rendering, centred.
    void Digits(Canvas& canvas, FT_Face face, const std::string& text, Color c)
    {
        const int pixelHeight = std::max(8, canvas.Height() * 6 / 10);
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight)) != 0)
            throw Failure{ "the digit font cannot be set to " + std::to_string(pixelHeight) + " pixels" };
        struct Glyph
        {
            std::vector<uint8_t> bits;
            int width, rows, left, top, advance;
        };
        std::vector<Glyph> glyphs;
        int total = 0;
        for (char d : text)
        {
            if (FT_Load_Char(face, static_cast<FT_ULong>(d), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
                throw Failure{ std::string("the digit font has no glyph for '") + d + "'" };
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            Glyph glyph{ {}, int(bitmap.width), int(bitmap.rows), face->glyph->bitmap_left, face->glyph->bitmap_top,
                int(face->glyph->advance.x >> 6) };
            for (int row = 0; row < glyph.rows; ++row)
                for (int column = 0; column < glyph.width; ++column)
                    glyph.bits.push_back((bitmap.buffer[row * bitmap.pitch + column / 8] >> (7 - column % 8)) & 1);
            total += glyph.advance;
            glyphs.push_back(std::move(glyph));
        }
        int penX = (canvas.Width() - total) / 2;
        const int baseline = (canvas.Height() + pixelHeight * 7 / 10) / 2;
        for (const Glyph& glyph : glyphs)
        {
            for (int row = 0; row < glyph.rows; ++row)
                for (int column = 0; column < glyph.width; ++column)
                    if (glyph.bits[size_t(row * glyph.width + column)])
                        canvas.Set(penX + glyph.left + column, baseline - glyph.top + row, c);
            penX += glyph.advance;
        }
    }

    // A colour from an id: the hue steps by a golden-angle fraction.
    Color Tint(int id)
    {
        const int hue = static_cast<int>((static_cast<int64_t>(id) * 137) % 360);
        const int sector = hue / 60, f = (hue % 60) * 255 / 60;
        const uint8_t hi = 220, lo = 60, up = static_cast<uint8_t>(lo + (hi - lo) * f / 255),
                      down = static_cast<uint8_t>(hi - (hi - lo) * f / 255);
        switch (sector)
        {
        case 0: return Color{ hi, up, lo, 255 };
        case 1: return Color{ down, hi, lo, 255 };
        case 2: return Color{ lo, hi, up, 255 };
        case 3: return Color{ lo, down, hi, 255 };
        case 4: return Color{ up, lo, hi, 255 };
        default: return Color{ hi, lo, down, 255 };
        }
    }

    // A run of characters rendered in FreeType's normal (8-bit) mode, white
    // with the coverage in alpha, placed left to right in rows of the
    // canvas; the records give each glyph's place and metrics.
    void Glyphs(Canvas& canvas, FT_Face face, int pixels, int first, int last, std::vector<std::string>& records)
    {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0)
            throw Failure{ "the face cannot be set to " + std::to_string(pixels) + " pixels" };
        const int baseline = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
        records.push_back("size " + std::to_string(pixels) + " " + std::to_string(baseline));
        const int rowHeight = static_cast<int>((face->size->metrics.height + 63) >> 6) + 1;
        int penX = 0, penY = 0;
        // The glyph in the slot, placed after the previous one and recorded
        // under the code.
        const auto place = [&](int code) {
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            const int w = int(bitmap.width), h = int(bitmap.rows);
            if (penX + w + 1 > canvas.Width())
            {
                penX = 0;
                penY += rowHeight;
            }
            if (penY + std::max(h, 1) > canvas.Height())
                throw Failure{ "the glyphs do not fit the sprite" };
            for (int row = 0; row < h; ++row)
                for (int column = 0; column < w; ++column)
                {
                    const uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
                    if (coverage != 0)
                        canvas.Set(penX + column, penY + row, Color{ 255, 255, 255, coverage });
                }
            records.push_back("glyph " + std::to_string(code) + " " + std::to_string(penX) + " " + std::to_string(penY) +
                " " + std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(slot->bitmap_left) + " " +
                std::to_string(baseline - slot->bitmap_top) + " " + std::to_string(int(slot->advance.x >> 6)));
            penX += w + 1;
        };
        for (int code = first; code <= last; ++code)
        {
            if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
                throw Failure{ "the face has no glyph for " + std::to_string(code) };
            place(code);
        }
        // The face's missing-glyph box (its glyph 0), recorded as code 0: a
        // label draws it for a character the font lacks.
        if (FT_Load_Glyph(face, 0, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0)
            place(0);
        if (FT_HAS_KERNING(face))
        {
            for (int previous = first; previous <= last; ++previous)
                for (int code = first; code <= last; ++code)
                {
                    FT_Vector kerning;
                    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, FT_ULong(previous)), FT_Get_Char_Index(face, FT_ULong(code)),
                            FT_KERNING_DEFAULT, &kerning) == 0 && (kerning.x >> 6) != 0)
                        records.push_back("kern " + std::to_string(previous) + " " + std::to_string(code) + " " +
                            std::to_string(int(kerning.x >> 6)));
                }
        }
    }

    // Text in the face's 8-bit rendering at pixelHeight, centred on cx with
    // its baseline at baselineY; '_' stands for a space (recipe words have
    // none). Only what the face has is drawn.
    void Text(Canvas& canvas, FT_Face face, const std::string& text, int pixelHeight, int cx, int baselineY, Color c)
    {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(4, pixelHeight))) != 0)
            throw Failure{ "the font cannot be set to " + std::to_string(pixelHeight) + " pixels" };
        int total = 0;
        for (char ch : text)
            if (FT_Load_Char(face, static_cast<FT_ULong>(ch == '_' ? ' ' : ch), FT_LOAD_DEFAULT) == 0)
                total += int(face->glyph->advance.x >> 6);
        int penX = cx - total / 2;
        for (char ch : text)
        {
            if (FT_Load_Char(face, static_cast<FT_ULong>(ch == '_' ? ' ' : ch), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
                continue;
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            for (int row = 0; row < int(bitmap.rows); ++row)
                for (int column = 0; column < int(bitmap.width); ++column)
                    canvas.Blend(penX + slot->bitmap_left + column, baselineY - slot->bitmap_top + row, c,
                        bitmap.buffer[row * bitmap.pitch + column]);
            penX += int(slot->advance.x >> 6);
        }
    }

    // The drawn symbols: a shape filling the canvas, in one colour with a
    // darker detail. Each reads at a glance on a button or as an icon.
    const char* const kSymbolShapes[] = { "cross", "check", "arrow", "plus", "mail", "coin", "gem", "shield", "sword",
        "star", "gear", "potion", "scroll", "ore", "chest", "ring", "armour", "book", "people", "flag", "cup", "gift",
        "chat", "map", "bag", "anvil", "tower", "dice", "crown", "bell", "more", "menu", "question", "lock", "ticket", "medal", "down", "up", "phone",
        "stone", "crystal", "pouch", "pack", "bandage", "dust", "boots", "helm", "jewel", "feather" };

    bool DrawSymbol(Canvas& canvas, FT_Face face, const std::string& shape, Color c)
    {
        const double w = canvas.Width(), h = canvas.Height(), t = std::max(2.0, std::min(w, h) / 7.0);
        const Color dark = Scale(c, 55);
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.42;
        if (shape == "cross")
        {
            Stroke(canvas, w * 0.22, h * 0.22, w * 0.78, h * 0.78, t * 1.2, c);
            Stroke(canvas, w * 0.78, h * 0.22, w * 0.22, h * 0.78, t * 1.2, c);
        }
        else if (shape == "check")
        {
            Stroke(canvas, w * 0.15, h * 0.55, w * 0.4, h * 0.8, t, c);
            Stroke(canvas, w * 0.4, h * 0.8, w * 0.85, h * 0.2, t, c);
        }
        else if (shape == "arrow")
        {
            Polygon(canvas, { { w * 0.12, cy }, { w * 0.5, h * 0.15 }, { w * 0.5, h * 0.38 }, { w * 0.88, h * 0.38 },
                { w * 0.88, h * 0.62 }, { w * 0.5, h * 0.62 }, { w * 0.5, h * 0.85 } }, c);
        }
        else if (shape == "down" || shape == "up")
        {
            // A head pointing down (a list that opens, a keyboard put away)
            // or up (a list that closes).
            const double wide = shape == "down" ? h * 0.3 : h * 0.7, point = shape == "down" ? h * 0.75 : h * 0.25;
            Polygon(canvas, { { w * 0.15, wide }, { w * 0.85, wide }, { cx, point } }, c);
        }
        else if (shape == "phone")
        {
            // A handset standing upright: its body, its dark screen and
            // the round key under the screen.
            canvas.Fill(int(w * 0.28), int(h * 0.06), int(w * 0.72 + 0.5), int(h * 0.94 + 0.5), c);
            canvas.Fill(int(w * 0.35), int(h * 0.16), int(w * 0.65 + 0.5), int(h * 0.72 + 0.5), dark);
            Disc(canvas, cx, h * 0.83, std::max(1.0, t * 0.45), dark);
        }
        else if (shape == "plus")
        {
            canvas.Fill(int(w * 0.4), int(h * 0.15), int(w * 0.6 + 0.5), int(h * 0.85 + 0.5), c);
            canvas.Fill(int(w * 0.15), int(h * 0.4), int(w * 0.85 + 0.5), int(h * 0.6 + 0.5), c);
        }
        else if (shape == "mail")
        {
            canvas.Fill(int(w * 0.1), int(h * 0.25), int(w * 0.9), int(h * 0.78), c);
            Stroke(canvas, w * 0.1, h * 0.27, cx, h * 0.55, t * 0.6, dark);
            Stroke(canvas, cx, h * 0.55, w * 0.9, h * 0.27, t * 0.6, dark);
        }
        else if (shape == "coin")
        {
            Disc(canvas, cx, cy, r, c);
            Disc(canvas, cx, cy, r * 0.72, dark, r * 0.6);
            canvas.Fill(int(cx - r * 0.12), int(cy - r * 0.4), int(cx + r * 0.12 + 0.5), int(cy + r * 0.4 + 0.5), dark);
        }
        else if (shape == "gem")
        {
            Polygon(canvas, { { w * 0.25, h * 0.22 }, { w * 0.75, h * 0.22 }, { w * 0.92, h * 0.42 }, { cx, h * 0.9 },
                { w * 0.08, h * 0.42 } }, c);
            Polygon(canvas, { { w * 0.08, h * 0.42 }, { w * 0.92, h * 0.42 }, { cx, h * 0.9 } }, dark);
        }
        else if (shape == "shield" || shape == "armour")
        {
            Polygon(canvas, { { w * 0.15, h * 0.15 }, { w * 0.85, h * 0.15 }, { w * 0.82, h * 0.55 }, { cx, h * 0.9 },
                { w * 0.18, h * 0.55 } }, c);
            Stroke(canvas, cx, h * 0.2, cx, h * 0.8, t * 0.6, dark);
        }
        else if (shape == "sword")
        {
            Stroke(canvas, w * 0.2, h * 0.8, w * 0.85, h * 0.15, t, c);
            Stroke(canvas, w * 0.15, h * 0.55, w * 0.45, h * 0.85, t, dark);
            Stroke(canvas, w * 0.1, h * 0.9, w * 0.25, h * 0.75, t * 1.2, dark);
        }
        else if (shape == "star")
            Star(canvas, c);
        else if (shape == "gear")
        {
            for (int i = 0; i < 8; ++i)
            {
                const double a = i * M_PI / 4;
                Stroke(canvas, cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), t * 1.3, c);
            }
            Disc(canvas, cx, cy, r * 0.72, c);
            Disc(canvas, cx, cy, r * 0.3, dark);
        }
        else if (shape == "potion")
        {
            Disc(canvas, cx, h * 0.62, r * 0.75, c);
            canvas.Fill(int(cx - r * 0.25), int(h * 0.15), int(cx + r * 0.25 + 0.5), int(h * 0.45), c);
            canvas.Fill(int(cx - r * 0.35), int(h * 0.1), int(cx + r * 0.35 + 0.5), int(h * 0.18), dark);
        }
        else if (shape == "scroll" || shape == "book")
        {
            canvas.Fill(int(w * 0.2), int(h * 0.15), int(w * 0.8), int(h * 0.85), c);
            for (int i = 1; i <= 3; ++i)
                Stroke(canvas, w * 0.3, h * (0.2 + 0.18 * i), w * 0.7, h * (0.2 + 0.18 * i), t * 0.4, dark);
            if (shape == "scroll")
            {
                Disc(canvas, w * 0.2, h * 0.15, t, dark);
                Disc(canvas, w * 0.8, h * 0.85, t, dark);
            }
            else
                canvas.Fill(int(w * 0.2), int(h * 0.15), int(w * 0.28), int(h * 0.85), dark);
        }
        else if (shape == "ore")
            Polygon(canvas, { { w * 0.2, h * 0.6 }, { w * 0.35, h * 0.25 }, { w * 0.7, h * 0.2 }, { w * 0.88, h * 0.5 },
                { w * 0.7, h * 0.85 }, { w * 0.3, h * 0.82 } }, c);
        else if (shape == "chest" || shape == "bag" || shape == "gift")
        {
            canvas.Fill(int(w * 0.12), int(h * 0.35), int(w * 0.88), int(h * 0.85), c);
            canvas.Fill(int(w * 0.12), int(h * 0.25), int(w * 0.88), int(h * 0.42), dark);
            if (shape == "gift")
                canvas.Fill(int(cx - t / 2), int(h * 0.2), int(cx + t / 2 + 0.5), int(h * 0.85), dark);
            else
                canvas.Fill(int(cx - t / 2), int(h * 0.45), int(cx + t / 2 + 0.5), int(h * 0.6), dark);
        }
        else if (shape == "ring")
        {
            Disc(canvas, cx, h * 0.6, r * 0.7, c, r * 0.45);
            Polygon(canvas, { { cx - r * 0.3, h * 0.3 }, { cx, h * 0.1 }, { cx + r * 0.3, h * 0.3 }, { cx, h * 0.42 } }, dark);
        }
        else if (shape == "boots")
        {
            // A boot seen from the side: the shaft, the foot turned to the
            // right, a dark sole and cuff.
            Polygon(canvas, { { w * 0.28, h * 0.12 }, { w * 0.55, h * 0.12 }, { w * 0.55, h * 0.58 }, { w * 0.82, h * 0.66 },
                { w * 0.88, h * 0.8 }, { w * 0.2, h * 0.8 }, { w * 0.28, h * 0.58 } }, c);
            canvas.Fill(int(w * 0.26), int(h * 0.12), int(w * 0.57), int(h * 0.24), dark);
            canvas.Fill(int(w * 0.18), int(h * 0.8), int(w * 0.9), int(h * 0.9), dark);
        }
        else if (shape == "helm")
        {
            // A rounded helmet with a dark visor slit and a nose guard.
            Disc(canvas, cx, h * 0.5, r * 0.9, c);
            canvas.Fill(int(cx - r * 0.9), int(h * 0.5), int(cx + r * 0.9 + 0.5), int(h * 0.85), c);
            canvas.Fill(int(cx - r * 0.7), int(h * 0.5), int(cx + r * 0.7 + 0.5), int(h * 0.5 + t), dark);
            canvas.Fill(int(cx - t / 3), int(h * 0.5), int(cx + t / 3 + 0.5), int(h * 0.78), dark);
        }
        else if (shape == "people")
        {
            Disc(canvas, w * 0.35, h * 0.3, r * 0.3, c);
            Disc(canvas, w * 0.65, h * 0.3, r * 0.3, dark);
            Disc(canvas, w * 0.35, h * 0.85, r * 0.55, c);
            Disc(canvas, w * 0.65, h * 0.85, r * 0.55, dark);
        }
        else if (shape == "flag")
        {
            Stroke(canvas, w * 0.25, h * 0.1, w * 0.25, h * 0.9, t * 0.6, dark);
            Polygon(canvas, { { w * 0.25, h * 0.12 }, { w * 0.85, h * 0.3 }, { w * 0.25, h * 0.5 } }, c);
        }
        else if (shape == "cup" || shape == "crown")
        {
            if (shape == "cup")
            {
                Polygon(canvas, { { w * 0.2, h * 0.15 }, { w * 0.8, h * 0.15 }, { w * 0.65, h * 0.55 }, { w * 0.35, h * 0.55 } }, c);
                canvas.Fill(int(cx - t / 2), int(h * 0.55), int(cx + t / 2 + 0.5), int(h * 0.78), c);
                canvas.Fill(int(w * 0.3), int(h * 0.78), int(w * 0.7), int(h * 0.88), dark);
            }
            else
                Polygon(canvas, { { w * 0.12, h * 0.8 }, { w * 0.12, h * 0.3 }, { w * 0.33, h * 0.55 }, { cx, h * 0.2 },
                    { w * 0.67, h * 0.55 }, { w * 0.88, h * 0.3 }, { w * 0.88, h * 0.8 } }, c);
        }
        else if (shape == "chat")
        {
            Disc(canvas, cx, h * 0.45, r * 0.85, c);
            Polygon(canvas, { { w * 0.25, h * 0.6 }, { w * 0.15, h * 0.92 }, { w * 0.5, h * 0.72 } }, c);
            for (int i = -1; i <= 1; ++i)
                Disc(canvas, cx + i * r * 0.4, h * 0.45, t * 0.5, dark);
        }
        else if (shape == "map")
        {
            Polygon(canvas, { { w * 0.1, h * 0.2 }, { w * 0.37, h * 0.12 }, { w * 0.63, h * 0.2 }, { w * 0.9, h * 0.12 },
                { w * 0.9, h * 0.8 }, { w * 0.63, h * 0.88 }, { w * 0.37, h * 0.8 }, { w * 0.1, h * 0.88 } }, c);
            Stroke(canvas, w * 0.37, h * 0.12, w * 0.37, h * 0.8, t * 0.4, dark);
            Stroke(canvas, w * 0.63, h * 0.2, w * 0.63, h * 0.88, t * 0.4, dark);
        }
        else if (shape == "anvil")
        {
            Polygon(canvas, { { w * 0.1, h * 0.3 }, { w * 0.9, h * 0.3 }, { w * 0.75, h * 0.5 }, { w * 0.25, h * 0.5 } }, c);
            canvas.Fill(int(w * 0.38), int(h * 0.5), int(w * 0.62), int(h * 0.72), c);
            canvas.Fill(int(w * 0.22), int(h * 0.72), int(w * 0.78), int(h * 0.85), dark);
        }
        else if (shape == "tower")
        {
            canvas.Fill(int(w * 0.3), int(h * 0.3), int(w * 0.7), int(h * 0.9), c);
            for (int i = 0; i < 3; ++i)
                canvas.Fill(int(w * (0.25 + 0.2 * i)), int(h * 0.15), int(w * (0.35 + 0.2 * i)), int(h * 0.3), c);
            canvas.Fill(int(w * 0.44), int(h * 0.6), int(w * 0.56), int(h * 0.9), dark);
        }
        else if (shape == "dice")
        {
            canvas.Fill(int(w * 0.15), int(h * 0.15), int(w * 0.85), int(h * 0.85), c);
            for (auto [x, y] : { std::pair<double, double>{ 0.32, 0.32 }, { 0.5, 0.5 }, { 0.68, 0.68 } })
                Disc(canvas, w * x, h * y, t * 0.6, dark);
        }
        else if (shape == "bell")
        {
            Polygon(canvas, { { w * 0.15, h * 0.78 }, { w * 0.3, h * 0.35 }, { cx, h * 0.15 }, { w * 0.7, h * 0.35 },
                { w * 0.85, h * 0.78 } }, c);
            Disc(canvas, cx, h * 0.85, t * 0.7, dark);
        }
        else if (shape == "more" || shape == "menu")
        {
            for (int i = -1; i <= 1; ++i)
            {
                if (shape == "more")
                    Disc(canvas, cx + i * w * 0.28, cy, t * 0.8, c);
                else
                    canvas.Fill(int(w * 0.15), int(cy + i * h * 0.25 - t / 2), int(w * 0.85), int(cy + i * h * 0.25 + t / 2 + 0.5), c);
            }
        }
        else if (shape == "key")
        {
            // The bow a ring on the left, the shaft to the right with two
            // teeth below its end.
            Disc(canvas, w * 0.3, cy, r * 0.45, c, r * 0.2);
            Stroke(canvas, w * 0.45, cy, w * 0.9, cy, t, c);
            canvas.Fill(int(w * 0.68), int(cy), int(w * 0.68 + t * 0.8), int(cy + t * 1.6), c);
            canvas.Fill(int(w * 0.82), int(cy), int(w * 0.82 + t * 0.8), int(cy + t * 1.3), c);
        }
        else if (shape == "lock")
        {
            Disc(canvas, cx, h * 0.4, r * 0.5, c, r * 0.5 - t * 0.7);
            canvas.Fill(int(w * 0.2), int(h * 0.45), int(w * 0.8), int(h * 0.88), c);
            canvas.Fill(int(cx - t / 3), int(h * 0.58), int(cx + t / 3 + 0.5), int(h * 0.75), dark);
        }
        else if (shape == "question")
            Text(canvas, face, "?", int(h * 0.9), int(cx), int(h * 0.85), c);
        else if (shape == "ticket")
        {
            // A stub with a notch in each end and a torn line across it.
            canvas.Fill(int(w * 0.08), int(h * 0.25), int(w * 0.92 + 0.5), int(h * 0.75 + 0.5), c);
            Disc(canvas, w * 0.08, cy, h * 0.12, Color{ 0, 0, 0, 0 });
            Disc(canvas, w * 0.92, cy, h * 0.12, Color{ 0, 0, 0, 0 });
            for (int i = 0; i < 4; ++i)
                canvas.Fill(int(w * 0.68), int(h * (0.28 + 0.12 * i)), int(w * 0.68 + std::max(1.0, t / 3) + 0.5),
                    int(h * (0.34 + 0.12 * i)), dark);
            // A star on the stub's larger part.
            std::vector<std::pair<double, double>> star;
            const double sx = w * 0.38, sy = cy, so = std::min(w * 0.2, h * 0.22);
            for (int i = 0; i < 10; ++i)
            {
                const double angle = -M_PI / 2 + i * M_PI / 5, rr = i % 2 == 0 ? so : so * 0.4;
                star.emplace_back(sx + rr * std::cos(angle), sy + rr * std::sin(angle));
            }
            Polygon(canvas, star, dark);
        }
        else if (shape == "medal")
        {
            // A ribbon from the top and a disc hanging from it.
            Polygon(canvas, { { w * 0.25, 0 }, { w * 0.45, 0 }, { w * 0.6, h * 0.45 }, { w * 0.45, h * 0.5 } }, dark);
            Polygon(canvas, { { w * 0.75, 0 }, { w * 0.55, 0 }, { w * 0.4, h * 0.45 }, { w * 0.55, h * 0.5 } }, dark);
            Disc(canvas, cx, h * 0.66, r * 0.75, c);
            Disc(canvas, cx, h * 0.66, r * 0.5, Lighten(c, 30), r * 0.38);
        }
        else if (shape == "stone")
        {
            // A smooth pebble with a shine on its upper left and a vein
            // across it.
            Polygon(canvas, { { w * 0.12, h * 0.6 }, { w * 0.25, h * 0.3 }, { w * 0.55, h * 0.2 }, { w * 0.85, h * 0.35 },
                { w * 0.9, h * 0.62 }, { w * 0.7, h * 0.84 }, { w * 0.35, h * 0.86 } }, c);
            Stroke(canvas, w * 0.25, h * 0.72, w * 0.75, h * 0.5, t * 0.5, dark);
            Disc(canvas, w * 0.38, h * 0.4, r * 0.18, Lighten(c, 60));
        }
        else if (shape == "crystal")
        {
            // A tall cut crystal standing on its point, its left face lit.
            Polygon(canvas, { { cx, h * 0.06 }, { w * 0.78, h * 0.32 }, { w * 0.7, h * 0.72 }, { cx, h * 0.94 },
                { w * 0.3, h * 0.72 }, { w * 0.22, h * 0.32 } }, c);
            Polygon(canvas, { { cx, h * 0.06 }, { w * 0.22, h * 0.32 }, { w * 0.3, h * 0.72 }, { cx, h * 0.94 } }, Lighten(c, 40));
            Stroke(canvas, cx, h * 0.1, cx, h * 0.9, std::max(1.0, t * 0.3), dark);
        }
        else if (shape == "pouch")
        {
            // A round purse drawn tight by a cord at its neck, a coin on it.
            Disc(canvas, cx, h * 0.64, r * 0.78, c);
            Polygon(canvas, { { w * 0.3, h * 0.12 }, { w * 0.7, h * 0.12 }, { w * 0.58, h * 0.34 }, { w * 0.42, h * 0.34 } }, c);
            Stroke(canvas, w * 0.36, h * 0.33, w * 0.64, h * 0.33, t * 0.6, dark);
            Disc(canvas, cx, h * 0.66, r * 0.3, Color{ 240, 200, 60, 255 });
        }
        else if (shape == "pack")
        {
            // A traveller's backpack: its body, the flap over its top, the
            // buckle and a pocket below.
            canvas.Fill(int(w * 0.18), int(h * 0.25), int(w * 0.82 + 0.5), int(h * 0.9 + 0.5), c);
            Disc(canvas, cx, h * 0.25, w * 0.32, c);
            Polygon(canvas, { { w * 0.18, h * 0.25 }, { w * 0.82, h * 0.25 }, { w * 0.82, h * 0.45 }, { w * 0.18, h * 0.45 } }, dark);
            canvas.Fill(int(cx - t / 2), int(h * 0.4), int(cx + t / 2 + 0.5), int(h * 0.55), Lighten(c, 50));
            canvas.Fill(int(w * 0.3), int(h * 0.62), int(w * 0.7 + 0.5), int(h * 0.82 + 0.5), dark);
            Stroke(canvas, w * 0.4, h * 0.1, w * 0.6, h * 0.1, t * 0.6, dark);
        }
        else if (shape == "bandage")
        {
            // A rolled bandage, its loose end trailing and a red cross on it.
            Disc(canvas, w * 0.4, h * 0.45, r * 0.72, c);
            Disc(canvas, w * 0.4, h * 0.45, r * 0.24, dark);
            Polygon(canvas, { { w * 0.52, h * 0.7 }, { w * 0.92, h * 0.7 }, { w * 0.92, h * 0.88 }, { w * 0.4, h * 0.88 } }, c);
            const Color red{ 210, 50, 50, 255 };
            canvas.Fill(int(w * 0.7), int(h * 0.71), int(w * 0.76 + 0.5), int(h * 0.87 + 0.5), red);
            canvas.Fill(int(w * 0.65), int(h * 0.76), int(w * 0.81 + 0.5), int(h * 0.82 + 0.5), red);
        }
        else if (shape == "dust")
        {
            // A little heap of glittering dust with sparks rising from it.
            Polygon(canvas, { { w * 0.1, h * 0.88 }, { w * 0.3, h * 0.66 }, { cx, h * 0.58 }, { w * 0.7, h * 0.66 }, { w * 0.9, h * 0.88 } }, c);
            const double sparks[][3] = { { 0.3, 0.3, 0.16 }, { 0.62, 0.18, 0.2 }, { 0.78, 0.45, 0.12 }, { 0.45, 0.72, 0.08 } };
            for (const auto& s : sparks)
            {
                const double sx = w * s[0], sy = h * s[1], so = std::min(w, h) * s[2];
                Polygon(canvas, { { sx, sy - so }, { sx + so * 0.3, sy - so * 0.3 }, { sx + so, sy }, { sx + so * 0.3, sy + so * 0.3 },
                    { sx, sy + so }, { sx - so * 0.3, sy + so * 0.3 }, { sx - so, sy }, { sx - so * 0.3, sy - so * 0.3 } },
                    Lighten(c, 50));
            }
        }
        else if (shape == "feather")
        {
            // A quill feather lying from lower left to upper right: a vane
            // broad in its middle and pointed at its tip, the lighter shaft
            // through it and out below as the quill, and a notch cut into
            // the vane's edge, so it never reads as a leaf or a flame.
            Polygon(canvas, { { w * 0.2, h * 0.8 }, { w * 0.3, h * 0.48 }, { w * 0.52, h * 0.24 }, { w * 0.86, h * 0.1 },
                { w * 0.74, h * 0.42 }, { w * 0.5, h * 0.68 } }, c);
            Polygon(canvas, { { w * 0.62, h * 0.5 }, { w * 0.78, h * 0.43 }, { w * 0.7, h * 0.55 } }, dark);
            Stroke(canvas, w * 0.1, h * 0.92, w * 0.8, h * 0.16, std::max(1.5, t * 0.35), Lighten(c, 60));
        }
        else if (shape == "jewel")
        {
            // A round-cut jewel seen from above, the mark of a thing's
            // quality: a dark rim that keeps it apart from any ground, the
            // body in the colour, a lit table in its middle, the lower right
            // facets in shade and a glint on the upper left. Seen from
            // above, it does not read as the gem a price is paid in.
            auto octagon = [&](double radius) {
                std::vector<std::pair<double, double>> points;
                for (int i = 0; i < 8; ++i)
                {
                    const double angle = M_PI / 8 + i * M_PI / 4;
                    points.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
                }
                return points;
            };
            const double outer = std::min(w, h) * 0.5, rim = std::max(1.0, outer * 0.16);
            Polygon(canvas, octagon(outer), Scale(c, 30));
            const auto body = octagon(outer - rim);
            Polygon(canvas, body, c);
            Polygon(canvas, { { cx, cy }, body[7], body[0], body[1], body[2] }, Scale(c, 72));
            Polygon(canvas, octagon(outer * 0.42), Lighten(c, 35));
            Disc(canvas, cx - outer * 0.32, cy - outer * 0.32, std::max(1.0, outer * 0.14), Lighten(c, 85));
        }
        else
            return false;
        return true;
    }

    // The background colours of the card elements 0 to 6 and of the item
    // kinds; the game's portraits and icons read as their kind by colour too.
    Color ElementColor(int element)
    {
        static const Color kElements[] = { { 120, 120, 130, 255 }, { 200, 70, 50, 255 }, { 60, 110, 200, 255 },
            { 70, 160, 80, 255 }, { 220, 190, 70, 255 }, { 130, 70, 170, 255 }, { 150, 110, 70, 255 } };
        return kElements[std::clamp(element, 0, 6)];
    }

    // Qualities 1 to 6: white, green, sky blue, purple, magenta, orange, the
    // colours of the window manager's QualityColors, which the game writes
    // their names and draws their marks and frames in (quality 0 grey).
    Color QualityEdge(int quality)
    {
        static const Color kQualities[] = { { 160, 160, 160, 255 }, { 255, 255, 255, 255 }, { 36, 209, 0, 255 },
            { 59, 206, 255, 255 }, { 143, 59, 255, 255 }, { 255, 53, 252, 255 }, { 255, 155, 0, 255 } };
        return kQualities[std::clamp(quality, 0, 6)];
    }

    struct ItemKind
    {
        const char* kind;
        const char* shape;
        Color color;
    };
    const ItemKind kItemKinds[] = { { "weapon", "sword", { 190, 190, 210, 255 } }, { "armour", "armour", { 120, 150, 190, 255 } },
        { "accessory", "ring", { 230, 190, 80, 255 } }, { "potion", "potion", { 220, 70, 90, 255 } },
        { "scroll", "scroll", { 220, 200, 150, 255 } }, { "material", "ore", { 140, 160, 170, 255 } },
        { "chest", "chest", { 170, 110, 60, 255 } }, { "currency", "coin", { 240, 200, 60, 255 } },
        { "gem", "gem", { 80, 170, 240, 255 } }, { "key", "key", { 205, 150, 75, 255 } },
        { "stone", "stone", { 200, 120, 70, 255 } },
        { "crystal", "crystal", { 150, 110, 240, 255 } }, { "pouch", "pouch", { 160, 100, 50, 255 } },
        { "pack", "pack", { 110, 140, 70, 255 } }, { "bandage", "bandage", { 240, 235, 220, 255 } },
        { "dust", "dust", { 240, 210, 110, 255 } }, { "boots", "boots", { 215, 150, 90, 255 } },
        { "helm", "helm", { 170, 175, 190, 255 } }, { "banner", "flag", { 210, 60, 60, 255 } },
        { "feather", "feather", { 240, 130, 50, 255 } }, { "token", "cup", { 235, 185, 90, 255 } } };

    // The width of text at pixelHeight as Text draws it ('_' a space).
    int TextWidth(FT_Face face, const std::string& text, int pixelHeight)
    {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(4, pixelHeight))) != 0)
            throw Failure{ "the font cannot be set to " + std::to_string(pixelHeight) + " pixels" };
        int total = 0;
        for (char ch : text)
            if (FT_Load_Char(face, static_cast<FT_ULong>(ch == '_' ? ' ' : ch), FT_LOAD_DEFAULT) == 0)
                total += int(face->glyph->advance.x >> 6);
        return total;
    }

    // A card's name set to fit a width: the largest size up to full that
    // fits on one line; a name of two words or more that would shrink below
    // three quarters of full breaks at its middle space onto two lines at
    // four fifths of full, shrunk further until both fit.
    struct NameLines
    {
        std::vector<std::string> lines;
        int pixels;
    };

    NameLines FitName(FT_Face face, const std::string& name, int full, int room)
    {
        NameLines out{ { name }, full };
        if (name.empty())
            return out;
        while (out.pixels > 4 && TextWidth(face, name, out.pixels) > room)
            --out.pixels;
        std::vector<size_t> spaces;
        for (size_t i = 0; i < name.size(); ++i)
            if (name[i] == '_')
                spaces.push_back(i);
        if (out.pixels >= full * 3 / 4 || spaces.empty())
            return out;
        size_t split = spaces[0];
        for (size_t at : spaces)
            if (std::abs(int(at) * 2 - int(name.size())) < std::abs(int(split) * 2 - int(name.size())))
                split = at;
        out.lines = { name.substr(0, split), name.substr(split + 1) };
        out.pixels = full * 4 / 5;
        while (out.pixels > 4 && std::max(TextWidth(face, out.lines[0], out.pixels), TextWidth(face, out.lines[1], out.pixels)) > room)
            --out.pixels;
        return out;
    }

    // What a card's picture shows: a person's head and shoulders, or a
    // beast standing side on, facing left, on four legs.
    enum class FigureKind
    {
        Person,
        Wolf,
        Cub,
    };

    FigureKind ParseFigure(const std::string& text)
    {
        if (text == "person")
            return FigureKind::Person;
        if (text == "wolf")
            return FigureKind::Wolf;
        if (text == "cub")
            return FigureKind::Cub;
        throw Failure{ "no figure '" + text + "' (person, wolf, cub)" };
    }

    // A beast's silhouette standing on the bottom of the box (left, top)
    // to (right, bottom), as large as the box holds at its own proportions
    // and centred across it. A wolf is long and low, with a long muzzle,
    // tall pointed ears and a tail hanging behind; a cub is round, with a
    // large head, round ears, a short muzzle and short legs. The eye is
    // drawn lighter so the head reads as a head.
    void Beast(Canvas& canvas, FigureKind kind, Color c, double left, double top, double right, double bottom)
    {
        const bool cub = kind == FigureKind::Cub;
        const double aspect = cub ? 1.25 : 1.5;
        const double boxW = right - left, boxH = bottom - top;
        const double fw = std::min(boxW * 0.92, boxH * aspect), fh = fw / aspect;
        const double x0 = left + (boxW - fw) / 2, y0 = bottom - fh;
        auto at = [&](double u, double v) { return std::pair<double, double>{ x0 + u * fw, y0 + v * fh }; };
        auto shape = [&](std::initializer_list<std::pair<double, double>> uv) {
            std::vector<std::pair<double, double>> points;
            for (const auto& [u, v] : uv)
                points.push_back(at(u, v));
            Polygon(canvas, points, c);
        };
        auto leg = [&](double u0, double u1, double v0) { shape({ { u0, v0 }, { u1, v0 }, { u1, 1.0 }, { u0, 1.0 } }); };
        if (!cub)
        {
            shape({ { 0.28, 0.42 }, { 0.8, 0.4 }, { 0.88, 0.48 }, { 0.86, 0.7 }, { 0.3, 0.72 }, { 0.24, 0.6 } });
            for (const double u : { 0.29, 0.4, 0.7, 0.8 })
                leg(u, u + 0.065, 0.6);
            // The neck and head, the muzzle reaching forward to the left.
            shape({ { 0.22, 0.3 }, { 0.34, 0.44 }, { 0.34, 0.64 }, { 0.2, 0.5 } });
            shape({ { 0.02, 0.38 }, { 0.1, 0.3 }, { 0.17, 0.22 }, { 0.3, 0.25 }, { 0.33, 0.42 }, { 0.2, 0.48 }, { 0.04, 0.45 } });
            shape({ { 0.16, 0.25 }, { 0.19, 0.04 }, { 0.235, 0.24 } });
            shape({ { 0.245, 0.25 }, { 0.29, 0.06 }, { 0.315, 0.3 } });
            shape({ { 0.85, 0.45 }, { 0.99, 0.62 }, { 0.97, 0.74 }, { 0.84, 0.58 } });
            const auto eye = at(0.16, 0.31);
            Disc(canvas, eye.first, eye.second, std::max(1.0, fw * 0.018), Lighten(c, 60));
        }
        else
        {
            const auto body = at(0.6, 0.6), head = at(0.3, 0.42);
            Disc(canvas, body.first, body.second, fh * 0.3, c);
            for (const double u : { 0.34, 0.46, 0.68, 0.8 })
                leg(u, u + 0.09, 0.7);
            Disc(canvas, head.first, head.second, fh * 0.24, c);
            for (const double u : { 0.19, 0.39 })
            {
                const auto ear = at(u, 0.16);
                Disc(canvas, ear.first, ear.second, fh * 0.085, c);
            }
            const auto muzzle = at(0.12, 0.5);
            Disc(canvas, muzzle.first, muzzle.second, fh * 0.1, c);
            shape({ { 0.86, 0.5 }, { 0.97, 0.38 }, { 0.99, 0.46 }, { 0.9, 0.62 } });
            const auto eye = at(0.22, 0.38);
            Disc(canvas, eye.first, eye.second, std::max(1.0, fw * 0.022), Lighten(c, 60));
        }
    }

    // A card's sign: the weapon or mark of its class, drawn beside its
    // figure so that cards of one team tell apart by shape, not only by
    // colour. Warriors carry a sword, guardians a shield, archers a bow,
    // mages a staff, healers a cross, assassins two crossed daggers and
    // beasts a claw's three slashes.
    const char* const kCardSigns[] = { "none", "sword", "shield", "bow", "staff", "heal", "dagger", "claw" };

    std::string ParseSign(const std::string& text)
    {
        for (const char* sign : kCardSigns)
            if (text == sign)
                return text;
        throw Failure{ "no sign '" + text + "' (none, sword, shield, bow, staff, heal, dagger, claw)" };
    }

    // The sign's shape in one colour filling a square canvas, its inner
    // lines in `line`.
    void SignShape(Canvas& canvas, const std::string& sign, Color c, Color line)
    {
        const double s = canvas.Width(), t = std::max(2.0, s / 8.0);
        if (sign == "sword")
        {
            // A blade from the lower left to the upper right, its point up,
            // a cross-guard, the grip and a round pommel.
            Polygon(canvas, { { s * 0.3, s * 0.62 }, { s * 0.8, s * 0.12 }, { s * 0.92, s * 0.08 }, { s * 0.88, s * 0.2 },
                { s * 0.38, s * 0.7 } }, c);
            Stroke(canvas, s * 0.18, s * 0.52, s * 0.48, s * 0.82, t, c);
            Stroke(canvas, s * 0.33, s * 0.67, s * 0.16, s * 0.84, t * 0.8, c);
            Disc(canvas, s * 0.13, s * 0.87, t * 0.7, c);
            Stroke(canvas, s * 0.4, s * 0.6, s * 0.82, s * 0.18, std::max(1.0, t * 0.2), line);
        }
        else if (sign == "shield")
        {
            // A heater shield with a cross on its face.
            Polygon(canvas, { { s * 0.12, s * 0.1 }, { s * 0.88, s * 0.1 }, { s * 0.86, s * 0.5 }, { s * 0.5, s * 0.94 },
                { s * 0.14, s * 0.5 } }, c);
            Stroke(canvas, s * 0.5, s * 0.2, s * 0.5, s * 0.78, t * 0.6, line);
            Stroke(canvas, s * 0.24, s * 0.38, s * 0.76, s * 0.38, t * 0.6, line);
        }
        else if (sign == "bow")
        {
            // A bow bent to the left, its string straight on the right and
            // an arrow laid across it, its head to the left.
            const double cx = s * 0.62, cy = s * 0.5, r = s * 0.44;
            for (int i = 0; i < 24; ++i)
            {
                const double a0 = M_PI / 2 + M_PI * i / 24, a1 = M_PI / 2 + M_PI * (i + 1) / 24;
                Stroke(canvas, cx + r * 0.7 * std::cos(a0), cy + r * std::sin(a0), cx + r * 0.7 * std::cos(a1), cy + r * std::sin(a1), t, c);
            }
            Stroke(canvas, cx, cy - r, cx, cy + r, std::max(1.0, t * 0.35), c);
            Stroke(canvas, s * 0.2, cy, s * 0.94, cy, std::max(1.0, t * 0.45), c);
            Polygon(canvas, { { s * 0.04, cy }, { s * 0.22, cy - t * 1.2 }, { s * 0.22, cy + t * 1.2 } }, c);
            Polygon(canvas, { { s * 0.84, cy }, { s * 0.98, cy - t }, { s * 0.98, cy + t } }, c);
        }
        else if (sign == "staff")
        {
            // A long staff standing from the lower left, a glowing orb held
            // in a ring at its top.
            Stroke(canvas, s * 0.14, s * 0.94, s * 0.64, s * 0.36, t * 0.9, c);
            Disc(canvas, s * 0.72, s * 0.26, s * 0.24, c);
            Disc(canvas, s * 0.72, s * 0.26, s * 0.13, line);
            Disc(canvas, s * 0.68, s * 0.22, s * 0.05, c);
        }
        else if (sign == "heal")
        {
            // A healer's cross on a round plaque.
            Disc(canvas, s * 0.5, s * 0.5, s * 0.48, c);
            canvas.Fill(int(s * 0.4), int(s * 0.16), int(s * 0.6 + 0.5), int(s * 0.84 + 0.5), line);
            canvas.Fill(int(s * 0.16), int(s * 0.4), int(s * 0.84 + 0.5), int(s * 0.6 + 0.5), line);
        }
        else if (sign == "dagger")
        {
            // Two short blades crossed, points up, each with its guard and
            // grip.
            for (const bool right : { false, true })
            {
                auto x = [&](double u) { return right ? s * (1 - u) : s * u; };
                Polygon(canvas, { { x(0.26), s * 0.68 }, { x(0.82), s * 0.14 }, { x(0.95), s * 0.05 }, { x(0.88), s * 0.2 },
                    { x(0.32), s * 0.74 } }, c);
                Stroke(canvas, x(0.12), s * 0.6, x(0.42), s * 0.9, t * 0.8, c);
                Stroke(canvas, x(0.26), s * 0.74, x(0.07), s * 0.93, t * 0.8, c);
            }
        }
        else if (sign == "claw")
        {
            // A beast's mark: three slashes side by side, as a claw leaves.
            for (int i = 0; i < 3; ++i)
            {
                const double o = s * 0.26 * (i - 1);
                Polygon(canvas, { { s * 0.62 + o, s * 0.06 }, { s * 0.74 + o, s * 0.1 }, { s * 0.44 + o, s * 0.94 }, { s * 0.36 + o, s * 0.88 } },
                    c);
            }
        }
    }

    // The sign in light metal edged in dark, so it reads on the element's
    // colour and over the figure's shadow alike; `side` pixels square, its
    // top left at (left, top).
    void Sign(Canvas& canvas, const std::string& sign, int left, int top, int side)
    {
        if (sign == "none" || side < 6)
            return;
        const Color light{ 244, 238, 220, 255 }, ink{ 28, 24, 24, 255 };
        const int edge = std::max(1, side / 18);
        Canvas outline(side, side), body(side, side);
        SignShape(outline, sign, ink, ink);
        SignShape(body, sign, light, ink);
        for (int dy = -edge; dy <= edge; ++dy)
            for (int dx = -edge; dx <= edge; ++dx)
                if (dx != 0 || dy != 0)
                    canvas.Stamp(outline, left + dx, top + dy);
        canvas.Stamp(body, left, top);
    }

    // A figure (head and shoulders) on a background in the element's
    // colour, framed in the quality's colour, with the name on a band
    // inside the frame: the name keeps to the band's width by the card
    // icon's rule (NameLines), and a name of two lines gets a band that
    // holds both. Without a band the figure stands alone, for a view that
    // writes the name in a label of its own.
    void Portrait(Canvas& canvas, FT_Face face, int id, int element, int quality, const std::string& name, bool banded, FigureKind kind,
        const std::string& sign)
    {
        // The id names the card for the recipe's reader; it is not drawn.
        (void)id;
        const int w = canvas.Width(), h = canvas.Height();
        const Color base = ElementColor(element);
        for (int y = 0; y < h; ++y)
        {
            const Color row = Scale(Lighten(base, 30 - 30 * y / std::max(1, h - 1)), 100 - 35 * y / std::max(1, h - 1));
            canvas.Fill(0, y, w, y + 1, row);
        }
        const Color figure = Scale(base, 30);
        const double cx = w / 2.0, headY = h * 0.36, headR = std::min(w, h) * 0.16;
        if (kind == FigureKind::Person)
        {
            Polygon(canvas, { { w * 0.14, h * 0.86 }, { w * 0.22, h * 0.6 }, { cx, h * 0.52 }, { w * 0.78, h * 0.6 },
                { w * 0.86, h * 0.86 } }, figure);
            Disc(canvas, cx, headY, headR, figure);
        }
        else
            Beast(canvas, kind, figure, w * 0.04, h * 0.2, w * 0.96, h * 0.84);
        // The sign stands at the figure's right shoulder, as if held; over
        // a beast, above its back.
        if (kind == FigureKind::Person)
        {
            const int side = int(std::min(w, h) * 0.46);
            Sign(canvas, sign, int(w * 0.74) - side / 2, int(h * 0.64) - side / 2, side);
        }
        else
        {
            const int side = int(std::min(w, h) * 0.4);
            Sign(canvas, sign, int(w * 0.72) - side / 2, int(h * 0.24) - side / 2, side);
        }
        const int edge = std::max(2, std::min(w, h) / 24);
        const Color frame = QualityEdge(quality);
        canvas.Fill(0, 0, w, edge, frame);
        canvas.Fill(0, h - edge, w, h, frame);
        canvas.Fill(0, 0, edge, h, frame);
        canvas.Fill(w - edge, 0, w, h, frame);
        if (!banded)
            return;
        const int plain = std::max(10, h / 7);
        const NameLines named = FitName(face, name, plain * 3 / 4, w - 2 * edge - std::max(2, w / 16));
        const int lineStep = named.pixels * 11 / 10;
        const int band = named.lines.size() > 1 ? std::max(plain, lineStep * 2 + named.pixels * 2 / 5) : plain;
        for (int y = h - edge - band; y < h - edge; ++y)
            for (int x = edge; x < w - edge; ++x)
                canvas.Blend(x, y, Color{ 0, 0, 0, 160 }, 255);
        if (name.empty())
            return;
        if (named.lines.size() == 1)
            Text(canvas, face, name, named.pixels, w / 2, h - edge - plain / 4, Color{ 255, 255, 255, 255 });
        else
            for (size_t i = 0; i < named.lines.size(); ++i)
                Text(canvas, face, named.lines[i], named.pixels, w / 2,
                    h - edge - band + named.pixels / 5 + lineStep * int(i) + named.pixels * 4 / 5, Color{ 255, 255, 255, 255 });
    }

    // The size in screen pixels a card's name is written at in a picture
    // drawn for a small slot.
    constexpr int kSlotNamePixels = 12;

    // A card's icon, the square sibling of its portrait: the figure's head
    // and shoulders, larger than the portrait's, on the element's colour,
    // framed in the quality's colour, with the name on a band under it. The
    // name keeps the largest size that fits the band's width; a name of two
    // words or more that would shrink below three quarters of that size breaks
    // at its middle space onto two lines, so it stays readable where the
    // windows draw the icon at 60 pixels.
    // A picture for a small slot says the width in screen pixels the slot
    // draws it at ("reads"): its name is written to stand kSlotNamePixels
    // high there, on one line or, for a name of two words or more that
    // would shrink below three quarters of that, on two lines of that size;
    // the figure fills what the band leaves above it.
    void Bust(Canvas& canvas, FT_Face face, int id, int element, int quality, const std::string& name, int reads, FigureKind kind,
        const std::string& sign)
    {
        // The id names the card for the recipe's reader; it is not drawn.
        (void)id;
        const int w = canvas.Width(), h = canvas.Height(), side = std::min(w, h);
        const Color base = ElementColor(element);
        for (int y = 0; y < h; ++y)
        {
            const Color row = Scale(Lighten(base, 30 - 30 * y / std::max(1, h - 1)), 100 - 30 * y / std::max(1, h - 1));
            canvas.Fill(0, y, w, y + 1, row);
        }
        const int edge = std::max(2, side / 20);
        const int room = w - 2 * edge - std::max(2, side / 16);
        NameLines named;
        if (reads > 0)
        {
            // Two lines come at four fifths of the size FitName is given:
            // given a quarter more, they keep the slot's size, and one line
            // keeps no more than it.
            const int slot = (kSlotNamePixels * w + reads - 1) / reads;
            named = FitName(face, name, slot * 5 / 4, room);
            if (named.lines.size() == 1)
                named.pixels = std::min(named.pixels, slot);
        }
        else
            named = FitName(face, name, std::max(6, side / 5), room);
        const std::vector<std::string>& lines = named.lines;
        const int pixels = named.pixels;
        const int lineStep = pixels * 11 / 10;
        const int band = name.empty() ? 0 : lineStep * int(lines.size()) + pixels * 2 / 5;
        const int bandTop = h - edge - band;
        // The figure fills the space above the band: the shoulders reach
        // the band and the head stands over them.
        const Color figure = Scale(base, 30);
        // A person carrying a sign stands left of the middle, the sign in
        // the room that leaves on the right.
        const bool signed_ = sign != "none" && kind == FigureKind::Person;
        const double cx = signed_ ? w * 0.4 : w / 2.0, top = edge, above = bandTop - top;
        const double headR = std::min(w * 0.2, above * 0.26), headY = top + above * 0.38;
        if (kind == FigureKind::Person)
        {
            Polygon(canvas, { { cx - w * 0.4, double(bandTop) }, { cx - w * 0.32, top + above * 0.78 }, { cx, top + above * 0.66 },
                { cx + w * 0.32, top + above * 0.78 }, { cx + w * 0.4, double(bandTop) } }, figure);
            Disc(canvas, cx, headY, headR, figure);
        }
        else
            // A beast carrying a sign stands lower and smaller, the sign
            // above its back.
            Beast(canvas, kind, figure, edge, top + above * (sign != "none" ? 0.32 : 0.06), w - edge,
                bandTop - (name.empty() ? above * 0.04 : 0.0));
        // The sign stands in the lower right corner over the figure's
        // shoulder, clear of its head; over a beast, in the upper right
        // corner above its back.
        if (kind == FigureKind::Person)
        {
            // It keeps clear of the head: beside it on the right, or below
            // its chin where that leaves more room.
            const int gap = std::max(1, std::min(w, int(above)) / 40) + 1;
            const int right = w - edge - std::max(1, w / 64), lowest = bandTop - std::max(1, int(above) / 32);
            const int beside = std::min(right - int(cx + headR) - gap, int(above * 0.8));
            const int below = std::min(lowest - int(headY + headR) - gap, int(std::min(double(w), above) * 0.5));
            const int side = std::max(beside, below);
            Sign(canvas, sign, right - side, lowest - side, side);
        }
        else
        {
            const int side = int(std::min(double(w), above) * 0.5);
            Sign(canvas, sign, w - edge - side - std::max(1, w / 64), int(top) + std::max(1, int(above) / 32), side);
        }
        const Color frame = QualityEdge(quality);
        canvas.Fill(0, 0, w, edge, frame);
        canvas.Fill(0, h - edge, w, h, frame);
        canvas.Fill(0, 0, edge, h, frame);
        canvas.Fill(w - edge, 0, w, h, frame);
        if (name.empty())
            return;
        for (int y = bandTop; y < h - edge; ++y)
            for (int x = edge; x < w - edge; ++x)
                canvas.Blend(x, y, Color{ 0, 0, 0, 170 }, 255);
        for (size_t i = 0; i < lines.size(); ++i)
            Text(canvas, face, lines[i], pixels, w / 2, bandTop + pixels / 5 + lineStep * int(i) + pixels * 4 / 5,
                Color{ 255, 255, 255, 255 });
    }

    // A head seen from the front: a face with hair, eyes and a mouth on a
    // disc of the element's colour, ringed in the quality's colour. The
    // look picks the hair and skin, so heads side by side differ.
    // A head in its medallion. "high" puts the medallion's centre that many
    // hundredths of the height from the top (50, the middle, by default):
    // a speaker's bust stands high so that a panel's box under it leaves
    // the face clear.
    void Face(Canvas& canvas, int element, int quality, int look, int high)
    {
        static const Color kHair[] = { { 60, 40, 25, 255 }, { 200, 160, 70, 255 }, { 30, 30, 35, 255 }, { 160, 60, 40, 255 },
            { 210, 210, 220, 255 }, { 90, 60, 130, 255 } };
        static const Color kSkin[] = { { 240, 200, 170, 255 }, { 210, 160, 120, 255 }, { 160, 110, 80, 255 } };
        const double w = canvas.Width(), h = canvas.Height(), cx = w / 2, cy = h * high / 100.0, r = std::min(w / 2, cy);
        Disc(canvas, cx, cy, r, QualityEdge(quality));
        Disc(canvas, cx, cy, r * 0.9, ElementColor(element));
        const Color hair = kHair[look % 6], skin = kSkin[(look / 6) % 3];
        // Shoulders, then the head and its hair over the top of it.
        Disc(canvas, cx, cy + r * 1.04, r * 0.62, Scale(ElementColor(element), 45));
        Disc(canvas, cx, cy - r * 0.02, r * 0.5, hair);
        Disc(canvas, cx, cy + r * 0.08, r * 0.42, skin);
        canvas.Fill(int(cx - r * 0.44), int(cy - r * 0.45), int(cx + r * 0.44 + 0.5), int(cy - r * 0.18), hair);
        const Color ink{ 40, 30, 30, 255 };
        Disc(canvas, cx - r * 0.16, cy + r * 0.04, std::max(1.0, r * 0.06), ink);
        Disc(canvas, cx + r * 0.16, cy + r * 0.04, std::max(1.0, r * 0.06), ink);
        Stroke(canvas, cx - r * 0.14, cy + r * 0.26, cx + r * 0.14, cy + r * 0.26, std::max(1.0, r * 0.05), Scale(skin, 60));
    }

    // A plaque of the colour with its text (a rank, a level, a factor) in
    // white across it; '_' stands for a space.
    void Badge(Canvas& canvas, FT_Face face, const std::string& text, Color c)
    {
        const int w = canvas.Width(), h = canvas.Height();
        const int edge = std::max(1, std::min(w, h) / 12);
        const double rr = std::min(w, h) * 0.3;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // Rounded corners: outside the corner discs is clear.
                const double dx = std::max({ 0.0, rr - (x + 0.5), (x + 0.5) - (w - rr) });
                const double dy = std::max({ 0.0, rr - (y + 0.5), (y + 0.5) - (h - rr) });
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d > rr)
                    continue;
                canvas.Set(x, y, d > rr - edge || x < edge || y < edge || x >= w - edge || y >= h - edge ? Scale(c, 55) : c);
            }
        int pixels = std::max(7, h * 62 / 100);
        // Narrow plaques take a smaller text so that it fits.
        int length = 0;
        for (char ch : text)
            length += ch == '_' ? 1 : 2;
        while (pixels > 7 && length * pixels * 3 / 10 > w - 2 * edge - 2)
            --pixels;
        Text(canvas, face, text, pixels, w / 2 + 1, (h + pixels * 7 / 10) / 2 + 1, Color{ 0, 0, 0, 160 });
        Text(canvas, face, text, pixels, w / 2, (h + pixels * 7 / 10) / 2, Color{ 255, 255, 255, 255 });
    }

    // The half ellipse over (cx, base) of half width rx and height ry.
    std::vector<std::pair<double, double>> Dome(double cx, double base, double rx, double ry)
    {
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i <= 24; ++i)
        {
            const double angle = M_PI * i / 24;
            points.emplace_back(cx - rx * std::cos(angle), base - ry * std::sin(angle));
        }
        return points;
    }

    // An arched opening: a stone block of width bw and height bh standing on
    // (cx, base) with a round-topped dark doorway in it.
    void Archway(Canvas& canvas, double cx, double base, double bw, double bh, Color stone, Color dark)
    {
        const double doorHalf = bw * 0.28, doorTop = base - bh * 0.7;
        Polygon(canvas, { { cx - bw / 2, base }, { cx - bw / 2, base - bh * 0.75 }, { cx, base - bh }, { cx + bw / 2, base - bh * 0.75 },
                            { cx + bw / 2, base } }, stone);
        canvas.Fill(int(cx - doorHalf), int(doorTop + doorHalf), int(cx + doorHalf), int(base), dark);
        Disc(canvas, cx, doorTop + doorHalf, doorHalf, dark);
        for (int i = 1; i < 4; ++i)
            canvas.Fill(int(cx - bw / 2), int(base - bh * 0.18 * i), int(cx - doorHalf - 1), int(base - bh * 0.18 * i + 1), Scale(stone, 70));
    }

    // What a scene shows in its middle, by name: "barrow" a grassy burial
    // mound with a stone door and standing stones beside it, "vault" a
    // stone vault half under a lake. False for a name it does not know.
    bool Landmark(Canvas& canvas, const std::string& name, int horizon)
    {
        const int w = canvas.Width(), h = canvas.Height();
        const Color stone{ 150, 144, 132, 255 }, dark{ 20, 18, 24, 255 };
        if (name == "barrow")
        {
            const double base = horizon + h * 0.12;
            Polygon(canvas, Dome(w * 0.5, base, w * 0.36, h * 0.34), Color{ 70, 112, 52, 255 });
            Polygon(canvas, Dome(w * 0.5, base, w * 0.3, h * 0.28), Color{ 86, 132, 62, 255 });
            Archway(canvas, w * 0.5, base, w * 0.2, h * 0.22, stone, dark);
            for (int side = -1; side <= 1; side += 2)
            {
                const double x = w * (0.5 + side * 0.42);
                Polygon(canvas, { { x - w * 0.035, base + h * 0.04 }, { x - w * 0.025, base - h * 0.16 }, { x + w * 0.025, base - h * 0.17 },
                                    { x + w * 0.035, base + h * 0.04 } }, stone);
            }
            return true;
        }
        if (name == "dunes")
        {
            // Sand over the hills and the trees from above the highest
            // ridge down, then dunes rolling across it, lit on one side.
            const Color sand{ 214, 176, 110, 255 }, shade{ 176, 138, 80, 255 }, light{ 232, 200, 140, 255 };
            canvas.Fill(0, std::max(0, horizon - h * 22 / 100), w, h, sand);
            for (int i = 0; i < 3; ++i)
            {
                const double top = horizon - h * (0.16 - 0.08 * i), cx = w * (0.2 + 0.35 * i);
                Polygon(canvas, Dome(cx, double(h), w * 0.45, double(h) - top), i % 2 == 0 ? shade : light);
            }
            const Color rock{ 120, 92, 60, 255 };
            Polygon(canvas, Dome(w * 0.78, horizon + h * 0.18, w * 0.06, h * 0.05), rock);
            return true;
        }
        if (name == "vault")
        {
            const Color water{ 52, 96, 140, 255 };
            canvas.Fill(0, horizon, w, h, water);
            const double base = horizon + h * 0.14;
            Archway(canvas, w * 0.5, base, w * 0.42, h * 0.42, stone, dark);
            for (int side = -1; side <= 1; side += 2)
                Polygon(canvas, { { w * (0.5 + side * 0.21), base - h * 0.3 }, { w * (0.5 + side * 0.29), base - h * 0.22 },
                                    { w * (0.5 + side * 0.29), base }, { w * (0.5 + side * 0.21), base } }, Scale(stone, 80));
            canvas.Fill(0, int(base), w, h, water);
            const Color ripple = Lighten(water, 40);
            for (int i = 0; i < 4; ++i)
            {
                const int y = int(base + h * (0.04 + 0.06 * i));
                canvas.Fill(int(w * (0.1 + 0.13 * (i % 2))), y, int(w * (0.35 + 0.05 * i)), y + std::max(1, h / 80), ripple);
                canvas.Fill(int(w * (0.6 - 0.04 * i)), y + h / 50, int(w * (0.88 - 0.1 * (i % 2))), y + h / 50 + std::max(1, h / 80), ripple);
            }
            return true;
        }
        return false;
    }

    // A landscape: sky, a sun, hills and trees as silhouettes on the
    // ground, a landmark in its middle if named, and the title across the
    // sky. The title's letters are an eighth of the height unless the
    // recipe gives their size (a banner shown smaller than it is drawn gives
    // them larger so they still read). The sun stands clear of the title:
    // pale behind white letters, it would leave them unreadable; a sky too
    // pale for them gets a dark plate under the title.
    void Scene(Canvas& canvas, FT_Face face, int id, const std::string& title, int titlePixels, const std::string& landmark = "")
    {
        const int w = canvas.Width(), h = canvas.Height();
        const Color sky = Tint(id);
        const int horizon = h * 65 / 100;
        const int pixels = titlePixels > 0 ? titlePixels : std::max(10, h / 8), baseline = h * 12 / 100 + pixels;
        for (int y = 0; y < horizon; ++y)
            canvas.Fill(0, y, w, y + 1, Lighten(Scale(sky, 55 + 45 * y / std::max(1, horizon)), 10));
        const double sunRadius = std::min(w, h) * 0.08;
        double sunX = w * (0.2 + 0.6 * ((id * 37) % 100) / 100.0), sunY = h * 0.22;
        if (!title.empty())
        {
            // The title's box: the tallest letter's top to the lowest
            // descender, with the shadow a pixel right and down.
            const double half = TextWidth(face, title, pixels) / 2.0 + 1, margin = std::max(2.0, sunRadius * 0.25);
            const double left = w / 2.0 - half, right = w / 2.0 + half + 1;
            const double top = baseline - pixels, bottom = baseline + pixels * 0.3 + 1;
            if (sunX + sunRadius + margin > left && sunX - sunRadius - margin < right && sunY + sunRadius + margin > top &&
                sunY - sunRadius - margin < bottom)
                sunY = bottom + margin + sunRadius;
        }
        Disc(canvas, sunX, sunY, sunRadius, Color{ 255, 235, 170, 255 });
        const Color hills = Scale(sky, 35), ground = Scale(Color{ 80, 110, 60, 255 }, 80);
        std::vector<std::pair<double, double>> ridge{ { 0, double(h) } };
        for (int i = 0; i <= 8; ++i)
            ridge.emplace_back(w * i / 8.0, horizon - h * (0.08 + 0.12 * (((id + i) * 53) % 10) / 10.0));
        ridge.emplace_back(double(w), double(h));
        Polygon(canvas, ridge, hills);
        canvas.Fill(0, horizon, w, h, ground);
        const Color trees = Scale(ground, 40);
        for (int i = 0; i < 5; ++i)
        {
            const double x = w * (0.1 + 0.2 * i) + ((id * (i + 3)) % 7) * w / 100.0, size = h * (0.12 + 0.03 * (i % 3));
            Polygon(canvas, { { x - size * 0.4, horizon + h * 0.06 }, { x, horizon - size }, { x + size * 0.4, horizon + h * 0.06 } }, trees);
        }
        if (!landmark.empty() && !Landmark(canvas, landmark, horizon))
            throw Failure{ "no landmark '" + landmark + "' (barrow, dunes, vault)" };
        if (!title.empty())
        {
            // White letters need 4.5 to 1 against every pixel of their box;
            // on a pale sky a dark plate, just dark enough, lies under them.
            const int pad = std::max(4, pixels / 4), half = int(TextWidth(face, title, pixels) / 2.0) + 1;
            const int left = std::max(0, w / 2 - half - pad), right = std::min(w, w / 2 + half + 1 + pad);
            const int top = std::max(0, baseline - pixels - pad);
            // The plate stops short of a sun under the title.
            int bottom = std::min(h, baseline + int(pixels * 0.3) + 1 + pad);
            if (sunX + sunRadius > left && sunX - sunRadius < right && sunY > bottom - pad)
                bottom = std::max(baseline + int(pixels * 0.3) + 1, std::min(bottom, int(sunY - sunRadius) - 1));
            auto linear = [](int v) {
                const double c = v / 255.0;
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            int palest = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                {
                    const uint8_t* px = &canvas.Pixels()[(size_t(y) * size_t(w) + size_t(x)) * 4];
                    palest = std::max(palest, px[0] * 2126 + px[1] * 7152 + px[2] * 722);
                }
            int plate = 0;
            while (plate < 240 && 1.05 / (linear(palest / 10000 * (255 - plate) / 255) + 0.05) < 4.5)
                plate += 15;
            if (plate > 0)
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x)
                        if (!((y == top || y == bottom - 1) && (x == left || x == right - 1)))
                            canvas.Blend(x, y, Color{ 0, 0, 0, static_cast<uint8_t>(plate) }, 255);
            Text(canvas, face, title, pixels, w / 2 + 1, baseline + 1, Color{ 0, 0, 0, 200 });
            Text(canvas, face, title, pixels, w / 2, baseline, Color{ 255, 255, 255, 255 });
        }
    }

    // A five-pointed star of outer radius r about (cx, cy), point upwards.
    void StarAt(Canvas& canvas, double cx, double cy, double r, Color c)
    {
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < 10; ++i)
        {
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double d = i % 2 == 0 ? r : r * 0.4;
            points.emplace_back(cx + d * std::cos(angle), cy + d * std::sin(angle));
        }
        Polygon(canvas, points, c);
    }

    // A soft disc of c about (cx, cy): c's alpha at the centre, fading with
    // the square of the distance to nothing at r, blended over the canvas.
    void Halo(Canvas& canvas, double cx, double cy, double r, Color c)
    {
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
            {
                const double d = std::sqrt((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy)) / r;
                if (d < 1)
                    canvas.Blend(x, y, c, static_cast<int>(std::lround(255 * (1 - d) * (1 - d))));
            }
    }

    // A star-soul hunter standing on clear ground: a hooded figure in a robe
    // of the quality's colour (the colour its name is written in), holding a
    // staff that carries a shining star. The look picks the face's skin and
    // the cut of the hood; a crown marks the gem hunt's oracle.
    void Hunter(Canvas& canvas, int quality, int look, bool crown)
    {
        static const Color kSkin[] = { { 240, 200, 170, 255 }, { 210, 160, 120, 255 }, { 160, 110, 80, 255 } };
        const double w = canvas.Width(), h = canvas.Height(), cx = w * 0.44;
        const Color robe = QualityEdge(quality), shade = Scale(robe, 55), skin = kSkin[look % 3];
        // The shadow it stands on.
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
            {
                const double dx = (x + 0.5 - cx) / (w * 0.36), dy = (y + 0.5 - h * 0.93) / (h * 0.035);
                if (dx * dx + dy * dy <= 1)
                    canvas.Blend(x, y, Color{ 0, 0, 0, 110 }, 255);
            }
        // The staff behind the hand, the star at its top in its glow.
        const double staffX = cx + w * 0.32;
        Stroke(canvas, staffX, h * 0.2, staffX, h * 0.93, std::max(2.0, w * 0.05), Color{ 120, 80, 40, 255 });
        Halo(canvas, staffX, h * 0.15, w * 0.2, Color{ 255, 240, 170, 220 });
        StarAt(canvas, staffX, h * 0.15, w * 0.12, Color{ 250, 215, 80, 255 });
        // The robe from the shoulders to the hem, its front fold in shade.
        Polygon(canvas, { { cx - w * 0.17, h * 0.4 }, { cx + w * 0.17, h * 0.4 }, { cx + w * 0.32, h * 0.92 },
            { cx - w * 0.32, h * 0.92 } }, robe);
        Polygon(canvas, { { cx - w * 0.03, h * 0.46 }, { cx + w * 0.03, h * 0.46 }, { cx + w * 0.07, h * 0.92 },
            { cx - w * 0.07, h * 0.92 } }, shade);
        canvas.Fill(int(cx - w * 0.21), int(h * 0.6), int(cx + w * 0.21 + 0.5), int(h * 0.63), shade);
        // The arm to the staff.
        Stroke(canvas, cx + w * 0.1, h * 0.45, staffX, h * 0.52, std::max(2.0, w * 0.08), robe);
        Disc(canvas, staffX, h * 0.52, std::max(1.5, w * 0.05), skin);
        // The hood about the head, then the face in it.
        const double headY = h * 0.3, headR = w * 0.15;
        if (look % 2 == 0)
            Polygon(canvas, { { cx - headR * 1.15, headY + headR * 0.9 }, { cx, headY - headR * 1.9 },
                { cx + headR * 1.15, headY + headR * 0.9 } }, shade);
        Disc(canvas, cx, headY, headR * 1.2, shade);
        Disc(canvas, cx, headY + headR * 0.1, headR * 0.8, skin);
        const Color ink{ 40, 30, 30, 255 };
        Disc(canvas, cx - headR * 0.3, headY + headR * 0.05, std::max(1.0, headR * 0.12), ink);
        Disc(canvas, cx + headR * 0.3, headY + headR * 0.05, std::max(1.0, headR * 0.12), ink);
        if (crown)
            Polygon(canvas, { { cx - headR, headY - headR * 0.9 }, { cx - headR, headY - headR * 1.7 }, { cx - headR * 0.5, headY - headR * 1.25 },
                { cx, headY - headR * 1.9 }, { cx + headR * 0.5, headY - headR * 1.25 }, { cx + headR, headY - headR * 1.7 },
                { cx + headR, headY - headR * 0.9 } }, Color{ 250, 200, 60, 255 });
    }

    // A road's path as the ground draws it: "x:y,x:y,..." in thousandths of
    // the picture's width and height from its top left.
    std::vector<std::pair<double, double>> ParsePath(const std::string& text, int w, int h)
    {
        std::vector<std::pair<double, double>> points;
        std::stringstream list(text);
        std::string pair;
        while (std::getline(list, pair, ','))
        {
            const size_t colon = pair.find(':');
            if (colon == std::string::npos)
                throw Failure{ "'" + pair + "' is not a path point (x:y in thousandths)" };
            points.emplace_back(ParseInt(pair.substr(0, colon), 0, 1000, "path x") * w / 1000.0,
                ParseInt(pair.substr(colon + 1), 0, 1000, "path y") * h / 1000.0);
        }
        if (points.size() < 2)
            throw Failure{ "a path needs two points or more" };
        return points;
    }

    // A small hash of a position, for scatter that is the same on every run.
    int Scatter(int a, int b)
    {
        uint32_t v = uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u;
        v ^= v >> 13;
        v *= 0x5bd1e995u;
        v ^= v >> 15;
        return int(v % 1000u);
    }

    // An ellipse filled in the colour.
    void Oval(Canvas& canvas, double cx, double cy, double rx, double ry, Color c)
    {
        for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
            for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x)
            {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1)
                    canvas.Set(x, y, c);
            }
    }

    // The pictures of a mission road's scene, each filling its canvas on a
    // clear ground so the quad that wears it shows only the thing: the
    // ground with its path, the points' stone and markers, the scenery
    // beside the road and the points' decorations. c is the thing's main
    // colour; a marker carries the symbol of that name; the ground's path is
    // of the way's colour (a lighter earth when it is clear).
    bool DrawProp(Canvas& canvas, FT_Face face, const std::string& shape, Color c, const std::string& path, Color way,
        const std::string& symbol)
    {
        const int w = canvas.Width(), h = canvas.Height();
        const double W = w, H = h, t = std::max(1.0, std::min(W, H) / 12.0);
        const Color dark = Scale(c, 60), light = Lighten(c, 35), wood{ 110, 74, 40, 255 }, ink{ 40, 30, 24, 255 };
        if (shape == "ground")
        {
            // Earth in the colour, tufts and pebbles scattered over it, and
            // the road's path winding through its points with a darker edge.
            canvas.Fill(0, 0, w, h, c);
            const int cell = std::max(6, w / 24);
            for (int gy = 0; gy < h; gy += cell)
                for (int gx = 0; gx < w; gx += cell)
                {
                    const int s = Scatter(gx, gy);
                    const int x = gx + s % cell, y = gy + (s / 10) % cell;
                    if (s < 300)
                        canvas.Fill(x, y, x + std::max(1, cell / 4), y + std::max(1, cell / 8), dark);
                    else if (s < 450)
                        canvas.Fill(x, y, x + std::max(1, cell / 6), y + std::max(1, cell / 6), light);
                }
            if (!path.empty())
            {
                const auto points = ParsePath(path, w, h);
                const double wide = W * 0.06, rim = std::max(2.0, W / 100);
                const Color dust = way.a == 0 ? Lighten(c, 25) : way, edge = way.a == 0 ? Scale(c, 85) : Scale(way, 72);
                for (size_t i = 1; i < points.size(); ++i)
                    Stroke(canvas, points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, wide + rim * 2, edge);
                for (size_t i = 1; i < points.size(); ++i)
                    Stroke(canvas, points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, wide, dust);
            }
        }
        else if (shape == "stone")
        {
            // A flat paving stone seen from above the road: a rounded slab
            // with a lit top and a crack.
            Oval(canvas, W / 2, H * 0.56, W * 0.48, H * 0.42, dark);
            Oval(canvas, W / 2, H * 0.48, W * 0.46, H * 0.38, c);
            Oval(canvas, W * 0.42, H * 0.4, W * 0.24, H * 0.16, light);
            Stroke(canvas, W * 0.6, H * 0.3, W * 0.68, H * 0.56, std::max(1.0, t / 2), dark);
        }
        else if (shape == "tree" || shape == "pine")
        {
            canvas.Fill(int(W * 0.42), int(H * 0.6), int(W * 0.58 + 0.5), h, wood);
            if (shape == "tree")
            {
                Disc(canvas, W * 0.5, H * 0.36, std::min(W, H) * 0.34, dark);
                Disc(canvas, W * 0.32, H * 0.46, std::min(W, H) * 0.22, c);
                Disc(canvas, W * 0.68, H * 0.46, std::min(W, H) * 0.22, c);
                Disc(canvas, W * 0.5, H * 0.3, std::min(W, H) * 0.28, c);
                Disc(canvas, W * 0.42, H * 0.24, std::min(W, H) * 0.1, light);
            }
            else
                for (int i = 0; i < 3; ++i)
                {
                    const double top = H * (0.02 + 0.2 * i), base = H * (0.4 + 0.2 * i), half = W * (0.28 + 0.1 * i);
                    Polygon(canvas, { { W / 2, top }, { W / 2 + half, base }, { W / 2 - half, base } }, i % 2 ? dark : c);
                }
        }
        else if (shape == "bush" || shape == "flowers")
        {
            Oval(canvas, W / 2, H * 0.6, W * 0.48, H * 0.38, dark);
            Oval(canvas, W * 0.32, H * 0.5, W * 0.28, H * 0.36, shape == "bush" ? c : Color{ 60, 130, 60, 255 });
            Oval(canvas, W * 0.66, H * 0.52, W * 0.3, H * 0.34, shape == "bush" ? c : Color{ 60, 130, 60, 255 });
            if (shape == "flowers")
                for (int i = 0; i < 5; ++i)
                    Disc(canvas, W * (0.15 + 0.17 * i), H * (0.3 + 0.15 * (i % 2)), std::min(W, H) * 0.12, i % 2 ? light : c);
            else
                Oval(canvas, W * 0.36, H * 0.36, W * 0.12, H * 0.12, light);
        }
        else if (shape == "rock" || shape == "pebbles")
        {
            const int count = shape == "rock" ? 1 : 3;
            for (int i = 0; i < count; ++i)
            {
                const double cx = count == 1 ? W / 2 : W * (0.2 + 0.3 * i), rx = W / (2.0 * count) * 0.95;
                Polygon(canvas, { { cx - rx, H * 0.95 }, { cx - rx * 0.8, H * 0.35 }, { cx - rx * 0.2, H * 0.05 }, { cx + rx * 0.6, H * 0.15 },
                                    { cx + rx, H * 0.6 }, { cx + rx * 0.9, H * 0.95 } }, dark);
                Polygon(canvas, { { cx - rx * 0.7, H * 0.55 }, { cx - rx * 0.6, H * 0.3 }, { cx - rx * 0.15, H * 0.12 }, { cx + rx * 0.5, H * 0.22 },
                                    { cx + rx * 0.3, H * 0.55 } }, c);
            }
        }
        else if (shape == "field")
        {
            canvas.Fill(0, 0, w, h, dark);
            const int rows = 6;
            for (int i = 0; i < rows; ++i)
            {
                const int y = int(H * (i + 0.3) / rows);
                canvas.Fill(int(t), y, int(W - t), y + std::max(1, int(H / rows / 2)), c);
                for (int x = int(t * 2); x < w - int(t * 2); x += std::max(3, w / 12))
                    canvas.Fill(x, y - std::max(1, int(H / rows / 3)), x + std::max(1, w / 40), y, Color{ 90, 150, 60, 255 });
            }
        }
        else if (shape == "cloud")
        {
            Oval(canvas, W * 0.5, H * 0.62, W * 0.48, H * 0.32, Scale(c, 88));
            Disc(canvas, W * 0.35, H * 0.5, H * 0.34, c);
            Disc(canvas, W * 0.6, H * 0.42, H * 0.42, c);
        }
        else if (shape == "house")
        {
            // A cottage: walls with a door and a window under a pitched roof.
            canvas.Fill(int(W * 0.1), int(H * 0.45), int(W * 0.9), h, c);
            canvas.Fill(int(W * 0.1), int(H * 0.45), int(W * 0.9), int(H * 0.45 + t / 2), dark);
            Polygon(canvas, { { 0, H * 0.5 }, { W * 0.5, 0 }, { W, H * 0.5 } }, Color{ 150, 50, 38, 255 });
            Polygon(canvas, { { W * 0.12, H * 0.46 }, { W * 0.5, H * 0.08 }, { W * 0.88, H * 0.46 } }, Color{ 175, 65, 48, 255 });
            canvas.Fill(int(W * 0.56), int(H * 0.64), int(W * 0.74), h, wood);
            canvas.Fill(int(W * 0.2), int(H * 0.6), int(W * 0.42), int(H * 0.8), Color{ 250, 220, 120, 255 });
            canvas.Fill(int(W * 0.3), int(H * 0.6), int(W * 0.32), int(H * 0.8), wood);
        }
        else if (shape == "gate" || shape == "wall" || shape == "tower" || shape == "well")
        {
            // Stone in courses: a wall's stretch, a tower with battlements, a
            // gate's arch over a dark way, a well's round with water.
            const double top = shape == "tower" ? H * 0.14 : shape == "gate" ? H * 0.12 : shape == "well" ? H * 0.3 : 0;
            canvas.Fill(0, int(top), w, h, c);
            const int course = std::max(3, int(std::min(W, H) / 6));
            for (int y = int(top) + course, row = 0; y < h; y += course, ++row)
            {
                canvas.Fill(0, y, w, y + 1, dark);
                for (int x = (row % 2) * course; x < w; x += course * 2)
                    canvas.Fill(x, y - course + 1, x + 1, y, dark);
            }
            if (shape == "tower" || shape == "gate")
                for (int x = 0; x < w; x += std::max(2, w / 4))
                    canvas.Fill(x, 0, x + std::max(1, w / 8), int(top + 1), c);
            if (shape == "gate")
            {
                const double half = W * 0.28, base = H;
                canvas.Fill(int(W / 2 - half), int(H * 0.5), int(W / 2 + half), int(base), ink);
                Disc(canvas, W / 2, H * 0.5, half, ink);
            }
            if (shape == "tower")
                canvas.Fill(int(W * 0.4), int(H * 0.35), int(W * 0.6), int(H * 0.5), ink);
            if (shape == "well")
            {
                Oval(canvas, W / 2, H * 0.3, W * 0.5, H * 0.22, dark);
                Oval(canvas, W / 2, H * 0.3, W * 0.38, H * 0.14, Color{ 60, 110, 190, 255 });
            }
        }
        else if (shape == "fence")
        {
            const int posts = 5;
            for (int i = 0; i < posts; ++i)
            {
                const int x = int(W * (0.04 + 0.92 * i / (posts - 1)) - t / 2);
                canvas.Fill(x, 0, x + int(t), h, dark);
            }
            canvas.Fill(0, int(H * 0.2), w, int(H * 0.42), c);
            canvas.Fill(0, int(H * 0.6), w, int(H * 0.82), c);
        }
        else if (shape == "cart")
        {
            canvas.Fill(int(W * 0.05), int(H * 0.2), int(W * 0.95), int(H * 0.6), c);
            canvas.Fill(int(W * 0.05), int(H * 0.2), int(W * 0.95), int(H * 0.28), light);
            Stroke(canvas, W * 0.95, H * 0.45, W, H * 0.3, t, dark);
            for (double x : { W * 0.28, W * 0.72 })
            {
                Disc(canvas, x, H * 0.7, H * 0.28, ink);
                Disc(canvas, x, H * 0.7, H * 0.12, dark);
            }
        }
        else if (shape == "hill")
        {
            Polygon(canvas, Dome(W * 0.5, H, W * 0.5, H * 0.98), dark);
            Polygon(canvas, Dome(W * 0.42, H, W * 0.36, H * 0.8), c);
            Polygon(canvas, Dome(W * 0.7, H, W * 0.28, H * 0.55), light);
        }
        else if (shape == "tent")
        {
            Polygon(canvas, { { 0, H }, { W * 0.5, 0 }, { W, H } }, c);
            Polygon(canvas, { { W * 0.5, 0 }, { W, H }, { W * 0.62, H } }, dark);
            Polygon(canvas, { { W * 0.36, H }, { W * 0.5, H * 0.4 }, { W * 0.58, H } }, ink);
        }
        else if (shape == "banner" || shape == "flag")
        {
            // A pole and its cloth, swallow-tailed for a banner.
            canvas.Fill(int(W * 0.08), 0, int(W * 0.08 + std::max(2.0, W * 0.08)), h, wood);
            Disc(canvas, W * 0.12, std::max(2.0, W * 0.06), std::max(2.0, W * 0.07), Color{ 230, 190, 70, 255 });
            const double left = W * 0.16, top = H * 0.06, bottom = H * 0.5;
            if (shape == "banner")
                Polygon(canvas, { { left, top }, { W, top }, { W * 0.8, (top + bottom) / 2 }, { W, bottom }, { left, bottom } }, c);
            else
                Polygon(canvas, { { left, top }, { W * 0.6, top + H * 0.04 }, { W, top }, { W, bottom }, { W * 0.6, bottom + H * 0.04 },
                                    { left, bottom } }, c);
            Stroke(canvas, left, top + t, W * 0.9, top + t, std::max(1.0, t / 2), dark);
        }
        else if (shape == "crate")
        {
            canvas.Fill(0, 0, w, h, dark);
            canvas.Fill(int(t), int(t), int(W - t), int(H - t), c);
            Stroke(canvas, t, t, W - t, H - t, t, dark);
            Stroke(canvas, W - t, t, t, H - t, t, dark);
        }
        else if (shape == "pond")
        {
            Oval(canvas, W / 2, H / 2, W * 0.5, H * 0.48, Color{ 90, 120, 70, 255 });
            Oval(canvas, W / 2, H / 2, W * 0.44, H * 0.38, c);
            canvas.Fill(int(W * 0.25), int(H * 0.4), int(W * 0.5), int(H * 0.4 + std::max(1.0, H / 14)), light);
            canvas.Fill(int(W * 0.45), int(H * 0.6), int(W * 0.7), int(H * 0.6 + std::max(1.0, H / 14)), light);
        }
        else if (shape == "stump")
        {
            canvas.Fill(int(W * 0.12), int(H * 0.3), int(W * 0.88), h, c);
            Oval(canvas, W / 2, H * 0.3, W * 0.38, H * 0.22, Color{ 210, 170, 110, 255 });
            Oval(canvas, W / 2, H * 0.3, W * 0.16, H * 0.09, Scale(Color{ 210, 170, 110, 255 }, 75));
        }
        else if (shape == "sign")
        {
            canvas.Fill(int(W * 0.45), int(H * 0.3), int(W * 0.55 + 0.5), h, wood);
            Polygon(canvas, { { 0, H * 0.05 }, { W * 0.82, H * 0.05 }, { W, H * 0.2 }, { W * 0.82, H * 0.35 }, { 0, H * 0.35 } }, c);
            Stroke(canvas, W * 0.12, H * 0.2, W * 0.7, H * 0.2, std::max(1.0, H / 30), dark);
        }
        else if (shape == "lamp")
        {
            canvas.Fill(int(W * 0.44), int(H * 0.3), int(W * 0.56 + 0.5), h, Color{ 50, 50, 56, 255 });
            Disc(canvas, W / 2, H * 0.2, W * 0.48, Color{ c.r, c.g, c.b, 90 });
            Disc(canvas, W / 2, H * 0.2, W * 0.26, c);
        }
        else if (shape == "glow")
        {
            // Light fading from the middle outwards.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                {
                    const double dx = (x + 0.5 - W / 2) / (W / 2), dy = (y + 0.5 - H / 2) / (H / 2), d = std::sqrt(dx * dx + dy * dy);
                    if (d < 1)
                        canvas.Set(x, y, Color{ c.r, c.g, c.b, uint8_t(c.a * (1 - d) * (1 - d)) });
                }
            StarAt(canvas, W / 2, H / 2, std::min(W, H) * 0.18, Lighten(c, 60));
        }
        else if (shape == "veil")
        {
            // A light over the whole scene, thicker towards the top.
            for (int y = 0; y < h; ++y)
                canvas.Fill(0, y, w, y + 1, Color{ c.r, c.g, c.b, uint8_t(c.a * (0.6 + 0.4 * (H - y) / H)) });
        }
        else if (shape == "marker")
        {
            // A point's marker: a round plaque in the colour, ringed darker,
            // with the step's symbol on it in white.
            const double r = std::min(W, H) / 2;
            Disc(canvas, W / 2, H / 2, r, dark);
            Disc(canvas, W / 2, H / 2, r - std::max(2.0, r / 7), c);
            const int inner = int(r * 1.2);
            Canvas mark(inner, inner);
            if (!DrawSymbol(mark, face, symbol, Color{ 255, 255, 255, 255 }))
                throw Failure{ "no symbol shape '" + symbol + "'" };
            canvas.Stamp(mark, (w - inner) / 2, (h - inner) / 2);
        }
        else if (shape == "arena")
        {
            // A fighting ground seen from its sand: the stands' tiers with
            // their arches and pennants across the upper part, the sand in
            // front. Every tone stays at or under the colour, so that words
            // in white read over any part of it.
            for (int y = 0; y < h; ++y)
                canvas.Fill(0, y, w, y + 1, Scale(c, 40 + 60 * y / std::max(1, h - 1)));
            const double standTop = H * 0.12, standBottom = H * 0.46;
            const int tiers = 3;
            for (int i = 0; i < tiers; ++i)
            {
                const double top = standTop + (standBottom - standTop) * i / tiers, bottom = top + (standBottom - standTop) / tiers;
                canvas.Fill(0, int(top), w, int(bottom), Scale(c, 50 + 8 * i));
                canvas.Fill(0, int(top), w, int(top + std::max(1.0, H / 160)), Scale(c, 68 + 8 * i));
                const double arch = W / (6 + 2 * i), half = arch * 0.28;
                for (double x = arch / 2; x < W; x += arch)
                {
                    const double archTop = top + (bottom - top) * 0.35;
                    canvas.Fill(int(x - half), int(archTop + half), int(x + half), int(bottom), Scale(c, 28 + 6 * i));
                    Disc(canvas, x, archTop + half, half, Scale(c, 28 + 6 * i));
                }
            }
            for (double x = W * 0.1; x < W; x += W * 0.2)
            {
                canvas.Fill(int(x), int(standTop - H * 0.08), int(x + std::max(1.0, W / 120)), int(standTop), Scale(c, 45));
                Polygon(canvas, { { x + 1, standTop - H * 0.08 }, { x + W * 0.06, standTop - H * 0.065 }, { x + 1, standTop - H * 0.05 } },
                    Scale(c, 95));
            }
            canvas.Fill(0, int(standBottom), w, int(standBottom + std::max(2.0, H / 80)), Scale(c, 35));
            for (int i = 1; i < 6; ++i)
            {
                const int y = int(standBottom + (H - standBottom) * i * i / 36.0);
                canvas.Fill(0, y, w, y + std::max(1, h / 200), Scale(c, 55 + 7 * i));
            }
        }
        else if (shape == "footprint")
        {
            Oval(canvas, W * 0.3, H * 0.5, W * 0.22, H * 0.42, c);
            Oval(canvas, W * 0.72, H * 0.5, W * 0.22, H * 0.42, c);
        }
        else if (shape == "figure")
        {
            // The figure's body: a tunic in the colour with a belt, arms
            // and boots; the head is its own picture.
            Polygon(canvas, { { W * 0.2, H * 0.02 }, { W * 0.8, H * 0.02 }, { W * 0.92, H * 0.72 }, { W * 0.08, H * 0.72 } }, c);
            canvas.Fill(0, int(H * 0.06), int(W * 0.16), int(H * 0.5), dark);
            canvas.Fill(int(W * 0.84), int(H * 0.06), w, int(H * 0.5), dark);
            canvas.Fill(int(W * 0.1), int(H * 0.4), int(W * 0.9), int(H * 0.46), wood);
            canvas.Fill(int(W * 0.22), int(H * 0.72), int(W * 0.44), h, ink);
            canvas.Fill(int(W * 0.56), int(H * 0.72), int(W * 0.78), h, ink);
        }
        else
            return false;
        return true;
    }

    class Recipes
    {
    public:
        Recipes(FT_Library library, FT_Face face, std::string folder, const ArtColorTables& tables) :
            m_Library(library), m_Face(face), m_Folder(std::move(folder)), m_Tables(tables) {}

        // The records of the last glyphs recipe, handed over once.
        std::vector<std::string> TakeRecords() { return std::move(m_Records); }

        const std::string& Get(const Parameters& p, const std::string& key)
        {
            m_Used.insert(key);
            auto found = p.find(key);
            if (found == p.end())
                throw Failure{ "the recipe needs " + key + "=" };
            return found->second;
        }
        std::string Optional(const Parameters& p, const std::string& key, const std::string& fallback)
        {
            m_Used.insert(key);
            auto found = p.find(key);
            return found == p.end() ? fallback : found->second;
        }

        // Draws one recipe; a button gives four images.
        std::vector<std::pair<std::string, Canvas>> Draw(const std::string& recipe, const Parameters& p, int w, int h,
            int border)
        {
            m_Used = { "border", "padding" };
            std::vector<std::pair<std::string, Canvas>> out;
            Canvas canvas(w, h);
            if (recipe == "solid")
                canvas.Fill(0, 0, w, h, ParseColor(Get(p, "color")));
            else if (recipe == "frame")
            {
                const int width = ParseInt(Optional(p, "width", std::to_string(std::max(1, border))), 1, kMaxSpriteSide, "width");
                Frame(canvas, ParseColor(Get(p, "color")), ParseColor(Optional(p, "edge", "#ffffff")), width);
            }
            else if (recipe == "quality")
            {
                const Color edge = QualityColor(p);
                const int width = ParseInt(Optional(p, "width", std::to_string(std::max(1, border))), 1, kMaxSpriteSide, "width");
                Frame(canvas, ParseColor(Optional(p, "fill", "#00000000")), edge, width);
            }
            else if (recipe == "button")
            {
                // Each state's edge is a darker shade of its plate. With
                // edge= a light rim of that colour runs inside a thin dark
                // line: the line stands out of a light ground, the rim out
                // of one as dark as the plate. The rim changes across the
                // states as the plate does.
                const Color base = ParseColor(Get(p, "color"));
                const bool ownEdge = p.count("edge") != 0;
                const Color rim = ownEdge ? ParseColor(Get(p, "edge")) : base;
                const int width = ParseInt(Optional(p, "width", std::to_string(std::max(2, border / 2))), 1, kMaxSpriteSide, "width");
                const int line = 2;
                const struct { const char* suffix; Color fill, rim; } states[] = {
                    { "_normal", base, rim },
                    { "_hover", Lighten(base, 25), Lighten(rim, 25) },
                    { "_pressed", Scale(base, 70), Scale(rim, 70) },
                    { "_disabled", Grey(base), Grey(rim) } };
                for (const auto& state : states)
                {
                    Canvas picture(w, h);
                    if (ownEdge)
                    {
                        picture.Fill(0, 0, w, h, Scale(state.fill, 55));
                        picture.Fill(line, line, w - line, h - line, state.rim);
                        picture.Fill(line + width, line + width, w - line - width, h - line - width, state.fill);
                    }
                    else
                        Frame(picture, state.fill, Scale(state.fill, 55), width);
                    out.emplace_back(state.suffix, picture);
                }
            }
            else if (recipe == "check" || recipe == "cross")
            {
                const Color c = ParseColor(Get(p, "color"));
                const double t = std::max(2.0, std::min(w, h) / 6.0);
                if (recipe == "check")
                {
                    Stroke(canvas, w * 0.15, h * 0.55, w * 0.4, h * 0.8, t, c);
                    Stroke(canvas, w * 0.4, h * 0.8, w * 0.85, h * 0.2, t, c);
                }
                else
                {
                    Stroke(canvas, w * 0.2, h * 0.2, w * 0.8, h * 0.8, t, c);
                    Stroke(canvas, w * 0.8, h * 0.2, w * 0.2, h * 0.8, t, c);
                }
            }
            else if (recipe == "star")
                Star(canvas, ParseColor(Get(p, "color")), ParseInt(Optional(p, "middle", "0"), 0, 90, "star's middle"));
            else if (recipe == "glow")
            {
                // A soft disc of the colour: opaque at the centre, fading
                // with the square of the distance to nothing at the edge.
                const Color c = ParseColor(Get(p, "color"));
                const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0, r = std::min(w, h) / 2.0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                    {
                        const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r;
                        const double f = d >= 1 ? 0 : (1 - d) * (1 - d);
                        canvas.Set(x, y, Color{ c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * f)) });
                    }
            }
            else if (recipe == "bar")
            {
                const Color c = ParseColor(Get(p, "color"));
                const Color back = ParseColor(Optional(p, "back", "#202020"));
                const int fill = ParseInt(Optional(p, "fill", "100"), 0, 100, "fill percentage");
                Frame(canvas, back, Scale(c, 60), std::max(1, border / 2));
                canvas.Fill(std::max(1, border / 2), std::max(1, border / 2), std::max(1, border / 2) + (w - 2 * std::max(1, border / 2)) * fill / 100,
                    h - std::max(1, border / 2), c);
            }
            else if (recipe == "icon" || recipe == "card")
            {
                const int id = ParseInt(Get(p, "id"), 0, 999999999, "id");
                const Color c = recipe == "icon" ? ParseColor(Optional(p, "color", "#606060")) : Tint(id);
                Frame(canvas, c, Scale(c, 50), std::max(1, std::min(w, h) / 16));
                Digits(canvas, m_Face, std::to_string(id), ParseColor(Optional(p, "digits", "#ffffff")));
            }
            else if (recipe == "symbol")
            {
                const std::string& shape = Get(p, "shape");
                const Color c = p.count("table") != 0 ? QualityColor(p) : ParseColor(Optional(p, "color", "#f0f0f0"));
                if (!DrawSymbol(canvas, m_Face, shape, c))
                    throw Failure{ "no symbol shape '" + shape + "'" };
                if (ParseInt(Optional(p, "mirror", "0"), 0, 1, "mirror") == 1)
                    canvas.MirrorX();
            }
            else if (recipe == "item")
            {
                const std::string& kind = Get(p, "kind");
                const ItemKind* found = nullptr;
                for (const ItemKind& k : kItemKinds)
                    if (kind == k.kind)
                        found = &k;
                if (found == nullptr)
                    throw Failure{ "no item kind '" + kind + "' (weapon, armour, accessory, potion, scroll, material, chest, currency, gem, key, stone, crystal, pouch, pack, bandage, dust, boots, helm, banner, feather, token)" };
                const int id = ParseInt(Get(p, "id"), 0, 999999999, "id");
                const int quality = ParseInt(Optional(p, "quality", "1"), 0, 6, "quality");
                Frame(canvas, Scale(found->color, 35), QualityEdge(quality), std::max(1, std::min(w, h) / 16));
                Canvas shape(w * 3 / 4, h * 3 / 4);
                DrawSymbol(shape, m_Face, found->shape, found->color);
                canvas.Stamp(shape, w / 8, h / 8);
                // The id is the table's, for the recipe's reader; the
                // picture shows the kind, not a number.
                (void)id;
            }
            else if (recipe == "portrait")
                Portrait(canvas, m_Face, ParseInt(Get(p, "id"), 0, 999999999, "id"),
                    ParseInt(Optional(p, "element", "0"), 0, 6, "element"), ParseInt(Optional(p, "quality", "1"), 0, 6, "quality"),
                    Optional(p, "name", ""), ParseInt(Optional(p, "band", "1"), 0, 1, "band") == 1,
                    ParseFigure(Optional(p, "figure", "person")), ParseSign(Optional(p, "sign", "none")));
            else if (recipe == "bust")
                Bust(canvas, m_Face, ParseInt(Get(p, "id"), 0, 999999999, "id"),
                    ParseInt(Optional(p, "element", "0"), 0, 6, "element"), ParseInt(Optional(p, "quality", "1"), 0, 6, "quality"),
                    Optional(p, "name", ""), ParseInt(Optional(p, "reads", "0"), 0, 4096, "reads"),
                    ParseFigure(Optional(p, "figure", "person")), ParseSign(Optional(p, "sign", "none")));
            else if (recipe == "face")
                Face(canvas, ParseInt(Optional(p, "element", "0"), 0, 6, "element"), ParseInt(Optional(p, "quality", "1"), 0, 6, "quality"),
                    ParseInt(Optional(p, "look", "0"), 0, 999, "look"), ParseInt(Optional(p, "high", "50"), 10, 50, "high"));
            else if (recipe == "hunter")
                Hunter(canvas, ParseInt(Optional(p, "quality", "1"), 0, 6, "quality"), ParseInt(Optional(p, "look", "0"), 0, 999, "look"),
                    ParseInt(Optional(p, "crown", "0"), 0, 1, "crown") == 1);
            else if (recipe == "soul")
            {
                // A star soul: an orb of its colour shining from within, the
                // shape of what it strengthens (a sword, a shield, a star)
                // dark at its heart, a spark beside it.
                const Color c = ParseColor(Get(p, "color"));
                const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
                Halo(canvas, cx, cy, r, Color{ c.r, c.g, c.b, 200 });
                Disc(canvas, cx, cy, r * 0.84, Scale(c, 70));
                Disc(canvas, cx, cy, r * 0.72, c);
                Halo(canvas, cx - r * 0.2, cy - r * 0.2, r * 0.6, Color{ 255, 255, 255, 150 });
                const std::string& shapeName = Get(p, "shape");
                const int side = std::max(6, int(r * 1.05));
                Canvas shape(side, side);
                if (!DrawSymbol(shape, m_Face, shapeName, Scale(c, 35)))
                    throw Failure{ "no symbol shape '" + shapeName + "'" };
                canvas.Stamp(shape, int(cx) - side / 2, int(cy) - side / 2);
                StarAt(canvas, cx + r * 0.7, cy - r * 0.7, r * 0.22, Color{ 255, 250, 220, 255 });
            }
            else if (recipe == "prop")
            {
                const std::string& shape = Get(p, "shape");
                if (!DrawProp(canvas, m_Face, shape, ParseColor(Optional(p, "color", "#909090")), Optional(p, "path", ""),
                        ParseColor(Optional(p, "way", "#00000000")), Optional(p, "symbol", "question")))
                    throw Failure{ "no prop shape '" + shape + "'" };
            }
            else if (recipe == "badge")
                Badge(canvas, m_Face, Get(p, "text"), ParseColor(Optional(p, "color", "#606060")));
            else if (recipe == "scene")
                Scene(canvas, m_Face, ParseInt(Get(p, "id"), 0, 999999999, "id"), Optional(p, "title", ""),
                    ParseInt(Optional(p, "titlesize", "0"), 0, std::max(1, h / 2), "titlesize"), Optional(p, "landmark", ""));
            else if (recipe == "gradient")
            {
                const Color from = ParseColor(Get(p, "from")), to = ParseColor(Get(p, "to"));
                const bool horizontal = Optional(p, "direction", "vertical") == "horizontal";
                if (Optional(p, "direction", "vertical") != "vertical" && !horizontal)
                    throw Failure{ "direction is vertical or horizontal" };
                const int steps = std::max(1, (horizontal ? w : h) - 1);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                    {
                        const int i = horizontal ? x : y;
                        auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * i / steps); };
                        canvas.Set(x, y, Color{ mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a) });
                    }
                // A picture of a place or a thing stands on its ground: the
                // symbol shape given, in its colour, three fifths of the
                // shorter side and centred, so the picture says what it is
                // and not only a colour.
                const std::string shapeName = Optional(p, "shape", "");
                if (!shapeName.empty())
                {
                    const int side = std::max(8, std::min(w, h) * 3 / 5);
                    Canvas shape(side, side);
                    if (!DrawSymbol(shape, m_Face, shapeName, ParseColor(Optional(p, "color", "#f0f0f0"))))
                        throw Failure{ "no symbol shape '" + shapeName + "'" };
                    canvas.Stamp(shape, (w - side) / 2, (h - side) / 2);
                }
            }
            else if (recipe == "checker")
            {
                const int cells = ParseInt(Optional(p, "cells", "4"), 1, kMaxSpriteSide, "cell count");
                const Color a = ParseColor(Optional(p, "a", "#ffffff")), b = ParseColor(Optional(p, "b", "#000000"));
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        canvas.Set(x, y, ((x * cells / w) + (y * cells / h)) % 2 == 0 ? a : b);
            }
            else if (recipe == "glyphs")
            {
                const std::string file = m_Folder + "/" + Get(p, "face");
                const int pixels = ParseInt(Get(p, "size"), 4, 128, "size");
                const int first = ParseInt(Optional(p, "first", "32"), 32, 0xffff, "first");
                const int last = ParseInt(Optional(p, "last", "126"), first, 0xffff, "last");
                FT_Face face = nullptr;
                if (FT_New_Face(m_Library, file.c_str(), 0, &face) != 0)
                    throw Failure{ "the face '" + file + "' does not open" };
                m_Records.clear();
                try
                {
                    Glyphs(canvas, face, pixels, first, last, m_Records);
                }
                catch (...)
                {
                    FT_Done_Face(face);
                    throw;
                }
                FT_Done_Face(face);
            }
            else if (recipe == "corners")
            {
                // Each quadrant its own colour, so flips and turns show.
                canvas.Fill(0, 0, w / 2, h / 2, Color{ 255, 0, 0, 255 });
                canvas.Fill(w / 2, 0, w, h / 2, Color{ 0, 255, 0, 255 });
                canvas.Fill(0, h / 2, w / 2, h, Color{ 0, 0, 255, 255 });
                canvas.Fill(w / 2, h / 2, w, h, Color{ 255, 255, 0, 255 });
            }
            else
                throw Failure{ "unknown recipe '" + recipe + "'" };
            for (const auto& [key, value] : p)
            {
                if (m_Used.count(key) == 0)
                    throw Failure{ "the recipe '" + recipe + "' takes no parameter '" + key + "'" };
            }
            if (out.empty())
                out.emplace_back("", canvas);
            return out;
        }

    private:
        // The colour of quality= in the game's colour table table=.
        Color QualityColor(const Parameters& p)
        {
            const std::string& name = Get(p, "table");
            auto table = m_Tables.find(name);
            if (table == m_Tables.end())
                throw Failure{ "no colour table '" + name + "' (artgen --colors <file>, which databuild --colors writes "
                               "from the game's scripts)" };
            const int count = static_cast<int>(table->second.size());
            const int quality = ParseInt(Get(p, "quality"), 0, 1 << 20, "quality");
            if (quality >= count)
                throw Failure{ "the table '" + name + "' has " + std::to_string(count) + " colours, no quality " +
                               std::to_string(quality) };
            const uint32_t c = table->second[size_t(quality)];
            return Color{ uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c) };
        }

        FT_Library m_Library;
        FT_Face m_Face;
        std::string m_Folder;
        const ArtColorTables& m_Tables;
        std::set<std::string> m_Used;
        std::vector<std::string> m_Records;
    };
}

using namespace ArtRecipesDetail;

std::string ArtFreeTypeVersion()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return "unknown";
    FT_Int major = 0, minor = 0, patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

bool ReadArtColorTables(const std::string& text, const std::string& fileName, ArtColorTables& out, std::string& error)
{
    out.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        std::istringstream words(line);
        std::string table, index, colour, extra;
        if (!(words >> table))
            continue;
        try
        {
            if (!(words >> index >> colour) || (words >> extra))
                throw Failure{ "expected: <table> <index> #RRGGBBAA" };
            std::vector<uint32_t>& colours = out[table];
            if (ParseInt(index, 0, 1 << 20, "index") != static_cast<int>(colours.size()))
                throw Failure{ "the colours of '" + table + "' come in index order from 0" };
            const Color c = ParseColor(colour);
            colours.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
        }
        catch (const Failure& failure)
        {
            error = fileName + ":" + std::to_string(number) + ": " + failure.what;
            return false;
        }
    }
    return true;
}

bool DrawArtSheet(const std::string& text, const std::string& fileName, const std::string& fontPath, ArtSheet& out,
    std::string& error, const ArtColorTables& tables)
{
    out = ArtSheet();
    const size_t slash = fileName.rfind('/');
    std::string base = fileName.substr(slash == std::string::npos ? 0 : slash + 1);
    out.name = base.substr(0, base.rfind('.'));

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontPath.c_str(), 0, &face) != 0)
    {
        if (library != nullptr)
            FT_Done_FreeType(library);
        error = "the digit font '" + fontPath + "' does not open";
        return false;
    }
    const size_t fontSlash = fontPath.rfind('/');
    Recipes recipes(library, face, fontSlash == std::string::npos ? std::string(".") : fontPath.substr(0, fontSlash), tables);
    std::set<std::string> names;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool ok = true;
    while (ok && std::getline(lines, line))
    {
        ++number;
        const size_t comment = line.find('#');
        // A '#' starts a comment only at a word's start (colours hold '#').
        if (comment != std::string::npos && (comment == 0 || line[comment - 1] == ' ' || line[comment - 1] == '\t'))
            line.resize(comment);
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;)
            parts.push_back(word);
        if (parts.empty())
            continue;
        try
        {
            if (parts[0] == "size" || parts[0] == "padding")
            {
                if (parts.size() != 2)
                    throw Failure{ "'" + parts[0] + "' takes one number" };
                if (parts[0] == "size")
                    out.maximumSize = ParseInt(parts[1], 8, kMaxSpriteSide, "sheet size");
                else
                    out.padding = ParseInt(parts[1], 0, 64, "padding");
                continue;
            }
            if (parts[0] == "symbol")
            {
                if (parts.size() != 4)
                    throw Failure{ "expected: symbol <font sprite> <sequence> <sprite>" };
                out.symbols.push_back(parts[1] + " " + parts[2] + " " + parts[3]);
                continue;
            }
            if (parts.size() < 3)
                throw Failure{ "expected: name WxH recipe [key=value ...]" };
            const std::string& name = parts[0];
            const size_t x = parts[1].find('x');
            if (x == std::string::npos)
                throw Failure{ "'" + parts[1] + "' is not a size WxH" };
            const int w = ParseInt(parts[1].substr(0, x), 1, kMaxSpriteSide, "width");
            const int h = ParseInt(parts[1].substr(x + 1), 1, kMaxSpriteSide, "height");
            Parameters parameters;
            for (size_t i = 3; i < parts.size(); ++i)
            {
                const size_t equals = parts[i].find('=');
                if (equals == std::string::npos || equals == 0)
                    throw Failure{ "expected key=value, found '" + parts[i] + "'" };
                parameters[parts[i].substr(0, equals)] = parts[i].substr(equals + 1);
            }
            ArtSprite sprite;
            if (parameters.count("border"))
                ParseSides(parameters["border"], sprite.border, "border");
            if (parameters.count("padding"))
                ParseSides(parameters["padding"], sprite.padding, "padding");
            const int innerW = w - sprite.padding[0] - sprite.padding[2];
            const int innerH = h - sprite.padding[1] - sprite.padding[3];
            if (innerW < 1 || innerH < 1)
                throw Failure{ "the padding leaves nothing of the sprite" };
            if (sprite.border[0] + sprite.border[2] > w || sprite.border[1] + sprite.border[3] > h)
                throw Failure{ "the border is larger than the sprite" };
            for (auto& [suffix, canvas] : recipes.Draw(parts[2], parameters, innerW, innerH, sprite.border[0]))
            {
                ArtSprite drawn = sprite;
                drawn.name = name + suffix;
                drawn.fontRecords = recipes.TakeRecords();
                if (!names.insert(drawn.name).second)
                    throw Failure{ "the sprite name '" + drawn.name + "' is used twice" };
                drawn.image.width = w;
                drawn.image.height = h;
                drawn.image.rgba.assign(size_t(w) * size_t(h) * 4, 0);
                // The drawn part sits inside the padding (rows top first).
                for (int row = 0; row < innerH; ++row)
                    std::copy_n(&canvas.Pixels()[size_t(row) * size_t(innerW) * 4], size_t(innerW) * 4,
                        &drawn.image.rgba[(size_t(row + sprite.padding[3]) * size_t(w) + size_t(sprite.padding[0])) * 4]);
                out.sprites.push_back(std::move(drawn));
            }
        }
        catch (const Failure& failure)
        {
            error = fileName + ":" + std::to_string(number) + ": " + failure.what;
            ok = false;
        }
    }
    for (size_t i = 0; ok && i < out.symbols.size(); ++i)
    {
        std::istringstream words(out.symbols[i]);
        std::string fontName, sequence, spriteName;
        words >> fontName >> sequence >> spriteName;
        bool isFont = false;
        for (const ArtSprite& sprite : out.sprites)
            isFont = isFont || (sprite.name == fontName && !sprite.fontRecords.empty());
        if (!isFont || names.count(spriteName) == 0)
        {
            error = fileName + ": the symbol '" + sequence + "' needs a glyphs sprite '" + fontName + "' and a sprite '" +
                spriteName + "'";
            ok = false;
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}
