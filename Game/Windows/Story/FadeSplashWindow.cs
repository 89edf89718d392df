// One picture faded in over 2.1 s, after which the window closes itself.
using System;
using NuvraEngine;

public class FadeSplashWindow : WindowBase
{
    public const float FadeSeconds = 2.1f;

    public UIWidget picture;

    // Opens the splash on a picture by its name; what follows runs once the
    // splash has closed.
    public static void Show(string pictureName, Action after)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<FadeSplashWindow>(delegate(FadeSplashWindow w)
        {
            // What follows first: a picture that cannot be had still lets it come.
            if (after != null) w.onClosedCallbacks.Add(after);
            UITextureImage image = w.picture as UITextureImage;
            if (image == null || string.IsNullOrEmpty(pictureName)) return;
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(pictureName, image);
        });
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (picture == null || !HasObject)
        {
            CloseWindow();
            return;
        }
        // The picture comes in from nothing.
        picture.alpha = 0f;
        UIAlphaAnimator fade = UIAlphaAnimator.Begin(picture.gameObject, FadeSeconds, 1f);
        fade.from = 0f;
        UIEventCallback.AddEntry(fade.finishCallbacks, new UIEventCallback(OnFaded), true);
    }

    // The fade's end: a window already gone stays as it is.
    public void OnFaded()
    {
        if (!isDestroyed) CloseWindow();
    }
}
