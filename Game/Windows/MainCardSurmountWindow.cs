// The main card's surmount: the card now and at its next stage, the money
// and items the next stage asks for and the skills it brings. The surmount
// button stays clickable while the stage is not at its last; a click tells
// the first thing missing (the record, the last stage, the advance level,
// the money, an item) or sends the surmount. A surmount that counts shows
// its mark, and 1.2 seconds later the window closes and refreshes the
// window that opened it and the main menu's army.
using System;
using NuvraEngine;

public class MainCardSurmountWindow : WindowBase
{
    public const string CloseButton = "close";
    public const string SurmountButton = "surmountButton";
    public const string ResultCloseButton = "resultClose";
    public const string ResultCloseButton2 = "resultClose2";
    public const string GlowEffect = "Effect/UiEffect/surmountGlow";
    public const string Background = MailWindow.BackgroundName;
    public const string SkillFramePrefix = QualityManager.EdgePrefix;
    public const string SkillNameClose = "[-]";
    public const string LevelCapPrefix = "Lv. cap ";
    public const string DiffSeparator = "  +";
    public const string ResolveLevelLiteral = "21";
    public const int ResolveLevel = 21;
    public const int SuccessSound = 600011;
    public const float CloseDelay = 1.2f;
    public const int MoneyNoticeKind = 8;

    public const string MaxStageTextKey = "main_card_surmount_max";
    public const string LevelTextKey = "main_card_surmount_level";
    public const string MoneyShortTextKey = "main_card_surmount_money";
    public const string MoneyGoTextKey = "main_card_surmount_money_go";
    public const string ItemShortTextKey = "main_card_surmount_item";
    public const string ItemGoTextKey = "main_card_surmount_item_go";
    public const string ResolveLevelTextKey = "main_card_surmount_resolve_level";
    public const string OneButtonCaptionKey = "common_caption";
    // The five stage names, shared with the advance window.
    public static readonly string[] StageNameKeys =
        { "main_card_stage_0", "main_card_stage_1", "main_card_stage_2", "main_card_stage_3", "main_card_stage_4" };

    [NonSerialized] public WindowBase openerWindow;
    [NonSerialized] public SurmountRecord surmountRecord;
    [NonSerialized] public Card card;
    [NonSerialized] public CardRuleMaterial[] itemNeeds;
    public CostItemButton[] requirementViews = new CostItemButton[0];
    public UITextLabel[] skillLabels = new UITextLabel[0];
    public RoleView currentCardView;
    public RoleView nextCardView;
    public ButtonBase surmountButton;
    public UITextLabel stageNameLabel;
    public Transform maxStageMark;
    public GameObject progressObject;
    public GameObject skillPanel;
    public GameObject attributePanel;
    public GameObject resultBackdrop;
    public GameObject successMark;
    public GameObject requirementPanel;
    public UITextLabel[] attributeLabels = new UITextLabel[0];
    public UITextLabel[] attributeDiffLabels = new UITextLabel[0];
    [NonSerialized] public Component surmountEffect;
    [NonSerialized] public int surmounts;

    private static Action<ResolveWindow> resolveOpened;

    private static SurmountTable Table { get { return SurmountTable.get_Instance(); } }
    private static Player CurrentPlayer { get { return PlayerManager.GetInstance().player; } }
    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    public override void OnBegin()
    {
        SetupWindow();
        MaskWindow.Unlock();
    }

    public override void Refresh() { SetupWindow(); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(Background);
    }

    // Fills the window from the stored main card.
    public void SetupWindow()
    {
        Card stored = StorageManager.GetInstance().GetCard(CurrentPlayer.mainCardUid);
        card = stored == null ? null : (Card)stored.Clone();
        surmountRecord = Table.FindForCard(card);
        if (card == null) return;
        ShowRequirements();
        ShowSkills();
        ShowCards();
    }

    public void ShowCards()
    {
        Shown(currentCardView, true);
        if (currentCardView != null) currentCardView.Init(card, this, null);
        if (Table.IsMaxStage(card))
        {
            if (nextCardView != null && nextCardView.gameObject.activeSelf) Shown(nextCardView, false);
            return;
        }
        Shown(nextCardView, true);
        if (nextCardView != null) nextCardView.Init(CardManager.GetInstance().CopyWithSurmountLevel(card, card.surmount + 1), this, null);
    }

