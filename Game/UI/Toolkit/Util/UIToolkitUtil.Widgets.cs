// The utilities that know widgets, panels and cameras: the depth of a new
// widget, bringing a subtree to the front and renumbering depths, making
// widgets, fitting box colliders to widgets, the camera that draws a layer,
// a whole UI root built on demand, and a camera's view sides and corners.
using NuvraEngine;

public static partial class UIToolkitUtil
{
    private const string RootName = "UIRoot";
    private const string Root3DName = "UIRoot3D";

    // A 3D or a 2D collider on the object: either lets the event camera's
    // rays reach it.
    public static bool HasCollider(GameObject go)
    {
        return go != null && (go.GetComponent<Collider>() != null || go.GetComponent<Collider2D>() != null);
    }

    // Switches the object's 3D collider, else its 2D one.
    public static void SetColliderEnabled(GameObject go, bool on)
    {
        if (go == null) return;
        Collider c = go.GetComponent<Collider>();
        if (c != null) { c.enabled = on; return; }
        Collider2D flat = go.GetComponent<Collider2D>();
        if (flat != null) flat.enabled = on;
    }

    public static int GetPickDepth(GameObject go)
    {
        UIWidget own = go.GetComponent<UIWidget>();
        if (own != null) return own.raycastDepth;
        UIWidget[] widgets = go.GetComponentsInChildren<UIWidget>();
        if (widgets.Length == 0) return 0;
        int depth = int.MaxValue;
        for (int i = 0; i < widgets.Length; ++i)
            if (widgets[i].enabled) depth = Mathf.Min(depth, widgets[i].raycastDepth);
        return depth;
    }

    public static int GetNextWidgetDepth(GameObject go)
    {
        return GetNextWidgetDepth(go, false);
    }

    public static int GetNextWidgetDepth(GameObject go, bool ignoreColliderObjects)
    {
        if (go == null) return 0;
        UIWidget[] widgets = go.GetComponentsInChildren<UIWidget>();
        int depth = -1;
        for (int i = 0; i < widgets.Length; ++i)
        {
            UIWidget w = widgets[i];
            if (ignoreColliderObjects && w.gameObject != go && w.GetComponent<Collider>() != null) continue;
            depth = Mathf.Max(depth, w.depth);
        }
        return depth + 1;
    }

    public static int ShiftDepth(GameObject go, int amount)
    {
        if (go == null) return 0;
        if (go.GetComponent<UIPanel>() != null)
        {
            UIPanel[] panels = go.GetComponentsInChildren<UIPanel>(true);
            for (int i = 0; i < panels.Length; ++i) panels[i].depth = panels[i].depth + amount;
            return 1;
        }
        UIWidget[] widgets = go.GetComponentsInChildren<UIWidget>(true);
        for (int i = 0; i < widgets.Length; ++i) widgets[i].depth = widgets[i].depth + amount;
        return 2;
    }

    public static void RaiseToFront(GameObject go)
    {
        Compact(ShiftDepth(go, 1000));
    }

    public static void LowerToBack(GameObject go)
    {
        Compact(ShiftDepth(go, -1000));
    }

    private static void Compact(int shifted)
    {
        if (shifted == 1) CompactPanelDepths();
        else if (shifted == 2) CompactWidgetDepths();
    }

    public static void CompactDepths()
    {
        CompactWidgetDepths();
        CompactPanelDepths();
    }

    // The widgets' panel order, then depth, then instance id: a consistent
    // order for the library sort (the widgets' own drawing order is not one).
    // Widgets that have not joined a panel yet come after all the others.
    public static int CompareForCompaction(UIWidget a, UIWidget b)
    {
        bool aLoose = a.panel == null, bLoose = b.panel == null;
        if (aLoose != bLoose) return aLoose ? 1 : -1;
        int c = UIPanel.CompareByDepth(a.panel, b.panel);
        if (c != 0) return c;
        if (a.depth != b.depth) return a.depth < b.depth ? -1 : 1;
        return a.GetInstanceID().CompareTo(b.GetInstanceID());
    }

    // Dense depths from 0; equal depths stay equal.
    public static void CompactWidgetDepths()
    {
        UIWidget[] widgets = FindAllOfType<UIWidget>();
        if (widgets.Length == 0) return;
        System.Array.Sort(widgets, CompareForCompaction);
        int next = 0;
        int current = widgets[0].depth;
        for (int i = 0; i < widgets.Length; ++i)
        {
            UIWidget w = widgets[i];
            if (w.depth == current) w.depth = next;
            else
            {
                current = w.depth;
                w.depth = ++next;
            }
        }
    }

    public static void CompactPanelDepths()
    {
        UIPanel[] panels = FindAllOfType<UIPanel>();
        if (panels.Length == 0) return;
        System.Array.Sort(panels, UIPanel.CompareByDepth);
        int next = 0;
        int current = panels[0].depth;
        for (int i = 0; i < panels.Length; ++i)
        {
            UIPanel p = panels[i];
            if (p.depth == current) p.depth = next;
            else
            {
                current = p.depth;
                p.depth = ++next;
            }
        }
    }

