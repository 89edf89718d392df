// The card strengthening window: one of the player's cards advanced (a
// duplicate merged into it raises its stage), strengthened (up to eight
// material cards fed to it, 1000 money each) or inherited into, each kind in
// its own panel behind a three-tab strip. The window chooses the panel,
// keeps the buttons and hints in step with IntensifyManager, opens the card
// lists and the confirmations, and makes the preview of an advance; the
// panels fill the card places and send the requests. It is opened and
// re-targeted only through IntensifyManager.OpenIntensifyWindow.
using System;
using NuvraEngine;

public class IntensifyCardWindow : WindowBase, ICardPanelOwner
{
    // The rule record the evolution choice's second way handed over, for
    // the evolution view.
    [System.NonSerialized] public CardRuleSample shownRule;

    // The kinds it shows.
    public const int SecondAdvanceKind = 2;
    public const int AdvanceKind = 3;
    public const int StrengthenKind = 4;
    public const int InheritKind = 5;
    // The same kinds as the card panels name them.
    public const int SurmountChooseMode = SecondAdvanceKind;
    public const int SurmountMode = AdvanceKind;
    public const int AttributeMode = StrengthenKind;
    public const int InheritMode = InheritKind;

    // Object names its handler knows.
    public const string MaterialToolName = "materialTool";
    public const string AddMaterialName = "addMaterial";
    public const string ChooseCardName = "chooseCard";
    public const string TargetInfoName = "targetInfo";
    public const string AutoFillName = "autoFill";
    public const string ActionName = "action";
    public const string CloseName = "close";
    public const string AdvanceTabName = "advanceTab";
    public const string StrengthenTabName = "strengthenTab";
    public const string InheritTabName = "inheritTab";
    // The advance's way to its second use: the same card, its spare's
    // skills merged into it by the skill choice.
    public const string SecondAdvanceName = "secondAdvance";

    public const float AdvanceActionX = -138.5f;
    public const float StrengthenActionX = 11.8f;
    public const int AdvanceTabLevel = 6;
    public const int InheritTabLevel = 5;
    public const int StrengthenTabStep = 112004000;
    public const int NoMaterialGuideStep = 127001000;
    public const int NoMaterialNoticePage = 6;
    public const string BackgroundName = "bg_strengthen";

    // Text keys.
    public const string TitleSecondAdvanceKey = "strengthen_title_second_advance";
    public const string TitleAdvanceKey = "strengthen_title_advance";
    public const string TitleStrengthenKey = "strengthen_title_strengthen";
    public const string TitleInheritKey = "strengthen_title_inherit";
    public const string SecondAdvanceHintKey = "strengthen_second_advance_hint";
    public const string NoSpareKey = "strengthen_second_advance_no_spare";
    public const string ChooseCardFirstKey = "strengthen_choose_card_first";
    public const string NoCardKey = "strengthen_no_card";
    public const string NoMaterialKey = "strengthen_no_material";
    public const string NoSuitableKey = "strengthen_no_suitable";
    public const string GoCaptionKey = "strengthen_go";
    public const string CancelCaptionKey = "strengthen_cancel";
    public const string GuideFirstKey = "strengthen_guide_first";
    public const string OverflowKey = "strengthen_overflow";
    public const string HintNeutralKey = "strengthen_hint_neutral";
    public const string HintAKey = "strengthen_hint_a";
    public const string HintBKey = "strengthen_hint_b";
    public const string HintCKey = "strengthen_hint_c";

    public TabBar tabBar;
    public TabButton advanceTab;
    public TabButton strengthenTab;
    public TabButton inheritTab;
    public CardSurmountPanel advancePanel;
    public CardIntensifyPanel strengthenPanel;
    public CardInheritPanel inheritPanel;
    public ButtonBase materialToolButton;
    public ButtonBase addMaterialButton;
    public ButtonBase chooseCardButton;
    public ButtonBase autoFillButton;
    public ButtonBase actionButton;
    public ButtonBase secondAdvanceButton;
    public GameObject inheritDecoration;
    public UITextLabel titleText;
    public UITextLabel hintLabel;
    public GameObject duplicateHint;
    public UITextureImage[] bundleImages = new UITextureImage[0];
    [NonSerialized] public Card workCard;
    [NonSerialized] public Card previewCard;
    [NonSerialized] public int openArgument;
    [NonSerialized] public int actionOption = 1;
    [NonSerialized] public int kind;
    [NonSerialized] public bool resetOnSwitch = true;
    // The window that opened the strengthening, handed on when it opens a
    // strengthening window again.
    [NonSerialized] public object opener;
    // The number the window was opened with, handed to the skill choice.
    [NonSerialized] public int argument;
    // The advance panel's material: 1 a card, 2 props.
    [NonSerialized] public int surmountState;

