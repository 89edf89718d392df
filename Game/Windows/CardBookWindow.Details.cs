// The card book's detail panels under the card's name: the level against
// its cap, the experience into the level, the rule level against the level
// the rule asks for, the small quality frame, the combat power rolling up
// to its value, the skills, the bonds with those the team makes glowing,
// the stage rows (the main card's surmount stages, another card's hero-road
// stages) and the mark on the equip-best button when the bag holds a better
// piece.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using NuvraEngine;

public partial class CardBookWindow
{
    public const string LevelSeparator = "/";
    public const string ExpSeparator = "/";
    public const string ExpCappedKey = "card_book_exp_capped";
    public const string NoRuleKey = "card_book_no_rule";
    public const string NoBondsKey = "card_book_no_bonds";
    public const string StageTitleKey = "card_book_stage_title";
    public const string HeroStageTitleKey = "card_book_hero_stage_title";
    public const string DisplayStageKey = "card_book_stage_display";
    public const string StarSoulsNamedKey = "card_book_star_souls_named";
    public const string EmptyStageKey = "card_book_stage_empty";
    // What a bond's colour says, written after its name.
    public const string BondActiveKey = "card_book_bond_active";
    public const string BondInactiveKey = "card_book_bond_inactive";
    public const string ReachedSprite = "star";
    // A stage not yet reached stands locked: an empty box says nothing.
    public const string OpenSprite = "sym_lock";
    public const string LineEnd = "\n";
    public const string StageTextSeparator = " ";
    // The power rolls to its value in about this many frames.
    public const double PowerRollFrames = 20.0;

    public UITextLabel expLabel;
    public UIAtlasSprite expBar;
    public UITextLabel ruleLevelLabel;
    public UIAtlasSprite qualitySprite;
    public UITextLabel bondsLabel;
    public GameObject bondsObject;
    public GameObject equipUpgradeMark;
    // Beside the level: the card can grow and the storage holds spare
    // material for it.
    public GameObject upgradeMark;
    public CardBookStageRow[] stageRows = new CardBookStageRow[0];
    public GameObject trainingButton;
    // The main skill, and the further skills made from the template in
    // their row.
    public ButtonSkill skillButton;
    public GameObject extraSkillGrid;
    public GameObject extraSkillTemplate;
    [NonSerialized] public List<GameObject> extraSkillCopies = new List<GameObject>();
    public const float ExtraSkillSpacing = 150f;

    // The share of a supporting card's attributes its card gains.
    public const float SupportShare = 0.3f;

    // Set on the window to roll the power to a value of the caller's.
    public int presetPower;
    [NonSerialized] public int shownPower;
    [NonSerialized] public int targetPower;
    [NonSerialized] public int powerStep;
    [NonSerialized] public bool powerRolling;

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    // ---- the rules, kept apart so that they read without a window

    public static string LevelText(int level, int cap) { return LevelPrefix + Number(level) + LevelSeparator + Number(cap); }

    // A card other than a main card stops gaining experience at the level
    // of the player's own main card; that card itself and a foreign card
    // are not held there.
    public static bool IsExpCapped(Card card, string ownMainUid, int ownMainCardLevel)
    {
        return ownMainCardLevel >= 0 && card.GetLevel() >= ownMainCardLevel && !card.IsMainCard() && !card.foreign
               && (string.IsNullOrEmpty(card.uid) || card.uid != ownMainUid);
    }

    // The colour of a rule level: up to 2 cyan, 3 and 4 yellow, 5 to 8
    // magenta, 10 and up red; 9 keeps the label's colour.
    public static Color RuleLevelColour(int ruleLevel, Color kept)
    {
        if (ruleLevel <= 2) return GameColors.Cyan;
        if (ruleLevel <= 4) return GameColors.Yellow;
        if (ruleLevel <= 8) return GameColors.Magenta;
        if (ruleLevel >= 10) return GameColors.Red1;
        return kept;
    }

    // A twentieth of the way a frame, at least one.
    public static int PowerStep(int target, int shown)
    {
        return Math.Max(1, (int)(Math.Abs((long)target - shown) / PowerRollFrames));
    }

