// One star of the astrolabe's 3D map: its record and window, and its node
// view, whose 2D button stands over it on the window's button layer, kept
// over the star as the scene camera moves.
using System;
using NuvraEngine;

public class AstrolabeStar : MonoBehaviour
{
    [NonSerialized] public GoddessAstrolabeSample record;
    [NonSerialized] public GoddessAstrolabeWindow window;
    [NonSerialized] public AstrolabeNodeView view;
    [NonSerialized] public AstrolabeNodeButton button;
    [NonSerialized] public LineRenderer link;

    public void Init(GoddessAstrolabeSample star, GoddessAstrolabeWindow owner)
    {
        record = star;
        window = owner;
        if (owner.starButtonPrefab == null || owner.buttonLayer == null) return;
        view = GetComponent<AstrolabeNodeView>();
        if (view == null) view = gameObject.AddComponent<AstrolabeNodeView>();
        view.Setup(star, owner);
        button = view.button as AstrolabeNodeButton;
        RefreshButton();
        FollowStar();
    }

    public Vector3 GetWorldPosition() { return transform.position; }

    // The node's look for the lit state: shown, enabled and labelled by its
    // view, its icon lit, open or closed.
    public void RefreshButton()
    {
        if (button == null || view == null) return;
        if (record.lit) view.ShowDone();
        else view.Refresh();
        button.ShowState(record.lit, GoddessAstrolabeManager.GetInstance().IsPrerequisiteActivated(record));
    }

    public void LateUpdate() { FollowStar(); }

    // The button over the star, as the scene camera shows it.
    private void FollowStar()
    {
        if (button == null || window == null || window.sceneCamera == null) return;
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui == null) return;
        Vector3 screen = window.sceneCamera.WorldToScreenPoint(transform.position);
        Vector3 world = ui.ScreenToWorldPoint(screen);
        button.transform.position = new Vector3(world.x, world.y, button.transform.position.z);
        KeepNameOnScreen(ui, screen);
    }

    // A star shown near the screen's side has its name moved in beside it,
    // so that the edge does not cut the name; a star off the screen keeps
    // its name under it, off the screen too.
    private void KeepNameOnScreen(Camera ui, Vector3 star)
    {
        UITextLabel name = button.label;
        if (name == null) return;
        Transform t = name.transform;
        Vector3 local = t.localPosition;
        local.x = 0f;
        t.localPosition = local;
        if (star.x < 0f || star.x > Screen.width || name.width <= 0) return;
        Vector3[] corners = name.worldCorners;
        float left = ui.WorldToScreenPoint(corners[0]).x, right = ui.WorldToScreenPoint(corners[2]).x;
        float pixels = Mathf.Abs(right - left);
        if (pixels <= 0f) return;
        float shift = Mathf.Min(left, right) < 0f ? -Mathf.Min(left, right) : Mathf.Max(left, right) > Screen.width ? Screen.width - Mathf.Max(left, right) : 0f;
        if (shift == 0f) return;
        local.x = shift * name.width / pixels;
        t.localPosition = local;
    }
}
