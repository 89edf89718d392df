// The rest of a role's state through the game's own ports against the serve
// mode: the tutorial's step, the friends, the star souls and their hunt, the
// props used from the bag and the rotating shops' renewals. Each action is
// seen in the record file and in the next replies, and each refusal leaves
// the record as it was.
using System;
using System.Collections.Generic;
using System.IO;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeRoleStateTests
{
    private const string First = "p1001";
    private const string Second = "p1002";

    private static string Compact(ServeServer server, string uid = First)
    {
        string text = server.RecordText(uid);
        Assert.IsNotNull(text, "no record file of " + uid + "\n" + server.Output);
        return Regex.Replace(text, @"\s", "");
    }

    private static ServeSession Enter(ServeServer server, string account, string roleName)
    {
        ServeSession s = new ServeSession(server);
        s.LogIn(account, roleName);
        s.LoadPlayer();
        return s;
    }

    // Sends a request the server refuses and checks its log line and that
    // the record did not change.
    private static void Refused(ServeServer server, ServeSession s, Action send, string line)
    {
        string before = server.RecordText(First);
        int served = s.Served;
        int lines = server.LinesStartingWith(line).Count;
        send();
        s.PumpServed(served, 1, "the refusal of " + line);
        Assert.AreEqual(lines + 1, server.CountOnceAtLeast(line, lines + 1), server.Output);
        Assert.AreEqual(before, server.RecordText(First), "a refusal changes nothing");
    }

    // A name another role has is refused in words; the member keeps the
    // naming window, no role is made, and another name makes his role.
    [Test]
    public void ANameAnotherRoleHasIsRefusedInWordsAndAnotherTaken()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession first = ServeSession.Enter(server, "first", "Ann")) { }
            using (ServeSession s = new ServeSession(server))
            {
                bool logged = false;
                string token = server.IssueToken("second");
                ServeSession.Port<LoginPort>().AccessChannel("second", 1, token, delegate { logged = true; });
                s.Pump(delegate { return TestWorld.Windows.Exists(w => w is RoleNameWindow); }, "the naming window");
                bool created = false;
                ServeSession.Port<RoleCreatePort>().Access("Ann", 1, 1, 1, delegate { created = true; });
                s.Pump(delegate { return TestWorld.Windows.Exists(w => w is MessageWindow); }, "the refusal");
                Assert.AreEqual("Another player already has that name: choose another.",
                                ((MessageWindow)TestWorld.Windows.FindAll(w => w is MessageWindow)[0]).text);
                Assert.IsFalse(created);
                Assert.IsNull(server.RecordText(Second), "no role made");
                TestWorld.Dismiss(w => w is MessageWindow);
                ServeSession.Port<RoleCreatePort>().Access("Bea", 1, 1, 1, delegate { created = true; });
                s.Pump(delegate { return created; }, "the role under another name");
                StringAssert.Contains("name=><<\"Bea\">>", Compact(server, Second));
                Assert.IsFalse(logged);
            }
        }
    }

    [Test]
    public void TheGuideStepTheClientReportsIsAnsweredAtTheNextLogin()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession s = ServeSession.Enter(server, "guided"))
            {
                Assert.AreEqual(200001000, GuideManager.GetInstance().stepId, "the new player's step");
                ServeSession.Port<GuideReportPort>().Access(GuideReportPort.MainReport, 200002000);
                ServeSession.Port<GuideReportPort>().Access(GuideReportPort.SubReport, 7);
                s.Pump(delegate { return server.LinesStartingWith("GUIDE ").Count == 2; }, "both reports kept");
                StringAssert.Contains("guide=><<\"200002000\">>", Compact(server));
                StringAssert.Contains("guide_done=>[7]", Compact(server));
            }
            using (ServeSession again = ServeSession.Enter(server, "guided"))
            {
                // The extra data's guide: [finished side steps, main step].
                ErlKVMessage reply = null;
                ConnectManager.get_Instance().Send(again.net.Host, server.port, new ErlKVMessage(ProtocolLiterals.PlayerExtraDataCommand),
                                                   delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
                again.Pump(delegate { return reply != null; }, "the extra data");
                ErlTerm[] guide = ReplyTerms.Tuple(ReplyTerms.Need(reply, ProtocolLiterals.GuideKey), 2, "guide");
                Assert.AreEqual(200002000, ReplyTerms.Int(guide[1], "guide step"));
                CollectionAssert.AreEqual(new[] { 7 }, ReplyTerms.Ints(guide[0], "finished steps"));
                CollectionAssert.AreEqual(new[] { 7 }, GuideManager.GetInstance().doneSubSteps);
                CollectionAssert.IsEmpty(again.Errors);
            }
        }
    }

    // With the tutorial served, a new role is a new player: level 1, one
    // card in the team, no cleared mission, and the guide at the welcome
    // talk; the steps it reports are where its next login starts (a step on
    // the first road starts again at the tap that leads to it).
    [Test]
    public void UnderTheTutorialANewRoleStartsAtTheWelcomeAndResumesAtItsReportedStep()
    {
        using (ServeServer server = ServeServer.WithRules("{new_roles, tutorial}.\n"))
        {
            using (ServeSession s = ServeSession.Enter(server, "guided"))
            {
                Player player = PlayerManager.GetInstance().player;
                Assert.AreEqual(1, player.level, "the new player's level");
                Assert.AreEqual(6001000, GuideManager.GetInstance().stepId, "the new player's step");
                Assert.IsFalse(GuideManager.GetInstance().IsGuideOver(), "the tutorial runs");
                string record = Compact(server);
                StringAssert.Contains("main_card=><<\"1\">>", record);
                StringAssert.Contains("team=>[<<\"1\">>]", record, "one card in the team");
                StringAssert.Contains("<<\"2\">>", record, "a second card for the team steps");
                StringAssert.Contains("<<\"3\">>", record, "a third card for the team steps");
                StringAssert.Contains("missions=>[]", record);
                ServeSession.Port<GuideReportPort>().Access(GuideReportPort.MainReport, 6003000);
                s.Pump(delegate { return server.LinesStartingWith("GUIDE ").Count == 1; }, "the report kept");
            }
            using (ServeSession again = ServeSession.Enter(server, "guided"))
                Assert.AreEqual(6002000, GuideManager.GetInstance().stepId, "the first road's step resumes at its tap");
            using (ServeSession s = ServeSession.Enter(server, "guided"))
            {
                ServeSession.Port<GuideReportPort>().Access(GuideReportPort.MainReport, 6004000);
                s.Pump(delegate { return server.LinesStartingWith("GUIDE ").Count == 2; }, "the second report kept");
            }
            using (ServeSession again = ServeSession.Enter(server, "guided"))
                Assert.AreEqual(6004000, GuideManager.GetInstance().stepId, "the road's word resumes where it was");
        }
    }

    // A login brings the stored step into line with what the role has done,
    // so a step report the server never got is repaired: a role still at
    // the battle's start with the second mission cleared goes on at the
    // narration back in town, one on the third road with it cleared at the
    // beast; a role on the third road that has not cleared it starts again
    // at its mission's tap. A role in the first draw's list starts again
    // at the road's word; one at the draw with its ticket still held at
    // the draw's first step, and one whose ticket is spent goes on at the
    // team, and with the team made at the second mission.
    [TestCase("9003000", "41001, 41002", true, 12001000)]
    [TestCase("13002000", "41001, 41002, 41003", true, 16001000)]
    [TestCase("13008000", "41001, 41002", true, 13001000)]
    [TestCase("15001000", "41001, 41002, 41003", true, 16001000)]
    [TestCase("7001000", "41001", true, 6004000)]
    [TestCase("7004000", "41001", true, 7001000)]
    [TestCase("7005000", "41001", false, 9001000)]
    public void ALoginResumesTheTutorialByWhatTheRoleHasDone(string stored, string cleared, bool ticket, int resumed)
    {
        string missions = string.Join(", ", Array.ConvertAll(cleared.Split(','), m => "#{id => " + m.Trim() + ", stars => 3}"));
        string props = ticket ? "" : ", props => []";
        using (ServeServer server = ServeServer.WithRules("{new_roles, tutorial}.\n{new_role_with, #{guide => <<\"" + stored
                                                          + "\">>, missions => [" + missions + "], team => [<<\"1\">>, <<\"2\">>, <<\"3\">>]" + props + "}}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "returning"))
        {
            // The player's login chain, which reads the guide before the
            // teams, then the main chapter's data, as the login's way to its
            // first window asks for them.
            GuideManager guide = GuideManager.GetInstance();
            PlayerManager.GetInstance().Login();
            s.Pump(delegate { return server.LinesStartingWith("REQUEST " + ProtocolLiterals.EnterGameCommand).Count > 0; }, "the login chain's end");
            bool read = false;
            ServeSession.Port<FuBenInfoPort>().Access(delegate { read = true; }, FuBenManager.MainKind);
            s.Pump(delegate { return read; }, "the main chapter's data");
            Assert.AreEqual(resumed, guide.stepId);
        }
    }

    // The story's cleared missions come back whatever chapter of the story
    // holds them, the second chapter's as well as the first's; an activity
    // chapter's mission is not among them.
    [Test]
    public void TheStorysClearedMissionsOfEveryChapterAreListed()
    {
        using (ServeServer server = ServeServer.WithRules("{new_role_with, #{missions => [#{id => 1003, stars => 3}, #{id => 1004, stars => 2}, #{id => 5001, stars => 3}]}}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "returning"))
        {
            bool read = false;
            FuBenManager dungeon = FuBenManager.GetInstance();
            dungeon.SetNormalCompleted(null);
            ServeSession.Port<FuBenInfoPort>().Access(delegate { read = true; }, FuBenManager.MainKind);
            s.Pump(delegate { return read; }, "the story's state");
            Assert.IsTrue(dungeon.IsMissionDone(1003));
            Assert.IsTrue(dungeon.IsMissionDone(1004), "the second chapter's mission");
            Assert.IsFalse(dungeon.IsMissionDone(5001), "the activity chapter's mission");
        }
    }

    // A run's role fields read before another's: each field is the first
    // map's that names it, the fields only the later map names stay.
    [Test]
    public void OfTwoNewRoleMapsEachFieldIsTheFirstThatNamesIt()
    {
        using (ServeServer server = ServeServer.WithRules("{new_role_with, #{gems => 7}}.\n{new_role_with, #{gems => 380, money => 52000}}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "raised"))
        {
            string record = Compact(server);
            StringAssert.IsMatch("[,{]gems=>7[,}]", record);
            StringAssert.IsMatch("[,{]money=>52000[,}]", record);
        }
    }

    // The tutorial's first battle: while the guide is at the battle's step
    // the start of mission 41002 is fought at once (the mission has a road)
    // against the first battle's own opponent and seed, a win; the clear
    // and the award follow. Once cleared, or at any other step, the same
    // start enters the mission's road.
    [Test]
    public void TheFirstBattleIsFoughtAtOnceAtItsStepAndWon()
    {
        string atBattle = "{new_roles, tutorial}.\n{new_role_with, #{guide => <<\"10001000\">>, missions => [#{id => 41001, stars => 3}], "
            + "team => [<<\"1\">>, <<\"2\">>, <<\"3\">>]}}.\n";
        using (ServeServer server = ServeServer.WithRules(atBattle))
        {
            using (ServeSession s = ServeSession.Enter(server, "guided"))
            {
                Assert.AreEqual(10001000, GuideManager.GetInstance().stepId, "the role's step");
                BattleSceneController.report = null;
                ServeSession.Port<MissionProgressPort>().Access(41002, 1, 0, null);
                s.Pump(delegate { return BattleSceneController.report != null; }, "the first battle's report");
                StringAssert.Contains("BATTLE mission 41002 seed 1 won", server.WaitForLine("BATTLE mission 41002 ", 60000));
                Assert.AreEqual(1, BattleSceneController.report.battleKind, "a win");
                Assert.AreEqual(5, BattleSceneController.report.teamRecords.Count, "the team's three cards against the two wolves");
                s.Pump(delegate { return Compact(server).Contains("#{id=>41002,"); }, "the mission's clear");
                CollectionAssert.IsEmpty(s.Errors);
            }
            using (ServeSession s = ServeSession.Enter(server, "guided"))
            {
                BattleSceneController.report = null;
                ServeSession.Port<MissionProgressPort>().Access(41002, 1, 0, null);
                s.Pump(delegate { return server.LinesStartingWith("REQUEST mission_start").Count == 2; }, "the second start");
                s.Pump(delegate { return Regex.IsMatch(Compact(server), "current=>#{[^}]*mission=>41002"); }, "the road entered");
                Assert.AreEqual(1, server.CountOnceAtLeast("BATTLE mission 41002 ", 1), "one first battle");
            }
        }
        using (ServeServer server = ServeServer.WithRules("{new_roles, tutorial}.\n{new_role_with, #{missions => [#{id => 41001, stars => 3}]}}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "early"))
        {
            ServeSession.Port<MissionProgressPort>().Access(41002, 1, 0, null);
            s.Pump(delegate { return Regex.IsMatch(Compact(server), "current=>#{[^}]*mission=>41002"); }, "the road entered before the battle's step");
            Assert.AreEqual(0, server.LinesStartingWith("BATTLE ").Count, server.Output);
        }
    }

    // A new-roles choice the server does not know stops it at start, named.
    [Test]
    public void AnUnknownNewRolesChoiceStopsTheServerAtStart()
    {
        InvalidOperationException e = Assert.Throws<InvalidOperationException>(delegate { ServeServer.WithRules("{new_roles, halfway}.\n").Dispose(); });
        StringAssert.Contains("FAIL rules: new_roles is tutorial or past_tutorial, not halfway", e.Message);
    }

    // Two roles: Bea (p1001) and Ann (p1002). Ann's requests and adds by
    // uid, Bea's answers, and the refusals of a player the server lacks, of
    // the player's own uid, of a friend asked again and of a request that
    // is not waiting.
    [Test]
    public void AFriendRequestWaitsUntilAcceptedAndUnknownPlayersAreRefused()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession bea = Enter(server, "bea", "Bea")) { }
            using (ServeSession ann = Enter(server, "ann", "Ann"))
            {
                int called = 0;
                FriendPort port = ServeSession.Port<FriendPort>();
                string[][] refused =
                {
                    new[] { "p9999", "REFUSED friend_add no such player" },
                    new[] { Second, "REFUSED friend_add the player's own uid" },
                };
                foreach (string[] c in refused)
                {
                    int served = ann.Served;
                    port.AccessAdd(c[0], delegate { called++; });
                    ann.PumpServed(served, 1, "the refused add of " + c[0]);
                    Assert.AreEqual(1, server.LinesOnceOneCame(c[1]).Count, server.Output);
                }
                Assert.AreEqual(0, called, "a refused add calls nothing back");

                port.AccessRequest(First, delegate { called++; });
                ann.Pump(delegate { return called == 1; }, "the request's reply");
                StringAssert.Contains("friend_requests=>[<<\"p1002\">>]", Compact(server, First));
                port.AccessRequest(First, delegate { called++; });
                ann.Pump(delegate { return called == 2; }, "the second request's reply");
                Assert.AreEqual(1, server.LinesOnceOneCame("REFUSED friend_ask asked before").Count, server.Output);
            }
            using (ServeSession bea = Enter(server, "bea", "Bea"))
            {
                FriendPort port = ServeSession.Port<FriendPort>();
                bool listed = false;
                port.AccessRequestList(delegate { listed = true; });
                bea.Pump(delegate { return listed; }, "the request list");
                FriendInfo[] requests = FriendsManager.GetInstance().GetData().requests;
                Assert.AreEqual(1, requests.Length);
                Assert.AreEqual(new[] { Second, "Ann" }, new[] { requests[0].uid, requests[0].name });

                bool accepted = false;
                port.AccessAccept(requests[0], delegate { accepted = true; });
                bea.Pump(delegate { return accepted; }, "the accept");
                StringAssert.Contains("friends=>[<<\"p1002\">>]", Compact(server, First), server.Output);
                StringAssert.Contains("friend_requests=>[]", Compact(server, First));
                StringAssert.Contains("friends=>[<<\"p1001\">>]", Compact(server, Second));

                bool overview = false;
                port.Access(delegate { overview = true; });
                bea.Pump(delegate { return overview; }, "the overview");
                FriendInfo[] friends = FriendsManager.GetInstance().GetData().friends;
                Assert.AreEqual(1, friends.Length);
                Assert.AreEqual(Second, friends[0].uid);

                // The request was answered: deleting it again finds none,
                // and the list shows it gone.
                Refused(server, bea, delegate { port.AccessRefuse(Second, null); }, "REFUSED friend_answer no such request");
                Refused(server, bea, delegate { port.AccessAdd(Second, null); }, "REFUSED friend_add already friends");
                CollectionAssert.IsEmpty(bea.Errors);
            }
        }
    }

    // Bea (p1001) and Ann (p1002) become friends by Ann's add, once Bea has
    // answered it; Bea ends the
    // friendship, which leaves both lists; a second end is refused and
    // changes nothing.
    [Test]
    public void AnEndedFriendshipLeavesBothListsAndCannotBeEndedTwice()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession bea = Enter(server, "bea", "Bea")) { }
            using (ServeSession ann = Enter(server, "ann", "Ann"))
            {
                bool added = false;
                ServeSession.Port<FriendPort>().AccessAdd(First, delegate { added = true; });
                ann.Pump(delegate { return added; }, "the add");
                StringAssert.DoesNotContain("friends=>[<<\"p1001\">>]", Compact(server, Second), "a request, until Bea answers it");
                ann.AcceptAsAnotherMember("bea", Second);
            }
            using (ServeSession bea = Enter(server, "bea", "Bea"))
            {
                FriendPort port = ServeSession.Port<FriendPort>();
                bool deleted = false;
                port.AccessDelete(Second, delegate { deleted = true; });
                bea.Pump(delegate { return deleted; }, "the end of the friendship");
                StringAssert.Contains("friends=>[]", Compact(server, First), server.Output);
                StringAssert.Contains("friends=>[]", Compact(server, Second), server.Output);
                Refused(server, bea, delegate { port.AccessDelete(Second, null); }, "REFUSED friend_delete not a friend");
            }
        }
    }

    // A card that takes another's team place may take its star souls: the
    // two cards' slots are exchanged; a card the role lacks, or a card
    // moved onto itself, is refused with the record unchanged. The team
    // editor's confirmation sends the same move through either port.
    [TestCase("transfer")]
    [TestCase("team edit")]
    public void AStarSoulTransferExchangesTheTwoCardsSlots(string through)
    {
        string command = through == "transfer" ? "star_soul_transfer" : "team_edit";
        Action<string, string, Action<bool>> move = delegate(string from, string to, Action<bool> done)
        {
            if (through == "transfer") ServeSession.Port<StarSoulTransferPort>().Access(from, to, done);
            else ServeSession.Port<TeamEditPort>().Access(from, to, done);
        };
        using (ServeServer server = ServeServer.WithNewRole("star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 0}]"))
        using (ServeSession s = ServeSession.Enter(server, "souls"))
        {
            bool worn = false;
            ServeSession.Port<StarSoulPort>().Equip("1", "s1", 1, delegate { worn = true; });
            s.Pump(delegate { return worn; }, "the equip");

            bool? moved = null;
            move("1", "2", delegate(bool ok) { moved = ok; });
            s.Pump(delegate { return moved != null; }, "the transfer");
            Assert.IsTrue(moved.Value);
            string record = Compact(server);
            StringAssert.Contains("souls=>[],uid=><<\"1\">>", record);
            StringAssert.Contains("souls=>[{1,<<\"s1\">>}],uid=><<\"2\">>", record);

            bool? refused = null;
            Refused(server, s, delegate { move("2", "99", delegate(bool ok) { refused = ok; }); },
                    "REFUSED " + command + " a card the player lacks");
            Assert.IsFalse(refused.Value, "the refusal reaches the caller as a failure");
            Refused(server, s, delegate { move("2", "2", delegate { }); }, "REFUSED " + command + " a card moved onto itself");
        }
    }

    // A role with two star souls and money for a hunt: a soul goes into the
    // first slot and off it, the second slot is not open at level 5, a
    // worn soul cannot be resolved, a loose one resolves into the hunt's
    // pool and the other sells; the hunt spends its price.
    [Test]
    public void StarSoulsAreWornResolvedAndSold()
    {
        using (ServeServer server = ServeServer.WithNewRole("star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 40, state => 0}, " +
                                                               "#{uid => <<\"s2\">>, sid => 302, exp => 0, state => 0}]"))
        using (ServeSession s = ServeSession.Enter(server, "souls"))
        {
            bool stored = false;
            ServeSession.Port<StorageQueryPort>().Access(ProtocolLiterals.AwardStarSoulName, delegate { stored = true; });
            s.Pump(delegate { return stored; }, "the star-soul bag");
            StorageManager storage = StorageManager.GetInstance();
            Assert.IsNotNull(storage.GetStarSoul("s1"));

            bool worn = false;
            ServeSession.Port<StarSoulPort>().Equip("1", "s1", 1, delegate { worn = true; });
            s.Pump(delegate { return worn; }, "the equip");
            Assert.AreEqual(StarSoulManager.WornBit, storage.GetStarSoul("s1").state & StarSoulManager.WornBit);
            StringAssert.Contains("souls=>[{1,<<\"s1\">>}]", Compact(server));

            Refused(server, s, delegate { ServeSession.Port<StarSoulPort>().Equip("1", "s2", 2, null); },
                    "REFUSED star_soul_equip the slot is not open yet");
            Refused(server, s, delegate { ServeSession.Port<StarSoulPort>().Equip("99", "s2", 1, null); },
                    "REFUSED star_soul_equip no such card");
            Refused(server, s, delegate { ServeSession.Port<StarSoulResolvePort>().Access("s1", null); },
                    "REFUSED star_soul_resolve a card wears the star soul");
            Refused(server, s, delegate { ServeSession.Port<ItemSellPort>().Access("s9", null); },
                    "REFUSED item_sell no such star soul");

            bool off = false;
            ServeSession.Port<StarSoulPort>().Unequip("1", 1, delegate { off = true; });
            s.Pump(delegate { return off; }, "the unequip");
            Assert.AreEqual(0, storage.GetStarSoul("s1").state & StarSoulManager.WornBit);

            // 100 a star soul and half of its 40.
            int gained = -1;
            ServeSession.Port<StarSoulResolvePort>().Access("s1", delegate(int g, StarSoul[] removed) { gained = g; });
            s.Pump(delegate { return gained >= 0; }, "the resolve");
            Assert.AreEqual(120, gained);
            Assert.IsNull(storage.GetStarSoul("s1"));
            StringAssert.Contains("star_soul_hunt=>#{exp=>120", Compact(server));

            int sold = -1;
            ServeSession.Port<ItemSellPort>().Access("s2,s2", delegate(int amount) { sold = amount; });
            s.Pump(delegate { return sold >= 0 && s.Me.currency1 == 10200; }, "the sale and its money");
            Assert.AreEqual(100, sold, "a star soul named twice is sold once");

            bool info = false;
            ServeSession.Port<StarSoulInfoPort>().Access(delegate { info = true; });
            s.Pump(delegate { return info; }, "the star-soul record");
            Assert.AreEqual(120, StarSoulManager.GetInstance().state.exp);
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // The sell screen's list sells cards and equipment at their tables'
    // prices, all or nothing: the main card, a card or piece not held and a
    // name given twice refuse the whole sale.
    [Test]
    public void CardsAndEquipmentAreSoldAtTheirPricesOrNotAtAll()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "seller"))
        {
            Refused(server, s, delegate { ServeSession.Port<ItemSellPort>().Access("card,2,1;equip", null); }, "REFUSED item_sell the main card");
            Refused(server, s, delegate { ServeSession.Port<ItemSellPort>().Access("card,2;equip,e9", null); }, "REFUSED item_sell no such piece");
            Refused(server, s, delegate { ServeSession.Port<ItemSellPort>().Access("card,2,2;equip", null); }, "REFUSED item_sell an item named twice");
            Refused(server, s, delegate { ServeSession.Port<ItemSellPort>().Access("card;equip", null); }, "REFUSED item_sell nothing to sell");

            // An archer 200, a training spirit 50 and a piece of sample 2003 100.
            int sold = -1;
            StorageManager storage = StorageManager.GetInstance();
            ServeSession.Port<ItemSellPort>().Access("card,2,4;equip,e2", delegate(int amount) { sold = amount; });
            s.Pump(delegate { return sold >= 0; }, "the sale");
            s.Pump(delegate { return s.Me.currency1 == 10100 + 350; }, "the sale's money");
            s.Pump(delegate { return storage.GetCard("2") == null && storage.GetEquip("e2") == null; }, "the storage without what was sold");
            Assert.AreEqual(350, sold);
            Assert.IsNotNull(storage.GetCard("3"));
            Assert.IsNotNull(storage.GetEquip("e3"));
            string record = Compact(server);
            StringAssert.DoesNotContain("<<\"2\">>", record);
            StringAssert.DoesNotContain("<<\"e2\">>", record);
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // Cards broken down give their samples' yields of the three resolve
    // props, all or nothing: the main card or a card not held refuse the
    // whole list.
    [Test]
    public void CardsBrokenDownGiveTheirYieldsOrNothing()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "resolver"))
        {
            Refused(server, s, delegate { ServeSession.Port<ItemResolvePort>().Access("card,2,1", null); }, "REFUSED item_resolve the main card");
            Refused(server, s, delegate { ServeSession.Port<ItemResolvePort>().Access("card,2,99", null); }, "REFUSED item_resolve no such card");
            Refused(server, s, delegate { ServeSession.Port<ItemResolvePort>().Access("card", null); }, "REFUSED item_resolve no cards named");

            // An archer 4, 1 and 0; a training spirit 1, 0 and 0.
            bool done = false;
            StorageManager storage = StorageManager.GetInstance();
            ServeSession.Port<ItemResolvePort>().Access("card,2,4", delegate { done = true; });
            s.Pump(delegate { return done; }, "the resolve");
            s.Pump(delegate { return storage.GetCard("2") == null && storage.GetCard("4") == null && storage.GetPropCount(71150) == 5; },
                   "the storage without the cards and with the props");
            Assert.AreEqual(1, storage.GetPropCount(71151));
            Assert.AreEqual(0, storage.GetPropCount(71232));
            Assert.IsNotNull(storage.GetCard("3"));
            string record = Compact(server);
            StringAssert.Contains("#{count=>5,sid=>71150}", record);
            StringAssert.DoesNotContain("<<\"4\">>", record);
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // The new player's three healing draughts give 10 stamina a use; more
    // than held is exhausted, a prop without a use is refused.
    [Test]
    public void AUsedPropLeavesTheBagAndGivesWhatItGives()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "props"))
        {
            int stamina = s.Me.stamina;
            int used = 0;
            ServeSession.Port<UsePropPort>().Access(71001, 2, delegate(int n) { used = n; });
            s.Pump(delegate { return used == 2 && s.Me.stamina == stamina + 20; }, "the use and its stamina");
            Assert.AreEqual(20, ServeSession.Port<UsePropPort>().gained, "the stamina the uses gave");
            Assert.AreEqual(1, StorageManager.GetInstance().GetPropCount(71001));
            StringAssert.Contains("#{count=>1,sid=>71001}", Compact(server));

            ServeSession.Port<UsePropPort>().Access(71001, 2, delegate(int n) { used = n; });
            s.Pump(delegate { return used == UsePropPort.Exhausted; }, "the exhausted use");
            Refused(server, s, delegate { ServeSession.Port<UsePropPort>().Access(71150, 1, null); },
                    "REFUSED prop_use the prop has no use");

            ServeSession.Port<UsePropPort>().Access(71001, 1, delegate(int n) { used = n; });
            s.Pump(delegate { return used == 1 && StorageManager.GetInstance().GetPropCount(71001) == 0; }, "the last draught");
            Assert.IsFalse(Compact(server).Contains("sid=>71001"), "the empty stack leaves the bag");
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // Two bronze chests and one key: opening both is refused for the key,
    // opening one spends a chest and the key and pays the two bandages it
    // held into the bag, and the second chest is then refused; a prop that
    // is no box is refused, and more boxes than held are exhausted.
    [Test]
    public void ABoxOpensWithItsKeyAndPaysWhatItHeldIntoTheBag()
    {
        using (ServeServer server = ServeServer.WithNewRole("props => [#{sid => 71240, count => 2}, #{sid => 71241, count => 1}]"))
        using (ServeSession s = ServeSession.Enter(server, "chests"))
        {
            PropBoxPort port = ServeSession.Port<PropBoxPort>();
            Prop chest = StorageManager.GetInstance().GetProp(71240);
            Refused(server, s, delegate { port.SendOpen(2, chest, null); }, "REFUSED prop_box_open fewer keys held than boxes opened");
            Refused(server, s, delegate { port.SendOpen(3, chest, null); }, "REFUSED prop_box_open fewer boxes held than opened");
            Refused(server, s, delegate { port.SendOpen(1, new Prop(71001, 1), null); }, "REFUSED prop_box_open the prop is no box");

            AwardRecord[] shown = null;
            AwardDisplayHelper.GetInstance().AttachAwards(ProtocolLiterals.BoxAwardSource, delegate(AwardRecord[] r) { shown = r; });
            bool opened = false;
            port.SendOpen(1, chest, delegate { opened = true; });
            StorageManager storage = StorageManager.GetInstance();
            s.Pump(delegate { return opened && storage.GetPropCount(71240) == 1 && storage.GetPropCount(71241) == 0; }, "the chest opened");
            Assert.AreEqual(2, storage.GetPropCount(71009));
            Assert.IsNotNull(shown, "the box's awards are delivered");
            Assert.AreEqual(new[] { 71009, 2 }, new[] { shown[0].props[0].sid, shown[0].props[0].count });
            string record = Compact(server);
            StringAssert.Contains("#{count=>1,sid=>71240}", record);
            StringAssert.Contains("#{count=>2,sid=>71009}", record);
            Assert.IsFalse(record.Contains("sid=>71241"), "the key is spent");

            Refused(server, s, delegate { port.SendOpen(1, chest, null); }, "REFUSED prop_box_open fewer keys held than boxes opened");
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // The mystic shop offers one of its three goods at a time: a purchase
    // counts against the goods' limit of one since the last renewal, a
    // renewal costs the day's price in gems and offers the next goods, and
    // all of it is there after logging in again.
    [Test]
    public void ARenewalSpendsItsPriceRenewsTheGoodsAndPurchasesCountPerRenewal()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 200"))
        {
            using (ServeSession s = ServeSession.Enter(server, "shopper"))
            {
                ShopManager shops = ShopManager.GetInstance();
                bool info = false;
                ServeSession.Port<RefreshShopInfoPort>().Access(delegate { info = true; }, 0);
                s.Pump(delegate { return info; }, "the shop's goods");
                List<Goods> offer = shops.GetKind7View(0);
                Assert.AreEqual(1, offer.Count, Compact(server) + "\n" + server.Output);
                Assert.AreEqual(701, offer[0].sid);

                int bought = 0;
                ServeSession.Port<RefreshShopBuyPort>().Access(701, delegate { bought++; }, 0);
                s.Pump(delegate { return bought == 1 && s.Me.currency2 == 170 && StorageManager.GetInstance().GetPropCount(71150) == 1; },
                       "the purchase, its gems and its goods");
                Refused(server, s, delegate { ServeSession.Port<RefreshShopBuyPort>().Access(701, null, 0); },
                        "REFUSED rshop_buy over the goods' limit since the renewal");
                Refused(server, s, delegate { ServeSession.Port<RefreshShopBuyPort>().Access(702, null, 0); },
                        "REFUSED rshop_buy the goods are not on offer");

                bool renewed = false;
                ServeSession.Port<RefreshShopPort>().Refresh(delegate { renewed = true; }, 0);
                s.Pump(delegate { return renewed && s.Me.currency2 == 150; }, "the renewal and its 20 gems");
                offer = shops.GetKind7View(0);
                Assert.AreEqual(new[] { 702, 0 }, new[] { offer[0].sid, offer[0].boughtCount });

                ServeSession.Port<RefreshShopBuyPort>().Access(702, delegate { bought++; }, 0);
                s.Pump(delegate { return bought == 2 && s.Me.currency2 == 90; }, "the new goods' purchase");
            }
            using (ServeSession again = ServeSession.Enter(server, "shopper"))
            {
                Assert.AreEqual(90, again.Me.currency2);
                bool info = false;
                ServeSession.Port<RefreshShopInfoPort>().Access(delegate { info = true; }, 0);
                again.Pump(delegate { return info; }, "the shop's goods after logging in");
                List<Goods> offer = ShopManager.GetInstance().GetKind7View(0);
                Assert.AreEqual(new[] { 702, 1 }, new[] { offer[0].sid, offer[0].boughtCount });
                bool counted = false;
                ServeSession.Port<RefreshShopPort>().QueryRefreshCount(delegate { counted = true; }, 0);
                again.Pump(delegate { return counted; }, "the renewals' count");
                StringAssert.Contains("rotating=>#{0=>#{bought=>[{702,1}],goods=>[702],renewals=>1,", Compact(server));
                CollectionAssert.IsEmpty(again.Errors);
            }
        }
    }

    // Goods of a rotating shop paid in a prop take the cost prop, and a
    // role short of it is refused; goods with an alternative price cost
    // that price, not the unit price (shop 0 offers shop kind 97 here:
    // 790 for two refresh tokens, then 791 at 5 gems instead of 50).
    [Test]
    public void APropPriceTakesTheCostPropAndAnAlternativePriceIsWhatIsPaid()
    {
        using (ServeServer server = ServeServer.WithRules("{new_role_with, #{gems => 200, props => [#{sid => 71131, count => 3}]}}.\n"
                                                          + "{rotating_shops, [97, 8, 9]}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "trader"))
        {
            StorageManager storage = StorageManager.GetInstance();
            bool info = false;
            ServeSession.Port<RefreshShopInfoPort>().Access(delegate { info = true; }, 0);
            s.Pump(delegate { return info; }, "the shop's goods");
            StringAssert.Contains("goods=>[790]", Compact(server));

            int bought = 0;
            ServeSession.Port<RefreshShopBuyPort>().Access(790, delegate { bought++; }, 0);
            s.Pump(delegate { return bought == 1; }, "the purchase for two tokens");
            StringAssert.Contains("#{count=>1,sid=>71131}", Compact(server));
            StringAssert.Contains("gems=>200", Compact(server));
            Refused(server, s, delegate { ServeSession.Port<RefreshShopBuyPort>().Access(790, null, 0); },
                    "REFUSED rshop_buy 1 of prop 71131 short");

            // The renewal takes the last token and offers 791.
            bool renewed = false;
            ServeSession.Port<RefreshShopPort>().Refresh(delegate { renewed = true; }, 0);
            s.Pump(delegate { return renewed; }, "the renewal");
            StringAssert.Contains("goods=>[791]", Compact(server));
            ServeSession.Port<RefreshShopBuyPort>().Access(791, delegate { bought++; }, 0);
            s.Pump(delegate { return bought == 2 && s.Me.currency2 == 195 && storage.GetPropCount(71150) == 2; },
                   "the purchase at its alternative price, and both draughts");
            StringAssert.Contains("gems=>195", Compact(server));
        }
    }

    // The hunt's table: player level 10, the five hunters' money 2000 to
    // 32000, a premium hunt 20 gems at VIP 3, a batch at VIP 2 (money) or
    // 5 (gems). The star souls' qualities: 301 and 302 are 3, 303 is 4.
    private static readonly Dictionary<int, int> SoulQuality = new Dictionary<int, int> { { 301, 3 }, { 302, 3 }, { 303, 4 } };

    private static int HunterCost(int huntLevel) { return 2000 << (Math.Max(huntLevel, 1) - 1); }

    // Bea at level 10 and VIP 3: a premium batch is refused for the VIP
    // level; a hunt and a batch with money fill the holding area (then one
    // more is short of money, and a premium hunt waits there to the end); one star soul is collected by its id, the others with
    // the setting that releases every quality below 5 for star points; a
    // fed star soul takes the pool's experience; a worn star soul and the
    // holding area are there at the next login.
    [Test]
    public void StarSoulsAreHuntedIntoTheHoldingAreaCollectedFedAndKeptAcrossLogin()
    {
        using (ServeServer server = ServeServer.WithNewRole("exp => 4500, vip_exp => 240, money => 20000, gems => 100, " +
                                                               "star_soul_hunt => #{level => 1, exp => 500, points => 0}, " +
                                                               "star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 0}]"))
        {
            StorageManager storage;
            using (ServeSession s = ServeSession.Enter(server, "hunter"))
            {
                storage = StorageManager.GetInstance();
                bool info = false, bag = false;
                ServeSession.Port<StarSoulInfoPort>().Access(delegate { info = true; });
                ServeSession.Port<StorageQueryPort>().Access(ProtocolLiterals.AwardStarSoulName, delegate { bag = true; });
                s.Pump(delegate { return info && bag; }, "the star-soul record and bag");

                Refused(server, s, delegate { ServeSession.Port<StarSoulHuntPort>().AccessSecond(1, null); },
                        "REFUSED star_soul_obtain_more below the hunt's VIP level");

                List<StarSoul> found = null;
                int level = 0;
                ServeSession.Port<StarSoulHuntPort>().Access(0, delegate(List<StarSoul> souls, int second, int first) { found = souls; level = first; });
                s.Pump(delegate { return found != null && s.Me.currency1 == 18000; }, "the hunt and its money");
                Assert.AreEqual(1, found.Count);
                Assert.IsNotNull(storage.starSouls2.Get(found[0].uid), "the find waits in the holding area");
                StringAssert.Contains("star_souls_held=>[#{exp=>0,sid=>" + found[0].sid + ",state=>0,uid=><<\"" + found[0].uid + "\">>}]",
                                      Compact(server));
                StringAssert.Contains("star_soul_hunt=>#{exp=>500,level=>" + level + ",points=>0}", Compact(server));
                Assert.AreEqual(level - 1, StarSoulManager.GetInstance().GetHuntLevelIndex(), "the client's hunter");

                // The batch: as many hunts as 18000 pays at the hunter's price.
                int batch = 18000 / HunterCost(level);
                List<StarSoul> more = null;
                ServeSession.Port<StarSoulHuntPort>().AccessSecond(0, delegate(List<StarSoul> souls, int second, int first) { more = souls; });
                s.Pump(delegate { return more != null && s.Me.currency1 == 18000 - batch * HunterCost(level); }, "the batch and its money");
                Assert.AreEqual(batch, more.Count);
                Assert.AreEqual(1 + batch, storage.starSouls2.Count);
                StringAssert.Contains("star_soul_hunt=>#{exp=>500,level=>" + level + ",", Compact(server), "a batch keeps the hunter");

                StarSoul[] kept = null;
                ServeSession.Port<StarSoulCollectPort>().Access(found[0].uid, delegate(int gained, StarSoul[] released, StarSoul[] k) { kept = k; });
                s.Pump(delegate { return kept != null; }, "the collection by id");
                Assert.AreEqual(found[0].uid, kept[0].uid);
                Assert.IsNotNull(storage.GetStarSoul(found[0].uid), "the collected star soul is in the bag");
                Refused(server, s, delegate { ServeSession.Port<StarSoulCollectPort>().Access("s999", null); },
                        "REFUSED star_soul_collect no such star soul held");

                GamePrefs.SetInt(StarSoulCollectPort.SettingPrefName(), 5);
                int points = 0;
                foreach (StarSoul m in more) points += 10 * SoulQuality[m.sid];
                int gainedPoints = -1;
                StarSoul[] freed = null;
                ServeSession.Port<StarSoulCollectPort>().AccessWithSetting(delegate(int gained, StarSoul[] released, StarSoul[] k) { gainedPoints = gained; freed = released; });
                s.Pump(delegate { return gainedPoints >= 0; }, "the collection by the setting");
                Assert.AreEqual(points, gainedPoints);
                Assert.AreEqual(batch, freed.Length);
                Assert.AreEqual(0, storage.starSouls2.Count);
                StringAssert.Contains("points=>" + points + "}", Compact(server));
                StringAssert.Contains("star_souls_held=>[]", Compact(server));

                bool fed = false;
                ServeSession.Port<StarSoulPort>().Feed("s1", 300, delegate { fed = true; });
                s.Pump(delegate { return fed; }, "the feed");
                Assert.AreEqual(300, storage.GetStarSoul("s1").exp);
                Assert.AreEqual(200, StarSoulManager.GetInstance().GetExp());
                StringAssert.Contains("star_soul_hunt=>#{exp=>200", Compact(server));
                Refused(server, s, delegate { ServeSession.Port<StarSoulPort>().Feed("s1", 300, null); },
                        "REFUSED star_soul_feed the pool is 100 short");

                // The bag's lock: kept, then let go; a mark of a star soul the
                // player lacks, or neither 0 nor 1, changes nothing.
                foreach (bool keep in new[] { true, false })
                {
                    bool marked = false;
                    StarSoulManager.GetInstance().SetLockChange("s1", keep);
                    ServeSession.Port<StarSoulInfoPort>().AccessMarks(keep ? "s1,1" : "s1,0", delegate { marked = true; });
                    s.Pump(delegate { return marked; }, "the marks");
                    Assert.AreEqual(keep, storage.GetStarSoul("s1").HasStateFlag(StarSoulManager.LockedBit), "the client's lock");
                    StringAssert.Contains("state=>" + (keep ? 2 : 0) + ",uid=><<\"s1\">>", Compact(server));
                }
                Refused(server, s, delegate { ServeSession.Port<StarSoulInfoPort>().AccessMarks("s1,1;s999,1", null); },
                        "REFUSED star_soul_marks no such star soul");
                Refused(server, s, delegate { ServeSession.Port<StarSoulInfoPort>().AccessMarks("s1,2", null); },
                        "REFUSED star_soul_marks a mark that is not");

                bool worn = false;
                ServeSession.Port<StarSoulPort>().Equip("1", "s1", 1, delegate { worn = true; });
                s.Pump(delegate { return worn; }, "the equip");
                int left = 18000 - batch * HunterCost(level);
                Refused(server, s, delegate { ServeSession.Port<StarSoulHuntPort>().Access(0, null); },
                        "REFUSED star_soul_obtain money " + (HunterCost(level) - left) + " short");
                bool hunted = false;
                ServeSession.Port<StarSoulHuntPort>().Access(1, delegate { hunted = true; });
                s.Pump(delegate { return hunted && s.Me.currency2 == 80; }, "a premium hunt left in the holding area");
                CollectionAssert.IsEmpty(s.Errors);
            }
            using (ServeSession again = ServeSession.Enter(server, "hunter"))
            {
                storage = StorageManager.GetInstance();
                StarSoulSlot slot = storage.GetCard("1").FindStarSoulSlot(1);
                Assert.IsNotNull(slot, "the login's card inventory names the worn star soul");
                Assert.AreEqual("s1", slot.uid);
                bool held = false;
                ServeSession.Port<StorageQueryPort>().Access(ProtocolLiterals.StarSoul2Kind, delegate { held = true; });
                again.Pump(delegate { return held; }, "the holding area");
                Assert.AreEqual(1, storage.starSouls2.Count, "the hunt left in the holding area is still there");
                CollectionAssert.IsEmpty(again.Errors);
            }
        }
    }

    // A record last seen on an earlier day: the day's mission starts and
    // renewals by hand (the rotating shops' and the level shop's) count from
    // none again. The mystic shop's hour of renewal (9:00 or 21:00) came
    // since its goods were set, so it offers the next goods with nothing
    // bought; the honour shop's goods were set after its last hour and stay.
    [Test]
    public void ANewDayResetsTheDaysCountsAndAShopRenewsAtItsHour()
    {
        using (ServeServer server = ServeServer.WithNewRole(
                   "day => <<\"2020-01-01\">>, starts => [{1001, 3}], renewals => 2, " +
                   "rotating => #{0 => #{renewals => 2, turn => 1, goods => [702], bought => [{702, 1}], renewed_at => 0}, " +
                   "1 => #{renewals => 1, turn => 0, goods => [701], bought => [{701, 1}], renewed_at => 99999999999}}"))
        using (ServeSession s = ServeSession.Enter(server, "tomorrow"))
        {
            bool level = false, info = false;
            ServeSession.Port<LevelShopPort>().Access(delegate { level = true; });
            ServeSession.Port<RefreshShopInfoPort>().Access(delegate { info = true; }, 0);
            s.Pump(delegate { return level && info; }, "the level shop and the mystic shop");
            ShopManager shops = ShopManager.GetInstance();
            Assert.AreEqual(new[] { 0, 20 }, new[] { shops.levelShopRefreshCount, shops.levelShopRefreshCost }, "the day's first renewal");
            List<Goods> offer = shops.GetKind7View(0);
            Assert.AreEqual(new[] { 703, 0 }, new[] { offer[0].sid, offer[0].boughtCount }, "the mystic shop's next goods");

            string record = Compact(server);
            StringAssert.Contains("day=><<\"" + DateTime.Now.ToString("yyyy-MM-dd") + "\">>", record);
            StringAssert.Contains("starts=>[]", record);
            StringAssert.Contains("1=>#{bought=>[{701,1}],goods=>[701],renewals=>0,renewed_at=>99999999999,turn=>0}", record);
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // A record whose shops the day's renewal cannot read (a number where
    // the rotating shops' table belongs) is served as it is: the role logs
    // in and plays, the log names the record, and nothing of it is lost.
    [Test]
    public void ARecordTheRenewalCannotReadIsServedAsItIs()
    {
        using (ServeServer server = ServeServer.WithNewRole("day => <<\"2020-01-01\">>, rotating => 5, money => 300"))
        using (ServeSession s = ServeSession.Enter(server, "odd"))
        {
            Assert.AreEqual(300, s.Me.currency1);
            Assert.IsNotNull(server.WaitForLine("FAIL renewing the record of p1001", 60000), server.Output);
            bool used = false;
            ServeSession.Port<UsePropPort>().Access(71001, 1, delegate { used = true; });
            s.Pump(delegate { return used; }, "a change of the record");
            // The record prints its fields in no fixed order: the field may be its last.
            StringAssert.IsMatch("rotating=>5[,}]", Compact(server));
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // The level shop offers the goods of its shop kind, the iron sword
    // (10000 money, one to a player): a purchase is answered in the shop's
    // list, a second one is over the limit, and both hold at the next login.
    [Test]
    public void ALevelShopPurchaseIsCountedInItsListAndKeptAcrossLogin()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 15000"))
        {
            // The equipment a new player holds before the purchase.
            int held;
            using (ServeSession s = ServeSession.Enter(server, "leveller"))
            {
                bool listed = false;
                ServeSession.Port<LevelShopPort>().Access(delegate { listed = true; });
                s.Pump(delegate { return listed; }, "the level shop");
                List<Goods> goods = ShopManager.GetInstance().GetKind2Goods();
                Assert.AreEqual(new[] { 3, 0 }, new[] { goods[0].sid, goods[0].boughtCount });

                held = StorageManager.GetInstance().equips.Count;
                int bought = 0;
                ServeSession.Port<BuyCountPort>().Access(3, 1, delegate { bought++; });
                s.Pump(delegate { return bought == 1 && s.Me.currency1 == 5000; }, "the purchase and its money");
                Refused(server, s, delegate { ServeSession.Port<BuyCountPort>().Access(3, 1, null); },
                        "REFUSED shop_buy over the goods' limit");
                listed = false;
                ServeSession.Port<LevelShopPort>().Access(delegate { listed = true; });
                s.Pump(delegate { return listed; }, "the level shop after the purchase");
                Assert.AreEqual(1, ShopManager.GetInstance().GetKind2Goods()[0].boughtCount);
            }
            using (ServeSession again = ServeSession.Enter(server, "leveller"))
            {
                Assert.AreEqual(5000, again.Me.currency1);
                Assert.AreEqual(held + 1, StorageManager.GetInstance().equips.Count, "the sword is in the bag");
                bool listed = false;
                ServeSession.Port<LevelShopPort>().Access(delegate { listed = true; });
                again.Pump(delegate { return listed; }, "the level shop after logging in");
                Assert.AreEqual(1, ShopManager.GetInstance().GetKind2Goods()[0].boughtCount);
                CollectionAssert.IsEmpty(again.Errors);
            }
        }
    }

    // The level shop's renewal costs the day's prices in turn (20, then 50
    // gems) and lets the goods be bought again; one the gems cannot pay is
    // refused with nothing changed.
    [Test]
    public void ALevelShopRenewalCostsTheDaysNextPriceAndOpensItsGoodsAgain()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 15000, gems => 60"))
        using (ServeSession s = ServeSession.Enter(server, "renewer"))
        {
            int bought = 0;
            ServeSession.Port<BuyCountPort>().Access(3, 1, delegate { bought++; });
            s.Pump(delegate { return bought == 1; }, "the purchase");
            bool renewed = false;
            ServeSession.Port<LevelShopPort>().AccessRefresh(delegate { renewed = true; });
            s.Pump(delegate { return renewed && s.Me.currency2 == 40; }, "the first renewal and its gems");
            ShopManager shops = ShopManager.GetInstance();
            Assert.AreEqual(new[] { 1, 50, 0 }, new[] { shops.levelShopRefreshCount, shops.levelShopRefreshCost, shops.GetKind2Goods()[0].boughtCount },
                "one renewal made, the next at 50, the goods open again");
            Refused(server, s, delegate { ServeSession.Port<LevelShopPort>().AccessRefresh(null); }, "REFUSED level_shop_refresh");
            Assert.IsNotEmpty(server.LinesOnceOneCame("LEVEL SHOP renewed 1"), server.Output);
        }
    }

    // Bea (p1001) and Ann (p1002). Ann finds Bea by a part of her name and
    // among the players offered, not by a uid the server lacks; once they
    // are friends Ann sends the day's shares (one friend: 100 money) and
    // gives Bea stamina as a platform friend, each once a day; Bea then
    // receives the share's prop and the 2 stamina, and the uid the server
    // lacks leaves her platform list.
    [Test]
    public void SharesAndPlatformStaminaPassBetweenFriendsOnceADay()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession bea = Enter(server, "bea", "Bea")) { }
            using (ServeSession ann = Enter(server, "ann", "Ann"))
            {
                FriendPort port = ServeSession.Port<FriendPort>();
                FriendsManager friends = FriendsManager.GetInstance();
                bool found = false, none = false;
                port.AccessSearch(1, "EA", delegate { found = true; }, null);
                ann.Pump(delegate { return found; }, "the search by name");
                Assert.AreEqual(new[] { First, "Bea" }, new[] { friends.others[0].uid, friends.others[0].name });
                port.AccessSearch(0, "p9999", delegate { found = false; }, delegate { none = true; });
                ann.Pump(delegate { return none; }, "the search that finds nobody");
                bool offered = false;
                friends.others = null;
                port.AccessRecommend(delegate { offered = true; });
                ann.Pump(delegate { return offered; }, "the players offered");
                Assert.AreEqual(1, friends.others.Length);

                bool added = false;
                port.AccessAdd(First, delegate { added = true; });
                ann.Pump(delegate { return added; }, "the add");
                ann.AcceptAsAnotherMember("bea", Second);

                bool listed = false;
                ServeSession.Port<FriendSharePort>().Access((Action)delegate { listed = true; });
                ann.Pump(delegate { return listed; }, "the share list");
                FriendShareRecord[] sendable = FriendsShareManager.GetInstance().GetFourValueFeed();
                // Bea's line: her level (5), her name, never seen playing.
                ShareCondition line = sendable[0].condition;
                Assert.AreEqual(new[] { First, "lv", "5", "Bea", "0", "0" },
                                new[] { sendable[0].text0, line.code, line.value, line.name, line.time, line.state.ToString() });

                int[] sent = null;
                int money = ann.Me.currency1;
                ServeSession.Port<FriendSharePort>().Access(delegate(int sid, int props, int n, int m) { sent = new[] { sid, props, n, m }; });
                ann.Pump(delegate { return sent != null && ann.Me.currency1 == money + 100; }, "the shares sent and their money");
                Assert.AreEqual(new[] { 71001, 0, 1, 100 }, sent);
                Refused(server, ann, delegate { ServeSession.Port<FriendSharePort>().Access(delegate(int a, int b, int c, int d) { }); },
                        "REFUSED share_claim nobody to send a share to today");

                string given = null;
                ServeSession.Port<PlatformFriendRequestPort>().Give(First, delegate(string t) { given = t; });
                ann.Pump(delegate { return given != null; }, "the stamina given");
                Assert.IsTrue(PlatformFriendRequestPort.IsSuccess(given), given);
                StringAssert.Contains("pf_gifts=>[<<\"p1002\">>]", Compact(server, First));
                Refused(server, ann, delegate { ServeSession.Port<PlatformFriendRequestPort>().Give(First, null); },
                        "REFUSED pf_give given to the friend today");
                CollectionAssert.IsEmpty(ann.Errors);
            }
            using (ServeSession bea = Enter(server, "bea", "Bea"))
            {
                bool listed = false;
                ServeSession.Port<FriendSharePort>().Access((Action)delegate { listed = true; });
                bea.Pump(delegate { return listed; }, "Bea's share list");
                FriendShareRecord[] received = FriendsShareManager.GetInstance().GetTwoValueFeed();
                // Ann's share tells her first card, marked as waiting.
                Assert.AreEqual(new[] { Second, "card", "Ann", "1" }, new[] { received[0].text0, received[0].condition.code, received[0].condition.name, received[0].condition.state.ToString() });
                int[] claimed = null;
                ServeSession.Port<FriendSharePort>().Access(delegate(int sid, int n) { claimed = new[] { sid, n }; });
                bea.Pump(delegate { return claimed != null && StorageManager.GetInstance().GetPropCount(71001) == 4; }, "the share's prop");
                Assert.AreEqual(new[] { 71001, 1 }, claimed);

                PlatformFriendManager platform = PlatformFriendManager.GetInstance();
                bool imported = false;
                platform.ImportFriends(new List<Dictionary<string, string>>
                {
                    new Dictionary<string, string> { { PlatformFriendManager.UidKey, Second }, { PlatformFriendManager.GameKey, "1" } },
                    new Dictionary<string, string> { { PlatformFriendManager.UidKey, "p9999" }, { PlatformFriendManager.GameKey, "1" } },
                }, delegate { imported = true; });
                bea.Pump(delegate { return imported; }, "the platform friends' records");
                Assert.AreEqual(1, platform.friends.Length, "the uid the server lacks leaves the list");
                Assert.AreEqual(new object[] { "Ann", PlatformFriend.GiftWaiting, 1 },
                                new object[] { platform.friends[0].name, platform.friends[0].giftState, platform.pendingGifts });

                int stamina = bea.Me.stamina;
                bool received2 = false;
                platform.ReceiveStamina(platform.friends[0], delegate { received2 = true; });
                bea.Pump(delegate { return received2; }, "the stamina received");
                // The printed record's keys come in no fixed order: the
                // stamina may be its last.
                StringAssert.IsMatch("stamina=>" + (stamina + 2) + "[,}]", Compact(server, First));
                StringAssert.Contains("pf_received=>[<<\"p1002\">>]", Compact(server, First));
                Refused(server, bea, delegate { ServeSession.Port<PlatformFriendRequestPort>().Receive("Ann", null); },
                        "REFUSED pf_receive no gift from the friend waits");
                CollectionAssert.IsEmpty(bea.Errors);
            }
        }
    }
}
