// An opponent's row of the auditions: what it shows of his record. Its two
// marks are seen in the auditions' hosted run.
using NUnit.Framework;

[TestFixture]
public class ArenaPlayerInfoItemTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static ArenaPlayerInfoItem Item()
    {
        return new ArenaPlayerInfoItem
        {
            nameLabel = new UITextLabel(), levelLabel = new UITextLabel(), secondLabel = new UITextLabel(), scoreLabel = new UITextLabel(),
        };
    }

    // A player shows his name, levels and score; a filler, who has no name
    // or levels, its place.
    [TestCase("Bea", 1, 31, 4, 220, false, "Bea", "Lv.31", "VIP 4")]
    [TestCase("", 3, 0, 0, 800, true, "#3", "Lv.0", "VIP 0")]
    public void ARowShowsTheOpponentsNameLevelsAndScore(string name, int slot, int level, int vip, int score, bool beaten,
                                                                     string shownName, string shownLevel, string shownVip)
    {
        ArenaPlayerInfoItem item = Item();
        item.Show(new ArenaFighterInfo { secondText = name, slot = slot, level = level, vipLevel = vip, value6 = score, flag = beaten });
        Assert.AreEqual(new object[] { shownName, shownLevel, shownVip, score.ToString() },
            new object[] { item.nameLabel.text, item.levelLabel.text, item.secondLabel.text, item.scoreLabel.text });
    }
}
