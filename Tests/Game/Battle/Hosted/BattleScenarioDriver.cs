// Plays three battle reports from the loopback game server in the running
// game: logs in, marks the first battle as started from the cup flow and
// asks the server for it; checks the battle scene, its sides and its turns,
// the fallen unit's replacement, and the way back to the cup's window in
// scene 1; then marks a guild battle, skips it half-way and checks that it
// shows no negative hit points and returns once, to the guild's window;
// goes back into a mission on its road scene; and plays a third battle
// that takes the plain way back, to the road. It logs one line per check and a
// summary.
using System;
using System.Collections;
using NuvraEngine;

public class BattleScenarioDriver : MonoBehaviour
{
    private int failures;
    private int checks;
    private int mainSceneLoads;
    private int lastLevel = -1;
    private bool leftBattle;

    void Awake() { DontDestroyOnLoad(gameObject); }

    void Start() { StartCoroutine(Run()); }

    void Update()
    {
        int level = Application.loadedLevel;
        if (level == SceneLoader.BattleScene) leftBattle = true;
        if (level != lastLevel && level == SceneLoader.MainScene && leftBattle) { mainSceneLoads++; leftBattle = false; }
        if (level != lastLevel) Debug.Log("battle scenario: level " + level);
        lastLevel = level;
    }

    private void Check(bool ok, string what)
    {
        checks++;
        if (!ok) failures++;
        Debug.Log("battle scenario: " + (ok ? "ok " : "FAILED ") + what);
    }

    private static BattleSceneController Scene() { return BattleSceneController.get_Instance(); }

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
        PortRegistry.get_Instance().GetPort<LoginPort>().Access("1", "1", "tester", delegate { logged = true; });
        { Func<bool> w_ = () => logged; for (float t0 = Time.time; Time.time - t0 < 10f && !w_(); ) yield return null; }
        Check(logged, "logged in to the loopback server");

