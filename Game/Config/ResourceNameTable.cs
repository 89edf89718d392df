// The names of the effects a skill plays in battle, by id: rows "id|name".
// A skill's resource columns hold ids of this table; a name is the fixed
// prefix joined with the row's text, and an absent id names nothing.
using System.Collections.Generic;

public class ResourceNameTable : ConfigManagerBase
{
    public const string TableName = "resource_name";
    public const string Prefix = "effect_";

    private static ResourceNameTable instance;

    private readonly Dictionary<int, string> namesById = new Dictionary<int, string>();

    public static ResourceNameTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ResourceNameTable());
    }

    public ResourceNameTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2) throw new ConfigException("resource name row has no name: " + row);
        int id = GameUtil.ParseInt(f[0]);
        if (namesById.ContainsKey(id)) throw new ConfigException("resource name: duplicate id " + id);
        namesById.Add(id, f[1]);
    }

    public string GetName(int id)
    {
        string name;
        return namesById.TryGetValue(id, out name) && name.Length > 0 ? Prefix + name : "";
    }
}
