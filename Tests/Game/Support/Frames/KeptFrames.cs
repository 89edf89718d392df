// A kept frame as a test compares it: the broadcast bar's labels and the
// ladder's announcements come on their two-second ticks from when their
// screen began (the bar's a random tip every tenth), however long the
// machine took to get there, so a frame kept for comparison leaves out the
// ones passing, and the drop flourishes in flight.
using NuvraEngine;

public static class KeptFrames
{
    public static void HidePassingBroadcasts()
    {
        foreach (RadioMarquee bar in UIToolkitUtil.FindActiveComponents<RadioMarquee>())
            foreach (UITextLabel label in bar.activeLabels ?? new System.Collections.Generic.List<UITextLabel>())
                if (label != null) label.gameObject.SetActive(false);
        foreach (NewsTicker ticker in UIToolkitUtil.FindActiveComponents<NewsTicker>())
            foreach (UITextLabel item in ticker.active)
                if (item != null) item.gameObject.SetActive(false);
        // A bobbing mark stops where it rests.
        foreach (MarkerBobber bob in UIToolkitUtil.FindActiveComponents<MarkerBobber>())
            bob.Rest();
        // A drop flourish's place follows the frames it has run: it stops
        // where it is, unseen.
        foreach (FloatingDrop drop in UIToolkitUtil.FindActiveComponents<FloatingDrop>())
        {
            drop.enabled = false;
            if (drop.target != null) drop.target.SetActive(false);
        }
    }

    // No request's wait is up: a reply slower than the wait icon's delay
    // shows the icon at the screen's centre, which is not the screen the
    // frame is kept for.
    public static bool NothingAwaited()
    {
        MaskWindow mask = MaskWindow.instance;
        return mask == null || (!mask.IsWaiting && !mask.IsIconShown);
    }

    // The screen stands still for a kept frame: every bundle load is back,
    // no request is awaited and no play-once tint, move or fade runs (the
    // looping ones never end and are part of the picture).
    public static bool Settled()
    {
        if (BundleLoader.loadsPending > 0 || !NothingAwaited()) return false;
        foreach (UIPropertyAnimator a in UIToolkitUtil.FindActiveComponents<UIPropertyAnimator>())
            if (a != null && a.enabled && a.repeatMode == UIAnimatorRepeat.PlayOnce) return false;
        return true;
    }

    public static void Capture(string file)
    {
        HidePassingBroadcasts();
        Application.CaptureScreenshot(file);
    }

    public static void Capture(string file, int scale)
    {
        HidePassingBroadcasts();
        Application.CaptureScreenshot(file, scale);
    }

    // The frame drawn so far, read back whole; called at the end of a frame.
    public static Color32[] ScreenPixels()
    {
        Texture2D shot = new Texture2D(Screen.width, Screen.height, TextureFormat.RGB24, false);
        shot.ReadPixels(new Rect(0, 0, Screen.width, Screen.height), 0, 0);
        shot.Apply();
        Color32[] pixels = shot.GetPixels32();
        Object.Destroy(shot);
        return pixels;
    }
}
