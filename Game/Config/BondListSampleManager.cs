// The bonds of each card sample: by card sample id, the ids of its bonds.
public class BondListSample : ConfigSample
{
    public const int DataFields = 1;

    public int[] bondIds;

    public override void CopyTo(object target)
    {
        ((BondListSample)target).bondIds = CopyArray(bondIds);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        bondIds = ConfigManagerBase.ParseInts(f[1], ',');
    }
}

public class BondListSampleManager : SampleManagerBase
{
    public const string TableName = "bond_list";

    private static BondListSampleManager instance;

    public static BondListSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new BondListSampleManager());
    }

    public BondListSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new BondListSample());
    }

    public BondListSample GetSample(int cardSid)
    {
        return IsRowMissing(cardSid) ? null : GetSampleOf<BondListSample>(cardSid);
    }

    // The bond ids of a card sample; null when it has none.
    public int[] GetBondIds(int cardSid)
    {
        BondListSample s = GetSample(cardSid);
        return s == null ? null : s.bondIds;
    }
}
