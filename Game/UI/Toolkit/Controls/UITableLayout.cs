// Lays the children of its object out in rows of a fixed number of columns,
// each column as wide as its widest cell and each row as tall as its
// tallest, with padding around every cell. It runs only on request.
using System.Collections.Generic;
using NuvraEngine;

public class UITableLayout : UIControlBase
{
    public enum TableGrowth
    {
        GrowDown = 0,
        GrowUp = 1,
    }

    public UIVoidCallback onRepositioned;
    [System.NonSerialized] protected UIPanel panel;
    [System.NonSerialized] protected List<Transform> childCache = new List<Transform>();
    public int columnCount;
    public TableGrowth rowDirection = TableGrowth.GrowDown;
    public UIChildLayout.ChildSortMode sortMode = UIChildLayout.ChildSortMode.None;
    public bool hideInactive = true;
    public bool confineToPanel;
    public Vector2 cellPadding = Vector2.zero;
    [System.NonSerialized] protected bool initDone;
    [System.NonSerialized] protected bool repositionRequested;
    public bool legacySorted;

    public void RequestReposition(bool value)
    {
        if (!value) return;
        repositionRequested = true;
        enabled = true;
    }

    public List<Transform> GetChildList()
    {
        Transform myTrans = transform;
        if (childCache.Count == 0)
        {
            for (int i = 0; i < myTrans.childCount; ++i)
            {
                Transform child = myTrans.GetChild(i);
                if (child != null && (!hideInactive || UIToolkitUtil.IsActiveObject(child.gameObject))) childCache.Add(child);
            }
        }
        if (sortMode != UIChildLayout.ChildSortMode.None || legacySorted)
        {
            if (sortMode == UIChildLayout.ChildSortMode.ByName) childCache.Sort(UIChildLayout.CompareByName);
            else if (sortMode == UIChildLayout.ChildSortMode.ByHorizontalPosition) childCache.Sort(UIChildLayout.CompareByHorizontalPosition);
            else if (sortMode == UIChildLayout.ChildSortMode.ByVerticalPosition) childCache.Sort(UIChildLayout.CompareByVerticalPosition);
            else SortCustom(childCache);
        }
        return childCache;
    }

    protected virtual void SortCustom(List<Transform> list) { list.Sort(UIChildLayout.CompareByName); }

    protected virtual void Init()
    {
        initDone = true;
        panel = UIToolkitUtil.FindUpwards<UIPanel>(gameObject);
    }

    protected virtual void Start()
    {
        Init();
        Reposition();
        enabled = false;
    }

    protected virtual void Update()
    {
        if (repositionRequested) Reposition();
        enabled = false;
    }

    public virtual void Reposition()
    {
        if (Application.isPlaying && !initDone && UIToolkitUtil.IsActiveBehaviour(this))
        {
            repositionRequested = true;
            return;
        }
        if (!initDone) Init();
        repositionRequested = false;
        childCache.Clear();
        List<Transform> list = GetChildList();
        if (list.Count > 0) LayoutCells(list);
        if (confineToPanel && panel != null)
        {
            panel.ConstrainTarget(transform, true);
            UIDragScroller sv = panel.GetComponent<UIDragScroller>();
            if (sv != null) sv.RefreshBars(true);
        }
        if (onRepositioned != null) onRepositioned();
    }

    private static void Encapsulate(ref Bounds into, ref bool set, Bounds b)
    {
        if (!set)
        {
            into = b;
            set = true;
        }
        else
        {
            into.Encapsulate(b);
        }
    }

    protected void LayoutCells(List<Transform> children)
    {
        int n = children.Count;
        int rows = columnCount > 0 ? n / columnCount + 1 : 1;
        int cols = columnCount > 0 ? columnCount : n;
        Bounds[,] cells = new Bounds[rows, cols];
        Bounds[] colBounds = new Bounds[cols];
        Bounds[] rowBounds = new Bounds[rows];
        bool[] colSet = new bool[cols];
        bool[] rowSet = new bool[rows];

        int x = 0, y = 0;
        for (int i = 0; i < n; ++i)
        {
            Transform t = children[i];
            Bounds b = UIMathUtil.WidgetBoundsRelativeTo(t, !hideInactive);
            Vector3 scale = t.localScale;
            b.min = Vector3.Scale(b.min, scale);
            b.max = Vector3.Scale(b.max, scale);
            cells[y, x] = b;
            Encapsulate(ref colBounds[x], ref colSet[x], b);
            Encapsulate(ref rowBounds[y], ref rowSet[y], b);
            if (++x >= columnCount && columnCount > 0)
            {
                x = 0;
                ++y;
            }
        }

        x = 0;
        y = 0;
        float xOffset = 0f, yOffset = 0f;
        for (int i = 0; i < n; ++i)
        {
            Transform t = children[i];
            Bounds b = cells[y, x];
            Bounds c = colBounds[x];
            Bounds r = rowBounds[y];
            Vector3 pos = t.localPosition;
            pos.x = xOffset + b.extents.x - b.center.x;
            pos.x += b.min.x - c.min.x + cellPadding.x;
            float rowFit = ((b.max.y - b.min.y) - (r.max.y - r.min.y)) * 0.5f;
            if (rowDirection == TableGrowth.GrowDown)
                pos.y = -yOffset - b.extents.y - b.center.y + rowFit - cellPadding.y;
            else
                pos.y = yOffset + b.extents.y - b.center.y - (rowFit - cellPadding.y);
            xOffset += c.max.x - c.min.x + cellPadding.x * 2f;
            t.localPosition = pos;
            if (++x >= columnCount && columnCount > 0)
            {
                x = 0;
                ++y;
                xOffset = 0f;
                yOffset += r.size.y + cellPadding.y * 2f;
            }
        }
    }
}
