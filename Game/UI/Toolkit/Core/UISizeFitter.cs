// Resizes its object to match a source rectangle: another widget's bounds, a
// panel's visible area (the whole screen for an unclipped panel), the widgets
// under another object, or a camera's pixel rectangle. It follows the width,
// the height or both, or keeps an aspect ratio while covering or fitting
// inside the source; by default it fits once and waits for a screen resize.
using NuvraEngine;

public class UISizeFitter : MonoBehaviour
{
    public enum UIFitMode
    {
        Off = 0,
        Horizontal = 1,
        Vertical = 2,
        Both = 3,
        FromHeight = 4,
        Cover = 5,
        Contain = 6,
    }

    public Camera viewCamera;
    public GameObject sizeSource;
    [SerializeField] private UIWidget legacySizeSourceWidget;
    [System.NonSerialized] private Transform cachedTransform;
    [System.NonSerialized] private UIWidget ownWidget;
    [System.NonSerialized] private UIAtlasSprite ownSprite;
    [System.NonSerialized] private UIPanel ownPanel;
    [System.NonSerialized] private UIScreenRoot screenRoot;
    [System.NonSerialized] private Animation ownAnimation;
    public UIFitMode fitMode = UIFitMode.Off;
    public bool runOnce = true;
    public Vector2 relativeScale = Vector2.one;
    public Vector2 referenceSize = Vector2.one;
    public Vector2 inset = Vector2.zero;
    [System.NonSerialized] private Rect sourceRect;
    [System.NonSerialized] private bool hasStarted;

    private void Awake()
    {
        ownAnimation = GetComponent<Animation>();
        cachedTransform = transform;
        ownWidget = GetComponent<UIWidget>();
        ownSprite = GetComponent<UIAtlasSprite>();
        ownPanel = GetComponent<UIPanel>();
        sourceRect = new Rect();
        UICamera.screenResized += OnScreenResized;
    }

    private void OnDestroy() { UICamera.screenResized -= OnScreenResized; }

    private void Start()
    {
        if (sizeSource == null && legacySizeSourceWidget != null)
        {
            sizeSource = legacySizeSourceWidget.gameObject;
            legacySizeSourceWidget = null;
        }
        if (viewCamera == null) viewCamera = UIToolkitUtil.FindCameraRenderingLayer(gameObject.layer);
        screenRoot = UIToolkitUtil.FindUpwards<UIScreenRoot>(gameObject);
        Update();
        hasStarted = true;
    }

    private void OnScreenResized()
    {
        if (hasStarted && runOnce) Update();
    }

    private static float RoundEven(float v) { return (float)System.Math.Round(v, System.MidpointRounding.ToEven); }

    private void Update()
    {
        if (fitMode == UIFitMode.Off || (ownAnimation != null && ownAnimation.isPlaying)) return;
        UIWidget w = sizeSource != null ? sizeSource.GetComponent<UIWidget>() : null;
        UIPanel p = sizeSource != null ? sizeSource.GetComponent<UIPanel>() : null;
        float adj = 1f;
        Transform parent = cachedTransform.parent;
        if (w != null)
        {
            Bounds b = w.CalculateBounds(parent);
            sourceRect = new Rect(b.min.x, b.min.y, b.size.x, b.size.y);
        }
        else if (p != null && p.clipMode == UIPanelClipMode.None)
        {
            float k = screenRoot != null ? 0.5f * screenRoot.effectiveHeight / Screen.height : 0.5f;
            float x = -Screen.width * k, y = -Screen.height * k;
            sourceRect = new Rect(x, y, -2f * x, -2f * y);
        }
        else if (p != null)
        {
            Vector4 c = p.effectiveClipRegion;
            sourceRect = new Rect(c.x - c.z * 0.5f, c.y - c.w * 0.5f, c.z, c.w);
        }
        else if (sizeSource != null)
        {
            Bounds b = parent != null ? UIMathUtil.WidgetBoundsRelativeTo(parent, sizeSource.transform)
                                      : UIMathUtil.WidgetBoundsRelativeTo(sizeSource.transform);
            sourceRect = new Rect(b.min.x, b.min.y, b.size.x, b.size.y);
        }
        else if (viewCamera != null)
        {
            sourceRect = viewCamera.pixelRect;
            if (screenRoot != null) adj = screenRoot.unitsPerScreenPixel;
        }
        else return;

        float W = sourceRect.width, H = sourceRect.height;
        if (adj != 1f && H > 1f)
        {
            float s = screenRoot.effectiveHeight / H;
            W *= s;
            H *= s;
        }
        Vector3 size = ownWidget != null ? new Vector3(ownWidget.width, ownWidget.height, 0f) : cachedTransform.localScale;
        float rx = referenceSize.x, ry = referenceSize.y;
        switch (fitMode)
        {
            case UIFitMode.FromHeight:
                size.x = relativeScale.x * H;
                size.y = relativeScale.y * H;
                break;
            case UIFitMode.Cover:
                if (W / H <= rx / ry) { size.y = H; size.x = rx * H / ry; }
                else { size.x = W; size.y = ry * W / rx; }
                break;
            case UIFitMode.Contain:
                if (rx / ry <= W / H) { size.y = H; size.x = rx * H / ry; }
                else { size.x = W; size.y = ry * W / rx; }
                break;
            default:
                if (fitMode != UIFitMode.Vertical) size.x = relativeScale.x * W;
                if (fitMode != UIFitMode.Horizontal) size.y = relativeScale.y * H;
                break;
        }
        bool setWidth = fitMode != UIFitMode.Vertical, setHeight = fitMode != UIFitMode.Horizontal;
        Vector3 scaleTarget = Vector3.one;
        if (ownSprite != null)
        {
            float ps = ownSprite.sheet != null ? ownSprite.sheet.pixelSize : 1f;
            if (setWidth) ownSprite.width = (int)RoundEven(size.x - inset.x * ps);
            if (setHeight) ownSprite.height = (int)RoundEven(size.y - inset.y * ps);
        }
        else if (ownWidget != null)
        {
            if (setWidth) ownWidget.width = (int)RoundEven(size.x - inset.x);
            if (setHeight) ownWidget.height = (int)RoundEven(size.y - inset.y);
        }
        else if (ownPanel != null)
        {
            Vector4 c = ownPanel.clipRegion;
            if (setWidth) c.z = size.x - inset.x;
            if (setHeight) c.w = size.y - inset.y;
            ownPanel.clipRegion = c;
        }
        else
        {
            scaleTarget = cachedTransform.localScale;
            if (setWidth) scaleTarget.x = size.x - inset.x;
            if (setHeight) scaleTarget.y = size.y - inset.y;
        }
        if (cachedTransform.localScale != scaleTarget) cachedTransform.localScale = scaleTarget;
        if (runOnce && Application.isPlaying) enabled = false;
    }
}
