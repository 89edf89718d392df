// The event camera's press, drag and release orders in the running player:
// scripted pointer frames go straight into the input camera's state machine
// (targets given, not raycast) and the events that reach two objects are
// compared with the expected order. Time is moved by shifting the pointer's
// last click into the past. Logs "toolkit pointer table: N cases, M failed".
using System.Text;
using NuvraEngine;

namespace ToolkitTest
{
    public class ToolkitPointerTable
    {
        public static readonly StringBuilder heard = new StringBuilder();

        private struct Frame
        {
            public bool press, release;
            public float dx, dy;
            public int over; // 0 A, 1 B, 2 the reentrant object
            public float clickAgo; // > 0: the last click happened this long ago
        }

        private static Frame F(bool press, bool release, float dx, float dy, int over)
        {
            return new Frame { press = press, release = release, dx = dx, dy = dy, over = over };
        }

        private static Frame Press(int over) { return F(true, false, 0f, 0f, over); }
        private static Frame Release(int over) { return F(false, true, 0f, 0f, over); }
        private static Frame Move(float dy, int over) { return F(false, false, 0f, dy, over); }

        public static void Run()
        {
            UICamera cam = UICamera.primaryEventCamera;
            if (cam == null)
            {
                Debug.Log("toolkit check failed: no input camera for the pointer table");
                return;
            }
            GameObject[] objects = { new GameObject("A"), new GameObject("B"), new GameObject("C") };
            for (int i = 0; i < objects.Length; ++i) objects[i].AddComponent<ToolkitTableRecorder>();
            objects[2].GetComponent<ToolkitTableRecorder>().reenter = true;

            Frame slowClick = Release(0);
            slowClick.clickAgo = 0.4f;
            Frame quickClick = Release(0);
            quickClick.clickAgo = 0.3f;
            object[][] cases =
            {
                new object[] { "a tap", UICamera.PointerScheme.Touch, new[] { Press(0), Release(0) },
                               "press A;unpress A;click A;" },
                new object[] { "39 pixels of touch still click", UICamera.PointerScheme.Touch,
                               new[] { Press(0), Move(39f, 0), Release(0) }, "press A;unpress A;click A;" },
                new object[] { "41 pixels of touch drag and do not click", UICamera.PointerScheme.Touch,
                               new[] { Press(0), Move(41f, 0), Release(0) },
                               "press A;dragstart A;dragover A A;drag A 41;dragout A A;dragend A;unpress A;" },
                // Distances are the straight line: 28,28 is 39.6 pixels and
                // 29,29 is 41.01.
                new object[] { "a diagonal of 39.6 pixels still clicks", UICamera.PointerScheme.Touch,
                               new[] { Press(0), F(false, false, 28f, 28f, 0), Release(0) }, "press A;unpress A;click A;" },
                new object[] { "a diagonal of 41 pixels drags", UICamera.PointerScheme.Touch,
                               new[] { Press(0), F(false, false, 29f, 29f, 0), Release(0) },
                               "press A;dragstart A;dragover A A;drag A 29;dragout A A;dragend A;unpress A;" },
                new object[] { "5 mouse pixels drag and still click", UICamera.PointerScheme.Mouse,
                               new[] { Press(0), Move(5f, 0), Release(0) },
                               "press A;dragstart A;dragover A A;drag A 5;dragout A A;dragend A;unpress A;hover A;click A;" },
                new object[] { "11 mouse pixels do not click", UICamera.PointerScheme.Mouse,
                               new[] { Press(0), Move(5f, 0), Move(6f, 0), Release(0) },
                               "press A;dragstart A;dragover A A;drag A 5;drag A 6;dragout A A;dragend A;unpress A;hover A;" },
                new object[] { "a click 0.3 s after the last one doubles", UICamera.PointerScheme.Mouse,
                               new[] { Press(0), quickClick }, "press A;unpress A;hover A;click A;doubleclick A;" },
                new object[] { "a click 0.4 s after the last one does not", UICamera.PointerScheme.Mouse,
                               new[] { Press(0), slowClick }, "press A;unpress A;hover A;click A;" },
                new object[] { "a finger leaving the pressed object drags at once", UICamera.PointerScheme.Touch,
                               new[] { Press(0), Move(10f, 1), Release(1) },
                               "press A;dragstart A;dragover A A;dragout A A;dragover B A;drag A 10;dragout B A;dragend A;unpress A;" },
                new object[] { "a drag from A to B drops on B", UICamera.PointerScheme.Touch,
                               new[] { Press(0), Move(50f, 0), Move(10f, 1), Release(1) },
                               "press A;dragstart A;dragover A A;drag A 50;dragout A A;dragover B A;drag A 10;" +
                               "dragout B A;dragend A;unpress A;drop B A;" },
                new object[] { "a drag back onto the pressed object does not click", UICamera.PointerScheme.Touch,
                               new[] { Press(0), Move(45f, 1), Move(-45f, 0), Release(0) },
                               "press A;dragstart A;dragover A A;dragout A A;dragover B A;drag A 45;" +
                               "dragout B A;dragover A A;drag A -45;dragout A A;dragend A;unpress A;" },
                new object[] { "a send from inside a handler is dropped", UICamera.PointerScheme.Touch,
                               new[] { Press(2), Release(2) }, "press C;unpress C;click C;" },
            };

            int failed = 0;
            UICamera.MouseOrTouch p = new UICamera.MouseOrTouch();
            for (int c = 0; c < cases.Length; ++c)
            {
                string name = (string)cases[c][0];
                UICamera.PointerScheme scheme = (UICamera.PointerScheme)cases[c][1];
                Frame[] frames = (Frame[])cases[c][2];
                heard.Length = 0;
                p.currentTarget = null;
                // No earlier click close enough to make this one a double.
                p.lastClickTime = UIUnscaledClock.now - 10f;
                for (int f = 0; f < frames.Length; ++f)
                {
                    Frame fr = frames[f];
                    if (fr.clickAgo > 0f) p.lastClickTime = UIUnscaledClock.now - fr.clickAgo;
                    UICamera.activePointer = p;
                    UICamera.activeScheme = scheme;
                    p.lastTarget = p.currentTarget;
                    p.currentTarget = objects[fr.over];
                    p.frameDelta = fr.press ? Vector2.zero : new Vector2(fr.dx, fr.dy);
                    p.position += p.frameDelta;
                    cam.ProcessTouch(fr.press, fr.release);
                    p.lastTarget = null;
                }
                // The next case starts a fresh pointer, as a new finger would.
                p = new UICamera.MouseOrTouch();
                string got = heard.ToString();
                if (got != (string)cases[c][3])
                {
                    failed++;
                    Debug.Log("toolkit check failed: " + name + ": heard '" + got + "', expected '" + cases[c][3] + "'");
                }
            }

            // The smallest move still counts towards the drag distance.
            p = new UICamera.MouseOrTouch();
            UICamera.activeScheme = UICamera.PointerScheme.Touch;
            UICamera.activePointer = p;
            p.currentTarget = objects[0];
            cam.ProcessTouch(true, false);
            p.lastTarget = p.currentTarget;
            p.frameDelta = new Vector2(0f, 0.000004f);
            cam.ProcessTouch(false, false);
            p.frameDelta = Vector2.zero;
            cam.ProcessTouch(false, true);
            if (p.accumulatedDelta.y != 0.000004f)
            {
                failed++;
                Debug.Log("toolkit check failed: a move of 0.000004 pixels added " + p.accumulatedDelta.y + " to the drag distance");
            }

            // An inactive object hears nothing, and neither does the catch-all.
            heard.Length = 0;
            GameObject all = new GameObject("All");
            all.AddComponent<ToolkitTableRecorder>();
            UICamera.catchAllReceiver = all;
            objects[1].SetActive(false);
            UICamera.Notify(objects[1], UICamera.ClickEvent, null);
            UICamera.Notify(objects[0], UICamera.ClickEvent, null);
            UICamera.catchAllReceiver = null;
            objects[1].SetActive(true);
            if (heard.ToString() != "click A;click All;")
            {
                failed++;
                Debug.Log("toolkit check failed: the inactive object or the catch-all heard '" + heard + "'");
            }
            UICamera.activePointer = null;
            Debug.Log("toolkit pointer table: " + (cases.Length + 2) + " cases, " + failed + " failed");
        }
    }

