using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class LoginSnapshotTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        NoticeManagerTests.Clock(Now);
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, LuckyDrawTests.DrawRow(1, "1*1*1*0*2*10"));
        ConfigFixture.Write(IntPairSampleManager.TableName, "7|70|1");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private const string R = "{'$lit', 'CommonReplyKey'}";

    private static string Reply(string value) { return "[{" + R + ", " + value + "}]"; }

    private static string Key(string role, string value) { return "{{'$lit', '" + role + "'}, " + value + "}"; }

    // The 29 elements in order, each shaped as its port's reply.
    private static readonly string[] Elements =
    {
        Reply("{\"prop\", [{501, 3}]}"),
        Reply("{\"card\", []}"),
        Reply("{\"equipment\", []}"),
        Reply("{\"no such storage\", [{1, 1}]}"),
        Reply("[{1, 10, \"b1\", [\"c1\"], [], 1}]"),
        Reply("{\"0\", {5, {}}}"),
        Reply("never_read"),
        Reply("{}"),
        Reply("{'$atom', 'SuccessStatus'}"),
        Reply("{{5, 3}}"),
        Reply("{{1, 4, [{1, 2}], 1700000900}}"),
        "[" + Key("KindKey", "502") + ", " + Key("EntryListKey", "{1, 2}") + ", " + Key("UsedKey", "4") + "]",
        "[" + Key("KindKey", "501") + ", " + Key("EntryListKey", "{3}") + ", " + Key("UsedKey", "1") + ", " + Key("ExtraKey", "2") + ", " + Key("BoughtKey", "0") + "]",
        Reply("{[], 1001}"),
        Reply("{\"123\", {4, 5}}"),
        Reply("{6, 7}"),
        Reply("{3, 1}"),
        Reply("astrolabe"),
        Reply("{3, [{1, 10}, {2, 20}], 4, 5, 6}"),
        Reply("[[], [], 4]"),
        Reply("[{7, {2, 1}}]"),
        Reply("{2, 99999}"),
        Reply("no_guild"),
        Reply("[\"g1\", \"g2\"]"),
        "[" + Key("NoticeFirstLimitKey", "{{1, 2, 3}}") + ", " + Key("NoticeSecondLimitKey", "{}") + "]",
        "[{" + R + ", 7}, {" + R + ", 8}]",
        Reply("{1, 2, 3, 4}"),
        Reply("{86400, 1}"),
        Reply("[" + Key("SweepCounterKey", "3") + "]"),
    };

    [Test]
    public void ElementsBecomeMessagesKeepingTheEarliestPairOfAKey()
    {
        ErlKVMessage m = LoginSnapshotPort.ToMessage(L(A(S("k"), N(1)), A(S("k"), N(2)), A(S("j"), N(3))));
        Assert.AreEqual(new[] { "1", "3" }, new[] { ((ErlTerm)m.Get("k")).GetValueText(), ((ErlTerm)m.Get("j")).GetValueText() });
        LoginSnapshotPort port = new LoginSnapshotPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        ErlTerm[] short28 = new ErlTerm[LoginSnapshotPort.ElementCount - 1];
        for (int i = 0; i < short28.Length; i++) short28[i] = L();
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(short28))); });
        Assert.AreEqual(0, calls, "a short snapshot never calls back");
    }

    // The astrolabe mark after a snapshot: set when group 1 has a star to
    // light and a lit star, never cleared otherwise.
    [TestCase(true, false, true, TestName = "set: a star lit and another to light")]
    [TestCase(false, false, false, TestName = "unset: group 1 has nothing to light")]
    [TestCase(false, true, true, TestName = "kept: a mark set before stays")]
    public void TheAstrolabeMarkIsSetButNeverClearedByTheSnapshot(bool action, bool before, bool after)
    {
        // Group 1 holds stars 1 and 2; star 2 needs star 1 lit and level 5.
        ConfigFixture.Write(GoddessAstrolabeManager.TableName, "1|0|0|-|99|0|1|0|1|A|-\n2|0|0|level*5*L5|1|0|1|0|1|B|-");
        ConfigFixture.Write(AstrolabeSampleTable.TableName, "1|1,2|2");
        string steps =
            "{request, 'LoginSnapshotCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {" + string.Join(", ", Elements) + "}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GuildManager.GetInstance().guild = new Guild();
            Player player = PlayerManager.GetInstance().player;
            player.level = action ? 5 : 1;
            player.astrolabeMark = before;
            GoddessAstrolabeManager.GetInstance().AddActivatedStar(1);
            bool done = false;
            PortRegistry.get_Instance().GetPort<LoginSnapshotPort>().Access(delegate { done = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return done; }), "snapshot reply");
            Assert.AreEqual(after, player.astrolabeMark);
            Assert.IsTrue(player.heroRoadMark, "the hero road of position 20 has a counter");
        });
    }

    [Test]
    public void TheWholeSnapshotReachesEveryManagerItFills()
    {
        Assert.AreEqual(LoginSnapshotPort.ElementCount, Elements.Length);
        string steps =
            "{request, 'LoginSnapshotCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {" + string.Join(", ", Elements) + "}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GuildManager.GetInstance().guild = new Guild();
            bool done = false;
            PortRegistry.get_Instance().GetPort<LoginSnapshotPort>().Access(delegate { done = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return done; }), "snapshot reply");
            Assert.AreEqual(3, StorageManager.GetInstance().GetPropCount(501), "storages");
            Assert.AreEqual(new object[] { 1, "b1" }, new object[] { ArmyManager.GetInstance().armies[0].id, ArmyManager.GetInstance().armies[0].beastUid }, "armies");
            Assert.AreEqual(new object[] { false, 5 }, new object[] { TimeActivityManager.GetInstance().serverMode, TimeActivityManager.GetInstance().GetCounter() }, "time activity");
            Assert.IsTrue(PvpInfoManager.GetInstance().cupOpenAtLogin, "pvp cup");
            CollectionAssert.AreEqual(new[] { 1, 2 }, FuBenManager.GetInstance().specialCompleted, "special dungeon");
            CollectionAssert.AreEqual(new[] { 3 }, FuBenManager.GetInstance().activityCompleted, "activity dungeon");
            Assert.AreEqual(1001, GuideManager.GetInstance().stepId, "guide");
            BeastEvolveManager beasts = BeastEvolveManager.GetInstance();
            Assert.AreEqual(new[] { 4, 6 }, new[] { beasts.hallowsValueA, beasts.evolveValueA }, "beasts");
            Assert.IsNotNull(FriendsManager.GetInstance().data, "friend counters");
            Assert.IsNotNull(GoddessAstrolabeManager.GetInstance().get_Info(), "astrolabe");
            CollectionAssert.AreEqual(new[] { 1, 10, 2, 20 }, LevelInfoManager.GetInstance().pairs, "levels");
            Assert.AreEqual(4, FriendsShareManager.GetInstance().state.shareCount, "friend shares");
            Assert.AreEqual(new[] { 2, 99999 }, new[] { ArenaManager.GetInstance().state, ArenaManager.GetInstance().stateEndTime }, "arena");
            Assert.IsNull(GuildManager.GetInstance().guild, "no guild");
            CollectionAssert.AreEqual(new[] { "g1", "g2" }, GuildManager.GetInstance().appliedGuildIds, "applied guilds");
            NoticeManager notices = NoticeManager.GetInstance();
            Assert.AreEqual(new object[] { 2, 7, 4, 86400, true }, new object[] { notices.firstLimits[1][0], notices.noticeCount, notices.sundayState[3],
                notices.privilegeSeconds, notices.privilegeClaimable }, "notices");
            Assert.AreEqual(3, SweepManager.GetInstance().pendingCount, "sweep");
            LuckyDraw draw = LuckyDrawManager.GetInstance().GetDrawBySid(1);
            Assert.AreEqual(new[] { 4, 2, 1700000900 }, new[] { draw.freePulls, draw.options[0].boughtPulls, draw.nextFreeTime }, "lucky draws");
            HeroRoad road = HeroRoadManager.GetInstance().roads[7];
            Assert.AreEqual(new object[] { 2, 1, 70, true }, new object[] { road.unlocked, road.progress, road.sample.stageSid, PlayerManager.GetInstance().player.heroRoadMark }, "hero roads");
        });
    }
}
