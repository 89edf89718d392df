// The lucky draw refused for money in the running game on the windows' own
// prefabs, against the local game server's serve mode: a player with 50
// money opens the card draw (a hundred a draw, nine hundred for ten); the
// single and the multi draw each show the money's shortage and send
// nothing, the storage and the money stay, and the lock is free after
// each. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class DrawShortageScenarioDriver : ServedMenuDriver
{
    private const int CardDraw = 2;
    private const string Shortage = "Money: not enough for this draw.";

    private IEnumerator Refused(LuckyDrawDetailWindow detail, string button, string what)
    {
        int cards = StorageManager.GetInstance().cards.items.Count;
        TapPath(detail, "Content/" + button);
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending() && Free(), Patience))
            yield return step;
        Check(box != null && box.messageLabel.text == Shortage && Windows.FindPopup<LuckyDrawShowWindow>() == null,
            what + " with 50 money shows the money's shortage: " + (box == null ? "no box" : box.messageLabel.text));
        if (box != null) Tap(box.singleButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;
        Check(StorageManager.GetInstance().cards.items.Count == cards && PlayerManager.GetInstance().player.currency1 == 50 && Free(),
            what + " took nothing and the lock is free");
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        TapPath(menu, "Content/Panels/Default/LuckyDraw");
        LuckyDrawListWindow list = null;
        foreach (object step in UntilInPlace(() => Settled(list = Windows.FindWindow<LuckyDrawListWindow>()), Patience)) yield return step;
        LuckyDrawEntryButton row = null;
        if (list != null) foreach (LuckyDrawEntryButton r in list.listView.rows) if (r != null && r.draw != null && r.draw.sid == CardDraw) row = r;
        Check(row != null, "the draw list holds the card draw");
        if (row == null) { Finish(); yield break; }
        row.gameObject.SendMessage(UICamera.ClickEvent);
        LuckyDrawDetailWindow detail = null;
        foreach (object step in UntilInPlace(() => Settled(detail = Windows.FindWindow<LuckyDrawDetailWindow>()) && detail.draw != null, Patience)) yield return step;
        Check(Settled(detail) && detail.balanceLabel.text == "50" && detail.fullMultiDraw && !detail.reducedMulti,
            "the card draw's window shows the 50 money and the full multi draw (no single draw is paid)");
        if (!Settled(detail)) { Finish(); yield break; }

        yield return StartCoroutine(Refused(detail, "single", "the single draw"));
        yield return StartCoroutine(Refused(detail, "multi", "the multi draw"));
        Finish();
    }
}
