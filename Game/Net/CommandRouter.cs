// Handler for plain-framing connections: each frame starts with a command
// name in modified UTF-8, and the callback registered for it gets the rest.
using System;
using System.Collections.Generic;

public class CommandRouter : ConnectHandler
{
    private readonly List<string> names = new List<string>();
    private readonly List<Action<Connect, ByteBuffer>> callbacks = new List<Action<Connect, ByteBuffer>>();

    public override void OnData(Connect connection, ByteBuffer frame)
    {
        Action<Connect, ByteBuffer> callback = GetHandler(frame.ReadUTF());
        if (callback != null) callback(connection, frame);
    }

    public void Register(string name, Action<Connect, ByteBuffer> callback)
    {
        int i = names.IndexOf(name);
        if (i >= 0) callbacks[i] = callback;
        else
        {
            names.Add(name);
            callbacks.Add(callback);
        }
    }

    public Action<Connect, ByteBuffer> GetHandler(string name)
    {
        int i = names.IndexOf(name);
        return i >= 0 ? callbacks[i] : null;
    }
}
