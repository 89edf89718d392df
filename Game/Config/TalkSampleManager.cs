// The talks, "id|line id,line id..." a row: the lines of a dialogue in order.
public class TalkSample : ConfigSample
{
    public const int DataFields = 1;

    public int[] lineIds = new int[0];

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        lineIds = f[1].Length == 0 ? new int[0] : ConfigManagerBase.ParseInts(f[1], ',');
    }
}

public class TalkSampleManager : SampleManagerBase
{
    public const string TableName = "talk";

    private static TalkSampleManager instance;
    private static bool constructLocked = true;

    public static TalkSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new TalkSampleManager());
    }

    public TalkSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new TalkSample());
    }

    public TalkSample GetSample(int sid)
    {
        return GetSampleOf<TalkSample>(sid);
    }
}
