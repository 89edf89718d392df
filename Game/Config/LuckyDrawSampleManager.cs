// The lucky draws, 15 fields a row: name, an integer, description, the
// showcase ("kind#n,sid,n#..."), a marker, integers, the pull limit, the
// start and end times, an integer, the pull options ("#"-separated, each
// "id*pulls*currency*item*price type*p$p$..."), the show kind, the notice id
// and "#"-separated labels.
public class DrawPackage : CloneableObject
{
    public int[] values = new int[0];
    public int packageId;
    public int value1;
    public int value2;
    public int value3;
    public int value4;

    public override void CopyTo(object target)
    {
        ((DrawPackage)target).values = CopyArray(values);
    }

    public static DrawPackage Parse(string text)
    {
        string[] p = text.Split('*');
        if (p.Length < 6) throw new ConfigException("draw option needs six parts: " + text);
        return new DrawPackage
        {
            packageId = GameUtil.ParseInt(p[0]), value1 = GameUtil.ParseInt(p[1]), value2 = GameUtil.ParseInt(p[2]),
            value3 = GameUtil.ParseInt(p[3]), value4 = GameUtil.ParseInt(p[4]), values = ConfigManagerBase.ParseInts(p[5], '$'),
        };
    }
}

public class LuckyDrawSample : ConfigSample
{
    public const int DataFields = 14;
    public const string MarkerText = "1";

    public string name = "";
    public string text3 = "";
    public string priceKind = "";
    public int[] stepValues = new int[0];
    public int[] stepCounts = new int[0];
    public int[] stepExtras = new int[0];
    public DrawPackage[] packages = new DrawPackage[0];
    public string[] labels = new string[0];
    public int value2;
    public bool marked;
    public int value6;
    public int value7;
    public int openTime;
    public int value9;
    public int value10;
    public int value12;
    public int value13;

    // The columns by the roles the draws give them.
    public int PullLimit { get { return value7; } }
    public int StartTime { get { return openTime; } set { openTime = value; } }
    public int EndTime { get { return value9; } set { value9 = value; } }
    public int ShowKind { get { return value12; } }
    public int NoticeId { get { return value13; } }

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
        string[] steps = f[4].Split('#');
        int n = steps.Length - 1;
        int[] counts = new int[n], values = new int[n], extras = new int[n];
        for (int k = 1; k < steps.Length; k++)
        {
            string[] s = steps[k].Split(',');
            if (s.Length < 3) throw new ConfigException("lucky draw " + id + ": showcase entry needs three numbers: " + steps[k]);
            if (GameUtil.ParseInt(s[1]) == 0) continue;
            counts[k - 1] = GameUtil.ParseInt(s[0]);
            values[k - 1] = GameUtil.ParseInt(s[1]);
            extras[k - 1] = GameUtil.ParseInt(s[2]);
        }
        marked = f[5] == MarkerText;
        int v6 = GameUtil.ParseInt(f[6]), v7 = GameUtil.ParseInt(f[7]), v8 = GameUtil.ParseInt(f[8]);
        int v9 = GameUtil.ParseInt(f[9]), v10 = GameUtil.ParseInt(f[10]);
        string[] parts = f[11].Length == 0 ? new string[0] : f[11].Split('#');
        DrawPackage[] read = new DrawPackage[parts.Length];
        for (int i = 0; i < parts.Length; i++) read[i] = DrawPackage.Parse(parts[i]);
        priceKind = steps[0];
        stepCounts = counts;
        stepValues = values;
        stepExtras = extras;
        value6 = v6; value7 = v7; openTime = v8; value9 = v9; value10 = v10;
        packages = read;
        value12 = GameUtil.ParseInt(f[12]);
        value13 = GameUtil.ParseInt(f[13]);
        labels = f[14].Split('#');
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

    // Made other than through the getter it holds no rows.
    public LuckyDrawSampleManager()
    {
        if (!constructLocked) Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new LuckyDrawSample());
    }

    public bool HasSample(int sid) { return IsSampleCreated(sid); }

    public bool ContainsSample(int sid) { return !IsRowMissing(sid) || IsSampleCreated(sid); }

    public LuckyDrawSample GetSample(int sid)
    {
        return GetSampleOf<LuckyDrawSample>(sid);
    }

    // A sample the server defines: parsed first, so a row that does not
    // parse changes nothing.
    public void PutSample(int sid, LuckyDrawSample sample)
    {
        AddSample(sid, sample);
    }
}
