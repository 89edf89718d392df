// The scrolling list of time-activity entries, a row each, drawn by the
// rows' TimeActivityItem in the list's display mode.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TimeActivityList : ScrollItemContainer
{
    // The ladder shows entries up to this requirement, or up to the larger
    // one once the counter has passed it.
    public const int LadderCap = 30;
    public const int LadderLargeCap = 60;

    public GameObject itemPrefab;
    [NonSerialized] public List<TimeActivityRecord> entries = new List<TimeActivityRecord>();
    [NonSerialized] public int mode;

    // The ladder's entries in table order up to the first one past the cap
    // (the walk stops there even when later ones ask for less).
    public static List<TimeActivityRecord> LadderEntries(TimeActivityRecord[] all, int counter)
    {
        List<TimeActivityRecord> shown = new List<TimeActivityRecord>();
        int cap = counter > LadderCap ? LadderLargeCap : LadderCap;
        foreach (TimeActivityRecord e in all)
        {
            if (e == null || e.numberC > cap) break;
            shown.Add(e);
        }
        return shown;
    }

    public void SetEntries(TimeActivityRecord[] list, int displayMode)
    {
        mode = displayMode;
        entries = new List<TimeActivityRecord>();
        if (displayMode == TimeActivityItem.LadderMode && list != null)
        {
            entries = LadderEntries(list, TimeActivityManager.GetInstance().GetCounter());
            Reload(entries.Count);
        }
        else if (displayMode == TimeActivityItem.HolidayMode && list != null)
        {
            entries.AddRange(list);
            Reload(entries.Count);
        }
    }

    // The rows are filled when the list is placed.
    public override void CreateItem(int i) { MakeItem(i, itemPrefab); }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= entries.Count) return;
        TimeActivityItem row = item.GetComponent<TimeActivityItem>();
        if (row != null) row.Fill(entries[dataIndex], ownerWindow as WindowBase, mode);
    }
}
