using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ArmyPortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static ErlTerm ArmyTuple(int id, int flag, params string[] cards)
    {
        ErlTerm[] c = Array.ConvertAll(cards, x => (ErlTerm)S(x));
        return A(N(id), N(7), S("t" + id), L(c), new ErlNil(), N(flag));
    }

    [Test]
    public void OnlyTheFirstArmyIsKeptAndTheActiveKeyWins()
    {
        ErlKVMessage reply = PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(ArmyTuple(1, 0, "c1", "c2"), ArmyTuple(2, 1, "c9")));
        ArmyListPort.ReadArmies(reply);
        ArmyManager m = ArmyManager.GetInstance();
        Assert.AreEqual(1, m.armies.Length);
        CollectionAssert.AreEqual(new[] { "c1", "c2" }, m.armies[0].mainUids);
        Assert.AreEqual(new object[] { 7, "t1" }, new object[] { m.armies[0].formationSid, m.armies[0].beastUid });
        Assert.AreEqual(new[] { 2, 2 }, new[] { m.activeArmyId, m.currentArmyId }, "from the flags");
        reply.Put(ProtocolLiterals.ActiveArmyKey, N(5));
        ArmyListPort.ReadArmies(reply);
        Assert.AreEqual(new[] { 5, 5 }, new[] { m.activeArmyId, m.currentArmyId });

        Assert.Throws<ReplyFormatException>(delegate
        {
            ArmyListPort.ReadArmies(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(ArmyTuple(1, 0, "x"), A(N(1)))));
        });
        CollectionAssert.AreEqual(new[] { "c1", "c2" }, m.armies[0].mainUids, "a bad army changes nothing");
    }

    [Test]
    public void ArmyTextJoinsPartsAndRefusesSeparatorsInFreeTexts()
    {
        Army a = new Army(1, 3, "front", new[] { "c1", "c2" }, new string[0], 0);
        Army b = new Army(2, 0, "", null, null, 0);
        Assert.AreEqual("1|3|front|c1,c2|;2|0|||;3|1|x||s1",
            ArmyInfoPort.ArmyText(new[] { a, b, new Army(3, 1, "x", null, new[] { "s1" }, 0) }));
        foreach (string bad in new[] { "a;b", "a|b", "a,b" })
        {
            if (bad != "a,b")
                Assert.Throws<ArgumentException>(delegate { ArmyInfoPort.ArmyText(new[] { new Army(1, 0, bad, null, null, 0) }); }, bad);
            Assert.Throws<ArgumentException>(delegate { ArmyInfoPort.ArmyText(new[] { new Army(1, 0, "", new[] { bad }, null, 0) }); }, bad);
        }
        Assert.AreEqual("1|0|a,b||", ArmyInfoPort.ArmyText(new[] { new Army(1, 0, "a,b", null, null, 0) }), "the beast part is not split by the list separator");
        Assert.AreEqual("1|0||-,-,-,-,-|-,-,-,-,-", ArmyInfoPort.ArmyText(new[] { new Army(1) }), "a client team has five empty positions in each row");
        Assert.Throws<ArgumentException>(delegate
        {
            PortRegistry.get_Instance().GetPort<ArmySendPort>().Access(new Army(1, 0, "", null, new[] { "s,1" }, 0));
        });
        Assert.AreEqual(0, TestWorld.sink.Count("print:"), "nothing went to the connection");
    }

    [Test]
    public void BeastStates()
    {
        BeastEvolveManager m = BeastEvolveManager.GetInstance();
        Assert.IsTrue(BeastEvolveStatePort.ReadState(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(N(4), N(5)))));
        Assert.IsFalse(BeastEvolveStatePort.ReadState(PortSession.Status("none")));
        Assert.AreEqual(new[] { 4, 5 }, new[] { m.evolveValueA, m.evolveValueB });
        Assert.IsTrue(BeastHallowsPort.ReadHallows(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(S("6000000000"), A(N(1), N(2))))));
        Assert.IsFalse(BeastHallowsPort.ReadHallows(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(S("1"), N(2)))));
        Assert.AreEqual(6000000000L, m.hallowsStamp);
        Assert.AreEqual(new[] { 1, 2 }, new[] { m.hallowsValueA, m.hallowsValueB });
    }

    [Test]
    public void TrainingListAndTime()
    {
        CardTrainingListPort list = PortRegistry.get_Instance().GetPort<CardTrainingListPort>();
        List<int> got = new List<int>();
        PortSession.SetField(list, "callback", (Action<int, int>)delegate(int mode, int v) { got.Add(mode); got.Add(v); });
        list.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(A(N(1), N(5)), A(N(3), N(7)))));
        CollectionAssert.AreEqual(new[] { 2, 5, 0, 7 }, got);

        TextTableManager.GetInstance().SetText(ProtocolLiterals.Training2TextId, "busy");
        CardTrainingTimePort time = PortRegistry.get_Instance().GetPort<CardTrainingTimePort>();
        PortSession.SetField(time, "callback", (Action<int>)got.Add);
        time.ReadReply(PortSession.Status(ProtocolLiterals.TrainingStatus2));
        time.ReadReply(PortSession.Status("other"));
        time.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, N(90)));
        CollectionAssert.AreEqual(new[] { "busy" }, PortSession.Windows());
        Assert.AreEqual(90, got[4]);
        Assert.AreEqual(new[] { 3, 2, 1, 7 }, new[] { CardTrainingTimePort.TimeMode(0), CardTrainingTimePort.TimeMode(1), CardTrainingTimePort.TimeMode(2), CardTrainingTimePort.TimeMode(7) });
    }

    [Test]
    public void ArmiesAndTrainingOverTheServer()
    {
        string steps =
            "{request, 'ArmyListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{1, 7, \"front\", [\"c1\", \"c2\"], [], 1}]}, {'ActiveArmyKey', 1}]}.\n" +
            "{request, 'ArmyInfoCommand', [\"1|7|front|c1,c2|\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'ArmySavedStatus'}}]}.\n" +
            "{request, 'CardTrainingTimeCommand', [4, \"c1\", 3, 1]}.\n" +
            "{reply, [{'CommonReplyKey', 3600}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            bool listed = false;
            ports.GetPort<ArmyListPort>().Access(delegate { listed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed; }), "army list");
            bool saved = false;
            ports.GetPort<ArmyInfoPort>().Access(ArmyManager.GetInstance().armies, delegate { saved = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return saved; }), "army saved");
            int seconds = 0;
            ports.GetPort<CardTrainingTimePort>().Access(delegate(int n) { seconds = n; }, 4, "c1", 0, 0);
            Assert.IsTrue(net.PumpUntil(delegate { return seconds == 3600; }), "training time");
        });
    }
}
