// Where characters begin and end on screen, walked the same way glyphs are
// placed: stops for turning a point into a character index, and the caret
// and selection quads of text entry.
using NuvraEngine;

public static partial class UITextLayout
{
    public static void EmitCharacterStops(string text, UIBufferList<Vector3> verts, UIBufferList<int> indices)
    {
        if (string.IsNullOrEmpty(text)) text = EmptyPlaceholder;
        RequestGlyphs(text);
        float x = 0f, y = 0f;
        float half = pointSize * sizeScale * 0.5f;
        int prev = 0;
        int lineStart = verts.size;
        int len = text.Length;

        for (int i = 0; i < len; ++i)
        {
            int ch = text[i];
            verts.Add(new Vector3(x, -y - half));
            indices.Add(i);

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
                prev = 0;
                continue;
            }
            if (parseMarkup && ch == '[')
            {
                int j = i;
                if (ReadTag(text, ref j))
                {
                    i = j - 1;
                    continue;
                }
            }

            UIFontSymbol sym = symbolsActive ? FindSymbol(text, i, len) : null;
            float w;
            if (sym != null)
            {
                w = sym.advance * sizeScale;
                i += sym.length - 1;
                prev = 0;
            }
            else
            {
                w = MeasureGlyph(ch, prev);
                if (w == 0f) continue;
                prev = ch;
            }
            w += scaledLetterGap;

            if (Mathf.RoundToInt(x + w) > boxWidth)
            {
                if (x == 0f) return;
                if (lineAlignment != UITextAlignment.Left && lineStart < verts.size)
                {
                    AlignLine(verts, lineStart, x - scaledLetterGap);
                    lineStart = verts.size;
                }
                y += lineStep;
                x = w;
            }
            else x += w;
            verts.Add(new Vector3(x, -y - half));
            indices.Add(i + 1);
        }
        if (lineAlignment != UITextAlignment.Left && lineStart < verts.size)
            AlignLine(verts, lineStart, x - scaledLetterGap);
    }

    public static void EmitCaretAndSelection(string text, int start, int end, UIBufferList<Vector3> caret, UIBufferList<Vector3> highlight)
    {
        if (string.IsNullOrEmpty(text)) text = EmptyPlaceholder;
        RequestGlyphs(text);
        int selStart = Mathf.Min(start, end);
        int selEnd = Mathf.Max(start, end);
        int caretFirst = caret != null ? caret.size : 0;
        int highlightFirst = highlight != null ? highlight.size : 0;
        bool caretPlaced = false;
        bool highlighting = false;
        Vector2 lastRightBottom = Vector2.zero, lastRightTop = Vector2.zero;
        float fs = pointSize * sizeScale;
        float x = 0f, y = 0f;
        int prev = 0;
        int len = text.Length;
        bool left = lineAlignment == UITextAlignment.Left;

        for (int i = 0; i < len; ++i)
        {
            int ch = text[i];
            if (caret != null && !caretPlaced && end <= i)
            {
                AddCaret(caret, x, y, fs);
                caretPlaced = true;
            }

            if (ch == '\n')
            {
                EndLine(text, i, selStart, selEnd, x, y, fs, left, ref caret, caretFirst, caretPlaced,
                    highlight, ref highlightFirst, ref highlighting, lastRightBottom, lastRightTop);
                x = 0f;
                y += lineStep;
                prev = 0;
                continue;
            }
            if (ch < ' ')
            {
                prev = 0;
                continue;
            }
            if (parseMarkup && ch == '[')
            {
                int j = i;
                if (ReadTag(text, ref j))
                {
                    i = j - 1;
                    continue;
                }
            }

            UIFontSymbol sym = symbolsActive ? FindSymbol(text, i, len) : null;
            float w;
            int at = i;
            if (sym != null)
            {
                w = sym.advance * sizeScale;
                i += sym.length - 1;
            }
            else
            {
                w = MeasureGlyph(ch, prev);
                if (w == 0f) continue;
            }

            float v0x = x, v1x = x + w, v0y = -y - fs, v1y = -y;
            if (Mathf.RoundToInt(v1x + scaledLetterGap) > boxWidth)
            {
                if (x == 0f) return;
                EndLine(text, at, selStart, selEnd, x, y, fs, left, ref caret, caretFirst, caretPlaced,
                    highlight, ref highlightFirst, ref highlighting, lastRightBottom, lastRightTop);
                v0x -= x;
                v1x -= x;
                v0y -= lineStep;
                v1y -= lineStep;
                x = 0f;
                y += lineStep;
            }
            x += w + scaledLetterGap;

            if (highlight != null)
            {
                if (at < selStart || at >= selEnd)
                {
                    if (highlighting)
                    {
                        highlight.Add(lastRightTop);
                        highlight.Add(lastRightBottom);
                        highlighting = false;
                    }
                }
                else if (!highlighting)
                {
                    highlight.Add(new Vector3(v0x, v0y));
                    highlight.Add(new Vector3(v0x, v1y));
                    highlighting = true;
                }
            }
            lastRightBottom = new Vector2(v1x, v0y);
            lastRightTop = new Vector2(v1x, v1y);
            prev = sym != null ? 0 : ch;
        }

        if (caret != null)
        {
            if (!caretPlaced) AddCaret(caret, x, y, fs);
            if (!left) AlignLine(caret, caretFirst, x - scaledLetterGap);
        }
        if (highlight != null)
        {
            if (highlighting)
            {
                highlight.Add(lastRightTop);
                highlight.Add(lastRightBottom);
            }
            else if (selStart < len && selEnd == len)
            {
                AddBar(highlight, x, y, fs);
            }
            if (!left && highlightFirst < highlight.size) AlignLine(highlight, highlightFirst, x - scaledLetterGap);
        }
    }

    private static void AddCaret(UIBufferList<Vector3> caret, float x, float y, float fs)
    {
        caret.Add(new Vector3(x - 1f, -y - fs));
        caret.Add(new Vector3(x - 1f, -y));
        caret.Add(new Vector3(x + 1f, -y));
        caret.Add(new Vector3(x + 1f, -y - fs));
    }

    private static void AddBar(UIBufferList<Vector3> list, float x, float y, float fs)
    {
        list.Add(new Vector3(x, -y - fs));
        list.Add(new Vector3(x, -y));
        list.Add(new Vector3(x + 2f, -y));
        list.Add(new Vector3(x + 2f, -y - fs));
    }

    private static void EndLine(string text, int i, int selStart, int selEnd, float x, float y, float fs, bool left,
        ref UIBufferList<Vector3> caret, int caretFirst, bool caretPlaced,
        UIBufferList<Vector3> highlight, ref int highlightFirst, ref bool highlighting,
        Vector2 lastRightBottom, Vector2 lastRightTop)
    {
        if (caret != null && caretPlaced)
        {
            if (!left) AlignLine(caret, caretFirst, x - scaledLetterGap);
            caret = null;
        }
        if (highlight != null)
        {
            if (highlighting)
            {
                highlight.Add(lastRightTop);
                highlight.Add(lastRightBottom);
                highlighting = false;
            }
            else if (selStart <= i && i < selEnd)
            {
                AddBar(highlight, x, y, fs);
            }
            if (!left && highlightFirst < highlight.size) AlignLine(highlight, highlightFirst, x - scaledLetterGap);
            highlightFirst = highlight.size;
        }
    }

    // Rows win over columns; on a full tie the earlier vertex stays.
    public static int NearestVertex(UIBufferList<Vector3> verts, Vector2 point)
    {
        float bestDy = float.MaxValue, bestDx = float.MaxValue;
        int best = 0;
        for (int i = 0; i < verts.size; ++i)
        {
            Vector3 v = verts.buffer[i];
            float dy = Mathf.Abs(point.y - v.y);
            if (dy > bestDy) continue;
            float dx = Mathf.Abs(point.x - v.x);
            if (dy < bestDy)
            {
                best = i;
                bestDy = dy;
                bestDx = dx;
            }
            else if (dx < bestDx)
            {
                best = i;
                bestDx = dx;
            }
        }
        return best;
    }
}
