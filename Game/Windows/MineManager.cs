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
}

public class MineManager
{
    private static MineManager instance;

    public readonly List<Mine> mines = new List<Mine>();
    public readonly List<ErlTerm> logs = new List<ErlTerm>();
    public Mine current;
    public int state;
    public int hasNewLog;
    public event Action changed;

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

    public void SetComplete()
    {
        state = 1;
        SendChanged();
    }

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
