// The per-control state objects of the immediate-mode GUI, by control id.
// Entries are never removed: a control id keeps its state object for the
// whole run, replaced only when asked for with another type.
using System;
using System.Collections.Generic;

namespace NuvraEngine
{
    internal static class GUIStateStore
    {
        private static readonly Dictionary<int, object> s_StateCache = new Dictionary<int, object>();

        // The state object of the id when it is exactly of type t, else a
        // new one of t (made with its parameterless constructor) in its place.
        internal static object GetOrCreate(Type t, int controlID)
        {
            object instance;
            if (s_StateCache.TryGetValue(controlID, out instance) && instance.GetType() == t)
                return instance;
            instance = Activator.CreateInstance(t);
            s_StateCache[controlID] = instance;
            return instance;
        }

        // The state object of the id when it is a t (derived types count),
        // else null; null too for an id that has no state object, which a
        // control asks about before its first event.
        internal static object Query(Type t, int controlID)
        {
            object instance;
            if (!s_StateCache.TryGetValue(controlID, out instance))
                return null;
            return t.IsAssignableFrom(instance.GetType()) ? instance : null;
        }
    }
}
