// The records the mine replies fill: a mine with its working teams, a
// defending card, the log lines, the collect result and one fight of a
// fight report.
using System;
using System.Collections.Generic;

public class Mine
{
    public const string CompleteEvent = "MineCompleteEvent";

    public readonly string uid;
    public MineOccupant[] occupants = new MineOccupant[0];
    public int extraValue;
    public int output;
    public bool isComplete;
    public int rate;
    public int reward;
    public int startTime;
    public int duration;
    public int slotCount;
    // The number a mine push or the open reply last gave this mine.
    public int count;

    // The keys of a keyed mine list beside the id, by case number.
    private static Dictionary<string, int> keyCases;

    public Mine(string uid) { this.uid = uid; }

    // Sent whether or not the flag changed: a page that waits on it
    // redraws either way.
    public void SetComplete(bool flag)
    {
        isComplete = flag;
        MineManager.SendEvent(CompleteEvent, this);
    }

    public bool IsComplete() { return isComplete; }

    private static Dictionary<string, int> KeyCases()
    {
        if (keyCases == null)
            keyCases = new Dictionary<string, int>
            {
                { ProtocolLiterals.MineKeyStart, 0 }, { ProtocolLiterals.MineKeyDuration, 1 }, { ProtocolLiterals.MineKeySlots, 2 },
                { ProtocolLiterals.MineKeyExtra, 3 }, { ProtocolLiterals.MineKeyOccupants, 4 }, { ProtocolLiterals.MineKeyOutput, 5 },
            };
        return keyCases;
    }

    // A missing value is 0; one that is there must be a number of 32 bits.
    private static int IntOf(ErlTerm t) { return t == null ? 0 : ReplyTerms.Int(t, "mine value"); }

    // One [key, value] pair of a keyed mine list; unknown keys are let be.
    // False when the occupants' list was refused (the mine keeps what it had).
    public bool SetByKey(string key, ErlTerm value)
    {
        int c;
        if (key == null || !KeyCases().TryGetValue(key, out c)) return true;
        switch (c)
        {
            case 0: startTime = IntOf(value) - 1; break;
            case 1: duration = IntOf(value); break;
            case 2: slotCount = IntOf(value); break;
            case 3: extraValue = IntOf(value); break;
            case 4: return ParseOccupants(value);
            case 5: output = IntOf(value); break;
        }
        return true;
    }

    // Element index of a positional mine array (element 0, the uid, is not
    // passed): 2 the reward, shown as the output too, 3 the rate, 4 the
    // output.
    public void SetByIndex(int index, ErlTerm value)
    {
        switch (index)
        {
            case 2: reward = output = IntOf(value); break;
            case 3: rate = IntOf(value); break;
            case 4: output = IntOf(value); break;
        }
    }

    public const int OccupantValues = 9;

    // Every occupant array is checked before the list is replaced: one of
    // fewer than nine values refuses the whole list and the old one stays.
    public bool ParseOccupants(ErlTerm list)
    {
        if (!ReplyTerms.IsSequence(list) || list is ErlString)
        {
            Log.Warn("mine " + uid + ": occupants are no list");
            return false;
        }
        ErlTerm[] items = ReplyTerms.Elements(list, "mine occupants");
        MineOccupant[] made = new MineOccupant[items.Length];
        for (int i = 0; i < items.Length; i++)
        {
            ErlArray a = items[i] as ErlArray;
            ErlTerm[] e = a == null ? null : a.value;
            if (e == null || e.Length < OccupantValues)
            {
                Log.Warn("mine " + uid + ": an occupant of " + (e == null ? 0 : e.Length) + " values, " + OccupantValues + " needed; the occupants are kept");
                return false;
            }
            made[i] = new MineOccupant
            {
                playerUid = e[0].GetValueText(), name = e[3].GetValueText(), power = IntOf(e[2]), baseOutput = IntOf(e[4]),
                startTime = IntOf(e[5]) - 1, rate = IntOf(e[6]), headIndex = IntOf(e[7]), level = IntOf(e[8]),
                beaten = e.Length > OccupantValues ? IntOf(e[9]) : 0,
            };
        }
        occupants = made;
        return true;
    }

