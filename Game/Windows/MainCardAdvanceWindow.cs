// The main card's advance: its type, name and icon, its advance level
// against the rule's cap, the money and the first item the next advance
// needs, its five attributes and the dial of its level. Once the advance
// level reaches the next surmount's, the surmount entry shows (with its
// sound and glow) and opens the surmount window over this one. After an
// advance the gains pop up one by one, shrink away while the attributes
// count from the old values to the new, and the card is shown afresh; the
// screen stays locked until then. A preview shows the next advance's gains.
using System;
using System.Collections;
using NuvraEngine;

public class MainCardAdvanceWindow : WindowBase
{
    public const string CloseButton = "close";
    public const string AdvanceButton = "advanceButton";
    public const string DetailsButton = "cardDetails";
    public const string SurmountEntry = "surmountEntry";
    public const string PreviewCloseButton = "previewClose";
    public const string PreviewButton = "preview";
    public const string Separator = "/";
    public const string ColourOpen = "[ffcc33]";
    public const string ColourClose = "[-]";
    public const string GainSign = "+";
    public const string PreviewSign = "+";
    public const string CardTypePrefix = "card_type_";
    public const string IconPrefix = "icon/";
    public const string GainEffect = "Effect/UiEffect/cardLevelUp";
    public const string LevelsNeededTextKey = "main_card_advance_levels_needed";
    public const string NoStagesTextKey = "main_card_advance_no_stages";
    public const string PreviewTitleTextKey = "main_card_advance_preview";
    public const int SurmountSound = 600010;
    public const int AdvanceSound = 600009;
    public const int DetailsMode = 13;
    public const float PopSpan = 0.1f;
    public const float ShrinkSpan = 0.5f;
    public const float RefillSpan = 0.2f;
    public const float EffectSpan = 0.1f;
    public static readonly Vector3 PopStart = new Vector3(5f, 5f, 1f);
    public static readonly Vector3 EffectPlace = new Vector3(0f, 0f, -600f);

    [NonSerialized] public CardRuleSample ruleRecord;
    [NonSerialized] public Card card;
    [NonSerialized] public CardRuleMaterial[] advanceNeeds;
    [NonSerialized] public CardAttr attrBefore;
    [NonSerialized] public CardAttr attrAfter;
    public CostItemButton[] requirementViews = new CostItemButton[0];
    public UITextLabel advanceLevelLabel;
    public UITextLabel levelsNeededLabel;
    public UITextLabel stageLabel;
    public UITextLabel stageNameLabel;
    public UITextureImage cardIcon;
    public ButtonBase surmountEntry;
    public Transform advanceGroup;
    public Transform advanceMaxMark;
    public Transform itemNeedGroup;
    public UITextLabel[] attributeLabels = new UITextLabel[0];
    public UITextLabel[] gainLabels = new UITextLabel[0];
    public UITextLabel[] gainSignLabels = new UITextLabel[0];
    public UIAtlasSprite cardTypeSprite;
    // The type's name beside its sign.
    public UITextLabel cardTypeLabel;
    public const string CardTypeTextKey = "main_card_type";
    public UITextLabel cardNameLabel;
    public StepDialView advanceDial;
    public const string CostNamedKey = "main_card_advance_cost_named";
    public Transform advanceSidePos;
    public Transform advanceCentrePos;
    public Transform surmountEntryPos;
    public GameObject previewPanel;
    public UITextLabel[] previewLabels = new UITextLabel[0];
    public UITextLabel[] previewGainLabels = new UITextLabel[0];
    public GameObject previewHint;
    public UITextLabel previewTitleLabel;
    [NonSerialized] public int[] shownValues = new int[5];
    [NonSerialized] public int[] targetValues = new int[5];
    [NonSerialized] public int[] doneFlags;
    [NonSerialized] public int[] stepSizes = new int[5];
    [NonSerialized] public int[] gains = new int[5];
    [NonSerialized] public int animStep;
    [NonSerialized] public int animTarget;
    [NonSerialized] public bool animating;
    [NonSerialized] public int refreshes;
    [NonSerialized] public int advances;

    private static CardRuleTable Rules { get { return CardRuleTable.get_Instance(); } }
    private static SurmountTable Stages { get { return SurmountTable.get_Instance(); } }
    private static GuideManager Guide { get { return GuideManager.GetInstance(); } }

