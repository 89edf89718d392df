// Tables whose whole content is one row: every data row replaces the value,
// so the last row of the file counts.
using System;
using System.Collections.Generic;

// Ids that missions, stages and cards test membership of.
public class SidListTable : ConfigManagerBase
{
    public const string TableName = "sid_list";

    private static SidListTable instance;

    public int[] sids;

    public static SidListTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new SidListTable());
    }

    public SidListTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        List<int> ids = new List<int>();
        foreach (string p in row.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries)) ids.Add(GameUtil.ParseInt(p));
        sids = ids.ToArray();
    }

    public bool Contains(int id)
    {
        return sids != null && Array.IndexOf(sids, id) >= 0;
    }
}

// One record per value for the dungeon manager.
public class IdRowTable : ConfigManagerBase
{
    public const string TableName = "id_row";

    private static IdRowTable instance;

    public int[] values;

    public static IdRowTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new IdRowTable());
    }

    public IdRowTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        values = ParseInts(row, FieldSeparator);
    }

    public int[] GetValues()
    {
        return values;
    }
}

// A table whose one row is one number.
public class SingleNumberTable : ConfigManagerBase
{
    public int value;

    public override void ParseRow(string row)
    {
        value = GameUtil.ParseInt(row);
    }

    public int GetValue()
    {
        return value;
    }
}

public class NumberTableA : SingleNumberTable
{
    public const string TableName = "number_a";

    private static NumberTableA instance;

    public static NumberTableA GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new NumberTableA());
    }

    public NumberTableA()
    {
        Load(TableName);
    }
}

public class NumberTableB : SingleNumberTable
{
    public const string TableName = "number_b";

    private static NumberTableB instance;

    public static NumberTableB GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new NumberTableB());
    }

    public NumberTableB()
    {
        Load(TableName);
    }
}

public class TextRowTable : ConfigManagerBase
{
    public const string TableName = "text_row";

    private static TextRowTable instance;

    public string[] entries;

    public static TextRowTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new TextRowTable());
    }

    public TextRowTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        entries = row.Split(',');
        UIDebugLog.Log(entries.Length);
    }

    public string[] GetEntries()
    {
        return entries;
    }
}
