// The missions of a mission window.
using System;
using NuvraEngine;

public class MissionItemListView : TypedListView
{
    public const string OwnerClass = "MissionWindow";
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
        MissionItem control = OwnedControl<MissionItem>(item);
        if (control != null && i < missions.Length) control.Set(missions[i]);
    }
}
