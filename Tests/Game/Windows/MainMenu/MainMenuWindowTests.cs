// The main menu opened the way the game opens it: its header and badges
// from the player, the window each entry opens, and the requests of its
// begin routine, its entries and the way back against the game server.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class MainMenuWindowTests
{
    // The replies are the local server's own to a new player.
    private static readonly string BeginRequests =
        "{expect_exact, 'GuildInvitationListCommand', []}.\n" +
        ServedReplies.Step("GuildInvitationListCommand") +
        "{expect_exact, 'InviteCodeCommand', []}.\n" +
        ServedReplies.Step("InviteCodeCommand");
    // Into the dungeon: the activity chapters, the special ones, then no
    // mission in progress.
    private static readonly string DungeonRequests =
        "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 501}]}.\n" +
        ServedReplies.Step("FuBenInfoCommand", "KindKey=501") +
        "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 502}]}.\n" +
        ServedReplies.Step("FuBenInfoCommand", "KindKey=502") +
        "{expect_exact, 'MissionInfoCommand', []}.\n" +
        ServedReplies.Step("MissionInfoCommand");

    private static readonly string FirstBeginRequests =
        "{expect_exact, 'GrowUpInfoCommand', []}.\n" +
        ServedReplies.Step("GrowUpInfoCommand") + BeginRequests;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        Fixture();
    }

    private static void Fixture()
    {
        // The player of a finished start-up: level 6, VIP 3, no guild, one
        // unread mail and one temporary item that has not expired.
        Player p = PlayerManager.GetInstance().player;
        p.name = "Ayla";
        p.level = 6;
        p.vipLevel = 3;
        p.currency1 = 1200;
        p.currency2 = 35;
        p.stamina = 30;
        p.staminaMax = 60;
        p.staminaNextMs = GameUtil.GetServerTimeMs() + 90000;
        MailManager.GetInstance().AddMail("m1", 0, 0, 0, 3600, "t", "x", null, Mail.Unread);
        MailManager.GetInstance().AddMail("m2", 0, 0, 0, 3600, "t", "x", null, Mail.Read);
        TimedItem item = new TimedItem();
        item.expireTime = GameUtil.GetServerTimeSeconds() + 3600;
        StorageManager.GetInstance().tempItems.Hold(item);
        NoticeManager.requested = true;
        RecordingMaskWindow.Install();
    }

    private static MainMenuWindow Menu()
    {
        return WindowManager.get_Instance().mainMenuWindow;
    }

    [Test]
    public void TheHeaderAndBadgesShowThePlayer()
    {
        // The stamina timer says what it counts down to.
        TextTableManager.GetInstance().SetText(MainMenuWindow.StaminaTimerTextKey, "Stamina +1 in {0}");
        MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
        Assert.AreSame(m, Menu(), "the menu is in the manager's slot");
        Assert.AreEqual(new[] { "Ayla", "6", "1200", "35", "vip_3", "30/60", "Stamina +1 in 01:30" },
            new[] { m.Shown("name"), m.Shown("level"), m.Shown("money"), m.Shown("gems"), m.Shown("vip"), m.Shown("stamina"), m.Shown("staminaTimer") });
        Assert.AreEqual("shown \"2\"", m.badges["mail"].ToString());
        Assert.AreEqual("hidden \"\"", m.badges["friend"].ToString());
        Assert.AreEqual("shown \"3\"", m.badges["vipGift"].ToString(), "VIP 3, no gift level claimed");
        // The claimed gift levels count, as the gift list reads them.
        VipManager.GetInstance().SetClaimedLevels(new[] { 1 });
        m.Refresh();
        Assert.AreEqual("shown \"2\"", m.badges["vipGift"].ToString());
        Assert.IsFalse(TestWorld.Mask.locked, "the begin routine released the lock");
    }

    // The activity badge counts a type-15 event that is open and has its
    // award to claim (every question answered, a score that reaches a
    // tier), and the timed claim while its window runs unclaimed; an event
    // with a question left, or a window with a claim in it, counts nothing.
    [TestCase(true, 0, "shown \"2\"", TestName = "AnAnsweredEventsAwardAndAnOpenTimedClaimLightTheActivityBadge")]
    [TestCase(false, 1, "hidden \"\"", TestName = "AnEventWithAQuestionLeftAndAClaimedTimedWindowLeaveItDark")]
    public void TheActivityBadgeCountsTimedEventsAndTheTimedClaim(bool answered, int claims, string activity)
    {
        ConfigFixture.Reset();
        Fixture();
        try
        {
            const int now = 1700000000;
            NoticeManagerTests.Clock(now);
            ConfigFixture.CopyGenerated(TextTableManager.TableName);
            ConfigFixture.Write(KeyedRecordListManager.TableName, "7|5|0|0|0," + (now - 100) + ",200|");
            ConfigFixture.Write(NoticeSampleManager.TableName, NoticeManagerTests.Row(15, "1,0", 7, 1, 15, "7"));
            ConfigFixture.Write(QuizAwardConfig.TableName, "1|1|10|1,0,1000");
            GrowUpAwardManager.GetInstance().loaded = true;
            ErlList queue = answered ? ModelWorld.L() : ModelWorld.L(ModelWorld.A(ModelWorld.N(1), ModelWorld.N(50)));
            ProgressEventManager.GetInstance().ReadRecords(PortSession.Reply(ProtocolLiterals.CommonReplyKey,
                ModelWorld.A(ModelWorld.A(ModelWorld.N(7), ModelWorld.N(0), ModelWorld.N(1), ModelWorld.N(0), ModelWorld.N(10), queue, ModelWorld.N(0)))), null);
            new TimedClaimInfoPort().ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey,
                ModelWorld.L(ModelWorld.N(1), ModelWorld.N(now - 100), ModelWorld.N(now + 100), ModelWorld.N(claims))));

            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.AreEqual(activity, m.badges["activity"].ToString());
        }
        finally { ConfigFixture.Cleanup(); }
    }

    // The time-activity entry counts the open ladder entries and the sign-in
    // days up to today; its badge shows the reached period goals; the
    // activity badge counts the level window from level 30, strictly inside
    // it.
    [TestCase(6, 1, "hidden \"\"", TestName = "TheTimeActivityBadgesFollowTheirManager")]
    [TestCase(30, 1, "shown \"1\"", TestName = "FromLevel30TheLevelWindowCountsInsideIt")]
    [TestCase(30, 0, "hidden \"\"", TestName = "TheLevelWindowsEndSecondIsOutside")]
    public void TheTimeActivityAndActivityBadges(int level, int endAfterNow, string activity)
    {
        ConfigFixture.Reset();
        Fixture();
        try
        {
            ConfigFixture.CopyGenerated(TextTableManager.TableName);
            ConfigFixture.Write(TimeActivityScheduleManager.TableName, string.Join("\n", new[]
            {
                "1|0|-|1|day|0|1,0,10|1,0,10", "2|0|-|2|day|0|1,0,10|1,0,10", "11|1|1|5|0|1,0,1", "12|1|1|10|0|1,0,1",
                "1,winter,2024-01-01 00:00:00,2024-01-31 23:59:59",
            }));
            ConfigFixture.Write(TimeActivityAwardAltManager.TableName, "1|5|0|1,0,1\n2|10|0|1,0,1\n3|30|0|1,0,1");
            // 2024-01-07 12:00 at UTC+8, a Sunday, ten days after the server's start.
            GameUtil.SetServerTime(1704600000L * 1000 + 1000, 1704600000L - 10 * 86400);
            TimeActivityManager t = TimeActivityManager.GetInstance();
            t.SetServerMode(false);
            t.SetCounterState(12, new[] { 1 });
            t.UpdateDailyItems(new ErlList(new ErlTerm[] { new ErlArray(new ErlTerm[] { new ErlByte(1), new ErlByte(0) }) }));
            t.UpdatePeriodState(new ErlArray(new ErlTerm[] { new ErlByte(6), new ErlArray(new ErlTerm[0]) }));
            PlayerManager.GetInstance().player.level = level;
            GrowUpAwardManager.GetInstance().loaded = true;
            // The level window runs from the day's start to now + endAfterNow,
            // its start time passed.
            LevelInfoManager w = LevelInfoManager.GetInstance();
            w.windowStart = 0;
            w.windowEnd = GameUtil.GetSecondOfDay() + endAfterNow;
            w.claimableAfter = GameUtil.GetServerTimeSeconds() - 1;

            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.AreEqual(new[] { "shown \"2\"", "shown \"!\"", "shown \"!\"" },
                new[] { m.badges["timeActivities"].ToString(), m.badges["timeActivity"].ToString(), m.badges["activityMarker"].ToString() },
                "ladder entry 2 and Monday's sign-in; period goal 5 of 6; the marker of the open entry");
            Assert.AreEqual(activity, m.badges["activity"].ToString());
        }
        finally { ConfigFixture.Cleanup(); }
    }

    // After the tutorial the bulletins open as the festival whose schedule
    // record runs now, strictly after its start and before its end, else as
    // the plain board.
    [TestCase(-10, -10, typeof(SpringFestivalBulletinWindow), TestName = "ARunningFirstRecordOpensTheSpringFestival")]
    [TestCase(-200, -10, typeof(DoubleSeventhBulletinWindow), TestName = "AnEndedFirstAndARunningSecondOpenTheDoubleSeventh")]
    [TestCase(0, 50, typeof(BulletinWindow), TestName = "AtItsStartSecondARecordIsNotOpenYet")]
    public void TheBulletinsOpenAsTheRunningFestival(int firstStart, int secondStart, Type expected)
    {
        ConfigFixture.Reset();
        Fixture();
        try
        {
            int now = GameUtil.GetServerTimeSeconds();
            ConfigFixture.Write(KeyedRecordListManager.TableName,
                "1|5|0|0|0," + (now + firstStart) + ",100|\n2|5|0|0|0," + (now + secondStart) + ",100|");
            GameController controller = new GameController();
            controller.showBulletins = true;
            GameController.instance = controller;
            BulletinManager.GetInstance().bulletins = new List<string> { "news" };
            TestWorld.Open<MainMenuWindow>();
            WindowBase opened = TestWorld.Loader.made[TestWorld.Loader.made.Count - 1];
            Assert.AreEqual(expected, opened.GetType());
        }
        finally { ConfigFixture.Cleanup(); }
    }

    [Test]
    public void OpeningTheMenuDestroysTheLoadingWindowAndDeactivationEmptiesTheSlot()
    {
        LoadingWindow loading = TestWorld.Open<LoadingWindow>();
        MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
        Assert.AreEqual(new object[] { true, null }, new object[] { loading.isDestroyed, WindowManager.get_Instance().loadingWindow });
        Assert.IsNotNull(m.barTimer);
        m.PlayCloseAnimation();
        m.OnDeactivated();
        Assert.AreEqual(new object[] { null, null, null }, new object[] { Menu(), m.barTimer, m.arenaTimer });
    }

    [Test]
    public void EveryBeginReplacesTheDayTimerInsteadOfAddingOne()
    {
        GameController controller = new GameController();
        GameController.instance = controller;
        MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
        Timer first = controller.dayTimer;
        int timers = TimerManager.get_Instance().Count;
        m.ShowHeader();
        Assert.AreNotSame(first, controller.dayTimer);
        Assert.IsFalse(first.IsRunning, "the old timer was stopped");
        Assert.AreEqual(timers, TimerManager.get_Instance().Count);
    }

    [Test]
    public void ATimerTickOfAGoneMenuTouchesNothing()
    {
        GameController controller = new GameController();
        GameController.instance = controller;
        MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
        m.DestroyWindow();
        PlayerManager.GetInstance().player.stamina = 10;
        m.BarTick();
        m.DayCheckTick();
        Assert.AreEqual("30/60", m.Shown("stamina"));
        Assert.IsNull(controller.dayTimer, "the day timer stopped itself");
    }

    // The entries that open a window at once: the window and what its
    // opener set up.
    private static IEnumerable<TestCaseData> WindowRows()
    {
        Func<WindowBase, string> none = w => "";
        yield return new TestCaseData(MainMenuWindow.MailButton, typeof(MailWindow), (Func<WindowBase, string>)(w => "mail tab " + ((MailWindow)w).mailTabActive), "mail tab True").SetName("MailOpensTheMailboxOnItsFirstTab");
        yield return new TestCaseData(MainMenuWindow.TeamEditButton, typeof(TeamEditWindow), (Func<WindowBase, string>)(w => "mode " + ((TeamEditWindow)w).mode), "mode 1").SetName("TeamEditingOpensInModeOne");
        yield return new TestCaseData(MainMenuWindow.HallowsButton, typeof(IntensifyHallowsWindow), (Func<WindowBase, string>)(w => "ask " + ((IntensifyHallowsWindow)w).requestOnBegin), "ask 1").SetName("HallowsAskTheServerWhenTheyBegin");
        yield return new TestCaseData(MainMenuWindow.NoticesButton, typeof(NoticeWindow), (Func<WindowBase, string>)(w => "page " + ((NoticeWindow)w).tab), "page 2").SetName("NoticesOpenOnPageTwo");
        yield return new TestCaseData(MainMenuWindow.HolidayButton, typeof(HolidayWindow), (Func<WindowBase, string>)(w => "init " + ((TitledWindow)w).initCount), "init 1").SetName("HolidayIsInitialised");
        yield return new TestCaseData(MainMenuWindow.PlayerInfoButton, typeof(PlayerInfoWindow), (Func<WindowBase, string>)(w => "init " + ((TitledWindow)w).initCount), "init 1").SetName("PlayerInfoIsInitialised");
        yield return new TestCaseData(MainMenuWindow.ExchangeButton, typeof(ExChangeWindow), none, "").SetName("ExchangeOpensTheExchange");
        yield return new TestCaseData(MainMenuWindow.LuckyDrawButton, typeof(LuckyDrawListWindow), none, "").SetName("LuckyDrawOpensTheDraws");
        yield return new TestCaseData(MainMenuWindow.VipButton, typeof(VipWindow), none, "").SetName("VipOpensTheVipWindow");
        yield return new TestCaseData(MainMenuWindow.StoreButton, typeof(StoreWindow), none, "").SetName("StoreOpensTheStore");
        yield return new TestCaseData(MainMenuWindow.StarSoulButton, typeof(StarSoulWindow), none, "").SetName("StarSoulOpensStarSouls");
        yield return new TestCaseData(MainMenuWindow.ChatButton, typeof(ChatWindow), none, "").SetName("ChatOpensTheChat");
        yield return new TestCaseData(MainMenuWindow.ShareButton, typeof(FriendsShareWindow), none, "").SetName("ShareOpensSharing");
        yield return new TestCaseData(MainMenuWindow.HonourButton, typeof(HonorWindow), none, "").SetName("HonourOpensHonour");
        yield return new TestCaseData(MainMenuWindow.BeastButton, typeof(BeastAttrWindow), none, "").SetName("BeastOpensTheBeast");
        yield return new TestCaseData("NoSuchEntry", typeof(MessageWindow), (Func<WindowBase, string>)(w => ((MessageWindow)w).text), "This function is not available yet.").SetName("AnUnknownEntrySaysItIsNotAvailable");
        yield return new TestCaseData(MainMenuWindow.BulletinButton, typeof(MessageWindow), (Func<WindowBase, string>)(w => ((MessageWindow)w).text), "There is no bulletin at the moment.").SetName("NoBulletinsSayThereIsNone");
    }

    [TestCaseSource("WindowRows")]
    public void AnEntryOpensItsWindow(string entry, Type window, Func<WindowBase, string> setUp, string expected)
    {
        TextTableManager.GetInstance().SetText(MainMenuWindow.NotAvailableTextKey, "This function is not available yet.");
        TextTableManager.GetInstance().SetText(MainMenuWindow.NoBulletinTextKey, "There is no bulletin at the moment.");
        MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
        m.ButtonClicked(entry);
        WindowBase opened = TestWorld.Loader.made[TestWorld.Loader.made.Count - 1];
        Assert.AreEqual(window, opened.GetType());
        Assert.AreEqual(expected, setUp(opened));
    }

    // A control with no entry of its own names itself in the box by the
    // words on it; one without words gets the plain line.
    [Test]
    public void AnUnknownControlWithWordsNamesItselfInTheBox()
    {
        TextTableManager.GetInstance().SetText(MainMenuWindow.NotAvailableTextKey, "This function is not available yet.");
        TextTableManager.GetInstance().SetText(MainMenuWindow.NotAvailableNamedTextKey, "\"%1\" is not available yet.");
        Assert.AreEqual("\"Card book\" is not available yet.", MainMenuWindow.NotAvailableText("Card book"));
        Assert.AreEqual("This function is not available yet.", MainMenuWindow.NotAvailableText(null));
    }

    [Test]
    public void TheLevelSixReportsComeWithTheirEntriesOnlyAtLevelSix()
    {
        MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
        m.ButtonClicked(MainMenuWindow.ChatButton);
        StringAssert.Contains("game step 56", TestWorld.stdout.ToString());
        PlayerManager.GetInstance().player.level = 7;
        m = TestWorld.Open<MainMenuWindow>();
        m.ButtonClicked(MainMenuWindow.VipButton);
        StringAssert.DoesNotContain("game step 53", TestWorld.stdout.ToString());
    }

    [Test]
    public void TheChatEntryCountsMessagesAsSeen()
    {
        ChatManager.GetInstance().chats.AddRange(new Chat[2]);
        MainMenuWindow.chatSeenCount = 1;
        TestWorld.Open<MainMenuWindow>().ButtonClicked(MainMenuWindow.ChatButton);
        Assert.AreEqual(2, MainMenuWindow.chatSeenCount);
        MainMenuWindow.chatSeenCount = 5;
        TestWorld.Open<MainMenuWindow>().ButtonClicked(MainMenuWindow.ChatButton);
        Assert.AreEqual(6, MainMenuWindow.chatSeenCount, "above the count each touch adds one");
    }

    [Test]
    public void TheMoreButtonTwiceReturnsTheGroupAndItsDotToTheirFirstState()
    {
        MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
        m.badges["friend"] = new BadgeView(true, "1");
        m.RefreshMoreDot();
        string first = m.Shown("moreDot");
        MaskWindow.Lock();
        m.ButtonClicked(MainMenuWindow.MoreButton);
        Assert.AreEqual(new object[] { true, "0", false }, new object[] { m.moreGroupShown, m.Shown("moreDot"), TestWorld.Mask.locked });
        m.ButtonClicked(MainMenuWindow.MoreButton);
        Assert.AreEqual(new object[] { false, first }, new object[] { m.moreGroupShown, m.Shown("moreDot") });
        Assert.AreEqual("1", first);
    }

    [Test]
    public void ARunningSweepReturnsToItsWindowWithoutADungeonRequest()
    {
        SweepManager sweep = SweepManager.GetInstance();
        sweep.active = true;
        sweep.missionParam = 4;
        sweep.status = 9;
        SweepManager.windowMode = 0;
        MainMenuWindow.BackToMain(2);
        SweepMainWindow w = TestWorld.Popup<SweepMainWindow>();
        Assert.AreEqual(new[] { 4, 9, 2 }, new[] { w.valueA, w.valueB, MainMenuWindow.returnTarget });
        StringAssert.DoesNotContain("FuBenInfoPort", TestWorld.sink.lines.Count == 0 ? "" : string.Join("\n", TestWorld.sink.lines.ToArray()));
    }

    // Against the game server: the begin routine's three requests, an entry
    // that asks the server first, and the way back through its chain to the
    // menu itself.
    [Test]
    public void TheMenusRequestsAndTheWayBackGoThroughTheServer()
    {
        string steps = FirstBeginRequests +
            "{expect_silence, 300}.\n" +
            "{expect_exact, 'TeamStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', \"3\"}]}.\n" +
            "{expect_exact, 'SimpleNoticeCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', 4}]}.\n" +
            "{expect_exact, 'StateQueryCommand', [{'ValueKey', 0}]}.\n" +
            DungeonRequests +
            // The harness's windows have no objects: the menu shown again
            // opens again and begins.
            BeginRequests +
            "{expect_silence, 300}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            // The login started a new session: the player's data come again.
            Fixture();
            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.IsTrue(net.PumpUntil(delegate { return InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0"; }), "the begin routine's requests");
            net.PumpUntil(delegate { return false; }, 400);

            MaskWindow.Lock();
            m.ButtonClicked(MainMenuWindow.StaminaButton);
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Popup<TiliMessageWindow>() != null; }), "the stamina box after the team state");
            TiliMessageWindow box = TestWorld.Popup<TiliMessageWindow>();
            Assert.AreEqual(new object[] { 30, true }, new object[] { box.potionNeed, box.alternateTitle }, "the missing stamina, in the main screen's wording");
            box.CloseWindow();

            // Home: the way back's chain ends on the menu itself, shown again
            // with the session kept (no login, the same player).
            m.ButtonClicked(MainMenuWindow.HomeButton);
            Assert.IsTrue(net.PumpUntil(delegate { return !PlayerManager.GetInstance().player.IsCounterPending(); }), "the notice reply was taken");
            net.PumpUntil(delegate { return false; }, 400);
            Assert.IsTrue(!m.isDestroyed && Menu() == m && m.IsOpen, "the plain way back ends on the main menu");
            Assert.IsNull(WindowManager.get_Instance().FindWindow<MissionMainWindow>(), "no road window without its road");
            net.PumpUntil(delegate { return false; }, 400);
            Assert.IsFalse(TestWorld.Mask.locked);
        });
    }

    private static T Made<T>() where T : WindowBase
    {
        List<WindowBase> made = TestWorld.Loader.made;
        return made.Count == 0 ? null : made[made.Count - 1] as T;
    }

    // The entries that ask the server before their window: each asks the
    // first time only, and its window opens after the reply.
    [Test]
    public void EntriesThatAskFirstAskOnceThenOpenAtOnce()
    {
        string steps = FirstBeginRequests +
            "{expect_exact, 'IsfTimeCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {0, 100, 0, 0, 0, \"yes\"}}]}.\n" +
            "{expect_exact, 'IsfAwardStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'IsfNoAwardStatus'}}]}.\n" +
            "{expect_exact, 'IsfStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {9, {1, 3, 4, 5, 6, 2}, {}, 4, \"unread\", {}, {}, 77}}]}.\n" +
            "{request, 'IndexedQueryCommand', [\"activity_list\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'IndexedQueryCommand', [\"activity_info\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'IndexedQueryCommand', [\"switch_four\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'FriendOverviewCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {50, {}, 2, 3, 4, 5, 6}}]}.\n" +
            "{expect_silence, 300}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Fixture();
            InterServiceFightManager.Reset();
            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.IsTrue(net.PumpUntil(delegate { return InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0"; }), "the begin routine's requests");
            string[] rows = { MainMenuWindow.CrossServerButton, MainMenuWindow.ActivityCentreButton, MainMenuWindow.SwitchFourButton, MainMenuWindow.FriendsButton };
            Type[] windows = { typeof(InterServiceFightWindow), typeof(ActivityCentreWindow), typeof(TimedFeatureWindow), typeof(FriendsWindow) };
            for (int i = 0; i < rows.Length; i++)
            {
                int before = TestWorld.Loader.made.Count;
                m.ButtonClicked(rows[i]);
                Assert.AreEqual(before, TestWorld.Loader.made.Count, rows[i] + " waits for its reply");
                Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Loader.made.Count > before; }), rows[i] + " opens after its reply");
                Assert.AreEqual(windows[i], Made<WindowBase>().GetType());
                // A second touch opens the window without a request.
                m.ButtonClicked(rows[i]);
                Assert.AreEqual(new object[] { before + 2, windows[i] }, new object[] { TestWorld.Loader.made.Count, Made<WindowBase>().GetType() }, rows[i] + " again");
            }
            Assert.AreEqual(0, Made<FriendsWindow>().page, "the friends open on their first page");
            Assert.AreEqual(1, GuideManager.GetInstance().GetShowCount(MainMenuWindow.SwitchFourSubGuide), "only the first switch-4 touch counts");
            net.PumpUntil(delegate { return false; }, 400);
        });
    }

    // A new server day while the menu shows: the daily requests once, in
    // order; a second tick the same day sends nothing.
    [Test]
    public void ANewServerDaySendsTheDailyRequestsOnce()
    {
        string steps = FirstBeginRequests +
            "{expect_exact, 'TaskListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            "{expect_exact, 'LuckyDrawListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {}}]}.\n" +
            "{expect_exact, 'BeastEvolveStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {1, 2}}]}.\n" +
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 1}]}.\n" +
            "{reply, [{'KindKey', 1}, {'EntryListKey', []}]}.\n" +
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 501}]}.\n" +
            ServedReplies.Step("FuBenInfoCommand", "KindKey=501") +
            "{expect_exact, 'TimeActivityListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {\"0\", {0, []}}}]}.\n" +
            "{expect_silence, 300}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Fixture();
            GameController controller = new GameController();
            GameController.instance = controller;
            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.IsTrue(net.PumpUntil(delegate { return InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0"; }), "the begin routine's requests");
            // The dungeon data the login held are asked again.
            FuBenManager.GetInstance().SetActivityChapter(new int[0], 0, 0, 0);
            controller.lastServerDay = GameUtil.GetServerDay() - 1;
            m.DayCheckTick();
            Assert.AreEqual(GameUtil.GetServerDay(), controller.lastServerDay);
            Assert.IsTrue(net.PumpUntil(delegate { return BeastEvolveManager.GetInstance().evolveValueB == 2; }), "the hallows state");
            m.DayCheckTick();
            net.PumpUntil(delegate { return false; }, 600);
        });
    }

    // The Mission control goes into the dungeon: the pending notice, the
    // dungeon's state, the activity chapters before the special ones, then
    // the mission the server names; with none in progress the main story's
    // chapter view opens.
    [Test]
    public void TheMissionControlGoesIntoTheDungeonAndOpensTheStorysChapters()
    {
        string steps = FirstBeginRequests +
            "{expect_exact, 'SimpleNoticeCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', 4}]}.\n" +
            "{expect_exact, 'TimeActivityStateCommand', [{'IdKey', 0}]}.\n" +
            DungeonRequests +
            // The chapter view asks the main story's cleared missions, once.
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 1}]}.\n" +
            "{reply, [{'KindKey', 1}, {'EntryListKey', {}}]}.\n" +
            "{expect_silence, 300}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Fixture();
            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.IsTrue(net.PumpUntil(delegate { return InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0"; }), "the begin routine's requests");
            m.ButtonClicked(MainMenuWindow.MissionButton);
            Assert.IsTrue(net.PumpUntil(delegate { return WindowManager.get_Instance().FindWindow<MissionWindow>() != null; }), "the story's chapter view");
            Assert.IsNull(WindowManager.get_Instance().FindWindow<MissionMainWindow>(), "not the road's window without its road");
            net.PumpUntil(delegate { return false; }, 400);
        });
    }

    // A mission still in progress on the way back: its details and the
    // mission list, then the blank cover while its scene loads, and the
    // mission window once it is in.
    [Test]
    public void AMissionInProgressIsEnteredAgainThroughItsScene()
    {
        string steps = FirstBeginRequests +
            "{expect_exact, 'SimpleNoticeCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', 4}]}.\n" +
            "{expect_exact, 'StateQueryCommand', [{'ValueKey', 0}]}.\n" +
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 501}]}.\n" +
            ServedReplies.Step("FuBenInfoCommand", "KindKey=501") +
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 502}]}.\n" +
            ServedReplies.Step("FuBenInfoCommand", "KindKey=502") +
            "{expect_exact, 'MissionInfoCommand', []}.\n" +
            "{reply, [{'MissionIdKey', 41001}, {'CountListKey', 2}]}.\n" +
            "{request, 'MissionDetailCommand', [41001]}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            "{expect_exact, 'MissionListCommand', []}.\n" +
            "{reply, [{'MissionKey', 41001}]}.\n" +
            "{expect_silence, 300}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Fixture();
            RecordingSceneLoader.Install();
            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.IsTrue(net.PumpUntil(delegate { return InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0"; }), "the begin routine's requests");
            m.ButtonClicked(MainMenuWindow.HomeButton);
            Assert.IsTrue(net.PumpUntil(delegate { return Made<MissionMainWindow>() != null; }), "the mission window after the scene");
            List<WindowBase> made = TestWorld.Loader.made;
            Assert.AreEqual(new[] { typeof(EmptyWindow), typeof(LoadingWindow), typeof(MissionMainWindow) },
                made.GetRange(made.Count - 3, 3).ConvertAll(w => w.GetType()).ToArray(), "the cover, the scene's loading, the mission window");
            Assert.AreEqual(SceneLoader.MissionScene, RecordingSceneLoader.lastScene);
            net.PumpUntil(delegate { return false; }, 400);
        });
    }

    [TestCase(256, 200, 200, TestName = "ATextOfTheFittedHeightKeepsThePrefabsPanel")]
    [TestCase(300, 200, 310, TestName = "ATallerTextSetsThePanelToItAndTheMargin")]
    [TestCase(600, 200, 510, TestName = "ThePanelStopsAtItsCap")]
    [TestCase(100, 520, 510, TestName = "APrefabPanelAboveTheCapIsCutToIt")]
    public void TheImportantBulletinsPanelFollowsItsText(int textHeight, int panelHeight, int expected)
    {
        Assert.AreEqual(expected, ImportantBulletinWindow.FittedPanelHeight(textHeight, panelHeight));
    }

    // The important bulletin's entry shows the first one; its close marks
    // it read on the server and here. With none the window has nothing.
    [Test]
    public void TheImportantBulletinIsMarkedReadWhenItsWindowCloses()
    {
        // Each close brings a new menu that asks its badges again.
        string steps = FirstBeginRequests + BeginRequests +
            "{request, 'BulletinReadCommand', [7]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            BeginRequests +
            "{expect_silence, 300}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Fixture();
            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.IsTrue(net.PumpUntil(delegate { return InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0"; }), "the begin routine's requests");
            m.ButtonClicked(MainMenuWindow.ImportantBulletinButton);
            Assert.IsNull(Made<ImportantBulletinWindow>().bulletin, "no bulletin, nothing set up");
            Made<ImportantBulletinWindow>().CloseWindow();

            NewBulletin first = new NewBulletin(7, 1, 0, "Maintenance", "Tonight.", "", 1);
            BulletinManager.GetInstance().newBulletins = new List<NewBulletin> { first, new NewBulletin(8, 1, 0, "b", "c", "", 1) };
            m.ButtonClicked(MainMenuWindow.ImportantBulletinButton);
            ImportantBulletinWindow w = Made<ImportantBulletinWindow>();
            Assert.AreSame(first, w.bulletin);
            w.CloseWindow();
            Assert.AreEqual(0, first.unread, "read at once");
            Assert.AreEqual(1, BulletinManager.GetInstance().newBulletins[1].unread);
            net.PumpUntil(delegate { return false; }, 400);
        });
    }

    // The guild badge asks for the applications with a managing job and for
    // nothing as a plain member.
    [Test]
    public void OnlyAGuildsManagersAskForItsApplications()
    {
        string steps =
            "{expect_exact, 'GrowUpInfoCommand', []}.\n" +
            ServedReplies.Step("GrowUpInfoCommand") +
            "{expect_exact, 'GuildPendingListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            "{expect_exact, 'InviteCodeCommand', []}.\n" +
            ServedReplies.Step("InviteCodeCommand") +
            "{expect_exact, 'InviteCodeCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {\"CODE8\", {}, 0}}]}.\n" +
            "{expect_silence, 300}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Fixture();
            Guild guild = new Guild();
            guild.position = 2;
            GuildManager.GetInstance().guild = guild;
            MainMenuWindow m = TestWorld.Open<MainMenuWindow>();
            Assert.IsTrue(net.PumpUntil(delegate { return InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0"; }), "the vice leader's begin requests");
            Assert.AreEqual("hidden \"\"", m.badges["guild"].ToString(), "no application waits");
            guild.position = 3;
            m.RunBegin();
            Assert.IsTrue(net.PumpUntil(delegate { return InviteCodeManager.GetInstance().ownCode == "CODE8"; }), "the member's begin requests");
            net.PumpUntil(delegate { return false; }, 400);
        });
    }
}
