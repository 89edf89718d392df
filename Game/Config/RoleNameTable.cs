// The parts that role names are composed of: "first,first...|second,...|second,...",
// first parts, then the second parts of set 1 and of set 2. The last row counts.
public class RoleNameTable : ConfigManagerBase
{
    public const string TableName = "role_name";

    private static RoleNameTable instance;

    public string[] firstParts = new string[0];
    public string[] secondParts1 = new string[0];
    public string[] secondParts2 = new string[0];

    public static RoleNameTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new RoleNameTable());
    }

    public RoleNameTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 3) throw new ConfigException("role-name row needs three fields: " + row);
        firstParts = Parts(f[0]);
        secondParts1 = Parts(f[1]);
        secondParts2 = Parts(f[2]);
    }

    public string[] GetSecondParts(bool firstSet)
    {
        return firstSet ? secondParts1 : secondParts2;
    }

    private static string[] Parts(string field)
    {
        return field.Length == 0 ? new string[0] : field.Split(',');
    }
}
