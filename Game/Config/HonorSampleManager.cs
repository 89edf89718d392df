// The honour table: one row per honour level with the bonus that the
// player's ordinary cards get, in key order (hp, attack, defence, magic,
// agility).
public class HonorSample : ConfigSample
{
    public const int DataFields = 2;

    public string name = "";
    public int[] bonuses;

    public override void CopyTo(object target)
    {
        ((HonorSample)target).bonuses = CopyArray(bonuses);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        int[] parsed = ConfigManagerBase.ParseInts(f[2], ',');
        if (parsed.Length != 5) throw new ConfigException("honour row " + id + " needs five bonuses, has " + parsed.Length);
        name = f[1];
        bonuses = parsed;
    }
}

public class HonorSampleManager : SampleManagerBase
{
    public const string TableName = "honor";

    private static HonorSampleManager instance;

    public static HonorSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new HonorSampleManager());
    }

    public HonorSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new HonorSample());
    }

    // Null when the table has no row for the level.
    public HonorSample GetSample(int level)
    {
        return IsRowMissing(level) ? null : GetSampleOf<HonorSample>(level);
    }
}
