// The card list of the strengthening family, opened for a strengthening
// kind and a mode: mode 1 picks the card to work on, mode 2 its material
// cards. Which cards it lists depends on both: team cards stay only in the
// inheritance (kind 5), equipped and locked cards never serve as material,
// and the card being worked on is never its own material. Kind 6, mode 2 is
// the card book's list of the stored cards in no team, neither locked nor
// marked, wearing nothing and of another class than the card being
// strengthened; its confirm opens the book on the first one.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class IntensifyCardChooseWindow : CardPortraitListWindow
{
    public const string ConfirmName = "confirm";
    public const string CloseName = "close";
    public const string FilterName = "filter";
    // The card list kind whose conditions sort it, and the filter's
    // window type for this list.
    public const int ListKind = 1;
    public const int SiftWindowType = 11;
    public const int AdvanceKind = 3;
    public const int StrengthenKind = 4;
    public const int InheritKind = 5;
    public const int BookKind = 6;
    public const int ChooseMode = 1;
    public const int MaterialMode = 2;
    public const int LockBit = 4;
    // The state bits that keep a card out of the book's list.
    public const int ExcludedStateBits = 4 | 2 | 1;

    [NonSerialized] public int kind;
    [NonSerialized] public int mode;
    [NonSerialized] public List<Card> allCards = new List<Card>();
    [NonSerialized] public List<Card> candidateCards = new List<Card>();
    [NonSerialized] public List<Card> teamCards = new List<Card>();
    [NonSerialized] public List<Card> equippedCards = new List<Card>();
    [NonSerialized] public List<Card> lockedCards = new List<Card>();
    [NonSerialized] public List<Card> shownCards = new List<Card>();
    [NonSerialized] public Card selectionAtOpen;
    [NonSerialized] public SortCondition sortCondition;
    // What the kind and mode list, before any filter: a filter that is
    // loosened again brings back the cards a stricter one left out.
    [NonSerialized] public List<Card> listedCards = new List<Card>();
    [NonSerialized] public bool built;
    // The list the cards stand in, a button a card.
    public CardChooseListView cardList;
    public const string ButtonPrefab = "Common/intensifyMaterialButton";
    // An opener's own steps after the confirm and after the close.
    [NonSerialized] public Action onConfirmed;
    [NonSerialized] public Action onCancelled;

    private static IntensifyManager Manager { get { return IntensifyManager.GetInstance(); } }

    public static void Open(int kind, int mode)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<IntensifyCardChooseWindow>(delegate(IntensifyCardChooseWindow w) { w.Init(kind, mode); });
    }

    private static List<Card> StoredCards()
    {
        StorageManager storage = StorageManager.GetInstance();
        return storage.cards == null ? new List<Card>() : new List<Card>(storage.cards.items);
    }

    // ---- the filters, each keeping its input's order ----

    private static bool IsMainCard(Card c) { return c.uid == PlayerManager.GetInstance().player.mainCardUid; }

    private static bool AtLastStage(Card c) { return CardRuleTable.get_Instance().IsMaxStage(c); }

    public static List<Card> NotMainCard(List<Card> cards) { return cards.FindAll(c => !IsMainCard(c)); }

    public static List<Card> AdvanceTargets(List<Card> cards) { return cards.FindAll(c => !IsMainCard(c) && !AtLastStage(c)); }

    public static List<Card> AdvanceMaterials(List<Card> cards)
    {
        Card selected = Manager.GetSelectedCard();
        if (selected == null) return new List<Card>();
        int group = selected.GetSampleGroupId();
        return cards.FindAll(c => !IsMainCard(c) && c.GetSampleGroupId() == group && !AtLastStage(c));
    }

    public static List<Card> Growable(List<Card> cards) { return cards.FindAll(c => !c.IsFullyTrained()); }

    public static List<Card> PlainCards(List<Card> cards) { return cards.FindAll(c => !IntensifyManager.IsKind3Or4Card(c)); }

    public static List<Card> Untouched(List<Card> cards)
    {
        return cards.FindAll(c => c.exp == 0 && c.training1 <= 0 && c.training2 <= 0 && c.training3 <= 0 && c.training4 <= 0
                                  && c.training5 <= 0 && c.breakthrough < 1);
    }

    public static List<Card> Invested(List<Card> cards)
    {
        SidCategoryManager categories = SidCategoryManager.GetInstance();
        return cards.FindAll(c => !categories.IsSpecialObject(c.sid)
                                  && (c.exp > 0 || c.training1 != 0 || c.training2 != 0 || c.training3 != 0 || c.training4 != 0
                                      || c.training5 != 0 || c.breakthrough != 0 || c.GetTotalSkillExp() > 0));
    }

    // The book's candidates among the given cards, in their order, without
    // the card being strengthened.
    public static List<Card> BookCandidates(List<Card> cards)
    {
        List<Card> kept = new List<Card>();
        if (cards == null) return kept;
        Card selected = Manager.GetSelectedCard();
        foreach (Card c in cards)
        {
            if (c == null || IntensifyManager.IsInArmy(c) || (c.state & ExcludedStateBits) != 0 || c.GetEquipCount() > 0) continue;
            if (selected != null && c.GetCardType() == selected.GetCardType()) continue;
            kept.Add(c);
        }
        return NoSelectedCard(kept);
    }

    public static List<Card> NoMaterials(List<Card> cards) { return cards.FindAll(c => !Manager.IsMaterial(c)); }

    public static List<Card> NoSelectedCard(List<Card> cards)
    {
        List<Card> kept = new List<Card>(cards);
        int i = kept.FindIndex(c => Manager.IsSelectedCard(c));
        if (i >= 0) kept.RemoveAt(i);
        return kept;
    }

    public static List<Card> NotYetChosen(List<Card> cards) { return NoMaterials(cards); }

    // The stored cards without the team cards (except for the inheritance),
    // the equipped and the locked cards; each taken-out list gets its cards.
    public static List<Card> SplitOut(List<Card> all, int kind, List<Card> team, List<Card> equipped, List<Card> locked)
    {
        List<Card> candidates = new List<Card>();
        foreach (Card c in all)
        {
            if (kind != InheritKind && IntensifyManager.IsInArmy(c)) team.Add(c);
            else if (c.GetEquipCount() > 0) equipped.Add(c);
            else if ((c.state & LockBit) != 0) locked.Add(c);
            else candidates.Add(c);
        }
        return candidates;
    }

    public static List<Card> ChooseList(int kind, List<Card> all)
    {
        switch (kind)
        {
            case AdvanceKind: return AdvanceTargets(all);
            case 1: return Growable(all);
            case InheritKind: return NotYetChosen(NotMainCard(PlainCards(all)));
            default: return NoMaterials(all);
        }
    }

    // The materials an attribute strengthening takes: the cards of the
    // material category, and the spare cards its automatic fill takes too
    // (not the main card, not special, not invested), in their order; so
    // the list offers every card the fill would pick.
    public static List<Card> StrengthenMaterials(List<Card> candidates)
    {
        return candidates.FindAll(c => c != null && (IntensifyManager.IsKind4Card(c)
            || (!IsMainCard(c) && !IntensifyManager.IsKind3Or4Card(c) && !IntensifyManager.IsInvestedCard(c))));
    }

    public static List<Card> MaterialList(int kind, List<Card> candidates, List<Card> all)
    {
        List<Card> list;
        switch (kind)
        {
            case AdvanceKind: list = AdvanceMaterials(candidates); break;
            case StrengthenKind: list = StrengthenMaterials(candidates); break;
            case InheritKind: list = NotMainCard(Invested(candidates)); break;
            case BookKind: return BookCandidates(all);
            default: list = Untouched(PlainCards(NotMainCard(candidates))); break;
        }
        return NoSelectedCard(list);
    }

    // The list a kind and mode shows (null for a mode that lists nothing).
    public static List<Card> ListFor(int kind, int mode)
    {
        List<Card> all = StoredCards();
        if (mode == ChooseMode) return ChooseList(kind, all);
        if (mode != MaterialMode) return null;
        List<Card> candidates = SplitOut(all, kind, new List<Card>(), new List<Card>(), new List<Card>());
        return MaterialList(kind, candidates, all);
    }

    // Whether the window would show nothing. Its material list counts
    // equipped and locked cards, and the book's kind by the general rule.
    public static bool IsListEmpty(int kind, int mode)
    {
        List<Card> all = StoredCards();
        if (mode == ChooseMode) return ChooseList(kind, all).Count == 0;
        if (mode != MaterialMode) return true;
        List<Card> candidates = kind == InheritKind ? all : all.FindAll(c => !IntensifyManager.IsInArmy(c));
        List<Card> list = kind == BookKind ? Untouched(PlainCards(NotMainCard(candidates))) : MaterialList(kind, candidates, all);
        return NoSelectedCard(list).Count == 0;
    }

    // The set-up, as the window attaches: the lists are made then, once.
    public void Init(int listKind, int listMode)
    {
        kind = listKind;
        mode = listMode;
        Build();
    }

    public override void OnBegin()
    {
        // Shown again over a filter that changed the conditions, it only
        // sorts again.
        SortManager sort = SortManager.GetInstance();
        if (built && sort.intensifyChoiceChanged)
        {
            sort.intensifyChoiceChanged = false;
            Resort();
        }
        else if (!built) Build();
        MaskWindow.Unlock();
    }

    // The shown cards in the list kind's current order, sifted by its
    // conditions.
    public void Resort()
    {
        shownCards = SortManager.GetInstance().SortCards(listedCards, SortConditionManager.GetInstance().GetCondition(ListKind));
        ShowButtons(shownCards);
    }

    // The lists are made once, when the window first shows.
    public void Build()
    {
        built = true;
        sortCondition = SortConditionManager.GetInstance().CreateCondition(ListKind);
        allCards = SortManager.GetInstance().SortCards(StoredCards(), sortCondition);
        teamCards.Clear();
        equippedCards.Clear();
        lockedCards.Clear();
        candidateCards = SplitOut(allCards, kind, teamCards, equippedCards, lockedCards);
        if (mode == ChooseMode)
        {
            selectionAtOpen = Manager.GetSelectedCard();
            shownCards = ChooseList(kind, allCards);
        }
        else if (mode == MaterialMode) shownCards = MaterialList(kind, candidateCards, allCards);
        else shownCards = new List<Card>();
        listedCards = new List<Card>(shownCards);
        ShowButtons(shownCards);
    }

    // One button a card, in order, laid out like the portraits of the
    // other card lists; each shows whether its card is chosen and takes
    // the taps that choose it (mode 1) or add it as a material (mode 2).
    public void ShowButtons(List<Card> cards)
    {
        if (emptyHint != null) emptyHint.SetActive(cards.Count == 0);
        if (cardList == null) return;
        cardList.ownerWindow = this;
        if (cardList.itemPrefab == null)
        {
            passObj handle = LoadPrefab(ButtonPrefab);
            if (handle != null) cardList.itemPrefab = handle.prefab;
        }
        cardList.SetCards(cards, mode, kind);
    }

    // The card buttons the list has made, in its order.
    public List<CardChooseItem> Buttons()
    {
        List<CardChooseItem> made = new List<CardChooseItem>();
        if (cardList == null || cardList.items == null) return made;
        foreach (GameObject o in cardList.items)
        {
            CardChooseItem b = o == null ? null : o.GetComponent<CardChooseItem>();
            if (b != null) made.Add(b);
        }
        return made;
    }

    public IntensifyMaterialButton FindButton(string uid)
    {
        foreach (CardChooseItem b in Buttons()) if (b.card != null && b.card.uid == uid) return b;
        return null;
    }

    public void Confirm()
    {
        GuideManager.GetInstance().NextGuideStep();
        IntensifyManager intensify = Manager;
        IntensifyCardWindow strengthening = previousWindow as IntensifyCardWindow;
        MaincardStrengWindow mainCard = previousWindow as MaincardStrengWindow;
        Card first = intensify.HasMaterials() ? intensify.materials[0] : null;
        // The list goes before its opener shows the choice (or the book
        // opens), so nothing opens under it.
        CloseWindow();
        Action confirmed = onConfirmed;
        onConfirmed = null;
        onCancelled = null;
        if (confirmed != null) confirmed();
        else if (strengthening != null) strengthening.SwitchTab(kind);
        else if (mainCard != null) mainCard.Show();
        else if (kind == BookKind && first != null)
        {
            intensify.chosenCard = first;
            CardBookWindow.ShowCard(first.uid, CardBookWindow.FromLineupMode, null);
        }
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == ConfirmName) Confirm();
        else if (buttonName == FilterName) SiftCardWindow.Open(this, SiftWindowType, ListKind);
        else if (buttonName == CloseName)
        {
            if (mode == ChooseMode) Manager.SetSelectedCard(selectionAtOpen);
            CloseWindow();
            Action cancelled = onCancelled;
            onConfirmed = null;
            onCancelled = null;
            if (cancelled != null) cancelled();
        }
        else MaskWindow.Unlock();
    }
}
