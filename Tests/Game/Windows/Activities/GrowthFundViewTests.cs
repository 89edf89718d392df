using NUnit.Framework;

// The growth fund page's rules: which page a request shows, why an option
// may not be bought, and that an options reply that does not read keeps
// what the fund record held.
[TestFixture]
public class GrowthFundViewTests
{
    [TestCase(5, 2, 1)]
    [TestCase(-1, 2, 0)]
    [TestCase(1, 2, 1)]
    [TestCase(0, 0, 0)]
    public void APageOutsideTheRangeShowsTheNearestOne(int asked, int count, int shown)
    {
        Assert.AreEqual(shown, GrowthFundView.ClampPage(asked, count));
    }

    // Price 500, VIP 2, level 10, a further requirement of 30.
    [TestCase(10, 2, 500, 30, GrowthFundOption.Allowed)]
    [TestCase(9, 9, 9999, 99, GrowthFundOption.LevelTooLow)]
    [TestCase(10, 1, 9999, 99, GrowthFundOption.VipTooLow)]
    [TestCase(10, 2, 499, 99, GrowthFundOption.GemsTooFew)]
    [TestCase(10, 2, 500, 29, GrowthFundOption.ValueTooLow)]
    public void TheBuyCheckNamesTheFirstMissingRequirement(int level, int vip, int gems, int value, int expected)
    {
        GrowthFundOption o = new GrowthFundOption { price = 500, vipLevel = 2, playerLevel = 10, fourthRequirement = 30 };
        Assert.AreEqual(expected, o.CheckBuy(level, vip, gems, value));
    }

    [Test]
    public void ARequirementOfZeroOrLessIsNone()
    {
        foreach (int none in new[] { 0, -5 })
            Assert.AreEqual(GrowthFundOption.Allowed, new GrowthFundOption { fourthRequirement = none }.CheckBuy(0, 0, 0, -100));
    }

    private static ErlTerm T(params ErlTerm[] e) { return new ErlArray(e); }
    private static ErlTerm I(int v) { return new ErlInt(v); }

    private static ErlTerm Option(int id, int price, params ErlTerm[] awards)
    {
        return T(I(id), I(price), I(0), I(1), I(0), new ErlList(awards));
    }

    [Test]
    public void AReplyThatDoesNotReadKeepsTheRecord()
    {
        GrowthFundRecord r = new GrowthFundRecord { sid = 1 };
        r.ReadOptions(T(I(100), I(0), I(5), new ErlList(new[] { Option(1, 500, T(I(11), I(10), I(1), new ErlList(new ErlTerm[0]))) })));
        Assert.AreEqual(1, r.options.Length);
        Assert.IsTrue(r.options[0].awards[0].claimable);
        ErlTerm[] bad =
        {
            T(I(200), I(0)),                                                   // cut short
            T(I(200), I(0), I(5), new ErlList(new[] { T(I(2), I(300)) })),     // a cut option
            T(I(200), I(9), I(5), new ErlList(new[] { Option(2, 300) })),      // bought an option not on offer
            T(I(200), I(0), I(5), new ErlList(new[] { T(I(2), I(300), I(0), I(1), I(0), I(7)) })), // awards not a list
        };
        foreach (ErlTerm reply in bad)
        {
            Assert.Throws<ReplyFormatException>(() => r.ReadOptions(reply));
            Assert.AreEqual(100, r.deadline);
            Assert.AreEqual(1, r.options.Length);
            Assert.AreEqual(500, r.options[0].price);
            Assert.IsFalse(r.IsBought);
        }
    }

    [Test]
    public void ABoughtOptionGivesTheAwardsAndAClaimMarksOneStep()
    {
        GrowthFundRecord r = new GrowthFundRecord { sid = 1 };
        ErlTerm none = new ErlList(new ErlTerm[0]);
        r.ReadOptions(T(I(100), I(1), I(0), new ErlList(new[] { Option(1, 500, T(I(11), I(10), I(1), none), T(I(12), I(20), I(1), none)) })));
        Assert.IsTrue(r.IsBought);
        r.MarkClaimed(12);
        Assert.IsTrue(r.Awards[0].claimable);
        Assert.IsFalse(r.Awards[1].claimable);
        Assert.IsTrue(r.Awards[1].claimed);
    }
}
