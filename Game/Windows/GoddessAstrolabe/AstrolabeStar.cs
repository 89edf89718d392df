// One star of the astrolabe's 3D map: its record and window, and the 2D
// button that stands over it on the window's button layer, kept over the
// star as the scene camera moves.
using System;
using NuvraEngine;

public class AstrolabeStar : MonoBehaviour
{
    [NonSerialized] public GoddessAstrolabeSample record;
    [NonSerialized] public GoddessAstrolabeWindow window;
    [NonSerialized] public GoddessStarButton button;
    [NonSerialized] public LineRenderer link;

    public void Init(GoddessAstrolabeSample star, GoddessAstrolabeWindow owner)
    {
        record = star;
        window = owner;
        if (owner.starButtonPrefab == null || owner.buttonLayer == null) return;
        GameObject go = NuvraEngine.Object.Instantiate(owner.starButtonPrefab) as GameObject;
        if (go == null) return;
        go.name = star.starId.ToString();
        go.transform.parent = owner.buttonLayer;
        go.transform.localScale = Vector3.one;
        go.SetActive(true);
        button = go.GetComponent<GoddessStarButton>();
        if (button != null)
        {
            button.map = owner;
            button.SetStar(star);
        }
        RefreshButton();
        FollowStar();
    }

    public Vector3 GetWorldPosition() { return transform.position; }

    // The button's look for the lit state, and its marker on the star that
    // can be lit now.
    public void RefreshButton()
    {
        if (button == null) return;
        GoddessAstrolabeManager astrolabe = GoddessAstrolabeManager.GetInstance();
        button.ShowState(record.lit, astrolabe.IsPrerequisiteActivated(record));
        button.SetMarkerVisible(astrolabe.CanActivate(record));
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
    }
}
