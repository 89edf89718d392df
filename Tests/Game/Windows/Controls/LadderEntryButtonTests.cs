using System;
using NUnit.Framework;

// The ladder entry's tap by the player's level against the ladder's level
// rule (at the threshold the rule is told, one level above the ladder
// opens in place of the button's window), and the closed season told over
// the opened ladder.
[TestFixture]
public class LadderEntryButtonTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        FuBenManager.GetInstance().levelList = new[] { 10, 20 };
    }

    private static LadderEntryButton Tapped(int level, LadderSeason season, out WindowBase owner)
    {
        PlayerManager.GetInstance().player.level = level;
        LadderManager.GetInstance().season = season;
        owner = TestWorld.Open<MessageWindow>();
        LadderEntryButton b = new LadderEntryButton();
        b.SetOwnerWindow(owner);
        b.DoClickCallback();
        return b;
    }

    // Above the level the hub opens as the hall opens it: the server lets
    // the player in and sends the ladder's information first.
    private const string EnterSteps =
        "{request, 'LadderEnterCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
        "{request, 'LadderInfoCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {{{'$lit', 'LadderEntryC'}, 77}}}]}.\n";

    private static void TappedIn(int level, LadderSeason season, Action<WindowBase> then)
    {
        PortSession.Run(EnterSteps, delegate(NetHarness net)
        {
            WindowBase owner;
            Tapped(level, season, out owner);
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Popup<LaddersWindow>() != null; }), "the hub opened");
            then(owner);
        });
    }

    [Test]
    public void AtTheThresholdTheLevelRuleIsToldAndTheLadderStaysShut()
    {
        Assert.AreEqual(19, LadderEntryButton.LevelThreshold(), "one below the level that opens the ladder");
        WindowBase owner;
        Tapped(19, null, out owner);
        Assert.IsNull(TestWorld.Popup<LaddersWindow>());
        MessageWindow told = TestWorld.Popup<MessageWindow>();
        Assert.AreNotSame(owner, told);
        Assert.AreEqual(1, told.buttonCount);
        Assert.IsFalse(owner.closeRequested);
    }

    [Test]
    public void OneLevelAboveTheLadderOpensInPlaceOfTheButtonsWindow()
    {
        int now = GameUtil.GetServerTimeSeconds();
        TappedIn(20, new LadderSeason { id = 1, endSeconds = now + 60 }, delegate(WindowBase owner)
        {
            Assert.IsTrue(owner.closeRequested);
            Assert.IsNull(TestWorld.Popup<MessageWindow>(), "the button's window went, and a running season tells nothing");
        });
    }

    [Test]
    public void AClosedSeasonIsToldOverTheLadder()
    {
        int now = GameUtil.GetServerTimeSeconds();
        TappedIn(30, new LadderSeason { id = 1, endSeconds = now - 1 }, delegate(WindowBase owner)
        {
            MessageWindow told = TestWorld.Popup<MessageWindow>();
            Assert.AreNotSame(owner, told);
            Assert.AreEqual(1, told.buttonCount);
        });
    }

    // Ready at the ladder's level against the server: the running season
    // has ended, so the information is asked for; its failed reply asks for
    // the ladder's state, and a state that lets the player in asks for the
    // information once more, which is kept.
    [Test]
    public void ReadyAtTheLadderLevelBringsAnEndedSeasonUpToDate()
    {
        string steps =
            "{request, 'LadderSeasonCommand', [0]}.\n" +
            "{reply, [{'CommonReplyKey', {3, 100}}]}.\n" +
            "{request, 'LadderInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', 0}]}.\n" +
            "{request, 'LadderEnterCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'LadderInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {{{'$lit', 'LadderEntryC'}, 77}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PlayerManager.GetInstance().player.level = 20;
            LadderEntryButton b = new LadderEntryButton();
            b.OnReady();
            Assert.IsTrue(b.unlocked, "the ladder opens at its level");
            Assert.IsTrue(net.PumpUntil(delegate { return PlayerManager.GetInstance().player.attrB == 77; }), "the second information reply");
        });
    }

    [Test]
    public void BelowTheLadderLevelTheButtonStaysLockedAndAsksNothing()
    {
        PlayerManager.GetInstance().player.level = 19;
        LadderEntryButton b = new LadderEntryButton();
        b.OnReady();
        Assert.IsFalse(b.unlocked);
        Assert.AreEqual(20, b.chapter);
    }
}
