// The protocol test scene loaded in a development build of the running
// game: its runner spawns four clients in two columns, each runs its chain
// against the loopback game server on its own connection, and the runner
// reports their replies. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class ProtocolTestScenarioDriver : ActivityPageDriver
{
    private static ProtocolTestClient[] Clients()
    {
        return (ProtocolTestClient[])FindObjectsOfType(typeof(ProtocolTestClient));
    }

    private static int Finished()
    {
        int n = 0;
        foreach (ProtocolTestClient c in Clients()) if (c.finished) n++;
        return n;
    }

    private static int Setting(string name, int otherwise)
    {
        string text = Environment.GetEnvironmentVariable(name);
        return string.IsNullOrEmpty(text) ? otherwise : int.Parse(text);
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(Until(() => WindowManager.get_Instance() != null, 15f));
        WindowManager windows = WindowManager.get_Instance();
        yield return StartCoroutine(Until(() => windows.FindWindow<GameLoginWindow>() != null && windows.FindWindow<GameLoginWindow>().IsOpen, 15f));
        Check(Debug.isDebugBuild, "the bundle is a development build");
        // The server is chosen as the login window chooses it; the runner's
        // clients load that one.
        int port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
        ServerInfoManager.GetInstance().currentServer = new Json_ServerInfo("1", "127.0.0.1", port, "loopback");
        Application.LoadLevel("protocol_test");
        yield return StartCoroutine(Until(() => FindObjectOfType(typeof(ProtocolTestRunner)) != null, 10f));
        Check(FindObjectOfType(typeof(ProtocolTestRunner)) != null, "the development build holds the protocol test scene");
        // A run may name its own client count and rounds (no pause then).
        int count = Setting(ProtocolTestRunner.ClientsVariable, 4);
        int rounds = Setting(ProtocolTestRunner.RoundsVariable, 1);
        yield return StartCoroutine(Until(() => Clients().Length == count && Finished() == count, 30f));
        ProtocolTestClient[] clients = Clients();
        Check(clients.Length == count && Finished() == count, count + " clients ran their whole chain: " + Finished());
        foreach (ProtocolTestClient c in clients)
        {
            Vector3 p = c.transform.localPosition;
            float x = c.index % 2 == 1 ? -158f : 158f;
            float y = 414f - 80f * ((c.index - 1) / 2);
            Check(c.name == c.index.ToString() && p.x == x && p.y == y && c.label.text == c.index + " done" && c.retries == rounds && c.round == rounds && c.noticeValue == 90,
                "client " + c.index + " at " + p.x + "," + p.y + ": \"" + c.label.text + "\", " + c.round + " rounds, sent the busy purchase again each, fed the reply's number on");
        }
        yield return StartCoroutine(Until(() => ProtocolTestRunner.reported > 0, 8f));
        Check(ProtocolTestRunner.reported > 0, "the runner reports the replies of a period: " + ProtocolTestRunner.reported);
        Finish();
    }
}
