// The table of registry-held managers: one object per class name, created on
// first request and dropped as a whole at logout, so every manager starts
// again from its constructor at the next login.
using System;
using System.Collections.Generic;

public class SingletonRegistry
{
    private static SingletonRegistry current;
    private static Dictionary<string, object> table;

    public static SingletonRegistry get_Instance()
    {
        if (current == null)
        {
            table = new Dictionary<string, object>();
            current = new SingletonRegistry();
        }
        return current;
    }

    // All registry objects share the one static table, which get_Instance
    // replaces after a reset: an object fetched before the reset reaches the
    // old table until then.
    private SingletonRegistry() { }

    // A name resolves once per table: a name that names no class stays null
    // until the next reset.
    public object GetOrCreate(string name)
    {
        object o;
        if (!table.TryGetValue(name, out o))
        {
            o = TypeFactory.CreateInstance(name);
            table[name] = o;
        }
        return o;
    }

    public T GetOrCreate<T>() where T : class
    {
        return GetOrCreate(typeof(T).Name) as T;
    }

    // The object made under the name so far, or null; nothing is made.
    public T Find<T>() where T : class
    {
        object o;
        return table.TryGetValue(typeof(T).Name, out o) ? o as T : null;
    }

    public void Register(string name, object o)
    {
        table[name] = o;
    }

    public static void Reset()
    {
        current = null;
        GC.Collect();
    }
}
