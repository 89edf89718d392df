// The text entry field's character filters, word starts, line queries and
// limit cut over small texts and hand-laid lines.
using System.Collections.Generic;
using NuvraEngine;
using NuvraEngine.UI;
using NUnit.Framework;

namespace NuvraEngine.UI.Tests
{
    [TestFixture]
    public class TextEntryRulesTests
    {
        // Each row: filter, text, position, typed character, what goes in
        // ("" for refused).
        [TestCase(TextEntryCharFilter.WholeNumber, "", 0, '-', "-")]
        [TestCase(TextEntryCharFilter.WholeNumber, "-5", 0, '3', "")]
        [TestCase(TextEntryCharFilter.WholeNumber, "12", 2, '-', "")]
        [TestCase(TextEntryCharFilter.WholeNumber, "12", 2, '.', "")]
        [TestCase(TextEntryCharFilter.WholeNumber, "12", 2, '7', "7")]
        [TestCase(TextEntryCharFilter.Decimal, "12", 2, '.', ".")]
        [TestCase(TextEntryCharFilter.Decimal, "1.2", 3, '.', "")]
        [TestCase(TextEntryCharFilter.LettersDigits, "a", 1, 'Z', "Z")]
        [TestCase(TextEntryCharFilter.LettersDigits, "a", 1, '_', "")]
        [TestCase(TextEntryCharFilter.LettersDigits, "a", 1, '\u00e9', "")]
        [TestCase(TextEntryCharFilter.PersonName, "john ", 5, 'd', "D")]
        [TestCase(TextEntryCharFilter.PersonName, "", 0, 'j', "J")]
        [TestCase(TextEntryCharFilter.PersonName, "Jo", 2, 'K', "k")]
        [TestCase(TextEntryCharFilter.PersonName, "O'", 2, 'N', "N")]
        [TestCase(TextEntryCharFilter.PersonName, "Jo ", 3, ' ', "")]
        [TestCase(TextEntryCharFilter.PersonName, "Jo", 2, ' ', " ")]
        [TestCase(TextEntryCharFilter.PersonName, "O'N", 3, '\'', "")]
        [TestCase(TextEntryCharFilter.PersonName, "Jo", 2, '7', "")]
        [TestCase(TextEntryCharFilter.Email, "a@b", 3, '@', "")]
        [TestCase(TextEntryCharFilter.Email, "ab", 2, '@', "@")]
        [TestCase(TextEntryCharFilter.Email, "a.", 2, '.', "")]
        [TestCase(TextEntryCharFilter.Email, "a", 1, '.', ".")]
        [TestCase(TextEntryCharFilter.Email, "a", 1, '+', "+")]
        [TestCase(TextEntryCharFilter.Email, "a", 1, ' ', "")]
        [TestCase(TextEntryCharFilter.Any, "", 0, '\u00e9', "\u00e9")]
        [TestCase((TextEntryCharFilter)9, "", 0, 'a', "")]
        public void FiltersAcceptOrRefuse(TextEntryCharFilter filter, string text, int position, char typed, string expected)
        {
            char result = TextEntryRules.Filter(filter, text, position, typed);
            Assert.AreEqual(expected, result == '\0' ? "" : result.ToString());
        }

        // "ab cd": its only break is the space at index 2.
        [TestCase(5, 3)]
        [TestCase(1, 0)]
        [TestCase(0, 0)]
        [TestCase(3, 0)]
        [TestCase(4, 3)]
        public void PreviousWordStart(int caret, int expected)
        {
            Assert.AreEqual(expected, TextEntryRules.PreviousWordStart("ab cd", caret));
        }

        [TestCase(0, 3)]
        [TestCase(3, 5)]
        [TestCase(4, 5)]
        [TestCase(5, 5)]
        public void NextWordStart(int caret, int expected)
        {
            Assert.AreEqual(expected, TextEntryRules.NextWordStart("ab cd", caret));
        }

