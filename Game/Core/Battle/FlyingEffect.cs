// A projectile or beam: launched from the attacking card toward its
// target with the buffs it carries. On impact it lands those buffs through
// the source's current step; the last projectile of an attack tells the
// source's actor that the attack has arrived. Every path ends in a release.
using System.Collections.Generic;
using NuvraEngine;

public class FlyingEffect : EffectCtrl
{
    public const int GrowingBeam = 1;
    public const int ShortBeam = 2;
    public const int Thrown = 3;
    public const int Placed = 4;
    // How far a thrown effect flies, in its direction from the source card.
    public const float ThrowReach = 5f;
    public static readonly Vector3 ThrowLift = new Vector3(0, 0.3f, 0);
    // The board stands facing its camera, the two sides above and below:
    // a flying effect turns in the board's plane, about the axis the camera
    // looks along, its up toward where it goes, and keeps no other turn.
    public static float TurnToward(Vector3 from, Vector3 to)
    {
        return (float)(System.Math.Atan2(to.y - from.y, to.x - from.x) * 180.0 / System.Math.PI) - 90f;
    }
    // A final projectile flies as if over this distance: its whole lifetime.
    public const float FullDistance = 960f;
    public const float ShortestFlight = 0.03f;
    public static readonly Vector3 SourceLift = new Vector3(0, 0.3f, 0.2f);
    public static readonly Vector3 TargetLift = new Vector3(0, 0.3f, 0);
    public const string LineChild = "Line";
    public const string OnLand = "Land";
    public const string OnImpactAndArrive = "ImpactAndArrive";
    public const string OnReleaseAndArrive = "ReleaseAndArrive";
    public const string OnRelease = "Release";
    public const string LaunchLine = "projectile launched ";
    public const string ArriveLine = "projectile arrived ";

    public List<BattleBuff> buffs = new List<BattleBuff>();
    public LineRenderer line;
    public float flightTime = 0.3f;
    public int mode;
    public bool isFinal;
    public Vector3 direction;
    public Vector3 targetPoint;
    private bool impacted;
    private bool arrived;

    public bool IsFinal() { return isFinal; }

    private BattleCardActor SourceActor { get { return BattleCardActor.Of(source); } }

    private BattleReplay.BattleStep Step { get { BattleCardActor a = SourceActor; return a == null ? null : a.currentStep; } }

    // The flight of a moving projectile: its share of the lifetime by the
    // distance it flies, at least a few hundredths; the final one takes the
    // whole lifetime.
    public static float FlightDuration(float lifetime, float distance, bool isFinal)
    {
        float d = isFinal ? FullDistance : distance;
        float t = lifetime * d / FullDistance;
        return t < ShortestFlight ? ShortestFlight : (t > lifetime ? lifetime : t);
    }

    private static Vector3 AnchorOf(BattleUnit u)
    {
        BattleCardActor a = BattleCardActor.Of(u);
        return a == null ? Vector3.zero : a.EffectAnchor.position;
    }

    public void Launch(BattleUnit target, BattleUnit source, List<BattleBuff> buffs, bool isFinal)
    {
        this.target = target;
        this.source = source;
        this.buffs = buffs ?? new List<BattleBuff>();
        this.isFinal = isFinal;
        // A multi-hit's shot carries its own share, keyed by this shot
        // before it can land.
        BattleReplay.BattleStep step = Step;
        if (step != null && step.hitCount > 1)
            foreach (BattleBuff b in this.buffs) if (b.Kind == BattleBuffData.HpChangeKind) b.triggerKey = GetInstanceID();
        Log.Debug(LaunchLine + GetInstanceID() + (isFinal ? " final" : ""));
        try { StartFlight(); }
        catch (System.Exception e)
        {
            // A flight that cannot start still lands what it carries, and
            // the final one still reports, so the attack never waits.
            Log.Error(FlightErrorLine + e, null);
            Land();
        }
    }

    public const string FlightErrorLine = "projectile: the flight could not start: ";

