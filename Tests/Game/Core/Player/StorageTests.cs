// The inventory container and the storage manager: capacities and free room,
// merging, consumption, removal by uid, reading the server's inventories,
// the room check before an award is claimed and the filtered lists.
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class StorageTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static Prop P(int sid, int count) { return new Prop { sid = sid, uid = sid.ToString(), count = count }; }

    private static PropStorage Props(int capacity, params Prop[] props)
    {
        PropStorage s = new PropStorage();
        s.Init(capacity, new List<Prop>(props));
        return s;
    }

    [Test]
    public void CapacityStaysWithinTheMaximumAndResetGivesAUsableStorage()
    {
        CardStorage s = new CardStorage();
        Assert.AreEqual(new[] { 9999, 0 }, new[] { s.maxCapacity, s.GetCapacity() });
        s.Init(12000, null);
        s.ExpandCapacity(5);
        Assert.AreEqual(new[] { 9999, 0 }, new[] { s.GetCapacity(), s.Count });
        s.Hold(new Card { uid = "a" });
        s.InitWithMax(10, 3, null);
        s.Reset();
        s.Init(3, null);
        Assert.AreEqual(new[] { 9999, 3, 0 }, new[] { s.maxCapacity, s.GetCapacity(), s.Count });
        Assert.IsTrue(s.Add(new Card { uid = "b" }));
    }

    [Test]
    public void StacksMergeWithoutRoomAndUniqueItemsNeedAPlace()
    {
        PropStorage s = Props(2, P(7, 1), P(8, 1));
        Assert.IsFalse(s.CanAdd(new Equip { uid = "e", sid = 7 }), "a unique item needs a place");
        Assert.IsTrue(s.CanAdd(P(7, 4)), "a held sid stacks");
        Assert.IsFalse(s.CanAdd(P(9, 1)));
        Assert.IsTrue(s.Add(P(7, 4)));
        Assert.AreEqual(new[] { 2, 5 }, new[] { s.Count, s.GetSidCount(7) });
        Assert.IsFalse(s.Add(P(9, 1)), "no place for a new stack");
        Assert.IsFalse(s.AddUnmerged(P(7, 1)), "unmerged needs a place too");

        PropStorage over = Props(3, P(1, 1), P(2, 1), P(3, 1), P(4, 1), P(5, 1));
        Assert.AreEqual(-2, over.GetFreeRoom(), "the server may send more items than places");
        Assert.IsFalse(over.HasRoom(0));
        over.Hold(P(6, 1));
        Assert.AreEqual(6, over.Count, "an item the server granted is held even without a place");
    }

    [Test]
    public void AddingToAStackHoldsItAtTheMaximumCount()
    {
        PropStorage s = Props(1, P(7, 999999990));
        s.Add(P(7, 100));
        Assert.AreEqual(999999999, s.GetSidCount(7));
    }

    // Which consumption, of how many, from a stack of 3 (sid 7): the result,
    // the items left and the count left in the first item.
    [TestCase("sid", 3, true, 0, -1)]
    [TestCase("sid", 4, false, 1, 3)]
    [TestCase("sid", 2, true, 1, 1)]
    [TestCase("item", 3, true, 1, 0)]
    [TestCase("item", 4, false, 1, 3)]
    [TestCase("at", 3, true, 1, 0)]
    [TestCase("at", 9, false, 1, 3)]
    public void ConsumptionsOfAStack(string how, int n, bool result, int left, int countLeft)
    {
        PropStorage s = Props(5, P(7, 3));
        bool done = how == "sid" ? s.ConsumeSid(7, n) : how == "item" ? s.ConsumeItem(P(7, n)) : s.ConsumeAt(0, n);
        Assert.AreEqual(new object[] { result, left, countLeft }, new object[] { done, s.Count, s.Count == 0 ? -1 : s.items[0].count });
    }

    [Test]
    public void UniqueItemsLeaveWhateverTheAmount()
    {
        EquipStorage s = new EquipStorage();
        s.Init(5, new List<Equip> { new Equip { uid = "a", sid = 1 }, new Equip { uid = "b", sid = 2 } });
        Assert.IsTrue(s.ConsumeAt(0, 99));
        Assert.AreEqual(new[] { "b" }, s.items.ConvertAll(e => e.uid).ToArray());
        Assert.IsTrue(s.HasAt(0, 99), "a unique item has any amount");
    }

    [Test]
    public void LookUpsWriteThePositionAndMissingOnesAnswerNothing()
    {
        PropStorage s = Props(9, P(7, 1), P(8, 2), P(8, 5));
        Assert.IsNull(s.GetAt(3));
        Assert.AreEqual(new[] { 1, 2 }, new[] { s.GetBySid(8).index, s.GetSidCount(8) }, "the first stack of a sid is the one seen");
        Assert.AreEqual(2, s.GetAt(2).index);
        Assert.IsNull(s.GetBySid(99));
        Assert.AreEqual(0, s.GetSidCount(99));
        Assert.IsTrue(s.HasSidCounts(new int[0][]));
        Assert.IsTrue(s.ContainsUids(new string[0]));
        Assert.IsFalse(s.HasSidCounts(new[] { new[] { 7, 1 }, new[] { 8, 3 } }));
        StorageItem[] many = s.GetBySidMany(new[] { 8, 99, 7 });
        Assert.AreEqual(new object[] { 8, null, 7 }, new object[] { many[0].sid, many[1], many[2].sid });
    }

    [Test]
    public void ACardLeavingReleasesTheEquipmentItWears()
    {
        StorageManager m = StorageManager.GetInstance();
        m.equips.Init(9, new List<Equip> { new Equip { uid = "e1", sid = 1, stateBits = 1 }, new Equip { uid = "e2", sid = 2, stateBits = 3 } });
        m.cards.Init(9, new List<Card> { new Card { uid = "x" }, new Card { uid = "c", equipUids = new[] { "e1", "e2" } } });
        Assert.IsTrue(m.cards.RemoveByUid("c"));
        Assert.AreEqual(new[] { 0, 2 }, new[] { m.equips.items[0].stateBits, m.equips.items[1].stateBits });
        Assert.AreEqual(new[] { "x" }, m.cards.items.ConvertAll(c => c.uid).ToArray());
        Assert.IsFalse(m.cards.RemoveByUid("c"));
    }

    [Test]
    public void AnInventoryIsReadWithItsPlacesAndRecordsInOrder()
    {
        PropStorage s = new PropStorage();
        s.Parse(A(S("12"), L()));
        Assert.AreEqual(new[] { 12, 0 }, new[] { s.GetCapacity(), s.Count });
        // A place count that is no number, or a negative one, refuses the
        // inventory and leaves it as it was; it never reads as 0 places.
        foreach (ErlTerm bad in new ErlTerm[] { S("x"), N(-1) })
        {
            Assert.Throws<ReplyFormatException>(delegate { s.Parse(A(bad, L(A(N(7), N(5))))); });
            Assert.AreEqual(new[] { 12, 0 }, new[] { s.GetCapacity(), s.Count });
        }
        s.Parse(A(N(3), L(A(N(7), N(5)), A(N(7), N(2)))));
        Assert.AreEqual(new[] { 3, 2, 5, 2 }, new[] { s.GetCapacity(), s.Count, s.items[0].count, s.items[1].count },
            "records of one sid stay two stacks");
    }

    [TestCase(0, 2, true)]
    [TestCase(0, 0, false)]
    [TestCase(1, 0, true)]
    public void RoomForSeveralSids(int heldSeven, int freePlaces, bool expected)
    {
        PropStorage s = heldSeven > 0 ? Props(1 + freePlaces, P(7, 1)) : Props(freePlaces);
        Assert.AreEqual(expected, s.CanAddSids(new[] { 7, 7 }));
    }

    [TestCase(1000000000, 999999999)]
    [TestCase(999999999, 999999999)]
    [TestCase(5, 5)]
    public void SetCountHoldsAtTheMaximum(int n, int stored)
    {
        Assert.AreEqual(stored, new Prop().SetCount(n));
    }

    [Test]
    public void RemovingMoreThanACountHasNoLowerBound()
    {
        Prop p = P(1, 3);
        p.RemoveCount(5);
        Assert.AreEqual(-2, p.GetCount());
    }

    // The award, the player's money and the prop storage's state; the check
    // result and the message's start.
    [TestCase(1, 10, 2147483640, "full", true, "Your gold")]
    [TestCase(1, 7, 2147483640, "full", false, "")]
    [TestCase(2, 10, 2147483640, "full", true, "Your gems")]
    [TestCase(3, 1, 0, "full, sid held", false, "")]
    [TestCase(3, 1, 0, "full", true, "Your item storage is full.")]
    [TestCase(5, 1, 0, "full", true, "Your card storage is full.")]
    [TestCase(9, 1, 0, "full", false, "")]
    public void TheRoomCheckBeforeClaiming(int type, int num, int money, string props, bool lacks, string message)
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.UseGeneratedTables();
            StorageManager m = StorageManager.GetInstance();
            Player p = PlayerManager.GetInstance().player;
            p.currency1 = money;
            p.currency2 = money;
            m.props.Init(1, new List<Prop> { P(props.Contains("held") ? 71001 : 71002, 1) });
            m.cards.Init(0, null);
            string text;
            bool result = m.CheckAwardRoom(new[] { PrizeSample.ConstructFromValues(type, 71001, num) }, out text);
            Assert.AreEqual(lacks, result);
            StringAssert.StartsWith(message, text);
            if (!lacks) Assert.AreEqual("", text);
        }
        finally { ConfigFixture.Cleanup(); }
    }

    [Test]
    public void ASecondInventoryIsANewObjectAndAnOldViewKeepsItsItems()
    {
        StorageManager m = StorageManager.GetInstance();
        m.InitStorage(StorageManager.PropKind, A(N(5), L(A(N(7), N(1)))));
        PropStorage first = m.props;
        IList<Prop> view = first.GetItems();
        int before = m.propVersion;
        m.InitStorage(StorageManager.PropKind, A(N(5), L(A(N(8), N(1)))));
        Assert.AreNotSame(first, m.props);
        Assert.AreEqual(new[] { 7, 8, before + 1 }, new[] { view[0].sid, m.props.items[0].sid, m.propVersion });
        Assert.Throws<ReplyFormatException>(delegate { m.InitStorage("unknown kind", A(N(5), L())); }, "an inventory of no known kind is refused");
        Assert.AreEqual(8, m.props.items[0].sid);
    }

    [Test]
    public void CardsLeaveByOneUidOrByATupleOfUids()
    {
        StorageManager m = StorageManager.GetInstance();
        m.cards.Init(9, new List<Card> { new Card { uid = "a" }, new Card { uid = "b" }, new Card { uid = "c" }, new Card { uid = "d" } });
        m.RemoveItem(StorageManager.CardKind, S("b"));
        Assert.AreEqual(3, m.cards.Count);
        m.RemoveItem(StorageManager.CardKind, A(S("a"), S("c"), S("d")));
        Assert.AreEqual(new[] { 0, 2 }, new[] { m.cards.Count, m.cardVersion });
        m.props.Init(9, new List<Prop> { P(7, 5) });
        m.RemoveItems(A(A(S(StorageManager.PropKind), A(N(7), N(2)))));
        Assert.AreEqual(3, m.GetPropCount(7));
    }

    [Test]
    public void AnUpdateForAnUnknownBeastOnlyCounts()
    {
        StorageManager m = StorageManager.GetInstance();
        int before = m.beastVersion;
        m.UpdateItem(StorageManager.BeastKind, A(S("nobody"), N(1)));
        Assert.AreEqual(new[] { before + 2, 0 }, new[] { m.beastVersion, m.beasts.Count });
    }

    [Test]
    public void TheTeamsCardsPutTheMainCardFirst()
    {
        StorageManager m = StorageManager.GetInstance();
        m.cards.Init(9, new List<Card> { new Card { uid = "A", sid = 101 }, new Card { uid = "B", sid = 102 }, new Card { uid = "M", sid = 3 } });
        ArmyManager.GetInstance().SetArmy(1, 1, "", new[] { "A", "B", "M", "gone" }, null, 1);
        Assert.AreEqual(new[] { "M", "B", "A" }, m.CollectArmyCards().ConvertAll(c => c.uid).ToArray());
    }

    [Test]
    public void FreeCardsAndSpareEquipmentLeaveOutWhatIsInUse()
    {
        StorageManager m = StorageManager.GetInstance();
        PlayerManager.GetInstance().player.mainCardUid = "main";
        m.cards.Init(9, new List<Card> { new Card { uid = "main", sid = 101 }, new Card { uid = "team", sid = 101 },
            new Card { uid = "free", sid = 101 }, new Card { uid = "other", sid = 102 } });
        ArmyManager.GetInstance().SetArmy(1, 1, "", new[] { "team" }, null, 1);
        Assert.AreEqual(new[] { "free" }, m.CollectFreeCardsOfSid(101).ConvertAll(c => c.uid).ToArray());
        m.equips.Init(9, new List<Equip> { new Equip { uid = "worn", sid = 5, stateBits = 1 }, new Equip { uid = "two", sid = 5, stateBits = 2 },
            new Equip { uid = "spare", sid = 5, stateBits = 3 }, new Equip { uid = "x", sid = 6 } });
        Assert.AreEqual(new[] { "spare" }, m.CollectSpareEquips(5).ConvertAll(e => e.uid).ToArray());
        Assert.AreEqual(new[] { "worn" }, m.GetWornEquips().ConvertAll(e => e.uid).ToArray());
        Assert.AreEqual("worn", m.FindEquipBySid(5).uid);
    }

    [Test]
    public void ATemporaryItemExpiringNowIsGone()
    {
        StorageManager m = StorageManager.GetInstance();
        int now = GameUtil.GetServerTimeSeconds();
        m.tempItems.Init(9, new List<TimedItem> { new TimedItem { entryId = "now", expireTime = now }, new TimedItem { entryId = "later", expireTime = now + 100 } });
        Assert.AreEqual(new[] { "later" }, m.GetUnexpiredTempItems().ConvertAll(t => t.entryId).ToArray());
        Assert.AreEqual(1, m.GetTempItem("later").index);
    }

    [Test]
    public void ClearAllKeepsTheStarSoulCounters()
    {
        StorageManager m = StorageManager.GetInstance();
        m.AddStarSoul(new StarSoul { uid = "s", sid = 1 }, 1);
        m.CountChange(StorageManager.StarSoulKind);
        m.AddCard(new Card { uid = "c" });
        m.ClearAll();
        Assert.AreEqual(new[] { 1, 0, 0, 0 }, new[] { m.starSoulVersion, m.cardVersion, m.cards.Count, m.starSouls.Count });
    }
}