    // Selection changes in the running player. A press asks for the
    // selection, which changes at the frame's end; a click selects at once.
    // A touch whose first report already ends it presses, releases and
    // clicks in one frame, selected at once by the click; the change its
    // press asked for completes at the frame's end with nothing left to
    // select, so the object is told it lost the selection and none remains.
    public class ToolkitEndedTouchCheck : MonoBehaviour
    {
        private int frames;
        private GameObject held, ended;
        private UICamera.MouseOrTouch holder;

        private void Fail(string what)
        {
            Debug.Log("toolkit check failed: selection: " + what);
            enabled = false;
        }

        private GameObject Make(string name)
        {
            GameObject go = new GameObject(name);
            // On the UI layer, so that an event camera runs its selection change.
            go.layer = gameObject.layer;
            go.AddComponent<ToolkitTableRecorder>().selects = true;
            return go;
        }

        private static void Run(UICamera.MouseOrTouch p, bool press, bool release)
        {
            UICamera.activePointer = p;
            UICamera.activeScheme = UICamera.PointerScheme.Touch;
            UICamera.primaryEventCamera.ProcessTouch(press, release);
            UICamera.activePointer = null;
        }

        private void Update()
        {
            frames++;
            string got = ToolkitPointerTable.heard.ToString();
            if (frames == 1)
            {
                held = Make("T");
                ended = Make("S");
                ToolkitPointerTable.heard.Length = 0;
                holder = new UICamera.MouseOrTouch();
                holder.currentTarget = held;
                Run(holder, true, false);
                if (UICamera.selection == held || UICamera.pendingSelection != held)
                    Fail("a press changed the selection before the frame's end");
            }
            else if (frames == 2)
            {
                if (got != "press T;select T True;" || UICamera.selection != held)
                    Fail("after the press's frame: heard '" + got + "'");
                holder.lastTarget = held;
                Run(holder, false, true);
                ToolkitPointerTable.heard.Length = 0;
                UICamera.MouseOrTouch p = new UICamera.MouseOrTouch();
                p.currentTarget = ended;
                Run(p, true, true);
                got = ToolkitPointerTable.heard.ToString();
                if (got != "press S;unpress S;select S True;click S;") Fail("heard '" + got + "' in the ended touch's frame");
                else if (UICamera.selection != ended || UICamera.pendingSelection != null)
                    Fail("the click did not select at once");
            }
            else if (frames == 3)
            {
                if (got != "press S;unpress S;select S True;click S;select S False;") Fail("heard '" + got + "' by the next frame");
                else if (UICamera.selection != null) Fail("the selection is " + UICamera.selection.name + ", not empty");
                else Debug.Log("toolkit ended touch: selected at the release, cleared at the frame's end");
                Object.Destroy(held);
                Object.Destroy(ended);
                enabled = false;
            }
        }
    }

