// A one-number table read by the dungeon manager; the last row counts.
public class NumberTableA : SingleNumberTable
{
    public const string TableName = "number_a";

    private static NumberTableA instance;

    public static NumberTableA GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new NumberTableA());
    }

    public NumberTableA()
    {
        Load(TableName);
    }
}
