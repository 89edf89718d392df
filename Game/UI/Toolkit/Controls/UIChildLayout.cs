// Lays the children of its object out on a grid of fixed cells, in rows or
// columns, optionally sorted, sprung into place and anchored at a pivot.
// It runs only between a request and the next frame.
using System.Collections.Generic;
using NuvraEngine;

public class UIChildLayout : UIControlBase
{
    public enum LayoutArrangement
    {
        Horizontal = 0,
        Vertical = 1,
    }

    public enum ChildSortMode
    {
        None = 0,
        ByName = 1,
        ByHorizontalPosition = 2,
        ByVerticalPosition = 3,
        Custom = 4,
    }

    public UIVoidCallback onRepositioned;
    public System.Comparison<Transform> customComparison;
    [System.NonSerialized] protected UIPanel panel;
    public LayoutArrangement arrangement = LayoutArrangement.Horizontal;
    public ChildSortMode sortMode = ChildSortMode.None;
    public UIWidget.Pivot layoutPivot = UIWidget.Pivot.TopLeft;
    public int maxPerLine;
    public float cellWidth = 200f;
    public float cellHeight = 200f;
    public bool animateMoves;
    public bool hideInactive = true;
    public bool confineToPanel;
    public bool legacySorted;
    [System.NonSerialized] public bool repositionRequested;
    [System.NonSerialized] protected bool isInitialized;

    public void RequestReposition(bool value)
    {
        if (!value) return;
        repositionRequested = true;
        enabled = true;
    }

    public List<Transform> GetChildList()
    {
        Transform myTrans = transform;
        List<Transform> list = new List<Transform>();
        for (int i = 0; i < myTrans.childCount; ++i)
        {
            Transform t = myTrans.GetChild(i);
            if (!hideInactive || (t != null && t.gameObject.activeInHierarchy)) list.Add(t);
        }
        if (sortMode != ChildSortMode.None)
        {
            if (sortMode == ChildSortMode.ByName) list.Sort(CompareByName);
            else if (sortMode == ChildSortMode.ByHorizontalPosition) list.Sort(CompareByHorizontalPosition);
            else if (sortMode == ChildSortMode.ByVerticalPosition) list.Sort(CompareByVerticalPosition);
            else if (customComparison != null) list.Sort(customComparison);
            else SortCustom(list);
        }
        return list;
    }

    public Transform GetChildAt(int index)
    {
        List<Transform> list = GetChildList();
        return index < list.Count ? list[index] : null;
    }

    public int GetChildIndex(Transform t) { return GetChildList().IndexOf(t); }

    public void AddChild(Transform trans) { AddChild(trans, true); }

    public void AddChild(Transform trans, bool sort)
    {
        if (trans == null) return;
        List<Transform> list = GetChildList();
        list.Add(trans);
        ResetPosition(list);
    }

    public void InsertChild(Transform trans, int index)
    {
        if (trans == null) return;
        if (sortMode != ChildSortMode.None)
            EngineLog.LogWarning("A sorted grid places inserted children by its sort, not by index");
        List<Transform> list = GetChildList();
        list.Insert(index, trans);
        ResetPosition(list);
    }

    public Transform RemoveChildAt(int index)
    {
        List<Transform> list = GetChildList();
        if (index < list.Count)
        {
            Transform t = list[index];
            list.RemoveAt(index);
            ResetPosition(list);
            return t;
        }
        return null;
    }

    public bool RemoveChild(Transform t)
    {
        List<Transform> list = GetChildList();
        if (list.Remove(t))
        {
            ResetPosition(list);
            return true;
        }
        return false;
    }

    public static int CompareByName(Transform a, Transform b) { return string.Compare(a.name, b.name); }
    public static int CompareByHorizontalPosition(Transform a, Transform b) { return a.localPosition.x.CompareTo(b.localPosition.x); }
    public static int CompareByVerticalPosition(Transform a, Transform b) { return b.localPosition.y.CompareTo(a.localPosition.y); }

    protected virtual void SortCustom(List<Transform> list) { }

    protected virtual void Init()
    {
        isInitialized = true;
        panel = UIPanel.FindPanel(transform);
    }

    protected virtual void Start()
    {
        if (!isInitialized) Init();
        bool smooth = animateMoves;
        animateMoves = false;
        Reposition();
        animateMoves = smooth;
        enabled = false;
    }

    protected virtual void Update()
    {
        if (repositionRequested) Reposition();
        enabled = false;
    }

    public virtual void Reposition()
    {
        if (Application.isPlaying && !isInitialized && UIToolkitUtil.IsActiveBehaviour(this))
        {
            repositionRequested = true;
            return;
        }
        if (legacySorted)
        {
            legacySorted = false;
            if (sortMode == ChildSortMode.None) sortMode = ChildSortMode.ByName;
        }
        if (!isInitialized) Init();
        ResetPosition(GetChildList());
        if (confineToPanel) ConstrainWithinPanel();
        if (onRepositioned != null) onRepositioned();
    }

    public void ConstrainWithinPanel()
    {
        if (panel != null) panel.ConstrainTarget(transform, true);
    }

    protected virtual void ResetPosition(List<Transform> list)
    {
        repositionRequested = false;
        int x = 0, y = 0, maxX = 0, maxY = 0;
        for (int i = 0; i < list.Count; ++i)
        {
            Transform t = list[i];
            float depth = t.localPosition.z;
            Vector3 pos = arrangement == LayoutArrangement.Horizontal
                ? new Vector3(cellWidth * x, -cellHeight * y, depth)
                : new Vector3(cellWidth * y, -cellHeight * x, depth);
            if (animateMoves && Application.isPlaying)
            {
                UISpringToTarget sp = UISpringToTarget.Begin(t.gameObject, pos, 15f);
                sp.updateScroller = true;
                sp.ignoreTimeScale = true;
            }
            else
            {
                t.localPosition = pos;
            }
            maxX = Mathf.Max(maxX, x);
            maxY = Mathf.Max(maxY, y);
            if (++x >= maxPerLine && maxPerLine > 0)
            {
                x = 0;
                ++y;
            }
        }

        if (layoutPivot == UIWidget.Pivot.TopLeft) return;
        Vector2 po = UIMathUtil.PivotToOffset(layoutPivot);
        float fx, fy;
        if (arrangement == LayoutArrangement.Horizontal)
        {
            fx = Mathf.Lerp(0f, maxX * cellWidth, po.x);
            fy = Mathf.Lerp(-maxY * cellHeight, 0f, po.y);
        }
        else
        {
            fx = Mathf.Lerp(0f, maxY * cellWidth, po.x);
            fy = Mathf.Lerp(-maxX * cellHeight, 0f, po.y);
        }
        Transform myTrans = transform;
        for (int i = 0; i < myTrans.childCount; ++i)
        {
            Transform t = myTrans.GetChild(i);
            UISpringToTarget sp = t.GetComponent<UISpringToTarget>();
            if (sp != null && sp.enabled)
            {
                sp.target.x -= fx;
                sp.target.y -= fy;
            }
            else
            {
                Vector3 pos = t.localPosition;
                pos.x -= fx;
                pos.y -= fy;
                t.localPosition = pos;
            }
        }
    }
}
