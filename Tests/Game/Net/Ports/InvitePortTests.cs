using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class InvitePortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static string[] BoxTexts()
    {
        List<string> texts = new List<string>();
        foreach (WindowBase w in TestWorld.Windows)
            if (w is MessageWindow) texts.Add(((MessageWindow)w).text);
        return texts.ToArray();
    }

    [Test]
    public void InfoWithoutStateStillCallsBackAndCodeFailuresTwoAndThreeShareTheirText()
    {
        InviteCodeManager.GetInstance().ownCode = "MINE";
        InviteInfoPort info = new InviteInfoPort();
        int calls = 0;
        PortSession.SetField(info, "callback", (Action)delegate { calls++; });
        info.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(new object[] { 1, "MINE" }, new object[] { calls, InviteCodeManager.GetInstance().ownCode });

        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ProtocolLiterals.InviteUseFail1TextId, "own");
        texts.SetText(ProtocolLiterals.InviteUseFail2TextId, "unknown");
        InviteCodeUsePort use = new InviteCodeUsePort();
        PortSession.SetField(use, "callback", (Action)delegate { calls++; });
        use.ReadReply(PortSession.Status(ProtocolLiterals.InviteUseFailStatus2));
        Action<MessageWindow> first = InviteCodeUsePort.box2;
        use.ReadReply(PortSession.Status(ProtocolLiterals.InviteUseFailStatus2));
        use.ReadReply(PortSession.Status(ProtocolLiterals.InviteUseFailStatus3));
        use.ReadReply(PortSession.Status(ProtocolLiterals.InviteUseFailStatus1));
        use.ReadReply(PortSession.Status("other"));
        Assert.AreSame(first, InviteCodeUsePort.box2, "a repeated failure reuses its box");
        CollectionAssert.AreEqual(new[] { "unknown", "unknown", "unknown", "own" }, BoxTexts());
        Assert.AreEqual(1, calls, "failures never call back");

        AwardManager.GetInstance().AddPrize(PrizeSample.TypeItem, 1, 1);
        PortSession.SetField(use, "viewValueA", 4);
        use.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        AllAwardViewWindow view = WindowManager.get_Instance().FindWindow<AllAwardViewWindow>();
        Assert.AreEqual(new object[] { null, null, 4, 2 }, new object[] { AwardManager.GetInstance().awards, view.awards, view.valueA, calls }, "no reward tuple gives the reward manager none");
    }

    [Test]
    public void UseClaimAndSendOverTheServer()
    {
        string steps =
            "{request, 'InviteCodeUseCommand', [\"FRIEND1\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}, {'TeamInfoPush', {{{'$atom', 'AwardMoneyName'}, 500, 0}}}]}.\n" +
            "{request, 'InviteAwardClaimCommand', [7]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'ClaimLimitStatus'}}]}.\n" +
            "{request, 'InviteSendCommand', [\"CODE9\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'InviteSendFailStatus4'}}]}.\n" +
            "{request, 'InviteSendCommand', [\"CODE9\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            TextTableManager texts = TextTableManager.GetInstance();
            texts.SetText(ProtocolLiterals.InviteClaimFailTextIdC, "claimed");
            texts.SetText(ProtocolLiterals.InviteSendFail4TextId, "too late");
            texts.SetText(ProtocolLiterals.InviteAwardTipTextId, "tip");
            PortRegistry ports = PortRegistry.get_Instance();
            bool used = false, sent = false;
            ports.GetPort<InviteCodeUsePort>().Access("FRIEND1", delegate { used = true; }, 1, 2);
            Assert.IsTrue(net.PumpUntil(delegate { return used; }), "code use");
            AllAwardViewWindow view = WindowManager.get_Instance().FindWindow<AllAwardViewWindow>();
            Assert.AreEqual(new object[] { 1, 500, 2, "tip" }, new object[] { view.awards.Length, view.awards[0].num, view.valueB, view.tip });

            ports.GetPort<InviteAwardClaimPort>().Access(7, delegate { Assert.Fail("a refused claim calls back"); });
            Assert.IsTrue(net.PumpUntil(delegate { return BoxTexts().Length == 1; }), "claim refused");
            ports.GetPort<InviteSendPort>().Access("CODE9", delegate { sent = true; }, 0, 0);
            Assert.IsTrue(net.PumpUntil(delegate { return BoxTexts().Length == 2; }), "send refused");
            CollectionAssert.AreEqual(new[] { "claimed", "too late" }, BoxTexts());
            ports.GetPort<InviteSendPort>().Access("CODE9", delegate { sent = true; }, 0, 0);
            Assert.IsTrue(net.PumpUntil(delegate { return sent; }), "send");
        });
    }
}
