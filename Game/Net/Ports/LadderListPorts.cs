// The ladder's lists as their screens show them: the top three with the
// nine opponents of the challenge screen, the ladder ranking and the
// player's ladder battles. Each
// reply is read whole before anything changes; one that does not read is
// logged, the caller hears nothing and the screen is freed.
using System;
using System.Collections.Generic;

public class LadderListPort : PortBase
{
    public const int TopFields = 7;
    public const int OpponentFields = 10;

    private Action<List<LadderEntryRecord>, List<LadderEntryRecord>> callback;

    public void Access(Action<List<LadderEntryRecord>, List<LadderEntryRecord>> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LadderListCommand));
    }

    // {rank, mine (0 or 1), name, level, VIP level, head path, value}, and
    // for an opponent also row, column (1 to 3) and beaten (0 or 1).
    // A text that may be empty, which the peer sends as the empty list.
    public static string Text(ErlTerm t, string what) { return t is ErlNil ? "" : ReplyTerms.Text(t, what); }

    // A reply that is a list of records, read whole before the caller hears
    // of it; one record that does not read refuses the list, is logged and
    // frees the screen.
    public static void AnswerList<T>(ErlTerm value, string what, Func<ErlTerm, T> read, Action<List<T>> done)
    {
        List<T> records = new List<T>();
        try
        {
            foreach (ErlTerm t in ReplyTerms.Elements(value, what)) records.Add(read(t));
        }
        catch (ReplyFormatException e)
        {
            EngineLog.LogError(what + " unreadable: " + e.Message);
            MaskWindow.Unlock();
            return;
        }
        if (done != null) done(records);
    }

    public static LadderEntryRecord ReadEntry(ErlTerm term, bool opponent)
    {
        string what = opponent ? "ladder opponent" : "ladder top entry";
        ErlTerm[] e = ReplyTerms.Tuple(term, opponent ? OpponentFields : TopFields, what);
        LadderEntryRecord r = new LadderEntryRecord();
        r.rank = ReplyTerms.Int(e[0], what);
        r.isPlayer = ReplyTerms.Int(e[1], what) != 0;
        r.name = LadderListPort.Text(e[2], what);
        r.level = ReplyTerms.Int(e[3], what);
        r.vipLevel = ReplyTerms.Int(e[4], what);
        r.headPath = LadderListPort.Text(e[5], what);
        r.value = ReplyTerms.Int(e[6], what);
        if (!opponent) return r;
        r.row = ReplyTerms.Int(e[7], what);
        r.column = ReplyTerms.Int(e[8], what);
        if (r.row < 1 || r.row > 3 || r.column < 1 || r.column > 3)
            throw new ReplyFormatException(what + " stands at row " + r.row + ", column " + r.column + " outside the 3 x 3 grid");
        r.beaten = ReplyTerms.Int(e[9], what) != 0;
        return r;
    }

    public static List<LadderEntryRecord> ReadEntries(ErlTerm list, bool opponent)
    {
        List<LadderEntryRecord> entries = new List<LadderEntryRecord>();
        foreach (ErlTerm t in ReplyTerms.Elements(list, opponent ? "ladder opponents" : "ladder top entries")) entries.Add(ReadEntry(t, opponent));
        return entries;
    }

    // {top entries, opponents}.
    public override void ReadReply(ErlKVMessage message)
    {
        Action<List<LadderEntryRecord>, List<LadderEntryRecord>> done = callback;
        callback = null;
        List<LadderEntryRecord> top, opponents;
        try
        {
            ErlTerm[] e = ReplyTerms.Tuple(ReplyValue(message), 2, "ladder lists");
            top = ReadEntries(e[0], false);
            opponents = ReadEntries(e[1], true);
        }
        catch (ReplyFormatException e)
        {
            EngineLog.LogError("ladder lists unreadable: " + e.Message);
            MaskWindow.Unlock();
            return;
        }
        if (done != null) done(top, opponents);
    }
}

public class LadderRankPort : PortBase
{
    public const int RecordFields = 9;

    private Action<List<LadderRankRecord>> callback;

    public void Access(Action<List<LadderRankRecord>> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LadderRankCommand));
    }

    // {name, second text, value A, value B, rank, head index, VIP level,
    // experience (text), title id}.
    public static LadderRankRecord ReadRecord(ErlTerm term)
    {
        const string what = "ladder ranking record";
        ErlTerm[] e = ReplyTerms.Tuple(term, RecordFields, what);
        LadderRankRecord r = new LadderRankRecord();
        r.name = LadderListPort.Text(e[0], what);
        r.secondText = LadderListPort.Text(e[1], what);
        r.valueA = ReplyTerms.Int(e[2], what);
        r.valueB = ReplyTerms.Int(e[3], what);
        r.rank = ReplyTerms.Int(e[4], what);
        r.headIndex = ReplyTerms.Int(e[5], what);
        r.vipLevel = ReplyTerms.Int(e[6], what);
        r.exp = ReplyTerms.Long(e[7], what);
        r.titleId = ReplyTerms.Int(e[8], what);
        if (r.rank < 1) throw new ReplyFormatException(what + " has rank " + r.rank);
        return r;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<List<LadderRankRecord>> done = callback;
        callback = null;
        LadderListPort.AnswerList(ReplyValue(message), "ladder ranking", ReadRecord, done);
    }
}

public class LadderRecordPort : PortBase
{
    public const int RecordFields = 6;

    private Action<List<LadderBattleRecord>> callback;

    public void Access(Action<List<LadderBattleRecord>> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LadderRecordCommand));
    }

    // {record id, time in seconds (text), won (0 or 1), value, the
    // opponent's VIP level, the opponent's name}.
    public static LadderBattleRecord ReadRecord(ErlTerm term)
    {
        const string what = "ladder battle record";
        ErlTerm[] e = ReplyTerms.Tuple(term, RecordFields, what);
        LadderBattleRecord r = new LadderBattleRecord();
        r.id = ReplyTerms.Int(e[0], what);
        r.time = ReplyTerms.Long(e[1], what);
        r.won = ReplyTerms.Int(e[2], what) != 0;
        r.value = ReplyTerms.Int(e[3], what);
        r.vipLevel = ReplyTerms.Int(e[4], what);
        r.name = LadderListPort.Text(e[5], what);
        if (r.time < 0) throw new ReplyFormatException(what + " has time " + r.time);
        return r;
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<List<LadderBattleRecord>> done = callback;
        callback = null;
        LadderListPort.AnswerList(ReplyValue(message), "ladder battle records", ReadRecord, done);
    }
}
