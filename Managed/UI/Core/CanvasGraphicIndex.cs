// Which graphics are enabled under each canvas; kept up to date by the
// graphics and read by the canvas raycaster.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public class CanvasGraphicIndex
    {
        private static CanvasGraphicIndex s_Instance;
        private static readonly List<Graphic> emptyGraphics = new List<Graphic>();

        private readonly Dictionary<Canvas, List<Graphic>> graphicsByCanvas = new Dictionary<Canvas, List<Graphic>>();

        private CanvasGraphicIndex()
        {
        }

        private static CanvasGraphicIndex Instance
        {
            get
            {
                if (s_Instance == null)
                    s_Instance = new CanvasGraphicIndex();
                return s_Instance;
            }
        }

        public static void AddGraphic(Canvas canvas, Graphic graphic)
        {
            if (canvas == null)
                return;
            List<Graphic> graphics;
            if (Instance.graphicsByCanvas.TryGetValue(canvas, out graphics))
            {
                if (!graphics.Contains(graphic))
                    graphics.Add(graphic);
                return;
            }
            Instance.graphicsByCanvas.Add(canvas, new List<Graphic> { graphic });
        }

        public static void RemoveGraphic(Canvas canvas, Graphic graphic)
        {
            if (canvas == null)
                return;
            List<Graphic> graphics;
            if (Instance.graphicsByCanvas.TryGetValue(canvas, out graphics))
                graphics.Remove(graphic);
        }

        // The stored list itself (callers leave it unchanged), or one shared
        // empty list.
        public static IList<Graphic> GraphicsOf(Canvas canvas)
        {
            List<Graphic> graphics;
            return Instance.graphicsByCanvas.TryGetValue(canvas, out graphics) ? graphics : emptyGraphics;
        }

        // The number of graphics listed under every canvas.
        public static int TotalCount()
        {
            int count = 0;
            foreach (List<Graphic> graphics in Instance.graphicsByCanvas.Values)
                count += graphics.Count;
            return count;
        }
    }
}
