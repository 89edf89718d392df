// Filler entries of the arena's audition: an appearance id, a text and a
// score. A row has the id and 3 data fields.
public class ArenaFillerSample : ConfigSample
{
    public const int DataFields = 3;

    public int appearance;
    public string text = "";
    public int score;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        appearance = GameUtil.ParseInt(f[1]);
        text = f[2];
        score = GameUtil.ParseInt(f[3]);
    }
}

public class ArenaFillerSampleManager : SampleManagerBase
{
    public const string TableName = "arena_filler";

    private static ArenaFillerSampleManager instance;
    private static bool constructLocked = true;

    public static ArenaFillerSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new ArenaFillerSampleManager());
    }

    public ArenaFillerSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new ArenaFillerSample());
    }

    public ArenaFillerSample GetSample(int sid)
    {
        return GetSampleOf<ArenaFillerSample>(sid);
    }

    public int RowCount()
    {
        return rows.Count;
    }

    // The k-th row in id order, k from 1.
    public ArenaFillerSample GetRowAt(int k)
    {
        int[] ids = GetAllSids();
        System.Array.Sort(ids);
        if (k < 1 || k > ids.Length) throw new ConfigException(GetType().Name + MissingRowText + k);
        return GetSample(ids[k - 1]);
    }
}
