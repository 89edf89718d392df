// Opening a gift box from the gift-box windows and lighting a star of the
// goddess astrolabe.
using System;

public class GiftBoxOpenPort : PortBase
{
    private Action callback;
    // Whether the reply the callback runs for opened the box.
    public bool succeeded;

    public void Access(Action callback, string uid)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GiftBoxOpenCommand);
        m.Put(ProtocolLiterals.UidKey, new ErlString(uid));
        Send(m);
    }

    // The window goes on after a refusal too, once the player has read it.
    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        succeeded = status == ProtocolLiterals.SuccessStatus;
        if (!succeeded) MessageWindow.Show(status);
        if (callback != null) callback();
    }
}

public class AstrolabePort : PortBase
{
    private const string RefusedText = "astrolabe refused: ";

    private Action callback;

    public void Access(int value, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.AstrolabeLightCommand);
        m.Put(ProtocolLiterals.MissionIdKey, new ErlInt(value));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = ReplyValue(message) as ErlAtom;
        if (status != null && status.GetValueText() == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
            return;
        }
        callback = null;
        Log.Debug(RefusedText + (status == null ? "" : status.GetValueText()));
    }
}
