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
        ErlTerm value = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
        // A list of small numbers arrives as a string of bytes; any other
        // list must hold integers. Each must be a multiplier of the page,
        // since a result the page cannot show must not count as a use.
        if (!(value is ErlString))
            foreach (ErlTerm e in ReplyTerms.Elements(value, "alchemy results"))
                if (!(e is ErlInt || e is ErlByte || e is ErlLong))
                    throw new ReplyFormatException("an alchemy result is not an integer but " + ReplyTerms.Kind(e));
        // The multipliers are control bytes; a text of letters is the
        // server's refusal, and nothing was spent.
        if (value is ErlString && System.Text.RegularExpressions.Regex.IsMatch(value.GetValueText(), "[A-Za-z]"))
            throw new ReplyFormatException("the alchemy was refused: " + value.GetValueText());
        int[] results = ReplyTerms.SmallInts(value, "alchemy results");
        foreach (int m in results)
            if (AlchemyView.MultiplierIndex(m) < 0)
                throw new ReplyFormatException("an alchemy result of " + m + " is none of the multipliers");
        Action<int[]> call = callback;
        callback = null;
        if (call != null) call(results);
    }
}
