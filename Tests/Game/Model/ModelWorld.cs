// Table rows and server terms for the entity-model tests: a small world of
// cards, skills, equipment and star souls written through the table files,
// and short term builders.
using System.Collections.Generic;

public static class ModelWorld
{
    public static ErlTerm S(string t) { return new ErlString(t); }
    public static ErlTerm N(int v) { return v >= 0 && v < 256 ? (ErlTerm)new ErlByte(v) : new ErlInt(v); }
    public static ErlArray A(params ErlTerm[] t) { return new ErlArray(t); }
    public static ErlList L(params ErlTerm[] t) { return new ErlList(t); }

    public static Dictionary<int, string> F(params object[] pairs)
    {
        Dictionary<int, string> d = new Dictionary<int, string>();
        for (int i = 0; i < pairs.Length; i += 2) d[(int)pairs[i]] = pairs[i + 1].ToString();
        return d;
    }

    public static string CardRow(int sid, int category, Dictionary<int, string> set)
    {
        Dictionary<int, string> f = F(1, "C" + sid, 4, 2, 6, 10, 21, category, 27, "-#-#-", 29, "0,0,0,0,0");
        if (set != null) foreach (KeyValuePair<int, string> kv in set) f[kv.Key] = kv.Value;
        return Rows.Make(sid, Rows.CardFields, f);
    }

    // Equipment: type, then base and growth in key order (hp, attack,
    // defence, magic, agility).
    public static string EquipRow(int sid, int type, int[] bases, int[] growth, Dictionary<int, string> set)
    {
        Dictionary<int, string> f = F(1, "E" + sid, 3, 2, 4, 10, 5, 3, 6, type, 18, "0", 20, "0", 25, "0");
        for (int i = 0; i < 5; i++)
        {
            f[8 + i] = (bases == null ? 0 : bases[i]).ToString();
            f[13 + i] = (growth == null ? 0 : growth[i]).ToString();
        }
        if (set != null) foreach (KeyValuePair<int, string> kv in set) f[kv.Key] = kv.Value;
        return Rows.Make(sid, Rows.EquipFields, f);
    }

    public static string SkillRow(int sid, string effects, int maxLevel)
    {
        return Rows.Make(sid, Rows.SkillFields, F(1, "S" + sid, 3, 5, 4, effects, 5, "", 14, maxLevel));
    }

    public static string StarSoulRow(int sid, int type, string effects)
    {
        return Rows.Make(sid, Rows.StarSoulFields, F(1, "Soul" + sid, 4, 10, 5, 2, 9, effects, 10, "", 11, 40, 12, 5, 13, type));
    }

    // Curve 2 for cards and equipment, 5 for skills, 66 for training.
    public const string Curves = "2|0,100,300,600,1000\n5|0,10,30,60\n66|0,50,150,300,500";

    public static void Write(string[] cards, string[] equips, string[] skills, string[] souls)
    {
        ConfigFixture.Write(LevelExpSampleManager.TableName, Curves);
        ConfigFixture.Write(CardSampleManager.TableName, string.Join("\n", cards ?? new string[0]));
        ConfigFixture.Write(EquipSampleManager.TableName, string.Join("\n", equips ?? new string[0]));
        ConfigFixture.Write(SkillSampleManager.TableName, string.Join("\n", skills ?? new string[0]));
        ConfigFixture.Write(StarSoulSampleManager.TableName, string.Join("\n", souls ?? new string[0]));
        ConfigFixture.Write(SidCategoryManager.TableName, "");
    }
}
