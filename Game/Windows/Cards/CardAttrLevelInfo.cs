// What a strengthening step changed on a card: the card as it is now above
// its figures, the new card's portrait, and
// for the level cap, the combat power and the five attributes the old value
// beside the change, and a row for each attribute whose training the step
// raised. Every change above 0 gets the rising-value effect once,
// shortly after the window opens; a card whose rule stage has a text shows it
// and the frame grows to hold it.
using System;
using NuvraEngine;

public class CardAttrLevelInfo : TitledWindow
{
    public const string TitleKey = "card_surmount_done_title";
    public const string LevelPrefix = "Lv.";
    public const string ChangePrefix = "+";
    public const char RuleSeparator = '>';
    public const string EffectPrefab = AttributeUpSuccessWindow.EffectPrefab;
    public const int OpenSound = 600012;
    public const float EffectDelay = 0.2f;
    public const float EffectHold = 0.15f;

    public UITextLabel ruleSingleLabel;
    public UITextLabel ruleTitleLabel;
    public UITextLabel ruleBodyLabel;
    public GameObject ruleRoot;
    public UITextLabel levelCapLabel;
    public UITextLabel levelCapDeltaLabel;
    public UITextLabel powerLabel;
    public UITextLabel powerDeltaLabel;
    public UITextLabel hpLabel;
    public UITextLabel hpDeltaLabel;
    public UITextLabel attackLabel;
    public UITextLabel attackDeltaLabel;
    public UITextLabel defenseLabel;
    public UITextLabel defenseDeltaLabel;
    public UITextLabel magicLabel;
    public UITextLabel magicDeltaLabel;
    public UITextLabel agilityLabel;
    public UITextLabel agilityDeltaLabel;
    public UIWidget background;
    public RoleView roleView;
    public UIWidget pulseWidget;
    // The card after the step, above the figures.
    public CardInfoPanel infoPanel;
    // A row per attribute the step trained, its bar playing the EXP gained.
    public AttrTrainPanel trainPanel;
    // The close button, which stands on the frame's lower edge; the frame
    // and the button move down to take in the training rows.
    public GameObject closeButton;
    public const float CloseBelowRow = 45f;
    public const float CloseOverEdge = 2.5f;
    [NonSerialized] public int value;
    public int heightWithoutRule = 285;
    public int heightWithRule = 336;
    [NonSerialized] public int levelCapDelta;
    [NonSerialized] public int powerDelta;
    [NonSerialized] public int hpDelta;
    [NonSerialized] public int attackDelta;
    [NonSerialized] public int defenseDelta;
    [NonSerialized] public int magicDelta;
    [NonSerialized] public int agilityDelta;
    [NonSerialized] public int effectStep;
    [NonSerialized] public int effectDone;
    // How many rising-value effects the window added, for whoever checks.
    [NonSerialized] public int effectsAdded;

    public override string TitleTextKey { get { return TitleKey; } }

    // The card's power above the figures counts to its value first.
    public override bool Settling { get { return HasObject && infoPanel != null && infoPanel.powerAnimating; } }

    public void Init(Card oldCard, Card newCard, int shownValue)
    {
        if (roleView != null && newCard != null)
        {
            roleView.Init(newCard, this, roleView.ShowCardDetail);
            if (roleView.levelLabel != null) roleView.levelLabel.gameObject.SetActive(false);
        }
        value = shownValue;
        if (infoPanel != null && newCard != null)
        {
            if (infoPanel.sideGroup != null) infoPanel.sideGroup.SetActive(false);
            infoPanel.Init(this, newCard);
        }
        if (oldCard == null || newCard == null) return;
        CardManager cards = CardManager.GetInstance();
        CardAttr before = cards.GetTotalAttr(oldCard) ?? new CardAttr();
        CardAttr after = cards.GetTotalAttr(newCard) ?? new CardAttr();
        int oldCap = oldCard.GetMaxLevel();
        int oldPower = oldCard.RefreshCombatPower();
        levelCapDelta = newCard.GetMaxLevel() - oldCap;
        powerDelta = newCard.RefreshCombatPower() - oldPower;
        hpDelta = after.hp - before.hp;
        attackDelta = after.attack - before.attack;
        defenseDelta = after.defense - before.defense;
        magicDelta = after.magic - before.magic;
        agilityDelta = after.agile - before.agile;

        SetText(levelCapLabel, LevelPrefix + oldCap);
        SetText(levelCapDeltaLabel, ChangeText(levelCapDelta));
        SetText(powerLabel, oldPower.ToString());
        SetText(powerDeltaLabel, ChangeText(powerDelta));
        SetText(hpLabel, before.hp.ToString());
        SetText(hpDeltaLabel, ChangeText(hpDelta));
        SetText(attackLabel, before.attack.ToString());
        SetText(attackDeltaLabel, ChangeText(attackDelta));
        SetText(defenseLabel, before.defense.ToString());
        SetText(defenseDeltaLabel, ChangeText(defenseDelta));
        SetText(magicLabel, before.magic.ToString());
        SetText(magicDeltaLabel, ChangeText(magicDelta));
        SetText(agilityLabel, before.agile.ToString());
        SetText(agilityDeltaLabel, ChangeText(agilityDelta));

        ShowRule(CardRuleTable.get_Instance().GetUnlockedText(newCard));
        if (trainPanel != null) trainPanel.ShowResult(newCard, AttrTrainResult.FromCards(oldCard, newCard));
        FitRows();
    }

