// The missions of a mission award window; the window starts showing the
// list after the missions already done.
using System;
using NuvraEngine;

public class MissionAwardListView : MissionListView
{
    public const string OwnerClass = "MissionAwardWindow";

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    protected override void Bind(GameObject item, int i)
    {
        MissionAwardItem control = OwnedControl<MissionAwardItem>(item);
        if (control != null && MissionAt(i) != null) control.Set(MissionAt(i));
    }

    // The missions from the start of the list that are done (completed or
    // closed), up to the first that is not.
    public int CountLeadingDone() { return CountLeadingDone(Array.ConvertAll(missions, m => m == null ? "" : m.GetStateText())); }

    public static int CountLeadingDone(string[] states)
    {
        int n = 0;
        while (n < states.Length && (states[n] == Mission.CompletedText || states[n] == Mission.NotOpenText)) n++;
        return n;
    }
}
