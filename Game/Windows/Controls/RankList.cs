// The ranking list of one kind: a paged row list whose rows are the
// ranking's records, the first page of up to 20 rows, then up to 10 more
// per request.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class RankList : PagedRowList
{
    public const int FirstPage = FirstPageRows;
    public const int MorePage = NextPageRows;
    public const int LadderKind = 4;

    public GameObject rowPrefab;
    public GameObject wideRowPrefab;
    // Words kept under the list that say nobody is ranked yet, for an
    // owner without a hint of its own.
    public GameObject emptyMarker;
    public int kind;
    [NonSerialized] public UIChildLayout layout;

    // The end (exclusive) of the rows a page made from start adds.
    public static int PageEnd(int start, int count, int page) { return Math.Max(start, Math.Min(start + page, count)); }

    // The ranking's records are the list's rows.
    public IList records { get { return rows; } set { rows = value; } }
    public bool loadingMore { get { return loading; } set { loading = value; } }

    public void Init(int rankKind, IList list, object owner)
    {
        kind = rankKind;
        records = list;
        ownerWindow = owner;
        Transform t = transform;
        // Row templates kept under the list stay.
        for (int i = t.childCount - 1; i >= 0; i--)
        {
            GameObject child = t.GetChild(i).gameObject;
            if (child != rowPrefab && child != wideRowPrefab && child != emptyMarker) Destroy(child);
        }
        if (items != null) items.Clear();
        bool empty = list == null || list.Count == 0;
        IEmptyRankingHint hint = owner as IEmptyRankingHint;
        if (emptyMarker != null) emptyMarker.SetActive(empty && hint == null);
        if (!empty) Reload(list.Count);
        else if (hint != null) hint.ShowEmptyRanking();
        else ResetView();
        MaskWindow.Unlock();
    }

    private object RecordAt(int i) { return records != null && i >= 0 && i < records.Count ? records[i] : null; }

    public override void FillItem(GameObject item, int dataIndex)
    {
        object r = RecordAt(dataIndex);
        if (item == null || r == null) return;
        RankRowView row = item.GetComponent<RankRowView>();
        if (row != null) row.SetData(r, kind, dataIndex);
    }

    public override void CreateItem(int i)
    {
        if (items == null) items = new List<GameObject>();
        while (items.Count <= i) items.Add(null);
        if (items[i] == null)
        {
            GameObject prefab = kind == LadderKind ? wideRowPrefab : rowPrefab;
            if (prefab == null) return;
            items[i] = UIToolkitUtil.AddChild(gameObject, prefab);
            items[i].SetActive(true);
        }
        GameObject item = items[i];
        item.transform.parent = transform;
        item.transform.localPosition = new Vector3(-800f, 0f, 0f);
        item.transform.localScale = Vector3.one;
        item.name = GameUtil.FormatNumber(i + 1);
        RankRowView row = item.GetComponent<RankRowView>();
        if (row != null)
        {
            row.owner = ownerWindow as WindowBase;
            row.SetData(RecordAt(i), kind, i);
        }
        if (!item.activeSelf) item.SetActive(true);
    }

    private UIChildLayout Layout { get { return layout != null ? layout : (layout = GetComponent<UIChildLayout>()); } }

    public void ResetView()
    {
        UIPanel panel = GetComponent<UIPanel>();
        if (panel != null) panel.clipOffset = Vector2.zero;
        transform.localPosition = Vector3.zero;
        if (Layout != null) Layout.RequestReposition(true);
        MaskWindow.Unlock();
    }

    // The row templates and the empty words the list keeps under it are
    // no rows.
    protected override int MadeRows
    {
        get
        {
            int n = transform.childCount;
            if (rowPrefab != null && rowPrefab.transform.parent == transform) n--;
            if (wideRowPrefab != null && wideRowPrefab != rowPrefab && wideRowPrefab.transform.parent == transform) n--;
            if (emptyMarker != null && emptyMarker.transform.parent == transform) n--;
            return n;
        }
    }

    public IEnumerator LoadMore() { return NextPageRoutine(); }

    public IEnumerator LoadFirstPage() { return FirstPageRoutine(); }
}

// A window that shows its own hint when its ranking is empty.
public interface IEmptyRankingHint
{
    void ShowEmptyRanking();
}
