// The sell screen's two lists: the player's cards as portraits and the
// equipment as goods icons, each item under a darkened overlay with the check
// mark of a chosen one. A tap on a cell chooses or lets go of its item.
using System;
using System.Collections.Generic;
using NuvraEngine;

public abstract class SellContainerBase : ScrollItemContainer
{
    public const string ShadeSprite = "sell_overlay_darkened";
    public const string CheckSprite = "sell_overlay_selected";
    // A card's box stands out of its portrait by its light edge.
    public const string CardBoxSprite = "sell_overlay_box";
    public const string ShadeName = "SellShade";
    public const string CheckName = "SellCheck";
    public const int ShadeDepth = 499;
    public const int CheckDepth = 500;

    protected SellWindow Owner { get { return ownerWindow as SellWindow; } }

    protected abstract GameObject ItemPrefab { get; }

    public override void CreateItem(int i)
    {
        if (items[i] == null)
        {
            // The templates are the sell window's: a list under another
            // owner makes no items.
            SellWindow owner = Owner;
            if (owner == null || ItemPrefab == null) return;
            items[i] = UIToolkitUtil.AddChild(gameObject, ItemPrefab);
            items[i].SetActive(true);
        }
        FillItem(items[i], i);
    }

    // The layer step of the base, then every item goes: a sell list is made
    // anew on its next reload.
    public override void ApplyLayer()
    {
        base.ApplyLayer();
        Clear();
    }

    // The two overlays, made once per item from the portrait's sheet.
    protected static UIAtlasSprite Overlay(GameObject item, string name, string sprite, int depth, float scale, Vector3 at, UIAtlasSprite like)
    {
        Transform found = item.transform.Find(name);
        UIAtlasSprite s;
        if (found != null) s = found.GetComponent<UIAtlasSprite>();
        else
        {
            GameObject o = new GameObject(name);
            o.layer = item.layer;
            o.transform.parent = item.transform;
            s = o.AddComponent<UIAtlasSprite>();
            if (like != null) s.sheet = like.sheet;
            s.spriteName = sprite;
            s.depth = depth;
            s.MakePixelPerfect();
        }
        s.transform.localScale = new Vector3(scale, scale, 1f);
        s.transform.localPosition = at;
        return s;
    }
}

public class SellCardContainer : SellContainerBase
{
    public static readonly Vector3 ItemScale = new Vector3(0.7f, 0.7f, 1f);
    // Inside the card's frame, over the portrait's upper left: clear of the
    // type mark above it, of the name written across the portrait's lower
    // part and of the name, the stars and the level round it, so the check
    // reads as this card's and covers no word (below the card's right
    // corner it stood in the gap to the next row).
    public static readonly Vector3 OverlayAt = new Vector3(-20f, 27f, 0f);
    public const float OverlayScale = 1.43f;

    [NonSerialized] public List<Card> cards = new List<Card>();

    protected override GameObject ItemPrefab { get { return Owner == null ? null : Owner.cardItemPrefab; } }

    public void Reload(List<Card> list)
    {
        cards = list ?? new List<Card>();
        Reload(cards.Count);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= cards.Count) return;
        SellCardSlot slot = item.GetComponent<SellCardSlot>();
        if (slot == null) return;
        item.transform.localScale = ItemScale;
        UIAtlasSprite like = slot.backgroundWidget;
        Overlay(item, ShadeName, CardBoxSprite, ShadeDepth, OverlayScale, OverlayAt, like);
        slot.selectedMark = Overlay(item, CheckName, CheckSprite, CheckDepth, OverlayScale, OverlayAt, like).gameObject;
        slot.ownerWindow = Owner;
        slot.Bind(cards[dataIndex]);
    }
}

public class SellEquipContainer : SellContainerBase
{
    // Inside the picture's lower right corner, so the check's square does
    // not cross the icon's frame.
    public static readonly Vector3 OverlayAt = new Vector3(18f, -18f, 0f);

    [NonSerialized] public List<Equip> equips = new List<Equip>();

    protected override GameObject ItemPrefab { get { return Owner == null ? null : Owner.equipItemPrefab; } }

    public void Reload(List<Equip> list)
    {
        equips = list ?? new List<Equip>();
        Reload(equips.Count);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= equips.Count) return;
        SellEquipSlot slot = item.GetComponent<SellEquipSlot>();
        if (slot == null) return;
        item.transform.localScale = Vector3.one;
        UIAtlasSprite like = slot.backgroundWidget;
        Overlay(item, ShadeName, ShadeSprite, ShadeDepth, 1f, OverlayAt, like);
        // The check stays on; the cell shows it by its alpha.
        UIAtlasSprite check = Overlay(item, CheckName, CheckSprite, CheckDepth, 1f, OverlayAt, like);
        check.gameObject.SetActive(true);
        slot.selectedMark = check;
        slot.ownerWindow = Owner;
        slot.Bind(equips[dataIndex]);
    }
}

// The star-soul pages' grid of star souls: icon cells, where mode 3
// chooses several, or list rows, which take the mode as their list's.
public class StarSoulGridContainer : ScrollItemContainer
{
    public const int MultiSelectMode = 3;

    public GameObject itemPrefab;
    public int mode;
    [NonSerialized] public List<StarSoul> souls = new List<StarSoul>();
    [NonSerialized] public Action<StarSoulIconButton> callback;

    public void Reload(List<StarSoul> list) { Reload(list, callback); }

    public void Reload(List<StarSoul> list, Action<StarSoulIconButton> onClick)
    {
        souls = list ?? new List<StarSoul>();
        callback = onClick;
        Reload(souls.Count);
    }

    public override void CreateItem(int i)
    {
        MakeItem(i, itemPrefab);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= souls.Count) return;
        StarSoulItemButton row = item.GetComponent<StarSoulItemButton>();
        if (row != null)
        {
            row.SetOwnerWindow(ownerWindow as WindowBase);
            row.Init(souls[dataIndex], mode);
            return;
        }
        StarSoulIconButton button = item.GetComponent<StarSoulIconButton>();
        if (button == null) return;
        button.Init(souls[dataIndex]);
        button.click = callback;
    }
}
