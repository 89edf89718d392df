// Plays the card choice of the card book's lineup slots in the running game
// on its prefabs: an open slot's add button opens the choice with the
// player's cards that are not in the team; a tap saves the card into the
// team and the slot shows it; a save the server refuses leaves the team and
// the slot as they were; with every card in the team the choice says so. It
// logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class CardChoiceScenarioDriver : ActivityPageDriver
{

    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    private static CardChooseWindow Choice()
    {
        CardChooseWindow w = Windows.FindPopup<CardChooseWindow>();
        return w != null && w.IsOpen ? w : null;
    }

    private IEnumerator OpenChoice(CardBookSlotItem slot)
    {
        slot.addButton.SendMessage(UICamera.ClickEvent);
        yield return StartCoroutine(Until(() => Choice() != null && Free(), 5f));
        yield return null;
    }

    private static RoleView PortraitOf(CardChooseWindow w, string uid)
    {
        foreach (RoleView v in w.portraits) if (v != null && v.card != null && v.card.uid == uid) return v;
        return null;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = Windows;

        // Three cards, k1 in the team's second place; slots open to level 10.
        PlayerManager.GetInstance().player.level = 10;
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in new[] { "k1", "k2", "k3" }) storage.AddCard(CardManager.GetInstance().CreateCard(uid, 1, 0, 0));
        ArmyManager armies = ArmyManager.GetInstance();
        armies.SetArmy(1, 0, "", new[] { "", "k1", Army.EmptyPosition, "", "" }, new[] { "", "", "" }, 1);
        CardBookWindow.Show(storage.GetCard("k1"), CardBookWindow.TeamMode);
        yield return StartCoroutine(Until(() => windows.FindWindow<CardBookWindow>() != null && windows.FindWindow<CardBookWindow>().IsOpen && Free(), 5f));
        CardBookWindow book = windows.FindWindow<CardBookWindow>();
        CardBookSlotItem[] slots = book == null ? null : book.lineupSlots;
        if (slots == null) { Check(false, "the team book places its slots"); Finish(); yield break; }

        yield return StartCoroutine(OpenChoice(slots[0]));
        CardChooseWindow choice = Choice();
        Check(choice != null && choice.slot == slots[0], "the first slot's add button opens the card choice on that slot");
        if (choice == null) { Finish(); yield break; }
        Check(choice.portraits.Count == 2 && PortraitOf(choice, "k2") != null && PortraitOf(choice, "k3") != null && PortraitOf(choice, "k1") == null
            && !choice.emptyHint.activeSelf, "it lists the two cards that are not in the team: " + choice.portraits.Count);

        PortraitOf(choice, "k3").OnClick();
        yield return StartCoroutine(Until(() => Choice() == null && Free(), 5f));
        Army first = armies.FirstArmy();
        Check(Choice() == null && first.mainUids[0] == "k3" && first.mainUids[1] == "k1" && armies.workingArmy == null,
            "the chosen card is saved into the team's first place and the choice closes: " + string.Join(",", first.mainUids));
        Check(slots[0].card != null && slots[0].card.uid == "k3" && slots[0].lookState == CardBookSlotItem.CardState && !slots[0].addButton.activeSelf,
            "the slot shows the chosen card");

        // The server refuses the next save: the team and the slot stay.
        yield return StartCoroutine(OpenChoice(slots[2]));
        choice = Choice();
        Check(choice != null && choice.portraits.Count == 1 && PortraitOf(choice, "k2") != null, "the choice now lists only the card left");
        if (choice == null) { Finish(); yield break; }
        PortraitOf(choice, "k2").OnClick();
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        first = armies.FirstArmy();
        Check(box != null && box.IsOpen && first.mainUids[2] == Army.EmptyPosition && slots[2].card == null && slots[2].addButton.activeSelf,
            "a refused save is told and leaves the team and the slot as they were: " + (box == null ? "no box" : box.text) + " " + string.Join(",", first.mainUids)
            + " " + (slots[2].card == null) + " " + slots[2].addButton.activeSelf);
        if (box != null) box.ButtonClicked(MessageWindow.SingleName);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null || !windows.FindPopup<MessageWindow>().IsOpen, 5f));
        choice = Choice();
        if (choice != null) choice.ButtonClicked(CardChooseWindow.CloseName);
        yield return StartCoroutine(Until(() => Choice() == null && Free(), 5f));
        Check(Choice() == null && armies.workingArmy == null && armies.GetChangedArmies().Length == 0, "closing the choice drops the unsaved team");

        // With every card in the team the choice lists none and says so.
        armies.FirstArmy().mainUids[2] = "k2";
        yield return StartCoroutine(OpenChoice(slots[3]));
        choice = Choice();
        Check(choice != null && choice.portraits.Count == 0 && choice.emptyHint.activeSelf, "with every card in the team the choice lists none and says so");
        if (choice != null) choice.ButtonClicked(CardChooseWindow.CloseName);
        yield return StartCoroutine(Until(() => Choice() == null && Free(), 5f));
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
