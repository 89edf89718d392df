// The growth fund's requests: the fund's state, an award claim by level and
// a purchase. Each reply is the info reply [kind, ...] that the manager
// reads; the caller's callback runs afterwards, once.
using System;

public class GrowUpAwardPort : PortBase
{
    private Action callback;

    public void Query(Action callback)
    {
        Access(new ErlKVMessage(ProtocolLiterals.GrowUpInfoCommand), callback);
    }

    public void Claim(string levelText, Action callback)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GrowUpClaimCommand);
        m.Put(ProtocolLiterals.GrowUpLevelKey, new ErlString(levelText));
        Access(m, callback);
    }

    public void Submit(string text, Action callback)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GrowUpBuyCommand);
        m.Put(ProtocolLiterals.GrowUpBuyArgKey, new ErlString(text));
        Access(m, callback);
    }

    private void Access(ErlKVMessage message, Action callback)
    {
        this.callback = callback;
        Send(message);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        if (ReplyTerms.IsSequence(value)) GrowUpAwardManager.GetInstance().ApplyInfo(ReplyTerms.Elements(value, "growth-fund info"));
        Action call = callback;
        callback = null;
        if (call != null) call();
    }
}
