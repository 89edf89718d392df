// The window in which the player strengthens one piece of equipment. Its
// two tabs share the selected piece: the intensify tab feeds it up to eight
// other pieces (EquipChangeWindow.Intensify.cs), the star-up tab raises its
// star level (EquipChangeWindow.StarUp.cs). The window holds the entry
// points for other windows, the tab switch, the buttons and the refresh
// both tabs go through; EquipIntensifyManager holds the selection for the
// other windows of the flow.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class EquipChangeWindow : TitledWindow
{
    public const int IntensifyTab = 0;
    public const int StarUpTab = 1;
    public const int StarUpFirstKind = 100;
    public const int MinStarUpQuality = 5;
    public const int MinStarUpPlayerLevel = 60;
    public const int StonePropSid = 71196;
    public const int ListSortKind = 16;
    public const int SiftKind = 3;
    public const int ShowGuideStep = 124005000;
    public const int IntensifyGuideStep = 124008000;
    public const int RepairedGuideStep = 124010000;
    public const int GuideReportLevel = 6;
    public const int IntensifyReportStep = 37;
    public const int CloseReportStep = 39;
    public const string TitleKey = "equip_change_title";
    public const string TitleSuffix = ":";

    public const string EvolveButton = "Evolve";
    public const string IntensifyName = "Intensify";
    public const string AutoSelectName = "AutoSelect";
    public const string SiftName = "Sift";
    public const string OverlayName = "Overlay";
    public const string StarUpName = "StarUp";
    public const string IntensifyToggle = "IntensifyTab";
    public const string StarUpToggle = "StarUpTab";

    // Shown until the first intensify result of the run.
    public static bool showEmptyMaterialHint = true;

    public GameObject emptyStateA;
    public GameObject emptyStateB;
    // Under the tabs while the chosen piece cannot be starred up: what
    // star-up asks for.
    public UITextLabel starUpShutLabel;
    public const string StarUpShutKey = "equip_star_up_shut";
    public TabBar tabBar;
    // The objects of the two tabs, each shown while its tab is chosen.
    public GameObject intensifyPanel;
    public GameObject starPanel;
    public EquipMaterialListView materialList;
    public EquipChangeItemButton mainSlot;
    public EquipChangeItemButton[] materialSlots = new EquipChangeItemButton[0];
    public FlyAwayIcon[] absorbEffects = new FlyAwayIcon[0];
    public ButtonBase intensifyButton;
    public ButtonBase autoSelectButton;
    public UITextLabel moneyLabel;
    public UITextLabel stoneLabel;
    // The strengthening stone's icon beside its count; a tap shows the
    // stone's detail.
    public PropSidButton stoneButton;
    public UITextLabel costLabel;
    public UITextLabel materialExpLabel;
    public UITextLabel hintLabel;
    public GameObject listPosition;
    public UITextLabel equipLabel;
    public EquipChangeItemButton starMainSlot;
    public bool hideOnClose;

    [NonSerialized] public Equip equip;
    [NonSerialized] public int kind;
    [NonSerialized] public Card card;
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public IntensifySnapshot snapshot;
    [NonSerialized] public List<Equip> candidates;
    [NonSerialized] public SortCondition listCondition;
    [NonSerialized] public int currentTab = IntensifyTab;
    [NonSerialized] public int storageStamp = -1;
    [NonSerialized] public bool starUpReady = true;
    [NonSerialized] public bool hintDialogOpen;
    [NonSerialized] public bool shownOnce;

    public override string TitleTextKey { get { return TitleKey; } }

    // ---- entry points ----

    public void Init(Equip value, int openKind)
    {
        if (openKind == StarUpFirstKind) currentTab = StarUpTab;
        kind = openKind;
        SelectEquip(value);
    }

    public void InitForCard(Card owner, Equip value, int openKind, Action closed)
    {
        currentTab = StarUpTab;
        card = owner;
        closeCallback = closed;
        Init(value, openKind);
    }

    public void SetMainEquip(Equip value)
    {
        SelectEquip(value);
        RefreshAll();
    }

    // Shown again after a strengthening's result closed: on the piece, as
    // the storage now holds it.
    public static bool returningFromResult;

    public void RefreshWithEquip(Equip value)
    {
        returningFromResult = true;
        Equip fresh = value == null ? null : StorageManager.GetInstance().GetEquip(value.uid) ?? value;
        SetMainEquip(fresh);
    }

    private void SelectEquip(Equip value)
    {
        equip = value;
        EquipIntensifyManager.GetInstance().SetSelectedEquip(value);
        EquipSample sample = value == null ? null : value.GetSample();
        if (equipLabel != null) equipLabel.text = sample == null ? "" : sample.name;
        ShowTitle();
    }

    // The title leads into the piece's name on its line; with no piece
    // chosen it stands alone.
    private void ShowTitle()
    {
        if (titleText != null) titleText.text = WindowManager.Text(TitleKey) + (equip == null ? "" : TitleSuffix);
    }

    public bool HasMainEquip() { return equip != null; }

    // The star-up tab opens only for a piece of quality 5 or more, and only
    // for a player of level 60 or more.
    public static bool StarUpAllowed(int quality, int playerLevel)
    {
        return quality >= MinStarUpQuality && playerLevel >= MinStarUpPlayerLevel;
    }

    public void RefreshAll()
    {
        ShowBalances();
        if (currentTab == IntensifyTab)
        {
            if (mainSlot != null) mainSlot.UpdateEquip(equip);
            RefreshMaterialList();
            bool starUp = equip == null || StarUpAllowed(equip.GetQuality(), PlayerLevel());
            if (equip != null) SetTabEnabled(StarUpTab, starUp);
            if (starUpShutLabel != null)
            {
                starUpShutLabel.gameObject.SetActive(!starUp);
                starUpShutLabel.text = starUp ? "" : TextTableManager.GetInstance().GetTextWithTwoArgs(StarUpShutKey, QualityManager.GetQualityLabel(MinStarUpQuality), MinStarUpPlayerLevel);
            }
        }
        else
        {
            if (starMainSlot != null) starMainSlot.UpdateEquip(equip);
            BuildStarPanel();
        }
        ShowEmptyStateHints();
    }

    private void ShowBalances()
    {
        Player me = PlayerManager.GetInstance().player;
        if (moneyLabel != null) moneyLabel.text = (me == null ? 0 : me.currency1) + "";
        if (stoneLabel != null) stoneLabel.text = StorageManager.GetInstance().GetPropCount(StonePropSid) + "";
        ShowStoneIcon();
    }

    private void ShowStoneIcon()
    {
        if (stoneButton == null || stoneButton.propSid == StonePropSid) return;
        stoneButton.propSid = StonePropSid;
        stoneButton.SetOwnerWindow(this);
        UITextureImage icon = stoneButton.GetComponent<UITextureImage>();
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (icon != null && resources != null)
            resources.LoadBundle(ListItemButton.IconPrefix + PropManager.GetInstance().CreatePropBySid(StonePropSid).GetIconId(), icon);
    }

    private static int PlayerLevel()
    {
        Player me = PlayerManager.GetInstance().player;
        return me == null ? 0 : me.level;
    }

    private void SetTabEnabled(int index, bool enabled)
    {
        if (tabBar == null || index >= tabBar.tabs.Length || tabBar.tabs[index] == null) return;
        tabBar.tabs[index].SetDisabled(!enabled);
    }

    public void ShowEmptyStateHints()
    {
        if (emptyStateA != null) emptyStateA.SetActive(equip == null);
        if (emptyStateB != null) emptyStateB.SetActive(equip == null);
    }

    // ---- life cycle ----

    public override void OnBegin()
    {
        ShowTitle();
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(ShowGuideStep)) guide.ShowGuide();
        guide.ContinueSubGuide();
        if (!shownOnce)
        {
            shownOnce = true;
            listCondition = SortConditionManager.GetInstance().CreateCondition(ListSortKind);
            SelectTab(currentTab == StarUpTab ? StarUpTab : IntensifyTab);
        }
        SortManager sorts = SortManager.GetInstance();
        if (sorts.conditionsChanged || StorageManager.GetInstance().equipVersion != storageStamp)
        {
            sorts.conditionsChanged = false;
            if (currentTab == IntensifyTab) RefreshMaterialList();
        }
        guide.ContinueSubGuide();
        MaskWindow.Unlock();
    }

    // Selecting a tab of the bar comes back through ToggleChanged; without
    // a bar the tab is switched here.
    private void SelectTab(int index)
    {
        if (tabBar != null && index < tabBar.tabs.Length && tabBar.tabs[index] != null)
        {
            tabBar.listener = this;
            if (tabBar.selectedTab == tabBar.tabs[index]) tabBar.selectedTab = null;
            tabBar.SelectTab(tabBar.tabs[index]);
            return;
        }
        SwitchTab(index);
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        if (toggle.name == StarUpToggle) SwitchTab(StarUpTab);
        else if (toggle.name == IntensifyToggle) SwitchTab(IntensifyTab);
    }

    public void SwitchTab(int index)
    {
        if (intensifyPanel != null) intensifyPanel.SetActive(index == IntensifyTab);
        if (starPanel != null) starPanel.SetActive(index == StarUpTab);
        if (index == StarUpTab)
        {
            currentTab = StarUpTab;
            RefreshAll();
            if (starMaterialIcon != null && equip == null) starMaterialIcon.SetActive(true);
            ClearMaterialSlots();
            EquipIntensifyManager.GetInstance().ResetMaterials();
        }
        else
        {
            if (starMaterialIcon != null) starMaterialIcon.SetActive(false);
            currentTab = IntensifyTab;
            RefreshAll();
        }
    }

    public override void Refresh()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(IntensifyGuideStep) && intensifyButton != null && intensifyButton.IsDisabled())
        {
            guide.SetStep(RepairedGuideStep);
            guide.ShowGuide();
        }
        StorageManager storage = StorageManager.GetInstance();
        if (equip != null) SelectEquip(storage.GetEquip(equip.uid));
        if (card != null) card = storage.GetCard(card.uid);
        RefreshAll();
    }

    public override void OnCloseBegin()
    {
        if (hideOnClose && HasObject) gameObject.SetActive(false);
        hideOnClose = false;
    }

    private bool HasObject { get { return GetInstanceID() != 0; } }

    // ---- buttons ----

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == OverlayName)
        {
            button.SetActive(false);
            MaskWindow.Unlock();
            return;
        }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case EvolveButton:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipChooseWindow>(OnEvolveListOpened);
                return;
            case IntensifyName:
                StartIntensify();
                return;
            case AutoSelectName:
                OnAutoSelectTapped();
                return;
            case SiftName:
                WindowManager.get_Instance().OpenWindowWithCallback<SiftEquipWindow>(OnSiftOpened);
                return;
            case StarUpName:
                SendStarUp();
                return;
            case CloseButton:
                Close();
                return;
        }
        MaskWindow.Unlock();
    }

    private static void OnEvolveListOpened(EquipChooseWindow w) { w.SetMode(EquipChooseWindow.EvolveMode); }

    private static void OnSiftOpened(SiftEquipWindow w) { w.Init(SiftKind, ListSortKind); }

    private void Close()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (PlayerLevel() == GuideReportLevel && guide.IsCurrentStep(RepairedGuideStep)) GameController.ReportGameStep(CloseReportStep);
        EquipIntensifyManager manager = EquipIntensifyManager.GetInstance();
        manager.ClearSelectedEquip();
        manager.ResetMaterials();
        if (!guide.IsGuideOver())
        {
            guide.NextGuideStep();
            MainMenuWindow.BackToMain(0);
            return;
        }
        if (closeCallback != null) closeCallback();
        CloseWindow();
    }

    // The open window of this class, found when a kept callback runs: a
    // callback kept across windows never holds the window it was made for.
    public static EquipChangeWindow FindOpen()
    {
        WindowManager windows = WindowManager.get_Instance();
        return windows == null ? null : windows.FindWindow<EquipChangeWindow>();
    }
}
