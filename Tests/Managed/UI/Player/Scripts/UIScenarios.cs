// Scenarios of the canvas UI package on the real player loop, one group per
// run: the group is named by the environment variable NUVRA_UI_SCENARIO.
// Each group starts by checking that the package's process-wide registries
// are empty, builds its objects from code, steps frames where the rows need
// them, and prints "ui check <row>: ok" or "FAILED ..." per row and one
// summary line "ui checks <group>: <n>, <m> failed".
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine.EventSystems;
using NuvraEngine.Events;
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public partial class UIScenarios : MonoBehaviour
    {
        private int checks, failed;
        private readonly List<GameObject> made = new List<GameObject>();
        private readonly List<string> errors = new List<string>();

        private void Check(string row, bool ok, string detail)
        {
            checks++;
            if (!ok)
                failed++;
            Debug.Log("ui check " + row + ": " + (ok ? "ok" : "FAILED " + detail));
        }

        private void OnLog(string condition, string stackTrace, LogType type)
        {
            if (type == LogType.Error || type == LogType.Exception)
                errors.Add(condition);
        }

        private GameObject Make(string name, Transform parent)
        {
            var go = new GameObject(name);
            go.AddComponent<RectTransform>();
            if (parent != null)
                go.transform.SetParent(parent, false);
            if (parent == null)
                made.Add(go);
            return go;
        }

        private Canvas MakeCanvas(string name)
        {
            GameObject go = Make(name, null);
            Canvas canvas = go.AddComponent<Canvas>();
            canvas.renderMode = RenderMode.ScreenSpaceOverlay;
            return canvas;
        }

        private TestQuad MakeQuad(string name, Transform parent, Vector2 size)
        {
            GameObject go = Make(name, parent);
            var rect = (RectTransform)go.transform;
            rect.sizeDelta = size;
            go.AddComponent<CanvasRenderer>();
            return go.AddComponent<TestQuad>();
        }

        private void CheckRegistriesEmpty(string when)
        {
            CanvasRebuildQueue queue = CanvasRebuildQueue.Instance;
            Check("registries empty " + when,
                UIEventHub.Current == null && RaycasterRegistry.All().Count == 0 && CanvasGraphicIndex.TotalCount() == 0 &&
                    queue.LayoutCount == 0 && queue.GraphicCount == 0 && StencilVariantCache.Count == 0,
                "hub " + UIEventHub.Current + ", raycasters " + RaycasterRegistry.All().Count + ", graphics " +
                    CanvasGraphicIndex.TotalCount() + ", queues " + queue.LayoutCount + "/" + queue.GraphicCount +
                    ", variants " + StencilVariantCache.Count);
        }

        private IEnumerator TearDown()
        {
            foreach (GameObject go in made)
                Object.Destroy(go);
            made.Clear();
            yield return null;
            yield return null;
        }

        private IEnumerator Start()
        {
            Application.RegisterLogCallback(OnLog);
            string group = Environment.GetEnvironmentVariable("NUVRA_UI_SCENARIO") ?? "";
            CheckRegistriesEmpty("before " + group);
            IEnumerator rows;
            switch (group)
            {
                case "dispatch": rows = Dispatch(); break;
                case "hub": rows = Hub(); break;
                case "raycast": rows = RaycastOrder(); break;
                case "filters": rows = HitFilters(); break;
                case "masks": rows = Masks(); break;
                case "graphics": rows = GraphicDirtying(); break;
                case "queue": rows = QueueInTheLoop(); break;
                case "layout": rows = Layout(); break;
                case "colliders": rows = Colliders(); break;
                case "fades": rows = FadesAndSnapping(); break;
                case "bench": rows = Bench(); break;
                case "engine": rows = EngineClasses(); break;
                case "world": rows = WorldCanvas(); break;
                default:
                    rows = ControlGroups(group);
                    if (rows == null)
                        Check("group", false, "no scenario group named '" + group + "'");
                    break;
            }
            if (rows != null)
                yield return StartCoroutine(rows);
            yield return StartCoroutine(TearDown());
            CheckRegistriesEmpty("after " + group);
            Debug.Log("ui checks " + group + ": " + checks + ", " + failed + " failed");
        }

        // ---- dispatch ----

        private IEnumerator Dispatch()
        {
            var calls = new List<string>();
            GameObject grand = Make("Grand", null);
            GameObject parent = Make("Parent", grand.transform);
            GameObject child = Make("Child", parent.transform);
            grand.AddComponent<ClickRecorder>().Init("grand", calls);
            parent.AddComponent<ClickRecorder>().Init("parent 1", calls);
            parent.AddComponent<ClickRecorder>().Init("parent 2", calls);
            var data = new PointerEventData(null);

            bool any = HandlerDispatch.Execute(parent, data, HandlerDispatch.pointerClickFunctor);
            Check("two handlers on one object, component order", any && string.Join(",", calls.ToArray()) == "parent 1,parent 2",
                string.Join(",", calls.ToArray()));

            calls.Clear();
            GameObject got = HandlerDispatch.ExecuteUpHierarchy(child, data, HandlerDispatch.pointerClickFunctor);
            Check("up the hierarchy to the parent only", got == parent && calls.Count == 2 && !calls.Contains("grand"),
                got + " " + string.Join(",", calls.ToArray()));

            calls.Clear();
            ClickRecorder disabled = child.AddComponent<ClickRecorder>();
            disabled.Init("child", calls);
            disabled.enabled = false;
            bool childHandled = HandlerDispatch.Execute(child, data, HandlerDispatch.pointerClickFunctor);
            got = HandlerDispatch.ExecuteUpHierarchy(child, data, HandlerDispatch.pointerClickFunctor);
            Check("a disabled handler is skipped", !childHandled && got == parent && !calls.Contains("child"),
                childHandled + " " + got);

            parent.SetActive(false);
            GameObject handlerObject = HandlerDispatch.HandlerObjectFor<IPointerClickHandler>(parent);
            parent.SetActive(true);
            Check("an inactive object is passed over", handlerObject == grand, "" + handlerObject);

            bool refused = false;
            try
            {
                HandlerDispatch.Execute(parent, new BaseEventData(null), HandlerDispatch.pointerClickFunctor);
            }
            catch (ArgumentException)
            {
                refused = true;
            }
            Check("plain event data to a pointer handler", refused, "no error");

            refused = false;
            try
            {
                HandlerDispatch.HandlersOn<IPointerClickHandler>(parent, null);
            }
            catch (ArgumentException)
            {
                refused = true;
            }
            Check("a null result list", refused, "no error");

            // A handler that dispatches again while a walk runs does not
            // change which object the walk returns.
            calls.Clear();
            GameObject other = Make("Other", null);
            GameObject otherChild = Make("OtherChild", other.transform);
            other.AddComponent<ClickRecorder>().Init("other", calls);
            parent.GetComponent<ClickRecorder>().nested = otherChild;
            got = HandlerDispatch.ExecuteUpHierarchy(child, data, HandlerDispatch.pointerClickFunctor);
            Check("a nested dispatch leaves the walk's result", got == parent && calls.Contains("other"),
                got + " " + string.Join(",", calls.ToArray()));
            yield return null;
        }

        // ---- the hub ----

        private IEnumerator Hub()
        {
            GameObject stage = Make("HubStage", null);
            stage.SetActive(false);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            CountingProcessor first = stage.AddComponent<CountingProcessor>();
            CountingProcessor second = stage.AddComponent<CountingProcessor>();
            stage.SetActive(true);
            Check("an enabled hub is current", UIEventHub.Current == hub, "" + UIEventHub.Current);

            first.wants = false;
            second.wants = false;
            yield return null;
            yield return null;
            Check("with no wish the first supported processor is activated and processes from the next frame",
                hub.activeProcessor == first && second.activated == 0 && first.activatedFrame >= 0 &&
                    first.firstProcessFrame == first.activatedFrame + 1,
                hub.activeProcessor + " " + first.activatedFrame + " " + first.firstProcessFrame);

            first.wants = true;
            second.wants = true;
            int before = second.activated;
            yield return null;
            yield return null;
            Check("of two that want activation the earlier wins", hub.activeProcessor == first && second.activated == before,
                hub.activeProcessor + " " + second.activated);

            errors.Clear();
            Object.DestroyImmediate(second);
            int processedBefore = first.processed;
            yield return null;
            Check("a destroyed processor is passed over", errors.Count == 0 && first.processed == processedBefore + 1,
                errors.Count + " " + first.processed);

            var selections = new List<string>();
            GameObject a = Make("A", null);
            GameObject b = Make("B", null);
            a.AddComponent<SelectRecorder>().Init("a", selections);
            SelectRecorder bRecorder = b.AddComponent<SelectRecorder>();
            bRecorder.Init("b", selections);
            hub.SetSelectedObject(a);
            hub.SetSelectedObject(b);
            Check("a new selection deselects the old one first",
                string.Join(",", selections.ToArray()) == "select a,deselect a,select b" && hub.previousSelected == a,
                string.Join(",", selections.ToArray()));
            selections.Clear();
            hub.SetSelectedObject(b);
            Check("selecting the selection again sends nothing", selections.Count == 0 && hub.previousSelected == a,
                string.Join(",", selections.ToArray()));

            errors.Clear();
            bRecorder.reselect = a;
            hub.SetSelectedObject(null);
            Check("a change from inside a deselect is refused", hub.selected == null && errors.Count == 1,
                hub.selected + " errors " + errors.Count);
            bRecorder.reselect = null;

            a.GetComponent<SelectRecorder>().throwOnSelect = true;
            bool thrown = false;
            try
            {
                hub.SetSelectedObject(a);
            }
            catch (InvalidOperationException)
            {
                thrown = true;
            }
            Check("a throwing select handler leaves no change in progress", thrown && !hub.selectionInProgress,
                thrown + " " + hub.selectionInProgress);
            a.GetComponent<SelectRecorder>().throwOnSelect = false;
            hub.SetSelectedObject(b);
            Check("and the next change goes through", hub.selected == b, "" + hub.selected);

            Check("no active processor, no pointer over an object", !Make("Idle", null).AddComponent<UIEventHub>().IsPointerOverObject(),
                "true");

            stage.SetActive(false);
            Check("a disabled hub is no longer current", UIEventHub.Current == null && first.deactivated >= 1,
                UIEventHub.Current + " " + first.deactivated);
        }

        // ---- raycast order ----

        private IEnumerator RaycastOrder()
        {
            GameObject stage = Make("RaycastStage", null);
            UIEventHub hub = stage.AddComponent<UIEventHub>();
            GameObject near = Make("NearCamera", null);
            Camera nearCamera = near.AddComponent<Camera>();
            nearCamera.depth = 0f;
            GameObject far = Make("FarCamera", null);
            Camera farCamera = far.AddComponent<Camera>();
            farCamera.depth = 1f;
            FixedRaycaster onDepth0 = Make("OnDepth0", null).AddComponent<FixedRaycaster>();
            onDepth0.Init(nearCamera, 1f, 0);
            FixedRaycaster onDepth1 = Make("OnDepth1", null).AddComponent<FixedRaycaster>();
            onDepth1.Init(farCamera, 50f, 0);
            var results = new List<RaycastResult>();
            var data = new PointerEventData(hub);
            hub.RaycastAll(data, results);
            Check("the deeper camera's hit comes first", results.Count == 2 && results[0].raycaster == onDepth1,
                results.Count + " " + (results.Count > 0 ? results[0].raycaster.name : ""));

            farCamera.depth = 0f;
            onDepth1.Init(farCamera, 50f, 3);
            hub.RaycastAll(data, results);
            Check("at equal camera depths the larger hit depth first", results.Count == 2 && results[0].raycaster == onDepth1,
                results.Count > 0 ? results[0].raycaster.name : "");
            onDepth1.Init(farCamera, 50f, 0);
            hub.RaycastAll(data, results);
            Check("at equal depths the nearer first", results.Count == 2 && results[0].raycaster == onDepth0,
                results.Count > 0 ? results[0].raycaster.name : "");

            onDepth0.enabled = false;
            hub.RaycastAll(data, results);
            Check("a disabled raycaster is not asked", results.Count == 1 && RaycasterRegistry.All().Count == 1,
                results.Count + " " + RaycasterRegistry.All().Count);
            Object.DestroyImmediate(onDepth1.gameObject);
            hub.RaycastAll(data, results);
            Check("a destroyed raycaster is skipped", results.Count == 0, "" + results.Count);
            yield return null;
        }

        // ---- hit filters ----

        private IEnumerator HitFilters()
        {
            Canvas canvas = MakeCanvas("FilterCanvas");
            GameObject holder = Make("Holder", canvas.transform);
            TestQuad quad = MakeQuad("Quad", holder.transform, new Vector2(100f, 100f));
            yield return null;
            Vector2 middle = new Vector2(Screen.width / 2f, Screen.height / 2f);
            Check("no filters: the hit stands", quad.AcceptsHit(middle, null), "false");
            CanvasGroup group = holder.AddComponent<CanvasGroup>();
            group.blocksRaycasts = false;
            Check("a parent's group that blocks no raycasts vetoes", !quad.AcceptsHit(middle, null), "true");
            group.blocksRaycasts = true;
            var order = new List<string>();
            quad.gameObject.AddComponent<OrderedFilter>().Init("own", true, order);
            holder.AddComponent<OrderedFilter>().Init("parent", false, order);
            canvas.gameObject.AddComponent<OrderedFilter>().Init("canvas", true, order);
            bool accepted = quad.AcceptsHit(middle, null);
            Check("nearest first, stopping at the first refusal",
                !accepted && string.Join(",", order.ToArray()) == "own,parent", string.Join(",", order.ToArray()));
        }

        // ---- masks and their variants ----

        private IEnumerator Masks()
        {
            Canvas canvas = MakeCanvas("MaskCanvas");
            TestQuad maskQuad = MakeQuad("Mask", canvas.transform, new Vector2(200f, 200f));
            StencilMask mask = maskQuad.gameObject.AddComponent<StencilMask>();
            TestQuad one = MakeQuad("One", maskQuad.transform, new Vector2(50f, 50f));
            TestQuad two = MakeQuad("Two", maskQuad.transform, new Vector2(50f, 50f));
            yield return null;
            Material m1 = one.EffectiveMaterial(), m2 = two.EffectiveMaterial();
            Check("two graphics at depth 1 share one variant",
                one.StencilDepth == 1 && m1 == m2 && StencilVariantCache.Count == 1 && m1 != Graphic.SharedDefaultMaterial,
                one.StencilDepth + " " + StencilVariantCache.Count);
            Check("the mask's renderer is a mask", maskQuad.GetCanvasRenderer().isMask, "false");

            TestQuad inner = MakeQuad("InnerMask", maskQuad.transform, new Vector2(100f, 100f));
            inner.gameObject.AddComponent<StencilMask>();
            TestQuad deep = MakeQuad("Deep", inner.transform, new Vector2(20f, 20f));
            yield return null;
            Material m3 = deep.EffectiveMaterial();
            Check("a nested mask gives depth 2 and a second variant",
                deep.StencilDepth == 2 && m3 != m1 && StencilVariantCache.Count == 2, deep.StencilDepth + " " + StencilVariantCache.Count);

            Object.DestroyImmediate(inner.gameObject);
            one.enabled = false;
            Check("releasing one user keeps the shared variant", StencilVariantCache.Count == 1 && two.StencilMaterial == m2,
                "" + StencilVariantCache.Count);
            two.enabled = false;
            Check("releasing both drops it", StencilVariantCache.Count == 0, "" + StencilVariantCache.Count);

            mask.enabled = false;
            Check("a disabled mask clears the renderer's mask flag and its copy",
                !maskQuad.GetCanvasRenderer().isMask && mask.MaskMaterial == null, "");
            mask.enabled = true;

            Transform at = canvas.transform;
            for (int i = 0; i < 9; ++i)
            {
                TestQuad level = MakeQuad("Level" + i, at, new Vector2(10f, 10f));
                level.gameObject.AddComponent<StencilMask>();
                at = level.transform;
            }
            TestQuad bottom = MakeQuad("Bottom", at, new Vector2(5f, 5f));
            yield return null;
            bottom.EffectiveMaterial();
            Check("nine nested masks give depth 8", bottom.StencilDepth == 8, "" + bottom.StencilDepth);
        }

        // ---- graphic dirtying ----

        private IEnumerator GraphicDirtying()
        {
            Canvas canvas = MakeCanvas("FirstCanvas");
            Canvas other = MakeCanvas("SecondCanvas");
            TestQuad quad = MakeQuad("Quad", canvas.transform, new Vector2(40f, 40f));
            yield return null;
            Check("an enabled graphic is drawn and indexed under its canvas",
                quad.GetCanvasRenderer().absoluteDepth >= 0 && CanvasGraphicIndex.GraphicsOf(canvas).Contains(quad), "");

            quad.SetColor(quad.GetColor());
            Check("the same colour queues nothing", CanvasRebuildQueue.Instance.GraphicCount == 0 && !quad.VerticesDirty, "");
            Color c = quad.GetColor();
            c.a = 0.5f;
            quad.SetColor(c);
            Check("changing only the alpha marks vertices only",
                quad.VerticesDirty && !quad.MaterialDirty && CanvasRebuildQueue.Instance.GraphicCount == 1, "");
            yield return null;
            Check("the next frame uploads it", !quad.VerticesDirty && CanvasRebuildQueue.Instance.GraphicCount == 0, "");

            quad.transform.SetParent(other.transform, false);
            Check("reparenting moves the index registration and marks everything",
                !CanvasGraphicIndex.GraphicsOf(canvas).Contains(quad) && CanvasGraphicIndex.GraphicsOf(other).Contains(quad) &&
                    quad.VerticesDirty && quad.MaterialDirty && quad.GetCanvas() == other, "");
            yield return null;

            int layoutCalls = 0;
            EventAction onLayout = () => layoutCalls++;
            quad.AddLayoutDirtyCallback(onLayout);
            quad.AddLayoutDirtyCallback(onLayout);
            quad.MarkLayoutDirty();
            quad.RemoveLayoutDirtyCallback(onLayout);
            quad.MarkLayoutDirty();
            Check("a callback added twice runs twice; removed once it runs once", layoutCalls == 3, "" + layoutCalls);
            quad.MarkVerticesDirty();
            quad.RunRebuildPhase(RebuildPhase.LayoutMain);
            quad.RunRebuildPhase(RebuildPhase.GraphicLate);
            Check("phases other than the main graphic phase leave the flags", quad.VerticesDirty, "");
            yield return null;

            GameObject bare = Make("Bare", canvas.transform);
            TestQuad unrendered = bare.AddComponent<TestQuad>();
            errors.Clear();
            yield return null;
            Check("a graphic without a canvas renderer has depth -1 and uploads nothing", unrendered.Depth() == -1 && errors.Count == 0,
                unrendered.Depth() + " " + errors.Count);

            quad.enabled = false;
            Check("a disabled graphic leaves the index and marks nothing",
                !CanvasGraphicIndex.GraphicsOf(other).Contains(quad) && CanvasRebuildQueue.Instance.GraphicCount == 0, "");
            quad.MarkAllDirty();
            Check("marking a disabled graphic does nothing", !quad.VerticesDirty && !quad.MaterialDirty, "");
        }

        // ---- the rebuild queue in the loop ----

        private IEnumerator QueueInTheLoop()
        {
            Canvas canvas = MakeCanvas("QueueCanvas");
            GameObject top = Make("Top", canvas.transform);
            GameObject middle = Make("Middle", top.transform);
            GameObject lower = Make("Lower", middle.transform);
            var order = new List<string>();
            var deep = new RecordingElement("deep", lower.transform, order);
            var shallow = new RecordingElement("shallow", top.transform, order);
            var thrower = new RecordingElement("thrower", middle.transform, order) { throwIn = RebuildPhase.LayoutPrepare };
            CanvasRebuildQueue.QueueForLayout(deep);
            CanvasRebuildQueue.QueueForLayout(thrower);
            CanvasRebuildQueue.QueueForLayout(shallow);
            errors.Clear();
            yield return null;
            Check("parents run their layout phases first",
                order.Count >= 3 && order[0] == "shallow 0" && order[1] == "thrower 0" && order[2] == "deep 0",
                string.Join(",", order.ToArray()));
            Check("an element that throws is logged and still gets the later phases",
                errors.Count == 1 && order.Contains("thrower 1") && order.Contains("thrower 2") && order.Contains("deep 2"),
                errors.Count + " " + string.Join(",", order.ToArray()));

            order.Clear();
            errors.Clear();
            // Removing itself during its own pass is refused with an error and
            // the element runs the rest of the pass; the side of the queue whose
            // pass is not running takes the removal. Five refused removals and
            // the refused queueing below log six errors.
            var layoutRemover = new RecordingElement("layout", top.transform, order);
            layoutRemover.during = phase => CanvasRebuildQueue.DequeueElement(layoutRemover);
            var graphicRemover = new RecordingElement("graphic", top.transform, order);
            graphicRemover.during = phase => CanvasRebuildQueue.DequeueElement(graphicRemover);
            var lost = new RecordingElement("lost", top.transform, order);
            graphicRemover.duringGraphic = phase =>
            {
                if (phase == RebuildPhase.GraphicMain)
                    CanvasRebuildQueue.QueueForGraphics(lost);
            };
            CanvasRebuildQueue.QueueForLayout(layoutRemover);
            CanvasRebuildQueue.QueueForGraphics(layoutRemover);
            CanvasRebuildQueue.QueueForGraphics(graphicRemover);
            yield return null;
            yield return null;
            string ran = string.Join(",", order.ToArray());
            Check("removal during a pass is refused and the element still runs",
                ran.Contains("layout 2") && ran.Contains("graphic 4") && errors.Count == 6, errors.Count + " " + ran);
            Check("a removal during the layout pass takes the element off the graphic queue", !ran.Contains("layout 3"), ran);
            Check("queueing for graphics during the graphic pass is refused and lost",
                !order.Contains("lost 3") && CanvasRebuildQueue.Instance.GraphicCount == 0, string.Join(",", order.ToArray()));
        }

        // ---- layout ----

        private IEnumerator Layout()
        {
            Canvas canvas = MakeCanvas("LayoutCanvas");
            GameObject sizes = Make("Sizes", canvas.transform);
            var rect = (RectTransform)sizes.transform;
            Check("no elements: every size is 0", LayoutSizeQuery.MinimumWidthOf(rect) == 0f && LayoutSizeQuery.DesiredWidthOf(rect) == 0f,
                "" + LayoutSizeQuery.MinimumWidthOf(rect));
            Check("a null rect is 0 whatever the fallback",
                LayoutSizeQuery.ReadLayoutValue(null, e => e.MinimumWidth, 7f) == 0f, "");
            FixedLayoutElement high = sizes.AddComponent<FixedLayoutElement>();
            high.precedence = 1;
            high.minimumWidth = 50f;
            FixedLayoutElement low = sizes.AddComponent<FixedLayoutElement>();
            low.minimumWidth = 200f;
            Check("the higher precedence wins over a larger value", LayoutSizeQuery.MinimumWidthOf(rect) == 50f,
                "" + LayoutSizeQuery.MinimumWidthOf(rect));
            high.minimumWidth = -1f;
            Check("no opinion at the higher precedence leaves it to the next", LayoutSizeQuery.MinimumWidthOf(rect) == 200f,
                "" + LayoutSizeQuery.MinimumWidthOf(rect));
            high.precedence = 0;
            high.minimumWidth = 30f;
            low.minimumWidth = 80f;
            Check("at equal precedence the larger value", LayoutSizeQuery.MinimumWidthOf(rect) == 80f, "");
            low.enabled = false;
            Check("a disabled element is not asked", LayoutSizeQuery.MinimumWidthOf(rect) == 30f, "");
            high.minimumWidth = 100f;
            high.desiredWidth = 40f;
            Check("the desired size is never below the minimum", LayoutSizeQuery.DesiredWidthOf(rect) == 100f, "");

            GameObject column = Make("Column", canvas.transform);
            column.AddComponent<RecordingGroup>();
            column.AddComponent<RecordingSizer>();
            GameObject row = Make("Row", column.transform);
            row.AddComponent<RecordingGroup>();
            GameObject text = Make("Text", row.transform);
            text.AddComponent<FixedLayoutElement>();
            yield return null;
            FixedLayoutElement.passes.Clear();
            LayoutRebuildEntry.RequestLayout((RectTransform)text.transform);
            LayoutRebuildEntry.RequestLayout((RectTransform)row.transform);
            Check("two requests under one root queue one entry", CanvasRebuildQueue.Instance.LayoutCount == 1,
                "" + CanvasRebuildQueue.Instance.LayoutCount);
            yield return null;
            Check("the root's subtree is measured children first and arranged parents first, a sizer before its group",
                string.Join(",", FixedLayoutElement.passes.ToArray()) ==
                    "w-measure Text,w-measure Row,w-measure Column,w-size Column,w-arrange Column,w-arrange Row," +
                    "h-measure Text,h-measure Row,h-measure Column,h-size Column,h-arrange Column,h-arrange Row",
                string.Join(",", FixedLayoutElement.passes.ToArray()));

            FixedLayoutElement.passes.Clear();
            column.GetComponent<RecordingGroup>().enabled = false;
            LayoutRebuildEntry.RequestLayout((RectTransform)text.transform);
            yield return null;
            Check("a disabled group above stops the walk below it",
                FixedLayoutElement.passes.Count > 0 && FixedLayoutElement.passes[0] == "w-measure Text" &&
                    !FixedLayoutElement.passes.Contains("w-measure Column") && FixedLayoutElement.passes.Contains("w-arrange Row"),
                string.Join(",", FixedLayoutElement.passes.ToArray()));

            GameObject lone = Make("Lone", canvas.transform);
            LayoutRebuildEntry.RequestLayout((RectTransform)lone.transform);
            Check("a lone rect without an arranger queues nothing", CanvasRebuildQueue.Instance.LayoutCount == 0,
                "" + CanvasRebuildQueue.Instance.LayoutCount);
        }

        // ---- collider raycasters ----

        private IEnumerator Colliders()
        {
            GameObject eye = Make("Eye", null);
            Camera camera = eye.AddComponent<Camera>();
            ColliderRaycaster raycaster = eye.AddComponent<ColliderRaycaster>();
            foreach (float z in new[] { 5f, 2f, 9f })
            {
                GameObject box = Make("Box" + z, null);
                box.transform.position = new Vector3(0f, 0f, z);
                box.AddComponent<BoxCollider>();
            }
            yield return new WaitForFixedUpdate();
            yield return null;
            var data = new PointerEventData(null) { position = new Vector2(Screen.width / 2f, Screen.height / 2f) };
            var results = new List<RaycastResult> { new RaycastResult() };
            raycaster.Raycast(data, results);
            bool ordered = results.Count == 4 && results[1].hitObject.name == "Box2" && results[2].hitObject.name == "Box5" &&
                results[3].hitObject.name == "Box9" && results[1].order == 1f && results[3].order == 3f;
            Check("3D hits come nearest first, numbered after the list's entries", ordered, "" + results.Count);
            Check("the first hit's point is kept", Mathf.Abs(data.hitWorldPoint.z - 1.5f) < 1e-3f, "" + data.hitWorldPoint);
            raycaster.EventMask = 0;
            results.Clear();
            raycaster.Raycast(data, results);
            Check("an event mask of 0 hits nothing", results.Count == 0, "" + results.Count);
            Check("the depth of a camera", raycaster.Depth() == (int)camera.depth, "" + raycaster.Depth());

            raycaster.EventMask = -1;
            GameObject flat = Make("Flat", null);
            flat.transform.position = new Vector3(0f, 0f, 4f);
            flat.AddComponent<BoxCollider2D>();
            Collider2DRaycaster raycaster2D = eye.AddComponent<Collider2DRaycaster>();
            yield return new WaitForFixedUpdate();
            yield return null;
            results.Clear();
            raycaster2D.Raycast(data, results);
            Check("a 2D collider on the ray is hit at the distance of its transform",
                results.Count == 1 && results[0].hitObject == flat && Mathf.Abs(results[0].distance - 4f) < 1e-3f &&
                    data.hitWorldPoint.z == 0f,
                results.Count + " " + (results.Count > 0 ? results[0].distance : -1f));

            ColliderRaycaster blind = Make("Blind", null).AddComponent<ColliderRaycaster>();
            Object.DestroyImmediate(camera);
            results.Clear();
            blind.Raycast(data, results);
            Check("no camera here and no main camera: no hits, mask -1, depth 16777215",
                results.Count == 0 && blind.finalEventMask == -1 && blind.Depth() == 16777215,
                results.Count + " " + blind.finalEventMask + " " + blind.Depth());
        }

        // ---- fades and pixel snapping ----

        private IEnumerator FadesAndSnapping()
        {
            Canvas canvas = MakeCanvas("FadeCanvas");
            TestQuad quad = MakeQuad("Quad", canvas.transform, new Vector2(40f, 40f));
            yield return null;
            CanvasRenderer renderer = quad.GetCanvasRenderer();
            quad.FadeColor(new Color(1f, 0f, 0f, 1f), 0.2f, true, true);
            Color started = renderer.GetColor();
            yield return null;
            Color midway = renderer.GetColor();
            for (int i = 0; i < 30; ++i)
                yield return null;
            Color ended = renderer.GetColor();
            Check("a fade moves the renderer's colour over its duration and ends at the target",
                started == Color.white && midway.g < 1f && midway.g > 0f && ended == new Color(1f, 0f, 0f, 1f) &&
                    quad.GetColor() == Color.white && !quad.VerticesDirty,
                started + " " + midway + " " + ended);

            quad.FadeAlpha(0.5f, 0.2f, true);
            for (int i = 0; i < 30; ++i)
                yield return null;
            Check("an alpha fade keeps the colour channels", renderer.GetColor() == new Color(1f, 0f, 0f, 0.5f), "" + renderer.GetColor());

            quad.FadeColor(Color.white, 0.2f, true, false, false);
            yield return null;
            Check("a fade of neither colour nor alpha does nothing", renderer.GetColor() == new Color(1f, 0f, 0f, 0.5f), "");

            quad.gameObject.SetActive(false);
            quad.FadeColor(new Color(0f, 0f, 1f, 1f), 5f, true, true);
            Check("a fade on an inactive object jumps to its end", renderer.GetColor() == new Color(0f, 0f, 1f, 1f),
                "" + renderer.GetColor());
            quad.gameObject.SetActive(true);

            var rect = (RectTransform)quad.transform;
            rect.anchoredPosition = new Vector2(0.3f, 0.3f);
            rect.sizeDelta = new Vector2(10.4f, 10.4f);
            Check("without pixel perfection the rect is its own", quad.PixelSnappedRect() == rect.rect, "");
            canvas.pixelPerfect = true;
            Rect snapped = quad.PixelSnappedRect();
            float left = quad.transform.position.x + snapped.x;
            Check("on a pixel-perfect canvas the rect's corners sit on whole pixels",
                Mathf.Abs(left - Mathf.Round(left)) < 1e-3f && snapped != rect.rect, left + " " + snapped);
        }

        // ---- the benchmark (run by hand, not a test) ----

        private readonly List<double> frameTimes = new List<double>();

        private IEnumerator TimeFrames(int count, System.Action<int> eachFrame)
        {
            frameTimes.Clear();
            var watch = new System.Diagnostics.Stopwatch();
            for (int i = 0; i <= count; ++i)
            {
                if (eachFrame != null)
                    eachFrame(i);
                watch.Reset();
                watch.Start();
                yield return null;
                watch.Stop();
                if (i > 0)
                    frameTimes.Add(watch.Elapsed.TotalMilliseconds);
            }
        }

        private double Median()
        {
            frameTimes.Sort();
            return frameTimes[frameTimes.Count / 2];
        }

        private IEnumerator Bench()
        {
            const int kGraphics = 1000, kFrames = 120, kRaycasts = 1000;
            GameObject eye = Make("BenchCamera", null);
            Camera camera = eye.AddComponent<Camera>();
            camera.clearFlags = CameraClearFlags.SolidColor;
            BenchQuads gl = eye.AddComponent<BenchQuads>();
            Canvas canvas = MakeCanvas("BenchCanvas");
            canvas.gameObject.AddComponent<CanvasRaycaster>();
            UIEventHub hub = Make("BenchHub", null).AddComponent<UIEventHub>();
            var quads = new List<TestQuad>();
            for (int i = 0; i < kGraphics; ++i)
            {
                TestQuad quad = MakeQuad("Q" + i, canvas.transform, new Vector2(14f, 14f));
                var at = new Vector2((i % 40) * 16f - 312f, (i / 40) * 16f - 200f);
                ((RectTransform)quad.transform).anchoredPosition = at;
                quads.Add(quad);
                gl.rects.Add(new Rect(Screen.width / 2f + at.x - 7f, Screen.height / 2f + at.y - 7f, 14f, 14f));
            }
            for (int i = 0; i < 10; ++i)
                yield return null;

            yield return StartCoroutine(TimeFrames(kFrames, frame =>
            {
                Color c = (frame & 1) == 0 ? new Color(0.8f, 0.4f, 0.2f, 1f) : new Color(0.2f, 0.4f, 0.8f, 1f);
                for (int i = 0; i < quads.Count; ++i)
                    quads[i].SetColor(c);
            }));
            double changing = Median();
            yield return StartCoroutine(TimeFrames(kFrames, null));
            double idle = Median();

            var data = new PointerEventData(hub) { position = new Vector2(Screen.width / 2f + 8f, Screen.height / 2f + 8f) };
            var results = new List<RaycastResult>();
            hub.RaycastAll(data, results);
            int hits = results.Count;
            long before = System.GC.GetAllocatedBytesForCurrentThread();
            var watch = System.Diagnostics.Stopwatch.StartNew();
            for (int i = 0; i < kRaycasts; ++i)
                hub.RaycastAll(data, results);
            watch.Stop();
            long allocated = System.GC.GetAllocatedBytesForCurrentThread() - before;

            canvas.enabled = false;
            gl.drawing = true;
            yield return StartCoroutine(TimeFrames(kFrames, null));
            double rawGL = Median();
            gl.drawing = false;
            camera.enabled = false;
            yield return StartCoroutine(TimeFrames(kFrames, null));
            double empty = Median();

            Debug.Log(string.Format("ui bench: median frame with {0} graphics changing colour {1:F3} ms, idle {2:F3} ms; " +
                "raw GL drawing the same {3} vertices in one draw {4:F3} ms; an empty frame {5:F3} ms",
                kGraphics, changing, idle, kGraphics * 4, rawGL, empty));
            Debug.Log(string.Format("ui bench: one pointer raycast over {0} graphics ({1} hit) {2:F2} us, {3} managed bytes allocated over {4} raycasts",
                kGraphics, hits, watch.Elapsed.TotalMilliseconds * 1000.0 / kRaycasts, allocated, kRaycasts));
            Check("bench ran", true, "");
        }

        // ---- the engine's canvas classes as the package uses them ----

        private IEnumerator EngineClasses()
        {
            Canvas canvas = MakeCanvas("EngineCanvas");
            GameObject alone = Make("Alone", null);
            CanvasRenderer loose = alone.AddComponent<CanvasRenderer>();
            Check("a renderer no canvas holds has depth -1", loose.relativeDepth == -1 && loose.absoluteDepth == -1,
                loose.relativeDepth + " " + loose.absoluteDepth);
            loose.SetColor(new Color(1f, 0f, 0f, 1f));
            loose.SetAlpha(0.5f);
            Check("an alpha write keeps the colour", loose.GetColor() == new Color(1f, 0f, 0f, 0.5f) && loose.GetAlpha() == 0.5f,
                "" + loose.GetColor());
            loose.SetMaterial(Canvas.GetDefaultCanvasMaterial(), Texture2D.whiteTexture);
            Check("the material set is the material read", loose.GetMaterial() == Canvas.GetDefaultCanvasMaterial(), "");
            loose.Clear();
            Check("a cleared renderer is white without material", loose.GetColor() == Color.white && loose.GetMaterial() == null,
                "" + loose.GetColor());

            errors.Clear();
            var warnings = 0;
            Application.LogCallback countWarnings = (c, st, t) => { if (t == LogType.Warning) warnings++; };
            Application.RegisterLogCallback(countWarnings);
            var many = new List<UIVertex>(new UIVertex[65536]);
            loose.SetVertices(many);
            var most = new List<UIVertex>(new UIVertex[65535]);
            loose.SetVertices(most);
            Application.RegisterLogCallback(OnLog);
            Check("more than 65535 vertices are refused with a warning and the list emptied",
                many.Count == 0 && most.Count == 65535 && warnings == 1, many.Count + " " + most.Count + " " + warnings);

            Check("the default materials are made once", Canvas.GetDefaultCanvasMaterial() == Canvas.GetDefaultCanvasMaterial() &&
                Canvas.GetDefaultCanvasMaterial() != null && Canvas.GetDefaultCanvasTextMaterial() != Canvas.GetDefaultCanvasMaterial(), "");
            canvas.scaleFactor = 0f;
            Check("a scale factor of 0 reads 0.0001", Mathf.Abs(canvas.scaleFactor - 0.0001f) < 1e-9f, "" + canvas.scaleFactor);
            canvas.scaleFactor = 1f;
            canvas.sortingOrder = 40000;
            Check("the sorting order is kept in 16 bits", canvas.sortingOrder == -25536, "" + canvas.sortingOrder);
            canvas.sortingOrder = 0;
            Check("an overlay root covers the screen", canvas.isRootCanvas && canvas.pixelRect == new Rect(0f, 0f, Screen.width, Screen.height),
                "" + canvas.pixelRect);
            Texture2D white = Texture2D.whiteTexture;
            Check("the white texture is the engine's one", white != null && white == Texture2D.whiteTexture && white.width == 4, "");

            GameObject groupObject = Make("Group", canvas.transform);
            GameObject below = Make("Below", groupObject.transform);
            GroupChangeCounter own = groupObject.AddComponent<GroupChangeCounter>();
            GroupChangeCounter child = below.AddComponent<GroupChangeCounter>();
            CanvasGroup group = groupObject.AddComponent<CanvasGroup>();
            own.changes = child.changes = 0;
            group.alpha = group.alpha;
            Check("writing a group's alpha unchanged sends nothing", own.changes == 0 && child.changes == 0, own.changes + " " + child.changes);
            group.alpha = 0.25f;
            Check("a changed alpha tells the group's object and its children", own.changes == 1 && child.changes == 1 && group.alpha == 0.25f,
                own.changes + " " + child.changes);
            group.blocksRaycasts = false;
            bool refuses = !group.IsRaycastLocationAccepted(Vector2.zero, null);
            group.blocksRaycasts = true;
            Check("a group's raycast filter is its blocking flag", refuses && group.IsRaycastLocationAccepted(new Vector2(5f, 5f), null), "");

            var rect = (RectTransform)below.transform;
            rect.anchorMin = new Vector2(0.5f, 0.5f);
            rect.anchorMax = new Vector2(0.5f, 0.5f);
            rect.pivot = new Vector2(0f, 0f);
            rect.sizeDelta = new Vector2(30f, 20f);
            rect.anchoredPosition = new Vector2(10f, -4f);
            var corners = new Vector3[4];
            rect.FillWorldCorners(corners);
            Vector3 centre = new Vector3(Screen.width / 2f, Screen.height / 2f, 0f);
            Check("the rect follows its anchors, pivot and size, corners clockwise from the lower left",
                rect.rect == new Rect(0f, 0f, 30f, 20f) && corners[0] == centre + new Vector3(10f, -4f, 0f) &&
                    corners[2] == centre + new Vector3(40f, 16f, 0f) && rect.anchoredPosition == new Vector2(10f, -4f),
                rect.rect + " " + corners[0] + " " + corners[2]);
            errors.Clear();
            rect.FillWorldCorners(new Vector3[3]);
            Check("a corner array shorter than four is refused with an error", errors.Count == 1, "" + errors.Count);
            RectMembers(canvas);
            CanvasMembers();
            yield return null;
        }

        // The canvas's own properties, as a script sets them on a root and a
        // nested canvas.
        private void CanvasMembers()
        {
            Canvas root = MakeCanvas("MembersRoot");
            GameObject nestedObject = Make("MembersNested", root.transform);
            Canvas nested = nestedObject.AddComponent<Canvas>();
            int before = nested.renderOrder;
            Check("a nested canvas is no root and, drawn by its root, is after every registered canvas",
                root.isRootCanvas && !nested.isRootCanvas && before > root.renderOrder, root.renderOrder + " " + before);
            nested.sortingOrder = -5;
            nested.overrideSorting = true;
            int during = nested.renderOrder;
            nested.overrideSorting = false;
            Check("overriding the sorting registers a nested canvas by its order, clearing it takes the place away",
                during < before && nested.renderOrder == before && nested.sortingOrder == -5, during + " " + nested.renderOrder);
            nested.sortingOrder = 0;

            nested.renderMode = RenderMode.WorldSpace;
            Check("the render mode is the root's: a write on the nested canvas reaches the root",
                root.renderMode == RenderMode.WorldSpace && nested.renderMode == RenderMode.WorldSpace, "" + root.renderMode);
            root.sortingLayerName = "Default";
            Check("the sorting layer named Default reads back by name and id",
                root.sortingLayerName == "Default" && root.sortingLayerID == 0, root.sortingLayerName + " " + root.sortingLayerID);
            root.renderMode = RenderMode.ScreenSpaceOverlay;

            nested.scaleFactor = 2f;
            Check("the scale factor written on a nested canvas is the root's", root.scaleFactor == 2f && nested.scaleFactor == 2f,
                root.scaleFactor + " " + nested.scaleFactor);
            root.scaleFactor = 1f;
            root.planeDistance = 42f;
            Check("the plane distance is the canvas's own", root.planeDistance == 42f && nested.planeDistance != 42f,
                root.planeDistance + " " + nested.planeDistance);
            root.pixelPerfect = true;
            nested.pixelPerfect = false;
            nested.overridePixelPerfect = true;
            bool inherits = nested.pixelPerfect;
            nested.overridePixelPerfect = false;
            Check("a nested canvas that overrides pixel perfection answers with its parent's, otherwise its own",
                inherits && !nested.pixelPerfect && root.pixelPerfect, inherits + " " + nested.pixelPerfect);
            root.pixelPerfect = false;

            GameObject cameraObject = new GameObject("MembersCamera");
            made.Add(cameraObject);
            Camera camera = cameraObject.AddComponent<Camera>();
            camera.enabled = false;
            nested.worldCamera = camera;
            Check("the camera written on a nested canvas is the root's", root.worldCamera == camera && nested.worldCamera == camera, "");
            root.worldCamera = null;

            Object.DestroyImmediate(nested);
            bool raised = false;
            try
            {
                nested.sortingOrder = 3;
            }
            catch (System.NullReferenceException)
            {
                raised = true;
            }
            Check("a destroyed canvas raises the null-reference exception", raised, "");
        }

        private static RectTransform MakeRect(GameObject go, Vector2 anchor, Vector2 pivot, Vector2 size, Vector2 position)
        {
            var rect = (RectTransform)go.transform;
            rect.anchorMin = anchor;
            rect.anchorMax = anchor;
            rect.pivot = pivot;
            rect.sizeDelta = size;
            rect.anchoredPosition = position;
            return rect;
        }

        private static string Values(RectTransform r)
        {
            const string f = "F4";
            return r.anchorMin.ToString(f) + " " + r.anchorMax.ToString(f) + " " + r.anchoredPosition.ToString(f) + " " +
                r.sizeDelta.ToString(f) + " " + r.pivot.ToString(f);
        }

        private void RectMembers(Canvas canvas)
        {
            Vector2 centre = new Vector2(0.5f, 0.5f);
            RectTransform panel = MakeRect(Make("RectPanel", canvas.transform), centre, centre, new Vector2(200f, 100f), Vector2.zero);
            RectTransform rect = MakeRect(Make("RectItem", panel), Vector2.zero, centre, new Vector2(30f, 20f), Vector2.zero);

            Rect before = rect.rect;
            rect.anchorMin = new Vector2(5e-5f, 5e-5f);
            bool kept = rect.anchorMin == Vector2.zero && rect.rect == before;
            rect.anchorMin = new Vector2(1e-4f, 0f);
            Check("an anchor write within 8e-5 changes nothing; one of 1e-4 is stored",
                kept && rect.anchorMin.x == 1e-4f && rect.rect.width != before.width, rect.anchorMin.x + " " + rect.rect);

            rect.drivenByObject = canvas;
            rect.drivenProperties = DrivenTransformProperties.All;
            var tracker = new DrivenRectTransformTracker();
            tracker.TrackDriven(canvas, rect, DrivenTransformProperties.PivotX);
            tracker.ClearTracked();
            Check("the driver reads null and the driven mask 0 after writes",
                rect.drivenByObject == null && rect.drivenProperties == DrivenTransformProperties.None, "" + rect.drivenProperties);

            MakeRect(rect.gameObject, centre, new Vector2(0.25f, 0.5f), new Vector2(40f, 20f), new Vector2(10f, 6f));
            string values = Values(rect);
            Vector2 min = rect.minCornerOffset, max = rect.maxCornerOffset;
            rect.minCornerOffset = min;
            rect.maxCornerOffset = max;
            Check("the corner offsets are the corners less the anchors, and rewriting them changes nothing",
                min == new Vector2(0f, -4f) && max == new Vector2(40f, 16f) && Values(rect) == values, min + " " + max + " " + Values(rect));
            rect.minCornerOffset = new Vector2(-10f, -4f);
            bool minMoved = rect.sizeDelta == new Vector2(50f, 20f) && rect.anchoredPosition == new Vector2(2.5f, 6f) &&
                rect.maxCornerOffset == new Vector2(40f, 16f);
            rect.maxCornerOffset = new Vector2(50f, 16f);
            Check("moving one corner keeps the other",
                minMoved && rect.sizeDelta == new Vector2(60f, 20f) && rect.anchoredPosition == new Vector2(5f, 6f) &&
                    rect.minCornerOffset == new Vector2(-10f, -4f), Values(rect));

            rect.localPosition = new Vector3(rect.localPosition.x, rect.localPosition.y, 7f);
            Vector3 depth = rect.anchoredPositionWithDepth;
            rect.anchoredPositionWithDepth = new Vector3(1f, 2f, -3f);
            Check("the anchored position with depth carries the local z",
                depth == new Vector3(5f, 6f, 7f) && rect.anchoredPosition == new Vector2(1f, 2f) && rect.localPosition.z == -3f,
                depth + " " + rect.anchoredPosition + " " + rect.localPosition);
            rect.localPosition = new Vector3(rect.localPosition.x, rect.localPosition.y, 0f);

            MakeRect(rect.gameObject, centre, centre, new Vector2(30f, 20f), new Vector2(10f, -4f));
            Rect relative = rect.GetRectRelativeToParent();
            Check("the rect relative to its parent is measured from the parent's lower left",
                relative == new Rect(95f, 36f, 30f, 20f), "" + relative);

            MakeRect(rect.gameObject, centre, centre, new Vector2(100f, 50f), Vector2.zero);
            var corners = new Vector3[5];
            corners[4] = Vector3.one;
            rect.FillLocalCorners(corners);
            Check("local corners run clockwise from the lower left, the rest untouched",
                corners[0] == new Vector3(-50f, -25f, 0f) && corners[1] == new Vector3(-50f, 25f, 0f) &&
                    corners[2] == new Vector3(50f, 25f, 0f) && corners[3] == new Vector3(50f, -25f, 0f) && corners[4] == Vector3.one,
                corners[0] + " " + corners[2]);
            errors.Clear();
            var shortCorners = new Vector3[] { Vector3.one, Vector3.one, Vector3.one };
            rect.FillLocalCorners(shortCorners);
            rect.FillLocalCorners(null);
            Check("a short or null corner array is left alone with an error each",
                errors.Count == 2 && shortCorners[0] == Vector3.one && shortCorners[2] == Vector3.one, "" + errors.Count);

            rect.PlaceAgainstParentEdge(RectEdge.Right, 10f, 100f);
            Check("placing against the right edge anchors at 1 and pulls the pivot in",
                rect.anchorMin.x == 1f && rect.anchorMax.x == 1f && rect.sizeDelta.x == 100f && rect.anchoredPosition.x == -60f &&
                    rect.anchorMin.y == 0.5f && rect.sizeDelta.y == 50f, Values(rect));

            MakeRect(rect.gameObject, new Vector2(0.1f, 0.5f), new Vector2(0.25f, 0.5f), new Vector2(30f, 20f), new Vector2(8f, 3f));
            rect.anchorMax = new Vector2(0.3f, 0.5f);
            values = Values(rect);
            RectTransformUtility.MirrorLayoutOnAxis(rect, 0, false, false);
            string mirrored = Values(rect);
            RectTransformUtility.MirrorLayoutOnAxis(rect, 0, false, false);
            bool restored = Values(rect) == values;
            RectTransformUtility.MirrorLayoutOnAxis(rect, 0, true, false);
            Check("mirroring twice restores the layout; keeping the positioning turns only the pivot",
                restored && mirrored != values && rect.pivot == new Vector2(0.75f, 0.5f) && rect.anchorMin == new Vector2(0.1f, 0.5f) &&
                    rect.anchoredPosition == new Vector2(8f, 3f), mirrored + " / " + Values(rect));

            RectTransform seen = null;
            RectTransform.DrivenPropertiesReapplyHandler handler = r => seen = r;
            RectTransform.drivenPropertiesReapply += handler;
            RectTransform.SendReapplyDrivenProperties(rect);
            RectTransform first = seen;
            seen = null;
            RectTransform.drivenPropertiesReapply -= handler;
            RectTransform.SendReapplyDrivenProperties(rect);
            Check("a reapply reaches a handler until it is removed", first == rect && seen == null, "" + first);

            var plain = new GameObject("PlainRoot");
            made.Add(plain);
            new GameObject("PlainChild").transform.SetParent(plain.transform, false);
            Bounds none = RectTransformUtility.ComputeRelativeBounds(plain.transform);
            Bounds noRoot = RectTransformUtility.ComputeRelativeBounds(null, plain.transform);
            Check("bounds of a hierarchy without rectangles are empty at the origin",
                none.center == Vector3.zero && none.size == Vector3.zero && noRoot.size == Vector3.zero, none + " " + noRoot);

            RectTransform holder = MakeRect(Make("BoundsHolder", canvas.transform), centre, centre, Vector2.zero, Vector2.zero);
            MakeRect(Make("Shown", holder), centre, centre, new Vector2(30f, 20f), new Vector2(10f, -4f));
            RectTransform hidden = MakeRect(Make("Hidden", holder), centre, centre, new Vector2(500f, 500f), Vector2.zero);
            hidden.gameObject.SetActive(false);
            Bounds bounds = RectTransformUtility.ComputeRelativeBounds(holder);
            Check("relative bounds hold the active rectangles only",
                bounds.center == new Vector3(10f, -4f, 0f) && bounds.size == new Vector3(30f, 20f, 0f), "" + bounds);

            Check("a null rectangle contains every screen point",
                RectTransformUtility.RectangleContainsScreenPoint(null, new Vector2(-5f, -5f), null), "");
        }

        // ---- a world-space canvas raycaster ----

        private IEnumerator WorldCanvas()
        {
            GameObject eye = Make("Eye", null);
            Camera camera = eye.AddComponent<Camera>();
            Canvas canvas = MakeCanvas("WorldCanvas");
            canvas.renderMode = RenderMode.WorldSpace;
            canvas.worldCamera = camera;
            canvas.transform.position = new Vector3(0f, 0f, 10f);
            ((RectTransform)canvas.transform).sizeDelta = new Vector2(8f, 8f);
            CanvasRaycaster raycaster = canvas.gameObject.AddComponent<CanvasRaycaster>();
            TestQuad quad = MakeQuad("Panel", canvas.transform, new Vector2(4f, 4f));
            yield return null;
            yield return null;
            var data = new PointerEventData(null) { position = new Vector2(Screen.width / 2f, Screen.height / 2f) };
            var results = new List<RaycastResult>();
            raycaster.Raycast(data, results);
            Check("a world canvas hit lies at the camera-to-canvas distance, ranked after overlays",
                results.Count == 1 && Mathf.Abs(results[0].distance - 10f) < 1e-3f && raycaster.SortPriority() == int.MaxValue &&
                    raycaster.DrawPriority() == int.MaxValue && raycaster.EventCamera() == camera,
                results.Count + " " + (results.Count > 0 ? results[0].distance : -1f) + " depth " + quad.Depth());

            GameObject wall = Make("Wall", null);
            wall.transform.position = new Vector3(0f, 0f, 5f);
            wall.AddComponent<BoxCollider>();
            yield return new WaitForFixedUpdate();
            yield return null;
            results.Clear();
            raycaster.Raycast(data, results);
            int unblocked = results.Count;
            raycaster.BlockerKinds = RaycastBlockerKind.Colliders3D;
            results.Clear();
            raycaster.Raycast(data, results);
            Check("a collider nearer than the canvas blocks its hits only when blockers are asked for",
                unblocked == 1 && results.Count == 0, unblocked + " " + results.Count);
            raycaster.BlockerKinds = RaycastBlockerKind.None;

            quad.transform.rotation = Quaternion.AngleAxis(180f, Vector3.up);
            results.Clear();
            raycaster.Raycast(data, results);
            int facingAway = results.Count;
            raycaster.SkipBackFacing = false;
            results.Clear();
            raycaster.Raycast(data, results);
            Check("a graphic turned away is dropped while back faces are skipped", facingAway == 0 && results.Count == 1,
                facingAway + " " + results.Count);

            data.position = new Vector2(-5f, Screen.height / 2f);
            results.Clear();
            raycaster.Raycast(data, results);
            Check("a pointer outside the viewport hits nothing", results.Count == 0, "" + results.Count);
        }
    }

    // ---- helpers of the scenarios ----

    public class ClickRecorder : MonoBehaviour, IPointerClickHandler
    {
        private string label;
        private List<string> calls;
        public GameObject nested;

        public void Init(string name, List<string> log)
        {
            label = name;
            calls = log;
        }

        public void HandlePointerClick(PointerEventData eventData)
        {
            calls.Add(label);
            if (nested != null)
            {
                GameObject inner = nested;
                nested = null;
                HandlerDispatch.ExecuteUpHierarchy(inner, eventData, HandlerDispatch.pointerClickFunctor);
            }
        }
    }

    public class SelectRecorder : MonoBehaviour, ISelectHandler, IDeselectHandler
    {
        private string label;
        private List<string> calls;
        public GameObject reselect;
        public bool throwOnSelect;

        public void Init(string name, List<string> log)
        {
            label = name;
            calls = log;
        }

        public void HandleSelect(BaseEventData eventData)
        {
            if (throwOnSelect)
                throw new InvalidOperationException("select handler failed on purpose");
            calls.Add("select " + label);
        }

        public void HandleDeselect(BaseEventData eventData)
        {
            calls.Add("deselect " + label);
            if (reselect != null)
                eventData.hub.SetSelectedObject(reselect);
        }
    }

    public class CountingProcessor : InputProcessor
    {
        public bool wants;
        public int processed, activated, deactivated;

        public int activatedFrame = -1, firstProcessFrame = -1;

        public override bool WantsActivation() { return wants && base.WantsActivation(); }
        public override void Activate()
        {
            activated++;
            if (activatedFrame < 0)
                activatedFrame = Time.frameCount;
        }
        public override void Deactivate() { deactivated++; }
        public override void Process()
        {
            processed++;
            if (firstProcessFrame < 0)
                firstProcessFrame = Time.frameCount;
        }
    }

    public class FixedRaycaster : EventRaycaster
    {
        private Camera eventCamera;
        private float distance;
        private int depth;

        public void Init(Camera camera, float hitDistance, int hitDepth)
        {
            eventCamera = camera;
            distance = hitDistance;
            depth = hitDepth;
        }

        public override Camera EventCamera() { return eventCamera; }

        public override void Raycast(PointerEventData eventData, List<RaycastResult> results)
        {
            results.Add(new RaycastResult { hitObject = gameObject, raycaster = this, distance = distance, depth = depth, order = results.Count });
        }
    }

    public class OrderedFilter : MonoBehaviour, IRaycastLocationFilter
    {
        private string label;
        private bool answer;
        private List<string> asked;

        public void Init(string name, bool accept, List<string> log)
        {
            label = name;
            answer = accept;
            asked = log;
        }

        public bool IsRaycastLocationAccepted(Vector2 screenPoint, Camera eventCamera)
        {
            asked.Add(label);
            return answer;
        }
    }

    public class RecordingElement : ICanvasElement
    {
        private readonly string label;
        private readonly Transform at;
        private readonly List<string> order;
        public RebuildPhase? throwIn;
        public Action<RebuildPhase> during, duringGraphic;

        public RecordingElement(string name, Transform transform, List<string> log)
        {
            label = name;
            at = transform;
            order = log;
        }

        public void RunRebuildPhase(RebuildPhase phase)
        {
            order.Add(label + " " + (int)phase);
            if (during != null)
                during(phase);
            if (duringGraphic != null)
                duringGraphic(phase);
            if (throwIn.HasValue && throwIn.Value == phase)
                throw new InvalidOperationException("layout failed on purpose");
        }

        public Transform ElementTransform() { return at; }
        public bool IsElementDestroyed() { return at == null; }

        public override string ToString() { return label; }
    }
}
