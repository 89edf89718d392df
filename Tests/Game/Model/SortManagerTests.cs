using System.Collections;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class SortManagerTests
{
    private SortManager sorter;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        // Cards: quality in column 5, max level in 6, star count in 32.
        Write(new[]
            {
                CardRow(101, 1, F(5, 3, 6, 10, 32, 1)), CardRow(102, 1, F(5, 4, 6, 10, 32, 1)),
                CardRow(103, 2, F(5, 5, 6, 10, 32, 2)), CardRow(104, 1, F(5, 2, 6, 10, 32, 1)),
            },
            new[] { EquipRow(201, 1, null, null, F(5, 3)), EquipRow(202, 2, null, null, F(5, 4)), EquipRow(203, 1, null, null, F(5, 5)) },
            null,
            new[] { StarSoulRow(801, 0, "0"), StarSoulRow(802, 1, "0"), StarSoulRow(803, 2, "0") });
        ConfigFixture.Write(SidCategoryManager.TableName, "2|203|material");
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(3001, Rows.PropFields, F(1, "P", 4, 2)),
            Rows.Make(3002, Rows.PropFields, F(1, "Q", 4, 3)),
            Rows.Make(3003, Rows.PropFields, F(1, "R", 4, 3)),
        }));
        ConfigFixture.Write(GoodsSampleManager.TableName, string.Join("\n", new[]
        {
            GoodsRow(11, 50, 1), GoodsRow(12, 30, 2), GoodsRow(13, 50, 1), GoodsRow(14, 10, 2),
        }));
        sorter = SortManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string GoodsRow(int sid, int price, int type)
    {
        return Rows.Goods(sid, F(1, "G" + sid, 4, type, 9, price, 16, "0"));
    }

    private static Card C(string uid, int sid, int level, int power, int state)
    {
        return new Card { uid = uid, sid = sid, level = level, combatPower = power, state = state };
    }

    private static string Uids(IEnumerable items)
    {
        List<string> u = new List<string>();
        foreach (StorageItem i in items) u.Add(i.uid);
        return string.Join(",", u.ToArray());
    }

    private static SortCondition Sort(params int[] keys)
    {
        return new SortCondition { sortCondition = new Condition(Condition.SortType, keys) };
    }

    private ArrayList Cards()
    {
        return new ArrayList
        {
            C("a", 101, 5, 100, 0), C("b", 102, 7, 50, 1), C("c", 103, 5, 300, 2), C("d", 104, 7, 80, 3), C("e", 101, 10, 1, 0),
        };
    }

    [TestCase(1, false, new[] { 2 })]
    [TestCase(2, false, new[] { 4 })]
    [TestCase(11, false, new[] { 4 })]
    [TestCase(16, false, new[] { 4 })]
    [TestCase(10, true, new[] { 9 })]
    [TestCase(5, true, null)]
    [TestCase(17, true, null)]
    public void DefaultsByListKind(int kind, bool nullSift, int[] sortKeys)
    {
        SortCondition c = SortConditionManager.GetInstance().CreateCondition(kind);
        Assert.AreEqual(nullSift, c.siftConditions == null);
        if (!nullSift) Assert.AreEqual(0, c.siftConditions.Length);
        if (sortKeys == null) Assert.IsNull(c.sortCondition);
        else CollectionAssert.AreEqual(sortKeys, c.sortCondition.GetValues());
    }

    [Test]
    public void ConditionsAreKeptAndChangedInPlace()
    {
        SortConditionManager m = SortConditionManager.GetInstance();
        Assert.IsFalse(m.HasCondition(1));
        SortCondition c = m.GetCondition(1);
        Assert.IsTrue(m.HasCondition(1));
        Condition first = new Condition(2, new[] { 3 });
        Condition second = new Condition(11);
        Condition third = new Condition(1, new int[0]);
        c.AddSiftCondition(first);
        c.AddSiftCondition(second);
        c.AddSiftCondition(third);
        Assert.AreSame(c, m.GetCondition(1));
        CollectionAssert.AreEqual(new[] { third, second, first }, c.siftConditions, "the newest first");
        Assert.AreEqual(0, third.GetValues().Count);
        third.AddValue(4);
        third.AddValue(4);
        CollectionAssert.AreEqual(new[] { 4, 4 }, third.GetValues());
        Assert.AreNotSame(c, m.CreateCondition(1), "a reset replaces the kept settings");
        c.Clear();
        Assert.IsNull(c.siftConditions);
        Assert.IsNull(c.sortCondition);
    }

    [Test]
    public void CardsByTheDefaultOrderLeaveTheInputAlone()
    {
        ArrayList input = Cards();
        Assert.AreEqual("e,d,b,c,a", Uids(sorter.SortCards(input, SortConditionManager.GetInstance().GetCondition(1))));
        Assert.AreEqual("a,b,c,d,e", Uids(input));
        Assert.AreEqual("a,b,c,d,e", Uids(sorter.SortCards(input, SortConditionManager.GetInstance().GetCondition(5))));
    }

    [TestCase(0, -1, "e,d,b,c,a")]
    [TestCase(1, -1, "d,b,e,c,a")]
    [TestCase(4, -1, "e,d,b,c,a")]
    [TestCase(0, 2, "e,b,a")]
    [TestCase(1, 2, "b,e,a")]
    public void FrontAndExcludedStates(int front, int exclude, string expected)
    {
        Assert.AreEqual(expected, Uids(sorter.SortCardsCore(Cards(), Sort(2), front, exclude)));
    }

    [Test]
    public void SiftConditionsNarrowOneAfterAnother()
    {
        SortCondition c = Sort(3);
        c.AddSiftCondition(new Condition(2, new[] { 3, 4, 5 }));
        Assert.AreEqual("e,a,b,c", Uids(sorter.SortCards(Cards(), c)));
        c.AddSiftCondition(new Condition(11, new[] { 1 }));
        Assert.AreEqual("e", Uids(sorter.SortCards(Cards(), c)), "quality 3 to 5 and at the maximum level");
        c.AddSiftCondition(new Condition(1, new int[0]));
        Assert.AreEqual("e", Uids(sorter.SortCards(Cards(), c)), "no values keep every item");
        c.AddSiftCondition(new Condition(1, new[] { 2 }));
        Assert.AreEqual("", Uids(sorter.SortCards(Cards(), c)));
    }

    [Test]
    public void LaterSortKeysAreTheMainOrder()
    {
        ArrayList input = new ArrayList
        {
            C("q3", 101, 5, 10, 0), C("q5", 103, 5, 10, 0), C("hi", 104, 9, 10, 0), C("q4", 102, 5, 10, 0),
        };
        Assert.AreEqual("q3,q4,q5,hi", Uids(sorter.SortCards(input, Sort(3, 1))));
        Assert.AreEqual("q5,q4,q3,hi", Uids(sorter.SortCards(input, Sort(1, 4))), "the last key is the main order");
        Assert.AreEqual("q3,q5,hi,q4", Uids(sorter.SortCards(input, Sort(8))), "a key cards lack keeps the order");
        Assert.AreEqual("q3,q5,hi,q4", Uids(sorter.SortCards(input, new SortCondition { sortCondition = new Condition(2, new[] { 1 }) })));
    }

    [Test]
    public void EqualItemsKeepTheirOrder()
    {
        ArrayList input = new ArrayList();
        List<string> expected = new List<string>();
        for (int i = 0; i < 40; i++)
        {
            input.Add(C("c" + i, 101 + i % 2, 5, i % 3 + 1, 0));
        }
        foreach (int power in new[] { 3, 2, 1 })
            for (int i = 0; i < 40; i++)
                if (i % 3 + 1 == power) expected.Add("c" + i);
        Assert.AreEqual(string.Join(",", expected.ToArray()), Uids(sorter.SortCards(input, Sort(6))));
    }

    [Test]
    public void GoodsAndPropsBreakTiesBySampleId()
    {
        ArrayList goods = new ArrayList { new Goods(11), new Goods(12), new Goods(13), new Goods(14) };
        System.Func<List<Goods>, string> sids = l => string.Join(",", l.ConvertAll(g => g.sid.ToString()).ToArray());
        Assert.AreEqual("14,12,11,13", sids(sorter.SortGoods(goods, Sort(7))));
        Assert.AreEqual("13,11,12,14", sids(sorter.SortGoods(goods, Sort(8))));
        SortCondition byType = Sort(8);
        byType.AddSiftCondition(new Condition(12, new[] { 2 }));
        Assert.AreEqual("12,14", sids(sorter.SortGoods(goods, byType)));
        Assert.AreEqual(4, goods.Count);

        ArrayList props = new ArrayList { new Prop(3003, 1), new Prop(3001, 1), new Prop(3002, 1) };
        List<Prop> sorted = sorter.SortProps(props, Sort(4));
        CollectionAssert.AreEqual(new[] { 3002, 3003, 3001 }, sorted.ConvertAll(p => p.sid));
    }

    [Test]
    public void StarSoulsSiftByExcludedTypeAndState()
    {
        ArrayList souls = new ArrayList
        {
            new StarSoul("s0", 801, 50, 0), new StarSoul("s1", 802, 10, 2), new StarSoul("s2", 803, 30, 1),
        };
        SortCondition c = Sort(5);
        c.AddSiftCondition(new Condition(13, new[] { 0 }));
        Assert.AreEqual("s1,s2", Uids(sorter.SortStarSouls(souls, c, -1)), "key 5 keeps the sifted order");
        c.AddSiftCondition(new Condition(9, new[] { 2 }));
        Assert.AreEqual("s1", Uids(sorter.SortStarSouls(souls, c, -1)));
        Assert.AreEqual("s0,s2", Uids(sorter.SortStarSouls(souls, Sort(2), 2)), "by EXP, without state 2");
    }

    [Test]
    public void EquipmentSiftsByExactStateAndOrdersByExp()
    {
        ArrayList equips = new ArrayList
        {
            new Equip("x", 201, 0, 3, 0), new Equip("y", 202, 5000000000L, 1, 0), new Equip("z", 203, 4000000000L, 0, 0),
        };
        SortCondition c = Sort(2);
        Assert.AreEqual("y,z,x", Uids(sorter.SortEquips(equips, c)), "64-bit EXP");
        c.AddSiftCondition(new Condition(9, new[] { 1 }));
        Assert.AreEqual("y", Uids(sorter.SortEquips(equips, c)), "state 3 is not state 1");
        c.Clear();
        c.AddSiftCondition(new Condition(4, new[] { 1 }));
        Assert.AreEqual("x,z", Uids(sorter.SortEquipsWithFront(equips, c, 0)));
    }

    [Test]
    public void GroupingTakesItemsOutOfTheGivenList()
    {
        Equip marked = new Equip("m", 201, 0, 1, 0) { priorityFlag = true };
        ArrayList equips = new ArrayList
        {
            new Equip("worn", 201, 0, 1, 0), new Equip("material", 203, 0, 0, 0), marked, new Equip("free", 202, 0, 0, 0),
        };
        Assert.AreEqual("m,free,worn,material", Uids(sorter.GroupEquips(equips, new[] { 2, 1 })));
        Assert.AreEqual("worn,material", Uids(equips));
        Assert.AreEqual("material,worn", Uids(sorter.GroupEquips(equips, new[] { 3, 7 })));

        ArrayList souls = new ArrayList { new StarSoul("t0", 801, 0, 0), new StarSoul("worn", 802, 0, 1), new StarSoul("t2", 803, 0, 2) };
        Assert.AreEqual("worn,t2,t0", Uids(sorter.GroupStarSouls(souls, new[] { 4, 1 })));
        Assert.AreEqual("t0", Uids(souls));
    }
}

