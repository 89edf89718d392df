// The chapter table: "sid|name|text|kind|base times|number|mission ids|
// star boxes|number|number[|int list]". Mission ids are ","-separated; star
// boxes "#"-separated "index*stars*awards", or a one-character placeholder
// for none.
using System.Collections.Generic;

public class StarBox
{
    public int index;
    public int stars;
    public string awards = "";
}

public class StageSample : ConfigSample
{
    public const int DataFields = 9;

    public string name = "";
    public string text2 = "";
    public int kind;
    public int baseTimes;
    public int number5;
    public int[] missionIds = new int[0];
    // null when the chapter has no star boxes.
    public StarBox[] starBoxes;
    public int number8;
    public int number9;
    public int[] list10;

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length != DataFields + 1 && f.Length != DataFields + 2) CheckFieldCount(f.Length, DataFields);
        name = f[1];
        text2 = f[2];
        kind = GameUtil.ParseInt(f[3]);
        baseTimes = GameUtil.ParseInt(f[4]);
        number5 = GameUtil.ParseInt(f[5]);
        missionIds = f[6].Length == 0 ? new int[0] : ConfigManagerBase.ParseInts(f[6], ',');
        starBoxes = ParseBoxes(f[7]);
        number8 = GameUtil.ParseInt(f[8]);
        number9 = GameUtil.ParseInt(f[9]);
        if (f.Length > 10) list10 = ConfigManagerBase.ParseInts(f[10], ',');
    }

    private StarBox[] ParseBoxes(string text)
    {
        if (text.Length <= 1) return null;
        string[] parts = text.Split('#');
        StarBox[] boxes = new StarBox[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            string[] p = parts[i].Split('*');
            if (p.Length < 3) throw new ConfigException("chapter " + sid + ": a star box needs an index, stars and awards");
            boxes[i] = new StarBox { index = GameUtil.ParseInt(p[0]), stars = GameUtil.ParseInt(p[1]), awards = p[2] };
        }
        return boxes;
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
        if (!IsRowMissing(id)) AddParsed(id, new StageSample());
    }

    public StageSample GetSample(int sid)
    {
        return GetSampleOf<StageSample>(sid);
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
