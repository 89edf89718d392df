// The dimming behind a popup: the window manager lays the backdrop prefab
// over the whole screen under a popup that stands over the windows it was
// opened from, so that what they show reads as behind the popup's box, not
// as words cut off by its frame. The plate is a child of the popup's root:
// it shows, fades and goes with its popup, and the popup's open and close
// animations, which move its content, leave it where it lies.
using System;
using NuvraEngine;

public static class PopupBackdrop
{
    public const string Prefab = "ui/popupBackdrop";
    public const string Name = "Backdrop";
    // The plate spans the screen this many times over each way, centred on
    // it: a popup that moves its root once it is open still has the whole
    // screen under its plate.
    public const int Span = 3;

    private static GameObject loaded;
    private static bool missingTold;

    // Whether a popup dims what is behind it: one with a box of its own.
    // The fight's bar is no box over windows but the controls of the board
    // it lies on, a popup with no box (the floating message lines) dims
    // nothing, and a held control's tips that stand beside the control
    // they explain leave its window, which the player reads with them,
    // as it is (tips laid out as a box in the screen's middle dim it).
    public static bool Dims(WindowBase popup)
    {
        NormalTips tips = popup as NormalTips;
        return popup != null && popup.HasObject && popup.contentObject != null && !(popup is BattleHudWindow) && (tips == null || !tips.PlacesItself);
    }

    // Lays the plate under the popup's root, below every widget of the
    // popup, over the part of the UI that the camera shows. Does nothing
    // when the popup has one already; a missing prefab is told once.
    public static UIAtlasSprite LayUnder(WindowBase popup, Camera uiCamera)
    {
        if (popup == null || !popup.HasObject) return null;
        Transform root = popup.transform;
        Transform had = root.Find(Name);
        if (had != null) return had.GetComponent<UIAtlasSprite>();
        if (loaded == null) loaded = BehaviourBase.LoadPrefab(Prefab).prefab;
        if (loaded == null)
        {
            if (!missingTold) EngineLog.LogError("window manager: no popup backdrop at \"" + Prefab + "\"");
            missingTold = true;
            return null;
        }
        int lowest = int.MaxValue;
        foreach (UIWidget w in popup.gameObject.GetComponentsInChildren<UIWidget>(true)) lowest = Math.Min(lowest, w.depth);
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(loaded);
        made.name = Name;
        made.transform.parent = root;
        made.transform.localScale = Vector3.one;
        made.transform.localRotation = Quaternion.identity;
        made.transform.localPosition = Vector3.zero;
        UIAtlasSprite plate = made.GetComponent<UIAtlasSprite>();
        if (plate == null) return null;
        plate.depth = lowest == int.MaxValue ? 0 : lowest - 1;
        Cover(plate, root, uiCamera);
        return plate;
    }

    // Sizes and places the plate over the camera's view, in its popup
    // root's units; without a camera, over the reference screen.
    private static void Cover(UIAtlasSprite plate, Transform root, Camera uiCamera)
    {
        float x0 = -WindowManager.ReferenceWidth / 2f, y0 = -WindowManager.ReferenceHeight / 2f;
        float x1 = -x0, y1 = -y0;
        if (uiCamera != null)
        {
            Vector3 a = root.InverseTransformPoint(uiCamera.ViewportToWorldPoint(new Vector3(0f, 0f, 0f)));
            Vector3 b = root.InverseTransformPoint(uiCamera.ViewportToWorldPoint(new Vector3(1f, 1f, 0f)));
            x0 = Mathf.Min(a.x, b.x); x1 = Mathf.Max(a.x, b.x);
            y0 = Mathf.Min(a.y, b.y); y1 = Mathf.Max(a.y, b.y);
        }
        plate.pivot = UIWidget.Pivot.Center;
        Vector3 at = plate.transform.localPosition;
        plate.transform.localPosition = new Vector3((x0 + x1) / 2f, (y0 + y1) / 2f, at.z);
        plate.width = Mathf.CeilToInt(Span * (x1 - x0));
        plate.height = Mathf.CeilToInt(Span * (y1 - y0));
    }
}