    private static Action<MessageLineWindow> guideFirstLine;
    private static Action<NoticeWindow> noticePage;

    private static IntensifyManager Manager { get { return IntensifyManager.GetInstance(); } }

    public int GetKind() { return kind; }
    public void SetOpenArgument(int value) { openArgument = value; argument = value; }

    // The buttons a panel turns off while its request runs; the action is
    // the second.
    public ButtonBase[] GetActionButtons() { return new[] { chooseCardButton, actionButton, addMaterialButton }; }

    public void SetSurmountState(int state) { surmountState = state; }

    public void SetActionDisabled(bool disabled)
    {
        if (actionButton != null) actionButton.SetDisabled(disabled);
    }
    public int GetOpenArgument() { return openArgument; }

    // ---- life cycle ----

    public override void OnInit()
    {
        WindowManager.get_Instance().intensifyCardWindow = this;
        if (tabBar != null) tabBar.listener = this;
        int level = PlayerManager.GetInstance().player.level;
        if (advanceTab != null) advanceTab.SetDisabled(level < AdvanceTabLevel);
        if (strengthenTab != null) strengthenTab.SetDisabled(!GuideManager.GetInstance().IsAtOrAfterStep(StrengthenTabStep));
        if (inheritTab != null) inheritTab.SetDisabled(level < InheritTabLevel);
        ResourcesManager resources = HasObject ? ResourcesManager.get_Instance() : null;
        if (resources == null) return;
        for (int i = 0; i < bundleImages.Length; i++)
            if (bundleImages[i] != null) resources.LoadBundle(ArtBundleOf(i), bundleImages[i]);
    }

    // The window's art: the first three holders take the corner piece, the
    // fourth the banner, any further one the ribbon.
    public static readonly string[] ArtBundles = { "strengthen/corner", "strengthen/banner", "strengthen/ribbon" };

