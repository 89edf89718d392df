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
        Assert.AreEqual(lines + 1, server.LinesStartingWith(line).Count, server.Output);
        Assert.AreEqual(before, server.RecordText(First), "a refusal changes nothing");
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
                    Assert.AreEqual(1, server.LinesStartingWith(c[1]).Count, server.Output);
                }
                Assert.AreEqual(0, called, "a refused add calls nothing back");

                port.AccessRequest(First, delegate { called++; });
                ann.Pump(delegate { return called == 1; }, "the request's reply");
                StringAssert.Contains("friend_requests=>[<<\"p1002\">>]", Compact(server, First));
                port.AccessRequest(First, delegate { called++; });
                ann.Pump(delegate { return called == 2; }, "the second request's reply");
                Assert.AreEqual(1, server.LinesStartingWith("REFUSED friend_ask asked before").Count, server.Output);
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

    // A role with two star souls and money for a hunt: a soul goes into the
    // first slot and off it, the second slot is not open at level 5, a
    // worn soul cannot be resolved, a loose one resolves into the hunt's
    // pool and the other sells; the hunt spends its price.
    [Test]
    public void StarSoulsAreWornResolvedSoldAndHunted()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 2100, star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 40, state => 0}, " +
                                                               "#{uid => <<\"s2\">>, sid => 302, exp => 0, state => 0}]"))
        using (ServeSession s = ServeSession.Enter(server, "souls"))
        {
            bool stored = false;
            ServeSession.Port<StorageQueryPort>().Access(ProtocolLiterals.AwardStarSoulName, delegate { stored = true; });
            s.Pump(delegate { return stored; }, "the star-soul bag");
            StorageManager storage = StorageManager.GetInstance();
            Assert.IsNotNull(storage.GetStarSoul("s1"));

            bool worn = false;
            ServeSession.Port<StarSoulPort>().Equip("c1", "s1", 1, delegate { worn = true; });
            s.Pump(delegate { return worn; }, "the equip");
            Assert.AreEqual(StarSoulManager.WornBit, storage.GetStarSoul("s1").state & StarSoulManager.WornBit);
            StringAssert.Contains("souls=>[{1,<<\"s1\">>}]", Compact(server));

            Refused(server, s, delegate { ServeSession.Port<StarSoulPort>().Equip("c1", "s2", 2, null); },
                    "REFUSED star_soul_equip the slot is not open yet");
            Refused(server, s, delegate { ServeSession.Port<StarSoulPort>().Equip("c9", "s2", 1, null); },
                    "REFUSED star_soul_equip no such card");
            Refused(server, s, delegate { ServeSession.Port<StarSoulResolvePort>().Access("s1", null); },
                    "REFUSED star_soul_resolve a card wears the star soul");
            Refused(server, s, delegate { ServeSession.Port<ItemSellPort>().Access("s9", null); },
                    "REFUSED item_sell no such star soul");

            bool off = false;
            ServeSession.Port<StarSoulPort>().Unequip("c1", 1, delegate { off = true; });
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
            s.Pump(delegate { return sold >= 0 && s.Me.currency1 == 2200; }, "the sale and its money");
            Assert.AreEqual(100, sold, "a star soul named twice is sold once");

            // The hunt at level 1 costs 2000 money; the second has 200 left.
            List<StarSoul> found = null;
            ServeSession.Port<StarSoulHuntPort>().Access(1, delegate(List<StarSoul> souls, int a, int b) { found = souls; });
            s.Pump(delegate { return found != null && s.Me.currency1 == 200; }, "the hunt and its money");
            Assert.AreEqual(1, found.Count);
            StringAssert.Contains("money=>200", Compact(server));
            StringAssert.Contains("uid=><<\"" + found[0].uid + "\">>", Compact(server));
            Refused(server, s, delegate { ServeSession.Port<StarSoulHuntPort>().Access(1, null); },
                    "REFUSED star_soul_obtain money 1800 short");

            bool info = false;
            ServeSession.Port<StarSoulInfoPort>().Access(delegate { info = true; });
            s.Pump(delegate { return info; }, "the star-soul record");
            Assert.AreEqual(120, StarSoulManager.GetInstance().state.exp);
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
                StringAssert.Contains("rotating=>#{0=>#{bought=>[{702,1}],goods=>[702],renewals=>1}", Compact(server));
                CollectionAssert.IsEmpty(again.Errors);
            }
        }
    }
}
