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
    }

    // Goes on along the road: the server moves the mission on by one point,
    // and the figure walks there.
    public void ContinueRoad()
    {
        MaskWindow.Unlock();
        GameController game = GameController.instance;
        if (busy || (game != null && !game.alternateView)) return;
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) return;
        Log.Debug(StepLine + mission.stepIndex);
        roadMode = 0;
        MaskWindow.Lock();
        mission.progressCallback = MoveFigureToCurrentPoint;
        PortRegistry.get_Instance().GetPort<MissionProgressPort>().AccessProgress(delegate { mission.OnProgressResult(0); });
    }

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

    private static void OnMainSceneAfterMission()
    {
        WindowManager.get_Instance().OpenMainWindow();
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
