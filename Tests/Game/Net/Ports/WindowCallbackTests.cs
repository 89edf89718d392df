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
        TextTableManager.GetInstance().SetText(ProtocolLiterals.GuildApplyWaitTextId, "wait %1");
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(MessageBoxCallback.ForWaitingTime(seconds).Apply);
        MessageWindow w = TestWorld.Loader.Last<MessageWindow>();
        Assert.AreEqual(new object[] { "wait " + hours, 1 }, new object[] { w.text, w.buttonCount });
    }

    [Test]
    public void ReturnCallbackRunsOnceAndOnlyAfterAnAskedClose()
    {
        int calls = 0;
        CountingWindow kept = new CountingWindow();
        WindowBase closed = new WindowBase();
        ReturnPort port = new ReturnPort { ReturnWindow = kept, ReturnCallback = delegate { calls++; } };
        new WindowReturnCallback(closed, port).Register();
        foreach (Action a in closed.onClosedCallbacks) a();
        Assert.AreEqual(new[] { 1, 0 }, new[] { kept.shows, calls });
        Assert.IsNotNull(port.ReturnCallback, "kept while the flag is clear");
        closed.closeRequested = true;
        foreach (Action a in closed.onClosedCallbacks) a();
        foreach (Action a in closed.onClosedCallbacks) a();
        Assert.AreEqual(new[] { 3, 1 }, new[] { kept.shows, calls });
    }

    [Test]
    public void ReshowSkipsADestroyedWindowAndBoxesCarryTheServerText()
    {
        CountingWindow w = new CountingWindow();
        new WindowReshowCallback(w).Apply();
        w.isDestroyed = true;
        new WindowReshowCallback(w).Apply();
        Assert.AreEqual(1, w.shows);

        // The server's status in the box is said in the game's words.
        TextTableManager.GetInstance().SetText("no_gold", "You do not have enough money.");
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(MessageBoxCallback.ForTerm(new ErlAtom("no_gold")).Apply);
        MessageWindow box = TestWorld.Loader.Last<MessageWindow>();
        Assert.AreEqual("You do not have enough money.", box.text);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(
            new PrefixedLineCallback(PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlString("x"))).Apply);
        MessageLineWindow line = TestWorld.Loader.Last<MessageLineWindow>();
        new MessageLineCallback("second").Apply(line);
        CollectionAssert.AreEqual(new[] { ProtocolLiterals.ReplyLinePrefix + "x", "second" }, TestWorld.Lines());
    }

    [Test]
    public void FillCallbacksPassTheirValueAndTheWindowArguments()
    {
        Mine record = new Mine("m") { count = 8 };
        MineWindow mine = new MineWindow();
        new FillWindowCallback(3, record).Apply(mine, "a", 2);
        Assert.AreEqual(new object[] { 3, "a", 2, 8 }, new object[] { mine.filledValue, mine.filledA, mine.filledB, mine.recordValue });
        PvpOppInfo opp = new PvpOppInfo();
        PvpPlayerWindow pvp = new PvpPlayerWindow();
        new PvpPlayerCallback(opp).Apply(pvp);
        Assert.AreSame(opp, pvp.player);
    }
}
