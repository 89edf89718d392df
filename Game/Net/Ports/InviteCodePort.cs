// The invitation-code info. A reply whose value is no array changes nothing
// and calls nobody back.
using System;

public class InviteCodePort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.InviteCodeCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray info = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey) as ErlArray;
        if (info == null) return;
        InviteCodeManager.GetInstance().ParseInfo(info);
        Action call = callback;
        callback = null;
        if (call != null) call();
    }
}
