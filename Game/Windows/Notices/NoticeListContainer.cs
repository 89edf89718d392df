// A plain scrolling list of notice entries, each shown by the entry button
// of its row: the list's mechanics only. Its rows are in place before the
// entries come; a row past them is left as it is.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class NoticeListContainer : ScrollItemContainer
{
    [NonSerialized] public List<Notice> entries = new List<Notice>();

    public void SetEntries(List<Notice> list)
    {
        entries = list ?? new List<Notice>();
        Reload(entries.Count);
    }

    public void SetEntries(Notice[] list) { SetEntries(list == null ? null : new List<Notice>(list)); }

    public override void CreateItem(int i)
    {
        GameObject item = items != null && i >= 0 && i < items.Count ? items[i] : null;
        if (item == null) return;
        item.name = GameUtil.FormatNumber(i + 1);
        NoticeEntryButton button = item.GetComponent<NoticeEntryButton>();
        if (button == null) return;
        button.SetOwnerWindow(ownerWindow as WindowBase);
        button.Bind(EntryAt(i));
    }

    public override void FillItem(GameObject item, int i)
    {
        NoticeEntryButton button = item == null ? null : item.GetComponent<NoticeEntryButton>();
        if (button != null) button.Bind(EntryAt(i));
    }

    private Notice EntryAt(int i) { return i >= 0 && i < entries.Count ? entries[i] : null; }
}
