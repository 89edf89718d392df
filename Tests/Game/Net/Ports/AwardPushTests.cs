using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class AwardPushTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        AwardMailboxes.ResetAll();
    }

    private static AwardRecord[] Waiting(string source) { return AwardMailboxes.GetMailbox(source).PeekAll(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlTerm At(string name) { return new ErlAtom(name); }

    private static ErlArray CardRecord(string uid, int sid)
    {
        return A(S(uid), N(sid), S("0"), N(0), N(0), N(0), N(0), N(0), A(), A(), A(), A(), N(0), N(0), N(0), N(0), N(0), N(0), A());
    }

    private static void Push(ErlTerm groups)
    {
        new AwardPushPort().ReadReply(PortSession.Reply(ProtocolLiterals.AwardGroupsKey, groups, ProtocolLiterals.KindKey, At("battle")));
    }

    [Test]
    public void EntriesFillTheRecordAndTheStorages()
    {
        Push(A(A(S("g1"), A(
            A(S(ProtocolLiterals.AwardItemName), N(71001), N(3)),
            A(S(ProtocolLiterals.AwardCardName), CardRecord("c1", 101)),
            A(S(ProtocolLiterals.AwardCard2Name), CardRecord("b1", 102)),
            A(S(ProtocolLiterals.AwardEquip2Name), A(S("e1"), N(2001), S("0"), N(0), N(0))),
            A(S(ProtocolLiterals.AwardStarSoulName), A(S("s1"), N(301), S("0"), N(0))),
            A(S(ProtocolLiterals.AwardGiftName), A(S("gb1"), N(501), A(N(0), N(10), N(20)))),
            A(S(ProtocolLiterals.AwardMoneyName), N(300)),
            A(S(ProtocolLiterals.AwardLongKind), S("5000000000")),
            A(S(ProtocolLiterals.AwardNamedKind), S("score"), S("12")),
            A(S(ProtocolLiterals.AwardCounterKind3), N(4)),
            A(S(ProtocolLiterals.SweepCounterKey), N(9)),
            A(S(ProtocolLiterals.AwardSharedKind), N(1)),
            A(S(ProtocolLiterals.AwardHonorName), N(2)),
            A(S("unknown"), N(1)))), A(S("g2"), A())));
        AwardRecord[] r = Waiting("battle");
        Assert.AreEqual(new object[] { 2, "g1", "g2" }, new object[] { r.Length, r[0].tag, r[1].tag });
        StorageManager s = StorageManager.GetInstance();
        Assert.AreEqual(new[] { 71001, 3 }, new[] { s.props.items[0].sid, s.props.items[0].count }, "an item is read from the entry itself");
        Assert.AreEqual(new[] { "c1", "b1", "e1", "s1", "gb1" },
            new[] { s.cards.items[0].uid, s.beasts.items[0].uid, s.equips.items[0].uid, s.starSouls.items[0].uid, s.giftBoxes.items[0].uid });
        Assert.AreEqual(new[] { 71001, 101, 2001, 301 }, new[] { r[0].props[0].sid, r[0].cards[0].sid, r[0].equips[0].sid, r[0].starSouls[0].sid });
        Assert.AreEqual(new object[] { 300, 5000000000L, "score", 12L, 4, 9, 2 },
            new object[] { r[0].money, r[0].longAmount, r[0].namedValues[0].name, r[0].namedValues[0].value, r[0].counters[2],
                SweepManager.GetInstance().pendingCount, r[0].honorPoints }, "the later of the two shared kinds wins");
        Player p = PlayerManager.GetInstance().player;
        Assert.AreEqual(new[] { 300, 2 }, new[] { p.currency1, p.honorPoints }, "the record's values are the player's now");
    }

    // A card's new experience is written to the held card and recorded with
    // its gain; a card the player does not hold keeps only the new value.
    [Test]
    public void ACardExperienceEntryRaisesTheHeldCardAndRecordsItsGain()
    {
        Push(A(A(S("pvp"), A(
            A(S(ProtocolLiterals.AwardCardName), CardRecord("c1", 101)),
            A(S(ProtocolLiterals.AwardCardExpName), S("c1"), N(135)),
            A(S(ProtocolLiterals.AwardCardExpName), S("c9"), N(77))))));
        AwardRecord r = Waiting("battle")[0];
        CardExpAward held = r.FindCardExp("c1"), missing = r.FindCardExp("c9");
        Assert.AreEqual(new object[] { 135L, 135, 135L, true },
            new object[] { held.newExp, held.expGain, StorageManager.GetInstance().GetCard("c1").GetExp(), held.progress != null });
        Assert.AreEqual(new object[] { 77L, -1, true }, new object[] { missing.newExp, missing.expGain, missing.progress == null });
    }

    [Test]
    public void EmptyGroupsWakeNoHandler()
    {
        int calls = 0;
        AwardDisplayHelper.GetInstance().AttachAwards("battle", delegate { calls++; });
        Push(A());
        Assert.AreEqual(new object[] { 0, 0 }, new object[] { calls, AwardMailboxes.GetMailbox("battle").pending.Count });
    }

    [TestCase("group entries not a tuple")]
    [TestCase("short card record")]
    [TestCase("item without amount")]
    [TestCase("card experience without its value")]
    public void AMalformedPayloadStoresNothing(string fault)
    {
        ErlArray good = A(S("g1"), A(A(S(ProtocolLiterals.AwardItemName), N(1), N(1))));
        ErlArray bad =
            fault == "group entries not a tuple" ? A(S("g2"), L(N(1))) :
            fault == "short card record" ? A(S("g2"), A(A(S(ProtocolLiterals.AwardCardName), A(S("c"), N(1))))) :
            fault == "card experience without its value" ? A(S("g2"), A(A(S(ProtocolLiterals.AwardCardExpName), S("c1")))) :
            A(S("g2"), A(A(S(ProtocolLiterals.AwardItemName), N(5))));
        Assert.Throws<ReplyFormatException>(delegate { Push(A(good, bad)); });
        Assert.AreEqual(0, StorageManager.GetInstance().props.Count + StorageManager.GetInstance().cards.Count);
        Assert.IsNull(Waiting("battle"));
    }

    [Test]
    public void EmbeddedPayloadsReadAsTupleOrList()
    {
        AwardPushPort port = new AwardPushPort();
        port.ReadGroups(A(S("sweep"), A(A(S("g"), A(A(S(ProtocolLiterals.AwardGemName), N(7)))))));
        Assert.AreEqual(new[] { 7, 7 }, new[] { Waiting("sweep")[0].currency2, PlayerManager.GetInstance().player.currency2 });
        port.ReadGroupList(L(A(S("win"), A(A(S("w"), A()))), A(S("k2"), A(A(S("k"), A())))));
        Assert.AreEqual(new object[] { "w", null }, new object[] { Waiting("win")[0].tag, Waiting("k2") }, "an unknown source is dropped");
    }

    [Test]
    public void LogoutAsksAndReturnsToLogin()
    {
        RecordingController c = new RecordingController();
        LogoutPushPort port = new LogoutPushPort();
        port.ReadReply(PortSession.Status(ProtocolLiterals.LogoutText1));
        Assert.AreEqual(0, TestWorld.Windows.Count, "no box once the controller is gone");
        GameController.instance = c;
        ServerInfoManager.GetInstance().currentServer = new Json_ServerInfo("1", "h", 1, "s");
        port.ReadReply(PortSession.Status("other"));
        port.ReadReply(PortSession.Status(ProtocolLiterals.LogoutText2));
        MessageWindow box = TestWorld.Popup<MessageWindow>();
        Assert.AreEqual(new object[] { 1, "" }, new object[] { box.buttonCount, box.secondLabel });
        Assert.IsFalse(ServerInfoManager.GetInstance().currentServer.enteredMark);
        TestWorld.Press(box, 1);
        Assert.AreEqual(1, c.loginResets);

        GameController.instance = new GameController();
        PlayerManager.GetInstance().player.currency1 = 9;
        MineManager.get_Instance().GetOrCreateMine("m", 1);
        port.ReadReply(PortSession.Status(ProtocolLiterals.LogoutText1));
        TestWorld.Press(TestWorld.Popup<MessageWindow>(), 1);
        Assert.AreEqual(0L, PlayerManager.GetInstance().player.currency1, "the player's state is gone");
        Assert.IsNull(MineManager.get_Instance().current);
    }

    [Test]
    public void AwardAndLogoutPushesArriveOverTheServer()
    {
        string steps =
            "{delay, 100}.\n" +
            "{push, 'ItemGainPush', [{'AwardGroupsKey', {{\"first\", {{{'$lit', 'AwardItemName'}, 71001, 2}, {{'$lit', 'AwardMoneyName'}, 50}}}}}, {'KindKey', {'$atom', 'LadderLogWonLiteral'}}]}.\n" +
            "{push, 'ServerStatePush', [{'CommonReplyKey', {'$atom', 'LogoutText1'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Popup<MessageWindow>() != null; }), "logout box");
            AwardRecord r = Waiting(ProtocolLiterals.LadderLogWonLiteral)[0];
            Assert.AreEqual(new object[] { "first", 71001, 2, 50 }, new object[] { r.tag, r.props[0].sid, r.props[0].count, r.money });
            TestWorld.Press(TestWorld.Popup<MessageWindow>(), 1);
            Assert.AreEqual(1, net.controller.loginResets);
        });
    }
}
