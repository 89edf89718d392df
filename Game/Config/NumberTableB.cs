// A second one-number table read by the dungeon manager; the last row counts.
public class NumberTableB : SingleNumberTable
{
    public const string TableName = "number_b";

    private static NumberTableB instance;

    public static NumberTableB GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new NumberTableB());
    }

    public NumberTableB()
    {
        Load(TableName);
    }
}
