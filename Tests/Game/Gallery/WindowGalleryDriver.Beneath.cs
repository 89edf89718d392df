// A box that comes over a screen is pictured with the screens under it at
// rest: a window still sliding in or out (the menu leaving for the window
// a control opens, that window coming in) would show its words cut at the
// screen's edge, which is the slide's and not the box's. A box that closes
// by itself before then is not waited for.
using System.Collections;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private static bool SlidingBeneath(WindowBase top)
    {
        foreach (WindowBase w in NuvraEngine.Object.FindObjectsOfType<WindowBase>())
        {
            if (w == top || w.isDestroyed || !w.HasObject || !w.gameObject.activeInHierarchy) continue;
            GameObject subject = w.contentObject != null ? w.contentObject : w.gameObject;
            if (MotionTween.CountTweens(subject) > 0 || MotionTween.CountTweens(w.gameObject) > 0) return true;
        }
        return false;
    }

    private static IEnumerator BeneathAtRest(WindowBase top)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, wall) && top != null && !top.isDestroyed && top.IsOpen && SlidingBeneath(top); f++) yield return null;
    }
}
