// A figure on the mission map. The player's own figure is made by the map's
// scene with a role model (Init with the model): it walks to the node of
// the current mission along a straight line, turns the model toward where
// it goes, leaves footprints, pans the map's background against its way,
// tells the scene it has arrived and, standing, plays an idle variation
// every four seconds; its name plate and, with a ladder title, its title
// plate follow it. Another player's figure on the road (Bind to a node)
// stands on one mission's node, turns toward the map camera and steps on
// to the next open mission.
using System;
using System.Collections;
using NuvraEngine;

public class MapWalker : BehaviourBase, IAfterimageSource
{
    public const float StepTime = 1f;
    public const float TurnRate = 12f;
    public const string StepDoneMethod = "OnStepDone";

    // The player's figure.
    public const float IdlePeriod = 4.0f;
    public const float SecondsPerUnit = 0.2f;
    public const float BackgroundPan = 0.003f;
    public const float FootprintRise = 0.2f;
    public const float EntryDelay = 0.4f;
    public const string FootprintPrefab = "Mission/footprint";
    public const string WalkDoneMethod = "OnWalkDone";
    public const string WalkDoneQuietMethod = "OnWalkDoneQuiet";
    public const string FootprintMethod = "LeaveFootprint";
    public const string WalkLine = "mission map: walk of ";

    // Set by the mission window before it hands over to the map; the next
    // Init takes it.
    public static bool playEntry;
    private static Action entryDelayCallback;

    [NonSerialized] public RoleModel roleModel;
    [NonSerialized] public int state = 1;
    [NonSerialized] public float idleTimer = IdlePeriod;
    [NonSerialized] public int stepCounter;
    [NonSerialized] public Vector3 walkStart;
    [NonSerialized] public bool isWalking;
    [NonSerialized] public float walkDuration;

    public PlayerNamePlate playerPlate;
    public LadderNamePlate ladderPlate;
    [NonSerialized] public MissionMapNode mission;
    [NonSerialized] public RoleModel model;
    [NonSerialized] public Quaternion targetRotation = Quaternion.identity;
    // The player the walker stands for, shown on its plate.
    [NonSerialized] public Player player;

    // The player's figure's plates are the walker's plates.
    public PlayerNamePlate namePlate { get { return playerPlate; } set { playerPlate = value; } }
    public LadderNamePlate titlePlate { get { return ladderPlate; } set { ladderPlate = value; } }

    // The walker's place and turn in the world.
    public virtual Vector3 Position
    {
        get { return transform.position; }
        set { transform.position = value; }
    }

    public virtual Quaternion Rotation
    {
        get { return transform.rotation; }
        set { transform.rotation = value; }
    }

    protected virtual Quaternion LookRotation(Vector3 direction) { return Quaternion.LookRotation(direction, Vector3.up); }

    protected virtual void DestroyObject(object o)
    {
        Component c = o as Component;
        if (c != null) NuvraEngine.Object.Destroy(c.gameObject);
    }

    // ---- the player's figure ----

    public void Init(RoleModel role)
    {
        roleModel = role;
        MissionSceneController scene = MissionSceneController.instance;
        Camera camera = scene == null ? null : scene.SceneCamera();
        if (role != null && camera != null)
            targetRotation = TurnToward(targetRotation, FacingDirection(role.transform.position, camera.transform.position));
        if (camera != null) camera.gameObject.SetActive(true);
        WindowManager.get_Instance().CloseLoadingWindow();
        if (!playEntry) return;
        playEntry = false;
        GameController game = GameController.instance;
        if (game != null && game.IsSceneObjectActive())
        {
            game.SetSceneObjectActive(true);
            if (entryDelayCallback == null) entryDelayCallback = OnEntryDelayOfCurrent;
            StartCoroutine(SceneLoader.DelayCall(entryDelayCallback, EntryDelay));
        }
        else
        {
            MissionMainWindow.mapEntryPending = false;
            if (game != null) game.SetSceneObjectActive(false);
        }
    }

    private static void OnEntryDelayOfCurrent()
    {
        MissionSceneController scene = MissionSceneController.instance;
        MapWalker walker = scene == null ? null : scene.walker;
        if (walker != null) walker.OnEntryDelay();
    }

    public void OnEntryDelay()
    {
        MissionMainWindow.mapEntryPending = false;
        GameController game = GameController.instance;
        MissionSceneController scene = MissionSceneController.instance;
        if (game != null && game.IsSceneObjectActive())
        {
            if (scene != null) scene.ContinueEntry();
        }
        else if (game != null) game.SetSceneObjectActive(false);
    }

    // The road stands in the camera's view plane, so the figure keeps its
    // own depth and takes the node's place on the road.
    public static Vector3 WalkTarget(Vector3 node, Vector3 walker) { return new Vector3(node.x, node.y, walker.z); }

    public static float WalkDuration(Vector3 target, Vector3 start) { return Vector3.Distance(target, start) * SecondsPerUnit; }

