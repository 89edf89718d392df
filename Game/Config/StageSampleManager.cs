// The chapter table: "sid|name|text|kind|base times|number|mission ids|
// prizes|number|number" and, for the activity kinds (501 and the kinds of
// the sid list), a last "|activity list". Mission ids are ","-separated;
// prizes "#"-separated "first*second*prize$prize..." entries, or the no-entry
// marker for none.
using System.Collections.Generic;

// One prize entry of a chapter: two numbers (the star box's index and the
// stars it needs) and its prizes.
public class StageRewardEntry : CloneableObject
{
    public PrizeSample[] prizes;
    public int first;
    public int second;

    public override void CopyTo(object target)
    {
        ((StageRewardEntry)target).prizes = CloneEach(prizes);
    }
}

public class StageSample : ConfigSample
{
    public const int DataFields = 9;
    public const int ActivityDataFields = 10;
    public const int ActivityKind = 501;

    public string name = "";
    public string text2 = "";
    public int kind;
    public int baseTimes;
    public int number5;
    public int[] missionIds = new int[0];
    // null when the chapter has no prize entries.
    public StageRewardEntry[] rewardEntries;
    public int number8;
    public int number9;
    // The name of the stage row's picture, kept in the table of stage
    // pictures; empty for a stage without one.
    public string picture { get { return StagePictureTable.GetInstance().PictureOf(sid); } }
    // Only activity chapters have one; a copy shares it.
    public int[] activityList;

    public override void CopyTo(object target)
    {
        StageSample t = (StageSample)target;
        t.missionIds = CopyArray(missionIds);
        t.rewardEntries = CloneEach(rewardEntries);
    }

    public static bool IsActivityKind(int kind) { return kind == ActivityKind || SidListHelper.Contains(kind); }

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < DataFields + 1) CheckFieldCount(f.Length, DataFields);
        int chapterKind = GameUtil.ParseInt(f[3]);
        bool activity = IsActivityKind(chapterKind);
        CheckFieldCount(f.Length, activity ? ActivityDataFields : DataFields);
        name = f[1];
        text2 = f[2];
        kind = chapterKind;
        baseTimes = GameUtil.ParseInt(f[4]);
        number5 = GameUtil.ParseInt(f[5]);
        missionIds = f[6].Length == 0 ? new int[0] : ConfigManagerBase.ParseInts(f[6], ',');
        rewardEntries = ParseEntries(f[7]);
        number8 = GameUtil.ParseInt(f[8]);
        number9 = GameUtil.ParseInt(f[9]);
        activityList = activity ? ConfigManagerBase.ParseInts(f[10], ',') : null;
    }

    private StageRewardEntry[] ParseEntries(string text)
    {
        if (text == ConfigMarkers.None) return null;
        string[] parts = text.Split('#');
        StageRewardEntry[] entries = new StageRewardEntry[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            string[] p = parts[i].Split('*');
            if (p.Length < 3) throw new ConfigException("chapter " + sid + ": a prize entry needs two numbers and its prizes: " + parts[i]);
            string[] prizes = p[2].Split('$');
            PrizeSample[] list = new PrizeSample[prizes.Length];
            for (int k = 0; k < prizes.Length; k++) list[k] = PrizeSample.ConstructFromText(prizes[k], ',');
            entries[i] = new StageRewardEntry { first = GameUtil.ParseInt(p[0]), second = GameUtil.ParseInt(p[1]), prizes = list };
        }
        return entries;
    }
}

public class StageSampleManager : SampleManagerBase
{
    public const string TableName = "stage";

    private static StageSampleManager instance;

    public static StageSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new StageSampleManager());
    }

    public StageSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new StageSample());
    }

    // A missing id is the table's missing-row error.
    public StageSample GetSample(int sid)
    {
        return GetSampleOf<StageSample>(sid);
    }

    // For ids that come from elsewhere (the server, other tables): null when
    // the table has no such chapter.
    public StageSample FindSample(int sid)
    {
        return IsRowMissing(sid) && !IsSampleCreated(sid) ? null : GetSample(sid);
    }

    private List<StageSample> normalStages;

    // The stages of the normal chapters, gathered on the first call.
    public List<StageSample> GetNormalStages()
    {
        if (normalStages != null) return normalStages;
        normalStages = new List<StageSample>();
        foreach (int id in GetAllSids())
        {
            StageSample s = GetSample(id);
            if (s != null && s.kind == 1) normalStages.Add(s);
        }
        return normalStages;
    }
}
