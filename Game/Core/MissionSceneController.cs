// The mission road scene (level 4): the player's figure walks the current
// mission's road point by point, each point's step asked of the server, and
// the scene is left for the main scene when the mission ends. The static
// values are also what the mission ports leave for the scene to read: the
// drawn event value, the pending flag and the progress mark.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class MissionSceneController : BehaviourBase, IScenePreparation
{
    // The scene objects the controller finds at start, by name.
    public const string FigureObjectName = "MissionFigure";
    public const string RoadParentName = "MissionRoadParent";
    public const string RoadRootName = "MissionRoadRoot";
    public const string MarkerName = "MissionMarker";
    public const string VisitorsName = "MissionVisitors";

    // The road prefabs by the type of the mission's first event: 3, 4, 6 and
    // every other type.
    public const string RoadPrefabType3 = "Mission/road_plain";
    public const string RoadPrefabType4 = "Mission/road_forest";
    public const string RoadPrefabType6 = "Mission/road_fort";
    public const string RoadPrefabOther = "Mission/road_town";
    public const string RoadResourceGroup = ResourcesManager.MissionRoadCategory;
    // The road's fixed resources, loaded with its prefab into the road's
    // group: its point icons, decorations, end flag, completion effect, the
    // player's and the visitors' figures and the scenery of the roads.
    public static readonly string[] RoadBundles = {
        "Mission/completion", "Mission/end_flag", "Mission/figure", "Mission/point_decor_1", "Mission/point_decor_2",
        "Mission/point_decor_3", "Mission/point_decor_4", "Mission/point_decor_5", "Mission/point_decor_6",
        "Mission/point_decor_7", "Mission/point_decor_8", "Mission/point_icon_2", "Mission/point_icon_3",
        "Mission/point_icon_4", "Mission/point_icon_6", "Mission/point_icon_7", "Mission/point_icon_8",
        "Mission/point_icon_9", "Mission/point_mark", "Mission/prop_banner", "Mission/prop_bush", "Mission/prop_cart",
        "Mission/prop_cloud", "Mission/prop_crate", "Mission/prop_fence", "Mission/prop_field", "Mission/prop_gate",
        "Mission/prop_hill", "Mission/prop_house", "Mission/prop_pebbles", "Mission/prop_pine", "Mission/prop_pond",
        "Mission/prop_rock", "Mission/prop_tent", "Mission/prop_tower", "Mission/prop_tree", "Mission/prop_wall",
        "Mission/scene_decor_1", "Mission/scene_decor_2", "Mission/scene_decor_3", "Mission/scene_decor_4",
        "Mission/visitor", "Mission/visitor_1", "Mission/visitor_2", "Mission/visitor_3", "Mission/visitor_4" };
    public const string ViewRootName = "MissionCamera";

    // What the road shows besides its prefab: the end flag and the
    // completion effect at its last point, the icons of its points (by
    // sub-event kind; 2 in the final stretch), the decorations of its
    // points (by decoration id), the scene's decoration (by the progress
    // reply's index, 0 none) and the player's figure.
    public const string EndFlagPrefab = "Mission/end_flag";
    public const string CompletionPrefab = "Mission/completion";
    public const string PointIconPrefix = "Mission/point_icon_";
    public const string PointDecorPrefix = "Mission/point_decor_";
    public const string FigurePrefab = "Mission/figure";
    public const string FigureModelName = "Role";
    public static readonly string[] SceneDecorations = { "", "Mission/scene_decor_1", "Mission/scene_decor_2", "Mission/scene_decor_3", "Mission/scene_decor_4" };
    public const string RoadRecordText = "road";
    public const string NoFigureLine = "mission road: the figure's model did not load: ";
    public const int FinalStretchSample = 40000;
    public const float BattleIconRise = 0.3f;

    public const string NoRoadPrefabLine = "mission road: the road prefab did not load: ";
    public const string NoMissionLine = "mission road: no current mission";
    public const string NotSetLine = "mission road: the road could not be prepared, ";
    public const string NotSetTextKey = "mission_road_not_set";
    public const string StepLine = "mission road: step ";
    public const string ExitLine = "mission road: exit";

    public const int UiClearDepthOnly = 3;
    public const int UiClearSolid = 2;

    public static MissionSceneController instance;
    public static int drawnValue;
    public static bool pendingFlag;
    public static int progressMark;

    // 1 on first entry into a road, 0 once the player goes on, 2 after a
    // battle confirmation or a boss or reward step, 3 after a reward.
    public static int roadMode;
    public static int decorationIndex;
    public static bool finalStretch = true;
    public static int finalStretchCount;

    // Found or made at run time, never stored with the scene.
    [NonSerialized] public GameObject completionEffect;
    [NonSerialized] public Transform roadRoot;
    [NonSerialized] public Transform visitorsContainer;
    [NonSerialized] public Transform figureController;
    [NonSerialized] public Transform roadParent;
    [NonSerialized] public Transform markerTransform;
    [NonSerialized] public GameObject roadInstance;
    [NonSerialized] public MissionRoadPath roadPath;
    [NonSerialized] public MissionRoadView roadView;
    [NonSerialized] public GameObject viewRoot;
    [NonSerialized] public GameObject figureModel;
    [NonSerialized] public GameObject decoration;
    public List<string> loadedBundles = new List<string>();
    // Set while the end step's windows and talk play.
    public bool busy;
    // Set from the completion's effect until its awards are asked.
    [NonSerialized] public bool completing;

    // A step of the road under way holds the screen until it is done, and
    // frees it itself then.
    public static bool StepHoldsScreen() { return instance != null && (instance.busy || instance.completing); }
    // The road was built for the current mission; the figure stands at its
    // step's point.
    public bool entered;
    public int figurePoint;

    // The road window of the mission before a fight stays in the stack,
    // closed, while the scene loads again: the road is entered in the new
    // one the way back opens, not in that one, whose loading window would
    // then close over an empty stack.
    [NonSerialized] public WindowBase roadWindowBefore;

    public void Awake()
    {
        WindowManager windows = WindowManager.get_Instance();
        roadWindowBefore = windows == null ? null : windows.FindWindow<MissionMainWindow>();
    }

    public void Start() { OnSceneStart(); }

    // The live controller, or the one of the road scene just loaded whose
    // start has not come yet.
    public static MissionSceneController OfLoadedScene()
    {
        if (instance != null) return instance;
        return FindObjectOfType<MissionSceneController>();
    }

    public void OnDestroy()
    {
        if (instance == this) instance = null;
    }

    public void OnSceneStart()
    {
        instance = this;
        figureController = Find(FigureObjectName);
        roadParent = Find(RoadParentName);
        roadRoot = Find(RoadRootName);
        markerTransform = Find(MarkerName);
        visitorsContainer = Find(VisitorsName);
        Transform view = Find(ViewRootName);
        viewRoot = view == null ? null : view.gameObject;
        if (roadMode == 0) roadMode = 1;
        StartCoroutine(DefaultRoutine());
    }

    private static Transform Find(string name)
    {
        GameObject o = GameObject.Find(name);
        return o == null ? null : o.transform;
    }

    // The road's prefab by the first event's type.
    public static string GetRoadPrefabName(int firstEventType)
    {
        switch (firstEventType)
        {
            case 3: return RoadPrefabType3;
            case 4: return RoadPrefabType4;
            case 6: return RoadPrefabType6;
            default: return RoadPrefabOther;
        }
    }

    private static int FirstEventType()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        MissionEvent first = mission == null ? null : mission.GetEventAt(0);
        return first == null ? 0 : first.GetEventType();
    }

    // This road's own batch: the scene loader keeps the loading window up,
    // its bar following this batch, until it has come (PreparationReady) or
    // the road cannot be prepared (loadFailed), whatever other loads (a
    // window's picture, a sound) end meanwhile.
    [NonSerialized] public ResourceBatch roadLoad;
    [NonSerialized] public bool loadFailed;

    public bool PreparationReady { get { return roadLoad != null && roadLoad.done; } }
    public bool PreparationFailed { get { return loadFailed; } }
    public float PreparationProgress { get { return loadFailed ? 1f : roadLoad == null ? 0f : roadLoad.progress; } }

    // In local mode the road's resources are in, and the road goes on with
    // none loaded.
    public IEnumerator DefaultRoutine()
    {
        BeginRoadLoad();
        yield break;
    }

    private void BeginRoadLoad()
    {
        List<string> names;
        try
        {
            names = new List<string> { GetRoadPrefabName(FirstEventType()) };
            names.AddRange(RoadBundles);
        }
        catch (Exception e)
        {
            FailLoad("its resource list does not read", e);
            return;
        }
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)UiClearDepthOnly;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null || resources.useLocalResources)
        {
            if (resources != null) resources.progress = 1f;
            roadLoad = new ResourceBatch();
            roadLoad.Finish();
            OnResourcesLoaded(new List<string>());
            return;
        }
        roadLoad = resources.LoadResources(names, delegate(List<ResourcesData> records)
        {
            List<string> loaded = new List<string>();
            if (records != null) foreach (ResourcesData r in records) if (r != null) loaded.Add(r.name);
            OnResourcesLoaded(loaded);
        }, RoadResourceGroup);
    }

    // A road that cannot be prepared would leave the player behind the
    // loading window, or on a road with nothing on it: the player is told,
    // and the message's close takes the road's way back to town.
    public void FailLoad(string why, Exception e)
    {
        if (loadFailed) return;
        loadFailed = true;
        TellNotSet(why, e);
    }

    public static void TellNotSet(string why, Exception e)
    {
        UnpreparedScene.Report(NotSetLine, why, e);
        MaskWindow.Unlock();
        WindowManager windows = WindowManager.get_Instance();
        MissionMainWindow road = windows.FindWindow<MissionMainWindow>();
        if (road == null || road.isDestroyed)
        {
            ShowNotSet();
            return;
        }
        // The road's window, opened as the batch came in, took the loading
        // window's place over a road that is not there: the loading window
        // comes back under the message, as it stood before.
        road.DestroyWindow();
        windows.OpenWindowWithCallback<LoadingWindow>(delegate { ShowNotSet(); });
    }

    private static void ShowNotSet()
    {
        MessageWindow.ShowWithCallback(WindowManager.Text(NotSetTextKey), delegate { LeaveUnsetRoad(); });
    }

    // The main scene behind the loading window, the road's bundles let go;
    // the mission's own way back once it is in, or the main menu when there
    // is no mission to go back by.
    private static void LeaveUnsetRoad()
    {
        if (instance != null) instance.ResetScene();
        WindowManager windows = WindowManager.get_Instance();
        MissionMainWindow road = windows.FindWindow<MissionMainWindow>();
        if (road != null && !road.isDestroyed) road.DestroyWindow();
        Camera ui = windows.uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)UiClearSolid;
        SceneLoader.Instance.LoadScene(SceneLoader.MainScene, ReleaseRoadGroup, delegate
        {
            if (MissionManager.GetInstance().currentMission == null) WindowManager.get_Instance().OpenMainWindow();
            else OnMainSceneAfterMission();
        });
    }

    private static void ReleaseRoadGroup()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.UnloadCategory(RoadResourceGroup, false);
    }

    // The scene may have been left (a battle begun) while its resources
    // came in: a controller destroyed with it enters nothing.
    public void OnResourcesLoaded(List<string> names)
    {
        if (this == null) return;
        loadedBundles = names ?? new List<string>();
        StartCoroutine(EnterWhenWindowIsOpen());
    }

    private IEnumerator EnterWhenWindowIsOpen()
    {
        for (;;)
        {
            MissionMainWindow window = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
            if (window != null && window != roadWindowBefore) break;
            yield return null;
        }
        EnterRoad();
    }

    // The road of the current mission: its prefab under the road parent (a
    // prefab that does not load is logged and the road goes on without it),
    // its record, the figure at the point of the mission's step, and the
    // loading window that the scene loader kept over this scene closed. A
    // road that does not build is not left half made: the player is told
    // and taken back.
    public const string NotBuiltReason = "its road does not build";

    public void EnterRoad()
    {
        WindowManager.get_Instance().CloseLoadingWindow();
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null)
        {
            Log.Error(NoMissionLine, null);
            MaskWindow.Unlock();
            return;
        }
        try { EnterRoadOf(mission); }
        catch (Exception e) { FailLoad(NotBuiltReason, e); }
    }

    private void EnterRoadOf(Mission mission)
    {
        HideView();
        string prefabName = GetRoadPrefabName(FirstEventType());
        passObj loaded = LoadPrefab(prefabName);
        GameObject prefab = loaded.prefab;
        if (prefab == null) Log.Error(NoRoadPrefabLine + prefabName, null);
        else
        {
            roadInstance = (GameObject)Instantiate(prefab);
            roadView = roadInstance.GetComponent<MissionRoadView>();
            if (roadParent != null) roadInstance.transform.parent = roadParent;
        }
        MapPath path = roadView == null ? null : roadView.path;
        if (path == null)
        {
            EnterRoadPoints(mission, prefabName, loaded);
            return;
        }
        // The road's map is placed a segment at a time; the road goes on
        // once its nodes are there.
        path.SetConfig(MapConfig.Parse(roadView.mapNodes, roadView.mapKinds));
        if (path.segmentParent != null) path.nextPosition = path.segmentParent.position;
        path.Rebuild(mission.stepIndex + 1, delegate
        {
            if (this == null || instance != this || MissionManager.GetInstance().currentMission != mission) return;
            try { EnterRoadPoints(mission, prefabName, loaded); }
            catch (Exception e) { FailLoad(NotBuiltReason, e); }
        });
    }

    private void EnterRoadPoints(Mission mission, string prefabName, passObj loaded)
    {
        roadPath = new MissionRoadPath(prefabName);
        roadPath.SetLoadHandle(loaded);
        roadPath.roadRoot = roadRoot;
        roadPath.spare = roadRoot;
        roadPath.BuildPoints();
        MissionRoadSample record = RoadRecordOf(mission, prefabName);
        mission.completionCallback = PlayCompletion;
        mission.infoRefreshCallback = OnInfoRequested;
        mission.outcomeCallback = OnProgressOutcome;
        if (roadView != null)
        {
            roadView.SetRecord(record);
            roadView.MoveTo(mission.stepIndex + 1, figureController, OnFirstPointReached);
        }
        else OnFirstPointReached();
    }

    // The mission's road record: the table's, else one made once for the
    // mission and kept under its id; a random road takes its steps from the
    // road view's points.
    public MissionRoadSample RoadRecordOf(Mission mission, string prefabName)
    {
        MissionRoadSampleManager table = MissionRoadSampleManager.GetInstance();
        MissionRoadSample record;
        if (!table.roads.TryGetValue(mission.sid, out record) || record == null)
        {
            int count = mission.events == null ? 0 : mission.events.Length;
            record = new MissionRoadSample(mission.sid, prefabName, RoadRecordText, count, MissionRoadSample.RandomMarker);
            table.roads[mission.sid] = record;
        }
        if (record.isRandom && record.steps == null && roadView != null)
        {
            int n = roadView.PointCount();
            record.steps = new string[n];
            for (int i = 0; i < n; i++) record.steps[i] = (i + 1).ToString();
        }
        return record;
    }

    public void OnFirstPointReached()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) return;
        ShowView();
        BuildRoadDecor();
        CreatePlayerFigure();
        LoadDecoration();
        PlaceFigure(mission);
        entered = true;
        MaskWindow.Unlock();
        RunEntryChecks(mission);
        RequestVisitors();
        bool fromFight = backFromFight;
        StartFightResultIfBack();
        // A way in that asked to be called once the road is in takes over
        // from the road's own going on; a road entered afresh (not back from
        // its battle) is announced by its window's stage banner, whose end
        // goes on.
        Action called = FuBenManager.GetInstance().TakeRoadEnteredCallback();
        MissionMainWindow main = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        if (called != null) called();
        else if (!fromFight && main != null && !main.isDestroyed) main.ShowStageBanner();
        else StartCoroutine(ContinueAfter(0));
    }

    // The road goes on from where it stands.
    public void Continue()
    {
        if (instance == this) StartCoroutine(ContinueAfter(0));
        else MaskWindow.Unlock();
    }

    // What the chapter asks on entering its road: a main-story road counts
    // the player's pending notices and then flies the pending gains; a hero
    // road's mission makes its hero road current when none is; a fresh
    // special-chapter mission opens its stage's window over the road, made
    // the dungeon's current mission first as every other way into that
    // window does (its panel reads its stars and rewards from there).
    public void RunEntryChecks(Mission mission)
    {
        if (mission.chapterKind == FuBenManager.MainKind)
        {
            Player me = PlayerManager.GetInstance().player;
            PortRegistry.get_Instance().GetPort<SimpleNoticePort>().Access(me == null ? (Action<int>)null : me.ResetCounter, StartGainEffect);
        }
        else if (mission.chapterKind == HeroRoadChapterKind)
        {
            HeroRoadManager heroes = HeroRoadManager.GetInstance();
            if (heroes.currentRoad == null)
                foreach (HeroRoad road in heroes.roads.Values)
                    if (road != null && road.sample != null && road.sample.stageSid == mission.GetStageId()) { heroes.currentRoad = road; break; }
        }
        if (mission.finished && mission.chapterKind == MissionManager.SpecialChapterKind)
        {
            FuBenManager.GetInstance().currentMissionId = mission.sid;
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MissionJoinWindow>(delegate(MissionJoinWindow w) { w.ShowMission(mission, MissionManager.SpecialChapterKind); });
        }
    }

    public const int GainGuideStep = 50001000;

    // The gains the player has not seen yet fly to the gain counter once the
    // tutorial is past its gain step.
    public void StartGainEffect()
    {
        Player me = PlayerManager.GetInstance().player;
        if (me == null || me.countGain <= 0 || !GuideManager.GetInstance().IsStepPassed(GainGuideStep)) return;
        if (WindowManager.get_Instance().FindWindow<MissionMainWindow>() == null || instance != this) return;
        StartCoroutine(PlayRewardAnimation(me.countGain));
    }

    // The end flag and the completion effect at the last point the road
    // shows, each point's decoration, and the icons of the current and the
    // next point.
    public void BuildRoadDecor()
    {
        if (roadPath == null || roadPath.points == null) return;
        MissionRoadPoint last = null;
        foreach (MissionRoadPoint p in roadPath.points) if (p.IsInRange()) last = p;
        if (last != null && last.GetPointObject() != null)
        {
            GameObject flag = PlaceAt(EndFlagPrefab, last);
            if (flag != null) last.endFlag = flag.GetComponent<MissionPointIcon>();
            completionEffect = PlaceAt(CompletionPrefab, last);
            if (completionEffect != null) completionEffect.SetActive(false);
        }
        MissionEvent[] events = roadPath.GetEvents();
        if (events != null)
            foreach (MissionEvent e in events)
            {
                if (e == null || e.roadPoint == null || e.roadPoint.decoration != null || e.GetDecorationId() == 0) continue;
                GameObject d = PlaceAt(PointDecorPrefix + e.GetDecorationId(), e.roadPoint);
                if (d != null) e.roadPoint.decoration = d.transform;
            }
        RefreshCurrentPointIcon();
        RefreshNextPointIcon();
    }

    // A prefab under the road root at a point's place, or null when either
    // is missing.
    private GameObject PlaceAt(string prefabName, MissionRoadPoint point)
    {
        GameObject at = point == null ? null : point.GetPointObject();
        GameObject prefab = LoadPrefab(prefabName).prefab;
        if (prefab == null || at == null) return null;
        GameObject o = (GameObject)Instantiate(prefab);
        if (roadRoot != null) o.transform.parent = roadRoot;
        o.transform.position = at.transform.position;
        o.transform.rotation = at.transform.rotation;
        o.transform.localScale = Vector3.one;
        return o;
    }

    // The player's figure under the figure holder.
    public void CreatePlayerFigure()
    {
        if (figureController == null || figureModel != null) return;
        GameObject prefab = LoadPrefab(FigurePrefab).prefab;
        if (prefab == null)
        {
            Log.Error(NoFigureLine + FigurePrefab, null);
            return;
        }
        figureModel = (GameObject)Instantiate(prefab);
        Vector3 own = figureModel.transform.localPosition;
        figureModel.transform.parent = figureController;
        figureModel.transform.localPosition = new Vector3(own.x, 0.03f, own.z);
        figureModel.transform.localScale = Vector3.one;
        figureModel.name = FigureModelName;
        RoleModel role = figureModel.GetComponentInChildren<RoleModel>();
        if (role == null) return;
        role.Equip(FigureEquipKind, FigureEquipGrade);
        walker = figureController.GetComponent<MapWalker>();
        if (walker == null) walker = figureController.gameObject.AddComponent<MapWalker>();
        walker.Init(role);
    }

    // The set the figure wears on the map.
    public const int FigureEquipKind = 1;
    public const int FigureEquipGrade = 1;
    [NonSerialized] public MapWalker walker;

    // The scene's decoration chosen by the progress reply.
    // In local mode it is placed at once; otherwise the resource manager
    // brings its bundle first (at once when the road's group holds it) and
    // it is placed when the bundle is there, unless the road has gone.
    public void LoadDecoration()
    {
        if (decorationIndex <= 0 || decorationIndex >= SceneDecorations.Length || decoration != null) return;
        string name = SceneDecorations[decorationIndex];
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null || resources.useLocalResources)
        {
            PlaceDecoration(name);
            return;
        }
        resources.LoadResource(name, delegate { if (this != null && instance == this) PlaceDecoration(name); },
            ResourcesManager.MissionRoadCategory);
    }

    private void PlaceDecoration(string name)
    {
        if (decoration != null) return;
        GameObject prefab = LoadPrefab(name).prefab;
        if (prefab == null) return;
        decoration = (GameObject)Instantiate(prefab);
        decoration.transform.parent = transform;
        decoration.transform.localScale = Vector3.one;
        decoration.transform.localPosition = Vector3.zero;
    }

    // The current point's icon follows its sub-event's kind: none for kind
    // 0, a new one when the kind changed, the same one otherwise.
    public void RefreshCurrentPointIcon()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        MissionRoadPoint point = roadPath == null ? null : roadPath.GetCurrentPoint();
        if (mission == null || point == null) return;
        MissionEventSample sub = mission.GetCurrentSubEvent();
        int kind = sub == null ? 0 : sub.Kind;
        if (kind == 0)
        {
            HidePointIcon(point);
            return;
        }
        if (point.icon != null && point.iconKind == kind) return;
        RemovePointIcon(point);
        CreatePointIcon(point, sub, true);
    }

    private void RefreshNextPointIcon()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        MissionEvent next = mission == null ? null : mission.GetNextEvent();
        if (next == null || next.roadPoint == null) return;
        RemovePointIcon(next.roadPoint);
        CreatePointIcon(next.roadPoint, next.GetCurrentSubEvent(), false);
    }

    public static bool HasIcon(int kind) { return kind != 0 && kind != 1 && kind != 5 && kind != 10; }

    public static string PointIconName(int kind, bool inFinalStretch) { return PointIconPrefix + (inFinalStretch ? 2 : kind); }

    // A point's icon under the road root at the point's place; a boss shows
    // its remaining life from the mission's info entry.
    public void CreatePointIcon(MissionRoadPoint point, MissionEventSample sample, bool animate)
    {
        bool stretch = IsInFinalStretch(0);
        if (sample == null && stretch) sample = MissionEventSampleManager.GetInstance().GetSample(FinalStretchSample);
        if (sample == null || point == null || !HasIcon(sample.Kind)) return;
        GameObject o = PlaceAt(PointIconName(sample.Kind, stretch), point);
        if (o == null) return;
        MissionPointIcon icon = o.GetComponent<MissionPointIcon>();
        point.icon = icon;
        point.iconKind = sample.Kind;
        MissionNodeMarker marker = o.GetComponent<MissionNodeMarker>();
        if (marker != null) marker.Init(sample);
        if (icon == null) return;
        if (sample.Kind == MissionEvent.BossKind)
        {
            Mission mission = MissionManager.GetInstance().currentMission;
            MissionInfoEntry e = animate && mission != null ? mission.FindInfoEntry(sample.ExtraId) : null;
            if (e == null || e.first == 0) icon.SetProgress(1f, 1f);
            else icon.SetProgress(e.first, e.second);
            if (marker != null) marker.SetBar(icon.current, icon.maximum);
        }
        else if (sample.Kind == MissionEvent.BattleKind && animate)
            o.transform.position += new Vector3(0f, BattleIconRise * 0.1f, 0f);
        icon.SetSample(sample);
    }

    public void HidePointIcon(MissionRoadPoint point)
    {
        if (point != null && point.icon != null) point.icon.gameObject.SetActive(false);
    }

    public void HidePreviousPointIcon() { if (roadPath != null) HidePointIcon(roadPath.GetPreviousPoint()); }

    private static void RemovePointIcon(MissionRoadPoint point)
    {
        if (point.icon != null) Destroy(point.icon.gameObject);
        point.icon = null;
        point.iconKind = 0;
    }

    // Whether the mission stands in its chapter's final stretch.
    public static bool IsInFinalStretch(int offset)
    {
        if (!finalStretch) return false;
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null || mission.chapterKind != MissionManager.SpecialChapterKind) return false;
        return mission.stepIndex - offset < finalStretchCount;
    }

    // The mission's details are asked again; a boss's twice, outside the
    // hero road, so its life bar reads the latest.
    public void OnInfoRequested()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) return;
        mission.RequestInfo();
        MissionEventSample sub = mission.GetCurrentSubEvent();
        if (mission.chapterKind != HeroRoadChapterKind && sub != null && sub.Kind == MissionEvent.BossKind) mission.RequestInfo();
    }

    public const int HeroRoadChapterKind = 101;
    public const string OutcomeLine = "mission road: outcome ";
    public const string OutcomeRefusedTextKey = "mission_outcome_refused";

    // The server's word on the step: 1 and 3 step the mission on, 2 refuses
    // it with a message.
    public void OnProgressOutcome(int code)
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        switch (code)
        {
            case 1:
                Log.Debug(OutcomeLine + code);
                PvpInfoManager pvp = PvpInfoManager.GetInstance();
                if (pvp.SetPvpInfo(null) <= 0)
                {
                    // The PvP state has nothing to show yet: it is fetched,
                    // and the road goes on once it is in.
                    pvp.RefreshFollowUp();
                    pvp.pending = true;
                }
                else if (mission != null) mission.RequestProgress(MoveFigureToCurrentPoint);
                return;
            case 3:
                Log.Debug(OutcomeLine + code);
                if (mission != null) mission.RequestProgress(MoveFigureToCurrentPoint);
                return;
            case 2:
                MaskWindow.Unlock();
                MessageWindow.Show(GetText(OutcomeRefusedTextKey));
                return;
        }
    }

    // ---- what the map's figure and markers ask of the scene ----

    public Camera SceneCamera() { return viewRoot == null ? null : viewRoot.GetComponent<Camera>(); }

    // The road's ground, panned a little against the figure's walks.
    public Transform Background()
    {
        return roadInstance == null ? null : roadInstance.transform.FindChild(BackgroundName);
    }

    public const string BackgroundName = "Ground";

    public Transform FootprintParent() { return roadRoot; }

    // The map's node numbers are the road's point indices.
    public int GetCurrentNode()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        return mission == null ? 0 : mission.stepIndex + 1;
    }

    public Transform GetNodeTransform(int node)
    {
        GameObject o = FindPointObject(node);
        return o == null ? null : o.transform;
    }

    public static bool IsInSpecialRange(int offset) { return IsInFinalStretch(offset); }

    // The figure's walk has ended at the current node: the road hears of it
    // unless the walk was a quiet one.
    public void OnWalkArrived(bool notify, bool quiet)
    {
        if (instance != this || roadView == null) return;
        if (notify && !quiet) roadView.OnWalkerArrived();
        else roadView.FinishWalk();
    }

    // The figure's entry delay has passed: the screen is the player's and
    // the road goes on with the current mission.
    public void ContinueEntry()
    {
        MaskWindow.Unlock();
        StartCoroutine(ContinueAfter(0));
    }

    // Before the mission's award window: the figure's plates and the
    // markers of the road's points go.
    public void ClearMarkers()
    {
        if (walker != null) walker.DestroyPlates();
        if (roadRoot == null) return;
        foreach (MissionNodeMarker m in roadRoot.GetComponentsInChildren<MissionNodeMarker>(true)) m.Remove();
    }

    // The scene's view is hidden while a full-screen window covers it.
    public void ShowView() { if (viewRoot != null) viewRoot.SetActive(true); }

    public void HideView() { if (viewRoot != null) viewRoot.SetActive(false); }

    public static void ShowCurrentView() { if (instance != null) instance.ShowView(); }

    // Other players on the road: asked on the first entry into a road.
    public void RequestVisitors()
    {
        MissionVisitorManager visitors = MissionVisitorManager.GetInstance();
        visitors.spawnedCount = 0;
        if (roadMode == 1) PortRegistry.get_Instance().GetPort<MissionPlayerListPort>().Access(visitors.Distribute);
    }

    // Goes on along the road: a finished event moves the mission on by one
    // point through the server, else the point's event runs. A completed
    // mission's road has nothing to go on to: its end step ended the
    // mission on the server too, which has no road left to step on.
    public void ContinueRoad()
    {
        flowWaiting = false;
        MaskWindow.Unlock();
        GameController game = GameController.instance;
        if (busy || completed || (game != null && !game.alternateView)) return;
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) return;
        Log.Debug(StepLine + mission.stepIndex);
        roadMode = 0;
        if (IsInFinalStretch(0))
        {
            // The final stretch finishes the mission here, without asking.
            MaskWindow.Lock();
            mission.FinishWithoutRequest(MoveFigureToCurrentPoint);
        }
        else if (mission.IsCurrentEventFinished())
        {
            MaskWindow.Lock();
            mission.RequestProgress(MoveFigureToCurrentPoint);
        }
        else TriggerCurrentEvent();
    }

    // The current point's sub-event: its cost first, then a battle is
    // confirmed with the server (the formations) before the event request;
    // every other step asks the server at once.
    public void TriggerCurrentEvent()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        MissionEventSample sub = mission == null ? null : mission.GetCurrentSubEvent();
        if (sub == null) return;
        GameController game = GameController.instance;
        if (game != null && !game.alternateView)
        {
            game.SetSceneObjectActive(false);
            MaskWindow.Unlock();
            return;
        }
        MaskWindow.Lock();
        Player me = PlayerManager.GetInstance().player;
        if (sub.CostAmount > 0 && me != null && !me.HasResource(sub.CostAmount, sub.CostType))
        {
            Log.Debug(LackLine + sub.CostAmount + " of " + sub.CostType);
            if (game != null)
            {
                game.SetAlternateView(false);
                game.SetSceneObjectActive(false);
            }
            MaskWindow.Unlock();
            if (sub.CostType == 1) PortRegistry.get_Instance().GetPort<TeamStatePort>().Access(delegate { OpenStaminaWindow(mission, sub); });
            return;
        }
        if (sub.Kind == MissionEvent.BattleKind || sub.Kind == MissionEvent.BossKind)
        {
            if (GameController.instance != null) GameController.instance.battleReturnHandler = ReturnToMainSceneFromBattle;
            MissionEvent e = mission.GetCurrentEvent();
            if (!e.IsConfirmed())
            {
                mission.RequestTeams(OnBattleConfirmed);
                return;
            }
            // The battle is asked for: the road's window makes way for it.
            PrepareBattleView();
        }
        mission.RequestEvent(OnEventResult);
    }

    public const string LackLine = "mission road: the player lacks ";

    private static void OpenStaminaWindow(Mission mission, MissionEventSample sub)
    {
        bool noProp = StorageManager.GetInstance().GetPropCount(MainMenuWindow.StaminaProp) <= 0;
        WindowManager.get_Instance().OpenPopupWithCallback<TiliMessageWindow>(delegate(TiliMessageWindow w)
        {
            if (noProp) w.HideAndReset();
            w.ShowMissing(sub.CostAmount);
        });
    }

    // The formations are in: a side that can fight starts the battle.
    public void OnBattleConfirmed()
    {
        roadMode = 2;
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) { MaskWindow.Unlock(); return; }
        if (mission.HasActiveFormationCard())
        {
            MissionEventSample sub = mission.GetCurrentSubEvent();
            MissionMainWindow main = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
            if (sub != null && sub.Kind == MissionEvent.BossKind && main != null)
            {
                // A boss is met first: its view's fight button starts it.
                main.ShowBossView(sub.ExtraId);
                MaskWindow.Unlock();
                return;
            }
            // An ordinary battle is announced first: the road window's intro
            // starts it after its time.
            if (sub == null || sub.Kind != MissionEvent.BattleKind || main == null || !main.BeginBattleIntro())
                StartBattleAtCurrentEvent(false);
            if (sub != null && sub.Kind == MissionEvent.BattleKind) SoundManager.GetInstance().PlaySound(BattleSoundId);
            return;
        }
        MissionEvent e = mission.GetCurrentEvent();
        if (e != null) e.confirmed = false;
        MaskWindow.Unlock();
        MessageWindow.Show(GetText(NoFighterTextKey));
    }

    public const string NoFighterTextKey = "mission_no_fighter";
    public const int BattleSoundId = 111;

    public void StartBattleAtCurrentEvent(bool fromWindow)
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) return;
        BattleSceneController.missionSubEvent = mission.GetCurrentSubEvent();
        BattleSceneController.missionProgressKey = mission.GetProgressKey();
        BattleReportPort.missionFightAsked = true;
        TriggerCurrentEvent();
    }

    public void StartBattleFromWindow() { StartBattleAtCurrentEvent(true); }

    // The server has run the point's sub-event (null: no reply to read).
    public void OnEventResult(MissionEventSample sub)
    {
        if (sub == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (instance != this) return;
        lastEventKind = sub.Kind;
        if (sub.CostAmount > 0)
        {
            ShowResultText(-sub.CostAmount);
            Player me = PlayerManager.GetInstance().player;
            if (me != null) me.ConsumeResource(sub.CostAmount, sub.CostType);
        }
        switch (sub.Kind)
        {
            case 8:
                OpenStageTip(delegate { SceneLoader.Instance.LoadScene(SceneLoader.MissionScene, ResetScene, OpenRoadWindow); });
                return;
            case 5:
                EndStepReached(sub);
                return;
            case 2:
            case 6:
                RefreshCurrentPointIcon();
                roadMode = 3;
                SoundManager.GetInstance().PlaySound(RewardSoundId);
                StartCoroutine(ShowEventAwards(sub));
                if (sub.Kind == 2) StartCoroutine(PlayRewardAnimation(sub.ResultValue));
                StartCoroutine(ContinueAfter(0));
                return;
            case 9:
                MaskWindow.Unlock();
                return;
            case 1:
                // A PvP point: a running cup is announced over the road
                // before the road goes on; the lock stays until then.
                RefreshCurrentPointIcon();
                PvpInfoManager.GetInstance().AnnounceCupOnRoad();
                return;
            default:
                // A battle's report follows from the server; the lock stays
                // for the battle scene.
                return;
        }
    }

    // The end step: a main-story mission already done just goes on; else
    // the road waits (busy, locked) while the treasure's cut-in and then the
    // story talk of the step's value play, whose end hands the road back
    // and completes the mission.
    public void EndStepReached(MissionEventSample sub)
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) { MaskWindow.Unlock(); return; }
        if (mission.chapterKind == FuBenManager.MainKind && FuBenManager.GetInstance().IsMissionDone(mission.sid))
        {
            RefreshCurrentPointIcon();
            StartCoroutine(ContinueAfter(0.2f));
            mission.NotifyCompletion();
            return;
        }
        busy = true;
        MaskWindow.Lock();
        // Each window opens over the one before and hides it (the mission
        // window plays its hide transition); closing brings it back.
        WindowManager windows = WindowManager.get_Instance();
        int talk = sub.ResultValue;
        OpenEndTreasure(delegate
        {
            windows.OpenWindowHidePreviousWithCallback<TalkWindow>(delegate(TalkWindow w)
            {
                w.Begin(talk, null, ApplyArrivalGuide);
                w.available = mission.IsAvailable();
            });
        });
    }

    // The road's head-up window over the scene loaded again: the loading
    // window took the old one's place, and the new scene's road enters once
    // this one is open.
    private static void OpenRoadWindow() { WindowManager.get_Instance().OpenWindow<MissionMainWindow>(); }

    // A change of scene announces the stage first: the tip's own run frees
    // the screen, and its close goes on to the next scene.
    public const int SceneChangeTipKind = 1;

    public static void OpenStageTip(Action then)
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<MissionStageTipWindow>(delegate(MissionStageTipWindow w)
        {
            w.onClosedCallbacks.Add(then);
            w.Init(SceneChangeTipKind);
        });
    }

    // The end step's first window: the treasure's cut-in over the road,
    // which holds the lock for its two seconds and then goes on with the
    // end.
    private static void OpenEndTreasure(Action then)
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<OpenTreasureWindow>(delegate(OpenTreasureWindow w) { w.SetCallback(then); });
    }

    // Guide steps the road's first missions take.
    public const int GuideBeforeShown = 7001000;
    public const int Mission1 = 41001;
    public const int Mission2 = 41002;
    public const int Mission3 = 41003;
    public static readonly int[] NoAdvanceSteps = { 7001000, 12001000, 15001000 };
    public static readonly int[] GuideValueSteps = { 6004000, 11004000, 13008000, 7001000, 12001000, 15001000 };

    // The end step's talk is over: the road is the player's again and the
    // mission completes; the first three missions take their tutorial steps.
    public void ApplyArrivalGuide()
    {
        busy = false;
        MissionMainWindow main = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        if (main != null) main.SetControlsEnabled(true);
        RefreshCurrentPointIcon();
        MaskWindow.Unlock();
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission != null) mission.NotifyCompletion();
        ApplyRoadGuide(mission);
        ShowPracticeResult(mission);
    }

    public const string PracticeResultLine = "mission road: practice result ";

    // A practice run's end shows its time against the best before it once
    // the road is the player's again; the window holds the screen until
    // its close, which hands the road back.
    private static void ShowPracticeResult(Mission mission)
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        PracticeResult result = dungeon.practiceResult;
        dungeon.practiceResult = null;
        if (result == null || mission == null || mission.chapterKind != FuBenManager.SpecialKind) return;
        Log.Debug(PracticeResultLine + result.first + " " + result.second);
        MaskWindow.Lock();
        WindowManager.get_Instance().OpenPopupWithCallback<PracticeAwardWindow>(delegate(PracticeAwardWindow w) { w.Init(result); });
    }

    private void ApplyRoadGuide(Mission mission)
    {
        GuideManager guide = GuideManager.GetInstance();
        if (mission == null || guide.IsStepPassed(GainGuideStep)) return;
        if (mission.chapterKind != FuBenManager.MainKind || !FuBenManager.GetInstance().IsMissionNotDone(FuBenManager.MainKind, mission.sid)) return;
        if (guide.IsBeforeStep(GuideBeforeShown)) guide.ShowGuide();
        GameController game = GameController.instance;
        if (game != null) game.guideValue = 0;
        if (mission.sid == Mission1 && mission.stepIndex == 3 && !guide.IsCurrentStep(6004000) && !guide.IsStepPassed(GuideBeforeShown))
            AdvanceRoadGuide();
        else if (mission.sid == Mission2 && mission.stepIndex == 5 && !guide.IsStepPassed(12001000))
        {
            guide.NextGuideStep();
            AdvanceRoadGuide();
        }
        else if (mission.sid == Mission3 && mission.stepIndex == 5 && !guide.IsStepPassed(16001000))
        {
            guide.NextGuideStep();
            if (game != null) game.guideValue = 1;
        }
    }

    public const int ArmySelectionStep = 16006000;

    // The road's tutorial step on: at the army step the selection resets
    // and the main window opens; elsewhere the guide steps on (except at its
    // three waiting steps), some steps hand the controller its guide value,
    // and an open guide view takes input again.
    public void AdvanceRoadGuide()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(ArmySelectionStep))
        {
            ArmyManager.GetInstance().ClearSelections();
            guide.NextGuideStep();
            WindowManager.get_Instance().OpenMainWindow();
            return;
        }
        bool waiting = false;
        foreach (int step in NoAdvanceSteps) if (guide.IsCurrentStep(step)) waiting = true;
        if (!waiting) guide.NextGuideStep();
        GameController game = GameController.instance;
        foreach (int step in GuideValueSteps)
            if (guide.IsCurrentStep(step) && game != null) game.guideValue = 1;
        if (guide.view != null && guide.view.active) guide.ShowGuideObjects();
    }

    public const int RewardSoundId = 135;
    public const float EventAwardDelay = 0.5f;
    // The award group a step's amounts come in, and the floating amounts'
    // names, one per amount field.
    public const string StepAwardTag = "step";
    public static readonly string[] AwardAmountNames = { "AwardMoney", "AwardExp", "AwardCurrency" };

    // Half a second after a reward step: an award step (kind 6) shows the
    // server's awards for it at the figure; another step shows its value
    // and counts it in the mission.
    public IEnumerator ShowEventAwards(MissionEventSample sub)
    {
        yield return new WaitForSeconds(EventAwardDelay);
        if (instance != this) yield break;
        if (sub.Kind == 6)
        {
            AwardDisplayHelper.GetInstance().AttachAwards(ProtocolLiterals.MissionAwardSource, ShowAwardTexts);
            yield break;
        }
        ShowResultText(sub.ResultValue);
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission != null) mission.AddChallengeCount(sub.ResultValue);
        ShowStepRewardsOnWindow(null);
    }

    // A step's end on the road window: its head-up values drawn again and
    // the counters' glows at the figure.
    public void ShowStepOnWindow()
    {
        MissionMainWindow main = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        if (main == null || main.isDestroyed) return;
        main.OnSecondTick();
        main.ShowCounterEffects();
    }

    // A reward step's props (none for a step that gave only its value) in
    // the window's row, with the counters' glows over it.
    public void ShowStepRewardsOnWindow(AwardRecord[] records)
    {
        MissionMainWindow main = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        if (main == null || main.isDestroyed) return;
        main.SetStepRewards(StepRewardProps(records));
        main.ShowStepRewards();
    }

    // The props of a step's award groups, in the order they came.
    public static List<int> StepRewardProps(AwardRecord[] records)
    {
        List<int> sids = new List<int>();
        if (records == null) return sids;
        foreach (AwardRecord r in records)
        {
            if (r == null || r.tag != StepAwardTag) continue;
            foreach (PropAward p in r.props) if (p != null && p.count > 0) sids.Add(p.sid);
        }
        return sids;
    }

    // The step's amounts float at the figure: money, experience and the
    // second currency of each step award group, those above 0.
    public void ShowAwardTexts(AwardRecord[] records)
    {
        if (records == null || instance != this) return;
        foreach (AwardRecord r in records)
        {
            if (r == null || r.tag != StepAwardTag) continue;
            int[] amounts = { r.moneyGain, r.expGain, r.currency2Gain };
            for (int i = 0; i < amounts.Length; i++)
                if (amounts[i] > 0) ShowFloating(AwardAmountNames[i], amounts[i]);
        }
        ShowStepRewardsOnWindow(records);
    }

    public int lastEventKind;
    public readonly List<int> shownNumbers = new List<int>();
    public const string ResultTextLine = "mission road: shows ";

    // A floating number at the figure.
    public void ShowResultText(int value) { ShowFloating(FloatingNumberName, value); }

    private void ShowFloating(string name, int value)
    {
        shownNumbers.Add(value);
        Log.Debug(ResultTextLine + value);
        FloatingNumberLabel number = NewFloatingLabel(name);
        number.SetText(name, value);
        number.Play();
    }

    // A floating label on its own object at the figure, known to the
    // effects so that it goes with them.
    private FloatingNumberLabel NewFloatingLabel(string name)
    {
        GameObject o = new GameObject(name);
        if (figureController != null)
        {
            o.transform.parent = figureController;
            o.transform.localPosition = Vector3.zero;
        }
        FloatingNumberLabel label = o.AddComponent<FloatingNumberLabel>();
        EffectManager.GetInstance().Register(label);
        return label;
    }

    public const string FloatingNumberName = "FloatingNumber";

    public const string GainIconName = "MissionGainIcon";
    public const int MaxGainIcons = 10;
    public const int GainSoundId = 138;
    // The gain counter's place: its star and its count, drifting right and
    // up, stand whole inside the screen's left edge (x -320).
    public static readonly Vector3 GainIconTarget = new Vector3(-260f, 260f, 0f);
    public int gainIconsMade;

    // Icons of a reward fly to the gain counter, one per divisor's worth and
    // at most ten, each with its sound as it lands; the player's gain count
    // is then shown.
    public IEnumerator PlayRewardAnimation(int amount)
    {
        int divisor = 1;
        int count = Mathf.Min(amount / divisor, MaxGainIcons);
        yield return new WaitForSeconds(0.7f);
        WindowManager windows = WindowManager.get_Instance();
        Transform parent = windows == null || windows.uiRoot == null ? null : windows.uiRoot.transform;
        for (int i = 0; i < count; i++)
        {
            GameObject o = new GameObject(GainIconName);
            if (parent != null) o.transform.parent = parent;
            o.transform.localPosition = Vector3.zero;
            o.AddComponent<MissionGainIcon>().Fly(divisor, i + 1, GainIconTarget);
            gainIconsMade++;
            StartCoroutine(SceneLoader.DelayCall(delegate { SoundManager.GetInstance().PlaySound(GainSoundId); }, 0.8f));
            yield return new WaitForSeconds(0.1f + GameRandom.Range(0, 101) / 1000f);
        }
        Player me = PlayerManager.GetInstance().player;
        if (me != null) me.countGain = 0;
        ShowGainCount(parent, amount);
    }

    public const string GainPopupName = "MissionGainPopup";

    // The gain's count flies off the gain counter and is credited to the
    // player once the icons have landed.
    private static void ShowGainCount(Transform parent, int amount)
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        dungeon.gainCount = amount;
        dungeon.showGain = true;
        GameObject o = new GameObject(GainPopupName);
        if (parent != null) o.transform.parent = parent;
        o.transform.localPosition = GainIconTarget;
        GainPopup popup = o.AddComponent<GainPopup>();
        popup.amount = amount;
        popup.Apply();
        popup.Show();
        dungeon.showGain = false;
    }

    // Set while the road's flow waits on its view: an event that goes on by
    // itself came while the view was off.
    [NonSerialized] public bool flowWaiting;

    // The road's flow goes on where it waited on its view, once the view is
    // back and no step is under way. A flow that never waited has nothing to
    // resume: no step is asked twice, and a step under way frees the screen
    // itself when it is done.
    public void ResumeFlow()
    {
        GameController game = GameController.instance;
        if (!flowWaiting || busy || completed || (game != null && !game.alternateView)) return;
        ContinueRoad();
    }

    public IEnumerator ContinueAfter(float seconds)
    {
        yield return new WaitForSeconds(seconds);
        Mission mission = MissionManager.GetInstance().currentMission;
        MissionEvent e = mission == null ? null : mission.GetCurrentEvent();
        GameController game = GameController.instance;
        if (e != null && e.ShouldAutoContinue())
        {
            if (game == null || game.alternateView)
            {
                ContinueRoad();
                yield break;
            }
            if (roadView != null) roadView.StopAllCoroutines();
            flowWaiting = true;
        }
        // Nothing goes on: the controller's scene object goes (the road's
        // own view stays) and the screen is the player's.
        if (game != null) game.SetSceneObjectActive(false);
        MaskWindow.Unlock();
    }

    public const int CompletionSoundId = 600005;

    // The mission is complete: its sound and the completion effect at the
    // last point, then the mission is recorded as done.
    public void PlayCompletion()
    {
        MaskWindow.Lock();
        completing = true;
        MissionMainWindow window = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        if (window != null && !window.isDestroyed) window.PlayScenePrefab();
        SoundManager.GetInstance().PlaySound(CompletionSoundId);
        if (completionEffect != null) completionEffect.SetActive(true);
        completed = true;
        StartCoroutine(SceneLoader.DelayCall(HideGoControl, 1.0f));
        StartCoroutine(SceneLoader.DelayCall(ShowMissionAwards, 1.5f));
    }

    // Nothing more to go on to: the mission window's go control goes.
    private void HideGoControl()
    {
        MissionMainWindow main = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        if (main != null) main.SetGoVisible(false);
    }

    // The road's battle came back where the road cannot be loaded: the
    // main scene anew, with the mission window.
    public void ReturnToMainSceneFromBattle()
    {
        PrepareBattleView();
        if (GameController.instance != null) GameController.instance.LoadMainSceneThenOpenWindow();
    }

    // Before a battle: the screen stays blocked and the mission window
    // leaves without its go control.
    public void PrepareBattleView()
    {
        MaskWindow.Lock();
        MissionMainWindow main = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        if (main == null) return;
        main.SetGoVisible(false);
        main.PlayHideTransition();
    }

    // The finished mission counts in the dungeon's records and the first
    // army leaves its mission state.
    public void ShowMissionAwards()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission != null) FuBenManager.GetInstance().RecordFinishedMission(mission.sid, mission.chapterKind);
        ArmyManager armies = ArmyManager.GetInstance();
        if (armies.armies != null && armies.armies.Length > 0 && armies.armies[0] != null) armies.armies[0].isActive = 0;
        MaskWindow.Unlock();
        busy = false;
        completing = false;
        string key = HeroRoadManager.GetInstance().currentRoad != null ? AwardDisplayHelper.HeroRoadSource : ProtocolLiterals.MissionAwardSource;
        AwardDisplayHelper.GetInstance().AttachAwards(key, OnAwardsAttached);
    }

    // The mission's awards have come: the scene's award chain shows them,
    // over a blank cover while the mission window shows its boss view.
    public void OnAwardsAttached(AwardRecord[] records)
    {
        pendingAwards = records ?? new AwardRecord[0];
        ShowAwardPopupOrOpen(AwardPopupChain.MissionKind);
    }

    [NonSerialized] public AwardRecord[] pendingAwards;

    public AwardPopupChain AwardChain() { return AwardPopupChain.Of(gameObject); }

    // The chain is given the waiting awards at once unless the mission
    // window is taken by its boss view: then a blank cover opens over it
    // first and the awards follow; the cover goes when the chain ends.
    public void ShowAwardPopupOrOpen(string kind)
    {
        awardKind = kind;
        WindowManager windows = WindowManager.get_Instance();
        MissionMainWindow main = windows.FindWindow<MissionMainWindow>();
        if (main == null || !main.IsBusy())
        {
            ShowAwardPopupFirst();
            return;
        }
        windows.OpenWindowHidePreviousWithCallback<EmptyWindow>(delegate(EmptyWindow cover)
        {
            awardCover = cover;
            ShowAwardPopupFirst();
        });
    }

    [NonSerialized] public string awardKind = AwardPopupChain.MissionKind;
    [NonSerialized] public EmptyWindow awardCover;

    private void CloseAwardCover()
    {
        EmptyWindow cover = awardCover;
        awardCover = null;
        if (cover != null && !cover.isDestroyed) cover.CloseWindow();
    }

    public void ShowAwardPopupFirst()
    {
        AwardRecord[] parts = pendingAwards ?? new AwardRecord[0];
        pendingAwards = null;
        ShowMissionAwards(parts);
    }

    public void ShowMissionAwards(AwardRecord[] parts) { AwardChain().Receive(parts, awardKind); }

    public void ShowNextAwardPopup() { AwardChain().ShowNext(); }

    // The mission's part was shown whole: the chapter's part follows in a
    // window of its own; with none, the map-exit part.
    public void OnMissionAwardsDone()
    {
        AwardPopupChain chain = AwardChain();
        AwardRecord chapter = chain.Select(AwardPopupChain.ChapterKind);
        if (chapter == null || chapter.IsEmpty())
        {
            OnChapterAwardsDone();
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<FubenAwardWindow>(delegate(FubenAwardWindow w)
        {
            w.closed = OnChapterAwardsDone;
            w.Init(new[] { chapter });
        });
    }

    // The map-exit part pops up piece by piece; its end leaves the road,
    // or, with no such part, the road goes on.
    public void OnChapterAwardsDone()
    {
        AwardPopupChain chain = AwardChain();
        chain.Select(AwardPopupChain.MapExitKind);
        chain.ShowNext();
    }

    public const string AwardsEndedLine = "mission awards: ";

    public void ResumeMap()
    {
        Log.Debug(AwardsEndedLine + "the road goes on");
        CloseAwardCover();
        MaskWindow.Unlock();
    }

    public void LeaveMap()
    {
        Log.Debug(AwardsEndedLine + "the road is left");
        CloseAwardCover();
        ExitMission();
    }

    public bool completed;

    // The mission has stepped on: the figure walks to its new point.
    public void MoveFigureToCurrentPoint(bool missionFinished)
    {
        if (instance != this) return;
        ShowStepOnWindow();
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null || roadView == null || figureController == null)
        {
            if (mission != null) PlaceFigure(mission);
            MaskWindow.Unlock();
            return;
        }
        ShowView();
        MapPath path = roadView.path;
        if (path != null) path.ExtendTo(mission.stepIndex + 1, null);
        roadView.WalkTo(mission.stepIndex + 1, figureController, delegate
        {
            // The stretches well behind the figure are put away.
            if (path != null) path.TrimBehind();
            OnArrived(mission);
        });
    }

    // The figure is at the mission's new point: the passed point's icon
    // goes; in the final stretch the step's reward floats at the figure;
    // an event not yet begun runs at once; the next point shows its icon.
    public void OnArrived(Mission mission) { OnArrived(mission, true, false); }

    public const string ArrivedLine = "mission road: arrived at ";

    public void OnArrived(Mission mission, bool arrived, bool autoContinue)
    {
        if (instance != this) return;
        busy = false;
        HidePreviousPointIcon();
        PlaceFigure(mission);
        MissionEvent current = mission.GetCurrentEvent();
        if (arrived && IsInFinalStretch(1))
        {
            string reward = FinalStretchRewardText(mission);
            if (reward.Length > 0) ShowFloatingText(reward);
            RefreshCurrentPointIcon();
            roadMode = 3;
            SoundManager.GetInstance().PlaySound(RewardSoundId);
            MaskWindow.Unlock();
        }
        else if (arrived && current != null && current.IsAtFirstSubEvent())
        {
            Log.Debug(ArrivedLine + mission.stepIndex);
            RefreshCurrentPointIcon();
            TriggerCurrentEvent();
        }
        else
        {
            Log.Debug(ArrivedLine + mission.stepIndex);
            RefreshCurrentPointIcon();
            if (!autoContinue) MaskWindow.Unlock();
        }
        if (mission.GetNextEvent() == null) return;
        RefreshNextPointIcon();
        if (autoContinue) StartCoroutine(ContinueAfter(0));
    }

    // The reward of the current step in the final stretch: the reward
    // table's text of that step, or none.
    public static string FinalStretchRewardText(Mission mission)
    {
        return StretchRewardTable.GetInstance().GetText(mission.stepIndex);
    }

    public readonly List<string> shownTexts = new List<string>();

    // A floating text at the figure.
    public void ShowFloatingText(string text)
    {
        shownTexts.Add(text);
        Log.Debug(ResultTextLine + text);
        FloatingNumberLabel label = NewFloatingLabel(FloatingNumberName);
        label.SetText(FloatingNumberName, text);
        label.Play();
    }

    // The figure at the point of the mission's step (point indices count
    // from 1), at the point's place on the road when the road has one.
    private void PlaceFigure(Mission mission)
    {
        figurePoint = mission.stepIndex + 1;
        MissionRoadPoint point = roadPath == null ? null : roadPath.GetCurrentPoint();
        if (point == null || figureController == null) return;
        GameObject o = point.GetPointObject();
        figureController.localPosition = o != null ? o.transform.position : point.localPosition;
    }

    // The road view's object for a point index: the road prefab's child of
    // that name.
    public GameObject FindPointObject(int index)
    {
        return roadView == null ? null : roadView.GetPointObject(index);
    }

    // Leaves the road: the scene's view off, the road reset and the leave
    // window shown, whose button loads the main scene (the road's resources
    // are released and the main scene's way back runs once it is in).
    public void ExitMission()
    {
        Log.Debug(ExitLine);
        if (GameController.instance != null) GameController.instance.SetSceneObjectActive(false);
        WindowManager windows = WindowManager.get_Instance();
        Camera ui = windows.uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)UiClearSolid;
        ResetScene();
        windows.OpenPopupWithCallback<MissionLeaveWindow>(delegate(MissionLeaveWindow w)
        {
            w.SetLeaveHandler(delegate { SceneLoader.Instance.LoadScene(SceneLoader.MainScene, ReleaseResources, OnMainSceneAfterMission); });
        });
    }

    // Back to town without leaving the mission: the road's assets go and
    // the main scene loads behind the loading window; the mission stays in
    // progress on the server, so the mission control leads back onto it.
    public void ReturnToTown()
    {
        Log.Debug(TownLine);
        if (GameController.instance != null) GameController.instance.SetSceneObjectActive(false);
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)UiClearSolid;
        ResetScene();
        SceneLoader.Instance.LoadScene(SceneLoader.MainScene, ReleaseResources, OnMainSceneAfterMission);
    }

    public const string TownLine = "mission road: back to town, the mission kept";

    // The mission's way back once the main scene is in.
    private static void OnMainSceneAfterMission()
    {
        if (GameController.instance != null) GameController.instance.OnMissionBattleReturn();
        else WindowManager.get_Instance().OpenMainWindow();
    }

    // The army's state goes back to rest before the road is left.
    public void ExitAfterArmyReset()
    {
        ArmyManager.GetInstance().ClearWorkingArmies();
        ExitMission();
    }

    public void Update() { Tick(); }

    // The visitors take their turns while the mission window is open.
    public void Tick()
    {
        if (!entered || instance != this) return;
        if (WindowManager.get_Instance().FindWindow<MissionMainWindow>() == null) return;
        MissionVisitorManager.GetInstance().Update(Time.deltaTime);
    }

    // Empties the road: the visitors' figures and everything under the
    // road root.
    public void ClearRoad()
    {
        MissionVisitorManager.GetInstance().DestroyFigures();
        if (roadRoot == null) return;
        for (int i = roadRoot.childCount - 1; i >= 0; i--) Destroy(roadRoot.GetChild(i).gameObject);
    }

    public void ResetScene()
    {
        if (instance == this) instance = null;
        MissionVisitorManager.GetInstance().DestroyFigures();
        if (roadPath != null) roadPath.Reset();
        roadPath = null;
        entered = false;
        figureController = null;
    }

    public void ReleaseResources()
    {
        ReleaseRoadGroup();
        loadedBundles.Clear();
    }
}
