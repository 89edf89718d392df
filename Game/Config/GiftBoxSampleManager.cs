// The gift boxes: name, quality, icon text (its integer is the icon
// number), a number, two values of the box's contents, a text and the
// description. A row has the id and 8 data fields.
public class GiftBoxSample : ConfigSample
{
    public const int DataFields = 8;

    public string name = "";
    public int quality;
    public string iconText = "";
    public int number4;
    public string field5 = "";
    public string field6 = "";
    public string text7 = "";
    public string description = "";

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        name = f[1];
        quality = GameUtil.ParseInt(f[2]);
        iconText = f[3];
        number4 = GameUtil.ParseInt(f[4]);
        field5 = f[5];
        field6 = f[6];
        text7 = f[7];
        description = f[8];
    }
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
