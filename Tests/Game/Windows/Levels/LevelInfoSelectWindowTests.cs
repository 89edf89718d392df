using NUnit.Framework;

[TestFixture]
public class LevelInfoSelectWindowTests
{
    // A channel's preset names the page; without one (or with the none
    // literal) the page is drawn from 1 up to, not including, 12.
    [TestCase("4", 4)]
    [TestCase("11", 11)]
    [TestCase("none", 7)]
    [TestCase(null, 7)]
    public void TheRowOpensOnThePresetPageOrOneDrawnFromOneToEleven(string preset, int expected)
    {
        int low = -1, high = -1;
        int page = LevelInfoSelectWindow.StartPage(preset, (a, b) => { low = a; high = b; return 7; });
        Assert.AreEqual(expected, page);
        if (expected == 7) Assert.AreEqual(new[] { 1, 12 }, new[] { low, high });
        else Assert.AreEqual(-1, low);
    }

    // A row of three entries draws its page among them alone.
    [TestCase(3, 4)]
    [TestCase(11, 12)]
    [TestCase(20, 12)]
    public void ADrawnPageStaysOnTheRowsEntries(int entries, int end)
    {
        int high = -1;
        LevelInfoSelectWindow.StartPage(null, (a, b) => { high = b; return a; }, entries);
        Assert.AreEqual(end, high);
    }
}
