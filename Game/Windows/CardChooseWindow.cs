// The card choice of an open lineup slot: the player's cards that are not in
// the first army, each as a card portrait. A tap puts that card into the
// slot's place of the team, saves the team through the army port, and once
// the server has taken it the slot shows the card and the choice closes.
// Over the team editor's card book it is the choice of the card that
// replaces the book's card: a tap hands the card to the editor and leads
// back to it; the close goes back to the book on the card being replaced.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardChooseWindow : CardPortraitListWindow
{
    public const string CloseName = "close";
    [NonSerialized] public int mode;
    [NonSerialized] public CardBookSlotItem slot;
    [NonSerialized] public bool saving;

    // The stored cards that the team does not hold yet, main or substitute,
    // in storage order.
    public static List<Card> CandidatesFor(Army army)
    {
        List<Card> cards = new List<Card>();
        StorageManager storage = StorageManager.GetInstance();
        if (storage.cards == null || storage.cards.items == null) return cards;
        foreach (Card c in storage.cards.items)
        {
            if (c == null) continue;
            if (army != null && (Holds(army.mainUids, c.uid) || Holds(army.substituteUids, c.uid))) continue;
            cards.Add(c);
        }
        return cards;
    }

    private static bool Holds(string[] uids, string uid) { return uids != null && Array.IndexOf(uids, uid) >= 0; }

    // The choice of a training slot's card, in its own portrait list.
    public CardPortraitListView portraitList;

    public void InitForTraining(List<Card> cards)
    {
        mode = CardTrainingWindow.ChooseMode;
        slot = null;
        if (listRoot != null) listRoot.SetActive(false);
        if (emptyHint != null) emptyHint.SetActive(cards.Count == 0);
        if (portraitList == null) return;
        portraitList.gameObject.SetActive(true);
        portraitList.ownerWindow = this;
        portraitList.SetCards(cards);
    }

    // The team editing's choice, as the card book opens it.
    public const int TeamEditMode = 1;
    public const int BookSubMode = 1;
    public const int SortListKind = 1;
    [NonSerialized] public int subMode;
    [NonSerialized] public bool placed;

    public void Init(int mode, int subMode)
    {
        this.mode = mode;
        this.subMode = subMode;
        slot = null;
        placed = false;
        if (portraitList != null) portraitList.gameObject.SetActive(false);
        if (listRoot != null) listRoot.SetActive(true);
        ArmyManager armies = ArmyManager.GetInstance();
        CardTrainingManager training = CardTrainingManager.GetInstance();
        List<string> inTraining = new List<string>();
        for (int i = 0; i < CardTrainingManager.Slots; i++) inTraining.Add(training.GetSlotCardUid(i));
        List<Card> sorted = SortManager.GetInstance().SortCards(StorageManager.GetInstance().GetCardItems(),
            SortConditionManager.GetInstance().GetCondition(SortListKind));
        List<Card> offered = TeamCandidates(sorted, armies.IsCardInTeam, inTraining);
        ShowPortraits(offered, OnReplacementChosen, null);
        if (countLabel != null) countLabel.text = CountText(offered.Count, StorageManager.GetInstance().GetCardCapacity());
    }

    // The cards the list offers, after every filter, against the storage's
    // room.
    public UITextLabel countLabel;
    public const string CountSeparator = "/";

    public static string CountText(int shown, int capacity)
    {
        return shown.ToString(System.Globalization.CultureInfo.InvariantCulture) + CountSeparator
               + capacity.ToString(System.Globalization.CultureInfo.InvariantCulture);
    }

    // The cards that may replace a team's card, in the given order: none
    // that a team holds or a training slot trains, none of the same sample
    // as such a card (a team takes a sample once), and none standing in
    // another card's support slot.
    public static List<Card> TeamCandidates(IEnumerable<Card> cards, Func<string, bool> inTeam, ICollection<string> inTraining)
    {
        List<Card> kept = new List<Card>();
        HashSet<int> excludedSids = new HashSet<int>();
        foreach (Card c in cards)
        {
            if (c == null) continue;
            if (inTeam(c.uid) || (!string.IsNullOrEmpty(c.uid) && inTraining.Contains(c.uid))) excludedSids.Add(c.sid);
            else kept.Add(c);
        }
        return kept.FindAll(c => !excludedSids.Contains(c.sid) && !c.HasStateFlag(CardBookWindow.InSlotFlag));
    }

    // The card takes the place of the book's card in the editor below; the
    // book and this choice go, and the editor shows again.
    public void OnReplacementChosen(RoleView view)
    {
        ArmyManager armies = ArmyManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        TeamEditWindow editor = windows.FindWindow<TeamEditWindow>();
        if (placed || view == null || view.card == null || editor == null || armies.cardToPlace == null)
        {
            MaskWindow.Unlock();
            return;
        }
        RoleView held = editor.FindSlotOfCard(armies.cardToPlace);
        if (held == null) { MaskWindow.Unlock(); return; }
        placed = true;
        editor.selectedView = held;
        Card chosen = view.card;
        CardBookWindow book = windows.FindWindow<CardBookWindow>();
        armies.ClearPlacing();
        base.CloseWindow();
        // The book's close shows the editor it hid.
        if (book != null) book.CloseWindow();
        editor.ReplaceSelectedCard(chosen);
    }

    public void Init(CardBookSlotItem target)
    {
        mode = 0;
        slot = target;
        ShowPortraits(CandidatesFor(ArmyManager.GetInstance().FirstArmy()), OnChosen, null);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // Only one save at a time; a team without a first army, or a slot that
    // is gone, takes nothing.
    public void OnChosen(RoleView view)
    {
        ArmyManager armies = ArmyManager.GetInstance();
        Army first = armies.FirstArmy();
        if (saving || view == null || view.card == null || slot == null || first == null || slot.slotIndex < 0 || slot.slotIndex >= Army.Slots)
        {
            MaskWindow.Unlock();
            return;
        }
        Army working = ArmyManager.CloneArmy(first);
        string[] mains = Army.EmptyRow();
        if (working.mainUids != null) Array.Copy(working.mainUids, mains, Math.Min(working.mainUids.Length, mains.Length));
        mains[slot.slotIndex] = view.card.uid;
        working.mainUids = mains;
        armies.workingArmy = working;
        string uid = view.card.uid;
        CardBookSlotItem target = slot;
        saving = true;
        bool sent = armies.SaveArmies(delegate
        {
            saving = false;
            armies.ClearWorkingArmies();
            if (target.lineup != null)
            {
                string[] ids = new string[Math.Max(Army.Slots, target.lineup.cardIds == null ? 0 : target.lineup.cardIds.Length)];
                for (int i = 0; i < ids.Length; i++) ids[i] = target.lineup.CardAt(i) ?? "";
                ids[target.slotIndex] = uid;
                target.lineup.cardIds = ids;
            }
            target.Refresh();
            CloseWindow();
        });
        if (!sent)
        {
            saving = false;
            armies.ClearWorkingArmies();
            MaskWindow.Unlock();
        }
    }

    // Back to the book on the card being replaced; a card the book's list
    // no longer holds keeps the choice open.
    private void CloseToBook()
    {
        ArmyManager armies = ArmyManager.GetInstance();
        CardBookWindow book = WindowManager.get_Instance().FindWindow<CardBookWindow>();
        int index = armies.cardToPlace == null ? -1 : CardBookWindow.IndexOfSame(armies.placeCards, armies.cardToPlace);
        if (armies.cardToPlace != null && (index < 0 || book == null)) { MaskWindow.Unlock(); return; }
        armies.ClearPlacing();
        CloseWindow();
        if (book != null) book.ShowPage(index);
    }

    // A save the server refused leaves the team as it was: the working copy
    // goes with the window. The team editor's choice leaves the editor's
    // copy alone.
    public override void CloseWindow()
    {
        saving = false;
        if (mode != TeamEditMode) ArmyManager.GetInstance().ClearWorkingArmies();
        base.CloseWindow();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName && mode == TeamEditMode && subMode == BookSubMode) { CloseToBook(); return; }
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
