// The serve mode's role record through the game's own ports: each action
// changes the record by the rules its port implies, the file in the run
// folder says so, and the next replies come from it.
using System;
using System.Collections.Generic;
using System.IO;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeStateTests
{
    private const string Uid = "p1001";

    // A record field's printed value, from the record file ("gems => 20").
    private static string Field(ServeServer server, string field)
    {
        string text = server.RecordText(Uid);
        Assert.IsNotNull(text, "no record file\n" + server.Output);
        Match m = Regex.Match(text, @"\b" + field + @" => ([^,\n}]+)");
        Assert.IsTrue(m.Success, "no " + field + " in\n" + text);
        return m.Groups[1].Value.Trim();
    }

    // The record file without its white space.
    private static string Compact(ServeServer server)
    {
        string text = server.RecordText(Uid);
        Assert.IsNotNull(text, "no record file\n" + server.Output);
        return Regex.Replace(text, @"\s", "");
    }

    private static ServeSession Enter(ServeServer server, string account = "tester")
    {
        return ServeSession.Enter(server, account);
    }

    [Test]
    public void APurchaseSpendsItsPriceAndPutsTheGoodsInTheBagAndARefusedOneChangesNothing()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = Enter(server))
        {
            Assert.AreEqual(new[] { 10100, 20 }, new[] { s.Me.currency1, s.Me.currency2 });
            int got = 0;
            // Goods 2, a coin pouch (prop 71152) for 20 gems.
            ServeSession.Port<BuyCountPort>().Access(2, 1, delegate { got++; });
            s.Pump(delegate { return got == 1 && s.Me.currency2 == 0; }, "the purchase and the gems' push");
            Assert.AreEqual(1, StorageManager.GetInstance().GetPropCount(71152));
            Assert.AreEqual("0", Field(server, "gems"));
            StringAssert.Contains("#{count=>1,sid=>71152}", Compact(server));

            // Again, with no gems left: refused, shown as the failed line,
            // and the record is as it was.
            string before = server.RecordText(Uid);
            int served = s.Served;
            ServeSession.Port<BuyCountPort>().Access(2, 1, delegate { got++; });
            s.PumpServed(served, 1, "the refused purchase");
            Assert.AreEqual(1, got, "a refused purchase calls nothing back");
            Assert.AreEqual(1, server.LinesOnceOneCame("REFUSED shop_buy gems 20 short").Count, server.Output);
            Assert.AreEqual(before, server.RecordText(Uid));
            Assert.AreEqual(new[] { 0, 1 }, new[] { s.Me.currency2, StorageManager.GetInstance().GetPropCount(71152) });
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // Goods 501, star dust for 30 merit: bought with 40, the merit left is
    // pushed; with 10 left the server refuses in the merit's words and the
    // record stays as it was.
    [Test]
    public void AMeritPurchaseTakesTheMeritAndOneItDoesNotPayForIsRefusedInWords()
    {
        using (ServeServer server = ServeServer.WithNewRole("merit => 40"))
        using (ServeSession s = Enter(server))
        {
            TextTableManager.GetInstance().SetText("not_enough_merit", "You do not have enough merit.");
            s.Me.meritPoints = 40;
            int got = 0;
            ServeSession.Port<BuyCountPort>().Access(501, 1, delegate { got++; });
            s.Pump(delegate { return got == 1 && s.Me.meritPoints == 10; }, "the purchase and the merit's push");
            Assert.AreEqual("10", Field(server, "merit"));
            Assert.AreEqual(1, StorageManager.GetInstance().GetPropCount(71154));

            string before = server.RecordText(Uid);
            int served = s.Served;
            ServeSession.Port<BuyCountPort>().Access(501, 1, delegate { got++; });
            s.PumpServed(served, 1, "the refused purchase");
            Assert.AreEqual(1, got, "a refused purchase calls nothing back");
            Assert.AreEqual(1, server.LinesOnceOneCame("REFUSED shop_buy merit 20 short").Count, server.Output);
            Assert.AreEqual(before, server.RecordText(Uid));
            CollectionAssert.Contains(TestWorld.Lines(), "You do not have enough merit.");
            Assert.AreEqual(new[] { 10, 1 }, new[] { s.Me.meritPoints, StorageManager.GetInstance().GetPropCount(71154) });
        }
    }

    // A won mission's 50 experience: from 2080 it reaches level 7, where
    // the desert opens, and a role whose tutorial is over is put on the new
    // realm's story step for its next login; a gain that opens no realm
    // leaves the guide where it was; one made while the tutorial runs owes
    // the story, and the tutorial's end puts the role on its step.
    [TestCase("exp => 2080", "210002000", "", TestName = "AGainThatOpensARealmOwesItsStory")]
    [TestCase("exp => 1000", "200001000", "", TestName = "AGainThatOpensNoRealmOwesNothing")]
    [TestCase("exp => 2080, guide => <<\"8001000\">>", "8001000", "210002000", TestName = "AGainDuringTheTutorialOwesItsStoryTillTheTutorialEnds")]
    public void ANewRealmsStory(string role, string guide, string afterTheTutorial)
    {
        using (ServeServer server = ServeServer.WithNewRole(role))
        using (ServeSession s = Enter(server))
        {
            ServeSession.Port<MissionProgressPort>().Access(1001, 1, 0, null);
            s.Pump(delegate { return BattleSceneController.report != null && Compact(server).Contains("missions=>[#{id=>1001,stars=>3}]"); },
                   "the won battle kept");
            int gained = int.Parse(Regex.Match(role, @"exp => (\d+)").Groups[1].Value) + 50;
            Assert.IsTrue(Regex.IsMatch(Compact(server), @"[{,]exp=>" + gained + "[,}]"), "the record's experience: " + Compact(server));
            StringAssert.Contains("guide=><<\"" + guide + "\">>", Compact(server));
            // The server's line may be read after the record it wrote with it.
            int owed = guide == "210002000" ? 1 : 0;
            if (owed == 1) server.CountOnceAtLeast("REALM story owed for the realm opening at level 7", 1);
            Assert.AreEqual(owed, Regex.Matches(server.Output + "\n", "REALM story owed for the realm opening at level 7\n").Count,
                            server.Output);
            if (afterTheTutorial == "") return;
            StringAssert.Contains("realm_story=>owed", Compact(server));
            ServeSession.Port<GuideReportPort>().Access(GuideReportPort.MainReport, 200001000);
            s.Pump(delegate { return Compact(server).Contains("guide=><<\"" + afterTheTutorial + "\">>"); }, "the tutorial's end");
            StringAssert.DoesNotContain("realm_story", Compact(server));
            // The story's own end reports the tutorial over again, which
            // owes nothing more.
            ServeSession.Port<GuideReportPort>().Access(GuideReportPort.MainReport, 200001000);
            s.Pump(delegate { return Compact(server).Contains("guide=><<\"200001000\">>"); }, "the story's end");
        }
    }

    [Test]
    public void AWonMissionSpendsItsStaminaRecordsItsStarsAndItsFirstClearMailIsTaken()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = Enter(server))
        {
            int stamina = s.Me.stamina;
            ServeSession.Port<MissionProgressPort>().Access(1001, 1, 0, null);
            s.Pump(delegate { return BattleSceneController.report != null && MailManager.GetInstance().mails.Count == 1; },
                   "the battle's report and the first clear's mail");
            BattleReport report = BattleSceneController.report;
            Assert.AreEqual(1, report.battleKind, "a won battle");
            Assert.AreEqual(stamina - 5, s.Me.stamina, "the start's stamina");
            Assert.AreEqual(10200, s.Me.currency1, "the win's 100 money");
            StringAssert.Contains("missions=>[#{id=>1001,stars=>3}]", Compact(server));

            // The chapter's state now lists the mission with its stars.
            bool read = false;
            FuBenManager.GetInstance().SetNormalCompleted(null);
            ServeSession.Port<FuBenInfoPort>().Access(delegate { read = true; }, FuBenManager.MainKind);
            s.Pump(delegate { return read; }, "the main chapter's state");
            Assert.IsTrue(FuBenManager.GetInstance().IsMissionDone(1001));

            // The mail carries the first clear's 5 gems; taking it leaves the
            // box and the gems arrive.
            Mail mail = MailManager.GetInstance().mails[0];
            Assert.AreEqual(5, mail.attachments[0].GetPrize().num);
            Assert.AreEqual("0 min ago", MailListItem.AgeText(GameUtil.GetServerTimeSeconds() - mail.time), "sent now, on the role's clock");
            Assert.LessOrEqual(Math.Abs(GameUtil.GetServerTimeSeconds() - mail.time), 5, "the pushed mail's time is on the role's clock");
            bool took = false;
            ServeSession.Port<MailTakeAttachmentPort>().Access(mail.id, delegate { took = true; });
            s.Pump(delegate { return took && s.Me.currency2 == 25; }, "the take and the gems' push");
            StringAssert.Contains("mails=>[]", Compact(server));
            Assert.AreEqual("25", Field(server, "gems"));
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // A seeded role's mails sent two hours and a day and an hour before
    // its first login read those ages in the mailbox, whatever the day.
    [Test]
    public void SeededMailsReadTheirAgesOnTheRolesClock()
    {
        string mails = "mails => [#{id => <<\"1\">>, title => <<\"a\">>, text => <<\"b\">>, time => {ago, 7200}, state => 0, attachments => []},"
                     + " #{id => <<\"2\">>, title => <<\"c\">>, text => <<\"d\">>, time => {ago, 90000}, state => 1, attachments => []}]";
        using (ServeServer server = ServeServer.WithNewRole(mails))
        using (ServeSession s = Enter(server))
        {
            bool listed = false;
            ServeSession.Port<MailListPort>().Access(delegate { listed = true; });
            s.Pump(delegate { return listed; }, "the mail list");
            int now = GameUtil.GetServerTimeSeconds();
            Assert.AreEqual(new[] { "2 h ago", "1 d ago" },
                MailManager.GetInstance().mails.ConvertAll(m => MailListItem.AgeText(now - m.time)).ToArray());
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    [Test]
    public void ALockedMissionIsRefusedWithItsStatusShown()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = Enter(server))
        {
            int served = s.Served;
            string before = server.RecordText(Uid);
            ServeSession.Port<MissionProgressPort>().Access(1002, 1, 0, null);
            s.PumpServed(served, 1, "the refused start");
            List<string> windows = PortSession.Windows();
            Assert.AreEqual("This mission is still locked.", windows[windows.Count - 1]);
            Assert.AreEqual(1, server.LinesOnceOneCame("REFUSED mission_start the mission before it is not cleared").Count, server.Output);
            Assert.AreEqual(before, server.RecordText(Uid), "nothing changed");
        }
    }

    [Test]
    public void AWornPieceMovesToTheCardAndOffItAgain()
    {
        using (ServeServer server = ServeServer.WithNewRole("equips => [#{uid => <<\"e7\">>, sid => 2001, exp => 0}], "
                                                           + "cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}]"))
        using (ServeSession s = Enter(server))
        {
            Card card = StorageManager.GetInstance().GetCard("1");
            string worn = null;
            ServeSession.Port<EquipWearPort>().Access("1", card.sid, "e7", 1, delegate(string c, string e) { worn = e; });
            s.Pump(delegate { return worn != null; }, "the wear reply");
            Assert.AreEqual("e7", worn);
            CollectionAssert.AreEqual(new[] { "e7" }, card.GetEquipUids());
            StringAssert.Contains("equips=>[<<\"e7\">>]", Compact(server));

            worn = null;
            ServeSession.Port<EquipWearPort>().Access("1", card.sid, null, 1, delegate(string c, string e) { worn = e; });
            s.Pump(delegate { return worn != null; }, "the take-off reply");
            Assert.AreEqual(ProtocolLiterals.EquipTakeOffUid, worn);
            StringAssert.Contains("cards=>[#{equips=>[]", Compact(server));
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    [Test]
    public void LoggingOutAndBackInFindsEverythingAsItWas()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession s = Enter(server))
            {
                bool got = false;
                ServeSession.Port<BuyCountPort>().Access(2, 1, delegate { got = true; });
                s.Pump(delegate { return got; }, "the purchase");
                ServeSession.Port<LoginPort>().Logout();
                s.Pump(delegate { return server.LinesStartingWith("LOGOUT").Count == 1; }, "the logout");
            }
            using (ServeSession again = Enter(server))
            {
                Assert.AreEqual(new[] { 10100, 0, 1 },
                                new[] { again.Me.currency1, again.Me.currency2, StorageManager.GetInstance().GetPropCount(71152) });
                again.Pump(delegate { return server.LinesStartingWith("LOGIN role").Count >= 2; }, "the second login's line");
                Assert.AreEqual(2, server.CountOnceAtLeast("LOGIN role", 2), server.Output);
            }
        }
    }

    // A second login to the same role takes it over: the earlier connection
    // is told it was logged out and closed, the later one plays on. No
    // account text reaches the server's log.
    [Test]
    public void ALaterLoginOfTheSameRoleTakesItOverAndClosesTheEarlierConnection()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = Enter(server, "twice"))
        {
            // Another device's connection to the same server.
            const string Other = "127.1";
            bool ready = false;
            ConnectManager.get_Instance().Open(Other, server.port, delegate { ready = true; });
            s.Pump(delegate { return ready; }, "the second connection");
            ErlKVMessage reply = null;
            ConnectManager.get_Instance().Send(Other, server.port, ServeSession.ChannelLogin(server, "twice"),
                                               delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
            s.Pump(delegate { return reply != null && server.LinesStartingWith("CLOSE taken over").Count == 1; }, "the takeover");
            Assert.AreEqual(ProtocolLiterals.LoginStatus1, ReplyTerms.Status(reply));
            ErlKVMessage push = s.net.defaults.Find(m => m.Command == ProtocolLiterals.ServerStatePush);
            Assert.IsNotNull(push, "the earlier connection's logout push");
            Assert.AreEqual(ProtocolLiterals.LogoutText1, ReplyTerms.Status(push));
            s.Pump(delegate { return s.net.pool.Find(s.net.Host, server.port) == null; }, "the earlier connection's close");
            ErlKVMessage info = null;
            ConnectManager.get_Instance().Send(Other, server.port, new ErlKVMessage(ProtocolLiterals.MissionInfoCommand),
                                               delegate(Connect c, ErlKVMessage r) { info = r; }, null);
            s.Pump(delegate { return info != null; }, "the later connection plays on");
            Assert.IsFalse(server.Output.Contains("twice"), server.Output);
        }
    }

    // A mission with a road: the start enters it, each event is answered in
    // the road's order (a reward, the battle once its stamina is paid, the
    // end), and the end clears the mission with its stars and first mail.
    [Test]
    public void AMissionsRoadIsPlayedThroughItsBattleToItsClear()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = Enter(server))
        {
            int stamina = s.Me.stamina;
            ServeSession.Port<MissionProgressPort>().Access(1901, 1, 0, null);
            s.Pump(delegate { return MissionManager.GetInstance().currentMission != null; }, "the road's entry");
            Assert.AreEqual(1901, MissionManager.GetInstance().currentMission.sid);
            List<bool> events = new List<bool>();
            Action<bool> onEvent = delegate(bool yes) { events.Add(yes); };
            // The reward, then a step on to the battle.
            ServeSession.Port<MissionEventPort>().Access(onEvent);
            s.Pump(delegate { return events.Count == 1; }, "the reward's event");
            int served = s.Served;
            ServeSession.Port<MissionStepPort>().Access(null);
            s.PumpServed(served, 1, "the step to the battle");
            bool formed = false;
            ServeSession.Port<MissionFormationPort>().Access(delegate { formed = true; });
            s.Pump(delegate { return formed; }, "the battle's formations");
            Assert.AreEqual(2, MissionManager.GetInstance().currentMission.secondFormation.Length, "the mission's two opponents");
            // Each at the level the rules give it, not at none.
            foreach (BattleFormationCard enemy in MissionManager.GetInstance().currentMission.secondFormation)
                Assert.AreEqual(1, enemy.GetLevel(), "an opponent's level");
            // A report an earlier test's battle left must not stand for this one.
            BattleSceneController.report = null;
            ServeSession.Port<MissionEventPort>().Access(onEvent);
            s.Pump(delegate { return events.Count == 2 && BattleSceneController.report != null; }, "the battle's event and its report");
            Assert.AreEqual(1, BattleSceneController.report.battleKind, "a won battle");
            Assert.AreEqual(stamina - 2, s.Me.stamina, "the battle's stamina");
            // On to the end, which clears the mission.
            served = s.Served;
            ServeSession.Port<MissionStepPort>().Access(null);
            s.PumpServed(served, 1, "the step to the end");
            ServeSession.Port<MissionEventPort>().Access(onEvent);
            s.Pump(delegate { return events.Count == 3 && MailManager.GetInstance().mails.Count == 1; }, "the end and its mail");
            CollectionAssert.AreEqual(new[] { true, true, true }, events);
            StringAssert.Contains("missions=>[#{id=>1901,stars=>3}]", Compact(server));
            StringAssert.Contains("current=>#{mission=>0,step=>0}", Compact(server));
            CollectionAssert.IsEmpty(s.Errors);
        }
    }
}
