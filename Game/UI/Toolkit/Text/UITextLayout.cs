// The toolkit's one text engine. Callers write every setting, run
// DeriveMetrics, then wrap, measure, place glyphs or build caret geometry.
// All state is static and shared: one caller runs its sequence of calls to
// the end before another starts (main thread only).
using System.Runtime.CompilerServices;
using NuvraEngine;

public enum UITextAlignment
{
    Automatic = 0,
    Left = 1,
    Center = 2,
    Right = 3,
    Justified = 4,
}

public enum UISymbolMode
{
    None = 0,
    Normal = 1,
    Colored = 2,
}

// One glyph quad relative to the pen, in layout units.
public class UIGlyphMetrics
{
    public Vector2 corner0;
    public Vector2 corner1;
    public Vector2 uv0;
    public Vector2 uv1;
    public float advanceX;
    public int channelMask;
    public bool uvRotated;
}

public static partial class UITextLayout
{
    // ---- settings, written by the caller ----
    public static UIFontAsset fontAsset = null;
    public static Font engineFont = null;
    public static int pointSize = 16;
    public static float sizeScale = 1f;
    public static float densityFactor = 1f;
    public static FontStyle glyphStyle = FontStyle.Normal;
    public static UITextAlignment lineAlignment = UITextAlignment.Left;
    public static Color baseTint = Color.white;
    public static int boxWidth = 1000000;
    public static int boxHeight = 1000000;
    public static int lineLimit = 0;
    public static bool useGradient = false;
    public static Color gradientHigh = Color.white;
    public static Color gradientLow = Color.white;
    public static bool parseMarkup = false;
    public static float letterGap = 0f;
    public static float lineGap = 0f;
    public static bool premultipliedColors = false;
    public static UISymbolMode symbolMode = UISymbolMode.None;

    // ---- derived by DeriveMetrics ----
    public static int renderSize = 0;
    public static float scaledLetterGap = 0f;
    public static float lineStep = 0f;
    public static bool symbolsActive = false;
    public static float baselineOffset = 0f;

    // ---- working state ----
    private static readonly UIGlyphMetrics sharedGlyph = new UIGlyphMetrics();
    private static CharacterInfo scratchInfo;
    private static readonly UIBufferList<float> scratchWidths = new UIBufferList<float>();

    public static void DeriveMetrics()
    {
        DeriveMetrics(true);
    }

    public static void DeriveMetrics(bool requestGlyphs)
    {
        renderSize = Mathf.RoundToInt(pointSize / densityFactor);
        scaledLetterGap = letterGap * sizeScale;
        lineStep = (pointSize + lineGap) * sizeScale;
        symbolsActive = fontAsset != null && fontAsset.hasInlineSymbols && parseMarkup && symbolMode != UISymbolMode.None;

        if (engineFont != null && requestGlyphs) DeriveBaseline();
    }

    // The engine font's calls stay in methods of their own, so code that
    // lays out bitmap fonts only never binds them.
    [MethodImpl(MethodImplOptions.NoInlining)]
    private static void DeriveBaseline()
    {
        engineFont.RequestCharactersInTexture(")_-", renderSize, glyphStyle);
        ForgetEngineGlyphs();
        if (!engineFont.GetCharacterInfo(')', out scratchInfo, renderSize, glyphStyle))
        {
            engineFont.RequestCharactersInTexture("A", renderSize, glyphStyle);
            ForgetEngineGlyphs();
            if (!engineFont.GetCharacterInfo('A', out scratchInfo, renderSize, glyphStyle))
            {
                baselineOffset = 0f;
                return;
            }
        }
        float y0 = scratchInfo.vert.y + scratchInfo.vert.height;
        float y1 = scratchInfo.vert.y;
        baselineOffset = Mathf.Round(y0 + (renderSize - y0 + y1) * 0.5f);
    }

