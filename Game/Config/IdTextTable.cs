// Raw rows only: the text is field 1 of the id's row.
public class IdTextTable : SampleManagerBase
{
    public const string TableName = "id_text";

    private static IdTextTable instance;

    public static IdTextTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new IdTextTable());
    }

    public IdTextTable()
    {
        Load(TableName);
    }

    public string GetText(int id)
    {
        string[] f = SplitFields(GetRow(id));
        if (f.Length < 2) throw new ConfigException("id text row " + id + " has no text");
        return f[1];
    }
}
