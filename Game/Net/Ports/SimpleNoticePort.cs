// One counter for the refresh flows: the first callback gets the reply's int,
// then the second runs when given.
using System;

public class SimpleNoticePort : PortBase
{
    private Action<int> callback;
    private Action then;

    public void Access(Action<int> callback, Action then)
    {
        this.callback = callback;
        this.then = then;
        Send(new ErlKVMessage(ProtocolLiterals.SimpleNoticeCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int value = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "notice value");
        if (callback != null) callback(value);
        if (then != null) then();
    }
}
