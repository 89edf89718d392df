// The broadcast channels: capacity, the history of looping channels and its
// cursor, the tips of channel 0, channels that do not exist.
using NUnit.Framework;

[TestFixture]
public class RadioManagerTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TearDown]
    public void TearDown() { GameRandom.source = delegate(int min, int max) { return new System.Random().Next(min, max); }; }

    [Test]
    public void AFullQueueKeepsTheLastTenAndOnlyLoopingChannelsRemember()
    {
        RadioManager r = RadioManager.get_Instance();
        for (int i = 1; i <= 11; i++) r.Enqueue(1, "t" + i);
        Assert.AreEqual("t2,t3,t4,t5,t6,t7,t8,t9,t10,t11", string.Join(",", r.GetAll(1)));
        r.ClearChannel(1);
        r.EnqueueAll(1, new[] { "A", "B" });
        r.Enqueue(0, "C");
        Assert.AreEqual(new object[] { "A", "B", null, "C", null }, new object[] { r.Next(1), r.Next(1), r.Next(1), r.Next(0), r.Next(0) });
        Assert.AreEqual(new[] { "A", "B", "A", "B" }, new[] { r.NextHistory(1), r.NextHistory(1), r.NextHistory(1), r.NextHistory(1) });
        Assert.AreEqual("", r.NextHistory(0), "channel 0 keeps no history");
    }

    [Test]
    public void AFullHistoryDropsItsFirstTextAndShowsTheSameTextNext()
    {
        RadioManager r = RadioManager.get_Instance();
        for (int i = 0; i < 10; i++) r.AddHistory(2, "h" + i);
        for (int i = 0; i < 4; i++) r.NextHistory(2);
        r.AddHistory(2, "h10");
        Assert.AreEqual("h4", r.NextHistory(2), "the cursor moved back with the dropped text");
        Assert.AreEqual("h1,h2,h3,h4,h5,h6,h7,h8,h9,h10", string.Join(",", r.GetAll(2)));
    }

    [Test]
    public void TipsComeFromChannelZeroAndUnknownChannelsIgnoreTexts()
    {
        TextTableManager.GetInstance().SetText("loading_tip_07", "Rest a while.");
        TextTableManager.GetInstance().SetText("loading_tip_10", "Ten.");
        int drawn = 7;
        GameRandom.source = delegate(int min, int max) { Assert.AreEqual(new[] { 1, 11 }, new[] { min, max }); return drawn; };
        RadioManager r = RadioManager.get_Instance();
        Assert.AreEqual("Rest a while.", r.RandomTip(0));
        drawn = 10;
        Assert.AreEqual("Ten.", r.RandomTip(0));
        drawn = 3;
        Assert.AreEqual("", r.RandomTip(0), "a tip without a text");
        Assert.AreEqual("", r.RandomTip(1));
        r.Enqueue(7, "lost");
        Assert.AreEqual(new object[] { null, null, null }, new object[] { r.GetAll(7), r.Next(7), r.NextHistory(7) });
    }
}
