// A guild fight's awards summed by sample in kind and sid order, and the
// realm fight's prizes grouped by sample, at most four.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class GuildFightAwardTests
{
    private static string Shown(IEnumerable<PrizeSample> prizes)
    {
        List<string> parts = new List<string>();
        foreach (PrizeSample p in prizes) parts.Add(p.type + ":" + p.sid + "x" + p.num);
        return string.Join(" ", parts.ToArray());
    }

    [Test]
    public void RepeatedSidsAreSummedAndEachKindFollowsInDescendingSidOrder()
    {
        AwardRecord r = new AwardRecord();
        r.props.Add(new PropAward { sid = 71001, count = 2 });
        r.props.Add(new PropAward { sid = 71240, count = 1 });
        r.props.Add(new PropAward { sid = 71001, count = 3 });
        r.equips.Add(new EquipAward { sid = 2001 });
        r.equips.Add(new EquipAward { sid = 2003 });
        r.equips.Add(new EquipAward { sid = 2001 });
        r.cards.Add(new CardAward { sid = 101 });
        Assert.AreEqual("3:71240x1 3:71001x5 4:2003x1 4:2001x2 5:101x1", Shown(GuildFightAwardWindow.SumAwards(r)));
    }

    [Test]
    public void ARecordWithoutAwardsAddsNothing()
    {
        Assert.IsEmpty(GuildFightAwardWindow.SumAwards(new AwardRecord()));
        Assert.IsEmpty(GuildFightAwardWindow.SumAwards(null));
    }

    [Test]
    public void SeveralRecordsAreSummedEachOnItsOwn()
    {
        AwardRecord a = new AwardRecord(), b = new AwardRecord();
        a.props.Add(new PropAward { sid = 71001, count = 2 });
        b.props.Add(new PropAward { sid = 71001, count = 4 });
        GuildFightAwardWindow w = new GuildFightAwardWindow();
        w.Init(new PrizeSample[0], new[] { a, b });
        Assert.AreEqual("3:71001x2 3:71001x4", Shown(w.shownAwards));
    }

    private static PrizeSample Prize(int sid, int count) { return PrizeSample.ConstructFromValues(PrizeSample.TypeItem, sid, count); }

    [Test]
    public void RealmPrizesAreGroupedBySampleCountingEntriesNotAmounts()
    {
        GuildMijingFightPrizeWindow w = new GuildMijingFightPrizeWindow();
        w.ShowPrizes(new[] { Prize(71001, 5), Prize(71240, 1), Prize(71001, 7) });
        Assert.AreEqual("3:71001x5 3:71240x1", Shown(w.shownPrizes), "the first record of a sample is shown");
        CollectionAssert.AreEqual(new[] { "x2", "x1" }, w.shownCounts);
    }

    [Test]
    public void AtMostFourSamplesAreShownAndASecondCallAddsOnlyNewOnes()
    {
        GuildMijingFightPrizeWindow w = new GuildMijingFightPrizeWindow();
        w.ShowPrizes(new[] { Prize(1, 1), Prize(2, 1), Prize(3, 1), Prize(4, 1), Prize(5, 1) });
        Assert.AreEqual("3:1x1 3:2x1 3:3x1 3:4x1", Shown(w.shownPrizes));
        w.ShowPrizes(new[] { Prize(2, 1), Prize(6, 1) });
        Assert.AreEqual("3:1x1 3:2x1 3:3x1 3:4x1 3:6x1", Shown(w.shownPrizes));
    }
}
