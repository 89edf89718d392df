// Runs a battle once the battle scene has loaded: the component of the
// scene's named object. The server's report already waits in the static
// report slot; the controller prepares the cameras and the stage, preloads
// every resource the report needs as one batch, plays the report back step
// group by step group, ends the battle and leads back to the screen the
// battle came from. Nothing is simulated here: every outcome comes from the
// report.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class BattleSceneController : BehaviourBase, IScenePreparation
{
    public sealed class KindValue
    {
        public int value;
    }

    public const string ObjectName = "BattleSceneController";
    public const string StageAName = "OwnSideRoot";
    public const string StageBName = "EnemySideRoot";
    public const string MainCameraName = "BattleCamera";
    public const string EffectCameraName = "EffectCamera";
    public const string AnchorCName = "CenterAnchor";
    public const string AnchorDName = "TopAnchor";
    public const string StagePrefab = "Battle/stage";
    public const string BackgroundPrefix = "bg_";
    public const int DefaultBackground = 7;
    public const string GuildStageBundle = "scene_guild";
    public const string HeroRoadStageBundle = "scene_hero_road";
    public const string ExpeditionStageBundle = "scene_expedition";
    public const string ColorProperty = "_Color";
    public const string LoadingChildName = "loadingWindow";
    public const string HiddenChildName = "mainMenuWindow";
    public const string PastLastTurnLine = "battle: the turn after the last one";
    public const string HitEffect = "battle_hit";
    public const string OpeningEffectA = "battle_open_a";
    public const string OpeningEffectB = "battle_open_b";
    public const string TeamEffect = "battle_team";
    public const string MemberEffect = "battle_member";
    // The battle's preloads: the extra one of the type-C battles, the fixed
    // ones of every battle, and the last fixed one.
    public const string TypeCPreloadBundle = "effect_scene";
    public static readonly string[] FixedPreloadBundles = {
        "ui_battle", "sound_battle", "effect_battle", "effect_common", "unit_common", "beast_common", "stage" };
    public const string LastPreloadBundle = "effect_skill";
    public const float ActionPause = 0.6f;
    public const float MinCameraSize = 1.0f;
    public const int UiClearDepthOnly = 3;
    public const int UiClearSolid = 2;
    public static readonly Color BackgroundTint = new Color(0.1f, 0.1f, 0.1f, 1.0f);

    [System.NonSerialized] public BattleTeam ownTeam;
    [System.NonSerialized] public BattleTeam enemyTeam;
    [System.NonSerialized] public List<BattleUnit> units;
    [System.NonSerialized] public List<BattleAction> actions;
    [System.NonSerialized] public Transform rootTransform;
    [System.NonSerialized] public Transform stageTransformA;
    [System.NonSerialized] public Transform stageTransformB;
    [System.NonSerialized] public Camera mainCamera;
    [System.NonSerialized] public Camera effectCamera;
    [System.NonSerialized] public GameObject stageObject;
    [System.NonSerialized] public object awardResult;
    [System.NonSerialized] public Transform anchorTransformC;
    [System.NonSerialized] public Transform anchorTransformD;
    [System.NonSerialized] public Dictionary<string, ResourcesData> prefabCache;
    [System.NonSerialized] public Action interruptCallback;
    [System.NonSerialized] public float actionPause = ActionPause;
    [System.NonSerialized] public bool started;
    [System.NonSerialized] public int actionIndex;
    [System.NonSerialized] public int turnIndex;
    [System.NonSerialized] public object turnTalk;
    [System.NonSerialized] public bool interruptPending;
    // The value a finishing step hands the windows.
    [System.NonSerialized] public int finishFlag;
    // Set once the battle has ended, so a skip after the final turn does
    // not end it a second time.
    [System.NonSerialized] public bool ended;
    [System.NonSerialized] public FormationPositions formation;

    // What the formation views read of the battle under way.
    [System.NonSerialized] public int battleMode;
    [System.NonSerialized] public bool firstFlag;
    [System.NonSerialized] public bool secondFlag;
    [System.NonSerialized] public int ownFormationSid;
    [System.NonSerialized] public int otherFormationSid;
    [System.NonSerialized] public int otherMemberCount;

    public static Vector3 smallScale;
    public static Vector3 largeScale;
    public static Vector3 largeScale2;
    public static BattleReport report;
    private static BattleSceneController instance;
    public static bool sceneFlag;
    public static BattleStageTalk stageTalk;
    public static long stageTalkStamp;

    // What the landed visuals read: the scales of special fighters, of the
    // first side and of a report whose value 2 is 1; the special-position
    // root's points; the camera and effect root of the fight; the kind-8
    // value; the award receiver and the award chain's next step.
    public static Vector3 specialFighterScale = Vector3.one;
    public static Vector3 firstSideScale = Vector3.one;
    public static Vector3 thirdScale = Vector3.one;
    public static Func<string, Vector3> specialPosition = delegate { return Vector3.zero; };
    public static Camera battleCamera;
    public static Transform effectRoot;
    public static readonly KindValue kindValue = new KindValue();
    public static Action<object> awardReceiver = delegate { };
    public static Action followUpStep = delegate { };

    static BattleSceneController()
    {
        smallScale = new Vector3(0.8f, 0.8f, 0.8f);
        largeScale = new Vector3(1.2f, 1.2f, 1.2f);
        largeScale2 = new Vector3(1.2f, 1.2f, 1.2f);
        sceneFlag = false;
        stageTalkStamp = 0;
    }

    public static BattleSceneController get_Instance()
    {
        if (instance == null && EngineLog.ObjectExists(ObjectName))
        {
            GameObject o = GameObject.Find(ObjectName);
            if (o != null) instance = o.GetComponent<BattleSceneController>();
        }
        return instance;
    }

    // Set from the moment a battle scene's controller stands until its scene
    // is left: windows that would start or end a fight wait while one runs.
    public static bool fighting;

    public static void RegisterInstance(BattleSceneController c)
    {
        if (instance == null) instance = c;
        fighting = instance != null;
    }

    // The scene is left: the next battle scene registers its own.
    public static void ForgetInstance(BattleSceneController c)
    {
        if (instance == c) instance = null;
        fighting = instance != null;
    }

    public static void StartActionDelay(BattleSceneController c)
    {
        c.BeginActionDelay();
    }

    public virtual void BeginActionDelay() { StartCoroutine(ActionDelay()); }

    public static void SetCameraSize(float size)
    {
        BattleSceneController c = get_Instance();
        if (c == null) return;
        if (c.effectCamera != null) c.effectCamera.orthographicSize = size;
        if (c.mainCamera != null) c.mainCamera.orthographicSize = size;
    }

    // The portrait rule: height / width / 1.5, at least 1.
    public static float CameraSizeFor(float width, float height)
    {
        float size = height / width / 1.5f;
        return size < MinCameraSize ? MinCameraSize : size;
    }

    public static void ShakeUnit(BattleUnit u)
    {
        if (u == null || u.view == null) return;
        MotionTween.JitterLocation(u.view.gameObject, MotionTween.MakeArgs("quantity", new Vector3(0.03f, 0.03f, 0.03f), "span", 0.4f));
        if (u.view.modelPart != null)
            MotionTween.JitterLocation(u.view.modelPart.gameObject, MotionTween.MakeArgs("quantity", new Vector3(0.01f, 0.01f, 0.01f), "span", 0.4f));
    }

    public static Vector3 OffsetPosition(Vector3 p, bool front)
    {
        return new Vector3(p.x, p.y + 0.2f, front ? p.z + 0.2f : p.z - 0.2f);
    }

    public static string GetStageTalk(int id, bool flag)
    {
        if (stageTalk == null || stageTalk.byFlag == null) return null;
        string[] entry;
        if (!stageTalk.byFlag.TryGetValue(id, out entry) || entry == null) return null;
        return flag ? entry[0] : entry[1];
    }

    // A turn dialogue plays once.
    public static object TakeTurnTalk(int id)
    {
        if (stageTalk == null || stageTalk.turnTalks == null) return null;
        object talk;
        if (!stageTalk.turnTalks.TryGetValue(id, out talk)) return null;
        stageTalk.turnTalks.Remove(id);
        return talk;
    }

    public void Awake() { RegisterInstance(this); }

    public void OnDestroy()
    {
        ForgetInstance(this);
        if (windowCamera != null) windowCamera.cullingMask = windowCameraMask;
        windowCamera = null;
    }

    // The window layer's camera looks through the same depth as the board
    // (its clip planes hold the board's near and far rows): while the fight
    // runs it draws the windows and leaves the cards' layers to the board's
    // cameras, which order cards and effects by their nearness; its own
    // layers come back when the board goes.
    private Camera windowCamera;
    private int windowCameraMask;

    private void LeaveBoardToItsCameras(Camera ui)
    {
        if (ui == null || windowCamera != null) return;
        windowCamera = ui;
        windowCameraMask = ui.cullingMask;
        ui.cullingMask = windowCameraMask & ~BattleCardActor.BoardLayers;
    }

    // A scene that does not set up has no board to wait for: the player is
    // told and taken back, never left behind the loading window.
    public void Start()
    {
        try { SetUpSceneObjects(); }
        catch (Exception e)
        {
            FailPreparation("its scene does not set up", e);
            return;
        }
        StartCoroutine(PreloadResources());
    }

    private void SetUpSceneObjects()
    {
        rootTransform = Find(ObjectName);
        stageTransformA = Find(StageAName);
        stageTransformB = Find(StageBName);
        Transform t = Find(MainCameraName);
        mainCamera = t == null ? null : t.GetComponent<Camera>();
        t = Find(EffectCameraName);
        effectCamera = t == null ? null : t.GetComponent<Camera>();
        anchorTransformC = Find(AnchorCName);
        anchorTransformD = Find(AnchorDName);
        battleCamera = mainCamera;
        effectRoot = anchorTransformC;
        float size = CameraSizeFor(Screen.width, Screen.height);
        if (mainCamera != null) mainCamera.orthographicSize = size;
        if (effectCamera != null) effectCamera.orthographicSize = size;
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (ui != null) ui.clearFlags = (CameraClearFlags)UiClearDepthOnly;
        LeaveBoardToItsCameras(ui);
        if (EffectManager.prefabLoader == null || !effectLoaderInstalled)
        {
            EffectManager.InstallLoaders();
            // The views' popups hang under the window root at its origin.
            BattleUnitView.uiPrefabLoader = delegate(string name)
            {
                GameObject made = AddChild(EffectFolder + name).instance;
                if (made != null) made.transform.localPosition = Vector3.zero;
                return made;
            };
            // A view's unit is the one its card actor plays: the actor on
            // the view's own object, its parent's, else its grandparent's.
            BattleUnitView.unitHolder = BattleCardActor.UnitHolderOf;
            effectLoaderInstalled = true;
        }
    }

    public const string EffectFolder = EffectManager.EffectFolder;
    private static bool effectLoaderInstalled;

    private static Transform Find(string name)
    {
        GameObject o = GameObject.Find(name);
        return o == null ? null : o.transform;
    }

    public List<BattleUnit> GetUnits() { return units; }

    public List<BattleUnit> GetAllUnits() { return units; }

    public void RegisterUnit(BattleUnit u) { units.Add(u); }

    public void AddFighter(BattleUnit u) { if (u != null) RegisterUnit(u); }

    // The roots the two sides' cards stand under.
    public Transform firstSideRoot { get { return stageTransformA; } }
    public Transform secondSideRoot { get { return stageTransformB; } }

    // The side whose cards stand under the root.
    public BattleTeam SideOfRoot(Transform root)
    {
        return root != null && root == secondSideRoot ? enemyTeam : ownTeam;
    }

    // Where a card that counter-attacks stands: lifted a little in front of
    // its target's home, on the target's side facing the other.
    public static Vector3 GetCounterStandPoint(Vector3 home, bool firstSide) { return OffsetPosition(home, !firstSide); }

    public const string FinalHitLine = "battle: the final hit";
    public const float FinalHitWait = 0.2f;
    public const string CastNoticeLine = "battle: a cast on several fighters";
    // Casts on several fighters noticed, and final hits played, so far in
    // this battle.
    [System.NonSerialized] public int castNotices;
    [System.NonSerialized] public int finalHits;
    [System.NonSerialized] public int lastBlows;

    public virtual void StartFinalHit() { StartCoroutine(FinalHitRoutine()); }

    // The last hit of a report: after a moment the battle slows down for
    // the blow that ends it.
    public IEnumerator FinalHitRoutine()
    {
        yield return new WaitForSeconds(FinalHitWait);
        finalHits++;
        Log.Debug(FinalHitLine);
        FlashLastBlow();
        yield return StartCoroutine(SlowMotion());
    }

    // The blow that ends the battle flashes the screen: the single hit's
    // through the final-hit routine, a multi-hit's when its last hit lands.
    public const string LastBlowLine = "battle: the last blow flashes";

    public virtual void FlashLastBlow()
    {
        lastBlows++;
        Log.Debug(LastBlowLine);
        EffectManager.GetInstance().SpawnAtUiObject(turnIndex);
    }

    // A step hits more than one fighter other than its attacker: counted
    // and logged for the battle's record.
    public void NotifyCast()
    {
        castNotices++;
        Log.Debug(CastNoticeLine);
    }

    public BattleUnit FindUnit(int id)
    {
        if (units == null) return null;
        foreach (BattleUnit u in units) if (u.unitId == id) return u;
        return null;
    }

    public void RegisterAllUnits()
    {
        if (units == null) units = new List<BattleUnit>();
        foreach (BattleTeam side in new[] { ownTeam, enemyTeam })
        {
            if (side == null) continue;
            if (side.members != null) foreach (BattleUnit u in side.members) RegisterUnit(u);
        }
    }

    public BattleAction GetCurrentAction()
    {
        return actions == null || actionIndex < 0 || actionIndex >= actions.Count ? null : actions[actionIndex];
    }

    public int GetTurnTalkId()
    {
        if (report == null || report.turns.Count == 0) return 0;
        return report.turns[Math.Min(turnIndex, report.turns.Count - 1)].talkId;
    }

    public void PrepareTurn(int r)
    {
        if (actionIndex == 0) turnTalk = TakeTurnTalk(GetTurnTalkId());
        if (report == null || r >= report.turns.Count) return;
        BattleTurnRecord turn = report.turns[r];
        if (turn.isFinal) EndBattle();
        if (actions == null) actions = new List<BattleAction>();
        actions.Clear();
        bool nextIsFinal = r + 1 < report.turns.Count && report.turns[r + 1].isFinal;
        for (int i = 0; i < turn.stepGroups.Count; i++)
        {
            BattleStepGroupRecord group = turn.stepGroups[i];
            if (group.steps.Count == 0) continue;
            if (nextIsFinal && i == turn.stepGroups.Count - 1) actions.Add(new BattleAction(group, true));
            actions.Add(new BattleAction(group, false));
        }
        if (actions.Count == 0) NextTurn();
    }

    // The round a new turn opens, at the middle of the screen.
    public const string RoundTextKey = "battle_round";

    public void NextTurn()
    {
        turnIndex++;
        actionIndex = 0;
        if (report != null && turnIndex > report.turns.Count) Log.Error(PastLastTurnLine, null);
        if (report != null && turnIndex < report.turns.Count && !report.turns[turnIndex].isFinal && started)
            EffectManager.GetInstance().SpawnUiText(GetText(RoundTextKey, turnIndex + 1));
        PrepareTurn(turnIndex);
    }

    public void SetInterrupt(Action callback)
    {
        interruptPending = true;
        interruptCallback = callback;
    }

    public bool ConsumeInterrupt()
    {
        if (!interruptPending) return false;
        interruptPending = false;
        if (interruptCallback != null) interruptCallback();
        return true;
    }

    public void TweenBackgroundColor(Color c)
    {
        Material m = StageMaterial();
        if (m == null) return;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", m.GetColor(ColorProperty), "target", c, "span", 0.5f,
            "onstep", "OnBackgroundColorUpdate"));
    }

    // The backdrop darkens while a cast presentation runs and brightens
    // again at its end.
    public void TintBackdrop(Color c) { TweenBackgroundColor(c); }

    public void OnBackgroundColorUpdate(Color c)
    {
        Material m = StageMaterial();
        if (m != null) m.SetColor(ColorProperty, c);
    }

    private Material StageMaterial()
    {
        if (stageObject == null) return null;
        Renderer r = stageObject.GetComponent<Renderer>();
        return r == null ? null : r.material;
    }

    public bool UnloadCachedPrefab(string name)
    {
        ResourcesData record;
        if (prefabCache == null || !prefabCache.TryGetValue(name, out record)) return false;
        ResourcesManager.get_Instance().UnloadRecord(record, false, PreloadCategory);
        return prefabCache.Remove(name);
    }

    public BattleTargetRecord FindStepTarget(BattleUnit u, List<BattleTargetRecord> targets)
    {
        if (u == null || targets == null) return null;
        foreach (BattleTargetRecord t in targets) if (t.key == u.key) return t;
        return null;
    }

    public void PlayTargetHit(BattleTargetRecord entry, BattleUnit u)
    {
        if (u != null && u.view != null && u.view.effectAnchor != null) EffectManager.GetInstance().PlayEffect(u.view.effectAnchor, HitEffect);
    }

    public bool TryPlayTargetHit(BattleUnit u, BattleTargetRecord entry)
    {
        if (u == null) return false;
        EffectManager.GetInstance().ShowTargetDisplay(EffectManager.TargetDisplayMode, u.view, entry == null ? 0 : entry.value);
        if (u.currentHp < u.maxHp) PlayTargetHit(entry, u);
        return true;
    }

    public void PlayStepHits(List<BattleTargetRecord> targets)
    {
        if (targets == null || units == null) return;
        foreach (BattleTargetRecord t in targets)
            foreach (BattleUnit u in units)
            {
                if (u.dead || u.sideId != 1 || u.view == null || u.key != t.key) continue;
                EffectManager.GetInstance().ShowTargetDisplay(EffectManager.OwnTargetDisplayMode, u.view, t.value);
                if (u.currentHp < u.maxHp) PlayTargetHit(t, u);
                break;
            }
    }

    // The end at once: every unit with a final entry shows its last points,
    // never below 0; in the battles with reserves each fallen unit is
    // replaced once per call.
    public void SkipToEnd()
    {
        if (units != null && report != null && report.finalHp != null)
            foreach (BattleUnit u in units.ToArray())
            {
                BattleHpInfo hp;
                if (!report.finalHp.TryGetValue(u.unitId, out hp) || u.view == null || u.view.hpBar == null) continue;
                u.currentHp = Math.Max(u.baseHp + hp.total, 0);
                u.view.hpBar.SetValues(u.currentHp, u.maxHp);
                if (u.currentHp < 1 && battleMode == 3) ReplaceFallenUnit(u);
            }
        ShowStrength();
        EndBattle();
    }

    public void ReplaceFallenUnit(BattleUnit u)
    {
        BattleTeam side = u.team;
        if (side == null) return;
        BattleTeamMember next = side.FindReplacement(u.slot);
        if (next == null) return;
        if (side.teamData != null && side.teamData.reserveMembers != null) side.teamData.reserveMembers.Remove(next);
        if (u.view != null) u.view.RemoveFromBoard();
        BattleUnit made = side.Field(next);
        if (made == null) return;
        RegisterUnit(made);
        BattleHpInfo hp;
        if (report != null && report.finalHp != null && report.finalHp.TryGetValue(made.unitId, out hp))
        {
            made.currentHp = Math.Max(made.baseHp + hp.total, 0);
            if (made.view != null && made.view.hpBar != null)
            {
                made.view.hpBar.SetValues(made.currentHp, made.maxHp);
            }
        }
    }

    public const string PreloadCategory = ResourcesManager.SceneCategory;

    // The battle's names as one list, each once.
    public static List<string> PreloadNames(BattleReport r, int mainCardSkill)
    {
        List<string> names = new List<string>();
        Action<string> add = delegate(string n) { if (n != null && !names.Contains(n)) names.Add(n); };
        if (r != null && r.typeFlagC) add(TypeCPreloadBundle);
        foreach (string n in FixedPreloadBundles) add(n);
        foreach (string n in SkillEffectNames(mainCardSkill)) add(n);
        add(LastPreloadBundle);
        if (r != null)
            foreach (BattleTurnRecord turn in r.turns)
                foreach (BattleStepGroupRecord g in turn.stepGroups)
                    foreach (BattleStepRecord s in g.steps)
                    {
                        foreach (string n in SkillEffectNames(s.a3)) add(n);
                        foreach (string n in SkillCutIn.PreloadNamesFor(KnownSkill(s.a3))) add(n);
                    }
        return names;
    }

    // The skill table's row of a skill id; null for none or one it lacks.
    private static SkillSample KnownSkill(int sid)
    {
        SkillSampleManager m = SkillSampleManager.GetInstance();
        return sid != 0 && (m.IsSampleCreated(sid) || !m.IsRowMissing(sid)) ? m.GetSample(sid) : null;
    }

    private const string BadBuffRowText = "battle preload: the buff row of skill ";

    private static string[] SkillResourceNames(int sid)
    {
        SkillManager skills = SkillManager.GetInstance();
        return new[]
        {
            skills.GetResourceName9(sid), skills.GetResourceName11(sid), skills.GetResourceName12(sid),
            skills.GetResourceName13(sid), skills.GetResourceName21(sid),
        };
    }

    // The effect bundles a skill plays: when the skill table has it, its
    // cast effect and the five resource names the skill manager gives; then
    // the three of its buff when the buff table has one. Names that are not
    // plain bundle names are left out; a buff row that does not read is
    // logged and its names left out, the battle goes on without them.
    public static IEnumerable<string> SkillEffectNames(int sid)
    {
        if (sid == 0) yield break;
        SkillSample s = KnownSkill(sid);
        if (s != null)
        {
            if (IsEffectBundle(s.castEffectName)) yield return s.castEffectName;
            foreach (string n in SkillResourceNames(sid))
                if (IsEffectBundle(n)) yield return n;
        }
        BuffSampleManager buffs = BuffSampleManager.GetInstance();
        if (!buffs.HasBuff(sid)) yield break;
        BuffSample buff = null;
        try { buff = buffs.GetSample(sid); }
        catch (ConfigException e) { Log.Error(BadBuffRowText + sid + " does not read", e); }
        if (buff == null) yield break;
        foreach (string n in buff.effectNames) if (IsEffectBundle(n)) yield return n;
    }

    private static bool IsEffectBundle(string name)
    {
        return !string.IsNullOrEmpty(name) && ResourcesManager.IsPlainBundleName(name);
    }

    // This fight's own preload: the scene loader keeps the loading window up
    // until it has come and the board stands on it (BoardSet), or the
    // board could not be set (preparationFailed), whatever other loads
    // (a window's picture, a sound) end meanwhile.
    [System.NonSerialized] public ResourceBatch preload;
    [System.NonSerialized] public bool preparationFailed;

    // How far the board has come behind the loading window, 0 to 1.
    public float PreparationProgress
    {
        get { return BoardSet || preparationFailed ? 1f : preload == null ? 0f : preload.progress; }
    }

    public bool PreparationReady { get { return BoardSet; } }
    public bool PreparationFailed { get { return preparationFailed; } }

    public virtual IEnumerator PreloadResources()
    {
        BeginPreload();
        yield break;
    }

    private void BeginPreload()
    {
        List<string> names;
        try
        {
            int skill = 0;
            Player player = PlayerManager.GetInstance().player;
            Card main = player == null ? null : player.GetMainCard();
            if (main != null && main.skills1 != null && main.skills1.Length > 0 && main.skills1[0] != null) skill = main.skills1[0].sid;
            names = PreloadNames(report, skill);
        }
        catch (Exception e)
        {
            FailPreparation("its preload list does not read", e);
            return;
        }
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) preload = resources.LoadResources(names, OnResourcesLoaded, PreloadCategory);
        else OnResourcesLoaded(new List<ResourcesData>());
    }

    public const string NotSetLine = "battle: the board could not be set, ";
    public const string NotSetTextKey = "battle_not_set";

    // A board that cannot be set would leave the player behind the loading
    // window for ever: the player is told, and the message's close takes
    // the battle's way back, as its end would.
    public void FailPreparation(string why, Exception e)
    {
        if (preparationFailed) return;
        preparationFailed = true;
        TellNotSet(why, e);
    }

    public static void TellNotSet(string why, Exception e)
    {
        UnpreparedScene.Report(NotSetLine, why, e);
        MessageWindow.ShowWithCallback(WindowManager.Text(NotSetTextKey), delegate { ReturnToMainScene(); });
    }

    public void OnResourcesLoaded(List<ResourcesData> loaded)
    {
        // The scene may have been left while its preload came in.
        if (this == null || returning) return;
        SceneLoader loader = SceneLoader.Instance;
        if (loader != null)
            lock (loader.stateLock)
            {
                if (loader.loadState == SceneLoader.StateSceneFirst)
                {
                    loader.loadState = SceneLoader.StateIdle;
                    WindowManager.get_Instance().CloseLoadingWindow();
                }
                else loader.loadState = SceneLoader.StateResourcesFirst;
            }
        StartCoroutine(PlayBattle());
    }

    public IEnumerator PlayBattle()
    {
        if (!SetBoard()) yield break;
        yield return new WaitForSeconds(1.5f);
        if (ConsumeInterrupt()) yield break;
        if (ResourcesManager.get_Instance() != null) ResourcesManager.get_Instance().progress = 1.0f;
        while (WindowManager.get_Instance().FindWindow<BattleWindow>() == null) yield return null;
        if (ConsumeInterrupt()) yield break;
        WindowManager.get_Instance().DestroyChildWindow(LoadingChildName);
        if (ConsumeInterrupt()) yield break;
        BattleWindow window = WindowManager.get_Instance().FindWindow<BattleWindow>();
        OpenHud();
        if (battleMode == 1 || battleMode == 3)
        {
            if (window != null) window.ShowIntro();
            yield return new WaitForSeconds(2.4f);
            if (ConsumeInterrupt()) yield break;
        }
        if (report != null && report.openingEffects == 2)
        {
            if (window != null) window.ShowBanner();
            if (ownTeam != null && ownTeam.members != null)
                foreach (BattleUnit u in ownTeam.members)
                {
                    if (u.view == null || u.view.effectAnchor == null) continue;
                    EffectManager.GetInstance().PlayEffect(u.view.effectAnchor, OpeningEffectA);
                    EffectManager.GetInstance().PlayEffectLater(u.view.effectAnchor, OpeningEffectB, null);
                }
            yield return new WaitForSeconds(1.5f);
            if (ConsumeInterrupt()) yield break;
        }
        float extra = 0;
        foreach (BattleTeam side in new[] { ownTeam, enemyTeam })
        {
            if (side == null || side.members == null || side.members.Count == 0) continue;
            // A side whose data has no leader has no caption to show.
            if (side.leaderUnit != null) side.PlayOpening();
            if (side.teamEffectAnchor != null) EffectManager.GetInstance().PlayEffect(side.teamEffectAnchor, TeamEffect);
            foreach (BattleUnit u in side.members)
                if (u.view != null && u.view.effectAnchor != null) EffectManager.GetInstance().PlayEffect(u.view.effectAnchor, MemberEffect);
            extra = 2.0f;
        }
        // How many cards each side brings, as the fight begins.
        if (ownTeam != null && enemyTeam != null && ownTeam.members != null && enemyTeam.members != null)
            EffectManager.GetInstance().SpawnAtUiObjectWithValues(ownTeam.members.Count, enemyTeam.members.Count);
        yield return new WaitForSeconds(0.5f + extra);
        if (ConsumeInterrupt()) yield break;
        started = true;
        // The fight begins: its banner slides through over the board.
        BackGroundWindow.ShowSlideBanner();
        BattleAction first = GetCurrentAction();
        if (first != null) first.Play();
    }

    // The HUD lies over the battle's board window and goes with it.
    public void OpenHud()
    {
        if (BattleHudWindow.Current() != null) return;
        WindowManager.get_Instance().OpenPopupNoHide<BattleHudWindow>(null);
    }

    // A side's strength in percent: its fighters' hit points of their whole.
    public int SideStrength(bool ownSide)
    {
        long now = 0, whole = 0;
        if (units != null)
            foreach (BattleUnit u in units)
            {
                if ((u.sideId == 1) != ownSide) continue;
                now += Math.Max(0, u.currentHp);
                whole += Math.Max(0, u.maxHp);
            }
        return whole <= 0 ? 0 : (int)(now * 100 / whole);
    }

    // The HUD's bars follow the sides' hit points.
    public static void ShowStrength()
    {
        BattleSceneController c = get_Instance();
        BattleHudWindow hud = BattleHudWindow.Current();
        if (c == null || hud == null) return;
        hud.AddToBar(c.SideStrength(true) * 0.01f - hud.leftTarget, true);
        hud.AddToBar(c.SideStrength(false) * 0.01f - hud.rightTarget, false);
    }

    // Set by the HUD's skip and return: the battle goes to its end at the
    // next pause between its actions.
    [System.NonSerialized] public bool skipRequested;

    public void RequestSkip()
    {
        if (skipRequested || ended) return;
        skipRequested = true;
        SetInterrupt(SkipToEnd);
    }

    // The board stands once the scene is set: its stage and both sides'
    // figures, after the scene's own preload. The scene loader keeps the
    // loading window up, and the battle's window shut, until it does.
    public bool BoardSet { get { return ownTeam != null && enemyTeam != null; } }

    // The stage and both sides on it; false, with the player told, when
    // the board could not be set.
    private bool SetBoard()
    {
        try
        {
            GameObject stage = LoadPrefab(StagePrefab).prefab;
            if (stage != null)
            {
                GameObject made = (GameObject)Instantiate(stage);
                stageObject = made.transform.childCount > 0 ? made.transform.GetChild(0).gameObject : made;
            }
            sceneFlag = false;
            SetupScene();
            return true;
        }
        catch (Exception e)
        {
            ownTeam = enemyTeam = null;
            FailPreparation("its sides do not stand", e);
            return false;
        }
    }

    public void SetupScene()
    {
        WindowManager.get_Instance().HideChildWindow(HiddenChildName);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (stageObject != null && resources != null)
        {
            BattleReport r = report ?? new BattleReport();
            if (GuildManager.GetInstance() != null && GuildManager.GetInstance().guildBattle) resources.LoadBundle(GuildStageBundle, stageObject);
            if (HeroRoadManager.GetInstance().IsActive() || r.typeFlagF || r.typeFlagG) resources.LoadBundle(HeroRoadStageBundle, stageObject);
            if (ExpeditionManager.expeditionBattle) resources.LoadBundle(ExpeditionStageBundle, stageObject);
            resources.LoadBundle(BackgroundPrefix + BackgroundNumber(), stageObject);
        }
        TweenBackgroundColor(BackgroundTint);
        if (report != null) battleMode = report.battleMode;
        formation = new FormationPositions(true, false);
        ownTeam = new BattleTeam(true, report == null ? null : report.ownTeamData, battleMode);
        enemyTeam = new BattleTeam(false, report == null ? null : report.enemyTeamData, battleMode);
        RegisterAllUnits();
        turnIndex = 0;
        PrepareTurn(0);
    }

    // 7 unless the current mission's stage names its own.
    public static int BackgroundNumber()
    {
        Mission m = MissionManager.GetInstance().currentMission;
        int n = m == null ? 0 : m.backgroundNumber;
        return n > 0 ? n : DefaultBackground;
    }

    public IEnumerator ActionDelay()
    {
        if (interruptPending)
        {
            if (interruptCallback != null) interruptCallback();
            yield break;
        }
        yield return new WaitForSeconds(actionPause);
        AdvanceAction();
    }

    // After an action's pause: the next action of the turn, or the next
    // turn once the turn's groups are done.
    public void AdvanceAction()
    {
        actionPause = ActionPause;
        actionIndex++;
        if (report == null) return;
        if (turnIndex < report.turns.Count && actionIndex >= report.turns[turnIndex].stepGroups.Count) NextTurn();
        if (turnIndex >= report.turns.Count) return;
        List<BattleStepGroupRecord> groups = report.turns[turnIndex].stepGroups;
        if (groups == null || groups.Count == 0) return;
        BattleAction next = GetCurrentAction();
        if (next != null) next.Play();
    }

    public IEnumerator SlowMotion()
    {
        Time.timeScale = 0.2f;
        yield return new WaitForSeconds(0.3f);
        Time.timeScale = 1.0f;
    }

    public IEnumerator ShowTalk(Action callback)
    {
        Mission m = MissionManager.GetInstance().currentMission;
        if (turnTalk != null && m != null && FuBenManager.GetInstance().IsMissionNotDone(1, m.sid))
        {
            yield return new WaitForSeconds(0.2f);
            object talk = turnTalk;
            WindowManager.get_Instance().OpenWindowWithCallback<TalkWindow>(delegate(TalkWindow w)
            {
                w.Begin(talk is int ? (int)talk : 0, null, callback);
            });
            yield break;
        }
        actionPause += 1.0f;
        if (callback != null) callback();
    }
}

// The stage's dialogue tables: per id the text with the flag set and
// without, and the one-shot turn dialogues.
public class BattleStageTalk
{
    public Dictionary<int, string[]> byFlag = new Dictionary<int, string[]>();
    public Dictionary<int, object> turnTalks = new Dictionary<int, object>();
}
