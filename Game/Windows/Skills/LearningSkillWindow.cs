// The skill-learning window, opened from the card book on the card that is
// to learn (the main card). Two card slots hold the learning card and the
// card that gives up its skill (the material card). The card list under
// them holds, while the learning slot is filled, the learning card first
// and the cards that may give (quality 4 or 5, at their top level, in no
// team and not the leader, in the card list's own sort order), else the
// cards that may learn (quality 3 to 5, lowest level first); a tap on a row
// puts its card into the next free slot or takes it out again. Its choose button opens the select window on
// the giving cards, each with those skills; the skill picked there is
// shown with the card that gives it. Its learn button hands the two cards
// to the skill choice, over this window (its content hidden meanwhile),
// which chooses the skills the learning card keeps; after a learning the
// window holds the learning card as the storage now has it, the giving slot
// empty and its lists drawn anew. Its refresh button draws the lists anew
// once. Its close goes back to the window below (the main menu when there is
// none) and runs the opener's callback.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LearningSkillWindow : WindowBase
{
    public const string ChooseName = "choose";
    public const string CloseName = "close";
    public const string LearnName = "learn";
    public const string InheritName = "inherit";
    public const string SortName = "sort";
    public const string SiftName = "sift";
    public const string RefreshName = "refresh";
    public const string SortTextKey = "learn_skill_sort_text";
    public const string MainHintKey = "learn_skill_main_hint";
    public const string MaterialHintKey = "learn_skill_material_hint";
    // The card list's own sort setting, which the giving cards follow last.
    public const int ListSortKind = 1;
    public const int QualitySift = 2;
    public const int TopLevelSift = 11;
    public const int ChooseMode = 2;
    // The kind of skill the window learns: the first skill row of a card.
    public const int DefaultKind = 1;

    public UITextLabel mainLabel;
    public UITextLabel chosenLabel;
    public GameObject emptyHint;
    // What the list's row marks mean, under the list while it shows a card.
    public GameObject rowMarksLegend;
    // The learning into a chosen slot: shut, and saying why, until a card
    // that learns stands in its slot.
    public ButtonBase inheritButton;
    public ButtonBase chooseButton;
    public const string NothingToSortKey = "learn_skill_nothing_to_sort";
    public const string NoGiverKey = "learn_skill_no_giver";
    public const string MainNamedKey = "learn_skill_main_named";
    public const string ChosenNamedKey = "learn_skill_chosen_named";
    public const string NeedsMainKey = "learn_skill_needs_main";
    public const string NeedsSkillKey = "learn_skill_needs_skill";
    public const string NeedsMoneyKey = "skill_learn_money";
    // The hint's place beside the list's first card, and alone in the
    // window's middle when no card is listed.
    public const float HintBesideX = 105f;
    public UITextLabel moneyLabel;
    public UITextLabel costLabel;
    public ButtonBase confirmButton;
    public UIWidget confirmWidget;
    public UITextLabel confirmLabel;
    public int skillKind = DefaultKind;
    public CardSlot mainSlot;
    public CardSlot materialSlot;
    public LearnSkillCardListView cardList;
    // Sorts the list once; it then carries the filter's name, so its next
    // tap opens the filter.
    public GameObject sortButton;
    public UITextLabel sortLabel;
    public GameObject refreshButton;
    // Hidden while the skill choice stands over this window.
    public GameObject actionGroup;
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public Card mainCard;
    [NonSerialized] public Card materialCard;
    [NonSerialized] public Skill chosenSkill;
    [NonSerialized] public List<Card> mainCandidates = new List<Card>();
    [NonSerialized] public List<Card> materialCandidates = new List<Card>();
    [NonSerialized] public List<Card> teamCards = new List<Card>();
    // Set when the lists were drawn anew and not shown since: a showing
    // again (back from the card book) keeps the rows and the slots.
    [NonSerialized] public bool refreshOnBegin = true;

    // The learn button's look when the learning can go ahead, and when it
    // cannot (a slot empty or the money short).
    public static readonly Color ConfirmTint = new Color(1f, 0.98f, 0.7f, 1f);
    public static readonly Color ConfirmEffectColor = new Color(0.3f, 0.25f, 0.14f, 1f);
    public static readonly Color BlockedTint = new Color(0.5f, 0.5f, 0.5f, 1f);
    public static readonly Color BlockedEffectColor = new Color(0f, 0f, 0f, 1f);

    public static void Open(Card main, Action onClosed)
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LearningSkillWindow>(delegate(LearningSkillWindow w) { w.Init(main, onClosed); });
    }

    public void Init(Card main, Action onClosed)
    {
        closeCallback = onClosed;
        mainCard = main;
        materialCard = null;
        chosenSkill = null;
        if (mainSlot != null)
        {
            if (main != null) mainSlot.SetCard(main);
            else mainSlot.Clear();
        }
        if (materialSlot != null) materialSlot.Clear();
        ShowChoice();
        RefreshLists(true);
        ShowList();
        refreshOnBegin = false;
    }

    // The cards that may learn: quality 3 to 5, lowest level first.
    public static SortCondition MainConditions()
    {
        SortCondition c = new SortCondition();
        c.siftConditions = new[] { new Condition(QualitySift, new[] { 3, 4, 5 }) };
        c.sortCondition = new Condition(Condition.SortType, new[] { 1 });
        return c;
    }

    // The cards that may give: quality 4 or 5 at their top level, lowest
    // level first.
    public static SortCondition MaterialConditions()
    {
        SortCondition c = new SortCondition();
        c.siftConditions = new[] { new Condition(QualitySift, new[] { 4, 5 }), new Condition(TopLevelSift, new[] { 1 }) };
        c.sortCondition = new Condition(Condition.SortType, new[] { 1 });
        return c;
    }

    // The two lists drawn anew from the storage when the flag is set; a card
    // in a team may learn but never gives.
    public void RefreshLists(bool flag)
    {
        refreshOnBegin = flag;
        if (!flag) return;
        StorageManager storage = StorageManager.GetInstance();
        SortManager sort = SortManager.GetInstance();
        mainCandidates = sort.SortCards(storage.GetCardItems(), MainConditions());
        ArmyManager armies = ArmyManager.GetInstance();
        teamCards = new List<Card>();
        List<Card> free = new List<Card>();
        foreach (Card c in mainCandidates)
        {
            if (c != null && !string.IsNullOrEmpty(c.uid) && armies.IsCardInTeam(c.uid)) teamCards.Add(c);
            else free.Add(c);
        }
        materialCandidates = sort.SortCards(sort.SortCards(free, MaterialConditions()), SortConditionManager.GetInstance().GetCondition(ListSortKind));
    }

    // What the list shows: with a learning card, that card first and then
    // the giving cards but the leader; without, the cards that may learn;
    // never one of the samples kept out of learning.
    public static List<Card> ListedCards(Card main, List<Card> mainCandidates, List<Card> materialCandidates)
    {
        List<Card> listed = new List<Card>();
        if (main != null)
        {
            listed.Add(main);
            foreach (Card c in materialCandidates ?? new List<Card>())
                if (c != null && !c.IsMainCard() && !SameCard(c, main)) listed.Add(c);
        }
        else listed.AddRange(mainCandidates ?? new List<Card>());
        listed.RemoveAll(c => c == null || Array.IndexOf(ExcludedSampleIds, c.sid) >= 0);
        return listed;
    }

    private static bool SameCard(Card a, Card b) { return a == b || (!string.IsNullOrEmpty(a.uid) && a.uid == b.uid); }

    public List<Card> ListedCards() { return ListedCards(mainCard, mainCandidates, materialCandidates); }

    // The lists drawn again and ordered by the card list's own sort and
    // filter setting, then shown at once (the filter calls it while this
    // window waits under it).
    public void Resort()
    {
        RefreshLists(true);
        mainCandidates = SortManager.GetInstance().SortCards(mainCandidates, SortConditionManager.GetInstance().GetCondition(ListSortKind));
        ShowList();
        refreshOnBegin = false;
        RefreshSelection();
    }

    public void SortOnce()
    {
        if (sortLabel != null) sortLabel.text = TextTableManager.GetInstance().GetText(SortTextKey);
        if (sortButton != null)
        {
            sortButton.name = SiftName;
            ButtonBase sort = sortButton.GetComponent<ButtonBase>();
            if (sort != null) { sort.offText = null; sort.SetDisabled(false); }
        }
        Resort();
        MaskWindow.Unlock();
    }

    // The filter over the card list's setting, its qualities greyed by
    // whether a learning card stands in its slot.
    public void OpenFilter()
    {
        SiftCardWindow.Open(this, mainCard != null ? SiftCardWindow.SkillLearningSecondType : SiftCardWindow.SkillLearningType, ListSortKind);
    }

    // The list and its hint: the hint that there is nothing to pick shows
    // while at most one card is listed.
    public void ShowList()
    {
        List<Card> listed = ListedCards();
        ShowHint(listed.Count);
        if (emptyHint != null)
        {
            UITextLabel hint = emptyHint.GetComponent<UITextLabel>();
            if (hint != null) hint.text = TextTableManager.GetInstance().GetText(mainCard != null ? MaterialHintKey : MainHintKey);
            Vector3 at = emptyHint.transform.localPosition;
            emptyHint.transform.localPosition = new Vector3(listed.Count == 0 ? 0f : HintBesideX, at.y, at.z);
        }
        if (rowMarksLegend != null) rowMarksLegend.SetActive(listed.Count > 0);
        // With no card listed there is nothing to sort; with no card able
        // to give a skill, nothing to choose: both say so on a tap.
        TextTableManager texts = TextTableManager.GetInstance();
        // Once it is the filter it stays open: a filter that lists nothing
        // is changed there.
        ButtonBase sort = sortButton == null ? null : sortButton.GetComponent<ButtonBase>();
        if (sort != null)
        {
            bool shut = listed.Count == 0 && sortButton.name == SortName;
            sort.offText = shut ? texts.GetText(NothingToSortKey) : null;
            sort.SetDisabled(shut);
        }
        if (chooseButton != null)
        {
            StorageManager storage = StorageManager.GetInstance();
            bool none = Candidates(storage.cards == null ? null : storage.cards.items, mainCard, skillKind).Count == 0;
            // A skill is chosen for a card that learns: with none to learn
            // there is nothing to choose for either.
            bool noLearner = mainCard == null && listed.Count == 0;
            chooseButton.offText = noLearner ? texts.GetText(MainHintKey) : none ? texts.GetText(NoGiverKey) : null;
            chooseButton.SetDisabled(noLearner || none);
        }
        if (cardList == null) return;
        cardList.ownerWindow = this;
        cardList.SetCards(listed);
    }

    // ---- the two slots, as the list's rows fill and empty them ----

    public void OnMainCardChosen()
    {
        mainCard = mainSlot == null ? null : mainSlot.card;
        materialCard = null;
        chosenSkill = null;
    }

    public void OnMainCardCleared()
    {
        mainCard = null;
        materialCard = null;
        chosenSkill = null;
    }

    public void ClearSlots()
    {
        if (mainSlot != null && mainSlot.card != null) mainSlot.Clear();
        if (materialSlot != null && materialSlot.card != null) materialSlot.Clear();
        mainCard = null;
        materialCard = null;
        chosenSkill = null;
    }

    // The choice as the slots hold it: a giving card keeps its chosen skill,
    // else gives its first of the window's kind.
    public void RefreshSelection()
    {
        mainCard = mainSlot == null ? mainCard : mainSlot.card;
        Card material = materialSlot == null ? materialCard : materialSlot.card;
        if (material != materialCard || chosenSkill == null)
        {
            Skill[] skills = SkillsOfKind(material, skillKind);
            chosenSkill = skills.Length > 0 ? skills[0] : null;
        }
        materialCard = material;
        ShowChoice();
        MarkRows();
    }

    public static bool HintShown(int listed) { return listed <= 1; }

    public void ShowHint(int listed)
    {
        if (emptyHint != null) emptyHint.SetActive(HintShown(listed));
    }

    public static long Money() { return PlayerManager.GetInstance().player.currency1; }

    // The learning's price: the giving card's cost, nothing without one.
    public static long CostOf(Card material) { return material == null ? 0 : BeastEvolveManager.GetLearnCost(material); }

    public static bool MayConfirm(Card main, Card material, long money)
    {
        return main != null && material != null && money >= CostOf(material);
    }

    // The money, the cost and the learn button, enabled in its warm colours
    // only while both cards are chosen and the money covers the cost.
    public void RefreshCost()
    {
        long money = Money();
        if (moneyLabel != null) moneyLabel.text = money.ToString();
        if (costLabel != null) costLabel.text = CostOf(materialCard).ToString();
        bool on = MayConfirm(mainCard, materialCard, money);
        TextTableManager texts = TextTableManager.GetInstance();
        if (confirmButton != null)
        {
            confirmButton.offText = on ? null : texts.GetText(mainCard == null ? NeedsMainKey : materialCard == null ? NeedsSkillKey : NeedsMoneyKey);
            confirmButton.SetDisabled(!on);
        }
        if (inheritButton != null)
        {
            inheritButton.offText = mainCard == null ? texts.GetText(NeedsMainKey) : null;
            inheritButton.SetDisabled(mainCard == null);
        }
        if (confirmWidget != null) confirmWidget.color = on ? ConfirmTint : BlockedTint;
        if (confirmLabel != null) confirmLabel.effectColor = on ? ConfirmEffectColor : BlockedEffectColor;
    }

    // The skills of one kind a card owns, in slot order; none for no card.
    public static Skill[] SkillsOfKind(Card card, int kind)
    {
        if (card == null) return new Skill[0];
        Skill[] row = kind == 1 ? card.skills1 : kind == 2 ? card.skills2 : kind == 3 ? card.skills3 : null;
        List<Skill> kept = new List<Skill>();
        if (row != null)
            foreach (Skill s in row)
                if (s != null && s.sid != 0) kept.Add(s);
        return kept.ToArray();
    }

    // Card samples never offered to learn from.
    public static readonly int[] ExcludedSampleIds = { 11423, 11424, 11425, 11426, 11427 };

    // Whether a card may give up a skill at all: not one of the excluded
    // samples, not the player's leader card, and in no team (a team card
    // keeps its skills).
    public static bool MayGiveSkill(Card c, Predicate<string> inTeam)
    {
        if (c == null || Array.IndexOf(ExcludedSampleIds, c.sid) >= 0 || c.IsMainCard()) return false;
        return inTeam == null || string.IsNullOrEmpty(c.uid) || !inTeam(c.uid);
    }

    // The list of the cards that may give a skill goes by the default order
    // of its list kind: highest quality first.
    public const int SelectListKind = 7;

    public static Dictionary<Card, Skill[]> Candidates(IEnumerable<Card> cards, Card main, int kind)
    {
        ArmyManager armies = ArmyManager.GetInstance();
        List<Card> present = new List<Card>();
        if (cards != null) foreach (Card c in cards) if (c != null) present.Add(c);
        List<Card> sorted = SortManager.GetInstance().SortCards(present, SortConditionManager.DefaultCondition(SelectListKind));
        return Candidates(sorted, main, kind, armies.IsCardInTeam);
    }

    // The cards that may give a skill of the kind to the main card: every
    // other card that may give one and has at least one such skill, in the
    // given order, each with its skills of the kind.
    public static Dictionary<Card, Skill[]> Candidates(IEnumerable<Card> cards, Card main, int kind, Predicate<string> inTeam)
    {
        Dictionary<Card, Skill[]> map = new Dictionary<Card, Skill[]>();
        if (cards == null) return map;
        foreach (Card c in cards)
        {
            if (c == null || map.ContainsKey(c) || !MayGiveSkill(c, inTeam)) continue;
            if (main != null && (c == main || (!string.IsNullOrEmpty(c.uid) && c.uid == main.uid))) continue;
            Skill[] skills = SkillsOfKind(c, kind);
            if (skills.Length > 0) map.Add(c, skills);
        }
        return map;
    }

    public void ShowChoice()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (mainLabel != null) mainLabel.text = mainCard == null ? "" : texts.GetTextWithOneArg(MainNamedKey, mainCard.GetName());
        if (chosenLabel != null)
            chosenLabel.text = materialCard == null || chosenSkill == null ? "" : texts.GetTextWithTwoArgs(ChosenNamedKey, chosenSkill.GetName(), materialCard.GetName());
        RefreshCost();
    }

    // Both cards chosen and paid for: this window goes and the skill choice
    // opens on them; otherwise nothing happens.
    public void Learn()
    {
        Card main = mainCard, material = materialCard;
        if (!MayConfirm(main, material, Money())) { MaskWindow.Unlock(); return; }
        // The skill choice's title says the price the learning is paid.
        string cost = TextTableManager.GetInstance().GetTextWithOneArg(SkillChooseWindow.CostTitleKey,
            costLabel != null ? costLabel.text : CostOf(material).ToString());
        if (actionGroup != null) actionGroup.SetActive(false);
        WindowManager.get_Instance().OpenPopupWithCallback<SkillChooseWindow>(delegate(SkillChooseWindow w)
        {
            w.learningWindow = this;
            w.Init(main, material, cost, ChooseMode);
        });
    }

    // The skill choice went without a learning: this window as it was.
    public void ShowActions()
    {
        if (actionGroup != null && !actionGroup.activeSelf) actionGroup.SetActive(true);
    }

    // After a learning: the learning card as the storage now has it, the
    // giving slot empty, and the lists drawn anew when the window shows again.
    public void ReloadAfterLearning()
    {
        Card stored = mainCard == null ? null : StorageManager.GetInstance().GetCard(mainCard.uid);
        mainCard = stored;
        if (mainSlot != null)
        {
            if (stored != null) mainSlot.SetCard(stored);
            else mainSlot.Clear();
        }
        if (materialSlot != null && materialSlot.card != null) materialSlot.Clear();
        materialCard = null;
        chosenSkill = null;
        ShowChoice();
        RefreshLists(true);
    }

    // The refresh button draws the lists anew and shows them at once (the
    // window stands, so no showing again would), then hides itself.
    public void RefreshOnce()
    {
        RefreshLists(true);
        ShowList();
        refreshOnBegin = false;
        RefreshSelection();
        if (refreshButton != null) refreshButton.SetActive(false);
        MaskWindow.Unlock();
    }

    // Back to the window below (the main menu when there is none), the
    // filter it opened gone too, then the opener's callback.
    public void CloseLearning()
    {
        WindowManager windows = WindowManager.get_Instance();
        SiftCardWindow sift = windows.FindWindow<SiftCardWindow>();
        if (sift != null && sift.owner == this && !sift.isDestroyed) sift.DestroyWindow();
        Action then = closeCallback;
        closeCallback = null;
        CloseWindow();
        if (then != null) then();
    }

    // The learning into one slot: the main card's first skill of the
    // window's kind, or its empty slot when it has none.
    public void OpenInherit()
    {
        Card main = mainCard;
        int kind = skillKind;
        if (main == null) { MaskWindow.Unlock(); return; }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SkillInheritWindow>(delegate(SkillInheritWindow w)
        {
            w.Init(main, SkillInheritWindow.SlotSkill(main, kind), kind);
        });
    }

    // The select window's answer.
    public void OnSkillChosen(Card card, Skill skill)
    {
        materialCard = card;
        chosenSkill = skill;
        if (materialSlot != null)
        {
            if (card != null) materialSlot.SetCard(card);
            else materialSlot.Clear();
        }
        ShowChoice();
        MarkRows();
    }

    // Each row's mark follows where its card stands; the rows are not made
    // again (the learning card's row, made again, would empty the giving
    // slot).
    public void MarkRows()
    {
        if (cardList == null || cardList.items == null) return;
        foreach (GameObject item in cardList.items)
        {
            LearnSkillCardItem row = item == null ? null : item.GetComponent<LearnSkillCardItem>();
            if (row == null || row.card == null) continue;
            if (Holds(mainSlot, row.card)) row.MarkSlot(mainSlot, true);
            else if (Holds(materialSlot, row.card)) row.MarkSlot(materialSlot, false);
            else row.MarkSlot(null, false);
        }
    }

    private static bool Holds(CardSlot slot, Card c)
    {
        return slot != null && slot.card != null && c != null && slot.card.uid == c.uid;
    }

    // Shown again (back from a window over it): its content stands before
    // the showing plays on it.
    public override void ShowWindow()
    {
        ShowActions();
        base.ShowWindow();
    }

    public override void OnBegin()
    {
        ShowActions();
        if (refreshOnBegin)
        {
            refreshOnBegin = false;
            if (mainSlot != null && mainSlot.card == null) mainSlot.Clear();
            ShowList();
        }
        RefreshCost();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) { CloseLearning(); return; }
        if (buttonName == RefreshName) { RefreshOnce(); return; }
        if (buttonName == LearnName) { Learn(); return; }
        if (buttonName == InheritName) { OpenInherit(); return; }
        if (buttonName == SortName) { SortOnce(); return; }
        if (buttonName == SiftName) { OpenFilter(); return; }
        if (buttonName != ChooseName) { MaskWindow.Unlock(); return; }
        StorageManager storage = StorageManager.GetInstance();
        Dictionary<Card, Skill[]> map = Candidates(storage.cards == null ? null : storage.cards.items, mainCard, skillKind);
        WindowManager.get_Instance().OpenPopupWithCallback<LearnSkillSelectWindow>(delegate(LearnSkillSelectWindow w) { w.Init(map, OnSkillChosen); });
    }
}
