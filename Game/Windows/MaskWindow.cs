// The one input blocker of the game's interface, on an object of the UI
// root: the screen lock, the network wait with its delayed icon, and the
// request time-out that hands an unanswered request to the controller as a
// lost connection. It is never opened or stacked; every caller reaches it
// through the static operations, which do nothing while it is absent.
using NuvraEngine;

public class MaskWindow : MonoBehaviour
{
    public const float IconDelayInGame = 0.8f;
    public const float IconDelayBeforeLogin = 0.01f;
    public const float IconDelayWithLock = 0.00001f;
    public const float RequestTimeout = 8f;

    public enum Layer { Lock, Wait, Icon }

    public static MaskWindow instance;

    public GameObject lockMask;
    public GameObject waitMask;
    public GameObject waitIcon;
    public float iconDelay;
    public float waitTimeout;
    // When the wait began on the monotonic clock: the time-out also needs
    // that much real time passed. A run whose frames outpace the clock (a
    // virtual clock on a loaded machine) would else count a slow reply as
    // a lost connection.
    public long waitStartedMs;
    public bool keepIcon;

    private static MaskWindow Live
    {
        get { return instance == null ? null : instance; }
    }

    // ---- the layers, one edge the tests replace ----

    protected virtual GameObject LayerObject(Layer layer)
    {
        switch (layer)
        {
            case Layer.Lock: return lockMask;
            case Layer.Wait: return waitMask;
            default: return waitIcon;
        }
    }

    protected virtual bool HasLayer(Layer layer) { return LayerObject(layer) != null; }

    protected virtual bool IsShown(Layer layer)
    {
        GameObject g = LayerObject(layer);
        return g != null && g.activeSelf;
    }

    protected virtual void Show(Layer layer, bool on)
    {
        GameObject g = LayerObject(layer);
        if (g != null) g.SetActive(on);
    }

    protected virtual bool InGame
    {
        get { return GameController.instance != null && GameController.instance.inGame; }
    }

    public bool IsLocked { get { return IsShown(Layer.Lock); } }
    public bool IsWaiting { get { return IsShown(Layer.Wait); } }
    public bool IsIconShown { get { return IsShown(Layer.Icon); } }

    // ---- engine ----

    protected virtual void Awake()
    {
        instance = this;
        bool visible = GameController.instance == null || GameController.instance.maskVisible;
        SetDrawn(lockMask, visible);
        SetDrawn(waitMask, visible);
    }

    private static void SetDrawn(GameObject layer, bool on)
    {
        if (layer == null) return;
        UIWidget w = layer.GetComponent<UIWidget>();
        if (w != null) w.enabled = on;
    }

    protected virtual void Update() { Tick(Time.deltaTime); }

    // The two countdowns, the icon's first; each is subtracted in double
    // and kept as a float.
    public void Tick(float deltaTime)
    {
        if (iconDelay > 0f)
        {
            iconDelay = (float)((double)iconDelay - deltaTime);
            if (iconDelay <= 0f && !IsShown(Layer.Icon)) Show(Layer.Icon, true);
        }
        if (waitTimeout > 0f)
        {
            waitTimeout = (float)((double)waitTimeout - deltaTime);
            if (waitTimeout <= 0f)
            {
                // The reply may be in the socket already, held back by a
                // slow frame: taking it first ends the wait (or arms a new
                // one) before the time-out counts as a lost connection.
                ConnectManager.TakeArrived();
                if (!IsShown(Layer.Wait) || waitTimeout > 0f) return;
                if (TimeKit.MonotonicMs - waitStartedMs < (long)(RequestTimeout * 1000f))
                {
                    // The frames have counted the wait out before the clock
                    // has: its last moment is counted again next frame.
                    waitTimeout = float.Epsilon;
                    return;
                }
                Log.Debug("request wait: no reply within " + RequestTimeout + " s; awaited " + RequestDispatcher.Instance.DescribePending());
                if (GameController.instance != null) GameController.instance.HandleDisconnect(true);
                HideWaiting();
            }
        }
    }

    // ---- the lock ----

    public static void Lock() { LockEx(false); }

    public static void LockEx(bool withIcon)
    {
        MaskWindow m = Live;
        if (m == null) return;
        m.Show(Layer.Lock, true);
        m.keepIcon = withIcon;
        if (withIcon) m.iconDelay = IconDelayWithLock;
    }

    public static void Unlock() { UnlockEx(false); }

    public static void UnlockEx(bool endWait)
    {
        MaskWindow m = Live;
        if (m == null || !m.HasLayer(Layer.Lock) || !m.HasLayer(Layer.Wait)) return;
        m.Show(Layer.Lock, false);
        m.keepIcon = false;
        if (endWait)
        {
            HideWaiting();
            return;
        }
        if (m.IsShown(Layer.Wait)) return;
        m.iconDelay = 0f;
        m.Show(Layer.Icon, false);
    }

    // ---- the network wait ----

    public static void ShowWaiting()
    {
        MaskWindow m = Live;
        if (m == null) return;
        m.Show(Layer.Wait, true);
        m.iconDelay = m.InGame ? IconDelayInGame : IconDelayBeforeLogin;
        m.waitTimeout = RequestTimeout;
        m.waitStartedMs = TimeKit.MonotonicMs;
    }

    public static void HideWaiting()
    {
        MaskWindow m = Live;
        if (m == null) return;
        m.Show(Layer.Wait, false);
        m.waitTimeout = 0f;
        if (m.keepIcon) return;
        m.iconDelay = 0f;
        m.Show(Layer.Icon, false);
    }

    // The short connection check after a pause: icon and wait at once, no
    // time-out.
    public static void ShowWaitingNow()
    {
        MaskWindow m = Live;
        if (m == null) return;
        m.Show(Layer.Icon, true);
        m.Show(Layer.Wait, true);
    }

    public static void HideWaitingNow()
    {
        MaskWindow m = Live;
        if (m == null) return;
        m.Show(Layer.Icon, false);
        m.Show(Layer.Wait, false);
    }

    public void ShowWaitIcon(bool show)
    {
        if (!IsShown(Layer.Icon)) Show(Layer.Icon, show);
    }
}
