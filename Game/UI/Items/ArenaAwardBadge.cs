// The red dot of an arena award button: it asks the server for the award
// list it watches (mode 3 the score awards, 2 the tallies, 1 the final
// place's award) and shows whether anything there can be claimed. A reply
// that comes when the arena's windows are no longer where the badge stands,
// or to a badge not shown, changes nothing.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ArenaAwardBadge : MonoBehaviour
{
    public const int FinalMode = 1;
    public const int TallyMode = 2;
    public const int ScoreMode = 3;

    public UIWidget dotA;
    public UIWidget dotB;
    public int mode = ScoreMode;
    // What the last reply showed, and how many replies were taken.
    [NonSerialized] public bool shown;
    [NonSerialized] public int repliesTaken;

    public void Request()
    {
        PortRegistry ports = PortRegistry.get_Instance();
        ArenaAwardBadge badge = this;
        switch (mode)
        {
            case ScoreMode:
                ports.GetPort<ArenaScoreAwardPort>().Access(delegate(List<ArenaAwardInfo> list) { if (badge != null) badge.OnAwardList(list); });
                break;
            case TallyMode:
                ports.GetPort<ArenaTallyAwardPort>().Access(delegate(List<ArenaAwardInfo> list) { if (badge != null) badge.OnAwardList(list); });
                break;
            case FinalMode:
                if (FinalPlaceIsKnown())
                    ports.GetPort<ArenaFinalAwardPort>().Access(delegate(List<ArenaAwardInfo> list, bool flag) { if (badge != null) badge.OnAwardState(list, flag); });
                break;
        }
    }

    public void RequestAgain()
    {
        if (mode == TallyMode || mode == FinalMode) Request();
    }

    // The final place's award is asked for only over the finals, once they
    // have ended and given the player a place.
    private static bool FinalPlaceIsKnown()
    {
        WindowManager windows = WindowManager.get_Instance();
        WindowBase top = windows == null ? null : windows.GetTopWindow();
        ArenaFinalsWindow finals = top == null ? null : top.previousWindow as ArenaFinalsWindow;
        return top is ArenaAwardWindow && finals != null && ArenaManager.GetInstance().state == ArenaFinalsWindow.EndPhase
            && finals.GetFinalPlace() > 0;
    }

    public void OnAwardList(List<ArenaAwardInfo> list)
    {
        if (!Applies()) return;
        OnAwardState(list, false);
    }

    public void OnAwardState(List<ArenaAwardInfo> list, bool flag)
    {
        if (!Applies()) return;
        repliesTaken++;
        if (mode == FinalMode) SetVisible(!flag);
        else SetVisible(AnyClaimable(list));
    }

    public static bool AnyClaimable(List<ArenaAwardInfo> list)
    {
        if (list == null) return false;
        foreach (ArenaAwardInfo a in list)
            if (a != null && !a.isReceived && ArenaAwardItem.IsClaimable(a)) return true;
        return false;
    }

    // Over the auditions, or in a window over the finals, and shown.
    public bool Applies()
    {
        if (this == null || GetInstanceID() == 0 || !gameObject.activeInHierarchy) return false;
        WindowManager windows = WindowManager.get_Instance();
        WindowBase top = windows == null ? null : windows.GetTopWindow();
        return top is ArenaAuditionsWindow || (top != null && top.previousWindow is ArenaFinalsWindow);
    }

    public void SetVisible(bool on)
    {
        shown = on;
        if (dotA != null) dotA.gameObject.SetActive(on);
        if (dotB != null) dotB.gameObject.SetActive(on);
    }
}