    private void StartFlight()
    {
        PlaceAtStart();
        if (line == null)
        {
            Transform l = transform.FindChild(LineChild);
            line = l == null ? null : l.GetComponent<LineRenderer>();
        }
        switch (mode)
        {
            case GrowingBeam:
                DrawLine(AnchorOf(source), targetPoint);
                After(flightTime, "Impact");
                After(lifetime < 0 ? flightTime : lifetime, isFinal ? OnReleaseAndArrive : OnRelease);
                break;
            case ShortBeam:
                direction = (targetPoint - AnchorOf(source)).normalized;
                DrawLine(AnchorOf(source), AnchorOf(source) + direction * 2f);
                SplitBeamHit();
                Impact();
                After(lifetime < 0 ? flightTime : lifetime, OnReleaseAndArrive);
                break;
            case Thrown:
                // Away from the source toward the far point of the target's
                // side, turned in the board's plane.
                Vector3 card = source == null || source.view == null ? transform.position : source.view.transform.position;
                Vector3 away = ThrowPoint(target);
                transform.eulerAngles = new Vector3(0, 0, TurnToward(card, away));
                direction = (away - card).normalized;
                transform.position = card + ThrowLift;
                targetPoint = card + direction * ThrowReach;
                float life = lifetime < 0 ? flightTime : lifetime;
                MotionTween.TweenToTransform(gameObject, MotionTween.MakeArgs("location", targetPoint, "span", life,
                    "curve", MotionTween.EaseKind.Linear, "ondone", OnRelease));
                After(flightTime, OnImpactAndArrive);
                break;
            case Placed:
                After(flightTime, OnImpactAndArrive);
                After(lifetime < 0 ? flightTime : lifetime, OnRelease);
                break;
            default:
                float span = FlightDuration(lifetime < 0 ? flightTime : lifetime, CardDistance(source, target), isFinal);
                MotionTween.TweenToTransform(gameObject, MotionTween.MakeArgs("location", targetPoint, "span", span,
                    "curve", MotionTween.EaseKind.Linear, "ondone", OnLand));
                break;
        }
    }

    // The distance between two cards in the units of the full distance: the
    // screen's design lines (960 to its height), as the battle camera shows
    // them. The board itself is a few world units across, so a flight timed
    // by its own units would last a single frame and the shot never be seen.
    public const float DesignHeight = 960f;

    public static float ScreenDistance(Vector3 fromScreen, Vector3 toScreen, float screenHeight)
    {
        if (screenHeight <= 0f) return 0f;
        float dx = toScreen.x - fromScreen.x, dy = toScreen.y - fromScreen.y;
        return Mathf.Sqrt(dx * dx + dy * dy) * DesignHeight / screenHeight;
    }

    private static float CardDistance(BattleUnit source, BattleUnit target)
    {
        if (source == null || source.view == null || target == null || target.view == null) return 0f;
        return ScreenDistance(EffectManager.battleWorldToScreen(source.view.transform.position),
            EffectManager.battleWorldToScreen(target.view.transform.position), Screen.height);
    }

    // The far point a thrown effect heads for: the root of the target's
    // side.
    private static Vector3 ThrowPoint(BattleUnit target)
    {
        BattleSceneController c = BattleSceneController.get_Instance();
        Transform root = c == null ? null : (target != null && target.sideId == 1 ? c.firstSideRoot : c.secondSideRoot);
        return root == null ? Vector3.zero : root.position;
    }

    // Every frame of a moving projectile's flight it turns toward where it
    // goes.
    protected override void Tick(float dt)
    {
        if (!IsReleased && mode != Placed && mode != GrowingBeam && mode != ShortBeam && mode != Thrown) FaceTarget();
        base.Tick(dt);
    }

    public void FaceTarget()
    {
        if (mode == Placed) return;
        BattleReplay.BattleStep step = Step;
        Vector3 at = step != null && step.SkillKind == 24 && target != null ? AnchorOf(target) : targetPoint;
        if (Vector3.Distance(at, transform.position) < 1e-4f) return;
        transform.eulerAngles = new Vector3(0, 0, TurnToward(transform.position, at));
    }

