// The number a chat link's id stands for, asked of the server before the
// link's window opens.
using System;

public class ChatLinkQueryPort : PortBase
{
    private Action<int> callback;

    public void Access(string id, Action<int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ChatLinkQueryCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlString(id ?? ""));
        Send(m);
    }

    // A reply that is no number is refused: the lock is released and
    // nothing opens.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        Action<int> call = callback;
        callback = null;
        if (!(value is ErlInt || value is ErlByte))
        {
            MaskWindow.Unlock();
            return;
        }
        if (call != null) call(TermToInt(value, "linked id"));
    }
}
