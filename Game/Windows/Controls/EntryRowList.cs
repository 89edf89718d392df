// A scrolling list of entry records, one row per entry, each row made from
// the list's row prefab and owned by the list's window.
using System;
using NuvraEngine;

public class EntryRowList : ScrollItemContainer
{
    [NonSerialized] public object[] entries = new object[0];
    public GameObject rowPrefab;

    public void SetEntries(object[] list)
    {
        entries = list ?? new object[0];
        Reload(entries.Length);
    }

    private object EntryAt(int i) { return i >= 0 && i < entries.Length ? entries[i] : null; }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= entries.Length) return;
        EntryRow row = item.GetComponent<EntryRow>();
        if (row != null) row.Fill(entries[dataIndex]);
    }

    public override void CreateItem(int i)
    {
        // A row made from a hidden template in the window shows.
        MakeItem(i, rowPrefab);
        if (items[i] == null) return;
        items[i].name = GameUtil.FormatNumber(i + 1);
        EntryRow row = items[i].GetComponent<EntryRow>();
        if (row != null) row.Setup(EntryAt(i), ownerWindow, 0);
    }
}
