// Presets of two small records, single-value prize lists and the level
// ranges of the main menu.
using System.Collections.Generic;

public class PresetSample : ConfigSample
{
    public const int DataFields = 8;

    public string text1 = "";
    public string text8;
    public bool flag;
    public int value3;
    public int value4;
    public int value5;
    public int value6;
    public int value7;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        text1 = f[1];
        flag = f[2] == ConfigMarkers.Flag;
        value3 = GameUtil.ParseInt(f[3]);
        value4 = GameUtil.ParseInt(f[4]);
        value5 = GameUtil.ParseInt(f[5]);
        value6 = GameUtil.ParseInt(f[6]);
        value7 = GameUtil.ParseInt(f[7]);
        text8 = f[8];
    }
}

public class PresetSampleManager : SampleManagerBase
{
    public const string TableName = "preset";

    private static PresetSampleManager instance;
    private static bool constructLocked = true;

    public static PresetSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new PresetSampleManager());
    }

    // Built outside the getter the table stays empty, without the presets.
    public PresetSampleManager()
    {
        if (constructLocked) return;
        Load(TableName);
        AddSample(-1, new PresetSample { sid = -1, value5 = 2 });
        AddSample(-2, new PresetSample { sid = -2, value3 = 1, value5 = 1 });
    }

    public override void CreateSample(int id) { AddParsed(id, new PresetSample()); }

    public PresetSample GetSample(int sid) { return GetSampleOf<PresetSample>(sid); }
}

public class SingleValueSample : ConfigSample
{
    public List<PrizeSample> prizes;

    public override void CopyTo(object target)
    {
        if (prizes == null) return;
        ((SingleValueSample)target).prizes = prizes.ConvertAll(p => (PrizeSample)p.Clone());
    }

    // Fields after the first are ignored.
    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 2) throw new ConfigException("single value row " + id + " has no prize field");
        List<PrizeSample> parsed = new List<PrizeSample>();
        foreach (string part in f[1].Split('#')) parsed.Add(ArenaAwardSample.NumericPrize(part));
        prizes = parsed;
    }
}

public class SingleValueSampleManager : SampleManagerBase
{
    public const string TableName = "single_value";

    private static SingleValueSampleManager instance;

    public static SingleValueSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new SingleValueSampleManager());
    }

    public SingleValueSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new SingleValueSample()); }

    public SingleValueSample GetSample(int sid) { return GetSampleOf<SingleValueSample>(sid); }
}

public class LevelRangeRecord
{
    public int id;
    public string text1;
    public string text2;
    public string text3;
    public int maxLevel;
    public int minLevel;
    public int value6;

    // A row shorter than seven fields throws.
    public LevelRangeRecord(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 7) throw new ConfigException("level range row has " + f.Length + " fields, needs 7: " + row);
        id = GameUtil.ParseInt(f[0]);
        text1 = f[1];
        text2 = f[2];
        text3 = f[3];
        maxLevel = GameUtil.ParseInt(f[4]);
        minLevel = GameUtil.ParseInt(f[5]);
        value6 = GameUtil.ParseInt(f[6]);
    }
}

public class LevelRangeSampleManager : SampleManagerBase
{
    public const string TableName = "level_range";

    private List<int> sortedIds = new List<int>();

    public static LevelRangeSampleManager GetInstance()
    {
        return TableGetter.Registry<LevelRangeSampleManager>();
    }

    public LevelRangeSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddSample(id, new LevelRangeRecord(GetRow(id))); }

    public LevelRangeRecord GetSample(int id) { return GetSampleOf<LevelRangeRecord>(id); }

    public List<int> GetSortedIds()
    {
        if (samples.Count != rows.Count)
        {
            foreach (int id in GetAllSids()) GetSample(id);
            sortedIds = new List<int>(GetSortedSids());
        }
        return sortedIds;
    }

    // Both bounds count; false with no ranges.
    public bool HasRangeForPlayerLevel()
    {
        int level = PlayerManager.GetInstance().player.level;
        foreach (int id in GetSortedIds())
        {
            LevelRangeRecord r = GetSample(id);
            if (r.maxLevel >= level && level >= r.minLevel) return true;
        }
        return false;
    }
}