    public static T CreateWidget<T>(GameObject go) where T : UIWidget
    {
        int depth = GetNextWidgetDepth(go);
        T w = AddChild<T>(go);
        w.width = 100;
        w.height = 100;
        w.depth = depth;
        w.gameObject.layer = go.layer;
        return w;
    }

    public static UIAtlasSprite CreateAtlasSprite(GameObject go, UISpriteSheet sheet, string spriteName)
    {
        UISpriteData sp = sheet != null ? sheet.GetSprite(spriteName) : null;
        UIAtlasSprite sprite = CreateWidget<UIAtlasSprite>(go);
        sprite.type = sp != null && sp.hasBorder ? UIImageBase.Type.Sliced : UIImageBase.Type.Simple;
        sprite.sheet = sheet;
        sprite.spriteName = spriteName;
        return sprite;
    }

    public static void AttachWidgetCollider(GameObject go)
    {
        AttachWidgetCollider(go, false);
    }

    // A trigger box sized to the widget, kept fitted as the widget resizes.
    public static void AttachWidgetCollider(GameObject go, bool considerInactive)
    {
        if (go == null) return;
        Collider col = go.GetComponent<Collider>();
        BoxCollider box = col as BoxCollider;
        if (box != null)
        {
            FitWidgetCollider(box, considerInactive);
            return;
        }
        if (col != null) return;
        box = go.AddComponent<BoxCollider>();
        box.isTrigger = true;
        UIWidget w = go.GetComponent<UIWidget>();
        if (w != null) w.autoResizeBoxCollider = true;
        FitWidgetCollider(box, considerInactive);
    }

    public static void FitWidgetCollider(GameObject go)
    {
        FitWidgetCollider(go, false);
    }

    public static void FitWidgetCollider(GameObject go, bool considerInactive)
    {
        if (go == null) return;
        BoxCollider box = go.GetComponent<BoxCollider>();
        if (box != null) FitWidgetCollider(box, considerInactive);
    }

    public static void FitWidgetCollider(BoxCollider box, bool considerInactive)
    {
        if (box == null) return;
        UIWidget w = box.GetComponent<UIWidget>();
        if (w != null)
        {
            Vector3[] c = w.localCorners;
            box.center = Vector3.Lerp(c[0], c[2], 0.5f);
            box.size = c[2] - c[0];
        }
        else
        {
            Bounds b = UIMathUtil.WidgetBoundsRelativeTo(box.transform, considerInactive);
            box.center = b.center;
            box.size = new Vector3(b.size.x, b.size.y, 0f);
        }
    }

    public static Camera FindCameraRenderingLayer(int layer)
    {
        int mask = 1 << (layer & 31);
        for (int i = 0; i < UICamera.registeredCameras.size; ++i)
        {
            Camera cam = UICamera.registeredCameras.buffer[i].ownCamera;
            if (cam != null && (cam.cullingMask & mask) != 0) return cam;
        }
        Camera main = Camera.main;
        if (main != null && (main.cullingMask & mask) != 0) return main;
        Camera[] cameras = FindAllOfType<Camera>();
        for (int i = 0; i < cameras.Length; ++i)
            if (cameras[i] != null && (cameras[i].cullingMask & mask) != 0) return cameras[i];
        return null;
    }

    public static UIPanel BuildUIRoot(bool advanced3D)
    {
        return BuildUIRoot(null, advanced3D, -1);
    }

    public static UIPanel BuildUIRoot(bool advanced3D, int layer)
    {
        return BuildUIRoot(null, advanced3D, layer);
    }

