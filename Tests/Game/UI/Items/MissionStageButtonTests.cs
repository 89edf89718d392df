// A stage list's mission button: the extra button of the kinds that have
// one and the look of a level-locked mission; the tap's checks in their
// order, each with its own box; and the start requests it sends against
// the loopback server (the stage's kind, the tutorial's own mission, a
// hero road's fight once the button's window has gone).
using NUnit.Framework;

[TestFixture]
public class MissionStageButtonTests
{
    // Stages: 100 the main story (no record), 104 a listed kind 4 whose id
    // list enables 2004, 105 a kind 5 without a list, 501 an activity
    // chapter, 601 a hero road.
    private const string Stages =
        "100|Main|t|1|5|0|2001,2002,2003,2010|-|0|0\n" +
        "104|Four|t|4|5|0|2004,2005|-|0|0|2004\n" +
        "105|Five|t|5|5|0|2006|-|0|0\n" +
        "501|Gold|t|501|3|0|2007|-|0|0|5,10\n" +
        "601|Road|t|101|5|0|2008|-|0|0";

    private static string Mission(int sid, int stage, int level, int cost, string power = null)
    {
        string row = sid + "|M" + sid + "|t|" + stage + "|" + level + "|0#0#5|0|-|1,0,100|2,0,5|-|0|1#1|1#m" + sid + "|0|3|" + cost + "|0";
        return power == null ? row : row + "|0|" + power + "#0|-";
    }

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(MissionStageButton.NotOpenTextKey, "none left today");
        texts.SetText(MissionStageButton.StaminaTextKey, "costs %1 stamina");
        texts.SetText(MissionStageButton.PowerTextKey, "needs power %1");
        SidListHelper.kinds = new[] { 4 };
        ConfigFixture.Write(StageSampleManager.TableName, Stages);
        ConfigFixture.Write(MissionSampleManager.TableName, string.Join("\n", new[]
        {
            Mission(2001, 100, 1, 6), Mission(2002, 100, 30, 6), Mission(2003, 100, 1, 6, "500"),
            Mission(2004, 104, 1, 6), Mission(2005, 104, 1, 6), Mission(2006, 105, 1, 6),
            Mission(2007, 501, 1, 0), Mission(2008, 601, 1, 0), Mission(2010, 100, 1, 0),
            Mission(2011, 601, 1, 6),
        }));
        Player me = PlayerManager.GetInstance().player;
        me.level = 10;
        me.stamina = me.staminaMax = 20;
        // No stamina comes back while a test runs.
        me.SetStaminaNextIn(int.MaxValue);
        ArmyManager.GetInstance().armies = new[] { new Army(1, 1, "", new[] { Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition }, Army.EmptyRow(), 1) };
        RecordingMaskWindow.Install();
    }

    [TearDown]
    public void TearDown()
    {
        SidListHelper.kinds = null;
        ConfigFixture.Cleanup();
    }

    private static MissionStageButton Painted(int sid, ChapterRecord record, out MissionStageButton extra)
    {
        MissionStageButton b = new MissionStageButton();
        extra = new MissionStageButton();
        b.extraButton = extra;
        b.Refresh(new Mission(sid, 0), record);
        return b;
    }

    private static MissionStageButton Tapped(int sid, ChapterRecord record, out WindowBase owner)
    {
        owner = TestWorld.Open<CountingWindow>();
        MissionStageButton b = new MissionStageButton();
        b.SetOwnerWindow(owner);
        b.Refresh(new Mission(sid, 0), record);
        b.DoClickCallback();
        return b;
    }

    // mission, player level, button disabled, extra button disabled
    [TestCase(2004, 10, false, false, TestName = "A kind-4 stage's listed mission has a working extra button")]
    [TestCase(2005, 10, false, true, TestName = "A kind-4 stage's unlisted mission has its extra button off")]
    [TestCase(2006, 10, false, true, TestName = "A stage that carries no id list has its extra button off")]
    [TestCase(2004, 0, true, true, TestName = "Below the required level both buttons are off, the listed extra one too")]
    public void TheExtraButtonAndTheLevelLock(int sid, int level, bool buttonOff, bool extraOff)
    {
        PlayerManager.GetInstance().player.level = level;
        MissionStageButton extra;
        MissionStageButton b = Painted(sid, null, out extra);
        Assert.AreEqual(buttonOff, b.disabled, "the button");
        Assert.AreEqual(extraOff, extra.disabled, "the extra button");
        Assert.AreSame(b.mission, extra.mission, "the extra button shows the same mission");
    }

    [Test]
    public void ALevelLockedTapOnlyFreesTheScreen()
    {
        TestWorld.Mask.locked = true;
        WindowBase owner;
        Tapped(2002, null, out owner);
        Assert.IsFalse(TestWorld.Mask.locked);
        Assert.IsNull(TestWorld.Popup<MessageWindow>());
        Assert.IsNull(TestWorld.Popup<TiliMessageWindow>());
    }

    [Test]
    public void NoChallengesLeftShowsTheNotOpenBoxThoughStaminaSuffices()
    {
        ChapterRecord record = new ChapterRecord(104);
        record.SetTimes(7, 0, 0);
        WindowBase owner;
        Tapped(2004, record, out owner);
        MessageWindow box = TestWorld.Popup<MessageWindow>();
        Assert.IsNotNull(box);
        Assert.AreEqual(1, box.buttonCount);
        StringAssert.Contains("none left today", box.text);
        Assert.IsNull(TestWorld.Popup<TiliMessageWindow>());
    }

    [Test]
    public void StaminaBelowTheCostAsksWithTheCostAndItsCancelStartsNothing()
    {
        PlayerManager.GetInstance().player.stamina = 5;
        TestWorld.Mask.locked = true;
        WindowBase owner;
        Tapped(2001, null, out owner);
        MessageWindow box = TestWorld.Popup<MessageWindow>();
        Assert.AreEqual(2, box.buttonCount);
        StringAssert.Contains("costs 6 stamina", box.text);
        TestWorld.Press(box, 0);
        Assert.IsFalse(TestWorld.Mask.locked, "a cancel frees the screen and sends no start");
    }

    // The dungeon preparation's start on a hero road's stage (kind 101) asks
    // the mission's own stamina cost in full: short of it the stamina box
    // opens, its potion offer reset, and nothing is sent; with it, or on
    // another stage, or for a mission that costs nothing, no box.
    [TestCase(2011, 5, true, TestName = "AHeroRoadMissionShortOfItsCostOpensTheStaminaBox")]
    [TestCase(2011, 6, false, TestName = "AHeroRoadMissionWithItsCostInFullGoesOn")]
    [TestCase(2008, 5, false, TestName = "AHeroRoadMissionThatCostsNothingGoesOn")]
    [TestCase(2001, 5, false, TestName = "AnotherStagesMissionIsNotAskedItsCostHere")]
    public void TheDungeonPreparationAsksAHeroRoadStagesMissionItsCost(int mission, int stamina, bool box)
    {
        PlayerManager.GetInstance().player.stamina = stamina;
        new FuBenPreparePanel().CheckStart(null, mission);
        TiliMessageWindow shown = TestWorld.Popup<TiliMessageWindow>();
        Assert.AreEqual(box, shown != null);
        Assert.IsNull(TestWorld.Popup<MessageWindow>(), "no power box: the teams' power is asked only once the cost is there");
    }

    // Stamina 0 on a mission that costs none: an ordinary stage opens the
    // stamina box, with or without a potion held.
    [TestCase(true)]
    [TestCase(false)]
    public void NoStaminaOnAnOrdinaryStageOpensTheStaminaBox(bool potion)
    {
        PlayerManager.GetInstance().player.stamina = 0;
        if (potion) StorageManager.GetInstance().AddProp(new Prop(MissionStageButton.StaminaPotionSid, 1));
        WindowBase owner;
        Tapped(2010, null, out owner);
        Assert.IsNotNull(TestWorld.Popup<TiliMessageWindow>());
        Assert.IsNull(TestWorld.Popup<MessageWindow>());
    }

    // The power box: a cancel closes the button's window and frees the
    // screen; the third answer closes it and opens the team.
    [TestCase(0, false)]
    [TestCase(2, true)]
    public void APowerBelowTheRecommendedOneAsksAndItsRefusalsCloseTheWindow(int answer, bool team)
    {
        TestWorld.Mask.locked = true;
        WindowBase owner;
        Tapped(2003, null, out owner);
        MessageWindow box = TestWorld.Popup<MessageWindow>();
        StringAssert.Contains("needs power 500", box.text);
        TestWorld.Press(box, answer);
        Assert.IsTrue(owner.closeRequested);
        Assert.AreEqual(team, TestWorld.Popup<TeamEditWindow>() != null);
        if (!team) Assert.IsFalse(TestWorld.Mask.locked);
    }

    [Test]
    public void APlayerWithoutATeamIsAskedAboutThePowerRatherThanFailing()
    {
        ArmyManager.GetInstance().armies = null;
        WindowBase owner;
        Tapped(2003, null, out owner);
        StringAssert.Contains("needs power 500", TestWorld.Popup<MessageWindow>().text);
    }

    [Test]
    public void AMissionWithoutASampleIdStartsNothing()
    {
        MissionStageButton b = new MissionStageButton();
        b.mission = new Mission(0, 0);
        Assert.Throws<System.InvalidOperationException>(delegate { b.StartOnce(); });
    }

    private static bool IsCurrent(int sid)
    {
        Mission m = MissionManager.GetInstance().currentMission;
        return m != null && m.sid == sid;
    }

    private const string Started = "{reply, [{'CommonReplyKey', {'$atom', 'FalseStatus'}}]}.\n";

    // The start requests, each answered: an ordinary start with the first
    // army and one run; the stamina box's confirm still starts; an activity
    // chapter's mission asks no stamina for itself; the power box's
    // confirm starts; during the tutorial's fight step the request names
    // the tutorial's mission whatever the button shows.
    [Test]
    public void TheStartRequestsGoOutAgainstTheServer()
    {
        string steps =
            "{request, 'MissionStartCommand', [2001, 1, 1]}.\n" + Started +
            "{request, 'MissionStartCommand', [2001, 1, 1]}.\n" + Started +
            "{request, 'MissionStartCommand', [2007, 1, 1]}.\n" + Started +
            "{request, 'MissionStartCommand', [2003, 1, 1]}.\n" + Started +
            "{request, 'MissionStartCommand', [41002, 1, 1]}.\n" + Started;
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Player me = PlayerManager.GetInstance().player;
            me.level = 10;
            me.stamina = me.staminaMax = 20;
            me.SetStaminaNextIn(int.MaxValue);
            ArmyManager.GetInstance().armies = new[] { new Army(1, 1, "", new[] { Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition }, Army.EmptyRow(), 1) };
            WindowBase owner;
            Tapped(2001, null, out owner);
            Assert.IsTrue(net.PumpUntil(delegate { return IsCurrent(2001); }), "the plain start");

            MissionManager.GetInstance().currentMission = null;
            me.stamina = 5;
            Tapped(2001, null, out owner);
            TestWorld.Press(TestWorld.Popup<MessageWindow>(), 1);
            Assert.IsTrue(net.PumpUntil(delegate { return IsCurrent(2001); }), "the stamina box's confirm");

            me.stamina = 0;
            Tapped(2007, new ChapterRecord(501), out owner);
            Assert.IsNull(TestWorld.Popup<TiliMessageWindow>(), "an activity chapter asks no stamina here");
            Assert.IsTrue(net.PumpUntil(delegate { return IsCurrent(2007); }), "the activity start");

            me.stamina = 20;
            Tapped(2003, null, out owner);
            TestWorld.Press(TestWorld.Popup<MessageWindow>(), 1);
            Assert.IsFalse(owner.closeRequested, "the power box's confirm keeps the window");
            Assert.IsTrue(net.PumpUntil(delegate { return IsCurrent(2003); }), "the power box's confirm");

            GuideManager.GetInstance().stepId = MissionStageButton.GuideFightStep;
            Tapped(2001, null, out owner);
            Assert.IsTrue(net.PumpUntil(delegate { return IsCurrent(41002); }), "the tutorial's mission");
        });
    }

    // A hero road's stage sends no mission start: the road's fight is asked
    // once the button's window has closed, and its "no" spends a road
    // ticket and fights the stage as its mission.
    [Test]
    public void AHeroRoadStageFightsTheRoadOnceTheWindowHasClosed()
    {
        string steps =
            "{request, 'HeroRoadStartCommand', [\"0\", 1]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'HeroRoadNoStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Player me = PlayerManager.GetInstance().player;
            me.level = 10;
            me.stamina = me.staminaMax = 20;
            me.resource3 = me.resource3Max = 4;
            ArmyManager.GetInstance().armies = new[] { new Army(1, 1, "", new[] { Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition }, Army.EmptyRow(), 1) };
            WindowBase owner;
            Tapped(2008, null, out owner);
            Assert.IsNotNull(TestWorld.Popup<EmptyWindow>(), "the cover");
            owner.OnClosed();
            Assert.IsTrue(net.PumpUntil(delegate { return IsCurrent(2008); }), "the road's answer");
            Assert.AreEqual(3, me.resource3);
        });
    }
}