    // A value tween that only times the named step.
    private void After(float seconds, string step)
    {
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", 1f, "span", seconds,
            "curve", MotionTween.EaseKind.Linear, "onstep", "OnFlightStep", "ondone", step));
    }

    public void OnFlightStep(float v) { }

    private void DrawLine(Vector3 from, Vector3 to)
    {
        if (line == null) return;
        line.SetPosition(0, from);
        line.SetPosition(1, to);
    }

    public void PlaceAtStart()
    {
        if (mode == Placed)
        {
            transform.position = Vector3.zero;
            targetPoint = Vector3.zero;
        }
        else
        {
            bool first = source != null && source.sideId == 1;
            Vector3 lift = first ? SourceLift : new Vector3(SourceLift.x, SourceLift.y, -SourceLift.z);
            transform.position = AnchorOf(source) + lift;
            BattleReplay.BattleStep step = Step;
            bool perTarget = step != null && step.SkillKind == 24;
            targetPoint = (perTarget || step == null ? AnchorOf(target) : step.standPoint) + TargetLift;
        }
        transform.localScale = Vector3.one;
    }

    // Lands what the projectile carries, once: a multi-hit's own clone by
    // this projectile's id, a step over several targets its carried list,
    // else the step's own buffs.
    public void Impact()
    {
        if (impacted) return;
        impacted = true;
        BattleReplay.BattleStep step = Step;
        ShowLanding(step);
        if (step != null)
        {
            if (step.hitCount > 1)
            {
                step.ApplyBuffsWithKey(buffs, GetInstanceID());
                if (isFinal) step.ShowLastBlow();
            }
            else if (step.targets != null && step.targets.Count > 1) step.ApplyBuffsWithKey(buffs, 0);
            else step.ApplyBuffsWithKey(step.buffs, 0);
        }
        BattleCardActor a = SourceActor;
        if (a != null) a.RunSequenceDone();
    }

    // Where the shot lands on its card: a spark in the window layer and,
    // when the shot's skill names one, its landing effect on the board,
    // turned round for a card of the first side.
    private void ShowLanding(BattleReplay.BattleStep step)
    {
        BattleCardActor on = BattleCardActor.Of(target);
        if (on == null || !on.gameObject.activeInHierarchy) return;
        EffectManager effects = EffectManager.GetInstance();
        effects.SpawnAtWorldPoint(on.EffectAnchor.position);
        Skill skill = step == null || step.action == null ? null : step.action.skill;
        string landing = skill == null ? null : skill.GetLandingEffectName();
        if (!string.IsNullOrEmpty(landing) && landing != "0")
            effects.SpawnInBattleScene(source, target, skill, landing, null, target.sideId == 1);
    }

    // A beam's HP change shows as five hits of a fifth each.
    public void SplitBeamHit()
    {
        BattleBuff hp = buffs.Find(b => b.Kind == BattleBuffData.HpChangeKind && b.fighter == target);
        if (hp == null) return;
        int part = (int)(hp.data.value * 0.2f);
        hp.data.value = part;
        for (int i = 0; i < 4; i++)
        {
            BattleBuff c = BattleCardActor.CloneBuff(hp);
            c.data.value = part;
            buffs.Add(c);
        }
    }

    // The source's actor learns the attack arrived, once; a source already
    // gone off the board is passed over.
    public void Arrive()
    {
        if (arrived) return;
        arrived = true;
        Log.Debug(ArriveLine + GetInstanceID());
        BattleCardActor a = SourceActor;
        if (a != null) a.OnProjectileArrived();
    }

    public void ImpactAndArrive()
    {
        try { Impact(); }
        finally { Arrive(); }
    }

    // The end of a moving projectile's flight: whatever the impact does,
    // the final one arrives and every one is released.
    public void Land()
    {
        try { Impact(); }
        finally
        {
            try { if (isFinal) Arrive(); }
            finally { Release(); }
        }
    }

    // A shot whose lifetime runs out before its own step lands it (the
    // flight of a final shot takes the whole lifetime, so the two meet in
    // one frame) still lands: what it carries is never lost and the
    // attack never waits for an arrival that cannot come.
    protected override void OnLifetimeOver() { Land(); }

    public void ReleaseAndArrive()
    {
        Release();
        Arrive();
    }
}
