// The gift boxes: name, quality, icon name, the second currency an opening
// costs, the awards always given and those that may be given, a second text
// and the description. A row has the id and at least 8 data fields; an
// award field that is empty or "0" holds no awards.
public class GiftBoxSample : ConfigSample
{
    public const int DataFields = 8;
    public const string NoAwards = "0";

    public string name = "";
    public int quality;
    public string iconId = "";
    public int openCost;
    public PrizeSample[] fixedAwards;
    public PrizeSample[] randomAwards;
    public string extraText = "";
    public string description = "";

    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        CheckMinFieldCount(f.Length, DataFields);
        name = f[1];
        quality = GameUtil.ParseInt(f[2]);
        iconId = f[3];
        openCost = GameUtil.ParseInt(f[4]);
        fixedAwards = ParseAwards(f[5]);
        randomAwards = ParseAwards(f[6]);
        extraText = f[7];
        description = f[8];
    }

    private static PrizeSample[] ParseAwards(string text)
    {
        if (string.IsNullOrEmpty(text) || text == NoAwards) return null;
        return PrizeSample.ParseList(text);
    }

    public string GetName() { return name; }
    public int GetQuality() { return quality; }
    public string GetIconId() { return iconId; }
    public int GetOpenCost() { return openCost; }
    public PrizeSample[] GetFixedAwards() { return fixedAwards; }
    public PrizeSample[] GetRandomAwards() { return randomAwards; }
    public string GetExtraText() { return extraText; }
    public string GetDescription() { return description; }

    public bool HasFixedAwards() { return fixedAwards != null && fixedAwards.Length > 0; }
    public bool HasRandomAwards() { return randomAwards != null && randomAwards.Length > 0; }
    public bool HasOpenCost() { return openCost > 0; }
    public bool CannotAfford(Player player) { return player.currency2 < openCost; }
}

public class GiftBoxSampleManager : SampleManagerBase
{
    public const string TableName = "gift_box";

    private static GiftBoxSampleManager instance;

    public static GiftBoxSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GiftBoxSampleManager());
    }

    public GiftBoxSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new GiftBoxSample());
    }

    public GiftBoxSample GetSample(int sid)
    {
        return GetSampleOf<GiftBoxSample>(sid);
    }
}
