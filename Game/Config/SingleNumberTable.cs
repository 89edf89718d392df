// A table whose one row is one number.
public class SingleNumberTable : ConfigManagerBase
{
    public int value;

    public override void ParseRow(string row)
    {
        value = GameUtil.ParseInt(row);
    }

    public int GetValue()
    {
        return value;
    }
}
