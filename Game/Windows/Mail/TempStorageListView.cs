// The storage tab's list: one row per temporary item, cloned from the hidden
// row under the list and given its item, which it shows with the time it
// has left and the buttons that take or discard it.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TempStorageListView : MonoBehaviour
{
    public GameObject rowTemplate;
    public UIChildLayout layout;
    [NonSerialized] public WindowBase ownerWindow;
    [NonSerialized] public readonly List<GameObject> rows = new List<GameObject>();

    public void SetItems(List<TimedItem> items)
    {
        foreach (GameObject row in rows) if (row != null) Destroy(row);
        rows.Clear();
        if (rowTemplate == null) return;
        for (int i = 0; i < items.Count; i++)
        {
            GameObject row = UIToolkitUtil.AddChild(layout != null ? layout.gameObject : gameObject, rowTemplate);
            row.name = GameUtil.FormatNumber(i + 1);
            row.SetActive(true);
            TempItemRow shown = row.GetComponent<TempItemRow>();
            if (shown != null)
            {
                shown.SetOwnerWindow(ownerWindow);
                shown.Init(items[i]);
            }
            rows.Add(row);
        }
        if (layout != null) layout.RequestReposition(true);
    }
}
