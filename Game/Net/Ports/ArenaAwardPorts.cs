// The arena tournament's award lists and the requests that take an award,
// the bet on a bracket match, the money ranking and the replays of a match.
using System;
using System.Collections.Generic;

// Arena requests carry their numbers as decimal texts.
public static class ArenaRequests
{
    public static void PutNumber(ErlKVMessage m, string key, int value) { m.Put(key, new ErlString(value.ToString())); }

    public static ErlKVMessage Pair(string command, string firstKey, int first, int second)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        PutNumber(m, firstKey, first);
        PutNumber(m, ProtocolLiterals.ValueKey, second);
        return m;
    }
}

// Asks for a list of the arena's awards; the subclass builds the list from
// the reply and calls back.
public abstract class ArenaAwardListPort : PortBase
{
    protected Action<List<ArenaAwardInfo>> listCallback;

    protected abstract string Command { get; }

    protected void Request(Action<List<ArenaAwardInfo>> callback)
    {
        listCallback = callback;
        Send(new ErlKVMessage(Command));
    }

    protected void Answer(List<ArenaAwardInfo> list)
    {
        if (listCallback != null) listCallback(list);
    }
}

public class ArenaFinalAwardPort : ArenaAwardListPort
{
    private Action<List<ArenaAwardInfo>, bool> callback;

    protected override string Command { get { return ProtocolLiterals.ArenaFinalAwardCommand; } }

    public void Access(Action<List<ArenaAwardInfo>, bool> callback)
    {
        this.callback = callback;
        Request(null);
    }

    // The final's awards run from the table's last row to its first.
    public override void ReadReply(ErlKVMessage message)
    {
        List<ArenaAwardInfo> list = new List<ArenaAwardInfo>();
        List<ArenaAwardSample> rows = ArenaAwardSampleManager.GetInstance().GetSamplesOfKind(1);
        for (int i = rows.Count - 1; i >= 0; i--) list.Add(new ArenaAwardInfo { sample = rows[i] });
        ErlTerm value = ReplyValue(message);
        bool flag = ArenaReplies.StatusText(value) == ProtocolLiterals.SharedFlagLiteral;
        if (callback != null) callback(list, flag);
    }
}

public class ArenaTallyAwardPort : ArenaAwardListPort
{
    protected override string Command { get { return ProtocolLiterals.ArenaTallyAwardCommand; } }

    public void Access(Action<List<ArenaAwardInfo>> callback) { Request(callback); }

    // A tuple of (tally key, tally) pairs; a row whose key has no pair keeps
    // tally 0, and of a repeated key the first pair counts.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        int[] pairs = value != null ? ReplyTerms.Ints(value, "arena tallies") : new int[0];
        Answer(ArenaManager.BuildKeyedAwards(pairs));
    }
}

public class ArenaScoreAwardPort : ArenaAwardListPort
{
    protected override string Command { get { return ProtocolLiterals.ArenaScoreAwardCommand; } }

    public void Access(Action<List<ArenaAwardInfo>> callback) { Request(callback); }

    // [score, taken ids]; anything else is score 0 with nothing taken.
    public override void ReadReply(ErlKVMessage message)
    {
        int score = 0;
        int[] taken = new int[0];
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value != null)
        {
            ErlTerm[] e = ReplyTerms.Tuple(value, 2, "arena score awards");
            score = ReplyTerms.Int(e[0], "arena award score");
            taken = ReplyTerms.Ints(e[1], "arena taken awards");
        }
        Answer(ArenaManager.GetInstance().BuildRankAwards(score, taken));
    }
}

// A request answered by a status: the callback hears whether it is the
// success text, and false when the reply has no value.
public abstract class ArenaStatusPort : PortBase
{
    private Action<bool> callback;

    protected void Request(ErlKVMessage message, Action<bool> callback)
    {
        this.callback = callback;
        Send(message);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (callback != null) callback(ArenaReplies.IsSuccess(ReplyValue(message)));
    }
}

public class ArenaFinalAwardTakePort : ArenaStatusPort
{
    public void Access(Action<bool> callback) { Request(new ErlKVMessage(ProtocolLiterals.ArenaFinalAwardTakeCommand), callback); }
}

public class ArenaTallyAwardTakePort : ArenaStatusPort
{
    public void Access(int tallyKey, Action<bool> callback)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArenaTallyAwardTakeCommand);
        ArenaRequests.PutNumber(m, ProtocolLiterals.ArenaKey, tallyKey);
        Request(m, callback);
    }
}

public class ArenaScoreAwardTakePort : ArenaStatusPort
{
    public void Access(int awardId, Action<bool> callback)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArenaScoreAwardTakeCommand);
        ArenaRequests.PutNumber(m, ProtocolLiterals.IdKey, awardId);
        Request(m, callback);
    }
}

