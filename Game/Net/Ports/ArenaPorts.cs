// The arena tournament: its state machine, the knockout bracket and the
// audition with its opponents, all written into the arena manager.
using System;
using System.Collections.Generic;

// Positional reads of arena replies; a missing position or a flag that is
// not true or false ends the reader.
public static class ArenaReplies
{
    public static ErlTerm At(ErlTerm[] e, int i, string what)
    {
        if (i >= e.Length) throw new ReplyFormatException(what + " has " + e.Length + " elements, needs " + (i + 1));
        return e[i];
    }

    public static int Int(ErlTerm[] e, int i, string what) { return ReplyTerms.Int(At(e, i, what), what + "[" + i + "]"); }

    public static string Text(ErlTerm[] e, int i, string what) { return ReplyTerms.Text(At(e, i, what), what + "[" + i + "]"); }

    public static bool Bool(ErlTerm[] e, int i, string what)
    {
        string t = Text(e, i, what).Trim();
        if (string.Equals(t, "true", StringComparison.OrdinalIgnoreCase)) return true;
        if (string.Equals(t, "false", StringComparison.OrdinalIgnoreCase)) return false;
        throw new ReplyFormatException(what + "[" + i + "] is no flag: " + t);
    }

    public static bool IsSuccess(ErlTerm value)
    {
        return StatusText(value) == ProtocolLiterals.SuccessStatus;
    }

    // The text of a status reply; none for a container, whose text is no
    // status.
    public static string StatusText(ErlTerm value)
    {
        return value != null && ReplyTerms.IsScalar(value) ? value.GetValueText() : null;
    }
}

public class ArenaStatePort : PortBase
{
    // Each request's caller by the request's serial: the hall's tile asks
    // for the state as it shows, and a tap on it while that reply is still
    // on its way asks again; each reply answers its own caller once.
    private readonly Dictionary<int, Action<int, int>> callers = new Dictionary<int, Action<int, int>>();

    public static bool IsStale()
    {
        return ArenaManager.GetInstance().stateEndTime < GameUtil.GetServerTimeSeconds();
    }

    public void Access(Action<int, int> callback)
    {
        if (!IsStale())
        {
            ArenaManager arena = ArenaManager.GetInstance();
            if (callback != null) callback(arena.state, arena.stateEndTime);
            return;
        }
        ErlKVMessage request = new ErlKVMessage(ProtocolLiterals.ArenaStateCommand);
        Send(request);
        int serial = request.GetSerial();
        if (serial != 0) callers[serial] = callback;
    }

    // [state, end time] into the manager; none when the value is no tuple.
    public static int[] ReadState(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value == null) return null;
        ErlTerm[] e = value.value ?? new ErlTerm[0];
        int state = ArenaReplies.Int(e, 0, "arena state"), end = ArenaReplies.Int(e, 1, "arena state");
        ArenaManager arena = ArenaManager.GetInstance();
        arena.state = state;
        arena.stateEndTime = end;
        return new[] { state, end };
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<int, int> callback;
        int serial = message == null ? 0 : message.GetSerial();
        if (callers.TryGetValue(serial, out callback)) callers.Remove(serial);
        int[] pair = ReadState(message);
        if (pair == null) throw new ReplyFormatException("arena state is not a tuple");
        if (callback != null) callback(pair[0], pair[1]);
    }
}

