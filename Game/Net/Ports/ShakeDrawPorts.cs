// The shake draw's requests: the free draw, whose reply is a status, and the
// draw results, fetched after a free draw or made by a paid draw, which the
// level manager keeps with the next free draw time.
using System;

public class ShakeFreeDrawPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ShakeFreeDrawCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        bool ok = ReplyStatus(message) == ProtocolLiterals.SuccessStatus;
        Action<bool> call = callback;
        callback = null;
        if (call != null) call(ok);
    }
}

public class ShakeDrawPort : PortBase
{
    public const int PaidActivity = 79008;

    private Action callback;
    // Whether the last reply's results read and were kept.
    public bool lastReplyRead;

    public void AccessResult(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ShakeResultCommand));
    }

    public void AccessPaid(int count, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ShakePaidDrawCommand);
        m.Put(ProtocolLiterals.ShakeActivityKey, new ErlInt(PaidActivity));
        m.Put(ProtocolLiterals.ShakeCountKey, new ErlInt(count));
        Send(m);
    }

    // The results are read whole before the kept ones are replaced; a reply
    // that does not read keeps them and still calls back, saying so.
    public override void ReadReply(ErlKVMessage message)
    {
        Action call = callback;
        callback = null;
        lastReplyRead = false;
        try
        {
            LevelInfoManager.GetInstance().ParseRecords(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey),
                ReplyTerms.Optional(message, ProtocolLiterals.LevelExtraKey));
            lastReplyRead = true;
        }
        finally
        {
            if (call != null) call();
        }
    }
}
