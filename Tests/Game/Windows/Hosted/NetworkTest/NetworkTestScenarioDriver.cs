// The network test scene loaded in a development build of the running game:
// its component logs in to the loopback server the login chose and walks
// the direct-send ports' requests to their end, each after the last reply;
// the server's script checks their order and keys.
using System;
using System.Collections;
using NuvraEngine;

public class NetworkTestScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(Until(() => WindowManager.get_Instance() != null, 15f));
        WindowManager windows = WindowManager.get_Instance();
        yield return StartCoroutine(Until(() => windows.FindWindow<GameLoginWindow>() != null && windows.FindWindow<GameLoginWindow>().IsOpen, 15f));
        Check(Debug.isDebugBuild, "the bundle is a development build");
        int port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
        ServerInfoManager.GetInstance().currentServer = new Json_ServerInfo("1", "127.0.0.1", port, "loopback");
        Application.LoadLevel("network_test");
        yield return StartCoroutine(Until(() => FindObjectOfType(typeof(NetworkTestBehaviour)) != null, 10f));
        NetworkTestBehaviour test = (NetworkTestBehaviour)FindObjectOfType(typeof(NetworkTestBehaviour));
        Check(test != null, "the development build holds the network test scene");
        if (test == null)
        {
            Finish();
            yield break;
        }
        yield return StartCoroutine(Until(() => test.finished, 30f));
        Check(NetworkTestBehaviour.host == "127.0.0.1" && NetworkTestBehaviour.port == port,
            "the direct ports send to the chosen server: " + NetworkTestBehaviour.host + ":" + NetworkTestBehaviour.port);
        Check(test.loginStatus == ProtocolLiterals.LoginStatus1, "the login's status came back: " + test.loginStatus);
        Check(test.finished && test.step == NetworkTestBehaviour.Chain().Length,
            "the walk answered every request after the login: " + test.step + " of " + NetworkTestBehaviour.Chain().Length);
        Finish();
    }
}
