using NUnit.Framework;

// The divine award window: a draw of nothing closes it, a draw shows the
// player's counter with its gain and the award record's goods; the draw
// window's picture changes every two days of a twelve-day cycle.
[TestFixture]
public class DivineAwardWindowTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(AwardTextSampleManager.TableName, DivineAwardWindow.AwardRecord + "|1,0,500#2,0,5");
        RecordingMaskWindow.Install();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void ADrawOfNothingClosesTheWindowAtOnce()
    {
        DivineAwardWindow w = TestWorld.OpenPopup<DivineAwardWindow>();
        w.countLabel = new UITextLabel();
        w.Init(0, 4);
        Assert.IsTrue(w.closeRequested);
        Assert.AreEqual("", w.countLabel.text ?? "", "nothing is shown");
    }

    [Test]
    public void ADrawShowsThePlayersCounterItsGainAndTheRecordsGoods()
    {
        Player player = PlayerManager.GetInstance().player;
        player.divineCount = 7;
        player.divineMark = true;
        TextTableManager.GetInstance().SetText(DivineAwardWindow.CountLineKey, "%1 held, %2 from this prayer");
        DivineAwardWindow w = TestWorld.OpenPopup<DivineAwardWindow>();
        w.countLabel = new UITextLabel();
        w.Init(3, 1);
        Assert.IsFalse(w.closeRequested);
        Assert.IsFalse(player.divineMark, "the award clears the player's mark");
        // Each figure says what it counts.
        Assert.AreEqual("7 held, +1 from this prayer", System.Text.RegularExpressions.Regex.Replace(w.countLabel.text, "\\[[^\\]]*\\]", ""));
        PrizeSample[] goods = DivineAwardWindow.Prizes();
        Assert.AreEqual(new[] { 1, 500, 2, 5 }, new[] { goods[0].type, goods[0].num, goods[1].type, goods[1].num });
    }

    [Test]
    public void ATableWithoutTheRecordShowsNoGoods()
    {
        ConfigFixture.Write(AwardTextSampleManager.TableName, "1|1,0,500");
        Assert.IsEmpty(DivineAwardWindow.Prizes());
    }

    [Test]
    public void EachPictureStaysTwoDaysOfTheTwelveDayCycle()
    {
        // A day whose number is a multiple of twelve begins the cycle.
        long start = TimeKit.ToSeconds(new System.DateTime(2026, 1, 1));
        while (TimeKit.FromSecondsToMinute(start).Ticks / System.TimeSpan.TicksPerDay % 12 != 0) start += 86400;
        int[][] cases = { new[] { 0, 0 }, new[] { 1, 0 }, new[] { 2, 1 }, new[] { 9, 4 }, new[] { 10, 5 }, new[] { 11, 5 }, new[] { 12, 0 } };
        foreach (int[] c in cases)
        {
            Assert.AreEqual(c[1], DivineDrawWindow.PictureIndex(start + c[0] * 86400L), "day " + c[0] + "'s first second");
            Assert.AreEqual(c[1], DivineDrawWindow.PictureIndex(start + c[0] * 86400L + 86399), "day " + c[0] + "'s last second");
        }
    }
}
