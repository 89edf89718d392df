// The rewards of the final stretch of a special chapter's road, by step:
// each record names the text that floats at the player's figure as the
// figure reaches that step. A step without a record shows none.
public class StretchRewardTable : SampleManagerBase
{
    public const string TableName = "stretch_reward";

    private static StretchRewardTable instance;

    public static StretchRewardTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new StretchRewardTable());
    }

    public StretchRewardTable()
    {
        Load(TableName);
    }

    public string GetText(int step)
    {
        if (IsRowMissing(step)) return "";
        string[] f = SplitFields(GetRow(step));
        if (f.Length < 2) throw new ConfigException("stretch reward row " + step + " has no text");
        return f[1];
    }
}
