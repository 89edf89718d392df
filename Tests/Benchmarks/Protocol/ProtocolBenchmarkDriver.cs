// Loads the protocol test scene of a development build once the login
// window is up, lets its clients run their chains against the loopback
// server, and quits when every client is done. The server times the run;
// this only says whether the clients finished.
using System;
using System.Collections;
using NuvraEngine;

public class ProtocolBenchmarkDriver : MonoBehaviour
{
    void Awake() { DontDestroyOnLoad(gameObject); }

    void Start() { StartCoroutine(Run()); }

    private static IEnumerator Until(Func<bool> c, float seconds)
    {
        for (float t0 = Time.realtimeSinceStartup; Time.realtimeSinceStartup - t0 < seconds && !c(); ) yield return null;
    }

    private static int Finished()
    {
        int n = 0;
        foreach (ProtocolTestClient c in (ProtocolTestClient[])FindObjectsOfType(typeof(ProtocolTestClient)))
            if (c.finished) n++;
        return n;
    }

    private IEnumerator Run()
    {
        yield return StartCoroutine(Until(() => WindowManager.get_Instance() != null, 30f));
        WindowManager windows = WindowManager.get_Instance();
        yield return StartCoroutine(Until(() => windows.FindWindow<GameLoginWindow>() != null && windows.FindWindow<GameLoginWindow>().IsOpen, 30f));
        int expected = ProtocolTestRunner.ParseSetting(Environment.GetEnvironmentVariable(ProtocolTestRunner.ClientsVariable), ProtocolTestRunner.MostClients);
        if (!Debug.isDebugBuild || expected == 0)
        {
            Debug.Log("protocol-bench: FAILED not a development build, or no client count");
            Application.Quit();
            yield break;
        }
        ProtocolTestRunner.port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
        Application.LoadLevel("protocol_test");
        yield return StartCoroutine(Until(() => Finished() == expected, 170f));
        Debug.Log(Finished() == expected ? "protocol-bench: done " + expected + " clients"
                                         : "protocol-bench: FAILED " + Finished() + " of " + expected + " clients finished");
        Application.Quit();
    }
}
