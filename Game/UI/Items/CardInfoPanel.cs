// The card above its attribute figures: its picture, category and quality
// (its frame's colour beside the quality's name),
// its level against its most, the EXP bar and text of its level, its rule
// line, and the five totals with a second line each that shows the training
// bonus and the training level by turns every 3 seconds. The combat power
// counts toward its value over about 20 frames each time the figures are
// shown. The owner window's title is the card's name in its quality's
// colour.
using System;
using NuvraEngine;

public class CardInfoPanel : BehaviourBase
{
    public const string DefaultPicture = "card_picture/0";
    public const string ExpSeparator = "/";
    public const string LevelPrefix = "Lv.";
    public const string LevelSeparator = "/";
    public const string RuleSeparator = "/";
    public const string PlusPrefix = "+";
    public const string TrainLevelPrefix = "Lv+";
    public const string NoRuleKey = "card_info_no_rule";
    // The rule line: its caption and the stage reached of the stages needed.
    public const string RuleKey = "card_info_rule";
    public const float ToggleSeconds = 3.0f;
    public const int PowerSteps = 20;

    public ProgressBarBase expBar;
    public UITextureImage picture;
    public UITextLabel expLabel;
    public UITextLabel levelLabel;
    public UITextLabel powerLabel;
    public UITextLabel ruleLabel;
    public UIAtlasSprite qualitySprite;
    public UITextLabel qualityLabel;
    public UITextLabel typeLabel;
    // HP, attack, defence, magic, agility.
    public UITextLabel[] attrLabels = new UITextLabel[5];
    public UITextLabel[] extraLabels = new UITextLabel[5];
    // Switched off by the window each time it shows the panel.
    public GameObject sideGroup;
    [NonSerialized] public Card card;
    [NonSerialized] public WindowBase ownerWindow;
    [NonSerialized] public bool showTrainBonus;
    [NonSerialized] public int shownPower;
    [NonSerialized] public int targetPower;
    [NonSerialized] public int powerStep;
    [NonSerialized] public bool powerAnimating;
    [NonSerialized] public float toggleTimer;

    public void Init(WindowBase owner, Card shown)
    {
        ownerWindow = owner;
        card = shown;
        Refresh();
    }

    public void Refresh()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (picture != null && resources != null)
            resources.LoadBundle(card == null ? DefaultPicture : RoleView.PicturePrefix + card.GetIconId(), picture);
        if (card == null) return;
        LevelExpSampleManager curves = LevelExpSampleManager.GetInstance();
        long into = curves.GetExpIntoLevel(card.GetExpType(), card.exp);
        long span = curves.GetLevelExpSpan(card.GetExpType(), card.exp);
        if (expBar != null)
        {
            expBar.Reset();
            expBar.SetValues(into, span);
        }
        SetText(expLabel, into + ExpSeparator + span);
        SetText(typeLabel, CardManager.GetInstance().GetCardTypeName(card.GetCardType()));
        if (qualitySprite != null) qualitySprite.spriteName = QualityManager.GetQualitySpriteSmall(card.GetQuality());
        SetText(qualityLabel, QualityManager.GetQualityColoredLabel(card.GetQuality()));
        ShowAttributes();
        SetOwnerTitle(QualityManager.GetQualityColorTag(card.GetQuality()) + card.GetName());
        SetText(levelLabel, LevelPrefix + card.level + LevelSeparator + card.GetMaxLevel());
        int required = CardRuleTable.get_Instance().GetRequiredLevel(card);
        TextTableManager texts = TextTableManager.GetInstance();
        SetText(ruleLabel, required == 0 ? texts.GetText(NoRuleKey) : texts.GetTextWithOneArg(RuleKey, card.surmount + RuleSeparator + required));
    }

    public void ShowAttributes()
    {
        if (card == null) return;
        targetPower = CombatPowerManager.GetInstance().GetCardCombatPower(card);
        powerAnimating = true;
        powerStep = Math.Max(1, Math.Abs(targetPower - shownPower) / PowerSteps);
        CardManager cards = CardManager.GetInstance();
        CardAttr total = cards.GetTotalAttr(card) ?? new CardAttr();
        int[] totals = { total.hp, total.attack, total.defense, total.magic, total.agile };
        for (int i = 0; i < totals.Length; i++) SetText(Label(attrLabels, i), totals[i].ToString());
        if (showTrainBonus)
        {
            CardAttr bonus = cards.GetTrainingAttr(card) ?? new CardAttr();
            int[] bonuses = { bonus.hp, bonus.attack, bonus.defense, bonus.magic, bonus.agile };
            for (int i = 0; i < bonuses.Length; i++) SetText(Label(extraLabels, i), PlusPrefix + bonuses[i]);
        }
        else
            // The card's training rows are HP, attack, defence, magic,
            // agility, as the lines.
            for (int i = 0; i < Card.AttrRows; i++) SetText(Label(extraLabels, i), TrainLevelPrefix + card.GetAttrLevel(i));
    }

    public void Update()
    {
        toggleTimer -= Time.deltaTime;
        if (toggleTimer <= 0f)
        {
            showTrainBonus = !showTrainBonus;
            toggleTimer = ToggleSeconds;
            ShowAttributes();
        }
        if (!powerAnimating) return;
        if (shownPower == targetPower)
        {
            powerAnimating = false;
            SetText(powerLabel, targetPower.ToString());
            return;
        }
        shownPower = shownPower < targetPower ? Math.Min(targetPower, shownPower + powerStep) : Math.Max(targetPower, shownPower - powerStep);
        SetText(powerLabel, shownPower.ToString());
    }

    // A titled window keeps its title on its own label.
    private void SetOwnerTitle(string text)
    {
        TitledWindow titled = ownerWindow as TitledWindow;
        if (titled != null && titled.titleText != null) titled.titleText.text = text;
        else if (ownerWindow != null) ownerWindow.SetTitle(text);
    }

    private static UITextLabel Label(UITextLabel[] labels, int i) { return labels != null && i < labels.Length ? labels[i] : null; }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }
}
