using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ArenaAwardPortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(ArenaAwardSampleManager.TableName, string.Join("\n", new[]
        {
            "1|1|t|0|1,0,10|r1", "2|1|t|0|1,0,10|r2", "3|1|t|0|1,0,10|r3",
            "5|2|t|40|1,0,10|a", "6|2|t|41|1,0,10|b",
            "7|3|t|0|1,0,10|x", "8|3|t|0|1,0,10|y", "9|3|t|0|1,0,10|z",
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static int[] Ids(List<ArenaAwardInfo> list)
    {
        int[] ids = new int[list.Count];
        for (int i = 0; i < ids.Length; i++) ids[i] = list[i].sample.sid;
        return ids;
    }

    [Test]
    public void AwardListsReverseTheFinalMarkTakenScoresAndPairTallies()
    {
        ArenaFinalAwardPort final = new ArenaFinalAwardPort();
        List<ArenaAwardInfo> got = null;
        bool flag = false;
        PortSession.SetField(final, "callback", (Action<List<ArenaAwardInfo>, bool>)delegate(List<ArenaAwardInfo> l, bool f) { got = l; flag = f; });
        final.ReadReply(PortSession.Status(ProtocolLiterals.SharedFlagLiteral));
        CollectionAssert.AreEqual(new[] { 3, 2, 1 }, Ids(got));
        Assert.IsTrue(flag);
        final.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.IsFalse(flag);

        ArenaScoreAwardPort score = new ArenaScoreAwardPort();
        PortSession.SetField(score, "listCallback", (Action<List<ArenaAwardInfo>>)delegate(List<ArenaAwardInfo> l) { got = l; });
        score.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(N(50), L(N(7), N(9)))));
        Assert.AreEqual(new object[] { 50, true, false, true, 50, 50 },
            new object[] { ArenaManager.GetInstance().ownAwardValue, got[0].isReceived, got[1].isReceived, got[2].isReceived, got[0].state, got[1].state });
        score.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(new object[] { 0, 3, false, false, false, 0 },
            new object[] { ArenaManager.GetInstance().ownAwardValue, got.Count, got[0].isReceived, got[1].isReceived, got[2].isReceived, got[2].state });

        ArenaTallyAwardPort tally = new ArenaTallyAwardPort();
        PortSession.SetField(tally, "listCallback", (Action<List<ArenaAwardInfo>>)delegate(List<ArenaAwardInfo> l) { got = l; });
        tally.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(N(41), N(6), N(40), N(2), N(41), N(9))));
        Assert.AreEqual(new object[] { 5, 2, 6, 6 }, new object[] { got[0].sample.sid, got[0].state, got[1].sample.sid, got[1].state }, "the first pair of a repeated key counts");
    }

    [Test]
    public void FightersRankingAndReplayReadByPosition()
    {
        ArenaGuessUsersPort guess = new ArenaGuessUsersPort();
        ArenaGuessUser[] users = null;
        PortSession.SetField(guess, "callback", (Action<ArenaGuessUser[]>)delegate(ArenaGuessUser[] u) { users = u; });
        guess.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.IsNull(users, "no tuple, no callback");
        guess.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(S("p1"), S("Ann"), N(3), N(900), S("t"), S("true")), S("none"))));
        Assert.AreEqual(new object[] { 2, "p1", "Ann", 3, 900, "t", true, null }, new object[] { users.Length, users[0].uid, users[0].name, users[0].headIndex, users[0].power, users[0].title, users[0].isChosen, users[1] });

        ArenaRankMoneyPort rank = new ArenaRankMoneyPort();
        List<RankItemMoney> rows = null;
        PortSession.SetField(rank, "callback", (Action<List<RankItemMoney>>)delegate(List<RankItemMoney> r) { rows = r; });
        rank.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(S("a"), S("Bo"), N(0), N(70)), A(S("b"), S("Cy"), N(3), N(60)))));
        Assert.AreEqual(new object[] { "Bo", 70, ProtocolLiterals.RankBadgePrefix + "3" + ProtocolLiterals.RankBadgeSuffix + "Cy", 3 },
            new object[] { rows[0].name, rows[0].value1, rows[1].name, rows[1].value2 });

        ArenaReplayPlayPort play = new ArenaReplayPlayPort();
        int played = 0;
        PortSession.SetField(play, "callback", (Action)delegate { played++; });
        play.ReadReply(PortSession.Status("error"));
        Assert.AreEqual(1, played, "the replay plays whatever the status");

        ArenaFinalAwardTakePort take = new ArenaFinalAwardTakePort();
        List<bool> taken = new List<bool>();
        PortSession.SetField(take, "callback", (Action<bool>)delegate(bool ok) { taken.Add(ok); });
        take.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(A(N(1), N(2)))));
        take.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        CollectionAssert.AreEqual(new[] { false, true }, taken, "a list where a status belongs is a failure, not a crash");
    }

    [Test]
    public void TakeBetRankingAndReplayOverTheServer()
    {
        string steps =
            "{request, 'ArenaTallyAwardTakeCommand', [\"40\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'ArenaScoreAwardTakeCommand', [\"8\"]}.\n" +
            "{reply, []}.\n" +
            "{request, 'ArenaGuessBetCommand', [\"2\", \"1\", \"p7\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'ArenaRankMoneyCommand', [\"4\", \"0\"]}.\n" +
            "{reply, [{'CommonReplyKey', {{\"a\", \"Bo\", 2, 70}}}]}.\n" +
            "{request, 'ArenaReplayInfoCommand', [\"2\", \"1\"]}.\n" +
            "{reply, [{'CommonReplyKey', {3, 1, {\"p1\", \"Ann\", 30, true}, {\"p2\", \"Bo\", 31, false}, [\"r1\", \"r2\"]}}]}.\n" +
            "{request, 'ArenaReplayPlayCommand', [\"2\", \"1\", \"0\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            List<object> answers = new List<object>();
            ports.GetPort<ArenaTallyAwardTakePort>().Access(40, delegate(bool ok) { answers.Add(ok); });
            Assert.IsTrue(net.PumpUntil(delegate { return answers.Count == 1; }), "tally take");
            ports.GetPort<ArenaScoreAwardTakePort>().Access(8, delegate(bool ok) { answers.Add(ok); });
            Assert.IsTrue(net.PumpUntil(delegate { return answers.Count == 2; }), "score take");
            ports.GetPort<ArenaGuessBetPort>().Access(2, 1, "p7", delegate(bool ok) { answers.Add(ok); });
            Assert.IsTrue(net.PumpUntil(delegate { return answers.Count == 3; }), "bet");
            CollectionAssert.AreEqual(new object[] { true, false, true }, answers, "a reply without a value is a failure");

            List<RankItemMoney> rows = null;
            ports.GetPort<ArenaRankMoneyPort>().Access(4, 0, delegate(List<RankItemMoney> r) { rows = r; });
            Assert.IsTrue(net.PumpUntil(delegate { return rows != null; }), "ranking");
            Assert.AreEqual(ProtocolLiterals.RankBadgePrefix + "2" + ProtocolLiterals.RankBadgeSuffix + "Bo", rows[0].name);

            ArenaReplayInfo info = null;
            ports.GetPort<ArenaReplayInfoPort>().Access(2, 1, delegate(ArenaReplayInfo i) { info = i; });
            Assert.IsTrue(net.PumpUntil(delegate { return info != null; }), "replay info");
            Assert.AreEqual(new object[] { 3, "Ann", true, 1, 31, false }, new object[] { info.sideA.wins, info.sideA.name, info.sideA.isWinner, info.sideB.wins, info.sideB.level, info.sideB.isWinner });
            CollectionAssert.AreEqual(new[] { "r1", "r2" }, info.replayIds);

            bool played = false;
            ports.GetPort<ArenaReplayPlayPort>().Access(2, 1, 0, delegate { played = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return played; }), "replay play");
        });
    }
}
