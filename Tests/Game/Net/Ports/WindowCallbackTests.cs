using System;
using NUnit.Framework;

[TestFixture]
public class WindowCallbackTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private sealed class ReturnPort : IWindowReturnPort
    {
        public WindowBase ReturnWindow { get; set; }
        public Action ReturnCallback { get; set; }
    }

    [TestCase("0", "1")]
    [TestCase("3599", "1")]
    [TestCase("3600", "2")]
    [TestCase("7300", "3")]
    public void WaitingTimeShowsWholeHoursRoundedUpByOne(string seconds, string hours)
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.WaitHoursTextId, "wait %1");
        MessageWindow w = WindowManager.get_Instance().OpenWindow<MessageWindow>(MessageBoxCallback.ForWaitingTime(seconds).Apply);
        Assert.AreEqual(new object[] { "wait " + hours, 1 }, new object[] { w.text, w.buttons });
    }

    [Test]
    public void ReturnCallbackRunsOnceAndOnlyAfterAnAnimatedClose()
    {
        int calls = 0;
        WindowBase kept = new WindowBase();
        WindowBase closed = new WindowBase();
        ReturnPort port = new ReturnPort { ReturnWindow = kept, ReturnCallback = delegate { calls++; } };
        new WindowReturnCallback(closed, port).Register();
        foreach (Action a in closed.closeCallbacks) a();
        Assert.AreEqual(new[] { 1, 0 }, new[] { kept.showCount, calls });
        Assert.IsNotNull(port.ReturnCallback, "kept while the flag is clear");
        closed.closedByAnimation = true;
        foreach (Action a in closed.closeCallbacks) a();
        foreach (Action a in closed.closeCallbacks) a();
        Assert.AreEqual(new[] { 3, 1 }, new[] { kept.showCount, calls });
    }

    [Test]
    public void ReshowSkipsADestroyedWindowAndBoxesCarryTheServerText()
    {
        WindowBase w = new WindowBase();
        new WindowReshowCallback(w).Apply();
        w.destroyed = true;
        new WindowReshowCallback(w).Apply();
        Assert.AreEqual(1, w.showCount);

        MessageWindow box = WindowManager.get_Instance().OpenWindow<MessageWindow>(MessageBoxCallback.ForTerm(new ErlAtom("no_gold")).Apply);
        Assert.AreEqual("no_gold", box.text);
        MessageLineWindow line = WindowManager.get_Instance().OpenWindow<MessageLineWindow>(
            new PrefixedLineCallback(PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlString("x"))).Apply);
        new MessageLineCallback("second").Apply(line);
        Assert.AreEqual(ProtocolLiterals.ReplyLinePrefix + "x", line.showing);
        CollectionAssert.AreEqual(new[] { "second" }, line.queued);
    }

    [Test]
    public void FillCallbacksPassTheirValueAndTheWindowArguments()
    {
        Mine record = new Mine("m", 1) { count = 8 };
        MineWindow mine = new MineWindow();
        new FillWindowCallback(3, record).Apply(mine, "a", 2);
        Assert.AreEqual(new object[] { 3, "a", 2, 8 }, new object[] { mine.filledValue, mine.filledA, mine.filledB, mine.recordValue });
        PvpOppInfo opp = new PvpOppInfo();
        PvpPlayerWindow pvp = new PvpPlayerWindow();
        new PvpPlayerCallback(opp).Apply(pvp);
        Assert.AreSame(opp, pvp.shown);
    }
}
