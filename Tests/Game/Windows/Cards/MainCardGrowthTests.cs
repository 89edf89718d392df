// The main card's advance count-up and the surmount's checks, on a small
// world: a main card of group 60 whose surmount steps ask for advance
// levels 1, 2 and 3 and 1000, 3000 and 6000 money in all.
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class MainCardGrowthTests
{
    private Card card;
    private Player player;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(1, 1, F(31, 60)) }, null, null, null);
        ConfigFixture.Write(SurmountTable.TableName, "60|3|0,0,0,0|1,2,3|3,4,5|1000,3000,6000|3,71150,1#3,71150,2#3,71150,3|5,10,15|-#-#-|a#b#c");
        foreach (string key in new[] { MainCardSurmountWindow.MaxStageTextKey, MainCardSurmountWindow.LevelTextKey })
            TextTableManager.GetInstance().SetText(key, key + " %1 %2");
        card = new Card { uid = "c1", sid = 1 };
        StorageManager.GetInstance().cards.Hold(card);
        player = PlayerManager.GetInstance().player;
        player.mainCardUid = "c1";
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // A tenth of the difference, truncated, and at least 1.
    [TestCase(0, 15, 1)]
    [TestCase(0, 250, 25)]
    [TestCase(250, 0, 25)]
    [TestCase(100, 100, 1)]
    [TestCase(0, 9, 1)]
    [TestCase(0, 199, 19)]
    public void TheCountUpStepsByATenthOfTheGain(int a, int b, int step)
    {
        Assert.AreEqual(step, MainCardAdvanceWindow.ComputeStep(a, b));
    }

    // 15 counts up by 1 in 15 frames, 250 by 25 in 10; an attribute that
    // does not change is marked done in its first frame, and the last frame
    // marks the others done.
    [Test]
    public void TheAttributesCountFromTheOldValuesToTheNew()
    {
        MainCardAdvanceWindow w = new MainCardAdvanceWindow();
        int[] from = { 0, 1000, 40, 0, 7 }, to = { 15, 1250, 40, 0, 0 };
        for (int i = 0; i < 5; i++)
        {
            w.shownValues[i] = from[i];
            w.targetValues[i] = to[i];
            w.stepSizes[i] = MainCardAdvanceWindow.ComputeStep(from[i], to[i]);
        }
        Assert.IsTrue(w.AllAttributesDone(), "nothing counts before the shrink step");
        w.doneFlags = new int[5];
        w.Update();
        CollectionAssert.AreEqual(new[] { 1, 1025, 40, 0, 6 }, w.shownValues);
        CollectionAssert.AreEqual(new[] { 0, 0, 1, 1, 0 }, w.doneFlags);
        int frames = 1;
        while (!w.AllAttributesDone() && frames < 100) { w.Update(); frames++; }
        CollectionAssert.AreEqual(to, w.shownValues);
        Assert.AreEqual(16, frames, "15 steps of 1 and a frame that sees the target");
    }

    private MainCardSurmountWindow Surmount(int advance, int stage, int money)
    {
        card.breakthrough = advance;
        card.surmount = stage;
        player.currency1 = money;
        MainCardSurmountWindow w = new MainCardSurmountWindow();
        w.SetupWindow();
        return w;
    }

    // Money equal to the stage's cost passes; one less asks in a two-button
    // box; a card below the stage's advance level is told both levels; the
    // last stage is told so. Nothing is sent on a refusal.
    [TestCase(1, 0, 1000, true, null)]
    [TestCase(1, 0, 999, false, "money")]
    [TestCase(2, 1, 2000, true, null)]
    [TestCase(2, 1, 1999, false, "money")]
    [TestCase(1, 1, 5000, false, "main_card_surmount_level 2 1")]
    [TestCase(3, 3, 9000, false, "main_card_surmount_max %1 %2")]
    public void TheSurmountChecksTellTheFirstThingMissing(int advance, int stage, int money, bool passes, string told)
    {
        MainCardSurmountWindow w = Surmount(advance, stage, money);
        Assert.AreEqual(passes, w.CheckCanSurmount());
        MessageWindow box = TestWorld.Popup<MessageWindow>();
        if (told == null) Assert.IsNull(box);
        else if (told == "money") Assert.AreEqual(2, box.buttonCount, "the money-short box has two buttons");
        else Assert.AreEqual(told, box.text);
    }

    [Test]
    public void ACardWithoutStepsIsRefusedWithoutAMessage()
    {
        ConfigFixture.Write(SurmountTable.TableName, "61|3|0,0,0,0|1,2,3|3,4,5|1000,3000,6000|3,71150,1#3,71150,2#3,71150,3|5,10,15|-#-#-|a#b#c");
        MainCardSurmountWindow w = Surmount(1, 0, 5000);
        Assert.IsNull(w.surmountRecord);
        Assert.IsFalse(w.CheckCanSurmount());
        Assert.IsNull(TestWorld.Popup<MessageWindow>());
    }
}

// The hallows' level-up effect by the old level's band.
[TestFixture]
public class HallowsRulesTests
{
    [TestCase(0, 0)]
    [TestCase(30, 0)]
    [TestCase(31, 1)]
    [TestCase(60, 1)]
    [TestCase(61, 2)]
    [TestCase(80, 2)]
    [TestCase(81, 3)]
    public void TheLevelUpEffectGoesByTheOldLevelsBand(int oldLevel, int band)
    {
        Assert.AreEqual(band, IntensifyHallowsWindow.EffectBand(oldLevel));
    }
}

