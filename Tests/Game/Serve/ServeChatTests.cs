// Chat lines between two live roles: Ann sends through the game's own port
// on the game's connection, and what the server pushes on Bea's connection
// is read with the chat's own reader.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ServeChatTests
{
    private const string Ann = "p1002";
    private const string Bea = "p1001";
    private const string Member = "guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, funds_given => 0, joined => 0}";

    // Bea's chat lines so far, read as the chat reads them (into this
    // process's manager, after Ann's own lines).
    private static List<Chat> BeasLines(ServeGuildTests.TwoPlayers p, int atLeast)
    {
        p.ann.Pump(delegate { return p.beaPushes.FindAll(IsChat).Count >= atLeast; }, atLeast + " chat lines on Bea's connection");
        ChatManager chats = ChatManager.GetInstance();
        List<Chat> read = new List<Chat>();
        foreach (ErlKVMessage m in p.beaPushes.FindAll(IsChat))
        {
            ChatPort.ReadRecord(ReplyTerms.Need(m, ProtocolLiterals.CommonReplyKey))();
            read.Add(chats.chats[chats.chats.Count - 1]);
        }
        return read;
    }

    private static bool IsChat(ErlKVMessage m) { return m.Command == ProtocolLiterals.ChatListPush; }

    private static void Send(ServeGuildTests.TwoPlayers p, string what, int channel, string text)
    {
        p.Ask(what, delegate(Action done) { ServeSession.Port<ChatSendPort>().Access(channel, text, "0", "0", done); });
    }

    // The main card shared into chat reaches the other role with the two
    // pieces and the star soul it wears, and the power its record carries is
    // the one his book works out from what the record carries: with the
    // honour bonus, the breakthrough and the surmount.
    [Test]
    public void ASharedCardCarriesWhatItWearsAndThePowerTheBookWorksOut()
    {
        const string role = "team => [<<\"1\">>], equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0, state => 1}, "
                            + "#{uid => <<\"e2\">>, sid => 2002, exp => 0, state => 1}], star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}], "
                            + "cards => [#{uid => <<\"1\">>, sid => 1, exp => 3000, advance => 1, surmount => 1, equips => [<<\"e1\">>, <<\"e2\">>], souls => [{1, <<\"s1\">>}]}]";
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(20, 1000, role))
        {
            p.Ask("the card's share", delegate(Action done) { ServeSession.Port<ChatCardSharePort>().SendToChannel(1, "1", ProtocolLiterals.AwardCardName, done); });
            CardShowRecord shared = CardManager.GetInstance().ParseCardList(BeasLines(p, 1)[0].attachment);
            Card card = shared.card;
            Assert.AreEqual(new[] { "e1", "e2" }, card.equipUids);
            Assert.AreEqual(new[] { 2001, 2002 }, shared.equips.ConvertAll(e => e.sid).ToArray());
            Assert.AreEqual("s1", ((StarSoul)card.starSoulMap[1]).uid);
            int bare = CombatPowerManager.GetInstance().GetCardCombatPower(CardManager.GetInstance().CreateCard("x", 1, 0, 3000));
            Assert.Greater(card.combatPower, bare, "the pieces, the set and the soul count");
            // The breakthrough's and the surmount's bonuses, as the game's
            // start sets their rules.
            ICardRules kept = Card.rules;
            Card.rules = new CardStageRules();
            try { Assert.AreEqual(CombatPowerManager.GetInstance().GetCardCombatPower(card), card.combatPower); }
            finally { Card.rules = kept; }
        }
    }

    // A world line reaches Bea and comes back to Ann as her own; a card's
    // share reaches her carrying the card, and a piece's carrying the piece;
    // the private line Ann sends after them, naming Bea as its target, is
    // the next Bea reads, then the card shared to her alone. A line with no
    // one to reach, nothing in it, or a card or piece Ann does not hold is
    // refused and reaches no one.
    [Test]
    public void AWorldAndAPrivateLineReachTheOtherRole()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(20, 1000, "equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}]"))
        {
            ChatManager chats = ChatManager.GetInstance();
            Send(p, "the world line", 1, "Hello, realm");
            Chat own = null;
            p.ann.Pump(delegate { return (own = chats.chats.Find(c => c.content == "Hello, realm")) != null; }, "Ann's own line back to her");
            Assert.AreEqual(new object[] { 1, Ann, "Ann" }, new object[] { own.channel, own.senderUid, own.senderName });

            p.Ask("the card's share", delegate(Action done) { ServeSession.Port<ChatCardSharePort>().SendToChannel(1, "1", ProtocolLiterals.AwardCardName, done); });
            p.Ask("a piece's share", delegate(Action done) { ServeSession.Port<ChatShowPort>().SendToChannel(1, "e1", done); });
            p.Ask("the private line", delegate(Action done) { ServeSession.Port<ChatSendPort>().AccessTo(Bea, "Ann", 3, "Just you", "0", "0", done); });
            p.Ask("the card's private share", delegate(Action done) { ServeSession.Port<ChatCardSharePort>().SendToTarget(Bea, "Ann", 3, ProtocolLiterals.AwardCardName, "1", done); });
            List<Chat> bea = BeasLines(p, 5);
            Assert.AreEqual(new object[] { 3, 3, Bea }, new object[] { bea[4].kind, bea[4].channel, bea[4].targetUid }, "the card's private line");
            Assert.AreEqual(new object[] { "Hello, realm", 1, Ann }, new object[] { bea[0].content, bea[0].channel, bea[0].senderUid });
            // The card's line carries Ann's scout as another player reads it.
            Assert.AreEqual(3, bea[1].kind, "a card's line");
            CardShowRecord shared = CardManager.GetInstance().ParseCardList(bea[1].attachment);
            Assert.AreEqual(new object[] { "1", 101 }, new object[] { shared.card.uid, shared.card.sid });
            // The line's look button links the card; a plain line links nothing.
            ChatLinkButton look = new ChatLinkButton();
            Assert.IsTrue(look.LinkShared(bea[1]));
            Assert.AreEqual(new object[] { ChatLinkButton.CardLink, "1" }, new object[] { look.linkKind, look.chatCard.card.uid });
            Assert.IsFalse(look.LinkShared(bea[0]));
            // The piece's line carries Ann's blade; its look button links it.
            Assert.AreEqual(new object[] { 2, 1, null }, new object[] { bea[2].kind, bea[2].channel, bea[2].content }, "a piece's line");
            Assert.IsTrue(look.LinkShared(bea[2]));
            Assert.AreEqual(new object[] { ChatLinkButton.EquipLink, "e1", 2001 }, new object[] { look.linkKind, look.equip.uid, look.equip.sid });
            Assert.AreEqual(new object[] { "Just you", 3, Ann, Bea }, new object[] { bea[3].content, bea[3].channel, bea[3].senderUid, bea[3].targetUid });

            var refused = new[]
            {
                new { what = "a private line to nobody", target = "p9999", channel = 3, text = "Anyone?" },
                new { what = "a private line to herself", target = Ann, channel = 3, text = "Me" },
                new { what = "a guild line outside a guild", target = (string)null, channel = 2, text = "Wardens?" },
                new { what = "a blank line", target = (string)null, channel = 1, text = "   " },
                new { what = "no channel", target = (string)null, channel = 7, text = "Where?" },
                new { what = "a card she does not hold", target = (string)null, channel = 1, text = (string)null },
                new { what = "a piece she does not hold", target = "e99", channel = 1, text = (string)null },
            };
            foreach (var r in refused)
            {
                var c = r;
                p.Refused(ProtocolLiterals.ChatSendCommand, delegate
                {
                    if (c.text == null && c.target != null) ServeSession.Port<ChatShowPort>().SendToChannel(c.channel, c.target, null);
                    else if (c.text == null) ServeSession.Port<ChatCardSharePort>().SendToChannel(c.channel, "99", ProtocolLiterals.AwardCardName, null);
                    else if (c.target != null) ServeSession.Port<ChatSendPort>().AccessTo(c.target, "Ann", c.channel, c.text, "0", "0", null);
                    else ServeSession.Port<ChatSendPort>().Access(c.channel, c.text, "0", "0", null);
                });
            }
            Send(p, "a line after the refusals", 1, "Still here");
            List<Chat> after = BeasLines(p, 6);
            Assert.AreEqual(6, after.Count, "no refused line reached Bea");
            Assert.AreEqual("Still here", after[5].content);
        }
    }

    // Members of one guild read each other's guild lines, on the guild
    // channel with the sender's post.
    [Test]
    public void AGuildLineReachesTheGuildsOtherMember()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(20, 1000, Member))
        {
            Send(p, "the guild line", 2, "Wardens, gather");
            List<Chat> bea = BeasLines(p, 1);
            Assert.AreEqual(new object[] { "Wardens, gather", 2, Ann, 4 }, new object[] { bea[0].content, bea[0].channel, bea[0].senderUid, bea[0].guildPost });
        }
    }

    // The lines said are kept: a fetch answers the ten newest the role may
    // read (its private line among the world's), oldest first into the chat,
    // and a fetch of more the older ones after them.
    [Test]
    public void TheFetchesAnswerTheKeptLinesNewestFirstAPageAtATime()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(20, 1000, null))
        {
            for (int i = 1; i <= 11; i++) Send(p, "world line " + i, 1, "Line " + i);
            p.Ask("the private line", delegate(Action done) { ServeSession.Port<ChatSendPort>().AccessTo(Bea, "Ann", 3, "Just you", "0", "0", done); });

            // Each line comes back to Ann after its reply: the fetch starts
            // from an empty chat once the last of them is in.
            ChatManager chats = ChatManager.GetInstance();
            p.ann.Pump(delegate { return chats.chats.Exists(c => c.content == "Just you"); }, "Ann's private line back to her");
            chats.chats.Clear();
            p.Ask("the fetch", delegate(Action done) { ServeSession.Port<ChatPort>().Access(done); });
            List<string> page = chats.chats.ConvertAll(c => c.content);
            CollectionAssert.AreEqual(new[] { "Line 3", "Line 4", "Line 5", "Line 6", "Line 7", "Line 8", "Line 9", "Line 10", "Line 11", "Just you" }, page);

            chats.chats.Clear();
            p.Ask("the fetch of more", delegate(Action done) { ServeSession.Port<ChatPort>().AccessMore(done); });
            CollectionAssert.AreEqual(new[] { "Line 1", "Line 2" }, chats.chats.ConvertAll(c => c.content));
            StringAssert.DoesNotContain("Line 1", p.server.Output, "the kept lines stay out of the log");
        }
    }

    // A burst of world lines past the rules' rate (three a minute here):
    // the lines within it go out, each one past it is answered as too fast
    // and reaches no one.
    [Test]
    public void LinesPastTheChatRateAreAnsweredAsTooFast()
    {
        using (ServeServer server = ServeServer.WithRules("{chat_lines_per_minute, 3}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "talker"))
        {
            List<string> statuses = new List<string>();
            for (int i = 0; i < 5; i++)
            {
                ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ChatSendCommand);
                m.Put(ProtocolLiterals.ChatChannelKey, new ErlInt(1));
                m.Put(ProtocolLiterals.ChatMessageKey, new ErlString("line " + i));
                m.Put(ProtocolLiterals.ChatLinkKeyA, new ErlString("0"));
                m.Put(ProtocolLiterals.ChatLinkKeyB, new ErlString("0"));
                ErlKVMessage reply = null;
                ConnectManager.get_Instance().Send(s.net.Host, s.net.Port, m, delegate(Connect c, ErlKVMessage r) { reply = r; }, null);
                s.Pump(delegate { return reply != null; }, "the reply to line " + i);
                statuses.Add(ReplyTerms.Status(reply));
            }
            Assert.AreEqual(new[] { ProtocolLiterals.SuccessStatus, ProtocolLiterals.SuccessStatus, ProtocolLiterals.SuccessStatus,
                                    ProtocolLiterals.ChatStatus1, ProtocolLiterals.ChatStatus1 }, statuses.ToArray());
            Assert.AreEqual(2, server.CountOnceAtLeast("REFUSED chat_send too many lines in a minute", 2), server.Output);
            Assert.AreEqual(3, server.LinesStartingWith("CHAT a line on channel 1").Count, "the refused lines went nowhere");
        }
    }
}
