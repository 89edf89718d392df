// The invitation windows' ports: the invitation state, entering another
// player's code, claiming an invitation reward and sending a code.
using System;

// A one-button message box with the common caption, made once per text and
// kept for the life of the program.
public static class InviteBoxes
{
    public static Action<MessageWindow> Make(string textId)
    {
        return delegate(MessageWindow w)
        {
            TextTableManager t = TextTableManager.GetInstance();
            w.Init(1, t.GetText(ProtocolLiterals.CommonCaptionTextId), null, t.GetText(textId), null);
        };
    }

    public static void Open(ref Action<MessageWindow> box, string textId)
    {
        if (box == null) box = Make(textId);
        WindowManager.get_Instance().OpenPopupWithCallback(box);
    }
}

public class InviteInfoPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.InviteCodeCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        InviteCodeManager.GetInstance().SetInfo(ReplyValue(message) as ErlArray);
        if (callback != null) callback();
    }
}

public class InviteCodeUsePort : PortBase
{
    public static Action<MessageWindow> box1, box2, box3;

    private Action callback;
    private int viewValueA, viewValueB;

    public void Access(string code, Action callback, int viewValueA, int viewValueB)
    {
        this.callback = callback;
        this.viewValueA = viewValueA;
        this.viewValueB = viewValueB;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.InviteCodeUseCommand);
        m.Put(ProtocolLiterals.InviteCodeKey, new ErlString(code));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Text(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "invitation status");
        if (status == ProtocolLiterals.SuccessStatus)
        {
            AwardManager awards = AwardManager.GetInstance();
            ErlArray rewards = message.Get(ProtocolLiterals.TeamInfoPush) as ErlArray;
            if (rewards != null) awards.ParseServerAwards(rewards);
            else awards.Reset();
            PrizeSample[] shown = awards.GetAwardArray();
            int a = viewValueA, b = viewValueB;
            // Over the window that sent the code, which the rewards' close
            // shows again.
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
            {
                w.Init(shown, a, b);
                w.SetTip(TextTableManager.GetInstance().GetText(ProtocolLiterals.InviteAwardTipTextId));
            });
            if (callback != null) callback();
        }
        else if (status == ProtocolLiterals.InviteUseFailStatus1) InviteBoxes.Open(ref box1, ProtocolLiterals.InviteUseFail1TextId);
        else if (status == ProtocolLiterals.InviteUseFailStatus2) InviteBoxes.Open(ref box2, ProtocolLiterals.InviteUseFail2TextId);
        else if (status == ProtocolLiterals.InviteUseFailStatus3) InviteBoxes.Open(ref box3, ProtocolLiterals.InviteUseFail2TextId);
    }
}

public class InviteAwardClaimPort : PortBase
{
    public static Action<MessageWindow> box1, box2, box3;

    private Action callback;

    public void Access(int awardId, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.InviteAwardClaimCommand);
        m.Put(ProtocolLiterals.InviteAwardKey, new ErlInt(awardId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Text(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "invitation claim status");
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
        }
        else if (status == ProtocolLiterals.InviteClaimFailStatus1) InviteBoxes.Open(ref box1, ProtocolLiterals.InviteClaimFailTextIdA);
        else if (status == ProtocolLiterals.InviteClaimFailStatus2) InviteBoxes.Open(ref box2, ProtocolLiterals.InviteUseFail2TextId);
        else if (status == ProtocolLiterals.ClaimLimitStatus) InviteBoxes.Open(ref box3, ProtocolLiterals.InviteClaimFailTextIdC);
    }
}

public class InviteSendPort : PortBase
{
    private static readonly string[][] Failures =
    {
        new[] { ProtocolLiterals.InviteSendFailStatus1, ProtocolLiterals.InviteSendFail1TextId },
        new[] { ProtocolLiterals.InviteSendFailStatus2, ProtocolLiterals.InviteSendFail2TextId },
        new[] { ProtocolLiterals.InviteSendFailStatus3, ProtocolLiterals.InviteSendFail3TextId },
        new[] { ProtocolLiterals.InviteSendFailStatus4, ProtocolLiterals.InviteSendFail4TextId },
    };

    private Action callback;

    // The two further values belong to the send-code window; the reply does
    // not need them.
    public void Access(string code, Action callback, int valueA, int valueB)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.InviteSendCommand);
        m.Put(ProtocolLiterals.InviteSendKey, new ErlString(code));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Text(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "invitation send status");
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
            return;
        }
        foreach (string[] f in Failures)
            if (status == f[0]) MessageWindow.Show(TextTableManager.GetInstance().GetText(f[1]));
    }
}
