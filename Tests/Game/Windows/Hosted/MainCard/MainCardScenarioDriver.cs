// Advances and surmounts the main card in the running game on the windows'
// own prefabs, against the local game server's serve mode: from the main
// menu's army the card book on the main card, its advance button, then two
// advances, each counting its gains up, a surmount between them that closes
// its window and refreshes the advance, and a second surmount one item
// short, which is refused before anything is sent. The closes lead back to
// the menu. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class MainCardScenarioDriver : ServedMenuDriver
{
    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    private static string BoxText()
    {
        MessageWindow box = Windows.FindPopup<MessageWindow>();
        return box == null || box.isDestroyed ? null : box.text;
    }

    private static bool Open(WindowBase w) { return Settled(w) && w.GetState() == (int)WindowState.Open; }

    private IEnumerator Advance(MainCardAdvanceWindow window, int count)
    {
        foreach (object step in UntilInPlace(() => Open(window), Patience)) yield return step;
        TapPath(window, "Content/AdvanceGroup/advanceButton");
        foreach (object step in UntilInPlace(() => window.advances == count && !window.animating && window.AllAttributesDone() && Free(), Patience))
            yield return step;
    }

    private IEnumerator OpenSurmount(MainCardAdvanceWindow advance, Action<MainCardSurmountWindow> found)
    {
        MainCardSurmountWindow w = null;
        foreach (object step in UntilInPlace(() => Open(advance), Patience)) yield return step;
        TapPath(advance, "Content/surmountEntry");
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<MainCardSurmountWindow>()) && w.card != null, Patience)) yield return step;
        found(w);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        StorageManager storage = StorageManager.GetInstance();
        Player p = PlayerManager.GetInstance().player;
        Card card = storage.GetCard(p.mainCardUid);
        Check(card != null && card.sid == 1 && card.breakthrough == 0 && card.surmount == 0 && storage.GetPropCount(71150) == 6,
            "the player's main card is the first main character, not yet advanced, with six advance items");
        if (card == null) { Finish(); yield break; }

        // The army's first place opens the card book on the main card, and
        // its advance button the advance window.
        TapPath(menu, "Content/Army/Role1");
        CardBookWindow book = null;
        foreach (object step in UntilInPlace(() => Settled(book = Windows.FindWindow<CardBookWindow>()), Patience)) yield return step;
        Check(Settled(book) && book.cardUid == card.uid && book.mainCardAdvanceButton.activeSelf, "the army's main card opens its book with the advance button");
        if (!Settled(book)) { Finish(); yield break; }
        // The main card's rows are its three surmount stages, none reached.
        string rows = StageRows(book);
        Check(rows == "Stage 1 Surmount I Level cap +5 open; Stage 2 Surmount II Level cap +10 open; Stage 3 Surmount III Level cap +15 open",
            "the book shows the main card's three surmount stages, none reached: " + rows);
        TapPath(book, "Content/mainCardAdvance");
        MainCardAdvanceWindow advance = null;
        foreach (object step in UntilInPlace(() => Settled(advance = Windows.FindWindow<MainCardAdvanceWindow>()) && advance.card != null, Patience)) yield return step;
        Check(Settled(advance) && advance.advanceLevelLabel.text == "0/2" && advance.stageLabel.text == "0/3"
              && !advance.surmountEntry.gameObject.activeSelf, "the advance window shows level 0 of 2, stage 0 of 3 and no surmount yet: "
              + (advance == null ? "" : advance.advanceLevelLabel.text + " " + advance.stageLabel.text));
        if (!Settled(advance)) { Finish(); yield break; }
        Check(advance.requirementViews[0].amountLabel.text.EndsWith("1000") && advance.requirementViews[1].cost == 1
              && advance.requirementViews[1].propSid == 71150, "the first advance asks for 1000 money and one advance item");
        // The item's cost reads owned / needed in the colour of enough; a
        // tap on it shows the item's detail, whose tap closes it; a tap on
        // the money only frees the screen.
        CostItemButton itemCost = advance.requirementViews[1];
        Check(itemCost.amountLabel.text == CostItemButton.EnoughTag + storage.GetPropCount(71150) + "/1" && itemCost.CanAfford()
              && itemCost.GetName() == "Breakthrough Stone" && itemCost.nameLabel.text == "Breakthrough Stone",
            "the item's cost names the stone and reads owned/needed: " + itemCost.amountLabel.text);
        Tap(itemCost);
        PropAttrWindow detail = null;
        foreach (object step in UntilInPlace(() => Settled(detail = Windows.FindPopup<PropAttrWindow>()), Patience)) yield return step;
        Check(Settled(detail) && detail.prop != null && detail.prop.sid == 71150, "a tap on the item's cost shows the stone's detail");
        if (detail != null) TapPath(detail, "Content/Tap");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<PropAttrWindow>() == null && Free(), Patience)) yield return step;
        Tap(advance.requirementViews[0]);
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(Windows.FindPopup<PropAttrWindow>() == null && Settled(advance), "the detail's tap closes it; a tap on the money opens nothing");
        int hpBefore = int.Parse(advance.attributeLabels[0].text);
        int hpAdvanced = CardManager.GetInstance().GetTotalAttr(CardManager.GetInstance().CopyWithEvolveLevel(card, 1)).GetHp();

        // The advance: the server takes its money and item, the gains pop up
        // and the attributes count up to the advanced card's.
        yield return StartCoroutine(Advance(advance, 1));
        card = storage.GetCard(p.mainCardUid);
        Check(card.breakthrough == 1 && p.currency1 == 9100 && storage.GetPropCount(71150) == 5,
            "the advance raised the level for 1000 money and one item: " + card.breakthrough + " " + p.currency1 + " " + storage.GetPropCount(71150));
        Check(hpAdvanced > hpBefore && advance.gains[0] == hpAdvanced - hpBefore && advance.attributeLabels[0].text == hpAdvanced.ToString()
              && advance.gainLabels[0].text == (hpAdvanced - hpBefore).ToString(),
            "the hit points counted up from the card's to the advanced card's: " + hpBefore + " -> " + advance.attributeLabels[0].text + " of " + hpAdvanced);
        Check(advance.advanceLevelLabel.text == "1/2" && advance.surmountEntry.gameObject.activeSelf && Free(),
            "the advance window shows level 1 and the surmount entry, the lock free");

        // The surmount: its needs are met, the server takes them, and the
        // window closes after its success mark and refreshes the advance.
        MainCardSurmountWindow surmount = null;
        yield return StartCoroutine(OpenSurmount(advance, w => surmount = w));
        Check(Settled(surmount) && surmount.openerWindow == advance && surmount.nextCardView.gameObject.activeSelf
              && surmount.requirementViews[0].cost == 1000 && surmount.requirementViews[1].propSid == 71150
              && surmount.skillLabels[0].text == "Surmount I", "the surmount window shows the next stage, its 1000 money, its item and its skill");
        if (!Settled(surmount)) { Finish(); yield break; }
        int refreshes = advance.refreshes;
        TapPath(surmount, "Content/surmountButton");
        foreach (object step in UntilInPlace(() => surmount.surmounts == 1 && surmount.isDestroyed && advance.refreshes > refreshes && Free(), Patience))
            yield return step;
        card = storage.GetCard(p.mainCardUid);
        Check(card.surmount == 1 && p.currency1 == 8100 && storage.GetPropCount(71150) == 4,
            "the surmount raised the stage for 1000 money and one item: " + card.surmount + " " + p.currency1);
        Check(surmount.isDestroyed && advance.refreshes > refreshes && advance.stageLabel.text == "1/3" && !advance.surmountEntry.gameObject.activeSelf,
            "the surmount window closed and refreshed the advance, whose next surmount needs another level");

        // The second advance takes two of the one item and the other item.
        yield return StartCoroutine(Advance(advance, 2));
        card = storage.GetCard(p.mainCardUid);
        Check(card.breakthrough == 2 && p.currency1 == 6100 && storage.GetPropCount(71150) == 2 && storage.GetPropCount(71151) == 0,
            "the second advance took 2000 money and its three items: " + card.breakthrough + " " + p.currency1);
        Check(advance.advanceMaxMark.gameObject.activeSelf && !advance.advanceGroup.gameObject.activeSelf && advance.surmountEntry.gameObject.activeSelf,
            "at the last advance the max mark shows and the surmount entry again");

        // The next surmount wants a second item the player lacks: the window
        // names it and sends nothing; the confirmation closes the window and
        // tells the level that resolving needs.
        yield return StartCoroutine(OpenSurmount(advance, w => surmount = w));
        if (!Settled(surmount)) { Finish(); yield break; }
        TapPath(surmount, "Content/surmountButton");
        string shortText = TextTableManager.GetInstance().GetTextWithOneArg(MainCardSurmountWindow.ItemShortTextKey, "Radiant Stone");
        foreach (object step in UntilInPlace(() => BoxText() != null && Free(), Patience)) yield return step;
        Check(BoxText() == shortText && surmount.surmounts == 0 && card.surmount == 1, "one item short is named and nothing is sent: " + BoxText());
        MessageWindow box = Windows.FindPopup<MessageWindow>();
        if (box != null) box.ButtonClicked(MessageWindow.ConfirmName);
        string levelText = TextTableManager.GetInstance().GetTextWithOneArg(MainCardSurmountWindow.ResolveLevelTextKey, "21");
        foreach (object step in UntilInPlace(() => BoxText() == levelText && surmount.isDestroyed && Free(), Patience)) yield return step;
        Check(BoxText() == levelText && surmount.isDestroyed, "its confirmation closes the window and tells the level resolving needs: " + BoxText());
        box = Windows.FindPopup<MessageWindow>();
        if (box != null) box.ButtonClicked(MessageWindow.SingleName);
        foreach (object step in UntilInPlace(() => BoxText() == null && Free(), Patience)) yield return step;

        // The closes lead back through the book to the menu.
        foreach (object step in UntilInPlace(() => Open(advance), Patience)) yield return step;
        TapPath(advance, "Content/close");
        foreach (object step in UntilInPlace(() => advance.isDestroyed && Settled(Windows.FindWindow<CardBookWindow>()), Patience)) yield return step;
        book = Windows.FindWindow<CardBookWindow>();
        Check(advance.isDestroyed && Settled(book), "the advance's close goes back to the card book");
        rows = book == null ? "" : StageRows(book);
        Check(rows.StartsWith("Stage 1 Surmount I Level cap +5 reached; Stage 2 Surmount II Level cap +10 open"),
            "shown again, the book has the first surmount stage reached: " + rows);
        foreach (object step in UntilInPlace(() => Open(book), Patience)) yield return step;
        if (book != null) TapPath(book, "Content/Close");
        foreach (object step in UntilInPlace(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the book's close leads back to the menu, the lock free");
        Finish();
    }

    // The book's shown stage rows: title, text and reached or open.
    private static string StageRows(CardBookWindow book)
    {
        System.Collections.Generic.List<string> shown = new System.Collections.Generic.List<string>();
        foreach (CardBookStageRow row in book.stageRows)
            if (row != null && row.gameObject.activeSelf)
                shown.Add(row.titleLabel.text + " " + row.bodyLabel.text + " " + (row.stateSprite.spriteName == CardBookWindow.ReachedSprite ? "reached" : "open"));
        return string.Join("; ", shown.ToArray());
    }
}
