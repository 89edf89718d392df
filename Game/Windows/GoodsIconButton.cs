// An icon button that shows one prize entry and opens its detail on a tap.
using NuvraEngine;

public class GoodsIconButton : ButtonBase
{
    public PrizeSample prize;
    public int count;
    public const string MarkChild = "Mark";
    // The count under the icon, and the goods' name beside it; either may
    // be missing from an icon's prefab.
    public UITextLabel countLabel;
    public UITextLabel nameLabel;
    // The goods' picture, the frame round it and the glow shown over an
    // award that can be taken; any may be missing from an icon's prefab.
    public UIWidget pictureWidget;
    public UIAtlasSprite frameSprite;
    public GameObject effectObject;
    // The frame's sprite before a widget gave it its own.
    [System.NonSerialized] public string originalFrame;

    public void SetEffectVisible(bool visible)
    {
        if (effectObject != null) effectObject.SetActive(visible);
    }

    // The corner mark (new, limited) over the icon, a child of that name
    // where the icon has one.
    [System.NonSerialized] public bool markVisible = true;

    public void SetMarkVisible(bool visible)
    {
        markVisible = visible;
        if (!HasObject) return;
        Transform mark = transform.Find(MarkChild);
        if (mark != null) mark.gameObject.SetActive(visible);
    }

    // The detail window that fits the prize's kind.
    public void ShowDetail() { ListItemButton.OpenPrizeDetail(prize, null); }

    public void Reset()
    {
        prize = null;
        count = 0;
    }

    public void SetPrize(PrizeSample entry, int amount)
    {
        prize = entry;
        count = amount;
    }

    // A piece of equipment, one of it.
    public void SetEquipDefault(Equip equip)
    {
        SetPrize(equip == null ? null : PrizeSample.ConstructFromValues(PrizeSample.TypeEquip, equip.sid, 1), 1);
    }
}
