// Hands out the one shared port object of each port class, by class name.
using System;
using System.Collections.Generic;

public class PortRegistry
{
    private const string RefusalText = "PortRegistry is created by get_Instance only";

    private static PortRegistry instance;
    private static bool constructing;

    private Dictionary<string, object> ports;

    public PortRegistry()
    {
        if (!constructing) throw new InvalidOperationException(RefusalText);
    }

    public static PortRegistry get_Instance()
    {
        if (instance == null)
        {
            constructing = true;
            try
            {
                instance = new PortRegistry();
            }
            finally
            {
                constructing = false;
            }
        }
        return instance;
    }

    // The port of that class, created on first request; none for a name that
    // names no port class (and then nothing is recorded).
    public PortBase GetPort(string className)
    {
        if (ports == null) ports = new Dictionary<string, object>();
        object port;
        if (!ports.TryGetValue(className, out port))
        {
            port = TypeFactory.CreateInstance(className);
            if (port == null) return null;
            ports[className] = port;
        }
        return port as PortBase;
    }

    public T GetPort<T>() where T : PortBase, new()
    {
        string key = typeof(T).Name;
        if (ports == null) ports = new Dictionary<string, object>();
        object port;
        if (!ports.TryGetValue(key, out port))
        {
            port = new T();
            ports[key] = port;
        }
        return (T)port;
    }
}
