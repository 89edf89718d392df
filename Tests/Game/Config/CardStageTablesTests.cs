using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The advance and surmount stages read from their table files.
[TestFixture]
public class CardStageTablesTests
{
    private StorageManager s;
    private Player p;

    // Cards 101 and 102 are of group 60, 103 of group 70; card 1 is a main
    // card of group 50, quality 4, icon 7.
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[]
        {
            CardRow(1, 1, F(2, 7, 5, 4, 31, 50)), CardRow(101, 1, F(2, 8, 5, 3, 31, 60)),
            CardRow(102, 1, F(5, 3, 31, 60)), CardRow(103, 1, F(5, 3, 31, 70)),
        }, null, null, null);
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(71041, 12, F(1, "Ore", 9, 30)), Rows.Make(71042, 12, F(1, "Gem", 9, 50)),
        }));
        s = StorageManager.GetInstance();
        p = PlayerManager.GetInstance().player;
        p.level = 30;
        p.currency1 = 100000;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private Card Own(string uid, int sid, int stage, int level = 20)
    {
        Card c = CardManager.GetInstance().CreateCard(uid, sid, 0, 0);
        c.level = level;
        c.breakthrough = stage;
        s.cards.Hold(c);
        return c;
    }

    private static CardRuleTable Rules(string row)
    {
        ConfigFixture.Write(CardRuleTable.TableName, row);
        return CardRuleTable.get_Instance();
    }

    private const string ThreeStages = "60|3|11,12,13|5,10,15|1,1,1|100,300,600|-|0,5,10|-|a#b#c|1,2,5|0";

    [TestCase(0, 100, 0, 5)]
    [TestCase(2, 300, 300, 15)]
    [TestCase(3, 0, 600, 15)]
    public void StageCostsAndRequirementsFollowTheCumulativeList(int stage, int cost, int paid, int level)
    {
        CardRuleTable t = Rules(ThreeStages);
        Card c = Own("a", 101, stage);
        Assert.AreEqual(new[] { cost, paid, level }, new[] { t.GetStageCost(c), t.GetPaidCost(c), t.GetStageLevelRequirement(c) });
        Assert.AreEqual(stage == 3, t.IsMaxStage(c));
    }

    [Test]
    public void SeveralStagesAtOnceSubtractTheCostAtTheLaterOfStageAndStepsLessOne()
    {
        CardRuleTable t = Rules("60|6|0|1,1,1,1,1,1|1,1,1,1,1,1|100,200,300,400,500,600|-|0|-|-|0|0");
        Assert.AreEqual(600 - 300, t.GetCostForSteps(Own("a", 101, 2), 4));
    }

    [Test]
    public void ReachedStageGivesItsIconLevelCapTextAndAttributes()
    {
        CardRuleTable t = Rules("60|3|11,12,13|1,1,1|1,1,1|1,2,3|-|0,5,10|hp,100,0#-#hp,50,10*attack_pct,4,0|a#b#c|1,2,5|9");
        Card c = Own("a", 101, 0);
        Assert.AreEqual(new object[] { 8, 0, "", 0 }, new object[] { t.GetIconId(c), t.GetLevelCapBonus(c), t.GetUnlockedText(c), t.GetStageAttr(c).hp });
        c.breakthrough = 3;
        CardAttr a = t.GetStageAttr(c);
        Assert.AreEqual(new object[] { 13, 10, "b", 50 + 19 * 10, 4f, 9 },
            new object[] { t.GetIconId(c), t.GetLevelCapBonus(c), t.GetUnlockedText(c), a.hp, a.attackPercent, t.GetColumn11(c) });
        Assert.AreEqual(0, t.GetIconId(Own("b", 103, 1)), "no rule: the sample's icon");
        Assert.IsTrue(t.IsMaxStage(Own("c", 103, 0)), "no rule: nothing to advance");
    }

    [Test]
    public void MaterialsOfTheStageMustAllBeHeld()
    {
        CardRuleTable t = Rules("60|2|0|5,5|1,1|10,20|0,71041,1*0,71042,2#-|0|-|-|0|0");
        Card c = Own("a", 101, 0);
        s.props.Hold(new Prop(71041, 1));
        s.props.Hold(new Prop(71042, 1));
        Assert.IsFalse(t.CanAdvance(c), "the second material is short");
        s.props.items.Find(x => x.sid == 71042).count = 2;
        Assert.IsTrue(t.CanAdvance(c));
        c.level = 4;
        Assert.IsFalse(t.CanAdvance(c), "below the card level");
    }

    [Test]
    public void OneStageListMeansNoMaterials()
    {
        CardRuleTable t = Rules("60|2|0|5,5|1,1|10,20|0,71041,1|0|-|-|0|0");
        Card c = Own("a", 101, 0);
        Assert.IsNull(t.GetStageMaterials(c));
        Assert.IsTrue(t.CanAdvance(c));
    }

    [Test]
    public void SpareCardIsNeverTheCardAnotherGroupsAnArmyCardOrAtItsLastStage()
    {
        CardRuleTable t = Rules("60|2|0|5,5|1,1|10,20|-|0|-|-|0|0\n70|2|0|5,5|1,1|10,20|-|0|-|-|0|0");
        Card a = Own("a", 101, 0);
        Own("other", 103, 0);
        Own("done", 102, 2);
        Own("listed", 102, 0);
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "a", "listed" }, new string[0], 1);
        Assert.IsNull(t.FindSpareMatchingCard(a));
        Card spare = Own("spare", 102, 1);
        Assert.AreSame(spare, t.FindSpareMatchingCard(a));
        a.level = 1;
        Assert.IsNull(t.FindSpareMatchingCard(a), "a card that cannot advance takes no spare");
    }

    [Test]
    public void ADuplicateCountsOnlyWithASpareOutsideTheTeam()
    {
        Rules("60|2|0|5,5|1,1|10,20|-|0|-|-|0|0");
        ICardRules before = Card.rules;
        Card.rules = new CardStageRules();
        try
        {
            Card a = Own("a", 101, 0);
            Own("spare", 102, 0);
            Assert.IsFalse(a.HasDuplicateForRule(), "one card of the sample");
            s.cards.items.RemoveAll(c => c.uid == "spare");
            Own("twin", 101, 0);
            ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "a", "twin" }, new string[0], 1);
            Assert.IsFalse(a.HasDuplicateForRule(), "the twin stands in the team");
            ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "a" }, new string[0], 1);
            Assert.IsTrue(a.HasDuplicateForRule());
            a.level = 1;
            Assert.IsFalse(a.HasDuplicateForRule(), "the card cannot break through");
        }
        finally
        {
            Card.rules = before;
        }
    }

    [Test]
    public void CheckAdvanceShowsWhatIsMissingAndOffersTheExchangeTab()
    {
        CardRuleTable t = Rules("60|2|0|5,5|1,50|10,20|0,71041,1#-|0|-|-|0|0");
        WindowManager w = WindowManager.get_Instance();
        Card c = Own("a", 101, 0, 4);
        Assert.IsFalse(t.CheckAdvance(c));
        Assert.AreEqual(1, TestWorld.Popup<MessageWindow>().buttonCount, "card level: a message");
        c.level = 5;
        p.currency1 = 9;
        Assert.IsFalse(t.CheckAdvance(c));
        MessageWindow money = TestWorld.Popup<MessageWindow>();
        Assert.AreEqual(2, money.buttonCount, "money: a prompt");
        p.currency1 = 10;
        Assert.IsFalse(t.CheckAdvance(c));
        MessageWindow material = TestWorld.Popup<MessageWindow>();
        Assert.AreNotSame(money, material);
        TestWorld.Press(material, 2);
        Assert.IsNull(w.FindWindow<ExChangeWindow>(), "the third button goes nowhere");
        Assert.IsFalse(t.CheckAdvance(c));
        TestWorld.Press(TestWorld.Popup<MessageWindow>(), 1);
        Assert.AreEqual(2, w.FindWindow<ExChangeWindow>().tabIndex);
        s.props.Hold(new Prop(71041, 1));
        Assert.IsTrue(t.CheckAdvance(c));
        c.breakthrough = 1;
        p.level = 49;
        Assert.IsFalse(t.CheckAdvance(c), "player level");
    }

    private static SurmountTable Surmounts(string row)
    {
        ConfigFixture.Write(SurmountTable.TableName, row);
        return SurmountTable.get_Instance();
    }

    private const string MainRule = "50|2|31,32|1,3|5,6|50,150|0,71041,1*0,71042,2#0,71041,3|4,8|hp,10,0#hp,20,0|a~b#c";

    [Test]
    public void SurmountStagesReadTheNextAndTheReachedEntries()
    {
        SurmountTable t = Surmounts(MainRule);
        Card m = Own("m", 1, 0);
        Assert.AreEqual(new object[] { 4, 5, true, 31, 50, 0 },
            new object[] { t.GetQuality(m), t.GetNextQuality(m), t.ChangesQualityNext(m), t.GetIconId(m), t.GetStageCost(m), t.GetLevelCapBonus(m) });
        m.surmount = 2;
        Assert.AreEqual(new object[] { 6, 6, false, 0, null, 8, 20 },
            new object[] { t.GetQuality(m), t.GetNextQuality(m), t.ChangesQualityNext(m), t.GetStageCost(m), t.GetStageMaterials(m), t.GetLevelCapBonus(m), t.GetStageAttr(m).hp });
        Assert.IsTrue(t.IsMaxStage(m));
    }

    [Test]
    public void SurmountAsksForTheAdvanceStageAndEveryMaterial()
    {
        SurmountTable t = Surmounts(MainRule);
        Card m = Own("m", 1, 0, 99);
        s.props.Hold(new Prop(71041, 1));
        s.props.Hold(new Prop(71042, 2));
        Assert.IsFalse(t.IsRequirementMet(m), "a high level is not an advance stage");
        m.breakthrough = 1;
        Assert.IsTrue(t.CanSurmount(m));
        s.props.items.Find(x => x.sid == 71042).count = 1;
        Assert.IsFalse(t.CanSurmount(m), "the second material is short");
    }
}
