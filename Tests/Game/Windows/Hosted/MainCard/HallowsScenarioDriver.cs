// Strengthens the hallows in the running game on the window's own prefab,
// against the local game server's serve mode: the main menu's hallows entry
// opens the window, which asks for the hallows' state; a free
// strengthening gains a level, with its effect and the screen held until
// it has shown; a strengthening of ten takes the free uses left and the two
// materials held; with nothing left the no-material box opens and nothing
// is sent. The close leads back to the menu, whose grow entry lists the
// ways to grow stronger. It logs one line per check
// and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class HallowsScenarioDriver : ServedMenuDriver
{
    private static string BoxText()
    {
        MessageWindow box = Windows.FindPopup<MessageWindow>();
        return box == null || box.isDestroyed ? null : box.text;
    }

    private IEnumerator Strengthen(IntensifyHallowsWindow w, string button, int count)
    {
        TapPath(w, "Content/" + button);
        foreach (object step in UntilInPlace(() => w.strengthenings == count && Free(), Patience)) yield return step;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        StorageManager storage = StorageManager.GetInstance();
        BeastEvolveManager hallows = BeastEvolveManager.GetInstance();

        Transform entry = menu.transform.Find("Content/Panels/Group4/Hallows");
        ButtonBase entryButton = entry == null ? null : entry.GetComponent<ButtonBase>();
        Check(entryButton != null && !entryButton.disabled && PlayerManager.GetInstance().player.unlockCounter == 2,
            "the menu's counter opened the hallows entry: " + (entryButton == null ? "none" : entryButton.disabled + " " + entry.gameObject.activeInHierarchy)
            + " " + PlayerManager.GetInstance().player.unlockCounter);
        TapPath(menu, "Content/Panels/Group4/Hallows");
        IntensifyHallowsWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<IntensifyHallowsWindow>()) && w.freeLimit > 0, Patience)) yield return step;
        Check(Settled(w) && w.levelLabel.text == "Level 1" && w.descriptionLabel.text == "Free strengthenings left today: 2 of 2"
              && Held(w, 0, 2) && Held(w, 1, 0),
            "the hallows entry opens the window on level 1 with its two free uses (no VIP experience: VIP 0, no VIP part), and two of the first material: "
            + (w == null ? "" : w.levelLabel.text + " / " + w.descriptionLabel.text));
        if (!Settled(w)) { Finish(); yield break; }

        // A free use gives 100, level 2 of the hallows' curve: the band of
        // level 1 plays and the screen is held until it has shown.
        yield return StartCoroutine(Strengthen(w, IntensifyHallowsWindow.SingleButton, 1));
        Check(hallows.GetHallowsExp() == 100 && w.exp == 100 && w.lastBand == 0 && w.descriptionLabel.text == "Free strengthenings left today: 1 of 2",
            "a free strengthening gives 100 and a level, with the first band's effect: " + hallows.GetHallowsExp());
        // The bar's animation never switches itself off (it holds its target
        // until the next change): the level it raises is the event.
        foreach (object step in UntilInPlace(() => w.levelLabel.text == "Level 2" && Free(), Patience)) yield return step;
        Check(w.levelLabel.text == "Level 2" && Free(), "the bar raises the level shown to 2, the lock free: " + w.levelLabel.text);

        // Ten at most: the free use left and both materials, 100 each,
        // 400 in all: level 3.
        yield return StartCoroutine(Strengthen(w, IntensifyHallowsWindow.SecondButton, 2));
        foreach (object step in UntilInPlace(() => storage.GetProp(71041) == null && Held(w, 0, 0), Patience)) yield return step;
        Check(hallows.GetHallowsExp() == 400 && storage.GetProp(71041) == null && Held(w, 0, 0) && hallows.GetFreeLeft() == 0,
            "the strengthening of ten took the free use and both materials: " + hallows.GetHallowsExp());
        foreach (object step in UntilInPlace(() => w.levelLabel.text == "Level 3" && Free(), Patience)) yield return step;
        Check(w.levelLabel.text == "Level 3" && Free(), "and reached level 3, the lock free: " + w.levelLabel.text);

        // Nothing left: the no-material box, and no request.
        TapPath(w, "Content/" + IntensifyHallowsWindow.SingleButton);
        string none = TextTableManager.GetInstance().GetText(IntensifyHallowsWindow.NoMaterialTextKey);
        foreach (object step in UntilInPlace(() => BoxText() != null && Free(), Patience)) yield return step;
        Check(BoxText() == none && w.strengthenings == 2, "with nothing left the no-material box opens and nothing is sent: " + BoxText());
        MessageWindow box = Windows.FindPopup<MessageWindow>();
        if (box != null) box.ButtonClicked(MessageWindow.DismissName);
        foreach (object step in UntilInPlace(() => BoxText() == null && Free(), Patience)) yield return step;

        TapPath(w, "Content/Close");
        foreach (object step in UntilInPlace(() => w.isDestroyed && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        Check(w.isDestroyed && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the close leads back to the menu, the lock free");

        // The menu's grow entry lists the ways open now, under the next
        // level milestone, and its close leads back to the menu.
        // The hallows' close showed the live menu again.
        menu = Windows.mainMenuWindow;
        TapPath(menu, "Content/Panels/Group4/Increase");
        IncreaseWayWindow ways = null;
        foreach (object step in UntilInPlace(() => Settled(ways = Windows.FindWindow<IncreaseWayWindow>()), Patience)) yield return step;
        int active = 0;
        if (ways != null) foreach (ButtonBase row in ways.wayRows) if (row != null && row.gameObject.activeSelf) active++;
        Check(Settled(ways) && ways.milestoneRow.gameObject.activeSelf && active == ways.shownCases.Count,
            "the grow entry opens the ways with the milestone row and a row for each open way: " + (ways == null ? "" : active + " rows"));
        foreach (object step in UntilInPlace(() => ways != null && ways.GetState() == (int)WindowState.Open, Patience)) yield return step;
        if (ways != null) TapPath(ways, "Content/close");
        // A destroyed window compares equal to null.
        foreach (object step in UntilInPlace(() => Windows.FindWindow<IncreaseWayWindow>() == null && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience))
            yield return step;
        Check(Windows.FindWindow<IncreaseWayWindow>() == null && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the ways' close leads back to the menu");
        Finish();
    }

    // A material's label: its name where the prop table names it, then the
    // count held ("Grey Stone x2"; none held "x0").
    private static bool Held(IntensifyHallowsWindow w, int i, int count)
    {
        string text = w.propCountLabels[i].text ?? "";
        string name = PropSampleManager.GetInstance().IsRowMissing(IntensifyHallowsWindow.MaterialSids[i]) ? "" : PropSampleManager.GetInstance().GetSample(IntensifyHallowsWindow.MaterialSids[i]).name;
        if (name.Length == 0) return text == "x" + count;
        return text.StartsWith(name.Substring(0, Math.Min(3, name.Length))) && text.EndsWith(" x" + count);
    }
}
