// The arena's award rows: which award can be claimed, where a row's prizes
// stand, and what a claim's answer does to the row.
using NUnit.Framework;

[TestFixture]
public class ArenaAwardItemTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        TextTableManager.GetInstance().SetText(ArenaAwardItem.ClaimedKey, "Yours");
        TextTableManager.GetInstance().SetText(ArenaAwardItem.ClaimFailedKey, "Not taken");
    }

    private static ArenaAwardInfo Award(int kind, int key, int progress, bool claimed = false)
    {
        return new ArenaAwardInfo
        {
            sample = new ArenaAwardSample { sid = 40 + kind, kind = kind, key = key, text2 = "Award " + kind, prizes = new PrizeSample[0] },
            state = progress,
            isReceived = claimed,
        };
    }

    // A tally pays once anything was counted; a score or a place once the
    // player's value reaches the award's.
    [TestCase(2, 10, 1, true)]
    [TestCase(2, 10, 0, false)]
    [TestCase(1, 10, 9, false)]
    [TestCase(1, 10, 10, true)]
    [TestCase(3, 100, 120, true)]
    [TestCase(3, 100, 99, false)]
    public void AnAwardIsClaimableByItsKindsRule(int kind, int target, int progress, bool claimable)
    {
        Assert.AreEqual(claimable, ArenaAwardItem.IsClaimable(Award(kind, target, progress)));
    }

    // The score awards' next award is the first left above the player's
    // score: one he has reached is his to claim in the list, never his next.
    [TestCase(120, new[] { 1, 100 }, -1)]
    [TestCase(50, new[] { 1, 100 }, 100)]
    [TestCase(0, new[] { 1, 100 }, 1)]
    [TestCase(100, new[] { 1, 100, 300 }, 300)]
    [TestCase(10, new int[0], -1)]
    public void TheNextScoreAwardIsTheFirstAboveTheScore(int score, int[] keys, int next)
    {
        var left = new System.Collections.Generic.List<ArenaAwardInfo>();
        foreach (int k in keys) left.Add(Award(3, k, score));
        ArenaAwardInfo found = ArenaAwardWindow.NextAward(left, score);
        Assert.AreEqual(next, found == null ? -1 : found.sample.key);
    }

    [TestCase(2, new[] { 0f, 135f, 270f, 405f, 540f })]
    [TestCase(3, new[] { 10f, 118f, 226f })]
    [TestCase(1, new[] { 0f, 103f, 206f })]
    public void ARowsPrizesStandAtTheirKindsSpacing(int kind, float[] xs)
    {
        for (int i = 0; i < xs.Length; i++) Assert.AreEqual(xs[i], ArenaAwardItem.PrizeX(kind, i), 0.001f, "prize " + i);
    }

    // The claim button is on only for a claimable award not yet claimed;
    // the standings' rows have none.
    [Test]
    public void TheClaimButtonFollowsTheAwardsStateAndAYesClaimsTheRow()
    {
        ArenaAwardItem item = new ArenaAwardItem { claimButton = new ButtonBase() };
        item.Init(null, Award(3, 100, 120));
        Assert.IsFalse(item.claimButton.disabled);
        item.Init(null, Award(3, 100, 99));
        Assert.IsTrue(item.claimButton.disabled);
        item.Init(null, Award(3, 100, 120, true));
        Assert.IsTrue(item.claimButton.disabled, "claimed already");

        // The server's yes: the row is claimed, a tally counts nothing more,
        // the screen is free and the line says so.
        ArenaAwardInfo tally = Award(2, 1, 3);
        item.Init(null, tally);
        Assert.IsFalse(item.claimButton.disabled);
        TestWorld.Mask.locked = true;
        item.OnClaimed(true);
        Assert.AreEqual(new object[] { true, 0, true, false }, new object[] { tally.isReceived, tally.state, item.claimButton.disabled, TestWorld.Mask.locked });
        Assert.IsFalse(TestWorld.Windows.Exists(w => w is MessageWindow));
    }

    [Test]
    public void ANoFromTheServerChangesNothingAndSaysSo()
    {
        ArenaAwardItem item = new ArenaAwardItem { claimButton = new ButtonBase() };
        ArenaAwardInfo tally = Award(2, 1, 3);
        item.Init(null, tally);
        TestWorld.Mask.locked = true;
        item.OnClaimed(false);
        Assert.AreEqual(new object[] { false, 3, false, false }, new object[] { tally.isReceived, tally.state, item.claimButton.disabled, TestWorld.Mask.locked });
        Assert.IsTrue(TestWorld.Windows.Exists(w => w is MessageWindow));
    }
}
