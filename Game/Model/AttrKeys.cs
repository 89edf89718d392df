// The ten attribute keys under which tables and server data name the five
// values and their percent bonuses. Tables list attributes in key order
// (hp, attack, defence, magic, agility), which is not the type order of
// AttrType; every matcher goes through this one table so the two orders are
// never mixed up.
using System;

public static class AttrKeys
{
    public const string Hp = "hp";
    public const string Attack = "attack";
    public const string Defense = "defence";
    public const string Magic = "magic";
    public const string Agile = "agility";
    public const string HpPercent = "hp_pct";
    public const string AttackPercent = "attack_pct";
    public const string DefensePercent = "defence_pct";
    public const string MagicPercent = "magic_pct";
    public const string AgilePercent = "agility_pct";

    public const string BadTypeText = "attribute type out of range: ";

    // Key order: the five value keys, then the five percent keys.
    public static readonly string[] All =
    {
        Hp, Attack, Defense, Magic, Agile, HpPercent, AttackPercent, DefensePercent, MagicPercent, AgilePercent,
    };

    // The type of each of the five value keys of All, in key order.
    public static readonly AttrType[] KeyOrderTypes =
    {
        AttrType.Hp, AttrType.Attack, AttrType.Defense, AttrType.Magic, AttrType.Agile,
    };

    public static void Check(int type)
    {
        if (type < 0 || type > 4) throw new ArgumentException(BadTypeText + type);
    }

    public static string KeyOf(AttrType type)
    {
        Check((int)type);
        return All[Array.IndexOf(KeyOrderTypes, type)];
    }

    // Adds value to the field that the key names; false (and nothing added)
    // for any other key.
    public static bool AddByKey(CardAttr attr, string key, int value)
    {
        int i = Array.IndexOf(All, key);
        if (i < 0) return false;
        if (i < 5) attr.AddValue(KeyOrderTypes[i], value);
        else attr.AddPercentValue(KeyOrderTypes[i - 5], value);
        return true;
    }

    // Adds each effect at the level to the field its key names.
    public static CardAttr AddEffects(CardAttr attr, LevelEffect[] effects, int level)
    {
        if (effects == null) return attr;
        foreach (LevelEffect e in effects)
            if (e != null && Array.IndexOf(All, e.key) >= 0) AddByKey(attr, e.key, e.ValueAtLevel(level));
        return attr;
    }
}
