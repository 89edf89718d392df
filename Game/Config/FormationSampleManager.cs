// The battle formations: per formation the position of each army slot (0 for
// an empty slot) and the player levels it is available at. A row has the id
// and 6 data fields.
public class FormationSample : ConfigSample
{
    public const int DataFields = 6;

    public string name = "";
    public int[] positions = new int[0];
    public int memberCount;
    public int minLevel;
    // Available below this level; 0 for no upper bound.
    public int maxLevel;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        name = f[1];
        positions = ConfigManagerBase.ParseInts(f[4], ',');
        memberCount = 0;
        foreach (int p in positions) if (p != 0) memberCount++;
        minLevel = GameUtil.ParseInt(f[5]);
        maxLevel = GameUtil.ParseInt(f[6]);
    }
}

public class FormationSampleManager : SampleManagerBase
{
    public const string TableName = "formation";

    private static FormationSampleManager instance;
    private static bool constructLocked = true;

    public static FormationSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new FormationSampleManager());
    }

    public FormationSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new FormationSample());
    }

    public FormationSample GetSample(int sid)
    {
        return GetSampleOf<FormationSample>(sid);
    }
}
