// Plays another player's team in the running game on its prefabs: the
// player reply's team fills the looked-at player, the player view's team
// button opens the card book on it with the team on the lineup page (the
// cards from the reply, not from storage), a card there opens that card's
// book, and closing the view forgets the player. A team that does not read
// is logged and the view opens without it; a reply without one has none.
// It logs one line per check and a summary.
using System;
using System.Collections;
using System.Text;
using NuvraEngine;

public class ViewedTeamScenarioDriver : ActivityPageDriver
{
    private readonly StringBuilder logged = new StringBuilder();

    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    private static T Open<T>() where T : WindowBase
    {
        T w = Windows.FindWindow<T>();
        return w != null && w.IsOpen ? w : null;
    }

    private IEnumerator View(string uid)
    {
        PortRegistry.get_Instance().GetPort<PlayerQueryPort>().Access(uid, null, null, 0);
        yield return StartCoroutine(Until(() => Open<PvpPlayerWindow>() != null && Open<PvpPlayerWindow>().player != null
            && Open<PvpPlayerWindow>().player.uid == uid && Free(), 5f));
        yield return null;
    }

    private IEnumerator CloseView()
    {
        PvpPlayerWindow view = Open<PvpPlayerWindow>();
        if (view != null) view.Close(false, 0, 0);
        yield return StartCoroutine(Until(() => Open<PvpPlayerWindow>() == null && Free(), 5f));
        yield return new WaitForSeconds(0.3f);
    }

    protected override IEnumerator Run()
    {
        // Keeps what the game logs, to see the lines a check looks for.
        Application.RegisterLogCallback(delegate(string line, string trace, LogType type) { logged.Append(line).Append('\n'); });
        yield return StartCoroutine(LogIn());
        WindowManager windows = Windows;
        PlayerManager.GetInstance().player.level = 10;

        yield return StartCoroutine(View("p2"));
        ChatManager chat = ChatManager.GetInstance();
        ViewedPlayer viewed = chat.viewedPlayer;
        Check(viewed != null && viewed.uid == "p2" && viewed.cards.Count == 2 && viewed.GetCard("c9") != null && viewed.GetCard("c9").GetLevel() > 0
            && string.Join(",", viewed.lineup.cardIds) == "c9,,c8,,", "the reply's team fills the looked-at player: "
            + (viewed == null ? "none" : string.Join(",", viewed.lineup.cardIds)));
        Check(StorageManager.GetInstance().GetCard("c9") == null, "the team's cards are not the player's own");

        PvpPlayerWindow view = Open<PvpPlayerWindow>();
        view.transform.Find("Content/Lower/team").GetComponent<ButtonBase>().OnClick();
        yield return StartCoroutine(Until(() => Open<CardBookWindow>() != null && Free(), 5f));
        CardBookWindow book = Open<CardBookWindow>();
        CardBookSlotItem[] slots = book == null ? null : book.lineupSlots;
        Check(book != null && book.cardUid == "c9" && book.mode == CardBookWindow.ViewedTeamMode && book.lineupPage.activeSelf,
            "the team button opens the card book on the team's first card in mode 12");
        if (slots == null) { Finish(); yield break; }
        Check(slots[0].card == viewed.GetCard("c9") && slots[2].card == viewed.GetCard("c8") && slots[0].lookState == CardBookSlotItem.CardState
            && slots[0].levelLabel.text == "Lv." + viewed.GetCard("c9").GetLevel() && slots[1].card == null,
            "the lineup page shows the looked-at team's cards in their places");
        slots[1].addButton.SendMessage(UICamera.ClickEvent);
        yield return new WaitForSeconds(0.5f);
        Check(windows.FindPopup<CardChooseWindow>() == null && Free(), "an empty place of another player's team takes no card of the player's");

        slots[2].cardButton.SendMessage(UICamera.ClickEvent);
        yield return StartCoroutine(Until(() => Open<CardBookWindow>() != null && Open<CardBookWindow>().cardUid == "c8", 5f));
        CardBookWindow card = Open<CardBookWindow>();
        Check(card != null && card.cardUid == "c8" && card.mode == CardBookWindow.ViewedCardMode, "a card of the team opens its own book in mode 17");
        if (card != null) card.CloseWindow();
        yield return StartCoroutine(Until(() => Open<CardBookWindow>() == null, 5f));
        yield return new WaitForSeconds(0.3f);
        yield return StartCoroutine(CloseView());
        Check(chat.viewedPlayer == null, "closing the player view forgets the looked-at player");

        yield return StartCoroutine(View("p3"));
        Check(Open<PvpPlayerWindow>() != null && chat.viewedPlayer == null && logged.ToString().Contains("player team unreadable"),
            "a team that does not read is logged and the view opens without it");
        yield return StartCoroutine(CloseView());
        yield return StartCoroutine(View("p4"));
        view = Open<PvpPlayerWindow>();
        Check(view != null && chat.viewedPlayer == null, "a reply without a team has none");
        if (view != null) view.transform.Find("Content/Lower/team").GetComponent<ButtonBase>().OnClick();
        yield return new WaitForSeconds(0.5f);
        Check(Open<CardBookWindow>() == null && Free(), "then the team button opens nothing and frees the screen");
        yield return StartCoroutine(CloseView());
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
