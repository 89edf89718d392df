// Small tables of single features: settings by key, tiered awards with
// their entry requirements, how the guide presents its steps, weekday
// awards, the hero road texts and rows of six numbers.
using System;
using System.Collections.Generic;

// "id|value"; values are read by the feature that owns the key.
public class IntKeyValueTable : SampleManagerBase
{
    public const string TableName = "int_key_value";
    public const string FlagOn = "1";

    private static IntKeyValueTable instance;

    public readonly Dictionary<int, string> values = new Dictionary<int, string>();

    public static IntKeyValueTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new IntKeyValueTable());
    }

    public IntKeyValueTable() { Load(TableName); }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2) throw new ConfigException("key value row needs a value: " + row);
        int key = GameUtil.ParseInt(f[0]);
        if (values.ContainsKey(key)) throw new ConfigException("key value table: key " + key + " appears twice");
        values.Add(key, f[1]);
    }

    public string GetText(int id)
    {
        string v;
        if (!values.TryGetValue(id, out v)) throw new ConfigException(TableName + MissingRowText + id);
        return v;
    }

    public int GetInt(int id) { return GameUtil.ParseInt(GetText(id)); }

    public long GetLong(int id) { return GameUtil.ParseLong(GetText(id)); }

    public bool GetFlag(int id) { return GetText(id) == FlagOn; }
}

public class AwardTier
{
    public PrizeSample[] prizes;
    public int index;

    public AwardTier(PrizeSample[] prizes, int index)
    {
        this.prizes = prizes;
        this.index = index;
    }
}

// "id|min second currency|min VIP level|min level|min value|tier$tier",
// a tier "#"-separated award texts.
public class TierAwardSample : ConfigSample
{
    public const int MissesLevel = 1;
    public const int MissesVipLevel = 2;
    public const int MissesAmount = 3;
    public const int MissesValue = 4;

    public AwardTier[] tiers;
    public int minAmount;
    public int minVipLevel;
    public int minLevel;
    public int minValue;

    public TierAwardSample()
    {
    }

    // From a pushed notice: [amount, [[_, [[_, vip], [_, level], [_, value]]],
    // [_, [tier, ...]]]], a tier being an array whose element 1 is its award
    // list. A term of another shape is a reply format error.
    public TierAwardSample(ErlTerm term)
    {
        ErlTerm[] top = ReplyTerms.Tuple(term, 2, "tier award");
        minAmount = Value(top[0]);
        ErlTerm[] parts = ReplyTerms.Elements(top[1], "tier award parts");
        if (parts.Length < 2) throw new ReplyFormatException("tier award needs its requirements and its tiers");
        ErlTerm[] req = ReplyTerms.Elements(ReplyTerms.Tuple(parts[0], 2, "tier award requirements")[1], "tier award requirements");
        if (req.Length < 3) throw new ReplyFormatException("tier award needs three requirements, got " + req.Length);
        minVipLevel = Value(ReplyTerms.Tuple(req[0], 2, "tier award requirement")[1]);
        minLevel = Value(ReplyTerms.Tuple(req[1], 2, "tier award requirement")[1]);
        minValue = Value(ReplyTerms.Tuple(req[2], 2, "tier award requirement")[1]);
        ErlTerm[] list = ReplyTerms.Elements(ReplyTerms.Tuple(parts[1], 2, "tier award tiers")[1], "tier award tiers");
        tiers = new AwardTier[list.Length];
        for (int i = 0; i < list.Length; i++)
            tiers[i] = new AwardTier(ServerNotice.ReadAwardList(ReplyTerms.Tuple(list[i], 2, "award tier")[1]), i + 1);
    }

    private static int Value(ErlTerm t) { return GameUtil.ParseInt(t.GetValueText()); }

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 6) throw new ConfigException("tier award " + id + " needs six fields");
        minAmount = GameUtil.ParseInt(f[1]);
        minVipLevel = GameUtil.ParseInt(f[2]);
        minLevel = GameUtil.ParseInt(f[3]);
        minValue = GameUtil.ParseInt(f[4]);
        string[] parts = f[5].Split('$');
        tiers = new AwardTier[parts.Length];
        for (int i = 0; i < parts.Length; i++) tiers[i] = new AwardTier(PrizeSample.ParseList(parts[i]), i + 1);
    }

    // The first requirement the player misses, 0 when all are met.
    public int CheckRequirements(Player player, int value)
    {
        if (player.level < minLevel) return MissesLevel;
        if (player.vipLevel < minVipLevel) return MissesVipLevel;
        if (player.currency2 < minAmount) return MissesAmount;
        if (value < minValue) return MissesValue;
        return 0;
    }
}

// By the second currency needed, ascending; never reports two records
// equal.
public class TierAwardSampleComparer : IComparer<object>
{
    public int Compare(object a, object b)
    {
        TierAwardSample x = a as TierAwardSample, y = b as TierAwardSample;
        return x != null && y != null && x.minAmount > y.minAmount ? 1 : -1;
    }
}

public class TierAwardSampleManager : SampleManagerBase
{
    public const string TableName = "tier_award";

