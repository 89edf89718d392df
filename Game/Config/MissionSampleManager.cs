// Mission samples by id, from the mission table: "sid|name|text|chapter
// sid|required level|limits|...|max rating|limit value", where limits is a
// "#"-separated int list whose element 2 is the daily challenge limit. The
// chapter kind and the candidate values of the random event are set by the
// mission flow.
using System.Collections.Generic;

public class MissionSample
{
    public const int DataFields = 16;

    public int sid;
    public int chapterKind;
    public int[] candidates = new int[0];
    public int chapterSid;
    public int requiredLevel;
    public int[] limits = new int[0];
    public int maxRating;
    public int limitValue;
    // The hero road's lists of the mission: its flags, the share of the
    // substitutes' power it counts (percent) and the power it requires.
    // The mission table carries no columns for them yet, so they stay empty.
    public int[] heroRoadFlags = new int[0];
    public int[] powerPercents = new int[0];
    public int[] requiredPowers = new int[0];

    public int GetDailyLimit()
    {
        return limits.Length > 2 ? limits[2] : 0;
    }
}

public class MissionSampleManager : ConfigManagerBase
{
    public const string TableName = "mission";

    private readonly Dictionary<int, MissionSample> samples = new Dictionary<int, MissionSample>();

    public static MissionSampleManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("MissionSampleManager") as MissionSampleManager;
    }

    public MissionSampleManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < MissionSample.DataFields + 1)
            throw new ConfigException("mission row has " + f.Length + " fields, expected " + (MissionSample.DataFields + 1) + ": " + row);
        Add(new MissionSample
        {
            sid = GameUtil.ParseInt(f[0]),
            chapterSid = GameUtil.ParseInt(f[3]),
            requiredLevel = GameUtil.ParseInt(f[4]),
            limits = ParseInts(f[5], '#'),
            maxRating = GameUtil.ParseInt(f[15]),
            limitValue = GameUtil.ParseInt(f[16]),
        });
    }

    public void Add(MissionSample sample) { samples[sample.sid] = sample; }

    public MissionSample GetSample(int sid)
    {
        MissionSample s;
        return samples.TryGetValue(sid, out s) ? s : null;
    }
}
