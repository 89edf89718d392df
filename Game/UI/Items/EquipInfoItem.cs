// The compact row of one piece of equipment: its icon in its quality
// frame, coloured name, level, refinement stars and badge, whether a card
// wears it and the new mark. A tap opens the piece's detail.
using System;
using NuvraEngine;

public class EquipInfoItem : ButtonBase
{
    public const int StoreDetailMode = 1;

    public UITextLabel inUseLabel;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextureImage iconTexture;
    public UIAtlasSprite qualityFrame;
    public GoodsIconButton innerIcon;
    [NonSerialized] public Equip equip;
    public GameObject[] starSlots = new GameObject[0];
    public GameObject newMark;
    public GameObject starBadge;
    [NonSerialized] public int litStars;
    [NonSerialized] public int badgeNumber;

    public void ShowEquip(Equip value)
    {
        EquipSample sample = value == null ? null : value.GetSample();
        equip = sample == null ? null : value;
        int quality = sample == null ? 0 : sample.quality;
        ShowStars(quality, equip == null ? 0 : equip.GetEvolveStars() + 10 * equip.GetEvolveTier());
        if (innerIcon != null && equip != null)
        {
            innerIcon.SetEquipDefault(equip);
            // The row's own icon stands over the inner one: its count, which
            // a single piece does not need, would lie hidden under it.
            GoodsIconButton inner = innerIcon as GoodsIconButton;
            if (inner != null && inner.countLabel != null) inner.countLabel.gameObject.SetActive(false);
        }
        if (iconTexture != null && sample != null && ResourcesManager.get_Instance() != null)
            ResourcesManager.get_Instance().LoadBundle(ListItemButton.IconPrefix + sample.iconId, iconTexture);
        string colour = QualityManager.GetQualityColorTag(quality);
        if (nameLabel != null) nameLabel.text = sample == null ? "" : colour + sample.name;
        if (levelLabel != null) levelLabel.text = equip == null ? "" : colour + EquipListItem.LevelPrefix + equip.level;
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityFrameSprite(quality);
        if (inUseLabel != null)
            inUseLabel.text = equip != null && (equip.stateBits & Equip.WornBit) != 0 ? WindowManager.Text(EquipListItem.InUseKey) : "";
        if (newMark != null && equip != null && newMark.activeSelf != equip.isNew) newMark.SetActive(equip.isNew);
    }

    // The stars as the full row shows them: the count modulo ten lit over
    // ten empty ones, the tens on the badge, top quality only.
    private void ShowStars(int quality, int stars)
    {
        litStars = EquipListItem.LitStars(quality, stars);
        badgeNumber = EquipListItem.BadgeNumber(quality, stars);
        for (int i = 0; i < starSlots.Length; i++)
        {
            if (starSlots[i] == null) continue;
            SetChild(starSlots[i], EquipListItem.EmptyStarName, litStars > 0);
            SetChild(starSlots[i], EquipListItem.LitStarName, i < litStars);
        }
        if (starBadge == null) return;
        starBadge.SetActive(badgeNumber > 0);
        UITextLabel label = starBadge.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = badgeNumber > 0 ? EquipListItem.BadgePrefix + badgeNumber : "";
    }

    private static void SetChild(GameObject slot, string name, bool shown)
    {
        Transform child = slot.transform.Find(name);
        if (child != null) child.gameObject.SetActive(shown);
    }

    // The detail's mode by the row's owner: the store's own view; a chooser
    // shows in its choose modes 1, 2 and 4 only; any other owner views.
    public static int DetailModeFor(WindowBase owner)
    {
        if (owner is StoreWindow) return StoreDetailMode;
        EquipChooseWindow chooser = owner as EquipChooseWindow;
        if (chooser == null) return EquipAttrWindow.ViewOnlyMode;
        return chooser.mode == 1 || chooser.mode == 2 || chooser.mode == 4 ? EquipAttrWindow.ViewOnlyMode : -1;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        int mode = DetailModeFor(ownerWindow);
        if (equip == null || mode < 0)
        {
            MaskWindow.Unlock();
            return;
        }
        Equip shown = equip;
        WindowManager windows = WindowManager.get_Instance();
        if (ownerWindow != null && ownerWindow.isPopup)
        {
            // A box over another window (the offer after a battle): the
            // detail opens over the window the box stood on, which stays
            // shown; the box steps aside until the detail's close brings it
            // back.
            WindowBase box = ownerWindow;
            EquipInfoItem self = this;
            windows.OpenWindowCore<EquipAttrWindow>(delegate(EquipAttrWindow w)
            {
                w.Init(shown, mode, self.ReturnToList);
                if (!box.isDestroyed) box.PlayCloseAnimation();
            }, false, false, false);
            return;
        }
        windows.OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.Init(shown, mode, null); });
    }

    // The list's window comes back: a box stepped aside is shown again, a
    // stacked list is closed down to.
    public void ReturnToList()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (ownerWindow == null || ownerWindow.isDestroyed || windows == null) return;
        if (ownerWindow.isPopup) ownerWindow.ShowWindow();
        else windows.CloseUntilWindow(ownerWindow);
    }
}