    public override void OnBegin()
    {
        SetupCard();
        ShowAttributes();
        UpdateDial();
        Guide.ShowGuide();
        Guide.ContinueSubGuide();
        MaskWindow.Unlock();
    }

    public override void Refresh()
    {
        refreshes++;
        SetupCard();
        ShowAttributes();
        UpdateDial();
    }

    // The advance window plays no open sound.
    public override void PlayOpenSound() { }

    public void SetupCard()
    {
        card = StorageManager.GetInstance().GetCard(PlayerManager.GetInstance().player.mainCardUid);
        ruleRecord = Rules.FindForCard(card);
        if (card != null)
        {
            ShowRequirements();
            ShowSurmountState();
            if (cardTypeSprite != null) cardTypeSprite.spriteName = CardTypePrefix + card.GetCardType();
            if (cardTypeLabel != null) cardTypeLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(CardTypeTextKey, TextTableManager.GetInstance().GetText(CardTypePrefix + card.GetCardType()));
            if (cardNameLabel != null) cardNameLabel.text = card.GetName();
        }
        MaskWindow.Unlock();
    }

    public void ShowRequirements()
    {
        if (Rules.IsMaxStage(card))
        {
            foreach (CostItemButton v in requirementViews) Shown(v, false);
            Shown(advanceGroup, false);
            Shown(itemNeedGroup, false);
            Shown(advanceMaxMark, true);
            return;
        }
        Shown(advanceMaxMark, false);
        Shown(advanceGroup, true);
        if (requirementViews.Length > 0 && requirementViews[0] != null)
        {
            Shown(requirementViews[0], true);
            requirementViews[0].SetKindAndCost(CostItemButton.MoneyKind, Rules.GetStageCost(card));
            // The money row is what the advance costs, not what is held.
            if (requirementViews[0].nameLabel != null)
                requirementViews[0].nameLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(CostNamedKey, requirementViews[0].GetName());
        }
        System.Collections.Generic.List<CardRuleMaterial> needs = Rules.GetStageMaterials(card);
        advanceNeeds = needs == null ? null : needs.ToArray();
        Shown(itemNeedGroup, true);
        if (advanceNeeds == null || advanceNeeds.Length == 0 || requirementViews.Length < 2 || requirementViews[1] == null) return;
        Shown(requirementViews[1], true);
        requirementViews[1].SetFromRecord(advanceNeeds[0]);
    }

    public void ShowSurmountState()
    {
        if (previewPanel != null && previewPanel.activeSelf) previewPanel.SetActive(false);
        if (Stages.IsRequirementMet(card))
        {
            SoundManager.GetInstance().PlaySound(SurmountSound);
            Shown(surmountEntry, true);
            string name = MainCardSurmountWindow.StageName(card.surmount);
            if (name != null && stageNameLabel != null) stageNameLabel.text = name;
            // A glow already there is the entry's third child: not doubled.
            if (surmountEntry != null && surmountEntry.transform.childCount <= 2)
                EffectManager.GetInstance().PlayUiEffect(surmountEntry.transform, MainCardSurmountWindow.GlowEffect, MainCardSurmountWindow.AsCornerStar);
            MoveTo(surmountEntry, surmountEntryPos);
            MoveTo(advanceGroup, advanceSidePos);
        }
        else
        {
            Shown(surmountEntry, false);
            MoveTo(advanceGroup, advanceCentrePos);
        }
        if (advanceLevelLabel != null) advanceLevelLabel.text = card.breakthrough + Separator + Rules.GetRequiredLevel(card);
        if (stageLabel != null) stageLabel.text = card.surmount + Separator + Stages.GetMaxStage(card);
        // A card with no surmount stages at all says so, so its 0/0 reads.
        if (levelsNeededLabel != null)
            levelsNeededLabel.text = Stages.GetMaxStage(card) <= 0 ? TextTableManager.GetInstance().GetText(NoStagesTextKey)
                : Stages.IsMaxStage(card) ? "" : TextTableManager.GetInstance().GetTextWithOneArg(LevelsNeededTextKey,
                ColourOpen + Math.Max(0, Stages.GetStageRequirement(card) - card.breakthrough) + ColourClose);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (cardIcon != null && resources != null) resources.LoadBundle(IconPrefix + card.GetIconId(), cardIcon);
    }

