// What a strengthening step gave back: a moment after the step's result
// has played, the prizes the strengthening kept for display (the refunds of
// the consumed materials) open in the award overview with a line saying
// where they came from, once; the list is forgotten either way, and an
// empty one opens nothing. The result panels that play a step carry it.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class RefundAwardItem : MonoBehaviour
{
    public const string TipKey = "skill_level_up_awards_tip";

    // How many times the item was asked to show the refunds.
    [NonSerialized] public int routines;

    // Shows the refunds after the wait; an item whose object is not in the
    // scene shows them at once.
    public void ShowAfter(float seconds)
    {
        routines++;
        if (GetInstanceID() != 0 && gameObject.activeInHierarchy) StartCoroutine(ShowRoutine(seconds));
        else Show();
    }

    public IEnumerator ShowRoutine(float seconds)
    {
        if (seconds > 0f) yield return new WaitForSeconds(seconds);
        Show();
    }

    public static bool Show()
    {
        PrizeSample[] awards = TakeRefunds();
        if (awards == null || awards.Length == 0) return false;
        string tip = TextTableManager.GetInstance().GetText(TipKey);
        // The window under the result steps aside for the overview and
        // comes back when it closes: the player stays where he was. The
        // overview stands over the result that brought it.
        WindowManager manager = WindowManager.get_Instance();
        manager.OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            manager.StandInFrontOfThePopups(w);
            w.Init(awards, 0, 0);
            w.SetTip(tip);
        });
        return true;
    }

    // The feeding's refunds first, else the strengthening's; the list
    // taken is cleared.
    public static PrizeSample[] TakeRefunds()
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        List<PrizeSample> pending = m.feedRefunds ?? m.strengthenRefunds;
        if (m.feedRefunds != null) m.feedRefunds = null;
        else m.strengthenRefunds = null;
        return pending == null ? null : pending.ToArray();
    }
}
