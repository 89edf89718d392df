// The result of a strengthening: the card's level before and after and,
// after a feeding, each skill's; the five attributes and the combat power
// counting from the card before to the card after, the EXP bar running to
// the new level, and two sets of bonus lines taking turns once the count
// is over. The screen is held while the sequence runs. Its close runs the
// callback it was shown with.
using System;
using System.Globalization;
using NuvraEngine;

public class SkillLevelUpWindow : TitledWindow
{
    public const string TitleKey = "card_level_up_title";
    public const string Arrow = " > ";
    public const string PowerPrefix = "";
    public const string LevelSeparator = "/";
    public const string BonusAKey = "card_level_up_bonus_a";
    public const string BonusBKey = "card_level_up_bonus_b";
    public const int Attributes = 5;
    public const float StartDelay = 0.5f;
    public const float BonusDelay = 0.2f;
    public const float BonusPeriod = 3f;
    public const float LastLevelDelay = 0.5f;
    public const float NoRecordDelay = 0.3f;
    public const int CountDivisor = 50;
    public const int GuideCloseStep = 12012000;
    // The attribute levels shown in the second bonus set, by place: hp,
    // attack, defence, magic, agility.
    public static readonly int[] AttrLevelKinds = { 1, 0, 2, 3, 4 };

    public UITextLabel resultLabel;
    public GameObject skillList;
    public UITextLabel levelLabel;
    public UITextLabel powerLabel;
    public ExpBar expBar;
    // Hp, attack, defence, magic, agility.
    public UITextLabel[] attrLabels = new UITextLabel[0];
    public UITextLabel[] bonusLabels = new UITextLabel[0];
    [NonSerialized] public Action closed;
    [NonSerialized] public string shownText;

    [NonSerialized] public Card cardAfter;
    [NonSerialized] public Card cardBefore;
    [NonSerialized] public LevelChangeInfo cardRecord;
    [NonSerialized] public int[] currentAttrs = new int[Attributes];
    [NonSerialized] public int[] targetAttrs = new int[Attributes];
    [NonSerialized] public int[] attrSteps = new int[Attributes];
    [NonSerialized] public int[] bonusA = new int[Attributes];
    [NonSerialized] public int[] bonusB = new int[Attributes];
    [NonSerialized] public bool[] attrDone = new bool[0];
    [NonSerialized] public int shownLevel;
    [NonSerialized] public float bonusTimer;
    [NonSerialized] public bool bonusToggle;
    [NonSerialized] public bool blinkOn;
    [NonSerialized] public int step;
    [NonSerialized] public int stepTarget;
    [NonSerialized] public bool running;
    [NonSerialized] public bool sequenceStarted;
    [NonSerialized] public bool lastLevelSeen;
    [NonSerialized] public int powerCurrent;
    [NonSerialized] public int powerTarget;
    [NonSerialized] public int powerStep;
    [NonSerialized] public bool powerCounting;

    // The sequence has run to its end and the screen is free of it.
    public bool IsSequenceDone { get { return sequenceStarted && !running && !powerCounting && IsAttrCountDone(); } }

    public override string TitleTextKey { get { return TitleKey; } }

    public static string LevelLine(string name, int before, int after)
    {
        return name + " " + RoleView.LevelPrefix + before + Arrow + RoleView.LevelPrefix + after;
    }

    // The strengthening view's way in: the card as it was before the
    // request and as the reply left it.
    public void Init(Card before, Card after, Action onClose)
    {
        ShowResult(before, after, RecordOf(before, after), onClose);
    }

    public static LevelChangeInfo RecordOf(Card before, Card after)
    {
        if (before == null || after == null) return null;
        return new LevelChangeInfo
        {
            oldLevel = before.level, oldExp = before.exp, oldNextLevelExp = before.GetNextLevelExp(), oldLevelStartExp = before.GetLevelStartExp(),
            newLevel = after.level, newExp = after.exp, newNextLevelExp = after.GetNextLevelExp(), newLevelStartExp = after.GetLevelStartExp(),
        };
    }

