// The PvP cup: its record with the opponents, a fight against one of them and
// the pair of numbers the cup keeps.
using System;

public class PvpInfoPort : PortBase
{
    public const int SweepModeWatchingCup = 1;
    public const int AdvancedField = LadderPlayerDetailPort.RecordLength;

    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.PvpInfoCommand));
    }

    // Success with {first, kind, second, opponents} under the list key sets
    // the cup record; success without it changes nothing. Every other status
    // is false. A player of the cup may carry a twelfth element after his
    // record, 1 when he won his last match; a record without it has not.
    public static bool ReadInfo(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            ErlArray cup = ReplyTerms.Optional(message, ProtocolLiterals.ListKey) as ErlArray;
            if (cup == null) return true;
            ErlTerm[] e = ReplyTerms.Tuple(cup, 4, "pvp cup");
            int first = ReplyTerms.Int(e[0], "pvp cup"), second = ReplyTerms.Int(e[2], "pvp cup");
            string kind = ReplyTerms.Text(e[1], "pvp cup kind");
            ErlTerm[] list = ReplyTerms.Elements(e[3], "pvp cup opponents");
            PvpOppInfo[] opponents = new PvpOppInfo[list.Length];
            for (int i = 0; i < list.Length; i++)
            {
                opponents[i] = LadderPlayerDetailPort.ReadRecord(list[i]);
                ErlTerm[] fields = ReplyTerms.Elements(list[i], "pvp cup player");
                if (fields.Length > AdvancedField) opponents[i].advanced = ReplyTerms.Int(fields[AdvancedField], "pvp cup player advanced");
            }
            PvpInfoManager.GetInstance().SetCupInfo(first, kind, second, opponents);
            return true;
        }
        if (status == ProtocolLiterals.PvpClosedStatus && SweepManager.windowMode == SweepModeWatchingCup)
            SweepManager.GetInstance().cupClosedFlag = 1;
        return false;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        bool ok = ReadInfo(message);
        if (callback != null) callback(ok);
    }
}

public class PvpFightPort : PortBase
{
    public const int FightMode = 3;

    private Action callback;

    // The opponent travels only in the special cup.
    public void Access(int fightKind, string opponentId, int stage, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.PvpFightCommand);
        m.Put(ProtocolLiterals.PvpModeKey, new ErlInt(FightMode));
        m.Put(ProtocolLiterals.KindKey, new ErlInt(fightKind));
        m.Put(ProtocolLiterals.PvpStageKey, new ErlInt(stage));
        PvpCupInfo cup = PvpInfoManager.GetInstance().GetCupInfo();
        if (cup != null && cup.state == ProtocolLiterals.PvpSpecialKind)
            m.Put(ProtocolLiterals.LadderOpponentKey, new ErlString(opponentId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyStatus(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
            return;
        }
        callback = null;
        TextTableManager texts = TextTableManager.GetInstance();
        if (status == ProtocolLiterals.PvpStatusA)
        {
            PvpInfoManager.GetInstance().Clear();
            MessageWindow.Show(texts.GetText(ProtocolLiterals.PvpLineATextId));
        }
        else if (status == ProtocolLiterals.PvpStatusB) MessageWindow.Show(texts.GetText(ProtocolLiterals.PvpLineBTextId));
        else MessageWindow.Show(status);
    }
}

public class PvpResultPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.PvpResultCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] e = ReplyTerms.Tuple(ReplyValue(message), 2, "pvp result");
        PvpInfoManager.GetInstance().SetCupCounter(ReplyTerms.Int(e[0], "pvp result"), ReplyTerms.Int(e[1], "pvp result"));
        if (callback != null) callback();
    }
}