    // One frame of the roll: a step towards the target, never past it.
    public static int PowerRolled(int shown, int target, int step)
    {
        if (shown < target) return Math.Min(target, shown + step);
        if (shown > target) return Math.Max(target, shown - step);
        return target;
    }

    // The card's bonds that the table has, one a line, in the active tag
    // when the team makes them, else the inactive one; null when it has
    // none.
    public static string BondsText(Card card, Army team)
    {
        List<FettersSample> found = FettersViewWindow.SamplesOf(card.GetBondIds());
        if (found.Count == 0) return null;
        StringBuilder text = new StringBuilder();
        foreach (FettersSample sample in found)
        {
            // One bond a line, with no empty line after the last.
            if (text.Length > 0) text.Append(LineEnd);
            bool active = team != null && sample.IsSatisfiedBy(team);
            text.Append(active ? GameColors.TagGreen : GameColors.TagGrey).Append(sample.name).Append(' ')
                .Append(Texts.GetText(active ? BondActiveKey : BondInactiveKey));
        }
        return text.ToString();
    }

    // A surmount stage's text: its one entry, the two one after the other,
    // or the empty-stage text when it says nothing.
    public static string StageText(string[] entries)
    {
        if (entries == null || entries.Length == 0 || (entries.Length == 1 && string.IsNullOrEmpty(entries[0]))) return Texts.GetText(EmptyStageKey);
        return entries.Length == 1 ? entries[0] : entries[0] + StageTextSeparator + entries[1];
    }

    // The hero-road stages a card's rows show: each played or open stage
    // (state not -1) in order, with its place in the road; reached while
    // its state is not 0 and the card's rule level is at least the level
    // the rule asks for at that row.
    public static List<int[]> HeroStageRows(int[] states, List<int> requiredLevels, int ruleLevel, int rowCount)
    {
        List<int[]> rows = new List<int[]>();
        if (states == null) return rows;
        for (int i = 0; i < states.Length && rows.Count < rowCount; i++)
        {
            if (states[i] == -1) continue;
            int n = rows.Count;
            int required = requiredLevels != null && n < requiredLevels.Count ? requiredLevels[n] : 0;
            rows.Add(new[] { i + 1, required, states[i] != 0 && required <= ruleLevel ? 1 : 0 });
        }
        return rows;
    }

    // The five totals the book shows, in its label order (attack, HP,
    // defense, magic, agility), with a share of each supporting card's own
    // attributes; another player's card has no supports here.
    public int[] ShownTotals(Card card)
    {
        CardAttr total = CardManager.GetInstance().GetTotalAttr(card);
        List<CardAttr> supports = new List<CardAttr>();
        if (OwnsCard(mode))
        foreach (Card s in SupportCards(card)) supports.Add(CardManager.GetInstance().GetCardOwnAttr(s));
        return WithSupport(total, supports, SupportShare);
    }

    // A share of each supporting card's own attributes, each product
    // truncated on its own.
    public static int[] WithSupport(CardAttr total, List<CardAttr> supports, float share)
    {
        int[] values = { total.attack, total.hp, total.defense, total.magic, total.agile };
        foreach (CardAttr a in supports)
        {
            int[] add = { a.attack, a.hp, a.defense, a.magic, a.agile };
            for (int i = 0; i < values.Length; i++) values[i] += (int)(share * add[i]);
        }
        return values;
    }