        // The cup battle.
        BattleVisualsState.pendingPvpReturn = 1;
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        { Func<bool> w_ = () => Application.loadedLevel == SceneLoader.BattleScene && Scene() != null; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        Check(Application.loadedLevel == SceneLoader.BattleScene && Scene() != null, "the battle report loads the battle scene and its controller");
        if (Scene() == null) { Finish(); yield break; }
        BattleSceneController c = Scene();
        { Func<bool> w_ = () => c.started; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        Check(c.started, "the battle starts once the scene and its preloads are in");
        Check(windows.FindWindow<LoadingWindow>() == null || !windows.FindWindow<LoadingWindow>().IsOpen, "the loading window is closed by the hand-over");
        // The start scene's resource manager outlived the scene changes and
        // holds every name of the report's preload list while the battle
        // plays: those the start-up batch brought already in its category,
        // the others in the scene category.
        ResourcesManager held = ResourcesManager.get_Instance();
        Check(held != null && held.sceneRecords != null, "the start scene's resource manager lives on in the battle scene");
        int preloaded = 0, asked = 0;
        string missing = "";
        foreach (string name in BattleSceneController.PreloadNames(BattleSceneController.report, 0))
        {
            asked++;
            ResourcesData record = held == null ? null : held.GetBundleEntry(name);
            if (record != null && record.bundle != null) preloaded++;
            else missing += " " + name;
        }
        Check(asked >= 8 && preloaded == asked && held.sceneRecords.ContainsKey("ui_battle") && !held.sceneRecords.ContainsKey("effect_common"),
            "the battle's preloads are held, the new ones in the scene category (" + preloaded + " of " + asked + "; missing:" + missing + ")");
        Check(c.ownTeam != null && c.ownTeam.members != null && c.ownTeam.members.Count == 2 && c.ownTeam.leaderUnit != null,
            "the own side has its two members and its leader");
        if (!c.started || c.ownTeam == null || c.ownTeam.members == null || c.ownTeam.members.Count == 0 || c.enemyTeam == null) { Finish(); yield break; }
        Check(c.enemyTeam != null && c.enemyTeam.members != null && c.enemyTeam.members.Count == 2 && c.enemyTeam.leaderUnit == null,
            "the other side has its two members and, without a leader in its data, no leader unit");
        Check(c.ownTeam.members[0].view != null && c.ownTeam.members[0].view.transform.parent == c.ownTeam.sceneAnchor,
            "a unit's figure hangs under its side's anchor");
        Check(c.formation != null && c.formation.GetPosition(3) == GameObject.Find("FormationLayout").transform.FindChild("3").position,
            "the formation's points are taken from the layout");
        Check(c.mainCamera != null && Mathf.Abs(c.mainCamera.orthographicSize - BattleSceneController.CameraSizeFor(Screen.width, Screen.height)) < 1e-4,
            "the main camera takes the screen's size");
        BattleWindow battleWindow = windows.FindWindow<BattleWindow>();
        Check(battleWindow != null && battleWindow.introShown, "mode 3 shows the battle window's intro");
        Check(c.ownTeam.lastCaption != null && battleWindow.caption == c.ownTeam.lastCaption, "the own leader's caption is shown");
        // The opening's first action has played: the frame of the opening.
        Application.CaptureScreenshot("battle-opening.png");
        yield return null;
        { Func<bool> w_ = () => c.turnIndex >= 2; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        Check(c.turnIndex >= 2, "the turns play one after another");
        BattleUnit e1 = c.FindUnit(21);
        Check(e1 != null && e1.currentHp == 50 && e1.view.hpBar.ratio == 0.25f, "the skill's hit takes its points from the target and its bar");
        { Func<bool> w_ = () => c.FindUnit(13) != null; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        BattleUnit reserve = c.FindUnit(13);
        Check(reserve != null && reserve.view != null && c.FindUnit(12).dead, "the fallen unit's reserve takes its place");
        BattleUnit e2mid = c.FindUnit(22);
        Debug.Log("battle scenario: e2 at the reserve's arrival " + (e2mid == null ? "none" : e2mid.currentHp + "/" + e2mid.maxHp));
        Application.CaptureScreenshot("battle-midturn.png");
        yield return null;
        { Func<bool> w_ = () => battleWindow != null && battleWindow.resultShown; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        Check(battleWindow != null && battleWindow.resultShown, "the battle window's result sequence runs");
        // e2 takes two hits of 100 after the reserve has come in (the fallen
        // unit's last recorded strike, then the reserve's): 200 falls to 0.
        BattleUnit e2 = c.FindUnit(22);
        Check(e2 != null && e2.currentHp == 0 && e2.dead, "both recorded hits reach e2 (" + (e2 == null ? "none" : e2.currentHp + "/" + e2.maxHp) + ")");
        Application.CaptureScreenshot("battle-result.png");
        yield return null;
        { Func<bool> w_ = () => Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<PvpCupWindow>() != null; for (float t0 = Time.time; Time.time - t0 < 30f && !w_(); ) yield return null; }
        Check(Application.loadedLevel == SceneLoader.MainScene, "the battle returns to scene 1");
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Pvp && windows.FindWindow<PvpCupWindow>() != null,
            "the cup battle takes the cup's way back and opens its window");
        Check(BattleVisualsState.pendingPvpReturn == 0, "the cup's marker is taken");
        ResourcesManager resources = ResourcesManager.get_Instance();
        Check(resources != null && resources.sceneRecords != null && resources.sceneRecords.Count == 0 && resources.sceneSizeKb < 0.01f,
            "the battle's preload category is released");

        // The guild battle, skipped half-way.
        int loads = mainSceneLoads;
        GuildManager.GetInstance().guildBattle = true;
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        { Func<bool> w_ = () => Application.loadedLevel == SceneLoader.BattleScene && Scene() != null && Scene() != c && Scene().started; for (float t0 = Time.time; Time.time - t0 < 30f && !w_(); ) yield return null; }
        c = Scene();
        Check(c != null && c.started, "the second battle starts in a new battle scene");
        if (c == null) { Finish(); yield break; }
        { Func<bool> w_ = () => c.turnIndex >= 1; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        c.SkipToEnd();
        bool negative = false;
        foreach (BattleUnit u in c.units) if (u.currentHp < 0 || (u.view != null && u.view.hpBar != null && u.view.hpBar.ratio < 0)) negative = true;
        Check(!negative && c.ended, "the skip ends the battle with no negative hit points");
        { Func<bool> w_ = () => Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<GuildMainWindow>() != null; for (float t0 = Time.time; Time.time - t0 < 30f && !w_(); ) yield return null; }
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Guild && windows.FindWindow<GuildMainWindow>() != null
            && !GuildManager.GetInstance().guildBattle, "the guild battle takes the guild's way back, and its flag is taken");
        { Func<bool> w_ = () => false; for (float t0 = Time.time; Time.time - t0 < 3f && !w_(); ) yield return null; }
        Check(mainSceneLoads == loads + 1, "the skipped battle returns once");

        // Going back into a mission in progress loads the mission's road
        // scene, whose controller closes the loading window once the mission
        // window the load opens is there.
        loads = mainSceneLoads;
        MainMenuWindow.EnterMissionScene();
        { Func<bool> w_ = () => Application.loadedLevel == SceneLoader.MissionScene && MissionSceneController.instance != null && MissionSceneController.instance.entered; for (float t0 = Time.time; Time.time - t0 < 20f && !w_(); ) yield return null; }
        Check(windows.FindWindow<MissionMainWindow>() != null && Application.loadedLevel == SceneLoader.MissionScene && mainSceneLoads == loads
            && (windows.FindWindow<LoadingWindow>() == null || !windows.FindWindow<LoadingWindow>().IsOpen) && SceneLoader.Instance.level == -1,
            "a mission re-entry loads the mission's road scene with the mission window");
        MissionSceneController road = MissionSceneController.instance;

        // A battle no feature waits for takes the plain way back, the
        // mission's: the road scene with the mission window.
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        { Func<bool> w_ = () => Application.loadedLevel == SceneLoader.BattleScene && Scene() != null && Scene() != c && Scene().started; for (float t0 = Time.time; Time.time - t0 < 30f && !w_(); ) yield return null; }
        c = Scene();
        Check(c != null && c.started, "the third battle starts");
        if (c == null) { Finish(); yield break; }
        c.SkipToEnd();
        { Func<bool> w_ = () => Application.loadedLevel == SceneLoader.MissionScene && MissionSceneController.instance != null && MissionSceneController.instance != road && MissionSceneController.instance.entered; for (float t0 = Time.time; Time.time - t0 < 30f && !w_(); ) yield return null; }
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Plain && Application.loadedLevel == SceneLoader.MissionScene
            && windows.FindWindow<MissionMainWindow>() != null && mainSceneLoads == loads && SceneLoader.Instance.level == -1
            && (windows.FindWindow<LoadingWindow>() == null || !windows.FindWindow<LoadingWindow>().IsOpen),
            "the plain way back lands on the mission's road with the mission window");
        PortRegistry.get_Instance().GetPort<ClientReportPort>().Access();
        Finish();
    }

    private void Finish()
    {
        Debug.Log("battle scenario: " + checks + " checks, " + failures + " failed");
        Application.Quit();
    }
}
