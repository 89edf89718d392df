// Script-side callers of LODGroup for the native binding tests.
using System.Globalization;
using NuvraEngine;

namespace NuvraTests
{
    public static class LODGroupCalls
    {
        static string F(float value) { return value.ToString("0.###", CultureInfo.InvariantCulture); }

        static LOD[] Levels(params float[] heights)
        {
            LOD[] lods = new LOD[heights.Length];
            for (int i = 0; i < heights.Length; ++i)
                lods[i] = new LOD(heights[i], i % 2 == 0 ? null : new Renderer[] { null });
            return lods;
        }

        // "count after three|after nine (clamped)|after rising heights (kept)|
        // point and size without renderers|set point and size|enabled".
        public static string Levels()
        {
            GameObject go = new GameObject("lod");
            LODGroup group = go.AddComponent<LODGroup>();
            string text = group.lodCount.ToString();
            group.SetLODS(Levels(0.6f, 0.3f, 0.1f));
            text += "|" + group.lodCount;
            group.SetLODS(Levels(0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f));
            text += " " + group.lodCount;
            group.SetLODS(Levels(0.5f, 0.5f));
            text += " " + group.lodCount;
            // Heights beyond 0..1 are clamped, so 2 and 1 collide.
            group.SetLODS(Levels(2.0f, 1.0f));
            text += " " + group.lodCount;
            group.SetLODS(null);
            text += " " + group.lodCount;
            group.localReferencePoint = new Vector3(1, 2, 3);
            group.size = 4;
            text += "|" + group.localReferencePoint + " " + F(group.size);
            group.RecalculateBounds();
            text += "|" + group.localReferencePoint + " " + F(group.size);
            group.enabled = false;
            text += "|" + group.enabled;
            group.ForceLOD(1);
            group.ForceLOD(-1);
            Object.DestroyImmediate(go);
            return text;
        }
    }
}
