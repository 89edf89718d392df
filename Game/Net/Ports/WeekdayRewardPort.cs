// The weekday rewards' state: the reply value is [number, [taken ids]].
using System;
using System.Collections.Generic;

public class WeekdayRewardPort : PortBase
{
    private Action<int, List<int>> callback;

    public void Access(Action<int, List<int>> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.WeekdayRewardCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] v = ReplyTerms.Tuple(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), 2, "weekday rewards");
        int value = ReplyTerms.Int(v[0], "weekday reward number");
        List<int> taken = new List<int>(ReplyTerms.SmallInts(v[1], "taken weekday rewards"));
        Action<int, List<int>> call = callback;
        callback = null;
        if (call != null) call(value, taken);
    }
}
