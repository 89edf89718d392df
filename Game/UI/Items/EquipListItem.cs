// One piece of equipment in the store's equipment tab, the equipment bag
// and the choice lists: its icon in its quality frame, coloured name,
// level, main attribute, refinement stars, who wears it, and an action
// button whose caption follows the list (strengthen, wear, or choose for
// the strengthening window). Top-quality pieces also show the evolve
// button. A tap on the row opens the piece's detail.
using System;
using NuvraEngine;

public class EquipListItem : ItemControl
{
    public const int StrengthenList = 1;
    public const int WearList = 2;
    public const int ShowList = 3;
    public const int StarQuality = 5;
    public const int StarSlots = 10;
    public const int EvolvePlayerLevel = 60;
    // Before this tutorial step the strengthen button stays hidden.
    public const int StrengthenGuideStep = 124002000;
    public const string LitStarName = "Lit";
    public const string EmptyStarName = "Empty";
    public const string BadgePrefix = "x";
    public const string LevelPrefix = "Lv.";
    public const string AttrSign = "+";
    public const string WornByKey = "equip_list_worn_by";
    public const string InUseKey = "equip_list_in_use";
    public const string EvolveLevelKey = "equip_list_evolve_level";
    public const float StarredAttrY = -53f;
    public const float PlainAttrY = -63f;

    public UITextLabel inUseLabel;
    public UITextLabel attrLabel;
    public UITextLabel levelLabel;
    public UITextureImage iconTexture;
    public UIAtlasSprite qualityFrame;
    public EquipActionButton actionButton;
    public ButtonBase evolveButton;
    public GameObject newMark;
    public GameObject starBadge;
    public GameObject[] starSlots = new GameObject[0];
    [NonSerialized] public Equip equip;
    [NonSerialized] public int attrIndex;
    [NonSerialized] public int listMode;
    // The stars shown lit and the badge's number, as last shown.
    [NonSerialized] public int litStars;
    [NonSerialized] public int badgeNumber;

    // The stars a piece shows: its star count modulo ten lit over ten empty
    // ones (none at all for a whole ten), the tens on the badge. Only the
    // top quality has stars.
    public static int LitStars(int quality, int stars) { return quality == StarQuality && stars > 0 ? stars % 10 : 0; }

    public static int BadgeNumber(int quality, int stars) { return quality == StarQuality && stars > 0 ? stars / 10 : 0; }

    // The action button's caption of each list; the choice lists of the
    // strengthening window (its materials and its evolution) choose.
    public static string CaptionKeyFor(int mode, WindowBase owner)
    {
        if (owner is EquipChangeWindow) return EquipActionButton.ChooseKey;
        EquipChooseWindow chooser = owner as EquipChooseWindow;
        if (chooser != null && !(chooser is EquipShowWindow) && (chooser.mode == EquipChooseWindow.MaterialMode || chooser.mode == EquipChooseWindow.EvolveMode))
            return EquipActionButton.ChooseKey;
        return mode == StrengthenList ? EquipActionButton.StrengthenKey : mode == WearList ? EquipActionButton.WearKey : EquipActionButton.ShowKey;
    }

    public void ShowEquip(Equip value, int mode)
    {
        if (mode != StrengthenList && mode != WearList && mode != ShowList)
            throw new ArgumentException("EquipListItem: no list mode " + mode);
        listMode = mode;
        EquipSample sample = value == null ? null : value.GetSample();
        equip = sample == null ? null : value;
        ShowName(sample == null ? "" : QualityManager.GetQualityColorTag(sample.quality) + sample.name);
        if (levelLabel != null) levelLabel.text = equip == null ? "" : LevelPrefix + equip.level;
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityFrameSprite(sample == null ? 0 : sample.quality);
        if (Live(iconTexture))
        {
            iconTexture.gameObject.SetActive(sample != null);
            if (sample != null) ResourcesManager.get_Instance().LoadBundle(ListItemButton.IconPrefix + sample.iconId, iconTexture);
        }
        if (ownerWindow is StoreWindow || ownerWindow is EquipChooseWindow) ShowStars(sample == null ? 0 : sample.quality, equip == null ? 0 : equip.GetEvolveStars() + 10 * equip.GetEvolveTier());
        ShowAction(sample);
        ShowMainAttr();
        ShowWearer();
        if (newMark != null && equip != null && newMark.activeSelf != equip.isNew) newMark.SetActive(equip.isNew);
    }

    private void ShowAction(EquipSample sample)
    {
        if (actionButton != null)
        {
            actionButton.SetOwnerWindow(ownerWindow);
            actionButton.SetEquip(equip);
            actionButton.SetCaption(WindowManager.Text(CaptionKeyFor(listMode, ownerWindow)));
            bool strengthen = listMode == StrengthenList && CaptionKeyFor(listMode, ownerWindow) == EquipActionButton.StrengthenKey;
            bool atMax = equip != null && equip.level >= equip.GetMaxLevel();
            actionButton.SetDisabled(strengthen && atMax);
            if (Live(actionButton)) actionButton.gameObject.SetActive(equip != null && !(strengthen && !atMax && GuideManager.GetInstance().IsBeforeStep(StrengthenGuideStep)));
        }
        if (evolveButton != null)
        {
            bool evolves = listMode == StrengthenList && sample != null && sample.quality == StarQuality;
            if (Live(evolveButton)) evolveButton.gameObject.SetActive(evolves);
            evolveButton.SetOwnerWindow(null);
            EquipListItem self = this;
            if (evolves) evolveButton.clickCallback = delegate { self.OnEvolveClicked(); };
            else evolveButton.clickCallback = null;
        }
    }

