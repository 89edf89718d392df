// The bonds of each card sample: by card sample id, the ids of its bonds.
// Fields after the list are ignored.
public class CardBondListSample : ConfigSample
{
    public int[] bondSids;

    public override void CopyTo(object target)
    {
        ((CardBondListSample)target).bondSids = CopyArray(bondSids);
    }

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 2) throw new ConfigException("bond list: row " + id + " has no bond field");
        bondSids = ConfigManagerBase.ParseInts(f[1], ',');
    }
}

public class CardBondListSampleManager : SampleManagerBase
{
    public const string TableName = "bond_list";

    private static CardBondListSampleManager instance;

    public static CardBondListSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new CardBondListSampleManager());
    }

    public CardBondListSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new CardBondListSample());
    }

    public CardBondListSample GetSample(int cardSid)
    {
        return IsRowMissing(cardSid) ? null : GetSampleOf<CardBondListSample>(cardSid);
    }

    // The bond ids of a card sample; null when it has none.
    public int[] GetBondIds(int cardSid)
    {
        CardBondListSample s = GetSample(cardSid);
        return s == null ? null : s.bondSids;
    }
}