    public static string ArtBundleOf(int holder)
    {
        return holder < 3 ? ArtBundles[0] : holder == 3 ? ArtBundles[1] : ArtBundles[2];
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void OnBegin()
    {
        if (shownAgain) ShowKind(kind);
        GuideManager guide = GuideManager.GetInstance();
        guide.ShowGuide();
        guide.ContinueSubGuide();
        MaskWindow.Unlock();
    }

    // ---- the kinds ----

    public void SwitchTab(int newKind)
    {
        TabButton tab = newKind == AdvanceKind ? advanceTab : newKind == StrengthenKind ? strengthenTab : newKind == InheritKind ? inheritTab : null;
        // A kind without a tab (the advance's second use) leaves none
        // selected, so that each tab's tap leads back to its kind.
        if (tabBar != null && tab != null) tabBar.SetSelected(tab, false);
        else if (tabBar != null) tabBar.Deselect();
        ShowKind(newKind);
        UpdateDuplicateHint();
        MaskWindow.Unlock();
    }

    public void ShowKind(int newKind)
    {
        kind = newKind;
        SetShown(actionButton, true);
        SetShown(advancePanel, false);
        SetShown(strengthenPanel, false);
        SetShown(inheritPanel, false);
        if (inheritDecoration != null) inheritDecoration.SetActive(false);
        SetShown(materialToolButton, false);
        SetShown(addMaterialButton, false);
        SetShown(secondAdvanceButton, kind == AdvanceKind);
        switch (kind)
        {
            case SecondAdvanceKind:
            case AdvanceKind:
                ShowTitle(kind == SecondAdvanceKind ? TitleSecondAdvanceKey : TitleAdvanceKey);
                if (kind == AdvanceKind && strengthenPanel != null && strengthenPanel.slots != null) strengthenPanel.slots.ClearAll();
                if (advancePanel != null)
                {
                    advancePanel.SetOwnerWindow(this);
                    advancePanel.Refresh(true);
                    SetShown(advancePanel, true);
                }
                MoveAction(AdvanceActionX);
                // The skill choice costs no coins: the second use shows no
                // advance cost.
                if (advancePanel != null && advancePanel.costLabel != null) advancePanel.costLabel.gameObject.SetActive(kind == AdvanceKind);
                if (kind == SecondAdvanceKind) ShowHint(SecondAdvanceHintKey);
                break;
            case StrengthenKind:
                ShowTitle(TitleStrengthenKey);
                if (strengthenPanel != null)
                {
                    strengthenPanel.SetOwnerWindow(this);
                    SetShown(strengthenPanel, true);
                    ShowStrengthenPanel(strengthenPanel);
                }
                SetShown(materialToolButton, true);
                SetShown(addMaterialButton, true);
                MoveAction(StrengthenActionX);
                break;
            case InheritKind:
                ShowTitle(TitleInheritKey);
                if (strengthenPanel != null && strengthenPanel.slots != null) strengthenPanel.slots.ClearAll();
                if (inheritPanel != null)
                {
                    SetShown(inheritPanel, true);
                    inheritPanel.InitFromSelection(this);
                }
                SetShown(actionButton, false);
                if (inheritDecoration != null) inheritDecoration.SetActive(true);
                break;
        }
        RefreshPanelValues();
        UpdateButtons();
        UpdateDuplicateHint();
    }

    private void ShowTitle(string key)
    {
        string text = WindowManager.Text(key);
        if (titleText != null) titleText.text = text;
        SetTitle(text);
    }

    private static void SetShown(Component c, bool on)
    {
        if (c != null && c.GetInstanceID() != 0) c.gameObject.SetActive(on);
    }

    private void MoveAction(float x)
    {
        if (actionButton == null || actionButton.GetInstanceID() == 0) return;
        Vector3 p = actionButton.transform.localPosition;
        actionButton.transform.localPosition = new Vector3(x, p.y, p.z);
    }

    // After a tap on one of its card slots took a card out of the selection.
    public void RefreshSlots() { RefreshKindPanel(); }

    // After a change in a panel, a card place or the skill choice.
    public void RefreshKindPanel()
    {
        if (kind == StrengthenKind && strengthenPanel != null) ShowStrengthenPanel(strengthenPanel);
        else if ((kind == AdvanceKind || kind == SecondAdvanceKind) && advancePanel != null) advancePanel.Refresh(false);
        else if (kind == InheritKind && inheritPanel != null) inheritPanel.InitKeepTarget(this);
        UpdateDuplicateHint();
        RefreshPanelValues();
        UpdateButtons();
    }

    public void RefreshPanelValues()
    {
        if (kind == AdvanceKind && advancePanel != null) advancePanel.RefreshCost();
        else if (kind == StrengthenKind && strengthenPanel != null) strengthenPanel.RefreshCost();
        UpdateDuplicateHint();
    }

    public void RefreshInheritPanel()
    {
        if (inheritPanel != null) inheritPanel.InitKeepTarget(this);
    }

    // The strengthening panel's places, hint, rating and rows.
    public static void ShowStrengthenPanel(CardIntensifyPanel panel)
    {
        panel.ShowSelection();
        panel.UpdateHint();
        panel.RefreshCombatPower();
        panel.RefreshPreview();
    }

    public void UpdateButtons()
    {
        IntensifyManager m = Manager;
        if (kind == StrengthenKind)
        {
            SetDisabled(materialToolButton, false);
            SetDisabled(addMaterialButton, false);
            // The action stays on: a tap that cannot strengthen says why.
            SetDisabled(actionButton, false);
        }
        // The second use's action stays on: without a spare card its tap
        // says what it needs.
        else if (kind == SecondAdvanceKind) SetDisabled(actionButton, false);
        else if (kind == AdvanceKind)
        {
            SetDisabled(actionButton, !m.IsAdvanceReady());
            Card selected = m.GetSelectedCard();
            if (selected != null) ShowHint(MilestoneHint(selected.GetQuality(), selected.breakthrough, false));
        }
        SetDisabled(addMaterialButton, m.IsMaterialListFull());
    }

    private static void SetDisabled(ButtonBase b, bool disabled)
    {
        if (b != null) b.SetDisabled(disabled);
    }

    private void ShowHint(string key)
    {
        if (hintLabel != null) hintLabel.text = WindowManager.Text(key);
    }

    // The advance milestone hint of a card by quality and stage; the preview
    // after an advance names milestone B where the current card names A.
    public static string MilestoneHint(int quality, int stage, bool preview)
    {
        if (quality < 3) return stage == 3 ? (preview ? HintBKey : HintAKey) : HintNeutralKey;
        switch (stage)
        {
            case 2: return HintBKey;
            case 5: return HintAKey;
            case 9: return HintCKey;
        }
        return HintNeutralKey;
    }

    public void UpdateDuplicateHint()
    {
        if (duplicateHint == null) return;
        Card selected = Manager.GetSelectedCard();
        duplicateHint.SetActive(selected != null && selected.HasDuplicateForRule());
    }

    // ---- the tabs ----

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        GuideManager guide = GuideManager.GetInstance();
        IntensifyManager m = Manager;
        switch (toggle.name)
        {
            case AdvanceTabName:
                guide.NextGuideStep();
                guide.ShowGuide();
                m.ResetForKind(AdvanceKind);
                m.OpenIntensifyWindow(AdvanceKind, openArgument);
                break;
            case StrengthenTabName:
                guide.NextGuideStep();
                guide.ShowGuide();
                m.ResetForKind(StrengthenKind);
                m.OpenIntensifyWindow(StrengthenKind, openArgument);
                ShowHint(HintNeutralKey);
                break;
            case InheritTabName:
                m.ResetForKind(InheritKind);
                m.OpenIntensifyWindow(InheritKind, openArgument);
                UpdateButtons();
                break;
        }
        MaskWindow.Unlock();
    }

