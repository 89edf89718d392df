using NUnit.Framework;

// The route map's scroll and path rules.
[TestFixture]
public class ExpeditionMapTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
    }

    // Fifteen stages 140 apart from -300, the boxes 70 above their stages.
    private static float[] Heights(float from)
    {
        float[] ys = new float[15];
        for (int i = 0; i < ys.Length; i++) ys[i] = from + 140f * i;
        return ys;
    }

    // The stage before the index plus 300, at most 1540 and at least 0; past
    // the last stage the first closed box, where it is neither the first
    // nor missing.
    [TestCase(1, -1, 0f)]
    [TestCase(2, -1, 140f)]
    [TestCase(12, -1, 1540f)]
    [TestCase(13, -1, 1540f)]
    [TestCase(14, -1, 1540f)]
    [TestCase(15, 3, 490f)]
    [TestCase(15, 14, 1540f)]
    [TestCase(15, 0, 0f)]
    [TestCase(15, -1, 0f)]
    [TestCase(15, 15, 0f)]
    public void TheMapScrollsToTheStageBeforeTheIndexWithinItsLimit(int index, int firstOpenBox, float expected)
    {
        Assert.AreEqual(expected, ExpeditionWindow.ScrollOffset(index, Heights(-300f), Heights(-230f), firstOpenBox));
    }

    [Test]
    public void ScrollingToTheFirstStageOrBelowLeavesTheMapWhereItIs()
    {
        ExpeditionWindow w = new ExpeditionWindow();
        w.scrolledTo = 77f;
        w.ScrollTo(0);
        w.ScrollTo(-3);
        Assert.AreEqual(77f, w.scrolledTo);
    }

    // The won stage's first dot follows both counts of every stage before
    // it; a stage without a pair, or with a count below zero, has no dots.
    [TestCase(0, 0)]
    [TestCase(1, 0)]
    [TestCase(2, 3)]
    [TestCase(3, 5)]
    [TestCase(4, 5)]
    [TestCase(9, 5)]
    public void ThePathOffsetSumsTheStagesBeforeTheOneWon(int stage, int expected)
    {
        int[][] pairs = { new[] { 1, 2 }, new[] { 2, -4 }, new int[0] };
        Assert.AreEqual(expected, ExpeditionManager.PathOffset(pairs, stage));
    }

    [Test]
    public void AStagesPairReadsZeroWhereTheSettingsGiveNone()
    {
        int[][] pairs = { new[] { 3 }, null };
        CollectionAssert.AreEqual(new[] { 3, 0 }, ExpeditionManager.StagePair(pairs, 0));
        CollectionAssert.AreEqual(new[] { 0, 0 }, ExpeditionManager.StagePair(pairs, 1));
        CollectionAssert.AreEqual(new[] { 0, 0 }, ExpeditionManager.StagePair(pairs, -1));
        CollectionAssert.AreEqual(new[] { 0, 0 }, ExpeditionManager.StagePair(null, 0));
    }

    // The map shows the path walked: every stage won, less the one whose
    // advance is still to play.
    [TestCase(0, false, 0)]
    [TestCase(1, false, 6)]
    [TestCase(1, true, 0)]
    [TestCase(3, false, 18)]
    [TestCase(3, true, 12)]
    [TestCase(15, false, 87)]
    public void TheWalkedPathHoldsTheDotsOfTheStagesWon(int stage, bool advance, int dots)
    {
        ExpeditionConfig c = new ExpeditionConfig("10|5|100|30|5|1|1|1|3#3,3#3,3#3,3#3,3#3,3#3,3#3,3#3,3#3,3#3,3#3,3#3,3#3,3#3,3#0");
        Assert.AreEqual(dots, ExpeditionWindow.WalkedDots(c.stagePairs, stage, advance));
    }

    // A refused reset changes no count; the screen is freed.
    [Test]
    public void ARefusedResetLeavesTheCountsAsTheyWere()
    {
        ExpeditionManager e = ExpeditionManager.get_Instance();
        e.resetsUsed = 1;
        e.stage = 4;
        ExpeditionWindow w = TestWorld.Open<ExpeditionWindow>();
        TestWorld.Mask.locked = true;
        w.OnResetReply(false);
        Assert.AreEqual(new[] { 1, 4 }, new[] { e.resetsUsed, e.stage });
        Assert.IsFalse(TestWorld.Mask.locked);
    }
}
