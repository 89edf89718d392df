// Turning a wrapped text into glyph quads: colours, alpha, bold, italic,
// underline, strike-through, sub- and superscript, symbols, the vertical
// gradient and single-channel glyphs; lines that still overflow break again
// and every finished line is aligned.
using NuvraEngine;

public static partial class UITextLayout
{
    private static readonly UIBufferList<Color> colorStack = new UIBufferList<Color>();
    // Four (dx, dy) offsets, one per bold copy, in layout units.
    private static readonly float[] boldOffsets = { -0.25f, 0f, 0.25f, 0f, 0f, -0.25f, 0f, 0.25f };
    private static Color32 gradientScratchLow;
    private static Color32 gradientScratchHigh;

    public static void EmitGlyphs(string text, UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        if (string.IsNullOrEmpty(text)) return;
        try
        {
            EmitGlyphsUnchecked(text, verts, uvs, cols);
        }
        finally
        {
            colorStack.Clear();
        }
    }

    private static void EmitGlyphsUnchecked(string text, UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        int lineStart = verts.size;
        RequestGlyphs(text);
        colorStack.Clear();
        colorStack.Add(Color.white);
        markupAlpha = 1f;

        float x = 0f, y = 0f, prevX = 0f;
        int prev = 0;
        int scriptMode = 0;
        bool bold = false, italic = false, underline = false, strike = false;

        Color32 current = baseTint;
        Color gLow = baseTint * gradientLow;
        Color gHigh = baseTint * gradientHigh;
        // A size of 0 must not divide the gradient by zero.
        float sizePD = Mathf.Max(renderSize * densityFactor, 1f);
        float slantSize = Mathf.Max(pointSize, 1);

        Rect uvRect = new Rect(0f, 0f, 0f, 0f);
        float invX = 0f, invY = 0f;
        if (fontAsset != null)
        {
            uvRect = fontAsset.textureRect;
            invX = uvRect.width / fontAsset.textureWidth;
            invY = uvRect.height / fontAsset.textureHeight;
        }

        int len = text.Length;
        for (int i = 0; i < len; ++i)
        {
            int ch = text[i];
            prevX = x;

            if (ch == '\n')
            {
                if (lineAlignment != UITextAlignment.Left)
                {
                    AlignLine(verts, lineStart, x - scaledLetterGap);
                    lineStart = verts.size;
                }
                x = 0f;
                y += lineStep;
                prev = 0;
                continue;
            }
            if (ch < ' ')
            {
                prev = ch;
                continue;
            }

            if (parseMarkup && ch == '[')
            {
                int j = i;
                if (ReadTag(text, ref j, colorStack, premultipliedColors, ref scriptMode, ref bold, ref italic, ref underline, ref strike))
                {
                    Color fc = baseTint * colorStack.buffer[colorStack.size - 1];
                    fc.a *= markupAlpha;
                    current = fc;
                    for (int b = 0, e = colorStack.size - 2; b < e; ++b) fc.a *= colorStack.buffer[b].a;
                    if (useGradient)
                    {
                        gLow = gradientLow * fc;
                        gHigh = gradientHigh * fc;
                    }
                    i = j - 1;
                    continue;
                }
            }

            UIFontSymbol sym = symbolsActive ? FindSymbol(text, i, len) : null;
            if (sym != null)
            {
                float v0x = x + sym.offsetX * sizeScale;
                float v1x = v0x + sym.width * sizeScale;
                float v1y = -(y + sym.offsetY * sizeScale);
                float v0y = v1y - sym.height * sizeScale;
                if (Mathf.RoundToInt(x + sym.advance * sizeScale) > boxWidth)
                {
                    if (x == 0f) return;
                    if (lineAlignment != UITextAlignment.Left && lineStart < verts.size)
                    {
                        AlignLine(verts, lineStart, x - scaledLetterGap);
                        lineStart = verts.size;
                    }
                    v0x -= x;
                    v1x -= x;
                    v0y -= lineStep;
                    v1y -= lineStep;
                    x = 0f;
                    y += lineStep;
                    prevX = 0f;
                }
                verts.Add(new Vector3(v0x, v0y));
                verts.Add(new Vector3(v0x, v1y));
                verts.Add(new Vector3(v1x, v1y));
                verts.Add(new Vector3(v1x, v0y));
                x += scaledLetterGap + sym.advance * sizeScale;
                i += sym.length - 1;
                prev = 0;
                if (uvs != null)
                {
                    Rect r = sym.uvRect;
                    uvs.Add(new Vector2(r.xMin, r.yMin));
                    uvs.Add(new Vector2(r.xMin, r.yMax));
                    uvs.Add(new Vector2(r.xMax, r.yMax));
                    uvs.Add(new Vector2(r.xMax, r.yMin));
                }
                if (cols != null)
                {
                    Color32 sc = current;
                    if (symbolMode != UISymbolMode.Colored) sc = new Color32(255, 255, 255, current.a);
                    cols.Add(sc);
                    cols.Add(sc);
                    cols.Add(sc);
                    cols.Add(sc);
                }
                continue;
            }

            UIGlyphMetrics glyph = FetchGlyph(ch, prev);
            if (glyph == null) continue;
            prev = ch;

            if (scriptMode != 0)
            {
                glyph.corner0 *= 0.75f;
                glyph.corner1 *= 0.75f;
                float shift = scriptMode == 1 ? -sizeScale * pointSize * 0.4f : sizeScale * pointSize * 0.05f;
                glyph.corner0.y += shift;
                glyph.corner1.y += shift;
            }
            float y0 = glyph.corner0.y;
            float y1 = glyph.corner1.y;

            float gx0 = glyph.corner0.x + x;
            float gy0 = glyph.corner0.y - y;
            float gx1 = glyph.corner1.x + x;
            float gy1 = glyph.corner1.y - y;

            float w = glyph.advanceX;
            if (scaledLetterGap < 0f) w += scaledLetterGap;
            if (Mathf.RoundToInt(x + w) > boxWidth)
            {
                if (x == 0f) return;
                if (lineAlignment != UITextAlignment.Left && lineStart < verts.size)
                {
                    AlignLine(verts, lineStart, x - scaledLetterGap);
                    lineStart = verts.size;
                }
                gx0 -= x;
                gx1 -= x;
                gy0 -= lineStep;
                gy1 -= lineStep;
                x = 0f;
                y += lineStep;
                prevX = 0f;
            }

            int placedChar = ch;
            bool drawSpace = false;
            if (IsBreakSpace(ch))
            {
                if (underline)
                {
                    ch = '_';
                    drawSpace = true;
                }
                else if (strike)
                {
                    ch = '-';
                    drawSpace = true;
                }
            }

            float step = scaledLetterGap + glyph.advanceX;
            if (scriptMode != 0) step *= 0.75f;
            x += step;
            if (IsBreakSpace(ch) && !drawSpace) continue;

            // The glyph record is shared: read it before the dash is fetched.
            Vector2 uv0 = glyph.uv0, uv1 = glyph.uv1;
            bool rotated = glyph.uvRotated;
            int mask = glyph.channelMask;
            int copies = bold ? 4 : 1;

            if (uvs != null)
            {
                if (fontAsset != null)
                {
                    uv0.x = uvRect.x + invX * uv0.x;
                    uv1.x = uvRect.x + invX * uv1.x;
                    uv0.y = uvRect.yMax - invY * uv0.y;
                    uv1.y = uvRect.yMax - invY * uv1.y;
                }
                for (int c = 0; c < copies; ++c)
                {
                    if (!rotated)
                    {
                        uvs.Add(new Vector2(uv0.x, uv0.y));
                        uvs.Add(new Vector2(uv0.x, uv1.y));
                        uvs.Add(new Vector2(uv1.x, uv1.y));
                        uvs.Add(new Vector2(uv1.x, uv0.y));
                    }
                    else
                    {
                        uvs.Add(new Vector2(uv0.x, uv0.y));
                        uvs.Add(new Vector2(uv1.x, uv0.y));
                        uvs.Add(new Vector2(uv1.x, uv1.y));
                        uvs.Add(new Vector2(uv0.x, uv1.y));
                    }
                }
            }

            if (cols != null)
            {
                if (mask == 0 || mask == 15)
                {
                    if (useGradient)
                    {
                        float t0 = (sizePD + y0 / sizeScale) / sizePD;
                        float t1 = (sizePD + y1 / sizeScale) / sizePD;
                        gradientScratchLow = Color.Lerp(gLow, gHigh, t0);
                        gradientScratchHigh = Color.Lerp(gLow, gHigh, t1);
                        for (int c = 0; c < copies; ++c)
                        {
                            cols.Add(gradientScratchLow);
                            cols.Add(gradientScratchHigh);
                            cols.Add(gradientScratchHigh);
                            cols.Add(gradientScratchLow);
                        }
                    }
                    else
                    {
                        for (int c = 0; c < 4 * copies; ++c) cols.Add(current);
                    }
                }
                else
                {
                    Color cc = current;
                    cc *= 0.49f;
                    switch (mask)
                    {
                        case 1: cc.b += 0.51f; break;
                        case 2: cc.g += 0.51f; break;
                        case 4: cc.r += 0.51f; break;
                        case 8: cc.a += 0.51f; break;
                    }
                    Color32 c32 = cc;
                    for (int c = 0; c < 4 * copies; ++c) cols.Add(c32);
                }
            }

            float slant = italic ? slantSize * 0.1f * ((gy1 - gy0) / slantSize) : 0f;
            if (!bold)
            {
                verts.Add(new Vector3(gx0 - slant, gy0));
                verts.Add(new Vector3(gx0 + slant, gy1));
                verts.Add(new Vector3(gx1 + slant, gy1));
                verts.Add(new Vector3(gx1 - slant, gy0));
            }
            else
            {
                for (int k = 0; k < 4; ++k)
                {
                    float dx = boldOffsets[2 * k];
                    float dy = boldOffsets[2 * k + 1];
                    float s = dx + slant;
                    verts.Add(new Vector3(gx0 - s, gy0 + dy));
                    verts.Add(new Vector3(gx0 + s, gy1 + dy));
                    verts.Add(new Vector3(gx1 + s, gy1 + dy));
                    verts.Add(new Vector3(gx1 - s, gy0 + dy));
                }
            }

            if (underline || strike)
            {
                UIGlyphMetrics dash = FetchGlyph(strike ? '-' : '_', placedChar);
                if (dash == null) continue;
                if (uvs != null)
                {
                    Vector2 d0 = dash.uv0, d1 = dash.uv1;
                    if (fontAsset != null)
                    {
                        d0.x = uvRect.x + invX * d0.x;
                        d1.x = uvRect.x + invX * d1.x;
                        d0.y = uvRect.yMax - invY * d0.y;
                        d1.y = uvRect.yMax - invY * d1.y;
                    }
                    Vector2 mid = (d0 + d1) * 0.5f;
                    uvs.Add(mid);
                    uvs.Add(mid);
                    uvs.Add(mid);
                    uvs.Add(mid);
                }
                float dy0 = -y + dash.corner0.y;
                float dy1 = -y + dash.corner1.y;
                verts.Add(new Vector3(prevX, dy0));
                verts.Add(new Vector3(prevX, dy1));
                verts.Add(new Vector3(x, dy1));
                verts.Add(new Vector3(x, dy0));
                if (cols != null)
                {
                    Color d = current;
                    if (strike)
                    {
                        d.r *= 0.5f;
                        d.g *= 0.5f;
                        d.b *= 0.5f;
                    }
                    d.a *= 0.75f;
                    Color32 d32 = d;
                    cols.Add(d32);
                    cols.Add(current);
                    cols.Add(current);
                    cols.Add(d32);
                }
            }
        }

        if (lineAlignment != UITextAlignment.Left && lineStart < verts.size)
            AlignLine(verts, lineStart, x - scaledLetterGap);
    }

