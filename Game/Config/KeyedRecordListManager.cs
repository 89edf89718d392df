// The schedule table: one row per timed feature, "key|kind|lead time|
// available from|params|segments". Rows are parsed as they load; the first
// row of a key is the one looked up.
using System;
using System.Collections.Generic;

public class TimeActivitySegment
{
    public int start;
    public int duration;
    public int interval;
}

public class TimeActivitySample
{
    public const int Fields = 6;

    public int key;
    public int kind;
    public int leadTime;
    public int availableFrom;
    public int[] parameters = new int[0];
    // null when the row has no segments.
    public TimeActivitySegment[] segments;

    public static TimeActivitySample Parse(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < Fields) throw new ConfigException("schedule row has " + f.Length + " fields, expected " + Fields + ": " + row);
        TimeActivitySample s = new TimeActivitySample();
        s.key = GameUtil.ParseInt(f[0]);
        s.kind = GameUtil.ParseInt(f[1]);
        s.leadTime = GameUtil.ParseInt(f[2]);
        s.availableFrom = GameUtil.ParseInt(f[3]);
        s.parameters = f[4].Length == 0 ? new int[0] : ConfigManagerBase.ParseInts(f[4], ',');
        s.segments = ParseSegments(f[5], row);
        return s;
    }

    // Read only when the first group has exactly three values; a later group
    // without three values spoils the row.
    private static TimeActivitySegment[] ParseSegments(string text, string row)
    {
        string[] groups = text.Split('#');
        if (groups[0].Split(',').Length != 3) return null;
        TimeActivitySegment[] list = new TimeActivitySegment[groups.Length];
        for (int i = 0; i < groups.Length; i++)
        {
            string[] p = groups[i].Split(',');
            if (p.Length != 3) throw new ConfigException("schedule segment needs start, duration and interval: " + row);
            list[i] = new TimeActivitySegment
            {
                start = GameUtil.ParseInt(p[0]),
                duration = GameUtil.ParseInt(p[1]),
                interval = GameUtil.ParseInt(p[2]),
            };
        }
        return list;
    }

    public int GetParam(int index)
    {
        return index < parameters.Length ? parameters[index] : 0;
    }
}

public class KeyedRecordListManager : ConfigManagerBase
{
    public const string TableName = "time_activity";

    private static KeyedRecordListManager instance;

    public readonly List<TimeActivitySample> samples = new List<TimeActivitySample>();

    public static KeyedRecordListManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new KeyedRecordListManager());
    }

    public KeyedRecordListManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        samples.Add(TimeActivitySample.Parse(row));
    }

    public TimeActivitySample FindByKey(int key)
    {
        foreach (TimeActivitySample s in samples)
            if (s.key == key) return s;
        return null;
    }

    public TimeActivitySample[] GetDefinitions() { return samples.ToArray(); }

    // A server row for the key. The row is parsed first: one that does not
    // parse leaves the old definition in force. A key already defined has
    // its first definition updated in place, so that holders of it see the
    // new values; a row without time segments keeps the segments it had.
    public bool SetRow(int key, string row)
    {
        TimeActivitySample parsed;
        try
        {
            parsed = TimeActivitySample.Parse(row);
        }
        catch (ConfigException e)
        {
            Log.Warn("schedule override " + key + " refused: " + e.Message);
            return false;
        }
        parsed.key = key;
        TimeActivitySample old = FindByKey(key);
        if (old == null)
        {
            samples.Add(parsed);
            return true;
        }
        old.kind = parsed.kind;
        old.leadTime = parsed.leadTime;
        old.availableFrom = parsed.availableFrom;
        old.parameters = parsed.parameters;
        if (parsed.segments != null) old.segments = parsed.segments;
        return true;
    }
}