[TestFixture]
public class PriceAndFilterTests
{
    [TestCase(2, 0, 100)]
    [TestCase(2, 4, 100)]
    [TestCase(2, 5, 120)]
    [TestCase(2, 20, 180)]
    [TestCase(2, 25, 180)]
    [TestCase(1, 9, 100)]
    [TestCase(0, 1, -1)]
    [TestCase(3, 1, -1)]
    public void PriceOfTheNextPurchase(int type, int n, int expected)
    {
        Assert.AreEqual(expected, PriceFormula.Compute(type, n, new[] { 100, 5, 20, 180 }));
    }

    [Test]
    public void MalformedPriceDescriptionsHaveNoPrice()
    {
        Assert.AreEqual(-1, PriceFormula.Compute(2, 3, new[] { 100, 0, 20, 180 }), "a zero period");
        Assert.AreEqual(-1, PriceFormula.Compute(2, 3, new[] { 100, 5, 20 }));
        Assert.AreEqual(-1, PriceFormula.Compute(1, 3, new int[0]));
        Assert.AreEqual(-1, PriceFormula.Compute(2, 3, null));
        Assert.AreEqual(int.MaxValue, PriceFormula.Compute(2, int.MaxValue, new[] { 1, 1, 1 << 20, int.MaxValue }), "no wrap");
    }

    [Test]
    public void FilterKeepsPassingCardsInOrder()
    {
        ConfigFixture.Reset();
        try
        {
            Write(new[] { CardRow(101, 1, F(5, 4, 25, 2)), CardRow(102, 1, F(5, 6, 25, 6)) }, null, null, null);
            Card a = new Card { sid = 101 }, b = new Card { sid = 102 };
            ArrayList items = new ArrayList { b, "not a card", a, null };
            CollectionAssert.AreEqual(new object[] { a }, CardFilter.Filter(items, CardPredicates.IsQuality4));
            CollectionAssert.AreEqual(new object[] { b }, CardFilter.Filter(items, CardPredicates.IsQuality5Or6));
            CollectionAssert.AreEqual(new object[] { b }, CardFilter.Filter(items, CardPredicates.IsCardType6));
            Assert.IsEmpty(CardFilter.Filter(new ArrayList(), CardPredicates.IsCardType2));
        }
        finally
        {
            ConfigFixture.Cleanup();
        }
    }
}
