using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class CardTests
{
    private class FixedRules : ICardRules
    {
        public int bonus;
        public int limit = 3;
        public int MaxLevelBonus(Card card) { return bonus; }
        public int BreakthroughLimit(Card card) { return limit; }
        public int[] RefundList(Card card) { return new[] { 100, 0, 300 }; }
        public int MainCardQuality(Card card) { return 6; }
        public int IconId(Card card) { return card.breakthrough > 0 ? 77 : -1; }
        public CardAttr RuleAttr(Card card) { return null; }
        public CardAttr SurmountAttr(Card card) { return null; }
        public bool HasSpareForBreakthrough(Card card) { return false; }
    }

    private class Marks : IEquipLookup
    {
        public readonly HashSet<string> worn = new HashSet<string>();
        public readonly Dictionary<string, int> keys = new Dictionary<string, int>();
        public int SuitKey(string uid) { int k; return keys.TryGetValue(uid, out k) ? k : -1; }
        public bool IsWorn(string uid) { return worn.Contains(uid); }
        public void SetWorn(string uid, bool on) { if (on) worn.Add(uid); else worn.Remove(uid); }
    }

    private static string CardRow(int sid, int quality, int maxLevel, int category)
    {
        return Rows.Make(sid, Rows.CardFields, new Dictionary<int, string>
        {
            { 1, "C" + sid }, { 4, "2" }, { 5, quality.ToString() }, { 6, maxLevel.ToString() }, { 21, category.ToString() },
            { 27, "1001,1002#1003#-" }, { 28, "5,7" }, { 29, "10,20,30,40,50" },
        });
    }

    private static string SkillRow(int sid, int maxLevel)
    {
        return Rows.Make(sid, Rows.SkillFields, new Dictionary<int, string> { { 3, "5" }, { 14, maxLevel.ToString() } });
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelExpSampleManager.TableName, "2|0,100,300,600,1000\n5|0,10,30,60\n66|0,50,150");
        ConfigFixture.Write(CardSampleManager.TableName,
            CardRow(1, 3, 3, 1) + "\n" + CardRow(101, 4, 3, 0) + "\n" + CardRow(201, 5, 3, 2) + "\n" + CardRow(102, 2, 3, 0));
        ConfigFixture.Write(SkillSampleManager.TableName, SkillRow(1001, 3) + "\n" + SkillRow(1002, 4) + "\n" + SkillRow(1003, 2));
        Card.rules = null;
        Card.equipMarks = null;
        Card.mainCardLevel = () => -1;
    }

    [TearDown]
    public void TearDown()
    {
        Card.rules = null;
        Card.equipMarks = null;
        Card.mainCardLevel = () => -1;
        ConfigFixture.Cleanup();
    }

    private static ErlTerm S(string t) { return new ErlString(t); }
    private static ErlArray A(params ErlTerm[] t) { return new ErlArray(t); }

    private static ErlArray Record(ErlArray slots, ErlArray attached)
    {
        List<ErlTerm> v = new List<ErlTerm>
        {
            S("u1"), S("101"), S("350"), S("1"), S("2"), S("7"), S("9"), S("5"),
            A(A(S("1003"), S("12"))), A(), A(A(S("1001"), S("0")), A(S("1002"), S("30"))), A(S("e1"), S(ConfigMarkers.None)),
            S("1"), S("2"), S("0"), S("4"), S("5"), S("6"), slots,
        };
        if (attached != null) v.Add(attached);
        return new ErlArray(v.ToArray());
    }

    [Test]
    public void ServerRecordFillsTheCardWithCrossedTrainingValues()
    {
        Card c = new Card();
        c.UpdateFromErlArray(0, Record(A(A(S("2"), S("soul1"))), A(S("c7"))));
        Assert.AreEqual(new object[] { "u1", 101, 350L, 3 }, new object[] { c.uid, c.sid, c.exp, c.level });
        Assert.AreEqual(new[] { 1, 2, 9, 7, 5 }, new[] { c.training1, c.training2, c.training3, c.training4, c.training5 });
        Assert.AreEqual(new[] { 4, 5, 6 }, new[] { c.skillSlots2, c.skillSlots3, c.skillSlots1 });
        Assert.AreEqual(1003, c.skills3[0].sid);
        Assert.AreEqual(3, c.skills2[1].level);
        Assert.IsNull(c.skills1, "an empty skill list reads as none");
        Assert.AreEqual(new[] { "e1", ConfigMarkers.None }, c.equipUids);
        Assert.AreEqual("soul1", c.FindStarSoulSlot(2).uid);
        Assert.AreEqual("c7", c.GetAttachedCardUid(0));
        c.UpdateFromErlArray(0, Record(A(), null));
        Assert.AreEqual("soul1", c.FindStarSoulSlot(2).uid, "an empty slot list keeps the slots");
        Assert.AreEqual("c7", c.GetAttachedCardUid(0), "no element 19 keeps the attached uids");
        c.UpdateFromErlArray(0, Record(A(), A()));
        Assert.AreEqual(ConfigMarkers.None, c.GetAttachedCardUid(0), "an empty one clears them");
    }

    [Test]
    public void DisplayCardOfASampleId()
    {
        Card c = CardManager.GetInstance().CreateCardBySid(101);
        Assert.AreEqual(new object[] { "", 101, 1, 3, 10 }, new object[] { c.uid, c.sid, c.GetLevel(), c.GetSkillCount(), c.training1 });
        Assert.AreEqual(1003, c.skills2[0].sid);
        CardManager first = CardManager.GetInstance();
        Assert.AreSame(first, CardManager.GetInstance());
        SingletonRegistry.Reset();
        Assert.AreNotSame(first, CardManager.GetInstance(), "a new manager after logout");
        SingletonRegistry.get_Instance().Register("CardManager", new StorageManager());
        Assert.IsNull(CardManager.GetInstance());
    }

    [Test]
    public void ShortRecordStopsAfterStoringWhatCameBefore()
    {
        ErlArray full = Record(A(), null);
        ErlTerm[] cut = new ErlTerm[13];
        System.Array.Copy(full.value, cut, 13);
        Card c = new Card();
        Assert.Throws<System.IndexOutOfRangeException>(delegate { c.UpdateFromErlArray(0, new ErlArray(cut)); });
        Assert.AreEqual(1, c.state);
    }

    [Test]
    public void OwnCardsStopAtTheirMaximumLevelForeignCardsDoNot()
    {
        Card own = new Card("u", 101, 0, 5000, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        Card other = new Card("u", 101, 0, 5000, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0, true);
        Assert.AreEqual(3, own.GetLevel());
        Assert.AreEqual(5, other.GetLevel());
        Card.rules = new FixedRules { bonus = 1 };
        own.RecomputeLevel();
        Assert.AreEqual(4, own.GetMaxLevel());
        Assert.AreEqual(4, own.GetLevel());
        Card beast = new Card("b", 201, 0, 5000, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        Assert.AreEqual(3, beast.GetMaxLevel(), "beasts take no bonus");
        Assert.AreEqual(4, beast.GetMaxLevelWithBonus());
    }

    [Test]
    public void RecomputeFromZeroLetsTheLevelDrop()
    {
        Card c = new Card("u", 101, 0, 600, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        Assert.AreEqual(3, c.GetLevel());
        c.SetExp(150);
        Assert.AreEqual(3, c.GetLevel(), "scanning up from the current level never drops");
        c.recomputeFromZero = true;
        c.SetExp(150);
        Assert.AreEqual(2, c.GetLevel());
        Assert.IsFalse(c.recomputeFromZero);
    }

    [Test]
    public void ExpCapForAGain()
    {
        Card c = new Card("u", 101, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        Assert.AreEqual(-1, c.GetExpCapForGain(50));
        Assert.AreEqual(599, c.GetExpCapForGain(5000), "just below the level after the cap");
        Card.mainCardLevel = () => 2;
        Assert.AreEqual(299, c.GetExpCapForGain(310), "held at the main card's level");
        Assert.AreEqual(-1, new Card { sid = 1 }.GetExpCapForGain(310), "the main card itself is not held");
        Assert.AreEqual(50 / 50, Card.GetTrainingLevel(50));
    }

    [Test]
    public void SkillsFromTheSampleAndTheirCaps()
    {
        Card c = new Card("u", 101, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        Assert.IsTrue(c.AreAllSkillsMaxed());
        Assert.AreEqual(0, c.GetTotalSkillExp());
        c.InitSkillsFromSample();
        c.InitTrainingFromSample();
        Assert.AreEqual(new[] { 2, 1, 0 }, c.GetSkillSlotCounts());
        Assert.AreEqual(3, c.GetSkillCount());
        Assert.AreEqual(new[] { 1, 1, 2 }, new[] { c.skills1[0].kind, c.skills1[1].kind, c.skills2[0].kind });
        Assert.AreEqual(50, c.training5);
        Assert.IsFalse(c.AreAllSkillsMaxed());
        Assert.IsTrue(c.CanUpgradeFirstSkill());
        foreach (Skill s in c.skills1) s.SetExp(60);
        c.skills2[0].SetExp(60);
        Assert.IsTrue(c.AreAllSkillsMaxed());
        Assert.IsTrue(c.WouldSkillExpOverflow(1));
        Assert.AreEqual(180, c.GetTotalSkillExp());
        Card copy = (Card)c.Clone();
        copy.skills1[0].level = 0;
        Assert.AreEqual(4, c.skills1[0].level);
    }

    [Test]
    public void StateBitsAttachedUidsAndIdentity()
    {
        Card c = new Card { state = 1 };
        Assert.IsTrue(c.HasStateFlag(3));
        c.AddStateFlag(1);
        Assert.AreEqual(1, c.state);
        c.RemoveStateFlag(4);
        Assert.AreEqual(1, c.state);
        Assert.AreEqual(ConfigMarkers.None, c.GetAttachedCardUid(5));
        c.SetAttachedCardUid("x", 2);
        Assert.AreEqual(1, c.GetAttachedCardCount());
        Assert.AreEqual(new[] { null, null, "x" }, c.attachedCardUids);
        foreach (int sid in new[] { 0, 11 }) Assert.IsFalse(new Card { sid = sid }.IsMainCard());
        foreach (int sid in new[] { 1, 10 }) Assert.IsTrue(new Card { sid = sid }.IsMainCard());
        Assert.IsTrue(new Card { uid = "a" }.IsSameItem(new Card { uid = "a" }));
        Assert.IsFalse(new Card { uid = "a" }.IsSameItem(new Card { uid = "b" }));
    }

    [Test]
    public void EquipmentChangesMarkWornAndUnworn()
    {
        Marks marks = new Marks();
        Card.equipMarks = marks;
        Card c = new Card { uid = "u", sid = 101 };
        c.ChangeEquip("e1", ConfigMarkers.None);
        c.ChangeEquip("e2", "");
        c.ChangeEquip("e3", "e1");
        Assert.AreEqual(new[] { "e3", "e2" }, c.equipUids);
        CollectionAssert.AreEquivalent(new[] { "e2", "e3" }, marks.worn);
        c.ReplaceEquip(ConfigMarkers.None, "e2");
        Assert.AreEqual(new[] { "e3" }, c.equipUids);
        c.SetEquips(new[] { "e4", ConfigMarkers.None });
        CollectionAssert.AreEquivalent(new[] { "e4" }, marks.worn);
        Assert.IsTrue(c.IsEquipWorn("e4"));
        c.UnequipAll();
        Assert.IsEmpty(marks.worn);
        Assert.AreEqual(new[] { "e4", ConfigMarkers.None }, c.equipUids);
    }

    [TestCase(5, 5, true)]
    [TestCase(5, 6, false)]
    [TestCase(10001002, 10001, true)]
    [TestCase(10001002, 10002, false)]
    [TestCase(10001002, 10001001, true)]
    [TestCase(10001002, 10001003, false)]
    public void SuitKeysMatch(int k, int key, bool match)
    {
        Assert.AreEqual(match, Card.SuitMatches(k, key));
    }

    [Test]
    public void CountsWornEquipmentOfASuit()
    {
        Marks marks = new Marks();
        marks.keys["a"] = 10001002;
        marks.keys["b"] = 10001000;
        Card.equipMarks = marks;
        Card c = new Card { equipUids = new[] { "a", "b", ConfigMarkers.None, "gone" } };
        Assert.AreEqual(2, c.CountEquipOfSuit(10001));
        Assert.AreEqual(1, c.CountEquipOfSuit(10001001));
    }

    [Test]
    public void QualityAndIconFollowTheRules()
    {
        Card main = new Card("m", 1, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        Card other = new Card("o", 101, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 1, 0, 0, 0, 0);
        Assert.AreEqual(new[] { 3, 4 }, new[] { main.GetQuality(), other.GetQuality() });
        Card.rules = new FixedRules();
        Assert.AreEqual(new[] { 6, 4 }, new[] { main.GetQuality(), other.GetQuality() });
        Assert.AreEqual(new[] { 0, 77 }, new[] { main.GetIconId(), other.GetIconId() });
    }

    [Test]
    public void StarSoulSlots()
    {
        Card c = new Card();
        c.SetStarSoul("s1", 1);
        c.SetStarSoul("s2", 2);
        c.SetStarSoul("s3", 1);
        Assert.AreEqual("s3", c.FindStarSoulSlot(1).uid);
        Assert.IsTrue(c.HasStarSoul("s2"));
        Assert.AreEqual("s3", c.RemoveStarSoulAt(1).uid);
        Assert.IsNull(c.RemoveStarSoulAt(1));
        Assert.AreEqual(1, c.RemoveAllStarSouls().Count);
        Assert.IsEmpty(c.GetStarSoulSlots());
    }

    [Test]
    public void BreakthroughLimitScalingAndRefund()
    {
        Card.rules = new FixedRules();
        Card c = new Card("u", 101, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        Assert.IsEmpty(c.GetBreakthroughRefund());
        c.SetBreakthrough(5);
        Assert.AreEqual(3, c.GetBreakthrough());
        Assert.AreEqual(new[] { 20, 28 }, c.GetBreakthroughScaledValues());
        List<PrizeSample> refund = c.GetBreakthroughRefund();
        Assert.AreEqual(2, refund.Count);
        Assert.AreEqual(new[] { 1, 0, 300 }, new[] { refund[0].type, refund[0].sid, refund[0].num });
        Assert.AreEqual(new[] { 3, Card.RefundItem, 30 }, new[] { refund[1].type, refund[1].sid, refund[1].num });
        Card low = new Card("u", 102, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 2, 0, 0, 0, 0);
        Assert.AreEqual(0, low.GetBreakthroughRefund().Count, "quality 2 refunds nothing and step 2 refunds no coins");
        Card rare = new Card("u", 201, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 1, 0, 0, 0, 0);
        Assert.AreEqual(Card.RareRefundItem, rare.GetBreakthroughRefund()[1].sid);
    }

    // Quality q reads element q - 1 of the kind's list; kinds other than 1,
    // 2 and 4, a kind without a row and a quality past the list give 0.
    [TestCase(1, 101, 40)]
    [TestCase(1, 102, 20)]
    [TestCase(2, 102, 2)]
    [TestCase(2, 201, 0)]
    [TestCase(4, 101, 0)]
    [TestCase(3, 101, 0)]
    public void QualityTableValuesByKindAndQuality(int kind, int sid, int expected)
    {
        ConfigFixture.Write(CardQualityValueTable.TableName, "1|10,20,30,40,50\n2|1,2,3,4\n3|7,7,7,7,7");
        Card c = new Card("u", sid, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0);
        Assert.AreEqual(expected, c.GetQualityTableValue(kind));
    }
}
