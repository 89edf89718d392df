// The beast windows' rules: which chains a view lists, the page arrows,
// sound and centring, the buttons a page offers, the costs' check and the
// collection's stage texts and bonus.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class BeastWindowRulesTests
{
    private static BeastEvolve Chain(string row) { return new BeastEvolve(row); }

    [TestCase(2, 1)]
    [TestCase(5, 1)]
    [TestCase(3, 2)]
    [TestCase(4, 2)]
    [TestCase(6, 2)]
    public void TheChoicesListOnlyChainsWithAnOwnedStage(int view, int listed)
    {
        BeastEvolve owned = Chain("201,301|202,302"), other = Chain("211,311|212,312");
        List<BeastEvolve> got = BeastAttrWindow.ChainsFor(view, new[] { owned, other }, e => e == owned);
        Assert.AreEqual(listed, got.Count);
    }

    [Test]
    public void AChoiceWithoutOwnedBeastsHasNoPages()
    {
        Assert.IsEmpty(BeastAttrWindow.ChainsFor(2, new[] { Chain("201,301") }, e => false));
    }

    [TestCase(0, 1, false, false)]
    [TestCase(0, 3, false, true)]
    [TestCase(1, 3, true, true)]
    [TestCase(2, 3, true, false)]
    public void TheArrowsShowWhereThereIsAPageToTurnTo(int index, int count, bool left, bool right)
    {
        Assert.AreEqual(new[] { left, right }, new[] { BeastAttrWindow.ShowsLeftArrow(index, count), BeastAttrWindow.ShowsRightArrow(index, count) });
    }

    [TestCase(0, false)]
    [TestCase(1, false)]
    [TestCase(2, true)]
    [TestCase(7, true)]
    public void OnlyTheThirdSelectionAndLaterSound(int before, bool sounds)
    {
        Assert.AreEqual(sounds, BeastAttrWindow.PageSounds(before));
    }

    // Index is page − 1: pages 3 to 10 are centred on, page 1, 2 and 11 not.
    [TestCase(0, false)]
    [TestCase(1, false)]
    [TestCase(2, true)]
    [TestCase(9, true)]
    [TestCase(10, false)]
    public void PagesThreeToTenAreCentredOn(int index, bool centred)
    {
        Assert.AreEqual(centred, BeastAttrWindow.CentresOn(index, 20));
    }

    [Test]
    public void APlayerBelowLevelTwentyCannotEvolveAndChoosesAlone()
    {
        BeastAttrWindow.ButtonLayout l = BeastAttrWindow.LayoutFor(true, 19, false, true, false, false);
        Assert.AreEqual(new object[] { false, true, BeastAttrWindow.ChooseKey }, new object[] { l.action, l.choose, l.chooseKey });
    }

    [TestCase(false, 30, false, true, BeastAttrWindow.SummonName)]
    [TestCase(true, 20, false, true, BeastAttrWindow.EvolveName)]
    [TestCase(true, 20, true, false, null)]
    public void ThePagesActionIsTheSummonOrTheEvolution(bool owned, int level, bool lastStage, bool action, string name)
    {
        BeastAttrWindow.ButtonLayout l = BeastAttrWindow.LayoutFor(owned, level, lastStage, false, false, false);
        Assert.AreEqual(new object[] { action, name, false }, new object[] { l.action, l.actionName, l.choose });
    }

    [Test]
    public void TheTeamsOwnBeastIsNotOfferedAgainAndAnotherIsReplaced()
    {
        Assert.IsFalse(BeastAttrWindow.LayoutFor(true, 30, false, true, true, false).choose);
        Assert.AreEqual(BeastAttrWindow.ReplaceKey, BeastAttrWindow.LayoutFor(true, 30, false, true, false, true).chooseKey);
    }

    // The roll of the combat power: at least a step of one, a twentieth of
    // the way otherwise.
    [TestCase(19, 0, 1)]
    [TestCase(400, 0, 20)]
    public void ThePowerRollsATwentiethAFrame(int target, int shown, int step)
    {
        Assert.AreEqual(step, CardBookWindow.PowerStep(target, shown));
    }

    private static ExchangeCost Cost(int type, int sid, int num) { return new ExchangeCost { type = type, sid = sid, num = num }; }

    private static BeastCosts.Held Holds(long gold, int props)
    {
        return new BeastCosts.Held { gold = gold, gems = 0, prop = sid => props, equips = sid => 0, cards = sid => 0 };
    }

    [TestCase(100, 5, true)]
    [TestCase(99, 5, false)]
    [TestCase(100, 4, false)]
    [TestCase(100, 0, false)]
    public void TheCostsArePaidOnlyInFull(long gold, int props, bool paid)
    {
        ExchangeCost[] costs = { Cost(1, 0, 100), Cost(3, 71150, 5) };
        Assert.AreEqual(paid, BeastCosts.FirstShort(costs, Holds(gold, props)) == null);
    }

    [Test]
    public void AMissingPropFailsAtOnceEvenForNone()
    {
        ExchangeCost prop = Cost(3, 71150, 0);
        Assert.AreSame(prop, BeastCosts.FirstShort(new[] { prop }, Holds(0, 0)));
    }

    [Test]
    public void TheFirstShortEntryIsNamed()
    {
        ExchangeCost gold = Cost(1, 0, 100), prop = Cost(3, 71150, 5);
        Assert.AreSame(gold, BeastCosts.FirstShort(new[] { gold, prop }, Holds(0, 0)));
    }

    [TestCase(false, 1, 3, "Not owned")]
    [TestCase(true, 1, 3, "Stage 1/3")]
    [TestCase(true, 3, 3, "Top stage")]
    public void TheCollectionShowsEachChainsStage(bool owned, int stage, int stages, string text)
    {
        Assert.AreEqual(text, BeastCollectionWindow.StageText(owned, stage, stages, "Stage %1", "Top stage", "Not owned"));
    }

    // The evolutions to make are the stages after each chain's first.
    [TestCase(new[] { "201|202|203" }, 2)]
    [TestCase(new[] { "201|202|203", "301|302|303|304|305" }, 6)]
    [TestCase(new[] { "401" }, 0)]
    [TestCase(new string[0], 0)]
    public void TheCollectionCountsTheEvolutionsItsChainsHold(string[] rows, int evolutions)
    {
        List<BeastEvolve> chains = new List<BeastEvolve>();
        foreach (string row in rows) chains.Add(new BeastEvolve(row));
        Assert.AreEqual(evolutions, BeastCollectionWindow.PossibleEvolutions(chains));
    }

    [Test]
    public void TheTotalBonusAddsTheTwoTruncatedProducts()
    {
        Assert.AreEqual(3 + 4, BeastCollectionWindow.TotalBonus(3, 2, 1.1f, 2.4f));
    }
}
