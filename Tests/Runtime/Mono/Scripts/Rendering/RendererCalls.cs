// Renderers drawn at once from scripts and their probe and matrix members,
// for the rendering tests on a real device.
using NuvraEngine;

namespace NuvraTests
{
    public static class RendererCalls
    {
        // The mesh a quarter of the target wide at its centre, drawn by its
        // renderer into dest (after mat's pass 0 when setPass):
        // "pass set|device matrices back as they were".
        public static string RenderNow(Mesh mesh, Material mat, RenderTexture dest, bool setPass)
        {
            GameObject go = new GameObject("Immediate");
            go.transform.position = new Vector3(0.5f, 0.5f, 0);
            go.transform.localScale = new Vector3(0.25f, 0.25f, 1);
            go.AddComponent<MeshFilter>().sharedMesh = mesh;
            MeshRenderer r = go.AddComponent<MeshRenderer>();
            RenderTexture.active = dest;
            GL.Clear(true, true, new Color(0, 0, 0, 1));
            GL.PushMatrix();
            GL.LoadOrtho();
            Matrix4x4 before = GL.modelview;
            bool set = setPass && mat.SetPass(0);
            r.Render(0);
            bool restored = GL.modelview == before;
            GL.PopMatrix();
            RenderTexture.active = null;
            Object.DestroyImmediate(go);
            return set + "|" + restored;
        }

        // "probes off, then on|anchor|the matrices of the transform".
        public static string ProbesAndMatrices()
        {
            GameObject go = new GameObject("Probed");
            go.transform.position = new Vector3(1, 2, 3);
            MeshRenderer r = go.AddComponent<MeshRenderer>();
            string s = r.useLightProbes + ",";
            r.useLightProbes = true;
            s += r.useLightProbes + "|";
            Transform anchor = new GameObject("Anchor").transform;
            bool none = r.lightProbeAnchor == null;
            r.lightProbeAnchor = anchor;
            s += none + "," + (r.lightProbeAnchor == anchor) + "|";
            Matrix4x4 toWorld = r.localToWorldMatrix, toLocal = r.worldToLocalMatrix;
            s += toWorld.m03 + "," + toWorld.m13 + "," + toLocal.m23 + "," + (toWorld == go.transform.localToWorldMatrix);
            return s;
        }

        // "orthographic after the alias|size after the alias".
        public static string ProjectorAliases()
        {
            Projector p = new GameObject("Projecting").AddComponent<Projector>();
            p.orthographicAlias = true;
            p.orthographicSizeAlias = 4;
            return p.orthographic + "," + p.orthographicSize + "," + p.orthographicAlias;
        }
    }
}
