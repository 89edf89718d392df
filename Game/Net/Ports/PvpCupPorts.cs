// The PvP cup's record with its contestants, and the cup fight against one
// contestant. The cup record is [first, kind, second, [contestant, ...]].
using System;
using System.Collections.Generic;

public class PvpInfoPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.PvpInfoCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        bool ok = ReadInfo(message);
        if (callback != null) callback(ok);
    }

    // Every contestant is read before the cup record changes.
    public static bool ReadInfo(ErlKVMessage message)
    {
        ErlTerm status = ReplyValue(message);
        if (status == null || status.GetValueText() != ProtocolLiterals.SuccessStatus) return false;
        ErlArray cup = message.Get(ProtocolLiterals.PvpCupKey) as ErlArray;
        if (cup == null) return true;
        ErlTerm[] c = ReplyTerms.Tuple(cup, 4, "cup record");
        List<PvpOppInfo> contestants = new List<PvpOppInfo>();
        foreach (ErlTerm t in ReplyTerms.Elements(c[3], "cup contestants")) contestants.Add(LadderPlayerDetailPort.ReadRecord(t));
        PvpInfoManager.GetInstance().SetCupInfo(ReplyTerms.Int(c[0], "cup end"), c[1].GetValueText(), ReplyTerms.Int(c[2], "cup stage"), contestants.ToArray());
        return true;
    }
}

public class PvpFightPort : PortBase
{
    public const int Mode = 3;

    private Action callback;

    public void Access(int fightKind, string opponentId, int stage, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PvpFightCommand);
        m.Put(ProtocolLiterals.PvpModeKey, new ErlInt(Mode));
        m.Put(ProtocolLiterals.RankKindKey, new ErlInt(fightKind));
        m.Put(ProtocolLiterals.PvpStageKey, new ErlInt(stage));
        PvpCupInfo cup = PvpInfoManager.GetInstance().cupInfo;
        if (cup != null && cup.state == ProtocolLiterals.PvpKnockoutState) m.Put(ProtocolLiterals.PvpOpponentKey, new ErlString(opponentId ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm v = ReplyValue(message);
        string status = v == null ? "" : v.GetValueText();
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
            return;
        }
        callback = null;
        MessageWindow.Show(status);
    }
}
