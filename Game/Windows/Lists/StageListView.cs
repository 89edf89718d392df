// A list of stages by their ids, one stage row each, made from the list's
// own row prefab. An empty list still shows one row, an empty one (stage 0).
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StageListView : TypedListView
{
    public GameObject prefab;
    [NonSerialized] public List<int> stages;

    public int StageCount { get { return stages == null ? 0 : stages.Count; } }

    // The rows a list of count stages shows: one at least.
    public static int RowsFor(int count) { return Math.Max(1, count); }

    public void SetStages(List<int> list)
    {
        stages = list;
        Reload(RowsFor(StageCount));
    }

    public override void CreateItem(int i)
    {
        GameObject item = ItemAt(i, prefab);
        StageItemButton row = OwnedControl<StageItemButton>(item);
        if (row != null) row.Init(i < StageCount ? stages[i] : 0);
    }

    public override void FillItem(GameObject item, int i)
    {
        StageItemButton row = ControlOf<StageItemButton>(item);
        if (row != null && stages != null && i < StageCount && stages[i] != 0) row.Init(stages[i]);
    }
}
