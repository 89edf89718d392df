using NUnit.Framework;

// The skill information's cap: five levels above the card at most, the
// skill's own maximum without a card.
[TestFixture]
public class SkillInfoWindowTests
{
    private static Card OfLevel(int level)
    {
        return new Card { uid = "c", level = level };
    }

    [TestCase(30, 10, 15, TestName = "ALevel10CardCapsAMaximum30SkillAt15")]
    [TestCase(8, 10, 8, TestName = "ASkillsOwnMaximumBelowTheCardsLimitStands")]
    [TestCase(30, 25, 30, TestName = "ACardOfLevel25LeavesTheMaximum30")]
    public void TheCapIsFiveLevelsAboveTheCard(int maxLevel, int cardLevel, int cap)
    {
        Assert.AreEqual(cap, SkillInfoWindow.CapOf(maxLevel, OfLevel(cardLevel)));
    }

    [Test]
    public void WithoutACardTheCapIsTheSkillsMaximum()
    {
        Assert.AreEqual(30, SkillInfoWindow.CapOf(30, null));
    }
}