    public class ToolkitTableRecorder : MonoBehaviour
    {
        public bool reenter;
        public bool selects;

        private void Add(string text) { ToolkitPointerTable.heard.Append(text).Append(';'); }
        private void OnPress(bool down) { Add((down ? "press " : "unpress ") + name); }
        private void OnHover(bool on) { if (on) Add("hover " + name); }
        private void OnClick()
        {
            Add("click " + name);
            if (reenter) UICamera.Notify(gameObject, UICamera.PressEvent, true);
        }
        private void OnSelect(bool on) { if (selects) Add("select " + name + " " + on); }
        private void OnDoubleClick() { Add("doubleclick " + name); }
        private void OnDragStart() { Add("dragstart " + name); }
        private void OnDrag(Vector2 d) { Add("drag " + name + " " + d.y); }
        private void OnDragOver(GameObject g) { Add("dragover " + name + " " + g.name); }
        private void OnDragOut(GameObject g) { Add("dragout " + name + " " + g.name); }
        private void OnDragEnd() { Add("dragend " + name); }
        private void OnDrop(GameObject g) { Add("drop " + name + " " + g.name); }
    }
}

namespace ToolkitTest
{
    // Whole-pixel resizes and moves of real widgets; logs
    // "toolkit resize checks: N, M failed".
    public static class ToolkitResizeChecks
    {
        private static int failed;

