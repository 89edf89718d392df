using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class AcknowledgementAndChatTests
{
    // Private chat lines show the VIP level, read on the generated curve.
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(LevelExpSampleManager.TableName);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static T Port<T>() where T : PortBase, new() { return PortRegistry.get_Instance().GetPort<T>(); }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    [Test]
    public void ItemControlsShareTheirKeyButNotTheirSuccessText()
    {
        int calls = 0;
        ItemControlPortA a = Port<ItemControlPortA>();
        ItemControlPortB b = Port<ItemControlPortB>();
        PortSession.SetField(a, "callback", (Action)delegate { calls++; });
        PortSession.SetField(b, "callback", (Action)delegate { calls++; });
        a.ReadReply(Value(new ErlAtom(ProtocolLiterals.SecondSuccessStatus)));
        b.ReadReply(Value(new ErlAtom(ProtocolLiterals.SecondSuccessStatus)));
        Assert.AreEqual(1, calls);
        CollectionAssert.AreEqual(new[] { ProtocolLiterals.SecondSuccessStatus }, PortSession.Windows(), "b refused with the atom's name");
        b.ReadReply(Value(new ErlAtom(ProtocolLiterals.SuccessStatus)));
        Assert.AreEqual(1, calls, "a refusal cleared b's callback");
    }

    [Test]
    public void ATeamStateThatIsNoNumberIsRefusedAndLeavesTheStateUnknown()
    {
        Player p = PlayerManager.GetInstance().player;
        Assert.Throws<ReplyFormatException>(delegate { Port<TeamStatePort>().ReadReply(Value(S("busy"))); });
        Assert.IsFalse(p.teamStateKnown);
    }

    [Test]
    public void VipGiftsJoinTheClaimedListAndRefusalsShowNothing()
    {
        const string Privileges = "|0|t|1,2,3,4,5,6,7,8,9,10,11,12,13";
        ConfigFixture.Write(VipSampleManager.TableName, "9|VIP 1|1" + Privileges + "\n3|VIP 2|2" + Privileges);
        int calls = 0;
        VipGiftPort port = Port<VipGiftPort>();
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlAtom("no"), ProtocolLiterals.IdKey, N(3)));
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlAtom(ProtocolLiterals.SuccessStatus), ProtocolLiterals.IdKey, N(3)));
        Assert.AreEqual(0, calls, "the refusal cleared the callback");
        Assert.AreEqual(new[] { 3 }, VipManager.GetInstance().claimedGiftIds);
        Assert.AreEqual(new[] { 2 }, VipManager.GetInstance().GetClaimedLevels(), "gift 3 is level 2's, where the gift checks read");
        CollectionAssert.IsEmpty(PortSession.Windows());
    }

    private static ErlArray Chat(string id, ErlTerm text, ErlTerm attachment)
    {
        return A(A(S(id), S("name"), N(1), N(2), N(300), N(3), N(4), text, attachment), A(S("t2"), S("t3"), N(5)));
    }

    [Test]
    public void ChatListsArriveLastFirstWithTheirAttachments()
    {
        List<ErlTerm> record = new List<ErlTerm> { S("c1"), N(101), S("0"), N(0), N(1), N(2), N(3), N(4), N(5), A(), A(), A(), A() };
        for (int i = 0; i < 7; i++) record.Add(N(0));
        record.Add(A());
        ErlArray card = A(A(record.ToArray()));
        new ChatPort().ReadReply(PortSession.Reply(ProtocolLiterals.ChatListKey, A(
            Chat("a", S("hi"), A(S(ProtocolLiterals.AwardCardName), card)),
            Chat("b", S(ProtocolLiterals.ChatNoTextPlaceholder), A(S(ProtocolLiterals.ChatExtraKind), S("more"))),
            Chat("c", S("x"), A(S("unknown"), S("y"))),
            Chat("d", new ErlNil(), new ErlAtom("none")))));
        List<Chat> chats = ChatManager.GetInstance().chats;
        Assert.AreEqual(new[] { "d", "c", "b", "a" }, chats.ConvertAll(c => c.senderUid).ToArray());
        Assert.AreEqual(new object[] { 3, card, 1, 3, 2, 300 }, new object[] { chats[3].kind, chats[3].attachment, chats[3].senderVipExp, chats[3].channel, chats[3].senderType, chats[3].sendTime });
        Assert.AreEqual(new object[] { 4, "more", null }, new object[] { chats[2].kind, chats[2].attachmentText, chats[2].content });
        Assert.AreEqual(new object[] { 1, null, null }, new object[] { chats[1].kind, chats[1].attachment, chats[0].content });
        Assert.AreEqual(new object[] { "t2", 5 }, new object[] { chats[0].targetUid, chats[0].targetVipExp });
        Assert.Throws<ReplyFormatException>(delegate
        {
            new ChatPort().ReadReply(PortSession.Reply(ProtocolLiterals.ChatListKey, A(Chat("e", S("ok"), N(0)), A(A(S("f")), A(S("t"), S("t"), N(1))))));
        });
        Assert.AreEqual(4, chats.Count, "a short record adds nothing");
        new ChatPort().ReadReply(PortSession.Reply(ProtocolLiterals.ChatListKey, A(
            Chat("g", S("x"), A(S(ProtocolLiterals.AwardCardName), A(S("c1"), N(101)))),
            Chat("h", S("x"), A(S(ProtocolLiterals.AwardEquip2Name), A(S("e1"), N(2001)))))));
        Assert.AreEqual(new object[] { "g", 3, null, "h", 2, null },
            new object[] { chats[5].senderUid, chats[5].kind, chats[5].attachment, chats[4].senderUid, chats[4].kind, chats[4].attachment },
            "a damaged shared record is dropped and its message kept");
    }

    // A short equipment record and a short star soul in a shared card, on
    // the private and the world channel, pushed by the server; then
    // attachments that name a card or an equipment but carry no record.
    [Test]
    public void ShortSharedRecordsArriveAsMessagesWithoutLinks()
    {
        string equip = "{\"" + ProtocolLiterals.AwardEquip2Name + "\", {\"e1\", 2001}}";
        string card = "{\"" + ProtocolLiterals.AwardCardName + "\", {{\"c1\", 101, \"0\", 0, 1, 2, 3, 4, 5, {}, {}, {}, {}, " +
            "0, 0, 0, 0, 0, 0, 0, {}, {{1, {\"s1\", 801}}}}}}";
        Func<string, int, string, string> chat = delegate(string id, int channel, string attach)
        {
            return "{{\"" + id + "\", \"Pat\", 1, 2, 300, " + channel + ", 4, \"shared\", " + attach + "}, {\"p_1\", \"Me\", 0}}";
        };
        string steps =
            "{push, 'ChatListPush', [{'CommonReplyKey', " + chat("a", ChatManager.PrivateChannel, equip) + "}]}.\n" +
            "{push, 'ChatListPush', [{'CommonReplyKey', " + chat("b", 1, equip) + "}]}.\n" +
            "{push, 'ChatListPush', [{'CommonReplyKey', " + chat("c", ChatManager.PrivateChannel, card) + "}]}.\n" +
            "{push, 'ChatListPush', [{'CommonReplyKey', " + chat("d", 1, card) + "}]}.\n" +
            "{push, 'ChatListPush', [{'CommonReplyKey', " + chat("e", 1, "{\"" + ProtocolLiterals.AwardCardName + "\", 7}") + "}]}.\n" +
            "{push, 'ChatListPush', [{'CommonReplyKey', " + chat("f", 1, "{\"" + ProtocolLiterals.AwardCardName + "\", {}}") + "}]}.\n" +
            "{push, 'ChatListPush', [{'CommonReplyKey', " + chat("g", ChatManager.PrivateChannel, "{\"" + ProtocolLiterals.AwardEquip2Name + "\", x}") + "}]}.\n" +
            "{request, 'IdNumberCommand', [12]}.\n" +
            "{reply, [{'CommonReplyKey', {12, 77}}]}.\n";
        GameUtil.LocalDataFolder = System.IO.Path.Combine(ConfigFixture.root, "local");
        try
        {
            PortSession.Run(steps, delegate(NetHarness net)
            {
                ChatManager m = ChatManager.GetInstance();
                Assert.IsTrue(net.PumpUntil(delegate { return m.chats.Count == 7; }), "every pushed message is kept");
                int answer = 0;
                Port<IdNumberPort>().Access(12, delegate(int n) { answer = n; });
                Assert.IsTrue(net.PumpUntil(delegate { return answer == 77; }), "the session goes on");
                Assert.AreEqual(new[] { "a", "b", "c", "d", "e", "f", "g" }, m.chats.ConvertAll(c => c.senderUid).ToArray());
                foreach (Chat c in m.chats)
                {
                    Assert.IsNull(c.attachment, c.senderUid);
                    Assert.AreEqual("shared", c.content, c.senderUid + " keeps its text");
                    string line = m.FormatChatLine(c);
                    StringAssert.DoesNotContain("[url=equip:", line);
                    StringAssert.DoesNotContain("[url=card:", line);
                }
                Assert.AreEqual(3, m.privateLines.Count, "every private message has its line");
            });
        }
        finally
        {
            GameUtil.LocalDataFolder = "";
        }
    }

    [Test]
    public void SmallCommandsAndChatGoOverTheServer()
    {
        string chat = "{{\"p9\", \"Pat\", 1, 2, 300, 3, 4, \"pushed\", none}, {\"a\", \"b\", 0}}";
        string steps =
            "{request, 'ItemControlCommandA', [8]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SecondSuccessStatus'}}]}.\n" +
            "{request, 'IdNumberCommand', [12]}.\n" +
            "{reply, [{'CommonReplyKey', {12, 77}}]}.\n" +
            "{request, 'UsePropCommand', [71001, 2]}.\n" +
            "{reply, [{'CommonReplyKey', {'$lit', 'PropExhaustedStatus'}}]}.\n" +
            "{request, 'ChatFetchCommand', []}.\n" +
            "{reply, [{'ChatListKey', {}}]}.\n" +
            "{push, 'ChatListPush', [{'CommonReplyKey', " + chat + "}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            List<string> got = new List<string>();
            Port<ItemControlPortA>().Access(8, delegate { got.Add("a"); });
            Assert.IsTrue(net.PumpUntil(delegate { return got.Count == 1; }), "item control reply");
            Port<IdNumberPort>().Access(12, delegate(int n) { got.Add("n" + n); });
            Assert.IsTrue(net.PumpUntil(delegate { return got.Count == 2; }), "id reply");
            Port<UsePropPort>().Access(71001, 2, delegate(int n) { got.Add("p" + n); });
            Assert.IsTrue(net.PumpUntil(delegate { return got.Count == 3; }), "prop reply");
            Port<ChatPort>().Access(delegate { got.Add("chat"); });
            Assert.IsTrue(net.PumpUntil(delegate { return ChatManager.GetInstance().chats.Count == 1; }), "chat push");
            CollectionAssert.AreEqual(new[] { "a", "n77", "p-1", "chat" }, got);
            Assert.AreEqual(new object[] { "Pat", "pushed", 1 }, new object[] { ChatManager.GetInstance().chats[0].senderName, ChatManager.GetInstance().chats[0].content, ChatManager.GetInstance().chats[0].kind });
            CollectionAssert.IsEmpty(PortSession.Windows(), "the exhausted text shows nothing");
        });
    }
}
