// One page of the card picture strip: the card as it is at its cap. Its
// picture, stars, name, quality and category, its most level, its rule
// line, the five totals with a combat power that counts up to its value
// (and again from the shown value every 3 seconds), its leading skill and
// its further skills at the level a card of its level reaches, its rule's
// stages with a held tip each, and its bonds with a held tip each.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardPicturePage : MonoBehaviour
{
    public const string LevelSeparator = "/";
    public const string RuleSeparator = "/";
    public const float RefreshSeconds = 3.0f;
    public const int PowerSteps = 20;
    public const float ExtraSkillScale = 0.8f;
    public const int SkillShowMode = 1;
    // Third-list skills of this kind are not listed.
    public const int HiddenSkillKind = 2;
    public const int SkillLevelsAboveCard = 5;
    public const string StageReachedSprite = "sym_check";
    public const string StageUnreachedSprite = "slot_lock";
    public const string StageTextKey = "card_picture_stage";
    public const string RoadStageKey = "card_picture_stage_road";
    public const string NoBondKey = "card_picture_no_bond";
    public const string NoBondTipKey = "card_picture_no_bond_tip";
    public const string BondMembersKey = "card_picture_bond_members";
    public const string BondSeparatorKey = "card_picture_bond_separator";
    // The fixed texts round a bond's member names and its description: none,
    // so that a tip reads as words ("No bond", "With Scout, Archer:" and what
    // the bond gives on the next line), never as bracketed keys.
    public const string Open = "";
    public const string Close = "";
    // The gap after the members' separator (the texts' table trims its values).
    public const string SeparatorGap = " ";
    // The texts' table writes a line break as this mark.
    public const string LineBreakMark = "~";
    public const int BondTipsSize = 200;

    public UITextureImage picture;
    public UITextLabel levelLabel;
    public UITextLabel ruleLabel;
    public UITextLabel hpLabel;
    public UITextLabel powerLabel;
    public UITextLabel magicLabel;
    public UITextLabel attackLabel;
    public UITextLabel agileLabel;
    public UITextLabel defenseLabel;
    public UIAtlasSprite qualitySprite;
    public UIAtlasSprite typeSprite;
    public UITextLabel nameLabel;
    public ButtonSkill skillButton;
    public GameObject extraSkillGroup;
    public UIChildLayout extraSkillGrid;
    public ButtonSkill extraSkillTemplate;
    public GameObject[] stars = new GameObject[0];
    public UIChildLayout starGrid;
    public GameObject[] fetterEntries = new GameObject[0];
    [NonSerialized] public Card card;
    [NonSerialized] public CardSample sample;
    [NonSerialized] public WindowBase ownerWindow;
    // The stage entries: each a state sprite with its tip button on it.
    public UIAtlasSprite[] ruleEntries = new UIAtlasSprite[0];
    [NonSerialized] public int shownPower;
    [NonSerialized] public int targetPower;
    [NonSerialized] public int powerStep;
    [NonSerialized] public bool powerAnimating;
    [NonSerialized] public float refreshTimer;
    // The strip's entry the page was made from.
    [NonSerialized] public CardPictureEntry entry;

    // The card's figure alone, for a page that writes the card's name in its
    // own label under the picture: the name drawn in the portrait as well
    // would say it twice, and a held stage's tip over it would hide it.
    public const string FigurePrefix = "card_standing/";

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }
    public const string NameKindKey = "card_picture_name_kind";

    public static string PicturePrefixBeside(UITextLabel ownName)
    {
        return ownName != null && ownName.gameObject.activeSelf ? FigurePrefix : RoleView.PicturePrefix;
    }

    public void Init(Card shown, CardPictureEntry shownEntry, WindowBase window)
    {
        entry = shownEntry;
        if (shown == null || shown.GetSample() == null) return;
        Show(shown, shown.GetSample(), window);
    }

    public void Show(Card shown, CardSample shownSample, WindowBase window)
    {
        card = shown;
        sample = shownSample;
        ownerWindow = window;
        ShowStars(card.GetStarCount());
        if (picture != null)
        {
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(PicturePrefixBeside(nameLabel) + sample.pictureId, picture);
        }
        if (typeSprite != null) typeSprite.spriteName = RoleView.TypeSpritePrefix + sample.cardType;
        // Under the picture the name, and in words what the quality frame
        // and the type mark say ("Warlord, Epic Warrior").
        if (nameLabel != null)
        {
            string kind = CardBookWindow.KindText(sample.quality, sample.cardType);
            nameLabel.text = kind.Length == 0 ? sample.name : Texts.GetTextWithTwoArgs(NameKindKey, sample.name, kind);
        }
        if (qualitySprite != null) qualitySprite.spriteName = QualityManager.GetQualityEdgeSprite(sample.quality);
        ShowAttributes();
        if (levelLabel != null) levelLabel.text = sample.maxLevel + LevelSeparator + sample.maxLevel;
        // The card as the sample makes it has no plus value yet.
        if (ruleLabel != null) ruleLabel.text = card.surmount + RuleSeparator + CardRuleTable.get_Instance().GetRequiredLevel(card);
        ShowSkills();
        ShowRuleStages();
        ShowFetters();
    }

    public void ShowAttributes()
    {
        StartPowerCount();
        ShowStars(card.GetStarCount());
        CardAttr total = CardManager.GetInstance().GetTotalAttr(card) ?? new CardAttr();
        SetText(hpLabel, total.hp.ToString());
        SetText(attackLabel, total.attack.ToString());
        SetText(defenseLabel, total.defense.ToString());
        SetText(magicLabel, total.magic.ToString());
        SetText(agileLabel, total.agile.ToString());
    }

    public void ShowStars(int count)
    {
        if (starGrid == null || stars == null || stars.Length == 0) return;
        for (int i = 0; i < stars.Length; i++)
            if (stars[i] != null) stars[i].SetActive(i < count);
        starGrid.Reposition();
    }

    public void StartPowerCount()
    {
        targetPower = CombatPowerManager.GetInstance().GetCardCombatPower(card);
        powerAnimating = true;
        powerStep = Math.Max(1, (int)(Math.Abs((double)targetPower - shownPower) / PowerSteps));
    }

    public void StepPowerCount()
    {
        if (shownPower == targetPower)
        {
            powerAnimating = false;
            SetText(powerLabel, targetPower.ToString());
            return;
        }
        shownPower = shownPower < targetPower ? Math.Min(targetPower, shownPower + powerStep) : Math.Max(targetPower, shownPower - powerStep);
        SetText(powerLabel, shownPower.ToString());
    }

    public void Update()
    {
        refreshTimer -= Time.deltaTime;
        if (refreshTimer <= 0f)
        {
            refreshTimer = RefreshSeconds;
            if (card != null) ShowAttributes();
        }
        if (powerAnimating) StepPowerCount();
    }

    // The skills at the level the card's own level lets them reach, on the
    // card the window handed over.
    public void ShowSkills()
    {
        LevelExpSampleManager curves = LevelExpSampleManager.GetInstance();
        foreach (Skill[] list in new[] { card.skills1, card.skills3, card.skills2 })
        {
            if (list == null) continue;
            foreach (Skill s in list)
            {
                if (s == null) continue;
                int level = Math.Min(card.level + SkillLevelsAboveCard, s.GetMaxLevel());
                s.SetExp(curves.GetLevelStartExp(s.GetExpType(), level));
            }
        }
        if (skillButton != null)
        {
            skillButton.gameObject.SetActive(false);
            int[] slots = card.GetSkillSlotCounts();
            Skill leading = LeadingSkill(card);
            // A button with no skill in it would stand as a bare frame.
            if (slots[0] + slots[1] >= 0 && leading != null)
            {
                skillButton.gameObject.SetActive(true);
                skillButton.Init(leading, SkillShowMode);
            }
        }
        if (extraSkillGroup == null) return;
        if (card.skills3 == null || card.skills3.Length == 0 || extraSkillGrid == null || extraSkillTemplate == null)
        {
            extraSkillGroup.SetActive(false);
            return;
        }
        TransformUtil.DestroyChildren(extraSkillGrid.gameObject);
        int added = 0;
        foreach (Skill s in card.skills3)
        {
            if (s == null || s.GetKind() == HiddenSkillKind) continue;
            GameObject made = UIToolkitUtil.AddChild(extraSkillGrid.gameObject, extraSkillTemplate.gameObject);
            made.SetActive(true);
            made.transform.localScale = new Vector3(ExtraSkillScale, ExtraSkillScale, ExtraSkillScale);
            ButtonSkill b = made.GetComponent<ButtonSkill>();
            if (b != null) b.Init(s, SkillShowMode);
            added++;
        }
        extraSkillGroup.SetActive(added > 0);
        extraSkillGrid.Reposition();
    }

    // The first skill of the first list, or of the second when the card
    // has no first; null for a card with neither.
    public static Skill LeadingSkill(Card shown)
    {
        if (shown.skills1 != null && shown.skills1.Length > 0 && shown.skills1[0] != null) return shown.skills1[0];
        if (shown.skills2 != null && shown.skills2.Length > 0 && shown.skills2[0] != null) return shown.skills2[0];
        return null;
    }

    public void ShowRuleStages()
    {
        foreach (UIAtlasSprite shown in ruleEntries) if (shown != null) shown.gameObject.SetActive(false);
        CardRuleSample rule = CardRuleTable.get_Instance().FindForCard(card);
        if (string.IsNullOrEmpty(card.uid))
        {
            if (rule == null || rule.stepTexts == null || rule.stepTexts.Count == 0) return;
            // The stage's text heads its tip; under it, which stage of the
            // card's road it is and the awakening it is reached at.
            for (int i = 0; i < rule.stepTexts.Count && i < ruleEntries.Length; i++)
            {
                int needed = rule.textSteps != null && i < rule.textSteps.Count ? rule.textSteps[i] : 0;
                ShowStage(ruleEntries[i], false, rule.stepTexts[i], WithGifts(Texts.GetTextWithTwoArgs(RoadStageKey, i + 1, needed), rule, i));
            }
            return;
        }
        HeroRoadManager roads = HeroRoadManager.GetInstance();
        int group = card.GetSampleGroupId();
        HeroRoad road;
        if (!roads.roads.TryGetValue(group, out road) || road == null) return;
        if (rule == null || rule.stepTexts == null || rule.stepTexts.Count == 0) return;
        int[] states = road.GetStageStates();
        int e = 0;
        for (int i = 0; i < states.Length && e < ruleEntries.Length; i++)
        {
            if (states[i] == -1) continue;
            int needed = rule.textSteps != null && e < rule.textSteps.Count ? rule.textSteps[e] : 0;
            string text = Texts.GetTextWithTwoArgs(StageTextKey, i + 1, needed);
            bool reached = states[i] != 0 && needed <= card.surmount;
            ShowStage(ruleEntries[e], reached, WithGifts(text, rule, e), e < rule.stepTexts.Count ? rule.stepTexts[e] : "");
            e++;
        }
    }

    // A stage's tip line with, on a line of its own, what its talent gives.
    private string WithGifts(string line, CardRuleSample rule, int k)
    {
        string gives = k < rule.stepTexts.Count ? TalentSkillViewWindow.TalentGiftsLine(rule, k, card) : "";
        return gives.Length == 0 ? line : line + "\n" + gives;
    }

    private static void ShowStage(UIAtlasSprite entry, bool reached, string first, string second)
    {
        if (entry == null) return;
        entry.spriteName = reached ? StageReachedSprite : StageUnreachedSprite;
        entry.gameObject.SetActive(true);
        RuleTipsButton tips = entry.GetComponent<RuleTipsButton>();
        if (tips != null) tips.SetTip(first, second);
    }

    // The bonds of the card's own sample; each tip names the other members
    // and says what the bond gives.
    public void ShowFetters()
    {
        if (fetterEntries == null || fetterEntries.Length == 0) return;
        int[] ids = card.GetBondIds();
        if (ids == null || ids.Length == 0)
        {
            PressTipsButton first = Tips(0);
            if (fetterEntries[0] != null) fetterEntries[0].SetActive(true);
            if (first == null) return;
            string none = Texts.GetText(NoBondKey);
            SetButtonText(first, none);
            // Held, the tip says what the entry means rather than its word again.
            first.tipText = Open + Texts.GetText(NoBondTipKey) + Close;
            first.tipsSize = BondTipsSize;
            return;
        }
        int e = 0;
        FettersSampleManager fetters = FettersSampleManager.GetInstance();
        CardSampleManager cards = CardSampleManager.GetInstance();
        string separator = Texts.GetText(BondSeparatorKey) + SeparatorGap;
        foreach (int id in ids)
        {
            if (e >= fetterEntries.Length) break;
            FettersSample f = fetters.IsRowMissing(id) ? null : fetters.GetSample(id);
            if (f == null) continue;
            List<string> members = new List<string>();
            foreach (int sid in f.memberSids ?? new int[0])
                if (sid != card.sid && !cards.IsRowMissing(sid)) members.Add(Open + cards.GetSample(sid).name + Close);
            PressTipsButton b = Tips(e);
            // Shown first: the label is found on an active entry.
            if (fetterEntries[e] != null) fetterEntries[e].SetActive(true);
            if (b != null)
            {
                SetButtonText(b, f.name);
                b.tipText = (Texts.GetTextWithOneArg(BondMembersKey, string.Join(separator, members.ToArray())) + Open + f.description + Close).Replace(LineBreakMark, "\n");
                b.tipsSize = BondTipsSize;
            }
            e++;
        }
    }

    private PressTipsButton Tips(int i)
    {
        return i < fetterEntries.Length && fetterEntries[i] != null ? fetterEntries[i].GetComponent<PressTipsButton>() : null;
    }

    private static void SetButtonText(ButtonBase b, string text)
    {
        if (b.textLabel == null) b.textLabel = b.GetComponentInChildren<UITextLabel>();
        if (b.textLabel != null) b.textLabel.text = text ?? "";
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }
}
