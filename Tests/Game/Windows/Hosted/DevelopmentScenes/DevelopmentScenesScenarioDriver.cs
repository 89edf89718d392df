// The development scenes loaded in a development build of the running game.
// The network test scene: its component logs in to the loopback server the
// login chose and walks the direct-send ports' requests to their end, each
// after the last reply; the server's script checks their order and keys.
// The model viewer: its camera looks at the scene's figure, whose clips its
// operations play when reached by name, and its two on-screen buttons,
// pressed by the run's timeline, take it ten units closer and back.
using System;
using System.Collections;
using NuvraEngine;

public class DevelopmentScenesScenarioDriver : ActivityPageDriver
{
    [System.Runtime.InteropServices.DllImport("__Internal")]
    private static extern void _timelineMark(string name);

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
        yield return StartCoroutine(ModelViewer());
        Finish();
    }

    private IEnumerator ModelViewer()
    {
        Application.LoadLevel("model_viewer");
        yield return StartCoroutine(Until(() => FindObjectOfType(typeof(ModelViewerCamera)) != null, 10f));
        ModelViewerCamera viewer = (ModelViewerCamera)FindObjectOfType(typeof(ModelViewerCamera));
        Check(viewer != null && viewer.cameraTarget != null && viewer.cameraTarget.name == "Figure" && viewer.modelAnimation != null
            && viewer.GetComponent<Camera>() != null,
            "the development build's model viewer sits on its camera and looks at the scene's figure");
        if (viewer == null || viewer.cameraTarget == null || viewer.modelAnimation == null) yield break;
        Animation clips = viewer.modelAnimation;
        viewer.gameObject.SendMessage("StopAndPlay");
        Check(clips.IsPlaying(ModelViewerCamera.StopClip), "StopAndPlay, reached by name, plays the figure's " + ModelViewerCamera.StopClip);
        viewer.gameObject.SendMessage("PlayClip");
        Check(clips.IsPlaying(ModelViewerCamera.PlayClipName), "PlayClip plays its " + ModelViewerCamera.PlayClipName);
        Transform eye = viewer.transform, figure = viewer.cameraTarget;
        Func<float> distance = () => Vector3.Distance(eye.position, figure.position);
        float start = distance();
        _timelineMark("viewer_closer");
        yield return StartCoroutine(Until(() => Mathf.Abs(distance() - (start - 10)) < 1e-3f, 5f));
        Check(Mathf.Abs(distance() - (start - 10)) < 1e-3f, "its closer button takes the camera ten units towards the figure: " + start + " to " + distance());
        _timelineMark("viewer_far");
        yield return StartCoroutine(Until(() => Mathf.Abs(distance() - start) < 1e-3f, 5f));
        Check(Mathf.Abs(distance() - start) < 1e-3f, "its far button takes it ten units back: " + distance());
    }
}
