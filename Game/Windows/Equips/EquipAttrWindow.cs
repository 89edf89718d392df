// The detail panel of one piece of equipment: its icon in its quality frame,
// name, level and progress, its attributes, part and quality, and either its
// suit with the suit's pieces and bonuses or, for a material piece, its
// value. The mode it was opened in chooses the group of action buttons it
// offers; 200 keeps the window open on close and only runs the close
// callback.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class EquipAttrWindow : WindowBase
{
    public const int KeepOpenMode = 200;
    public const int ViewOnlyMode = 100;
    public const int GuideStep = 124005000;
    public const string IconPrefix = ListItemButton.IconPrefix;
    public const string LevelPrefix = "Lv.";
    public const string LevelSeparator = "/";
    public const string PartCaptionKey = "equip_caption_part";
    public const string QualityCaptionKey = "equip_caption_quality";
    public static readonly string[] PartTextKeys = { "equip_part_1", "equip_part_2", "equip_part_3", "equip_part_4", "equip_part_5" };

    [NonSerialized] public Card ownerCard;
    [NonSerialized] public Equip equip;
    public const string ExpCaptionKey = "equip_attr_exp";
    public UIProgressMeter levelBar;
    // The bar's figures: the piece's experience and the next level's.
    public UITextLabel expLabel;
    public UITextLabel levelLabel;
    public UITextureImage iconTexture;
    public UITextLabel nameLabel;
    public UIAtlasSprite qualityFrame;
    // The piece's suit, or its value for a material piece.
    public EquipSuitPanel suitPanel;
    public GameObject[] actionGroups;
    [NonSerialized] public Action onClose;
    public GameObject changeButtonRoot;
    // Each attribute row: the value label, then the name or caption label.
    public UITextLabel[] attrValueLabels;
    public UITextLabel[] attrNameLabels;
    [NonSerialized] public int mode;
    [NonSerialized] public int part;
    // The action group shown, -1 for none (also without objects).
    [NonSerialized] public int shownGroup = -1;

    public void Init(Equip value, int openMode, Action closed) { InitWithCard(null, value, openMode, closed); }

    // The detail a piece opens: the evolution detail for a piece that
    // evolves, the plain one for any other, each hiding the window below.
    public static void OpenDetail(Card card, Equip piece, int openMode, Action closed, bool changeVisible)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (EquipEvoAttrWindow.Evolves(piece))
            windows.OpenWindowHidePreviousWithCallback<EquipEvoAttrWindow>(delegate(EquipEvoAttrWindow w)
            {
                w.InitWithCard(card, piece, openMode, closed);
                w.SetChangeButtonVisible(changeVisible);
            });
        else
            windows.OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w)
            {
                w.InitWithCard(card, piece, openMode, closed);
                w.SetChangeButtonVisible(changeVisible);
            });
    }

    public void InitWithCard(Card card, Equip value, int openMode, Action closed)
    {
        mode = openMode;
        onClose = closed;
        equip = value;
        ownerCard = card;
        ShowEquip();
    }

    public void SetChangeButtonVisible(bool visible)
    {
        if (!visible && changeButtonRoot != null) changeButtonRoot.SetActive(false);
    }

    public override void OnBegin()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideStep)) guide.ShowGuide();
        guide.ContinueSubGuide();
        MaskWindow.Unlock();
    }

    public override void Refresh() { ShowEquip(); }

    public const string WearButton = "Wear";
    public const string TakeOffButton = "TakeOff";
    public const string ChangeButton = "Change";
    public const string UpgradeButton = "Upgrade";
    public const string NoCandidateTextKey = "equip_no_candidate";
    public const string NoCandidateButtonKey = "equip_no_candidate_button";
    public const int UpgradeReportLevel = 6;
    public const int UpgradeReportStep = 34;
    // The upgrade page's kind by mode: 1 opens it on the piece, 2 on the
    // card's piece.
    public const int UpgradeKindMode1 = 3;
    public const int UpgradeKindMode2 = 5;
    public const int CandidateListKind = 2;
    public const int SlotChangeMode = 2;

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case TitledWindow.CloseButton:
                if (mode != KeepOpenMode) CloseWindow();
                // The close sends nothing, so the lock its tap took is freed
                // here: the window shown again under it need not begin anew.
                MaskWindow.Unlock();
                if (onClose != null) onClose();
                return;
            case WearButton:
                Wear(equip == null ? null : equip.uid);
                return;
            case TakeOffButton:
                Wear(ProtocolLiterals.EquipTakeOffUid);
                return;
            case ChangeButton:
                Change();
                return;
            case UpgradeButton:
                Upgrade();
                return;
        }
    }

    // The selected card puts this piece on in its part, or takes its piece
    // of the part off; the window closes at once and the reply updates the
    // card book beneath.
    private void Wear(string equipUid)
    {
        Card card = EquipManager.GetInstance().selectedCard;
        PortRegistry.get_Instance().GetPort<EquipWearPort>().Access(card == null ? "" : card.uid, card == null ? 0 : card.sid,
            equipUid, part, OnWearReply);
        CloseWindow();
    }

    private static Action<EquipChooseWindow> chooseSetUp;

    private void Change()
    {
        if (HasCandidates())
        {
            CloseWindow();
            if (chooseSetUp == null) chooseSetUp = delegate(EquipChooseWindow w) { w.SetMode(SlotChangeMode); };
            // The list only hides the window this one covered (the card
            // book), which the change's answer comes back to.
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipChooseWindow>(chooseSetUp);
            return;
        }
        string button = WindowManager.Text(NoCandidateButtonKey);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, button, button, WindowManager.Text(NoCandidateTextKey), OnNoCandidateAnswer);
        });
    }

    private void OnNoCandidateAnswer(MessageHandle answer)
    {
        CloseWindow();
        if (answer != null && answer.resultCode == 1) MainMenuWindow.BackToMain(0);
    }

    // Whether the upgrade reports the tutorial's game step before it
    // advances the tutorial.
    protected virtual bool ReportsUpgradeStep { get { return true; } }

    private void Upgrade()
    {
        CloseWindow();
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideStep))
        {
            if (ReportsUpgradeStep && PlayerManager.GetInstance().player.level == UpgradeReportLevel) GameController.ReportGameStep(UpgradeReportStep);
            guide.NextGuideStep();
        }
        Equip shown = equip;
        int openMode = mode;
        WindowManager.get_Instance().OpenWindowWithCallback<EquipChangeWindow>(delegate(EquipChangeWindow w)
        {
            if (openMode == 1) w.Init(shown, UpgradeKindMode1);
            else if (openMode == SlotChangeMode) w.Init(shown, UpgradeKindMode2);
        });
    }

    // The change is shown by the card book this window was opened over, or
    // by the one beneath the window in between, which goes.
    public void OnWearReply(string cardUid, string equipUid)
    {
        WindowBase previous = previousWindow;
        CardBookWindow book = previous as CardBookWindow;
        if (book == null && previous != null)
        {
            WindowBase below = previous.GetPreviousWindow();
            WindowManager windows = WindowManager.get_Instance();
            // This window closed when the request went, so the list in
            // between is on top again: closing down to the book shows it.
            if (!IsOpen && windows.GetTopWindow() == previous && below != null) windows.CloseUntilWindow(below);
            else previous.DestroyWindow();
            book = below as CardBookWindow;
            // The close returns past the window that went.
            previousWindow = below;
        }
        if (!isDestroyed && IsOpen) CloseWindow();
        if (book != null) book.OnEquipmentChanged(cardUid, equipUid);
        EquipManager.GetInstance().ClearWearSelection();
        // The tap that sent the request is answered now.
        MaskWindow.Unlock();
    }

    // The three conditions every candidate piece meets: the equipment list
    // kind's sift by type 10, 2 and 4, the last holding the chosen part.
    public static Condition[] BuildCandidateConditions(int selectedPart)
    {
        Condition byPart = new Condition(4);
        if (selectedPart > 0) byPart.AddValue(selectedPart);
        return new[] { new Condition(10), new Condition(2), byPart };
    }

    // Whether some free piece could go into the chosen slot.
    public static bool HasCandidates()
    {
        EquipManager selection = EquipManager.GetInstance();
        SortCondition condition = SortConditionManager.GetInstance().GetCondition(CandidateListKind);
        condition.siftConditions = BuildCandidateConditions(selection.selectedPart);
        List<Equip> found = SortManager.GetInstance().SortEquips(StorageManager.GetInstance().GetEquipItems(), condition);
        return EquipChooseWindow.KeepWearable(found, selection.selectedCard).Count > 0;
    }

    // The group of action buttons a mode offers: 1 below the maximum level
    // offers upgrading; 2 depends on whether the slot is worn and on the
    // piece's state and level; every other mode offers none.
    public static int ActionGroupFor(int openMode, bool atMax, int stateBits, bool slotWorn)
    {
        if (openMode == 1) return atMax ? -1 : 0;
        if (openMode != 2) return -1;
        if (slotWorn) return stateBits == 0 ? 1 : atMax ? 3 : 4;
        return stateBits == 0 || atMax ? 1 : 2;
    }

    public void ShowActionButtons()
    {
        shownGroup = ActionGroupFor(mode, equip.level >= equip.GetMaxLevel(), equip.stateBits, EquipManager.GetInstance().wornEquip != null);
        if (actionGroups == null) return;
        for (int i = 0; i < actionGroups.Length; i++)
            if (actionGroups[i] != null) actionGroups[i].SetActive(i == shownGroup);
    }

    public static string PartText(int p)
    {
        return p >= 1 && p <= PartTextKeys.Length ? WindowManager.Text(PartTextKeys[p - 1]) : "";
    }

    public virtual void ShowEquip()
    {
        if (equip == null) return;
        Equip stored = StorageManager.GetInstance().GetEquip(equip.uid);
        if (stored != null) equip = stored;
        part = equip.GetEquipType();
        ShowActionButtons();
        LoadIcon(iconTexture, IconPrefix + equip.GetIconId());
        int quality = equip.GetQuality();
        SetText(levelLabel, LevelPrefix + equip.level + LevelSeparator + equip.GetMaxLevel());
        SetText(nameLabel, QualityManager.GetQualityColorTag(quality) + equip.GetName());
        long next = equip.GetNextLevelExp();
        if (levelBar != null) levelBar.value = next <= 0 ? 1f : Math.Min(1f, (float)equip.exp / next);
        if (expLabel != null)
            expLabel.text = next <= 0 ? WindowManager.Text(EquipIntensifyResultsWIndow.MaxLevelKey)
                : TextTableManager.GetInstance().GetTextWithTwoArgs(ExpCaptionKey, equip.exp, next);
        ShowAttributes(equip.GetAttrChanges());
        SetRow(2, PartText(part), WindowManager.Text(PartCaptionKey));
        SetRow(3, QualityManager.GetQualityColoredLabel(quality), WindowManager.Text(QualityCaptionKey));
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityFrameSprite(quality);
        ShowSuitOrValue();
    }

    private void ShowAttributes(AttrChange[] changes)
    {
        SetRow(0, "", "");
        ShowRow(1, false);
        if (changes == null) return;
        if (changes.Length >= 1 && changes[0] != null) SetRow(0, changes[0].value.ToString(), changes[0].GetAttrLabel());
        if (changes.Length >= 2 && changes[1] != null)
        {
            SetRow(1, changes[1].value.ToString(), changes[1].GetAttrLabel());
            ShowRow(1, true);
        }
    }

    // The suit panel or the material value, shown by the suit panel.
    private void ShowSuitOrValue()
    {
        if (suitPanel == null) return;
        suitPanel.wearer = ownerCard;
        EquipSetSampleManager sets = EquipSetSampleManager.GetInstance();
        bool material = SidCategoryManager.GetInstance().HasObjectInCategory(equip.sid, EquipSuitPanel.SpecialCategory);
        int setId = equip.GetSuitId();
        // A piece with no suit record shows neither panel.
        if (!material && sets.IsRowMissing(setId)) suitPanel.ShowNone();
        else suitPanel.SetEquip(equip, material ? null : sets.GetSample(setId));
    }

    private static T Item<T>(T[] array, int i) where T : class
    {
        return array != null && i < array.Length ? array[i] : null;
    }

    private void SetRow(int row, string value, string name)
    {
        SetText(Item(attrValueLabels, row), value);
        SetText(Item(attrNameLabels, row), name);
    }

    private void ShowRow(int row, bool on)
    {
        UITextLabel v = Item(attrValueLabels, row);
        if (v != null && v.transform.parent != null) v.transform.parent.gameObject.SetActive(on);
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    private static void LoadIcon(UITextureImage target, string name)
    {
        if (target == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, target);
    }
}
