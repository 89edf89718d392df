// Tables of single activity screens: the lucky activity's settings, award
// tiers and samples, the cross-server fight's awards, and the small
// "|"-row records the notice code builds from texts it receives.
using System.Collections.Generic;

public class LuckyActivityGoal
{
    public string text;
    public int goalKey;
    public int number3;
    public int number1;
}

// One row "goal#goal...|prize#prize...|value", a goal ",number,text,
// number,key"; each row read replaces all three fields.
public class LuckyActivityConfigManager : ConfigManagerBase
{
    public const string TableName = "lucky_activity";

    private static LuckyActivityConfigManager instance;
    private static bool constructLocked = true;

    public List<PrizeSample> prizes;
    public Dictionary<int, LuckyActivityGoal> goals;
    public int value2;

    public static LuckyActivityConfigManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new LuckyActivityConfigManager());
    }

    public LuckyActivityConfigManager()
    {
        if (!constructLocked) Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 3) throw new ConfigException("lucky activity row needs goals, prizes and a value: " + row);
        Dictionary<int, LuckyActivityGoal> parsed = new Dictionary<int, LuckyActivityGoal>();
        foreach (string part in f[0].Split('#'))
        {
            string[] p = part.Split(',');
            if (p.Length < 4) throw new ConfigException("lucky activity goal needs four values: " + part);
            LuckyActivityGoal g = new LuckyActivityGoal
            {
                number1 = GameUtil.ParseInt(p[0]), text = p[1], number3 = GameUtil.ParseInt(p[2]), goalKey = GameUtil.ParseInt(p[3]),
            };
            if (parsed.ContainsKey(g.goalKey)) throw new ConfigException("lucky activity goal key " + g.goalKey + " appears twice");
            parsed.Add(g.goalKey, g);
        }
        List<PrizeSample> list = new List<PrizeSample>(PrizeSample.ParseList(f[1]));
        int v = GameUtil.ParseInt(f[2]);
        goals = parsed;
        prizes = list;
        value2 = v;
    }

    public int GetValue2() { return value2; }

    public List<PrizeSample> GetPrizes() { return prizes; }

    public LuckyActivityGoal GetGoal(int key)
    {
        LuckyActivityGoal g;
        return goals != null && goals.TryGetValue(key, out g) ? g : null;
    }

    public int[] GetGoalKeys() { return goals == null ? new int[0] : new List<int>(goals.Keys).ToArray(); }
}

public class LuckyActivityTier
{
    public List<PrizeSample> prizes;
    public int tierId;
    public int kind;
    public int threshold;
}

// "id|kind|threshold|type,sid,num#...", in file order.
public class LuckyActivityTierManager : SampleManagerBase
{
    public const string TableName = "lucky_activity_tier";

    private static LuckyActivityTierManager instance;
    private List<LuckyActivityTier> tiers;

    public static LuckyActivityTierManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new LuckyActivityTierManager());
    }

    public LuckyActivityTierManager() { Load(TableName); }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 4) throw new ConfigException("lucky activity tier row needs four fields: " + row);
        LuckyActivityTier t = new LuckyActivityTier
        {
            tierId = GameUtil.ParseInt(f[0]), kind = GameUtil.ParseInt(f[1]), threshold = GameUtil.ParseInt(f[2]), prizes = new List<PrizeSample>(),
        };
        foreach (string part in f[3].Split('#'))
        {
            int[] v = ParseInts(part, ',');
            if (v.Length < 3) throw new ConfigException("lucky activity tier " + t.tierId + ": prize needs a type, a sid and a number: " + part);
            t.prizes.Add(PrizeSample.ConstructFromValues(v[0], v[1], v[2]));
        }
        (tiers ?? (tiers = new List<LuckyActivityTier>())).Add(t);
    }

    // The first kind-1 tier, in file order, whose threshold the value reaches.
    public LuckyActivityTier FindTierForValue(int value)
    {
        return tiers == null ? null : tiers.Find(t => t.kind == 1 && t.threshold <= value);
    }

    public LuckyActivityTier FindFirstKind2()
    {
        return tiers == null ? null : tiers.Find(t => t.kind == 2);
    }
}

