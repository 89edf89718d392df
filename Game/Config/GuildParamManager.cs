// The guild's parameters by id: "id|value", the value read as text or as a
// number by the windows that need it. Ids in use: 1 the secret realm's
// attempts a member has, 3 the VIP level a plain member needs to pay a
// realm's opening with diamonds, 4 the third building's marker positions
// by level ("x,y" parts joined by "#"), 5 the recruiting call's cooldown in
// seconds.
using System.Collections.Generic;

public class GuildParamManager : ConfigManagerBase
{
    public const string TableName = "guild_param";
    public const int RealmAttemptsId = 1;
    public const int DiamondVipId = 3;
    public const int MarkerPositionsId = 4;
    public const int CooldownId = 5;

    private static GuildParamManager instance;

    private readonly Dictionary<int, string> values = new Dictionary<int, string>();

    public static GuildParamManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildParamManager());
    }

    public GuildParamManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2) throw new ConfigException("guild parameter row needs an id and a value: " + row);
        values[GameUtil.ParseInt(f[0])] = f[1];
    }

    // The value of the id as text, or null when the table has none.
    public string GetString(int id)
    {
        string v;
        return values.TryGetValue(id, out v) ? v : null;
    }

    // The value of the id as a number: 0 when missing or not a number.
    public int GetInt(int id)
    {
        string v = GetString(id);
        int n;
        return v != null && int.TryParse(v.Trim(), System.Globalization.NumberStyles.Integer,
            System.Globalization.CultureInfo.InvariantCulture, out n) ? n : 0;
    }
}