    private void ShowStars(int quality, int stars)
    {
        litStars = LitStars(quality, stars);
        badgeNumber = BadgeNumber(quality, stars);
        for (int i = 0; i < starSlots.Length; i++)
        {
            if (starSlots[i] == null) continue;
            SetChild(starSlots[i], EmptyStarName, litStars > 0);
            SetChild(starSlots[i], LitStarName, i < litStars);
        }
        if (starBadge != null)
        {
            starBadge.SetActive(badgeNumber > 0);
            UITextLabel label = starBadge.GetComponentInChildren<UITextLabel>();
            if (label != null) label.text = badgeNumber > 0 ? BadgePrefix + badgeNumber : "";
        }
        if (ownerWindow is StoreWindow && Live(attrLabel))
        {
            Vector3 p = attrLabel.transform.localPosition;
            attrLabel.transform.localPosition = new Vector3(p.x, litStars > 0 ? StarredAttrY : PlainAttrY, p.z);
        }
    }

    // A control made outside the scene (as the rule tests make them) has no
    // object to show or hide.
    private static bool Live(Component c) { return c != null && c.GetInstanceID() != 0; }

    private static void SetChild(GameObject slot, string name, bool shown)
    {
        Transform child = slot.transform.Find(name);
        if (child != null) child.gameObject.SetActive(shown);
    }

    private void ShowMainAttr()
    {
        attrIndex = 0;
        AttrChange[] attrs = equip == null ? null : equip.GetAttrChanges();
        if (attrs == null || attrs.Length == 0)
        {
            if (attrLabel != null) attrLabel.text = "";
            return;
        }
        string[] keys = { AttrKeys.Hp, AttrKeys.Attack, AttrKeys.Defense, AttrKeys.Magic, AttrKeys.Agile };
        attrIndex = Math.Max(0, Array.IndexOf(keys, attrs[0].key));
        if (attrLabel != null) attrLabel.text = attrs[0].GetAttrLabel() + AttrSign + attrs[0].value;
    }

    private void ShowWearer()
    {
        if (inUseLabel == null) return;
        if (equip == null || (equip.stateBits & Equip.WornBit) == 0)
        {
            inUseLabel.text = "";
            return;
        }
        Card wearer = StorageManager.GetInstance().FindCardWearing(equip.uid);
        CardSample sample = wearer == null ? null : wearer.GetSample();
        inUseLabel.text = sample == null ? WindowManager.Text(InUseKey)
            : string.Format(WindowManager.Text(WornByKey), QualityManager.GetQualityColorTag(sample.quality) + sample.name);
    }

    // The piece's detail: the store's own view; the choice lists' view in
    // their modes that show (and the slot mode the detail wears from); any
    // other owner's view. Top-quality pieces open the evolution detail.
    public static int DetailModeFor(WindowBase owner)
    {
        if (owner is StoreWindow) return 1;
        EquipChooseWindow chooser = owner as EquipChooseWindow;
        if (chooser == null) return EquipAttrWindow.ViewOnlyMode;
        int m = chooser.mode;
        if (m == EquipChooseWindow.SlotMode) return EquipAttrWindow.SlotChangeMode;
        return m == 1 || m == 4 || m == EquipChooseWindow.MaterialMode ? EquipAttrWindow.ViewOnlyMode : -1;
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
        Card card = EquipManager.GetInstance().selectedCard;
        WindowManager windows = WindowManager.get_Instance();
        if (shown.GetQuality() == StarQuality && EquipEvoAttrWindow.Evolves(shown))
            windows.OpenWindowHidePreviousWithCallback<EquipEvoAttrWindow>(delegate(EquipEvoAttrWindow w) { w.InitWithCard(card, shown, EquipAttrWindow.ViewOnlyMode, null); });
        else
            windows.OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w) { w.InitWithCard(card, shown, mode, null); });
    }

    private static Action<MessageWindow> evolveLevelSetUp;

    public void OnEvolveClicked()
    {
        Player me = PlayerManager.GetInstance().player;
        if (me == null || me.level < EvolvePlayerLevel)
        {
            if (evolveLevelSetUp == null)
                evolveLevelSetUp = delegate(MessageWindow w) { w.Init(1, WindowManager.Text(EquipActionButton.OkKey), null, WindowManager.Text(EvolveLevelKey), null); };
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(evolveLevelSetUp);
            return;
        }
        Equip piece = equip;
        if (piece == null)
        {
            MaskWindow.Unlock();
            return;
        }
        piece.beingChanged = true;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipChangeWindow>(delegate(EquipChangeWindow w)
        {
            w.Init(piece, EquipChangeWindow.StarUpFirstKind);
            w.onDestroyCallbacks.Add(delegate { OnChangeWindowClosed(piece); });
        });
    }

    public static void OnChangeWindowClosed(Equip piece) { if (piece != null) piece.beingChanged = false; }

    public void ReturnToList()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (ownerWindow != null && windows != null) windows.CloseUntilWindow(ownerWindow);
    }
}
