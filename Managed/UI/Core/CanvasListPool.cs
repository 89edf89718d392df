using System.Collections.Generic;

namespace NuvraEngine.UI
{
    // Lists of canvases borrowed for one query and given back cleared.
    public static class CanvasListPool
    {
        private static readonly RecyclePool<List<Canvas>> pool = new RecyclePool<List<Canvas>>(null, list => list.Clear());

        public static List<Canvas> Take()
        {
            return pool.Take();
        }

        public static void Give(List<Canvas> list)
        {
            pool.Give(list);
        }
    }
}
