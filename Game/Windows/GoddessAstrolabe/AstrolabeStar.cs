// One star of the astrolabe's 3D map: its record and window, and its node
// view, whose 2D button stands over it on the window's button layer, kept
// over the star as the scene camera moves. A star whose button names it
// not (one still locked has no button, a lit one's is blank) is named by a
// plate under it that says which it is.
using System;
using NuvraEngine;

public class AstrolabeStar : MonoBehaviour
{
    [NonSerialized] public GoddessAstrolabeSample record;
    [NonSerialized] public GoddessAstrolabeWindow window;
    [NonSerialized] public AstrolabeNodeView view;
    [NonSerialized] public AstrolabeNodeButton button;
    [NonSerialized] public LineRenderer link;
    // The star's name and state where its button does not name it.
    [NonSerialized] public UITextLabel plate;

    public const string LockedTextKey = "astrolabe_star_locked";
    public const string LitTextKey = "astrolabe_star_lit_name";
    public const string LockedColour = "[b0b8c8]";
    public const string LitColour = "[ffd966]";
    // How far under the star its plate stands: a lit star's clear of its
    // glow, which stands wider than the star's button; a locked star's,
    // which has no glow of its own, near enough that the plate reads as its
    // star's and not as the next one's.
    public const float PlateDrop = 66f;
    public const float LockedPlateDrop = 46f;

    public void Init(GoddessAstrolabeSample star, GoddessAstrolabeWindow owner)
    {
        record = star;
        window = owner;
        if (owner.starButtonPrefab == null || owner.buttonLayer == null) return;
        view = GetComponent<AstrolabeNodeView>();
        if (view == null) view = gameObject.AddComponent<AstrolabeNodeView>();
        view.Setup(star, owner);
        button = view.button as AstrolabeNodeButton;
        MakePlate(star, owner);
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
        RefreshPlate();
    }

    // Named by the star's id, as its button is, so that a lighting that
    // builds the star again takes the old plate with the old button.
    private void MakePlate(GoddessAstrolabeSample star, GoddessAstrolabeWindow owner)
    {
        if (owner.starPlatePrefab == null) return;
        GameObject made = NuvraEngine.Object.Instantiate(owner.starPlatePrefab) as GameObject;
        if (made == null) return;
        made.transform.parent = owner.buttonLayer;
        made.transform.localScale = Vector3.one;
        made.transform.localPosition = Vector3.zero;
        made.name = star.starId.ToString(System.Globalization.CultureInfo.InvariantCulture);
        plate = made.GetComponent<UITextLabel>();
        made.SetActive(false);
    }

    // The plate's words for a star, none where its button names it.
    public static string PlateText(GoddessAstrolabeSample star, bool buttonShown) { return PlateText(star, buttonShown, false); }

    // The goddess's last star, which glows on the map, says so while it is
    // locked.
    public const string LockedFinalTextKey = "astrolabe_star_locked_final";

    public static string PlateText(GoddessAstrolabeSample star, bool buttonShown, bool final)
    {
        if (star == null) return null;
        TextTableManager texts = TextTableManager.GetInstance();
        if (star.lit) return LitColour + texts.GetTextWithOneArg(LitTextKey, star.name);
        if (!buttonShown) return LockedColour + texts.GetTextWithOneArg(final ? LockedFinalTextKey : LockedTextKey, star.name);
        return null;
    }

    private void RefreshPlate()
    {
        if (plate == null) return;
        bool final = window != null && record != null && record.starId == GoddessAstrolabeManager.GetInstance().GetGroupFinalStar(window.goddessIndex);
        string text = PlateText(record, button.Shown, final);
        plate.gameObject.SetActive(text != null);
        if (text != null) plate.text = text;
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
        PlacePlate(ui, screen, world);
    }

    // Under the star, moved in from the screen's side as the name is.
    private void PlacePlate(Camera ui, Vector3 star, Vector3 world)
    {
        if (plate == null || !plate.gameObject.activeSelf) return;
        Transform t = plate.transform;
        t.position = new Vector3(world.x, world.y, t.position.z);
        Vector3 local = t.localPosition;
        local.y -= record != null && record.lit ? PlateDrop : LockedPlateDrop;
        t.localPosition = local;
        float shift = EdgeShift(plate, ui, star);
        if (shift == 0f) return;
        local.x += shift;
        t.localPosition = local;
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
        float shift = EdgeShift(name, ui, star);
        if (shift == 0f) return;
        local.x = shift;
        t.localPosition = local;
    }

    // The label's move in its own space that brings it whole onto the
    // screen; 0 when it stands whole, or when the star is off the screen.
    private static float EdgeShift(UITextLabel label, Camera ui, Vector3 star)
    {
        if (star.x < 0f || star.x > Screen.width || label.width <= 0) return 0f;
        Vector3[] corners = label.worldCorners;
        float left = ui.WorldToScreenPoint(corners[0]).x, right = ui.WorldToScreenPoint(corners[2]).x;
        float pixels = Mathf.Abs(right - left);
        if (pixels <= 0f) return 0f;
        float shift = Mathf.Min(left, right) < 0f ? -Mathf.Min(left, right) : Mathf.Max(left, right) > Screen.width ? Screen.width - Mathf.Max(left, right) : 0f;
        return shift * label.width / pixels;
    }
}
