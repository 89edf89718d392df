// How far each piece of equipment can evolve, by its sample id: rows
// "sid|value|bonuses", the value being the evolution value
// (tier in the tens, stars in the units) of the piece's last step, the
// bonuses what each evolution step adds to the five attributes by attribute
// index (attack, hp, defence, magic, agility). A piece without a row does
// not evolve.
using System.Collections.Generic;

public class EquipEvolveTable : ConfigManagerBase
{
    public const string TableName = "equip_evolve";

    private static EquipEvolveTable instance;

    public const int BonusCount = 5;

    private readonly Dictionary<int, int> valuesBySid = new Dictionary<int, int>();
    private readonly Dictionary<int, int[]> bonusesBySid = new Dictionary<int, int[]>();

    public static EquipEvolveTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new EquipEvolveTable());
    }

    public EquipEvolveTable() { Load(TableName); }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        int sid, value;
        if (f.Length < 3 || !int.TryParse(f[0], out sid) || !int.TryParse(f[1], out value))
            throw new ConfigException(TableName + ": row is not \"sid|value|bonuses\": " + row);
        if (value < 0) throw new ConfigException(TableName + ": row " + sid + " has a negative value");
        if (valuesBySid.ContainsKey(sid)) throw new ConfigException(TableName + ": duplicate sid " + sid);
        valuesBySid.Add(sid, value);
        bonusesBySid.Add(sid, ParseBonuses(sid, f[2]));
    }

    // Five whole numbers, or "0" for none.
    private static int[] ParseBonuses(int sid, string text)
    {
        if (text.Trim() == "0") return null;
        string[] parts = text.Split(',');
        if (parts.Length != BonusCount) throw new ConfigException(TableName + ": row " + sid + " needs " + BonusCount + " bonuses: " + text);
        int[] result = new int[BonusCount];
        for (int i = 0; i < BonusCount; i++)
            if (!int.TryParse(parts[i].Trim(), out result[i]))
                throw new ConfigException(TableName + ": row " + sid + " has a bonus that is no whole number: " + parts[i]);
        return result;
    }

    // What one evolution step adds to the attribute of that index; 0 for a
    // piece without bonuses or an index out of range.
    public int GetStepBonus(int sid, int attrIndex)
    {
        int[] bonuses;
        if (!bonusesBySid.TryGetValue(sid, out bonuses) || bonuses == null || attrIndex < 0 || attrIndex >= bonuses.Length) return 0;
        return bonuses[attrIndex];
    }

    public bool HasRow(int sid) { return valuesBySid.ContainsKey(sid); }

    // The value of the sample's last evolution step, or -1 without a row.
    public int GetValue(int sid)
    {
        int value;
        return valuesBySid.TryGetValue(sid, out value) ? value : -1;
    }
}
