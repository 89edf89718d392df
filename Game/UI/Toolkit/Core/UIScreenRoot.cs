// The top of a UI hierarchy: scales its transform so that the screen's
// height is a chosen number of UI units, and keeps the list of live roots.
// Broadcasts, the portrait and density options join this class with the
// rest of the screen root.
using NuvraEngine;

public partial class UIScreenRoot : MonoBehaviour
{
    public enum Scaling
    {
        ScreenHeight = 0,
        FixedHeight = 1,
        FixedHeightAlt = 2,
    }

    public static UIBufferList<UIScreenRoot> allRoots = new UIBufferList<UIScreenRoot>();

    [System.NonSerialized] public Transform cachedTransform;
    public Scaling scaleMode = Scaling.ScreenHeight;
    public int fixedHeight = 720;
    public int minHeight = 320;
    public int maxHeight = 1536;

    public int effectiveHeight
    {
        get
        {
            int h = Mathf.Max(2, Screen.height);
            if (scaleMode != Scaling.ScreenHeight) return fixedHeight;
            if (h < minHeight) h = minHeight;
            if (h > maxHeight) h = maxHeight;
            return h;
        }
    }

    public float unitsPerScreenPixel
    {
        get { return GetPixelSizeAdjustment(Screen.height); }
    }

    public float GetPixelSizeAdjustment(int height)
    {
        height = Mathf.Max(2, height);
        if (scaleMode != Scaling.ScreenHeight) return (float)fixedHeight / height;
        if (height < minHeight) return (float)minHeight / height;
        if (height > maxHeight) return (float)maxHeight / height;
        return 1f;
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

    protected virtual void Update()
    {
        if (cachedTransform == null) return;
        float height = effectiveHeight;
        if (height <= 0f) return;
        float s = 2f / height;
        Vector3 ls = cachedTransform.localScale;
        if (Mathf.Abs(ls.x - s) > float.Epsilon || Mathf.Abs(ls.y - s) > float.Epsilon ||
            Mathf.Abs(ls.z - s) > float.Epsilon)
            cachedTransform.localScale = new Vector3(s, s, s);
    }
}
