// What the event camera's raycast picks under a screen point, in the running
// player with real colliders: two extra event cameras (depths 1 and 5) look
// at a stage far from the UI, each on a layer of its own, and the UI's own
// cameras are kept out of the test for its duration. The stage is built one
// frame, the panels cull it, and the cases run two frames later. Logs
// "toolkit raycast table: N cases, M failed".
using NuvraEngine;

namespace ToolkitTest
{
    public class ToolkitRaycastTable : MonoBehaviour
    {
        private const int NearLayer = 28, FarLayer = 29;
        private const float StageX = 5000f;
        private int frames;
        private int failed, cases;
        private UICamera low, high;
        private GameObject front, behind, edgeLeft, edgeRight, box2d, element;
        private UIAtlasSprite top, under, clipped, flatTop, flatUnder, flatClipped;
        private UIPanel clipPanel;
        public UISpriteSheet sheet;

        private static Camera MakeCamera(string name, float depth, int layer)
        {
            GameObject go = new GameObject(name);
            Camera cam = go.AddComponent<Camera>();
            cam.orthographic = true;
            cam.orthographicSize = Screen.height * 0.5f;
            cam.nearClipPlane = 0.1f;
            cam.farClipPlane = 1000f;
            cam.clearFlags = CameraClearFlags.Nothing;
            cam.cullingMask = 1 << layer;
            cam.depth = depth;
            cam.transform.position = new Vector3(StageX, 0f, -100f);
            return cam;
        }

        private static GameObject Box(string name, int layer, float x, float z, float size)
        {
            GameObject go = new GameObject(name);
            go.layer = layer;
            go.transform.position = new Vector3(StageX + x, 0f, z);
            BoxCollider b = go.AddComponent<BoxCollider>();
            b.isTrigger = true;
            b.size = new Vector3(size, size, 1f);
            return go;
        }

        private UIAtlasSprite Widget(UIPanel on, string name, int depth, float z)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(on.gameObject, sheet, "white");
            s.name = name;
            s.depth = depth;
            s.SetDimensions(100, 100);
            s.cachedTransform.localPosition = new Vector3(0f, 0f, z);
            UIToolkitUtil.AttachWidgetCollider(s.gameObject);
            return s;
        }