    public void ShowLevelUps(Card card, LevelUpSnapshot cardSnapshot, LevelUpSnapshot[][] skills, Action onClose)
    {
        Card before = cardSnapshot == null ? null : cardSnapshot.subject as Card;
        ShowResult(before, card, RecordOf(before, card), onClose);
        string text = cardSnapshot == null || card == null ? "" : LevelLine(card.GetName(), cardSnapshot.levelBefore, cardSnapshot.levelAfter);
        if (skills != null)
            foreach (LevelUpSnapshot[] list in skills)
                if (list != null)
                    foreach (LevelUpSnapshot s in list)
                    {
                        Skill skill = s == null ? null : s.subject as Skill;
                        if (skill != null) text += "\n" + LevelLine(skill.GetName(), s.levelBefore, s.levelAfter);
                    }
        Show(text);
    }

    public void ShowCards(Card before, Card after, Action onClose)
    {
        Init(before, after, onClose);
        Show(before == null || after == null ? "" : LevelLine(after.GetName(), before.level, after.level));
    }

    // The view filled from the card before and after and the sequence
    // begun half a second later.
    public void ShowResult(Card before, Card after, LevelChangeInfo record, Action onClose)
    {
        closed = onClose;
        cardAfter = after;
        cardRecord = record;
        cardBefore = before;
        if (after == null) return;
        CardManager cards = CardManager.GetInstance();
        int[] from = AttrsOf(cardBefore != null ? cards.GetTotalAttr(cardBefore) : null);
        targetAttrs = AttrsOf(cards.GetTotalAttr(after));
        currentAttrs = from ?? (int[])targetAttrs.Clone();
        for (int i = 0; i < Attributes; i++) attrSteps[i] = GetCountStep(currentAttrs[i], targetAttrs[i]);
        attrDone = new bool[Attributes];
        // The training's bonus and the training levels of the five rows.
        bonusA = AttrsOf(cards.GetTrainingAttr(after)) ?? new int[Attributes];
        for (int i = 0; i < Attributes; i++) bonusB[i] = after.GetAttrLevel(AttrLevelKinds[i]);
        shownLevel = record != null ? record.oldLevel : after.level;
        ShowLevel();
        if (powerLabel != null) powerLabel.text = PowerPrefix + Number(CombatPowerManager.GetInstance().GetCardCombatPower(cardBefore ?? after));
        for (int i = 0; i < attrLabels.Length && i < Attributes; i++)
            if (attrLabels[i] != null) attrLabels[i].text = Number(currentAttrs[i]);
        foreach (UITextLabel l in bonusLabels) if (l != null) l.text = "";
        StartCoroutine(SceneLoader.DelayCall(StartSteps, StartDelay));
    }

    public static int[] AttrsOf(CardAttr a)
    {
        if (a == null) return null;
        return new[] { a.GetHp(), a.GetAttack(), a.GetDefense(), a.GetMagic(), a.GetAgile() };
    }

    private static string Number(int n) { return n.ToString(CultureInfo.InvariantCulture); }

    private void ShowLevel()
    {
        if (levelLabel != null && cardAfter != null)
            levelLabel.text = RoleView.LevelPrefix + Number(shownLevel) + LevelSeparator + Number(cardAfter.GetMaxLevel());
    }

    // A count moves by a fiftieth of its distance each frame, at least 1.
    public static int GetCountStep(int a, int b)
    {
        return Math.Max(1, (int)(Math.Abs((float)a - b) / CountDivisor));
    }

    // One frame's move of a count toward its target, never past it.
    public static int StepToward(int current, int target, int step)
    {
        if (current < target) return Math.Min(target, current + step);
        if (current > target) return Math.Max(target, current - step);
        return current;
    }

    public void StartSteps()
    {
        if (isDestroyed || GetState() != (int)WindowState.Open) return;
        blinkOn = false;
        step = 0;
        stepTarget = 1;
        running = true;
        sequenceStarted = true;
        MaskWindow.Lock();
    }

    public bool IsAttrCountDone()
    {
        if (attrDone == null || attrDone.Length == 0) return true;
        foreach (bool d in attrDone) if (!d) return false;
        return true;
    }

    public void StepAttr(int i)
    {
        if (currentAttrs[i] == targetAttrs[i]) attrDone[i] = true;
        else currentAttrs[i] = StepToward(currentAttrs[i], targetAttrs[i], attrSteps[i]);
        if (i < attrLabels.Length && attrLabels[i] != null) attrLabels[i].text = Number(currentAttrs[i]);
    }

