// A list for long lists in a clipped, drag-scrolled panel: it holds the
// values in order but keeps item objects only for those in and near the
// view, laid one after another along the scroller's axis under the
// container, parking up to ten that leave the view for the factory to use
// again. The owner supplies the factory and calls Build, UpdateOnce or
// Refresh as its list moves.
using System;
using NuvraEngine;

public class RecyclingListView : MonoBehaviour, IRecyclingItems<GameObject>
{
    public const float SlideStrength = 15f;

    public GameObject container;
    public float edgeFactor = 0.5f;
    public float spacing;
    public bool pooling = true;
    [NonSerialized] public UIDragScroller scroller;
    [NonSerialized] public UIPanel panel;
    [NonSerialized] public Func<object, GameObject, GameObject> factory;
    [NonSerialized] public readonly RecyclingList<GameObject> list = new RecyclingList<GameObject>();

    public bool horizontal { get { return list.horizontal; } }

    public void Prepare()
    {
        scroller = GetComponent<UIDragScroller>();
        panel = GetComponent<UIPanel>();
        list.horizontal = scroller != null && scroller.scrollAxes == UIDragScroller.ScrollAxes.HorizontalOnly;
        list.items = this;
    }

    public int Count() { return list.Count; }

    public void SetFactory(Func<object, GameObject, GameObject> make) { factory = make; }

    public void AddFirst(object value) { list.AddFirst(value); }
    public void AddLast(object value) { list.AddLast(value); }
    public void InsertAfter(object existing, object value) { list.InsertAfter(existing, value); }
    public void RemoveFirst() { list.RemoveFirst(); }
    public void RemoveLast() { list.RemoveLast(); }

    public void Clear()
    {
        list.Clear();
        if (container != null) TransformUtil.DestroyChildren(container);
    }

    public bool Step()
    {
        if (factory == null || scroller == null || panel == null || container == null)
            throw new InvalidOperationException("the recycling list " + name + " steps without its factory, scroller, panel or container");
        list.items = this;
        list.edgeFactor = edgeFactor;
        list.spacing = spacing;
        list.pooling = pooling;
        Vector2 offset = panel.clipOffset;
        Vector4 region = panel.clipRegion;
        list.offsetX = offset.x;
        list.offsetY = offset.y;
        list.centreX = region.x;
        list.centreY = region.y;
        list.width = region.z;
        list.height = region.w;
        return list.Step();
    }

    public void UpdateOnce() { Step(); }

    public void Build()
    {
        while (Step()) { }
        list.SlideIn();
    }

    public void Refresh()
    {
        Step();
        scroller.ResetPosition();
        if (horizontal ? scroller.needsHorizontalScroll : scroller.needsVerticalScroll)
            scroller.SetScrollFraction(horizontal ? 1f : 0f, horizontal ? 0f : 1f, false);
    }

    // ---- the items, as the list asks for them

    public GameObject Make(object value, GameObject reusable)
    {
        GameObject item = factory(value, reusable);
        Transform t = item.transform;
        t.parent = container.transform;
        t.localScale = Vector3.one;
        item.SetActive(true);
        return item;
    }

    public void Measure(GameObject item, out double halfWidth, out double halfHeight)
    {
        Bounds b = UIMathUtil.WidgetBoundsRelativeTo(item.transform);
        halfWidth = b.extents.x;
        halfHeight = b.extents.y;
    }

    public void Place(GameObject item, double x, double y)
    {
        item.transform.localPosition = new Vector3((float)x, (float)y, 0f);
    }

    public void Park(GameObject item) { item.SetActive(false); }

    public void Drop(GameObject item) { Destroy(item); }

    public void SlideTo(GameObject item, double x, double y)
    {
        UISpringToTarget.Begin(item, new Vector3((float)x, (float)y, 0f), SlideStrength);
    }

    public void PositionOf(GameObject item, out double x, out double y)
    {
        Vector3 p = item.transform.localPosition;
        x = p.x;
        y = p.y;
    }
}
