using System.Collections.Generic;
// The login road against the loopback game server: the account login, the
// login chain in its order, the entry into the game once the main scene is
// there, the refresh and its ending; then the logout.
using System;
using System.Text;
using NUnit.Framework;

[TestFixture]
public class LoginChainTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
    }

    [TearDown]
    public void TearDown()
    {
        SidListHelper.kinds = null;
        ConfigFixture.Cleanup();
    }

    public const string LoginSteps =
        "{handshake, 24681357, -13572468}.\n" +
        "{expect, 'LoginCommand', [{'AccountKey', \"tester\"}]}.\n" +
        "{reply, [{'CommonReplyKey', {'$atom', 'LoginStatus1'}}]}.\n";

    // The level's first experience on the player curve.
    public static long ExpForLevel(int level)
    {
        return LevelExpSampleManager.GetInstance().GetSample(Player.PlayerCurve).exps[level - 1];
    }

    // The 38 elements of the player record: role 2, currencies 100 and 20,
    // stamina 30 of 60 with 449000 ms elapsed, resource 3 at 2 of 5 with
    // 400000 ms elapsed, the server clock at serverMs.
    public static string Snapshot(long exp, long serverMs)
    {
        StringBuilder s = new StringBuilder("{\"p1001\", \"Ann\", 2, 100, 20, \"c1\", \"" + exp + "\", 7, \"0\"");
        s.Append(", 30, 60, 449000, 5, 10, 0, 2, 5, 400000, 3, 40, \"t20\", \"t21\", 22, 23, 24, 25, 26, 27, 28");
        s.Append(", \"" + serverMs + "\", 30, 31, 32, {1, 2}, 0, 35, 36, 37}");
        return s.ToString();
    }

    public static string CardRecord(string uid, int sid)
    {
        return "{\"" + uid + "\", " + sid + ", \"0\", 0, 0, 0, 0, 0, {}, {}, {}, {}, 0, 0, 0, 0, 0, 0, {}}";
    }

    // The chain from the client information to the enter-game notice.
    public static string ChainSteps(long exp, long serverMs, bool fourth, string guide = null)
    {
        string steps =
            "{expect_exact, 'ClientInfoCommand', []}.\n" +
            "{expect_exact, 'PlayerInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', " + Snapshot(exp, serverMs) + "}]}.\n" +
            "{expect_exact, 'InventoryCommand', [{'InventoryNameKey', \"card_store\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {{'$atom', 'AwardCardName'}, {40, [" + CardRecord("c1", 101) + ", " + CardRecord("c2", 102) + "]}}}]}.\n" +
            "{expect_exact, 'InventoryCommand', [{'InventoryNameKey', \"equip_store\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {{'$atom', 'AwardEquip2Name'}, {30, [{\"e1\", 2001, \"0\", 0, 0}]}}}]}.\n" +
            "{expect_exact, 'InventoryCommand', [{'InventoryNameKey', \"prop_store\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {{'$atom', 'AwardProp2Name'}, {99, [{71001, 3}]}}}]}.\n";
        if (fourth)
            steps +=
                "{expect_exact, 'InventoryCommand', [{'InventoryNameKey', \"temp_store\"}]}.\n" +
                "{reply, [{'CommonReplyKey', {{'$atom', 'TempItemKind'}, {10, [{\"t1\", \"u1\", 99999999, 71001, prop, 2}]}}}]}.\n";
        return steps +
            "{expect_exact, 'InventoryCommand', [{'InventoryNameKey', \"card2_store\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {{'$atom', 'AwardCard2Name'}, {20, [" + CardRecord("b1", 201) + "]}}}]}.\n" +
            "{expect_exact, 'PlayerExtraDataCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {[], [], [], [], []}}" + (guide == null ? "" : ", {'GuideKey', " + guide + "}") + "]}.\n" +
            "{expect_exact, 'ArmyListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 502}]}.\n" +
            "{reply, [{'KindKey', 502}, {'EntryListKey', []}, {'UsedKey', 0}]}.\n" +
            "{expect_exact, 'EnterGameCommand', []}.\n";
    }

    // The refresh of a player without a guild, arena state or activity.
    public const string RefreshSteps =
        "{expect_exact, 'MailListCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {}}]}.\n" +
        "{expect_exact, 'LadderInfoCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {}}]}.\n" +
        "{expect_exact, 'NoticeRecordCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {}}]}.\n" +
        "{expect_exact, 'TimeActivityListCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {\"0\", {0, []}}}]}.\n" +
        "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 501}]}.\n" +
        "{reply, [{'KindKey', 501}, {'EntryListKey', []}, {'UsedKey', 0}, {'ExtraKey', 0}, {'BoughtKey', 0}]}.\n" +
        NoticeSteps +
        "{expect_exact, 'LevelInfoCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {0, [], 0, 0, 0}}]}.\n" +
        "{expect_exact, 'NoticeDataListCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', 0}]}.\n" +
        "{expect_exact, 'LuckyDrawListCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {}}]}.\n" +
        "{expect_exact, 'HappySundayStateCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {0, 0, 0, 0}}]}.\n" +
        "{expect_exact, 'MineSnapshotCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {}}]}.\n" +
        "{expect_exact, 'ExpeditionInfoCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', []}]}.\n" +
        "{expect_exact, 'PlayerStatusCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {0, 0, 0}}]}.\n" +
        "{expect_exact, 'ChatFetchCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', []}]}.\n" +
        "{expect_exact, 'BulletinListCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', []}]}.\n" +
        "{expect_exact, 'BulletinCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', \"welcome\"}]}.\n" +
        "{expect_exact, 'ActivityBulletinCommand', []}.\n" +
        "{reply, [{'BulletinListKey', []}]}.\n" +
        "{expect_exact, 'NewBulletinCommand', []}.\n" +
        "{reply, [{'BulletinListKey', {}}]}.\n" +
        "{expect_exact, 'PlayerTextListCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', [\"x\"]}]}.\n";

    // The notice update with no notice whose state is asked for.
    public const string NoticeSteps =
        "{expect_exact, 'NoticeUpdateCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {}}]}.\n";

    // Runs the account login and hands over a controller of the real kind.
    public static void Run(string steps, Action<NetHarness, GameController> body)
    {
        using (ErlangServer server = new ErlangServer(LoginSteps + steps + "{delay, 200}.\nclose.\n"))
        {
            NetHarness net = new NetHarness(server.port);
            GameController controller = new GameController();
            controller.useTestServers = true;
            GameController.instance = controller;
            SidListHelper.kinds = new[] { FuBenManager.SpecialKind };
            GuideManager.GetInstance().stepIndex = int.MaxValue;
            try
            {
                net.OpenReady();
                bool logged = false;
                PortRegistry.get_Instance().GetPort<LoginPort>().Access("1", "1", "tester", delegate { logged = true; });
                Assert.IsTrue(net.PumpUntil(delegate { return logged; }), "login reply");
                try
                {
                    body(net, controller);
                }
                catch (AssertionException e)
                {
                    string log = TestWorld.stdout.ToString() + string.Join("\n", TestWorld.sink.lines.ToArray());
                    throw new AssertionException(e.Message + "\nserver: " + server.Verdict() + "\nclient: " + log.Substring(Math.Max(0, log.Length - 3000)));
                }
                Assert.AreEqual("OK", server.Verdict(), server.Output);
            }
            finally
            {
                ConnectManager.get_Instance().CloseAll();
            }
        }
    }

    // Frames of the game loop with the controller's own update.
    public static bool Pump(NetHarness net, GameController controller, Func<bool> until)
    {
        return net.PumpUntil(delegate
        {
            controller.Update();
            return until();
        });
    }

    [TestCase(5, false, typeof(MainMenuWindow), TestName = "Level5EndsInTheMainMenu")]
    [TestCase(6, false, typeof(MainMenuWindow), TestName = "Level6EndsInTheMainMenu")]
    [TestCase(7, false, typeof(NoticeWindow), TestName = "Level7EndsInTheNoticeWindow")]
    [TestCase(5, true, typeof(MainMenuWindow), TestName = "AnOpenFourthInventoryAddsItsRequest")]
    public void TheLoginChainFillsThePlayerAndTheStorages(int level, bool switchOpen, Type ending)
    {
        long exp = ExpForLevel(level);
        // The timed switch opens from a server second on: the snapshot's clock
        // puts the session before or after it.
        string[] row = TimedSwitchManager.GetInstance().GetRow(PlayerManager.FourthInventorySwitch).Split('|');
        long since = long.Parse(row[3]);
        long serverMs = switchOpen ? (since + 100) * 1000 : Math.Max(0, since - 100) * 1000;
        Assume.That(row[1] == "1", "the generated table's switch 7 is on");
        string steps = ChainSteps(exp, serverMs, switchOpen) + "{expect_exact, 'AstrolabeInfoCommand', []}.\n" + RefreshSteps;
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            controller.EnterGame(null);
            Assert.IsTrue(Pump(net, controller, delegate { return WindowManager.get_Instance().GetTopWindow() != null
                && (WindowManager.get_Instance().FindWindow<MainMenuWindow>() != null || WindowManager.get_Instance().FindWindow<NoticeWindow>() != null); }),
                "the refresh ends in a window");
            Assert.IsNotNull(typeof(WindowManager).GetMethod("FindWindow").MakeGenericMethod(ending).Invoke(WindowManager.get_Instance(), null), "ending");
            Assert.AreEqual(SceneLoader.MainScene, RecordingSceneLoader.lastScene);
            Assert.IsTrue(controller.inGame);
            Assert.IsTrue(ServerInfoManager.GetInstance().entered);

            PlayerManager players = PlayerManager.GetInstance();
            Player p = players.player;
            Assert.AreEqual(new object[] { "p1001", "Ann", 2, 100L, 20, level, "c1" },
                new object[] { p.uid, p.name, p.roleType, p.currency1, p.currency2, p.level, p.mainCardUid });
            Assert.AreEqual(new[] { 3, 40, 31, 35, 28 }, new[] { p.honorLevel, p.honorPoints, p.attrA, p.attrB, p.attrF });
            Assert.AreEqual(36, LadderManager.GetInstance().ownRank, "the snapshot's ladder value is the own rank");
            // 449000 ms of the 450000 had passed: the next point is 1000 ms
            // after the snapshot; resource 3's 400000 of 300000 make it due now.
            long now = GameUtil.GetServerTimeMs();
            Assert.AreEqual(new[] { 1000L, 0L }, new[] { p.staminaNextMs - now, Math.Max(0, p.resource3NextMs - now) });
            CollectionAssert.AreEqual(new[] { "x" }, p.textList);

            StorageManager s = StorageManager.GetInstance();
            Assert.AreEqual(new object[] { 40, "c1", "c2", 30, "e1", 99, 71001, 3 },
                new object[] { s.cards.capacity, s.cards.items[0].uid, s.cards.items[1].uid, s.equips.capacity, s.equips.items[0].uid,
                    s.props.capacity, s.props.items[0].sid, s.props.items[0].count });
            Assert.AreEqual(switchOpen ? 1 : 0, s.tempItems.Count, "the timed items come with the open switch only");
            Assert.AreSame(s.GetCard(p.mainCardUid), s.cards.items[0], "the main card is one of the player's cards");
            Assert.AreEqual(new object[] { 20, "b1", 201 }, new object[] { s.GetBeastCapacity(), s.GetBeastItems()[0].uid, s.GetBeastItems()[0].sid },
                "the beasts' bag comes after the other inventories");
        });
    }

    // A reply the client cannot read fails its step alone: the error names
    // the step, the player is told in words with the choice to ask again or
    // carry on, and once he carries on every later request still goes out in
    // order and the refresh ends in the menu. The first kind threw out of the
    // chain, the second never called back; both then went on unsaid.
    [TestCase("{reply, [{'CommonReplyKey', {0, [], 0, 0, 0}}]}.\n", "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n", "LevelInfoPort", TestName = "AnUnreadableStartUpInfoFailsItsStepAndTheRefreshGoesOn")]
    [TestCase("{reply, [{'CommonReplyKey', {0, 0, 0, 0}}]}.\n", "{reply, [{'CommonReplyKey', 7}]}.\n", "HappySundayStatePort", TestName = "ASundayStateThatIsNoTupleFailsItsStepAndTheRefreshGoesOn")]
    // The ladder's port reads its own failures; one of no server status was
    // passed over unsaid.
    [TestCase("{expect_exact, 'LadderInfoCommand', []}.\n{reply, [{'CommonReplyKey', {}}]}.\n",
              "{expect_exact, 'LadderInfoCommand', []}.\n{reply, [{'CommonReplyKey', 7}]}.\n", "LadderInfoPort", TestName = "ALadderStateThatIsNoTupleFailsItsStepAndTheRefreshGoesOn")]
    public void AMalformedRefreshReplyFailsItsStepAndTheRefreshGoesOn(string good, string bad, string port)
    {
        Assume.That(RefreshSteps.Contains(good));
        string steps = ChainSteps(ExpForLevel(5), 1000000, false) + "{expect_exact, 'AstrolabeInfoCommand', []}.\n" + RefreshSteps.Replace(good, bad);
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            controller.EnterGame(null);
            Assert.IsTrue(Pump(net, controller, delegate { return TestWorld.Popup<SystemMessageWindow>() != null; }), "the failed step is told");
            SystemMessageWindow box = TestWorld.Popup<SystemMessageWindow>();
            Assert.AreEqual(2, box.buttonCount);
            StringAssert.Contains("Part of the game's data could not be loaded.", box.text);
            Assert.IsTrue(PlayerManager.GetInstance().refreshRunning, "the refresh waits for the answer");
            TestWorld.Press(box, 1);
            Assert.IsTrue(Pump(net, controller, delegate { return WindowManager.get_Instance().FindWindow<MainMenuWindow>() != null; }), "the refresh ends in the menu");
            Assert.IsFalse(PlayerManager.GetInstance().refreshRunning);
            CollectionAssert.AreEqual(new[] { "x" }, PlayerManager.GetInstance().player.textList, "the last step's reply was read");
            string failure = TestWorld.sink.lines.Find(l => l.StartsWith("error:refresh: step ", StringComparison.Ordinal));
            Assert.IsNotNull(failure, "the failed step is logged");
            StringAssert.Contains("(" + port + ") failed, going on", failure);
        });
    }

    [Test]
    public void ASecondSnapshotKeepsThePlayerAndOneRegenerationTimer()
    {
        string steps =
            "{expect_exact, 'PlayerInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', " + Snapshot(0, 5000000) + "}]}.\n" +
            "{expect_exact, 'PlayerInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', " + Snapshot(0, 6000000) + "}]}.\n";
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            int timersBefore = TimerManager.get_Instance().Count;
            int replies = 0;
            PortRegistry.get_Instance().GetPort<PlayerInfoPort>().Access(delegate { replies++; });
            Assert.IsTrue(net.PumpUntil(delegate { return replies == 1; }), "first snapshot");
            Player first = PlayerManager.GetInstance().player;
            PortRegistry.get_Instance().GetPort<PlayerInfoPort>().Access(delegate { replies++; });
            Assert.IsTrue(net.PumpUntil(delegate { return replies == 2; }), "second snapshot");
            Assert.AreSame(first, PlayerManager.GetInstance().player);
            Assert.AreEqual(timersBefore + 1, TimerManager.get_Instance().Count, "the old regeneration timer went");
            Assert.AreEqual(6000000L - 1000, GameUtil.GetServerTimeMs());
        });
    }

    [Test]
    public void LogoutLeavesANewManagerWithoutAPlayerAndTheConnectionClosed()
    {
        string steps = ChainSteps(ExpForLevel(5), 1000000, false) + "expect_closed.\n";
        using (ErlangServer server = new ErlangServer(LoginSteps + steps))
        {
            NetHarness net = new NetHarness(server.port);
            GameController controller = new GameController();
            GameController.instance = controller;
            SidListHelper.kinds = new[] { FuBenManager.SpecialKind };
            try
            {
                net.OpenReady();
                bool logged = false;
                PortRegistry.get_Instance().GetPort<LoginPort>().Access("1", "1", "tester", delegate { logged = true; });
                Assert.IsTrue(net.PumpUntil(delegate { return logged; }), "login reply");
                PlayerManager.GetInstance().Login();
                Assert.IsTrue(Pump(net, controller, delegate { return controller.inGame; }), "login chain");
                PlayerManager before = PlayerManager.GetInstance();
                Assert.IsTrue(before.hasPlayer);

                controller.BackToLogin();
                PlayerManager after = PlayerManager.GetInstance();
                Assert.AreNotSame(before, after);
                Assert.IsFalse(after.hasPlayer);
                Assert.AreEqual(0, StorageManager.GetInstance().cards.Count, "the storages start empty");
                Assert.IsFalse(controller.inGame);
                Assert.IsFalse(ServerInfoManager.GetInstance().entered);
                Assert.IsNotNull(WindowManager.get_Instance().FindWindow<GameLoginWindow>(), "the login window is open");
                Assert.AreEqual(1, TestWorld.Windows.Count);
                Assert.AreEqual(SceneLoader.MainScene, RecordingSceneLoader.lastScene);
                Assert.AreEqual("OK", server.Verdict(), server.Output);
            }
            finally
            {
                ConnectManager.get_Instance().CloseAll();
            }
        }
    }

    // The development login of the login window on a build with the test
    // servers; without them and without a channel login nothing is sent.
    [TestCase(true, TestName = "TheLoginWindowEntersTheGameOnADevelopmentBuild")]
    [TestCase(false, TestName = "TheLoginWindowSendsNoAccountLoginOnAReleaseBuild")]
    public void TheLoginWindowEntersTheGame(bool development)
    {
        string steps = development
            ? LoginSteps + ChainSteps(ExpForLevel(5), 1000000, false) + "{expect_exact, 'AstrolabeInfoCommand', []}.\n" + RefreshSteps + "{delay, 200}.\nclose.\n"
            : "{handshake, 5, 6}.\nexpect_closed.\n";
        using (ErlangServer server = new ErlangServer(steps))
        {
            NetHarness net = new NetHarness(server.port);
            GameController controller = new GameController();
            controller.useTestServers = development;
            GameController.instance = controller;
            SidListHelper.kinds = new[] { FuBenManager.SpecialKind };
            GuideManager.GetInstance().stepIndex = int.MaxValue;
            ServerInfoManager.GetInstance().account = "tester";
            try
            {
                GameLoginWindow login = TestWorld.Open<GameLoginWindow>();
                login.ButtonClicked(GameLoginWindow.EnterButton);
                if (development)
                    Assert.IsTrue(Pump(net, controller, delegate { return WindowManager.get_Instance().FindWindow<MainMenuWindow>() != null; }), "the main menu");
                else
                {
                    Assert.IsTrue(net.PumpUntil(delegate { return ConnectManager.get_Instance().IsReady(net.Host, net.Port); }), "connected");
                    Assert.IsTrue(TestWorld.sink.lines.Contains("warn:login refused: no channel login on this build"));
                    ConnectManager.get_Instance().CloseAll();
                }
                Assert.AreEqual("OK", server.Verdict(), server.Output);
            }
            finally
            {
                ConnectManager.get_Instance().CloseAll();
            }
        }
    }

    [Test]
    public void AVipExpPushRaisingTheLevelGrowsTheStorages()
    {
        long vipExp = LevelExpSampleManager.GetInstance().GetSample(Player.VipCurve).exps[1];
        string steps = ChainSteps(ExpForLevel(5), 1000000, false) +
            "{push, 'GameEventPush', [{'VipExpKey', \"" + vipExp + "\"}]}.\n";
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            PlayerManager.GetInstance().Login();
            // The snapshot's VIP experience is none: the player stands at the
            // curve's level for none until the push. (The push may be read in
            // the same poll as the chain's last replies, so the level between
            // them is not watched.)
            int before = LevelExpSampleManager.GetInstance().GetLevelForExp(Player.VipCurve, 0);
            Assert.IsTrue(Pump(net, controller, delegate { return PlayerManager.GetInstance().player.vipLevel == 2; }), "the push");
            Assert.Less(before, 2);
            // The storages grow by what the new level grants beyond the old.
            VipManager vips = VipManager.GetInstance();
            VipSample vip = vips.GetVipSample(2);
            VipSample old = before < 1 ? null : vips.GetVipSample(before);
            int cards = vip.GetPrivilege(3) - (old == null ? 0 : old.GetPrivilege(3));
            int equips = vip.GetPrivilege(4) - (old == null ? 0 : old.GetPrivilege(4));
            Assert.Greater(cards, 0);
            StorageManager s = StorageManager.GetInstance();
            Assert.AreEqual(new[] { 40 + cards, 30 + equips }, new[] { s.cards.capacity, s.equips.capacity });
        });
    }

    // A player in a guild and with an arena state that is under way asks for
    // both before the rest of the refresh.
    [Test]
    public void AGuildAndAnArenaStateAddTheirRequests()
    {
        string guild = "{\"g1\", \"Dawn\", 3, 10, 20, 5000, 9000, \"notice\", \"decl\", \"Lead\", 1, 300, 300, [\"hello a b\"], 1, 9}";
        string refresh = RefreshSteps.Replace("{expect_exact, 'MailListCommand', []}.\n",
            "{expect_exact, 'ArenaStateCommand', []}.\n{reply, [{'CommonReplyKey', {4, 999999999}}]}.\n{expect_exact, 'MailListCommand', []}.\n");
        refresh = refresh.Replace("{expect_exact, 'LadderInfoCommand', []}.\n",
            "{expect_exact, 'GuildInfoCommand', []}.\n{reply, [{'CommonReplyKey', " + guild + "}]}.\n" +
            "{expect_exact, 'GuildAppliedListCommand', []}.\n{reply, [{'CommonReplyKey', []}]}.\n{expect_exact, 'LadderInfoCommand', []}.\n");
        string steps = ChainSteps(ExpForLevel(5), 1000000, false) + "{expect_exact, 'AstrolabeInfoCommand', []}.\n" + refresh;
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            // What the server's earlier replies left: a guild, an arena round.
            GuildManager.GetInstance().guild = new Guild();
            ArenaManager.GetInstance().state = 4;
            controller.EnterGame(null);
            Assert.IsTrue(Pump(net, controller, delegate { return WindowManager.get_Instance().FindWindow<MainMenuWindow>() != null; }), "the main menu");
            Assert.AreEqual(new object[] { "Dawn", 999999999 },
                new object[] { GuildManager.GetInstance().guild.name, ArenaManager.GetInstance().stateEndTime });
        });
    }

    // A pending activity adds its state request; the notices' ids are asked
    // for by kind (own id, every listed id, every group's id, nothing for
    // other kinds); notice records already held are not asked for again.
    [Test]
    public void APendingActivityNoticeIdsAndHeldRecordsShapeTheRefresh()
    {
        string refresh = RefreshSteps.Replace("{expect_exact, 'NoticeRecordCommand', []}.\n{reply, [{'CommonReplyKey', {}}]}.\n", "");
        // The activity list names the pending activity beside its state.
        refresh = refresh.Replace("{expect_exact, 'TimeActivityListCommand', []}.\n{reply, [{'CommonReplyKey', {\"0\", {0, []}}}]}.\n",
            "{expect_exact, 'TimeActivityListCommand', []}.\n{reply, [{'CommonReplyKey', {\"0\", {0, []}}}, {'PendingActivityKey', 7}]}.\n");
        refresh = refresh.Replace(NoticeSteps,
            "{expect_exact, 'TimeActivityStateCommand', [{'IdKey', 7}]}.\n{reply, [{'CommonReplyKey', {0, []}}]}.\n" + NoticeSteps +
            "{expect_exact, 'NoticeDataCommand', [{'NoticeIdKey', \"9001,5,6,8,9\"}]}.\n{reply, [{'CommonReplyKey', {}}]}.\n");
        string steps = ChainSteps(ExpForLevel(5), 1000000, false) + "{expect_exact, 'AstrolabeInfoCommand', []}.\n" + refresh;
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            NoticeManager notices = NoticeManager.GetInstance();
            notices.notices = new List<Notice>
            {
                NoticeOfType(9001, 30, null), NoticeOfType(9002, 100, new IdListContent { ids = new[] { 5, 6 } }),
                NoticeOfType(9003, 300, new GoodsGroupsContent { groups = new[] { new GoodsGroup { key = 8 }, new GoodsGroup { key = 9 } } }),
                NoticeOfType(9004, 31, null),
            };
            notices.serverNotices.Add(NoticeOfType(9005, NoticeRecordPort.ServerNoticeType, null));
            controller.EnterGame(null);
            Assert.IsTrue(Pump(net, controller, delegate { return WindowManager.get_Instance().FindWindow<MainMenuWindow>() != null; }), "the main menu");
            Assert.IsTrue(NoticeManager.requested, "the notices are marked loaded");
        });
    }

    // The extra data's player part: the first unlock flag, the unlock
    // counter and the popup flag, read together; an empty part leaves them,
    // and a short or unreadable one is logged, changes nothing and lets the
    // login go on.
    [TestCase("{1, 2, 1}", true, 2, true, false)]
    [TestCase("{0, 1, 0}", false, 1, false, false)]
    [TestCase("[]", true, 5, true, false)]
    [TestCase("{1, 2}", true, 5, true, true)]
    [TestCase("{1, {}, 0}", true, 5, true, true)]
    public void TheExtraDataSetThePlayersUnlockAndPopupFlags(string part, bool first, int counter, bool popup, bool logged)
    {
        string steps = "{expect_exact, 'PlayerExtraDataCommand', []}.\n{reply, [{'CommonReplyKey', {[], [], [], [], " + part + "}}]}.\n";
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            Player p = PlayerManager.GetInstance().player;
            p.firstUnlockFlag = true;
            p.unlockCounter = 5;
            p.popupFlag = true;
            bool done = false;
            PortRegistry.get_Instance().GetPort<PlayerExtraDataPort>().Access(delegate { done = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return done; }), "the login goes on");
            Assert.AreEqual(new object[] { first, counter, popup }, new object[] { p.firstUnlockFlag, p.unlockCounter, p.popupFlag });
            Assert.AreEqual(logged, TestWorld.sink.lines.Exists(l => l.StartsWith("error:login player flags unreadable", StringComparison.Ordinal)));
        });
    }

    // The player part's optional fourth and fifth elements: the favoured
    // wearer's text and the bulletin flag that makes this login's menu open
    // the start-up board; a part without them keeps both, and a bad one is
    // logged and sets neither.
    [TestCase("{1, 2, 1, \"31\", 1}", "31", true, false)]
    [TestCase("{1, 2, 1, \"31\"}", "31", false, false)]
    [TestCase("{1, 2, 1, \"31\", 0}", "31", false, false)]
    [TestCase("{1, 2, 1}", "7", false, false)]
    [TestCase("{1, 2, 1, {}, 1}", "7", false, true)]
    public void ThePlayerPartMaySayWhoseGearGoesLastAndThatTheBoardIsDue(string part, string wearer, bool due, bool logged)
    {
        string steps = "{expect_exact, 'PlayerExtraDataCommand', []}.\n{reply, [{'CommonReplyKey', {[], [], [], [], " + part + "}}]}.\n";
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            Player p = PlayerManager.GetInstance().player;
            p.favouredWearer = "7";
            controller.showBulletins = false;
            bool done = false;
            PortRegistry.get_Instance().GetPort<PlayerExtraDataPort>().Access(delegate { done = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return done; }), "the login goes on");
            Assert.AreEqual(wearer, p.favouredWearer);
            Assert.AreEqual(due, controller.showBulletins);
            Assert.AreEqual(logged, TestWorld.sink.lines.Exists(l => l.StartsWith("error:login player flags unreadable", StringComparison.Ordinal)));
        });
    }

    private static Notice NoticeOfType(int sid, int type, NoticeContent content)
    {
        NoticeSample sample = new NoticeSample();
        sample.noticeType = type;
        sample.content = content;
        NoticeSampleManager.GetInstance().PutSample(sid, sample);
        return new Notice(sid);
    }

    // A channel that serves the astrolabe itself: the entry goes straight
    // to the refresh.
    [Test]
    public void AChannelFlagLeavesOutTheAstrolabeRequest()
    {
        string steps = ChainSteps(ExpForLevel(5), 1000000, false) + RefreshSteps;
        AndroidSDKManager.skipAstrolabeRequest = true;
        try
        {
            Run(steps, delegate(NetHarness net, GameController controller)
            {
                controller.EnterGame(null);
                Assert.IsTrue(Pump(net, controller, delegate { return WindowManager.get_Instance().FindWindow<MainMenuWindow>() != null; }), "the main menu");
            });
        }
        finally
        {
            AndroidSDKManager.skipAstrolabeRequest = false;
        }
    }

    // With the tutorial not over the entry goes to the required mission
    // instead of the refresh.
    [Test]
    public void ATutorialNotOverLeadsToTheGuide()
    {
        string steps = ChainSteps(ExpForLevel(5), 1000000, false) +
            "{expect_exact, 'AstrolabeInfoCommand', []}.\n" +
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 1}]}.\n" +
            "{reply, [{'KindKey', 1}, {'EntryListKey', []}]}.\n" +
            "{expect_exact, 'MissionInfoCommand', []}.\n";
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            GuideManager guide = GuideManager.GetInstance();
            // A step that waits for nothing: the first row waits for a close
            // control on screen, which a login without windows does not have.
            guide.stepIndex = GuideManager.IndexOf(6002000);
            controller.EnterGame(null);
            Assert.IsTrue(Pump(net, controller, delegate { return FuBenManager.GetInstance().GetNormalCompleted() != null; }), "the main chapters");
            Assert.IsFalse(guide.IsGuideOver());
            Assert.IsNotNull(WindowManager.get_Instance().guideView, "the guide view is there");
            Assert.IsNull(WindowManager.get_Instance().FindWindow<MainMenuWindow>(), "no refresh, no main menu");
        });
    }

    // A main menu of the login's scene that begins only once the entry has
    // taken the guide's way (its loading window closed late, as on a loaded
    // machine) starts no refresh: the guide's requests go on alone.
    [Test]
    public void AMenuBegunAfterTheEntryTookTheGuidesWayStartsNoRefresh()
    {
        string steps = ChainSteps(ExpForLevel(5), 1000000, false) +
            "{expect_exact, 'AstrolabeInfoCommand', []}.\n" +
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 1}]}.\n" +
            "{reply, [{'KindKey', 1}, {'EntryListKey', []}]}.\n" +
            "{expect_exact, 'MissionInfoCommand', []}.\n";
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            GuideManager.GetInstance().stepIndex = GuideManager.IndexOf(6002000);
            PlayerManager players = PlayerManager.GetInstance();
            controller.EnterGame(null);
            Assert.IsTrue(Pump(net, controller, delegate { return players.gameEntered; }), "the entry");
            WindowManager.get_Instance().OpenWindow<MainMenuWindow>();
            Assert.IsTrue(Pump(net, controller, delegate { return FuBenManager.GetInstance().GetNormalCompleted() != null; }), "the main chapters");
            Assert.IsFalse(players.refreshRunning, "no refresh beside the guide's way");
        });
    }

    // The extra data's guide key sets the tutorial at login: the end step
    // with its finished side steps enters the refresh; a malformed value is
    // logged and the login goes on with the guide as it was (here over).
    [TestCase("[[\"900002000\", \"900003000\"], \"200001000\"]", true, TestName = "TheEndStepEntersTheRefresh")]
    [TestCase("{\"200001000\"}", false, TestName = "AMalformedGuideIsLoggedAndTheLoginGoesOn")]
    public void TheExtraDataTellWhereTheTutorialStands(string guideValue, bool readable)
    {
        string steps = ChainSteps(ExpForLevel(5), 1000000, false, guideValue) + "{expect_exact, 'AstrolabeInfoCommand', []}.\n" + RefreshSteps;
        Run(steps, delegate(NetHarness net, GameController controller)
        {
            GuideManager guide = GuideManager.GetInstance();
            guide.stepId = 0;
            controller.EnterGame(null);
            Assert.IsTrue(Pump(net, controller, delegate { return WindowManager.get_Instance().FindWindow<MainMenuWindow>() != null; }), "the main menu");
            Assert.IsTrue(guide.IsGuideOver());
            if (readable)
            {
                Assert.AreEqual(200001000, guide.stepId);
                CollectionAssert.AreEqual(new[] { 900002000, 900003000 }, guide.doneSubSteps);
            }
            else
            {
                Assert.AreEqual(0, guide.stepId, "the guide as it was");
                StringAssert.Contains("login guide state unreadable", TestWorld.stdout.ToString() + string.Join("\n", TestWorld.sink.lines.ToArray()));
            }
        });
    }
}
