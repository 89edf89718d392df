// What an upgrade changed on a card: six rows (the level cap and the five
// attributes) with the value before, the value after and the change, the
// first skill before and after, a pulsing highlight, and one effect on the
// first row that went up, 0.2 s after the window opens.
using System;
using System.Globalization;
using NuvraEngine;

public class CardUpgradeResultWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ChangePrefix = "+";
    public const string LevelPrefix = "Lv.";
    public const string EffectPrefab = "Effect/UiEffect/cardLevelUp";
    public const int SkillCurve = 4;
    public const float EffectDelay = 0.2f;
    public const float EffectSettle = 0.15f;

    // Each row: value before, second value, change.
    public UITextLabel[] levelRow = new UITextLabel[0];
    public UITextLabel[] hpRow = new UITextLabel[0];
    public UITextLabel[] attackRow = new UITextLabel[0];
    public UITextLabel[] defenseRow = new UITextLabel[0];
    public UITextLabel[] magicRow = new UITextLabel[0];
    public UITextLabel[] agileRow = new UITextLabel[0];
    public UIWidget pulseWidget;
    [NonSerialized] public Action onClosed;
    public ButtonSkill oldSkillButton;
    public ButtonSkill newSkillButton;
    public UITextLabel oldSkillLevelLabel;
    public UITextLabel newSkillLevelLabel;
    [NonSerialized] public int[] diffs = new int[6];
    [NonSerialized] public int effectStep;
    [NonSerialized] public int effectTarget;
    [NonSerialized] public int skillExpLow;
    [NonSerialized] public int skillExpHigh;
    [NonSerialized] public int effectRow = -1;
    // The flash on the first raised row while it stands; it removes itself
    // when its life runs out.
    [NonSerialized] public GameObject effectObject;

    // The six changes: the level cap, then HP, attack, defense, magic and
    // agility.
    public static int[] Diffs(int capBefore, int capAfter, CardAttr before, CardAttr after)
    {
        return new[]
        {
            capAfter - capBefore, after.hp - before.hp, after.attack - before.attack, after.defense - before.defense,
            after.magic - before.magic, after.agile - before.agile,
        };
    }

    // The first row that went up, -1 for none.
    public static int FirstIncreased(int[] diffs)
    {
        for (int i = 0; i < diffs.Length; i++) if (diffs[i] > 0) return i;
        return -1;
    }

    // A skill's level for its experience: at least 1, at most its cap.
    public static int SkillLevel(int levelForExp, int maxLevel) { return Math.Min(Math.Max(levelForExp, 1), maxLevel); }

    private UITextLabel[][] Rows() { return new[] { levelRow, hpRow, attackRow, defenseRow, magicRow, agileRow }; }

    public void Init(Card before, Card after, int expLow, int expHigh, Action callback)
    {
        onClosed = callback;
        skillExpLow = expLow;
        skillExpHigh = expHigh;
        if (before == null || after == null) return;
        CardManager cards = CardManager.GetInstance();
        CardAttr a = cards.GetTotalAttr(before), b = cards.GetTotalAttr(after);
        diffs = Diffs(before.GetMaxLevel(), after.GetMaxLevel(), a, b);
        int[] values = { before.GetMaxLevel(), a.hp, a.attack, a.defense, a.magic, a.agile };
        UITextLabel[][] rows = Rows();
        for (int i = 0; i < rows.Length; i++)
        {
            UITextLabel[] row = rows[i];
            string was = values[i].ToString(CultureInfo.InvariantCulture);
            // The second value is the row's value after the upgrade.
            string now = (values[i] + diffs[i]).ToString(CultureInfo.InvariantCulture);
            if (row.Length > 0 && row[0] != null) row[0].text = was;
            if (row.Length > 1 && row[1] != null) row[1].text = now;
            if (row.Length > 2 && row[2] != null) row[2].text = ChangePrefix + diffs[i].ToString(CultureInfo.InvariantCulture);
        }
        long exp = ((long)expHigh << 32) | (uint)expLow;
        ShowSkill(before, exp, oldSkillButton, oldSkillLevelLabel);
        ShowSkill(after, exp, newSkillButton, newSkillLevelLabel);
    }

    private static void ShowSkill(Card card, long exp, ButtonSkill button, UITextLabel levelLabel)
    {
        Skill[] list = card.skills1 != null && card.skills1.Length > 0 ? card.skills1 : card.skills2;
        Skill skill = list == null || list.Length == 0 ? null : list[0];
        if (skill == null || skill.GetSample() == null) return;
        int level = SkillLevel(LevelExpSampleManager.GetInstance().GetLevelForExp(SkillCurve, exp), skill.GetMaxLevel());
        if (levelLabel != null) levelLabel.text = LevelPrefix + level.ToString(CultureInfo.InvariantCulture);
        if (button != null) button.Init(skill, ButtonSkillMode);
    }

    public const int ButtonSkillMode = 4;

    // The window comes to rest once its one effect has been placed (or
    // found no raised row) and the flash has gone from over the row's
    // change: until then the change it stands over is not read.
    public override bool Settling
    {
        get { return HasObject && (effectStep == 0 || effectStep != effectTarget || effectObject != null); }
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        StartCoroutine(SceneLoader.DelayCall(delegate { effectTarget++; }, EffectDelay));
    }

    protected virtual void Update()
    {
        if (pulseWidget != null) pulseWidget.alpha = ConditionsWindow.PulseAt(Time.time);
        if (effectStep == effectTarget) return;
        if (effectStep == 0)
        {
            effectRow = FirstIncreased(diffs);
            UITextLabel[] row = effectRow < 0 ? null : Rows()[effectRow];
            passObj effect = row != null && row.Length > 2 && row[2] != null ? LoadPrefab(EffectPrefab) : null;
            if (effect != null && effect.prefab != null)
            {
                GameObject made = UIToolkitUtil.AddChild(row[2].gameObject, effect.prefab);
                effectObject = made;
                made.transform.localScale = new Vector3(1f, 1f, 1f);
                made.transform.localPosition = new Vector3(0f, 0f, -600f);
                StartCoroutine(SceneLoader.DelayCall(delegate { effectTarget++; }, EffectSettle));
            }
            else effectTarget++;
        }
        effectStep++;
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowBase below = previousWindow;
        onClosedCallbacks.Add(delegate { if (below != null && !below.isDestroyed) below.CloseWindow(); });
        CloseWindow();
        Action call = onClosed;
        onClosed = null;
        if (call != null) call();
    }
}
