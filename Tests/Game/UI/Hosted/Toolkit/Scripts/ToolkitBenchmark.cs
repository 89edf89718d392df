// Frame cost of a window of 200 widgets (40 rows of a sliced frame, an
// icon, a label in the UI's dynamic font, a label in the sheet's bitmap font
// and a button), against the same quads drawn as one prebuilt mesh with a
// submesh for each of the window's batches. Four sides take turns in one
// run, each for a block of frames after a few settling frames, the order
// rotating from turn to turn: nothing drawn (the empty frame), the static
// window, the window with one label's text changed every frame, and the
// prebuilt mesh. Each side's figure is the median of its turns on the wall
// clock (the virtual clock's real time steps with the frames). Started by
// the toolkit scenarios when NUVRA_TOOLKIT_BENCHMARK is set (the
// toolkit_benchmark target runs it):
//   NUVRA_TOOLKIT_BENCHMARK=1 build/bin/player --bundle build/test-bundles/toolkit
//     --headless --clock virtual --frames 3000
// It logs the sides, each above the empty frame, their ratios to the
// prebuilt mesh above the empty frame, the window's batches against the
// mesh's draws, and what the panel did in the static turns
// ("toolkit benchmark: ...").
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

namespace ToolkitTest
{
    public class ToolkitBenchmark : MonoBehaviour
    {
        private const int Rows = 40;
        private const float RowHeight = 22f;
        private const int Settle = 8;
        private const int FramesPerTurn = 40;
        private const int Turns = 9;

        public UISpriteSheet sheet;
        public UIPanel root;

        private UIPanel window;
        private UITextLabel changing;
        private GameObject prebuilt;
        private int flips;

        private static string Ms(double ms) { return ms.ToString("F3", CultureInfo.InvariantCulture); }
        private static string Ratio(double a, double b) { return b > 0 ? (a / b).ToString("F2", CultureInfo.InvariantCulture) : "-"; }

        private static IEnumerator Skip(int n)
        {
            for (int i = 0; i < n; i++) yield return null;
        }

        private UIAtlasSprite Sprite(GameObject parent, string name, UIImageBase.Type type, int w, int h, float x, float y, int depth)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(parent, sheet, name);
            s.type = type;
            s.SetDimensions(w, h);
            s.depth = depth;
            s.cachedTransform.localPosition = new Vector3(x, y, 0f);
            return s;
        }

        private UITextLabel Label(GameObject parent, Font dynamic, UIFontAsset bitmap, string text, float x, float y, int depth)
        {
            UITextLabel l = UIToolkitUtil.CreateWidget<UITextLabel>(parent);
            if (dynamic != null)
            {
                l.trueTypeFont = dynamic;
                l.fontSize = 14;
            }
            else l.bitmapFont = bitmap;
            l.overflowMode = UITextLabel.Overflow.GrowBoth;
            l.pivot = UIWidget.Pivot.Left;
            l.depth = depth;
            l.text = text;
            l.cachedTransform.localPosition = new Vector3(x, y, 0f);
            return l;
        }

        // Sheet sprites and bitmap labels share the sheet's material; the
        // dynamic labels lie at a depth between them, so the window draws
        // in three batches.
        private void BuildWindow()
        {
            GameObject holder = UIToolkitUtil.AddChild(root.gameObject, false);
            holder.name = "BenchWindow";
            window = holder.AddComponent<UIPanel>();
            window.depth = 50;
            Font font = GameController.instance != null ? GameController.instance.uiFont as Font : null;
            UIFontAsset bitmap = sheet.GetComponent<UIFontAsset>();
            float top = (Rows - 1) * RowHeight * 0.5f;
            for (int r = 0; r < Rows; r++)
            {
                float y = top - r * RowHeight;
                Sprite(holder, "frame_gold", UIImageBase.Type.Sliced, 420, 20, 0f, y, 1);
                Sprite(holder, "star", UIImageBase.Type.Simple, 16, 16, -190f, y, 2);
                UITextLabel named = Label(holder, font, null, "Row " + r.ToString(CultureInfo.InvariantCulture), -170f, y, 3);
                if (r == 0) changing = named;
                Label(holder, null, bitmap, (r * 37).ToString(CultureInfo.InvariantCulture), 20f, y, 4);
                UIAtlasSprite button = Sprite(holder, "btn_blue_normal", UIImageBase.Type.Sliced, 80, 18, 160f, y, 2);
                UIToolkitUtil.AttachWidgetCollider(button.gameObject);
                button.gameObject.AddComponent<UIPushButton>();
            }
        }

