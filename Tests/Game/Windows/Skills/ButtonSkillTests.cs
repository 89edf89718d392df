using NUnit.Framework;

// The level a skill button shows.
[TestFixture]
public class ButtonSkillTests
{
    // A skill of level 12 whose maximum is 10 shows 10; with a card of
    // level 3 it shows the card's level and five, 8.
    [TestCase(12, 10, -1, 10)]
    [TestCase(12, 10, 3, 8)]
    [TestCase(4, 10, -1, 4)]
    [TestCase(1, 10, 9, 10)]
    public void TheLevelShownIsTheSkillsOrFiveAboveItsCardsNeverPastItsMaximum(int level, int max, int cardLevel, int shown)
    {
        Assert.AreEqual(shown, ButtonSkill.ShownLevel(level, max, cardLevel));
    }
}
