// The labels of the equipment attribute types 1 to 5 (hp, attack, defence,
// magic, agility); any other type has none.
public static class EquipAttrLabel
{
    private static readonly string[] Keys = { "equip_attr_1", "equip_attr_2", "equip_attr_3", "equip_attr_4", "equip_attr_5" };

    public static string Get(int type)
    {
        if (type < 1 || type > Keys.Length) return "";
        return TextTableManager.GetInstance().GetText(Keys[type - 1]);
    }
}
