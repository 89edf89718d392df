// The mission road scene (level 4): the player's figure walks the current
// mission's road point by point, each point's step asked of the server, and
// the scene is left for the main scene when the mission ends. The static
// values are also what the mission ports leave for the scene to read: the
// drawn event value, the pending flag and the progress mark.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class MissionSceneController : BehaviourBase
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
    public const string RoadResourceGroup = "mission_road";

    public const string NoRoadPrefabLine = "mission road: the road prefab did not load: ";
    public const string NoMissionLine = "mission road: no current mission";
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
    public List<string> loadedBundles = new List<string>();
    public bool busy;
    // The road was built for the current mission; the figure stands at its
    // step's point.
    public bool entered;
    public int figurePoint;

    public void Start() { OnSceneStart(); }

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

    // The scene loader keeps its bar until the road's resources are in: in
    // local mode they are, and the road goes on with none loaded.
    public IEnumerator DefaultRoutine()
    {
        List<string> names = new List<string> { GetRoadPrefabName(FirstEventType()) };
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)UiClearDepthOnly;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null || resources.useLocalResources)
        {
            if (resources != null) resources.progress = 1f;
            OnResourcesLoaded(new List<string>());
            yield break;
        }
        resources.LoadResources(names, delegate(List<ResourcesData> records)
        {
            List<string> loaded = new List<string>();
            if (records != null) foreach (ResourcesData r in records) if (r != null) loaded.Add(r.name);
            OnResourcesLoaded(loaded);
        }, RoadResourceGroup);
    }

    public void OnResourcesLoaded(List<string> names)
    {
        loadedBundles = names ?? new List<string>();
        StartCoroutine(EnterWhenWindowIsOpen());
    }

    private IEnumerator EnterWhenWindowIsOpen()
    {
        while (WindowManager.get_Instance().FindWindow<MissionMainWindow>() == null) yield return null;
        EnterRoad();
    }

    // The road of the current mission: its prefab under the road parent (a
    // prefab that does not load is logged and the road goes on without it),
    // the figure at the point of the mission's step, and the loading window
    // that the scene loader kept over this scene closed.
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
        string prefabName = GetRoadPrefabName(FirstEventType());
        GameObject prefab = LoadPrefab(prefabName).prefab;
        if (prefab == null) Log.Error(NoRoadPrefabLine + prefabName, null);
        else
        {
            roadInstance = (GameObject)Instantiate(prefab);
            if (roadParent != null) roadInstance.transform.parent = roadParent;
        }
        roadPath = new MissionRoadPath(prefabName);
        roadPath.roadRoot = roadRoot;
        roadPath.spare = roadRoot;
        roadPath.BuildPoints();
        PlaceFigure(mission);
        entered = true;
        MaskWindow.Unlock();
        RequestVisitors();
    }

    // Other players on the road: asked on the first entry into a road.
    public void RequestVisitors()
    {
        MissionPlayerManager visitors = MissionPlayerManager.GetInstance();
        visitors.spawnedCount = 0;
        if (roadMode == 1) PortRegistry.get_Instance().GetPort<MissionPlayerListPort>().Access(visitors.Distribute);
    }

    // Goes on along the road: a finished event moves the mission on by one
    // point through the server, else the point's event runs.
    public void ContinueRoad()
    {
        MaskWindow.Unlock();
        GameController game = GameController.instance;
        if (busy || (game != null && !game.alternateView)) return;
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) return;
        Log.Debug(StepLine + mission.stepIndex);
        roadMode = 0;
        if (mission.IsCurrentEventFinished())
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
            MissionEvent e = mission.GetCurrentEvent();
            if (!e.IsConfirmed())
            {
                mission.RequestTeams(OnBattleConfirmed);
                return;
            }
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
            StartBattleAtCurrentEvent(false);
            return;
        }
        MissionEvent e = mission.GetCurrentEvent();
        if (e != null) e.confirmed = false;
        MaskWindow.Unlock();
        MessageWindow.Show(GetText(NoFighterTextKey));
    }

    public const string NoFighterTextKey = "mission_no_fighter";

    public void StartBattleAtCurrentEvent(bool fromWindow)
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) return;
        BattleSceneController.missionSubEvent = mission.GetCurrentSubEvent();
        BattleSceneController.missionProgressKey = mission.GetProgressKey();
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
                SceneLoader.Instance.LoadScene(SceneLoader.MissionScene, ResetScene, null);
                return;
            case 5:
                busy = true;
                PlayCompletion();
                return;
            case 2:
            case 6:
                roadMode = 3;
                ShowResultText(sub.ResultValue);
                if (sub.Kind == 2) StartCoroutine(PlayRewardAnimation(sub.ResultValue));
                Mission mission = MissionManager.GetInstance().currentMission;
                if (mission != null) mission.AddChallengeCount(sub.ResultValue);
                StartCoroutine(ContinueAfter(0));
                return;
            case 9:
                MaskWindow.Unlock();
                return;
            case 1:
                return;
            default:
                // A battle's report follows from the server; the lock stays
                // for the battle scene.
                return;
        }
    }

    public int lastEventKind;
    public readonly List<int> shownNumbers = new List<int>();
    public const string ResultTextLine = "mission road: shows ";

    // A floating number at the figure.
    public void ShowResultText(int value)
    {
        shownNumbers.Add(value);
        Log.Debug(ResultTextLine + value);
        GameObject o = new GameObject(FloatingNumberName);
        if (figureController != null)
        {
            o.transform.parent = figureController;
            o.transform.localPosition = Vector3.zero;
        }
        FloatingNumberLabel number = o.AddComponent<FloatingNumberLabel>();
        EffectManager.GetInstance().Register(number);
        number.SetText(FloatingNumberName, value);
        number.Play();
    }

    public const string FloatingNumberName = "FloatingNumber";

    public const string GainIconName = "MissionGainIcon";
    public const int MaxGainIcons = 10;
    public const int GainSoundId = 138;
    public static readonly Vector3 GainIconTarget = new Vector3(-300f, 260f, 0f);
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
    }

    public IEnumerator ContinueAfter(float seconds)
    {
        yield return new WaitForSeconds(seconds);
        Mission mission = MissionManager.GetInstance().currentMission;
        MissionEvent e = mission == null ? null : mission.GetCurrentEvent();
        GameController game = GameController.instance;
        if (e != null && e.ShouldAutoContinue() && (game == null || game.alternateView))
        {
            ContinueRoad();
            yield break;
        }
        MaskWindow.Unlock();
    }

    // The mission is complete: the completion effect, then the awards and
    // the way off the road.
    public void PlayCompletion()
    {
        MaskWindow.Lock();
        if (completionEffect != null) completionEffect.SetActive(true);
        completed = true;
        StartCoroutine(SceneLoader.DelayCall(delegate
        {
            MaskWindow.Unlock();
            busy = false;
        }, 1.5f));
    }

    public bool completed;

    // The mission has stepped on: the figure walks to its new point.
    public void MoveFigureToCurrentPoint(bool missionFinished)
    {
        if (instance != this) return;
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission != null) PlaceFigure(mission);
        MaskWindow.Unlock();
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
        if (roadInstance == null) return null;
        Transform t = roadInstance.transform.FindChild(index.ToString());
        return t == null ? null : t.gameObject;
    }

    // Leaves the road for the main scene: the road's resources are released
    // and the main scene's way back runs once it is in.
    public void ExitMission()
    {
        Log.Debug(ExitLine);
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)UiClearSolid;
        ResetScene();
        SceneLoader.Instance.LoadScene(SceneLoader.MainScene, ReleaseResources, OnMainSceneAfterMission);
    }

    // The mission's way back once the main scene is in.
    private static void OnMainSceneAfterMission()
    {
        if (GameController.instance != null) GameController.instance.OnMissionBattleReturn();
        else WindowManager.get_Instance().OpenMainWindow();
    }

    public void ResetScene()
    {
        if (instance == this) instance = null;
        if (roadPath != null) roadPath.Reset();
        roadPath = null;
        entered = false;
        figureController = null;
    }

    public void ReleaseResources()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.UnloadCategory(RoadResourceGroup, false);
        loadedBundles.Clear();
    }
}
