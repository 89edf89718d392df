// The one input blocker of the game's interface, on an object of the UI
// root: the screen lock, the network wait with its delayed icon, and the
// request time-outs. A request that waits under its own name (a port's)
// keeps the wait layer up until it ends, whatever else ends, and its
// time-out goes to that request alone; the one wait without an owner (the
// reconnection's, the login steps') hands its time-out to the controller as
// a lost connection. It is never opened or stacked; every caller reaches it
// through the static operations, which do nothing while it is absent.
using System;
using System.Collections.Generic;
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
    // The connection check after a pause is up (ShowWaitingNow).
    public bool checkShown;

    // A wait of one request: its own countdown and what its time-out does.
    private class OwnedWait
    {
        public object owner;
        public float remaining;
        public long startedMs;
        public Action onTimeout;
    }

    private readonly List<OwnedWait> owned = new List<OwnedWait>();

    public int OwnedWaits { get { return owned.Count; } }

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
    // Whether a request or a flow waits on a reply under the wait layer (the
    // connection check after a pause is not a reply awaited).
    public bool AwaitsReply { get { return IsWaiting && (waitTimeout > 0f || owned.Count > 0); } }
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
                EndAnonymousWait();
            }
        }
        TickOwned(deltaTime);
    }

    // Each request's own countdown, counted as the anonymous one (frames and
    // real time both); a request whose time is up leaves the list before its
    // time-out runs, so that the time-out may show words or send again.
    private void TickOwned(float deltaTime)
    {
        if (owned.Count == 0) return;
        bool due = false;
        foreach (OwnedWait w in owned)
        {
            if (w.remaining > 0f) w.remaining = (float)((double)w.remaining - deltaTime);
            if (w.remaining <= 0f) due = true;
        }
        if (!due) return;
        ConnectManager.TakeArrived();
        foreach (OwnedWait w in owned.ToArray())
        {
            if (w.remaining > 0f || !owned.Contains(w)) continue;
            if (TimeKit.MonotonicMs - w.startedMs < (long)(RequestTimeout * 1000f))
            {
                w.remaining = float.Epsilon;
                continue;
            }
            owned.Remove(w);
            Log.Debug("request wait: no reply within " + RequestTimeout + " s for " + w.owner);
            HideIfNoneWaits();
            if (w.onTimeout != null) w.onTimeout();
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

    // A wait that belongs to one request: the wait layer stays up until the
    // owner ends it (HideWaiting with the same owner) or its time-out runs
    // out, whatever else ends meanwhile; onTimeout runs then, after the wait
    // has left the list. A second wait of the same owner restarts it.
    public static void ShowWaiting(object owner, Action onTimeout)
    {
        MaskWindow m = Live;
        if (m == null) return;
        m.owned.RemoveAll(w => w.owner == owner);
        m.owned.Add(new OwnedWait { owner = owner, remaining = RequestTimeout, startedMs = TimeKit.MonotonicMs, onTimeout = onTimeout });
        m.Show(Layer.Wait, true);
        m.iconDelay = m.InGame ? IconDelayInGame : IconDelayBeforeLogin;
    }

    // Ends the owner's wait, and the wait without an owner, which a flow
    // shows before its request and which any reply ends; the layer goes when
    // no request's wait is left.
    public static void HideWaiting(object owner)
    {
        MaskWindow m = Live;
        if (m == null) return;
        m.owned.RemoveAll(w => w.owner == owner);
        m.waitTimeout = 0f;
        m.HideIfNoneWaits();
    }

    public static bool IsWaitingFor(object owner)
    {
        MaskWindow m = Live;
        return m != null && m.owned.Exists(w => w.owner == owner);
    }

    private void HideIfNoneWaits()
    {
        if (owned.Count > 0 || waitTimeout > 0f || checkShown) return;
        HideLayers();
    }

    // The anonymous wait's end: the layer stays while a request waits.
    private void EndAnonymousWait()
    {
        waitTimeout = 0f;
        if (owned.Count > 0) return;
        HideLayers();
    }

    // Ends every wait at once (a reply to the anonymous wait, a failed
    // flow, the disconnect handling). The requests that waited under their
    // own names still end for their owners by the dispatcher's time limit.
    public static void HideWaiting()
    {
        MaskWindow m = Live;
        if (m == null) return;
        m.owned.Clear();
        m.checkShown = false;
        m.waitTimeout = 0f;
        m.HideLayers();
    }

    private void HideLayers()
    {
        Show(Layer.Wait, false);
        if (keepIcon) return;
        iconDelay = 0f;
        Show(Layer.Icon, false);
    }

    // The short connection check after a pause: icon and wait at once, no
    // time-out.
    public static void ShowWaitingNow()
    {
        MaskWindow m = Live;
        if (m == null) return;
        m.checkShown = true;
        m.Show(Layer.Icon, true);
        m.Show(Layer.Wait, true);
    }

    // Ends the connection check only: a ping's reply leaves alone a wait
    // that a request still holds.
    public static void HideWaitingNow()
    {
        MaskWindow m = Live;
        if (m == null || !m.checkShown) return;
        m.checkShown = false;
        if (m.owned.Count > 0 || m.waitTimeout > 0f) return;
        m.Show(Layer.Icon, false);
        m.Show(Layer.Wait, false);
    }

    public void ShowWaitIcon(bool show)
    {
        if (!IsShown(Layer.Icon)) Show(Layer.Icon, show);
    }
}