    public void Update()
    {
        if (!running && blinkOn)
        {
            bonusTimer -= Time.deltaTime;
            if (bonusTimer <= 0f)
            {
                bonusToggle = !bonusToggle;
                bonusTimer = BonusPeriod;
                ShowBonusLines();
            }
        }
        if (powerCounting) StepPowerCount();
        if (!IsAttrCountDone())
            for (int i = 0; i < Attributes; i++) StepAttr(i);
        if (running && step != stepTarget)
        {
            if (step == 0) RunFirstStep();
            else if (step == 1)
            {
                StartPowerCount(cardBefore);
                running = false;
                StartCoroutine(SceneLoader.DelayCall(ShowBonusEffects, BonusDelay));
                MaskWindow.Unlock();
            }
            step++;
        }
    }

    private void RunFirstStep()
    {
        if (cardRecord == null)
        {
            StartCoroutine(SceneLoader.DelayCall(AdvanceStep, NoRecordDelay));
            return;
        }
        lastLevelSeen = cardRecord.newLevel == cardRecord.oldLevel;
        if (expBar != null)
        {
            expBar.SetLevelUpCallback(OnBarLevelUp);
            expBar.onFinished = OnBarFinished;
            expBar.SetExp(cardRecord);
        }
        if (cardRecord.newLevel == cardRecord.oldLevel) stepTarget++;
        // Without a bar to report the levels they are counted at once.
        else if (expBar == null) for (int l = cardRecord.oldLevel + 1; l <= cardRecord.newLevel; l++) OnBarLevelUp(l);
    }

    public void OnBarLevelUp(int level)
    {
        shownLevel++;
        ShowLevel();
        if (cardAfter != null && level == cardAfter.level && !lastLevelSeen)
        {
            lastLevelSeen = true;
            StartCoroutine(SceneLoader.DelayCall(AdvanceStep, LastLevelDelay));
        }
    }

    // A bar that ends without reporting the card's new level (a record it
    // cannot draw) still lets the sequence go on, at the new level.
    public void OnBarFinished()
    {
        if (lastLevelSeen || cardAfter == null) return;
        lastLevelSeen = true;
        shownLevel = cardAfter.level;
        ShowLevel();
        StartCoroutine(SceneLoader.DelayCall(AdvanceStep, LastLevelDelay));
    }

    public void AdvanceStep() { stepTarget++; }

    public void StartPowerCount(Card card)
    {
        CombatPowerManager power = CombatPowerManager.GetInstance();
        powerCurrent = card == null ? 0 : power.GetCardCombatPower(card);
        if (cardAfter == null)
        {
            if (powerLabel != null) powerLabel.text = "";
            return;
        }
        powerTarget = power.GetCardCombatPower(cardAfter);
        powerStep = GetCountStep(powerCurrent, powerTarget);
        powerCounting = true;
    }

    public void StepPowerCount()
    {
        if (powerCurrent == powerTarget) powerCounting = false;
        else powerCurrent = StepToward(powerCurrent, powerTarget, powerStep);
        if (powerLabel != null) powerLabel.text = PowerPrefix + Number(powerCurrent);
    }

    public void ShowBonusEffects()
    {
        blinkOn = true;
        foreach (UITextLabel l in bonusLabels)
            if (l != null) l.transform.localScale = Vector3.one;
    }

    public static string BonusLine(string caption, int value)
    {
        return value == 0 ? "" : caption + value.ToString(CultureInfo.InvariantCulture);
    }

    public void ShowBonusLines()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string caption = texts.GetText(bonusToggle ? BonusAKey : BonusBKey);
        for (int i = 0; i < bonusLabels.Length && i < Attributes; i++)
            if (bonusLabels[i] != null) bonusLabels[i].text = BonusLine(caption, bonusToggle ? bonusA[i] : bonusB[i]);
    }

    // A window that goes while its sequence holds the screen frees it.
    public override void OnDeactivated()
    {
        if (running)
        {
            running = false;
            MaskWindow.Unlock();
        }
        base.OnDeactivated();
    }

    private void Show(string text)
    {
        shownText = text;
        if (resultLabel != null) resultLabel.text = text;
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseButton)
        {
            MaskWindow.Unlock();
            return;
        }
        Action run = closed;
        closed = null;
        CloseWindow();
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideCloseStep))
        {
            guide.NextGuideStep();
            WindowManager.get_Instance().OpenMainWindow();
            return;
        }
        if (run != null) run();
    }
}
