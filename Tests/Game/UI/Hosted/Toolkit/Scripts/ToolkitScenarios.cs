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
        private UIAtlasSprite checker, button, star, tint;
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
            Check(checker.depth == 0 && button.depth == 1 && tint.depth == 4, "new widgets take the next free depths");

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
        }

        private void Update()
        {
            if (sheet == null) return;
            step++;
            if (step == 2) FirstFrameDrawn();
            else if (step == 3) Change();
            else if (step == 4) ChangesDrawn();
        }

        private void FirstFrameDrawn()
        {
            Check(panel.batchList.size == 1, "one sheet in one panel is one batch, not " + panel.batchList.size);
            if (panel.batchList.size == 1)
            {
                firstBatch = panel.batchList[0];
                // A tiled 256x128 checker of 32x32 cells is 8x4 quads, each
                // sliced sprite nine quads, each simple one a quad: 52 quads.
                Check(firstBatch.triangles == 104, "the batch draws 104 triangles, not " + firstBatch.triangles);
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
            Say("first frame: panels " + panel.batchList.size + "+" + front.batchList.size + " batches");
        }

        private void Change()
        {
            // A new sprite of the same size only refills its batch; a depth
            // change rebuilds the order.
            star.spriteName = "star_empty";
            tint.depth = -1;
        }

        private void ChangesDrawn()
        {
            Check(panel.batchList.size == 1 && panel.batchList[0] == firstBatch,
                  "the panel keeps its one batch through a refill and a reorder");
            Check(firstBatch.triangles == 104, "the batch still draws 104 triangles");
            int ti = -1, bi = -1;
            for (int i = 0; i < panel.widgetList.size; ++i)
            {
                if (panel.widgetList[i] == tint) ti = i;
                if (panel.widgetList[i] == button) bi = i;
            }
            Check(ti == 0 && bi > 0, "the tint now sorts first");
            Check(star.spriteData != null && star.spriteData.name == "star_empty", "the star draws star_empty");
            Say("scenarios done: " + checks + " checks, " + failures + " failed");
        }

        private void Finish()
        {
            Say("scenarios done: " + checks + " checks, " + failures + " failed");
        }
    }
}
