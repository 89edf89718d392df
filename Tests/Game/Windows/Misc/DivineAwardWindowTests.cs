using NUnit.Framework;

// The divine award window: a draw of nothing closes it, a draw shows the
// counter with its gain and the award record's goods.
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
    public void ADrawShowsTheCounterItsGainAndTheRecordsGoods()
    {
        DivineAwardWindow w = TestWorld.OpenPopup<DivineAwardWindow>();
        w.countLabel = new UITextLabel();
        w.Init(3, 1);
        Assert.IsFalse(w.closeRequested);
        StringAssert.Contains("3", w.countLabel.text);
        StringAssert.Contains("+1", w.countLabel.text);
        PrizeSample[] goods = DivineAwardWindow.Prizes();
        Assert.AreEqual(new[] { 1, 500, 2, 5 }, new[] { goods[0].type, goods[0].num, goods[1].type, goods[1].num });
    }

    [Test]
    public void ATableWithoutTheRecordShowsNoGoods()
    {
        ConfigFixture.Write(AwardTextSampleManager.TableName, "1|1,0,500");
        Assert.IsEmpty(DivineAwardWindow.Prizes());
    }
}
