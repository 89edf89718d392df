// The missions of a mission window.
using System;
using NuvraEngine;

public class MissionItemListView : MissionListView
{
    public const string OwnerClass = "MissionWindow";

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    protected override void Bind(GameObject item, int i)
    {
        MissionItem control = OwnedControl<MissionItem>(item);
        if (control != null && MissionAt(i) != null) control.Set(MissionAt(i));
    }
}
