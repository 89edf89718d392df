// The top of a UI hierarchy: scales its transform so that the screen's
// height is a chosen number of UI units, keeps the list of live roots,
// answers how many UI units one screen pixel is worth and sends messages to
// every UI hierarchy.
using NuvraEngine;

public enum UIScreenScaling
{
    ScreenHeight = 0,
    FixedHeight = 1,
    FixedHeightAlt = 2,
}

public class UIScreenRoot : MonoBehaviour
{
    public static UIBufferList<UIScreenRoot> allRoots = new UIBufferList<UIScreenRoot>();

    [System.NonSerialized] public Transform cachedTransform;
    public UIScreenScaling scaleMode = UIScreenScaling.ScreenHeight;
    public int fixedHeight = 720;
    public int minHeight = 320;
    public int maxHeight = 1536;
    public bool scaleByDpi;
    public bool portraitShrink;

    public int effectiveHeight
    {
        get { return EffectiveHeightFor(Screen.width, Screen.height); }
    }

    // The effective height on a screen of the given pixel size.
    public int EffectiveHeightFor(int screenW, int screenH)
    {
        int h = Mathf.Max(2, screenH);
        if (scaleMode != UIScreenScaling.ScreenHeight) return fixedHeight;
        if (h < minHeight) h = minHeight;
        if (h > maxHeight) h = maxHeight;
        if (portraitShrink && screenH > screenW && screenW > 0)
            h = (int)System.Math.Round((double)h * screenH / screenW, System.MidpointRounding.ToEven);
        return scaleByDpi ? UIMathUtil.ScaleForScreenDensity(h) : h;
    }

    public float unitsPerScreenPixel
    {
        get { return ScaleForScreenHeight(Screen.height); }
    }

    public float ScaleForScreenHeight(int height)
    {
        int h = Mathf.Max(2, height);
        if (scaleMode != UIScreenScaling.ScreenHeight) return (float)fixedHeight / h;
        if (h < minHeight) return (float)minHeight / h;
        if (h > maxHeight) return (float)maxHeight / h;
        return 1f;
    }

    public static float ScaleForObject(GameObject go)
    {
        UIScreenRoot r = go != null ? UIToolkitUtil.FindUpwards<UIScreenRoot>(go) : null;
        return r != null ? r.unitsPerScreenPixel : 1f;
    }

    public static void BroadcastToRoots(string message)
    {
        int count = allRoots.size;
        for (int i = 0; i < count && i < allRoots.size; ++i)
        {
            UIScreenRoot r = allRoots.buffer[i];
            if (r != null) r.gameObject.BroadcastMessage(message, SendMessageOptions.DontRequireReceiver);
        }
    }

    public static void BroadcastToRoots(string message, object argument)
    {
        if (argument == null)
        {
            Debug.LogError("A message to every UI root needs its argument; nothing was sent");
            return;
        }
        int count = allRoots.size;
        for (int i = 0; i < count && i < allRoots.size; ++i)
        {
            UIScreenRoot r = allRoots.buffer[i];
            if (r != null) r.gameObject.BroadcastMessage(message, argument, SendMessageOptions.DontRequireReceiver);
        }
    }

    protected virtual void Awake()
    {
        cachedTransform = transform;
    }

    protected virtual void OnEnable()
    {
        allRoots.Add(this);
    }

    protected virtual void OnDisable()
    {
        allRoots.Remove(this);
    }

    // A pixel sizer under the root would fight the root's scaling: it is
    // turned off and its camera shows the root at size 1.
    protected virtual void Start()
    {
        UICameraPixelSizer sizer = GetComponentInChildren<UICameraPixelSizer>();
        if (sizer != null)
        {
            Debug.LogWarning("The UI root " + name + " turns off the camera sizer on " + sizer.name +
                             ": the root's scaling sizes its camera");
            sizer.enabled = false;
            Camera cam = sizer.GetComponent<Camera>();
            if (cam != null) cam.orthographicSize = 1f;
            return;
        }
        Update();
    }

    protected virtual void Update()
    {
        if (cachedTransform == null) return;
        int height = effectiveHeight;
        if (height <= 0) return;
        float s = 2f / height;
        Vector3 ls = cachedTransform.localScale;
        if (Mathf.Abs(ls.x - s) > float.Epsilon || Mathf.Abs(ls.y - s) > float.Epsilon ||
            Mathf.Abs(ls.z - s) > float.Epsilon)
            cachedTransform.localScale = new Vector3(s, s, s);
    }
}
