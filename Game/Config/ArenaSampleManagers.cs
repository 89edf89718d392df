// The arena's tables: the awards of each kind, the ranking rewards and the
// replay texts.
using System.Collections.Generic;

public class ArenaAwardSample : ConfigSample
{
    public const int DataFields = 5;

    public string text2 = "";
    public PrizeSample[] prizes;
    public string text5;
    public int kind;
    public int key;

    public override void CopyTo(object target)
    {
        ((ArenaAwardSample)target).prizes = CloneEach(prizes);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        kind = GameUtil.ParseInt(f[1]);
        text2 = f[2];
        key = GameUtil.ParseInt(f[3]);
        string[] parts = f[4].Split('#');
        PrizeSample[] parsed = new PrizeSample[parts.Length];
        for (int i = 0; i < parts.Length; i++) parsed[i] = NumericPrize(parts[i]);
        prizes = parsed;
        text5 = f[5];
    }

    // "type,sid,count" with the type as a number only: a type name gives 0.
    public static PrizeSample NumericPrize(string part)
    {
        string[] p = part.Split(',');
        if (p.Length < 3) throw new ConfigException("arena prize needs a type, a sid and a count: " + part);
        return PrizeSample.ConstructFromValues(GameUtil.ParseInt(p[0]), GameUtil.ParseInt(p[1]), GameUtil.ParseInt(p[2]));
    }
}

public class ReplayTextSample : ConfigSample
{
    public string text;
    public int number;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 2);
        number = GameUtil.ParseInt(f[1]);
        text = f[2];
    }
}

public class ArenaRankAwardSample : ConfigSample
{
    public int valueA;
    public int valueB;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 2);
        valueA = GameUtil.ParseInt(f[1]);
        valueB = GameUtil.ParseInt(f[2]);
    }
}

public class ArenaAwardSampleManager : SampleManagerBase
{
    public const string TableName = "arena_award";

    private static ArenaAwardSampleManager instance;

    public static ArenaAwardSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ArenaAwardSampleManager());
    }

    public ArenaAwardSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new ArenaAwardSample()); }

    public ArenaAwardSample GetSample(int sid) { return GetSampleOf<ArenaAwardSample>(sid); }

    // In ascending id order, however the rows stand in the file.
    public List<ArenaAwardSample> GetSamplesOfKind(int kind)
    {
        List<ArenaAwardSample> found = new List<ArenaAwardSample>();
        foreach (int id in GetSortedSids())
        {
            ArenaAwardSample s = GetSample(id);
            if (s.kind == kind) found.Add(s);
        }
        return found;
    }

    // The kind-2 sample of the key; null when none has it.
    public ArenaAwardSample FindByKey(int key)
    {
        foreach (int id in GetAllSids())
        {
            ArenaAwardSample s = GetSample(id);
            if (s.kind == 2 && s.key == key) return s;
        }
        return null;
    }

    public string FindKeyText(int key)
    {
        ArenaAwardSample s = FindByKey(key);
        return s == null ? "" : s.text5;
    }
}

public class ReplayTextSampleManager : SampleManagerBase
{
    public const string TableName = "replay_text";

    private static ReplayTextSampleManager instance;

    public static ReplayTextSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ReplayTextSampleManager());
    }

    public ReplayTextSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new ReplayTextSample()); }

    public ReplayTextSample GetSample(int sid) { return GetSampleOf<ReplayTextSample>(sid); }
}

public class ArenaRankAwardSampleManager : SampleManagerBase
{
    public const string TableName = "arena_rank_award";

    private static ArenaRankAwardSampleManager instance;

    public static ArenaRankAwardSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ArenaRankAwardSampleManager());
    }

    public ArenaRankAwardSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new ArenaRankAwardSample()); }

    public ArenaRankAwardSample GetSample(int sid) { return GetSampleOf<ArenaRankAwardSample>(sid); }
}