    public void ShowRequirements()
    {
        if (Table.IsMaxStage(card))
        {
            foreach (CostItemButton v in requirementViews) Shown(v, false);
            Shown(maxStageMark, true);
            Shown(surmountButton, false);
            Shown(requirementPanel, false);
            return;
        }
        Shown(maxStageMark, false);
        if (Table.CanSurmount(card))
        {
            if (surmountEffect == null && surmountButton != null)
                EffectManager.GetInstance().PlayUiEffect(surmountButton.transform, GlowEffect, OnEffectSpawned);
        }
        else if (surmountEffect != null)
        {
            Destroy(surmountEffect.gameObject);
            surmountEffect = null;
        }
        Shown(surmountButton, true);
        if (surmountButton != null) surmountButton.SetDisabled(false);
        string stageName = StageName(card.surmount);
        if (stageName != null && stageNameLabel != null) stageNameLabel.text = stageName;
        Shown(requirementPanel, true);
        if (requirementViews.Length > 0 && requirementViews[0] != null)
        {
            Shown(requirementViews[0], true);
            requirementViews[0].SetKindAndCost(CostItemButton.MoneyKind, Table.GetStageCost(card));
        }
        itemNeeds = Table.GetStageMaterials(card);
        if (itemNeeds == null) return;
        for (int i = 0; i < itemNeeds.Length; i++)
        {
            if (i + 1 >= requirementViews.Length)
            {
                Log.Warn("the surmount window shows " + (requirementViews.Length - 1) + " item needs; the stage asks for " + itemNeeds.Length);
                break;
            }
            CostItemButton v = requirementViews[i + 1];
            if (v == null) continue;
            Shown(v, true);
            v.SetFromRecord(itemNeeds[i]);
        }
    }

    // The localised name of a stage from 0 to 4; null for any other.
    public static string StageName(int stage)
    {
        return stage >= 0 && stage < StageNameKeys.Length ? Text(StageNameKeys[stage]) : null;
    }

    public void ShowSkills()
    {
        foreach (UITextLabel l in skillLabels) Shown(l, false);
        if (skillPanel != null) skillPanel.SetActive(false);
        if (Table.IsMaxStage(card)) return;
        string[] skills = Table.GetNextStageTexts(card);
        if (skills == null) return;
        for (int i = 0; i < skills.Length; i++)
        {
            if (string.IsNullOrEmpty(skills[i])) { ShowSkillChange(); continue; }
            if (i >= skillLabels.Length)
            {
                Log.Warn("the surmount window shows " + skillLabels.Length + " skill lines; the stage brings " + skills.Length);
                break;
            }
            if (skillLabels[i] == null) continue;
            Shown(skillLabels[i], true);
            skillLabels[i].text = skills[i];
        }
    }

    // An empty skill entry: the first skill before and after the surmount.
    private void ShowSkillChange()
    {
        if (skillPanel == null) return;
        skillPanel.SetActive(true);
        SkillChangeView view = skillPanel.GetComponent<SkillChangeView>();
        Card stored = StorageManager.GetInstance().GetCard(card.uid);
        Skill before = FirstSkill((Card)card.Clone());
        Skill after = FirstSkill(stored);
        if (view == null || before == null || after == null) return;
        view.Show(before, after, SkillFramePrefix, SkillNameClose);
    }

