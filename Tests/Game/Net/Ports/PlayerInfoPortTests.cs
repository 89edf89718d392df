using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class PlayerInfoPortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
    }

    // Another player's record as the game server's rules send it, under
    // the id the test gives it.
    private static ErlArray Record(string id)
    {
        ErlTerm[] served = ((ErlArray)ServedReplies.ValueOf("PlayerCommand", "PlayerKey=\"cup_p1\"")).value;
        ErlTerm[] record = (ErlTerm[])served.Clone();
        record[0] = S(id);
        return new ErlArray(record);
    }

    // The player's own record: its 38 places, the VIP table a list.
    private static ErlArray OwnRecord()
    {
        ErlTerm[] e = new ErlTerm[PlayerInfoPort.ElementCount];
        for (int i = 0; i < e.Length; i++) e[i] = new ErlString("0");
        e[0] = S("p1");
        e[21] = S("Ann");
        e[33] = new ErlArray(new ErlTerm[0]);
        return new ErlArray(e);
    }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    // The start scene's loading window may close before the player's own
    // record has come: no menu then (it would show no player), but the one
    // owed opens as the record is read, as it does when the record comes
    // first, so the first windows of the game stand over the same screen
    // in either order.
    [Test]
    public void AMenuOwedByALoadingWindowClosedAheadOfTheRecordOpensWhenTheRecordIsRead()
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.CopyGenerated(LevelExpSampleManager.TableName);
            WindowManager manager = WindowManager.get_Instance();
            PlayerManager.GetInstance().hasPlayer = false;
            TestWorld.Open<LoadingWindow>();
            manager.CloseLoadingWindow();
            Assert.IsNull(manager.FindWindow<MainMenuWindow>(), "no menu while the record is on its way");

            PlayerInfoPort port = new PlayerInfoPort();
            bool chained = false;
            PortSession.SetField(port, "callback", (Action)delegate { chained = true; });
            port.ReadReply(Value(OwnRecord()));
            MainMenuWindow menu = manager.FindWindow<MainMenuWindow>();
            Assert.IsTrue(chained && menu != null && !menu.isDestroyed, "the owed menu opens with the record, the login chain goes on");

            // Owed once: a later record (a refresh) opens no second menu.
            TestWorld.Dismiss(w => w == menu);
            port.ReadReply(Value(OwnRecord()));
            Assert.IsNull(manager.FindWindow<MainMenuWindow>(), "a record read with no menu owed opens none");
        }
        finally { ConfigFixture.Cleanup(); }
    }

    [Test]
    public void PlayerViewOpensOnTheRecordAndReportsAConfirmedClose()
    {
        PlayerQueryPort port = new PlayerQueryPort();
        List<string> got = new List<string>();
        PortSession.SetField(port, "callback", (Action)delegate { got.Add("reply"); });
        PortSession.SetField(port, "closedCallback", (Action<int, int>)delegate(int a, int b) { got.Add("closed " + a + b); });
        WindowBase back = TestWorld.Open<MainMenuWindow>();
        PortSession.SetField(port, "toClose", back);
        PortSession.SetField(port, "extra", 4);
        port.ReadReply(Value(Record("p1")));
        PvpPlayerWindow view = WindowManager.get_Instance().FindWindow<PvpPlayerWindow>();
        Assert.AreEqual(new object[] { "p1", 4, (int)WindowState.Closed, true }, new object[] { view.player.uid, view.extraValue, back.state, back.closedByAnimation });
        view.Close(false, 1, 2);
        view.Close(true, 3, 4);
        view.Close(true, 5, 6);
        CollectionAssert.AreEqual(new[] { "reply", "closed 34" }, got, "the reply callback once, the closed callback on the first confirmed close");
        Assert.AreEqual((int)WindowState.Open, back.state, "the window it covered is shown again");

        // A player the server does not know: refused in words, nothing
        // opened or called back, the record kept.
        TestWorld.Dismiss(w => w == view);
        TextTableManager.GetInstance().SetText("player_not_found", "No such player.");
        PortSession.SetField(port, "callback", (Action)delegate { got.Add("refused reply"); });
        port.ReadReply(PortSession.Status("player_not_found"));
        Assert.AreEqual(new object[] { 2, null, "p1" },
            new object[] { got.Count, WindowManager.get_Instance().FindWindow<PvpPlayerWindow>(), port.record.uid });
        Assert.AreEqual("No such player.", TestWorld.Lines()[TestWorld.Lines().Count - 1]);
    }

    [Test]
    public void ArenaRecordKeepsItsCallbackAndChatStatusesBecomeLines()
    {
        ArenaPlayerInfoPort arena = new ArenaPlayerInfoPort();
        List<PvpOppInfo> records = new List<PvpOppInfo>();
        PortSession.SetField(arena, "callback", (Action<PvpOppInfo>)delegate(PvpOppInfo p) { records.Add(p); });
        arena.ReadReply(Value(A(N(1), N(2), N(3), Record("a1"))));
        arena.ReadReply(Value(A(N(4), N(5), N(6), Record("a2"))));
        Assert.AreEqual(new object[] { 2, "a2", 4, 5, 6 }, new object[] { records.Count, records[1].uid, records[1].arenaValue1, records[1].arenaValue2, records[1].arenaValue3 });
        Assert.Throws<ReplyFormatException>(delegate { arena.ReadReply(Value(A(N(1), N(2), Record("a3")))); });

        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ProtocolLiterals.ChatLine1TextId, "slow down");
        texts.SetText(ProtocolLiterals.ChatLine2TextId, "not sent");
        texts.SetText(ProtocolLiterals.ChatLine3TextId, "busy");
        ChatSendPort chat = new ChatSendPort();
        int calls = 0;
        PortSession.SetField(chat, "callback", (Action)delegate { calls++; });
        foreach (string s in new[] { ProtocolLiterals.SuccessStatus, ProtocolLiterals.ChatStatus1, ProtocolLiterals.ChatStatus3, ProtocolLiterals.LogoutText2, "odd" })
            chat.ReadReply(PortSession.Status(s));
        Assert.AreEqual(2, calls);
        CollectionAssert.AreEqual(new[] { "slow down", "not sent", "busy", "odd" }, TestWorld.Lines(), "an unknown refusal is said in its own words");
        StringAssert.Contains("ChatSendPort | odd", TestWorld.stdout.ToString());

        // A refusal in place of the arena record is no record: it is told on
        // a line and nothing is called back.
        texts.SetText(ArenaPlayerInfoPort.UnknownKey, "cannot be shown");
        arena.ReadReply(Value(new ErlAtom("arena_no_opponent")));
        Assert.AreEqual(2, records.Count, "a refusal calls nothing back");
        Assert.AreEqual("cannot be shown", TestWorld.Lines()[TestWorld.Lines().Count - 1]);
    }

    [Test]
    public void ChatAndPlayerQueryOverTheServer()
    {
        string steps =
            "{expect_exact, 'ChatSendCommand', [{'ChatChannelKey', 2}, {'ChatLinkKeyA', \"a\"}, {'ChatLinkKeyB', \"b\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{expect_exact, 'ChatSendCommand', [{'ChatChannelKey', 3}, {'ChatTargetKey', \"p2\"}, {'ChatSenderKey', \"Me\"}, {'ChatMessageKey', \"hi\"}, {'ChatLinkKeyA', \"x\"}, {'ChatLinkKeyB', \"y\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{expect_exact, 'PlayerCommand', [{'PlayerKey', \"p2\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {\"p2\", \"Bo\", \"t\", 30, \"1\", 5, {6, {}, []}, 7, 8, 9, 10}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            int sent = 0;
            ChatSendPort chat = PortRegistry.get_Instance().GetPort<ChatSendPort>();
            chat.Access(2, null, "a", "b", delegate { sent++; });
            Assert.IsTrue(net.PumpUntil(delegate { return sent == 1; }), "chat reply");
            chat.AccessTo("p2", "Me", 3, "hi", "x", "y", delegate { sent++; });
            Assert.IsTrue(net.PumpUntil(delegate { return sent == 2; }), "private chat reply");
            PortRegistry.get_Instance().GetPort<PlayerQueryPort>().AccessValue("p2", 1, 9);
            Assert.IsTrue(net.PumpUntil(delegate { return WindowManager.get_Instance().FindWindow<PvpPlayerWindow>() != null; }), "player reply");
            Assert.AreEqual(new object[] { "Bo", 9 }, new object[] { WindowManager.get_Instance().FindWindow<PvpPlayerWindow>().player.name, PvpPlayerWindow.openMode });
        });
    }

    [Test]
    public void CardViewRefusesAGoneCardBeforeReadingIt()
    {
        string steps =
            "{request, 'CardViewCommand', [\"c9\", \"p7\"]}.\n" +
            "{reply, [{'CommonReplyKey', {\"c9\", {'$atom', 'CardGoneStatus'}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            TextTableManager.GetInstance().SetText(ProtocolLiterals.CardGoneTextId, "gone");
            int calls = 0;
            PortRegistry.get_Instance().GetPort<CardViewPort>().Access("p7", "c9", delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return PortSession.Windows().Contains("gone"); }), "card view reply");
            Assert.AreEqual(0, calls);
        });
        CardViewPort port = new CardViewPort();
        port.ReadReply(PortSession.Status(ProtocolLiterals.CardGoneStatus));
        Assert.AreEqual(2, PortSession.Windows().FindAll(w => w == "gone").Count);
        // The window that gave way to the book is shown again once the box
        // is confirmed, and only once.
        CountingWindow profile = new CountingWindow();
        PortSession.SetField(port, "returnTo", profile);
        port.ReadReply(PortSession.Status(ProtocolLiterals.CardGoneStatus));
        Assert.AreEqual(0, profile.shows, "not before the box is confirmed");
        MessageWindow box = TestWorld.Loader.Last<MessageWindow>();
        box.callback(null);
        Assert.AreEqual(1, profile.shows);
        port.ReadReply(PortSession.Status(ProtocolLiterals.CardGoneStatus));
        TestWorld.Loader.Last<MessageWindow>().callback(null);
        Assert.AreEqual(1, profile.shows, "a later refusal has no window to show");
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(PortSession.Status("busy")); });
    }
    // A shared card of the owner: uid, sid, exp, power, training hp,
    // attack, magic, defence, agility, skills 3, 1, 2, equipment, state,
    // evolve, surmount, skill counts 2, 3, 1, extra value, related uids.
    private const string SharedCard =
        "{\"c9\", 1, 350, 76005, 1, 2, 3, 4, 5, {{1002, 7}}, [], {{1001, 2}}, [], 1, 2, 3, 4, 5, 6, 9, []}";

    [Test]
    public void CardViewFillsTheCardBookWithTheOwnersCard()
    {
        string steps =
            "{expect_exact, 'CardViewCommand', [{'CardUidKey', \"c9\"}, {'PlayerKey', \"p7\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {" + SharedCard + "}}]}.\n";
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        try
        {
            ShowCard(steps);
        }
        finally
        {
            ConfigFixture.Cleanup();
        }
    }

    private static void ShowCard(string steps) { ShowCard(steps, null); }

    // The bag is set once the login has filled it.
    private static void ShowCard(string steps, Action bag)
    {
        PortSession.Run(steps, delegate(NetHarness net)
        {
            if (bag != null) bag();
            PortRegistry.get_Instance().GetPort<CardViewPort>().Access("p7", "c9", null);
            Assert.IsTrue(net.PumpUntil(delegate { return WindowManager.get_Instance().FindWindow<CardBookWindow>() != null; }), "card view reply");
            CardBookWindow book = WindowManager.get_Instance().FindWindow<CardBookWindow>();
            Card shown = ChatManager.GetInstance().shownCard;
            Assert.AreEqual(new object[] { "c9", CardViewPort.BookMode, "c9", "p7", 76005 },
                new object[] { book.cardUid, book.mode, shown.uid, shown.ownerId, shown.combatPower });
            Assert.AreSame(shown, book.CurrentCard(), "the book shows the owner's card");
        });
    }

    // Uids are the owner's own: the player's bag may hold a card of the same
    // uid, and the book still shows the other player's.
    [Test]
    public void CardViewShowsTheOwnersCardWhereTheBagHoldsOneOfTheSameUid()
    {
        string steps =
            "{expect_exact, 'CardViewCommand', [{'CardUidKey', \"c9\"}, {'PlayerKey', \"p7\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {" + SharedCard + "}}]}.\n";
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        try
        {
            ShowCard(steps, delegate { StorageManager.GetInstance().AddCard(CardManager.GetInstance().CreateCard("c9", 2, 0, 0)); });
        }
        finally
        {
            ConfigFixture.Cleanup();
        }
    }

    // With a logged-in channel user the player view opens only once the
    // player's platform profile has come, and shows it.
    [Test]
    public void PlayerViewWaitsForThePlatformProfile()
    {
        string steps =
            "{expect_exact, 'PlayerCommand', [{'PlayerKey', \"p2\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {\"p2\", \"Bo\", \"t\", 30, \"1\", 5, {6, {}, []}, 7, 8, 9, 10}}]}.\n" +
            "{expect_exact, 'PlatformFriendCommand', [{'PlatformFriendKey', \"p2\"}]}.\n" +
            "{reply, [{'CommonReplyKey', [{\"p2\", [{\"name\", \"Bo of the hills\"}, {\"icon\", \"https://icons.example/bo.png\"}]}]}]}.\n";
        AndroidSDKManager.Instance = new AndroidSDKManager { loggedIn = true };
        try
        {
            PortSession.Run(steps, delegate(NetHarness net)
            {
                // Whether the view was open when the player's reply came: the
                // profile's reply may be read in the same poll right after it.
                bool replied = false, openAtReply = false;
                PortRegistry.get_Instance().GetPort<PlayerQueryPort>().Access("p2", delegate
                {
                    replied = true;
                    openAtReply = WindowManager.get_Instance().FindWindow<PvpPlayerWindow>() != null;
                }, null, 4);
                Assert.IsTrue(net.PumpUntil(delegate { return replied; }), "player reply");
                Assert.IsFalse(openAtReply, "the view waits for the profile");
                Assert.IsTrue(net.PumpUntil(delegate { return WindowManager.get_Instance().FindWindow<PvpPlayerWindow>() != null; }), "profile reply");
                PvpOppInfo shown = WindowManager.get_Instance().FindWindow<PvpPlayerWindow>().player;
                Assert.AreEqual(new object[] { "Bo", "Bo of the hills", "https://icons.example/bo.png" },
                    new object[] { shown.name, ((PlatFormUserInfo)shown.platformProfile).displayName, ((PlatFormUserInfo)shown.platformProfile).iconUrl });
            });
        }
        finally
        {
            AndroidSDKManager.Instance = null;
        }
    }
}
