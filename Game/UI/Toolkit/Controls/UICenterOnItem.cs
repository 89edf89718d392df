// Springs a scroll view so that the child nearest the centre of its clip
// area sits in the centre whenever a drag ends; with a page step, a long
// enough drag moves on to the neighbouring child.
using NuvraEngine;

public class UICenterOnItem : MonoBehaviour
{
    public UIVoidCallback onCentered;
    public UIDragScroller scrollView;
    [System.NonSerialized] protected GameObject mCentredChild;
    // The scroll view whose drag ends and glides this centring hears.
    [System.NonSerialized] private UIDragScroller hookedView;
    public float centringStrength = 8f;
    public float pageStepDistance;

    public GameObject centredChild { get { return mCentredChild; } }

    private void OnEnable() { SnapToNearest(); }

    private void OnValidate() { pageStepDistance = Mathf.Abs(pageStepDistance); }

    private void OnScrollSettled()
    {
        if (enabled) SnapToNearest();
    }

    // A scroll view set in the prefab is hooked as one found above: either
    // way the end of a drag or glide recentres the list.
    private bool FindScrollView()
    {
        if (scrollView == null) scrollView = UIToolkitUtil.FindUpwards<UIDragScroller>(gameObject);
        if (scrollView == null)
        {
            EngineLog.LogWarning(GetType() + " requires " + typeof(UIDragScroller) + " on a parent object in order to work");
            enabled = false;
            return false;
        }
        if (hookedView == scrollView) return true;
        hookedView = scrollView;
        scrollView.onScrollFinished = OnScrollSettled;
        if (scrollView.horizontalBar != null) scrollView.horizontalBar.dragFinishedHandler = OnScrollSettled;
        if (scrollView.verticalBar != null) scrollView.verticalBar.dragFinishedHandler = OnScrollSettled;
        return true;
    }

    private Vector3 PanelCentre()
    {
        Vector3[] corners = scrollView.panel.worldCorners;
        return (corners[2] + corners[0]) * 0.5f;
    }

    public void SnapToNearest()
    {
        if (!FindScrollView()) return;
        if (scrollView.panel == null) return;

        Transform trans = transform;
        Vector3 panelCentre = PanelCentre();
        Vector3 pickingPoint = panelCentre - scrollView.momentum * (scrollView.momentumScale * 0.1f);
        scrollView.momentum = Vector3.zero;

        float min = float.MaxValue;
        Transform closest = null;
        int index = 0;
        for (int i = 0, imax = trans.childCount; i < imax; ++i)
        {
            Transform t = trans.GetChild(i);
            if (!t.gameObject.activeInHierarchy) continue;
            float sqrDist = (t.position - pickingPoint).squaredLength;
            if (sqrDist < min)
            {
                min = sqrDist;
                closest = t;
                index = i;
            }
        }

        UICamera.MouseOrTouch pointer = UICamera.activePointer;
        if (pageStepDistance > 0f && pointer != null && mCentredChild != null && closest != null &&
            mCentredChild.transform == closest)
        {
            Vector2 totalDelta = pointer.accumulatedDelta;
            float delta;
            switch (scrollView.scrollAxes)
            {
                case UIDragScroller.ScrollAxes.HorizontalOnly: delta = totalDelta.x; break;
                case UIDragScroller.ScrollAxes.VerticalOnly: delta = totalDelta.y; break;
                default: delta = totalDelta.length; break;
            }
            if (delta > pageStepDistance && index > 0) closest = PreviousActive(trans, index);
            else if (delta < -pageStepDistance && index < trans.childCount - 1) closest = NextActive(trans, index);
        }
        CenterOnPoint(closest, panelCentre);
    }

    private static Transform PreviousActive(Transform parent, int index)
    {
        for (int i = index - 1; i >= 0; --i)
            if (parent.GetChild(i).gameObject.activeInHierarchy) return parent.GetChild(i);
        return parent.GetChild(index);
    }

    private static Transform NextActive(Transform parent, int index)
    {
        for (int i = index + 1; i < parent.childCount; ++i)
            if (parent.GetChild(i).gameObject.activeInHierarchy) return parent.GetChild(i);
        return parent.GetChild(index);
    }

    public void CenterOnPoint(Transform target, Vector3 panelCentre)
    {
        if (target == null || scrollView == null || scrollView.panel == null)
        {
            mCentredChild = null;
            return;
        }
        mCentredChild = target.gameObject;
        Transform panelTrans = scrollView.panel.cachedTransform;
        Vector3 offset = panelTrans.InverseTransformPoint(target.position) - panelTrans.InverseTransformPoint(panelCentre);
        if (!scrollView.canMoveX) offset.x = 0f;
        if (!scrollView.canMoveY) offset.y = 0f;
        offset.z = 0f;
        UISpringMover.Begin(scrollView.panel.gameObject, panelTrans.localPosition - offset, centringStrength).arrivalCallback = onCentered;
    }

    public void CenterOn(Transform target)
    {
        if (scrollView != null && scrollView.panel != null) CenterOnPoint(target, PanelCentre());
    }
}
