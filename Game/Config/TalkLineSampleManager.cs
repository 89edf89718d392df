// The lines of the talks, "id|speaker|text" a row.
public class TalkLineSample : ConfigSample
{
    public const int DataFields = 2;

    public string speaker = "";
    public string text = "";

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        speaker = f[1];
        text = f[2];
    }
}

public class TalkLineSampleManager : SampleManagerBase
{
    public const string TableName = "talk_line";

    private static TalkLineSampleManager instance;
    private static bool constructLocked = true;

    public static TalkLineSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new TalkLineSampleManager());
    }

    public TalkLineSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new TalkLineSample());
    }

    public TalkLineSample GetSample(int sid)
    {
        return GetSampleOf<TalkLineSample>(sid);
    }
}
