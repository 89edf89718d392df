// What a card's wearing does to its totals and to the storages: equipment
// put on and taken off reports the attribute changes, star souls taken off
// (one slot, all slots, or the card leaving every team) go back unworn.
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class CardWearTests
{
    private class Marks : IEquipLookup
    {
        public readonly HashSet<string> worn = new HashSet<string>();
        public int SuitKey(string uid) { return -1; }
        public bool IsWorn(string uid) { return worn.Contains(uid); }
        public void SetWorn(string uid, bool on) { if (on) worn.Add(uid); else worn.Remove(uid); }
    }

    private StorageManager storage;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, null), CardRow(102, 1, null) },
            new[] { EquipRow(501, 1, new[] { 40, 7, 0, 0, 0 }, null, null), EquipRow(502, 1, new[] { 0, 0, 5, 0, 9 }, null, null) },
            null,
            new[] { StarSoulRow(801, 1, "0"), StarSoulRow(802, 2, "0") });
        ConfigFixture.Write(FettersSampleManager.TableName, "");
        ConfigFixture.Write(CardBondListSampleManager.TableName, "");
        ConfigFixture.Write(EquipSetSampleManager.TableName, "");
        Card.equipMarks = new Marks();
        storage = StorageManager.GetInstance();
        storage.equips.Hold(EquipManager.CreateEquip("e1", 501, 0, 0, 0));
        storage.equips.Hold(EquipManager.CreateEquip("e2", 502, 0, 0, 0));
    }

    [TearDown]
    public void TearDown()
    {
        Card.equipMarks = null;
        ConfigFixture.Cleanup();
    }

    private static string Show(List<AttrChange> changes)
    {
        List<string> parts = new List<string>();
        foreach (AttrChange c in changes) parts.Add(c.key + "=" + c.value);
        return string.Join(" ", parts.ToArray());
    }

    [Test]
    public void EquipmentOperationsReturnTheChangesOfTheTotals()
    {
        Card c = new Card { uid = "c", sid = 101 };
        Assert.AreEqual("hp=40 attack=7", Show(c.ChangeEquip("e1", ConfigMarkers.None)));
        Assert.AreEqual("hp=-40 attack=-7 defence=5 agility=9", Show(c.ChangeEquip("e2", "e1")));
        Assert.AreEqual("hp=40 attack=7", Show(c.SetEquips(new[] { "e1", "e2" })));
        Assert.AreEqual("defence=-5 agility=-9", Show(c.ReplaceEquip(ConfigMarkers.None, "e2")));
        Assert.AreEqual("", Show(c.UnequipAll()), "the marks go but the uids stay, so the totals stand");
    }

    [Test]
    public void AttrChangesListOnlyTheTotalsThatDifferInKeyOrder()
    {
        CardAttr before = new CardAttr { hp = 10, attack = 5, magic = 3 };
        CardAttr after = new CardAttr { hp = 10, attack = 2, magic = 4, agile = 1 };
        Assert.AreEqual("attack=-3 magic=1 agility=1", Show(Card.GetAttrChanges(before, after)));
    }

    [Test]
    public void BreakthroughCountsACardStorageChange()
    {
        Card c = new Card { uid = "c", sid = 101 };
        int before;
        storage.changeCounters.TryGetValue(StorageManager.CardKind, out before);
        c.AddBreakthrough(2);
        c.AddBreakthrough(1);
        Assert.AreEqual(3, c.GetBreakthrough());
        Assert.AreEqual(before + 2, storage.changeCounters[StorageManager.CardKind]);
    }

    private Card WearingTwoSouls(string uid)
    {
        Card c = new Card { uid = uid, sid = 101 };
        storage.cards.Hold(c);
        storage.starSouls.Hold(new StarSoul(uid + "s1", 801, 0, StarSoulManager.WornBit) { flag = 1 });
        storage.starSouls.Hold(new StarSoul(uid + "s2", 802, 0, StarSoulManager.WornBit | 4) { flag = 1 });
        c.SetStarSoul(uid + "s1", 1);
        c.SetStarSoul(uid + "s2", 2);
        return c;
    }

    private void AssertUnworn(string soulUid, int state)
    {
        StarSoul s = storage.GetStarSoul(soulUid);
        Assert.IsNotNull(s, soulUid + " stays in the star-soul storage");
        Assert.AreEqual(new[] { state, 0 }, new[] { s.state, (int)s.flag }, soulUid);
    }

    [Test]
    public void RemovingStarSoulsReleasesThem()
    {
        Card c = WearingTwoSouls("c");
        Assert.AreEqual(1, c.CountStarSoulsOfKind(2));
        Assert.AreEqual(new[] { 1, 2 }, new List<int>(c.GetStarSoulMap().Keys).ToArray());
        Assert.IsEmpty(c.starSoulMap, "the built map is not stored");
        c.RemoveStarSoulAt(2);
        AssertUnworn("cs2", 4);
        Assert.AreEqual(StarSoulManager.WornBit, storage.GetStarSoul("cs1").state);
        Assert.AreEqual(0, c.CountStarSoulsOfKind(2));
        Assert.AreEqual(1, c.RemoveAllStarSouls().Count);
        AssertUnworn("cs1", 0);
    }

    [Test]
    public void ACardLeavingTheTeamWearsNoStarSouls()
    {
        WearingTwoSouls("a");
        WearingTwoSouls("b");
        ArmyManager army = ArmyManager.GetInstance();
        army.SetArmy(1, 0, "", new[] { "a", "b" }, new string[0], 0);
        List<string> oldCards = army.CollectArmyCardUids();
        List<string> oldBeasts = army.CollectBeastUids();
        army.SetArmy(1, 0, "", new[] { "b", ConfigMarkers.None }, new string[0], 0);
        army.UpdateInTeamFlags(oldCards, oldBeasts);
        Assert.IsNull(storage.GetCard("a").GetWornStarSouls());
        AssertUnworn("as1", 0);
        AssertUnworn("as2", 4);
        Assert.AreEqual(2, storage.GetCard("b").GetWornStarSouls().Count, "the card still in the team keeps its souls");
        Assert.AreEqual(StarSoulManager.WornBit, storage.GetStarSoul("bs1").state);
    }

    [Test]
    public void AttachedCardsAreThoseFoundInTheStorage()
    {
        Card c = new Card { uid = "c", sid = 101 };
        Assert.IsNull(c.GetAttachedCards());
        storage.cards.Hold(new Card { uid = "x", sid = 102 });
        c.SetAttachedCardUid("x", 0);
        c.SetAttachedCardUid("gone", 2);
        Card[] found = c.GetAttachedCards();
        Assert.AreEqual(1, found.Length);
        Assert.AreEqual("x", found[0].uid);
    }
}