        private UIAtlasSprite Flat(UIPanel on, string name, int depth)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(on.gameObject, sheet, "white");
            s.name = name;
            s.depth = depth;
            s.SetDimensions(100, 100);
            s.gameObject.AddComponent<BoxCollider2D>();
            return s;
        }

        private void Start()
        {
            low = MakeCamera("Event camera 1", 1f, NearLayer).gameObject.AddComponent<UICamera>();
            high = MakeCamera("Event camera 5", 5f, FarLayer).gameObject.AddComponent<UICamera>();
            // Kept out of the input camera's seat until the cases run.
            low.enabled = false;
            high.enabled = false;

            // Left of the stage: one object for each camera, the deeper
            // camera's behind the other in world space.
            front = Box("Front", NearLayer, -260f, 0f, 40f);
            behind = Box("Behind", FarLayer, -260f, 50f, 40f);
            // Boxes across the screen's left and right edges.
            edgeLeft = Box("EdgeLeft", NearLayer, -Screen.width * 0.5f, 0f, 40f);
            edgeRight = Box("EdgeRight", NearLayer, Screen.width * 0.5f, 0f, 40f);
            // A 2-D collider, 40 units wide by its scale.
            box2d = new GameObject("Box2D");
            box2d.layer = NearLayer;
            box2d.transform.position = new Vector3(StageX - 200f, 0f, 0f);
            box2d.transform.localScale = new Vector3(40f, 40f, 1f);
            box2d.AddComponent<BoxCollider2D>();

            // At the centre: a panel of widgets of depths 10 and 3, the 10
            // behind the 3 in world space, and a widget of depth 12 in a
            // culling panel whose region leaves the centre out.
            GameObject po = new GameObject("Stage");
            po.layer = NearLayer;
            po.transform.position = new Vector3(StageX, 0f, 0f);
            UIPanel stage = po.AddComponent<UIPanel>();
            top = Widget(stage, "Depth10", 10, 20f);
            under = Widget(stage, "Depth3", 3, 0f);
            GameObject qo = UIToolkitUtil.AddChild(po, false);
            qo.layer = NearLayer;
            clipPanel = qo.AddComponent<UIPanel>();
            clipPanel.clipMode = UIPanelClipMode.CullRect;
            clipPanel.clipRegion = new Vector4(40f, 0f, 20f, 100f);
            clipped = Widget(clipPanel, "Depth12", 12, 10f);
            // The same three again with 2-D colliders (1 unit wide, at the
            // centre) for the 2-D widget mode.
            flatTop = Flat(stage, "Flat7", 7);
            flatUnder = Flat(stage, "Flat4", 4);
            flatClipped = Flat(clipPanel, "Flat9", 9);

            // Right of the stage: an element that is no widget.
            element = Box("Element", NearLayer, 150f, 0f, 40f);
            element.AddComponent<UIPanel>();
        }

        private void Expect(Vector2 at, GameObject want, string what)
        {
            cases++;
            bool hit = UICamera.Raycast(new Vector3(at.x, at.y, 0f));
            GameObject got = hit ? UICamera.pointerTarget : null;
            if (got == want && (want == null) == !hit) return;
            failed++;
            Debug.Log("toolkit check failed: raycast, " + what + ": got " + (got != null ? got.name : "nothing") +
                      ", expected " + (want != null ? want.name : "nothing"));
        }

        private void Update()
        {
            if (++frames != 3) return;
            float w = Screen.width, h = Screen.height;
            Vector2 centre = new Vector2(w * 0.5f, h * 0.5f);
            Vector2 left = centre + new Vector2(-260f, 0f);

            // Only the two test cameras take part.
            UICamera[] others = new UICamera[UICamera.registeredCameras.size];
            int[] masks = new int[others.Length];
            for (int i = 0; i < others.Length; ++i)
            {
                others[i] = UICamera.registeredCameras.buffer[i];
                masks[i] = others[i].receiverMask;
                others[i].receiverMask = 0;
            }
            GameObject oldTarget = UICamera.pointerTarget;
            Camera oldCamera = UICamera.activeCamera;
            low.enabled = true;
            high.enabled = true;

            Expect(left, behind, "the depth-5 camera's object wins though it is behind");
            cases++;
            if (UICamera.activeCamera != high.ownCamera)
            {
                failed++;
                Debug.Log("toolkit check failed: raycast, the winning hit does not make its camera the active one");
            }
            high.enabled = false;
            Expect(left, front, "without the depth-5 camera the depth-1 camera's object");

            Expect(centre, top.gameObject, "depth 10 behind depth 3, and depth 12 clipped away at the point");
            clipPanel.clipMode = UIPanelClipMode.None;
            Expect(centre, clipped.gameObject, "the same depth 12 with its panel's clipping off");
            clipPanel.clipMode = UIPanelClipMode.CullRect;
            top.finalAlpha = 0.001f;
            Expect(centre, under.gameObject, "a widget at final alpha 0.001");
            top.finalAlpha = 0.0011f;
            Expect(centre, top.gameObject, "a widget at final alpha 0.0011");
            top.finalAlpha = 1f;

            Vector2 right = centre + new Vector2(150f, 0f);
            UIPanel el = element.GetComponent<UIPanel>();
            el.finalAlpha = 0.001f;
            Expect(right, element, "an element that is no widget at final alpha 0.001");
            el.finalAlpha = 0.0005f;
            Expect(right, null, "an element that is no widget at final alpha 0.0005");
            el.finalAlpha = 1f;

            Expect(new Vector2(w, h * 0.5f), edgeRight, "a point on the viewport's right edge");
            Expect(new Vector2(0f, h * 0.5f), edgeLeft, "a point on the viewport's left edge");
            Expect(new Vector2(w + 0.5f, h * 0.5f), null, "a point half a pixel beyond the right edge");

            low.rayLength = 50f;
            Expect(left, null, "a ray of 50 from 100 before the object");
            low.rayLength = 0f;
            Expect(left, front, "a ray length of 0 reaches over the camera's clip range");
            low.rayLength = -1f;

            low.raycastMode = UICamera.RaycastMode.Physics2DPoint;
            Expect(centre + new Vector2(-200f, 0f), box2d, "a 2-D collider under the point");
            Expect(centre + new Vector2(-230f, 0f), null, "beside the 2-D collider");
            low.raycastMode = UICamera.RaycastMode.Widgets2DByDepth;
            Expect(centre, flatTop.gameObject, "2-D colliders: depth 7 over 4, and depth 9 clipped away at the point");
            flatTop.finalAlpha = 0.001f;
            Expect(centre, flatUnder.gameObject, "2-D colliders: depth 7 at final alpha 0.001");
            flatTop.finalAlpha = 1f;
            cases++;
            if (UICamera.lastHitWorldPoint != new Vector3(StageX, 0f, 0f))
            {
                failed++;
                Debug.Log("toolkit check failed: raycast, the 2-D point is " + UICamera.lastHitWorldPoint + ", not on z = 0 at the centre");
            }
            low.raycastMode = UICamera.RaycastMode.Widgets3DByDepth;

            Object.DestroyImmediate(top.gameObject);
            Expect(centre, under.gameObject, "the top widget destroyed");

            low.enabled = false;
            for (int i = 0; i < others.Length; ++i) others[i].receiverMask = masks[i];
            UICamera.pointerTarget = oldTarget;
            UICamera.activeCamera = oldCamera;
            Object.Destroy(low.gameObject);
            Object.Destroy(high.gameObject);
            GameObject[] made = { front, behind, edgeLeft, edgeRight, box2d, element, under.cachedTransform.parent.gameObject };
            for (int i = 0; i < made.Length; ++i) Object.Destroy(made[i]);
            Debug.Log("toolkit raycast table: " + cases + " cases, " + failed + " failed");
            enabled = false;
        }
    }
}
