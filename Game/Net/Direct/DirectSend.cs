// The older, simpler ports of the network test scene: they send through the
// connection manager their creator gives them, to the test server's host
// and port, without the network-wait indicator or a guard around the
// reader, and only tell their caller that the reply came.
using System;

public static class DirectSend
{
    public static void SendCommand(ConnectManager connects, string command, Action<ErlKVMessage> callback)
    {
        Send(connects, new ErlKVMessage(command), callback);
    }

    public static void Send(ConnectManager connects, ErlKVMessage message, Action<ErlKVMessage> callback)
    {
        connects.Send(NetworkTestBehaviour.host, NetworkTestBehaviour.port, message, delegate(Connect c, ErlKVMessage reply)
        {
            if (callback != null) callback(reply);
        }, null);
    }

    public static void SendWithoutReply(ConnectManager connects, ErlKVMessage message)
    {
        connects.Send(NetworkTestBehaviour.host, NetworkTestBehaviour.port, message, null, null);
    }
}

public class DirectPortBase
{
    public ConnectManager connectManager;

    public void Send(ErlKVMessage message)
    {
        connectManager.Send(NetworkTestBehaviour.host, NetworkTestBehaviour.port, message, OnReply, null);
    }

    public void SendWithoutReply(ErlKVMessage message)
    {
        connectManager.Send(NetworkTestBehaviour.host, NetworkTestBehaviour.port, message, null, null);
    }

    public void OnReply(Connect connection, ErlKVMessage message) { ReadReply(message); }

    public virtual void ReadReply(ErlKVMessage message) { }

    // The reading step of the login batch; the direct ports read nothing.
    public virtual void ReadStep(ErlKVMessage message) { }

    public static string[] ToTextArray(ErlArray array)
    {
        ErlTerm[] e = array.value ?? new ErlTerm[0];
        string[] texts = new string[e.Length];
        for (int i = 0; i < e.Length; i++) texts[i] = e[i].GetValueText();
        return texts;
    }
}

// One command without keys; the reply only calls the caller back. A port
// created without a callback ignores its reply.
public abstract class DirectCommandPort : DirectPortBase
{
    protected Action callback;

    protected abstract string Command { get; }

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(Command));
    }

    protected void RequestOne(string command, string key, ErlTerm value, Action callback)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(key, value);
        Request(m, callback);
    }

    protected void Request(ErlKVMessage message, Action callback)
    {
        this.callback = callback;
        Send(message);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (callback != null) callback();
    }
}
