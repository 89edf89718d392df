// The mission scene's event command: yes or no.
using System;

public class MissionEventPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionEventCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        if (callback == null) return;
        if (status == ProtocolLiterals.MissionEventYes) callback(true);
        else if (status == ProtocolLiterals.MissionEventNo) callback(false);
    }
}
