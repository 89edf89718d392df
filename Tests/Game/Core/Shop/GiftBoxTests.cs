using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GiftBoxTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GiftBoxSampleManager.TableName, string.Join("\n", new[]
        {
            "1|Four|2|501|0|1,0,10#1,0,20#1,0,30#1,0,40|0||four",
            "2|Five|2|502|30|1,0,10#1,0,20#1,0,30#1,0,40#3,71001,5|0||five",
            "3|Random|3|503|0||3,71001,1#1,0,5|x|random",
            "4|Both|3|504|0|1,0,1|1,0,2|x|both",
            "5|Empty|1|505|0|0|0|x|nothing",
            "6|Short|1|506|0|0|0|x",
        }));
        GameUtil.SetServerTime((long)Now * 1000 + 1500, 0);
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(GiftBoxButton.DaysTextKey, "%1 d");
        texts.SetText(GiftBoxButton.HoursTextKey, "%1 h");
        texts.SetText(GiftBoxButton.MinutesTextKey, "%1 min");
        texts.SetText(GiftBoxButton.SecondsTextKey, "%1 s");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static GiftBox Box(int sid, int start, int end)
    {
        GiftBox b = new GiftBox();
        b.UpdateFromErlArray(0, A(S("u" + sid), N(sid), A(N(0), new ErlInt(start), new ErlInt(end))));
        return b;
    }

    [Test]
    public void SamplesReadTheirAwardListsAndAShortRowIsAClearError()
    {
        GiftBoxSampleManager t = GiftBoxSampleManager.GetInstance();
        GiftBoxSample five = t.GetSample(2);
        Assert.AreEqual(new object[] { "Five", 2, "502", 30, 5, false }, new object[] { five.name, five.quality, five.iconId, five.openCost, five.fixedAwards.Length, five.HasRandomAwards() });
        Assert.AreEqual(new[] { 3, 71001, 5 }, new[] { five.fixedAwards[4].type, five.fixedAwards[4].sid, five.fixedAwards[4].num });
        Assert.IsFalse(t.GetSample(3).HasFixedAwards(), "an empty field holds no awards");
        Assert.IsFalse(t.GetSample(5).HasFixedAwards() || t.GetSample(5).HasRandomAwards(), "\"0\" holds no awards");
        ConfigException e = Assert.Throws<ConfigException>(delegate { t.GetSample(6); });
        StringAssert.Contains("row 6", e.Message);
    }

    [TestCase(Now, Now + 10, 30, GiftBox.Openable)]
    [TestCase(Now + 1, Now + 10, 0, GiftBox.NotYet)]
    [TestCase(Now - 10, Now, 0, GiftBox.Over)]
    [TestCase(Now - 10, Now + 10, 29, GiftBox.TooPoor)]
    [TestCase(Now - 10, Now + 10, 30, GiftBox.Openable)]
    public void TheOpeningPeriodIsHalfOpen(int start, int end, int gems, int state)
    {
        PlayerManager.GetInstance().player.currency2 = gems;
        Assert.AreEqual(state, Box(2, start, end).CanOpen(PlayerManager.GetInstance().player));
    }

    [Test]
    public void RecordsWithoutTheirPeriodAreRefused()
    {
        foreach (ErlArray bad in new[] { A(S("u"), N(1)), A(S("u"), N(1), N(5)), A(S("u"), N(1), A(N(0), N(1))) })
            Assert.Throws<ReplyFormatException>(delegate { new GiftBox().UpdateFromErlArray(0, bad); });
        GiftBoxStorage storage = new GiftBoxStorage();
        Assert.Throws<ReplyFormatException>(delegate { storage.Parse(A(N(10), L(A(S("g"), N(501))))); });
        storage.Parse(A(N(10), L(A(S("g"), N(501), A(N(0), new ErlInt(Now), new ErlInt(Now + 5))))));
        Assert.AreEqual(new object[] { "g", 501, Now + 5, 1 }, new object[] { storage.items[0].uid, storage.items[0].sid, storage.items[0].openEnd, storage.items[0].count });
        Assert.IsTrue(storage.items[0].IsSameItem(Box(1, 0, 0)) == false && storage.items[0].IsSameItem(new GiftBox { uid = "g" }));
    }

    [TestCase(90000, "1 d")]
    [TestCase(3599, "59 min")]
    [TestCase(3600, "1 h")]
    [TestCase(59, "59 s")]
    public void DurationsNameTheirLargestUnit(int seconds, string text)
    {
        Assert.AreEqual(text, GiftBoxButton.FormatDuration(seconds));
    }

    [TestCase(0, 100)]
    [TestCase(4, 100)]
    [TestCase(5, 190)]
    [TestCase(12, 280)]
    [TestCase(40, 280)]
    public void GridsGrowARowPerFourAwardsUpToTheirRows(int awards, int height)
    {
        Assert.AreEqual(height, GiftBoxWindowBase.GridHeight(100, awards));
    }

    [Test]
    public void ABoxOpensTheWindowOfItsAwardListsAndOnlyInItsPeriod()
    {
        GiftBoxButton button = new GiftBoxButton();
        foreach (KeyValuePair<int, Type> c in new Dictionary<int, Type>
        {
            { 1, typeof(GiftBoxViewWindow) }, { 3, typeof(GiftBoxRandomWindow) }, { 4, typeof(GiftBoxRandomViewWindow) },
        })
        {
            button.box = Box(c.Key, Now - 5, Now);
            button.OpenBoxWindow();
            WindowBase last = TestWorld.Loader.made[TestWorld.Loader.made.Count - 1];
            Assert.AreEqual(c.Value, last.GetType(), "box " + c.Key + " at its end second still opens");
            Assert.AreEqual(button.box, ((GiftBoxWindowBase)last).box);
        }
        int opened = TestWorld.Loader.made.Count;
        button.box = Box(5, Now - 5, Now + 5);
        button.OpenBoxWindow();
        button.box = Box(1, Now + 1, Now + 5);
        button.OpenBoxWindow();
        button.box = Box(1, Now - 5, Now - 1);
        button.OpenBoxWindow();
        Assert.AreEqual(opened, TestWorld.Loader.made.Count, "no awards, not yet, over: no window");
    }
}
