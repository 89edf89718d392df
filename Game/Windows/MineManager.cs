// The player's mines as the pushes report them: records found or made by id,
// the current one, its team state and the flag of new fight logs.
using System;
using System.Collections.Generic;

public class Mine
{
    public readonly string id;
    public readonly int kind;
    public readonly Dictionary<string, ErlTerm> fields = new Dictionary<string, ErlTerm>();
    public readonly Dictionary<int, ErlTerm> positions = new Dictionary<int, ErlTerm>();
    public int count;

    public Mine(string id, int kind)
    {
        this.id = id;
        this.kind = kind;
    }

    public void SetByKey(string name, ErlTerm value) { fields[name] = value; }
    public void SetByIndex(int index, ErlTerm value) { positions[index] = value; }

    public int state;

    public void SetProperty(string name, ErlTerm value) { SetByKey(name, value); }

    public void SetField(int position, ErlTerm value) { SetByIndex(position, value); }

    public void SetStateAndNotify(int value)
    {
        state = value;
        EventDispatcher.SendEvent(MineManager.MineEventId, ProtocolLiterals.MineEventName);
    }
}

public class MineManager
{
    private static MineManager instance;

    public readonly List<Mine> mines = new List<Mine>();
    public readonly List<ErlTerm> logs = new List<ErlTerm>();
    public Mine current;
    public int state;
    public int hasNewLog;
    // A battle log and a second mine record waiting to be shown once the
    // battle they came with returns.
    public object pendingLogRecord;
    public object pendingViewRecord;
    public event Action changed;

    public const int MineEventId = 42;
    public const int CooldownSeconds = 20;

    // The mines the mine ports read: two lists, two single-mine slots, the
    // id list, the current log-and-award record, two values, a flag and the
    // cooldown end of each mine id.
    public readonly List<Mine> firstList = new List<Mine>();
    public readonly List<Mine> secondList = new List<Mine>();
    public Mine slot3;
    public Mine slot4;
    public readonly List<string> idList = new List<string>();
    public MineLogAndAward currentLogAward;
    public int valueA;
    public int valueB;
    public bool flag;
    public readonly Dictionary<string, int> cooldowns = new Dictionary<string, int>();

    public static MineManager GetInstance()
    {
        if (instance == null) instance = new MineManager();
        return instance;
    }

    public static void Reset() { instance = null; }

    public void ResetForLogin()
    {
        mines.Clear();
        logs.Clear();
        current = null;
        state = 0;
        hasNewLog = 0;
    }

    // The record becomes the current one.
    public Mine GetOrCreateMine(string id, int kind)
    {
        current = mines.Find(delegate(Mine m) { return m.id == id && m.kind == kind; });
        if (current == null)
        {
            current = new Mine(id, kind);
            mines.Add(current);
        }
        return current;
    }

    // Kinds 1 and 2 search both lists (their own first) and add a new mine
    // to their own; kinds 3 and 4 reuse their slot's mine of that id.
    public Mine GetMine(string id, int kind)
    {
        if (kind == 1 || kind == 2)
        {
            List<Mine> own = kind == 1 ? firstList : secondList, other = kind == 1 ? secondList : firstList;
            Mine found = own.Find(m => m.id == id) ?? other.Find(m => m.id == id);
            if (found != null) return found;
            Mine made = new Mine(id, kind);
            own.Add(made);
            return made;
        }
        if (kind == 3)
        {
            if (slot3 == null || slot3.id != id) slot3 = new Mine(id, kind);
            return slot3;
        }
        if (kind == 4)
        {
            if (slot4 == null || slot4.id != id) slot4 = new Mine(id, kind);
            return slot4;
        }
        return new Mine(id, kind);
    }

    public void SetFlag(bool value)
    {
        flag = value;
        EventDispatcher.SendEvent(MineEventId, ProtocolLiterals.MineEventName);
    }

    public void StartCooldown(string id) { cooldowns[id] = GameUtil.GetServerTimeSeconds() + CooldownSeconds; }

    public void SetComplete()
    {
        state = 1;
        SendChanged();
    }

    // The mine counts one thing waiting while its new-log flag is on.
    public int GetPendingCount() { return hasNewLog != 0 ? 1 : 0; }

    public void SetHasNewLog(int flag)
    {
        hasNewLog = flag;
        SendChanged();
    }

    public void ApplyLogs(ErlTerm[] entries)
    {
        logs.AddRange(entries);
    }

    private void SendChanged()
    {
        if (changed != null) changed();
    }
}

public class MineLog
{
    public string text2;
    public string text3;
    public string text0;
    public int value1;
}

public class MineLogAndAward
{
    public readonly int value1;
    public readonly int value2;
    public readonly int value3;
    public readonly MineLog[] logs;

    public MineLogAndAward(int value1, int value2, int value3, MineLog[] logs)
    {
        this.value1 = value1;
        this.value2 = value2;
        this.value3 = value3;
        this.logs = logs;
    }
}

public class MineTeam
{
    public readonly ErlTerm[] fields = new ErlTerm[3];

    // Fields 0 to 2 by position; later positions are not kept.
    public void SetField(int position, ErlTerm value)
    {
        if (position >= 0 && position < fields.Length) fields[position] = value;
    }
}

public class MineListEntry
{
    public string text7;
    public string text6;
    public string text0;
    public string text3;
    public int value1;
    public int value4;
    public int value2;
    public int value5;
}
