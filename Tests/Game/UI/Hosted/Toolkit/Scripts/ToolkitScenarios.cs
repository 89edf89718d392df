// Toolkit scenarios run by the real player: the driver loads the common sheet
// from its resources path, builds a UI root with two panels of sprites and
// checks, frame by frame, the batches the panels drew. Every line goes to the
// engine log with the prefix "toolkit "; a failed check logs
// "toolkit check failed: ..." and the third frame ends with a summary line.
using System.Collections.Generic;
using NuvraEngine;

namespace ToolkitTest
{
    public class ToolkitScenarios : MonoBehaviour
    {
        private int checks;
        private int failures;
        private int step;

        private UISpriteSheet sheet;
        private UIPanel panel;
        private UIPanel front;
        private UIAtlasSprite checker, button, star, tint, corners, padded, follower, once, mutualA, mutualB;
        private UIRenderBatch firstBatch;

        private static void Say(string text) { Debug.Log("toolkit " + text); }

        private void Check(bool ok, string what)
        {
            checks++;
            if (ok) return;
            failures++;
            Say("check failed: " + what);
        }

        private static UIAtlasSprite Place(UIPanel on, UISpriteSheet from, string name, UIImageBase.Type type,
                                           int w, int h, float x, float y)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(on.gameObject, from, name);
            s.type = type;
            s.SetDimensions(w, h);
            s.cachedTransform.localPosition = new Vector3(x, y, 0f);
            return s;
        }

