// The storage tab's list: one row per temporary item, cloned from the hidden
// row under the list, its label naming the item, its count and the time it
// has left.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TempStorageListView : MonoBehaviour
{
    public GameObject rowTemplate;
    public UIChildLayout layout;
    [NonSerialized] public readonly List<GameObject> rows = new List<GameObject>();

    public static string RowText(TimedItem item, int now)
    {
        return item.kind + " " + item.sid + " x" + item.count + "  " + DurationText.Format(Math.Max(0, item.expireTime - now));
    }

    public void SetItems(List<TimedItem> items)
    {
        foreach (GameObject row in rows) if (row != null) Destroy(row);
        rows.Clear();
        if (rowTemplate == null) return;
        int now = GameUtil.GetServerTimeSeconds();
        for (int i = 0; i < items.Count; i++)
        {
            GameObject row = UIToolkitUtil.AddChild(layout != null ? layout.gameObject : gameObject, rowTemplate);
            row.name = GameUtil.FormatNumber(i + 1);
            row.SetActive(true);
            UITextLabel label = row.GetComponentInChildren<UITextLabel>();
            if (label != null) label.text = RowText(items[i], now);
            rows.Add(row);
        }
        if (layout != null) layout.RequestReposition(true);
    }
}
