// Render textures and cameras rendering into them, as scripts use them.
using NuvraEngine;

namespace NuvraTests
{
    public static class RenderTextureCalls
    {
        // The buffer's two fields, which only the engine reads.
        static int IdOf(RenderBuffer buffer)
        {
            return (int)typeof(RenderBuffer).GetField("m_RenderTextureInstanceID",
                System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance).GetValue(buffer);
        }

        static bool HasSurface(RenderBuffer buffer)
        {
            return (System.IntPtr)typeof(RenderBuffer).GetField("m_BufferPtr",
                System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance).GetValue(buffer) != System.IntPtr.Zero;
        }

        // A disabled camera that clears to the colour renders into a new
        // texture on demand; "texture|current camera after|active after".
        public static RenderTexture RenderSolid(Color color, int width, int height)
        {
            RenderTexture rt = new RenderTexture(width, height, 16);
            GameObject go = new GameObject("Solid");
            Camera camera = go.AddComponent<Camera>();
            camera.clearFlags = CameraClearFlags.SolidColor;
            camera.backgroundColor = color;
            camera.targetTexture = rt;
            camera.enabled = false;
            camera.Render();
            return rt;
        }

        public static string AfterRender()
        {
            return (Camera.current == null) + "," + (RenderTexture.active == null);
        }

        // The descriptive setters: "depth 8, 32, -1|antiAliasing 3|width
        // after Create, after Release|powers of two".
        public static string Description()
        {
            RenderTexture rt = new RenderTexture(64, 64, 0);
            string s = "";
            foreach (int bits in new int[] { 8, 32, -1 })
            {
                rt.depth = bits;
                s += rt.depth + ",";
            }
            rt.antiAliasing = 2;
            rt.antiAliasing = 3;
            s += "|" + rt.antiAliasing + "|";
            s += rt.Create() + "," + rt.IsCreated() + ",";
            rt.width = 128;
            s += rt.width + ",";
            rt.Release();
            rt.width = 128;
            s += rt.width + "," + rt.IsCreated() + "|";
            s += rt.isPowerOfTwo + ",";
            rt.height = 100;
            s += rt.isPowerOfTwo;
            return s;
        }

        // "created by the colour buffer|its id|destroyed gives zeros|null".
        public static string Buffers()
        {
            RenderTexture rt = new RenderTexture(16, 16, 16);
            bool before = rt.IsCreated();
            RenderBuffer color = rt.colorBuffer;
            string s = before + "," + rt.IsCreated() + "|" + (IdOf(color) == rt.GetInstanceID()) + ","
                + HasSurface(color) + "," + HasSurface(rt.depthBuffer) + "|";
            Object.DestroyImmediate(rt);
            RenderBuffer gone = rt.colorBuffer;
            s += IdOf(gone) + "," + HasSurface(gone) + "|";
            RenderTexture none = null;
            s += ApiOutcome.Of(() => none.colorBuffer);
            return s;
        }

        // "default overloads against the full form|reuse after release".
        public static string Temporaries()
        {
            RenderTexture a = RenderTexture.GetTemporary(32, 16);
            RenderTexture b = RenderTexture.GetTemporary(32, 16, 0, RenderTextureFormat.Default, RenderTextureReadWrite.Default, 1);
            string s = a.width + "x" + a.height + "," + a.depth + "," + (a.format == b.format) + "," + a.antiAliasing + "," + (a == b) + "|";
            RenderTexture.ReleaseTemporary(a);
            RenderTexture again = RenderTexture.GetTemporary(32, 16);
            s += (again == a) + ",";
            RenderTexture.ReleaseTemporary(again);
            RenderTexture.ReleaseTemporary(b);
            RenderTexture.ReleaseTemporary(null);
            s += RenderTexture.GetTemporary(-2, -2) == null;
            return s;
        }

        public static void ReleaseConstructed()
        {
            RenderTexture.ReleaseTemporary(new RenderTexture(8, 8, 0));
        }

        // Borrowed during a rendering of a 64 by 32 target: sizes from the
        // camera.
        public static string SizesDuringRender()
        {
            GameObject go = new GameObject("Sizes");
            Camera camera = go.AddComponent<Camera>();
            camera.targetTexture = new RenderTexture(64, 32, 16);
            TemporaryDuringRender probe = go.AddComponent<TemporaryDuringRender>();
            camera.Render();
            return probe.seen;
        }
    }

    // Asks the pool for camera-relative sizes while its camera renders.
    public class TemporaryDuringRender : MonoBehaviour
    {
        public string seen = "";

        void OnPreRender()
        {
            RenderTexture half = RenderTexture.GetTemporary(-2, -2);
            RenderTexture full = RenderTexture.GetTemporary(256, 0);
            seen = half.width + "x" + half.height + "," + full.width + "x" + full.height;
            RenderTexture.ReleaseTemporary(half);
            RenderTexture.ReleaseTemporary(full);
        }
    }
}
