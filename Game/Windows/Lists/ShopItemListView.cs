// The goods of a shop window. The window the list sits in lends the row
// prefab by the list's mode; a mode no shop window has makes no rows.
using System;
using System.Collections;
using NuvraEngine;

public class ShopItemListView : TypedListView
{
    [NonSerialized] public ICollection goods;
    [NonSerialized] public Action refreshCallback;
    [NonSerialized] public int mode;
    public int extra;

    public void Setup(ICollection value, Action refresh, int shopMode)
    {
        goods = value;
        refreshCallback = refresh;
        mode = shopMode;
    }

    // The window class whose goods row a mode's list is made of; none for
    // a mode that adds no rows.
    public static string OwnerClassOfMode(int mode)
    {
        switch (mode)
        {
            case 1:
            case 6: return "ShopWindow";
            case 3: return "GuildShopWindow";
            case 4: return "MeritShopWindow";
            case 5: return "StarSoulWindow";
            default: return null;
        }
    }

    // The guild home's shop tab lists the guild shop's goods too, made of
    // the same goods row, which the home lends its list.
    public const string GuildHomeClass = "GuildMainJoinWindow";

    public override void CreateItem(int i)
    {
        string owner = OwnerClassOfMode(mode);
        if (owner == "GuildShopWindow" && ownerWindow != null && ownerWindow.GetType().Name == GuildHomeClass) owner = GuildHomeClass;
        GameObject item = owner == null ? ExistingItem(i) : ItemAt(i, WindowPrefab(owner));
        Bind(item, i);
    }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        GoodsShopRow control = OwnedControl<GoodsShopRow>(item);
        if (control == null) return;
        control.extra = extra;
        control.Set(EntryAt(goods, i) as Goods, refreshCallback, mode);
    }
}
