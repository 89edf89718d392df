// Plays the arena's fought match in the running game on its prefab, as the
// bracket's place opens it from the replay reply: the side the reply flags
// to stand first is drawn on the left with its fights won first in the
// score, and each fight's mark stands on its winner's side. It logs one
// line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class ArenaReplaySidesScenarioDriver : ActivityPageDriver
{
    private static ArenaReplayWindow Open()
    {
        ArenaReplayWindow w = WindowManager.get_Instance().FindWindow<ArenaReplayWindow>();
        return w != null && w.IsOpen ? w : null;
    }

    // The replay asked of the server, then the window opened on it.
    private IEnumerator Show(Action<ArenaReplayWindow> shown)
    {
        ArenaReplayInfo info = null;
        PortRegistry.get_Instance().GetPort<ArenaReplayInfoPort>().Access(2, 0, delegate(ArenaReplayInfo r) { info = r; });
        yield return StartCoroutine(Until(() => info != null, 8f));
        if (info == null) { shown(null); yield break; }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<ArenaReplayWindow>(delegate(ArenaReplayWindow w) { w.Init(info, null, null); });
        yield return StartCoroutine(Until(() => Open() != null && Open().shownBefore && Free(), 8f));
        shown(Open());
    }

    private static bool Marked(ArenaReplayWindow w, int slot, bool left)
    {
        ReplayRoundSlot s = w.roundSlots[slot];
        return s.leftWonMark.activeSelf == left && s.rightWonMark.activeSelf == !left;
    }

    private static string Reads(ArenaReplayWindow w)
    {
        return w.leftNameLabel.text + " | " + w.scoreLabel.text + " | " + w.rightNameLabel.text;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        ArenaReplayWindow w = null;

        // Won by its first side: Ann stands on the left, her two fights first.
        yield return StartCoroutine(Show(x => w = x));
        Check(w != null && w.leftNameLabel.text == "Ann" && w.rightNameLabel.text == "Bea" && w.scoreLabel.text == "2 : 1",
            "the first side flagged stands on the left: " + (w == null ? "no window" : Reads(w)));
        Check(w != null && Marked(w, 0, true) && Marked(w, 1, false) && Marked(w, 2, true),
            "each fight's mark stands on its winner's side");
        if (w != null) w.CloseWindow();
        yield return StartCoroutine(Until(() => Open() == null && Free(), 5f));

        // Won by its second side, the first side's flag clear: Bea stands on
        // the left and her score comes first.
        yield return StartCoroutine(Show(x => w = x));
        Check(w != null && w.leftNameLabel.text == "Bea" && w.rightNameLabel.text == "Ann" && w.scoreLabel.text == "2 : 1",
            "without the first side's flag the second stands on the left, its score first: " + (w == null ? "no window" : Reads(w)));
        Check(w != null && Marked(w, 0, true) && Marked(w, 1, false) && Marked(w, 2, true)
            && w.roundSlots[0].leftWonMark.GetComponent<UITextLabel>().text == "Bea won",
            "each fight's mark stands on its winner's side, Bea's on the left: " + (w == null ? "" : w.roundSlots[0].leftWonMark.GetComponent<UITextLabel>().text));
        if (w != null) w.CloseWindow();
        yield return StartCoroutine(Until(() => Open() == null && Free(), 5f));
        Finish();
    }
}
