// The card book opened on one card: by its uid, in a display mode, with an
// optional call when the book closes. Under the card it shows the lineup the
// card stands in: the team's for the team book, the one a slot was tapped in
// for a book opened from a lineup slot, the looked-at player's team for a
// book on another player's cards.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardBookWindow : WindowBase
{
    // The book on the cards of the player's team.
    public const int TeamMode = 0;

    public string cardUid;
    public int mode;
    public Action onClosed;

    // The book opened from a card of a lineup slot.
    public const int FromLineupMode = 16;
    // The books on another player's cards: its team, a card shown from chat,
    // and one card of the looked-at player's team.
    public const int ViewedTeamMode = 12;
    public const int ChatCardMode = 5;
    public const int ViewedCardMode = 17;

    // The book opened from an item icon or a reward list.
    public const int ItemIconMode = 11;

    public static bool IsViewedPlayerMode(int mode) { return mode == ViewedTeamMode || mode == ChatCardMode; }
    public const string SlotPrefab = "Controls/cardBookSlotItem";
    public const int LineupSlotCount = 5;
    public const int SlotSpacing = 120;

    public GameObject lineupPage;
    // The last equipment change shown: the card and what it now wears.
    [NonSerialized] public string changedCardUid;
    [NonSerialized] public string changedEquipUid;

    // A piece was put on or taken off one of the book's cards: the book
    // shows the card again.
    public void OnEquipmentChanged(string cardUid, string equipUid)
    {
        changedCardUid = cardUid;
        changedEquipUid = equipUid;
        Refresh();
    }

    public override void Refresh() { RefreshEquipment(); }

    // The card's five equipment slots, by equipment type 1 to 5.
    public EquipSlotItem[] equipSlots;

    public Card CurrentCard()
    {
        return string.IsNullOrEmpty(cardUid) ? null : StorageManager.GetInstance().GetCard(cardUid);
    }

    // Books on a chat card or on another player's cards only show the
    // equipment; every other book lets the slots change it.
    public static int SlotKindFor(int mode)
    {
        return mode == ChatCardMode || mode == ItemIconMode || mode == ViewedTeamMode ? EquipSlotItem.ReadOnlyKind : EquipSlotItem.ChangeKind;
    }

    public void RefreshEquipment()
    {
        if (equipSlots == null) return;
        int kind = SlotKindFor(mode);
        foreach (EquipSlotItem slot in equipSlots)
        {
            if (slot == null) continue;
            slot.slotKind = kind;
            slot.SetOwnerWindow(this);
            slot.SetEquip(null);
        }
        Card card = CurrentCard();
        string[] uids = card == null || mode == ChatCardMode ? null : card.GetEquipUids();
        if (uids == null) return;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in uids)
        {
            Equip piece = string.IsNullOrEmpty(uid) ? null : storage.GetEquip(uid);
            EquipSample sample = piece == null ? null : piece.GetSample();
            if (sample == null) continue;
            foreach (EquipSlotItem slot in equipSlots)
                if (slot != null && slot.part == sample.equipType) slot.SetEquip(piece);
        }
    }

    // A slot's tap: the card and the slot's part become the equipment
    // selection; a worn piece opens its detail over the book (view only for
    // the read-only books), an empty slot the list of pieces that fit it.
    public void OpenSlot(EquipSlotItem slot)
    {
        Card card = CurrentCard();
        if (slot == null || card == null || (slot.equip == null && slot.IsReadOnly)) { MaskWindow.Unlock(); return; }
        EquipManager selection = EquipManager.GetInstance();
        selection.SetSelection(slot.part, card, 0);
        selection.wornEquip = slot.equip;
        WindowManager windows = WindowManager.get_Instance();
        if (slot.equip == null)
        {
            windows.OpenWindowHidePreviousWithCallback<EquipChooseWindow>(delegate(EquipChooseWindow w) { w.SetMode(EquipChooseWindow.SlotMode); });
            return;
        }
        Equip piece = slot.equip;
        int detailMode = mode == ViewedTeamMode || mode == ChatCardMode ? EquipAttrWindow.ViewOnlyMode : EquipAttrWindow.SlotChangeMode;
        windows.OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w)
        {
            w.InitWithCard(card, piece, detailMode, RefreshEquipment);
            w.SetChangeButtonVisible(!slot.IsReadOnly);
        });
    }

    public override void ButtonClicked(GameObject button)
    {
        EquipSlotItem slot = button == null ? null : button.GetComponent<EquipSlotItem>();
        if (slot != null) { OpenSlot(slot); return; }
        base.ButtonClicked(button);
    }

    // The book shown again (a window over it closed) takes clicks again.
    public override void OnBegin() { MaskWindow.Unlock(); }

    // The learn button opens the skill-learning window on the book's card.
    public const string LearnSkillName = "learnSkill";
    // Its close goes back to the window it covered.
    public const string CloseName = "Close";

    // The training button opens the card training window.
    public const string TrainingName = "training";

    // On the player's own main card, the advance button opens its advance
    // window (and from there its surmount).
    public const string MainCardAdvanceName = "mainCardAdvance";
    public GameObject mainCardAdvanceButton;

    public bool ShowsOwnMainCard()
    {
        Card card = CurrentCard();
        return card != null && OwnsCard(mode) && card.uid == PlayerManager.GetInstance().player.mainCardUid;
    }

    private void OpenMainCardAdvance()
    {
        if (ShowsOwnMainCard()) WindowManager.get_Instance().OpenWindowHidePrevious<MainCardAdvanceWindow>();
        else MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) { CloseWindow(); return; }
        if (buttonName == TrainingName) { WindowManager.get_Instance().OpenWindowHidePrevious<CardTrainingWindow>(); return; }
        if (buttonName == MainCardAdvanceName) { OpenMainCardAdvance(); return; }
        if (buttonName != LearnSkillName) { base.ButtonClicked(buttonName); return; }
        Card card = CurrentCard();
        if (card != null && OwnsCard(mode)) LearningSkillWindow.Open(card);
        else MaskWindow.Unlock();
    }

    // Books on the player's own cards; not another player's, nor an item's.
    public static bool OwnsCard(int mode) { return !IsViewedPlayerMode(mode) && mode != ViewedCardMode && mode != ItemIconMode; }

    [NonSerialized] public CardBookSlotItem[] lineupSlots;
    [NonSerialized] public LineupRecord lineup;

    // The lineup a book of this mode shows, or none.
    public static LineupRecord LineupFor(int mode)
    {
        if (mode == FromLineupMode) return IntensifyManager.GetInstance().lineup;
        if (IsViewedPlayerMode(mode))
        {
            ViewedPlayer viewed = ChatManager.GetInstance().viewedPlayer;
            return viewed == null ? null : viewed.lineup;
        }
        if (mode != TeamMode) return null;
        Army army = ArmyManager.GetInstance().FirstArmy();
        if (army == null || army.mainUids == null) return null;
        string[] ids = new string[LineupSlotCount];
        for (int i = 0; i < ids.Length; i++)
            ids[i] = i < army.mainUids.Length && Army.IsFilled(army.mainUids[i]) ? army.mainUids[i] : "";
        return new LineupRecord { cardIds = ids };
    }

    // The lineup page: its slots are made once from the slot prefab, side by
    // side, and each is aimed at its place of the lineup.
    public void ShowLineupPage()
    {
        if (mainCardAdvanceButton != null) mainCardAdvanceButton.SetActive(ShowsOwnMainCard());
        lineup = LineupFor(mode);
        if (lineupPage == null) return;
        lineupPage.SetActive(lineup != null);
        if (lineup == null) return;
        if (lineupSlots == null)
        {
            passObj handle = LoadPrefab(SlotPrefab);
            if (handle == null || handle.prefab == null) { lineupPage.SetActive(false); return; }
            lineupSlots = new CardBookSlotItem[LineupSlotCount];
            for (int i = 0; i < LineupSlotCount; i++)
            {
                GameObject made = UIToolkitUtil.AddChild(lineupPage, handle.prefab);
                made.name = (i + 1).ToString();
                made.SetActive(true);
                made.transform.localPosition = new Vector3((i - (LineupSlotCount - 1) / 2f) * SlotSpacing, 0, 0);
                lineupSlots[i] = made.GetComponent<CardBookSlotItem>();
            }
        }
        for (int i = 0; i < lineupSlots.Length; i++)
            if (lineupSlots[i] != null) lineupSlots[i].Init(lineup, i, mode);
    }

    // A book with a way back only hides the window it covers, so that its
    // close can show that window again; one without closes it.
    public static void ShowCard(string uid, int mode, Action onClosed)
    {
        Action<CardBookWindow> setUp = delegate(CardBookWindow w)
        {
            w.cardUid = uid;
            w.mode = mode;
            w.onClosed = onClosed;
            w.ShowLineupPage();
            w.RefreshEquipment();
        };
        WindowManager windows = WindowManager.get_Instance();
        if (onClosed != null) windows.OpenWindowHidePreviousWithCallback(setUp);
        else windows.OpenWindowWithCallback(setUp);
    }

    // The book on a list of cards, starting at the given one: the main
    // menu's army slots open it on the first army's cards. A card that is
    // not in the list (an empty slot) starts the book at the list's first
    // card.
    public static void ShowCardList(List<Card> cards, Card start, int mode, int flag)
    {
        int index = cards == null || start == null ? -1 : cards.IndexOf(start);
        if (index < 0) index = 0;
        WindowManager.get_Instance().OpenWindowWithCallback<CardBookWindow>(delegate(CardBookWindow w)
        {
            w.onClosed = null;
            w.Init(cards, index, mode, flag);
        });
    }

    // The book on one card of a list, from a battle's way back; an index
    // outside the list shows no card.
    public void Init(List<Card> cards, int index, int mode, int flag)
    {
        cardUid = cards != null && index >= 0 && index < cards.Count && cards[index] != null ? cards[index].uid : null;
        this.mode = mode;
        bookFlag = flag;
        ShowLineupPage();
        RefreshEquipment();
    }

    [NonSerialized] public int bookFlag;

    public static void Show(Card card, int mode)
    {
        ShowCard(card.uid, mode, null);
    }

    public override void CloseWindow()
    {
        base.CloseWindow();
        if (onClosed != null) onClosed();
    }
}
