// Moves the star souls a card wears onto another card. Without a callback a
// refusal is shown in a message box.
using System;

public class StarSoulTransferPort : PortBase
{
    private Action<bool> callback;

    public void Access(string fromUid, string toUid, Action<bool> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.StarSoulTransferCommand);
        m.Put(ProtocolLiterals.StarSoulFromKey, new ErlString(fromUid ?? ""));
        m.Put(ProtocolLiterals.StarSoulToKey, new ErlString(toUid ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        bool ok = value != null && value.GetValueText() == ProtocolLiterals.SuccessStatus;
        Action<bool> call = callback;
        callback = null;
        if (call != null) call(ok);
        else if (!ok) MessageWindow.Show(value == null ? "" : value.GetValueText());
    }
}
