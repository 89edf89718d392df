// Plays the card book's lineup slots in the running game on their prefab:
// a slot with a stored card, one whose card is gone, an open empty slot, a
// slot below its opening level, a lineup that takes no cards, and the card
// tap opening the card book. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class CardBookSlotsScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // The team slots open at levels 1, 1, 5, 10 and 20; the player is 6.
        PlayerManager.GetInstance().player.level = 6;
        StorageManager.GetInstance().AddCard(CardManager.GetInstance().CreateCard("k1", 1, 0, 0));
        LineupRecord lineup = new LineupRecord { cardIds = new[] { "k1", "gone", "", "", "" }, sid = 0 };
        windows.OpenWindow<RankWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<RankWindow>() != null && windows.FindWindow<RankWindow>().IsOpen && Free(), 5f));
        RankWindow host = windows.FindWindow<RankWindow>();
        GameObject prefab = BehaviourBase.LoadPrefab("Controls/cardBookSlotItem").prefab;
        CardBookSlotItem[] slots = new CardBookSlotItem[5];
        for (int i = 0; i < 5; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(host.contentObject, prefab);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(-240 + 120 * i, 0, 0);
            slots[i] = made.GetComponent<CardBookSlotItem>();
            slots[i].Init(lineup, i, 0);
        }
        CardBookSlotItem shown = slots[0], gone = slots[1], open = slots[2], closed = slots[3];
        Card k1 = StorageManager.GetInstance().GetCard("k1");
        Check(shown.lookState == CardBookSlotItem.CardState && shown.card == k1 && !shown.addButton.activeSelf && !shown.lockedButton.activeSelf
            && shown.levelLabel.text == "Lv." + k1.GetLevel() && shown.pictureTexture.gameObject.activeSelf, "a stored card shows with its level and picture: " + shown.levelLabel.text);
        int lit = 0;
        foreach (GameObject s in shown.stars) if (s.activeSelf) lit++;
        Check(lit == Math.Min(k1.GetStarCount(), 3), "its stars: " + lit + " of " + k1.GetStarCount());
        Check(gone.lookState == CardBookSlotItem.CardState && gone.card == null && !gone.pictureTexture.gameObject.activeSelf && !gone.addButton.activeSelf,
            "a card not in storage hides the picture");
        Check(open.slotOpen && open.addButton.activeSelf && !open.lockedButton.activeSelf, "slot 3 opens at level 5: the add button shows");
        Check(!closed.slotOpen && closed.lockedButton.activeSelf && !closed.lockMark.activeSelf && !closed.lockedButton.GetComponent<ButtonBase>().disabled
            && closed.lockedButton.transform.Find("Level").GetComponent<UITextLabel>().text == "Lv.10", "slot 4 below its level shows the opening level Lv.10");
        PlayerManager.GetInstance().player.level = 10;
        closed.Refresh();
        Check(closed.slotOpen && closed.addButton.activeSelf, "at level 10 it opens");
        // Book mode 16 takes no cards: locked and greyed, with the lock mark.
        closed.Init(lineup, 3, 16);
        Check(closed.lockedButton.activeSelf && closed.lockMark.activeSelf && closed.lockedButton.GetComponent<ButtonBase>().disabled && !closed.addButton.activeSelf,
            "a lineup of book mode 16 is locked and greyed");
        lineup.fourthCategory = true;
        open.Refresh();
        Check(open.lockedButton.activeSelf && open.lockMark.activeSelf && !open.slotOpen, "so is a lineup of the fourth category");

        // A tap on the card opens it in the card book, mode 16 from book mode 2.
        shown.Init(lineup, 0, 2);
        shown.cardButton.SendMessage(UICamera.ClickEvent);
        yield return StartCoroutine(Until(() => windows.FindWindow<CardBookWindow>() != null && windows.FindWindow<CardBookWindow>().IsOpen, 5f));
        CardBookWindow book = windows.FindWindow<CardBookWindow>();
        Check(book != null && book.cardUid == "k1" && book.mode == 16 && IntensifyManager.GetInstance().lineupSlot == 0 && IntensifyManager.GetInstance().lineup == lineup,
            "the card opens in the card book in mode 16: " + (book == null ? "none" : book.mode.ToString()));
        if (book == null) { Finish(); yield break; }
        // The book places the lineup it came from on its page: the card, and
        // the empty slots locked as mode 16 keeps them.
        Check(book.lineupPage.activeSelf && book.lineupSlots != null && book.lineupSlots.Length == 5 && book.lineupSlots[0].card == k1
            && book.lineupSlots[0].transform.parent == book.lineupPage.transform && book.lineupSlots[2].lockedButton.activeSelf && book.lineupSlots[2].lockMark.activeSelf,
            "the book places the five slots of its lineup on its page");
        book.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<CardBookWindow>() == null || !windows.FindWindow<CardBookWindow>().IsOpen, 5f));

        // The team book shows the first army's team: its card, open slots up
        // to the player's level 10 and the fifth slot closed until 20.
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "", "k1", Army.EmptyPosition, "", "" }, new[] { "", "", "" }, 1);
        CardBookWindow.Show(k1, CardBookWindow.TeamMode);
        yield return StartCoroutine(Until(() => windows.FindWindow<CardBookWindow>() != null && windows.FindWindow<CardBookWindow>().IsOpen, 5f));
        CardBookWindow team = windows.FindWindow<CardBookWindow>();
        CardBookSlotItem[] placed = team == null ? null : team.lineupSlots;
        Check(placed != null && team.lineupPage.activeSelf && placed[1].card == k1 && placed[0].addButton.activeSelf && placed[2].addButton.activeSelf
            && placed[3].addButton.activeSelf && placed[4].lockedButton.activeSelf
            && placed[4].lockedButton.transform.Find("Level").GetComponent<UITextLabel>().text == "Lv.20",
            "the team book places the team: the card in slot 2, slots open to level 10, the fifth at 20");
        Check(placed != null && placed[0].transform.localPosition.x < placed[4].transform.localPosition.x, "its slots stand side by side in order");
        // A book of another mode has no lineup page.
        team.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<CardBookWindow>() == null || !windows.FindWindow<CardBookWindow>().IsOpen, 5f));
        CardBookWindow.Show(k1, 13);
        yield return StartCoroutine(Until(() => windows.FindWindow<CardBookWindow>() != null && windows.FindWindow<CardBookWindow>().IsOpen, 5f));
        Check(!windows.FindWindow<CardBookWindow>().lineupPage.activeSelf, "a book of a sample card shows no lineup");
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
