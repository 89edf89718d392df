// The strengthening price table: each row a list of prices by quality
// (element quality - 1); row 2 prices card strengthening, row 3 equipment
// strengthening.
public class PriceSample : ConfigSample
{
    public const int DataFields = 1;

    public int[] prices;

    public override void CopyTo(object target)
    {
        ((PriceSample)target).prices = CopyArray(prices);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        prices = ConfigManagerBase.ParseInts(f[1], ',');
    }

    // 0 for a quality the row does not price.
    public int PriceOfQuality(int quality)
    {
        return prices == null || quality < 1 || quality > prices.Length ? 0 : prices[quality - 1];
    }
}

public class PriceSampleManager : SampleManagerBase
{
    public const string TableName = "price";
    public const int CardStrengthening = 2;
    public const int EquipStrengthening = 3;

    private static PriceSampleManager instance;

    public static PriceSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new PriceSampleManager());
    }

    public PriceSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new PriceSample());
    }

    public PriceSample GetSample(int sid)
    {
        return GetSampleOf<PriceSample>(sid);
    }
}
