// Small id-keyed tables mapping an id to one or two numbers, a list of
// numbers or a single value.
using System;

public class IntPairSample : ConfigSample
{
    public int stageSid;
    public int value2;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 2);
        stageSid = GameUtil.ParseInt(f[1]);
        value2 = GameUtil.ParseInt(f[2]);
    }

    // The number of missions of the stage the pair names.
    public int GetStageValue()
    {
        StageSample s = StageSampleManager.GetInstance().FindSample(stageSid);
        return s == null || s.missionIds == null ? 0 : s.missionIds.Length;
    }
}

public class IntPairSampleManager : SampleManagerBase
{
    public const string TableName = "int_pair";

    private static IntPairSampleManager instance;
    private static bool constructLocked = true;

    public static IntPairSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new IntPairSampleManager());
    }

    public IntPairSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new IntPairSample()); }

    public IntPairSample GetSample(int sid) { return GetSampleOf<IntPairSample>(sid); }
}

// A plain list of integers an id; fields past the list are ignored.
public class IntListSampleManager : SampleManagerBase
{
    public const string TableName = "int_list";

    private static IntListSampleManager instance;
    private static bool constructLocked = true;

    public static IntListSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new IntListSampleManager());
    }

    public IntListSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        string[] f = SplitFields(GetRow(id));
        if (f.Length < 2) throw new ConfigException(GetType().Name + ": row " + id + " has no list");
        AddSample(id, ParseInts(f[1], ','));
    }

    public int[] GetValues(int sid) { return GetSampleOf<int[]>(sid); }
}

public class ValueListSample : ConfigSample
{
    public string[] valueTexts = new string[0];

    public override void CopyTo(object target)
    {
        ((ValueListSample)target).valueTexts = CopyArray(valueTexts);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 2);
        valueTexts = f[2].Split(',');
    }
}

public class ValueListSampleManager : SampleManagerBase
{
    public const string TableName = "value_list";

    private static ValueListSampleManager instance;

    public static ValueListSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ValueListSampleManager());
    }

    public ValueListSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new ValueListSample()); }

    public ValueListSample GetSample(int sid) { return GetSampleOf<ValueListSample>(sid); }

    // The n-th value, counted from 1, read strictly: a text that is no
    // number and an n outside the list fail.
    public int GetValue(int sid, int n)
    {
        string[] texts = GetSample(sid).valueTexts;
        if (n < 1 || n > texts.Length)
            throw new IndexOutOfRangeException(GetType().Name + ": row " + sid + " has no value " + n);
        return int.Parse(texts[n - 1], System.Globalization.NumberStyles.Integer, System.Globalization.CultureInfo.InvariantCulture);
    }
}

// Raw rows of an id and a value; an id without a row answers null or 0.
public class IdValueConfigManager : SampleManagerBase
{
    public const string TableName = "id_value";

    private static IdValueConfigManager instance;

    public static IdValueConfigManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new IdValueConfigManager());
    }

    public IdValueConfigManager() { Load(TableName); }

    public string GetText(int id)
    {
        if (IsRowMissing(id)) return null;
        string[] f = SplitFields(rows[id]);
        if (f.Length < 2) throw new ConfigException(GetType().Name + ": row " + id + ": no value after the id");
        return f[1];
    }

    public int GetInt(int id)
    {
        string text = GetText(id);
        return text == null ? 0 : GameUtil.ParseInt(text);
    }
}

public class IdListSample : ConfigSample
{
    public int[] values = new int[0];

    public override void CopyTo(object target)
    {
        ((IdListSample)target).values = CopyArray(values);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 1);
        values = ConfigManagerBase.ParseInts(f[1], ',');
    }
}

public class IdListSampleManager : SampleManagerBase
{
    public const string TableName = "id_list";

    private static IdListSampleManager instance;
    private static bool constructLocked = true;

    public static IdListSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new IdListSampleManager());
    }

    // Built outside the getter the table stays empty.
    public IdListSampleManager()
    {
        if (constructLocked) return;
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new IdListSample()); }

    public IdListSample GetSample(int sid) { return GetSampleOf<IdListSample>(sid); }
}

public class StepValueSample
{
    public int[] values;
    public int sid;

    public int GetCount() { return values == null ? 0 : values.Length; }

    // The sum of the first n values, as many as there are.
    public int SumFirst(int n)
    {
        int sum = 0;
        for (int i = 0; i < Math.Min(n, GetCount()); i++) sum += values[i];
        return sum;
    }
}

public class StepValueSampleManager : SampleManagerBase
{
    public const string TableName = "step_value";

    private static StepValueSampleManager instance;

    public static StepValueSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new StepValueSampleManager());
    }

    public StepValueSampleManager() { Load(TableName); }

    public override void CreateSample(int id)
    {
        string[] f = SplitFields(GetRow(id));
        if (f.Length < 2) throw new ConfigException(GetType().Name + ": row " + id + " has no values");
        AddSample(id, new StepValueSample { sid = id, values = ParseInts(f[1], '#') });
    }

    // Null for an id without a row.
    public StepValueSample GetSample(int sid)
    {
        return IsRowMissing(sid) ? null : GetSampleOf<StepValueSample>(sid);
    }
}

public class ValueSetSample : ConfigSample
{
    public int[] values = new int[0];
    public int value1;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 2);
        value1 = GameUtil.ParseInt(f[1]);
        values = ConfigManagerBase.ParseInts(f[2], ',');
    }

    public int[] GetValues() { return values; }
    public int GetValue1() { return value1; }
}

public class ValueSetSampleManager : SampleManagerBase
{
    public const string TableName = "value_set";

    private static ValueSetSampleManager instance;
    private static bool constructLocked = true;

    public static ValueSetSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new ValueSetSampleManager());
    }

    // Built outside the getter the table stays empty.
    public ValueSetSampleManager()
    {
        if (constructLocked) return;
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new ValueSetSample()); }

    public ValueSetSample GetSample(int sid) { return GetSampleOf<ValueSetSample>(sid); }
}