        private static void Check(bool ok, string what)
        {
            if (ok) return;
            failed++;
            Debug.Log("toolkit check failed: " + what);
        }

        private static UIAtlasSprite Make(UIPanel on, UISpriteSheet sheet, UIWidget.Pivot pivot, int w, int h)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(on.gameObject, sheet, "white");
            s.pivot = pivot;
            s.SetDimensions(w, h);
            s.cachedTransform.localPosition = new Vector3(400f, 0f, 0f);
            return s;
        }

        public static void Run(UIPanel root, UISpriteSheet sheet)
        {
            failed = 0;
            UIAtlasSprite c = Make(root, sheet, UIWidget.Pivot.Center, 100, 40);
            UIMathUtil.ResizeWidgetEdges(c, -3f, 0f, 3f, 0f);
            Check(c.width == 106 && c.cachedTransform.localPosition == new Vector3(400f, 0f, 0f),
                  "a centred 100 wide widget moved out by 3 on both sides is 106 wide in place, not " + c.width + " at " +
                  c.cachedTransform.localPosition);
            UIMathUtil.DragResizeWidget(c, UIWidget.Pivot.Center, 113f, 40f);
            Check(c.width == 112, "a centre drag to 7 wider grows by 6, to 112, not " + c.width);

            UIAtlasSprite m = Make(root, sheet, UIWidget.Pivot.BottomLeft, 10, 10);
            UIMathUtil.ResizeWidgetEdges(m, 5f, 0f, 0f, 0f, 10, 2);
            Check(m.width == 10 && m.cachedTransform.localPosition == new Vector3(400f, 0f, 0f),
                  "the left edge moved in on a widget at its minimum leaves it in place, not " + m.width + " at " +
                  m.cachedTransform.localPosition);

            UIAtlasSprite r = Make(root, sheet, UIWidget.Pivot.BottomLeft, 20, 30);
            r.cachedTransform.localRotation = Quaternion.AngleAxis(90f, new Vector3(0f, 0f, 1f));
            UIMathUtil.DragResizeWidget(r, UIWidget.Pivot.TopRight, 0f, 10f);
            Check(r.width == 30 && r.height == 30,
                  "a widget turned a quarter grows along its own x for a drag up: 30x30, not " + r.width + "x" + r.height);

            UIAtlasSprite a = Make(root, sheet, UIWidget.Pivot.Center, 20, 20);
            a.SetAnchor(c.gameObject, 0, 0, 0, 0);
            int bottom = a.bottomAnchor.absolute, left = a.leftAnchor.absolute;
            Vector3 before = a.cachedTransform.localPosition;
            UIMathUtil.ShiftElement(a, 0.4f, 0.6f);
            Check(a.cachedTransform.localPosition == before + new Vector3(0f, 1f, 0f) &&
                  a.bottomAnchor.absolute == bottom + 1 && a.leftAnchor.absolute == left,
                  "a shift by (0.4, 0.6) moves by (0, 1) and moves the vertical anchors by 1");
            Check(UIMathUtil.OffsetToPivot(new Vector2(0.3f, 0.7f)) == UIWidget.Pivot.Center, "(0.3, 0.7) is the centre");

            // Constraining: a culling panel's area is its region, widened
            // when the content is wider.
            GameObject po = UIToolkitUtil.AddChild(root.gameObject, false);
            UIPanel cull = po.AddComponent<UIPanel>();
            cull.clipMode = UIPanelClipMode.CullRect;
            cull.clipRegion = new Vector4(0f, 0f, 300f, 200f);
            Vector3 wide = cull.ComputeConstrainOffset(new Vector2(-200f, 0f), new Vector2(200f, 10f));
            Vector3 right = cull.ComputeConstrainOffset(new Vector2(160f, 0f), new Vector2(200f, 10f));
            Check(wide.x == 0f && right.x == -50f, "constrain offsets " + wide.x + " and " + right.x + ", not 0 and -50");
            GameObject content = UIToolkitUtil.AddChild(po, false);
            UIAtlasSprite inside = UIToolkitUtil.CreateAtlasSprite(content, sheet, "white");
            inside.SetDimensions(40, 40);
            inside.cachedTransform.localPosition = new Vector3(200f, 0f, 0f);
            bool moved = cull.ConstrainTarget(content.transform, true);
            Check(moved && content.transform.localPosition == new Vector3(-70f, 0f, 0f) && !cull.ConstrainTarget(content.transform, true),
                  "the content 70 past the right edge moves back at once, then stays: " + content.transform.localPosition);
            content.transform.localPosition = new Vector3(0f, 0f, 0f);
            UISpringToTarget spring = content.GetComponent<UISpringToTarget>();
            Check(cull.ConstrainTarget(content.transform, false) && (spring = content.GetComponent<UISpringToTarget>()) != null &&
                  spring.enabled && spring.target == new Vector3(-70f, 0f, 0f) && spring.strength == 13f && spring.ignoreTimeScale,
                  "a constrain that is not immediate starts a spring of strength 13 to -70");
            // Offsets within 0.001 change nothing; a larger one is stored and
            // reported once. A widget wholly outside the area is not visible.
            int moves = 0;
            cull.onClipRegionMoved = delegate(UIPanel moved2) { moves++; };
            cull.clipOffset = new Vector2(0.0005f, 0f);
            Check(moves == 0 && cull.clipOffset == Vector2.zero, "an offset of 0.0005 changes nothing");
            cull.clipOffset = new Vector2(0.002f, 0f);
            Check(moves == 1 && cull.clipOffset.x == 0.002f, "an offset of 0.002 is stored and reported once, not " + moves);
            cull.onClipRegionMoved = null;
            UIAtlasSprite outside = UIToolkitUtil.CreateAtlasSprite(po, sheet, "white");
            outside.SetDimensions(20, 20);
            outside.cachedTransform.localPosition = new Vector3(400f, 0f, 0f);
            content.transform.localPosition = new Vector3(-70f, 0f, 0f);
            Check(!cull.IsWidgetVisible(outside) && cull.IsWidgetVisible(inside),
                  "a widget wholly outside the culling area is not visible, one inside is");
            UIToolkitUtil.Destroy(po);

            UIToolkitUtil.Destroy(c.gameObject);
            UIToolkitUtil.Destroy(m.gameObject);
            UIToolkitUtil.Destroy(r.gameObject);
            UIToolkitUtil.Destroy(a.gameObject);
            Debug.Log("toolkit resize checks: 12, " + failed + " failed");
        }
    }
}

