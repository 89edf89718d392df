using System.Collections.Generic;

namespace NuvraEngine.UI
{
    // Lists of components borrowed for one query and given back cleared.
    public static class ComponentListPool
    {
        private static readonly RecyclePool<List<Component>> pool =
            new RecyclePool<List<Component>>(null, list => list.Clear());

        public static List<Component> Take()
        {
            return pool.Take();
        }

        public static void Give(List<Component> list)
        {
            pool.Give(list);
        }
    }
}
