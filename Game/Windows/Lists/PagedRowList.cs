// A list that makes its rows a frame at a time: the first page (at most 20
// rows) when it is shown, ten more each time the next page is asked for.
// Each page ends with the list laid out again and the screen freed; while a
// page is being made the list is loading. The rankings' list is one: its
// rows are its ranking's records.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class PagedRowList : ScrollItemContainer
{
    public const int FirstPageRows = 20;
    public const int NextPageRows = 10;

    [NonSerialized] public IList rows;
    [NonSerialized] public bool loading;
    // A page being made owes the screen its freeing; a list that goes
    // before its page ends frees it then.
    [NonSerialized] public bool owesUnlock;

    public int RowCount { get { return rows == null ? 0 : rows.Count; } }

    // The row indexes a page makes: the first page from 0, the next from
    // the rows already made; none past the list's rows.
    public static int FirstPageEnd(int count) { return Math.Min(FirstPageRows, count); }
    public static int NextPageEnd(int start, int count) { return Math.Min(start + NextPageRows, count); }

    public void ShowFirstPage(IList list)
    {
        rows = list;
        StartCoroutine(FirstPageRoutine());
    }

    public void ShowNextPage()
    {
        if (loading) return;
        loading = true;
        StartCoroutine(NextPageRoutine());
    }

    public IEnumerator FirstPageRoutine()
    {
        owesUnlock = true;
        int end = FirstPageEnd(RowCount);
        for (int i = 0; i < end; i++)
        {
            yield return 0;
            CreateItem(i);
        }
        UIPanel panel = GetComponent<UIPanel>();
        if (panel != null) panel.clipOffset = Vector2.zero;
        transform.localPosition = Vector3.zero;
        Reposition();
        FreeScreen();
    }

    public IEnumerator NextPageRoutine()
    {
        owesUnlock = true;
        int start = MadeRows;
        int end = NextPageEnd(start, RowCount);
        for (int i = start; i < end; i++)
        {
            yield return 0;
            CreateItem(i);
        }
        Reposition();
        loading = false;
        FreeScreen();
    }

    // The rows made so far: the list's children, less what else the list
    // keeps under it.
    protected virtual int MadeRows { get { return transform.childCount; } }

    private void FreeScreen()
    {
        owesUnlock = false;
        MaskWindow.Unlock();
    }

    // A hidden list's page stops with it.
    void OnDisable()
    {
        loading = false;
        if (owesUnlock) FreeScreen();
    }

    void OnDestroy()
    {
        if (owesUnlock) FreeScreen();
    }

    private void Reposition()
    {
        UIChildLayout layout = GetComponent<UIChildLayout>();
        if (layout != null) layout.RequestReposition(true);
    }
}
