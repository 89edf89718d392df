// The missions of a mission window: the practice chapter's missions the
// player can reach, a row each made of the window's row.
using System;
using NuvraEngine;

public class MissionItemListView : MissionListView
{
    public const string OwnerClass = "PracticeMissionWindow";

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    protected override void Bind(GameObject item, int i)
    {
        MissionItem control = OwnedControl<MissionItem>(item);
        if (control != null && MissionAt(i) != null) control.Set(MissionAt(i));
    }
}