    // The frame keeps its top and reaches down past the lowest row shown,
    // with the close button on its new lower edge.
    private void FitRows()
    {
        if (background == null || trainPanel == null || closeButton == null) return;
        float lowest = float.MaxValue;
        float panelY = trainPanel.transform.localPosition.y;
        foreach (AttrTrainRow r in trainPanel.rows)
            if (r != null && r.gameObject.activeSelf) lowest = Math.Min(lowest, panelY + r.transform.localPosition.y);
        if (lowest == float.MaxValue) return;
        Vector3 frame = background.transform.localPosition;
        float top = frame.y + background.height / 2f;
        float bottom = frame.y - background.height / 2f;
        float closeY = lowest - CloseBelowRow;
        if (closeY + CloseOverEdge >= bottom) return;
        bottom = closeY + CloseOverEdge;
        background.height = (int)Math.Round(top - bottom);
        background.transform.localPosition = new Vector3(frame.x, (top + bottom) / 2f, frame.z);
        Vector3 close = closeButton.transform.localPosition;
        closeButton.transform.localPosition = new Vector3(close.x, closeY, close.z);
    }

    // The prefix, then the change as it is: a negative change keeps its sign.
    public static string ChangeText(int delta) { return ChangePrefix + delta; }

    // A rule text "Title>Body" splits into its title without the first
    // character and its body; a text without the separator stays whole.
    // Returns { single, title, body }.
    public static string[] SplitRule(string text)
    {
        string[] parts = (text ?? "").Split(RuleSeparator);
        if (parts.Length > 1) return new[] { null, parts[0].Length > 0 ? parts[0].Substring(1) : "", parts[1] };
        return new[] { parts[0], null, null };
    }

    private void ShowRule(string text)
    {
        bool has = !string.IsNullOrEmpty(text);
        if (ruleRoot != null) ruleRoot.SetActive(has);
        if (background != null) background.height = has ? heightWithRule : heightWithoutRule;
        if (!has) return;
        string[] split = SplitRule(text);
        if (split[0] != null) SetText(ruleSingleLabel, split[0]);
        else
        {
            SetText(ruleTitleLabel, split[1]);
            SetText(ruleBodyLabel, split[2]);
        }
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    public override void OnBegin()
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(OpenSound);
        StartCoroutine(SceneLoader.DelayCall(delegate { effectDone++; }, EffectDelay));
        base.OnBegin();
    }

    protected virtual void Update()
    {
        if (pulseWidget != null && pulseWidget.gameObject.activeSelf) pulseWidget.alpha = BehaviourBase.PulseValue();
        if (effectStep == effectDone) return;
        if (effectStep == 0)
        {
            int added = 0;
            added += Rise(levelCapDelta, levelCapDeltaLabel);
            added += Rise(powerDelta, powerDeltaLabel);
            added += Rise(hpDelta, hpDeltaLabel);
            added += Rise(attackDelta, attackDeltaLabel);
            added += Rise(defenseDelta, defenseDeltaLabel);
            added += Rise(magicDelta, magicDeltaLabel);
            added += Rise(agilityDelta, agilityDeltaLabel);
            effectsAdded += added;
            if (added > 0) StartCoroutine(SceneLoader.DelayCall(delegate { effectDone++; }, EffectHold));
            else effectDone++;
        }
        effectStep++;
    }

    // The rising-value effect under a label whose value grew.
    private int Rise(int delta, UITextLabel label)
    {
        if (delta <= 0 || label == null) return 0;
        passObj loaded = LoadPrefab(EffectPrefab);
        if (loaded == null || loaded.prefab == null) return 0;
        GameObject made = UIToolkitUtil.AddChild(label.gameObject, loaded.prefab);
        made.transform.localScale = Vector3.one;
        made.transform.localPosition = new Vector3(0f, 0f, -600f);
        return 1;
    }
}
