// A mine fight report: one row per fight, both sides with name, level and
// head and how the fight ended; a row's replay plays the fight again. Any
// other button closes the report and shows the window it was asked from
// again.
using System;
using NuvraEngine;

public class MineFightLogWindow : WindowBase
{
    public GameObject itemPrefab;
    public UIChildLayout itemGrid;

    // The mine record a battle's return hands the window.
    public object shownRecord;
    // Every record filled in, in order.
    [NonSerialized] public MineFightRecord[] entries;
    // The list initialiser's callback: told of a record a row stands for.
    public Action<MineFightRecord> chosen;

    public void Init(MineFightRecord[] entries, Action<MineFightRecord> chosen)
    {
        this.chosen = chosen;
        Fill(entries);
    }

    // One row per record after the rows already there.
    public void Fill(MineFightRecord[] records)
    {
        if (records == null) return;
        MineFightRecord[] before = entries ?? new MineFightRecord[0];
        MineFightRecord[] all = new MineFightRecord[before.Length + records.Length];
        before.CopyTo(all, 0);
        records.CopyTo(all, before.Length);
        entries = all;
        if (itemPrefab == null || itemGrid == null) return;
        foreach (MineFightRecord record in records)
        {
            GameObject row = (GameObject)Instantiate(itemPrefab);
            row.SetActive(true);
            MineFightItem item = row.GetComponent<MineFightItem>();
            if (item != null) item.SetRecord(record, this);
            row.transform.parent = itemGrid.transform;
            row.transform.localScale = Vector3.one;
        }
        itemGrid.Reposition();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(GameObject button)
    {
        MineFightItem row = button != null && button.name == MineFightItem.ReplayName && button.transform.parent != null
            ? button.transform.parent.GetComponent<MineFightItem>()
            : null;
        if (row != null)
        {
            row.OnReplay();
            return;
        }
        CloseWindow();
        if (previousWindow != null && !previousWindow.isDestroyed) previousWindow.ShowWindow();
    }
}
