// Creates game objects from their exact class name. The creatable classes
// are listed in one registration table rather than found by reflection, so
// that nothing outside the table can be instantiated from a name and the
// ahead-of-time compiler sees every constructor.
using System;
using System.Collections.Generic;

public static class TypeFactory
{
    private static readonly Dictionary<string, Type> types = new Dictionary<string, Type>();
    private static readonly Dictionary<string, Func<object>> makers = new Dictionary<string, Func<object>>();
    private static bool registered;

    public static void Register<T>() where T : new()
    {
        Register(typeof(T).Name, typeof(T), delegate { return new T(); });
    }

    public static void Register(string name, Type type, Func<object> maker)
    {
        types[name] = type;
        makers[name] = maker;
    }

    private static void EnsureRegistered()
    {
        if (registered) return;
        registered = true;
        GameTypeTable.RegisterAll();
    }

    public static Type FindType(string name)
    {
        EnsureRegistered();
        Type t;
        return name != null && types.TryGetValue(name, out t) ? t : null;
    }

    public static object CreateInstance(string name)
    {
        EnsureRegistered();
        Func<object> maker;
        return name != null && makers.TryGetValue(name, out maker) ? maker() : null;
    }

    public static object CreateFromType(Type type)
    {
        return CreateInstance(type.Name);
    }
}
