// Managed callers of Graphics on a real device: blits through a material's
// passes, meshes queued for one camera or every camera, meshes drawn at once
// after SetPass, render-target buffers and procedural draws.
using System;
using NuvraEngine;

namespace NuvraTests
{
    public static class GraphicsCalls
    {
        // A quad of side 2 around the origin in the xy plane.
        public static Mesh Quad()
        {
            Mesh mesh = new Mesh();
            mesh.vertices = new Vector3[] { new Vector3(-1, -1, 0), new Vector3(1, -1, 0), new Vector3(1, 1, 0), new Vector3(-1, 1, 0) };
            mesh.uv = new Vector2[] { new Vector2(0, 0), new Vector2(1, 0), new Vector2(1, 1), new Vector2(0, 1) };
            mesh.triangles = new int[] { 0, 1, 2, 0, 2, 3 };
            return mesh;
        }

        // Into a new texture: source, one pass of mat, all passes, then the
        // copy shader; each in its own texture.
        public static RenderTexture BlitPass(Texture source, Material mat, int pass)
        {
            RenderTexture dest = new RenderTexture(16, 16, 0);
            Graphics.Blit(source, dest, mat, pass);
            return dest;
        }

        public static RenderTexture Copy(Texture source)
        {
            RenderTexture dest = new RenderTexture(16, 16, 0);
            Graphics.Blit(source, dest);
            return dest;
        }

        public static void BlitWithoutMaterial(Texture source, RenderTexture dest)
        {
            Graphics.Blit(source, dest, null);
            Graphics.BlitMultiTap(source, dest, null, new Vector2(1, 0));
        }

        public static RenderTexture Taps(Texture source, Material mat)
        {
            RenderTexture dest = new RenderTexture(16, 16, 0);
            Graphics.BlitMultiTap(source, dest, mat, new Vector2(1, 0), new Vector2(-1, 0));
            return dest;
        }

        // A disabled camera at the origin looking along +z into its own
        // 16 x 16 texture, cleared to black.
        public static Camera Viewer(string name)
        {
            GameObject go = new GameObject(name);
            Camera camera = go.AddComponent<Camera>();
            camera.clearFlags = CameraClearFlags.SolidColor;
            camera.backgroundColor = new Color(0, 0, 0, 1);
            camera.targetTexture = new RenderTexture(16, 16, 16);
            camera.enabled = false;
            return camera;
        }

        // Queues the quad 5 in front of the cameras, wide enough to fill
        // their view, for one camera or (null) for all.
        public static void Queue(Mesh mesh, Material mat, Camera camera, MaterialPropertyBlock properties)
        {
            Matrix4x4 matrix = Matrix4x4.TRS(new Vector3(0, 0, 5), Quaternion.identity, new Vector3(10, 10, 1));
            Graphics.DrawMesh(mesh, matrix, mat, 0, camera, 0, properties);
        }

        // The quad 5 in front of the cameras, wide enough to fill their view,
        // on a game object whose filter has the mesh before the renderer is
        // added.
        public static void FilterThenRenderer(Mesh mesh, Material mat)
        {
            GameObject go = new GameObject("Filtered");
            go.transform.position = new Vector3(0, 0, 5);
            go.transform.localScale = new Vector3(10, 10, 1);
            go.AddComponent<MeshFilter>().sharedMesh = mesh;
            go.AddComponent<MeshRenderer>().sharedMaterial = mat;
        }

        public static void Render(Camera camera) { camera.Render(); }
        public static RenderTexture Target(Camera camera) { return camera.targetTexture; }

        // Without a pass first, then after SetPass(0), into dest.
        public static string DrawNow(Mesh mesh, Material mat, RenderTexture dest, bool setPass)
        {
            RenderTexture.active = dest;
            GL.Clear(true, true, new Color(0, 0, 0, 1));
            GL.PushMatrix();
            GL.LoadOrtho();
            bool set = setPass && mat.SetPass(0);
            string outcome = ApiOutcome.Of(() => Graphics.DrawMeshNow(mesh, new Vector3(0.5f, 0.5f, 0), Quaternion.identity));
            GL.PopMatrix();
            RenderTexture.active = null;
            return set + "|" + outcome;
        }

        public static string DrawNowWithoutMesh(Material mat)
        {
            mat.SetPass(0);
            return ApiOutcome.Of(() => Graphics.DrawMeshNow(null, Matrix4x4.identity));
        }

        // Buffers of a texture set as the target, then the same buffers after
        // the texture was released: "<active is rt>|<after release active>".
        public static string BuffersAcrossRelease()
        {
            RenderTexture rt = new RenderTexture(8, 8, 16);
            rt.Create();
            RenderBuffer color = rt.colorBuffer;
            RenderBuffer depth = rt.depthBuffer;
            Graphics.SetRenderTarget(color, depth);
            bool first = RenderTexture.active == rt;
            Graphics.SetRenderTarget((RenderTexture)null);
            rt.Release();
            Graphics.SetRenderTarget(color, depth);
            bool second = RenderTexture.active == rt;
            Graphics.SetRenderTarget((RenderTexture)null);
            return first + "|" + second;
        }

        public static void FiveColourBuffers()
        {
            RenderTexture rt = new RenderTexture(8, 8, 16);
            RenderBuffer c = rt.colorBuffer;
            Graphics.SetRenderTarget(new RenderBuffer[] { c, c, c, c, c }, rt.depthBuffer);
        }

        public static void Procedural(int instances) { Graphics.DrawProcedural(MeshTopology.Triangles, 3, instances); }
    }
}
