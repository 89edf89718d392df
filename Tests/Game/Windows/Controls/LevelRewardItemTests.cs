// The level-up reward row: the progress it hands its bar from the last
// claimed level, the reached mark at and above the row's level, and the
// reward's name by its type.
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class LevelRewardItemTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelupRewardManager.TableName, "1|a|10|1,0,5\n2|b|20|1,0,5");
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(3001, Rows.PropFields, F(1, "Lantern", 3, "Lights the way", 4, 3)));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // last claimed id, player level, row level: the progress handed on and
    // whether the reached mark shows.
    [TestCase(0, 15, 20, 15 * 0.84f, 20, false, TestName = "nothing claimed yet: the player's level scaled, over the row's level")]
    [TestCase(1, 15, 20, 5 * 0.84f, 10, false, TestName = "from the last claimed level, 10")]
    [TestCase(1, 20, 20, 10 * 0.84f, 10, true, TestName = "a row at exactly the player's level is reached")]
    [TestCase(2, 25, 20, 5 * 0.84f, 0, true, TestName = "a row at the last claimed level spans nothing")]
    public void TheRowsProgressAndMark(int lastId, int playerLevel, int level, float done, int span, bool reached)
    {
        LevelupClaimManager.GetInstance().lastClaimedId = lastId;
        PlayerManager.GetInstance().player.level = playerLevel;
        LevelRewardItem row = new LevelRewardItem { rewardIcon = new GoodsIconButton(), progressElement = new LevelRewardProgress() };
        row.Init(level, PrizeSample.ConstructFromValues(3, 3001, 1));
        Assert.AreEqual(done, row.progressElement.done, 1e-4);
        Assert.AreEqual(span, row.progressElement.span);
        Assert.AreEqual(reached, row.rewardIcon.markVisible);
        Assert.AreEqual(GoodsIconButton.Content.Prop, row.rewardIcon.Shown());
    }

    [TestCase(0.5f, 10, 0.05f)]
    [TestCase(12f, 10, 1f)]
    [TestCase(-3f, 10, 0f)]
    [TestCase(4f, 0, 1f)]
    public void TheBarFillsByTheRatioWithinItsEnds(float reached, int levels, float fill)
    {
        Assert.AreEqual(fill, LevelRewardProgress.Fill(reached, levels), 1e-4);
    }

    [Test]
    public void AnUnknownTypeShowsNothingAndNamesNothing()
    {
        Assert.AreEqual("Lantern", LevelRewardItem.NameOf(PrizeSample.ConstructFromValues(3, 3001, 1)));
        Assert.IsNull(LevelRewardItem.NameOf(PrizeSample.ConstructFromValues(9, 3001, 1)));
        LevelRewardItem row = new LevelRewardItem { rewardIcon = new GoodsIconButton() };
        row.Init(5, PrizeSample.ConstructFromValues(9, 3001, 1));
        Assert.AreEqual(GoodsIconButton.Content.None, row.rewardIcon.Shown());
    }
}
