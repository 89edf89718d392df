// Plays a mission on its road in the running game against the loopback game
// server: logs in, starts mission 1901 from the chapter flow and checks that
// the road scene loads, its controller finds its objects and closes the
// loading window once the mission window is open; runs the reward step and
// its number; goes on by one point; confirms and plays the battle point,
// whose plain way back is the road with the mission window; completes the
// mission at its end step; leaves for the main scene and its menu; and goes
// back in from the main menu. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class MissionScenarioDriver : ActivityPageDriver
{
    // Taps a window's close button as a player would.
    private static void TapClose(GameObject window)
    {
        Transform close = window.transform.FindChild("Content/close") ?? window.transform.FindChild("Content/ButtonPanel/close");
        ButtonBase button = close == null ? null : close.GetComponent<ButtonBase>();
        if (button != null) button.OnClick();
    }

    private int lastLevel = -1;

    // Watched beside the run from the release of the road's held batch:
    // what the batch had done when the road's window first stood and when
    // the loading window first went.
    private MissionSceneController watchedRoad;
    private string batchAtWindow = "not seen";
    private string batchAtLoadingClose = "not seen";

    private void WatchHandOver()
    {
        if (watchedRoad == null) return;
        string batch = watchedRoad.roadLoad != null && watchedRoad.roadLoad.done ? "in" : "held";
        WindowManager windows = WindowManager.get_Instance();
        if (batchAtWindow == "not seen" && windows.FindWindow<MissionMainWindow>() != null) batchAtWindow = batch;
        if (batchAtLoadingClose == "not seen" && !Shows(windows.FindWindow<LoadingWindow>())) batchAtLoadingClose = batch;
        if (batchAtWindow != "not seen" && batchAtLoadingClose != "not seen") watchedRoad = null;
    }

    // Every road's bundles, held: a road's batch waits at its first name
    // (its prefab) until they are released.
    private static HeldBundles HoldRoad()
    {
        List<string> names = new List<string> { MissionSceneController.RoadPrefabType3, MissionSceneController.RoadPrefabType4,
            MissionSceneController.RoadPrefabType6, MissionSceneController.RoadPrefabOther };
        names.AddRange(MissionSceneController.RoadBundles);
        return new HeldBundles(names);
    }

    // While the road's batch is held, a window's picture loads and ends:
    // the loader keeps the loading window up short of full and the road's
    // window shut; once the batch goes on, the window opens on its road.
    private IEnumerable AnotherLoadEndsFirst(MissionSceneController road, HeldBundles held)
    {
        SceneLoader loader = SceneLoader.Instance;
        WindowManager windows = WindowManager.get_Instance();
        bool pictureIn = false;
        ResourcesManager.get_Instance().LoadResource("ladder_rank_none", delegate { pictureIn = true; }, ResourcesManager.LoaderCategory);
        foreach (object w_ in UntilInPlace(() => pictureIn && (loader.awaitingScene || windows.FindWindow<MissionMainWindow>() != null), 20f))
            yield return w_;
        LoadingWindow loading = windows.FindWindow<LoadingWindow>();
        Check(pictureIn && !road.roadLoad.done && Shows(loading) && loading.progress < 1f && windows.FindWindow<MissionMainWindow>() == null
            && loader.level == SceneLoader.MissionScene,
            "another load ending while the road's batch is held leaves the loading window up short of full and the road's window shut ("
            + (loading == null ? "no loading window" : (WindowState)loading.GetState() + " bar " + loading.progress)
            + ", road window " + (windows.FindWindow<MissionMainWindow>() == null ? "shut" : "open")
            + ", batch " + (road.roadLoad.done ? "in" : "held") + ", loader at " + loader.level + ")");
        watchedRoad = road;
        held.Release();
    }

    void Update()
    {
        WatchHandOver();
        int level = Application.loadedLevel;
        if (level != lastLevel) Debug.Log("mission scenario: level " + level);
        lastLevel = level;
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

    // Every marker has popped in and the figure faces where it turns to.
    private static bool MapAtRest(MissionSceneController c)
    {
        foreach (MissionNodeMarker m in c.roadRoot.GetComponentsInChildren<MissionNodeMarker>(false))
            if (!m.poppedIn) return false;
        MapWalker w = c.walker;
        return w == null || w.roleModel == null || Quaternion.Angle(w.roleModel.transform.rotation, w.targetRotation) < 0.01f;
    }

    // The figure standing still for a frame to keep: only its standing clip
    // plays, and its next idle variation is more than a second away.
    private static bool FigureStill(MissionSceneController c)
    {
        MapWalker w = c.walker;
        if (w == null || w.roleModel == null || w.roleModel.animation == null) return true;
        Animation a = w.roleModel.animation;
        return a.IsPlaying(RoleModel.IdleClip) && !a.IsPlaying(RoleModel.IdleVariationClip) && !a.IsPlaying(RoleModel.MoveClip) && w.idleTimer > 1f;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        PortRegistry ports = PortRegistry.get_Instance();

        // The chapter flow starts the mission; the server's "finished" reply
        // makes it current and loads the road scene, whose batch is held
        // while another load ends.
        HeldBundles heldRoad = HoldRoad();
        ports.GetPort<MissionProgressPort>().Access(1901, 1, 0, null);
        MissionSceneController arriving = null;
        foreach (object w_ in UntilInPlace(() => (arriving = SceneLoader.Instance.PreparationOf(SceneLoader.MissionScene) as MissionSceneController) != null
            && arriving.roadLoad != null, 20f)) yield return w_;
        if (arriving == null || arriving.roadLoad == null)
        {
            Check(false, "the mission's start loads scene 4 and its controller asks for the road's batch");
            heldRoad.Release();
            Finish();
            yield break;
        }
        foreach (object w_ in AnotherLoadEndsFirst(arriving, heldRoad)) yield return w_;
        foreach (object w_ in UntilInPlace(OnRoad, 20f)) yield return w_;
        MissionSceneController c = MissionSceneController.instance;
        Check(OnRoad(), "the mission's start loads scene 4 and its controller builds the road");
        Check(batchAtWindow == "in" && batchAtLoadingClose == "in", "the road's window opens, and the loading window goes, once the road's own batch is in (at the window "
            + batchAtWindow + ", at the loading window's close " + batchAtLoadingClose + ")");
        if (c == null) { Finish(); yield break; }
        Mission mission = MissionManager.GetInstance().currentMission;
        Check(c.figureController != null && c.figureController.name == "MissionFigure" && c.roadParent != null && c.roadRoot != null
            && c.markerTransform != null && c.visitorsContainer != null, "the controller finds the road scene's five objects");
        Check(mission != null && mission.sid == 1901 && mission.events != null && mission.events.Length == 3 && c.figurePoint == 1,
            "mission 1901 is current with its three events and the figure stands at its first point");
        Check(windows.FindWindow<MissionMainWindow>() != null && LoadingClosed(), "the mission window is open and the loading window closed");
        // The road entered afresh is announced: the banner names the
        // mission with the screen held, and goes by itself, freeing it.
        MissionMainWindow announced = windows.FindWindow<MissionMainWindow>();
        Check(announced != null && announced.stageBanner.activeInHierarchy && announced.stageBannerLabel.text == "Stage: Stone road" && !Unlocked(),
            "the road's stage banner names the mission while the screen is held (" + (announced == null ? "" : announced.stageBannerLabel.text) + ")");
        foreach (object w_ in UntilInPlace(() => announced == null || (!announced.stageBannerShown && Unlocked()), 5f)) yield return w_;
        Check(announced != null && !announced.stageBanner.activeSelf && Unlocked(), "the stage banner goes by itself and the screen is free ("
            + (announced == null ? "" : announced.stageBannerShown + " " + announced.stageBanner.activeSelf) + " " + Unlocked() + ")");
        Check(MissionSceneController.roadMode == 1 && SceneLoader.Instance.lastMusicId == 2, "the road is entered for the first time, with the road's music");
        // A pool below its maximum says what its clock counts to: its next
        // point. The role's full pools are each let down one point a moment
        // (a full pool's next point stands a whole interval off) and filled
        // again after.
        Player pools = PlayerManager.GetInstance().player;
        int fullStamina = pools.stamina, fullEnergy = pools.resource2;
        announced.OnSecondTick();
        pools.stamina = pools.staminaMax - 1;
        pools.resource2 = pools.resource2Max - 1;
        announced.OnSecondTick();
        UITextLabel staminaClock = announced.staminaCountdown, energyClock = announced.resource2Countdown;
        Check(staminaClock.gameObject.activeSelf && System.Text.RegularExpressions.Regex.IsMatch(staminaClock.text, "^Stamina \\+1 in [0-5][0-9]:[0-5][0-9]$")
            && energyClock.gameObject.activeSelf && System.Text.RegularExpressions.Regex.IsMatch(energyClock.text, "^Energy \\+1 in [0-5][0-9]:[0-5][0-9]$"),
            "the road's pool clocks say what they count to (" + staminaClock.gameObject.activeSelf + " \"" + staminaClock.text + "\", "
            + energyClock.gameObject.activeSelf + " \"" + energyClock.text + "\")");
        pools.stamina = fullStamina;
        pools.resource2 = fullEnergy;
        announced.OnSecondTick();
        // The road's prefab and its 46 fixed resources come in as bundles of
        // the road's group, each holding its prefab under its own name.
        ResourcesManager resources = ResourcesManager.get_Instance();
        ResourcesData flagBundle = resources.GetBundleEntry("Mission/end_flag");
        Check(c.loadedBundles.Count == 47 && c.loadedBundles[0] == "Mission/road_town" && resources.missionRoadRecords.Count == 47
            && flagBundle != null && flagBundle.bundle != null && flagBundle.bundle.mainAsset is GameObject
            && ((GameObject)flagBundle.bundle.mainAsset).name == "EndFlag",
            "the road's prefab and its 46 fixed resources load as bundles of the road's group (" + c.loadedBundles.Count + " loaded, first "
            + (c.loadedBundles.Count > 0 ? c.loadedBundles[0] : "none") + ")");
        Check(c.roadPath.loadHandle != null && c.roadPath.loadHandle.record != null && c.roadPath.loadHandle.record.name == "Mission/road_town",
            "the road prefab is taken from its own bundle, whose handle the road path keeps");
        Check(c.roadPath != null && c.roadPath.points.Count == 3 && c.roadView != null && c.roadInstance.transform.parent == c.roadParent
            && Near(c.figureController.position, PointAt(c, 1)), "the road's prefab has a point per place and the figure stands at the first");

        // What the road shows: the player's figure, the reward's icon at the
        // first point, the battle's at the next, none for the end step but
        // the end flag there, and the completion effect kept hidden.
        Transform role = c.figureController.FindChild("Role");
        MissionRoadPoint[] points = { mission.events[0].roadPoint, mission.events[1].roadPoint, mission.events[2].roadPoint };
        Check(role != null && role.gameObject.activeSelf, "the player's figure stands under the figure holder");
        Check(IconOf(points[0]) == 2 && IconOf(points[1]) == 3 && points[2].icon == null
            && points[0].icon.transform.parent == c.roadRoot && Near(points[0].icon.transform.position, PointAt(c, 1)),
            "the reward and battle points show their icons on the road root, the end step none (icons "
            + IconOf(points[0]) + ", " + IconOf(points[1]) + ", " + IconOf(points[2]) + ", end " + (points[2].icon == null)
            + (points[0].icon == null ? "" : ", parent " + (points[0].icon.transform.parent == c.roadRoot) + ", at " + points[0].icon.transform.position + " / " + PointAt(c, 1)) + ")");
        Check(points[2].endFlag != null && Near(points[2].endFlag.transform.position, PointAt(c, 3)) && c.completionEffect != null
            && !c.completionEffect.activeSelf && c.roadView.IsVisible(3), "the end flag stands at the last point in view and the completion effect waits");
        Check(c.viewRoot != null && c.viewRoot.activeSelf && MissionSceneController.decorationIndex == 0 && c.decoration == null,
            "the road's view is shown and decoration index 0 loads no decoration");
        // The road is a map of two stretches of three points; the figure is
        // a role model its walker drives, with its two pieces of equipment;
        // the reward's marker shows its closed state.
        MapPath path = c.roadView.path;
        Check(path != null && path.placedSegments.Count == 2 && path.placedNodeCount == 6 && path.GetNode(1) != null
            && c.FindPointObject(4) == path.GetNode(4).gameObject && path.GetNode(7) == null,
            "the road's points are the nodes of its map's two stretches, numbered across them");
        RoleModel model = c.walker == null ? null : c.walker.roleModel;
        Check(model != null && model.mountA.childCount == 1 && model.mountB.childCount == 1,
            "the figure's walker drives its role model, which wears a piece on each mount");
        MissionNodeMarker reward = points[0].icon == null ? null : points[0].icon.GetComponent<MissionNodeMarker>();
        Renderer badge = reward == null || reward.modelHolder == null ? null : reward.modelHolder.GetComponent<Renderer>();
        Check(reward != null && reward.kind == 2 && badge != null && badge.material.mainTexture == reward.secondTexture && reward.secondTexture != null,
            "the reward's marker shows its second state's picture for state 0");
        // A boss at the end point: its marker shows the boss card's picture
        // and a life bar under the UI root that floats 350 pixels (of a
        // 960-pixel screen) above the node, full while the boss's record is
        // missing; the bar goes with its marker.
        MissionEventSample boss = new MissionEventSample { number1 = 7, number4 = 1 };
        c.CreatePointIcon(points[2], boss, true);
        MissionNodeMarker bossMarker = points[2].icon == null ? null : points[2].icon.GetComponent<MissionNodeMarker>();
        yield return null;
        yield return null;
        ProgressBarBase bar = bossMarker == null ? null : bossMarker.hpBar;
        Camera uiLens = windows.uiCamera, roadLens = c.SceneCamera();
        float rise = bar == null || uiLens == null || roadLens == null ? -1f
            : uiLens.WorldToScreenPoint(bar.transform.position).y - roadLens.WorldToScreenPoint(bossMarker.transform.position).y;
        Check(bossMarker != null && bar != null && bar.gameObject.name == "NodeHpBar" && bar.transform.parent == windows.uiRoot.transform
            && bar.GetCurrent() == 1f && bar.GetMax() == 1f && Math.Abs(rise - 350f * Screen.height / 960f) < 0.5f,
            "a boss's marker floats its full bar above its node (" + rise + " px)");
        GameObject barObject = bar == null ? null : bar.gameObject;
        if (bossMarker != null) bossMarker.Remove();
        points[2].icon = null;
        yield return null;
        yield return null;
        Check(bossMarker == null && barObject == null, "the boss's bar goes with its marker");
        // The frame, without the visitors (their places are random), once
        // the markers have popped in and the figure has turned to the camera.
        c.visitorsContainer.gameObject.SetActive(false);
        foreach (object w_ in UntilInPlace(LoadingGone, 5f)) yield return w_;
        foreach (object w_ in UntilInPlace(WindowInPlace, 5f)) yield return w_;
        foreach (object w_ in UntilInPlace(() => MapAtRest(c), 10f)) yield return w_;
        // The road's own requests (its visitors) answered first.
        if (!KeptFrames.NothingAwaited()) Debug.Log("mission scenario: the road's frame waits for a reply");
        foreach (object w_ in UntilInPlace(KeptFrames.NothingAwaited, 10f)) yield return w_;
        foreach (object w_ in UntilInPlace(() => FigureStill(c), 6f)) yield return w_;
        yield return null;
        KeptFrames.Capture("mission-road.png");
        yield return null;
        yield return null;
        c.visitorsContainer.gameObject.SetActive(true);

        MissionVisitorManager visitors = MissionVisitorManager.GetInstance();
        // The plan comes with the visitors' reply and the first group is
        // placed once the road goes on after its stage banner: both are
        // waited for, in whichever order the machine brings them. A placed
        // visitor may already have walked on (state 2) to a later point by
        // its own chance when the frames ran ahead of the wall clock.
        foreach (object w_ in UntilInPlace(() => visitors.plan != null && visitors.visitors != null && visitors.visitors.Count > 0
                                                 && visitors.visitors[0].state >= 1, 10f)) yield return w_;
        Check(visitors.visitors != null && visitors.visitors.Count == 2 && visitors.plan != null && visitors.plan.Count == 1
            && visitors.visitors[0].state >= 1 && visitors.visitors[0].eventIndex >= 0
            && (visitors.visitors[0].eventIndex < 2 || visitors.visitors[0].state == 2) && visitors.visitors[1].state == -1,
            "the road's visitors come from the server and the first group stands near the player");
        foreach (object w_ in UntilInPlace(() => visitors.spawnedCount > 0, 5f)) yield return w_;
        MissionVisitorFigure seen = visitors.visitors[0].figure as MissionVisitorFigure;
        Check(visitors.spawnedCount == 1 && seen != null && seen.transform.parent == c.visitorsContainer && seen.name == visitors.visitors[0].name
            && visitors.visitors[1].figure == null, "the placed visitor's figure appears on the road under its name, the unplaced one has none");
        BattleQuadModel body = seen == null ? null : seen.GetComponentInChildren<BattleQuadModel>();
        Check(visitors.visitors[0].modelId == "2" && body != null && Math.Abs(body.color.r - 0.25f) < 1e-3f && Math.Abs(body.color.g - 0.6f) < 1e-3f,
            "the visitor's figure is the model of its model id");
        Check(seen != null && seen.nameText != null && seen.nameText.text == visitors.visitors[0].name && seen.nameLabel.activeSelf,
            "the visitor's name shows over its figure (label " + (seen != null && seen.nameLabel != null) + ", text " + (seen == null || seen.nameText == null ? "none" : seen.nameText.text)
            + ", shown " + (seen != null && seen.nameLabel != null && seen.nameLabel.activeSelf) + ", view " + (c.viewRoot != null && c.viewRoot.activeInHierarchy) + ")");

        // One go with the mission window's go button: the reward step, its
        // event request and then its number at the figure; the step done,
        // the road goes on by one point through the server's progress reply
        // (which also names the scene decoration of the next entry).
        // Arriving runs the battle point at once: it costs 2 stamina the
        // player lacks, so the team state is asked and the stamina window
        // shows; the road is switched off.
        Player me = PlayerManager.GetInstance().player;
        me.stamina = 0;
        MissionMainWindow goWindow = windows.FindWindow<MissionMainWindow>();
        Transform go = goWindow == null ? null : goWindow.transform.FindChild("Content/" + MissionMainWindow.GoName);
        ButtonBase goButton = go == null ? null : go.GetComponent<ButtonBase>();
        Check(goButton != null && go.gameObject.activeSelf, "the mission window has its go button");
        if (goButton != null) goButton.OnClick();
        foreach (object w_ in UntilInPlace(() => c.shownNumbers.Count > 0, 10f)) yield return w_;
        Check(c.lastEventKind == 2 && c.shownNumbers.Count == 1 && c.shownNumbers[0] == 30,
            "the reward step runs through the server and shows its number");
        FloatingNumberLabel floating = FindNumber();
        Vector3 start = floating == null ? Vector3.zero : floating.transform.localPosition;
        Check(floating != null && floating.shownText == "30" && floating.transform.parent == c.figureController,
            "the number floats at the figure");
        foreach (object w_ in HoldInPlace(0.5f)) yield return w_;
        Check(floating != null && floating.transform.localPosition.y > start.y && floating.transform.localPosition.y < start.y + 50f,
            "half-way through its second the number has risen part of its 50 units");
        foreach (object w_ in UntilInPlace(() => FindNumber() == null, 3f)) yield return w_;
        Check(FindNumber() == null, "the number removes itself when its float ends");
        foreach (object w_ in UntilInPlace(() => PlayerManager.GetInstance().player.gainTotal > 0, 6f)) yield return w_;
        UITextLabel gain = FindGainLabel();
        Check(gain != null && gain.text == "+30" && PlayerManager.GetInstance().player.gainTotal == 30,
            "then the gain count flies off the counter as \"+30\" and is credited: " + (gain == null ? "no label" : gain.text) + ", "
            + PlayerManager.GetInstance().player.gainTotal);
        foreach (object w_ in UntilInPlace(() => c.gainIconsMade >= 10 && FindGainIcon() == null, 6f)) yield return w_;
        Check(c.gainIconsMade == 10 && FindGainIcon() == null && PlayerManager.GetInstance().player.countGain == 0,
            "the reward of 30 flies ten gain icons, which go as they land (" + c.gainIconsMade + ")");
        foreach (object w_ in UntilInPlace(() => c.figurePoint == 2, 10f)) yield return w_;
        Check(c.figurePoint == 2 && mission.stepIndex == 1 && Near(c.figureController.position, PointAt(c, 2)) && points[0].icon != null
            && !points[0].icon.gameObject.activeSelf && IconOf(points[1]) == 3,
            "the finished event moves the mission on, the figure walks to the next point and the passed point's icon is hidden");
        Check(!mission.finished && MissionSceneController.decorationIndex == 2 && MissionSceneController.finalStretchCount == 0 && Unlocked(),
            "the step reply moves the mission on as not finished, its decoration index and final-stretch count are taken and the screen is unlocked");
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<TiliMessageWindow>() != null, 10f)) yield return w_;
        TiliMessageWindow stamina = windows.FindPopup<TiliMessageWindow>();
        Check(stamina != null && stamina.potionNeed == 2 && GameController.instance != null && !GameController.instance.alternateView && Unlocked(),
            "lacking stamina asks the team state, shows the stamina window and turns the road off ("
            + (stamina == null ? "no window" : "amount " + stamina.potionNeed) + ", controller " + (GameController.instance != null)
            + ", view " + (GameController.instance != null && GameController.instance.alternateView) + ", unlocked " + Unlocked() + ")");
        if (stamina != null) stamina.CloseWindow();
        if (GameController.instance != null) GameController.instance.SetAlternateView(true);
        // The frame after the reward and the walk: the reward's icon gone from
        // the first point, the figure at the battle's.
        c.visitorsContainer.gameObject.SetActive(false);
        // The stamina window's close has ended and it is gone.
        foreach (object w_ in UntilInPlace(() => { TiliMessageWindow w = windows.FindPopup<TiliMessageWindow>(); return w == null || w.isDestroyed; }, 10f)) yield return w_;
        foreach (object w_ in UntilInPlace(KeptFrames.NothingAwaited, 10f)) yield return w_;
        foreach (object w_ in UntilInPlace(() => FigureStill(c), 6f)) yield return w_;
        // Without the walk's footprints, which fall by the walk's clock ticks
        // and so a pixel or two apart from run to run; hidden until the
        // capture, which reads the frame drawn after it is asked for, is taken.
        Transform prints = c.FootprintParent();
        System.Collections.Generic.List<GameObject> hidden = new System.Collections.Generic.List<GameObject>();
        if (prints != null)
            foreach (Transform t in prints)
                if (t.gameObject.activeSelf && t.name.StartsWith("Footprint"))
                {
                    t.gameObject.SetActive(false);
                    hidden.Add(t.gameObject);
                }
        yield return null;
        KeptFrames.Capture("mission-reward.png");
        yield return null;
        yield return null;
        foreach (GameObject print in hidden) print.SetActive(true);
        c.visitorsContainer.gameObject.SetActive(true);
        Check(points[0].icon == null || !points[0].icon.gameObject.activeSelf, "the reward's icon leaves the first point once the step is done");

        // An award step's result: half a second on, the awards the push
        // port delivers for the mission float their step group's amounts
        // above 0 at the figure; other groups show nothing.
        int before = c.shownNumbers.Count;
        c.StartCoroutine(c.ShowEventAwards(new MissionEventSample { number1 = 6, number7 = 1 }));
        foreach (object w_ in HoldInPlace(0.2f)) yield return w_;
        AwardDisplayHelper.GetInstance().Deliver(ProtocolLiterals.MissionAwardSource, new[] {
            new AwardRecord { tag = MissionSceneController.StepAwardTag, moneyGain = 40, expGain = 7, currency2Gain = 0 },
            new AwardRecord { tag = "other", moneyGain = 99 } });
        Check(c.shownNumbers.Count == before, "the award step waits its half second before it takes its awards");
        foreach (object w_ in UntilInPlace(() => c.shownNumbers.Count >= before + 2, 3f)) yield return w_;
        foreach (object w_ in HoldInPlace(0.3f)) yield return w_;
        Check(c.shownNumbers.Count == before + 2 && c.shownNumbers[before] == 40 && c.shownNumbers[before + 1] == 7 && mission.GetChallengeCount(1) == 0,
            "the award step floats its money and experience, nothing for an empty amount or another group, and counts no challenge ("
            + string.Join(",", c.shownNumbers.ConvertAll(n => n.ToString()).ToArray()) + ")");

        // The mission's outcome 2 refuses the step with a message; the
        // road installed its handlers on entry.
        mission.NotifyOutcome(2);
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<MessageWindow>() != null, 5f)) yield return w_;
        MessageWindow refused = windows.FindPopup<MessageWindow>();
        Check(mission.completionCallback != null && mission.infoRefreshCallback != null && refused != null
            && refused.text == "The road cannot go on now." && Unlocked(), "a refused step shows its message, unlocked");
        if (refused != null) refused.CloseWindow();
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<MessageWindow>() == null, 5f)) yield return w_;

        // Outcome 1 while no PvP record offers an opponent: the record is
        // asked of the server and the road waits for it, without stepping on.
        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        pvp.ClearCupInfo();
        mission.NotifyOutcome(1);
        bool waited = pvp.pending;
        foreach (object w_ in UntilInPlace(() => !pvp.pending, 10f)) yield return w_;
        Check(waited && !pvp.pending && mission.stepIndex == 1, "a PvP outcome without an opponent asks for the PvP record and waits for it");

        // The boss view of the mission window: its text names the boss, and
        // it is busy until it goes.
        MissionMainWindow bossWindow = windows.FindWindow<MissionMainWindow>();
        if (bossWindow != null) bossWindow.ShowBossView(7);
        Check(bossWindow != null && bossWindow.bossView.activeSelf && bossWindow.bossLabel.text == "Boss 7 bars the road." && bossWindow.IsBusy(),
            "the mission window's boss view shows the boss it is given");
        if (bossWindow != null) bossWindow.HideBossView();

        // The road's team button shows the mission's team over the road;
        // its leave comes back to the road with the screen free, asking
        // nothing of the server.
        MissionMainWindow teamRoad = windows.FindWindow<MissionMainWindow>();
        foreach (object w_ in UntilInPlace(() => teamRoad != null && teamRoad.IsOpen && teamRoad.controlsEnabled && Unlocked(), 10f)) yield return w_;
        Transform teamEntry = teamRoad == null ? null : teamRoad.transform.FindChild("Content/" + MissionMainWindow.TeamName);
        Check(teamEntry != null, "the road window has its team button");
        if (teamEntry != null) teamEntry.GetComponent<ButtonBase>().OnClick();
        TeamAlternateWindow missionTeam = null;
        foreach (object w_ in UntilInPlace(() => (missionTeam = windows.FindWindow<TeamAlternateWindow>()) != null && missionTeam.IsOpen
            && !missionTeam.IsOpenPending() && Unlocked(), 10f)) yield return w_;
        Army firstTeam = ArmyManager.GetInstance().FirstArmy();
        Check(missionTeam != null && missionTeam.IsOpen && (firstTeam == null ? missionTeam.army == null : missionTeam.army != null && missionTeam.army != firstTeam),
            "the team button opened the mission's team on a copy of the first team: " + (missionTeam == null ? "no window, controls "
            + (teamRoad != null && teamRoad.controlsEnabled) + ", unlocked " + Unlocked() : "team " + (firstTeam != null) + " copy " + (missionTeam.army != null)));
        // A fresh road's team has no card wounded or fallen: both mending
        // buttons are shut, and the window says why.
        Check(missionTeam != null && missionTeam.healButton.disabled && missionTeam.reviveButton.disabled && missionTeam.refusalLabel.gameObject.activeSelf
            && missionTeam.refusalLabel.text == "No card is wounded or fallen: none to heal or revive.",
            "the shut heal and revive say why: " + (missionTeam == null ? "no window" : missionTeam.refusalLabel.text));
        Transform leave = missionTeam == null ? null : missionTeam.transform.FindChild("Content/" + TeamAlternateWindow.LeaveButton);
        if (leave != null) leave.GetComponent<ButtonBase>().OnClick();
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<TeamAlternateWindow>() == null && windows.FindWindow<MissionMainWindow>() == teamRoad
            && teamRoad.IsOpen && Unlocked(), 10f)) yield return w_;
        Check(windows.FindWindow<TeamAlternateWindow>() == null && teamRoad != null && teamRoad.IsOpen && OnRoad() && Unlocked(),
            "its leave came back to the road, the screen free");

        // With stamina: confirmed with the formations, then its event; the
        // cost counts in the mission; the server's report plays in scene 3
        // and comes back to the road.
        me.stamina = 10;
        c.ContinueRoad();
        foreach (object w_ in UntilInPlace(() => Application.loadedLevel == SceneLoader.BattleScene && BattleSceneController.get_Instance() != null && BattleSceneController.get_Instance().started, 30f)) yield return w_;
        BattleSceneController battle = BattleSceneController.get_Instance();
        Check(battle != null && battle.started && (goWindow == null || goWindow.isDestroyed || !goWindow.goControl.activeSelf),
            "the road's battle plays in scene 3, the mission window having made way without its go control");
        Check(mission.staminaSpent == 2 && me.stamina == 8 && c.shownNumbers.Contains(-2), "the battle's cost is spent, counted in the mission and shown");
        Check(BattleSceneController.missionSubEvent != null && BattleSceneController.missionSubEvent.Kind == 3
            && BattleSceneController.missionProgressKey == 1901001L, "the battle carries its sub-event and the mission's progress key");
        GameController game = GameController.instance;
        Action installed = game == null ? null : game.battleReturnHandler;
        Check(installed != null && installed.Method.Name == "ReturnToMainSceneFromBattle",
            "the road's battle installs its way back to the main scene for a road that cannot load");
        if (battle == null) { Finish(); yield break; }
        battle.SkipToEnd();
        foreach (object w_ in UntilInPlace(() => OnRoad() && MissionSceneController.instance != c, 30f)) yield return w_;
        Check(BattleSceneController.lastReturn == BattleSceneController.ReturnBranch.Plain && OnRoad() && MissionSceneController.instance != c
            && windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MainMenuWindow>() == null && LoadingClosed(),
            "the battle comes back by the mission's way to the road with the mission window");
        Check(GameController.instance != null && GameController.instance.battleReturnHandler == null,
            "the battle's way back takes the installed handler and, with the road loaded, leaves it unused");
        c = MissionSceneController.instance;
        Check(c != null && c.figurePoint == 2 && MissionManager.GetInstance().currentMission == mission,
            "the road comes back at the battle's point");
        if (c == null) { Finish(); yield break; }
        { MissionSceneController fought = c; foreach (object w_ in UntilInPlace(() => fought.fightResultsShown > 0, 5f)) yield return w_; }
        Check(c.fightResultsShown == 1 && !MissionSceneController.backFromFight && GameController.instance != null
            && !GameController.instance.IsSceneObjectActive() && Unlocked(),
            "a moment after the battle the road hands the screen back once, the scene object off");
        Check(c.roadView != null && c.roadView.walksFinished == 1 && !c.roadView.walking && c.roadView.figureIndex == 2,
            "handing the screen back after the battle, the road view finishes the figure's walk once, the figure on the fought point ("
            + (c.roadView == null ? "no view" : c.roadView.walksFinished + " finished, index " + c.roadView.figureIndex) + ")");

        // The end: on to the last point, whose step runs on arrival; the
        // road waits, busy, behind the treasure's cut-in and then the step's
        // story talk; the talk's end hands the road back and completes the
        // mission. The mission's counters stand at none of kind 1 and three
        // of kind 2, as the mission window shows them.
        mission.SetValuePair(0, 3);
        MissionMainWindow counters = windows.FindWindow<MissionMainWindow>();
        if (counters != null) counters.OnSecondTick();
        c.ContinueRoad();
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<OpenTreasureWindow>() != null && windows.FindWindow<OpenTreasureWindow>().played.Count > 0, 10f)) yield return w_;
        OpenTreasureWindow treasure = windows.FindWindow<OpenTreasureWindow>();
        float treasureAt = Time.time;
        // With no kind-1 counter the first effect plays alone, at the chest.
        Check(treasure != null && c.busy && !Unlocked() && treasure.played.Count == 1 && treasure.played[0] == "1@main"
            && windows.FindWindow<TalkWindow>() == null,
            "the end step first opens the treasure's cut-in, which plays its effect with the screen locked ("
            + (treasure == null ? "none" : string.Join(",", treasure.played.ToArray())) + ")");
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<TalkWindow>() != null && windows.FindWindow<TalkWindow>().IsOpen
            && windows.FindWindow<OpenTreasureWindow>() == null, 10f)) yield return w_;
        TalkWindow talk = windows.FindWindow<TalkWindow>();
        Check(talk != null && talk.talkId == 9 && c.figurePoint == 3 && c.busy && !c.completed && windows.FindWindow<OpenTreasureWindow>() == null
            && Time.time - treasureAt >= 1.9f && talk.available == mission.IsAvailable(),
            "after its two seconds the cut-in goes and the end step's talk plays while the road waits (treasure "
            + (windows.FindWindow<OpenTreasureWindow>() != null) + " after " + (Time.time - treasureAt) + " s, "
            + (talk == null ? "no talk" : "talk " + talk.talkId) + ", point " + c.figurePoint + ", busy " + c.busy + ")");
        Transform next = talk == null ? null : talk.transform.FindChild("Content/" + TalkWindow.NextName);
        ButtonBase nextButton = next == null ? null : next.GetComponent<ButtonBase>();
        int beginsUnderTalk = counters == null ? 0 : counters.beginsRun;
        // Typed, its page stays until Next is tapped: the road's talk never
        // goes on by itself.
        foreach (object w_ in UntilInPlace(() => talk == null || !talk.Typing, 10f)) yield return w_;
        float typedAt = Time.time;
        foreach (object w_ in UntilInPlace(() => talk == null || talk.isDestroyed || Time.time - typedAt > 4f, 10f)) yield return w_;
        Check(talk != null && !talk.isDestroyed && talk.IsOpen && !c.completed, "the road's talk, typed, stands until Next is tapped");
        if (nextButton != null) nextButton.OnClick();
        foreach (object w_ in UntilInPlace(() => c.completed, 10f)) yield return w_;
        Check(c.completed && windows.FindWindow<TalkWindow>() == null && windows.FindWindow<OpenTreasureWindow>() == null
            && windows.FindWindow<MissionMainWindow>() != null, "the talk's end closes its window and completes the mission");
        // The road's window comes back as the talk goes, under the
        // completion, which keeps the screen until its awards.
        foreach (object w_ in UntilInPlace(() => counters == null || counters.beginsRun > beginsUnderTalk || !c.completing, 5f)) yield return w_;
        Check(counters != null && counters.beginsRun > beginsUnderTalk && c.completing && !Unlocked(),
            "the road's window shown again under the completion leaves the screen held (begun " + (counters != null && counters.beginsRun > beginsUnderTalk)
            + ", completing " + c.completing + ", locked " + !Unlocked() + ")");
        Check(c.figurePoint == 3 && c.completed && c.lastEventKind == 5 && c.completionEffect != null && c.completionEffect.activeSelf,
            "the end step completes the mission and its effect shows at the last point");
        foreach (object w_ in UntilInPlace(() => !c.busy && Unlocked(), 5f)) yield return w_;
        Check(!FuBenManager.GetInstance().IsMissionNotDone(FuBenManager.MainKind, 1901) && Unlocked(),
            "after the effect the mission counts as done in its chapter and the screen is free");
        // The mission's part and the chapter's follow each other in the
        // mission award window; with no map-exit part the road goes on.
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<FubenAwardWindow>() != null && windows.FindPopup<FubenAwardWindow>().IsOpen && windows.FindPopup<FubenAwardWindow>().IsAtRest(), 30f)) yield return w_;
        FubenAwardWindow award = windows.FindPopup<FubenAwardWindow>();
        Check(award != null && award.parts != null && award.parts.Length == 2 && award.gainB == 540 && award.gainA == 0 && award.chain == c.AwardChain(),
            "the mission's award reply from the server shows whole, both its parts, in the mission award window ("
            + (award == null ? "none" : award.gainB + " money") + ")");
        // Money alone: where the icons would stand the window says so.
        Check(award != null && award.noItemLine != null && award.noItemLine.gameObject.activeInHierarchy
            && award.noItemLine.text == "No item was won this time." && !award.awardPanel.activeSelf,
            "an award of money alone says in words that no item was won ("
            + (award == null || award.noItemLine == null ? "no line" : "\"" + award.noItemLine.text + "\" shown " + award.noItemLine.gameObject.activeInHierarchy) + ")");
        if (award != null) TapClose(award.gameObject);
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<FubenAwardWindow>() != null && windows.FindPopup<FubenAwardWindow>() != award && windows.FindPopup<FubenAwardWindow>().IsOpen && windows.FindPopup<FubenAwardWindow>().IsAtRest(), 30f)) yield return w_;
        FubenAwardWindow chapterAward = windows.FindPopup<FubenAwardWindow>();
        Check(chapterAward != null && chapterAward != award && chapterAward.parts.Length == 1 && chapterAward.gainB == 40 && chapterAward.chain == null
            && c.AwardChain().current != null && c.AwardChain().current.tag == AwardPopupChain.ChapterKind,
            "closing it hands over to the road, which shows the chapter's part in a window of its own ("
            + (chapterAward == null ? "none" : chapterAward.gainB + " money") + ")");
        if (chapterAward != null) TapClose(chapterAward.gameObject);
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<FubenAwardWindow>() == null && Unlocked(), 5f)) yield return w_;
        Check(windows.FindPopup<FubenAwardWindow>() == null && windows.FindPopup<ItemGivenWindow>() == null && MissionSceneController.instance == c
            && windows.FindWindow<MissionMainWindow>() != null && Unlocked(),
            "with no map-exit part the road goes on: no popup, the mission window stays and the screen is free");

        // Awards while the mission window shows its boss view: a blank cover
        // opens over it first and the award window follows; the chain's end
        // takes the cover away and the mission window is back.
        MissionMainWindow busyWindow = windows.FindWindow<MissionMainWindow>();
        if (busyWindow != null) busyWindow.ShowBossView(7);
        c.OnAwardsAttached(new[] { new AwardRecord { tag = AwardPopupChain.MissionKind, moneyGain = 5, money = 5 } });
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<FubenAwardWindow>() != null && windows.FindPopup<FubenAwardWindow>().IsOpen && windows.FindPopup<FubenAwardWindow>().IsAtRest(), 30f)) yield return w_;
        FubenAwardWindow overBoss = windows.FindPopup<FubenAwardWindow>();
        Check(overBoss != null && c.awardCover != null && windows.FindWindow<EmptyWindow>() == c.awardCover && overBoss.gainB == 5,
            "awards over the busy boss view open a cover first and then their window");
        if (overBoss != null) TapClose(overBoss.gameObject);
        { Func<bool> w_ = () => windows.FindWindow<EmptyWindow>() == null && windows.FindPopup<FubenAwardWindow>() == null && WindowInPlace()
            && windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MissionMainWindow>().IsOpen; foreach (object step in UntilInPlace(w_, 5f)) yield return step; }
        MissionMainWindow after = windows.FindWindow<MissionMainWindow>();
        Check(windows.FindWindow<EmptyWindow>() == null && c.awardCover == null && after != null && after.IsOpen && WindowInPlace() && Unlocked(),
            "the chain's end takes the cover away and the mission window is back (open " + (after != null && after.IsOpen) + ", in place "
            + WindowInPlace() + ", unlocked " + Unlocked() + ")");
        if (busyWindow != null) busyWindow.HideBossView();

        // Leaving by the mission window's own button: it asks first, and a
        // dismissed box keeps the road with the screen free; confirmed, the
        // army's state is reset, the road too, and the leave window shows
        // on the road's scene; its button lands in the main scene with its
        // menu.
        MissionMainWindow roadWindow = windows.FindWindow<MissionMainWindow>();
        // The plus beside the road's stamina opens the stamina potions over
        // the road; their close leaves the road as it was.
        Transform plus = roadWindow == null ? null : FindDeep(roadWindow.transform, MissionMainWindow.StaminaName);
        if (plus != null && plus.GetComponent<ButtonBase>() != null) plus.GetComponent<ButtonBase>().OnClick();
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<StaminaSupplyWindow>() != null && windows.FindPopup<StaminaSupplyWindow>().IsOpen && Unlocked(), 10f)) yield return w_;
        StaminaSupplyWindow potions = windows.FindPopup<StaminaSupplyWindow>();
        Check(plus != null && potions != null && MissionSceneController.instance == c, "the plus beside the road's stamina opens the stamina potions");
        if (potions != null) potions.CloseWindow();
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<StaminaSupplyWindow>() == null && Unlocked(), 10f)) yield return w_;
        Transform back = roadWindow == null ? null : roadWindow.transform.FindChild("Content/" + MissionMainWindow.LeaveName);
        ButtonBase backButton = back == null ? null : back.GetComponent<ButtonBase>();
        ArmyManager.GetInstance().workingArmy = new Army(1);
        Check(backButton != null, "the mission window has its leave button");
        foreach (string answer in new[] { MessageWindow.DismissName, MessageWindow.ConfirmName })
        {
            if (backButton != null) backButton.OnClick();
            foreach (object w_ in UntilInPlace(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 10f)) yield return w_;
            MessageWindow ask = windows.FindPopup<MessageWindow>();
            Check(ask != null && MissionSceneController.instance == c && ArmyManager.GetInstance().workingArmy != null,
                "the leave button asks before anything is left");
            Transform answerButton = ask == null ? null : FindDeep(ask.transform, answer);
            if (answerButton != null && answerButton.GetComponent<ButtonBase>() != null) answerButton.GetComponent<ButtonBase>().OnClick();
            if (answer != MessageWindow.DismissName) break;
            foreach (object w_ in UntilInPlace(() => windows.FindPopup<MessageWindow>() == null && Unlocked(), 10f)) yield return w_;
            Check(windows.FindPopup<MessageWindow>() == null && MissionSceneController.instance == c && Unlocked() && windows.FindPopup<MissionLeaveWindow>() == null,
                "a dismissed leave box keeps the road with the screen free");
        }
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<MissionLeaveWindow>() != null, 10f)) yield return w_;
        Check(windows.FindPopup<MissionLeaveWindow>() != null && ArmyManager.GetInstance().workingArmy == null && MissionSceneController.instance == null
            && Application.loadedLevel == SceneLoader.MissionScene,
            "the mission window's leave button resets the army's state and shows the leave window");
        Component guideLayer = windows.persistentChildA;
        if (guideLayer != null) guideLayer.gameObject.SetActive(false);
        yield return StartCoroutine(TapLeave());
        foreach (object w_ in UntilInPlace(() => Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<MainMenuWindow>() != null && SceneLoader.Instance.level == -1, 20f)) yield return w_;
        Check(Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<MainMenuWindow>() != null && MissionSceneController.instance == null
            && LoadingClosed(), "leaving the mission lands in scene 1 with the main menu");
        Check(ResourcesManager.get_Instance().missionRoadRecords.Count == 0 && ResourcesManager.get_Instance().GetBundleEntry("Mission/end_flag") == null,
            "leaving the road releases its group's bundles");
        Check(guideLayer != null && guideLayer.gameObject.activeSelf, "the mission's way back to the menu shows the guide's layer again");
        int names = 0;
        Transform ui = windows.windowRoot == null ? null : windows.windowRoot.transform;
        for (int i = 0; ui != null && i < ui.childCount; i++) if (ui.GetChild(i).name.StartsWith("VisitorName")) names++;
        Check(ui != null && names == 0, "no visitor's name stays on the screen once the road is left: " + names);
        foreach (object w_ in UntilInPlace(Unlocked, 3f)) yield return w_;
        Check(MissionManager.GetInstance().currentMission == null && Unlocked(), "the mission's way back leaves the mission, unlocked (mission " + (MissionManager.GetInstance().currentMission != null) + ", unlocked " + Unlocked() + ")");

        // Into the road of a mission whose event list has a hole: the road's
        // batch comes and its window opens, but the road does not build; it
        // is not left half made: it says so over the loading window, and its
        // OK takes the player back to town.
        Mission holed = new Mission(1901, 1);
        holed.events = new MissionEvent[] { null };
        MissionManager.GetInstance().currentMission = holed;
        MainMenuWindow.EnterMissionScene();
        MessageWindow notSet = null;
        foreach (object w_ in UntilInPlace(() => Shown(notSet = windows.FindPopup<MessageWindow>()) && !notSet.IsOpenPending(), 30f)) yield return w_;
        MissionSceneController unset = MissionSceneController.instance;
        string told = notSet == null || notSet.messageLabel == null ? "" : notSet.messageLabel.text;
        Check(told == "The mission's road could not be prepared.\nYou will be taken back to town." && unset != null && unset.loadFailed && !unset.entered
            && Shows(windows.FindWindow<LoadingWindow>()) && SceneLoader.Instance.level == -1 && Unlocked(),
            "a road that does not build is told over the loading window, the road unbuilt and the screen free (" + told + "; road "
            + (unset == null ? "none" : (unset.loadFailed ? "failed" : "not failed") + (unset.entered ? " entered" : "")) + ", loading window "
            + (Shows(windows.FindWindow<LoadingWindow>()) ? "up" : "gone") + ", loader at " + SceneLoader.Instance.level + ", unlocked " + Unlocked() + ")");
        if (notSet != null) notSet.ButtonClicked(MessageWindow.ConfirmName);
        foreach (object w_ in UntilInPlace(() => Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<MainMenuWindow>() != null
            && SceneLoader.Instance.level == -1 && LoadingClosed(), 30f)) yield return w_;
        Check(Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<MainMenuWindow>() != null && windows.FindWindow<MissionMainWindow>() == null
            && LoadingClosed() && ResourcesManager.get_Instance().missionRoadRecords.Count == 0,
            "the message's close takes the road's way back to town: the main menu, the road's window and bundles gone");
        MissionManager.GetInstance().ClearCurrentMission();

        // Back in from the main menu: the server names the mission in
        // progress, and the menu's way into it loads the road.
        bool named = false;
        ports.GetPort<MissionInfoPort>().Access(delegate(bool inProgress) { named = inProgress; });
        foreach (object w_ in UntilInPlace(() => named, 10f)) yield return w_;
        Check(named && MissionManager.GetInstance().currentMission != null && MissionManager.GetInstance().currentMission.sid == 1901,
            "the server names mission 1901 as in progress");
        MainMenuWindow.EnterMissionScene();
        foreach (object w_ in UntilInPlace(OnRoad, 20f)) yield return w_;
        Check(OnRoad() && MissionSceneController.instance != c && windows.FindWindow<MissionMainWindow>() != null && LoadingClosed(),
            "the main menu's way into the mission loads the road again with the mission window");
        MissionSceneController again = MissionSceneController.instance;
        Check(again != null && again.decoration != null && again.decoration.transform.parent == again.transform,
            "the road entered again wears the scene decoration the progress reply named (local resources " + ResourcesManager.get_Instance().useLocalResources + ")");
        // The pop effect, invoked by name on an object at a tenth of its size:
        // after its 0.4 s wait it grows to full size in 0.6 s; the notifying
        // form tells the object at its end.
        GameObject popped = new GameObject("Popped");
        popped.transform.localScale = new Vector3(0.1f, 0.1f, 0.1f);
        ScalePopEffect pop = popped.AddComponent<ScalePopEffect>();
        PopDoneRecorder done = popped.AddComponent<PopDoneRecorder>();
        popped.SendMessage("PopIn");
        float poppedAt = Time.time;
        foreach (object w_ in HoldInPlace(0.3f)) yield return w_;
        // A loaded machine's frame can step past the wait: then only the
        // end is seen.
        float popWait = Time.time - poppedAt;
        Check(pop.shown && (popWait >= 0.4f || Mathf.Abs(popped.transform.localScale.x - 0.1f) < 1e-4f),
            "the pop waits its 0.4 s before it grows (" + popWait + " s, " + popped.transform.localScale.x + ")");
        foreach (object w_ in UntilInPlace(() => Mathf.Abs(popped.transform.localScale.x - 1f) < 1e-3f, 10f)) yield return w_;
        Check(Mathf.Abs(popped.transform.localScale.x - 1f) < 1e-3f && done.count == 0, "the pop ends at full size");
        popped.transform.localScale = new Vector3(0.1f, 0.1f, 0.1f);
        popped.SendMessage("PopInNotify");
        foreach (object w_ in UntilInPlace(() => done.count > 0, 2f)) yield return w_;
        Check(!pop.shown && done.count == 1 && Mathf.Abs(popped.transform.localScale.x - 1f) < 1e-3f, "the notifying pop tells the object at its end");

        // Into the dungeon while a sweep runs: its window shows the sweep's
        // mission and count, and nothing is asked (the server's next frame
        // must be the notice count below).
        MissionManager missions = MissionManager.GetInstance();
        SweepManager sweep = SweepManager.GetInstance();
        sweep.missionSid = 1901;
        sweep.mainTotal = 3;
        sweep.active = true;
        bool dungeonOpened = false;
        missions.OpenDungeon(delegate { dungeonOpened = true; });
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<SweepMainWindow>() != null, 10f)) yield return w_;
        SweepMainWindow sweepWindow = windows.FindWindow<SweepMainWindow>();
        foreach (object w_ in HoldInPlace(0.5f)) yield return w_;
        Check(sweepWindow != null && sweepWindow.valueA == 1901 && sweepWindow.valueB == 3 && !dungeonOpened,
            "a running sweep shows its window with its mission and count and never opens the dungeon");
        if (sweepWindow != null) sweepWindow.CloseWindow();
        sweep.Reset();

        // Without a sweep: the pending notice count, the dungeon state, then
        // chapter kind 501 and only after it 502; the callback waits for 502.
        me.countTotal = 5;
        me.countBase = 3;
        FuBenManager dungeon = FuBenManager.GetInstance();
        missions.OpenDungeon(delegate { dungeonOpened = true; });
        foreach (object w_ in UntilInPlace(() => dungeon.GetActivityCompleted() != null, 10f)) yield return w_;
        Check(dungeon.GetActivityCompleted() != null && !dungeonOpened, "the activity chapters arrive first and the callback still waits");
        foreach (object w_ in UntilInPlace(() => dungeonOpened, 10f)) yield return w_;
        Check(dungeonOpened && dungeon.GetSpecialChapter() != null && me.countTotal == 7 && !me.IsCounterPending(),
            "the special chapters' reply runs the callback, and the pending notice count was asked and taken");

        // The chapter views by kind, on the data now held: the sentinel opens
        // the view of chapter kind 3, kind 502 the team window.
        missions.OpenChapterByKind(MissionManager.AnyChapterKind);
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<ChapterWindow>() != null, 10f)) yield return w_;
        ChapterWindow chapters = windows.FindWindow<ChapterWindow>();
        Check(chapters != null && chapters.chapterKind == 3 && dungeon.entryMode == 1, "the sentinel kind opens the chapter view of kind 3 in entry mode 1");
        missions.OpenChapterByKind(MissionManager.SpecialChapterKind);
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<TeamPrepareWindow>() != null, 10f)) yield return w_;
        TeamPrepareWindow team = windows.FindWindow<TeamPrepareWindow>();
        Check(team != null && team.mode == 1 && dungeon.currentMissionId == dungeon.GetSpecialChapter().stageSid && dungeon.entryMode == 1,
            "kind 502 prepares the team on the special chapter in mode 1, the chapter the dungeon's current one");
        // What it prepares is a mission of that chapter, whatever mission
        // the mission manager last held: the one its fight asks for.
        StageSample specialStage = StageSampleManager.GetInstance().FindSample(dungeon.GetSpecialChapter().stageSid);
        int prepared = team == null ? 0 : team.missionId != 0 ? team.missionId : team.mission != null ? team.mission.sid : 0;
        Check(specialStage != null && Array.IndexOf(specialStage.missionIds, prepared) >= 0,
            "kind 502 prepares a mission of the special chapter (prepared " + prepared + ", the manager's last "
            + (missions.currentMission == null ? 0 : missions.currentMission.sid) + ", chapter "
            + (specialStage == null ? "none" : string.Join(",", Array.ConvertAll(specialStage.missionIds, i => i.ToString()))) + ")");

        // From the main scene through the dungeon into the mission the server
        // names: its details, the chapter's data, the mission list, then the
        // road with the mission window over a hidden background.
        // The road is left this time by its awards' map-exit part.
        yield return StartCoroutine(MapExitAwards());
        yield return StartCoroutine(TapLeave());
        foreach (object w_ in UntilInPlace(() => Application.loadedLevel == SceneLoader.MainScene && SceneLoader.Instance.level == -1 && windows.FindWindow<MainMenuWindow>() != null, 20f)) yield return w_;
        foreach (object w_ in UntilInPlace(Unlocked, 3f)) yield return w_;
        Check(Application.loadedLevel == SceneLoader.MainScene && Unlocked(), "the road is left for the main scene again");
        dungeon.normalCompleted = null;
        BackGroundWindow.HideNow();
        missions.OpenDungeonWithCallback(1);
        // The dungeon's way asks to be called once the road is in; the road
        // takes its call in place of its own going on.
        Action asked = null;
        foreach (object w_ in UntilInPlace(() => (asked = dungeon.roadEnteredCallback) != null || OnRoad(), 30f)) yield return w_;
        foreach (object w_ in UntilInPlace(OnRoad, 30f)) yield return w_;
        foreach (object w_ in UntilInPlace(Unlocked, 5f)) yield return w_;
        // The road window's begin restores its scene a moment after it
        // shows: the screen is handed over once that has run.
        foreach (object w_ in UntilInPlace(() => GameController.instance != null && !GameController.instance.IsSceneObjectActive() && Unlocked(), 5f)) yield return w_;
        Check(asked != null && asked.Method.Name == "OnDungeonRoadEntered" && dungeon.roadEnteredCallback == null && OnRoad()
            && GameController.instance != null && !GameController.instance.IsSceneObjectActive() && Unlocked(),
            "the dungeon's way in asks to be called on the road, which calls it once and hands the screen over ("
            + (asked == null ? "none asked" : asked.Method.Name) + ", left " + (dungeon.roadEnteredCallback != null) + ")");
        Mission roadMission = missions.currentMission;
        // The way in records its blank cover for the mission's way back,
        // which destroys it if it is still there; the loading window opened
        // over it closes it, so on the road it is gone.
        foreach (object w_ in UntilInPlace(() => windows.emptyWindow == null, 5f)) yield return w_;
        Check(!ReferenceEquals(windows.emptyWindow, null) && windows.emptyWindow == null,
            "the way into the road records its cover, which makes way for the loading window");
        Check(OnRoad() && roadMission != null && roadMission.sid == 1901 && roadMission.details != null && roadMission.details.Count == 1
            && dungeon.GetNormalCompleted() != null && BackGroundWindow.hidden && windows.backgroundWindow != null
            && windows.FindWindow<MissionMainWindow>() != null && LoadingClosed(),
            "the dungeon's way into the named mission of its chapter loads the road with its details and the mission window (road "
            + OnRoad() + ", level " + Application.loadedLevel + ", details " + (roadMission == null ? -1 : roadMission.details.Count)
            + ", main data " + (dungeon.GetNormalCompleted() != null) + ", background " + BackGroundWindow.hidden + "/" + (windows.backgroundWindow != null)
            + ", window " + (windows.FindWindow<MissionMainWindow>() != null) + ", loading closed " + LoadingClosed() + ")");

        // Come back to finished, the summit's road opens the summit's entry
        // over itself, and that entry reads as the summit's: its three star
        // slots, none lit yet, and its two prizes (2000 and 500 coins) on
        // the top line, whatever mission the dungeon screens had chosen.
        // The road's window has begun and stands in place first, as it does
        // when a player comes back to the road.
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MissionMainWindow>().IsOpen
            && windows.FindWindow<MissionMainWindow>().beginsRun > 0 && WindowInPlace() && Unlocked(), 10f)) yield return w_;
        int chosenBefore = dungeon.currentMissionId;
        Mission finishedSummit = new Mission(5201, 0);
        finishedSummit.finished = true;
        MissionSceneController entryRoad = MissionSceneController.instance;
        if (entryRoad != null) entryRoad.RunEntryChecks(finishedSummit);
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<MissionJoinWindow>() != null && windows.FindWindow<MissionJoinWindow>().beginsRun > 0 && Unlocked(), 10f)) yield return w_;
        MissionJoinWindow summitEntry = windows.FindWindow<MissionJoinWindow>();
        MissionDetailPanel panel = summitEntry == null ? null : summitEntry.detailPanel;
        string starsRead = panel == null ? "no panel" : string.Join(",", Array.ConvertAll(panel.stars, st => st == null || !st.gameObject.activeSelf ? "-" : st.spriteName));
        string rewardsRead = panel == null ? "" : string.Join("|", Array.ConvertAll(panel.rewardLabels, l => l == null ? "" : l.text));
        Check(summitEntry != null && summitEntry.missionId == 5201 && panel != null
            && Array.FindAll(panel.stars, st => st != null && st.gameObject.activeSelf && st.spriteName == MissionDetailPanel.UnlitStar).Length == 3
            && Array.FindAll(panel.stars, st => st != null && st.gameObject.activeSelf).Length == 3
            && rewardsRead.StartsWith("Coins x2000|Coins x500"),
            "the summit's entry over its road shows the summit's three stars and its prizes (stars " + starsRead + ", rewards " + rewardsRead + ")");
        // Its own close: the tap locks the screen and the road's window,
        // shown again, frees it.
        MissionMainWindow under = windows.FindWindow<MissionMainWindow>();
        int beginsBefore = under == null ? 0 : under.beginsRun;
        if (summitEntry != null) yield return StartCoroutine(TapNamed(summitEntry.transform, MissionJoinWindow.CloseName));
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<MissionJoinWindow>() == null && under != null && under.beginsRun > beginsBefore, 10f)) yield return w_;
        Check(windows.FindWindow<MissionJoinWindow>() == null && under != null && under.beginsRun > beginsBefore && Unlocked(),
            "the summit's entry closed by its own close shows the road again with the screen free (locked " + !Unlocked() + ")");
        dungeon.currentMissionId = chosenBefore;

        // The road window's two further windows. The share, tapped by a
        // finger as the entry goes (a screen still locked would take the
        // tap on its blocker): its default text is handed to the channel's
        // share; emptied to its mark it is refused and the window stays.
        MissionMainWindow further = windows.FindWindow<MissionMainWindow>();
        foreach (object w_ in UntilInPlace(() => further != null && further.IsOpen && WindowInPlace() && Unlocked(), 10f)) yield return w_;
        Transform shareControl = further == null ? null : FindDeep(further.transform, MissionMainWindow.ShareName);
        ButtonBase shareButton = shareControl == null ? null : shareControl.GetComponent<ButtonBase>();
        Check(shareButton != null && FingerTap(shareButton), "the road answers a finger's tap on its share");
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<ShareTextWindow>() != null && windows.FindPopup<ShareTextWindow>().IsOpen && Unlocked(), 10f)) yield return w_;
        ShareTextWindow share = windows.FindPopup<ShareTextWindow>();
        Check(share != null && share.input != null && share.input.value == "Come and play with me! ...", "the share window offers the game's share line (" + (share == null ? "none" : share.input == null ? "no input" : "'" + share.input.value + "'") + ")");
        if (share != null && share.input != null)
        {
            share.input.value = " ...";
            yield return StartCoroutine(TapNamed(share.transform, ShareTextWindow.ConfirmName));
            foreach (object w_ in UntilInPlace(() => windows.FindPopup<MessageWindow>() != null && Unlocked(), 10f)) yield return w_;
            Check(windows.FindPopup<MessageWindow>() != null && windows.FindPopup<ShareTextWindow>() == share && share.shared == null,
                "a share text of nothing but its mark is refused with a message and the window stays");
            if (windows.FindPopup<MessageWindow>() != null) windows.FindPopup<MessageWindow>().CloseWindow();
            share.input.value = "Come and play with me! ...";
            yield return StartCoroutine(TapNamed(share.transform, ShareTextWindow.ConfirmName));
            foreach (object w_ in UntilInPlace(() => windows.FindPopup<ShareTextWindow>() == null && Unlocked(), 10f)) yield return w_;
            Check(share.shared == "Come and play with me! " && windows.FindPopup<ShareTextWindow>() == null && Unlocked(),
                "the share hands the text without its mark to the channel's share and closes (" + share.shared + ")");
        }

        // A special chapter's mission in its final stretch: arriving at a
        // step floats that step's reward from the reward table, without
        // running the step, and leaves the road free. The road stands
        // waiting for the player first, nothing of its window's begin left
        // to run (its scene restored), so no step of its own reads the
        // borrowed mission; the road's mode, which the arrival sets, is put
        // back with it, so its next point waits for the player's go.
        MissionSceneController road = MissionSceneController.instance;
        foreach (object w_ in UntilInPlace(() => !MissionMainWindow.firstOpen && RoadStands(road), 10f)) yield return w_;
        int modeBefore = MissionSceneController.roadMode, roadStep = roadMission.stepIndex;
        Mission summit = new Mission(5201, 0);
        summit.stepIndex = 1;
        bool stretchFlag = MissionSceneController.finalStretch;
        int stretchCount = MissionSceneController.finalStretchCount;
        MissionSceneController.finalStretch = true;
        MissionSceneController.finalStretchCount = 3;
        missions.currentMission = summit;
        int textsBefore = road == null ? 0 : road.shownTexts.Count;
        if (road != null) road.OnArrived(summit, true, false);
        Check(road != null && road.shownTexts.Count == textsBefore + 1 && road.shownTexts[textsBefore] == "+200 gold"
            && MissionSceneController.roadMode == 3 && summit.stepIndex == 1 && Unlocked(),
            "arriving in a special chapter's final stretch floats the step's reward and runs no step");
        MissionSceneController.finalStretch = stretchFlag;
        MissionSceneController.finalStretchCount = stretchCount;
        MissionSceneController.roadMode = modeBefore;
        missions.currentMission = roadMission;
        foreach (object w_ in UntilInPlace(() => further.IsOpen && WindowInPlace() && RoadStands(road), 10f)) yield return w_;
        Check(RoadStands(road) && roadMission.stepIndex == roadStep && MissionSceneController.roadMode == modeBefore,
            "the road still stands at its step, waiting for the player (step " + roadMission.stepIndex + ", mode " + MissionSceneController.roadMode + ")");

        // The level shop: twelve places, those above the player's level
        // locked; its renewal asks first and then renews the shop.
        yield return StartCoroutine(TapNamed(further == null ? null : further.transform, MissionMainWindow.LevelShopName));
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<LevelShopWindow>() != null && windows.FindPopup<LevelShopWindow>().fills == 1 && Unlocked(), 10f)) yield return w_;
        LevelShopWindow shop = windows.FindPopup<LevelShopWindow>();
        Check(shop != null && shop.fills == 1 && shop.items[0] != null && shop.items[0].transform.localPosition == Vector3.zero
            && shop.items[5].transform.localPosition == new Vector3(137, -155, 0) && shop.items[11].transform.localPosition == new Vector3(411, -310, 0)
            && shop.items[0].goods != null && shop.items[0].goods.sid == 3 && !shop.locks[0].activeSelf && shop.locks[11].activeSelf
            && shop.refreshCostLabel.text == "Next renewal: 20 gems"
            && shop.items[0].transform.FindChild("Goods/Currency").GetComponent<UIAtlasSprite>().spriteName == "sym_coin"
            && shop.items[1].gameObject.activeSelf == false && shop.items[11].gameObject.activeSelf,
            "the level shop lays out its twelve places in rows of four, fills the open ones with the served goods priced in money, leaves out the open places past them and locks those above the level");
        // The goods's own picture: the Dawn Blade's icon, not a stand-in.
        foreach (object w_ in UntilInPlace(() => shop == null || shop.items[0].transform.FindChild("Goods/Icon").GetComponent<UITextureImage>().mainTexture != null, 10f)) yield return w_;
        Check(shop != null && shop.items[0].transform.FindChild("Goods/Icon").GetComponent<UITextureImage>().mainTexture != null,
            "the level shop draws its goods by the goods's own icon");
        // The three props the goods are spent on: each its picture and its
        // name before the count held, or "none" when none is held.
        string[] propNames = { "Renewal Token", "Essence Shard", "Radiant Stone" };
        foreach (object w_ in UntilInPlace(() => shop == null || Array.TrueForAll(shop.propIcons, p => p.mainTexture != null), 10f)) yield return w_;
        for (int i = 0; shop != null && i < propNames.Length; i++)
        {
            string text = shop.propLabels[i].text;
            int held = StorageManager.GetInstance().GetPropCount(LevelShopWindow.CountedProps[i]);
            Check(text == propNames[i] + ": " + (held > 0 ? held.ToString() : "none") && shop.propIcons[i].mainTexture != null,
                "the level shop shows " + propNames[i] + " with its picture and the count held (" + text + ")");
        }
        if (shop != null)
        {
            PlayerManager.GetInstance().player.currency2 = 100;
            yield return StartCoroutine(TapNamed(shop.transform, LevelShopWindow.RefreshName));
            foreach (object w_ in UntilInPlace(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 10f)) yield return w_;
            MessageWindow renew = windows.FindPopup<MessageWindow>();
            yield return StartCoroutine(TapNamed(renew == null ? null : renew.transform, MessageWindow.ConfirmName));
            foreach (object w_ in UntilInPlace(() => shop.fills == 2 && Unlocked(), 10f)) yield return w_;
            Check(shop.fills == 2 && shop.refreshCountLabel.text == "Renewals done: 1" && shop.refreshCostLabel.text == "Next renewal: 50 gems" && Unlocked(),
                "a confirmed renewal renews the shop and shows its next price");
            yield return StartCoroutine(TapNamed(shop.transform, LevelShopWindow.CloseName));
            foreach (object w_ in UntilInPlace(() => windows.FindPopup<LevelShopWindow>() == null && Unlocked(), 10f)) yield return w_;
        }

        // The guide's narration: its two lines fade in one after the other,
        // and stand, the hint saying a tap goes on, for their reading time
        // (nine words: the least, three seconds) before it closes by itself,
        // the guide one step on and its opener called back once; a tap on
        // anything but its click area does nothing.
        GuideManager guide = GuideManager.GetInstance();
        int stepBefore = guide.stepIndex;
        int narrated = 0;
        float stoodAt = -1f, goneAt = -1f;
        windows.OpenPopupWithCallback<GuideTextWindow>(delegate(GuideTextWindow w) { w.Show("The road is long.", "Walk it with your team.", delegate { narrated++; goneAt = Time.time; }); });
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<GuideTextWindow>() != null && windows.FindPopup<GuideTextWindow>().IsOpen
            && windows.FindPopup<GuideTextWindow>().firstLabel.alpha > 0f, 10f)) yield return w_;
        GuideTextWindow narration = windows.FindPopup<GuideTextWindow>();
        // While the first line is still fading the second waits (a loaded
        // machine's frame may step past the whole first fade).
        float firstAlpha = narration == null ? 0f : narration.firstLabel.alpha, secondAlpha = narration == null ? 1f : narration.secondLabel.alpha;
        if (narration != null) narration.ButtonClicked(UiNames.CloseChild);
        Check(narration != null && narration.firstLabel.text == "The road is long." && (firstAlpha >= 1f || secondAlpha == 0f) && narration.IsOpen,
            "the narration fades its first line in while the second waits, and a tap leaves it open (" + firstAlpha + ", " + secondAlpha + ")");
        Check(narration != null && narration.hintLabel != null && narration.hintLabel.text == "Tap to go on" && narration.hintLabel.gameObject.activeInHierarchy,
            "the narration says how to go on");
        foreach (object w_ in UntilInPlace(() => narration != null && narration.standing, 10f)) yield return w_;
        stoodAt = Time.time;
        Check(narration != null && narration.firstLabel.alpha == 1f && narration.secondLabel.alpha == 1f && narration.secondLabel.text == "Walk it with your team."
            && narrated == 0 && narration.readingSeconds == 3f,
            "the second line fades in once the first is whole, and both stand three seconds (" + (narration == null ? 0f : narration.readingSeconds) + ")");
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<GuideTextWindow>() == null && narrated > 0, 10f)) yield return w_;
        Check(windows.FindPopup<GuideTextWindow>() == null && narrated == 1 && guide.stepIndex == stepBefore + 1 && goneAt - stoodAt >= 3f - 0.001f,
            "the narration closes by itself after its reading time (" + (goneAt - stoodAt) + " s), the guide one step on ("
            + stepBefore + " to " + guide.stepIndex + ") and its opener called back once");

        // Tapped: the first tap while the lines fade in shows them whole,
        // the second goes on at once.
        stepBefore = guide.stepIndex;
        narrated = 0;
        windows.OpenPopupWithCallback<GuideTextWindow>(delegate(GuideTextWindow w) { w.Show("The road is long.", "Walk it with your team.", delegate { narrated++; }); });
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<GuideTextWindow>() != null && windows.FindPopup<GuideTextWindow>().IsOpen, 10f)) yield return w_;
        narration = windows.FindPopup<GuideTextWindow>();
        yield return StartCoroutine(TapNamed(narration == null ? null : narration.transform, GuideTextWindow.NextName));
        Check(narration != null && narration.standing && narration.secondLabel.alpha == 1f && narration.secondLabel.text == "Walk it with your team." && narrated == 0,
            "a tap while the lines fade in shows them whole and leaves them standing");
        yield return StartCoroutine(TapNamed(narration == null ? null : narration.transform, GuideTextWindow.NextName));
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<GuideTextWindow>() == null && narrated > 0, 10f)) yield return w_;
        Check(narrated == 1 && guide.stepIndex == stepBefore + 1, "a tap on the standing lines goes on, the guide one step on");

        // The guide-over talk: without lines it closes at once and calls
        // back; with lines it shows the first, and its skip ends it, calling
        // back once.
        int talked = 0;
        windows.OpenPopupWithCallback<GuideOverTalkWindw>(delegate(GuideOverTalkWindw w) { w.ShowTalk(new string[0], delegate { talked++; }); });
        foreach (object w_ in UntilInPlace(() => talked > 0 && windows.FindPopup<GuideOverTalkWindw>() == null, 10f)) yield return w_;
        Check(talked == 1 && windows.FindPopup<GuideOverTalkWindw>() == null, "a guide-over talk without lines closes at once and calls back");
        windows.OpenPopupWithCallback<GuideOverTalkWindw>(delegate(GuideOverTalkWindw w) { w.ShowTalk(new[] { "One.", "Two." }, delegate { talked++; }); });
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<GuideOverTalkWindw>() != null && windows.FindPopup<GuideOverTalkWindw>().talkLabel.alpha > 0f, 10f))
            yield return w_;
        GuideOverTalkWindw overTalk = windows.FindPopup<GuideOverTalkWindw>();
        Check(overTalk != null && overTalk.talkLabel.text == "One." && talked == 1, "the guide-over talk fades its first line in");
        if (overTalk != null)
        {
            yield return StartCoroutine(TapNamed(overTalk.transform, GuideOverTalkWindw.SkipName));
            overTalk.ButtonClicked(GuideOverTalkWindw.SkipName);
        }
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<GuideOverTalkWindw>() == null, 10f)) yield return w_;
        Check(talked == 2 && windows.FindPopup<GuideOverTalkWindw>() == null, "its skip ends it and calls back once (" + talked + ")");

        // The stage tip of a change of scene: over the road its kind-1 run
        // shakes, pops its effect in, hides its announcement and frees the
        // screen; its close goes on with the change.
        bool changed = false;
        MissionMainWindow coveredRoad = windows.FindWindow<MissionMainWindow>();
        float roadAlpha = coveredRoad == null || coveredRoad.GetComponent<UIPanel>() == null ? -1f : coveredRoad.GetComponent<UIPanel>().alpha;
        MaskWindow.Lock();
        MissionSceneController.OpenStageTip(delegate { changed = true; });
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<MissionStageTipWindow>() != null
            && windows.FindWindow<MissionStageTipWindow>().steps.Contains("unlock") && Unlocked(), 10f)) yield return w_;
        MissionStageTipWindow tip = windows.FindWindow<MissionStageTipWindow>();
        Check(tip != null && string.Join(",", tip.steps.ToArray()) == "shake,effect1,announcement,unlock" && tip.caption.text == "A new stage lies ahead!"
            && tip.announcement != null && !tip.announcement.activeSelf && tip.effectParent.childCount == 2 && Unlocked() && !changed,
            "the stage tip runs its kind-1 steps in order and frees the screen, the scene change waiting ("
            + (tip == null ? "none" : string.Join(",", tip.steps.ToArray()) + ", " + tip.caption.text) + ")");
        Check(coveredRoad != null && roadAlpha > 0f && coveredRoad.IsCovered && coveredRoad.GetComponent<UIPanel>().alpha == 0f,
            "the road window under the tip is covered: its panel draws nothing");
        // Its words are read whole whatever the moment; only its mark pulses.
        Check(tip != null && tip.caption.alpha == 1f && tip.pulsing != null && tip.pulsing != (UIWidget)tip.caption,
            "the tip's caption stays whole while its mark pulses (caption alpha " + (tip == null ? -1f : tip.caption.alpha) + ")");
        int coveredBegins = coveredRoad == null ? 0 : coveredRoad.beginsRun;
        yield return StartCoroutine(TapNamed(tip == null ? null : tip.transform, MissionStageTipWindow.CloseName));
        foreach (object w_ in UntilInPlace(() => changed && windows.FindWindow<MissionStageTipWindow>() == null && Unlocked(), 10f)) yield return w_;
        Check(changed && windows.FindWindow<MissionStageTipWindow>() == null && windows.FindWindow<MissionMainWindow>() != null && Unlocked(),
            "the tip's close goes on with the scene change and the road window is back, the screen free");
        Check(coveredRoad != null && !coveredRoad.IsCovered && coveredRoad.GetComponent<UIPanel>().alpha == roadAlpha,
            "the road window leaves its cover with its own alpha when the tip closes");

        // The PvP button: the cup's front door on the served state, whose
        // round is over, so its enter stays disabled and the round shown is
        // the cup's first, as the server holds it; its close returns to the
        // road. The road's window shown again has begun first: its begin
        // frees the screen, and a tap before it would lose its lock to it.
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MissionMainWindow>().IsOpen
            && windows.FindWindow<MissionMainWindow>().beginsRun > coveredBegins && Unlocked(), 10f)) yield return w_;
        MissionMainWindow pvpRoad = windows.FindWindow<MissionMainWindow>();
        yield return StartCoroutine(TapNamed(pvpRoad == null ? null : pvpRoad.transform, MissionMainWindow.PvpName));
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<PvpCupEntryWindow>() != null && windows.FindWindow<PvpCupEntryWindow>().IsOpen && Unlocked(), 10f)) yield return w_;
        PvpCupEntryWindow entry = windows.FindWindow<PvpCupEntryWindow>();
        Check(entry != null && entry.countdownLabel.text == "This round is over." && entry.enterButton.disabled && entry.countdownTimer == null
            && entry.roundLabel.text == "1" && PvpInfoManager.GetInstance().entryRoute == 1 && Unlocked(),
            "the road's PvP button opens the cup's front door on the served state: the round is over and the enter disabled ("
            + (entry == null ? "none" : entry.countdownLabel.text + ", round " + entry.roundLabel.text) + ")");
        yield return StartCoroutine(TapNamed(entry == null ? null : entry.transform, UiNames.CloseChild));
        foreach (object w_ in UntilInPlace(() => windows.FindWindow<PvpCupEntryWindow>() == null && Unlocked(), 10f)) yield return w_;
        Check(windows.FindWindow<PvpCupEntryWindow>() == null && windows.FindWindow<MissionMainWindow>() != null && Unlocked(),
            "the front door's close goes back to the road, the screen free (entry " + (windows.FindWindow<PvpCupEntryWindow>() != null)
            + ", road " + (windows.FindWindow<MissionMainWindow>() != null) + ", free " + Unlocked() + ")");

        ports.GetPort<ClientReportPort>().Access();
        Finish();
    }

    // Taps the active button of that name under a window, when there is one.
    private IEnumerator TapNamed(Transform under, string name)
    {
        Transform t = under == null ? null : FindDeep(under, name);
        ButtonBase b = t == null ? null : t.GetComponent<ButtonBase>();
        Check(b != null, "there is a " + name + " button");
        if (b != null) b.OnClick();
        yield return null;
    }

    // Taps the leave window's button, once it is open.
    // Awards of a mission part and a map-exit part given to the road: the
    // mission's shows whole; with no chapter part the map exit follows,
    // one popup a piece in the chain's order (its first amount, its third,
    // each prop, the card; its second amount of 0 is passed), each coming
    // once the last is closed; the last one's close leaves the map.
    private IEnumerator MapExitAwards()
    {
        WindowManager windows = WindowManager.get_Instance();
        MissionSceneController road = MissionSceneController.instance;
        Check(road != null, "the road is there for its map-exit awards");
        if (road == null) yield break;
        AwardRecord mission = new AwardRecord { tag = AwardPopupChain.MissionKind, moneyGain = 5, money = 5 };
        AwardRecord exit = new AwardRecord { tag = AwardPopupChain.MapExitKind, moneyGain = 100, expGain = 50, money = 100 };
        exit.props.Add(new PropAward(71001, 2));
        exit.props.Add(new PropAward(71200, 1));
        exit.cards.Add(new CardAward("", 101));
        road.OnAwardsAttached(new[] { mission, exit });
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<FubenAwardWindow>() != null && windows.FindPopup<FubenAwardWindow>().IsOpen
                                                 && windows.FindPopup<FubenAwardWindow>().IsAtRest(), 30f)) yield return w_;
        FubenAwardWindow whole = windows.FindPopup<FubenAwardWindow>();
        Check(whole != null && whole.parts != null && whole.parts.Length == 2 && windows.FindPopup<ItemGivenWindow>() == null,
            "the mission's part shows whole in the mission award window, no popup yet");
        Check(whole != null && whole.noItemLine != null && !whole.noItemLine.gameObject.activeSelf && whole.awardPanel.activeSelf,
            "with items won the icons stand in their row and no line says otherwise");
        if (whole != null) TapClose(whole.gameObject);
        List<string> shown = new List<string>();
        ItemGivenWindow last = null;
        for (int i = 0; i < 6; i++)
        {
            ItemGivenWindow popup = null;
            foreach (object w_ in UntilInPlace(() => (popup = windows.FindPopup<ItemGivenWindow>()) != null && popup != last && popup.IsOpen && popup.shown != null
                                                     || MissionSceneController.instance != road, 10f)) yield return w_;
            if (popup == null || popup == last || MissionSceneController.instance != road) break;
            shown.Add(popup.shown.type + "/" + popup.shown.sid + " " + popup.amountLabel.text.Trim());
            last = popup;
            Check(windows.FindPopup<FubenAwardWindow>() == null && Unlocked(), "popup " + shown.Count + " is up alone with the screen free");
            Transform close = popup.transform.FindChild("Content/" + ItemGivenWindow.CloseName);
            if (close != null) Tap(close.gameObject); else popup.Close();
        }
        Check(string.Join(", ", shown.ToArray()) == AwardPopupChain.TypeMoney + "/0 +100, " + AwardPopupChain.TypeExp + "/0 +50, "
              + PrizeSample.TypeItem + "/71001 x2, " + PrizeSample.TypeItem + "/71200 x1, " + PrizeSample.TypeCard + "/101 x1",
            "the map-exit part pops up its money, its experience, each prop and the card, one at a time (" + string.Join(", ", shown.ToArray()) + ")");
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<MissionLeaveWindow>() != null, 10f)) yield return w_;
        AwardPopupChain chain = road == null ? null : road.GetComponent<AwardPopupChain>();
        Check(windows.FindPopup<ItemGivenWindow>() == null && windows.FindPopup<MissionLeaveWindow>() != null && MissionSceneController.instance == null
              && (chain == null || chain.gone), "the last popup's close leaves the map");
    }

    private IEnumerator TapLeave()
    {
        WindowManager windows = WindowManager.get_Instance();
        foreach (object w_ in UntilInPlace(() => windows.FindPopup<MissionLeaveWindow>() != null && windows.FindPopup<MissionLeaveWindow>().IsOpen, 10f)) yield return w_;
        MissionLeaveWindow leave = windows.FindPopup<MissionLeaveWindow>();
        Transform button = leave == null ? null : leave.transform.FindChild("Content/" + MissionLeaveWindow.LeaveName);
        ButtonBase b = button == null ? null : button.GetComponent<ButtonBase>();
        Check(b != null, "the leave window has its button");
        if (b != null) b.OnClick();
    }

    private static Transform FindDeep(Transform t, string name)
    {
        for (int i = 0; i < t.childCount; i++)
        {
            Transform child = t.GetChild(i);
            if (child.name == name && child.gameObject.activeInHierarchy) return child;
            Transform below = FindDeep(child, name);
            if (below != null) return below;
        }
        return null;
    }

    // The mission window has slid in to its place.
    private static bool WindowInPlace()
    {
        MissionMainWindow w = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        // In place, and its head-up values filled once the mission is known.
        Mission m = MissionManager.GetInstance().currentMission;
        return w != null && w.contentObject != null && Vector3.Distance(w.contentObject.transform.localPosition, Vector3.zero) < 1e-3f
            && w.ticks > 0 && m != null && (w.counterView == null || w.counterView.activeSelf == (m.GetChapterKind() == FuBenManager.MainKind));
    }

    // The road stands waiting for the player: no step of it under way, its
    // figure still and no reply of it awaited.
    private static bool RoadStands(MissionSceneController road)
    {
        return road != null && road.entered && !road.busy && !road.completing && (road.roadView == null || !road.roadView.walking)
            && KeptFrames.NothingAwaited();
    }

    // The loading window has finished closing and draws no more.
    private static bool LoadingGone()
    {
        LoadingWindow w = WindowManager.get_Instance().FindWindow<LoadingWindow>();
        return w == null || !w.HasObject || !w.gameObject.activeInHierarchy;
    }

    private static bool Near(Vector3 a, Vector3 b) { return Vector3.Distance(a, b) < 1e-4f; }

    private static Vector3 PointAt(MissionSceneController c, int index)
    {
        GameObject o = c.roadView == null ? null : c.roadView.GetPointObject(index);
        return o == null ? new Vector3(-99, -99, -99) : o.transform.position;
    }

    private static int IconOf(MissionRoadPoint p)
    {
        return p == null || p.icon == null ? 0 : p.iconKind;
    }

    private static FloatingNumberLabel FindNumber()
    {
        foreach (Component e in EffectManager.GetInstance().effects) if (e is FloatingNumberLabel && e != null) return (FloatingNumberLabel)e;
        return null;
    }

    // The gain popup's label while its effect lasts.
    private static UITextLabel FindGainLabel()
    {
        foreach (EffectCtrl e in (EffectCtrl[])NuvraEngine.Object.FindObjectsOfType(typeof(EffectCtrl)))
        {
            Transform label = e.name.StartsWith("GainPopup") ? e.transform.Find(GainPopup.LabelChild) : null;
            if (label != null) return label.GetComponent<UITextLabel>();
        }
        return null;
    }

    private static MissionGainIcon FindGainIcon()
    {
        return NuvraEngine.Object.FindObjectOfType(typeof(MissionGainIcon)) as MissionGainIcon;
    }

    private static bool Unlocked() { return MaskWindow.instance == null || !MaskWindow.instance.IsLocked; }

}

// Counts the pop effect's end message on its object.
public class PopDoneRecorder : MonoBehaviour
{
    public int count;

    void OnScalePopDone() { count++; }
}
