// The notice action: the notice counter goes out; a success calls back, any
// other status is logged and frees the lock.
using System;

public class NoticeActionPort : PortBase
{
    private Action callback;

    public void Access(int value, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.NoticeActionCommand);
        m.Put(ProtocolLiterals.NoticeActionKey, new ErlInt(value));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        Action call = callback;
        callback = null;
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (call != null) call();
        }
        else EngineLog.LogWarning("notice action refused: " + status);
        MaskWindow.Unlock();
    }
}
