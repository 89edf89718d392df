// Refreshes stored item records by storage kind.
using System;
using System.Collections.Generic;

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

    // Every inventory is read before any is kept: one that cannot be read
    // refuses the whole refresh and leaves all of them as they were.
    public static void ReadItems(ErlKVMessage message)
    {
        List<KeyValuePair<string, Storage>> read = new List<KeyValuePair<string, Storage>>();
        foreach (ErlTerm pair in ReplyTerms.Elements(ReplyValue(message), "storage refresh"))
        {
            ErlTerm[] kv = ReplyTerms.Tuple(pair, 2, "storage refresh pair");
            ErlAtom kind = kv[0] as ErlAtom;
            if (kind == null) throw new ReplyFormatException("storage refresh kind is no atom");
            read.Add(new KeyValuePair<string, Storage>(kind.Value, StorageManager.ReadStorage(kind.Value, kv[1])));
        }
        foreach (KeyValuePair<string, Storage> s in read) StorageManager.GetInstance().Keep(s.Key, s.Value);
    }
}
