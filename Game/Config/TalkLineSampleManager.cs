// The lines of the talks, "id|speaker|text[|side|portrait|way in]" a row; a
// text holds its pages separated by "#".
public class TalkLineSample : ConfigSample
{
    public const int DataFields = 2;

    public string speaker = "";
    public string text = "";
    // The side the speaker talks from (1 or 2), the portrait (0 none) and
    // the way the panel comes in (1 to 4); a row without them speaks from
    // side 1 with no portrait and comes in by the first way.
    public int position = 1;
    public int portraitId;
    public int moveKind = 1;

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        CheckMinFieldCount(f.Length, DataFields);
        speaker = f[1];
        text = f[2];
        if (f.Length > 3) position = GameUtil.ParseInt(f[3]);
        if (f.Length > 4) portraitId = GameUtil.ParseInt(f[4]);
        if (f.Length > 5) moveKind = GameUtil.ParseInt(f[5]);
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
