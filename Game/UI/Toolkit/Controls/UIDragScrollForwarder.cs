// Forwards the press, drag and wheel messages an item receives to the
// scroll view above it, which has no collider of its own.
using NuvraEngine;

public class UIDragScrollForwarder : MonoBehaviour
{
    public UIDragScroller scrollView;
    public UIDragScroller legacyScrollView;
    [System.NonSerialized] protected Transform cachedTransform;
    [System.NonSerialized] protected UIDragScroller foundScrollView;
    [System.NonSerialized] protected bool autoFound;
    [System.NonSerialized] protected bool isStarted;

    private void OnEnable()
    {
        cachedTransform = transform;
        if (scrollView == null && legacyScrollView != null)
        {
            scrollView = legacyScrollView;
            legacyScrollView = null;
        }
        if (isStarted && (autoFound || scrollView == null)) LocateScrollView();
    }

    private void Start()
    {
        isStarted = true;
        LocateScrollView();
    }

    public void LocateScrollView()
    {
        UIDragScroller sv = UIToolkitUtil.FindUpwards<UIDragScroller>(cachedTransform != null ? cachedTransform : transform);
        if (scrollView == null)
        {
            scrollView = sv;
            autoFound = true;
        }
        else if (scrollView == sv)
        {
            autoFound = true;
        }
        foundScrollView = scrollView;
    }

    private void OnPress(bool pressed)
    {
        if (autoFound && foundScrollView != scrollView)
        {
            foundScrollView = scrollView;
            autoFound = false;
        }
        if (scrollView != null && enabled && gameObject.activeInHierarchy)
        {
            scrollView.PointerPressed(pressed);
            if (!pressed && autoFound)
            {
                scrollView = UIToolkitUtil.FindUpwards<UIDragScroller>(transform);
                foundScrollView = scrollView;
            }
        }
    }

    private void OnDrag(Vector2 delta)
    {
        if (scrollView != null && UIToolkitUtil.IsActiveBehaviour(this)) scrollView.PointerDragged();
    }

    private void OnScroll(float delta)
    {
        if (scrollView != null && UIToolkitUtil.IsActiveBehaviour(this)) scrollView.WheelScrolled(delta);
    }
}
