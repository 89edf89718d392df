using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class AwardManagerTests
{
    private AwardManager m;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        m = AwardManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string Text(IEnumerable<PrizeSample> list)
    {
        List<string> t = new List<string>();
        foreach (PrizeSample p in list) t.Add(p.type + ":" + p.sid + ":" + p.num);
        return string.Join(" ", t.ToArray());
    }

    private static PrizeSample P(int type, int sid, int num) { return PrizeSample.ConstructFromValues(type, sid, num); }

    [Test]
    public void RecordsGiveTheirPrizesInKindOrderWithTheKindsEachFormCarries()
    {
        AwardRecord r = new AwardRecord();
        r.props.Add(new PropAward(71001, 3));
        r.cards.Add(new CardAward("c", 101));
        r.currency2Gain = 7;
        r.attrBGain = 4;
        r.expeditionValue = 2;
        r.kind21Items.Add(new GiftBox { sid = 501 });
        Assert.AreEqual("3:71001:3 5:101:1 2:0:7 17:0:2 21:501:1", Text(m.ParseAwards(new[] { r })), "no type-1 prize for amount 0, no type 16");
        Assert.AreEqual("3:71001:3 5:101:1 2:0:7 16:0:4 17:0:2 21:501:1", Text(m.BuildPrizeList(r)));
        Assert.AreEqual("3:71001:3 5:101:1 2:0:7 21:501:1", Text(m.SetAwardsFromResults(new[] { r }).awards));
        r.moneyGain = 5;
        Assert.AreEqual("1:0:5", Text(m.ParseAwardsToListBasic(new[] { r })).Split(' ')[2]);
    }

    [Test]
    public void MergingAddsCountsExceptForCards()
    {
        List<PrizeSample> merged = AwardManager.MergePrizes(new List<PrizeSample> { P(3, 10, 2), P(5, 7, 1), P(3, 10, 3), P(5, 7, 1) });
        Assert.AreEqual("3:10:5 5:7:1 5:7:1", Text(merged));
        AwardRecord r = new AwardRecord();
        r.props.Add(new PropAward(1, 2));
        r.props.Add(new PropAward(1, 5));
        AwardManager.MergeResultEntries(r);
        Assert.AreEqual(new[] { 1, 7 }, new[] { r.props.Count, r.props[0].count });
    }

    [Test]
    public void ServerArraysAndAddedPrizesBecomeTheCurrentArray()
    {
        m.ParseServerAwards(A(A(S(ProtocolLiterals.AwardItemName), S("71001"), S("4")), A(S(ProtocolLiterals.AwardGemName), S("30"), S("0")),
            A(S("12"), S("9"), S("9")), A(S("oops"), S("9"), S("9"))));
        Assert.AreEqual("3:71001:4 2:0:30 12:0:1 0:0:1", Text(m.awards), "unknown names give their number and count 1");
        m.AddPrize(5, 101, 1);
        Assert.AreEqual(5, m.awards[0].type);
        Assert.AreEqual(5, m.awards.Length);
        m.Reset();
        Assert.IsNull(m.GetAwardArray());
        Assert.AreEqual(new[] { 3, 21, 0 }, new[] { AwardManager.GetTypeCode(ProtocolLiterals.AwardProp2Name), AwardManager.GetTypeCode(ProtocolLiterals.AwardGiftName), AwardManager.GetTypeCode(null) });
        Assert.AreEqual(new[] { ProtocolLiterals.AwardEquipName, "" }, new[] { AwardManager.GetTypeName(4), AwardManager.GetTypeName(7) });
    }

    [Test]
    public void SortingPutsHigherQualityFirstThenGreaterTypes()
    {
        List<PrizeSample> list = new List<PrizeSample> { P(1, 0, 1), P(2, 0, 1), null, P(7, 0, 1) };
        AwardManager.SortPrizes(list);
        Assert.IsNull(list[3], "null sorts last");
        Assert.AreEqual("2:0:1 1:0:1 7:0:1", Text(list.GetRange(0, 3)));
    }

    [Test]
    public void OverflowCountsThePlacesThePrizesWouldTake()
    {
        StorageManager s = StorageManager.GetInstance();
        s.cards.SetCapacity(2);
        s.cards.Hold(new Card());
        Assert.IsFalse(AwardManager.WouldOverflow(new[] { P(5, 101, 1), P(1, 0, 1000) }));
        Assert.IsTrue(AwardManager.WouldOverflow(new[] { P(5, 101, 2) }));
        AwardRecord r = new AwardRecord();
        r.cards.Add(new CardAward("a", 101));
        r.cards.Add(new CardAward("b", 101));
        Assert.IsFalse(m.WouldOverflow(r), "each card is tested alone");
    }
}
