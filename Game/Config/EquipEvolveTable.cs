// How far each piece of equipment can evolve, by its sample id: rows
// "sid|value", the value being the evolution value (tier in the tens, stars
// in the units) of the piece's last step. A piece without a row does not
// evolve.
using System.Collections.Generic;

public class EquipEvolveTable : ConfigManagerBase
{
    public const string TableName = "equip_evolve";

    private static EquipEvolveTable instance;

    private readonly Dictionary<int, int> valuesBySid = new Dictionary<int, int>();

    public static EquipEvolveTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new EquipEvolveTable());
    }

    public EquipEvolveTable() { Load(TableName); }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        int sid, value;
        if (f.Length < 2 || !int.TryParse(f[0], out sid) || !int.TryParse(f[1], out value))
            throw new ConfigException(TableName + ": row is not \"sid|value\": " + row);
        if (value < 0) throw new ConfigException(TableName + ": row " + sid + " has a negative value");
        if (valuesBySid.ContainsKey(sid)) throw new ConfigException(TableName + ": duplicate sid " + sid);
        valuesBySid.Add(sid, value);
    }

    public bool HasRow(int sid) { return valuesBySid.ContainsKey(sid); }

    // The value of the sample's last evolution step, or -1 without a row.
    public int GetValue(int sid)
    {
        int value;
        return valuesBySid.TryGetValue(sid, out value) ? value : -1;
    }
}
