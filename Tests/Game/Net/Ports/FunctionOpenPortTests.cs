using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class FunctionOpenPortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    [Test]
    public void MarksClaimTheFirstEntryOfTheActivityByTheRequestsValue()
    {
        ConfigFixture.Write(FunctionOpenManager.TableName,
            "2|7|3|30|1,0,100\n2|7|5|50|1,0,100\n2|8|3|30|1,0,100\n2|7|3|60|1,0,100\n1|7|10|Ten wins|1,0,1\n5|9\n");
        FunctionOpenPort port = new FunctionOpenPort();
        PortSession.SetField(port, "activityId", 7);
        port.ReadReply(Value(A(S("3"), S("5"), S("99"))));
        List<ActivityAwardEntry> entries = FunctionOpenManager.GetInstance().claimEntries;
        CollectionAssert.AreEqual(new[] { true, true, false, false }, entries.ConvertAll(e => e.claimed));
        PortSession.SetField(port, "bySecond", true);
        port.ReadReply(Value(A(S("60"))));
        CollectionAssert.AreEqual(new[] { true, true, false, true }, entries.ConvertAll(e => e.claimed));
        Assert.AreEqual(new object[] { 1, 9 }, new object[] { FunctionOpenManager.GetInstance().tierEntries.Count, FunctionOpenManager.GetInstance().GetRowValue(5) });
    }

    [Test]
    public void OnlineAwardWithoutATupleOnlyMarksTheStateNotLoaded()
    {
        OnlineAwardStatePort port = new OnlineAwardStatePort();
        port.ReadReply(Value(A(N(4), N(5), A(N(1), N(2)))));
        OnlineAwardManager award = OnlineAwardManager.GetInstance();
        Assert.IsTrue(award.loaded);
        port.ReadReply(Value(S("closed")));
        Assert.AreEqual(new object[] { false, 4, 5, 2 }, new object[] { award.loaded, award.baseTime, award.baseOnlineSeconds, award.claimedIds.Count });
    }

    [Test]
    public void CountFailuresShowTheirTextAndCallBackWithNone()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.NoticeCountFailedTextId, "no count");
        NoticeCountPort port = new NoticeCountPort();
        List<int[]> got = new List<int[]>();
        PortSession.SetField(port, "callback", (Action<int[]>)delegate(int[] n) { got.Add(n); });
        port.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(0, got.Count, "success without the list calls nothing");
        port.ReadReply(PortSession.Status("refused"));
        Assert.AreEqual(new object[] { 1, null }, new object[] { got.Count, got[0] });
        CollectionAssert.AreEqual(new[] { "no count" }, PortSession.Windows());
    }

    [Test]
    public void LevelsBriefsAndCountsOverTheServer()
    {
        string steps =
            "{request, 'LevelInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {3, [{1, 10}, {2, 20}], 4, 5, 6}}]}.\n" +
            "{request, 'GuildBriefCommand', [\"g1\"]}.\n" +
            "{reply, [{'CommonReplyKey', {\"g1\", 4, \"Oaks\", 10, 20, 300, 400, " +
                "{{\"a\", 1, \"Ann\", 2, 2}, {\"b\", 1, \"Bo\", 2, 1}, {\"c\", 1, \"Cy\", 2, 3}}}}]}.\n" +
            "{request, 'NoticeCountCommand', [2]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}, {'NoticeCountListKey', {7, 300}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            bool levels = false;
            ports.GetPort<LevelInfoPort>().Access(delegate { levels = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return levels; }), "level reply");
            CollectionAssert.AreEqual(new[] { 1, 10, 2, 20 }, LevelInfoManager.GetInstance().pairs);
            Guild guild = null;
            List<GuildMember> members = null;
            ports.GetPort<GuildBriefPort>().Access("g1", delegate(Guild g, List<GuildMember> m) { guild = g; members = m; });
            Assert.IsTrue(net.PumpUntil(delegate { return guild != null; }), "brief reply");
            Assert.AreEqual(new object[] { "g1", "Oaks", 4, 300, "Bo", 3, 1 },
                new object[] { guild.guildId, guild.name, guild.level, guild.funds, guild.leaderName, members.Count, members[1].position });
            int[] counts = null;
            ports.GetPort<NoticeCountPort>().Access(delegate(int[] n) { counts = n; }, 2);
            Assert.IsTrue(net.PumpUntil(delegate { return counts != null; }), "count reply");
            CollectionAssert.AreEqual(new[] { 7, 300 }, counts);
        });
    }
}
