// What each gift-pack prop holds, "prop sid|prizes" a row: the bag shows a
// pack's prizes in place of its detail. A prop without a row is no pack.
public class GiftPackSample : ConfigSample
{
    public const int DataFields = 1;

    public PrizeSample[] contents = new PrizeSample[0];

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        contents = f[1].Length == 0 || f[1] == "0" ? new PrizeSample[0] : PrizeSample.ParseList(f[1]);
    }
}

public class GiftPackTable : SampleManagerBase
{
    public const string TableName = "gift_pack";

    private static GiftPackTable instance;

    public static GiftPackTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GiftPackTable());
    }

    public GiftPackTable()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        if (!IsRowMissing(id)) AddParsed(id, new GiftPackSample());
    }

    // The prizes of the pack with this prop sid; null when it is no pack.
    public PrizeSample[] ContentsOf(int propSid)
    {
        if (IsRowMissing(propSid)) return null;
        GiftPackSample s = GetSampleOf<GiftPackSample>(propSid);
        return s == null || s.contents.Length == 0 ? null : s.contents;
    }
}