public class ArenaGuessBetPort : ArenaStatusPort
{
    public void Access(int match, int value, string bet, Action<bool> callback)
    {
        ErlKVMessage m = ArenaRequests.Pair(ProtocolLiterals.ArenaGuessBetCommand, ProtocolLiterals.ArenaKey, match, value);
        m.Put(ProtocolLiterals.ArenaBetKey, new ErlString(bet));
        Request(m, callback);
    }
}

// The two fighters of a match; a side that is no tuple stays empty, and a
// reply that is no tuple calls nothing.
public class ArenaGuessUsersPort : PortBase
{
    private Action<ArenaGuessUser[]> callback;

    public void Access(int match, int value, Action<ArenaGuessUser[]> callback)
    {
        this.callback = callback;
        Send(ArenaRequests.Pair(ProtocolLiterals.ArenaGuessUsersCommand, ProtocolLiterals.ArenaKey, match, value));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value == null) return;
        ArenaGuessUser[] users = ArenaManager.ReadGuess(value);
        if (callback != null) callback(users);
    }
}

public class ArenaRankMoneyPort : PortBase
{
    private Action<List<RankItemMoney>> callback;

    public void Access(int ranking, int value, Action<List<RankItemMoney>> callback)
    {
        this.callback = callback;
        Send(ArenaRequests.Pair(ProtocolLiterals.ArenaRankMoneyCommand, ProtocolLiterals.RankingKey, ranking, value));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value == null) return;
        List<RankItemMoney> rows = new List<RankItemMoney>();
        foreach (ErlTerm t in ReplyTerms.Elements(value, "money ranking")) rows.Add(ReadRow(t));
        if (callback != null) callback(rows);
    }

    // [text, name, badge, amount]: the badge goes to value2 and the amount to
    // value1; a row with a badge number shows the number before the name.
    private static RankItemMoney ReadRow(ErlTerm t)
    {
        ErlTerm[] e = ReplyTerms.Tuple(t, 4, "ranking row");
        RankItemMoney row = new RankItemMoney
        {
            id = ReplyTerms.Text(e[0], "ranking row text"),
            name = ReplyTerms.Text(e[1], "ranking row name"),
            value2 = ReplyTerms.Int(e[2], "ranking row badge"),
            value1 = ReplyTerms.Int(e[3], "ranking row amount"),
        };
        if (row.value2 > 0)
            row.name = ProtocolLiterals.RankBadgePrefix + row.value2 + ProtocolLiterals.RankBadgeSuffix + row.name;
        return row;
    }
}

// Plays a replay; the reply is not read and the callback always runs.
public class ArenaReplayPlayPort : PortBase
{
    private Action callback;

    public void Access(int match, int first, int second, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArenaReplayPlayCommand);
        m.Put(ProtocolLiterals.ArenaKey, new ErlString(match.ToString()));
        m.Put(ProtocolLiterals.ArenaReplayFirstKey, new ErlString(first.ToString()));
        m.Put(ProtocolLiterals.ArenaReplaySecondKey, new ErlString(second.ToString()));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (callback != null) callback();
    }
}

public class ArenaReplayInfoPort : PortBase
{
    private Action<ArenaReplayInfo> callback;

    public void Access(int match, int value, Action<ArenaReplayInfo> callback)
    {
        this.callback = callback;
        Send(ArenaRequests.Pair(ProtocolLiterals.ArenaReplayInfoCommand, ProtocolLiterals.ArenaKey, match, value));
    }

    // [number A, number B, side A, side B, lines]; the lines may come as a
    // list or a tuple.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value == null) return;
        ErlTerm[] e = ReplyTerms.Tuple(value, 5, "replay");
        ArenaReplayInfo info = new ArenaReplayInfo
        {
            sideA = Side(e[2], ReplyTerms.Int(e[0], "replay number A")),
            sideB = Side(e[3], ReplyTerms.Int(e[1], "replay number B")),
        };
        foreach (ErlTerm line in ReplyTerms.Elements(e[4], "replay lines")) info.replayIds.Add(ReplyTerms.Text(line, "replay line"));
        // The fights' winners follow the lines when the server names them.
        if (e.Length > 5)
            foreach (ErlTerm w in ReplyTerms.Elements(e[5], "replay winners")) info.roundWinners.Add(ReplyTerms.Text(w, "replay winner"));
        if (callback != null) callback(info);
    }

    private static ArenaReplaySide Side(ErlTerm t, int number)
    {
        ErlTerm[] s = ReplyTerms.Tuple(t, 4, "replay side");
        return new ArenaReplaySide
        {
            wins = number,
            uid = ArenaReplies.Text(s, 0, "replay side"),
            name = ArenaReplies.Text(s, 1, "replay side"),
            level = ArenaReplies.Int(s, 2, "replay side"),
            isWinner = ArenaReplies.Bool(s, 3, "replay side"),
            model = s.Length > 4 ? ArenaReplies.Int(s, 4, "replay side") : -1,
        };
    }
}
