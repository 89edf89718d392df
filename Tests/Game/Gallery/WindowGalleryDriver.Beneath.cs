// A box that comes over a screen is pictured with the screens under it at
// rest: a window still sliding in or out (the menu leaving for the window
// a control opens, that window coming in) would show its words cut at the
// screen's edge, which is the slide's and not the box's. A box that closes
// by itself before then is not waited for. So is a figure still rolling
// under it (a combat power counting up to its value): the box is pictured
// over the figure the screen comes to, not one on its way.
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
        for (int f = 0; StillWaiting(f, wall) && top != null && !top.isDestroyed && top.IsOpen && (SlidingBeneath(top) || f < BeneathSettleFrames && SettlingBeneath(top)); f++)
            yield return null;
    }

    // A figure rolls for a second or so; one that rolls on past this is
    // not waited for.
    private const int BeneathSettleFrames = 600;

    private static bool SettlingBeneath(WindowBase top)
    {
        foreach (WindowBase w in NuvraEngine.Object.FindObjectsOfType<WindowBase>())
            if (w != top && !w.isDestroyed && w.HasObject && w.gameObject.activeInHierarchy && w.Settling) return true;
        return false;
    }
}
