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
        foreach (ErlTerm pair in ReplyTerms.Elements(ReplyValue(message), "storage refresh"))
        {
            ErlTerm[] kv = ReplyTerms.Tuple(pair, 2, "storage refresh pair");
            ErlAtom kind = kv[0] as ErlAtom;
            if (kind == null) throw new ReplyFormatException("storage refresh kind is no atom");
            StorageManager.GetInstance().InitStorage(kind.Value, kv[1]);
        }
    }
}
