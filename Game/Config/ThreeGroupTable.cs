// Three groups of "number,text,text...", the last row counting.
public class ThreeGroupTable : ConfigManagerBase
{
    public const string TableName = "three_group";

    private static ThreeGroupTable instance;

    public int number1;
    public string[] texts1;
    public int number2;
    public string[] texts2;
    public int number3;
    public string[] texts3;

    public static ThreeGroupTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ThreeGroupTable());
    }

    public ThreeGroupTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 3) throw new ConfigException("three-group row needs three fields: " + row);
        number1 = Group(f[0], out texts1);
        number2 = Group(f[1], out texts2);
        number3 = Group(f[2], out texts3);
    }

    private static int Group(string field, out string[] texts)
    {
        string[] p = field.Split(',');
        texts = new string[p.Length - 1];
        System.Array.Copy(p, 1, texts, 0, texts.Length);
        return GameUtil.ParseInt(p[0]);
    }
}
