// Uses a number of one prop: the server answers with the count used (and
// the stamina the uses gave, kept in gained), or says the prop is
// exhausted (-1) or refuses.
using System;

public class UsePropPort : PortBase
{
    public const int Exhausted = -1;

    private Action<int> callback;
    // The stamina the last use gave; 0 when the reply names none.
    public int gained;

    public void Access(int sid, int count, Action<int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.UsePropCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(sid));
        m.Put(ProtocolLiterals.CountKey, new ErlInt(count));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            int used = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.CountKey), ProtocolLiterals.CountKey);
            ErlTerm value = message.Get(ProtocolLiterals.ValueKey) as ErlTerm;
            gained = value == null ? 0 : ReplyTerms.Int(value, ProtocolLiterals.ValueKey);
            if (callback != null) callback(used);
        }
        else if (status == ProtocolLiterals.PropExhaustedStatus)
        {
            if (callback != null) callback(Exhausted);
        }
        else
        {
            callback = null;
            MessageWindow.Show(status == ProtocolLiterals.PropRefusedStatus
                ? TextTableManager.GetInstance().GetText(ProtocolLiterals.PropRefusedTextId) : status);
        }
    }
}
