using System.Collections.Generic;

namespace NuvraEngine.EventSystems
{
    // Every enabled raycaster, in registration order, once each.
    public static class RaycasterRegistry
    {
        private static readonly List<EventRaycaster> raycasters = new List<EventRaycaster>();

        public static void Add(EventRaycaster raycaster)
        {
            if (!raycasters.Contains(raycaster))
                raycasters.Add(raycaster);
        }

        public static void Remove(EventRaycaster raycaster)
        {
            raycasters.Remove(raycaster);
        }

        // The list itself; callers iterate it and leave it unchanged.
        public static List<EventRaycaster> All()
        {
            return raycasters;
        }
    }
}
