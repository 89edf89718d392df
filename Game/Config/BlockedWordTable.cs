// The words a name or a typed text may not hold: one text split at every
// comma, so two commas in a row give an empty word. The last row counts.
public class BlockedWordTable : ConfigManagerBase
{
    public const string TableName = "blocked_word";

    private static BlockedWordTable instance;

    public string[] words = new string[0];

    public static BlockedWordTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new BlockedWordTable());
    }

    public BlockedWordTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        words = row.Split(',');
    }
}
