// The refinement cap of an equipment sample: the refinement row that is its
// highest refinement level.
public class RefineCapSample : ConfigSample
{
    public const int DataFields = 1;

    public int maxRow;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        maxRow = GameUtil.ParseInt(f[1]);
    }
}

public class RefineCapSampleManager : SampleManagerBase
{
    public const string TableName = "refine_cap";

    private static RefineCapSampleManager instance;

    public static RefineCapSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new RefineCapSampleManager());
    }

    public RefineCapSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new RefineCapSample());
    }

    // Null for an equipment sample without a cap row.
    public RefineCapSample GetSample(int sid)
    {
        return IsRowMissing(sid) ? null : GetSampleOf<RefineCapSample>(sid);
    }
}
