// The invitation window's reward rows, one from the template for each row
// the window loads.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class InviteRewardListView : MonoBehaviour
{
    public UIChildLayout grid;
    public GameObject itemTemplate;
    [NonSerialized] public readonly List<InviteAwardItem> items = new List<InviteAwardItem>();

    public void Load(List<InviteRewardTable.Row> rows, InviteCodeWindow owner)
    {
        foreach (InviteAwardItem old in items)
            if (old != null) NuvraEngine.Object.Destroy(old.gameObject);
        items.Clear();
        if (grid == null || itemTemplate == null || rows == null) return;
        for (int i = 0; i < rows.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(grid.gameObject, itemTemplate);
            made.name = GameUtil.FormatNumber(i + 1);
            made.transform.localScale = Vector3.one;
            made.SetActive(true);
            InviteAwardItem item = made.GetComponent<InviteAwardItem>();
            if (item == null) continue;
            if (item.claimButton != null) item.claimButton.SetOwnerWindow(owner);
            item.Init(rows[i], i);
            items.Add(item);
        }
        grid.RequestReposition(true);
    }
}
