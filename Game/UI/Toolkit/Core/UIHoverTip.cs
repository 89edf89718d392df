// The toolkit's tooltip: one live tip shows a short text next to the
// pointer, sizes its background around the text, stays on the screen and
// fades in and out, sliding and shrinking into place. Anything shows or
// hides it through ShowText; an empty text hides it.
using NuvraEngine;

public class UIHoverTip : MonoBehaviour
{
    public static UIHoverTip activeTip;

    public Camera viewCamera;
    public UITextLabel label;
    public UIWidget background;
    [System.NonSerialized] public Transform cachedTransform;
    [System.NonSerialized] public UIWidget[] fadeWidgets;
    public float fadeInSpeed = 10f;
    public bool scaleTransition = true;
    [System.NonSerialized] public float targetAlpha;
    [System.NonSerialized] public float currentAlpha;
    [System.NonSerialized] public Vector3 tipPosition;
    [System.NonSerialized] public Vector3 tipSize = Vector3.zero;

    public static void ShowText(string text)
    {
        if (activeTip != null) activeTip.SetText(text);
    }

    public static bool isShown
    {
        get { return activeTip != null && activeTip.targetAlpha == 1f; }
    }

    private void Awake() { activeTip = this; }

    private void OnDestroy()
    {
        if (activeTip == this) activeTip = null;
    }

    protected virtual void SetText(string text)
    {
        if (label == null || string.IsNullOrEmpty(text))
        {
            targetAlpha = 0f;
            return;
        }
        targetAlpha = 1f;
        label.text = text;
        Vector3 p = UICamera.lastPointerPosition;
        Vector3 scale = label.cachedTransform.localScale;
        Vector2 printed = label.printedSize;
        tipSize = new Vector3(printed.x * scale.x, printed.y * scale.y, 0f);
        if (background != null)
        {
            Vector4 b = background.border;
            Vector3 l = label.cachedTransform.localPosition;
            tipSize.x += b.x + b.z + (l.x - b.x) * 2f;
            tipSize.y += b.y + b.w + (-l.y - b.y) * 2f;
            background.width = (int)System.Math.Round(tipSize.x, System.MidpointRounding.ToEven);
            background.height = (int)System.Math.Round(tipSize.y, System.MidpointRounding.ToEven);
        }
        float sw = Screen.width;
        float sh = Screen.height;
        if (viewCamera == null)
        {
            if (p.x + tipSize.x > sw) p.x = sw - tipSize.x;
            if (p.y - tipSize.y < 0f) p.y = tipSize.y;
            p.x -= sw * 0.5f;
            p.y -= sh * 0.5f;
            p.z = 0f;
            tipPosition = p;
            return;
        }
        p.x = Mathf.Clamp01(p.x / sw);
        p.y = Mathf.Clamp01(p.y / sh);
        float parentScale = cachedTransform.parent != null ? cachedTransform.parent.lossyScale.y : 1f;
        float k = sh * 0.5f / (viewCamera.orthographicSize / parentScale);
        Vector2 share = new Vector2(k * tipSize.x / sw, k * tipSize.y / sh);
        // The box hangs down and to the right of its origin.
        p.x = Mathf.Min(p.x, 1f - share.x);
        p.y = Mathf.Max(p.y, share.y);
        p.z = 0f;
        cachedTransform.position = viewCamera.ViewportToWorldPoint(p);
        Vector3 local = cachedTransform.localPosition;
        local.x = (float)System.Math.Round(local.x, System.MidpointRounding.ToEven);
        local.y = (float)System.Math.Round(local.y, System.MidpointRounding.ToEven);
        tipPosition = local;
        cachedTransform.localPosition = local;
    }

    protected virtual void SetAlpha(float alpha)
    {
        if (fadeWidgets == null) return;
        for (int i = 0; i < fadeWidgets.Length; ++i)
        {
            UIWidget w = fadeWidgets[i];
            Color c = w.color;
            c.a = alpha;
            w.color = c;
        }
    }

    protected virtual void Update()
    {
        if (currentAlpha == targetAlpha) return;
        currentAlpha = Mathf.Lerp(currentAlpha, targetAlpha, Mathf.Clamp01(UIUnscaledClock.delta * fadeInSpeed));
        if (Mathf.Abs(currentAlpha - targetAlpha) < 0.001f) currentAlpha = targetAlpha;
        SetAlpha(currentAlpha * currentAlpha);
        if (!scaleTransition) return;
        Vector3 offset = tipSize * 0.25f;
        offset.y = -offset.y;
        cachedTransform.localPosition = Vector3.Lerp(tipPosition - offset, tipPosition, currentAlpha);
        float s = 1.5f - currentAlpha * 0.5f;
        cachedTransform.localScale = new Vector3(s, s, s);
    }

    protected virtual void Start()
    {
        cachedTransform = transform;
        fadeWidgets = GetComponentsInChildren<UIWidget>();
        tipPosition = cachedTransform.localPosition;
        if (viewCamera == null) viewCamera = UIToolkitUtil.FindCameraRenderingLayer(gameObject.layer);
        SetAlpha(0f);
    }
}
