using System;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class StarSoulAndPropTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, null) }, null, null,
            new[] { StarSoulRow(801, 1, "hp,5,3#attack_pct,2,4,6"), StarSoulRow(802, 2, "0") });
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(3001, Rows.PropFields, F(1, "P", 3, "a~b", 8, 7)),
            Rows.Make(3002, Rows.PropFields, F(1, "Q", 3, "c", 8, 9, 12, 3001)),
            Rows.Make(3003, Rows.PropFields, F(1, "R", 3, "d", 8, 0)),
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(0, 0, true)]
    [TestCase(2, 0, false)]
    [TestCase(1, 3, true)]
    [TestCase(2, 3, true)]
    [TestCase(3, 3, true)]
    [TestCase(4, 3, false)]
    public void StateFlagIsEqualOrSharesABit(int state, int flag, bool expected)
    {
        Assert.AreEqual(expected, new StarSoul("u", 801, 0, state).HasStateFlag(flag));
    }

    [Test]
    public void EffectsLevelsAndPower()
    {
        StarSoul s = new StarSoul("u", 801, 100, 0);
        Assert.AreEqual(2, s.level);
        Assert.AreEqual(8, s.GetEffectValue(AttrKeys.Hp, 2));
        Assert.AreEqual(5, s.GetEffectValue(AttrKeys.Hp, 0), "levels below 1 read as 1");
        Assert.AreEqual(5, s.GetEffectValue(AttrKeys.Hp, -4));
        Assert.AreEqual(2, s.GetEffectValue(AttrKeys.AttackPercent, 2), "a per-level list");
        Assert.AreEqual(0, s.GetEffectValue(AttrKeys.Magic, 2));
        Assert.AreEqual(0, new StarSoul("v", 802, 0, 0).GetEffectValue(AttrKeys.Hp, 1), "no effects");
        Assert.AreEqual(40, s.GetPowerAtLevel(1));
        Assert.AreEqual(50, s.GetPowerAtLevel(3));
        Assert.AreEqual(s.GetLevelStartExp(), s.GetStartExpOfLevel(0));
        Assert.AreEqual(100L, s.GetLevelStartExp());
        s.AddStateFlag(2);
        s.RemoveStateFlag(1);
        Assert.AreEqual(2, s.state);
    }

    [Test]
    public void ServerRecordAndIdentity()
    {
        StarSoul s = new StarSoul();
        s.UpdateFromErlArray(1, A(N(0), S("s1"), N(801), N(300), N(3)));
        Assert.AreEqual(new object[] { "s1", 801, 300L, 3, 3 }, new object[] { s.uid, s.sid, s.exp, s.level, s.state });
        Assert.IsTrue(s.IsSameItem(new StarSoul("s1", 802, 5, 1)));
        Assert.IsFalse(s.IsSameItem(new StarSoul("s2", 801, 300, 3)));
        StarSoul cut = new StarSoul();
        Assert.Throws<ReplyFormatException>(delegate { cut.UpdateFromErlArray(0, A(S("s9"), N(801))); });
        Assert.IsNull(cut.uid, "a short record stores nothing");
    }

    [Test]
    public void ACardWearsOneStarSoulOfEachKind()
    {
        Card card = new Card { uid = "c", sid = 101 };
        StarSoul worn = new StarSoul("s1", 801, 0, 1);
        StarSoul same = new StarSoul("s2", 801, 0, 0);
        StorageManager.GetInstance().starSouls.Hold(worn);
        StorageManager.GetInstance().starSouls.Hold(same);
        card.SetStarSoul("s1", 1);
        Assert.IsFalse(same.CanBeWornBy(card, null));
        Assert.IsTrue(same.CanBeWornBy(card, worn), "replacing the only one of that kind");
        Assert.IsTrue(new StarSoul("s3", 802, 0, 0).CanBeWornBy(card, null));
    }

    [Test]
    public void PropsCapTheirCountAndReadTheirSample()
    {
        Assert.AreEqual(999999999, new Prop(5, 1000000000).count);
        Assert.AreEqual(0, PropManager.GetInstance().CreatePropBySid(3001).count, "0, not the default 1");
        Prop p = new Prop();
        p.UpdateFromErlArray(2, A(N(1), N(2), S("3001"), N(7)));
        Assert.AreEqual(new[] { 3001, 7 }, new[] { p.sid, p.count });
        Assert.Throws<ReplyFormatException>(delegate { p.UpdateFromErlArray(0, A(S("x"), S("y"))); });
        Assert.Throws<ReplyFormatException>(delegate { p.UpdateFromErlArray(0, A(N(3002), N(-2))); });
        Assert.AreEqual(new[] { 3001, 7 }, new[] { p.sid, p.count }, "a record that does not read changes nothing");
        Assert.AreEqual("a\nb", Prop.GetDescriptionBySid(3001));
        Prop q = PropManager.GetInstance().CreatePropBySidCount(3002, 4);
        Assert.IsTrue(q.HasLinkedProp());
        Assert.IsTrue(q.IsSameItem(new Prop(3002, 1)), "props of one sample are one item");
        Assert.IsFalse(q.IsSameItem(new Prop(3001, 4)));
    }

    [TestCase(3001, true, true)]
    [TestCase(3002, true, false)]
    [TestCase(3003, false, false)]
    public void SpecialAndExchangeTypes(int sid, bool special, bool exchange)
    {
        Prop p = new Prop(sid, 1);
        Assert.AreEqual(new[] { special, exchange }, new[] { p.IsSpecialType(), p.IsExchangeType() });
    }
}
