using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class CardUpgradePortTests
{
    private GuideManager guide;
    private GuideView view;
    private int calls;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(3001, 1, null) }, new[] { EquipRow(501, 1, new[] { 16384, 0, 0, 0, 0 }, null, null) }, null, null);
        foreach (string id in new[] { ProtocolLiterals.EquipFail1TextId, ProtocolLiterals.EquipFail5TextId, ProtocolLiterals.IntensifyFail2TextId,
                     ProtocolLiterals.IntensifyFailTextId, ProtocolLiterals.SurmountATextId })
            TextTableManager.GetInstance().SetText(id, id);
        guide = GuideManager.GetInstance();
        view = GuideFixture.Steps(IntensifyGuidedPort.FailedStep, IntensifyGuidedPort.RepairedStep,
            EquipIntensifyPort.FailedStep, EquipIntensifyPort.RepairedStep);
        calls = 0;
        StorageManager.GetInstance().cards.Hold(new Card { uid = "c1", sid = 3001 });
        StorageManager.GetInstance().equips.Hold(EquipManager.CreateEquip("e1", 501, 0, 1, 0));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlKVMessage Status(string s) { return PortSession.Status(s); }

    private static ErlKVMessage Result(string text)
    {
        ErlKVMessage m = Status(ProtocolLiterals.SuccessStatus);
        m.Put(ProtocolLiterals.UpgradeResultKey, S(text));
        return m;
    }

    [Test]
    public void GuidedStrengtheningRepairsTheTutorialOrShowsTheFirstMatchingFailure()
    {
        IntensifyGuidedPort port = PortRegistry.get_Instance().GetPort<IntensifyGuidedPort>();
        string got = null;
        PortSession.SetField(port, "callback", (Action<string>)delegate(string t) { got = t; });
        guide.SetStep(IntensifyGuidedPort.FailedStep);
        port.ReadReply(Status("anything"));
        Assert.AreEqual(IntensifyGuidedPort.RepairedStep, guide.stepId);
        CollectionAssert.AreEqual(new[] { "MainMenuWindow" }, PortSession.Windows(), "no message, back to the main window");
        port.ReadReply(Status(ProtocolLiterals.IntensifyFail2));
        port.ReadReply(Status("unknown"));
        port.ReadReply(PortSession.Reply());
        CollectionAssert.AreEqual(new[] { "MainMenuWindow", ProtocolLiterals.IntensifyFail2TextId, ProtocolLiterals.IntensifyFailTextId,
            ProtocolLiterals.IntensifyFailTextId }, PortSession.Windows());
        port.ReadReply(Result("+2"));
        Assert.AreEqual("+2", got);
    }

    [TestCase("", ProtocolLiterals.EquipFail1TextId)]
    [TestCase("who_knows", ProtocolLiterals.EquipFail5TextId)]
    [TestCase(ProtocolLiterals.EquipFail4, ProtocolLiterals.EquipFail5TextId)]
    public void EquipmentStrengtheningFailures(string status, string shown)
    {
        EquipIntensifyPort port = PortRegistry.get_Instance().GetPort<EquipIntensifyPort>();
        port.ReadReply(Status(status));
        CollectionAssert.AreEqual(new[] { shown }, PortSession.Windows());
        guide.SetStep(EquipIntensifyPort.FailedStep);
        port.ReadReply(Status(status));
        Assert.AreEqual(new object[] { EquipIntensifyPort.RepairedStep, EquipIntensifyPort.RepairedStep, 1 },
            new object[] { guide.stepId, view.shownStep, PortSession.Windows().Count });
    }

    [Test]
    public void StrengtheningCallbacks()
    {
        IntensifyCardPort card = PortRegistry.get_Instance().GetPort<IntensifyCardPort>();
        List<string> got = new List<string>();
        PortSession.SetField(card, "callback", (Action<string>)got.Add);
        card.ReadReply(Result("r1"));
        card.ReadReply(Result("r2"));
        TextTableManager.GetInstance().SetText("no_gold", "You do not have enough money.");
        card.ReadReply(Status("no_gold"));
        card.ReadReply(Result("r3"));
        CollectionAssert.AreEqual(new[] { "r1", "r2" }, got, "a failure shows the server's status in the game's words and drops the callback");
        CollectionAssert.AreEqual(new[] { "You do not have enough money." }, PortSession.Windows());
        // A strengthening failure is said in its own words, not as its code.
        TextTableManager.GetInstance().SetText(ProtocolLiterals.IntensifyFail5TextId, "A material card stands in a team.");
        card.ReadReply(Status(ProtocolLiterals.IntensifyFail5));
        CollectionAssert.AreEqual(new[] { "You do not have enough money.", "A material card stands in a team." }, PortSession.Windows());

        IntensifyCountPort count = PortRegistry.get_Instance().GetPort<IntensifyCountPort>();
        PortSession.SetField(count, "callback", (Action<string>)got.Add);
        count.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        Assert.IsNull(got[2]);
        IntensifyExtraPort extra = PortRegistry.get_Instance().GetPort<IntensifyExtraPort>();
        PortSession.SetField(extra, "callback", (Action<string>)got.Add);
        extra.ReadReply(Status(ProtocolLiterals.IntensifyFail1));
        Assert.AreEqual(3, got.Count);
        Assert.AreEqual(2, PortSession.Windows().Count, "extra failures are silent");
    }

    [Test]
    public void EquipmentListAndChangeReportTheTotalsChange()
    {
        Card c = StorageManager.GetInstance().GetCard("c1");
        CardEquipSetPort set = PortRegistry.get_Instance().GetPort<CardEquipSetPort>();
        CardAttr change = null;
        int kind = 0;
        Action<CardAttr, int> cb = delegate(CardAttr a, int k) { change = a; kind = k; };
        PortSession.SetField(set, "callback", cb);
        set.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(S("c1"), L(S("e1"))))));
        CollectionAssert.AreEqual(new[] { "e1" }, c.equipUids);
        Assert.Greater(change.hp, 0);
        Assert.AreEqual(1, kind);
        Assert.Throws<ReplyFormatException>(delegate { set.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(S("nobody"), L())))); });

        CardEquipChangePort port = PortRegistry.get_Instance().GetPort<CardEquipChangePort>();
        PortSession.SetField(port, "callback", cb);
        ErlKVMessage off = Status(ProtocolLiterals.SuccessStatus);
        off.Put(ProtocolLiterals.EquipResultKey, A(S("c1"), S(ConfigMarkers.None), S("e1")));
        port.ReadReply(off);
        Assert.AreEqual(CardEquipChangePort.TakenOff, kind);
        Assert.Less(change.hp, 0);
        CollectionAssert.IsEmpty(c.equipUids);
        port.ReadReply(Status("refused"));
        kind = 0;
        port.ReadReply(off);
        Assert.AreEqual(0, kind, "a refusal drops the callback");
    }

    [Test]
    public void SurmountModes()
    {
        CardSurmountPort port = PortRegistry.get_Instance().GetPort<CardSurmountPort>();
        IntensifyManager intensify = IntensifyManager.GetInstance();
        List<bool> flags = new List<bool>();
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        PortSession.SetField(port, "boolCallback", (Action<bool>)flags.Add);
        port.surmountCardUid = "c1";
        port.surmountMode = 1;
        intensify.selectedCount = 4;
        port.ReadReply(Status(ProtocolLiterals.SurmountRedirectStatus));
        Assert.AreEqual(0, intensify.selectedCount);
        MessageWindow box = TestWorld.Popup<MessageWindow>();
        Assert.AreEqual(2, box.buttonCount);
        ConfigFixture.Write(NoticeSampleManager.TableName, "42|N|0|t|0|0|1|" + CardSurmountPort.NoticeKind + "|1|0");
        TestWorld.Press(box, 1);
        Assert.AreEqual(42, WindowManager.get_Instance().FindWindow<NoticeWindow>().selectedId, "the notice of the gold's kind is chosen");
        Assert.AreEqual(0, calls);

        port.ReadReply(Status(ProtocolLiterals.SurmountSecondStatus));
        Assert.AreEqual(1, StorageManager.GetInstance().GetCard("c1").breakthrough, "the second success word raises the advance level");
        Assert.AreEqual(1, calls);
        port.ReadReply(Status("no"));
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<MainCardSurmountWindow>());
        Assert.AreEqual(1, calls);
        port.surmountMode = 2;
        port.ReadReply(Status("no"));
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<LuckyDrawListWindow>(), "lacking materials lead to the lucky draw");
        Assert.AreEqual(1, calls);

        port.surmountMode = 3;
        port.surmountOther = new Card();
        intensify.selectedCard = new Card();
        port.ReadReply(Status(ProtocolLiterals.SurmountSecondStatus));
        Assert.IsNull(port.surmountOther);
        port.ReadReply(Status("broken"));
        Assert.AreEqual(3, intensify.openedKind);
        Assert.AreEqual(3, WindowManager.get_Instance().FindWindow<IntensifyCardWindow>().kind);
        port.ReadReply(Status(ProtocolLiterals.SuccessStatus));
        CollectionAssert.AreEqual(new[] { false, true }, flags);
    }

    [Test]
    public void UpgradesOverTheServer()
    {
        string steps =
            "{request, 'IntensifyCountCommand', [\"c1\", \"m1,m2\", 1, 3, 2]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'SurmountThirdCommand', [\"c1\", \"" + ConfigMarkers.None + "\", 5]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            bool counted = false;
            PortRegistry.get_Instance().GetPort<IntensifyCountPort>().Access("c1", "m1,m2", 1, 2, 3, delegate { counted = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return counted; }), "count reply");
            bool? done = null;
            PortRegistry.get_Instance().GetPort<CardSurmountPort>().AccessThird(new Card { uid = "c1" }, null, 5, delegate(bool b) { done = b; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == true; }), "surmount reply");
        });
    }
}
