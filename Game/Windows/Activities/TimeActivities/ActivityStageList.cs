// The scrolling list of the login award ladder's stages, a row each,
// opened at the stage the panel focuses on.
using System.Collections.Generic;
using NuvraEngine;

public class ActivityStageList : ScrollItemContainer
{
    public GameObject itemPrefab;
    [System.NonSerialized] public List<TimeActivityRecord> stages = new List<TimeActivityRecord>();

    public void SetStages(TimeActivityRecord[] entries, int focus)
    {
        stages = new List<TimeActivityRecord>();
        if (entries != null) stages.AddRange(entries);
        ReloadFrom(stages.Count, focus);
    }

    public override void CreateItem(int i) { MakeItem(i, itemPrefab); }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= stages.Count) return;
        ActivityStageItem row = item.GetComponent<ActivityStageItem>();
        if (row != null) row.SetData(stages[dataIndex], ownerWindow as WindowBase, false);
    }
}
