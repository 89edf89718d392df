// The base of the windows' scrolling lists and grids. It sits on the content
// object of a clipped, draggable panel and shows a data list of any length
// with a bounded window of item objects laid out in fixed cells; while the
// content is dragged it moves whole rows from one end of the window to the
// other and asks the subclass to refill them.
//
// The item slots are kept here with their names and cells, so the window
// and row arithmetic also runs for a container made with new (the game's
// plain tests), whose slots have no objects.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class ScrollItemContainer : MonoBehaviour
{
    public const float Unbounded = 2147483648.0f;
    public const int ExtraRows = 5;
    public const int LaidOutLayer = 8;
    private static readonly int[] GuideSteps =
    {
        7003000, 8004000, 8007000, 9004000, 12006000, 13003000, 20003000, 103003000, 126003000, 120003000,
        129001000, 124006000, 102004000, 106005000, 106009000, 126004000, 133003000, 121003000, 50003000,
        201005000, 105005000, 142003000, 141003000,
    };

    // One item slot: its object (none without the engine), name and cell.
    public sealed class Slot
    {
        public GameObject item;
        public string name;
        public float x;
        public float y;
    }

    public object ownerWindow;
    [NonSerialized] public List<GameObject> items;
    [NonSerialized] public readonly List<Slot> slots = new List<Slot>();
    public int createdRows;
    public int visibleRows = 4;
    public int cellWidth = 190;
    public int cellHeight = 240;
    public int columns = 3;
    [NonSerialized] public bool laidOut;
    [NonSerialized] public bool scrollActive;
    [NonSerialized] public int halfRows;
    [NonSerialized] public int totalCount;
    [NonSerialized] public int firstIndex = 1;
    [NonSerialized] public int lastIndex;
    [NonSerialized] public float baseY;
    [NonSerialized] public float upperBound;
    [NonSerialized] public float lowerBound;
    [NonSerialized] public bool hasMore;
    [NonSerialized] public Vector4 clipRegion;
    [NonSerialized] public bool moved;
    [NonSerialized] public float lastY;
    [NonSerialized] public bool atTop;
    [NonSerialized] public bool atBottom;
    [NonSerialized] public int edgeState;
    // The container's y without the engine.
    [NonSerialized] public float plainY;
    // The start of the reload that waits for its frame, when one waits.
    private int[] pendingReload;

    private bool HasObject { get { return GetInstanceID() != 0; } }

    // ---- hooks ----

    public virtual void FillItem(GameObject item, int dataIndex) { }
    public virtual void OnEdgeChanged(int edge) { }
    public virtual void OnFrame() { }
    public virtual void OnScrollStopped() { }
    public virtual void CreateItem(int i) { }

    // Makes slot i's item from the prefab when the slot has none: a child of
    // the container, shown (the prefab may be a hidden template inside the
    // window) and named by its one-based place. True when it made one now;
    // without a prefab the slot stays empty.
    protected bool MakeItem(int i, GameObject prefab)
    {
        if (items == null) items = new List<GameObject>();
        while (items.Count <= i) items.Add(null);
        if (items[i] != null || prefab == null) return false;
        items[i] = UIToolkitUtil.AddChild(gameObject, prefab);
        items[i].SetActive(true);
        items[i].name = GameUtil.FormatNumber(i + 1);
        return true;
    }

    public virtual void ApplyLayer()
    {
        if (laidOut && HasObject) gameObject.layer = LaidOutLayer;
    }

    // ---- the container's y ----

    public float ContentY
    {
        get { return HasObject ? transform.localPosition.y : plainY; }
        set
        {
            plainY = value;
            if (!HasObject) return;
            Vector3 p = transform.localPosition;
            transform.localPosition = new Vector3(p.x, value, p.z);
        }
    }

    // ---- reload ----

    public void Reload(int count) { ReloadFrom(count, 0); }

    // Prepares at the next frame; several reloads in one frame prepare
    // once, with the latest count and start.
    public void ReloadFrom(int count, int startIndex)
    {
        laidOut = false;
        bool waiting = pendingReload != null;
        pendingReload = new[] { count, startIndex };
        if (waiting) return;
        // A list that is hidden now prepares when it is shown again.
        if (HasObject && gameObject.activeInHierarchy) StartCoroutine(ReloadRoutine());
    }

    // A reload asked for while hidden, or whose frame's wait the hiding
    // stopped, runs once the list shows again.
    protected virtual void OnEnable()
    {
        if (pendingReload != null) StartCoroutine(ReloadRoutine());
    }

    private IEnumerator ReloadRoutine()
    {
        yield return null;
        RunPendingReload();
    }

    // Whether a reload waits for its frame's turn to lay out its rows.
    public bool IsReloadPending { get { return pendingReload != null; } }

    // The waiting reload's prepare (the frame's turn).
    public void RunPendingReload()
    {
        if (pendingReload == null) return;
        int[] r = pendingReload;
        pendingReload = null;
        Prepare(r[0], r[1]);
    }

    public void Clear()
    {
        hasMore = false;
        foreach (Slot s in slots) if (s.item != null) Destroy(s.item);
        slots.Clear();
        if (items != null) items.Clear();
    }

    public void SetEdgeState(int edge)
    {
        if (edge == edgeState) return;
        edgeState = edge;
        OnEdgeChanged(edge);
    }

    // ---- engine ----

    protected virtual void Start() { InitClip(); }
    protected virtual void Update() { UpdateScroll(); }

    // The drag scroller of the clipped panel the container moves in: on the
    // container's object or on the object holding it.
    public UIDragScroller Scroller
    {
        get
        {
            if (!HasObject) return null;
            UIDragScroller d = GetComponent<UIDragScroller>();
            if (d == null && transform.parent != null) d = transform.parent.GetComponent<UIDragScroller>();
            return d;
        }
    }

    // Takes the panel's clip region and readies the panel and its scroller
    // for a list whose rows move while it is dragged: the panel keeps culling
    // while its clip moves, so a row moved into view is drawn in that frame
    // and one moved out is hidden; the scroller never refuses to move because
    // the created rows fit the view, since they are only a window on the data.
    public void InitClip()
    {
        UIPanel panel = GetComponent<UIPanel>();
        if (panel != null)
        {
            clipRegion = panel.clipRegion;
            panel.cullDuringScroll = true;
        }
        UIDragScroller scroller = Scroller;
        if (scroller != null) scroller.lockWhenContentFits = false;
        baseY = ContentY;
    }

    // ---- layout ----

    public int WindowSize { get { return columns * visibleRows + columns * ExtraRows; } }

    public void Prepare(int count, int startIndex)
    {
        if (laidOut) return;
        int window = WindowSize;
        totalCount = count;
        if (items == null) items = new List<GameObject>();
        int n = count > window ? window : count;
        hasMore = count > window;
        if (slots.Count > 0)
        {
            int d = slots.Count - n;
            // The surplus goes at once, one child after the other.
            for (int k = 0; k < d; k++)
            {
                Slot first = slots[0];
                slots.RemoveAt(0);
                if (items.Count > 0) items.RemoveAt(0);
                if (first.item != null) DestroyImmediate(first.item);
            }
            for (int k = 0; k < -d; k++) AddSlot();
        }
        else
        {
            items.Clear();
            for (int i = 0; i < n; i++) AddSlot();
        }
        for (int i = 0; i < n; i++)
        {
            CreateItem(i);
            slots[i].item = i < items.Count ? items[i] : null;
        }
        createdRows = slots.Count / columns;
        PositionList(startIndex);
    }

    private void AddSlot()
    {
        items.Add(null);
        slots.Add(new Slot());
    }

    // The bounds are places of the container's own y, which starts at
    // baseY, where the prefab put it in its parent: a list placed lower or
    // higher in its parent moves its rows after the same drag. A drag's end
    // springs the created rows back into the clip, so a bound must come
    // before the furthest place that spring leaves the list at, or the rows
    // would never move on.

    // How far the list is from where it was placed when the created rows,
    // from row firstRow on, have their last row's origin on the clip's
    // foot: as far as a drag's end leaves it.
    public float FurthestOffset(int firstRow)
    {
        return clipRegion.y - clipRegion.w * 0.5f + (firstRow + createdRows - 1) * cellHeight;
    }

    // How far it is when their first row's origin is on the clip's top: as
    // near as a drag back's end leaves it.
    public float NearestOffset(int firstRow)
    {
        return clipRegion.y + clipRegion.w * 0.5f + firstRow * cellHeight;
    }

    // Past this the created rows' top row (row firstRow) is out of view
    // above the clip, so moving it to the bottom hides nothing shown (a
    // whole cell below its origin, for rows hung from their top as for
    // centred ones).
    private float TopRowGone(int firstRow)
    {
        return clipRegion.y + clipRegion.w * 0.5f + (firstRow + 1) * cellHeight;
    }

    // Short of this their bottom row is out of view below the clip (half a
    // cell above its origin).
    private float BottomRowGone(int lastRow)
    {
        return clipRegion.y - clipRegion.w * 0.5f + lastRow * cellHeight - cellHeight * 0.5f;
    }

    // The bound past which the first rows' window moves its top row down:
    // as soon as the top row is out of view, so that one drag moves as many
    // rows on as its end allows, and before that end. Each row moved on
    // moves the bound a row further.
    private float TopUpperBound()
    {
        return baseY + Math.Min(TopRowGone(0), FurthestOffset(0) - 1f);
    }

    // The bound short of which the last rows' window moves its bottom row
    // up: the rule's half window from the end, once the bottom row is out of
    // view, early enough that the window before it still moves on at its
    // drag's end, and before a drag back's end.
    private float EndLowerBound()
    {
        int firstRow = (totalCount - slots.Count) / columns;
        float natural = Math.Min(cellHeight * (totalCount / columns - halfRows - 1), BottomRowGone((totalCount - 1) / columns));
        natural = Math.Min(natural, FurthestOffset(firstRow - 1) - 1f);
        return baseY + Math.Max(natural, NearestOffset(firstRow) + 1f);
    }

    public void ComputeWindow(int startIndex)
    {
        int count = slots.Count;
        if (!hasMore)
        {
            firstIndex = 0;
            lastIndex = totalCount - 1;
            lowerBound = -Unbounded;
            upperBound = Unbounded;
            return;
        }
        halfRows = Math.Max(1, (int)Math.Ceiling((double)(count / columns)) / 2);
        int h = (int)(halfRows * 0.5f);
        int t = halfRows - h;
        int startRow = startIndex / columns;
        if (startRow - t - 1 <= 0)
        {
            firstIndex = 0;
            lowerBound = -Unbounded;
            upperBound = TopUpperBound();
            lastIndex = firstIndex + count - 1;
        }
        else if (startRow + h + 1 >= totalCount / columns - 1)
        {
            firstIndex = totalCount - count;
            lowerBound = EndLowerBound();
            upperBound = Unbounded;
            lastIndex = totalCount - 1;
        }
        else
        {
            firstIndex = (startRow - createdRows / 2) * columns;
            lastIndex = firstIndex + count - 1;
            lowerBound = baseY + cellHeight * (startRow - 2) - clipRegion.z * 0.5f;
            upperBound = baseY + cellHeight * startRow - clipRegion.z * 0.5f;
        }
    }

    // Slot i shows data index firstIndex + i in its cell. A window that ends
    // on a partial last row starts in column totalCount mod columns, which
    // is where firstIndex = totalCount - window falls already.
    public void PlaceItems()
    {
        for (int i = 0; i < slots.Count; i++)
        {
            Slot s = slots[i];
            int d = firstIndex + i;
            s.x = (d % columns) * cellWidth;
            s.y = -(d / columns) * cellHeight;
            s.name = GameUtil.FormatNumber(d + 1);
            if (s.item == null) continue;
            Vector3 p = s.item.transform.localPosition;
            s.item.transform.localPosition = new Vector3(s.x, s.y, p.z);
            s.item.name = s.name;
        }
    }

    public void RefillAll()
    {
        foreach (Slot s in slots) FillItem(s.item, GameUtil.ParseInt(s.name) - 1);
    }

    public static float ClipOffsetFor(float contentY, float startY) { return startY - contentY; }

    public void PositionList(int startIndex)
    {
        // A glide still running would carry the list away from where it is
        // placed now.
        UIDragScroller scroller = Scroller;
        if (scroller != null) scroller.StopSpring();
        ComputeWindow(startIndex);
        PlaceItems();
        RefillAll();
        int startRow = startIndex / columns;
        float y;
        if (startRow == 0) y = baseY;
        else if (startRow == (totalCount - 1) / columns) y = baseY + startRow * cellHeight - clipRegion.w * 0.5f;
        else y = baseY + startRow * cellHeight - (clipRegion.w - cellHeight) * 0.5f;
        ContentY = y;
        // A list opened on its last rows keeps them until it is dragged back.
        if (hasMore && upperBound == Unbounded && lowerBound > y) lowerBound = y;
        if (HasObject)
        {
            // The view stays where the prefab put it: the clip moves back by
            // as much as the content moved from its starting place. (Against
            // -y alone, a list placed away from its parent's origin would
            // scroll out of its own clip.)
            UIPanel panel = GetComponent<UIPanel>();
            if (panel != null) panel.clipOffset = new Vector2(panel.clipOffset.x, ClipOffsetFor(y, baseY));
        }
        GuideManager guide = GuideManager.GetInstance();
        if (guide != null)
            foreach (int step in GuideSteps)
                if (guide.IsCurrentStep(step))
                {
                    guide.ShowGuide();
                    break;
                }
        laidOut = true;
        scrollActive = true;

    }

    // ---- scrolling ----

    public void UpdateScroll()
    {
        OnFrame();
        if (!hasMore || !scrollActive) return;
        float y = ContentY;
        if (y == lastY && moved)
        {
            OnScrollStopped();
            moved = false;
        }
        lastY = y;
        // How far the list has moved from where it was placed.
        float offset = y - baseY;
        float limit = ((totalCount - visibleRows) / columns - 1) * cellHeight;
        if (offset <= 0 && !atTop) { atTop = true; SetEdgeState(-1); }
        else if (offset >= limit && !atBottom) { atBottom = true; SetEdgeState(1); }
        else if (offset > 0 && atTop) { SetEdgeState(0); atTop = false; }
        else if (offset < limit && atBottom) { SetEdgeState(0); atBottom = false; }
        if (y < lowerBound)
        {
            if (firstIndex <= 0)
            {
                upperBound = TopUpperBound();
                lowerBound = -Unbounded;
                return;
            }
            if (lowerBound - cellHeight < baseY) return;
            upperBound = lowerBound;
            lowerBound -= cellHeight;
            ShiftRows(-1);
        }
        if (y > upperBound)
        {
            if (lastIndex / columns < (totalCount - 1) / columns)
            {
                lowerBound = upperBound;
                upperBound += cellHeight;
                ShiftRows(1);
            }
            else
            {
                // Never past the bound that brought the last rows in, or they
                // would move back at once.
                lowerBound = Math.Min(EndLowerBound(), lowerBound);
                upperBound = Unbounded;
            }
        }
    }

    private Slot FindSlot(string name)
    {
        foreach (Slot s in slots) if (s.name == name) return s;
        return null;
    }

    private void MoveSlot(Slot s, float dy, string name, int dataIndex)
    {
        s.y += dy;
        s.name = name;
        if (s.item != null)
        {
            Vector3 p = s.item.transform.localPosition;
            s.item.transform.localPosition = new Vector3(p.x, s.y, p.z);
            s.item.name = name;
        }
        FillItem(s.item, dataIndex);
    }

    public void ShiftRows(int direction)
    {

        float span = cellHeight * createdRows;
        if (direction < 0)
        {
            int remainder = totalCount % columns;
            int n = lastIndex >= totalCount - 1 && columns > 1 && remainder != 0 ? remainder : columns;
            for (int i = 0; i < n; i++)
            {
                Slot s = FindSlot(GameUtil.FormatNumber(lastIndex - i + 1));
                if (s != null) MoveSlot(s, span, GameUtil.FormatNumber(firstIndex - i), firstIndex - i - 1);
            }
            lastIndex -= n;
            firstIndex -= n;
            moved = true;
            return;
        }
        int shifted = 0;
        for (int k = 0; k < columns && lastIndex + k + 1 < totalCount; k++)
        {
            Slot s = FindSlot(GameUtil.FormatNumber(firstIndex + k + 1));
            if (s != null) MoveSlot(s, -span, GameUtil.FormatNumber(lastIndex + k + 2), lastIndex + k + 1);
            shifted++;
        }
        firstIndex += shifted;
        lastIndex += shifted;
        moved = true;
    }

    // The slot that shows data index d, or null.
    public Slot SlotOf(int dataIndex) { return FindSlot(GameUtil.FormatNumber(dataIndex + 1)); }
}
