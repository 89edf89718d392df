// Centres the scroll view on this item when it is clicked.
using NuvraEngine;

public class UICentreOnTap : MonoBehaviour
{
    private void OnClick()
    {
        UICenterOnItem center = UIToolkitUtil.FindUpwards<UICenterOnItem>(gameObject);
        UIPanel panel = UIToolkitUtil.FindUpwards<UIPanel>(gameObject);
        if (center != null)
        {
            if (center.enabled) center.CenterOn(transform);
            return;
        }
        if (panel == null || panel.clipMode == UIPanelClipMode.None) return;
        UIDragScroller sv = panel.GetComponent<UIDragScroller>();
        if (sv == null) return;
        Transform pt = panel.cachedTransform;
        Vector3 offset = -pt.InverseTransformPoint(transform.position);
        if (!sv.canMoveX) offset.x = pt.localPosition.x;
        if (!sv.canMoveY) offset.y = pt.localPosition.y;
        UISpringMover.Begin(panel.gameObject, offset, 6f);
    }
}
