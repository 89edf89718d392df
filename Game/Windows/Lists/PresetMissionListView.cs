// A mission list whose rows are already in its prefab: it names and fills
// the rows that exist and never makes one.
using System;
using NuvraEngine;

public class PresetMissionListView : MissionListView
{
    public override void CreateItem(int i) { Bind(ExistingItem(i), i); }

    protected override void Bind(GameObject item, int i)
    {
        MissionRowItem control = OwnedControl<MissionRowItem>(item);
        if (control != null && MissionAt(i) != null) control.Set(MissionAt(i));
    }
}
