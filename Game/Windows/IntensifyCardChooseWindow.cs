// The card list of the strengthening family, opened for a strengthening
// kind and a mode. The list a card book picks its next card from (kind 6,
// mode 2) holds the stored cards in no team, neither locked nor marked,
// wearing nothing and of another class than the card being strengthened;
// a tap marks a card as material or takes it back, and the confirm opens
// the book on the first one.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class IntensifyCardChooseWindow : CardPortraitListWindow
{
    public const string ConfirmName = "confirm";
    public const string CloseName = "close";
    public const int BookKind = 6;
    public const int MaterialMode = 2;
    // The state bits that keep a card out of the book's list.
    public const int ExcludedStateBits = 4 | 2 | 1;
    [NonSerialized] public int kind;
    [NonSerialized] public int mode;
    [NonSerialized] public List<Card> shownCards = new List<Card>();

    public static void Open(int kind, int mode)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<IntensifyCardChooseWindow>(delegate(IntensifyCardChooseWindow w) { w.Init(kind, mode); });
    }

    // The book's candidates among the given cards, in their order, without
    // the card being strengthened.
    public static List<Card> BookCandidates(List<Card> cards)
    {
        List<Card> kept = new List<Card>();
        if (cards == null) return kept;
        Card selected = IntensifyManager.GetInstance().selectedCard;
        foreach (Card c in cards)
        {
            if (c == null || IntensifyManager.IsInArmy(c) || (c.state & ExcludedStateBits) != 0 || c.GetEquipCount() > 0) continue;
            if (selected != null && c.GetCardType() == selected.GetCardType()) continue;
            kept.Add(c);
        }
        if (selected != null)
        {
            int i = kept.FindIndex(c => c.uid == selected.uid);
            if (i >= 0) kept.RemoveAt(i);
        }
        return kept;
    }

    // The list a kind and mode shows; only the book's list is known here,
    // any other asks for nothing.
    public static List<Card> ListFor(int kind, int mode)
    {
        if (kind != BookKind || mode != MaterialMode) return null;
        StorageManager storage = StorageManager.GetInstance();
        return BookCandidates(storage.cards == null ? null : storage.cards.items);
    }

    public void Init(int listKind, int listMode)
    {
        kind = listKind;
        mode = listMode;
        shownCards = ListFor(kind, mode) ?? new List<Card>();
        IntensifyManager intensify = IntensifyManager.GetInstance();
        ShowPortraits(shownCards, OnPicked, delegate(RoleView view)
        {
            if (view.selectionMark != null) view.selectionMark.SetActive(intensify.IsMaterial(view.card));
        });
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // A tap marks the card as material, a second one takes it back.
    public void OnPicked(RoleView view)
    {
        if (view == null || view.card == null) { MaskWindow.Unlock(); return; }
        IntensifyManager intensify = IntensifyManager.GetInstance();
        Card held = intensify.materials == null ? null : intensify.materials.Find(m => m.uid == view.card.uid);
        if (held != null) intensify.RemoveMaterial(held);
        else if (!intensify.IsMaterialListFull()) intensify.AddMaterial(view.card);
        if (view.selectionMark != null) view.selectionMark.SetActive(intensify.IsMaterial(view.card));
        MaskWindow.Unlock();
    }

    public void Confirm()
    {
        GuideManager.GetInstance().NextGuideStep();
        IntensifyManager intensify = IntensifyManager.GetInstance();
        IntensifyCardWindow strengthening = previousWindow as IntensifyCardWindow;
        MaincardStrengWindow mainCard = previousWindow as MaincardStrengWindow;
        Card first = intensify.HasMaterials() ? intensify.materials[0] : null;
        CloseWindow();
        if (strengthening != null) strengthening.ShowPage(kind);
        else if (mainCard != null) mainCard.Refresh();
        else if (kind == BookKind && first != null)
        {
            intensify.chosenCard = first;
            CardBookWindow.ShowCard(first.uid, CardBookWindow.FromLineupMode, null);
        }
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == ConfirmName) Confirm();
        else if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
