// Plays the card list of a book opened from a lineup in the running game on
// its prefabs: a card of the book's lineup opens the list with the
// strengthening state aimed at that slot and its old materials dropped; the
// list leaves out team and locked cards; a tap marks a card and a second
// takes it back; the confirm opens the book on the marked card with the
// same lineup; with nothing to list it says so. It logs one line per check
// and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LineupBookScenarioDriver : ActivityPageDriver
{
    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    private static IntensifyCardChooseWindow List()
    {
        IntensifyCardChooseWindow w = Windows.FindPopup<IntensifyCardChooseWindow>();
        return w != null && w.IsOpen ? w : null;
    }

    private static CardBookWindow Book()
    {
        CardBookWindow w = Windows.FindWindow<CardBookWindow>();
        return w != null && w.IsOpen ? w : null;
    }

    private static IntensifyMaterialButton PortraitOf(IntensifyCardChooseWindow w, string uid) { return w.FindButton(uid); }

    private static bool Marked(IntensifyMaterialButton b)
    {
        return b.selected && b.selectMark.gameObject.activeSelf && b.selectMark.spriteName == IntensifyMaterialButton.SelectedSprite;
    }

    private static string Uids(List<Card> cards)
    {
        List<string> ids = new List<string>();
        if (cards != null) foreach (Card c in cards) ids.Add(c.uid);
        return string.Join(",", ids.ToArray());
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = Windows;
        PlayerManager.GetInstance().player.level = 10;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in new[] { "k1", "k2", "k3", "k4" }) storage.AddCard(CardManager.GetInstance().CreateCard(uid, 1, 0, 0));
        storage.GetCard("k3").AddStateFlag(4);
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "k1", "", Army.EmptyPosition, "", "" }, new[] { "", "", "" }, 1);
        // Left over from an earlier strengthening: a material and a substitute.
        IntensifyManager intensify = IntensifyManager.GetInstance();
        intensify.AddMaterial(storage.GetCard("k2"));
        intensify.substituteSid = 9;

        // A lineup slot's card in a book of mode 2 opens the book from the lineup.
        LineupRecord lineup = new LineupRecord { cardIds = new[] { "k1", "", "", "", "" }, sid = 0 };
        windows.OpenWindow<RankWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<RankWindow>() != null && windows.FindWindow<RankWindow>().IsOpen && Free(), 5f));
        CardBookSlotItem slot = Make<CardBookSlotItem>("Controls/cardBookSlotItem", windows.FindWindow<RankWindow>());
        slot.Init(lineup, 0, 2);
        Tap(slot.cardButton);
        yield return StartCoroutine(Until(() => Book() != null && Free(), 5f));
        CardBookWindow book = Book();
        Check(book != null && book.mode == 16 && book.cardUid == "k1" && book.lineupSlots != null && book.lineupSlots[0].card != null,
            "the slot's card opens the book from the lineup with its slots");
        if (book == null || book.lineupSlots == null) { Finish(); yield break; }

        Tap(book.lineupSlots[0].cardButton);
        yield return StartCoroutine(Until(() => List() != null && Free(), 5f));
        IntensifyCardChooseWindow list = List();
        Check(list != null && list.kind == 6 && list.mode == 2, "a card of the book's lineup opens the card list in kind 6, mode 2: "
            + (list == null ? "none" : list.kind + "/" + list.mode));
        Check(intensify.IsMaterialListEmpty() && intensify.materials != null && intensify.substituteSid == 0 && intensify.lineupSlot == 0 && intensify.lineup == lineup,
            "the old material and substitute are dropped and the state holds the slot and its lineup");
        if (list == null) { Finish(); yield break; }
        Check(Uids(list.shownCards) == "k2,k4" && list.Buttons().Count == 2 && !list.emptyHint.activeSelf,
            "it lists the cards outside the team that are not locked: " + Uids(list.shownCards));

        IntensifyMaterialButton k4 = PortraitOf(list, "k4");
        k4.OnClick();
        Check(Uids(intensify.materials) == "k4" && Marked(k4), "a tap marks the card: " + Uids(intensify.materials));
        k4.OnClick();
        Check(intensify.IsMaterialListEmpty() && !Marked(k4), "a second tap takes it back");
        k4.OnClick();
        // This list takes one card: another tapped while one is marked
        // stays unmarked.
        IntensifyMaterialButton k2 = PortraitOf(list, "k2");
        k2.OnClick();
        Check(Uids(intensify.materials) == "k4" && Marked(k4) && !Marked(k2), "with one card marked another tap marks nothing: " + Uids(intensify.materials));
        list.ButtonClicked(IntensifyCardChooseWindow.ConfirmName);
        yield return StartCoroutine(Until(() => List() == null && Book() != null && Book().cardUid == "k4" && Free(), 5f));
        book = Book();
        Check(List() == null && book != null && book.cardUid == "k4" && book.mode == 16 && intensify.chosenCard != null && intensify.chosenCard.uid == "k4"
            && book.lineup == lineup, "the confirm opens the book on the marked card, with the same lineup: " + (book == null ? "none" : book.cardUid));

        // Every other card locked: the list says so and closes.
        storage.GetCard("k2").AddStateFlag(1);
        storage.GetCard("k4").AddStateFlag(2);
        if (book != null) Tap(book.lineupSlots[0].cardButton);
        yield return StartCoroutine(Until(() => List() != null && Free(), 5f));
        list = List();
        Check(list != null && list.shownCards.Count == 0 && list.emptyHint.activeSelf && intensify.IsMaterialListEmpty(),
            "with no card to list the list says so, and the marked card is dropped");
        if (list != null) list.ButtonClicked(IntensifyCardChooseWindow.CloseName);
        yield return StartCoroutine(Until(() => List() == null && Free(), 5f));
        Check(List() == null && Book() != null && Book().cardUid == "k4", "the close leaves the book as it was");
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