        private void Start()
        {
            Object loaded = Resources.Load("Atlases/common");
            GameObject holder = loaded as GameObject;
            sheet = holder != null ? holder.GetComponent<UISpriteSheet>() : null;
            Check(sheet != null, "the common sheet loads from Atlases/common with its sheet component");
            if (sheet == null) { Finish(); return; }
            UISpriteData btn = sheet.GetSprite("btn_blue_normal");
            Check(btn != null && btn.hasBorder && btn.borderLeft == 10 && btn.width == 96 && btn.height == 40,
                  "btn_blue_normal is 96x40 with a border of 10");
            Check(sheet.GetSprite("checker") != null && sheet.GetSprite("star_empty") != null, "the sheet holds every sprite");
            Check(sheet.texture != null, "the sheet has its texture");
            Check(sheet.spriteMaterial != null && sheet.spriteMaterial.shader != null &&
                  sheet.spriteMaterial.shader.name == "UIToolkit/Colored", "the sheet draws with the toolkit's colored shader");
            Check(!sheet.premultipliedAlpha, "the common sheet is not premultiplied");

            // The clipboard shares the text fields' copy buffer both ways.
            UIToolkitUtil.systemClipboard = "line one\nzwei \u00e9";
            Check(GUIUtility.systemCopyBuffer == "line one\nzwei \u00e9" &&
                  UIToolkitUtil.systemClipboard == "line one\nzwei \u00e9",
                  "text set on the clipboard reaches the copy buffer whole and reads back");
            GUIUtility.systemCopyBuffer = "from a field";
            Check(UIToolkitUtil.systemClipboard == "from a field", "the clipboard reads what a text field copied");
            UIToolkitUtil.systemClipboard = "";
            Check(UIToolkitUtil.systemClipboard == "", "an empty text clears the clipboard");

            panel = UIToolkitUtil.BuildUIRoot(false);
            Camera cam = panel.GetComponentInChildren<Camera>();
            Check(panel.gameObject.layer == LayerMask.NameToLayer("UI"), "the root is on the UI layer");
            Check(cam != null && cam.orthographic && cam.orthographicSize == 1f && cam.nearClipPlane == -10f &&
                  cam.farClipPlane == 10f && cam.cullingMask == 1 << panel.gameObject.layer,
                  "the root's camera is orthographic, size 1, from -10 to 10 and draws only the UI layer");
            Check(cam != null && cam.GetComponent<UICamera>() != null, "the root's camera has the event camera");
            Check(UIToolkitUtil.BuildUIRoot(false) == panel, "a second root request gives the same panel");

            checker = Place(panel, sheet, "checker", UIImageBase.Type.Tiled, 256, 128, -150f, 60f);
            button = Place(panel, sheet, "btn_blue_normal", UIImageBase.Type.Sliced, 200, 60, 110f, 60f);
            Place(panel, sheet, "frame_gold", UIImageBase.Type.Sliced, 120, 80, -150f, -90f);
            star = Place(panel, sheet, "star", UIImageBase.Type.Simple, 48, 48, 0f, -90f);
            tint = Place(panel, sheet, "white", UIImageBase.Type.Simple, 60, 60, 150f, 40f);
            tint.color = new Color(1f, 0f, 0f, 0.5f);
            corners = Place(panel, sheet, "corners_sliced", UIImageBase.Type.Sliced, 120, 80, -150f, -220f);
            padded = Place(panel, sheet, "padded", UIImageBase.Type.Simple, 66, 42, 110f, -220f);
            Check(checker.depth == 0 && button.depth == 1 && tint.depth == 4 && padded.depth == 6, "new widgets take the next free depths");

            // Anchored widgets on a panel that draws nothing: one follows the
            // button every frame, one only when enabled, and two are anchored
            // to each other.
            GameObject anchorHolder = UIToolkitUtil.AddChild(panel.gameObject, false);
            anchorHolder.name = "Anchors";
            UIPanel anchors = anchorHolder.AddComponent<UIPanel>();
            anchors.alpha = 0f;
            anchors.depth = 6;
            follower = Place(anchors, sheet, "white", UIImageBase.Type.Simple, 10, 10, 0f, 0f);
            follower.SetAnchor(button.gameObject, 4, 4, -4, -4);
            Check(follower.width == 192 && follower.height == 52 &&
                  follower.cachedTransform.localPosition == new Vector3(110f, 60f, 0f),
                  "a widget anchored inside the button by 4 is 192x52 at its centre, not " + follower.width + "x" +
                  follower.height + " at " + follower.cachedTransform.localPosition);
            once = Place(anchors, sheet, "white", UIImageBase.Type.Simple, 10, 10, 0f, 0f);
            once.anchorUpdateMode = UIElementBase.AnchorUpdate.OnEnableOnly;
            once.SetAnchor(button.gameObject, 4, 4, -4, -4);
            mutualA = Place(anchors, sheet, "white", UIImageBase.Type.Simple, 40, 40, -100f, 0f);
            mutualB = Place(anchors, sheet, "white", UIImageBase.Type.Simple, 20, 20, 100f, 0f);
            mutualA.SetAnchor(mutualB.gameObject, -10, -10, 10, 10);
            mutualB.SetAnchor(mutualA.gameObject, 10, 10, -10, -10);

            // A panel in front whose middle star comes from a copy of the sheet
            // with its own material: three batches, one for each run.
            GameObject copyHolder = new GameObject("CopySheet");
            UISpriteSheet copy = copyHolder.AddComponent<UISpriteSheet>();
            copy.material = new Material(sheet.spriteMaterial);
            copy.sprites = new List<UISpriteData>(sheet.sprites);
            GameObject frontObject = UIToolkitUtil.AddChild(panel.gameObject, false);
            frontObject.name = "Front";
            front = frontObject.AddComponent<UIPanel>();
            front.depth = 1;
            Place(front, sheet, "star", UIImageBase.Type.Simple, 32, 32, 60f, 150f);
            Place(front, copy, "star", UIImageBase.Type.Simple, 32, 32, 100f, 150f);
            Place(front, sheet, "star", UIImageBase.Type.Simple, 32, 32, 140f, 150f);

            // A window's frame cost against a prebuilt mesh, only when asked
            // (a run of 3,000 frames; never in the test). Its labels take the
            // UI font the game's controller loads.
            if (!string.IsNullOrEmpty(System.Environment.GetEnvironmentVariable("NUVRA_TOOLKIT_BENCHMARK")))
            {
                if (GameController.instance == null) ControlsScenarios.StandInController();
                ToolkitBenchmark bench = gameObject.AddComponent<ToolkitBenchmark>();
                bench.sheet = sheet;
                bench.root = panel;
            }
        }

        private void Update()
        {
            if (sheet == null) return;
            step++;
            if (step == 2) FirstFrameDrawn();
            else if (step == 3) Change();
            else if (step == 4) ChangesDrawn();
            else if (step == 5) PoolReused();
        }

