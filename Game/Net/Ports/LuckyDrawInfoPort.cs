// The counters of a lucky-draw entry activity (notice kind 40) and its
// ranking: the notice's id goes out; the reply's two counters and the reply
// itself go to the caller, after the ranking is kept by the ranking
// manager. A refused request frees the screen and calls nothing back; a
// reply whose counters do not read fails like any bad reply and changes
// nothing.
using System;
using System.Collections.Generic;

public class LuckyDrawInfoPort : PortBase
{
    private Action<int, int, ErlKVMessage> callback;

    public void Request(int noticeId, Action<int, int, ErlKVMessage> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.LuckyDrawEntryInfoCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(noticeId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<int, int, ErlKVMessage> done = callback;
        callback = null;
        string status = ReplyStatus(message);
        if (status != ProtocolLiterals.SuccessStatus)
        {
            EngineLog.LogWarning("lucky draw entry info refused: " + status);
            MaskWindow.Unlock();
            return;
        }
        ErlTerm[] counts = ReplyTerms.Tuple(message.Get(ProtocolLiterals.ValueKey) as ErlTerm, 2, "lucky draw entry counters");
        int first = ReplyTerms.Int(counts[0], "first counter");
        int second = ReplyTerms.Int(counts[1], "second counter");
        List<RankTickerRecord> ranking = new List<RankTickerRecord>();
        ErlTerm rows = message.Get(ProtocolLiterals.EntryListKey) as ErlTerm;
        if (rows != null)
            foreach (ErlTerm row in ReplyTerms.Elements(rows, "lucky draw entry ranking"))
            {
                ErlTerm[] r = ReplyTerms.Tuple(row, 2, "lucky draw entry ranking row");
                ranking.Add(new RankTickerRecord { name = ReplyTerms.Text(r[0], "ranking name"), value1 = ReplyTerms.Int(r[1], "ranking value") });
            }
        List<RankTickerRecord> kept = RankManager.GetInstance().luckyEntryRows;
        kept.Clear();
        kept.AddRange(ranking);
        if (done != null) done(first, second, message);
    }
}
