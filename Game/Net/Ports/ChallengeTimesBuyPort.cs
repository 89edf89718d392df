// Buys challenge times of a chapter kind (501 unless given).
using System;

public class ChallengeTimesBuyPort : PortBase
{
    private Action<int> callback;
    private int amount;

    public void Access(Action<int> callback, int amount)
    {
        Access(callback, FuBenManager.ActivityKind, amount);
    }

    public void Access(Action<int> callback, int kind, int amount)
    {
        this.callback = callback;
        this.amount = amount;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ChallengeTimesBuyCommand);
        m.Put(ProtocolLiterals.ChallengeKindKey, new ErlInt(kind));
        m.Put(ProtocolLiterals.UsedKey, new ErlInt(amount));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        bool ok = ReplyTerms.Status(message) == ProtocolLiterals.SuccessStatus;
        if (callback != null) callback(ok ? amount : 0);
    }
}