namespace ToolkitTest
{
    // Texture widgets on pictures made at run time: a 101 x 64 picture of
    // four coloured quarters drawn whole and its right half drawn alone.
    // Logs "toolkit texture checks: N, M failed"; the batches are checked a
    // frame later by CheckBatches.
    public static class ToolkitTextureChecks
    {
        private static int failed;
        private static Texture2D picture, other;
        private static UIPanel panel;

        private static void Check(bool ok, string what)
        {
            if (ok) return;
            failed++;
            Debug.Log("toolkit check failed: " + what);
        }

        private static Texture2D Picture(int w, int h)
        {
            Texture2D t = new Texture2D(w, h);
            Color32[] px = new Color32[w * h];
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                {
                    bool right = x * 2 >= w, top = y * 2 >= h;
                    px[y * w + x] = right ? (top ? new Color32(240, 200, 40, 255) : new Color32(40, 160, 240, 255))
                                          : (top ? new Color32(220, 60, 60, 255) : new Color32(60, 200, 90, 255));
                }
            t.SetPixels32(px);
            t.Apply();
            return t;
        }

        private static UITextureImage Make(UIPanel on, Texture tex, int w, int h, float x, float y)
        {
            UITextureImage t = UIToolkitUtil.CreateWidget<UITextureImage>(on.gameObject);
            t.pivot = UIWidget.Pivot.BottomLeft;
            t.mainTexture = tex;
            t.SetDimensions(w, h);
            t.cachedTransform.localPosition = new Vector3(x, y, 0f);
            return t;
        }

