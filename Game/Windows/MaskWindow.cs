// The screen lock with its network-wait indicator. Sending a request shows
// the indicator; the reply hides it; when no reply comes within the request
// time-out the main controller's disconnect handling runs.
public class MaskWindow : WindowBase
{
    public const float WaitIconDelay = 0.8f;
    public const float RequestTimeout = 8f;

    // The open mask window; null until the window manager opens it.
    public static MaskWindow instance;

    public bool waitActive;
    public bool waitIconShown;
    public bool locked;
    public bool networkIndicators;
    public float iconDelay;
    public float requestTimeout;

    public static void ShowWaiting()
    {
        MaskWindow w = instance;
        if (w == null) return;
        w.waitActive = true;
        w.iconDelay = WaitIconDelay;
        w.requestTimeout = RequestTimeout;
    }

    public static void HideWaiting()
    {
        MaskWindow w = instance;
        if (w == null) return;
        w.waitActive = false;
        w.requestTimeout = 0;
        if (!w.locked)
        {
            w.iconDelay = 0;
            w.waitIconShown = false;
        }
    }

    // The wait icon at once, without the usual delay (after a suspension).
    public static void ShowWaitingNow()
    {
        MaskWindow w = instance;
        if (w == null) return;
        w.waitActive = true;
        w.iconDelay = 0;
        w.waitIconShown = true;
    }

    public static void HideWaitingNow()
    {
        MaskWindow w = instance;
        if (w == null) return;
        w.waitActive = false;
        w.iconDelay = 0;
        w.waitIconShown = false;
    }

    public static void HideNetworkIndicators()
    {
        if (instance != null) instance.networkIndicators = false;
    }

    // Blocks taps on the whole screen until the next unlock.
    public static void Lock()
    {
        if (instance != null) instance.locked = true;
    }

    public static void Unlock()
    {
        UnlockEx(false);
    }

    public static void UnlockEx(bool hideWaiting)
    {
        MaskWindow w = instance;
        if (w == null) return;
        w.locked = false;
        if (hideWaiting) HideWaiting();
        else if (!w.waitActive)
        {
            w.iconDelay = 0;
            w.waitIconShown = false;
        }
    }

    // Counts the indicator's delays down by the frame time.
    public void Tick(float deltaTime)
    {
        if (iconDelay > 0)
        {
            iconDelay -= deltaTime;
            if (iconDelay <= 0) waitIconShown = true;
        }
        if (requestTimeout > 0)
        {
            requestTimeout -= deltaTime;
            if (requestTimeout <= 0)
            {
                if (GameController.instance != null) GameController.instance.HandleDisconnect(true);
                HideWaiting();
            }
        }
    }
}
