// The lucky draws: texts, price steps, draw packages, the opening time and
// the settings the lucky-draw record reads. Price steps are "kind#count,
// value,extra#..."; packages "#"-separated "*id*v1*v2*v3*v4*values" parts
// whose values are "$"-separated.
public class DrawPackage : CloneableObject
{
    public int[] values;
    public int packageId;
    public int value1;
    public int value2;
    public int value3;
    public int value4;

    public override void CopyTo(object target) { ((DrawPackage)target).values = CopyArray(values); }
}

public class LuckyDrawSample : ConfigSample
{
    public const int DataFields = 14;
    // Field 5 equal to it marks the draw.
    public const string Marker = "1";

    public string name = "";
    public string text3 = "";
    public string priceKind = "";
    public int[] stepValues;
    public int[] stepCounts;
    public int[] stepExtras;
    public DrawPackage[] packages;
    public string[] labels;
    public int value2;
    public bool marked;
    public int value6;
    public int value7;
    public int openTime;
    public int value9;
    public int value10;
    public int value12;
    public int value13;

    public override void CopyTo(object target)
    {
        LuckyDrawSample t = (LuckyDrawSample)target;
        t.stepValues = CopyArray(stepValues);
        t.stepCounts = CopyArray(stepCounts);
        t.stepExtras = CopyArray(stepExtras);
        t.packages = CloneEach(packages);
        t.labels = CopyArray(labels);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        name = f[1];
        value2 = GameUtil.ParseInt(f[2]);
        text3 = f[3];
        ParseSteps(f[4]);
        marked = f[5] == Marker;
        value6 = GameUtil.ParseInt(f[6]);
        value7 = GameUtil.ParseInt(f[7]);
        openTime = GameUtil.ParseInt(f[8]);
        value9 = GameUtil.ParseInt(f[9]);
        value10 = GameUtil.ParseInt(f[10]);
        ParsePackages(f[11]);
        value12 = GameUtil.ParseInt(f[12]);
        value13 = GameUtil.ParseInt(f[13]);
        labels = f[14].Split('#');
    }

    // A step whose value is 0 leaves its slots at 0.
    private void ParseSteps(string text)
    {
        string[] parts = text.Split('#');
        priceKind = parts[0];
        int n = parts.Length - 1;
        stepCounts = new int[n];
        stepValues = new int[n];
        stepExtras = new int[n];
        for (int k = 0; k < n; k++)
        {
            string[] p = parts[k + 1].Split(',');
            if (p.Length < 2 || GameUtil.ParseInt(p[1]) == 0) continue;
            if (p.Length < 3) throw new ConfigException("lucky draw " + sid + ": a price step needs a count, a value and an extra: " + parts[k + 1]);
            stepCounts[k] = GameUtil.ParseInt(p[0]);
            stepValues[k] = GameUtil.ParseInt(p[1]);
            stepExtras[k] = GameUtil.ParseInt(p[2]);
        }
    }

    private void ParsePackages(string text)
    {
        string[] parts = text.Split('#');
        packages = new DrawPackage[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            string[] p = parts[i].Split('*');
            if (p.Length < 6) throw new ConfigException("lucky draw " + sid + ": a package needs six parts: " + parts[i]);
            packages[i] = new DrawPackage
            {
                packageId = GameUtil.ParseInt(p[0]),
                value1 = GameUtil.ParseInt(p[1]), value2 = GameUtil.ParseInt(p[2]),
                value3 = GameUtil.ParseInt(p[3]), value4 = GameUtil.ParseInt(p[4]),
                values = ConfigManagerBase.ParseInts(p[5], '$'),
            };
        }
    }
}

public class LuckyDrawSampleManager : SampleManagerBase
{
    public const string TableName = "lucky_draw";

    private static LuckyDrawSampleManager instance;
    private static bool constructLocked = true;

    public static LuckyDrawSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new LuckyDrawSampleManager());
    }

    // Built outside the getter the table stays empty.
    public LuckyDrawSampleManager()
    {
        if (constructLocked) return;
        Load(TableName);
    }

    public bool HasSample(int sid) { return IsSampleCreated(sid); }

    public override void CreateSample(int id) { AddParsed(id, new LuckyDrawSample()); }

    public LuckyDrawSample GetSample(int sid) { return GetSampleOf<LuckyDrawSample>(sid); }
}
