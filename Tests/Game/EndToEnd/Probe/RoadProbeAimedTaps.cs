// Taps that name what they are meant for ("begin touch 1 at X,Y on NAME"):
// as the tap comes, the probe finds the named widget on the screen and moves
// the tap onto its centre, so that a road taps a node of the chapter map
// wherever the map stood it. NAME is the window's class and the path of
// child names under it ("MissionChapterWindow/Content/Scroll/Path/2"); a
// last name "*" is the shown child whose rectangle spans the tap's height.
using System.Text;
using NuvraEngine;

public partial class RoadProbe
{
    [System.Runtime.InteropServices.DllImport("__Internal")]
    private static extern int _timelineNextTouchTarget(StringBuilder name, int size);

    [System.Runtime.InteropServices.DllImport("__Internal")]
    private static extern int _timelineAimNextTouch(float x, float y);

    private string aimToldFor;

    // Moves the next tap onto what its line names and gives its new place;
    // answers why it cannot yet (what it names is not on the screen), or
    // null when it was moved or names nothing.
    private string AimNextTap(ref float fx, ref float fy)
    {
        StringBuilder name = new StringBuilder(256);
        if (_timelineNextTouchTarget(name, name.Capacity) <= 0) return null;
        string target = name.ToString();
        if (target == FingerTarget)
        {
            fx = fingerAim.x / Screen.width;
            fy = 1f - fingerAim.y / Screen.height;
            return _timelineAimNextTouch(fx, fy) == 0 ? "the finger's place stands outside the screen" : null;
        }
        Vector3 at = new Vector3(fx * Screen.width, (1f - fy) * Screen.height, 0f);
        Vector3 centre;
        if (!ShownCentre(target, at.y, out centre)) return target + " is not shown";
        float x = centre.x / Screen.width, y = 1f - centre.y / Screen.height;
        if (_timelineAimNextTouch(x, y) == 0) return target + " stands outside the screen";
        if (aimToldFor != target + "@" + frame)
        {
            aimToldFor = target + "@" + frame;
            Debug.Log("probe: tap aimed at " + target + ": " + (int)centre.x + "," + (int)centre.y + " from " + (int)at.x + "," + (int)at.y);
        }
        fx = x;
        fy = y;
        return null;
    }

    // The screen centre of the named widget, shown in an open window of the
    // named class.
    private static bool ShownCentre(string target, float tapY, out Vector3 centre)
    {
        centre = Vector3.zero;
        string[] names = target.Split('/');
        if (names.Length < 2) return false;
        foreach (WindowBase w in NuvraEngine.Object.FindObjectsOfType<WindowBase>())
        {
            if (w == null || w.isDestroyed || !w.gameObject.activeInHierarchy || w.GetType().Name != names[0]) continue;
            Transform t = w.transform;
            for (int i = 1; i < names.Length - 1 && t != null; i++) t = ShownChild(t, names[i]);
            if (t == null) continue;
            string last = names[names.Length - 1];
            for (int k = 0; k < t.childCount; k++)
            {
                Transform child = t.GetChild(k);
                if (!child.gameObject.activeInHierarchy) continue;
                if (last != "*" && child.name != last) continue;
                Vector3 low, high;
                if (!ScreenRect(child, out low, out high)) continue;
                if (last == "*" && (tapY < low.y || tapY > high.y)) continue;
                centre = (low + high) / 2f;
                return true;
            }
        }
        return false;
    }

    private static Transform ShownChild(Transform parent, string name)
    {
        for (int k = 0; k < parent.childCount; k++)
        {
            Transform child = parent.GetChild(k);
            if (child.name == name && child.gameObject.activeInHierarchy) return child;
        }
        return null;
    }

    // The widget's rectangle on the screen, its lower left and upper right.
    private static bool ScreenRect(Transform t, out Vector3 low, out Vector3 high)
    {
        low = high = Vector3.zero;
        UIWidget widget = t.GetComponent<UIWidget>();
        UICamera ui = UICamera.FindCameraForLayer(t.gameObject.layer);
        if (widget == null || ui == null || ui.ownCamera == null) return false;
        Vector3[] corners = widget.worldCorners;
        Vector3 a = ui.ownCamera.WorldToScreenPoint(corners[0]);
        Vector3 b = ui.ownCamera.WorldToScreenPoint(corners[2]);
        low = new Vector3(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), 0f);
        high = new Vector3(Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y), 0f);
        return true;
    }
}
