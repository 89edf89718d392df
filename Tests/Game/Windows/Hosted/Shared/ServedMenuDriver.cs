// What the hosted runs against the serve mode's own rules share: the login
// with the player's whole login sequence (the new player's record), the main
// menu opened and begun, and taps on objects by their path.
using System;
using System.Collections;
using NuvraEngine;

public abstract class ServedMenuDriver : ActivityPageDriver
{
    protected const float Patience = 20f;

    protected static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    protected static bool Settled(WindowBase w) { return Shown(w) && !w.IsOpenPending() && Free(); }

    // A tap as a player's finger makes it: on a button that would drop it
    // now (another click still running, its window still opening, the
    // button not yet ready) the finger comes down once the button takes
    // taps, as a player taps again on what did not answer.
    protected void TapPath(Component root, string path)
    {
        Transform t = root == null ? null : root.transform.Find(path);
        if (t == null)
        {
            Debug.Log(Tag + " scenario: no object at " + path);
            return;
        }
        TapOnceItTakes(t, path);
    }

    // The same finger on an object found otherwise (a title bar's close).
    protected void TapOnceItTakes(Transform t, string name)
    {
        ButtonBase button = t.GetComponent<ButtonBase>();
        if (button == null || button.TakesTap()) t.gameObject.SendMessage(UICamera.ClickEvent);
        else StartCoroutine(TapOnceItTakes(button, name));
    }

    private IEnumerator TapOnceItTakes(ButtonBase button, string path)
    {
        Debug.Log(Tag + " scenario: " + path + " takes no tap yet; tapping once it does");
        foreach (object step in UntilInPlace(() => button == null || button.TakesTap(), Patience)) yield return step;
        if (button != null) button.gameObject.SendMessage(UICamera.ClickEvent);
    }

    protected static bool GatesDecided(Component root)
    {
        foreach (Component c in root.gameObject.GetComponentsInChildren(typeof(FeatureUnlockGate), false))
            if (!((FeatureUnlockGate)c).Decided) return false;
        return true;
    }

    // The cards the run's role holds once the login has loaded them: a new
    // player's record has eleven; a scenario that gives its role other
    // cards says how many.
    protected virtual int LoginCards { get { return 11; } }

    // Logs in, loads the player as the login does, and opens the main menu;
    // null when it did not come.
    protected IEnumerator LogInToTheMenu(Action<MainMenuWindow> found)
    {
        yield return StartCoroutine(LogIn());
        StorageManager storage = StorageManager.GetInstance();
        PlayerManager.GetInstance().Login();
        foreach (object step in UntilInPlace(() => storage.cards != null && storage.cards.items.Count >= LoginCards && PlayerManager.GetInstance().player.currency1 > 0, Patience))
            yield return step;
        // The chain goes on past the bags to the player's flags (the menu's
        // counter that opens its entries), the teams and the chapters; the
        // menu reads them as it begins, so it opens once the chain is done.
        GameController controller = GameController.instance;
        foreach (object step in UntilInPlace(() => controller == null || controller.inGame, Patience)) yield return step;
        // The draws' state, which the login's refresh asks for.
        bool draws = false;
        PortRegistry.get_Instance().GetPort<LuckyDrawListPort>().Access(delegate { draws = true; });
        foreach (object step in UntilInPlace(() => draws, Patience)) yield return step;
        NoticeManager.requested = true;
        Windows.OpenMainWindow();
        MainMenuWindow menu = null;
        // The menu's entries take taps once their unlock gates have decided.
        foreach (object step in UntilInPlace(() => (menu = Windows.mainMenuWindow) != null && menu.IsOpen && menu.runBegins > 0 && Free() && GatesDecided(menu), Patience))
            yield return step;
        Check(menu != null && Free(), "the main menu opened with the screen free");
        found(menu != null && Free() ? menu : null);
    }
}
