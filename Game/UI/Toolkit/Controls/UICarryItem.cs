// An item the player picks up, drags and drops into a container. It moves
// itself or a copy of itself; on release it joins the drop target under the
// pointer or goes back where it came from, and the layouts of the old and new
// parents close the gap and place it.
using NuvraEngine;

public class UICarryItem : MonoBehaviour
{
    public enum CarryStartRule
    {
        AnyDirection = 0,
        MostlyHorizontal = 1,
        MostlyVertical = 2,
        AfterHold = 3,
    }

    public const int NoTouch = int.MinValue;

    [System.NonSerialized] protected Transform cachedTransform;
    [System.NonSerialized] protected Transform currentParent;
    [System.NonSerialized] protected Collider cachedCollider;
    [System.NonSerialized] protected UIPushButton button;
    [System.NonSerialized] protected UIScreenRoot screenRoot;
    [System.NonSerialized] protected UIChildLayout parentGrid;
    [System.NonSerialized] protected UITableLayout parentTable;
    [System.NonSerialized] protected UIDragScrollForwarder dragForwarder;
    public CarryStartRule startRule = CarryStartRule.AnyDirection;
    public bool carriesCopy;
    public float holdSeconds = 1f;
    [System.NonSerialized] public int touchId = NoTouch;
    [System.NonSerialized] protected float pressTime;

    public bool isCarried { get { return touchId != NoTouch; } }

    protected virtual void Start()
    {
        cachedTransform = transform;
        cachedCollider = GetComponent<Collider>();
        button = GetComponent<UIPushButton>();
        dragForwarder = GetComponent<UIDragScrollForwarder>();
    }

    private void OnPress(bool pressed)
    {
        if (pressed) pressTime = UIUnscaledClock.now;
    }

    private void OnDragStart()
    {
        if (!enabled || touchId != NoTouch) return;
        if (cachedTransform == null) Start();
        Vector2 moved = UICamera.activePointer != null ? UICamera.activePointer.accumulatedDelta : Vector2.zero;
        switch (startRule)
        {
            case CarryStartRule.MostlyHorizontal:
                if (Mathf.Abs(moved.x) < Mathf.Abs(moved.y)) return;
                break;
            case CarryStartRule.MostlyVertical:
                if (Mathf.Abs(moved.y) < Mathf.Abs(moved.x)) return;
                break;
            case CarryStartRule.AfterHold:
                if (UIUnscaledClock.now < pressTime + holdSeconds) return;
                break;
        }
        if (!carriesCopy)
        {
            StartCarrying();
            return;
        }
        GameObject copy = UIToolkitUtil.AddChild(cachedTransform.parent.gameObject, gameObject);
        copy.transform.localPosition = cachedTransform.localPosition;
        copy.transform.localRotation = cachedTransform.localRotation;
        copy.transform.localScale = cachedTransform.localScale;
        UIStateTint copyTint = copy.GetComponent<UIStateTint>();
        UIStateTint ownTint = GetComponent<UIStateTint>();
        if (copyTint != null && ownTint != null) copyTint.normalColor = ownTint.normalColor;
        if (UICamera.activePointer != null) UICamera.activePointer.draggedTarget = copy;
        UICarryItem item = copy.GetComponent<UICarryItem>();
        if (item == null) return;
        item.Start();
        item.StartCarrying();
    }

    protected virtual void StartCarrying()
    {
        // The scroll view must not move while an item is dragged, and the
        // item must not catch the raycasts that look for the drop surface.
        if (dragForwarder != null) dragForwarder.enabled = false;
        if (button != null) button.isEnabled = false;
        else if (cachedCollider != null) cachedCollider.enabled = false;
        touchId = UICamera.activePointerId;
        currentParent = cachedTransform.parent;
        screenRoot = currentParent != null ? UIToolkitUtil.FindUpwards<UIScreenRoot>(currentParent) : null;
        FindLayouts();
        if (UICarryLayer.root != null) cachedTransform.parent = UICarryLayer.root;
        Vector3 pos = cachedTransform.localPosition;
        pos.z = 0f;
        cachedTransform.localPosition = pos;
        UIPositionAnimator animator = GetComponent<UIPositionAnimator>();
        if (animator != null) animator.enabled = false;
        UISpringToTarget spring = GetComponent<UISpringToTarget>();
        if (spring != null) spring.enabled = false;
        UIToolkitUtil.NotifyParentChanged(gameObject);
        RepositionLayouts();
    }

    private void OnDrag(Vector2 delta)
    {
        if (!enabled || touchId != UICamera.activePointerId) return;
        float units = screenRoot != null ? screenRoot.unitsPerScreenPixel : 1f;
        MoveCarried(new Vector3(delta.x, delta.y, 0f) * units);
    }

    protected virtual void MoveCarried(Vector3 delta)
    {
        cachedTransform.localPosition += delta;
    }

    private void OnDragEnd()
    {
        if (!enabled || touchId != UICamera.activePointerId) return;
        DropCarried(UICamera.pointerTarget);
    }

    protected virtual void DropCarried(GameObject surface)
    {
        if (carriesCopy)
        {
            // This is the copy: it lives only while carried.
            UIToolkitUtil.DestroyAndDetach(gameObject);
            return;
        }
        touchId = NoTouch;
        if (button != null) button.isEnabled = true;
        else if (cachedCollider != null) cachedCollider.enabled = true;
        UIDropTarget container = surface != null ? UIToolkitUtil.FindUpwards<UIDropTarget>(surface) : null;
        if (container == null)
        {
            cachedTransform.parent = currentParent;
        }
        else
        {
            cachedTransform.parent = container.dropParent != null ? container.dropParent : container.transform;
            Vector3 pos = cachedTransform.localPosition;
            pos.z = 0f;
            cachedTransform.localPosition = pos;
        }
        currentParent = cachedTransform.parent;
        FindLayouts();
        if (dragForwarder != null) dragForwarder.enabled = true;
        UIToolkitUtil.NotifyParentChanged(gameObject);
        RepositionLayouts();
    }

    private void FindLayouts()
    {
        parentGrid = currentParent != null ? currentParent.GetComponent<UIChildLayout>() : null;
        parentTable = currentParent != null ? currentParent.GetComponent<UITableLayout>() : null;
    }

    private void RepositionLayouts()
    {
        if (parentTable != null) parentTable.RequestReposition(true);
        if (parentGrid != null) parentGrid.RequestReposition(true);
    }
}
