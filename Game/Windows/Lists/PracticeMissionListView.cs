// The missions of the practice chapter the player can reach.
using System;
using NuvraEngine;

public class PracticeMissionListView : MissionListView
{
    public const string OwnerClass = "PracticeMissionWindow";

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    protected override void Bind(GameObject item, int i)
    {
        MissionItem control = OwnedControl<MissionItem>(item);
        if (control != null && MissionAt(i) != null) control.Set(MissionAt(i));
    }
}
