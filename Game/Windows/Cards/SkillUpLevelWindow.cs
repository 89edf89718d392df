// The card feeding window: it hosts the feeding panel and owns its four
// buttons (auto-select, add material, feed, back). It shows the skill it
// raises, lets the feed go only when the player pays the cost it shows (the
// strengthening price of each material's quality), and asks before a feed
// that wastes: a card that cannot grow any
// more, skills at their caps, a rare material, or skill EXP beyond a cap.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class SkillUpLevelWindow : WindowBase, ICardPanelOwner
{
    public const string AutoButton = "auto";
    public const string AddButton = "add";
    public const string FeedButton = "feed";
    public const string BackButton = "back";
    // The material list of plain cards: none of the team, the main card,
    // worn or invested ones.
    public const int MaterialListKind = 1;
    // A material above this quality is rare, unless it is a card welcome
    // as material.
    public const int RareQuality = 3;
    // The share of a material's skills' EXP that a feed hands on.
    public const double SkillExpShare = 0.1;
    public const string FullyGrownKey = "skill_up_fully_grown";
    public const string SkillsCappedKey = "skill_up_skills_capped";
    public const string RareWarningKey = "skill_up_rare_material";
    public const string CapWarningKey = "skill_up_exp_over_cap";
    public const string NoMaterialKey = "skill_up_no_material";
    public const string QualityPrefix = QualityManager.EdgePrefix;
    public static readonly Vector3 WarningTextAt = new Vector3(-190f, 45f, 0f);

    public CardFeedPanel feedPanel;
    public ButtonBase autoButton;
    public ButtonBase addButton;
    public ButtonBase feedButton;
    public ButtonBase backButton;
    public UITextureImage skillIcon;
    public UITextLabel skillName;
    public UIAtlasSprite skillQuality;
    [NonSerialized] public int refreshes;
    [NonSerialized] public Skill skill;
    [NonSerialized] public string warningText;

    public ButtonBase[] GetActionButtons() { return new[] { autoButton, addButton, feedButton, backButton }; }

    // The skill the feed raises, its materials chosen afresh.
    public void Init(Skill shown)
    {
        IntensifyManager.GetInstance().ClearMaterials();
        if (feedPanel != null) feedPanel.SetOwnerWindow(this);
        UpdateView(true);
        skill = shown;
        if (shown == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (skillIcon != null && resources != null) resources.LoadBundle(ButtonSkill.IconPrefix + shown.GetSample().iconName, skillIcon);
        if (skillQuality != null) skillQuality.spriteName = QualityPrefix + shown.GetQuality();
        if (skillName != null) skillName.text = shown.GetName();
    }

    public void UpdateView(bool refreshMaterials) { Refresh(refreshMaterials ? 1 : 0); }

    // Skills at their caps: a card without skills has none to cap, and its
    // feed still raises its level.
    public static bool SkillsCapped(Card card) { return card.GetSkillCount() > 0 && card.AreAllSkillsMaxed(); }

    public static bool IsRareMaterial(Card card) { return card.GetQuality() > RareQuality && !IntensifyManager.IsKind1Card(card); }

    // The skill EXP a feed of these materials gives: each material's base
    // plus a tenth of its skills' EXP, times the VIP factor (in
    // ten-thousandths over 10,000), truncated.
    public static long MaterialSkillExp(List<Card> materials, int vipBonus)
    {
        if (materials == null) return 0;
        long bases = 0, skills = 0;
        foreach (Card m in materials)
        {
            if (m == null) continue;
            bases += m.GetMaterialBaseExp();
            skills += m.GetTotalSkillExp();
        }
        double factor = vipBonus > 0 ? (10000.0 + vipBonus) / 10000.0 : 1.0;
        return (long)((bases + SkillExpShare * skills) * factor);
    }

    // The warnings before a feed, in order: a rare material, then skill
    // EXP beyond a cap.
    public static List<object> Warnings(Card card, List<Card> materials, long gain)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        List<object> warnings = new List<object>();
        if (materials != null && materials.Exists(m => m != null && IsRareMaterial(m))) warnings.Add(texts.GetText(RareWarningKey));
        if (card.WouldSkillExpOverflow(gain)) warnings.Add(texts.GetText(CapWarningKey));
        return warnings;
    }

    public override void OnBegin()
    {
        // Opened on a card with no skill named (the card book's feeding,
        // the ways to grow), it shows the card's leading skill, the one a
        // feed raises first.
        if (skill == null)
        {
            Skill lead = LeadingSkill(IntensifyManager.GetInstance().GetSelectedCard());
            if (lead != null) Init(lead);
        }
        Refresh(1);
        MaskWindow.Unlock();
    }

    // The first skill of the card's second list, else of its first, else
    // of its third.
    public static Skill LeadingSkill(Card card)
    {
        if (card == null) return null;
        foreach (Skill[] list in new[] { card.skills2, card.skills1, card.skills3 })
            if (list != null && list.Length > 0 && list[0] != null) return list[0];
        return null;
    }

    public override void Refresh() { Refresh(1); }

    // After a tap on one of its card slots took a card out of the selection.
    // The feeding redraws its slots one way only, whatever the flag.
    public void RefreshSlots(bool full) { Refresh(1); }

    public void Refresh(int argument)
    {
        refreshes++;
        if (feedPanel == null) return;
        feedPanel.SetOwnerWindow(this);
        if (argument != 0) feedPanel.ShowSelection();
        feedPanel.RefreshTotals();
        feedPanel.RefreshCost();
        CardPanelOwner.DisableActions(this, false);
        UpdateButtons();
    }

    public void UpdateButtons()
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        // The feed is charged what the panel shows as its cost: the check
        // is the same sum.
        if (feedButton != null)
        {
            feedButton.SetDisabled(!m.CanPayStrengthen());
            feedButton.offText = FeedShutText(m);
        }
        if (addButton != null) addButton.SetDisabled(m.IsMaterialListFull());
    }

    public const string ChooseCardKey = "strengthen_choose_card_first";
    public const string NoMaterialChosenKey = "card_intensify_no_material_chosen";
    public const string GoldShortKey = "buy_currency_short";
    public const string GoldNameKey = "award_name_money";

    // Why the feed is shut, said when the shut button is tapped: no card,
    // no material, or too little gold for the cost shown; null while open.
    public static string FeedShutText(IntensifyManager m)
    {
        if (m.CanPayStrengthen()) return null;
        if (!m.HasSelectedCard()) return WindowManager.Text(ChooseCardKey);
        if (!m.HasMaterials()) return WindowManager.Text(NoMaterialChosenKey);
        return TextTableManager.GetInstance().GetTextWithOneArg(GoldShortKey, WindowManager.Text(GoldNameKey));
    }

    // A feed that cannot help is refused with a word; one that may waste
    // asks first, its warnings numbered when there are two.
    public void ConfirmLevelUp(Card card)
    {
        bool atMax = card.IsMaxLevel();
        if (SkillsCapped(card))
        {
            MessageWindow.Show(WindowManager.Text(atMax ? FullyGrownKey : SkillsCappedKey));
            MaskWindow.Unlock();
            return;
        }
        List<Card> materials = IntensifyManager.GetInstance().GetMaterials();
        List<object> warnings = Warnings(card, materials, MaterialSkillExp(materials, 0));
        if (warnings.Count == 0)
        {
            feedPanel.SendFeed();
            return;
        }
        warningText = MessageWindow.JoinNumbered(warnings);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(InitWarning);
    }

    public void InitWarning(MessageWindow w)
    {
        if (w.messageLabel != null)
        {
            w.messageLabel.pivot = (UIWidget.Pivot)3;
            w.messageLabel.alignment = 1;
        }
        w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), warningText, OnWarningAnswer);
        if (w.messageLabel != null) w.messageLabel.transform.localPosition = WarningTextAt;
    }

    public void OnWarningAnswer(MessageHandle h)
    {
        if (h == null || h.resultCode == 0 || isDestroyed || feedPanel == null)
        {
            MaskWindow.Unlock();
            return;
        }
        feedPanel.SendFeed();
    }

    // The material list: the chooser over this window, or, with no card to
    // choose, the question whether to look for cards elsewhere.
    public void AddMaterial()
    {
        if (IntensifyCardChooseWindow.IsListEmpty(MaterialListKind, IntensifyCardChooseWindow.MaterialMode))
        {
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey),
                    WindowManager.Text(NoMaterialKey), OnNoMaterialAnswer);
            });
            return;
        }
        PlayCloseAnimation();
        WindowManager.get_Instance().OpenPopupWithCallback<IntensifyCardChooseWindow>(delegate(IntensifyCardChooseWindow w)
        {
            w.onConfirmed = OnChooserConfirmed;
            w.onCancelled = OnChooserCancelled;
            w.Init(MaterialListKind, IntensifyCardChooseWindow.MaterialMode);
        });
        // The guide's step is not advanced here: its advance takes no step
        // to check against, and an add tap mid-tutorial would skip one.
        GuideManager.GetInstance().ShowGuide();
    }

    public void OnNoMaterialAnswer(MessageHandle h)
    {
        IntensifyManager.GetInstance().Reset();
        CloseWindow();
        if (h != null && h.resultCode == 1) WindowManager.get_Instance().OpenWindow<LuckyDrawListWindow>();
    }

    public void OnChooserConfirmed()
    {
        if (isDestroyed) return;
        ShowWindow();
        UpdateView(true);
        GuideManager.GetInstance().ShowGuide();
    }

    public void OnChooserCancelled()
    {
        if (isDestroyed) return;
        ShowWindow();
        UpdateView(true);
    }

    public override void ButtonClicked(string name)
    {
        if (name == BackButton)
        {
            // The card the feeding was opened on stays no strengthening
            // selection after it: a selected main card would send the
            // menu's strengthening entry to the main card's window.
            IntensifyManager.GetInstance().Reset();
            CloseWindow();
            CardBookWindow book = WindowManager.get_Instance().FindWindow<CardBookWindow>();
            if (book != null) book.RefreshCard();
        }
        else if (name == AutoButton && feedPanel != null) feedPanel.OnAutoSelectClicked();
        else if (name == AddButton) AddMaterial();
        else if (name == FeedButton && feedPanel != null)
        {
            IntensifyManager m = IntensifyManager.GetInstance();
            Card card = m.GetSelectedCard();
            if (card == null || m.IsMaterialListEmpty()) MaskWindow.Unlock();
            else if (card.IsFullyTrained())
            {
                MessageWindow.Show(WindowManager.Text(FullyGrownKey));
                MaskWindow.Unlock();
            }
            else ConfirmLevelUp(card);
        }
        else MaskWindow.Unlock();
    }
}
