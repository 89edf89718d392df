// Draws the benchmark's quads with the engine's immediate GL calls after its
// camera renders: the same vertices the canvas draws, in one draw.
using System.Collections.Generic;

namespace NuvraEngine.UI.PlayerFixture
{
    public class BenchQuads : MonoBehaviour
    {
        public bool drawing;
        public readonly List<Rect> rects = new List<Rect>();

        private void OnPostRender()
        {
            if (!drawing)
                return;
            Canvas.GetDefaultCanvasMaterial().SetPass(0);
            GL.PushMatrix();
            GL.LoadPixelMatrix();
            GL.Begin(GL.QUADS);
            GL.Color(new Color(0.2f, 0.8f, 0.3f, 1f));
            for (int i = 0; i < rects.Count; ++i)
            {
                Rect r = rects[i];
                GL.Vertex3(r.x, r.y, 0f);
                GL.Vertex3(r.x, r.y + r.height, 0f);
                GL.Vertex3(r.x + r.width, r.y + r.height, 0f);
                GL.Vertex3(r.x + r.width, r.y, 0f);
            }
            GL.End();
            GL.PopMatrix();
        }
    }
}