        // The window's batches copied into one mesh, a submesh and a
        // material for each, in the window's place and drawn after it.
        private GameObject PrebuiltMesh()
        {
            List<Vector3> v = new List<Vector3>();
            List<Vector2> t = new List<Vector2>();
            List<Color32> c = new List<Color32>();
            List<int[]> tris = new List<int[]>();
            List<Material> mats = new List<Material>();
            Transform place = null;
            for (int i = 0; i < window.batchList.size; i++)
            {
                UIRenderBatch b = window.batchList[i];
                Mesh m = b.GetComponent<MeshFilter>().sharedMesh;
                int offset = v.Count;
                v.AddRange(m.vertices);
                t.AddRange(m.uv);
                c.AddRange(m.colors32);
                int[] tri = m.triangles;
                for (int k = 0; k < tri.Length; k++) tri[k] += offset;
                tris.Add(tri);
                Material copy = new Material(b.dynamicMaterial);
                copy.renderQueue = 3500 + i;
                mats.Add(copy);
                place = b.cachedTransform;
            }
            Mesh mesh = new Mesh();
            mesh.vertices = v.ToArray();
            mesh.uv = t.ToArray();
            mesh.colors32 = c.ToArray();
            mesh.subMeshCount = tris.Count;
            for (int i = 0; i < tris.Count; i++) mesh.SetTriangles(tris[i], i);
            GameObject go = new GameObject("PrebuiltWindow");
            go.layer = root.gameObject.layer;
            if (place != null)
            {
                go.transform.position = place.position;
                go.transform.rotation = place.rotation;
                go.transform.localScale = place.lossyScale;
            }
            go.AddComponent<MeshFilter>().mesh = mesh;
            go.AddComponent<MeshRenderer>().sharedMaterials = mats.ToArray();
            return go;
        }

        private void ChangeLabel()
        {
            // The same glyph count every time, so only the text changes.
            changing.text = (flips++ & 1) == 0 ? "Row 0" : "Row 9";
        }

