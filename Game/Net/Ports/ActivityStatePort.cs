// The state of a shop-bound activity (the player's score and points), and
// two text requests of the same reply form.
using System;

public class ActivityStatePort : PortBase
{
    private Action<string> textCallback;
    private Action<ErlArray> arrayCallback;
    private int pendingKind;

    public void RequestState(Action<ErlArray> callback)
    {
        pendingKind = 1;
        Send(new ErlKVMessage(ProtocolLiterals.ActivityStateCommand));
        arrayCallback = callback;
    }

    public void RequestWithText(string text, Action<string> callback) { SendText(2, ProtocolLiterals.ActivityStateTextCommand, text, callback); }

    public void RequestWithTextB(string text, Action<string> callback) { SendText(3, ProtocolLiterals.ActivityStateTextBCommand, text, callback); }

    private void SendText(int kind, string command, string text, Action<string> callback)
    {
        pendingKind = kind;
        textCallback = callback;
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.ArgumentKey, new ErlString(text ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
        if (pendingKind == 1)
        {
            ErlArray a = value as ErlArray;
            if (a != null && arrayCallback != null) arrayCallback(a);
        }
        else if (value != null && textCallback != null) textCallback(value.GetValueText());
    }
}
