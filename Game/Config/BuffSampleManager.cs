// The three effects a skill's buff shows in battle, by skill id: rows
// "skill|effect|effect|effect". An empty field names no effect.
public class BuffSample : ConfigSample
{
    public const int DataFields = 3;

    public string[] effectNames = new string[DataFields];

    public override void CopyTo(object target)
    {
        ((BuffSample)target).effectNames = (string[])effectNames.Clone();
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        for (int i = 0; i < DataFields; i++) effectNames[i] = f[i + 1];
    }
}

public class BuffSampleManager : SampleManagerBase
{
    public const string TableName = "buff";

    private static BuffSampleManager instance;

    public static BuffSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new BuffSampleManager());
    }

    public BuffSampleManager() { Load(TableName); }

    public override void CreateSample(int id) { AddParsed(id, new BuffSample()); }

    public bool HasBuff(int sid) { return IsSampleCreated(sid) || !IsRowMissing(sid); }

    public BuffSample GetSample(int sid) { return GetSampleOf<BuffSample>(sid); }
}
