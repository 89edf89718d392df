using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class SocialPushTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
    }

    private static ErlKVMessage Push(params object[] kv) { return PortSession.Reply(kv); }

    private static ErlArray Friend(int i) { return A(S("f" + i), S("name" + i), N(1), N(2), N(3), S("x"), N(4)); }

    private static ErlArray Friends(int from, int n)
    {
        ErlTerm[] t = new ErlTerm[n];
        for (int i = 0; i < n; i++) t[i] = Friend(from + i);
        return new ErlArray(t);
    }

    [Test]
    public void FriendRequestsKeepThirtyAndTheWindowsFollow()
    {
        FriendPushPort port = new FriendPushPort();
        port.ReadReply(Push(ProtocolLiterals.KindKey, new ErlAtom(ProtocolLiterals.FriendRequestKind), ProtocolLiterals.DataKey, Friends(0, 28)));
        MainMenuWindow main = TestWorld.Open<MainMenuWindow>();
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<FriendsWindow>(delegate(FriendsWindow f) { f.page = 1; });
        FriendsWindow w = TestWorld.Loader.Last<FriendsWindow>();
        port.ReadReply(Push(ProtocolLiterals.KindKey, new ErlAtom(ProtocolLiterals.FriendRequestKind), ProtocolLiterals.DataKey, Friends(28, 5)));
        FriendInfo[] requests = FriendsManager.GetInstance().GetData().requests;
        Assert.AreEqual(new object[] { 30, "f3", "f32" }, new object[] { requests.Length, requests[0].uid, requests[29].uid }, "the oldest go first");
        Assert.AreEqual(new[] { 1, 1, 1 }, new[] { w.reloads, w.requestMarkRefreshes, main.friendMarkRefreshes });
        port.ReadReply(Push(ProtocolLiterals.KindKey, new ErlAtom(ProtocolLiterals.FriendAddedKind), ProtocolLiterals.DataKey, A(Friend(5))));
        Assert.AreEqual(new object[] { 0, 29, "f5" }, new object[] { w.page, FriendsManager.GetInstance().GetData().requests.Length, FriendsManager.GetInstance().GetData().friends[0].uid });
        main.friendButtonAction();
        Assert.AreEqual(0, WindowManager.get_Instance().FindWindow<FriendsWindow>().page);
    }

    [Test]
    public void GuildMessagesActivityRankingAndExpulsion()
    {
        GuildManager g = GuildManager.GetInstance();
        g.guild = new Guild();
        for (int i = 0; i < 11; i++) g.AddMessage("m" + i);
        GuildPushPort port = new GuildPushPort();
        port.ReadReply(Push(ProtocolLiterals.CommonReplyKey, S("new"), ProtocolLiterals.GuildValueKey, N(3)));
        Assert.AreEqual(new object[] { 11, "m1", "new", 0 }, new object[] { g.guild.messages.Count, g.guild.messages[0].text, g.guild.messages[10].text, g.guild.value14 });

        g.activity = new GuildActivity();
        port.ReadReply(Push(ProtocolLiterals.GuildActivityPushKey, A(N(900), L(A(S("p1"), S("A"), S("8000000000"))))));
        Assert.AreEqual(new object[] { 900L, 8000000000L }, new object[] { g.activity.total, g.activity.ranking[0].score });
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(Push(ProtocolLiterals.GuildActivityPushKey, A(N(1), L(A(S("p")))))); });
        Assert.AreEqual(900L, g.activity.total, "a bad entry changes nothing");

        g.namedRanking = new GuildNamedRanking();
        port.ReadReply(Push(ProtocolLiterals.GuildRankingPushKey, A(N(2), L(A(S("Wolves"), N(70))))));
        Assert.AreEqual(new object[] { "Wolves", 2, 70 }, new object[] { g.namedRanking.entries[0].name, g.namedRanking.entries[0].rank, g.namedRanking.entries[0].value });
        port.ReadReply(Push(ProtocolLiterals.GuildRankingPushKey, S("other")));
        Assert.IsNotNull(g.namedRanking);
        port.ReadReply(Push(ProtocolLiterals.GuildRankingPushKey, new ErlAtom(ProtocolLiterals.GuildRankingClear)));
        Assert.IsNull(g.namedRanking);

        TestWorld.Open<GuildWindow>();
        port.ReadReply(Push(ProtocolLiterals.GuildExpelKey, N(1)));
        Assert.IsNull(g.guild);
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<MainMenuWindow>(), "the guild window was on top");
    }

    private static ErlArray MailPairs(string id, int time, ErlTerm attachments)
    {
        ErlTerm[] v = { S(id), N(1), N(2), N(time), N(4), S("title"), S("text"), attachments, N(8) };
        ErlTerm[] pairs = new ErlTerm[v.Length];
        for (int i = 0; i < v.Length; i++) pairs[i] = A(new ErlAtom("k" + i), v[i]);
        return new ErlArray(pairs);
    }

    [Test]
    public void MailArrivesBeforeRemovalsAndAttachmentsFillOneSlotEach()
    {
        MailManager.GetInstance().AddMail("old", 0, 0, 5, 0, "", "", null, 0);
        MailWindow w = TestWorld.Open<MailWindow>();
        new MailPushPort().ReadReply(Push(
            ProtocolLiterals.MailArrivalKey, MailPairs("m1", 9, L(
                A(new ErlAtom(ProtocolLiterals.ExpKey), N(50)),
                A(new ErlAtom(ProtocolLiterals.AwardProp2Name), A(S("prop"), N(71001), N(3))),
                A(new ErlAtom("unknown"), N(1)))),
            ProtocolLiterals.MailRemovalKey, L(S("m1"))));
        CollectionAssert.AreEqual(new[] { "old" }, MailManager.GetInstance().mails.ConvertAll(m => m.id), "added, then removed");
        Assert.AreEqual(new[] { "m1", "old" }, w.shown.ConvertAll(m => m.id).ToArray(), "newest first");
        new MailPushPort().ReadReply(Push(ProtocolLiterals.MailArrivalKey, MailPairs("m2", 1, L(
            A(new ErlAtom(ProtocolLiterals.ExpKey), N(50)), A(new ErlAtom(ProtocolLiterals.AwardProp2Name), A(S("prop"), N(71001), N(3))),
            A(new ErlAtom("unknown"), N(1))))));
        PortRecordA[] r = MailManager.GetInstance().mails[1].attachments;
        Assert.AreEqual(new[] { 7, 0, 50 }, new[] { r[0].prizes[0].type, r[0].prizes[0].sid, r[0].prizes[0].num });
        Assert.AreEqual(new[] { 3, 71001, 3 }, new[] { r[1].prizes[5].type, r[1].prizes[5].sid, r[1].prizes[5].num });
        Assert.IsNull(r[2].GetPrize());
    }

    [Test]
    public void SocialPushesArriveOverTheServer()
    {
        string steps =
            "{delay, 100}.\n" +
            "{push, 'ChatMessagePush', [{'ChatMessagePush', \"server restarts at noon\"}]}.\n" +
            "{push, 'FriendSharePush', [{'KindKey', {'$atom', 'ShareKind2'}}, {'DataKey', {{share, 1}, {share, 2}}}]}.\n" +
            "{push, 'MailPush', [{'MailArrivalKey', {{a, \"m1\"}, {b, 1}, {c, 2}, {d, 300}, {e, 4}, {f, \"Hi\"}, {g, \"Text\"}, " +
            "{h, [{{'$atom', 'AwardGemName'}, 40}]}, {i, 0}}}]}.\n" +
            "{push, 'FriendPush', [{'KindKey', {'$atom', 'FriendRequestKind'}}, {'DataKey', {{\"f1\", \"p1\", \"Ann\", 2, 3, \"x\", 4}}}]}.\n" +
            "{push, 'GuildPush', [{'CommonReplyKey', \"hello guild\"}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GuildManager.GetInstance().guild = new Guild();
            Assert.IsTrue(net.PumpUntil(delegate { return GuildManager.GetInstance().guild.messages.Count == 1; }), "guild push");
            Chat c = ChatManager.GetInstance().chats[0];
            Assert.AreEqual(new object[] { ConfigMarkers.None, "server restarts at noon", 5, 2, 1 }, new object[] { c.senderUid, c.content, c.channel, c.senderType, c.kind });
            CollectionAssert.AreEqual(new[] { "server restarts at noon" }, RadioManager.GetInstance().GetAll(0));
            Assert.AreEqual(2, FriendsShareManager.GetInstance().GetFourValueFeed().Length);
            Mail mail = MailManager.GetInstance().mails[0];
            Assert.AreEqual(new object[] { "m1", 300, "Hi", 2, 40 }, new object[] { mail.id, mail.time, mail.title, mail.attachments[0].prizes[1].type, mail.attachments[0].prizes[1].num });
            PlayerManager.GetInstance().player.currency2 = 2099999970;
            Assert.IsFalse(MailManager.GetInstance().CheckAttachmentsFit(mail), "40 gems would pass the cap");
            Assert.AreEqual("Ann", FriendsManager.GetInstance().GetData().requests[0].name);
        });
    }
}
