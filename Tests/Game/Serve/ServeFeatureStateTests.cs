// The features whose state the serve mode keeps in the role's record,
// through the game's own ports and managers: each action changes the
// record as the feature's rules say and the next query answers from it; a
// refused action answers its refusal and leaves the record file as it was.
using System;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeFeatureStateTests
{
    private const string Role = "p1001";

    private static string Record(ServeServer server) { return Regex.Replace(server.RecordText(Role), @"\s", ""); }

    // Each refused request is answered, logged as refused and changes
    // nothing in the record.
    private static void AssertRefused(ServeSession s, string action, int count, params Action[] requests)
    {
        string before = Record(s.server);
        int refused = s.server.LinesStartingWith("REFUSED " + action).Count;
        foreach (Action request in requests)
        {
            int served = s.Served;
            request();
            s.PumpServed(served, 1, "a refused " + action);
        }
        Assert.AreEqual(refused + count, s.server.CountOnceAtLeast("REFUSED " + action, refused + count), s.server.Output);
        Assert.AreEqual(before, Record(s.server), "a refusal changes nothing");
    }

    // A player of level 14 and VIP level 2 with 600 gems: the 500 plan is
    // his, the 2000 plan needs VIP level 4. The fund's first step (level 10,
    // 10 percent) is reached, its second (level 20) is not.
    [Test]
    public void TheGrowthFundIsBoughtOnceAndEachReachedStepTakenOnce()
    {
        using (ServeServer server = ServeServer.WithNewRole("exp => 10000, gems => 600, vip_exp => 100"))
        using (ServeSession s = ServeSession.Enter(server, "fund"))
        {
            GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
            fund.LoadAwardSamples(null);
            GrowUpAwardPort port = ServeSession.Port<GrowUpAwardPort>();
            AssertRefused(s, ProtocolLiterals.GrowUpClaimCommand, 1, delegate { port.AccessClaim("10", null); });
            StringAssert.DoesNotContain("grow_fund", Record(server));

            bool answered = false;
            fund.Buy(2000, delegate { answered = true; });
            s.Pump(delegate { return answered; }, "the 2000 plan");
            Assert.AreEqual("vip_level_short", fund.statusText);
            answered = false;
            fund.Buy(500, delegate { answered = true; });
            s.Pump(delegate { return answered; }, "the 500 plan");
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, fund.statusText);
            StringAssert.IsMatch("gems=>100[,}]", Record(server));
            StringAssert.Contains("grow_fund=>#{amount=>500,claimed=>[]}", Record(server));
            s.Pump(delegate { return s.Me.currency2 == 100; }, "the gems spent");

            answered = false;
            fund.Buy(500, delegate { answered = true; });
            s.Pump(delegate { return answered; }, "the plan again");
            Assert.AreEqual("fund_bought", fund.statusText);

            answered = false;
            fund.RefreshAwards(delegate { answered = true; });
            s.Pump(delegate { return answered; }, "the fund's state");
            Assert.AreEqual(500, fund.fundAmount);
            Assert.AreEqual(5, fund.GetAvailableAwards().Count);
            Assert.AreEqual(1, fund.CountClaimableAwards());

            answered = false;
            fund.ClaimAward(10, delegate { answered = true; });
            s.Pump(delegate { return answered; }, "the step of level 10");
            CollectionAssert.AreEqual(new[] { "10" }, fund.claimedIds);
            StringAssert.Contains("grow_fund=>#{amount=>500,claimed=>[<<\"10\">>]}", Record(server));
            StringAssert.IsMatch("gems=>150[,}]", Record(server));

            AssertRefused(s, ProtocolLiterals.GrowUpClaimCommand, 3,
                          delegate { port.AccessClaim("10", null); }, delegate { port.AccessClaim("20", null); },
                          delegate { port.AccessClaim("11", null); });
            CollectionAssert.AreEqual(new[] { "10" }, fund.claimedIds, "a refused claim answers the fund unchanged");
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // A player of level 10 with 2000 coins and twelve of prop 71150. The
    // Dawn Blade (offer 1: level 10, five of 71150, once) is taken and
    // refused the second time; two coin pouches (offer 2: 1000 coins and
    // one 71150 each, no limit) empty the purse, so a third is refused; the
    // level-20 beast (302), an offer the table lacks and a billion pouches
    // at once are refused.
    [Test]
    public void AnExchangeTakesItsCostsGivesItsItemAndCountsWithinItsLimit()
    {
        using (ServeServer server = ServeServer.WithNewRole("exp => 4500, money => 2000, props => [#{sid => 71150, count => 12}]"))
        using (ServeSession s = ServeSession.Enter(server, "trader"))
        {
            StoreExchangePort port = ServeSession.Port<StoreExchangePort>();
            ExchangeManager exchanges = ExchangeManager.GetInstance();
            bool taken = false;
            port.Access(1, 1, delegate { taken = true; });
            s.Pump(delegate { return taken; }, "the Dawn Blade");
            StringAssert.Contains("exchanges=>[#{count=>1,id=>1}]", Record(server));
            StringAssert.Contains("#{count=>7,sid=>71150}", Record(server));
            StringAssert.Contains("#{exp=>0,sid=>2001,uid=><<\"e100\">>}", Record(server));
            s.Pump(delegate { return StorageManager.GetInstance().GetPropCount(71150) == 7; }, "the props spent");
            Assert.AreEqual(1, exchanges.FindExchange(1).GetCount());

            taken = false;
            port.Access(2, 2, delegate { taken = true; });
            s.Pump(delegate { return taken; }, "two coin pouches");
            StringAssert.IsMatch("money=>0[,}]", Record(server));
            StringAssert.Contains("#{count=>5,sid=>71150}", Record(server));
            StringAssert.Contains("#{count=>2,sid=>71151}", Record(server));
            s.Pump(delegate { return s.Me.currency1 == 0 && StorageManager.GetInstance().GetPropCount(71151) == 2; }, "the pouches' costs and goods");

            AssertRefused(s, ProtocolLiterals.ExchangeCommand, 5,
                          delegate { port.Access(1, 1, null); }, delegate { port.Access(2, 1, null); },
                          delegate { port.Access(302, 1, null); }, delegate { port.Access(999, 1, null); },
                          delegate { port.Access(2, 1000000000, null); });

            exchanges.SetTakenCount(1, 0);
            exchanges.SetTakenCount(2, 0);
            bool listed = false;
            ServeSession.Port<ExchangeListPort>().Access(delegate { listed = true; });
            s.Pump(delegate { return listed; }, "the exchange list");
            Assert.AreEqual(new[] { 1, 2 }, new[] { exchanges.FindExchange(1).GetCount(), exchanges.FindExchange(2).GetCount() });
        }
    }

    // Bea plays on a second connection of this process while Ann (the
    // game's own connection and ports) asks her to be a friend and shares:
    // the request and the share reach Bea's live session as pushes, and her
    // acceptance reaches Ann's. Each push is matched to the connection it
    // came on.
    [Test]
    public void FriendRequestsAcceptancesAndSharesReachTheFriendsLiveSession()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession first = ServeSession.Enter(server, "bea")) { }
            using (ServeSession ann = new ServeSession(server))
            {
                ann.LogIn("ann", "Ann");
                ann.LoadPlayer();
                System.Collections.Generic.List<string> pushes = new System.Collections.Generic.List<string>();
                ReplyCallback dispatch = RequestDispatcher.Instance.defaultCallback;
                RequestDispatcher.Instance.defaultCallback = delegate(Connect c, ErlKVMessage m)
                {
                    pushes.Add(c.Host + " " + m.Command);
                    dispatch(c, m);
                };
                // Bea's live session, by the development login on its own connection.
                const string Other = "localhost";
                bool ready = false;
                ConnectManager.get_Instance().Open(Other, server.port, delegate { ready = true; });
                ann.Pump(delegate { return ready; }, "Bea's connection");
                ErlKVMessage reply = null;
                ReplyCallback replied = delegate(Connect c, ErlKVMessage r) { reply = r; };
                ConnectManager.get_Instance().Send(Other, server.port, ServeSession.ChannelLogin(server, "bea"), replied, null);
                ann.Pump(delegate { return reply != null; }, "Bea's login");

                bool asked = false;
                ServeSession.Port<FriendPort>().AccessRequest("p1001", delegate { asked = true; });
                ann.Pump(delegate { return asked && pushes.Contains(Other + " " + ProtocolLiterals.FriendPush); }, "the request at Bea's");
                FriendInfo[] requests = FriendsManager.GetInstance().GetSortedRequests();
                Assert.IsTrue(requests != null && Array.Exists(requests, f => f.uid == "p1002" && f.name == "Ann"), "Bea sees Ann's request");

                reply = null;
                ErlKVMessage accept = new ErlKVMessage(ProtocolLiterals.FriendAnswerCommand);
                accept.Put(ProtocolLiterals.UidKey, new ErlString("p1002"));
                accept.Put(ProtocolLiterals.KindKey, new ErlInt(1));
                ConnectManager.get_Instance().Send(Other, server.port, accept, replied, null);
                ann.Pump(delegate { return reply != null && pushes.Contains(ann.net.Host + " " + ProtocolLiterals.FriendPush); }, "the acceptance at Ann's");
                Assert.IsTrue(Array.Exists(FriendsManager.GetInstance().GetSortedFriends(), f => f.uid == "p1001"), "Ann has Bea as a friend");

                bool shared = false;
                ServeSession.Port<FriendSharePort>().Access(delegate(int a, int b, int c, int d) { shared = true; });
                ann.Pump(delegate { return shared && pushes.Contains(Other + " " + ProtocolLiterals.FriendSharePush); }, "the share at Bea's");
                FriendShareRecord[] received = FriendsShareManager.GetInstance().GetTwoValueFeed();
                // The pushed share's line names Ann and is marked as waiting.
                Assert.IsTrue(received != null && received.Length == 1 && received[0].text0 == "p1002" && received[0].condition != null
                              && received[0].condition.name == "Ann" && received[0].condition.state == 1, "Bea's received shares hold Ann's");
                Assert.AreEqual(3, server.CountOnceAtLeast("DELIVERED 1", 3), server.Output);
                Assert.IsFalse(pushes.Contains(ann.net.Host + " " + ProtocolLiterals.FriendSharePush), "the sharer is not told of her own share");
            }
        }
    }

    // The server's guild takes the player at his application: the guild
    // reply, the member list and the join list count him; a donation of
    // coins (option 1 at guild level 1: 10000 coins for 10 contribution and
    // 10 funds) is made once a day; leaving ends it all. Applying twice, to
    // a guild the server lacks, donating again and donating outside a
    // guild are refused.
    [Test]
    public void AGuildIsJoinedDonatedToOnceADayAndLeft()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 25000"))
        using (ServeSession s = ServeSession.Enter(server, "warden"))
        {
            GuildManager guilds = GuildManager.GetInstance();
            bool done = false;
            Action call = delegate { done = true; };
            Action<string, Action> ask = delegate(string what, Action request)
            {
                done = false;
                request();
                s.Pump(delegate { return done; }, what);
            };

            ask("the guild state", delegate { ServeSession.Port<GuildInfoPort>().Access(call); });
            Assert.IsNull(guilds.guild, "a new player is in no guild");
            ask("the guild list", delegate { ServeSession.Port<GuildListPort>().Access(call); });
            Assert.AreEqual(1, guilds.guildList.Count);
            Assert.AreEqual("g1", guilds.guildList[0].guildId);
            System.Collections.Generic.List<GuildRankInfo> found = null;
            ServeSession.Port<GuildSearchPort>().Access("WARDEN", delegate(System.Collections.Generic.List<GuildRankInfo> f) { found = f; });
            s.Pump(delegate { return found != null; }, "the search");
            Assert.AreEqual("g1", found.Count == 1 ? found[0].guildId : null, "a search by a part of the name, either case");

            AssertRefused(s, ProtocolLiterals.GuildApplyCommand, 1, delegate { ServeSession.Port<GuildApplyPort>().Access("g9", null, null); });
            ask("the application", delegate { ServeSession.Port<GuildApplyPort>().Access("g1", call, null); });
            StringAssert.Contains("guild=>#{id=><<\"g1\">>,job=>4,", Record(server).Replace("contribution=>0,contribution_total=>0,funds_given=>0,", ""));
            AssertRefused(s, ProtocolLiterals.GuildApplyCommand, 1, delegate { ServeSession.Port<GuildApplyPort>().Access("g1", null, null); });

            ask("the guild state", delegate { ServeSession.Port<GuildInfoPort>().Access(call); });
            Assert.IsNotNull(guilds.guild);
            Assert.AreEqual(new[] { 2, 4, 1000 }, new[] { guilds.guild.memberCount, guilds.guild.position, guilds.guild.funds }, "its own leader and the player");
            ask("the members", delegate { ServeSession.Port<GuildMemberListPort>().Access(call); });
            Assert.AreEqual(2, guilds.members.Count, "the guild's leader and the player");
            Assert.IsTrue(guilds.members.Exists(m => m.playerId == "p1001" && m.position == 4));

            Guild seen = null;
            System.Collections.Generic.List<GuildMember> seenMembers = null;
            bool briefed = false;
            ServeSession.Port<GuildBriefPort>().Access("g1", delegate(Guild g, System.Collections.Generic.List<GuildMember> m) { seen = g; seenMembers = m; briefed = true; });
            s.Pump(delegate { return briefed; }, "the guild seen by its id");
            Assert.IsTrue(seen != null && seen.memberCount == 2 && seenMembers.Count == 2 && seen.leaderName == "Old Warden",
                          "another's view of the guild: its member and its leader, counted as listed");

            ask("the donation", delegate { ServeSession.Port<GuildDonatePort>().Access("1", call); });
            Assert.AreEqual(new[] { 1010, 10 }, new[] { guilds.guild.funds, guilds.guild.contribution });
            StringAssert.IsMatch("money=>15000[,}]", Record(server));
            StringAssert.IsMatch("contribution=>10,contribution_total=>10[,}]", Record(server));
            AssertRefused(s, ProtocolLiterals.GuildDonateCommand, 1, delegate { ServeSession.Port<GuildDonatePort>().Access("1", null); });

            ask("leaving", delegate { ServeSession.Port<GuildQuitPort>().Access(call); });
            StringAssert.DoesNotContain("guild=>", Record(server));
            AssertRefused(s, ProtocolLiterals.GuildDonateCommand, 1, delegate { ServeSession.Port<GuildDonatePort>().Access("2", null); });
            ask("the guild state", delegate { ServeSession.Port<GuildInfoPort>().Access(call); });
            Assert.IsNull(guilds.guild);
        }
    }

    // A player alone on the server with 100 gems: the level state lists the
    // draw's three rewards and a free draw due at once; the free draw gives
    // one display record's card and sets the next free draw ahead, so a
    // second is refused; the paid draw of ten (the shake draw notice's first
    // option, 100 gems) gives ten; another is refused for its gems, and a
    // draw of a count the notice does not offer is refused.
    [Test]
    public void TheShakeDrawGivesAFreeDrawWhenDueAndPaidDrawsForTheirGems()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 100"))
        using (ServeSession s = ServeSession.Enter(server, "shaker"))
        {
            LevelInfoManager levels = LevelInfoManager.GetInstance();
            int held = StorageManager.GetInstance().cards.Count;
            bool done = false;
            ServeSession.Port<LevelInfoPort>().Access(delegate { done = true; });
            s.Pump(delegate { return done; }, "the level state");
            Assert.AreEqual(new[] { 1, 101, 2, 102, 3, 103 }, levels.GetPairs());
            Assert.AreEqual(0, levels.GetClaimableAfter(), "the first free draw is due");

            bool? ok = null;
            ServeSession.Port<ShakeFreeDrawPort>().Access(delegate(bool b) { ok = b; });
            s.Pump(delegate { return ok != null; }, "the free draw");
            Assert.IsTrue(ok.Value);
            done = false;
            ServeSession.Port<ShakeDrawPort>().AccessResult(delegate { done = true; });
            s.Pump(delegate { return done; }, "its result");
            Assert.AreEqual(1, levels.GetRecords().Length);
            Assert.AreEqual(2, levels.GetRecords()[0].GetKind(), "with no other player, a display record");
            LevelRecord found = levels.GetRecords()[0];
            Assert.AreEqual(new[] { 100 + found.GetAmount(), 0, 0 }, found.GetValues(), "its first extra card is the card the record gives");
            Assert.Greater(levels.GetClaimableAfter(), GameUtil.GetServerTimeSeconds(), "the next free draw lies ahead");
            s.Pump(delegate { return StorageManager.GetInstance().cards.Count == held + 1; }, "the drawn card");

            ok = null;
            ServeSession.Port<ShakeFreeDrawPort>().Access(delegate(bool b) { ok = b; });
            s.Pump(delegate { return ok != null; }, "the second free draw");
            Assert.IsFalse(ok.Value, "a free draw not due is refused");

            done = false;
            ServeSession.Port<ShakeDrawPort>().AccessPaid(10, delegate { done = true; });
            s.Pump(delegate { return done; }, "the paid draw");
            Assert.AreEqual(10, levels.GetRecords().Length);
            StringAssert.IsMatch("gems=>0[,}]", Record(server));
            s.Pump(delegate { return StorageManager.GetInstance().cards.Count == held + 11 && s.Me.currency2 == 0; }, "the ten cards and the gems spent");
            int nextFree = levels.GetClaimableAfter();

            AssertRefused(s, ProtocolLiterals.ShakePaidDrawCommand, 2,
                          delegate { ServeSession.Port<ShakeDrawPort>().AccessPaid(10, null); },
                          delegate { ServeSession.Port<ShakeDrawPort>().AccessPaid(7, null); });
            Assert.AreEqual(0, levels.GetRecords().Length, "a refused draw answers no results");
            Assert.AreEqual(nextFree, levels.GetClaimableAfter(), "and the next free draw on the role's clock, as the paid draw told it");
            Assert.AreEqual(1, server.CountOnceAtLeast("REFUSED " + ProtocolLiterals.ShakeFreeDrawCommand, 1), server.Output);
        }
    }

    // A player of level 20 and VIP level 2 with 400 gems and the growth-fund
    // notice 311: its 300 gem option (VIP 2, level 10) is bought, its 1000
    // gem option needs VIP 4; of the bought option's awards the one of level
    // 10 is taken once for its 150 gems, the one of level 30 waits, and an
    // award of the other option is none of his.
    [Test]
    public void ANoticesGrowthFundIsBoughtOnceAndItsFreedAwardsTakenOnce()
    {
        using (ServeServer server = ServeServer.WithNewRole("exp => 19000, vip_exp => 100, gems => 400"))
        using (ServeSession s = ServeSession.Enter(server, "investor"))
        {
            GrowthFundRecord fund = GrowthFundRecord.Of(311);
            bool done = false;
            ServeSession.Port<GrowthFundOptionPort>().Access(311, delegate { done = true; });
            s.Pump(delegate { return done; }, "the fund's options");
            Assert.AreEqual(2, fund.options.Length);
            Assert.IsFalse(fund.IsBought);

            string status = null;
            Action<int> buy = delegate(int option)
            {
                status = null;
                ServeSession.Port<GrowthFundBuyPort>().Access(311, option, delegate(string st) { status = st; });
                s.Pump(delegate { return status != null; }, "the purchase of option " + option);
            };
            buy(2);
            Assert.AreEqual("vip_level_short", status);
            buy(1);
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, status);
            StringAssert.IsMatch("gems=>100[,}]", Record(server));
            StringAssert.Contains("growth_funds=>[#{claimed=>[],notice=>311,option=>1}]", Record(server));
            buy(1);
            Assert.AreEqual("fund_bought", status);

            done = false;
            ServeSession.Port<GrowthFundOptionPort>().Access(311, delegate { done = true; });
            s.Pump(delegate { return done; }, "the options again");
            Assert.IsTrue(fund.IsBought && fund.bought.id == 1);
            Assert.AreEqual(new[] { true, true, false }, Array.ConvertAll(fund.Awards, a => a.claimable), "the awards of levels 10 and 20 are freed");

            string claimed = null;
            PrizeSample[] prizes = null;
            ServeSession.Port<GrowthFundClaimPort>().Access(311, 1, delegate(string st, PrizeSample[] p) { claimed = st; prizes = p; });
            s.Pump(delegate { return claimed != null; }, "the claim");
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, claimed);
            Assert.AreEqual(1, prizes.Length);
            Assert.AreEqual(new[] { 2, 150 }, new[] { prizes[0].type, prizes[0].num });
            StringAssert.IsMatch("gems=>250[,}]", Record(server));

            AssertRefused(s, ProtocolLiterals.GrowthFundClaimCommand, 3,
                          delegate { ServeSession.Port<GrowthFundClaimPort>().Access(311, 1, null); },
                          delegate { ServeSession.Port<GrowthFundClaimPort>().Access(311, 3, null); },
                          delegate { ServeSession.Port<GrowthFundClaimPort>().Access(311, 4, null); });
            AssertRefused(s, ProtocolLiterals.GrowthFundClaimCommand, 1,
                          delegate { ServeSession.Port<GrowthFundClaimPort>().Access(312, 1, null); });
            done = false;
            GrowthFundRecord none = GrowthFundRecord.Of(999);
            ServeSession.Port<GrowthFundOptionPort>().Access(999, delegate { done = true; });
            s.Pump(delegate { return done; }, "the options of a notice without a fund");
            Assert.AreEqual(0, none.options.Length);
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // The divine draw adds one blessing the first time a day and answers the
    // blessings with what it added, and the goods its award window shows
    // (award text 129864: 2000 coins, 20 gems, one each of props 71150 and
    // 71151) are in the record and pushed to the header and the bag; a
    // second draw that day is refused with its text and gives nothing.
    [Test]
    public void TheDivineDrawBlessesOnceADayAndGivesTheAwardItShows()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 100, gems => 5, props => []"))
        using (ServeSession s = ServeSession.Enter(server, "blessed"))
        {
            DivineAwardPort port = ServeSession.Port<DivineAwardPort>();
            StorageManager storage = StorageManager.GetInstance();
            int amount = -1, gain = -1;
            port.AccessValue(0, delegate(int a, int g) { amount = a; gain = g; });
            s.Pump(delegate { return amount >= 0 && s.Me.currency1 == 2100 && s.Me.currency2 == 25 && storage.GetPropCount(71151) == 1; },
                   "the day's draw and its award");
            Assert.AreEqual(new[] { 1, 1 }, new[] { amount, gain });
            Assert.AreEqual(1, storage.GetPropCount(71150));
            string record = Record(server);
            StringAssert.Contains("divine_count=>1", record);
            StringAssert.Contains("money=>2100", record);
            StringAssert.Contains("gems=>25", record);
            StringAssert.Contains("#{count=>1,sid=>71150}", record);
            StringAssert.Contains("#{count=>1,sid=>71151}", record);

            bool called = false;
            AssertRefused(s, ProtocolLiterals.DivineAwardCommand, 1, delegate { port.AccessValue(0, delegate { called = true; }); });
            Assert.IsFalse(called, "a refused draw calls nothing back");
            s.Pump(delegate { return TestWorld.Windows.Exists(w => w is MessageWindow && ((MessageWindow)w).text == "Today's blessing is already drawn; come back tomorrow."); },
                   "the refusal's text");
            Assert.AreEqual(2100, s.Me.currency1, "a refused draw gives nothing");
        }
    }

    // A bag that cannot take the award's goods refuses the draw: no
    // blessing and no coins without the goods.
    [Test]
    public void ADrawWhoseGoodsTheBagCannotHoldIsRefused()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 100, prop_places => 1, props => [#{sid => 71130, count => 1}]"))
        using (ServeSession s = ServeSession.Enter(server, "blessed"))
        {
            AssertRefused(s, ProtocolLiterals.DivineAwardCommand, 1, delegate { ServeSession.Port<DivineAwardPort>().AccessValue(0, delegate { }); });
            StringAssert.DoesNotContain("divine_count", Record(server));
        }
    }
}
