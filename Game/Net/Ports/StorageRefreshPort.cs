// Refreshes stored item records by storage kind.
using System;

public class StorageRefreshPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.StorageRefreshCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadItems(message);
        if (callback != null) callback();
    }

    public static void ReadItems(ErlKVMessage message)
    {
        foreach (ErlTerm pair in ((ErlArray)ReplyValue(message)).value)
        {
            ErlTerm[] kv = ((ErlArray)pair).value;
            StorageManager.GetInstance().ApplyItems(((ErlAtom)kv[0]).value, kv[1] as ErlArray);
        }
    }
}
