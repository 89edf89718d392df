// The growth fund's awards, "id|prize|level|percentage" a row: the prize as
// "type,sid,num", the player level that frees it (also its id towards the
// server) and its share of the fund in percent.
using System.Collections.Generic;

public class GrowupAwardSample
{
    public PrizeSample prize;
    public string levelText;
    public int percentage;

    public int Level { get { return GameUtil.ParseInt(levelText); } }
}

public class GrowupAwardSampleManager : ConfigManagerBase
{
    public const string TableName = "growup_award";

    private static GrowupAwardSampleManager instance;

    public readonly List<GrowupAwardSample> samples = new List<GrowupAwardSample>();

    public static GrowupAwardSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GrowupAwardSampleManager());
    }

    public GrowupAwardSampleManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 4) throw new ConfigException("growth-fund row needs four fields: " + row);
        samples.Add(new GrowupAwardSample
        {
            prize = PrizeSample.ConstructFromText(f[1], ','),
            levelText = f[2],
            percentage = GameUtil.ParseInt(f[3]),
        });
    }
}
