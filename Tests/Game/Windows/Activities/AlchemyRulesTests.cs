using NUnit.Framework;

// The alchemy page's price and gold rules: the price rises by 2 gems every
// second use, the VIP discount comes off every use by itself, and the gold
// of a use grows with the uses made and the player's level.
[TestFixture]
public class AlchemyRulesTests
{
    [TestCase(0, 1, 0, 0)]
    [TestCase(2, 1, 0, 2)]
    [TestCase(3, 1, 0, 2)]
    [TestCase(4, 1, 0, 4)]
    // With a discount of 3 the first four uses are free and the fifth costs 1.
    [TestCase(3, 1, 3, 0)]
    [TestCase(4, 1, 3, 1)]
    // Ten uses from none: 0+0+0+0+1+1+3+3+5+5, each term clamped by itself.
    [TestCase(0, 10, 3, 18)]
    [TestCase(1, 10, 0, 50)]
    [TestCase(5, 0, 0, 0)]
    public void PriceOfUses(int uses, int count, int discount, int expected)
    {
        Assert.AreEqual(expected, AlchemyView.PriceOf(uses, count, discount));
    }

    [TestCase(3, 40, 13500)]
    [TestCase(0, 1, 10050)]
    public void GoldPerUse(int uses, int level, int expected)
    {
        Assert.AreEqual(expected, AlchemyView.GoldPerUse(uses, level));
    }

    // A batch's use i yields the gold after the uses made before it and the
    // batch's earlier ones, times its multiplier: at level 10 with none made,
    // use 0 gives 10,500 at x1 and 21,000 at x2; with four made at level 40,
    // use 1 gives 14,500 at x2.
    [TestCase(0, 10, 0, 1, 10500)]
    [TestCase(0, 10, 0, 2, 21000)]
    [TestCase(4, 40, 1, 2, 29000)]
    public void ABatchsUseGainsItsYieldTimesItsMultiplier(int made, int level, int use, int multiplier, long expected)
    {
        TestWorld.Reset();
        PlayerManager.GetInstance().player.level = level;
        NoticeManager.GetInstance().SetAlchemyCount(made);
        Assert.AreEqual(expected, AlchemyContentAddWindow.GainOf(use, multiplier));
    }

    [Test]
    public void OnlyTheFiveMultipliersHaveAResult()
    {
        foreach (int m in new[] { 1, 2, 3, 5, 8 }) Assert.GreaterOrEqual(AlchemyView.MultiplierIndex(m), 0, m.ToString());
        foreach (int m in new[] { 0, 4, 6, 7, 9, -1 }) Assert.AreEqual(-1, AlchemyView.MultiplierIndex(m), m.ToString());
    }

    [Test]
    public void BelowVipOneThereIsNoDiscount()
    {
        Assert.AreEqual(0, AlchemyView.GetVipDiscount(0));
        Assert.AreEqual(0, AlchemyView.GetVipDiscount(-2));
    }
}

// The alchemy reply: one multiplier per use, each an integer the page can
// show. A reply holding anything else is unreadable and counts nothing.
[TestFixture]
public class AlchemyReplyTests
{
    private static int[] Read(ErlTerm value)
    {
        int[] got = null;
        AlchemyPort port = new AlchemyPort();
        PortSession.SetField(port, "callback", (System.Action<int[]>)delegate(int[] r) { got = r; });
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, value));
        return got;
    }

    [Test]
    public void EveryResultIsAMultiplierOrTheReplyIsRefused()
    {
        CollectionAssert.AreEqual(new[] { 2, 8 }, Read(ModelWorld.L(ModelWorld.N(2), ModelWorld.N(8))));
        CollectionAssert.AreEqual(new[] { 1, 5 }, Read(ModelWorld.S("\u0001\u0005")), "small numbers as a byte string");
        ErlTerm[] refused =
        {
            ModelWorld.L(ModelWorld.N(2), ModelWorld.S("x")),
            ModelWorld.L(new ErlAtom("double")),
            ModelWorld.L(ModelWorld.N(4)),
            ModelWorld.S("\u0002\u0004"),
            ModelWorld.L(ModelWorld.N(-1)),
        };
        foreach (ErlTerm value in refused)
            Assert.Throws<ReplyFormatException>(delegate { Read(value); }, value.ToString());
    }
}
