// Leaves the mission flow; the reply carries nothing to read.
using System;

public class MissionExitPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionExitCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (callback != null) callback();
    }
}
