// The alchemy request: the number of uses goes out, the reply value is one
// gold multiplier per use in the order they were made.
using System;

public class AlchemyPort : PortBase
{
    private Action<int[]> callback;

    public void Access(int count, Action<int[]> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.AlchemyCommand);
        m.Put(ProtocolLiterals.AlchemyCountKey, new ErlInt(count));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int[] results = ReplyTerms.SmallInts(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "alchemy results");
        Action<int[]> call = callback;
        callback = null;
        if (call != null) call(results);
    }
}