public class ArenaBracketPort : PortBase
{
    public const int FirstBracketState = 2;
    public const int LastBracketState = 8;
    public const int TimerOffset = 60;

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ArenaBracketCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ArenaManager arena = ArenaManager.GetInstance();
        ErlArray value = ReplyValue(message) as ErlArray;
        if (value == null)
        {
            arena.bracket = null;
            arena.state = -1;
        }
        else
        {
            ErlTerm[] e = value.value ?? new ErlTerm[0];
            int state = ArenaReplies.Int(e, 0, "bracket"), end = ArenaReplies.Int(e, 1, "bracket");
            int third = ArenaReplies.Int(e, 2, "bracket"), timer = ArenaReplies.Int(e, 3, "bracket") + TimerOffset;
            List<ArenaBracketEntry> bracket = null;
            if (state >= FirstBracketState && state <= LastBracketState)
                bracket = ReadBracket(ArenaReplies.At(e, 4, "bracket"));
            // Only a reply read whole reaches the manager.
            arena.ownFighter = null;
            arena.state = state;
            arena.stateEndTime = end;
            arena.bracketValue = third;
            arena.bracketTimer = timer;
            arena.bracketTimerShown = timer < TimerOffset ? timer : 0;
            arena.bracket = bracket;
        }
        if (callback != null)
        {
            Action c = callback;
            callback = null;
            c();
        }
    }

    // Exactly the 127 slots of the knockout tree; a shorter list is refused.
    private static List<ArenaBracketEntry> ReadBracket(ErlTerm list)
    {
        ErlTerm[] entries = ReplyTerms.Elements(list, "bracket entries");
        if (entries.Length < ArenaManager.BracketSize)
            throw new ReplyFormatException("bracket has " + entries.Length + " entries, needs " + ArenaManager.BracketSize);
        List<ArenaBracketEntry> bracket = new List<ArenaBracketEntry>(ArenaManager.BracketSize);
        for (int i = 0; i < ArenaManager.BracketSize; i++)
        {
            ErlTerm[] t = ReplyTerms.Elements(entries[i], "bracket entry");
            const string what = "bracket entry";
            ArenaBracketEntry b = new ArenaBracketEntry { slot = ArenaReplies.Int(t, 0, what) };
            if (t.Length <= 2)
            {
                string label = ArenaReplies.Text(t, 1, what);
                if (label != ProtocolLiterals.ArenaEmptySlot) b.label = label;
            }
            else
            {
                b.value1 = ArenaReplies.Int(t, 1, what);
                b.value2 = ArenaReplies.Int(t, 2, what);
                b.name = ArenaReplies.Text(t, 3, what);
                b.secondText = ArenaReplies.Text(t, 4, what);
                b.value3 = ArenaReplies.Int(t, 5, what);
                b.value4 = ArenaReplies.Int(t, 6, what);
                b.flag1 = ArenaReplies.Bool(t, 7, what);
                b.value5 = ArenaReplies.Int(t, 8, what);
                b.flag2 = ArenaReplies.Bool(t, 9, what);
                if (t.Length > 10) b.guessAwardId = ArenaReplies.Int(t, 10, what);
            }
            bracket.Add(b);
        }
        return bracket;
    }
}

// The audition reply shared by the info, refresh and reload ports; the info
// port names its fillers and zeroes numbers whose sub-tuple is missing.
public abstract class ArenaAuditionReader : PortBase
{
    protected abstract bool IsInfo { get; }

    // False when the value is a status text rather than the audition.
    protected bool ReadAudition(ErlTerm value)
    {
        ErlArray tuple = value as ErlArray;
        if (tuple == null) return false;
        const string what = "audition";
        ErlTerm[] e = tuple.value ?? new ErlTerm[0];
        ArenaManager arena = ArenaManager.GetInstance();
        ArenaFighterInfo own = new ArenaFighterInfo
        {
            name = ArenaReplies.Text(e, 0, what),
            secondText = ArenaReplies.Text(e, 1, what),
            value2 = ArenaReplies.Int(e, 2, what),
            value1 = ArenaReplies.Int(e, 3, what),
            value5 = ArenaReplies.Int(e, 4, what),
            value3 = ArenaReplies.Int(e, 5, what),
        };
        int v1 = ArenaReplies.Int(e, 6, what);
        own.value4 = ArenaReplies.Int(e, 7, what);
        int v2 = ArenaReplies.Int(e, 8, what);
        int[] p9 = SubInts(ArenaReplies.At(e, 9, what), 2);
        int[] p10 = SubInts(ArenaReplies.At(e, 10, what), 2);
        int[] p11 = SubInts(ArenaReplies.At(e, 11, what), 3);
        ErlArray list = ArenaReplies.At(e, 12, what) as ErlArray;
        List<ArenaFighterInfo> opponents = null;
        int v10 = 0;
        if (list != null)
        {
            opponents = ReadOpponents(list.value ?? new ErlTerm[0]);
            v10 = ArenaReplies.Int(e, 13, what);
        }
        arena.auditionValue1 = v1;
        arena.auditionValue2 = v2;
        if (p9 != null) { arena.auditionValue3 = p9[0]; arena.auditionValue4 = p9[1]; }
        if (p10 != null) { arena.auditionValue5 = p10[0]; arena.auditionValue6 = p10[1]; }
        if (p11 != null) { arena.auditionValue7 = p11[0]; arena.auditionValue8 = p11[1]; arena.auditionValue9 = p11[2]; }
        if (opponents != null)
        {
            arena.SetOpponents(opponents);
            arena.ownFighter = own;
            arena.auditionValue10 = v10;
        }
        return true;
    }

    // The ints of a sub-tuple; for the info port a missing or short one reads
    // as zeros, for the others it leaves the members alone (none).
    private int[] SubInts(ErlTerm t, int n)
    {
        ErlArray a = t as ErlArray;
        ErlTerm[] e = a == null ? null : a.value ?? new ErlTerm[0];
        if (e == null || e.Length < n) return IsInfo ? new int[n] : null;
        int[] ints = new int[n];
        for (int i = 0; i < n; i++) ints[i] = ReplyTerms.Int(e[i], "audition numbers");
        return ints;
    }

