// The lucky draw's rules: the multi draw a balance buys, the hint towards
// the next guaranteed prize, the reveal's sound by the best quality and the
// layout for the card count.
using NUnit.Framework;

[TestFixture]
public class LuckyDrawRulesTests
{
    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(250, 100, 900, true, 2, 200, TestName = "money 250 buys two single draws for 200")]
    [TestCase(150, 100, 900, false, 10, 900, TestName = "money 150 keeps the full draw")]
    [TestCase(900, 100, 900, false, 10, 900, TestName = "the full draw once it is paid")]
    [TestCase(899, 100, 900, true, 8, 800, TestName = "one short of the full draw: eight singles")]
    [TestCase(250, 0, 900, false, 10, 900, TestName = "a free single draw reduces nothing")]
    [TestCase(5000000000L, 3, 2000000000, false, 10, 2000000000, TestName = "large balances sum in 64 bits")]
    public void TheMultiDrawABalanceBuys(long owned, int single, int multi, bool reduced, int count, long price)
    {
        LuckyDrawGuarantee.Multi d = LuckyDrawGuarantee.MultiDraw(owned, single, multi, 10);
        Assert.AreEqual(new object[] { reduced, count, price }, new object[] { d.reduced, d.count, d.price });
    }

    [Test]
    public void TheHintNamesTheNearestGuaranteeAndThePriorityBreaksTies()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(TextTableManager.TableName, LuckyDrawGuarantee.FirstDrawTextKey + "|first\n"
            + LuckyDrawGuarantee.DrawsToGoTextKey + "|%1 to %2\n" + LuckyDrawGuarantee.NextDrawTextKey + "|next %1");
        string[] table = { "1", "3", "10", "A", "5", "10", "B" };
        LuckyDrawGuarantee.Hint h = LuckyDrawGuarantee.Compute(table, 3);
        Assert.AreEqual(new object[] { 6, "B" }, new object[] { h.rest, h.name }, "both rests are 6: the higher priority wins");
        Assert.AreEqual("6 to B", LuckyDrawGuarantee.Text(h, "desc"));
        Assert.AreEqual("first", LuckyDrawGuarantee.Text(LuckyDrawGuarantee.Compute(table, 0), "desc"), "no draw yet");
        Assert.AreEqual("next A", LuckyDrawGuarantee.Text(LuckyDrawGuarantee.Compute(new[] { "1", "3", "10", "A", "5", "12", "B" }, 9), "desc"),
            "the tenth draw is A's guaranteed one");
        Assert.AreEqual("desc", LuckyDrawGuarantee.Text(LuckyDrawGuarantee.Compute(new[] { "0", "3", "10", "A" }, 3), "desc"), "a hint switched off");
        Assert.AreEqual("desc", LuckyDrawGuarantee.Text(LuckyDrawGuarantee.Compute(new[] { "Once", "Ten times" }, 3), "desc"), "labels, not a hint");
        LuckyDrawGuarantee.Hint skipped = LuckyDrawGuarantee.Compute(new[] { "1", "9", "0", "Z", "1", "4", "C" }, 2);
        Assert.AreEqual(new object[] { 1, "C" }, new object[] { skipped.rest, skipped.name }, "a period of 0 is skipped");
    }

    [TestCase(new[] { 1, 5 }, 600003)]
    [TestCase(new[] { 2, 1 }, 600004)]
    [TestCase(new[] { 3, 2 }, 600002)]
    [TestCase(new[] { 4, 6 }, 600001)]
    [TestCase(new[] { 6 }, 0, TestName = "quality 6 alone plays no sound")]
    [TestCase(new int[0], 0, TestName = "no card plays no sound")]
    public void TheRevealSoundsTheBestQuality(int[] qualities, int sound)
    {
        Assert.AreEqual(sound, LuckyDrawGuarantee.RevealSound(LuckyDrawGuarantee.BestQuality(qualities)));
    }

    [TestCase(1, 10, 0)]
    [TestCase(7, 10, 6)]
    [TestCase(11, 10, 9, TestName = "eleven cards take the tenth layout")]
    [TestCase(0, 10, -1, TestName = "no card takes no layout")]
    [TestCase(3, 0, -1, TestName = "a prefab without layouts places nothing")]
    public void TheRevealsLayoutForTheCardCount(int cards, int layouts, int index)
    {
        Assert.AreEqual(index, LuckyDrawShowWindow.LayoutIndexFor(cards, layouts));
    }
}

// A broadcast line is "name,count,card sample id"; a line cut short or
// with a part that is no number makes no row, and the others still do.
[TestFixture]
public class LuckyRadioLineTests
{
    [TestCase("Alda,5,2", true, "Alda", 5, 2)]
    [TestCase("Bo,0,107", true, "Bo", 0, 107)]
    [TestCase("Bo,1", false, null, 0, 0)]
    [TestCase("Bo,x,107", false, null, 0, 0)]
    [TestCase("", false, null, 0, 0)]
    [TestCase(null, false, null, 0, 0)]
    public void ALineIsReadAsItsThreeParts(string line, bool read, string name, int count, int sid)
    {
        string n;
        int c, s;
        Assert.AreEqual(read, LuckyRadioWindow.TryParseLine(line, out n, out c, out s));
        if (!read) return;
        Assert.AreEqual(name, n);
        Assert.AreEqual(count, c);
        Assert.AreEqual(sid, s);
    }

    [Test]
    public void ABadLineIsLoggedAndTheOthersAreShown()
    {
        TestWorld.Reset();
        LuckyRadioWindow w = new LuckyRadioWindow();
        w.InitWithKind(new[] { "Alda,5,2", "broken", "Bo,0,107" }, 2);
        Assert.AreEqual(2, w.shownLines);
        Assert.AreEqual(1, w.skippedLines);
        StringAssert.Contains("\"broken\" is not name,count,card", TestWorld.stdout.ToString());
        w.Init(null);
        Assert.AreEqual(0, w.shownLines, "no lines: an empty list");
    }
}