        private void FirstFrameDrawn()
        {
            Check(panel.batchList.size == 1, "one sheet in one panel is one batch, not " + panel.batchList.size);
            if (panel.batchList.size == 1)
            {
                firstBatch = panel.batchList[0];
                // A tiled 256x128 checker of 32x32 cells is 8x4 quads, each of
                // the three sliced sprites nine quads, each simple one a quad:
                // 62 quads.
                Check(firstBatch.triangles == 124, "the batch draws 124 triangles, not " + firstBatch.triangles);
                Check(firstBatch.renderQueue == 3000 && firstBatch.baseMaterial == sheet.spriteMaterial,
                      "the batch starts at queue 3000 with the sheet's material");
            }
            Check(front.batchList.size == 3, "a copy's material between two of the sheet's splits the batch: " + front.batchList.size);
            if (front.batchList.size == 3)
            {
                Check(front.batchList[0].renderQueue == 3001 && front.batchList[1].renderQueue == 3002 &&
                      front.batchList[2].renderQueue == 3003, "the front panel's queues go on from the panel behind");
                Check(front.batchList[0].baseMaterial == front.batchList[2].baseMaterial &&
                      front.batchList[1].baseMaterial != front.batchList[0].baseMaterial, "the runs alternate materials");
                Check(front.batchList[1].triangles == 2, "the middle batch is one quad");
            }
            string counts = "";
            for (int i = 0; i < front.batchList.size; ++i) counts += " " + front.batchList[i].triangles;
            Say("first frame: panels " + panel.batchList.size + "+" + front.batchList.size + " batches, triangles " +
                (firstBatch != null ? firstBatch.triangles : 0) + " +" + counts);
            // The padded sprite's quad is cut by its padding: 30x20 of 33x21
            // drawn in 66x42 at twice the size.
            Vector4 dd = padded.drawingDimensions;
            Check(dd == new Vector4(-31f, -19f, 27f, 19f), "the padded sprite draws (-31, -19, 27, 19), not " + dd);
        }

        private void Change()
        {
            // A new sprite of the same size only refills its batch; a depth
            // change rebuilds the order.
            star.spriteName = "star_empty";
            tint.depth = -1;
            button.cachedTransform.localPosition = new Vector3(130f, 60f, 0f);
        }

        private void ChangesDrawn()
        {
            Check(panel.batchList.size == 1 && panel.batchList[0] == firstBatch,
                  "the panel keeps its one batch through a refill and a reorder");
            Check(firstBatch.triangles == 124, "the batch still draws 124 triangles");
            int ti = -1, bi = -1;
            for (int i = 0; i < panel.widgetList.size; ++i)
            {
                if (panel.widgetList[i] == tint) ti = i;
                if (panel.widgetList[i] == button) bi = i;
            }
            Check(ti == 0 && bi > 0, "the tint now sorts first");
            Check(star.spriteData != null && star.spriteData.name == "star_empty", "the star draws star_empty");
            Check(follower.cachedTransform.localPosition == new Vector3(130f, 60f, 0f) && follower.width == 192,
                  "the widget anchored every frame follows the button to 130");
            Check(once.cachedTransform.localPosition == new Vector3(110f, 60f, 0f),
                  "the widget anchored on enable stays at 110, not " + once.cachedTransform.localPosition);
            Check(mutualA.width > 0 && mutualB.width > 0 && !float.IsNaN(mutualA.cachedTransform.localPosition.x),
                  "two widgets anchored to each other settle each frame");
            WidgetsAndDepths();

            // A disabled panel hands its batches to the pool; the next panels
            // take their batches from there.
            int pooled = UIRenderBatch.inactiveList.size;
            front.enabled = false;
            Check(front.batchList.size == 0 && UIRenderBatch.inactiveList.size == pooled + 3,
                  "the disabled front panel's three batches go to the pool");
            pooledBefore = UIRenderBatch.inactiveList.size;
            GameObject again = UIToolkitUtil.AddChild(panel.gameObject, false);
            again.name = "Again";
            later = again.AddComponent<UIPanel>();
            later.depth = 2;
            Place(later, sheet, "star", UIImageBase.Type.Simple, 32, 32, 0f, 150f);

            // Two tiled sprites of 100x100 cells each, off the screen: 80,000
            // vertices of one material do not fit one batch, so the second
            // sprite starts a batch of its own.
            GameObject largeHolder = UIToolkitUtil.AddChild(panel.gameObject, false);
            largeHolder.name = "Large";
            large = largeHolder.AddComponent<UIPanel>();
            large.depth = 7;
            Place(large, sheet, "checker", UIImageBase.Type.Tiled, 3200, 3200, 20000f, 0f);
            Place(large, sheet, "checker", UIImageBase.Type.Tiled, 3200, 3200, 24000f, 0f);
        }

        private UIPanel large;

        private int pooledBefore;
        private UIPanel later;

        private void PoolReused()
        {
            Check(later.batchList.size == 1 && UIRenderBatch.inactiveList.size == pooledBefore - 3,
                  "the three batches of the two new panels come from the pool");
            Check(large.batchList.size == 2 && large.batchList[0].triangles == 20000 && large.batchList[1].triangles == 20000,
                  "two sprites of 40,000 vertices each are drawn in two batches");
            Say("scenarios done: " + checks + " checks, " + failures + " failed");
        }

