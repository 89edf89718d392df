// One row of the star-soul lists: the star soul's icon, its name in its
// quality's colour with its level, the card that wears it, and by the
// list's mode either its action and choose buttons or a check box. In the
// lock mode the box edits the star soul's lock, in the choice mode it
// chooses star souls to consume; both are kept as pending in the star-soul
// manager, so a row made again shows them again. Modes 1 and 2 are plain
// lists without the choose button. The row's own tap only frees the screen.
using System;
using NuvraEngine;

public class StarSoulItemButton : ButtonBase
{
    public const int PlainMode = 0;
    public const int WearMode = 1;
    public const int ReplaceMode = 2;
    public const int LockMode = 3;
    public const int ChooseMode = 4;
    public const string LevelJoin = "[-] Lv.";
    public const string WornByTextKey = "star_soul_row_worn_by";
    public const string WornTextKey = "star_soul_row_worn";
    public static readonly Vector3 IconScale = new Vector3(1.2f, 1.2f, 1f);

    public GameObject iconPrefab;
    [NonSerialized] public StarSoul starSoul;
    public UITextLabel nameLabel;
    public UITextLabel wearerLabel;
    public StarSoulActionButton actionButton;
    public ButtonBase chooseButton;
    public GameObject chooseTarget;
    public UICheckToggle checkToggle;
    public GameObject iconHolder;
    public GameObject lockMark;
    // Off by default: a row that sets it shows a star soul nobody wears
    // with its effect ("Attack +40") on the wearer's line, so the rows can
    // be told apart by what they give.
    public bool showsEffect;
    [NonSerialized] public int mode;
    [NonSerialized] public StarSoulIconButton icon;

    private static StarSoulManager Souls { get { return StarSoulManager.GetInstance(); } }

    public void Init(StarSoul soul, int mode)
    {
        this.mode = mode;
        starSoul = soul;
        if (actionButton != null) actionButton.SetOwnerWindow(ownerWindow);
        if (chooseButton != null)
        {
            chooseButton.SetOwnerWindow(ownerWindow);
            chooseButton.clickCallback = OnChooseClicked;
        }
        if (checkToggle != null && checkToggle.changeCallbacks.Count == 0)
            checkToggle.changeCallbacks.Add(new UIEventCallback(OnToggleChanged));
        Refresh();
    }

    public void Refresh()
    {
        RefreshButtons();
        ShowIcon();
        ShowLabels();
    }

    public void RefreshButtons()
    {
        SetActive(lockMark, false);
        if (starSoul == null) return;
        string uid = starSoul.uid;
        bool worn = starSoul.HasStateFlag(StarSoulManager.WornBit);
        bool locked = starSoul.HasStateFlag(StarSoulManager.LockedBit);
        switch (mode)
        {
            case LockMode:
                SetActive(actionButton, false);
                SetActive(chooseButton, false);
                SetActive(checkToggle, true);
                SetCheck(Souls.HasLockChange(uid) ? Souls.IsLockChangeOn(uid) : locked);
                break;
            case ChooseMode:
                // The choose button goes too: it would take one star soul
                // alone and drop the ones ticked so far.
                SetActive(actionButton, false);
                SetActive(chooseButton, false);
                if (worn || locked)
                {
                    SetActive(checkToggle, false);
                    SetCheck(false);
                }
                else
                {
                    SetActive(checkToggle, true);
                    SetCheck(Souls.IsSelected(uid));
                }
                break;
            default:
                SetActive(actionButton, true);
                if (worn || locked)
                {
                    SetActive(lockMark, locked);
                    SetActive(chooseButton, false);
                }
                else SetActive(chooseButton, mode != WearMode && mode != ReplaceMode);
                SetActive(checkToggle, false);
                if (actionButton != null) actionButton.Init(starSoul, mode);
                break;
        }
    }

    private void ShowIcon()
    {
        if (iconHolder == null) return;
        GameObject made;
        if (iconHolder.transform.childCount > 0) made = iconHolder.transform.GetChild(0).gameObject;
        else
        {
            if (iconPrefab == null) return;
            made = UIToolkitUtil.AddChild(iconHolder, iconPrefab);
            made.SetActive(true);
            made.transform.localScale = IconScale;
        }
        icon = made.GetComponent<StarSoulIconButton>();
        if (icon == null) return;
        icon.SetOwnerWindow(ownerWindow);
        icon.Init(starSoul);
        if (icon.nameLabel != null) icon.nameLabel.gameObject.SetActive(false);
    }

    private void ShowLabels()
    {
        if (starSoul == null) return;
        StarSoulSample sample = StarSoulIconButton.SampleOf(starSoul);
        if (nameLabel != null)
            nameLabel.text = QualityManager.GetQualityColorTag(sample == null ? 0 : sample.quality) + (sample == null ? "" : sample.name)
                + LevelJoin + starSoul.GetLevel();
        if (wearerLabel == null) return;
        if (!starSoul.HasStateFlag(StarSoulManager.WornBit))
        {
            wearerLabel.text = showsEffect && sample != null ? starSoul.GetEffectText() : "";
            return;
        }
        string wearer = Souls.GetWearerCardName(starSoul);
        TextTableManager texts = TextTableManager.GetInstance();
        wearerLabel.text = string.IsNullOrEmpty(wearer) ? texts.GetText(WornTextKey) : texts.GetTextWithOneArg(WornByTextKey, wearer);
    }

    // The check box's change: kept as pending for the star soul, not sent.
    // The box also says so when it starts on the value the row gave it,
    // which changes nothing and is not kept.
    public void OnToggleChanged()
    {
        if (starSoul == null || checkToggle == null) return;
        bool on = checkToggle.value;
        string uid = starSoul.uid;
        if (mode == LockMode)
        {
            bool shown = Souls.HasLockChange(uid) ? Souls.IsLockChangeOn(uid) : starSoul.HasStateFlag(StarSoulManager.LockedBit);
            if (on != shown) Souls.SetLockChange(uid, on);
        }
        else if (mode == ChooseMode && on != Souls.IsSelected(uid)) Souls.SetSelected(uid, on);
    }

    // The choose button takes this star soul alone to the owner window.
    public void OnChooseClicked(GameObject clicked)
    {
        if (starSoul == null) return;
        Souls.ClearSelection();
        Souls.SetSelected(starSoul.uid, true);
        if (ownerWindow != null) ownerWindow.ButtonClicked(chooseTarget);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        MaskWindow.Unlock();
    }

    // The check value set without the change being taken as the user's.
    private void SetCheck(bool on)
    {
        if (checkToggle == null) return;
        UICheckToggle was = UICheckToggle.current;
        UICheckToggle.current = checkToggle;
        try { checkToggle.value = on; }
        finally { UICheckToggle.current = was; }
    }

    private static void SetActive(Component c, bool on) { if (c != null) c.gameObject.SetActive(on); }
    private static void SetActive(GameObject o, bool on) { if (o != null) o.SetActive(on); }
}
