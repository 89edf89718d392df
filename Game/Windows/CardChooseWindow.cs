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
    // Says how many cards stand below the rows in view and that a drag
    // brings them; hidden while every card is in view.
    public UITextLabel moreHint;
    public const int CardsInView = 8;
    public const string MoreKey = "card_choose_more";

    public void ShowMoreHint(int cards)
    {
        if (moreHint == null) return;
        bool more = cards > CardsInView;
        moreHint.gameObject.SetActive(more);
        if (more) moreHint.text = TextTableManager.GetInstance().GetTextWithOneArg(MoreKey, cards - CardsInView);
    }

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
        // The caption "Cards" stands over the count here as in every choice.
        if (countLabel != null) countLabel.text = CountText(cards.Count, StorageManager.GetInstance().GetCardCapacity());
        ShowMoreHint(cards.Count);
    }

    // The team editing's choice, as the card book opens it.
    public const int TeamEditMode = 1;
    public const int BookSubMode = 1;
    public const int SortListKind = 1;
    [NonSerialized] public int subMode;
    [NonSerialized] public bool placed;

    public const int ChatMode = 5;
    public const int MineMode = 9;
    public const string FilterName = "filter";
    // The filter's kind for the team editor's choice (its lists read the
    // card choice's changed mark).
    public const int SiftKind = 4;
    [NonSerialized] public List<Card> cards = new List<Card>();
    [NonSerialized] public List<Card> excludedCards = new List<Card>();
    [NonSerialized] public int chatChannel;
    [NonSerialized] public int seenStorageVersion = -1;
    [NonSerialized] public bool listShown;
    [NonSerialized] public SortCondition sortCondition;
    // The mine team window whose place the chosen card takes.
    [NonSerialized] public MineTeamCreateWindow mineTeam;

    // The list is built when the window begins, so that a window shown
    // again over an unchanged storage keeps it.
    public void Init(int mode, int subMode)
    {
        this.mode = mode;
        this.subMode = subMode;
        slot = null;
        placed = false;
        cards.Clear();
        listShown = false;
        if (portraitList != null) portraitList.gameObject.SetActive(false);
        if (listRoot != null) listRoot.SetActive(true);
    }

    // A card to share into a chat channel.
    public void InitForChat(int channel)
    {
        Init(ChatMode, 0);
        chatChannel = channel;
    }

    // A card for the mine team being made.
    public void InitForMine(MineTeamCreateWindow team)
    {
        Init(MineMode, 0);
        mineTeam = team;
    }

    public static bool BuildsOwnList(int mode) { return mode == TeamEditMode || mode == 2 || mode == ChatMode || mode == MineMode; }

    public override void OnBegin()
    {
        if (BuildsOwnList(mode) && slot == null)
        {
            SortManager sort = SortManager.GetInstance();
            bool kept = listShown && closedByAnimation && seenStorageVersion == StorageManager.GetInstance().cardVersion;
            bool rebuilt = false;
            if (!kept)
            {
                SortConditionManager.GetInstance().CreateCondition(SortListKind);
                RefreshList();
                rebuilt = true;
            }
            if (sort.cardChoiceChanged)
            {
                sort.cardChoiceChanged = false;
                if (!rebuilt) RefreshList();
            }
        }
        MaskWindow.Unlock();
    }

    // Builds the cards of the mode again, under the list kind's current
    // conditions, and shows them with their count.
    public void RefreshList()
    {
        StorageManager storage = StorageManager.GetInstance();
        ArmyManager armies = ArmyManager.GetInstance();
        seenStorageVersion = storage.cardVersion;
        sortCondition = SortConditionManager.GetInstance().GetCondition(SortListKind);
        List<Card> sorted = SortManager.GetInstance().SortCards(storage.GetCardItems(), sortCondition);
        List<string> inTraining = TrainingUids();
        excludedCards = new List<Card>();
        if (mode == TeamEditMode || mode == 2)
        {
            cards = TeamCandidates(sorted, armies.IsCardInTeam, inTraining, excludedCards);
            ExpeditionManager expedition = ExpeditionManager.get_Instance();
            if (WindowManager.get_Instance().FindWindow<ExpeditionWindow>() != null)
                cards = ExpeditionCandidates(cards, expedition.HasRecord, expedition.GetRecordValue);
        }
        else if (mode == MineMode)
        {
            MineManager mines = MineManager.get_Instance();
            cards = MineCandidates(sorted, armies.IsCardInTeam, mines.IsCardBusy, excludedCards);
        }
        else cards = SplitOut(sorted, armies.IsCardInTeam, inTraining, excludedCards);
        // The team editor's choice and a card to share list team card
        // slots, which take their own taps.
        if (mode == TeamEditMode || mode == ChatMode) ShowPortraits(cards, null, null, ChooserSlotPrefab);
        else ShowPortraits(cards, OnPortraitChosen, null);
        listShown = true;
        if (countLabel != null) countLabel.text = CountText(cards.Count, storage.GetCardCapacity());
        ShowMoreHint(cards.Count);
    }

    private static List<string> TrainingUids()
    {
        CardTrainingManager training = CardTrainingManager.GetInstance();
        List<string> uids = new List<string>();
        for (int i = 0; i < CardTrainingManager.Slots; i++) uids.Add(training.GetSlotCardUid(i));
        return uids;
    }

    private void OnPortraitChosen(RoleView view)
    {
        if (mode == ChatMode) ShareChosen(view);
        else if (mode == MineMode) PlaceInMineTeam(view);
        else OnReplacementChosen(view);
    }

    // The team editor's choice: the card its slot's tap chose, shown in its
    // own book, whose Choose puts it in the team.
    public const string ChooserSlotPrefab = "Common/chooseCardSlot";
    [NonSerialized] public Card chosenCard;

    // The chosen card goes into the chat channel the opener named; into
    // private chat it goes to the contact the chat has chosen, and with none
    // chosen nothing is sent.
    public void ShareChosen(RoleView view)
    {
        FriendInfo to = ChatManager.GetInstance().selectedContact;
        bool toNobody = chatChannel == CardBookWindow.PrivateChannel && to == null;
        if (view == null || view.card == null || toNobody)
        {
            if (toNobody) WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ChatSendMsgWindow.NoContactKey));
            MaskWindow.Unlock();
            return;
        }
        Action shared = delegate
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(CardBookWindow.SharedKey));
        };
        ChatCardSharePort port = PortRegistry.get_Instance().GetPort<ChatCardSharePort>();
        if (chatChannel == CardBookWindow.PrivateChannel)
        {
            Player me = PlayerManager.GetInstance().player;
            port.SendToTarget(to.uid, me == null ? "" : me.name, chatChannel, ChatLinkHandler.SharedCardKind, view.card.uid, shared);
        }
        else port.SendToChannel(chatChannel, view.card.uid, ChatLinkHandler.SharedCardKind, shared);
        CloseWindow();
    }

    private void PlaceInMineTeam(RoleView view)
    {
        MineTeamCreateWindow team = mineTeam;
        if (view == null || view.card == null || team == null || team.isDestroyed || !team.PutCard(view.card.uid))
        {
            MaskWindow.Unlock();
            return;
        }
        CloseWindow();
    }

    // The filter stands over this list, which steps aside and comes back
    // when the filter closes; its begin sorts again when the filter changed
    // the conditions.
    public void OpenFilter()
    {
        int kind = mode == TeamEditMode ? SiftKind : SiftCardWindow.CardChoiceType;
        CardChooseWindow choose = this;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SiftCardWindow>(delegate(SiftCardWindow w)
        {
            w.owner = choose;
            w.Init(kind, SortListKind);
            w.onClosedCallbacks.Add(delegate { if (!choose.isDestroyed) choose.ShowWindow(); });
        });
        PlayCloseAnimation();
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
        return TeamCandidates(cards, inTeam, inTraining, new List<Card>());
    }

    public static List<Card> TeamCandidates(IEnumerable<Card> cards, Func<string, bool> inTeam, ICollection<string> inTraining, List<Card> excluded)
    {
        List<Card> kept = WithoutSamplesOf(SplitOut(cards, inTeam, inTraining, excluded), excluded);
        return kept.FindAll(c => !c.HasStateFlag(CardBookWindow.InSlotFlag));
    }

    // The cards a team holds or a training slot trains go to `excluded`;
    // the others stay, in order.
    public static List<Card> SplitOut(IEnumerable<Card> cards, Func<string, bool> inTeam, ICollection<string> inTraining, List<Card> excluded)
    {
        List<Card> kept = new List<Card>();
        foreach (Card c in cards)
        {
            if (c == null) continue;
            if (inTeam(c.uid) || (!string.IsNullOrEmpty(c.uid) && inTraining.Contains(c.uid))) excluded.Add(c);
            else kept.Add(c);
        }
        return kept;
    }

    private static List<Card> WithoutSamplesOf(List<Card> kept, List<Card> excluded)
    {
        HashSet<int> sids = new HashSet<int>();
        foreach (Card c in excluded) sids.Add(c.sid);
        return kept.FindAll(c => !sids.Contains(c.sid));
    }

    // The mine team's choice: none that a team or a mine team holds, nor
    // another of their samples.
    public static List<Card> MineCandidates(IEnumerable<Card> cards, Func<string, bool> inTeam, Func<string, bool> inMineTeam, List<Card> excluded)
    {
        List<Card> kept = new List<Card>();
        foreach (Card c in cards)
        {
            if (c == null) continue;
            if (inTeam(c.uid) || inMineTeam(c.uid)) excluded.Add(c);
            else kept.Add(c);
        }
        return WithoutSamplesOf(kept, excluded);
    }

    // While the expedition is open only cards it keeps no HP for, or whose
    // kept HP is above nothing, may join.
    public static List<Card> ExpeditionCandidates(List<Card> cards, Func<string, bool> hasRecord, Func<string, int> recordValue)
    {
        return cards.FindAll(c => !hasRecord(c.uid) || recordValue(c.uid) > 0);
    }

    // The card takes the place of the book's card in the editor below; the
    // book and this choice go, and the editor shows again.
    public void OnReplacementChosen(RoleView view)
    {
        if (view == null || view.card == null || !PlaceInEditor(view.card, null)) MaskWindow.Unlock();
    }

    // The chosen card takes the place of the card being replaced in the
    // editor: the book it was shown in (when it has one), this choice and
    // the editor's book over which it opened go, and the editor shows
    // again. False, with nothing changed, when there is no editor or the
    // card being replaced no longer stands in it.
    public bool PlaceInEditor(Card chosen, CardBookWindow chosenBook)
    {
        ArmyManager armies = ArmyManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        TeamEditWindow editor = windows.FindWindow<TeamEditWindow>();
        if (placed || chosen == null || editor == null || armies.cardToPlace == null) return false;
        RoleView held = editor.FindSlotOfCard(armies.cardToPlace);
        if (held == null) return false;
        placed = true;
        editor.selectedView = held;
        CardBookWindow book = null;
        foreach (CardBookWindow b in windows.FindWindows<CardBookWindow>())
            if (b != chosenBook && b.mode == CardBookWindow.TeamEditMode) { book = b; break; }
        armies.ClearPlacing();
        if (chosenBook != null)
        {
            // The chosen card's book goes without bringing this list back.
            chosenBook.onClosed = null;
            if (book != null) book.CloseWindow();
            DestroyWindow();
            chosenBook.CloseWindow();
        }
        else
        {
            base.CloseWindow();
            // The book's close shows the editor it hid.
            if (book != null) book.CloseWindow();
        }
        editor.ReplaceSelectedCard(chosen);
        return true;
    }

    public void Init(CardBookSlotItem target)
    {
        mode = 0;
        slot = target;
        bool support = target != null && target.lineup != null && !string.IsNullOrEmpty(target.lineup.ownerUid);
        List<Card> cards = support ? SupportCandidates(target.lineup.ownerUid) : CandidatesFor(ArmyManager.GetInstance().FirstArmy());
        if (support) ShowPortraits(cards, OnSupportChosen, null);
        else ShowPortraits(cards, OnChosen, null);
        // The caption "Cards" stands over the count in every choice.
        if (countLabel != null) countLabel.text = CountText(cards.Count, StorageManager.GetInstance().GetCardCapacity());
        ShowMoreHint(cards.Count);
    }

    // The cards a support slot of the card takes: the stored cards but the
    // card itself, the team's and those already standing in a slot.
    public static List<Card> SupportCandidates(string ownerUid)
    {
        List<Card> cards = new List<Card>();
        foreach (Card c in CandidatesFor(ArmyManager.GetInstance().FirstArmy()))
            if (c.uid != ownerUid && !c.IsMainCard() && !c.HasStateFlag(CardBookWindow.InSlotFlag) && !IntensifyManager.IsInArmy(c)) cards.Add(c);
        return cards;
    }

    // The chosen card goes into the support slot through the server; the
    // slot shows it once the server took it.
    public void OnSupportChosen(RoleView view)
    {
        if (saving || view == null || view.card == null || slot == null || slot.lineup == null) { MaskWindow.Unlock(); return; }
        CardBookSlotItem target = slot;
        Card chosen = view.card;
        CardChooseWindow self = this;
        saving = true;
        PortRegistry.get_Instance().GetPort<CardSlotPort>().Access(target.slotIndex + 1, target.lineup.ownerUid, chosen.uid, delegate(bool ok)
        {
            self.saving = false;
            if (!ok) { MaskWindow.Unlock(); return; }
            CardBookWindow.PlaceInSlot(target.lineup, target.slotIndex, chosen);
            target.Refresh();
            CardBookWindow book = WindowManager.get_Instance().FindWindow<CardBookWindow>();
            if (!self.isDestroyed) self.CloseWindow();
            if (book != null && !book.isDestroyed) book.RefreshCard();
        });
    }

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

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(CardBookWindow.BackgroundName);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName && mode == TeamEditMode && subMode == BookSubMode) { CloseToBook(); return; }
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == FilterName && BuildsOwnList(mode) && slot == null) OpenFilter();
        else MaskWindow.Unlock();
    }
}