    public static void AlignLine(UIBufferList<Vector3> verts, int first, float width)
    {
        switch (lineAlignment)
        {
            case UITextAlignment.Right:
            {
                float pad = boxWidth - width;
                if (pad < 0f) return;
                for (int i = first; i < verts.size; ++i) verts.buffer[i].x += pad;
                break;
            }
            case UITextAlignment.Center:
            {
                float pad = (boxWidth - width) * 0.5f;
                if (pad < 0f) return;
                int diff = Mathf.RoundToInt(boxWidth - width);
                int whole = Mathf.RoundToInt(boxWidth);
                if (((diff & 1) == 1) != ((whole & 1) == 1)) pad += 0.5f * sizeScale;
                for (int i = first; i < verts.size; ++i) verts.buffer[i].x += pad;
                break;
            }
            case UITextAlignment.Justified:
            {
                if (width < boxWidth * 0.65f) return;
                if ((boxWidth - width) * 0.5f < 1f) return;
                int quads = (verts.size - first) / 4;
                if (quads < 1) return;
                float step = 1f / (quads - 1);
                float scale = boxWidth / width;
                for (int k = 1; k < quads; ++k)
                {
                    int v = first + 4 * k;
                    float x0 = verts.buffer[v].x;
                    float x1 = verts.buffer[v + 2].x;
                    float g = x1 - x0;
                    float a0 = x0 * scale;
                    float a1 = a0 + g;
                    float b1 = x1 * scale;
                    float b0 = b1 - g;
                    float t = Mathf.Clamp01(k * step);
                    float left = Mathf.Round(a0 + (b0 - a0) * t);
                    float right = Mathf.Round(a1 + (b1 - a1) * t);
                    verts.buffer[v].x = left;
                    verts.buffer[v + 1].x = left;
                    verts.buffer[v + 2].x = right;
                    verts.buffer[v + 3].x = right;
                }
                break;
            }
        }
    }
}