// The ways window's rows: with every step passed and every way open, the
// two elite dungeons show from levels 17 (activity) and 16 (special), the
// beast evolution from 20, the hero road only with more than 4 of the third
// resource; a step not passed hides its way.
[TestFixture]
public class IncreaseWayRulesTests
{
    [TestCase(15, false, false, false)]
    [TestCase(16, false, true, false)]
    [TestCase(17, true, true, false)]
    [TestCase(20, true, true, true)]
    public void TheWaysShowByLevel(int level, bool activityDungeon, bool specialDungeon, bool beastEvolution)
    {
        System.Collections.Generic.List<int> cases = IncreaseWayWindow.VisibleCases(s => true, level, 5, w => true);
        Assert.AreEqual(activityDungeon, cases.Contains(2), "activity dungeon");
        Assert.AreEqual(specialDungeon, cases.Contains(1), "special dungeon");
        Assert.AreEqual(beastEvolution, cases.Contains(5), "beast evolution");
        Assert.AreEqual(11, cases[3], "the table's order: the hallows fourth");
    }

    // The activity dungeon's row names its challenges left of its maximum:
    // 3 a day and one more without VIP, 1 used of them; the other rows their
    // plain text.
    [Test]
    public void TheActivityDungeonsRowNamesItsTimes()
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.Write(StageSampleManager.TableName, "501|Gold cave|c|501|3|0|5001|-|0|0|1");
            TextTableManager texts = TextTableManager.GetInstance();
            texts.SetText(IncreaseWayWindow.ActivityTimesTextKey, "Activity %1/%2");
            texts.SetText(IncreaseWayWindow.RowTextPrefix + 1, "Special");
            ChapterRecord activity = new ChapterRecord(501);
            activity.SetTimes(1, 0, 0);
            Assert.AreEqual("Activity 3/4", IncreaseWayWindow.RowText(2, activity));
            Assert.AreEqual("Special", IncreaseWayWindow.RowText(1, activity));
        }
        finally { ConfigFixture.Cleanup(); }
    }

    // The equipment ways open the store on a tab: the exchanges of
    // equipment on its second (equipment) tab, the spare equipment on its
    // first (props) tab.
    [TestCase(17, StoreWindow.EquipTabName)]
    [TestCase(19, StoreWindow.PropTabName)]
    public void AnEquipmentWayOpensTheStoreOnItsTab(int way, string tabName)
    {
        TestWorld.Reset();
        IncreaseWayWindow ways = TestWorld.Open<IncreaseWayWindow>();
        ways.WayAction(way)();
        StoreWindow store = TestWorld.Loader.Last<StoreWindow>();
        Assert.IsNotNull(store);
        Assert.AreEqual(int.Parse(tabName) - 1, store.initialTab);
    }

    [Test]
    public void AStepNotPassedOrAShortResourceHidesItsWay()
    {
        System.Collections.Generic.List<int> cases = IncreaseWayWindow.VisibleCases(s => s != 103001000, 20, 4, w => true);
        Assert.IsFalse(cases.Contains(11), "the hallows wait for their step");
        Assert.IsFalse(cases.Contains(0), "the hero road wants more than 4 of the third resource");
        Assert.IsEmpty(IncreaseWayWindow.VisibleCases(s => true, 20, 5, w => false), "no way open: no rows");
    }
}

// The beast evolution way: a beast can evolve when a beast of the evolvable
// list is shown through a card of the same sample; the player holds stage
// 202 of the chain 201, 202, 203.
[TestFixture]
public class BeastEvolutionWayTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(201, 1, null), CardRow(202, 1, null), CardRow(203, 1, null), CardRow(204, 1, null) }, null, null, null);
        StorageManager.GetInstance().cards.Hold(new Card { uid = "b1", sid = 202 });
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static System.Collections.Generic.List<BeastEvolve> Chains(params string[] rows)
    {
        System.Collections.Generic.List<BeastEvolve> list = new System.Collections.Generic.List<BeastEvolve>();
        foreach (string r in rows) list.Add(new BeastEvolve(r));
        return list;
    }

    [Test]
    public void ABeastIsEvolvableWhenAnEvolvableBeastIsShownThroughTheSameCard()
    {
        BeastEvolve shown = new BeastEvolve("201,301|202,302|203,303");
        Assert.IsFalse(IncreaseBeastEvolutionWindow.IsEvolvable(null, shown), "no evolvable list: unavailable");
        Assert.IsTrue(IncreaseBeastEvolutionWindow.IsEvolvable(Chains("204,0", "201,301|202,302|203,303"), shown),
            "the same chain read again is shown through the held 202");
        // The chain 203, 204 holds no stage the player owns: it is shown
        // through its first stage 203, not through the held 202.
        Assert.IsFalse(IncreaseBeastEvolutionWindow.IsEvolvable(Chains("203,0|204,0"), shown), "the other chain shows another card");
        Assert.IsFalse(IncreaseBeastEvolutionWindow.IsEvolvable(Chains(), shown), "an empty list: unavailable");
    }

    // The window opens with its slots hidden and the beasts shown take them
    // from the first; more beasts than slots fill the slots and log the rest.
    [Test]
    public void ShownBeastsFillTheSlotsAndNoneLeavesThemAsTheyWere()
    {
        IncreaseBeastEvolutionWindow w = new IncreaseBeastEvolutionWindow();
        w.Init(null, null, IncreaseBeastEvolutionWindow.ShowMode);
        Assert.AreEqual(0, w.filled, "no beasts to show: nothing filled");
        w.Init(null, Chains("201,0"), 2);
        Assert.AreEqual(0, w.filled, "another mode only keeps the lists");
        w.Init(null, Chains("201,0", "203,0"), IncreaseBeastEvolutionWindow.ShowMode);
        Assert.AreEqual(0, w.filled, "a window without slots fills none");
        StringAssert.Contains("has 0 slots; 2 beasts are shown", TestWorld.stdout.ToString(), "and tells that the beasts did not fit");
    }
}
