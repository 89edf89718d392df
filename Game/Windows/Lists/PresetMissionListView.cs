// A mission list whose rows are already in its prefab: it names and fills
// the rows that exist and never makes one.
using System;
using NuvraEngine;

public class PresetMissionListView : TypedListView
{
    [NonSerialized] public Mission[] missions = new Mission[0];

    public void SetMissions(int[] missionIds)
    {
        missions = MissionListViews.Create(missionIds);
        Reload(missions.Length);
    }

    public override void CreateItem(int i) { Bind(ExistingItem(i), i); }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        MissionRowItem control = OwnedControl<MissionRowItem>(item);
        if (control != null && i < missions.Length) control.Set(missions[i]);
    }
}
