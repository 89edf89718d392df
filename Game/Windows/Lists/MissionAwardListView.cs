// The missions of a chapter's challenges, a mission stage row each, made of
// the window's row: the row shows the mission's cost, or its number and
// first award in its award item, and its tap starts the mission. The window
// starts showing the list after the missions already done.
using System;
using NuvraEngine;

public class MissionAwardListView : MissionListView
{
    public const string OwnerClass = "ChapterChallengeWindow";

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    protected override void Bind(GameObject item, int i)
    {
        Mission m = MissionAt(i);
        if (item == null || m == null) return;
        MissionStageButton row = OwnedControl<MissionStageButton>(item);
        if (row != null)
        {
            ChapterChallengeWindow owner = ownerWindow as ChapterChallengeWindow;
            row.Refresh(m, owner == null ? null : owner.Record());
            return;
        }
        MissionAwardItem award = item.GetComponent<MissionAwardItem>();
        if (award == null) return;
        award.SetOwnerWindow(ownerWindow as WindowBase);
        award.Set(m);
    }

    // The missions from the start of the list that are done, up to the
    // first that is not. A mission still locked behind one not done counts
    // with them: it never stands before the open one in a list of reachable
    // missions, so the count ends at the first mission the player can play.
    public int CountLeadingDone() { return CountLeadingDone(Array.ConvertAll(missions, m => m == null ? "" : m.GetStateText())); }

    public static int CountLeadingDone(string[] states)
    {
        int n = 0;
        while (n < states.Length && (states[n] == Mission.CompletedText || states[n] == Mission.LockedText)) n++;
        return n;
    }
}