    public static TierAwardSampleManager GetInstance() { return TableGetter.Registry<TierAwardSampleManager>(); }

    public TierAwardSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new TierAwardSample()); }

    public TierAwardSample GetSample(int id) { return GetSampleOf<TierAwardSample>(id); }
}

// "step id|mode|target name|show text|pointer angle|mode".
public class GuideDisplaySample : ConfigSample
{
    public const int DataFields = 5;

    public int number1;
    public string targetName;
    public int showText;
    public int pointerAngle;
    public int number5;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        number1 = GameUtil.ParseInt(f[1]);
        targetName = f[2];
        showText = GameUtil.ParseInt(f[3]);
        pointerAngle = GameUtil.ParseInt(f[4]);
        number5 = GameUtil.ParseInt(f[5]);
    }
}

public class GuideDisplaySampleManager : SampleManagerBase
{
    public const string TableName = "guide_display";

    private static GuideDisplaySampleManager instance;
    private static bool constructLocked = true;

    public static GuideDisplaySampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new GuideDisplaySampleManager());
    }

    public GuideDisplaySampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new GuideDisplaySample()); }

    public GuideDisplaySample GetSample(int stepId) { return GetSampleOf<GuideDisplaySample>(stepId); }
}

public struct AwardGoodsInfo
{
    public int type;
    public int sid;
    public int num;
}

// "id|number|weekday|number|type,sid,num#...": weekday 1 Monday to 6
// Saturday, 0 or 7 Sunday.
public class WeekdayAwardSample
{
    public int sid;
    public int number1;
    public int weekday;
    public int number3;
    public AwardGoodsInfo[] awards;

    public void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 5) throw new ConfigException("weekday award " + id + " needs five fields");
        number1 = GameUtil.ParseInt(f[1]);
        weekday = GameUtil.ParseInt(f[2]);
        if (weekday == 7) weekday = 0;
        number3 = GameUtil.ParseInt(f[3]);
        string[] parts = f[4].Split('#');
        awards = new AwardGoodsInfo[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            string[] p = parts[i].Split(',');
            if (p.Length > 2)
                awards[i] = new AwardGoodsInfo { type = GameUtil.ParseInt(p[0]), sid = GameUtil.ParseInt(p[1]), num = GameUtil.ParseInt(p[2]) };
        }
    }
}

// Every sample is made as the table loads, so that all can be walked.
public class WeekdayAwardSampleManager : SampleManagerBase
{
    public const string TableName = "weekday_award";

    public static WeekdayAwardSampleManager GetInstance() { return TableGetter.Registry<WeekdayAwardSampleManager>(); }

    public WeekdayAwardSampleManager()
    {
        Load(TableName);
        foreach (int id in GetAllSids()) EnsureSample(id);
    }

    public override void CreateSample(int id)
    {
        WeekdayAwardSample s = new WeekdayAwardSample();
        s.Parse(id, GetRow(id));
        AddSample(id, s);
    }

    public WeekdayAwardSample GetSample(int id) { return GetSampleOf<WeekdayAwardSample>(id); }
}

// "id|text|text", "~" a line break in the second.
public class HeroRoadTextSample : ConfigSample
{
    public const int DataFields = 2;

    public string text1;
    public string text2;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        text1 = f[1];
        text2 = f[2];
    }

    public string GetText2() { return text2.Replace("~", "\n"); }
}

public class HeroRoadTextSampleManager : SampleManagerBase
{
    public const string TableName = "hero_road_text";

    private static HeroRoadTextSampleManager instance;
    private static bool constructLocked = true;

    public static HeroRoadTextSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new HeroRoadTextSampleManager());
    }

    public HeroRoadTextSampleManager()
    {
        if (!constructLocked) Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new HeroRoadTextSample()); }

    public HeroRoadTextSample GetSample(int id) { return GetSampleOf<HeroRoadTextSample>(id); }
}

public class NumberRowRecord : ConfigSample
{
    public int number0;
    public int number1;
    public int number2;
    public int number3;
    public int number4;
    public int number5;

    public NumberRowRecord(string row)
    {
        int[] n = ConfigManagerBase.ParseInts(row, ConfigManagerBase.FieldSeparator);
        if (n.Length < 6) throw new ConfigException("number row needs six numbers: " + row);
        number0 = n[0];
        number1 = n[1];
        number2 = n[2];
        number3 = n[3];
        number4 = n[4];
        number5 = n[5];
    }
}

public class NumberRowListTable : SampleManagerBase
{
    public const string TableName = "number_row";

    private static NumberRowListTable instance;
    private readonly List<NumberRowRecord> list = new List<NumberRowRecord>();

    public static NumberRowListTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new NumberRowListTable());
    }

    public NumberRowListTable() { Load(TableName); }

    public override void ParseRow(string row)
    {
        NumberRowRecord r = new NumberRowRecord(row);
        base.ParseRow(row);
        list.Add(r);
    }

    public List<NumberRowRecord> GetList() { return list; }

    public int GetCount() { return list.Count; }
}