public class LuckyActivitySample
{
    public string[] texts;
    public string text5;
    public int sid;
    public int value2;
    public int value3;
    public int value4;

    // "id|text#text|v2|v3|v4|text".
    public void Parse(int sid, string row)
    {
        this.sid = sid;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 6) throw new ConfigException("lucky activity sample " + sid + " needs six fields");
        texts = f[1].Split('#');
        value2 = GameUtil.ParseInt(f[2]);
        value3 = GameUtil.ParseInt(f[3]);
        value4 = GameUtil.ParseInt(f[4]);
        text5 = f[5];
    }
}

public class LuckyActivitySampleManager : SampleManagerBase
{
    public const string TableName = "lucky_activity_sample";

    public static LuckyActivitySampleManager GetInstance() { return TableGetter.Registry<LuckyActivitySampleManager>(); }

    public LuckyActivitySampleManager() { Load(TableName); }

    public override void CreateSample(int id)
    {
        LuckyActivitySample s = new LuckyActivitySample();
        s.Parse(id, GetRow(id));
        AddSample(id, s);
    }

    public LuckyActivitySample GetSample(int id) { return GetSampleOf<LuckyActivitySample>(id); }
}

public class CrossFightAwardSample : ConfigSample
{
    public const int DataFields = 4;

    public PrizeSample prize;
    public string text3;
    public string text4;
    public int value1;

    // "id|value|type,sid,num|text|text".
    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        value1 = GameUtil.ParseInt(f[1]);
        prize = PrizeSample.ConstructFromText(f[2], ',');
        text3 = f[3];
        text4 = f[4];
    }
}

// One line of the cross-server fight log window, made from an award id.
public class CrossFightLogItem
{
    public int sid;

    public CrossFightLogItem(int sid) { this.sid = sid; }
}

public class CrossFightAwardSampleManager : SampleManagerBase
{
    public const string TableName = "cross_fight_award";

    public static CrossFightAwardSampleManager GetInstance() { return TableGetter.Registry<CrossFightAwardSampleManager>(); }

    public CrossFightAwardSampleManager() { Load(TableName); }

    public override void CreateSample(int id)
    {
        AddParsed(id, new CrossFightAwardSample());
    }

    public CrossFightAwardSample GetSample(int id) { return GetSampleOf<CrossFightAwardSample>(id); }

    public CrossFightAwardSample[] GetAllSamples()
    {
        List<CrossFightAwardSample> all = new List<CrossFightAwardSample>();
        foreach (int id in rows.Keys) all.Add(GetSample(id));
        return all.ToArray();
    }

    public CrossFightLogItem[] BuildLogItems()
    {
        List<CrossFightLogItem> items = new List<CrossFightLogItem>();
        foreach (int id in rows.Keys) items.Add(new CrossFightLogItem(id));
        return items.ToArray();
    }
}

public class NoticeRowEntry
{
    public string text;
    public int value;
}

// "id|text|text|,text,value", built by the notice code from a text it got.
public class NoticeRowSample : ConfigSample
{
    public string text2;
    public string text1;
    public List<NoticeRowEntry> entries;

    public NoticeRowSample(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 4) throw new ConfigException("notice row needs four fields: " + row);
        string[] p = f[3].Split(',');
        if (p.Length < 2) throw new ConfigException("notice row entry needs a text and a value: " + f[3]);
        sid = GameUtil.ParseInt(f[0]);
        text1 = f[1];
        text2 = f[2];
        entries = new List<NoticeRowEntry> { new NoticeRowEntry { text = p[0], value = GameUtil.ParseInt(p[1]) } };
    }
}

public class NoticeValueList
{
    public List<object> items;

    public object GetFirst() { return items == null || items.Count == 0 ? null : items[0]; }

    public int GetFirstInt()
    {
        object first = GetFirst();
        return first == null ? -1 : GameUtil.ParseInt(first.ToString());
    }
}
