// The entries of the entry-listed activity kind as the server last sent
// them: one {id, value, state} tuple each.
using System;
using System.Collections.Generic;

public class NoticeEntryManager
{
    public List<int[]> entries = new List<int[]>();

    public static NoticeEntryManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("NoticeEntryManager") as NoticeEntryManager;
    }

    // The list under the common reply key replaces the entries once every
    // tuple of it has read; then the callback runs.
    public void ReadEntries(ErlKVMessage message, Action callback)
    {
        List<int[]> read = new List<int[]>();
        ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        if (ReplyTerms.IsSequence(value))
            foreach (ErlTerm t in ReplyTerms.Elements(value, "notice entries"))
            {
                ErlTerm[] e = ReplyTerms.Tuple(t, 3, "notice entry");
                read.Add(new[] { ReplyTerms.Int(e[0], "notice entry"), ReplyTerms.Int(e[1], "notice entry"), ReplyTerms.Int(e[2], "notice entry") });
            }
        entries = read;
        if (callback != null) callback();
    }
}
