// Breaking a text into lines that fit the box: words move whole to the next
// line when one was already committed there, otherwise the overflowing
// character starts the line. A line may also break on either side of a
// character above U+2FFF (eastern scripts), so those break between any two
// characters while a run of Latin letters or digits beside them still breaks
// only at its spaces. Every such break falls on the overflowing character or
// on a space: the glyph placement breaks at the same places, so a label that
// keeps the character count draws the lines counted here.
using System.Text;
using NuvraEngine;

public static partial class UITextLayout
{
    private const string EmptyPlaceholder = " ";
    private static readonly StringBuilder wrapBuffer = new StringBuilder();

    public static bool IsBreakSpace(int ch)
    {
        return ch == ' ' || ch == 0x200a || ch == 0x200b;
    }

    private static bool IsEastern(int ch)
    {
        return ch > 0x2fff;
    }

    public static void BreakLine(ref StringBuilder s)
    {
        int i = s.Length - 1;
        if (i > 0 && IsBreakSpace(s[i])) s[i] = '\n';
        else s.Append('\n');
    }

    public static void BreakLineInPlace(ref StringBuilder s)
    {
        int i = s.Length - 1;
        if (i > 0 && IsBreakSpace(s[i])) s[i] = '\n';
    }

    public static bool Wrap(string text, out string finalText)
    {
        return Wrap(text, out finalText, false);
    }

    public static bool Wrap(string text, out string finalText, bool preserveCharCount)
    {
        if (boxWidth < 1 || boxHeight < 1 || lineStep < 1f)
        {
            finalText = "";
            return false;
        }
        float height = lineLimit > 0 ? Mathf.Min(boxHeight, lineStep * lineLimit) : boxHeight;
        int maxLines = lineLimit > 0 ? lineLimit : 1000000;
        maxLines = Mathf.FloorToInt(Mathf.Min(maxLines, height / lineStep) + 0.01f);
        if (maxLines == 0)
        {
            finalText = "";
            return false;
        }
        if (string.IsNullOrEmpty(text)) text = EmptyPlaceholder;
        RequestGlyphs(text);

        StringBuilder sb = wrapBuffer;
        sb.Length = 0;
        int len = text.Length;
        float remaining = boxWidth;
        int start = 0, i = 0, lineCount = 1, prev = 0;
        bool lineIsEmpty = true, fits = true, eastern = false, afterEastern = false;

        for (; i < len; ++i)
        {
            char ch = text[i];
            if (IsEastern(ch)) eastern = true;

            if (ch == '\n')
            {
                if (lineCount == maxLines) break;
                remaining = boxWidth;
                if (start < i) sb.Append(text, start, i - start + 1);
                else sb.Append(ch);
                lineIsEmpty = true;
                ++lineCount;
                start = i + 1;
                prev = 0;
                afterEastern = false;
                continue;
            }

            if (parseMarkup)
            {
                int j = i;
                if (ch == '[' && ReadTag(text, ref j))
                {
                    i = j - 1;
                    continue;
                }
            }

            UIFontSymbol sym = symbolsActive ? FindSymbol(text, i, len) : null;
            float glyphWidth;
            if (sym == null)
            {
                float w = MeasureGlyph(ch, prev);
                if (w == 0f) continue;
                glyphWidth = scaledLetterGap + w;
            }
            else glyphWidth = scaledLetterGap + sym.advance * sizeScale;

            remaining -= glyphWidth;

            if (IsBreakSpace(ch) && start < i)
            {
                int count = i - start + 1;
                if (lineCount == maxLines && remaining <= 0f) --count;
                sb.Append(text, start, count);
                lineIsEmpty = false;
                start = i + 1;
                prev = ch;
            }

            // An eastern character on either side of the overflowing one lets
            // the line end right here rather than at the last space.
            bool easternEdge = IsEastern(ch) || afterEastern;
            afterEastern = sym == null && IsEastern(ch);

            if (Mathf.RoundToInt(remaining) < 0)
            {
                if (!lineIsEmpty && lineCount < maxLines && !easternEdge)
                {
                    lineIsEmpty = true;
                    remaining = boxWidth;
                    i = start - 1;
                    prev = 0;
                    afterEastern = false;
                    ++lineCount;
                    if (preserveCharCount) BreakLineInPlace(ref sb);
                    else BreakLine(ref sb);
                    continue;
                }
                if (i > start) sb.Append(text, start, i - start);
                if (!IsBreakSpace(ch) && !eastern) fits = false;
                if (lineCount == maxLines)
                {
                    ++lineCount;
                    start = i;
                    break;
                }
                ++lineCount;
                if (preserveCharCount) BreakLineInPlace(ref sb);
                else BreakLine(ref sb);
                lineIsEmpty = true;
                if (IsBreakSpace(ch))
                {
                    start = i + 1;
                    remaining = boxWidth;
                }
                else
                {
                    start = i;
                    remaining = boxWidth - glyphWidth;
                }
                prev = 0;
            }
            else prev = ch;

            if (sym != null)
            {
                i += sym.length - 1;
                prev = 0;
            }
        }

        if (start < i) sb.Append(text, start, i - start);
        finalText = sb.ToString();
        if (!fits) return false;
        if (i >= len) return true;
        return lineCount <= Mathf.Min(lineLimit, maxLines);
    }
}