    // The cards held in the card's support slots that the storage has.
    public static List<Card> SupportCards(Card card)
    {
        List<Card> found = new List<Card>();
        if (card.attachedCardUids == null) return found;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in card.attachedCardUids)
        {
            Card c = string.IsNullOrEmpty(uid) ? null : storage.GetCard(uid);
            if (c != null && c != card) found.Add(c);
        }
        return found;
    }

    // The card's main skill: the one of its second list when the first is
    // absent, of its first when the second is; none when it has both or
    // neither.
    public static Skill MainSkill(Card card)
    {
        bool first = card.skills1 != null && card.skills1.Length > 0;
        bool second = card.skills2 != null && card.skills2.Length > 0;
        if (first == second) return null;
        return first ? card.skills1[0] : card.skills2[0];
    }

    // The further skills shown beside it: the third list's, but those of
    // kind 2.
    public static List<Skill> ExtraSkills(Card card)
    {
        List<Skill> found = new List<Skill>();
        if (card.skills3 == null) return found;
        foreach (Skill s in card.skills3) if (s != null && s.GetKind() != 2) found.Add(s);
        return found;
    }

    // ---- the panels

    private static string OwnMainUid()
    {
        Player me = PlayerManager.GetInstance().player;
        return me == null ? null : me.mainCardUid;
    }

    public static int OwnMainCardLevel()
    {
        string uid = OwnMainUid();
        Card main = string.IsNullOrEmpty(uid) ? null : StorageManager.GetInstance().GetCard(uid);
        return main == null ? -1 : main.GetLevel();
    }

    // The containers of the star souls a card wears, by slot: slot n is
    // the n-th container.
    public GameObject[] starSoulContainers = new GameObject[0];
    // Says what the pictures there are, while the card wears any.
    public GameObject starSoulCaption;

    // The slots a card's star souls are drawn in: each container index
    // with the soul's uid, for the slots the book has containers for.
    public static List<KeyValuePair<int, string>> StarSoulPlaces(List<StarSoulSlot> slots, int containers)
    {
        List<KeyValuePair<int, string>> places = new List<KeyValuePair<int, string>>();
        if (slots == null) return places;
        foreach (StarSoulSlot s in slots)
            if (s != null && s.slot >= 1 && s.slot <= containers && !string.IsNullOrEmpty(s.uid)) places.Add(new KeyValuePair<int, string>(s.slot - 1, s.uid));
        return places;
    }

    private void RefreshStarSouls(Card card)
    {
        foreach (GameObject holder in starSoulContainers) if (holder != null) SceneLoader.DestroyChildren(holder);
        List<KeyValuePair<int, StarSoul>> places = new List<KeyValuePair<int, StarSoul>>();
        if (card.foreign)
        {
            // Another player's card shows the souls its record carries.
            foreach (KeyValuePair<int, object> worn in card.GetStarSoulMap())
                if (worn.Key >= 1 && worn.Key <= starSoulContainers.Length && worn.Value is StarSoul)
                    places.Add(new KeyValuePair<int, StarSoul>(worn.Key - 1, (StarSoul)worn.Value));
        }
        else
        {
            StorageManager storage = StorageManager.GetInstance();
            foreach (KeyValuePair<int, string> place in StarSoulPlaces(card.GetStarSoulSlots(), starSoulContainers.Length))
                places.Add(new KeyValuePair<int, StarSoul>(place.Key, storage.GetStarSoul(place.Value)));
        }
        if (starSoulCaption != null)
        {
            starSoulCaption.SetActive(places.Count > 0);
            // The caption names the souls the icons under it show.
            List<string> names = new List<string>();
            foreach (KeyValuePair<int, StarSoul> place in places)
                if (place.Value != null && place.Value.GetSample() != null) names.Add(place.Value.GetName());
            UITextLabel words = starSoulCaption.GetComponent<UITextLabel>();
            if (words != null && names.Count > 0) words.text = Texts.GetTextWithOneArg(StarSoulsNamedKey, string.Join(", ", names.ToArray()));
        }
        ResourcesManager resources = places.Count == 0 ? null : ResourcesManager.get_Instance();
        if (resources == null) return;
        foreach (KeyValuePair<int, StarSoul> place in places)
        {
            StarSoul soul = place.Value;
            GameObject holder = starSoulContainers[place.Key];
            if (soul == null || soul.GetSample() == null || holder == null) continue;
            resources.LoadBundleEx(GoodsIconButton.StarSoulPrefix + soul.GetIconId() + QualityManager.GetQualityText(soul.GetQuality()), holder.transform,
                IgnoreLoaded);
        }
    }

    private static readonly BundleLoadCallback IgnoreLoaded = delegate { };

    // Beside the quality and type marks, what they mark in words: the
    // card's quality and its type ("Rare Archer").
    public UITextLabel kindLabel;
    // With its own label beside the type's mark, the type's word stands
    // there and the kind label says the quality alone.
    public UITextLabel typeWordLabel;
    public const string QualityTextPrefix = "quality_";
    public const string TypeTextPrefix = "card_type_";

    // The word of a quality or type; empty when the texts do not name it.
    public static string WordOf(string prefix, int value)
    {
        string key = prefix + value.ToString(CultureInfo.InvariantCulture);
        return Texts.HasText(key) ? Texts.GetText(key) : "";
    }

    public static string KindText(int quality, int type)
    {
        TextTableManager texts = Texts;
        string qKey = QualityTextPrefix + quality.ToString(CultureInfo.InvariantCulture);
        string tKey = TypeTextPrefix + type.ToString(CultureInfo.InvariantCulture);
        // A quality or type the texts do not name is left out.
        string q = texts.HasText(qKey) ? texts.GetText(qKey) : "";
        string t = texts.HasText(tKey) ? texts.GetText(tKey) : "";
        return (q + " " + t).Trim();
    }

    private void RefreshPanels(Card card)
    {
        RefreshStarSouls(card);
        if (qualitySprite != null)
        {
            qualitySprite.spriteName = QualityManager.GetQualitySpriteSmall(card.GetQuality());
            qualitySprite.alpha = 1f;
        }
        if (typeWordLabel != null)
        {
            typeWordLabel.text = WordOf(TypeTextPrefix, card.GetCardType());
            if (kindLabel != null) kindLabel.text = WordOf(QualityTextPrefix, card.GetQuality());
        }
        else if (kindLabel != null) kindLabel.text = KindText(card.GetQuality(), card.GetCardType());
        RefreshExp(card);
        RefreshRuleLevel(card);
        RefreshBonds(card);
        RefreshSkills(card);
        LayoutActionButtons(card);
        RefreshStageRows(card);
        if (stageNote != null)
        {
            bool any = false;
            foreach (CardBookStageRow row in stageRows) if (row != null && row.gameObject.activeSelf) any = true;
            stageNote.SetActive(!any);
        }
        if (equipUpgradeMark != null) equipUpgradeMark.SetActive(OwnsShownCard() && CardManager.GetInstance().HasBetterEquipment(card));
    }

    private void RefreshExp(Card card)
    {
        if (expBar != null) expBar.fillAmount = 0f;
        if (IsExpCapped(card, OwnMainUid(), OwnMainCardLevel()))
        {
            if (expLabel != null) expLabel.text = Texts.GetText(ExpCappedKey);
            return;
        }
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        long into = levels.GetExpIntoLevel(card.GetExpType(), card.GetExp());
        long span = levels.GetLevelExpSpan(card.GetExpType(), card.GetExp());
        if (expBar != null) expBar.fillAmount = span <= 0 ? 1f : (float)((double)into / span);
        if (expLabel != null) expLabel.text = Number(into) + ExpSeparator + Number(span);
    }

    private void RefreshRuleLevel(Card card)
    {
        if (ruleLevelLabel == null) return;
        int required = CardRuleTable.get_Instance().GetRequiredLevel(card);
        if (required == 0)
        {
            ruleLevelLabel.text = Texts.GetText(NoRuleKey);
            return;
        }
        ruleLevelLabel.text = Number(card.breakthrough) + LevelSeparator + Number(required);
        ruleLevelLabel.color = RuleLevelColour(card.breakthrough, ruleLevelLabel.color);
    }

    private void RefreshBonds(Card card)
    {
        string text = BondsText(card, ArmyManager.GetInstance().GetFirstArmyIfContainsSample(card.sid));
        if (bondsLabel != null) bondsLabel.text = text ?? GameColors.TagGrey + Texts.GetText(NoBondsKey) + GameColors.TagGrey;
        if (bondsObject != null) bondsObject.SetActive(text != null);
    }

    // The player level from which a card may be trained and awakened.
    public const int TrainLevel = 3;
    // A card's state bit of standing in a main card's slot.
    public const int InSlotFlag = 4;

    // The mode's action layout for the card. Of its buttons the book has
    // the training button in the left place: only the team, army and slot
    // books offer it, on a card that is not a special object, from level 3.
    public CardBookActionLayout LayoutFor(Card card)
    {
        Player me = PlayerManager.GetInstance().player;
        bool level = me != null && me.level >= TrainLevel;
        bool notSpecial = !SidCategoryManager.GetInstance().IsSpecialObject(card.sid);
        TeamEditWindow teamEdit = WindowManager.get_Instance().FindWindow<TeamEditWindow>();
        return CardBookActionLayout.For(mode, level && notSpecial, level && notSpecial && !card.IsMainCard(), notSpecial,
            teamEdit != null && teamEdit.IsOpen, card.IsMainCard(), card.HasStateFlag(InSlotFlag));
    }

    // The confirm button: in the team editor's book it puts another card in
    // this card's place, but never in the main card's.
    public GameObject confirmButton;
    public UITextLabel confirmLabel;

    // The mark of a special card: one of the four first main-card samples,
    // or a card of the kinds 1 to 4 above quality 3.
    public GameObject specialMark;
    // Shown under the action buttons: the player's own main card's hint or
    // another card's, with the mark of a card whose duplicate could break
    // it through; and the fixed second line.
    public UITextLabel primaryHintLabel;
    public UITextLabel secondHintLabel;
    public GameObject duplicateMark;
    public const string OwnMainHintKey = "card_book_hint_own_main";
    public const string CardHintKey = "card_book_hint_card";
    public const string SecondHintKey = "card_book_hint_second";

    public static bool IsSpecialCard(int sid, int sampleKind, int quality)
    {
        return sid == 1 || sid == 3 || sid == 5 || sid == 6 || (sampleKind >= 1 && sampleKind <= 4 && quality > 3);
    }

    public void RefreshSpecialMark()
    {
        Card card = CurrentCard();
        if (specialMark != null) specialMark.SetActive(card != null && IsSpecialCard(card.sid, card.GetSampleKind(), card.GetQuality()));
    }

    private void RefreshHints(Card card)
    {
        bool ownMain = !string.IsNullOrEmpty(card.uid) && card.uid == OwnMainUid();
        if (primaryHintLabel != null) primaryHintLabel.text = Texts.GetText(ownMain ? OwnMainHintKey : CardHintKey);
        // A duplicate breaks through a card the player holds: the mark is not
        // for a card shown from an award, an offer or a boss.
        if (duplicateMark != null) duplicateMark.SetActive(!ownMain && OwnsShownCard() && card.HasDuplicateForRule());
        if (secondHintLabel != null) secondHintLabel.text = Texts.GetText(SecondHintKey);
        if (upgradeMark != null)
            upgradeMark.SetActive(ShowsUpgradeHint(card, OwnsShownCard()) && !IsExpCapped(card, OwnMainUid(), OwnMainCardLevel()));
    }

    // A card of someone else (a chat card) or the storage check left out
    // shows no hint.
    public static bool ShowsUpgradeHint(Card card, bool storageCheck)
    {
        return storageCheck && card != null && StorageManager.GetInstance().AllowsUpgradeHint(card) && card.AllowsUpgradeHint();
    }

    // The second button's caption: the slot book's take-out, else the
    // strengthening.
    public UITextLabel strengthenLabel;
    public const string StrengthenKey = "card_book_action_strengthen";

    // The skill-up button stands in the fourth place of the action buttons.
    public GameObject fourthButton;
    // Where the left, second and primary buttons stand in the prefab: a mode
    // that places none of them puts them back there.
    [NonSerialized] public Vector3 leftHome, secondHome, primaryHome;
    [NonSerialized] public bool homesTaken;

    private void TakeHomes()
    {
        if (homesTaken) return;
        homesTaken = true;
        if (trainingButton != null) leftHome = trainingButton.transform.localPosition;
        if (strengthenButton != null) secondHome = strengthenButton.transform.localPosition;
        if (confirmButton != null) primaryHome = confirmButton.transform.localPosition;
    }

    private static void Place(GameObject button, float? x, Vector3 home, float y)
    {
        if (button != null) button.transform.localPosition = new Vector3(x ?? home.x, y, home.z);
    }

    // The mode's action buttons for the card, each shown only where it acts:
    // the left is the training, the second the strengthening of a stored
    // card (not in the lineup's book, whose slots stand under it), the
    // primary the team editor's confirm, the fourth the skill-up and the
    // extra the evolution (not in the lineup's book either).
    private void LayoutActionButtons(Card card)
    {
        RefreshSpecialMark();
        if (card != null) RefreshHints(card);
        TakeHomes();
        CardBookActionLayout layout = card == null ? new CardBookActionLayout() : LayoutFor(card);
        if (trainingButton != null) trainingButton.SetActive(layout.left);
        bool slotBook = mode == FromLineupMode && SlotBookLineup() != null;
        if (strengthenButton != null) strengthenButton.SetActive(layout.second && (mode == FromLineupMode ? slotBook : OffersStrengthening()));
        if (strengthenLabel != null) strengthenLabel.text = Texts.GetText(mode == FromLineupMode ? CardBookActionLayout.TakeOutKey : StrengthenKey);
        if (fourthButton != null) fourthButton.SetActive(layout.fourth && OwnsShownCard() && OffersSkillButtons(card));
        if (evolutionButton != null) evolutionButton.SetActive(layout.extra && mode != FromLineupMode);
        if (talentButton != null) talentButton.SetActive(layout.right);
        Place(trainingButton, layout.leftX, leftHome, leftHome.y);
        Place(strengthenButton, layout.secondX, secondHome, leftHome.y);
        Place(confirmButton, layout.primaryX, primaryHome, primaryHome.y);
        if (confirmButton == null) return;
        bool shown = layout.primary && (mode == TeamEditMode || mode == ChooseMode || slotBook);
        confirmButton.SetActive(shown);
        if (!shown) return;
        if (confirmLabel != null) confirmLabel.text = Texts.GetText(layout.primaryKey);
        Collider hit = confirmButton.GetComponent<Collider>();
        if (hit != null) hit.enabled = !layout.primaryDisabled;
    }

    // A card of sid category 1, 3 or 4 has no skills to show: a note stands
    // in the skill area's place, with the card's first special value for
    // category 1 and its second for category 3.
    public GameObject skillNoteObject;
    public UITextLabel skillNoteLabel;
    public const string SkillNoteKeyPrefix = "card_book_skill_note_";
    public static readonly int[] NoteCategories = { 1, 4, 3 };

    // The category whose note a card shows instead of its skills, 0 for
    // none.
    public static int NoteCategory(int sid)
    {
        SidCategoryManager categories = SidCategoryManager.GetInstance();
        foreach (int c in NoteCategories) if (categories.ContainsSid(sid, c)) return c;
        return 0;
    }

    public static string SkillNoteText(int category, Card card)
    {
        string key = SkillNoteKeyPrefix + Number(category);
        if (category == 1) return Texts.GetTextWithOneArg(key, card.GetSpecialValueA());
        if (category == 3) return Texts.GetTextWithOneArg(key, card.GetSpecialValueB());
        return Texts.GetText(key);
    }

    private void RefreshSkills(Card card)
    {
        int note = NoteCategory(card.sid);
        if (skillNoteObject != null) skillNoteObject.SetActive(note != 0);
        if (note != 0)
        {
            if (skillNoteLabel != null) skillNoteLabel.text = SkillNoteText(note, card);
            if (skillButton != null) skillButton.gameObject.SetActive(false);
            if (extraSkillGrid != null) extraSkillGrid.SetActive(false);
            return;
        }
        Skill main = MainSkill(card);
        if (skillButton != null)
        {
            skillButton.gameObject.SetActive(main != null);
            // Hidden when the window gave its buttons to itself, it takes
            // taps for the book only once given to it here.
            skillButton.SetOwnerWindow(this);
            if (main != null) skillButton.Init(main, 1);
        }
        if (extraSkillGrid == null || extraSkillTemplate == null) return;
        foreach (GameObject old in extraSkillCopies) if (old != null) NuvraEngine.Object.Destroy(old);
        extraSkillCopies.Clear();
        List<Skill> extra = ExtraSkills(card);
        for (int i = 0; i < extra.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(extraSkillGrid, extraSkillTemplate);
            made.SetActive(true);
            made.transform.localScale = new Vector3(0.8f, 0.8f, 0.8f);
            made.transform.localPosition = new Vector3(i * ExtraSkillSpacing, 0f, 0f);
            ButtonSkill b = made.GetComponent<ButtonSkill>();
            if (b != null) b.Init(extra[i], 1);
            // On the details' dark plate a skill's name takes the lighter
            // shade of its quality's colour, so it reads at its small size.
            if (b != null && b.nameLabel != null)
                b.nameLabel.text = QualityManager.GetQualityColorTag2(extra[i].GetQuality()) + extra[i].GetName() + ButtonSkill.ColourEnd;
            extraSkillCopies.Add(made);
        }
        extraSkillGrid.SetActive(extra.Count > 0);
    }

    // ---- the second attribute row

    // Under the five totals, by turns every three seconds: the bonus each
    // attribute gains (nothing where it gains none) and the level its
    // training reached. A card from chat has no second row.
    public UITextLabel[] attrDetailLabels = new UITextLabel[0];
    public const string BonusPrefix = "+";
    public const string DetailPrefix = "Lv+";
    public const float DetailSeconds = 3f;
    [NonSerialized] public float detailTimer;
    [NonSerialized] public bool detailToggle;
    // The attribute (HP, attack, defence, magic, agility) of each of the
    // book's labels, which stand attack, HP, defence, magic, agility.
    public static readonly int[] LabelAttrs = { 1, 0, 2, 3, 4 };

    // The row's texts in label order from the five bonuses and levels in
    // attribute order.
    public static string[] SecondRowTexts(bool bonuses, int[] bonusByAttr, int[] levelByAttr)
    {
        string[] texts = new string[LabelAttrs.Length];
        for (int i = 0; i < texts.Length; i++)
        {
            int a = LabelAttrs[i];
            if (bonuses) texts[i] = bonusByAttr[a] == 0 ? "" : BonusPrefix + Number(bonusByAttr[a]);
            else texts[i] = DetailPrefix + Number(levelByAttr[a]);
        }
        return texts;
    }

    public void RefreshSecondRow()
    {
        Card card = CurrentCard();
        string[] texts = null;
        if (mode != ChatCardMode && card != null && card.GetSample() != null)
        {
            CardManager cards = CardManager.GetInstance();
            CardAttr b = cards.GetBonusAttr(card) ?? new CardAttr();
            int[] levels = new int[Card.AttrRows];
            for (int k = 0; k < levels.Length; k++) levels[k] = cards.GetAttrDetail(card, k);
            texts = SecondRowTexts(detailToggle, new[] { b.hp, b.attack, b.defense, b.magic, b.agile }, levels);
        }
        for (int i = 0; i < attrDetailLabels.Length; i++)
            if (attrDetailLabels[i] != null) attrDetailLabels[i].text = texts != null && i < texts.Length ? texts[i] : "";
    }

    // The row switches while the book shows a card; a chat card's stays
    // empty.
    public void TickSecondRow(float seconds)
    {
        if (CurrentCard() == null) return;
        detailTimer -= seconds;
        if (detailTimer > 0f) return;
        detailToggle = !detailToggle;
        detailTimer = DetailSeconds;
        if (mode != ChatCardMode) RefreshSecondRow();
    }

    // Stands where the stage rows would, saying there are none to show.
    public GameObject stageNote;

    private void RefreshStageRows(Card card)
    {
        foreach (CardBookStageRow row in stageRows) if (row != null) row.gameObject.SetActive(false);
        if (card.IsMainCard())
        {
            string[][] stages = SurmountTable.get_Instance().GetAllTexts(card);
            for (int j = 0; stages != null && j < stages.Length && j < stageRows.Length; j++)
                FillRow(j, Texts.GetTextWithOneArg(StageTitleKey, j + 1), StageText(stages[j]), card.surmount - 1 >= j);
            return;
        }
        CardRuleSample rule = CardRuleTable.get_Instance().FindForCard(card);
        if (rule == null || rule.stepTexts == null || rule.stepTexts.Count == 0) return;
        if (string.IsNullOrEmpty(card.uid))
        {
            // A card not owned: each stage with the awakening that opens it,
            // its road known only once the card is owned.
            for (int i = 0; i < rule.stepTexts.Count && i < stageRows.Length; i++)
            {
                int needs = rule.textSteps != null && i < rule.textSteps.Count ? rule.textSteps[i] : 0;
                FillRow(i, rule.stepTexts[i], Texts.GetTextWithOneArg(DisplayStageKey, needs), false);
            }
            return;
        }
        // The player's own hero road for his card's group; for a card shown
        // from chat, the group's road as it starts, the stages the sharer
        // has opened counting as reached.
        int group = card.GetSampleGroupId();
        bool fromChat = ChatManager.GetInstance().shownChatCard != null;
        HeroRoad road = null;
        if (!fromChat) HeroRoadManager.GetInstance().roads.TryGetValue(group, out road);
        else if (group != 0) road = DefaultRoad(group);
        if (road == null || road.sample == null) return;
        // A stage past the rule's last entry has neither a talent nor a rule
        // level to ask: it shows no row, as the talents' window shows none.
        List<int[]> rows = HeroStageRows(road.GetStageStates(), rule.textSteps, card.breakthrough, Math.Min(stageRows.Length, rule.stepTexts.Count));
        for (int n = 0; n < rows.Count; n++)
        {
            bool reached = fromChat ? n < card.shownTalentsOpened : rows[n][2] == 1;
            FillRow(n, Texts.GetTextWithTwoArgs(HeroStageTitleKey, rows[n][0], rows[n][1]), n < rule.stepTexts.Count ? rule.stepTexts[n] : "", reached);
        }
    }

    // A group's hero road as it starts; none when the table lacks the group.
    private static HeroRoad DefaultRoad(int group)
    {
        try { return new HeroRoad(IntPairSampleManager.GetInstance().GetSample(group), 0, 0); }
        catch (ConfigException e)
        {
            Debug.LogWarning("card book: no hero road for group " + group + ": " + e.Message);
            return null;
        }
    }

    private void FillRow(int i, string title, string body, bool reached)
    {
        CardBookStageRow row = stageRows[i];
        if (row == null) return;
        row.gameObject.SetActive(true);
        row.Fill(title, body, reached ? ReachedSprite : OpenSprite);
    }

    // ---- the combat power roll

    private void StartPowerRoll(Card card)
    {
        if (mode == ChatCardMode || mode == ViewedCardMode)
        {
            powerRolling = false;
            shownPower = targetPower = card.combatPower;
            if (powerLabel != null) powerLabel.text = Number(card.combatPower);
            return;
        }
        targetPower = presetPower > 0 ? presetPower : card.RefreshCombatPower();
        powerStep = PowerStep(targetPower, shownPower);
        powerRolling = true;
    }

    public void RollPower()
    {
        if (!powerRolling) return;
        shownPower = PowerRolled(shownPower, targetPower, powerStep);
        if (shownPower == targetPower) powerRolling = false;
        if (powerLabel != null) powerLabel.text = Number(shownPower);
    }

    protected virtual void Update()
    {
        TickSecondRow(Time.deltaTime);
        RollPower();
    }
}

// One stage row of the card book: its state sprite, its title and its text.
public class CardBookStageRow : MonoBehaviour
{
    public UIAtlasSprite stateSprite;
    public UITextLabel titleLabel;
    public UITextLabel bodyLabel;

    public void Fill(string title, string body, string sprite)
    {
        if (stateSprite != null) stateSprite.spriteName = sprite;
        if (titleLabel != null) titleLabel.text = title ?? "";
        if (bodyLabel != null) bodyLabel.text = body ?? "";
    }
}
