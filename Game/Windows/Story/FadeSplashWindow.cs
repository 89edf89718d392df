// One picture faded in over 2.1 s, after which the window closes itself.
using NuvraEngine;

public class FadeSplashWindow : WindowBase
{
    public const float FadeSeconds = 2.1f;

    public UIWidget picture;

    public override void OnBegin()
    {
        if (picture == null || !HasObject)
        {
            CloseWindow();
            return;
        }
        UIAlphaAnimator fade = UIAlphaAnimator.Begin(picture.gameObject, FadeSeconds, 1f);
        UIEventCallback.AddEntry(fade.finishCallbacks, new UIEventCallback(OnFaded), true);
    }

    // The fade's end: a window already gone stays as it is.
    public void OnFaded()
    {
        if (!isDestroyed) CloseWindow();
    }
}