    private static int[] Values(CardAttr a) { return a.GetFive(); }

    private static CardAttr Attr(Card c) { return CardManager.GetInstance().GetTotalAttr(c); }

    public void ShowAttributes()
    {
        if (card == null) return;
        int[] v = Values(Attr(card));
        for (int i = 0; i < 5 && i < attributeLabels.Length; i++)
            if (attributeLabels[i] != null) attributeLabels[i].text = v[i].ToString();
    }

    public void UpdateDial()
    {
        if (advanceDial != null && card != null) advanceDial.Show(card.breakthrough, Rules.GetRequiredLevel(card));
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseButton:
                Guide.NextGuideStep();
                Guide.ShowGuide();
                CloseWindow();
                return;
            case AdvanceButton:
                Guide.NextGuideStep();
                Guide.ShowGuide();
                Guide.ContinueSubGuide();
                if (!Rules.CheckAdvance(card))
                {
                    MaskWindow.Unlock();
                    return;
                }
                SoundManager.GetInstance().PlaySound(AdvanceSound);
                SendAdvance();
                return;
            case DetailsButton:
                if (card != null) CardBookWindow.ShowCard(card.uid, DetailsMode, null);
                else MaskWindow.Unlock();
                return;
            case SurmountEntry:
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MainCardSurmountWindow>(OnSurmountWindowOpened);
                return;
            case PreviewCloseButton:
                Guide.NextGuideStep();
                Guide.ShowGuide();
                if (previewHint != null) previewHint.SetActive(false);
                if (previewPanel != null) previewPanel.SetActive(false);
                MaskWindow.Unlock();
                return;
            case PreviewButton:
                if (!Rules.IsMaxStage(card)) ShowPreview();
                MaskWindow.Unlock();
                return;
        }
        MaskWindow.Unlock();
    }

    public void OnSurmountWindowOpened(MainCardSurmountWindow w) { w.openerWindow = this; }

    public void ShowPreview()
    {
        if (previewTitleLabel != null) previewTitleLabel.text = TextTableManager.GetInstance().GetText(PreviewTitleTextKey);
        if (previewPanel != null) previewPanel.SetActive(true);
        if (previewHint != null) previewHint.SetActive(false);
        Card next = (Card)card.Clone();
        next.SetBreakthrough(card.breakthrough + 1);
        ShowPreviewAttributes(card);
        ShowPreviewGains(card, next);
    }

    public void ShowPreviewAttributes(Card c)
    {
        int[] v = Values(Attr(c));
        for (int i = 0; i < 5 && i < previewLabels.Length; i++)
            if (previewLabels[i] != null) previewLabels[i].text = v[i].ToString();
    }

    public void ShowPreviewGains(Card c, Card preview)
    {
        int[] a = Values(Attr(c)), b = Values(Attr(preview));
        for (int i = 0; i < 5 && i < previewGainLabels.Length; i++)
            if (previewGainLabels[i] != null) previewGainLabels[i].text = PreviewSign + (b[i] - a[i]);
    }

    public void SendAdvance()
    {
        PortRegistry.get_Instance().GetPort<CardSurmountPort>().AccessFirst(card, OnAdvanceReply);
    }

    public void OnAdvanceReply()
    {
        advances++;
        card = StorageManager.GetInstance().GetCard(PlayerManager.GetInstance().player.mainCardUid) ?? card;
        Card before = (Card)card.Clone();
        before.SetBreakthrough(card.breakthrough - 1);
        attrBefore = Attr(before);
        attrAfter = Attr(card);
        int[] a = Values(attrBefore), b = Values(attrAfter);
        for (int i = 0; i < 5; i++)
        {
            shownValues[i] = a[i];
            targetValues[i] = b[i];
            gains[i] = b[i] - a[i];
            stepSizes[i] = ComputeStep(a[i], b[i]);
        }
        UpdateDial();
        animStep = 0;
        animTarget = 1;
        animating = true;
    }

    // A tenth of the difference, at least 1.
    public static int ComputeStep(int a, int b)
    {
        int step = (int)(Math.Abs((double)b - a) / 10.0);
        return step < 1 ? 1 : step;
    }

    public bool AllAttributesDone()
    {
        if (doneFlags == null || doneFlags.Length == 0) return true;
        foreach (int f in doneFlags) if (f == 0) return false;
        return true;
    }

    public void StepAttribute(int i)
    {
        int shown = shownValues[i], target = targetValues[i];
        if (shown == target) doneFlags[i] = 1;
        else if (shown < target) shown = Math.Min(shown + stepSizes[i], target);
        else shown = Math.Max(shown - stepSizes[i], target);
        shownValues[i] = shown;
        if (i < attributeLabels.Length && attributeLabels[i] != null) attributeLabels[i].text = shown.ToString();
    }

    public void Update()
    {
        if (!AllAttributesDone()) for (int i = 0; i < 5; i++) StepAttribute(i);
        if (!animating || animStep == animTarget) return;
        int step = animStep++;
        try { RunStep(step); }
        catch (Exception e)
        {
            // A step that throws ends the animation, so the screen is free.
            Log.Error("the advance animation failed at step " + step, e);
            animating = false;
            MaskWindow.Unlock();
        }
    }

    private void RunStep(int step)
    {
        if (step < 5)
        {
            ShowGain(At(gainSignLabels, step), At(gainLabels, step), gains[step]);
            return;
        }
        if (step == 5)
        {
            doneFlags = new int[5];
            foreach (UITextLabel l in gainLabels) if (l != null) UIScaleAnimator.Begin(l.gameObject, ShrinkSpan, Vector3.zero);
            foreach (UITextLabel l in gainSignLabels) if (l != null) UIScaleAnimator.Begin(l.gameObject, ShrinkSpan, Vector3.zero);
            StartCoroutine(SceneLoader.DelayCall(OnShrinkDone, ShrinkSpan));
            return;
        }
        if (step == 6)
        {
            SetupCard();
            StartCoroutine(SceneLoader.DelayCall(OnRefillDone, RefillSpan));
            animating = false;
            MaskWindow.Unlock();
        }
    }

    private static UITextLabel At(UITextLabel[] labels, int i) { return i < labels.Length ? labels[i] : null; }

    public void OnShrinkDone() { animTarget++; }

    public void OnRefillDone() { animTarget++; }

    // The sign pops in, then the gain pops in and counts up to its value;
    // then the gain's effect plays and the next step may run. A missing
    // label goes straight to the next step.
    public void ShowGain(UITextLabel sign, UITextLabel gainLabel, int gain)
    {
        if (sign != null)
        {
            sign.text = GainSign;
            Pop(sign.gameObject);
        }
        if (gainLabel == null)
        {
            animTarget++;
            return;
        }
        gainLabel.text = "";
        UIScaleAnimator pop = Pop(gainLabel.gameObject);
        GameObject target = gainLabel.gameObject;
        pop.SetFinishCallback(delegate
        {
            pop.SetFinishCallback((UIVoidCallback)null);
            NumberTween count = NumberTween.Begin(target, PopSpan, gain);
            count.SetFinishCallback(delegate
            {
                count.SetFinishCallback((UIVoidCallback)null);
                PlaceGainEffect(target.transform);
                StartCoroutine(SceneLoader.DelayCall(OnGainShown, EffectSpan));
            });
        });
    }

    private void OnGainShown() { animTarget++; }

    private static UIScaleAnimator Pop(GameObject go)
    {
        go.transform.localScale = PopStart;
        UIScaleAnimator pop = UIScaleAnimator.Begin(go, PopSpan, Vector3.one);
        pop.from = PopStart;
        pop.easing = UIAnimatorEasing.Accelerate;
        return pop;
    }

    // The effect that fails to load still lets the animation go on.
    private static void PlaceGainEffect(Transform under)
    {
        GameObject prefab = BehaviourBase.LoadPrefab(GainEffect).prefab;
        if (prefab == null) return;
        GameObject made = (GameObject)Instantiate(prefab);
        made.transform.parent = under;
        made.transform.localScale = Vector3.one;
        made.transform.localPosition = EffectPlace;
    }

    private static void MoveTo(Component c, Transform anchor)
    {
        if (c != null && anchor != null) c.transform.localPosition = anchor.localPosition;
    }

    private static void Shown(Component c, bool on)
    {
        if (c != null) c.gameObject.SetActive(on);
    }
}
