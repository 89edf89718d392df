using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class IncreaseManagerTests
{
    private IncreaseManager m;
    private StorageManager s;
    private Player p;

    // Card 1 is the main card of group 50, 101 and 102 army cards of group
    // 60; equipment 2001 and 2002 are of type 1, 2003 to 2007 of types 2 to 6.
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        List<string> equips = new List<string>();
        for (int i = 1; i <= 7; i++) equips.Add(EquipRow(2000 + i, i <= 2 ? 1 : i - 1, null, null, null));
        Write(new[] { CardRow(1, 1, F(5, 4, 31, 50)), CardRow(101, 1, F(5, 3, 31, 60)), CardRow(102, 1, F(5, 3, 31, 60)) },
            equips.ToArray(), null, null);
        ConfigFixture.Write(LevelExpSampleManager.TableName, Curves + "\n4|0,100,300");
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(71041, 12, F(1, "X1", 9, 30)), Rows.Make(71042, 12, F(1, "X2", 9, 50)), Rows.Make(71031, 12, F(1, "G", 5, 20)),
        }));
        m = IncreaseManager.GetInstance();
        s = StorageManager.GetInstance();
        p = PlayerManager.GetInstance().player;
        p.level = 30;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private Card Own(string uid, int sid)
    {
        Card c = CardManager.GetInstance().CreateCard(uid, sid, 0, 0);
        c.level = 10;
        s.cards.Hold(c);
        return c;
    }

    private Equip OwnEquip(string uid, int sid, int state)
    {
        Equip e = EquipManager.CreateEquip(uid, sid, 0, state, 0);
        s.equips.Hold(e);
        return e;
    }

    private static void Army(params string[] uids)
    {
        ArmyManager.GetInstance().SetArmy(1, 0, "", uids, new string[0], 1);
    }

    // Steps the table lacks count as passed too, so only ways that hold
    // change a count.
    private static void PassGuide(int step)
    {
        GuideFixture.Steps(step, step + 1);
        GuideManager.GetInstance().stepIndex = 2;
    }

    [Test]
    public void AnEvolvableBeastCountsFromLevel20ButIsASuggestionBelow()
    {
        m.evolvableBeasts = new List<BeastEvolve> { new BeastEvolve("301,0|302,0") };
        p.level = 19;
        int below = m.CountSuggestions();
        Assert.IsTrue(m.HasAnySuggestion());
        p.level = 20;
        Assert.AreEqual(below + 1, m.CountSuggestions());
    }

    // One step of cost 100 for the main card's group, at card and player
    // level 1.
    private const string MainRule = "50|1|0|1|1|100|-|0|-|-|0|0";

    [Test]
    public void TheMainCardEvolveCountsOnlyAfterItsGuideStep()
    {
        ConfigFixture.Write(CardRuleTable.TableName, MainRule);
        p.mainCardUid = Own("main", 1).uid;
        p.currency1 = 100;
        BeastEvolveManager.GetInstance().SetUsedCount(1);
        Assert.IsTrue(m.CanMainCardEvolve());
        int before = m.CountSuggestions();
        Assert.IsTrue(m.HasAnySuggestion(), "the evolve is a suggestion before the guide step");
        PassGuide(IncreaseManager.SurmountGuideStep);
        Assert.AreEqual(before + 1, m.CountSuggestions());
        p.currency1 = 99;
        Assert.IsFalse(m.CanMainCardEvolve(), "the money is short");
        s.GetCard("main").breakthrough = 1;
        p.currency1 = 100;
        Assert.IsFalse(m.CanMainCardEvolve(), "at the last step");
        p.mainCardUid = "gone";
        Assert.IsFalse(m.CanMainCardEvolve(), "a missing main card");
    }

    [Test]
    public void TheMainCardSurmountsWhenItsStepsMoneyAndItemsReach()
    {
        // Two surmounts: the first needs breakthrough 1, 50 money and two of
        // prop 71041.
        ConfigFixture.Write(SurmountTable.TableName, "50|2|0|1,2|4,5|50,150|3,71041,2#3,71041,3|0,0|-#-|a#b");
        Card main = Own("main", 1);
        p.mainCardUid = main.uid;
        p.currency1 = 50;
        s.props.Hold(new Prop(71041, 2));
        Assert.IsFalse(m.CanMainCardSurmount(), "breakthrough 0 is short of 1");
        main.breakthrough = 1;
        Assert.IsTrue(m.CanMainCardSurmount());
        p.currency1 = 49;
        Assert.IsFalse(m.CanMainCardSurmount(), "the money is short");
        p.currency1 = 500;
        main.surmount = 2;
        main.breakthrough = 5;
        Assert.IsFalse(m.CanMainCardSurmount(), "at the last surmount");
    }

    [TestCase(1000, true)]
    [TestCase(999, false)]
    public void TenPullsOfThePlainDrawNeedTenTimesItsPrice(int gold, bool affordable)
    {
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, LuckyDrawTests.DrawRow(IncreaseManager.PlainDraw, "1*1*1*0*1*100"));
        LuckyDrawManager.GetInstance().ParseDrawStates(A());
        p.currency1 = gold;
        Assert.AreEqual(affordable, m.CanAffordTenPulls());
    }

    [Test]
    public void TenTicketsOpenTheTicketDraw()
    {
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(IncreaseManager.TicketDraw1Prop, 12, F(1, "T")));
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, string.Join("\n", new[]
        {
            LuckyDrawTests.DrawRow(IncreaseManager.PlainDraw, "1*1*1*0*1*100"),
            LuckyDrawTests.DrawRow(IncreaseManager.TicketDraw1, "1*1*3*" + IncreaseManager.TicketDraw1Prop + "*1*1"),
        }));
        LuckyDrawManager.GetInstance().ParseDrawStates(A());
        s.props.Hold(new Prop(IncreaseManager.TicketDraw1Prop, 9));
        Assert.IsFalse(m.CanAffordTenPulls());
        s.props.items[0].count = 10;
        Assert.IsTrue(m.CanAffordTenPulls());
    }

    [Test]
    public void ArmyCardsWearingFiveItemsAreNeverChosen()
    {
        Card full = Own("full", 101);
        Card other = Own("other", 102);
        full.equipUids = new string[5];
        for (int i = 0; i < 5; i++) full.equipUids[i] = OwnEquip("w" + i, 2003 + i, 1).uid;
        other.equipUids = new[] { OwnEquip("worn", 2001, 1).uid, "-", "-", "-", "-" };
        Equip free = OwnEquip("free", 2002, 0);
        Equip freeOtherType = OwnEquip("free2", 2003, 0);
        Army("full", "-", "-", "-", "-");
        Assert.IsNull(m.FindArmyCardFor(freeOtherType), "the only army card wears five");
        Assert.IsFalse(m.HasWearableEquipment());
        Army("full", "other", "-", "-", "-");
        m.armyCards = null;
        Assert.IsNull(m.FindArmyCardFor(free), "the other card wears that type already");
        Assert.AreSame(other, m.FindArmyCardFor(freeOtherType));
        Assert.IsTrue(m.HasWearableEquipment());
        CollectionAssert.AreEqual(new[] { free, freeOtherType }, m.GetFreeEquipment(), "worn items are not free");
        Assert.AreSame(freeOtherType, m.FindFreeEquipmentFor(other, 2));
        Assert.IsNull(m.FindFreeEquipmentFor(other, 1));
    }

    // Beast EXP 150 at level 2 of curve 4 needs 150 to reach 300; 71041
    // gives 30 and 71042 50 a piece.
    [TestCase(5, 0, true)]
    [TestCase(4, 0, false)]
    [TestCase(1, 3, true)]
    [TestCase(0, 2, false)]
    public void BeastPropsCountWhenTheirExpReachesTheNextLevel(int props1, int props2, bool expected)
    {
        BeastEvolveManager b = BeastEvolveManager.GetInstance();
        b.SetBeastExp(150);
        b.SetUsedCount(1);
        if (props1 > 0) s.props.Hold(new Prop(71041, props1));
        if (props2 > 0) s.props.Hold(new Prop(71042, props2));
        Assert.AreEqual(expected, m.CanLevelBeast());
    }

    [Test]
    public void BeastLevelingNeedsLevel15AndRoomOnTheCurve()
    {
        BeastEvolveManager b = BeastEvolveManager.GetInstance();
        Assert.IsTrue(m.CanLevelBeast(), "a feed is left today");
        p.level = 14;
        Assert.IsFalse(m.CanLevelBeast());
        p.level = 30;
        b.SetBeastExp(300);
        Assert.IsFalse(m.CanLevelBeast(), "at the curve's last level");
    }

    [TestCase(1, 10, true)]
    [TestCase(1, 9, false)]
    [TestCase(3, 99, false)]
    [TestCase(7, 99, false)]
    public void TheGradeRisesWhenItsPointsReachAndItIsNotTheLast(int grade, int points, bool expected)
    {
        ConfigFixture.Write(GradeTable.TableName, "1|10\n2|20\n3|30");
        p.grade = grade;
        p.gradePoints = points;
        Assert.AreEqual(expected, m.CanRaiseGrade());
    }

    [Test]
    public void GrowthPropsNeedACountAndTheirUseLevel()
    {
        Assert.IsFalse(m.HasUsableGrowthProp());
        s.props.Hold(new Prop(71031, 1));
        p.level = 19;
        Assert.IsFalse(m.CanUseProp(71031), "below its use level");
        p.level = 20;
        Assert.IsTrue(m.HasUsableGrowthProp());
    }

    [Test]
    public void ResetsClearTheirCachesAndRefreshTheOpenWindow()
    {
        IncreaseWayWindow w = new IncreaseWayWindow();
        m.window = w;
        Own("a", 101);
        m.GetAllCards();
        m.evolvableBeasts = new List<BeastEvolve> { new BeastEvolve("301,0|302,0") };
        m.counters[0] = m.counters[3] = 5;
        IncreaseManager.ResetCounters(2);
        Assert.AreEqual(new object[] { null, 5, 0, 1 }, new object[] { m.allCards, m.counters[0], m.counters[3], w.refreshCount });
        Assert.IsNotNull(m.evolvableBeasts);
        IncreaseManager.ResetCounters(1);
        Assert.AreEqual(new object[] { null, 0, 2 }, new object[] { m.evolvableBeasts, m.counters[0], w.refreshCount });
        IncreaseManager.ResetCounters(9);
        Assert.AreEqual(3, w.refreshCount, "any other kind still refreshes");
    }

    [Test]
    public void AnArmyCardEvolvesWithASpareCardOfItsGroupOrASubstitute()
    {
        // One step of cost 10 for group 60 at card level 5.
        ConfigFixture.Write(CardRuleTable.TableName, "60|1|0|5|1|10|-|0|-|-|0|0");
        Card a = Own("a", 101);
        Card spare = Own("spare", 102);
        Army("a", "-", "-", "-", "-");
        p.currency1 = 10;
        CollectionAssert.AreEqual(new[] { a }, m.GetEvolveCandidates());
        Assert.AreSame(spare, CardRuleTable.get_Instance().FindSpareMatchingCard(a));
        m.evolveCandidates = null;
        a.level = 4;
        CollectionAssert.IsEmpty(m.GetEvolveCandidates(), "below the step's card level");
        Assert.IsNull(CardRuleTable.get_Instance().FindSpareMatchingCard(a));
    }

    // A storage is nearly full when less than a fifth of its places are free.
    [TestCase(11, 12, true)]
    [TestCase(8, 10, false)]
    [TestCase(9, 10, true)]
    [TestCase(40, 40, true)]
    [TestCase(0, 0, false)]
    public void TheCardStorageWayHoldsWhenTheStorageIsNearlyFull(int cards, int places, bool expected)
    {
        s.cards.SetCapacity(places);
        for (int i = 0; i < cards; i++) Own("c" + i, 101);
        Assert.AreEqual(expected, m.TestCardStorage());
    }

    [Test]
    public void TheBagsWayHoldsWhenTheEquipmentOrThePropsAreNearlyFull()
    {
        s.equips.SetCapacity(10);
        s.props.SetCapacity(10);
        for (int i = 0; i < 8; i++) OwnEquip("e" + i, 2001, 0);
        Assert.IsFalse(m.TestStorageSize());
        OwnEquip("e9", 2001, 0);
        Assert.IsTrue(m.TestStorageSize());
    }

    // The team's way: a free place in the first team and a card in no team;
    // it is worth doing only above level 5.
    [Test]
    public void TheTeamsWayNeedsAFreePlaceACardOutsideTheTeamAndLevelSix()
    {
        Own("a", 101);
        Army("a", global::Army.EmptyPosition);
        Assert.IsFalse(m.TestTeamList(), "no card outside the team");
        Own("b", 102);
        Assert.IsTrue(m.TestTeamList());
        Assert.IsFalse(IncreaseWayItem.WorthDoingNow(IncreaseWayItem.TeamListWay, step => true, 5, m));
        Assert.IsTrue(IncreaseWayItem.WorthDoingNow(IncreaseWayItem.TeamListWay, step => true, 6, m));
        Army("a", "b");
        Assert.IsFalse(m.TestTeamList(), "no free place");
    }

    // The plain way and types outside the list are never marked, whatever holds.
    [TestCase(IncreaseWayItem.PlainWay)]
    [TestCase(1000)]
    [TestCase(1011)]
    public void AWayOfNoTestIsNeverMarked(int type)
    {
        s.cards.SetCapacity(1);
        Own("a", 101);
        Assert.IsFalse(IncreaseWayItem.WorthDoingNow(type, step => true, 30, m));
    }

    // The timed event's window is open strictly between its start and end.
    [TestCase(100, 100, 200, false)]
    [TestCase(101, 100, 200, true)]
    [TestCase(199, 100, 200, true)]
    [TestCase(200, 100, 200, false)]
    public void TheTimedEventsDailyWindowIsOpenStrictlyInside(int second, int start, int end, bool expected)
    {
        Assert.AreEqual(expected, IncreaseWayItem.InDailyWindow(second, start, end));
    }
}
