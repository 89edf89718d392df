// A stop of keyboard and controller navigation: the arrow keys and tab move
// the event camera's selection from the selected stop to an explicit
// neighbour, or to the nearest other stop in that direction.
using System.Collections.Generic;
using NuvraEngine;

public class UIDirectionalFocus : MonoBehaviour
{
    public enum FocusConstraint
    {
        None = 0,
        VerticalOnly = 1,
        HorizontalOnly = 2,
        ExplicitOnly = 3,
    }

    // Within about 45 degrees of the direction.
    private const float ConeCosine = 0.707f;

    public static List<UIDirectionalFocus> allFocusables = new List<UIDirectionalFocus>();

    public GameObject upTarget;
    public GameObject downTarget;
    public GameObject leftTarget;
    public GameObject rightTarget;
    public GameObject clickTarget;
    public FocusConstraint constraint = FocusConstraint.None;
    public bool selectOnEnable;

    protected virtual void OnEnable()
    {
        allFocusables.Add(this);
        if (selectOnEnable && (UICamera.selection == null || !UIToolkitUtil.IsActiveObject(UICamera.selection)))
        {
            UICamera.activeScheme = UICamera.PointerScheme.Controller;
            UICamera.selection = gameObject;
        }
    }

    protected virtual void OnDisable() { allFocusables.Remove(this); }

    private static bool Usable(GameObject go) { return go != null && go.activeInHierarchy; }

    public GameObject GetLeft()
    {
        if (Usable(leftTarget)) return leftTarget;
        if (constraint == FocusConstraint.VerticalOnly || constraint == FocusConstraint.ExplicitOnly) return null;
        return FindNearestInDirection(Vector3.left, true);
    }

    public GameObject GetRight()
    {
        if (Usable(rightTarget)) return rightTarget;
        if (constraint == FocusConstraint.VerticalOnly || constraint == FocusConstraint.ExplicitOnly) return null;
        return FindNearestInDirection(Vector3.right, true);
    }

    public GameObject GetUp()
    {
        if (Usable(upTarget)) return upTarget;
        if (constraint == FocusConstraint.HorizontalOnly || constraint == FocusConstraint.ExplicitOnly) return null;
        return FindNearestInDirection(Vector3.up, false);
    }

    public GameObject GetDown()
    {
        if (Usable(downTarget)) return downTarget;
        if (constraint == FocusConstraint.HorizontalOnly || constraint == FocusConstraint.ExplicitOnly) return null;
        return FindNearestInDirection(Vector3.down, false);
    }

    // The nearest stop within the cone around the direction; distances
    // across the direction count double. On equal distances the stop enabled
    // later wins.
    public GameObject FindNearestInDirection(Vector3 direction, bool horizontal)
    {
        Transform t = transform;
        direction = t.TransformDirection(direction);
        Vector3 centre = GetFocusCenter(gameObject);
        float best = float.MaxValue;
        GameObject result = null;
        for (int i = 0; i < allFocusables.Count; ++i)
        {
            UIDirectionalFocus other = allFocusables[i];
            if (other == this || other == null) continue;
            UIPushButton button = other.GetComponent<UIPushButton>();
            if (button != null && !button.isEnabled) continue;
            Vector3 v = GetFocusCenter(other.gameObject) - centre;
            if (Vector3.Dot(direction, v.normalized) < ConeCosine) continue;
            v = t.InverseTransformDirection(v);
            if (horizontal) v.y *= 2f;
            else v.x *= 2f;
            float m = v.x * v.x + v.y * v.y + v.z * v.z;
            if (m > best) continue;
            result = other.gameObject;
            best = m;
        }
        return result;
    }

    public static Vector3 GetFocusCenter(GameObject go)
    {
        UIWidget w = go.GetComponent<UIWidget>();
        if (w != null)
        {
            Vector3[] corners = w.worldCorners;
            return (corners[0] + corners[2]) * 0.5f;
        }
        return go.transform.position;
    }

    protected virtual void OnKey(KeyCode key)
    {
        if (!UIToolkitUtil.IsActiveBehaviour(this)) return;
        GameObject go = null;
        switch (key)
        {
            case KeyCode.UpArrow: go = GetUp(); break;
            case KeyCode.DownArrow: go = GetDown(); break;
            case KeyCode.RightArrow: go = GetRight(); break;
            case KeyCode.LeftArrow: go = GetLeft(); break;
            case KeyCode.Tab:
                if (Input.GetKey(KeyCode.LeftShift) || Input.GetKey(KeyCode.RightShift))
                {
                    go = GetLeft();
                    if (go == null) go = GetUp();
                    if (go == null) go = GetDown();
                    if (go == null) go = GetRight();
                }
                else
                {
                    go = GetRight();
                    if (go == null) go = GetDown();
                    if (go == null) go = GetUp();
                    if (go == null) go = GetLeft();
                }
                break;
        }
        if (go != null) UICamera.selection = go;
    }

    protected virtual void OnClick()
    {
        if (UIToolkitUtil.IsActiveBehaviour(this) && Usable(clickTarget)) UICamera.selection = clickTarget;
    }
}
