// A row of integers, one record each for the dungeon manager; the last row
// counts.
public class IdRowTable : ConfigManagerBase
{
    public const string TableName = "id_row";

    private static IdRowTable instance;

    public int[] values;

    public static IdRowTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new IdRowTable());
    }

    public IdRowTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        values = ParseInts(row, FieldSeparator);
    }

    public int[] GetValues()
    {
        return values;
    }
}
