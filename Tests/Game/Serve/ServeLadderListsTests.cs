// The ladder's lists and its smaller requests against the serve mode
// through the game's own ports: the standings, the ranking, the fight
// records and the fights left come from what the roles keep; a purchase of
// fights is refused with its reason while the VIP level allows none or
// more are asked than were used; the offer of the member's team to the
// other ladders and the seat aimed at are kept, a repeated or unknown one
// refused.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ServeLadderListsTests
{
    private static long Today() { return (DateTimeOffset.UtcNow.ToUnixTimeSeconds() + 28800) / 86400; }

    private static string Ladder()
    {
        return "ladder => #{rank => 120, honour => 300, used => 3, fights => 2, day => " + Today() + ", logs => ["
             + "{1699990000, \"0\", \"win\", 10, \"a guard\", 10}, {1699980000, \"0\", \"lose\", 2, \"a guard\", 0}]}";
    }

    private static T Read<T>(ServeSession s, Action<Action<T>> send, string what) where T : class
    {
        T got = null;
        send(delegate(T v) { got = v; });
        s.Pump(delegate { return got != null; }, what);
        return got;
    }

    [Test]
    public void TheListsComeFromWhatTheRolesKeep()
    {
        using (ServeServer server = ServeServer.WithNewRole(Ladder()))
        {
            using (ServeSession bea = ServeSession.Enter(server, "bea", "Bea")) { }
            using (ServeSession s = ServeSession.Enter(server, "ann", "Ann"))
            {
                List<LadderBattleRecord> records = Read<List<LadderBattleRecord>>(s, ServeSession.Port<LadderRecordPort>().Access, "the records");
                Assert.AreEqual(2, records.Count);
                Assert.AreEqual(new object[] { 2, 1699990000L, true, 10, "a guard" },
                                new object[] { records[0].id, records[0].time, records[0].won, records[0].value, records[0].name });
                Assert.AreEqual(new object[] { 1, false, 2 }, new object[] { records[1].id, records[1].won, records[1].value });

                List<LadderRankRecord> ranking = Read<List<LadderRankRecord>>(s, ServeSession.Port<LadderRankPort>().Access, "the ranking");
                CollectionAssert.AreEqual(new[] { "Bea", "Ann" }, ranking.ConvertAll(r => r.name), "equal ranks in the order the roles came");
                // Rank, honour and the ladder fights fought.
                Assert.AreEqual(new[] { 120, 300, 2 }, new[] { ranking[1].rank, ranking[1].valueA, ranking[1].valueB });

                List<LadderEntryRecord> top = null, seats = null;
                ServeSession.Port<LadderListPort>().Access(delegate(List<LadderEntryRecord> t, List<LadderEntryRecord> o) { top = t; seats = o; });
                s.Pump(delegate { return top != null; }, "the lists");
                CollectionAssert.AreEqual(new[] { false, true }, top.ConvertAll(e => e.isPlayer), "the member's own standing marked");
                Assert.AreEqual(new object[] { 120, "Ann", 300 }, new object[] { top[1].rank, top[1].name, top[1].value });
                Assert.AreEqual(9, seats.Count);

                bool counted = false;
                ServeSession.Port<LadderCountPort>().Access(delegate { counted = true; });
                s.Pump(delegate { return counted; }, "the fights left");
                Assert.AreEqual(7, LadderManager.GetInstance().ladderCount);
            }
        }
    }

    [Test]
    public void APurchaseOfFightsIsRefusedWithItsReasonAndTheOfferAndTargetAreKept()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 1000, " + Ladder()))
        using (ServeSession s = ServeSession.Enter(server, "buyer"))
        {
            string kept = server.RecordText("p1001");
            foreach (KeyValuePair<int, string> c in new Dictionary<int, string> { { 2, "the VIP level allows no more" }, { 4, "more fights bought than used" } })
            {
                bool? ok = null;
                ServeSession.Port<LadderBuyTimesPort>().Access(c.Key, delegate(bool b) { ok = b; });
                s.Pump(delegate { return ok.HasValue; }, "the purchase of " + c.Key);
                Assert.IsFalse(ok.Value);
                Assert.IsNotEmpty(server.LinesLogged("REFUSED ladder_buy " + c.Value), server.Output);
            }
            Assert.AreEqual(kept, server.RecordText("p1001"), "the refusals change nothing");

            LadderTogglePort toggle = ServeSession.Port<LadderTogglePort>();
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Read<string>(s, cb => toggle.Access(cb, false), "the offer withdrawn"));
            StringAssert.Contains("offered => false", server.RecordText("p1001"));
            Assert.AreEqual("ladder_toggle_same", Read<string>(s, cb => toggle.Access(cb, false), "the offer withdrawn again"));

            int served = s.Served;
            ServeSession.Port<LadderTargetPort>().Access(4, null);
            s.PumpServed(served, 1, "the target");
            StringAssert.Contains("target => 4", server.RecordText("p1001"));
            served = s.Served;
            ServeSession.Port<LadderTargetPort>().Access(12, null);
            s.PumpServed(served, 1, "a target beyond the seats");
            Assert.IsNotEmpty(server.LinesLogged("REFUSED ladder_target no such ladder seat"), server.Output);
        }
    }

    // Rank 8 is covered by the season's first prize row (10,000 money and
    // 100 gems): the ladder reply tells it claimable, a claim pays it once;
    // rank 120 is covered by none.
    [Test]
    public void TheSeasonsRankPrizeIsClaimedOnceByARankItCovers()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 0, gems => 0, ladder => #{rank => 8}"))
        using (ServeSession s = ServeSession.Enter(server, "ranked"))
        {
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Read<string>(s, ServeSession.Port<LadderEnterPort>().Access, "the entry"));
            bool read = false;
            ServeSession.Port<LadderInfoPort>().Access(delegate { read = true; });
            s.Pump(delegate { return read; }, "the ladder state");
            Assert.IsTrue(LadderManager.GetInstance().rankReward.CanClaim(), "the rank's prize waits");

            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Read<string>(s, ServeSession.Port<LadderRankRewardPort>().Access, "the claim"));
            s.Pump(delegate { return s.Me.currency1 == 10000 && s.Me.currency2 == 100; }, "the prize");
            Assert.AreEqual(ProtocolLiterals.ClaimLimitStatus, Read<string>(s, ServeSession.Port<LadderRankRewardPort>().Access, "a second claim"));
        }
        using (ServeServer server = ServeServer.WithNewRole(Ladder()))
        using (ServeSession s = ServeSession.Enter(server, "unranked"))
            Assert.AreEqual("nothing_to_claim", Read<string>(s, ServeSession.Port<LadderRankRewardPort>().Access, "a claim without a prize"));
    }

    // A slot's refresh answers the slot asked, as the ladder state lists it,
    // and leaves the other slots as they were; a slot beyond the three is
    // refused.
    [Test]
    public void ASlotsRefreshAnswersTheSlotAsked()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "slots"))
        {
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Read<string>(s, ServeSession.Port<LadderEnterPort>().Access, "the entry"));
            bool read = false;
            ServeSession.Port<LadderInfoPort>().Access(delegate { read = true; });
            s.Pump(delegate { return read; }, "the ladder state");
            LadderManager ladder = LadderManager.GetInstance();
            int[] listed = { ladder.groups[2].groupId, ladder.groups[2].percent, ladder.groups[2].rank };
            ladder.groups[0] = new LadderGroup(1, 77, 7);
            ladder.groups[2] = new LadderGroup(3, -1, -1);
            bool refreshed = false;
            ServeSession.Port<LadderSlotRefreshPort>().Access(3, delegate { refreshed = true; });
            s.Pump(delegate { return refreshed; }, "the slot's refresh");
            Assert.AreEqual(listed, new[] { ladder.groups[2].groupId, ladder.groups[2].percent, ladder.groups[2].rank }, "the slot asked");
            Assert.AreEqual(new[] { 1, 77, 7 }, new[] { ladder.groups[0].groupId, ladder.groups[0].percent, ladder.groups[0].rank }, "the first slot kept");

            int served = s.Served;
            ServeSession.Port<LadderSlotRefreshPort>().Access(4, null);
            s.PumpServed(served, 1, "a slot beyond the three");
            Assert.IsNotEmpty(server.LinesLogged("REFUSED ladder_slot_refresh no such ladder slot"), server.Output);
        }
    }
}