        private static double Median(List<double> values)
        {
            values.Sort();
            int n = values.Count;
            return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]));
        }

        private IEnumerator Start()
        {
            // After the scenarios' own frames.
            yield return StartCoroutine(Skip(100));
            BuildWindow();
            yield return StartCoroutine(Skip(Settle));
            int batches = window.batchList.size;
            int windowVertices = 0;
            for (int i = 0; i < batches; i++) windowVertices += window.batchList[i].triangles * 2;
            prebuilt = PrebuiltMesh();
            int meshDraws = prebuilt.GetComponent<MeshFilter>().sharedMesh.subMeshCount;
            prebuilt.SetActive(false);
            window.gameObject.SetActive(false);

            const int Empty = 0, Still = 1, Changing = 2, Mesh = 3;
            string[] names = { "empty", "static", "one label changing", "prebuilt mesh" };
            List<double>[] samples = { new List<double>(), new List<double>(), new List<double>(), new List<double>() };
            UIPanelWorkCounts stillWork = new UIPanelWorkCounts();
            for (int turn = 0; turn < Turns; turn++)
            {
                for (int k = 0; k < 4; k++)
                {
                    int side = (turn + k) % 4;
                    window.gameObject.SetActive(side == Still || side == Changing);
                    prebuilt.SetActive(side == Mesh);
                    for (int i = 0; i < Settle; i++)
                    {
                        if (side == Changing) ChangeLabel();
                        yield return null;
                    }
                    UIPanelWorkCounts before = window.workCounts;
                    System.Diagnostics.Stopwatch watch = System.Diagnostics.Stopwatch.StartNew();
                    for (int i = 0; i < FramesPerTurn; i++)
                    {
                        if (side == Changing) ChangeLabel();
                        yield return null;
                    }
                    samples[side].Add(watch.Elapsed.TotalMilliseconds / FramesPerTurn);
                    if (side == Still)
                    {
                        UIPanelWorkCounts d = window.workCounts.Since(before);
                        stillWork.widgetFills += d.widgetFills;
                        stillWork.filledVertices += d.filledVertices;
                        stillWork.matrixProducts += d.matrixProducts;
                        stillWork.geometryTransforms += d.geometryTransforms;
                        stillWork.fullRebuilds += d.fullRebuilds;
                        stillWork.batchRefills += d.batchRefills;
                        stillWork.meshUploads += d.meshUploads;
                        stillWork.widgetSorts += d.widgetSorts;
                    }
                }
            }
            window.gameObject.SetActive(true);
            prebuilt.SetActive(false);
            yield return StartCoroutine(Skip(Settle));
            int widgets = window.widgetList.size;
            // The panel's own pass over the static window, and the widgets'
            // per-frame updates, each run again within frames on the CPU
            // alone: what a static window costs before anything is drawn.
            System.Action pass = (System.Action)System.Delegate.CreateDelegate(typeof(System.Action), window, "UpdatePanel");
            List<double> passes = new List<double>(), updates = new List<double>();
            UIPanelWorkCounts beforePasses = window.workCounts;
            for (int f = 0; f < 30; f++)
            {
                System.Diagnostics.Stopwatch watch = System.Diagnostics.Stopwatch.StartNew();
                for (int k = 0; k < 20; k++) pass();
                passes.Add(watch.Elapsed.TotalMilliseconds * 1000.0 / 20);
                watch = System.Diagnostics.Stopwatch.StartNew();
                for (int k = 0; k < 20; k++)
                    for (int i = 0; i < widgets; i++)
                    {
                        UIWidget w = window.widgetList.buffer[i];
                        w.lastAnchorFrame = -1;
                        w.Update();
                    }
                updates.Add(watch.Elapsed.TotalMilliseconds * 1000.0 / 20);
                yield return null;
            }
            UIPanelWorkCounts passWork = window.workCounts.Since(beforePasses);
            window.gameObject.SetActive(false);

            double empty = Median(samples[Empty]);
            double still = Median(samples[Still]) - empty;
            double changed = Median(samples[Changing]) - empty;
            double mesh = Median(samples[Mesh]) - empty;
            string line = "toolkit benchmark: " + widgets + " widgets in " + batches + " batches (" + windowVertices +
                          " vertices), prebuilt mesh " + meshDraws + " draws; " + Turns + " turns of " + FramesPerTurn +
                          " frames, medians:";
            for (int s = 0; s < 4; s++) line += " " + names[s] + " " + Ms(Median(samples[s])) + " ms;";
            line += " above the empty frame: static " + Ms(still) + " ms, changing " + Ms(changed) + " ms, mesh " + Ms(mesh) +
                    " ms; ratios to the mesh: static " + Ratio(still, mesh) + ", changing " + Ratio(changed, mesh) +
                    ", draws " + Ratio(batches, meshDraws) + "; static turns did: " + stillWork + "; the panel's pass " +
                    Ms(Median(passes)) + " us (" + Ms(Median(passes) * 1000.0 / widgets) + " ns a widget), the widgets' updates " +
                    Ms(Median(updates)) + " us (" + Ms(Median(updates) * 1000.0 / widgets) + " ns a widget); the passes did: " + passWork;
            Debug.Log(line);
            Destroy(prebuilt);
            Destroy(window.gameObject);
        }
    }
}
