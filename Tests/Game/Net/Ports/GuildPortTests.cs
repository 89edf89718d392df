using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GuildPortTests
{
    private const int Now = 1700000000;
    private GuildManager m;
    private int calls;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        GameUtil.SetServerTime((long)Now * 1000 + 1000, 0);
        m = GuildManager.GetInstance();
        calls = 0;
        foreach (string id in new[] { ProtocolLiterals.GuildGoneTextId, ProtocolLiterals.CommonConfirmTextId })
            TextTableManager.GetInstance().SetText(id, id);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlArray GuildTuple(int position)
    {
        return A(S("g1"), S("Dawn"), N(3), N(10), N(20), new ErlInt(5000), new ErlInt(9000), S("notice"), S("decl"),
            S("Lead"), N(position), new ErlInt(300), new ErlInt(300), L(S("hello a b")), N(1), N(9));
    }

    private static ErlTerm Member(string id, int position)
    {
        return L(S(id), N(1), N(2), S("Name" + id), N(4), N(position), N(6), N(7), N(8), N(9), N(10), N(11), N(12), N(13));
    }

    private static ErlTerm Rank(string id)
    {
        return A(S(id), N(1), S("G" + id), S("t3"), N(4), N(5), N(6), S("t7"), new ErlNil());
    }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }
    private static ErlKVMessage Status(string s) { return Value(new ErlAtom(s)); }
    private static ErlKVMessage Gone() { return Status(ProtocolLiterals.GuildGoneStatus); }

    private T Port<T>() where T : PortBase, new()
    {
        T port = PortRegistry.get_Instance().GetPort<T>();
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        return port;
    }

    private static MessageWindow LastMessage()
    {
        return TestWorld.Popup<MessageWindow>();
    }

    [Test]
    public void GuildInfoAndTime()
    {
        // The guild's last call is the time sent less the call's cooldown,
        // the guild parameter 5.
        int cooldown = GuildParamManager.GetInstance().GetInt(5);
        Assert.Greater(cooldown, 0);
        GuildInfoPort info = Port<GuildInfoPort>();
        info.ReadReply(Value(GuildTuple(2)));
        Assert.AreEqual(new object[] { "g1", 2, 9 - cooldown }, new object[] { m.guild.guildId, m.guild.position, m.guild.value15 });
        GuildTimePort time = Port<GuildTimePort>();
        time.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlAtom("later"), ProtocolLiterals.TimeKey, N(50)));
        Assert.AreEqual(50 - cooldown, m.guild.value15);
        time.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(Now, m.guild.value15);
        info.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.IsNull(m.guild, "a status means no guild");
        Assert.AreEqual(4, calls);
    }

    private static IEnumerable<TestCaseData> Lists()
    {
        Func<GuildManager, int> members = g => g.members == null ? -1 : g.members.Count;
        Func<GuildManager, int> guilds = g => g.guildList == null ? -1 : g.guildList.Count;
        Func<GuildManager, int> invitations = g => g.invitations == null ? -1 : g.invitations.Count;
        Func<GuildManager, int> pending = g => g.applicants == null ? -1 : g.applicants.Count;
        ErlTerm pendingEntry = A(S("p1"), S("Bo"), N(1), N(2), S("t"));
        yield return new TestCaseData(typeof(GuildMemberListPort), members, Member("a", 3), false).SetName("Members");
        yield return new TestCaseData(typeof(GuildListPort), guilds, Rank("g2"), false).SetName("Guilds");
        yield return new TestCaseData(typeof(GuildInvitationListPort), invitations, Rank("g3"), true).SetName("Invitations");
        yield return new TestCaseData(typeof(GuildPendingListPort), pending, pendingEntry, false).SetName("Pending");
    }

    [TestCaseSource("Lists")]
    public void ListRepliesReplaceDropOrKeepTheList(Type type, Func<GuildManager, int> count, ErlTerm record, bool callsAfterGone)
    {
        PortBase port = PortRegistry.get_Instance().GetPort(type.Name);
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(Value(L(record, record)));
        Assert.AreEqual(2, count(m));
        Assert.Throws(Is.InstanceOf<Exception>(), delegate { port.ReadReply(Value(L(record, A(S("short"))))); });
        Assert.AreEqual(2, count(m), "a bad record keeps the list");
        port.ReadReply(Gone());
        Assert.AreEqual(2, count(m));
        Assert.AreEqual(callsAfterGone ? 2 : 1, calls);
        TestWorld.Press(LastMessage(), 0);
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<MainMenuWindow>(), "the notice leads to the main menu");
        port.ReadReply(Value(new ErlNil()));
        Assert.AreEqual(-1, count(m), "an empty reply leaves no list");
    }

    [Test]
    public void DevelopRankBoardAndAppliedLists()
    {
        GuildDevelopListPort develop = Port<GuildDevelopListPort>();
        develop.ReadReply(Value(L(A(S("d1"), N(2)))));
        develop.ReadReply(Value(new ErlNil()));
        Assert.AreEqual(2, m.FindSkill("d1").level, "an empty reply keeps the learned skills");
        GuildDevelopPort learn = Port<GuildDevelopPort>();
        learn.Access("d1", null);
        learn.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(3, m.FindSkill("d1").level, "a learn the server took raises the listed skill the learn rules read");

        GuildInsideRankPort ranks = Port<GuildInsideRankPort>();
        ranks.ReadReply(Value(L(A(N(1), S("a"), N(5)), A(N(2), S("b"), N(4)))));
        List<GuildInsideRankEntry> kept = m.insideRanks;
        ranks.ReadReply(Value(L(A(N(3), S("c"), N(1)))));
        Assert.AreSame(kept, m.insideRanks, "cleared in place");
        Assert.AreEqual("c", m.insideRanks[0].name);

        GuildBoardPort board = Port<GuildBoardPort>();
        board.ReadReply(Value(A(N(1), S("5000000000"), N(2), L(A(S("x"), S("y"), S("-7"))))));
        Assert.AreEqual(5000000000L, m.board.value2);
        Assert.AreEqual(-7L, m.board.entries[0].value);
        Assert.Throws<ReplyFormatException>(delegate { board.ReadReply(Value(A(N(1), S("lots"), N(2), new ErlNil()))); });
        Assert.AreEqual(5000000000L, m.board.value2);

        m.AddGuildInfo(new GuildRankInfo { guildId = "g9", applied = true });
        GuildAppliedListPort applied = Port<GuildAppliedListPort>();
        applied.ReadReply(Gone());
        Assert.IsNull(LastMessage(), "no notice for the applied list");
        applied.ReadReply(Value(L(S("g7"), S("g8"))));
        CollectionAssert.AreEqual(new[] { "g7", "g8" }, m.appliedGuildIds);
        Assert.IsFalse(m.guildList[0].applied);
        Assert.AreEqual(6, calls);
    }

    [TestCase("7200", ProtocolLiterals.GuildApplyWaitTextId, "3")]
    [TestCase("3599", ProtocolLiterals.GuildApplyWaitTextId, "1")]
    [TestCase(null, ProtocolLiterals.GuildApplyLaterTextId, null)]
    public void ApplyTooSoonShowsTheHoursLeft(string seconds, string textId, string hours)
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.GuildApplyWaitTextId, "wait %1");
        TextTableManager.GetInstance().SetText(ProtocolLiterals.GuildApplyLaterTextId, "later");
        ErlKVMessage reply = Status(ProtocolLiterals.GuildStatusA);
        if (seconds != null) reply.Put(ProtocolLiterals.TimeKey, new ErlString(seconds));
        Port<GuildApplyPort>().ReadReply(reply);
        Assert.AreEqual(hours == null ? "later" : "wait " + hours, LastMessage().text);
        Assert.AreEqual(0, calls);
    }

    [Test]
    public void ApplyTooSoonWithNoCountOfSecondsIsRefused()
    {
        ErlKVMessage reply = Status(ProtocolLiterals.GuildStatusA);
        reply.Put(ProtocolLiterals.TimeKey, new ErlString(""));
        Assert.Throws<ReplyFormatException>(delegate { Port<GuildApplyPort>().ReadReply(reply); });
        Assert.AreEqual(0, calls);
    }

    [Test]
    public void ApplyInGuildOpensTheGuildWindowAndClosesTheListStillOpen()
    {
        GuildApplyPort apply = Port<GuildApplyPort>();
        // The player has no guild: the window of a player without one.
        Func<int> opened = delegate { return TestWorld.Loader.made.FindAll(w => w is GuildMainNoJoinWindow).Count; };
        GuildListWindow list = TestWorld.Open<GuildListWindow>();
        PortSession.SetField(apply, "window", list);
        apply.ReadReply(Status(ProtocolLiterals.GuildStatusB));
        TestWorld.Press(LastMessage(), 0);
        Assert.IsTrue(list.closeRequested);
        Assert.AreEqual(1, opened());

        GuildListWindow gone = new GuildListWindow();
        PortSession.SetField(apply, "window", gone);
        apply.ReadReply(Status(ProtocolLiterals.GuildStatusB));
        TestWorld.Press(TestWorld.Popup<MessageWindow>(), 0);
        Assert.IsFalse(gone.closeRequested, "a window no longer open is left alone");
        Assert.AreEqual(2, opened());
    }

    [Test]
    public void InviteStatusesAndInvitationAnswers()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.GuildInviteLevelTextId, "level %1");
        TextTableManager.GetInstance().SetText(ProtocolLiterals.GuildInviteNoPlayerTextId, "no %1");
        GuildInvitePort invite = Port<GuildInvitePort>();
        PortSession.SetField(invite, "target", "Zed");
        invite.ReadReply(Status(ProtocolLiterals.GuildInviteStatus));
        Assert.AreEqual("level 18", LastMessage().text);
        invite.ReadReply(Status(ProtocolLiterals.GuildStatusD));
        Assert.AreEqual("no Zed", LastMessage().text);
        Assert.AreEqual(0, calls);

        m.AddInvitation(new GuildRankInfo { guildId = "g1" });
        m.AddInvitation(new GuildRankInfo { guildId = "g2" });
        GuildInvitationAnswerPort answer = Port<GuildInvitationAnswerPort>();
        PortSession.SetField(answer, "target", "g1");
        answer.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        GuildInvitationDropPort drop = Port<GuildInvitationDropPort>();
        PortSession.SetField(drop, "target", "g2");
        drop.ReadReply(Gone());
        Assert.AreEqual(1, m.invitations.Count, "the guild-gone reply removes nothing");
        drop.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(0, m.invitations.Count);
        Assert.AreEqual(2, calls);
    }

    [Test]
    public void MemberRolesNoticeDevelopAndPending()
    {
        new GuildMemberListPort().ReadReply(Value(L(Member("a", 2), Member("b", 1))));
        m.guild = Guild.Parse(GuildTuple(1));
        GuildMemberDemotePort demote = Port<GuildMemberDemotePort>();
        PortSession.SetField(demote, "target", "b");
        demote.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        GuildMemberDemote2Port demote2 = Port<GuildMemberDemote2Port>();
        PortSession.SetField(demote2, "target", "nobody");
        demote2.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        demote2.ReadReply(Status("busy"));
        demote.ReadReply(Status("busy"));
        Assert.AreEqual(new[] { 2, 4 }, new[] { m.FindMember("a").position, m.FindMember("b").position });
        CollectionAssert.AreEqual(new[] { "busy" }, TestWorld.Lines(), "only the first demote shows the server text");
        Assert.AreEqual(2, calls);

        GuildNoticePort notice = Port<GuildNoticePort>();
        PortSession.SetField(notice, "target", GuildTerms.NoneMarker);
        notice.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual("", m.guild.notice);

        m.AddApplicant(new GuildApplicant { playerId = "p1", name = "Bo" });
        GuildPendingAnswerPort answer = Port<GuildPendingAnswerPort>();
        PortSession.SetField(answer, "target", "p1");
        answer.ReadReply(Gone());
        Assert.AreEqual(1, m.applicants.Count);
        answer.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(0, m.applicants.Count);
        Assert.AreEqual(5, calls);

        GuildTakeLeadPort lead = Port<GuildTakeLeadPort>();
        m.guild.position = 3;
        lead.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(1, m.guild.position);
    }

    [Test]
    public void BuildingRepliesSpendFundsOnlyOnANewLevelAndAlwaysCallBoth()
    {
        m.guild = Guild.Parse(GuildTuple(1));
        foreach (Type type in new[] { typeof(GuildBuildUpgradePort), typeof(GuildBuildUpPort) })
        {
            PortBase port = PortRegistry.get_Instance().GetPort(type.Name);
            PortSession.SetField(port, "first", (Action)delegate { calls++; });
            PortSession.SetField(port, "second", (Action)delegate { calls += 10; });
            PortSession.SetField(port, "sid", "2");
            PortSession.SetField(port, "cost", 700);
            port.ReadReply(Status(ProtocolLiterals.GuildStatusE));
            port.ReadReply(Gone());
            Assert.AreEqual(5000, m.guild.funds);
            port.ReadReply(Value(A(S("2"), N(4))));
            List<string> shown = PortSession.Windows();
            Assert.AreEqual("Building Shop was raised.", shown[shown.Count - 1], "the building by its guild table name");
            Assert.AreEqual(4300, m.guild.funds);
            Assert.AreEqual(4, m.GetBuildingLevel("2"));
            Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(Value(A(S("2")))); });
            Assert.AreEqual(33, calls, "both callbacks on each read reply, none on a bad one");
            m.guild.funds = 5000;
            calls = 0;
        }
    }

    [Test]
    public void MemberCommandsOfTheMaster()
    {
        m.guild = Guild.Parse(GuildTuple(1));
        new GuildMemberListPort().ReadReply(Value(L(Member("a", 4), Member("b", 3))));

        GuildCountPort count = Port<GuildCountPort>();
        count.ReadReply(Value(N(0)));
        Assert.AreEqual(1, m.initialOne);
        count.ReadReply(Value(N(6)));
        Assert.AreEqual(6, m.initialOne);

        GuildPendingAcceptPort accept = Port<GuildPendingAcceptPort>();
        PortSession.SetField(accept, "target", "gone");
        accept.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(11, m.guild.memberCount);
        CollectionAssert.IsEmpty(TestWorld.Lines(), "no line for an entry no longer pending");

        GuildKickPort kick = Port<GuildKickPort>();
        PortSession.SetField(kick, "target", "a");
        kick.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(10, m.guild.memberCount);
        Assert.IsNull(m.FindMember("a"));

        GuildTransferLeaderPort transfer = Port<GuildTransferLeaderPort>();
        PortSession.SetField(transfer, "target", "b");
        transfer.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(new[] { 1, 4 }, new[] { m.FindMember("b").position, m.guild.position });
        transfer.ReadReply(Gone());
        Assert.IsNull(LastMessage().callback, "the plain notice has no button action");

        GuildDeclarationPort declaration = Port<GuildDeclarationPort>();
        PortSession.SetField(declaration, "target", GuildTerms.NoneMarker);
        declaration.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual("", m.guild.declaration);

        GuildDonatePort donate = Port<GuildDonatePort>();
        donate.ReadReply(Value(A(N(100), N(20))));
        Assert.AreEqual(new[] { 5100, 320 }, new[] { m.guild.funds, m.guild.contribution });
        CollectionAssert.AreEqual(new[] { SoundManager.ClipPrefix + GuildDonatePort.DonationSound },
            TestWorld.Audio.plays.ConvertAll(p => p.Substring(p.IndexOf(':') + 1)).FindAll(p => !p.EndsWith("/" + WindowBase.OpenSoundId)), "the donation sound besides the windows' open sound");

        GuildBattleJoinPort join = Port<GuildBattleJoinPort>();
        join.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.IsTrue(m.battleAccepted, "the battle takes the team");

        GuildQuitPort quit = Port<GuildQuitPort>();
        quit.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.IsNull(m.guild);
        Assert.IsNull(m.members);
        Assert.AreEqual(9, calls);
    }

    [Test]
    public void AllocationListAndExchange()
    {
        TextTableManager.GetInstance().SetText("realm_closed", "closed");
        GuildMijingAllocationListPort list = PortRegistry.get_Instance().GetPort<GuildMijingAllocationListPort>();
        List<GuildMijingAllocationData> got = null;
        PortSession.SetField(list, "callback", (Action<List<GuildMijingAllocationData>>)delegate(List<GuildMijingAllocationData> l) { got = l; });
        list.ReadReply(Value(L(A(N(1), S("Bo"), N(2)))));
        Assert.AreEqual("Bo", got[0].name);
        list.ReadReply(Status("realm_closed"));
        CollectionAssert.AreEqual(new[] { "closed" }, TestWorld.Lines());

        GuildExchangePort exchange = PortRegistry.get_Instance().GetPort<GuildExchangePort>();
        int[] back = null;
        PortSession.SetField(exchange, "callback", (Action<int, int>)delegate(int a, int b) { back = new[] { a, b }; });
        PortSession.SetField(exchange, "first", 3);
        PortSession.SetField(exchange, "second", 4);
        exchange.ReadReply(Value(A(A(S("prop"), A(N(7), N(2))))));
        CollectionAssert.AreEqual(new[] { 3, 4 }, back);
        Assert.AreEqual(2, StorageManager.GetInstance().GetPropCount(7), "the exchanged prop is held at once");
        back = null;
        exchange.ReadReply(Value(A(A(S("prop"), A(N(7), N(2))))));
        Assert.IsNull(back, "the callback is forgotten after a reply");
    }

    [Test]
    public void GuildInfoNoticeAndBuildOrderOverTheServer()
    {
        string guild = "{\"g1\", \"Dawn\", 3, 10, 20, 5000, 9000, \"notice\", \"decl\", \"Lead\", 1, 300, 300, [\"hello a b\"], 1, 9}";
        string steps =
            "{request, 'GuildInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', " + guild + "}]}.\n" +
            "{request, 'GuildNoticeCommand', [\"[]\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'GuildBuildOrderCommand', [\"second\", \"first\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'GuildInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', " + guild.Replace("5000", "4000") + "}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            m = GuildManager.GetInstance();
            bool got = false;
            ports.GetPort<GuildInfoPort>().Access(delegate { got = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return got; }), "guild reply");
            Assert.AreEqual("notice", m.guild.notice);

            got = false;
            ports.GetPort<GuildNoticePort>().Access("", delegate { got = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return got; }), "notice reply");
            Assert.AreEqual("", m.guild.notice);

            got = false;
            ports.GetPort<GuildBuildOrderPort>().Access("first", "second", delegate { got = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return m.guild.funds == 4000 && LastMessage() != null; }), "refreshed guild");
            TestWorld.Press(LastMessage(), 0);
            Assert.IsTrue(got);
        });
    }
    [Test]
    public void ABuildingRaisedOverTheServerIsNamedByTheGuildTable()
    {
        string steps =
            "{expect_exact, 'GuildBuildUpCommand', [{'GuildBuildingKey', \"2\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {\"2\", 4}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            m = GuildManager.GetInstance();
            m.guild = Guild.Parse(GuildTuple(1));
            int done = 0;
            PortRegistry.get_Instance().GetPort<GuildBuildUpPort>().Access("2", 700, delegate { done++; }, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 2; }), "building reply");
            List<string> shown = PortSession.Windows();
            Assert.AreEqual("Building Shop was raised.", shown[shown.Count - 1]);
            Assert.AreEqual(new[] { 4, 4300 }, new[] { m.GetBuildingLevel("2"), (int)m.guild.funds });
        });
    }

    // The home locks the screen for the battle's check and join; a refusal
    // of either must say why and free it, and set no flag.
    [TestCase("check")]
    [TestCase("join")]
    public void ARefusedGuildBattleRequestShowsTheServersTextAndFreesTheScreen(string which)
    {
        TextTableManager.GetInstance().SetText("guild_battle_closed", "The guild battle is not open.");
        m.battleAccepted = false;
        RecordingMaskWindow.Install();
        MaskWindow.Lock();
        PortBase port = which == "check" ? (PortBase)Port<GuildBattleCheckPort>() : Port<GuildBattleJoinPort>();
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(Status("guild_battle_closed"));
        Assert.AreEqual(0, calls);
        Assert.IsFalse(m.battleAccepted);
        CollectionAssert.AreEqual(new[] { "The guild battle is not open." }, PortSession.Windows());
        Assert.IsFalse(TestWorld.Mask.locked);
    }
}
