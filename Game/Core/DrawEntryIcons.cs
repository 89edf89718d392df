// The label and the sprite of a lucky-draw pool entry: the first two kinds
// have their own, an item entry goes by the kind of its item; item kinds 2
// and 4 look alike.
public static class DrawEntryIcons
{
    public const int ItemEntry = 3;

    private static readonly string[] EntryLabels = { "draw_entry_money", "draw_entry_gem" };
    private static readonly string[] EntrySprites = { "draw_icon_money", "draw_icon_gem" };
    private static readonly string[] ItemLabels = { "draw_item_prop", "draw_item_material", "draw_item_chest", "draw_item_material", "draw_item_soul" };
    private static readonly string[] ItemSprites = { "draw_icon_prop", "draw_icon_material", "draw_icon_chest", "draw_icon_material", "draw_icon_soul" };

    // The entry's label key, null for an entry of no known kind.
    public static string GetLabelKey(int kind, int itemSid)
    {
        int i = Index(kind, itemSid);
        return i < 0 ? null : i < 2 ? EntryLabels[i] : ItemLabels[i - 2];
    }

    public static string GetSpriteName(int kind, int itemSid)
    {
        int i = Index(kind, itemSid);
        return i < 0 ? null : i < 2 ? EntrySprites[i] : ItemSprites[i - 2];
    }

    // An entry of no known kind leaves the sprite as it is.
    public static void SetIcon(UIAtlasSprite sprite, int kind, int itemSid)
    {
        string name = GetSpriteName(kind, itemSid);
        if (sprite != null && name != null) sprite.spriteName = name;
    }

    private static int Index(int kind, int itemSid)
    {
        if (kind == 1 || kind == 2) return kind - 1;
        if (kind != ItemEntry) return -1;
        PropSample item = PropSampleManager.GetInstance().GetSample(itemSid);
        int itemKind = item == null ? 0 : item.propType;
        return itemKind >= 1 && itemKind <= ItemLabels.Length ? itemKind + 1 : -1;
    }
}
