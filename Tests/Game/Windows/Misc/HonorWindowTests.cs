using System.Collections.Generic;
using NUnit.Framework;

// The honour window: when the rise is open (points against the level's
// cost), the top level's next values and its refusal, and a rise over the
// server that fills the window with the new level.
[TestFixture]
public class HonorWindowTests
{
    private const string MaxText = "MAX";
    private const string TooFewText = "too few";

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(HonorLevelManager.TableName,
            "1|Squire|1|1|-|100|a,10,0#b,20,0#c,30,0#d,40,0#e,50,0\n" +
            "2|Knight|2|2|-|0|a,15,0#b,25,0#c,35,0#d,45,0#e,55,0");
        RecordingMaskWindow.Install();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static HonorWindow Open(int level, int points)
    {
        TextTableManager.GetInstance().SetText(HonorWindow.MaxLevelTextKey, MaxText);
        TextTableManager.GetInstance().SetText(HonorWindow.TooFewPointsTextKey, TooFewText);
        Player me = PlayerManager.GetInstance().player;
        me.honorLevel = level;
        me.honorPoints = points;
        HonorWindow w = TestWorld.Open<HonorWindow>();
        w.nameLabel = new UITextLabel();
        w.pointsLabel = new UITextLabel();
        w.costLabel = new UITextLabel();
        List<UITextLabel> next = new List<UITextLabel>();
        for (int k = 0; k < HonorWindow.BonusCount; k++) next.Add(new UITextLabel());
        w.nextValueLabels = next.ToArray();
        w.ShowLevel();
        w.OnBegin();
        return w;
    }

    // Points against the first level's cost of 100: equal points open it.
    [TestCase(150, true)]
    [TestCase(100, true, TestName = "PointsEqualToTheCostOpenTheRise")]
    [TestCase(99, false)]
    public void TheRiseIsOpenWhenThePointsPayTheCost(int points, bool open)
    {
        HonorWindow w = Open(1, points);
        Assert.AreEqual(open, w.CanRise());
        Assert.AreEqual("Squire", w.nameLabel.text);
        Assert.AreEqual(points.ToString(), w.pointsLabel.text);
        StringAssert.Contains("100", w.costLabel.text);
        Assert.AreEqual(open, w.costLabel.text == "100", "a cost the player cannot pay is marked");
        if (open) return;
        w.ButtonClicked(HonorWindow.RiseName);
        CollectionAssert.AreEqual(new[] { "HonorWindow", TooFewText }, PortSession.Windows(), "too few points: a message, no request");
        Assert.IsFalse(TestWorld.Mask.locked, "the screen is not locked for a request");
    }

    [Test]
    public void TheTopLevelShowsTheMaximumAndRefusesTheRise()
    {
        HonorWindow w = Open(2, 500);
        Assert.IsNull(w.nextLevel);
        foreach (UITextLabel l in w.nextValueLabels) Assert.AreEqual(MaxText, l.text);
        w.ButtonClicked(HonorWindow.RiseName);
        CollectionAssert.AreEqual(new[] { "HonorWindow", MaxText }, PortSession.Windows(), "the top level: a message, no request");
        Assert.IsFalse(TestWorld.Mask.locked, "the screen is not locked for a request");
    }

    [Test]
    public void ARiseOverTheServerShowsTheNextLevel()
    {
        string steps =
            "{request, 'HonorCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}, {'ValueKey', 100}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            HonorWindow w = Open(1, 100);
            w.ButtonClicked(HonorWindow.RiseName);
            Assert.IsTrue(net.PumpUntil(delegate { return w.nameLabel.text == "Knight"; }), "the rise's reply");
            Player me = PlayerManager.GetInstance().player;
            Assert.AreEqual(new[] { 2, 0 }, new[] { me.honorLevel, me.honorPoints });
            Assert.AreEqual("0", w.pointsLabel.text);
            foreach (UITextLabel l in w.nextValueLabels) Assert.AreEqual(MaxText, l.text, "the final rise leaves the maximum shown");
        });
    }
}
