// Frame cost of a panel of 1,000 static sprites, of the same panel with one
// sprite changed every frame, and of the same quads drawn as one prebuilt
// mesh through a MeshRenderer, measured side by side in one run on the wall
// clock (the virtual clock's real time steps with the frames). Started by
// the toolkit scenarios when NUVRA_TOOLKIT_BENCHMARK is set:
//   NUVRA_TOOLKIT_BENCHMARK=1 build/bin/player --bundle build/test-bundles/toolkit
//     --headless --clock virtual --frames 1450
// and logs one line, "toolkit benchmark: ... ratios static/mesh <r>, ...".
using System.Collections;
using System.Globalization;
using NuvraEngine;

namespace ToolkitTest
{
    public class ToolkitBenchmark : MonoBehaviour
    {
        private const int Columns = 40;
        private const int Rows = 25;
        private const float Spacing = 14f;
        private const int Size = 12;
        private const int Frames = 300;

        public UISpriteSheet sheet;
        public UIPanel root;

        private static string Ms(double ms) { return ms.ToString("F3", CultureInfo.InvariantCulture); }

        private static float X(int i) { return -Columns * Spacing * 0.5f + (i % Columns) * Spacing; }
        private static float Y(int i) { return -Rows * Spacing * 0.5f + (i / Columns) * Spacing; }

        private static IEnumerator Skip(int n)
        {
            for (int i = 0; i < n; i++) yield return null;
        }

        private IEnumerator Measure(System.Action perFrame, double[] result)
        {
            yield return StartCoroutine(Skip(30));
            System.Diagnostics.Stopwatch watch = System.Diagnostics.Stopwatch.StartNew();
            for (int i = 0; i < Frames; i++)
            {
                if (perFrame != null) perFrame();
                yield return null;
            }
            result[0] = watch.Elapsed.TotalMilliseconds / Frames;
        }

        // The quads the panel draws, as one mesh in the panel's place with
        // the sheet's material.
        private GameObject PrebuiltMesh(Transform like)
        {
            UISpriteData sp = sheet.GetSprite("star");
            Texture tex = sheet.texture;
            Rect uv = UIMathUtil.PixelRectToUV(new Rect(sp.x, sp.y, sp.width, sp.height), tex.width, tex.height);
            int n = Columns * Rows;
            Vector3[] v = new Vector3[n * 4];
            Vector2[] t = new Vector2[n * 4];
            Color32[] c = new Color32[n * 4];
            int[] tri = new int[n * 6];
            float h = Size * 0.5f;
            for (int i = 0; i < n; i++)
            {
                float x = X(i), y = Y(i);
                v[i * 4] = new Vector3(x - h, y - h, 0f);
                v[i * 4 + 1] = new Vector3(x - h, y + h, 0f);
                v[i * 4 + 2] = new Vector3(x + h, y + h, 0f);
                v[i * 4 + 3] = new Vector3(x + h, y - h, 0f);
                t[i * 4] = new Vector2(uv.xMin, uv.yMin);
                t[i * 4 + 1] = new Vector2(uv.xMin, uv.yMax);
                t[i * 4 + 2] = new Vector2(uv.xMax, uv.yMax);
                t[i * 4 + 3] = new Vector2(uv.xMax, uv.yMin);
                for (int k = 0; k < 4; k++) c[i * 4 + k] = new Color32(255, 255, 255, 255);
                int b = i * 4;
                tri[i * 6] = b; tri[i * 6 + 1] = b + 1; tri[i * 6 + 2] = b + 2;
                tri[i * 6 + 3] = b + 2; tri[i * 6 + 4] = b + 3; tri[i * 6 + 5] = b;
            }
            Mesh mesh = new Mesh();
            mesh.vertices = v;
            mesh.uv = t;
            mesh.colors32 = c;
            mesh.triangles = tri;
            GameObject go = new GameObject("PrebuiltQuads");
            go.layer = like.gameObject.layer;
            go.transform.parent = like.parent;
            go.transform.localPosition = like.localPosition;
            go.transform.localRotation = like.localRotation;
            go.transform.localScale = like.localScale;
            go.AddComponent<MeshFilter>().mesh = mesh;
            MeshRenderer r = go.AddComponent<MeshRenderer>();
            r.sharedMaterial = new Material(sheet.spriteMaterial);
            r.sharedMaterial.renderQueue = 3500;
            return go;
        }

        private IEnumerator Start()
        {
            double[] empty = new double[1], still = new double[1], changed = new double[1], prebuilt = new double[1];
            yield return StartCoroutine(Measure(null, empty));

            GameObject holder = UIToolkitUtil.AddChild(root.gameObject, false);
            holder.name = "BenchPanel";
            UIPanel bench = holder.AddComponent<UIPanel>();
            bench.depth = 50;
            UIAtlasSprite first = null;
            for (int i = 0; i < Columns * Rows; i++)
            {
                UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(holder, sheet, "star");
                s.SetDimensions(Size, Size);
                s.cachedTransform.localPosition = new Vector3(X(i), Y(i), 0f);
                if (first == null) first = s;
            }
            yield return StartCoroutine(Measure(null, still));
            int flips = 0;
            yield return StartCoroutine(Measure(delegate { first.spriteName = (flips++ & 1) == 0 ? "star_empty" : "star"; }, changed));
            int batches = bench.batchList.size;

            Transform place = holder.transform;
            GameObject quads = PrebuiltMesh(place);
            holder.SetActive(false);
            yield return StartCoroutine(Measure(null, prebuilt));
            bool meshSeen = quads.GetComponent<MeshRenderer>().isVisible;
            Destroy(quads);
            Destroy(holder);

            Debug.Log("toolkit benchmark: " + Columns * Rows + " sprites in " + batches + " batch(es), a frame: panel " + Ms(still[0])
                + " ms, one sprite changed " + Ms(changed[0]) + " ms, prebuilt mesh " + Ms(prebuilt[0]) + " ms, nothing else "
                + Ms(empty[0]) + " ms; ratios static/mesh " + (still[0] / prebuilt[0]).ToString("F2", CultureInfo.InvariantCulture)
                + ", changed/mesh " + (changed[0] / prebuilt[0]).ToString("F2", CultureInfo.InvariantCulture)
                + "; above the empty frame: panel " + Ms(still[0] - empty[0]) + " ms, changed " + Ms(changed[0] - empty[0])
                + " ms, mesh " + Ms(prebuilt[0] - empty[0]) + " ms (mesh seen by the camera: " + meshSeen + ")");
        }
    }
}
