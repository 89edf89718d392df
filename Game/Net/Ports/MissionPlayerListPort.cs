// The other players the mission map shows. Each player is added once.
using System;
using System.Collections.Generic;

public class MissionPlayerListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionPlayerListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] list = ReplyTerms.Elements(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "mission players");
        List<MissionPlayerRecord> read = new List<MissionPlayerRecord>();
        for (int i = list.Length - 1; i >= 0; i--) read.Add(ReadRecord(list[i]));
        MissionPlayerManager manager = MissionPlayerManager.GetInstance();
        manager.Clear();
        foreach (MissionPlayerRecord r in read) manager.Add(r);
        if (manager.records != null && manager.records.Count > 0 && callback != null) callback();
    }

    public static MissionPlayerRecord ReadRecord(ErlTerm term)
    {
        ErlTerm[] e = ReplyTerms.Tuple(term, 7, "mission player");
        MissionPlayerRecord r = new MissionPlayerRecord
        {
            playerId = ReplyTerms.Text(e[0], "player id"),
            name = ReplyTerms.Text(e[1], "player name"),
            value2 = ReplyTerms.Int(e[2], "player value"),
            vipLevel = ReplyTerms.Int(e[3], "player vip"),
            modelVariant = ReplyTerms.Int(e[4], "player model"),
            modelKind = ReplyTerms.Text(e[5], "player model kind"),
        };
        foreach (ErlTerm pair in ReplyTerms.Elements(e[6], "player ladder pairs"))
        {
            ErlTerm[] kv = ReplyTerms.Tuple(pair, 2, "player ladder pair");
            string key = ReplyTerms.Text(kv[0], "ladder key");
            if (key == ProtocolLiterals.LadderPairKeyA) r.ladderValueA = ReplyTerms.Int(kv[1], "ladder value");
            else if (key == ProtocolLiterals.LadderPairKeyB) r.ladderValueB = ReplyTerms.Int(kv[1], "ladder value");
        }
        return r;
    }
}
