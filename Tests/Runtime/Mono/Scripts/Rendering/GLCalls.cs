// Immediate drawing as scripts do it, for the rendering tests on a real
// device.
using NuvraEngine;

namespace NuvraTests
{
    public static class GLCalls
    {
        static void Quad(float x0, float y0, float x1, float y1)
        {
            GL.Vertex3(x0, y0, 0);
            GL.Vertex3(x1, y0, 0);
            GL.Vertex3(x1, y1, 0);
            GL.Vertex3(x0, y1, 0);
        }

        // Grey background; a red quad over the bottom left quarter, a green
        // one over the top right and a blue strip across the middle.
        public static void ColouredQuads()
        {
            GL.Clear(true, true, new Color(0.5f, 0.5f, 0.5f, 1));
            GL.PushMatrix();
            GL.LoadOrtho();
            GL.Begin(GL.QUADS);
            GL.Color(new Color(1, 0, 0, 1));
            Quad(0, 0, 0.5f, 0.5f);
            GL.Color(new Color(0, 1, 0, 1));
            Quad(0.5f, 0.5f, 1, 1);
            GL.Color(new Color(0, 0, 1, 1));
            Quad(0.25f, 0.45f, 0.75f, 0.55f);
            GL.End();
            GL.PopMatrix();
        }

        // "what each mode gives": ok or the exception.
        public static string BeginModes()
        {
            string s = "";
            foreach (int mode in new int[] { 0, 1, 2, 3, 4, 5, 6, 7, 8 })
            {
                s += mode + ":" + ApiOutcome.Of(() => { GL.Begin(mode); GL.End(); }) + "|";
            }
            return s;
        }

        // count pushes, then as many pops.
        public static void Push(int count)
        {
            for (int i = 0; i < count; ++i)
                GL.PushMatrix();
        }

        public static void Pop(int count)
        {
            for (int i = 0; i < count; ++i)
                GL.PopMatrix();
        }

        // "MultMatrix replaces the world|InvalidateState keeps the matrices|
        // pixel matrix without a camera changes nothing|GPU projection as is".
        public static string Matrices()
        {
            Matrix4x4 m = Matrix4x4.TRS(new Vector3(1, 2, 3), Quaternion.identity, new Vector3(2, 2, 2));
            GL.LoadIdentity();
            GL.MultMatrix(m);
            GL.MultMatrix(m);
            string s = (GL.modelview == m) + "|";
            Matrix4x4 before = GL.modelview;
            GL.InvalidateState();
            s += (GL.modelview == before) + "|";
            GL.LoadProjectionMatrix(m);
            GL.LoadPixelMatrix();
            GL.LoadIdentity();
            GL.MultMatrix(m);
            s += (GL.modelview == m) + "|";
            Matrix4x4 p = Matrix4x4.Perspective(60, 1, 0.3f, 100);
            s += (GL.GetGPUProjectionMatrix(p, true) == p) + "," + (GL.GetGPUProjectionMatrix(p, false) == p) + "|";
            s += GL.wireframe + "," + GL.sRGBWrite;
            return s;
        }

        public static void Clear(Color color)
        {
            GL.Clear(false, true, color);
        }
    }
}
