// Keeps its object at one of nine points (a corner, a side's middle or the
// centre) of a reference rectangle: a widget's bounds, a panel's clip region
// or the whole screen of an unclipped panel, the widgets under a container,
// or a camera's pixel rectangle, with offsets in fractions of the rectangle
// and in units. By default it places itself once and again after every
// screen-size change.
using NuvraEngine;

public class UISideAnchor : MonoBehaviour
{
    public enum Side
    {
        BottomLeft = 0,
        Left = 1,
        TopLeft = 2,
        Top = 3,
        TopRight = 4,
        Right = 5,
        BottomRight = 6,
        Bottom = 7,
        Center = 8,
    }

    public Camera uiCamera;
    public GameObject container;
    [SerializeField] private Component legacyWidgetContainer;
    [System.NonSerialized] private Transform cachedTransform;
    [System.NonSerialized] private Animation cachedAnimation;
    [System.NonSerialized] private UIScreenRoot screenRoot;
    public Side side = Side.Center;
    public bool runOnlyOnce = true;
    public Vector2 relativeOffset = Vector2.zero;
    public Vector2 pixelOffset = Vector2.zero;
    [System.NonSerialized] private Rect referenceRect;
    [System.NonSerialized] private bool started;

    private void Awake()
    {
        cachedTransform = transform;
        cachedAnimation = GetComponent<Animation>();
        UICamera.screenResized += OnScreenResize;
    }

    private void OnDestroy() { UICamera.screenResized -= OnScreenResize; }

    private void Start()
    {
        if (container == null && legacyWidgetContainer != null)
        {
            container = legacyWidgetContainer.gameObject;
            legacyWidgetContainer = null;
        }
        screenRoot = UIToolkitUtil.FindUpwards<UIScreenRoot>(gameObject);
        if (uiCamera == null) uiCamera = UIToolkitUtil.FindCameraRenderingLayer(gameObject.layer);
        Update();
        started = true;
    }

    private void OnScreenResize()
    {
        if (started && runOnlyOnce) Update();
    }

    private static float RoundEven(float v) { return (float)System.Math.Round(v, System.MidpointRounding.ToEven); }

    private void Update()
    {
        if (cachedAnimation != null && cachedAnimation.enabled && cachedAnimation.isPlaying) return;
        UIWidget widget = container != null ? container.GetComponent<UIWidget>() : null;
        UIPanel panel = container != null ? container.GetComponent<UIPanel>() : null;
        bool cameraPath = false;
        if (widget != null)
        {
            Bounds b = widget.CalculateBounds(container.transform.parent);
            referenceRect = new Rect(b.min.x, b.min.y, b.size.x, b.size.y);
        }
        else if (panel != null && panel.clipMode != UIPanelClipMode.None)
        {
            Vector4 r = panel.effectiveClipRegion;
            referenceRect = new Rect(r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.z, r.w);
        }
        else if (panel != null)
        {
            float ratio = screenRoot != null ? (float)screenRoot.effectiveHeight / Screen.height * 0.5f : 0.5f;
            float left = -Screen.width * ratio, bottom = -Screen.height * ratio;
            referenceRect = new Rect(left, bottom, -2f * left, -2f * bottom);
        }
        else if (container != null)
        {
            Transform parent = container.transform.parent;
            Bounds b = parent != null ? UIMathUtil.WidgetBoundsRelativeTo(parent, container.transform)
                                      : UIMathUtil.WidgetBoundsRelativeTo(container.transform);
            referenceRect = new Rect(b.min.x, b.min.y, b.size.x, b.size.y);
        }
        else if (uiCamera != null)
        {
            cameraPath = true;
            referenceRect = uiCamera.pixelRect;
        }
        else return;

        float l = referenceRect.x, bt = referenceRect.y;
        float rt = l + referenceRect.width, tp = bt + referenceRect.height;
        float cx = (l + rt) * 0.5f, cy = (bt + tp) * 0.5f;
        Vector3 v = new Vector3(cx, cy, 0f);
        if (side != Side.Center)
        {
            if (side == Side.Right || side == Side.TopRight || side == Side.BottomRight) v.x = rt;
            else if (side == Side.Top || side == Side.Bottom) v.x = cx;
            else v.x = l;
            if (side == Side.Top || side == Side.TopRight || side == Side.TopLeft) v.y = tp;
            else if (side == Side.Left || side == Side.Right) v.y = cy;
            else v.y = bt;
        }
        v.x += pixelOffset.x + relativeOffset.x * referenceRect.width;
        v.y += pixelOffset.y + relativeOffset.y * referenceRect.height;

        if (cameraPath)
        {
            if (uiCamera.orthographic)
            {
                v.x = RoundEven(v.x);
                v.y = RoundEven(v.y);
            }
            v.z = uiCamera.WorldToScreenPoint(cachedTransform.position).z;
            v = uiCamera.ScreenToWorldPoint(v);
        }
        else
        {
            v.x = RoundEven(v.x);
            v.y = RoundEven(v.y);
            if (panel != null) v = panel.cachedTransform.TransformPoint(v);
            else if (container.transform.parent != null) v = container.transform.parent.TransformPoint(v);
            v.z = cachedTransform.position.z;
        }
        if (cachedTransform.position != v) cachedTransform.position = v;
        if (runOnlyOnce && Application.isPlaying) enabled = false;
    }
}