        public static void Run(UIPanel root)
        {
            failed = 0;
            panel = root;
            picture = Picture(101, 64);
            other = Picture(33, 17);
            UITextureImage whole = Make(root, picture, 101, 64, -250f, -440f);
            whole.depth = 80;
            Check(whole.drawingDimensions == new Vector4(0f, 0f, 100f, 64f),
                  "a 101x64 picture draws (0, 0, 100, 64), not " + whole.drawingDimensions);
            UITextureImage half = Make(root, picture, 51, 64, 150f, -440f);
            half.depth = 82;
            half.uvRect = new Rect(0.5f, 0f, 0.5f, 1f);
            half.flip = UIImageBase.Flip.Horizontal;
            Check(half.drawingDimensions.x > 0f, "a mirrored odd picture loses its left texel");
            Rect outer, inner;
            UITextureImage.ComputeUVRects(new Rect(0.5f, 0f, 0.5f, 1f), new Vector4(8f, 8f, 8f, 8f), 256, 128, out outer, out inner);
            Check(outer == new Rect(0.5f, 0f, 0.5f, 1f) &&
                  inner == new Rect(136f / 256f, 8f / 128f, 112f / 256f, 112f / 128f),
                  "the right half of 256x128 with a border of 8 is cut 8 texels in: " + outer + " " + inner);

            UITextureImage small = Make(root, other, 10, 10, -400f, -440f);
            small.depth = 81;
            small.MakePixelPerfect();
            Check(small.width == 34 && small.height == 18, "a 33x17 picture snaps to 34x18, not " + small.width + "x" + small.height);
            small.type = UIImageBase.Type.Sliced;
            small.border = new Vector4(2f, 2f, 2f, 2f);
            small.SetDimensions(50, 30);
            small.MakePixelPerfect();
            Check(small.width == 50 && small.height == 30, "a sliced picture with a border keeps its size");
            small.type = UIImageBase.Type.Simple;
            small.border = Vector4.zero;
            small.SetDimensions(34, 18);

            Shader colored = Shader.Find("UIToolkit/Colored");
            Check(whole.shader == colored && colored != null, "without material or shader the toolkit's coloured shader is used");
            UITextureImage probe = Make(root, picture, 10, 10, 0f, 0f);
            probe.shader = colored;
            probe.material = new Material(colored);
            Check(probe.material != null, "a material replaces the shader");
            probe.shader = Shader.Find("UIToolkit/Premultiplied Colored");
            Check(probe.material == null, "a shader clears the material");
            UIToolkitUtil.Destroy(probe.gameObject);
            Debug.Log("toolkit texture checks: 6, " + failed + " failed");
        }

        // A frame later: each picture draws in a batch of its own.
        public static void CheckBatches()
        {
            if (panel == null) return;
            bool a = false, b = false;
            for (int i = 0; i < panel.batchList.size; ++i)
            {
                if (panel.batchList[i].mainTexture == picture) a = true;
                if (panel.batchList[i].mainTexture == other) b = true;
            }
            Debug.Log("toolkit texture batches: " + (a && b ? "one for each picture" : "missing"));
        }
    }
}
