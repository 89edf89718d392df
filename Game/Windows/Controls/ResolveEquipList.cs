// The equipment resolve window's equipment as dismantling cells, each under
// a frame with the mark of a picked piece; a tap picks it or lets it go.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ResolveEquipList : ScrollItemContainer
{
    public const string FrameSpriteName = "frame_gold";
    public const string SelectionSpriteName = "check";
    public const string FrameName = "ResolveFrame";
    public const string MarkName = "ResolveMark";
    public const string NameChild = "Name";
    public const int FrameDepth = 299;
    public const int MarkDepth = 300;
    // The mark stands whole inside the icon's frame, in its lower right.
    public static readonly Vector3 MarkAt = new Vector3(22f, -22f, 0f);

    [NonSerialized] public List<Equip> equips = new List<Equip>();

    private EquipResolveWindow Owner { get { return ownerWindow as EquipResolveWindow; } }

    public void SetEquips(List<Equip> equips)
    {
        this.equips = equips ?? new List<Equip>();
        Reload(this.equips.Count);
    }

    public void SetEquipsFrom(List<Equip> equips, int start)
    {
        this.equips = equips ?? new List<Equip>();
        ReloadFrom(this.equips.Count, start);
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || i < 0 || i >= equips.Count) return;
        GoodsIconButton icon = item.GetComponent<GoodsIconButton>();
        if (icon == null) return;
        Equip equip = equips[i];
        icon.SetOwnerWindow(Owner);
        ResolveEquipSlot slot = icon as ResolveEquipSlot;
        if (slot != null)
        {
            if (slot.selectedMark == null)
            {
                Transform mark = item.transform.Find(MarkName);
                if (mark != null) slot.selectedMark = mark.gameObject;
            }
            slot.Bind(equip);
        }
        else icon.SetEquipDefault(equip);
        ShowNameInCount(icon, equip);
        icon.clickCallback = delegate { OnEquipClicked(item, equip); };
        ShowMark(item, Owner != null && Owner.IsSelected(equip));
    }

    public const int CountFontSize = 20;

    // The count label shows the equipment's name, in the font of the icon's
    // name label at size 20.
    public static void ShowNameInCount(GoodsIconButton icon, Equip equip)
    {
        UITextLabel count = icon.countLabel;
        if (count == null) return;
        if (icon.nameLabel != null && icon.nameLabel.bitmapFont != null) count.bitmapFont = icon.nameLabel.bitmapFont;
        count.fontSize = CountFontSize;
        EquipSample sample = equip == null ? null : EquipSampleManager.GetInstance().GetSample(equip.sid);
        count.text = sample == null ? "" : sample.name;
    }

    public override void CreateItem(int i)
    {
        if (i < 0 || i >= equips.Count) return;
        EquipResolveWindow owner = Owner;
        if (items[i] == null)
        {
            if (owner == null || owner.equipPrefab == null) return;
            MakeItem(i, owner.equipPrefab);
        }
        GameObject item = items[i];
        item.name = GameUtil.FormatNumber(i + 1);
        Transform name = item.transform.Find(NameChild);
        if (name != null) name.gameObject.SetActive(false);
        UIAtlasSprite like = item.GetComponent<UIAtlasSprite>();
        if (item.transform.Find(MarkName) == null)
        {
            Sprite(item, FrameName, FrameSpriteName, FrameDepth, like);
            Sprite(item, MarkName, SelectionSpriteName, MarkDepth, like);
        }
        FillItem(item, i);
    }

    private static UIAtlasSprite Sprite(GameObject item, string name, string sprite, int depth, UIAtlasSprite like)
    {
        GameObject o = new GameObject(name);
        o.layer = item.layer;
        o.transform.parent = item.transform;
        UIAtlasSprite s = o.AddComponent<UIAtlasSprite>();
        if (like != null) s.sheet = like.sheet;
        s.depth = depth;
        s.spriteName = sprite;
        s.MakePixelPerfect();
        o.transform.localScale = Vector3.one;
        o.transform.localPosition = MarkAt;
        return s;
    }

    public static bool MarkShown(GameObject item)
    {
        Transform mark = item == null ? null : item.transform.Find(MarkName);
        return mark != null && mark.gameObject.activeSelf;
    }

    // The mark's box shows only under the mark: an empty box would stand
    // over a quarter of a piece the player has not picked.
    private static void ShowMark(GameObject item, bool on)
    {
        Transform mark = item.transform.Find(MarkName);
        if (mark != null) mark.gameObject.SetActive(on);
        Transform box = item.transform.Find(FrameName);
        if (box != null) box.gameObject.SetActive(on);
    }

    public void OnEquipClicked(GameObject item, Equip equip)
    {
        EquipResolveWindow owner = Owner;
        if (owner != null && equip != null)
        {
            bool picked = owner.IsSelected(equip);
            if (picked) owner.Deselect(equip);
            else owner.Select(equip);
            ShowMark(item, !picked);
            ResolveEquipSlot slot = item == null ? null : item.GetComponent<ResolveEquipSlot>();
            if (slot != null)
            {
                if (picked) slot.Deselect();
                else slot.Select();
            }
        }
        MaskWindow.Unlock();
    }
}