    private static Skill FirstSkill(Card c)
    {
        return c == null || c.skills1 == null || c.skills1.Length == 0 ? null : c.skills1[0];
    }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case CloseButton:
                CloseWindow();
                return;
            case SurmountButton:
                if (!CheckCanSurmount())
                {
                    MaskWindow.Unlock();
                    return;
                }
                if (surmountEffect != null) surmountEffect.gameObject.SetActive(false);
                if (progressObject != null) progressObject.SetActive(true);
                SendSurmount();
                return;
            case ResultCloseButton:
            case ResultCloseButton2:
                if (successMark != null) successMark.SetActive(false);
                if (resultBackdrop != null) resultBackdrop.SetActive(false);
                if (attributePanel != null) attributePanel.SetActive(false);
                if (surmountEffect != null) surmountEffect.gameObject.SetActive(true);
                MaskWindow.Unlock();
                return;
        }
        MaskWindow.Unlock();
    }

    // The first failing check tells the player and refuses; money sums run
    // in 64 bits.
    public bool CheckCanSurmount()
    {
        if (surmountRecord == null || card == null) return false;
        WindowManager windows = WindowManager.get_Instance();
        TextTableManager texts = TextTableManager.GetInstance();
        if (Table.IsMaxStage(card))
        {
            windows.ShowMessage(texts.GetText(MaxStageTextKey), null);
            return false;
        }
        if (!Table.IsRequirementMet(card))
        {
            windows.ShowMessage(texts.GetTextWithTwoArgs(LevelTextKey, Table.GetStageRequirement(card).ToString(), card.breakthrough.ToString()), null);
            return false;
        }
        if ((long)Table.GetStageCost(card) > (long)CurrentPlayer.currency1)
        {
            windows.OpenPopupWithCallback<MessageWindow>(SetupMoneyShortMessage);
            return false;
        }
        if (itemNeeds == null) return true;
        for (int i = 1; i <= itemNeeds.Length && i < requirementViews.Length; i++)
        {
            CostItemButton v = requirementViews[i];
            if (v == null || v.CanAfford()) continue;
            string itemName = v.GetName();
            windows.OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(2, texts.GetText(OneButtonCaptionKey), texts.GetText(ItemGoTextKey),
                    texts.GetTextWithOneArg(ItemShortTextKey, itemName), OnItemShortAnswer);
            });
            return false;
        }
        return true;
    }

    public void SetupMoneyShortMessage(MessageWindow w) { CardSurmountPort.InitShortageBox(w, OnMoneyShortAnswer); }

    public void OnMoneyShortAnswer(MessageHandle result)
    {
        if (result.resultCode != 1) return;
        CloseWindow();
        CardSurmountPort.OpenMoneyNotice();
    }

    public void OnItemShortAnswer(MessageHandle result)
    {
        if (result.resultCode != 1) return;
        CloseWindow();
        if (CurrentPlayer.level < ResolveLevel)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetTextWithOneArg(ResolveLevelTextKey, ResolveLevelLiteral));
            return;
        }
        if (resolveOpened == null) resolveOpened = OnResolveWindowOpened;
        WindowManager.get_Instance().OpenWindowWithCallback(resolveOpened);
    }

    public static void OnResolveWindowOpened(ResolveWindow w) { w.InitEmptySelection(); }

    public void SendSurmount()
    {
        PortRegistry.get_Instance().GetPort<CardSurmountPort>().AccessSecond(card, OnSurmountReply);
    }

    public void OnSurmountReply()
    {
        surmounts++;
        if (successMark != null) successMark.SetActive(true);
        SoundManager.GetInstance().PlaySound(SuccessSound);
        StartCoroutine(SceneLoader.DelayCall(FinishSurmount, CloseDelay));
    }

    public void FinishSurmount()
    {
        CloseWindow();
        if (openerWindow != null && !openerWindow.isDestroyed) openerWindow.Refresh();
        MainMenuWindow menu = WindowManager.get_Instance().FindWindow<MainMenuWindow>();
        if (menu != null) menu.RefreshArmy();
        MaskWindow.Unlock();
    }

    public void OnEffectSpawned(Component effect)
    {
        // A window closed while its glow loaded keeps no effect.
        if (isDestroyed) { if (effect != null) Destroy(effect.gameObject); return; }
        surmountEffect = effect;
        AsCornerStar(effect);
    }

    // The glow is the award's opening star too, drawn large over its
    // window; on a surmount button or entry it is a small star on the
    // control's upper right corner, clear of its caption.
    public static void AsCornerStar(Component effect)
    {
        if (effect == null) return;
        UIWidget star = effect.GetComponent<UIWidget>();
        if (star != null) star.SetDimensions(CornerStarSize, CornerStarSize);
        effect.transform.localPosition = CornerStarPlace;
    }

    public const int CornerStarSize = 40;
    public static readonly Vector3 CornerStarPlace = new Vector3(82f, 26f, 0f);

    public void ShowAttributePanel()
    {
        if (attributePanel != null) attributePanel.SetActive(true);
        Card before = (Card)card.Clone();
        Card after = StorageManager.GetInstance().GetCard(card.uid) ?? before;
        ShowAttributes(before);
        ShowAttributeDiffs(before, after);
    }

    private static int[] Values(Card c)
    {
        CardAttr a = CardManager.GetInstance().GetTotalAttr(c);
        return a.GetFive();
    }

    public void ShowAttributes(Card c)
    {
        int[] v = Values(c);
        for (int i = 0; i < 5 && i < attributeLabels.Length; i++)
            if (attributeLabels[i] != null) attributeLabels[i].text = v[i].ToString();
        if (attributeLabels.Length > 5 && attributeLabels[5] != null) attributeLabels[5].text = LevelCapPrefix + c.GetMaxLevel();
    }

    public void ShowAttributeDiffs(Card before, Card after)
    {
        int[] a = Values(before), b = Values(after);
        for (int i = 0; i < 5 && i < attributeDiffLabels.Length; i++)
            if (attributeDiffLabels[i] != null) attributeDiffLabels[i].text = a[i] + DiffSeparator + (b[i] - a[i]);
        if (attributeDiffLabels.Length > 5 && attributeDiffLabels[5] != null)
            attributeDiffLabels[5].text = LevelCapPrefix + before.GetMaxLevel() + DiffSeparator + (after.GetMaxLevel() - before.GetMaxLevel());
    }

    private static void Shown(Component c, bool on)
    {
        if (c != null) c.gameObject.SetActive(on);
    }

    private static void Shown(GameObject go, bool on)
    {
        if (go != null) go.SetActive(on);
    }
}
