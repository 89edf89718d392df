// The card training table: "id|value,value,value" a row; row 0 holds the
// unlock values of the three training slots.
public class CardTrainingSample : ConfigSample
{
    public const int DataFields = 1;

    public string[] values = new string[0];

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        values = f[1].Split(',');
    }
}

public class CardTrainingSampleManager : SampleManagerBase
{
    public const string TableName = "card_training";
    public const int UnlockRow = 0;

    private static CardTrainingSampleManager instance;

    public static CardTrainingSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new CardTrainingSampleManager());
    }

    public CardTrainingSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        if (!IsRowMissing(id)) AddParsed(id, new CardTrainingSample());
    }

    public CardTrainingSample GetSample(int sid)
    {
        return GetSampleOf<CardTrainingSample>(sid);
    }
}
