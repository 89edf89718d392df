using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class StarSoulHuntTableTests
{
    private const string Row = "1|10|3|2000#4000#8000|20|2|5|1#10#20";

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static StarSoulHuntTable Load(string rows)
    {
        ConfigFixture.Write(StarSoulHuntTable.TableName, rows);
        return StarSoulHuntTable.get_Instance();
    }

    private static List<string> Lines()
    {
        List<string> lines = new List<string>();
        foreach (WindowBase w in TestWorld.Windows)
        {
            MessageLineWindow m = w as MessageLineWindow;
            if (m != null) foreach (KeyValuePair<string, int> l in m.shownLines) lines.Add(l.Key);
        }
        return lines;
    }

    [Test]
    public void ListFieldsOfZeroKeepTheEarlierRowsLists()
    {
        StarSoulHuntTable t = Load(Row + "\n2|12|4|0|25|3|6|0");
        Assert.AreEqual(new object[] { 12, 4, 25, 3, 6 },
            new object[] { t.requiredLevel, t.GetExtraVipLevel(), t.GetPremiumUnitCost(), t.GetMultiVipNormal(), t.GetMultiVipPremium() });
        CollectionAssert.AreEqual(new[] { 2000, 4000, 8000 }, t.huntCosts, "three costs in their order");
        CollectionAssert.AreEqual(new[] { 1, 10, 20 }, t.GetSlotLevels());
        ConfigFixture.Reset();
        Assert.IsNull(Load("1|10|3|0|20|2|5|0").huntCosts, "a first row of 0 leaves the list unset");
    }

    [Test]
    public void ARowOfOtherThanEightFieldsStopsTheLoad()
    {
        ConfigException e = Assert.Throws<ConfigException>(() => Load("1|10|3|2000|20|2|5"));
        StringAssert.Contains("StarSoulHuntTable", e.Message);
        StringAssert.Contains("7", e.Message);
    }

    // level, gold, gems, vip, free places, mode, times, multiple -> the one line shown (none: allowed)
    [TestCase(5, 0, 0, 0, 50, 0, 1, false, "Star-soul hunts open at level 10.", TestName = "below the level, also short of gold: only the level line")]
    [TestCase(10, 20000, 0, 0, 50, 0, 10, false, null, TestName = "ten single hunts never ask the VIP level")]
    [TestCase(10, 19999, 0, 0, 50, 0, 10, true, "Not enough gold for this hunter.", TestName = "a batch short of gold is refused for the gold first")]
    [TestCase(10, 20000, 0, 1, 50, 0, 10, true, "Batch hunts open at VIP 2.", TestName = "a gold batch below its VIP level")]
    [TestCase(10, 0, 19, 9, 50, 1, 1, false, "Not enough gems for a gem hunt.", TestName = "a gem hunt short of gems")]
    [TestCase(10, 0, 200, 4, 50, 1, 10, true, "Batch hunts open at VIP 5.", TestName = "a gem batch below its own VIP level")]
    [TestCase(10, 0, 0, 0, 50, 2, 10, true, null, TestName = "mode 2 skips the price and the VIP levels")]
    [TestCase(10, 20000, 0, 0, 9, 0, 10, false, "The star-soul bag has no room for them.", TestName = "room for 9 fails ten hunts after the price passed")]
    public void TheGateChecksLevelPriceVipAndRoomInThatOrder(int level, int gold, int gems, int vip, int free, int mode, int times, bool multiple, string line)
    {
        StarSoulHuntTable t = Load(Row);
        Player me = PlayerManager.GetInstance().player;
        me.level = level;
        me.currency1 = gold;
        me.currency2 = gems;
        me.vipLevel = vip;
        StorageManager.GetInstance().starSouls2.SetCapacity(free);
        StarSoulManager.GetInstance().SetState(new StarSoulState { huntLevel = 1 });
        Assert.AreEqual(line == null, t.CanHunt(mode, times, multiple));
        CollectionAssert.AreEqual(line == null ? new string[0] : new[] { line }, Lines());
    }

    [Test]
    public void TheCurrentHuntLevelPricesTheHuntAndALevelPastTheListTakesTheLastCost()
    {
        StarSoulHuntTable t = Load(Row);
        Player me = PlayerManager.GetInstance().player;
        me.level = 10;
        me.currency1 = 8000;
        StorageManager.GetInstance().starSouls2.SetCapacity(50);
        StarSoulManager souls = StarSoulManager.GetInstance();
        souls.SetState(new StarSoulState { huntLevel = 3 });
        Assert.IsTrue(t.CanHunt(0, 1, false), "hunt level 3 costs the third price");
        me.currency1 = 7999;
        Assert.IsFalse(t.CanHunt(0, 1, false));
        souls.SetHuntLevel(9);
        Assert.AreEqual(new[] { 8000, 8000, 2000 }, new[] { t.GetCostAt(souls.GetHuntLevelIndex()), t.GetCostAt(5), t.GetCostAt(-1) });
        Assert.IsTrue(t.HasMoneyFor(1, 8) == false && t.HasMoneyFor(0, 8));
        int warnings = TestWorld.stdout.ToString().Split(new[] { "no hunt cost" }, StringSplitOptions.None).Length - 1;
        Assert.AreEqual(1, warnings, "the missing cost is logged once");
    }

    [TestCase(0, false)]
    [TestCase(1, true)]
    [TestCase(2, true)]
    [TestCase(3, false)]
    [TestCase(4, false)]
    public void ASlotOpensAtItsPlayerLevelAndASlotTheTableLacksStaysShut(int slot, bool open)
    {
        Load(Row);
        PlayerManager.GetInstance().player.level = 10;
        Assert.AreEqual(open, StarSoulManager.GetInstance().IsSlotUnlocked(slot));
    }
}

