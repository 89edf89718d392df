// Plays a mission on its road in the running game against the loopback game
// server: logs in, starts mission 1001 from the chapter flow and checks that
// the road scene loads, its controller finds its objects and closes the
// loading window once the mission window is open; goes on by one point and
// checks the figure's point from the server's reply; leaves for the main
// scene and its menu; goes back in from the main menu; and plays a battle
// from the road whose plain way back is the road scene with the mission
// window. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class MissionScenarioDriver : MonoBehaviour
{
    private int failures;
    private int checks;
    private int lastLevel = -1;

    void Awake() { DontDestroyOnLoad(gameObject); }

    void Start() { StartCoroutine(Run()); }

    void Update()
    {
        int level = Application.loadedLevel;
        if (level != lastLevel) Debug.Log("mission scenario: level " + level);
        lastLevel = level;
    }

    private void Check(bool ok, string what)
    {
        checks++;
        if (!ok) failures++;
        Debug.Log("mission scenario: " + (ok ? "ok " : "FAILED ") + what);
    }

    private static bool LoadingClosed()
    {
        LoadingWindow w = WindowManager.get_Instance().FindWindow<LoadingWindow>();
        return w == null || !w.IsOpen;
    }

    private static bool OnRoad()
    {
        MissionSceneController c = MissionSceneController.instance;
        return Application.loadedLevel == SceneLoader.MissionScene && c != null && c.entered;
    }

    private IEnumerator Run()
    {
        { Func<bool> w_ = () => WindowManager.get_Instance() != null; for (float t0 = Time.time; Time.time - t0 < 15f && !w_(); ) yield return null; }
        WindowManager windows = WindowManager.get_Instance();
        { Func<bool> w_ = () => windows.FindWindow<GameLoginWindow>() != null && windows.FindWindow<GameLoginWindow>().IsOpen; for (float t0 = Time.time; Time.time - t0 < 15f && !w_(); ) yield return null; }
        { Func<bool> w_ = () => ConnectManager.get_Instance().Pool != null; for (float t0 = Time.time; Time.time - t0 < 15f && !w_(); ) yield return null; }
        int port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
        ServerInfoManager.GetInstance().currentServer = new Json_ServerInfo("1", "127.0.0.1", port, "loopback");
        bool ready = false, logged = false;
        ConnectManager.get_Instance().Open("127.0.0.1", port, delegate { ready = true; });
        { Func<bool> w_ = () => ready; for (float t0 = Time.time; Time.time - t0 < 10f && !w_(); ) yield return null; }
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<LoginPort>().Access("1", "1", "tester", delegate { logged = true; });
        { Func<bool> w_ = () => logged; for (float t0 = Time.time; Time.time - t0 < 10f && !w_(); ) yield return null; }
        Check(logged, "logged in to the loopback server");

        // The chapter flow starts the mission; the server's "finished" reply
        // makes it current and loads the road scene.
        ports.GetPort<MissionProgressPort>().Access(1001, 1, 0, null);
        { Func<bool> w_ = OnRoad; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        MissionSceneController c = MissionSceneController.instance;
        Check(OnRoad(), "the mission's start loads scene 4 and its controller builds the road");
        if (c == null) { Finish(); yield break; }
        Check(c.figureController != null && c.figureController.name == "MissionFigure" && c.roadParent != null && c.roadRoot != null
            && c.markerTransform != null && c.visitorsContainer != null, "the controller finds the road scene's five objects");
        Check(MissionManager.GetInstance().currentMission != null && MissionManager.GetInstance().currentMission.sid == 1001
            && c.figurePoint == 1, "mission 1001 is current and the figure stands at its first point");
        Check(windows.FindWindow<MissionMainWindow>() != null && LoadingClosed(), "the mission window is open and the loading window closed");
        Check(MissionSceneController.roadMode == 1 && SceneLoader.Instance.lastMusicId == 2, "the road is entered for the first time, with the road's music");

        // On by one point: the server's progress reply names point 2.
        c.ContinueRoad();
        { Func<bool> w_ = () => c.figurePoint == 2; for (float t0 = Time.time; Time.time - t0 < 10f && !w_(); ) yield return null; }
        Check(c.figurePoint == 2 && MissionSceneController.roadMode == 0, "going on asks the server and the figure walks to the point it names");
        Check(MissionManager.GetInstance().currentMission.pointStates.ContainsKey(2) && (MaskWindow.instance == null || !MaskWindow.instance.IsLocked),
            "the reached point's state is kept and the screen is unlocked");

        // Leaving the mission: the main scene with its menu.
        c.ExitMission();
        { Func<bool> w_ = () => Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<MainMenuWindow>() != null && SceneLoader.Instance.level == -1; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        Check(Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<MainMenuWindow>() != null && MissionSceneController.instance == null
            && LoadingClosed(), "leaving the mission lands in scene 1 with the main menu");

        // Back in from the main menu.
        MainMenuWindow.EnterMissionScene();
        { Func<bool> w_ = OnRoad; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        Check(OnRoad() && MissionSceneController.instance != c && windows.FindWindow<MissionMainWindow>() != null && LoadingClosed(),
            "the main menu's way into the mission loads the road again with the mission window");
        c = MissionSceneController.instance;

        // A battle from the road: its plain way back is the road's scene.
        ports.GetPort<ClientReportPort>().Access();
        { Func<bool> w_ = () => Application.loadedLevel == SceneLoader.BattleScene && BattleSceneController.get_Instance() != null && BattleSceneController.get_Instance().started; for (float t0 = Time.time; Time.time - t0 < 30f && !w_(); ) yield return null; }
        BattleSceneController battle = BattleSceneController.get_Instance();
        Check(battle != null && battle.started, "the road's battle plays in scene 3");
        if (battle == null) { Finish(); yield break; }
        battle.SkipToEnd();
        { Func<bool> w_ = () => OnRoad() && MissionSceneController.instance != c; for (float t0 = Time.time; Time.time - t0 < 30f && !w_(); ) yield return null; }
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Plain && OnRoad() && MissionSceneController.instance != c
            && windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MainMenuWindow>() == null && LoadingClosed(),
            "the battle comes back by the mission's way to the road with the mission window");
        ports.GetPort<ClientReportPort>().Access();
        Finish();
    }

    private void Finish()
    {
        Debug.Log("mission scenario: " + checks + " checks, " + failures + " failed");
        Application.Quit();
    }
}