    public override void Refresh()
    {
        Manager.ClearMaterials();
        if ((kind == AdvanceKind || kind == SecondAdvanceKind) && advancePanel != null && advancePanel.materialSlot != null)
            advancePanel.materialSlot.HideMarks();
        if (kind == StrengthenKind && strengthenPanel != null && strengthenPanel.slots != null) strengthenPanel.slots.ClearAll();
        SwitchTab(kind);
    }

    // ---- the buttons ----

    public override void ButtonClicked(GameObject button)
    {
        try { Clicked(button); }
        catch (Exception e)
        {
            // A fault in a handler is logged and the screen freed, never left locked.
            EngineLog.LogError("card strengthening: " + e);
            MaskWindow.Unlock();
        }
    }

    private void Clicked(GameObject button)
    {
        string name = button == null ? null : button.name;
        IntensifyManager m = Manager;
        GuideManager guide = GuideManager.GetInstance();
        bool noCard = !m.HasSelectedCard();
        switch (name)
        {
            case MaterialToolName:
            case AddMaterialName:
                guide.NextGuideStep();
                if (kind == AdvanceKind)
                {
                    if (noCard) { ChooseCardFirst(); return; }
                    OpenAdvanceMaterialChoice();
                }
                else if (noCard) { MessageWindow.Show(WindowManager.Text(NoCardKey)); return; }
                else if (kind == StrengthenKind)
                {
                    // The box asks only when the list would offer nothing.
                    if (IntensifyCardChooseWindow.IsListEmpty(kind, MaterialModeOf)) OpenTwoButtonBox(NoMaterialKey, OnNoMaterialAnswer);
                    else OpenChooseList(MaterialModeOf);
                }
                else OpenChooseWindow(IntensifyCardChooseWindow.MaterialMode);
                break;
            case SecondAdvanceName:
                if (noCard) { ChooseCardFirst(); return; }
                m.ResetForKind(SecondAdvanceKind);
                m.OpenIntensifyWindow(SecondAdvanceKind, openArgument);
                break;
            case ChooseCardName:
                guide.NextGuideStep();
                OpenChooseWindow(IntensifyCardChooseWindow.ChooseMode);
                UpdateDuplicateHint();
                break;
            case TargetInfoName:
                if (noCard) { ChooseCardFirst(); return; }
                OpenTargetInfo(m.GetSelectedCard());
                break;
            case AutoFillName:
                if (noCard) { MessageWindow.Show(WindowManager.Text(NoCardKey)); return; }
                if (kind == StrengthenKind && strengthenPanel != null) strengthenPanel.AutoSelectMaterials();
                MaskWindow.Unlock();
                break;
            case ActionName:
                if (noCard) { ChooseCardFirst(); return; }
                if (kind == AdvanceKind)
                {
                    if (!Advance()) return;
                }
                // The second use hands the card and its spare to the skill
                // choice.
                else if (kind == SecondAdvanceKind)
                {
                    if (m.IsMaterialListEmpty())
                    {
                        WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoSpareKey));
                        MaskWindow.Unlock();
                    }
                    else ExecuteAdvance();
                }
                else if (kind == StrengthenKind && strengthenPanel != null)
                {
                    // A strengthening that cannot go says why, and asks nothing.
                    string refusal = CardIntensifyPanel.RefusalOf(m.GetMaterials(), PlayerManager.GetInstance().player.currency1);
                    if (refusal != null)
                    {
                        WindowManager.get_Instance().ShowMessageLine(refusal);
                        MaskWindow.Unlock();
                    }
                    else strengthenPanel.ConfirmIntensify(m.GetSelectedCard());
                }
                else if (kind != InheritKind) MaskWindow.Unlock();
                break;
            case CloseName:
                // While the tutorial runs the close ends the handler.
                if (!StrengtheningWindows.Close(this)) return;
                break;
            default:
                if (kind != InheritKind) MaskWindow.Unlock();
                break;
        }
        if (kind == InheritKind && inheritPanel != null) inheritPanel.OnInheritClicked(button);
    }

    private const int MaterialModeOf = IntensifyCardChooseWindow.MaterialMode;

    // The card being strengthened with what it comes to at its level cap.
    private void OpenTargetInfo(Card card)
    {
        int k = kind;
        WindowManager.get_Instance().OpenPopupWithCallback<IntensifyTargetWindow>(delegate(IntensifyTargetWindow w)
        {
            w.Init(card, card.GetMaxLevel(), k);
        });
    }

    private static void ChooseCardFirst()
    {
        WindowManager.get_Instance().ShowMessage(WindowManager.Text(ChooseCardFirstKey), null);
        MaskWindow.Unlock();
    }

    private void OpenTwoButtonBox(string textKey, Action<MessageHandle> answer)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(2, WindowManager.Text(GoCaptionKey), WindowManager.Text(CancelCaptionKey), WindowManager.Text(textKey), answer);
        });
    }

    private void OpenChooseList(int mode)
    {
        int k = kind;
        WindowManager.get_Instance().OpenPopupWithCallback<IntensifyCardChooseWindow>(delegate(IntensifyCardChooseWindow w) { w.Init(k, mode); });
    }

    public void OpenChooseWindow(int mode)
    {
        if (IntensifyCardChooseWindow.IsListEmpty(kind, mode)) OpenTwoButtonBox(NoSuitableKey, OnEmptyListAnswer);
        else OpenChooseList(mode);
    }

    public void OpenMaterialChooser() { OpenChooseWindow(IntensifyCardChooseWindow.MaterialMode); }

    // The advance's material: a spare card from the list, or the rule's
    // props, as the evolution choice's answer says.
    private void OpenAdvanceMaterialChoice()
    {
        Action chooser = OpenMaterialChooser;
        Action<int> option = ChooseAdvanceWay;
        WindowManager.get_Instance().OpenPopupWithCallback<EvolutionChooseWindow>(delegate(EvolutionChooseWindow w) { w.Init(chooser, option); });
    }

    // The props stand in the material's place: any card chosen before
    // leaves it, and the count is what the rule takes for the next step.
    public void ChooseAdvanceWay(int option)
    {
        if (option == EvolutionChooseWindow.PropOption)
        {
            IntensifyManager m = IntensifyManager.GetInstance();
            Card card = m.GetSelectedCard();
            m.ClearMaterials();
            m.selectedCount = card == null ? 0 : CardRuleTable.get_Instance().GetSurmountPropAmount(card);
        }
        SetActionOption(option);
    }

    public void SetActionOption(int option)
    {
        actionOption = option;
        if (actionButton != null && actionButton.GetInstanceID() != 0)
        {
            UIWidget w = actionButton.GetComponent<UIWidget>();
            if (w != null) w.Invalidate(true);
        }
        // The panel shows what the advance now consumes.
        if (kind == AdvanceKind) RefreshKindPanel();
        Log.Info("strengthen: the advance takes " + (option == EvolutionChooseWindow.PropOption
            ? "props x" + IntensifyManager.GetInstance().selectedCount : "option " + option)
            + (advancePanel != null && advancePanel.propCountLabel != null && advancePanel.propCountLabel.gameObject.activeSelf
                ? ", shown " + advancePanel.propCountLabel.text : ""));
    }

    public void OnEmptyListAnswer(MessageHandle answer)
    {
        if (answer != null && answer.resultCode == 1) WindowManager.get_Instance().OpenWindow<LuckyDrawListWindow>();
    }

    public void OnNoMaterialAnswer(MessageHandle answer)
    {
        if (answer == null || answer.resultCode != 1) return;
        WindowManager windows = WindowManager.get_Instance();
        if (GuideManager.GetInstance().IsBeforeStep(NoMaterialGuideStep))
        {
            if (guideFirstLine == null) guideFirstLine = w => w.AddMessage(WindowManager.Text(GuideFirstKey));
            windows.OpenPopupWithCallback(guideFirstLine);
        }
        else
        {
            if (noticePage == null) noticePage = w => w.tab = NoMaterialNoticePage;
            windows.OpenWindowWithCallback(noticePage);
        }
    }

    // ---- the advance ----

    // False when the rule table refused it (the lock is then free).
    public bool Advance()
    {
        IntensifyManager m = Manager;
        workCard = m.GetSelectedCard();
        if (!CardRuleTable.get_Instance().CheckAdvance(workCard))
        {
            MaskWindow.Unlock();
            return false;
        }
        Card material = m.IsMaterialListEmpty() ? null : m.GetMaterials()[0];
        bool overflow = false;
        if (material != null && material.GetLevel() > 0)
        {
            previewCard = MergePreview(workCard, material);
            overflow = MergeOverflows(workCard, material, previewCard);
        }
        else previewCard = StagePreview(workCard, 1);
        if (advancePanel != null)
        {
            advancePanel.beforeCard = (Card)workCard.Clone();
            advancePanel.afterCard = previewCard;
        }
        if (overflow) WindowManager.get_Instance().ShowConfirm(WindowManager.Text(OverflowKey), OnOverflowAnswer);
        else ExecuteAdvance();
        ShowHint(MilestoneHint(previewCard.GetQuality(), previewCard.breakthrough, true));
        return true;
    }

    // The card one stage on: a clone whose stage is raised (within its
    // rule's cap).
    public static Card StagePreview(Card card, int steps)
    {
        Card c = (Card)card.Clone();
        c.SetBreakthrough(card.breakthrough + steps);
        return c;
    }

    // A merge of a duplicate: the stages add up (plus one) and the
    // experience is summed in 64 bits.
    public static Card MergePreview(Card card, Card material)
    {
        Card c = StagePreview(card, material.breakthrough + 1);
        c.SetExp(card.GetExp() + material.GetExp());
        return c;
    }

    // The merged experience reaches past the preview's top level, or its
    // skills cannot take the material's skill experience.
    public static bool MergeOverflows(Card card, Card material, Card preview)
    {
        int reached = LevelExpSampleManager.GetInstance().GetLevelForExp(card.GetExpType(), card.GetExp() + material.GetExp());
        return reached > preview.GetMaxLevel() || preview.WouldSkillExpOverflow(material.GetTotalSkillExp());
    }

    public void OnOverflowAnswer(MessageHandle answer)
    {
        if (answer != null && answer.resultCode == 1) ExecuteAdvance();
        else MaskWindow.Unlock();
    }

    // The advance panel's action of this kind with the chosen option.
    private void ExecuteAdvance()
    {
        if (advancePanel != null) advancePanel.OnActionClicked(kind, surmountState, actionOption);
        else MaskWindow.Unlock();
    }
}
