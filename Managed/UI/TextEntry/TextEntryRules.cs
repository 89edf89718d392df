// The text entry field's rules that need nothing of the engine: the built-in
// character filters, word starts, line queries over a laid-out text's lines
// and characters, and the cut to a character limit.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public static class TextEntryRules
    {
        // The marks each filter allows once or adds to letters and digits.
        public const string DecimalMarker = ".";
        public const string ApostropheMarker = "'";
        public const string EmailExtraCharacters = "!#$%&'*+-/=?^_`{|}~";

        private static readonly char[] wordBreakChars = { ' ', '.', ',' };

        public static char[] WordBreakChars { get { return wordBreakChars; } }

        private static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
        private static bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

        // The character at an index clamped into the text, or the given
        // stand-in for an empty text.
        private static char ClampedAt(string text, int index, char whenEmpty)
        {
            if (string.IsNullOrEmpty(text))
                return whenEmpty;
            if (index < 0)
                index = 0;
            if (index > text.Length - 1)
                index = text.Length - 1;
            return text[index];
        }

        // The character to insert at position, or 0 when the filter refuses it.
        public static char Filter(TextEntryCharFilter filter, string text, int position, char c)
        {
            if (text == null)
                text = string.Empty;
            switch (filter)
            {
                case TextEntryCharFilter.Any:
                    return c;
                case TextEntryCharFilter.WholeNumber:
                case TextEntryCharFilter.Decimal:
                    // Nothing goes in front of a leading minus.
                    if (position == 0 && text.Length > 0 && text[0] == '-')
                        return '\0';
                    if (IsDigit(c))
                        return c;
                    if (c == '-' && position == 0)
                        return c;
                    if (c == '.' && filter == TextEntryCharFilter.Decimal && !text.Contains(DecimalMarker))
                        return c;
                    return '\0';
                case TextEntryCharFilter.LettersDigits:
                    return IsAsciiLetter(c) || IsDigit(c) ? c : '\0';
                case TextEntryCharFilter.PersonName:
                {
                    char before = ClampedAt(text, position, ' ');
                    char after = ClampedAt(text, position + 1, '\n');
                    if (char.IsLetter(c))
                    {
                        if (char.IsLower(c) && before == ' ')
                            return char.ToUpperInvariant(c);
                        if (char.IsUpper(c) && before != ' ' && before != '\'')
                            return char.ToLowerInvariant(c);
                        return c;
                    }
                    if (c == '\'')
                        return before != ' ' && before != '\'' && after != '\'' && !text.Contains(ApostropheMarker) ? c : '\0';
                    if (c == ' ')
                        return before != ' ' && before != '\'' && after != ' ' && after != '\'' ? c : '\0';
                    return '\0';
                }
                case TextEntryCharFilter.Email:
                {
                    if (IsAsciiLetter(c) || IsDigit(c))
                        return c;
                    if (c == '@' && text.IndexOf('@') == -1)
                        return c;
                    if (EmailExtraCharacters.IndexOf(c) != -1)
                        return c;
                    if (c == '.')
                    {
                        char before = ClampedAt(text, position, ' ');
                        char after = ClampedAt(text, position + 1, '\n');
                        return before != '.' && after != '.' ? c : '\0';
                    }
                    return '\0';
                }
            }
            return '\0';
        }

        // The index after the next break at or after caret + 1, or the end.
        public static int NextWordStart(string text, int caret)
        {
            if (caret + 1 >= text.Length)
                return text.Length;
            int found = text.IndexOfAny(wordBreakChars, caret + 1);
            return found == -1 ? text.Length : found + 1;
        }

        // The index after the last break at or before caret - 2, or 0.
        public static int PreviousWordStart(string text, int caret)
        {
            if (caret - 2 < 0)
                return 0;
            int from = caret - 2;
            if (from > text.Length - 1)
                from = text.Length - 1;
            if (from < 0)
                return 0;
            int found = text.LastIndexOfAny(wordBreakChars, from);
            return found == -1 ? 0 : found + 1;
        }

        // A text cut to at most limit code units, the cut moved before a
        // surrogate pair it would split. A limit of 0 or less keeps it all.
        public static string CutToLimit(string text, int limit)
        {
            if (limit <= 0 || text.Length <= limit)
                return text;
            int cut = limit;
            if (char.IsHighSurrogate(text[cut - 1]) && char.IsLowSurrogate(text[cut]))
                cut -= 1;
            return text.Substring(0, cut);
        }

        // ---- lines of a laid-out text ----

        public static int LineOfIndex(IList<UILineInfo> lines, int index, bool multiLine)
        {
            if (!multiLine)
                return 0;
            int count = lines.Count;
            for (int i = 0; i < count - 1; ++i)
            {
                if (lines[i + 1].startCharIdx > index)
                    return i;
            }
            return count - 1;
        }

        public static int LineStartIndex(IList<UILineInfo> lines, int line)
        {
            if (lines.Count == 0)
                return 0;
            if (line > lines.Count - 1)
                line = lines.Count - 1;
            if (line < 0)
                line = 0;
            return lines[line].startCharIdx;
        }

        public static int LineEndIndex(IList<UILineInfo> lines, int visibleCount, int line)
        {
            if (line < 0)
                line = 0;
            if (line + 1 < lines.Count)
                return lines[line + 1].startCharIdx;
            return visibleCount;
        }

        // The first character of the line above at or right of the index's
        // cursor x, else that line's last index.
        public static int IndexOnLineAbove(IList<UILineInfo> lines, IList<UICharInfo> chars, int visibleCount,
            int index, bool toFirst, bool multiLine)
        {
            if (index >= visibleCount || index >= chars.Count)
                return 0;
            float originX = chars[index].cursorPos.x;
            int line = LineOfIndex(lines, index, multiLine);
            if (line - 1 < 0)
                return toFirst ? 0 : index;
            int end = lines[line].startCharIdx - 1;
            for (int i = lines[line - 1].startCharIdx; i < end && i < chars.Count; ++i)
            {
                if (chars[i].cursorPos.x >= originX)
                    return i;
            }
            return end;
        }

        // The mirror below; past the last line the text's length.
        public static int IndexOnLineBelow(IList<UILineInfo> lines, IList<UICharInfo> chars, int visibleCount,
            int index, bool toLast, bool multiLine, int textLength)
        {
            if (index >= visibleCount || index >= chars.Count)
                return textLength;
            float originX = chars[index].cursorPos.x;
            int line = LineOfIndex(lines, index, multiLine);
            if (line + 1 >= lines.Count)
                return toLast ? textLength : index;
            int end = LineEndIndex(lines, visibleCount, line + 1);
            for (int i = lines[line + 1].startCharIdx; i < end && i < chars.Count; ++i)
            {
                if (chars[i].cursorPos.x >= originX)
                    return i;
            }
            return end;
        }
    }
}
