// The toolkit's event camera: it turns pointers and keys into toolkit events
// on the widget under them. One sits on every camera that draws UI; all of
// them find the object under a pointer, the deepest enabled one reads the
// input (UICamera.Input.cs). Events are messages sent by name, so any script
// on the target with a method of that name receives them.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class UICamera : MonoBehaviour
{
    public enum RaycastMode
    {
        Physics3DNearest = 0,
        Widgets3DByDepth = 1,
        Physics2DPoint = 2,
        Widgets2DByDepth = 3,
    }

    public enum PointerScheme
    {
        Mouse = 0,
        Touch = 1,
        Controller = 2,
    }

    public struct DepthEntry
    {
        public int depth;
        public RaycastHit hit;
        public GameObject target;
    }

    // The event texts every receiver of the toolkit answers to.
    public const string HoverEvent = "OnHover";
    public const string PressEvent = "OnPress";
    public const string ClickEvent = "OnClick";
    public const string DoubleClickEvent = "OnDoubleClick";
    public const string SelectEvent = "OnSelect";
    public const string DragEvent = "OnDrag";
    public const string DropEvent = "OnDrop";
    public const string ScrollEvent = "OnScroll";
    public const string KeyEvent = "OnKey";
    public const string DragStartEvent = "OnDragStart";
    public const string DragOverEvent = "OnDragOver";
    public const string DragOutEvent = "OnDragOut";
    public const string DragEndEvent = "OnDragEnd";
    public const string TooltipEvent = "OnTooltip";
    public const string ScreenResizeEvent = "OnScreenResize";

    public RaycastMode raycastMode = RaycastMode.Widgets3DByDepth;
    public int receiverMask = -1;
    public bool debugRaycast;
    public bool mouseInput = true;
    public bool touchInput = true;
    public bool multiTouch = true;
    public bool keyboardInput = true;
    public bool controllerInput = true;
    public bool keepTooltipOnMove = true;
    public float tooltipDelaySeconds = 1f;
    public float mouseDragStartPixels = 4f;
    public float mouseClickSlopPixels = 10f;
    public float touchDragStartPixels = 40f;
    public float touchClickSlopPixels = 40f;
    public float rayLength = -1f;
    public KeyCode submitKeyPrimary = KeyCode.Return;
    public KeyCode submitKeySecondary = KeyCode.JoystickButton0;
    public KeyCode cancelKeyPrimary = KeyCode.Escape;
    public KeyCode cancelKeySecondary = KeyCode.JoystickButton1;
    public string scrollAxisName = "Mouse ScrollWheel";
    public string verticalAxisName = "Vertical";
    public string horizontalAxisName = "Horizontal";

    [System.NonSerialized] public GameObject tooltipTarget;
    [System.NonSerialized] public float tooltipDueTime;
    [System.NonSerialized] public float nextIdleRaycastTime;
    private Camera mOwnCamera;

    // The enabled event cameras, highest camera depth first.
    public static UIBufferList<UICamera> registeredCameras = new UIBufferList<UICamera>();
    public delegate void OnScreenResizedCallback();
    public static OnScreenResizedCallback screenResized;
    public static OnScreenResizedCallback afterPointerInput;
    public static bool tooltipsEnabled = true;
    public static Vector2 lastPointerPosition = Vector2.zero;
    public static Vector3 lastHitWorldPoint = Vector3.zero;
    public static RaycastHit lastRaycastHit;
    public static UICamera activeEventCamera;
    public static Camera activeCamera;
    public static PointerScheme activeScheme = PointerScheme.Mouse;
    public static int activePointerId = -1;
    public static KeyCode activeKey = KeyCode.None;
    public static MouseOrTouch activePointer;
    public static bool textInputFocused;
    public static GameObject catchAllReceiver;
    public static GameObject missReceiver;
    public static GameObject pendingSelection;
    public static PointerScheme pendingScheme = PointerScheme.Controller;
    public static MouseOrTouch[] mousePointers = { new MouseOrTouch(), new MouseOrTouch(), new MouseOrTouch() };
    public static GameObject hoverTarget;
    public static MouseOrTouch controllerPointer = new MouseOrTouch();
    public static float nextAxisRepeatTime;
    public static Dictionary<int, MouseOrTouch> touchPointers = new Dictionary<int, MouseOrTouch>();
    public static int screenWidth;
    public static int screenHeight;
    public static bool dragNotifying;
    public static GameObject pointerTarget;
    private static GameObject mSelection;
    private static DepthEntry hitScratch;
    private static UIBufferList<DepthEntry> hitBuffer = new UIBufferList<DepthEntry>();
    private static Plane uiPlane = new Plane(new Vector3(0f, 0f, -1f), 0f);
    private static bool notifying;

    public Camera ownCamera
    {
        get
        {
            if (mOwnCamera == null) mOwnCamera = GetComponent<Camera>();
            return mOwnCamera;
        }
    }

    public bool isPrimary { get { return primaryEventCamera == this; } }

    // The input camera: the deepest enabled event camera on an active object.
    public static UICamera primaryEventCamera
    {
        get
        {
            for (int i = 0; i < registeredCameras.size; ++i)
            {
                UICamera c = registeredCameras.buffer[i];
                if (c != null && c.enabled && UIToolkitUtil.IsActiveObject(c.gameObject)) return c;
            }
            return null;
        }
    }

    public static Camera primaryCamera
    {
        get
        {
            UICamera c = primaryEventCamera;
            return c != null ? c.ownCamera : null;
        }
    }

    public static GameObject selection
    {
        get { return mSelection; }
        set { RequestSelection(value, activeScheme); }
    }

    public static Ray ActivePointerRay
    {
        get
        {
            if (activeCamera != null && activePointer != null)
                return activeCamera.ScreenPointToRay(new Vector3(activePointer.position.x, activePointer.position.y, 0f));
            return new Ray();
        }
    }

    public static int CompareByCameraDepth(UICamera a, UICamera b)
    {
        float da = a.ownCamera != null ? a.ownCamera.depth : 0f;
        float db = b.ownCamera != null ? b.ownCamera.depth : 0f;
        if (da < db) return 1;
        if (da > db) return -1;
        return 0;
    }

    // The first event camera whose camera draws the layer, enabled or not.
    public static UICamera FindCameraForLayer(int layer)
    {
        int mask = 1 << (layer & 31);
        for (int i = 0; i < registeredCameras.size; ++i)
        {
            UICamera uic = registeredCameras.buffer[i];
            Camera cam = uic != null ? uic.ownCamera : null;
            if (cam != null && (cam.cullingMask & mask) != 0) return uic;
        }
        return null;
    }

    public static bool IsHeldDown(GameObject go)
    {
        for (int i = 0; i < mousePointers.Length; ++i)
            if (mousePointers[i].pressedTarget == go) return true;
        foreach (KeyValuePair<int, MouseOrTouch> t in touchPointers)
            if (t.Value.pressedTarget == go) return true;
        return controllerPointer.pressedTarget == go;
    }

    public static int heldPointerCount
    {
        get
        {
            int n = 0;
            foreach (KeyValuePair<int, MouseOrTouch> t in touchPointers)
                if (t.Value.pressedTarget != null) ++n;
            for (int i = 0; i < mousePointers.Length; ++i)
                if (mousePointers[i].pressedTarget != null) ++n;
            if (controllerPointer.pressedTarget != null) ++n;
            return n;
        }
    }

    public static int draggingPointerCount
    {
        get
        {
            int n = 0;
            foreach (KeyValuePair<int, MouseOrTouch> t in touchPointers)
                if (t.Value.draggedTarget != null) ++n;
            for (int i = 0; i < mousePointers.Length; ++i)
                if (mousePointers[i].draggedTarget != null) ++n;
            if (controllerPointer.draggedTarget != null) ++n;
            return n;
        }
    }

    public static bool IsPointedAt(GameObject go)
    {
        if (activeScheme == PointerScheme.Mouse) return pointerTarget == go;
        if (activeScheme == PointerScheme.Controller) return mSelection == go;
        return false;
    }

    // Finds the object under a screen point: the deepest camera with a hit
    // decides; within it the hit whose widgets draw on top and that its
    // panels do not clip away.
    public static bool Raycast(Vector3 screenPoint)
    {
        for (int i = 0; i < registeredCameras.size; ++i)
        {
            UICamera uic = registeredCameras.buffer[i];
            if (uic == null || !uic.enabled || !UIToolkitUtil.IsActiveObject(uic.gameObject)) continue;
            activeCamera = uic.ownCamera;
            if (activeCamera == null) continue;
            Vector3 vp = activeCamera.ScreenToViewportPoint(screenPoint);
            if (float.IsNaN(vp.x) || float.IsNaN(vp.y) || vp.x < 0f || vp.x > 1f || vp.y < 0f || vp.y > 1f) continue;

            Ray ray = activeCamera.ScreenPointToRay(screenPoint);
            int mask = activeCamera.cullingMask & uic.receiverMask;
            float dist = uic.rayLength > 0f ? uic.rayLength : activeCamera.farClipPlane - activeCamera.nearClipPlane;

            switch (uic.raycastMode)
            {
                case RaycastMode.Physics3DNearest:
                    // A collider destroyed since the query is no hit.
                    if (Physics.Raycast(ray, out lastRaycastHit, dist, mask) && lastRaycastHit.collider != null)
                    {
                        pointerTarget = lastRaycastHit.collider.gameObject;
                        return true;
                    }
                    break;
                case RaycastMode.Widgets3DByDepth:
                    if (RaycastWidgets3D(ray, dist, mask)) return true;
                    break;
                case RaycastMode.Physics2DPoint:
                {
                    float enter;
                    if (!uiPlane.Raycast(ray, out enter)) break;
                    Vector3 point = ray.GetPoint(enter);
                    Collider2D c2 = Physics2D.OverlapPoint(new Vector2(point.x, point.y), mask);
                    if (c2 == null) break;
                    lastHitWorldPoint = point;
                    pointerTarget = c2.gameObject;
                    return true;
                }
                case RaycastMode.Widgets2DByDepth:
                {
                    float enter;
                    if (!uiPlane.Raycast(ray, out enter)) break;
                    lastHitWorldPoint = ray.GetPoint(enter);
                    if (RaycastWidgets2D(mask)) return true;
                    break;
                }
            }
        }
        return false;
    }

    private static bool RaycastWidgets3D(Ray ray, float dist, int mask)
    {
        RaycastHit[] hits = Physics.RaycastAll(ray, dist, mask);
        if (hits == null || hits.Length == 0) return false;
        if (hits.Length == 1)
        {
            Collider col = hits[0].collider;
            if (col == null) return false;
            GameObject obj = col.gameObject;
            if (obj == null || !PassesHitChecks(obj, hits[0].point)) return false;
            if (!PassesPanelClipping(hits[0].point, obj)) return false;
            lastRaycastHit = hits[0];
            lastHitWorldPoint = hits[0].point;
            pointerTarget = obj;
            return true;
        }

        for (int b = 0; b < hits.Length; ++b)
        {
            Collider col = hits[b].collider;
            // A hit whose object was destroyed since the query is passed over.
            if (col == null) continue;
            GameObject obj = col.gameObject;
            if (obj == null || !PassesHitChecks(obj, hits[b].point)) continue;
            hitScratch.depth = UIToolkitUtil.GetPickDepth(obj);
            if (hitScratch.depth == int.MaxValue) continue;
            hitScratch.hit = hits[b];
            hitScratch.target = obj;
            hitBuffer.Add(hitScratch);
        }
        hitBuffer.Sort(CompareByDepthDescending);
        for (int b = 0; b < hitBuffer.size; ++b)
        {
            DepthEntry e = hitBuffer.buffer[b];
            if (!PassesPanelClipping(e)) continue;
            lastRaycastHit = e.hit;
            pointerTarget = e.target;
            lastHitWorldPoint = e.hit.point;
            hitBuffer.Clear();
            return true;
        }
        hitBuffer.Clear();
        return false;
    }

    private static bool RaycastWidgets2D(int mask)
    {
        Vector3 point = lastHitWorldPoint;
        Collider2D[] hits = Physics2D.OverlapPointAll(new Vector2(point.x, point.y), mask);
        if (hits == null || hits.Length == 0) return false;
        if (hits.Length == 1)
        {
            GameObject obj = hits[0] != null ? hits[0].gameObject : null;
            if (obj == null || !PassesHitChecks(obj, point)) return false;
            if (!PassesPanelClipping(point, obj)) return false;
            pointerTarget = obj;
            return true;
        }

        for (int b = 0; b < hits.Length; ++b)
        {
            GameObject obj = hits[b] != null ? hits[b].gameObject : null;
            if (obj == null || !PassesHitChecks(obj, point)) continue;
            hitScratch.depth = UIToolkitUtil.GetPickDepth(obj);
            if (hitScratch.depth == int.MaxValue) continue;
            hitScratch.hit = new RaycastHit();
            hitScratch.target = obj;
            hitBuffer.Add(hitScratch);
        }
        hitBuffer.Sort(CompareByDepthDescending);
        for (int b = 0; b < hitBuffer.size; ++b)
        {
            GameObject target = hitBuffer.buffer[b].target;
            if (!PassesPanelClipping(point, target)) continue;
            pointerTarget = target;
            hitBuffer.Clear();
            return true;
        }
        hitBuffer.Clear();
        return false;
    }

    private static int CompareByDepthDescending(DepthEntry a, DepthEntry b)
    {
        return b.depth.CompareTo(a.depth);
    }

    // A widget must be visible (final alpha above 0.001) and accept its hit
    // check; an element without a widget needs a final alpha of 0.001.
    private static bool PassesHitChecks(GameObject obj, Vector3 point)
    {
        UIWidget w = obj.GetComponent<UIWidget>();
        if (w != null)
        {
            if (!w.isVisible) return false;
            if (w.hitCheck != null && !w.hitCheck(point)) return false;
            return true;
        }
        UIElementBase el = obj.GetComponent<UIElementBase>();
        if (el != null && el.finalAlpha < 0.001f) return false;
        return true;
    }

    public static bool PassesPanelClipping(Vector3 worldPoint, GameObject target)
    {
        UIPanel panel = UIToolkitUtil.FindUpwards<UIPanel>(target);
        while (panel != null)
        {
            if (!panel.IsPointVisible(worldPoint)) return false;
            panel = panel.enclosingPanel;
        }
        return true;
    }

    public static bool PassesPanelClipping(DepthEntry entry)
    {
        return PassesPanelClipping(entry.hit.point, entry.target);
    }

    // Delivers one event. A send made while another is being delivered (from
    // one of its handlers) is dropped, not queued.
    public static void Notify(GameObject target, string message, object parameter)
    {
        if (notifying) return;
        notifying = true;
        if (UIToolkitUtil.IsActiveObject(target))
        {
            target.SendMessage(message, parameter, SendMessageOptions.DontRequireReceiver);
            if (catchAllReceiver != null && catchAllReceiver != target)
                catchAllReceiver.SendMessage(message, parameter, SendMessageOptions.DontRequireReceiver);
        }
        notifying = false;
    }

    // Selection changes wait for the end of the frame; a second request in
    // the same frame only replaces the object to select.
    public static void RequestSelection(GameObject go, PointerScheme scheme)
    {
        if (pendingSelection != null)
        {
            pendingSelection = go;
            return;
        }
        if (mSelection == go) return;
        pendingSelection = go;
        pendingScheme = scheme;
        if (registeredCameras.size == 0) return;
        UICamera cam = go != null ? FindCameraForLayer(go.layer) : registeredCameras.buffer[0];
        if (cam != null) cam.StartCoroutine(cam.SelectionChangeRoutine());
    }

    private IEnumerator SelectionChangeRoutine()
    {
        yield return new WaitForEndOfFrame();
        Notify(mSelection, SelectEvent, false);
        mSelection = pendingSelection;
        pendingSelection = null;
        if (mSelection != null)
        {
            activeEventCamera = this;
            activeCamera = mOwnCamera;
            activeScheme = pendingScheme;
            textInputFocused = mSelection.GetComponent("UITextInput") != null;
            Notify(mSelection, SelectEvent, true);
            activeEventCamera = null;
        }
        else
        {
            textInputFocused = false;
        }
    }

    // The click path of the pointer processing selects without waiting.
    private static void SelectNow(GameObject go, bool announce)
    {
        pendingSelection = null;
        mSelection = go;
        if (announce) Notify(mSelection, SelectEvent, true);
    }

    protected virtual void OnEnable()
    {
        registeredCameras.Add(this);
        registeredCameras.Sort(CompareByCameraDepth);
    }

    protected virtual void OnDisable()
    {
        registeredCameras.Remove(this);
    }

    protected virtual void Start()
    {
        Camera cam = ownCamera;
        if (cam != null)
        {
            if (raycastMode != RaycastMode.Physics3DNearest && cam.transparencySortMode != TransparencySortMode.Orthographic)
                cam.transparencySortMode = TransparencySortMode.Orthographic;
            if (Application.isPlaying) cam.eventMask = 0;
        }
        if (isPrimary) UIDebugLog.showHoverPath = debugRaycast;
    }
}