    private List<ArenaFighterInfo> ReadOpponents(ErlTerm[] elements)
    {
        const string what = "opponent";
        List<ArenaFighterInfo> list = new List<ArenaFighterInfo>();
        for (int i = 0; i < elements.Length; i++)
        {
            ErlTerm[] o = ReplyTerms.Elements(elements[i], what);
            ArenaFighterInfo f;
            if (ArenaReplies.Text(o, 0, what) == ProtocolLiterals.ArenaFillerMarker)
            {
                bool flag = ArenaReplies.Int(o, 1, what) == 1;
                f = ArenaManager.MakeFiller(i + 1);
                f.flag = flag;
                if (IsInfo) f.name = ProtocolLiterals.ArenaFillerNamePrefix + i;
            }
            else
            {
                f = new ArenaFighterInfo
                {
                    slot = i + 1,
                    name = ArenaReplies.Text(o, 0, what),
                    secondText = ArenaReplies.Text(o, 1, what),
                    value2 = ArenaReplies.Int(o, 2, what),
                    value6 = ArenaReplies.Int(o, 3, what),
                    value7 = ArenaReplies.Int(o, 4, what),
                    flag = ArenaReplies.Int(o, 5, what) == 1,
                };
                // The levels follow the beaten flag; a reply without them
                // leaves both at 0.
                if (o.Length > 6) f.level = ArenaReplies.Int(o, 6, what);
                if (o.Length > 7) f.vipLevel = ArenaReplies.Int(o, 7, what);
            }
            list.Add(f);
        }
        return list;
    }
}

public class ArenaAuditionInfoPort : ArenaAuditionReader
{
    private Action callback;

    protected override bool IsInfo { get { return true; } }

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ArenaAuditionInfoCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value == null) return;
        if (ReadAudition(value))
        {
            if (callback != null) callback();
            return;
        }
        callback = null;
        MessageWindow.Show(MessageWindow.StatusWords(value.GetValueText()));
    }
}

public class ArenaAuditionRefreshPort : ArenaAuditionReader
{
    private Action<string> callback;

    protected override bool IsInfo { get { return false; } }

    protected virtual string Command { get { return ProtocolLiterals.ArenaAuditionRefreshCommand; } }

    public void Access(Action<string> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(Command));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value == null) return;
        string failure = ReadAudition(value) ? null : value.GetValueText();
        if (callback != null) callback(failure);
    }
}

public class ArenaAuditionReloadPort : ArenaAuditionRefreshPort
{
    protected override string Command { get { return ProtocolLiterals.ArenaAuditionReloadCommand; } }
}

// A draw before the free wait is over, paid in gems.
public class ArenaPaidRefreshPort : ArenaAuditionRefreshPort
{
    protected override string Command { get { return ProtocolLiterals.ArenaAuditionPaidRefreshCommand; } }
}

// The three yes-or-no ports of the audition differ in their request and in
// what a reply without a value gives.
public class ArenaAuditionCheckPort : PortBase
{
    protected Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ArenaAuditionCheckCommand));
    }

    protected virtual bool AnswersMissingValue { get { return true; } }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value == null && !AnswersMissingValue) return;
        if (callback != null) callback(ArenaReplies.IsSuccess(value));
    }
}

public class ArenaAuditionConfirmPort : ArenaAuditionCheckPort
{
    protected override bool AnswersMissingValue { get { return false; } }

    public void Access(int value, Action<bool> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArenaAuditionConfirmCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlString(value.ToString()));
        Send(m);
    }
}

// More of the day's challenges, the count sent as text; the status comes
// back as a success flag.
public class ArenaBuyTimesPort : ArenaAuditionCheckPort
{
    public void Access(int count, Action<bool> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArenaBuyTimesCommand);
        m.Put(ProtocolLiterals.ValueKey, new ErlString(count.ToString(System.Globalization.CultureInfo.InvariantCulture)));
        Send(m);
    }
}

// The running cooldown cleared for gems.
public class ArenaCooldownPort : ArenaAuditionCheckPort
{
    public new void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ArenaClearCooldownCommand));
    }
}

public class ArenaAuditionPickPort : ArenaAuditionCheckPort
{
    public void Access(int value, Action<bool> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArenaAuditionPickCommand);
        m.Put(ProtocolLiterals.ValueKey, new ErlString(value.ToString()));
        Send(m);
    }
}