[TestFixture]
public class StarSoulManagerTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(null, null, null, new[] { Soul(801, 1, 3), Soul(802, 4, 5), Soul(803, 2, 6) });
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string Soul(int sid, int quality, int type)
    {
        return Rows.Make(sid, Rows.StarSoulFields, F(1, "Soul" + sid, 3, quality, 4, 10, 5, 2, 9, "hp,1,1", 10, "", 11, 40, 12, 5, 13, type));
    }

    private static StarSoul Hold(string uid, int sid, int state)
    {
        StarSoul s = new StarSoul(uid, sid, 0, state);
        StorageManager.GetInstance().starSouls.Hold(s);
        return s;
    }

    [Test]
    public void WithoutAStateNothingCountsAndTheStateIsSixtyFourBit()
    {
        StarSoulManager m = StarSoulManager.GetInstance();
        m.AddExp(5);
        m.SetPoints(9);
        Assert.AreEqual(new object[] { 0L, 0, 0, false, false }, new object[] { m.GetExp(), m.GetPoints(), m.GetHuntLevelIndex(), m.TrySpendExp(0), m.TrySpendPoints(0) });
        m.SetState(m.ParseState(A(N(5), S("4294967296"), N(40))));
        Assert.AreEqual(4, m.GetHuntLevelIndex());
        Assert.IsTrue(m.TrySpendExp(1));
        Assert.AreEqual(4294967295L, m.GetExp(), "2^32 less 1");
        Assert.IsFalse(m.TrySpendPoints(41));
        Assert.IsTrue(m.TrySpendPoints(40));
        foreach (int level in new[] { 0, 1 })
        {
            m.SetHuntLevel(level);
            Assert.AreEqual(0, m.GetHuntLevelIndex(), "hunt level " + level);
        }
    }

    [Test]
    public void LockTextsCarryOnlyRealChanges()
    {
        StarSoulManager m = StarSoulManager.GetInstance();
        Hold("a", 801, 0);
        Hold("b", 801, StarSoulManager.LockedBit);
        m.SetLockChange("a", false);
        m.SetLockChange("b", true);
        m.SetLockChange("gone", true);
        Assert.AreEqual("", m.GetLockChangesText(), "every choice equals the lock it has");
        m.SetLockChange("b", false);
        Assert.AreEqual("b,0", m.GetLockChangesText());
        m.ApplyLockChanges();
        Assert.IsFalse(StorageManager.GetInstance().GetStarSoul("b").HasStateFlag(StarSoulManager.LockedBit));
        Assert.IsTrue(m.HasLockChange("b"), "applying keeps the choices");
    }

    [Test]
    public void OneKeySelectionTakesNoWornOrLockedSoulAndKeepsEarlierTicks()
    {
        StarSoulManager m = StarSoulManager.GetInstance();
        Hold("free1", 801, 0);
        Hold("worn1", 801, StarSoulManager.WornBit);
        Hold("locked1", 803, StarSoulManager.LockedBit);
        Hold("rare", 802, 0);
        m.SetSelected("rare", true);
        m.SelectAllUpToQuality(2);
        Assert.AreEqual(new[] { true, false, false, true }, new[] { m.IsSelected("free1"), m.IsSelected("worn1"), m.IsSelected("locked1"), m.IsSelected("rare") });
        Assert.IsTrue(m.HasSelectedOfQualityAtLeast(4));
        Assert.IsFalse(m.HasSelectedWithState(StarSoulManager.LockedBit));
        string text = m.GetSelectedUidsText();
        CollectionAssert.AreEquivalent(new[] { "free1", "rare" }, text.Split(','));
    }

    [Test]
    public void WornTypesLeaveOutTheExceptedSoulAndEndInZero()
    {
        StarSoulManager m = StarSoulManager.GetInstance();
        Card bare = new Card();
        Assert.AreEqual(new int[0], m.GetOtherWornTypes(bare, null), "a card with no worn list");
        Card card = new Card();
        StarSoul three = Hold("t3", 801, 1);
        StarSoul five = Hold("t5", 802, 1);
        card.SetStarSoul(three.uid, 1);
        card.SetStarSoul(five.uid, 2);
        Assert.AreEqual(new[] { 3, 0 }, m.GetOtherWornTypes(card, five));
        Assert.AreEqual("", m.FindWearerName("t3"), "no army card wears it");
        Assert.AreEqual("", m.FindWearerName(""));
    }
}