        [Test]
        public void FullStopsAndCommasBreakWordsToo()
        {
            Assert.AreEqual(2, TextEntryRules.NextWordStart("a,b.c", 0));
            Assert.AreEqual(4, TextEntryRules.PreviousWordStart("a,b.c", 5));
        }

        // Three lines of a laid-out text "abc\ndef\ngh": lines start at 0,
        // 4 and 8; every character 10 pixels wide, the line feeds too.
        private static List<UILineInfo> Lines()
        {
            return new List<UILineInfo>
            {
                new UILineInfo { startCharIdx = 0, height = 20 },
                new UILineInfo { startCharIdx = 4, height = 20 },
                new UILineInfo { startCharIdx = 8, height = 20 },
            };
        }

        private static List<UICharInfo> Chars()
        {
            var chars = new List<UICharInfo>();
            int[] column = { 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2 };
            for (int i = 0; i < column.Length; ++i)
                chars.Add(new UICharInfo { cursorPos = new Vector2(column[i] * 10f, 0f), charWidth = 10f });
            return chars;
        }

        [TestCase(0, 0)]
        [TestCase(3, 0)]
        [TestCase(4, 1)]
        [TestCase(9, 2)]
        [TestCase(50, 2)]
        public void LineOfIndexInAManyLineField(int index, int line)
        {
            Assert.AreEqual(line, TextEntryRules.LineOfIndex(Lines(), index, true));
        }

        [Test]
        public void AOneLineFieldHasOnlyLineZero()
        {
            Assert.AreEqual(0, TextEntryRules.LineOfIndex(Lines(), 9, false));
        }

        [Test]
        public void LineEndsAreTheNextLinesStartOrTheVisibleCount()
        {
            Assert.AreEqual(4, TextEntryRules.LineEndIndex(Lines(), 10, 0));
            Assert.AreEqual(10, TextEntryRules.LineEndIndex(Lines(), 10, 2));
            Assert.AreEqual(4, TextEntryRules.LineEndIndex(Lines(), 10, -3));
            Assert.AreEqual(8, TextEntryRules.LineStartIndex(Lines(), 7));
        }

        // The vertical moves keep the column; past the first or last line
        // they go to the start or the text's length when asked.
        [TestCase(5, true, 1)]
        [TestCase(9, true, 5)]
        [TestCase(1, true, 0)]
        [TestCase(1, false, 1)]
        public void IndexOnLineAbove(int index, bool toFirst, int expected)
        {
            Assert.AreEqual(expected, TextEntryRules.IndexOnLineAbove(Lines(), Chars(), 10, index, toFirst, true));
        }

        [TestCase(1, true, 5)]
        [TestCase(6, true, 10)]
        [TestCase(9, true, 10)]
        [TestCase(9, false, 9)]
        public void IndexOnLineBelow(int index, bool toLast, int expected)
        {
            Assert.AreEqual(expected, TextEntryRules.IndexOnLineBelow(Lines(), Chars(), 10, index, toLast, true, 10));
        }

        [Test]
        public void AnIndexPastTheVisibleCharactersMovesToTheEnds()
        {
            Assert.AreEqual(0, TextEntryRules.IndexOnLineAbove(Lines(), Chars(), 10, 10, true, true));
            Assert.AreEqual(10, TextEntryRules.IndexOnLineBelow(Lines(), Chars(), 10, 10, true, true, 10));
        }

        [TestCase("abcdef", 3, "abc")]
        [TestCase("ab\ud83d\ude00c", 3, "ab")]
        [TestCase("ab\ud83d\ude00c", 4, "ab\ud83d\ude00")]
        [TestCase("\ud83d\ude00", 1, "")]
        [TestCase("abc", 0, "abc")]
        [TestCase("abc", 5, "abc")]
        public void TheLimitCutNeverSplitsASurrogatePair(string text, int limit, string expected)
        {
            Assert.AreEqual(expected, TextEntryRules.CutToLimit(text, limit));
        }
    }
}