    // A turn about the vertical axis toward a direction; a direction with
    // no level part keeps the turn it had.
    public static Quaternion TurnToward(Quaternion current, Vector3 direction)
    {
        Vector3 level = new Vector3(direction.x, 0f, direction.z);
        if (level.x * level.x + level.z * level.z < 1e-10f) return current;
        return Quaternion.LookRotation(level, Vector3.up);
    }

    // The player's figure leaves this many copies of itself where a walk
    // sets off, for as long as the walk takes.
    public const int AfterimageCount = 3;

    public Renderer AfterimageModel { get { return roleModel == null ? null : roleModel.GetComponent<Renderer>(); } }

    public Vector2 AfterimageSize
    {
        get
        {
            BattleQuadModel quad = roleModel == null ? null : roleModel.GetComponent<BattleQuadModel>();
            return quad == null ? Vector2.zero : new Vector2(quad.width, quad.height);
        }
    }

    // The road stands in the camera's view plane: the copies face the
    // camera as the road does, whichever way the figure has turned.
    public Quaternion AfterimageFacing { get { return transform.parent == null ? Quaternion.identity : transform.parent.rotation; } }

    private void LeaveAfterimages()
    {
        ClearAfterimages();
        if (AfterimageModel == null) return;
        gameObject.AddComponent<AfterimageTrail>().Build(AfterimageCount);
    }

    private void ClearAfterimages()
    {
        AfterimageTrail trail = GetComponent<AfterimageTrail>();
        if (trail != null) trail.Clear();
    }