    // One request for the whole text per operation, never per character.
    public static void RequestGlyphs(string text)
    {
        if (engineFont != null && text != null) RequestFromEngineFont(text);
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    private static void RequestFromEngineFont(string text)
    {
        engineFont.RequestCharactersInTexture(text, renderSize, glyphStyle);
        // A request may rebuild the texture: glyphs read before it are stale.
        ForgetEngineGlyphs();
    }

    // The engine font's answers for the first characters since the last
    // request, for this font, size and style: an operation reads each
    // character once instead of once per occurrence and pass.
    private const int CachedCharacters = 256;
    private static readonly CharacterInfo[] cachedInfo = new CharacterInfo[CachedCharacters];
    private static readonly byte[] cachedState = new byte[CachedCharacters];  // 0 unread, 1 found, 2 missing
    private static Font cachedFont;
    private static int cachedSize;
    private static FontStyle cachedStyle;

    private static void ForgetEngineGlyphs()
    {
        System.Array.Clear(cachedState, 0, CachedCharacters);
        cachedFont = null;
    }

    private static bool ReadEngineGlyph(int ch)
    {
        if (ch >= CachedCharacters) return ReadEngineGlyphNow(ch);
        if (!ReferenceEquals(cachedFont, engineFont) || cachedSize != renderSize || cachedStyle != glyphStyle)
        {
            System.Array.Clear(cachedState, 0, CachedCharacters);
            cachedFont = engineFont;
            cachedSize = renderSize;
            cachedStyle = glyphStyle;
        }
        byte state = cachedState[ch];
        if (state == 0)
        {
            bool found = ReadEngineGlyphNow(ch);
            cachedState[ch] = found ? (byte)1 : (byte)2;
            if (found) cachedInfo[ch] = scratchInfo;
            return found;
        }
        if (state == 2) return false;
        scratchInfo = cachedInfo[ch];
        return true;
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    private static bool ReadEngineGlyphNow(int ch)
    {
        return engineFont.GetCharacterInfo((char)ch, out scratchInfo, renderSize, glyphStyle);
    }

    public static UIFontSymbol FindSymbol(string text, int offset, int textLength)
    {
        if (fontAsset == null) return null;
        return fontAsset.FindSymbolAt(text, offset, textLength);
    }

    // A character the bitmap font lacks draws as its missing-glyph box
    // (code 0), but for the characters that are never drawn: controls, the
    // second half of a surrogate pair and the invisible formatting marks.
    public static BMGlyph BitmapGlyph(UIBitmapFontData data, int ch)
    {
        BMGlyph g = data.GetGlyph(ch);
        if (g != null || Invisible(ch)) return g;
        return data.GetGlyph(0);
    }

    public static bool Invisible(int ch)
    {
        return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F) || ch == 0xAD || (ch >= 0xDC00 && ch <= 0xDFFF) ||
               (ch >= 0x200B && ch <= 0x200F) || (ch >= 0x2028 && ch <= 0x202E) ||
               (ch >= 0x2060 && ch <= 0x206F) || (ch >= 0xFE00 && ch <= 0xFE0F) || ch == 0xFEFF;
    }

    public static float MeasureGlyph(int ch, int prev)
    {
        if (fontAsset != null)
        {
            UIBitmapFontData data = fontAsset.bitmapData;
            BMGlyph g = data != null ? BitmapGlyph(data, ch) : null;
            if (g == null) return 0f;
            int adv = g.advance;
            if (prev != 0) adv += g.GetKerning(prev);
            return sizeScale * adv;
        }
        if (engineFont != null)
        {
            if (ReadEngineGlyph(ch))
                return scratchInfo.width * sizeScale * densityFactor;
        }
        return 0f;
    }

    // The shared record, valid until the next call; callers change it in place.
    public static UIGlyphMetrics FetchGlyph(int ch, int prev)
    {
        UIGlyphMetrics gm = sharedGlyph;
        if (fontAsset != null)
        {
            UIBitmapFontData data = fontAsset.bitmapData;
            BMGlyph g = data != null ? BitmapGlyph(data, ch) : null;
            if (g == null) return null;
            int k = prev != 0 ? g.GetKerning(prev) : 0;
            gm.corner0.x = g.offsetX + k;
            gm.corner1.y = -g.offsetY;
            gm.corner1.x = gm.corner0.x + g.width;
            gm.corner0.y = gm.corner1.y - g.height;
            gm.uv0.x = g.x;
            gm.uv0.y = g.y + g.height;
            gm.uv1.x = g.x + g.width;
            gm.uv1.y = g.y;
            gm.advanceX = g.advance + k;
            gm.channelMask = g.channel;
            gm.uvRotated = false;
            if (sizeScale != 1f)
            {
                gm.corner0 *= sizeScale;
                gm.corner1 *= sizeScale;
                gm.advanceX *= sizeScale;
            }
            return gm;
        }
        if (engineFont != null)
        {
            if (!ReadEngineGlyph(ch)) return null;
            Rect vert = scratchInfo.vert;
            Rect uv = scratchInfo.uv;
            gm.corner0.x = vert.x;
            gm.corner1.x = gm.corner0.x + vert.width;
            gm.corner0.y = vert.height + vert.y - baselineOffset;
            gm.corner1.y = gm.corner0.y - vert.height;
            gm.uv0.x = uv.x;
            gm.uv0.y = uv.y;
            gm.uv1.x = uv.x + uv.width;
            gm.uv1.y = uv.y + uv.height;
            gm.advanceX = scratchInfo.width;
            gm.channelMask = 0;
            gm.uvRotated = scratchInfo.flipped;
            gm.corner0.x = Mathf.Round(gm.corner0.x);
            gm.corner0.y = Mathf.Round(gm.corner0.y);
            gm.corner1.x = Mathf.Round(gm.corner1.x);
            gm.corner1.y = Mathf.Round(gm.corner1.y);
            float s = sizeScale * densityFactor;
            if (s != 1f)
            {
                gm.corner0 *= s;
                gm.corner1 *= s;
                gm.advanceX *= s;
            }
            return gm;
        }
        return null;
    }

    public static Vector2 MeasureText(string text)
    {
        if (string.IsNullOrEmpty(text)) return Vector2.zero;
        if (parseMarkup) text = RemoveMarkup(text);
        RequestGlyphs(text);

        float x = 0f, y = 0f, widest = 0f;
        int prev = 0;
        int len = text.Length;
        for (int i = 0; i < len; ++i)
        {
            int ch = text[i];
            if (ch == '\n')
            {
                if (x > widest) widest = x;
                x = 0f;
                y += lineStep;
                continue;
            }
            if (ch < ' ') continue;

            UIFontSymbol sym = symbolsActive ? FindSymbol(text, i, len) : null;
            if (sym == null)
            {
                float w = MeasureGlyph(ch, prev);
                if (w == 0f) continue;
                w += scaledLetterGap;
                if (Mathf.RoundToInt(x + w) > boxWidth)
                {
                    if (x > widest) widest = x - scaledLetterGap;
                    y += lineStep;
                    x = w;
                }
                else x += w;
                prev = ch;
            }
            else
            {
                float w = scaledLetterGap + sym.advance * sizeScale;
                if (Mathf.RoundToInt(x + w) > boxWidth)
                {
                    if (x > widest) widest = x - scaledLetterGap;
                    y += lineStep;
                    x = w;
                }
                else x += w;
                i += sym.length - 1;
                prev = 0;
            }
        }
        return new Vector2(x > widest ? x - scaledLetterGap : widest, y + lineStep);
    }

    // How many measured entries must go from the front so that the end fits
    // one line.
    public static int FitOffset(string text)
    {
        if (string.IsNullOrEmpty(text) || boxWidth < 1) return 0;
        RequestGlyphs(text);
        int len = text.Length;
        int prev = 0;
        for (int i = 0; i < len; ++i)
        {
            UIFontSymbol sym = symbolsActive ? FindSymbol(text, i, len) : null;
            if (sym != null)
            {
                scratchWidths.Add(scaledLetterGap + sym.advance * sizeScale);
                for (int j = 1; j < sym.length; ++j) scratchWidths.Add(0f);
                i += sym.length - 1;
                prev = 0;
            }
            else
            {
                int ch = text[i];
                float w = MeasureGlyph(ch, prev);
                prev = ch;
                if (w != 0f) scratchWidths.Add(scaledLetterGap + w);
            }
        }
        float remaining = boxWidth;
        int n = scratchWidths.size;
        while (n > 0 && remaining > 0f) remaining -= scratchWidths.buffer[--n];
        scratchWidths.Clear();
        if (remaining < 0f) ++n;
        return n;
    }

    public static string TailThatFits(string text)
    {
        int offset = FitOffset(text);
        return text.Substring(offset);
    }
}