    public int GetEndTime() { return startTime + duration; }

    // The occupant's output up to now, stopping at the mine's end time. In
    // 64 bits and clamped: a high rate over a long work time passes 32 bits.
    private long OccupantOutput(MineOccupant o, int now)
    {
        long worked = Math.Min((long)GetEndTime(), now) - o.startTime;
        return o.baseOutput + worked * o.rate / 1000;
    }

    private static int Clamp(long v) { return (int)Math.Max(int.MinValue, Math.Min(int.MaxValue, v)); }

    public int ComputeOutput()
    {
        int now = GameUtil.GetServerTimeSeconds();
        long sum = 0;
        foreach (MineOccupant o in occupants) sum += OccupantOutput(o, now);
        output = Clamp(sum);
        return output;
    }

    public MineOccupant FindOwnOccupant()
    {
        string own = PlayerManager.GetInstance().player.uid ?? "";
        foreach (MineOccupant o in occupants)
            if (o.playerUid == own) return o;
        return null;
    }

    public int ComputeOwnOutput()
    {
        MineOccupant own = FindOwnOccupant();
        output = own == null ? 0 : Clamp(OccupantOutput(own, GameUtil.GetServerTimeSeconds()));
        return Math.Max(0, output);
    }

    public int TakeOwnRate()
    {
        MineOccupant own = FindOwnOccupant();
        rate = own == null ? 0 : own.rate;
        return rate;
    }

    public int SumRates()
    {
        long sum = 0;
        foreach (MineOccupant o in occupants) sum += o.rate;
        rate = Clamp(sum);
        return rate;
    }

    // Complete once every defender of the searched mine is beaten (and when
    // it has none).
    public void RefreshBeatenState()
    {
        Mine searched = MineManager.get_Instance().searchedMine;
        bool all = true;
        if (searched != null)
            foreach (MineOccupant o in searched.occupants)
                if (o.beaten == 0) all = false;
        SetComplete(all);
    }

    // The index of the first defender not yet beaten, -1 when none is left.
    public int FirstUnbeaten()
    {
        for (int i = 0; i < occupants.Length; i++)
            if (occupants[i].beaten == 0) return i;
        return -1;
    }
}

public class MineOccupant
{
    public string playerUid;
    public string name;
    public int beaten;
    public int power;
    public int baseOutput;
    public int rate;
    public int startTime;
    public int headIndex;
    public int level;
}

public class MineTeam
{
    public int cardSampleId;
    public int level;
    public int cardValue;

    public void SetByIndex(int index, ErlTerm value)
    {
        int v = value == null ? 0 : ReplyTerms.Int(value, "mine team value");
        switch (index)
        {
            case 0: cardSampleId = v; break;
            case 1: level = v; break;
            case 2: cardValue = v; break;
        }
    }
}

public class MineLog
{
    public string reportId;
    public string resultCode;
    public string opponent;
    public int time;
}

public class MineLogAndAward
{
    public readonly MineLog[] logs;
    public readonly int workSeconds;
    public readonly int totalOutput;
    public readonly int lostOutput;

    public MineLogAndAward(int workSeconds, int totalOutput, int lostOutput, MineLog[] logs)
    {
        this.workSeconds = workSeconds;
        this.totalOutput = totalOutput;
        this.lostOutput = lostOutput;
        this.logs = logs;
    }

    // What the player keeps; a raid may have taken more than was made.
    public int Kept() { return totalOutput - lostOutput; }
}

public class MineFightRecord
{
    public string replayId;
    public string resultCode;
    public string firstName;
    public string secondName;
    public int firstLevel;
    public int secondLevel;
    public int firstHeadIndex;
    public int secondHeadIndex;
}
