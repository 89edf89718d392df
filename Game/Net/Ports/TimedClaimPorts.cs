// The timed claim's requests: the claim window, whose reply value is
// [number, start, end, claims] and goes to the notice manager, and the
// claim itself, whose reply is a status. The window is asked for in the
// background, so it puts up no wait mask.
using System;

public class TimedClaimInfoPort : PortBase
{
    public const int TimesLength = 4;

    private Action callback;

    public TimedClaimInfoPort() { waitMask = false; }

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.TimedClaimInfoCommand));
    }

    // A reply that does not read leaves the kept window as it was, and the
    // caller still hears of it.
    public override void ReadReply(ErlKVMessage message)
    {
        Action call = callback;
        callback = null;
        try
        {
            int[] times = ReplyTerms.SmallInts(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "timed claim window");
            if (times.Length < TimesLength) throw new ReplyFormatException("the timed claim window has " + times.Length + " values");
            NoticeManager.GetInstance().timedClaimTimes = times;
        }
        finally
        {
            if (call != null) call();
        }
    }
}

public class TimedClaimPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.TimedClaimCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        bool ok = ReplyStatus(message) == ProtocolLiterals.SuccessStatus;
        Action<bool> call = callback;
        callback = null;
        if (call != null) call(ok);
    }
}
