// A logged-in session against the loopback game server for the ports'
// end-to-end tests: the scenario's own steps follow the handshake and the
// login, and every connection and the server process end with the test.
using System;
using System.Collections.Generic;
using System.Reflection;
using NUnit.Framework;

public static class PortSession
{
    public const string LoginSteps =
        "{handshake, 24681357, -13572468}.\n" +
        "{expect, 'LoginCommand', [{'AccountKey', \"tester\"}]}.\n" +
        "{reply, [{'CommonReplyKey', {'$atom', 'LoginStatus1'}}]}.\n";

    public static void Run(string steps, Action<NetHarness> body)
    {
        using (ErlangServer server = new ErlangServer(LoginSteps + steps + "{delay, 200}.\nclose.\n"))
        {
            NetHarness net = new NetHarness(server.port);
            try
            {
                net.OpenReady();
                bool logged = false;
                PortRegistry.get_Instance().GetPort<LoginPort>().Access("1", "1", "tester", delegate { logged = true; });
                Assert.IsTrue(net.PumpUntil(delegate { return logged; }), "login reply");
                try
                {
                    body(net);
                }
                catch (AssertionException e)
                {
                    // The server's verdict says which request it refused.
                    throw new AssertionException(e.Message + "\nserver: " + server.Verdict() + "\n" + server.Output);
                }
                Assert.AreEqual("OK", server.Verdict(), server.Output);
            }
            finally
            {
                ConnectManager.get_Instance().CloseAll();
            }
        }
    }

    // The same session for a scenario the client is meant to break: the
    // server's verdict comes back instead of being asserted.
    public static string RunForVerdict(string steps, Action<NetHarness> body)
    {
        using (ErlangServer server = new ErlangServer(LoginSteps + steps + "{delay, 200}.\nclose.\n"))
        {
            NetHarness net = new NetHarness(server.port);
            try
            {
                net.OpenReady();
                bool logged = false;
                PortRegistry.get_Instance().GetPort<LoginPort>().Access("1", "1", "tester", delegate { logged = true; });
                Assert.IsTrue(net.PumpUntil(delegate { return logged; }), "login reply");
                body(net);
                return server.Verdict();
            }
            finally
            {
                ConnectManager.get_Instance().CloseAll();
            }
        }
    }

    public static ErlKVMessage Reply(params object[] keysAndValues)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ReplyCommand);
        for (int i = 0; i < keysAndValues.Length; i += 2) m.Put((string)keysAndValues[i], keysAndValues[i + 1]);
        return m;
    }

    public static ErlKVMessage Status(string status)
    {
        return Reply(ProtocolLiterals.CommonReplyKey, new ErlAtom(status));
    }

    // Sets a port's private callback field the way its Access would.
    public static void SetField(object port, string field, object value)
    {
        Type t = port.GetType();
        FieldInfo f = null;
        for (; f == null && t != null; t = t.BaseType)
            f = t.GetField(field, BindingFlags.Instance | BindingFlags.NonPublic | BindingFlags.Public);
        if (f == null) throw new ArgumentException("no field " + field);
        f.SetValue(port, value);
    }

    public static List<string> Windows()
    {
        List<string> texts = new List<string>();
        foreach (WindowBase w in TestWorld.Windows)
            if (!(w is MessageLineWindow)) texts.Add(w is MessageWindow ? ((MessageWindow)w).text : w.Name);
        return texts;
    }
}
