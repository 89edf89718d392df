// A row of texts read by the entity model; the last row counts.
public class TextRowTable : ConfigManagerBase
{
    public const string TableName = "text_row";

    private static TextRowTable instance;

    public string[] entries;

    public static TextRowTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new TextRowTable());
    }

    public TextRowTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        entries = row.Split(',');
        UIDebugLog.Log(entries.Length);
    }

    public string[] GetEntries()
    {
        return entries;
    }
}
