// The schedule table: one definition per timed feature, "key|kind|number 2
// (the lead time)|number 3 (available from)|values|time entries". Rows are
// parsed as they load; the first row of a key is the one looked up.
using System;
using System.Collections.Generic;

// One time entry: a the start, b the duration and c the interval of a
// window; ownerNumber is the number 2 of its definition.
public class ScheduleTimeEntry
{
    public int ownerNumber;
    public int a;
    public int b;
    public int c;
}

public class ScheduleDefinition
{
    public const int Fields = 6;

    // null when the row has no time entries.
    public ScheduleTimeEntry[] timeEntries;
    public int[] values = new int[0];
    public int key;
    public int kind;
    public int number2;
    public int number3;

    public static ScheduleDefinition Parse(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < Fields) throw new ConfigException("schedule row has " + f.Length + " fields, expected " + Fields + ": " + row);
        ScheduleDefinition s = new ScheduleDefinition();
        s.key = GameUtil.ParseInt(f[0]);
        s.kind = GameUtil.ParseInt(f[1]);
        s.number2 = GameUtil.ParseInt(f[2]);
        s.number3 = GameUtil.ParseInt(f[3]);
        s.values = f[4].Length == 0 ? new int[0] : ConfigManagerBase.ParseInts(f[4], ',');
        s.timeEntries = ParseTimeEntries(f[5], s.number2, row);
        return s;
    }

    // Read only when the first group has exactly three values; a later group
    // without three values spoils the row.
    private static ScheduleTimeEntry[] ParseTimeEntries(string text, int ownerNumber, string row)
    {
        string[] groups = text.Split('#');
        if (groups[0].Split(',').Length != 3) return null;
        ScheduleTimeEntry[] list = new ScheduleTimeEntry[groups.Length];
        for (int i = 0; i < groups.Length; i++)
        {
            string[] p = groups[i].Split(',');
            if (p.Length != 3) throw new ConfigException("schedule time entry needs three values: " + row);
            list[i] = new ScheduleTimeEntry
            {
                ownerNumber = ownerNumber,
                a = GameUtil.ParseInt(p[0]),
                b = GameUtil.ParseInt(p[1]),
                c = GameUtil.ParseInt(p[2]),
            };
        }
        return list;
    }

    public int GetParam(int index)
    {
        return index < values.Length ? values[index] : 0;
    }
}

public class KeyedRecordListManager : ConfigManagerBase
{
    public const string TableName = "time_activity";

    private static KeyedRecordListManager instance;

    public readonly List<ScheduleDefinition> definitions = new List<ScheduleDefinition>();

    public static KeyedRecordListManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new KeyedRecordListManager());
    }

    public KeyedRecordListManager()
    {
        Load(TableName);
    }

    // Forgets the keyed lists; the table is read again on the next start.
    public void Clear()
    {
        definitions.Clear();
    }

    public override void ParseRow(string row)
    {
        definitions.Add(ScheduleDefinition.Parse(row));
    }

    // The first definition of the key in the table's instance; null when none.
    public static ScheduleDefinition FindByKey(int key)
    {
        return GetInstance().Find(key);
    }

    private ScheduleDefinition Find(int key)
    {
        foreach (ScheduleDefinition s in definitions)
            if (s.key == key) return s;
        return null;
    }

    public ScheduleDefinition[] GetDefinitions() { return definitions.ToArray(); }

    // A server row for the key. The row is parsed first: one that does not
    // parse leaves the old definition in force. A key already defined has
    // its first definition updated in place, so that holders of it see the
    // new values; a row without time entries keeps the entries it had.
    public bool SetRow(int key, string row)
    {
        ScheduleDefinition parsed;
        try
        {
            parsed = ScheduleDefinition.Parse(row);
        }
        catch (ConfigException e)
        {
            Log.Warn("schedule override " + key + " refused: " + e.Message);
            return false;
        }
        parsed.key = key;
        ScheduleDefinition old = Find(key);
        if (old == null)
        {
            definitions.Add(parsed);
            return true;
        }
        old.kind = parsed.kind;
        old.number2 = parsed.number2;
        old.number3 = parsed.number3;
        old.values = parsed.values;
        if (parsed.timeEntries != null) old.timeEntries = parsed.timeEntries;
        return true;
    }
}