    public void WalkToCurrentNode(bool notify)
    {
        MissionSceneController scene = MissionSceneController.instance;
        Transform node = scene == null ? null : scene.GetNodeTransform(scene.GetCurrentNode());
        Vector3 target = node == null ? transform.position : WalkTarget(node.position, transform.position);
        isWalking = true;
        if (target != transform.position) LeaveAfterimages();
        walkStart = transform.position;
        walkDuration = WalkDuration(target, walkStart);
        Log.Debug(WalkLine + walkDuration.ToString("0.###", System.Globalization.CultureInfo.InvariantCulture) + " s");
        MotionTween.TweenToTransform(gameObject, MotionTween.MakeArgs("location", target, "span", walkDuration,
            "curve", MotionTween.EaseKind.Linear, "ondone", notify ? WalkDoneMethod : WalkDoneQuietMethod));
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", walkDuration, "span", walkDuration,
            "curve", MotionTween.EaseKind.Linear, "onstep", FootprintMethod, "ondone", ""));
        if (roleModel != null)
        {
            roleModel.PlayMove();
            targetRotation = TurnToward(targetRotation, target - roleModel.transform.position);
        }
    }

    public void SetState(int value)
    {
        state = value;
        idleTimer = IdlePeriod;
    }

    public void PlayIdle() { if (roleModel != null) roleModel.PlayIdle(); }

    public void PlayClipF() { if (roleModel != null) roleModel.PlayClipF(); }

    public void DestroyPlates()
    {
        if (playerPlate != null) NuvraEngine.Object.Destroy(playerPlate.gameObject);
        if (ladderPlate != null) NuvraEngine.Object.Destroy(ladderPlate.gameObject);
        playerPlate = null;
        ladderPlate = null;
    }

    [NonSerialized] public int footprintsLeft;

    // Every second tick of the walk's clock leaves a footprint, except on
    // the special chapter's stretch. Footprints stay where they fell, raised
    // off the road toward the camera (the road stands in its view plane).
    public void LeaveFootprint(float elapsed)
    {
        Mission m = MissionManager.GetInstance().currentMission;
        if (m != null && m.chapterKind == MissionManager.SpecialChapterKind && MissionSceneController.IsInSpecialRange(0)) return;
        stepCounter++;
        if (stepCounter % 2 != 0) return;
        GameObject prefab = LoadPrefab(FootprintPrefab).prefab;
        MissionSceneController scene = MissionSceneController.instance;
        if (prefab == null || scene == null) return;
        GameObject print = (GameObject)Instantiate(prefab);
        print.transform.parent = scene.FootprintParent();
        print.transform.position = transform.position;
        Vector3 local = print.transform.localPosition;
        print.transform.localPosition = new Vector3(local.x, local.y, local.z - FootprintRise);
        footprintsLeft++;
    }

    public void OnWalkDone()
    {
        SetState(1);
        MissionSceneController scene = MissionSceneController.instance;
        isWalking = false;
        ClearAfterimages();
        if (roleModel != null) roleModel.PlayIdle();
        if (scene != null) scene.OnWalkArrived(true, false);
        MapWalkListener listener = MapWalkListener.GetInstance();
        if (listener != null) listener.OnWalkEnded(scene == null ? 0 : scene.GetCurrentNode());
    }

    public void OnWalkDoneQuiet()
    {
        SetState(1);
        isWalking = false;
        ClearAfterimages();
        MissionSceneController scene = MissionSceneController.instance;
        if (scene != null) scene.OnWalkArrived(true, true);
    }

    // The idle variation's clock: it runs while standing.
    public static bool TickIdle(ref float timer, int state, float dt)
    {
        if (state != 1) return false;
        timer -= dt;
        if (timer > 0) return false;
        timer = IdlePeriod;
        return true;
    }

    // The background's pan for one frame: against the way walked so far.
    public static Vector3 PanStep(Vector3 position, Vector3 start)
    {
        return new Vector3(-(position.x - start.x) * BackgroundPan, 0f, -(position.z - start.z) * BackgroundPan);
    }

    private void UpdateOwnFigure()
    {
        WindowManager w = WindowManager.get_Instance();
        Player own = PlayerManager.GetInstance().player;
        if (w.plateLayer != null && playerPlate == null && own != null) playerPlate = PlayerNamePlate.Create(this, own);
        int title = LadderManager.GetInstance().ownRank;
        if (w.plateLayer != null && ladderPlate == null && title > 0)
            ladderPlate = LadderNamePlate.Create(this, LadderConfig.GetInstance(), title);
        if (TickIdle(ref idleTimer, state, Time.deltaTime)) roleModel.PlayIdleVariation();
        Transform m = roleModel.transform;
        m.rotation = Quaternion.Slerp(m.rotation, targetRotation, TurnRate * Time.deltaTime);
        MissionSceneController scene = MissionSceneController.instance;
        Transform background = scene == null ? null : scene.Background();
        if (isWalking && background != null) background.position += PanStep(transform.position, walkStart);
    }

    // ---- another player's figure ----

    public void Init()
    {
        Transform t = transform;
        model = t.childCount == 0 ? null : t.GetChild(0).GetComponent<RoleModel>();
    }

    public void Bind(MissionMapNode node)
    {
        PlaceAt(node);
        mission = node;
        node.walker = this;
        if (model != null) model.SetAppearance(node);
        MissionManager.GetInstance().ChangeWalkerCount(node.missionId, 1);
    }

    public void Unbind()
    {
        if (mission == null) return;
        MissionMapNode node = mission;
        node.state = MissionMapNode.StateLeft;
        if (playerPlate != null) DestroyObject(playerPlate);
        if (ladderPlate != null) DestroyObject(ladderPlate);
        playerPlate = null;
        ladderPlate = null;
        DestroyObject(this);
        node.walker = null;
        mission = null;
        MissionManager.GetInstance().ChangeWalkerCount(node.missionId, -1);
    }

    public void PlaceAt(MissionMapNode node)
    {
        Position = node.mapPoint;
        if (node.next != null) Rotation = LookRotation(node.next.mapPoint - node.mapPoint);
    }

    // From the walker toward the map camera, level with the walker, so the
    // walker turns about the vertical axis only.
    public static Vector3 FacingDirection(Vector3 walker, Vector3 camera)
    {
        return new Vector3(camera.x, walker.y, camera.z) - walker;
    }

    public void FaceTarget()
    {
        MissionMap map = MissionMap.instance;
        if (map == null || map.mapCamera == null) return;
        targetRotation = LookRotation(FacingDirection(Position, map.mapCamera.transform.position));
    }

    public void FaceAndAnimate()
    {
        FaceTarget();
        if (model != null) model.PlayWalk();
    }

    public void StepToNext()
    {
        MissionMapNode next = mission == null ? null : mission.next;
        if (next == null || !MissionManager.GetInstance().IsOpen(next.missionId))
        {
            Unbind();
            return;
        }
        MotionTween.TweenToTransform(MotionTween.ObjectOf(this), MotionTween.MakeArgs("location", next.mapPoint, "span", StepTime,
            "curve", BattleUnitView.EaseGlide, "ondone", StepDoneMethod));
    }

    // Arrived: the walker now stands on the next mission.
    public void OnStepDone()
    {
        MissionMapNode next = mission == null ? null : mission.next;
        if (next == null) return;
        MissionManager.GetInstance().ChangeWalkerCount(mission.missionId, -1);
        mission.walker = null;
        Bind(next);
    }

    public void Update()
    {
        if (roleModel != null)
        {
            UpdateOwnFigure();
            return;
        }
        WindowManager w = WindowManager.get_Instance();
        if (w.plateLayer != null && playerPlate == null && player != null) playerPlate = PlayerNamePlate.Create(this, player);
        if (mission != null && mission.ladderFlag == 1 && ladderPlate == null && w.plateLayer != null)
            ladderPlate = LadderNamePlate.Create(this, LadderConfig.GetInstance());
        Rotation = Quaternion.Slerp(Rotation, targetRotation, Time.deltaTime * TurnRate);
    }
}

// An object others put in the singleton registry, which never makes one
// itself: its getter answers null until one is registered.
public interface IRegisteredCompanion { }

// The map's companion that hears of the end of every walk of the player's
// figure; the singleton registry holds one only while a companion is
// registered.
public class MapWalkListener : IRegisteredCompanion
{
    public static MapWalkListener GetInstance() { return SingletonRegistry.get_Instance().Find<MapWalkListener>(); }

    public virtual void OnWalkEnded(int position) { }
}