        // The live-object cases of the widget and depth utilities, on a panel
        // of their own after the drawn checks (compaction renumbers every
        // widget of the scene).
        private void WidgetsAndDepths()
        {
            GameObject empty = UIToolkitUtil.AddChild(panel.gameObject, false);
            Check(UIToolkitUtil.GetNextWidgetDepth(empty) == 0, "an object without widgets gives the next depth 0");
            GameObject holder = UIToolkitUtil.AddChild(panel.gameObject, false);
            holder.name = "Depths";
            UIPanel own = holder.AddComponent<UIPanel>();
            own.depth = 5;
            int[] depths = { 3, 7, 5 };
            List<UIAtlasSprite> made = new List<UIAtlasSprite>();
            foreach (int d in depths)
            {
                UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(holder, sheet, "star");
                s.depth = d;
                made.Add(s);
            }
            Check(UIToolkitUtil.GetNextWidgetDepth(holder) == 8, "widgets of depths 3, 7 and 5 give the next depth 8");

            GameObject quiet = UIToolkitUtil.AddChild(holder, false);
            UIAtlasSprite off = UIToolkitUtil.CreateAtlasSprite(quiet, sheet, "star");
            off.enabled = false;
            Check(UIToolkitUtil.GetPickDepth(quiet) == int.MaxValue, "only disabled widgets below give the pick depth int.MaxValue");
            NuvraEngine.Object.DestroyImmediate(off);

            int[] before = { 10, 10, 25 };
            for (int i = 0; i < 3; ++i) made[i].depth = before[i];
            UIAtlasSprite last = UIToolkitUtil.CreateAtlasSprite(holder, sheet, "star");
            last.depth = 40;
            made.Add(last);
            // The numbering runs over every widget in panel order: the seven of
            // the panel behind take 0..6, the front's three 7..9, the four
            // anchored ones 10..13; these four, made this frame, have not
            // joined their panel yet and come last.
            UIToolkitUtil.CompactWidgetDepths();
            Check(tint.depth == 0 && padded.depth == 6, "the panel behind compacts to 0..6");
            Check(made[0].depth == 14 && made[1].depth == 14 && made[2].depth == 15 && made[3].depth == 16,
                  "depths 10, 10, 25, 40 compact to 14, 14, 15, 16 after the others' fourteen, not " + made[0].depth + ", " +
                  made[1].depth + ", " + made[2].depth + ", " + made[3].depth);

            Check(UIToolkitUtil.FindCameraRenderingLayer(30) == null, "no camera draws layer 30");
            // The player's screen reports 326 dots per inch: 720 pixels there
            // are 212 at 96.
            Check(Screen.dpi == 326f && UIMathUtil.ScaleForScreenDensity(720) == 212,
                  "720 pixels at " + Screen.dpi + " dpi are " + UIMathUtil.ScaleForScreenDensity(720) + " at 96, not 212");

            // Size setters and the panel's alpha clamp; a sliced 96x40 button with borders
            // of 10 is at least 20 wide.
            UIAtlasSprite b = made[0];
            b.spriteName = "btn_blue_normal";
            b.type = UIImageBase.Type.Sliced;
            b.width = 4;
            Check(b.width == 20, "a sliced button with borders 10 and 10 keeps 20 of a width of 4, not " + b.width);
            own.alpha = 1.5f;
            Check(own.alpha == 1f, "a panel alpha of 1.5 is kept as 1");
            own.alpha = -0.25f;
            Check(own.alpha == 0f, "a panel alpha of -0.25 is kept as 0");

            // A simple sprite 31 pixels wide at pixel size 1 snaps to 32.
            UISpriteData star31 = new UISpriteData();
            UISpriteData src = sheet.GetSprite("star");
            star31.name = "star31";
            star31.SetRect(src.x, src.y, 31, src.height);
            GameObject oddHolder = new GameObject("OddSheet");
            UISpriteSheet odd = oddHolder.AddComponent<UISpriteSheet>();
            odd.material = sheet.spriteMaterial;
            odd.sprites = new List<UISpriteData> { star31 };
            UIAtlasSprite snapped = made[1];
            snapped.sheet = odd;
            snapped.spriteName = "star31";
            snapped.type = UIImageBase.Type.Simple;
            snapped.cachedTransform.localPosition = new Vector3(10.4f, -3.6f, 0f);
            UIToolkitUtil.SnapHierarchyToPixels(snapped.cachedTransform);
            Check(snapped.width == 32 && snapped.height == src.height, "a 31-pixel sprite snaps to 32, not " + snapped.width);
            Check(snapped.cachedTransform.localPosition == new Vector3(10f, -4f, 0f), "snapping rounds the position");

            odd.pixelSize = 10f;
            Check(odd.pixelSize == 4f, "a pixel size of 10 is kept as 4");
            odd.pixelSize = 0f;
            Check(odd.pixelSize == 0.25f, "a pixel size of 0 is kept as 0.25");
        }

        private void Finish()
        {
            Say("scenarios done: " + checks + " checks, " + failures + " failed");
        }
    }
}
