// The item table: name, description, icon, quality, item type and the
// numbers that the storage and the item views read. A row has the id and
// 12 data fields; the last is the paired prop, the key that opens a box.
public class PropSample : ConfigSample
{
    public const int DataFields = 12;

    public string name = "";
    public string description = "";
    public int iconId;
    public int quality;
    public int levelLimit;
    public bool flag;
    public int param7;
    public int propType;
    public int param9;
    public int param10;
    public int param11;
    // The paired prop: the key a box needs to open; 0 for none.
    public int linkedSid;
    public int defaultOne = 1;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        name = f[1];
        iconId = GameUtil.ParseInt(f[2]);
        description = f[3];
        quality = GameUtil.ParseInt(f[4]);
        levelLimit = GameUtil.ParseInt(f[5]);
        flag = GameUtil.ParseInt(f[6]) == 1;
        param7 = GameUtil.ParseInt(f[7]);
        propType = GameUtil.ParseInt(f[8]);
        param9 = GameUtil.ParseInt(f[9]);
        param10 = GameUtil.ParseInt(f[10]);
        param11 = GameUtil.ParseInt(f[11]);
        linkedSid = GameUtil.ParseInt(f[12]);
    }
}

public class PropSampleManager : SampleManagerBase
{
    // The same text as the second item type name of the award items.
    public const string TableName = "prop";

    private static PropSampleManager instance;
    private static bool constructLocked = true;

    public static PropSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new PropSampleManager());
    }

    public PropSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new PropSample());
    }

    public PropSample GetSample(int sid)
    {
        return GetSampleOf<PropSample>(sid);
    }
}
