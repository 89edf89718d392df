// The result of a strengthening: the card's level before and after and,
// after a feeding, each skill's; the five attributes and the combat power
// counting from the card before to the card after, the EXP bar running to
// the new level, and two sets of bonus lines taking turns once the count
// is over. Each skill of the card has a row with its level against its cap
// and its own EXP bar, those that can still rise first. The screen is held
// while the sequence runs. Its close runs the callback it was shown with.
using System;
using System.Collections.Generic;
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
    public const string ContinueButton = "continue";
    public const string PicturePrefix = RoleView.PicturePrefix;
    public const string NoPowerText = "-";
    public const string GainSign = "+";
    public const string GainEffect = "Effect/attrGain";
    public const string LevelUpEffect = "Effect/sweepLevelUp";
    public const float LevelUpEffectDelay = 1.0f;
    public const float GainPopSpan = 0.12f;
    public const float GainValuePopSpan = 0.1f;
    public const float GainCountSpan = 0.1f;
    public const float GainEffectSpan = 0.1f;
    public const int HiddenSkillKind = 3;
    public static readonly Vector3 GainPopStart = new Vector3(5f, 5f, 1f);
    public static readonly Vector3 EffectPlace = new Vector3(0f, 0f, -600f);
    // The attribute levels shown in the second bonus set, by place: hp,
    // attack, defence, magic, agility.
    public static readonly int[] AttrLevelKinds = { 1, 0, 2, 3, 4 };

    public UITextLabel resultLabel;
    public GameObject skillList;
    public UITextLabel levelLabel;
    public UITextLabel powerLabel;
    public ExpBar expBar;
    public UITextureImage pictureTexture;
    public UITextLabel nameLabel;
    public UITextLabel pictureLevelLabel;
    public UITextureImage iconTexture;
    public UITextLabel expTextLabel;
    public UITextLabel ruleLabel;
    public UIAtlasSprite qualitySprite;
    public UITextLabel cardTypeLabel;
    public SkillLevelItem[] skillRows = new SkillLevelItem[0];
    // Hp, attack, defence, magic, agility.
    public UITextLabel[] attrLabels = new UITextLabel[0];
    public UITextLabel[] bonusLabels = new UITextLabel[0];
    [NonSerialized] public Action closed;
    [NonSerialized] public string shownText;

    [NonSerialized] public Card cardAfter;
    [NonSerialized] public Card cardBefore;
    [NonSerialized] public LevelChangeInfo cardRecord;
    [NonSerialized] public LevelChangeInfo[] skillRecords1;
    [NonSerialized] public LevelChangeInfo[] skillRecords2;
    [NonSerialized] public LevelChangeInfo[] skillRecords3;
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

    // A result being shown is still counting from the sequence's start
    // being scheduled until it is done.
    [NonSerialized] public bool stepsPending;
    public override bool Settling { get { return HasObject && (stepsPending || (sequenceStarted && !IsSequenceDone)); } }

    public override string TitleTextKey { get { return TitleKey; } }

    public static string LevelLine(string name, int before, int after)
    {
        return name + " " + RoleView.LevelPrefix + before + Arrow + RoleView.LevelPrefix + after;
    }

    // The strengthening view's way in: the card as it was before the
    // request and as the reply left it.
    public void Init(Card before, Card after, Action onClose)
    {
        if (after != null)
        {
            if (nameLabel != null) nameLabel.text = after.GetName();
            if (pictureLevelLabel != null) pictureLevelLabel.text = RoleView.LevelPrefix + Number(after.level);
            LoadTexture(PicturePrefix + after.GetPictureId(), pictureTexture);
        }
        LevelChangeInfo record = RecordOf(before, after);
        if (record != null) record.target = before.Clone();
        ShowResult(after, record,
            SkillRecordsOf(before == null ? null : before.skills1, after == null ? null : after.skills1),
            SkillRecordsOf(before == null ? null : before.skills2, after == null ? null : after.skills2),
            SkillRecordsOf(before == null ? null : before.skills3, after == null ? null : after.skills3), onClose);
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

    // One list's skills before and after, place by place; null when the
    // list was empty before. A list that came back shorter, or a place
    // left empty, is paired only as far as both sides have a skill.
    public static LevelChangeInfo[] SkillRecordsOf(Skill[] before, Skill[] after)
    {
        if (before == null || before.Length == 0) return null;
        List<LevelChangeInfo> list = new List<LevelChangeInfo>();
        for (int i = 0; i < before.Length; i++)
        {
            Skill from = before[i];
            Skill to = after != null && i < after.Length ? after[i] : null;
            if (from == null || to == null) continue;
            list.Add(new LevelChangeInfo
            {
                target = to,
                oldLevel = from.level, oldExp = from.exp, oldNextLevelExp = from.GetNextLevelExp(), oldLevelStartExp = from.GetLevelStartExp(),
                newLevel = to.level, newExp = to.exp, newNextLevelExp = to.GetNextLevelExp(), newLevelStartExp = to.GetLevelStartExp(),
            });
        }
        return list.ToArray();
    }

    // The feeding's result: the card's line above the rows.
    public void ShowLevelUps(Card card, LevelUpSnapshot cardSnapshot, LevelUpSnapshot[][] skills, Action onClose)
    {
        Card before = cardSnapshot == null ? null : cardSnapshot.subject as Card;
        Init(before, card, onClose);
        Show(cardSnapshot == null || card == null ? "" : LevelLine(card.GetName(), cardSnapshot.levelBefore, cardSnapshot.levelAfter));
    }

    // The card before a request whose reply names the stored card after
    // it: the stored card may take the push of its new state only after
    // the window opened.
    [NonSerialized] public Card shownBefore;

    public void ShowCards(Card before, Card after, Action onClose)
    {
        shownBefore = before;
        Init(before, after, onClose);
        Show(before == null || after == null ? "" : LevelLine(after.GetName(), before.level, after.level));
    }

    // The view filled from the card before and after and the sequence
    // begun half a second later.
    public void ShowResult(Card after, LevelChangeInfo record, LevelChangeInfo[] skills1, LevelChangeInfo[] skills2, LevelChangeInfo[] skills3, Action onClose)
    {
        closed = onClose;
        cardAfter = after;
        cardRecord = record;
        skillRecords1 = skills1;
        skillRecords2 = skills2;
        skillRecords3 = skills3;
        cardBefore = record == null ? null : record.target as Card;
        if (after == null) return;
        if (iconTexture != null)
        {
            iconTexture.alpha = 0f;
            LoadTexture(RoleView.IconPrefixBeside(nameLabel) + after.GetIconId(), iconTexture);
        }
        CardManager cards = CardManager.GetInstance();
        int[] from = AttrsOf(cardBefore != null ? cards.GetTotalAttr(cardBefore) : null);
        targetAttrs = AttrsOf(cards.GetTotalAttr(after));
        currentAttrs = from ?? (int[])targetAttrs.Clone();
        for (int i = 0; i < Attributes; i++) attrSteps[i] = GetCountStep(currentAttrs[i], targetAttrs[i]);
        attrDone = new bool[Attributes];
        // The training's bonus and the training levels of the five rows.
        bonusA = AttrsOf(cards.GetTrainingAttr(after)) ?? new int[Attributes];
        bonusB = TrainingLevelsOf(after);
        ShowBonusCaption();
        if (qualitySprite != null) qualitySprite.spriteName = QualityManager.GetQualityEdgeSprite(after.GetQuality());
        if (cardTypeLabel != null) cardTypeLabel.text = cards.GetCardTypeName(after.GetCardType());
        shownLevel = cardBefore != null ? cardBefore.level : record != null ? record.oldLevel : after.level;
        ShowLevel();
        ShowRule();
        if (powerLabel != null) powerLabel.text = PowerPrefix + Number(CombatPowerManager.GetInstance().GetCardCombatPower(cardBefore ?? after));
        for (int i = 0; i < attrLabels.Length && i < Attributes; i++)
            if (attrLabels[i] != null) attrLabels[i].text = Number(currentAttrs[i]);
        foreach (UITextLabel l in bonusLabels) if (l != null) l.text = "";
        stepsPending = true;
        StartCoroutine(SceneLoader.DelayCall(StartSteps, StartDelay));
    }

    private void ShowRule()
    {
        if (ruleLabel != null && cardAfter != null)
            ruleLabel.text = Number(cardAfter.surmount) + LevelSeparator + Number(CardRuleTable.get_Instance().GetRequiredLevel(cardAfter));
    }

    private static void LoadTexture(string name, UITextureImage target)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (target != null && resources != null) resources.LoadBundle(name, target);
    }

    // The card's training level of each place's attribute kind: the HP
    // place reads kind 1's level, the attack place kind 0's, and so on.
    public static int[] TrainingLevelsOf(Card card)
    {
        int[] levels = new int[Attributes];
        CardManager cards = CardManager.GetInstance();
        for (int i = 0; i < Attributes; i++) levels[i] = cards.GetTrainingLevel(card, (AttrType)AttrLevelKinds[i]);
        return levels;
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
        stepsPending = false;
        if (isDestroyed || GetState() != (int)WindowState.Open) return;
        blinkOn = false;
        step = 0;
        stepTarget = 1;
        running = true;
        sequenceStarted = true;
        // The card's icon, hidden while it loaded, shows as the sequence
        // begins.
        if (iconTexture != null) iconTexture.alpha = 1f;
        ReadTheCardAgain();
        MaskWindow.Lock();
    }

    // What the stored card came to, read as the sequence begins: its
    // level, EXP, skills and totals, and the line that names its levels.
    private void ReadTheCardAgain()
    {
        Card before = shownBefore, after = cardAfter;
        if (before == null || after == null) return;
        LevelChangeInfo record = RecordOf(before, after);
        record.target = cardBefore ?? before.Clone();
        cardRecord = record;
        skillRecords1 = SkillRecordsOf(before.skills1, after.skills1);
        skillRecords2 = SkillRecordsOf(before.skills2, after.skills2);
        skillRecords3 = SkillRecordsOf(before.skills3, after.skills3);
        int[] target = AttrsOf(CardManager.GetInstance().GetTotalAttr(after));
        if (target != null && currentAttrs != null)
        {
            targetAttrs = target;
            for (int i = 0; i < Attributes; i++) attrSteps[i] = GetCountStep(currentAttrs[i], targetAttrs[i]);
            attrDone = new bool[Attributes];
        }
        if (pictureLevelLabel != null) pictureLevelLabel.text = RoleView.LevelPrefix + Number(after.level);
        Show(LevelLine(after.GetName(), before.level, after.level));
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
            ShowSkills();
            return;
        }
        lastLevelSeen = cardRecord.newLevel == cardRecord.oldLevel;
        if (expBar != null)
        {
            expBar.SetLevelUpCallback(OnBarLevelUp);
            expBar.onFinished = OnBarFinished;
            expBar.SetExp(cardRecord);
        }
        if (cardAfter != null && cardBefore != null && cardAfter.level != cardBefore.level)
            StartCoroutine(SceneLoader.DelayCall(PlayLevelUpEffect, LevelUpEffectDelay));
        if (expTextLabel != null && cardAfter != null)
            expTextLabel.text = LevelExpSampleManager.GetInstance().GetProgressText(cardAfter.GetExpType(), cardAfter.exp);
        ShowRule();
        if (cardRecord.newLevel == cardRecord.oldLevel) stepTarget++;
        // Without a bar to report the levels they are counted at once.
        else if (expBar == null) for (int l = cardRecord.oldLevel + 1; l <= cardRecord.newLevel; l++) OnBarLevelUp(l);
        ShowSkills();
    }

    // The skill records of the three lists, those that can still rise
    // first and the maxed ones after them, each list's order kept.
    public static List<LevelChangeInfo> OrderSkillRecords(params LevelChangeInfo[][] lists)
    {
        List<LevelChangeInfo> normal = new List<LevelChangeInfo>();
        List<LevelChangeInfo> maxed = new List<LevelChangeInfo>();
        foreach (LevelChangeInfo[] list in lists)
        {
            if (list == null) continue;
            foreach (LevelChangeInfo r in list)
            {
                Skill skill = r == null ? null : r.target as Skill;
                if (skill == null) continue;
                (skill.IsMaxLevel() ? maxed : normal).Add(r);
            }
        }
        normal.AddRange(maxed);
        return normal;
    }

    // A row for each record; a skill of the third list keeps its row
    // hidden, and rows past the list stay as the layout has them.
    public void ShowSkills()
    {
        List<LevelChangeInfo> records = OrderSkillRecords(skillRecords1, skillRecords2, skillRecords3);
        for (int i = 0; i < records.Count && i < skillRows.Length; i++)
        {
            SkillLevelItem row = skillRows[i];
            if (row == null) continue;
            Skill skill = (Skill)records[i].target;
            if (skill.GetKind() == HiddenSkillKind)
            {
                row.gameObject.SetActive(false);
                continue;
            }
            row.gameObject.SetActive(true);
            row.Init(records[i], cardAfter);
            row.index = i;
        }
    }

    // The card's level-up flash over its icon, once the bar has passed a
    // level.
    public void PlayLevelUpEffect()
    {
        if (isDestroyed || expBar == null || !expBar.HasLevelledUp() || iconTexture == null) return;
        Component effect = EffectManager.GetInstance().PlayEffect(iconTexture.transform, LevelUpEffect);
        if (effect == null || effect.transform.childCount == 0) return;
        ParticleSystem particles = effect.transform.GetChild(0).GetComponent<ParticleSystem>();
        if (particles != null) particles.Play();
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
            if (powerLabel != null) powerLabel.text = NoPowerText;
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

    // The flash marks a line's gain: a line with no bonus in either set
    // stays empty in both phases, and a flash there would mark nothing.
    public void ShowBonusEffects()
    {
        if (isDestroyed) return;
        blinkOn = true;
        for (int i = 0; i < bonusLabels.Length; i++)
        {
            UITextLabel l = bonusLabels[i];
            if (l == null) continue;
            l.transform.localScale = Vector3.one;
            if (ShowsABonus(i)) PlaceGainEffect(l.transform);
        }
    }

    // The bonus column's caption stands only over a column that shows a
    // line in one of its two sets.
    public const string BonusCaptionPath = "Content/BonusCaption";

    private void ShowBonusCaption()
    {
        bool any = false;
        for (int i = 0; i < Attributes; i++) any |= ShowsABonus(i);
        Transform caption = transform.Find(BonusCaptionPath);
        if (caption != null) caption.gameObject.SetActive(any);
    }

    private bool ShowsABonus(int i)
    {
        return i < Attributes && ((bonusA != null && bonusA[i] != 0) || (bonusB != null && bonusB[i] != 0));
    }

    // The gain's flash under a label; one that fails to load lets the
    // sequence go on.
    private static void PlaceGainEffect(Transform under)
    {
        GameObject prefab = LoadPrefab(GainEffect).prefab;
        if (prefab == null) return;
        GameObject made = (GameObject)Instantiate(prefab);
        made.transform.parent = under;
        made.transform.localScale = Vector3.one;
        made.transform.localPosition = EffectPlace;
    }

    // A gain shown in three steps: the sign pops in, the value label pops
    // in empty and counts up from 0 to the value, then the gain's flash
    // plays under it and, a moment later, the sequence may take its next
    // step.
    public void ShowGainNumber(UITextLabel sign, UITextLabel value, int target)
    {
        if (sign != null)
        {
            sign.text = GainSign;
            Pop(sign.gameObject, GainPopSpan);
        }
        if (value == null)
        {
            stepTarget++;
            return;
        }
        value.text = "";
        GameObject shown = value.gameObject;
        UIScaleAnimator pop = Pop(shown, GainValuePopSpan);
        UIEventCallback.AddWithOneShot(pop.finishCallbacks, delegate
        {
            NumberTween count = NumberTween.Begin(shown, GainCountSpan, target);
            count.from = 0;
            UIEventCallback.AddWithOneShot(count.finishCallbacks, delegate
            {
                PlaceGainEffect(shown.transform);
                if (!isDestroyed) StartCoroutine(SceneLoader.DelayCall(AdvanceStep, GainEffectSpan));
            }, true);
        }, true);
    }

    private static UIScaleAnimator Pop(GameObject go, float span)
    {
        go.transform.localScale = GainPopStart;
        UIScaleAnimator pop = UIScaleAnimator.Begin(go, span, Vector3.one);
        pop.from = GainPopStart;
        pop.easing = UIAnimatorEasing.Accelerate;
        return pop;
    }

    // The strengthening again, on the card as it now is.
    public void ReopenIntensify()
    {
        IntensifyManager intensify = IntensifyManager.GetInstance();
        intensify.SetSelectedCard(cardAfter);
        IntensifyCardWindow open = WindowManager.get_Instance().FindWindow<IntensifyCardWindow>();
        intensify.OpenIntensifyWindow(IntensifyCardWindow.StrengthenKind, open == null ? (object)null : open.argument);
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
        if (name == ContinueButton)
        {
            GuideManager guideNow = GuideManager.GetInstance();
            if (!guideNow.IsGuideOver())
            {
                ArmyManager army = ArmyManager.GetInstance();
                army.changeFlagA = 0;
                army.changeFlagB = 0;
                guideNow.NextGuideStep();
            }
            WindowManager.get_Instance().OpenMainWindow();
            return;
        }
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
