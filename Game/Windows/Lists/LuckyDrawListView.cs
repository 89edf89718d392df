// The draws of the lucky draw list, one row each from the row prefab: while
// the tutorial runs only its own draw, otherwise the open draws in their
// sort order. Draws past the list's places are logged and left out.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyDrawListView : MonoBehaviour
{
    public const int GuideDrawSid = 81003;
    public const float RowHeight = 110f;
    public const int MaxRows = 8;

    public GameObject itemPrefab;
    public GameObject rowRoot;
    [NonSerialized] public List<LuckyDrawListItem> rows = new List<LuckyDrawListItem>();
    [NonSerialized] public WindowBase owner;

    // The draws a list shows.
    public static List<LuckyDraw> ListedDraws()
    {
        LuckyDrawManager manager = LuckyDrawManager.GetInstance();
        List<LuckyDraw> list = new List<LuckyDraw>();
        if (!GuideManager.GetInstance().IsGuideOver())
        {
            LuckyDraw guided = manager.GetDrawBySid(GuideDrawSid);
            if (guided != null) list.Add(guided);
            return list;
        }
        list = manager.GetListedDraws();
        // A stable sort by the sort value, ascending.
        List<LuckyDraw> sorted = new List<LuckyDraw>();
        foreach (LuckyDraw d in list)
        {
            int i = sorted.FindIndex(s => s.GetSample().value10 > d.GetSample().value10);
            if (i < 0) sorted.Add(d);
            else sorted.Insert(i, d);
        }
        return sorted;
    }

    public void Refresh()
    {
        if (!GuideManager.GetInstance().IsGuideOver()) GuideManager.GetInstance().ShowGuide();
        List<LuckyDraw> draws = ListedDraws();
        foreach (LuckyDrawListItem r in rows) if (r != null) Destroy(r.gameObject);
        rows.Clear();
        if (itemPrefab == null || rowRoot == null) return;
        for (int i = 0; i < draws.Count; i++)
        {
            if (i >= MaxRows)
            {
                EngineLog.LogWarning("lucky draw list: " + (draws.Count - MaxRows) + " draws past its " + MaxRows + " rows");
                break;
            }
            GameObject made = UIToolkitUtil.AddChild(rowRoot, itemPrefab);
            made.name = "Draw" + (i + 1);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0, -i * RowHeight, 0);
            LuckyDrawListItem item = made.GetComponent<LuckyDrawListItem>();
            if (item == null) continue;
            item.SetOwnerWindow(owner);
            item.SetDraw(draws[i]);
            rows.Add(item);
        }
    }
}
