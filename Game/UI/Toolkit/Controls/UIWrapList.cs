// Makes a short row or column of items inside a scroll view behave as an
// endless list: whenever the clip moves, items that drifted more than half
// the ring's length from the view's centre jump to the other end.
using System.Collections.Generic;
using NuvraEngine;

public class UIWrapList : MonoBehaviour
{
    [System.NonSerialized] protected Transform ownTransform;
    [System.NonSerialized] protected UIPanel panel;
    [System.NonSerialized] protected UIDragScroller scrollView;
    [System.NonSerialized] protected List<Transform> childCache = new List<Transform>();
    public int itemSize = 100;
    public bool cullOutOfView = true;
    [System.NonSerialized] protected bool isHorizontal;

    protected virtual void Start()
    {
        SortByPosition();
        WrapItems();
        if (scrollView != null)
        {
            scrollView.GetComponent<UIPanel>().onClipRegionMoved = OnClipMoved;
            scrollView.keepContentInView = false;
            if (scrollView.releaseEffect == UIDragScroller.ReleaseEffect.GlideAndSpringBack)
                scrollView.releaseEffect = UIDragScroller.ReleaseEffect.Glide;
        }
    }

    protected virtual void OnClipMoved(UIPanel p) { WrapItems(); }

    protected bool BindScrollView()
    {
        ownTransform = transform;
        panel = UIToolkitUtil.FindUpwards<UIPanel>(gameObject);
        scrollView = panel != null ? panel.GetComponent<UIDragScroller>() : null;
        if (scrollView == null) return false;
        if (scrollView.scrollAxes == UIDragScroller.ScrollAxes.HorizontalOnly) isHorizontal = true;
        else if (scrollView.scrollAxes == UIDragScroller.ScrollAxes.VerticalOnly) isHorizontal = false;
        else return false;
        return true;
    }

    public void SortByPosition()
    {
        if (!BindScrollView()) return;
        GatherChildren();
        childCache.Sort(isHorizontal ? (System.Comparison<Transform>)UIChildLayout.CompareByHorizontalPosition
                                     : UIChildLayout.CompareByVerticalPosition);
        ResetPositions();
    }

    public void SortByName()
    {
        if (!BindScrollView()) return;
        GatherChildren();
        childCache.Sort(UIChildLayout.CompareByName);
        ResetPositions();
    }

    private void GatherChildren()
    {
        childCache.Clear();
        for (int i = 0; i < ownTransform.childCount; ++i) childCache.Add(ownTransform.GetChild(i));
    }

    private void ResetPositions()
    {
        for (int i = 0; i < childCache.Count; ++i)
        {
            Transform t = childCache[i];
            t.localPosition = isHorizontal ? new Vector3(i * itemSize, 0f, 0f) : new Vector3(0f, -i * itemSize, 0f);
        }
    }

    public void WrapItems()
    {
        if (panel == null) return;
        float extents = itemSize * childCache.Count * 0.5f;
        Vector3[] corners = panel.worldCorners;
        Vector3 c0 = ownTransform.InverseTransformPoint(corners[0]);
        Vector3 c2 = ownTransform.InverseTransformPoint(corners[2]);
        Vector3 centre = Vector3.Lerp(c0, c2, 0.5f);

        if (isHorizontal)
        {
            float min = c0.x - itemSize;
            float max = c2.x + itemSize;
            for (int i = 0; i < childCache.Count; ++i)
            {
                Transform t = childCache[i];
                float distance = t.localPosition.x - centre.x;
                if (distance < -extents)
                {
                    t.localPosition += new Vector3(extents * 2f, 0f, 0f);
                    distance = t.localPosition.x - centre.x;
                    UpdateItem(t, i);
                }
                else if (distance > extents)
                {
                    t.localPosition -= new Vector3(extents * 2f, 0f, 0f);
                    distance = t.localPosition.x - centre.x;
                    UpdateItem(t, i);
                }
                if (cullOutOfView)
                {
                    distance += panel.clipOffset.x - ownTransform.localPosition.x;
                    if (!UICamera.IsHeldDown(t.gameObject))
                        UIToolkitUtil.SetObjectActive(t.gameObject, distance > min && distance < max, false);
                }
            }
        }
        else
        {
            float min = c0.y - itemSize;
            float max = c2.y + itemSize;
            for (int i = 0; i < childCache.Count; ++i)
            {
                Transform t = childCache[i];
                float distance = t.localPosition.y - centre.y;
                if (distance < -extents)
                {
                    t.localPosition += new Vector3(0f, extents * 2f, 0f);
                    distance = t.localPosition.y - centre.y;
                    UpdateItem(t, i);
                }
                else if (distance > extents)
                {
                    t.localPosition -= new Vector3(0f, extents * 2f, 0f);
                    distance = t.localPosition.y - centre.y;
                    UpdateItem(t, i);
                }
                if (cullOutOfView)
                {
                    distance += panel.clipOffset.y - ownTransform.localPosition.y;
                    if (!UICamera.IsHeldDown(t.gameObject))
                        UIToolkitUtil.SetObjectActive(t.gameObject, distance > min && distance < max, false);
                }
            }
        }
    }

    protected virtual void UpdateItem(Transform item, int index) { }
}
