using NUnit.Framework;

// How long words stand: a quarter of a second a word, at least three
// seconds; words written without spaces count one a character.
[TestFixture]
public class ReadingTimeTests
{
    private static string Words(int n)
    {
        return string.Join(" ", System.Linq.Enumerable.Repeat("word", n));
    }

    [TestCase("The third road is walked.", 5, TestName = "words between spaces")]
    [TestCase("  two\n words  ", 2, TestName = "runs of spaces and line breaks part words alike")]
    [TestCase("走吧，朋友", 4, TestName = "each ideograph is a word, its punctuation none")]
    [TestCase("", 0, TestName = "no text, no words")]
    public void TheseAreItsWords(string text, int words)
    {
        Assert.AreEqual(words, ReadingTime.Words(text));
    }

    [Test]
    public void ShortWordsStandThreeSecondsAndLongOnesAQuarterOfASecondAWord()
    {
        Assert.AreEqual(3f, ReadingTime.Seconds("The roads are yours.", "Every hall of the town is open."));
        Assert.AreEqual(17.5f, ReadingTime.Seconds(Words(40), Words(30)), "70 words");
        Assert.AreEqual(3f, ReadingTime.Seconds(), "nothing to read still stands the least time");
    }
}
