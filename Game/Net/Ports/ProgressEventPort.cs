// The progress events' state; the manager reads the reply and then calls
// the caller's callback.
using System;

public class ProgressEventPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ProgressEventCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action call = callback;
        callback = null;
        ProgressEventManager.GetInstance().ReadRecords(message, call);
    }
}
