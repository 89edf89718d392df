// How long words must stand to be read: a quarter of a second a word, and
// never less than three seconds. A word is a run of letters between spaces;
// each ideograph or kana, written without spaces, counts as one, and a
// mark of punctuation alone counts as none.
public static class ReadingTime
{
    public const float SecondsPerWord = 0.25f;
    public const float LeastSeconds = 3f;

    public static int Words(string text)
    {
        if (string.IsNullOrEmpty(text)) return 0;
        int words = 0;
        bool inWord = false;
        foreach (char c in text)
        {
            if (char.IsWhiteSpace(c))
            {
                inWord = false;
                continue;
            }
            if (Unspaced(c))
            {
                words++;
                inWord = false;
                continue;
            }
            // A mark of punctuation standing alone is no word.
            if (!inWord && char.IsPunctuation(c)) continue;
            if (!inWord) words++;
            inWord = true;
        }
        return words;
    }

    public static float Seconds(params string[] texts)
    {
        int words = 0;
        foreach (string t in texts) words += Words(t);
        return System.Math.Max(LeastSeconds, words * SecondsPerWord);
    }

    // The scripts written without spaces between words.
    private static bool Unspaced(char c)
    {
        return (c >= '\u3040' && c <= '\u30ff') || (c >= '\u3400' && c <= '\u4dbf') || (c >= '\u4e00' && c <= '\u9fff')
               || (c >= '\uf900' && c <= '\ufaff');
    }
}
