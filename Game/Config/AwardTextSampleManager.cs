// The award texts, "id|awards" a row: "#"-separated awards, each
// "type,sid,count". Server notices name an award by its id here.
public class AwardTextSampleManager : SampleManagerBase
{
    public const string TableName = "award_text";

    private static AwardTextSampleManager instance;

    public static AwardTextSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new AwardTextSampleManager());
    }

    public AwardTextSampleManager()
    {
        Load(TableName);
    }

    public string GetAwardText(int id)
    {
        string[] f = SplitFields(GetRow(id));
        if (f.Length < 2) throw new ConfigException("award text " + id + " has no awards");
        return f[1];
    }
}