    // A root with an orthographic camera of its own (which takes the UI layer
    // from the other cameras), the event camera and a panel; a hierarchy
    // given in trans moves under that panel.
    public static UIPanel BuildUIRoot(Transform trans, bool advanced3D, int layer)
    {
        UIScreenRoot root = null;
        if (trans != null) root = FindUpwards<UIScreenRoot>(trans.gameObject);
        if (root == null && UIScreenRoot.allRoots.size > 0) root = UIScreenRoot.allRoots.buffer[0];

        if (root == null)
        {
            GameObject go = AddChild(null, false);
            root = go.AddComponent<UIScreenRoot>();
            if (layer == -1) layer = LayerMask.NameToLayer(UILayerName);
            if (layer == -1)
            {
                Debug.LogWarning("There is no layer named \"" + UILayerName + "\"; the UI root goes on layer 0");
                layer = 0;
            }
            go.layer = layer;
            if (advanced3D)
            {
                go.name = Root3DName;
                root.scaleMode = UIScreenScaling.FixedHeight;
            }
            else
            {
                go.name = RootName;
                root.scaleMode = UIScreenScaling.ScreenHeight;
            }
        }

        UIPanel panel = root.GetComponentInChildren<UIPanel>();
        if (panel == null)
        {
            Camera[] cameras = FindAllOfType<Camera>();
            bool clearsScreen = false;
            float maxDepth = -1f;
            int mask = 1 << (root.gameObject.layer & 31);
            for (int i = 0; i < cameras.Length; ++i)
            {
                Camera other = cameras[i];
                if (other.clearFlags == CameraClearFlags.SolidColor || other.clearFlags == CameraClearFlags.Skybox)
                    clearsScreen = true;
                maxDepth = Mathf.Max(maxDepth, other.depth);
                other.cullingMask = other.cullingMask & ~mask;
            }

            Camera cam = AddChild<Camera>(root.gameObject, false);
            cam.gameObject.AddComponent<UICamera>();
            cam.clearFlags = clearsScreen ? CameraClearFlags.Depth : CameraClearFlags.SolidColor;
            cam.backgroundColor = new Color(0.5f, 0.5f, 0.5f, 1f);
            cam.cullingMask = mask;
            cam.depth = maxDepth + 1f;
            if (advanced3D)
            {
                cam.nearClipPlane = 0.1f;
                cam.farClipPlane = 4f;
                cam.transform.localPosition = new Vector3(0f, 0f, -700f);
            }
            else
            {
                cam.orthographic = true;
                cam.orthographicSize = 1f;
                cam.nearClipPlane = -10f;
                cam.farClipPlane = 10f;
            }
            panel = root.gameObject.AddComponent<UIPanel>();
        }

        if (trans != null)
        {
            while (trans.parent != null) trans = trans.parent;
            if (IsDescendant(trans, panel.transform))
            {
                panel = trans.gameObject.AddComponent<UIPanel>();
            }
            else
            {
                trans.parent = panel.transform;
                trans.localScale = Vector3.one;
                trans.localPosition = Vector3.zero;
                SetLayerBelow(panel.cachedTransform, panel.cachedGameObject.layer);
            }
        }
        return panel;
    }

    public static Vector3[] GetViewSideMidpoints(Camera cam)
    {
        return GetViewSideMidpoints(cam, Mathf.Lerp(cam.nearClipPlane, cam.farClipPlane, 0.5f), null);
    }

    public static Vector3[] GetViewSideMidpoints(Camera cam, float depth)
    {
        return GetViewSideMidpoints(cam, depth, null);
    }

    public static Vector3[] GetViewSideMidpoints(Camera cam, Transform relativeTo)
    {
        return GetViewSideMidpoints(cam, Mathf.Lerp(cam.nearClipPlane, cam.farClipPlane, 0.5f), relativeTo);
    }

    public static Vector3[] GetViewSideMidpoints(Camera cam, float depth, Transform relativeTo)
    {
        return ViewPoints(cam, depth, relativeTo, 0f, 0.5f, 0.5f, 1f, 1f, 0.5f, 0.5f, 0f);
    }

    public static Vector3[] GetViewCorners(Camera cam)
    {
        return GetViewCorners(cam, Mathf.Lerp(cam.nearClipPlane, cam.farClipPlane, 0.5f), null);
    }

    public static Vector3[] GetViewCorners(Camera cam, float depth)
    {
        return GetViewCorners(cam, depth, null);
    }

    public static Vector3[] GetViewCorners(Camera cam, Transform relativeTo)
    {
        return GetViewCorners(cam, Mathf.Lerp(cam.nearClipPlane, cam.farClipPlane, 0.5f), relativeTo);
    }

    public static Vector3[] GetViewCorners(Camera cam, float depth, Transform relativeTo)
    {
        return ViewPoints(cam, depth, relativeTo, 0f, 0f, 0f, 1f, 1f, 1f, 1f, 0f);
    }

    private static Vector3[] ViewPoints(Camera cam, float depth, Transform relativeTo,
                                        float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3)
    {
        scratchPoints[0] = cam.ViewportToWorldPoint(new Vector3(x0, y0, depth));
        scratchPoints[1] = cam.ViewportToWorldPoint(new Vector3(x1, y1, depth));
        scratchPoints[2] = cam.ViewportToWorldPoint(new Vector3(x2, y2, depth));
        scratchPoints[3] = cam.ViewportToWorldPoint(new Vector3(x3, y3, depth));
        if (relativeTo != null)
            for (int i = 0; i < 4; ++i) scratchPoints[i] = relativeTo.InverseTransformPoint(scratchPoints[i]);
        return scratchPoints;
    }

    public static Vector3 RoundVector(Vector3 v)
    {
        return new Vector3(Mathf.Round(v.x), Mathf.Round(v.y), Mathf.Round(v.z));
    }

    // Anchored elements and screen roots place themselves and are left alone.
    public static void SnapHierarchyToPixels(Transform t)
    {
        UIWidget w = t.GetComponent<UIWidget>();
        if (w != null) w.MakePixelPerfect();
        if (t.GetComponent<UIScreenRoot>() == null && (w == null || !w.isAnchored))
        {
            t.localPosition = RoundVector(t.localPosition);
            t.localScale = RoundVector(t.localScale);
        }
        for (int i = 0, n = t.childCount; i < n; ++i) SnapHierarchyToPixels(t.GetChild(i));
    }
}
