// The missions of a mission award window; the window starts showing the
// list after the missions already done.
using System;
using NuvraEngine;

public class MissionAwardListView : TypedListView
{
    public const string OwnerClass = "MissionAwardWindow";
    [NonSerialized] public Mission[] missions = new Mission[0];

    public void SetMissions(int[] missionIds)
    {
        missions = MissionListViews.Create(missionIds);
        Reload(missions.Length);
    }

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        MissionAwardItem control = OwnedControl<MissionAwardItem>(item);
        if (control != null && i < missions.Length) control.Set(missions[i]);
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
