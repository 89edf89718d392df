// The level curves: each row lists the cumulative 64-bit experience at which
// every level is reached, in ascending order. A total's level is the number
// of thresholds it has reached.
public class LevelExpSample : ConfigSample
{
    public long[] exps;

    public override void CopyTo(object target)
    {
        ((LevelExpSample)target).exps = CopyArray(exps);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 1);
        string[] parts = f[1].Split(',');
        exps = new long[parts.Length];
        for (int i = 0; i < parts.Length; i++) exps[i] = GameUtil.ParseLong(parts[i]);
    }
}

public class LevelExpSampleManager : SampleManagerBase
{
    public const string TableName = "level_exp";
    public const string FullLevelText = "MAX";
    public const string ProgressSeparator = "/";
    public const int BeastCurve = 4;
    private const int IndexStride = 20;

    private static LevelExpSampleManager instance;

    public static LevelExpSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new LevelExpSampleManager());
    }

    public LevelExpSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new LevelExpSample());
    }

    public LevelExpSample GetSample(int sid)
    {
        return GetSampleOf<LevelExpSample>(sid);
    }

    private long[] Exps(int sid)
    {
        return GetSample(sid).exps;
    }

    // A coarse index of every 20th threshold narrows the scan.
    public int GetLevelForExp(int sid, long exp)
    {
        if (sid == 0) return 0;
        long[] exps = Exps(sid);
        int n = exps.Length;
        int m = n / IndexStride + 1;
        long[] index = new long[m];
        for (int i = 0; i < m; i++) index[i] = IndexStride * i < n ? exps[IndexStride * i] : exps[n - 1];
        int start = 0;
        for (int i = 0; i < m && index[i] <= exp; i++) start = IndexStride * i;
        for (int k = start; k < n; k++)
            if (exps[k] > exp) return k;
        return n;
    }

    // Never goes below the from level.
    public int GetLevelForExpFrom(int sid, long exp, int fromLevel)
    {
        if (fromLevel == 0) return GetLevelForExp(sid, exp);
        long[] exps = Exps(sid);
        for (int k = fromLevel; k < exps.Length; k++)
            if (exps[k] > exp) return k;
        return exps.Length;
    }

    public long GetLevelStartExp(int sid, int level)
    {
        if (level == 0) return 0;
        long[] exps = Exps(sid);
        CheckLevel(sid, level, exps);
        return exps[level - 1];
    }

    // At the cap the next threshold is the start of the level.
    public long GetNextLevelExp(int sid, int level)
    {
        long[] exps = Exps(sid);
        CheckLevel(sid, level, exps);
        return level == exps.Length ? exps[level - 1] : exps[level];
    }

    private static void CheckLevel(int sid, int level, long[] exps)
    {
        if (level < 0 || level > exps.Length)
            throw new System.ArgumentOutOfRangeException("level", "curve " + sid + " has no level " + level);
    }

    public long GetLevelExpSpan(int sid, long exp)
    {
        int level = GetLevelForExp(sid, exp);
        return GetNextLevelExp(sid, level) - GetLevelStartExp(sid, level);
    }

    public long GetExpIntoLevel(int sid, long exp)
    {
        return exp - GetLevelStartExp(sid, GetLevelForExp(sid, exp));
    }

    public string GetProgressText(int sid, long exp)
    {
        long into = GetExpIntoLevel(sid, exp);
        long span = GetLevelExpSpan(sid, exp);
        if (into >= span) return FullLevelText;
        return into + ProgressSeparator + span;
    }

    public int GetMaxLevel(int sid)
    {
        return Exps(sid).Length;
    }

    public long GetMaxExp(int sid)
    {
        long[] exps = Exps(sid);
        return exps[exps.Length - 1];
    }

    // Always on the beast curve.
    public bool IsMaxLevel(long exp)
    {
        return GetLevelForExp(BeastCurve, exp) >= GetMaxLevel(BeastCurve);
    }
}
