// The actor on a card of the battle board: it owns the buffs active on
// the card, lands the hits the step's buffs carry, plays the card's hit
// and heal reactions through its view, and runs the defeat once when the
// card's bar shows empty. It is also what the view's moves move.
using System.Collections.Generic;
using NuvraEngine;

public class BattleCardActor : BehaviourBase, IBattleActor
{
    public const int DefeatedState = 3;
    public const int RemovedState = 4;
    public const int IdleState = 2;
    public const int FinishedState = 1;
    public const int AttackingState = 5;
    public const int AttackDoneState = 6;
    public const int Command3State = 7;
    public const int CastingState = 9;
    public const int CastDoneState = 10;
    public const int Command5State = 11;
    public const int Command5DoneState = 12;
    public const int Command6State = 13;
    public const int Command6DoneState = 14;
    public const int FollowUpState = 15;
    public const float HitSpacing = 0.3f;
    public const float ReturnDelay = 0.15f;
    public const float MaxDashWait = 1f;
    public const int DefeatSound = 600026;
    public const string DefeatEffect = "battle_defeat";
    public const string DefeatLine = "battle actor: defeat of ";

    public BattleUnit unit;
    public BattleUnitView view;
    public int state = IdleState;
    public readonly List<BattleBuff> buffs = new List<BattleBuff>();
    public List<BattleBuff> pendingHits;
    public BattleBuff shownBuff;
    public bool hitReactionPending;
    public BattleReplay.BattleStep currentStep;
    public int pictureId;
    // How often the defeat ran, and what runs it after the guard: the
    // board's fall of the unit.
    public int defeats;
    // Strike commands started and finished, and whether the dash arrived.
    public int strikes;
    public int strikesDone;
    private bool dashed;
    public bool awaitingReturn;
    // The step group's player the last strike reported to.
    public BattleAction reportedTo;
    public System.Action<BattleCardActor> onDefeat;

    public static BattleCardActor Of(BattleUnit u) { return u == null ? null : u.actor as BattleCardActor; }

    // A card waits on the board's set-up layer until it enters, then moves
    // to the board's own: the whole figure, its bar and its indicators with
    // it. Only the board's cameras draw these layers; the window layer's
    // camera, whose depth takes in the board, leaves them out, so a card
    // never covers the effects spawned nearer the board's cameras than it.
    public const int SetUpLayer = 10;
    public const int BoardLayer = 9;
    public const int BoardLayers = (1 << SetUpLayer) | (1 << BoardLayer);

    public void Awake() { SetFigureLayer(SetUpLayer); }

    // The effects that play at the card's effect point keep their own
    // layer: they stand above the figure.
    private void SetFigureLayer(int layer)
    {
        BattleUnitView shown = view != null ? view : GetComponent<BattleUnitView>();
        SetLayerBelow(transform, layer, shown == null ? null : shown.effectAnchor);
    }

    private static void SetLayerBelow(Transform t, int layer, Transform kept)
    {
        if (t == kept) return;
        t.gameObject.layer = layer;
        for (int i = 0; i < t.childCount; i++) SetLayerBelow(t.GetChild(i), layer, kept);
    }

    // The card comes onto the board: a card in its other look shows its
    // health first.
    public void Enter()
    {
        if (unit != null && unit.altMode) ShowHealth();
        SetFigureLayer(BoardLayer);
    }

    // The bar shows the card's points and runs the defeat when it empties.
    public void ShowHealth()
    {
        unit.inAction = true;
        HealthBar bar = view == null ? null : view.hpBar;
        if (bar != null)
        {
            bar.SetValues(unit.currentHp, unit.maxHp);
            bar.onEmpty = Defeat;
        }
        state = IdleState;
    }

    // The unit of the actor on the view's own object, its parent's, else
    // its grandparent's.
    public static BattleUnit UnitHolderOf(BattleUnitView view)
    {
        Transform t = view == null ? null : view.transform;
        for (int up = 0; up < 3 && t != null; up++, t = t.parent)
        {
            BattleCardActor a = t.GetComponent<BattleCardActor>();
            if (a != null && a.unit != null) return a.unit;
        }
        return null;
    }

    public Transform EffectAnchor { get { return view != null && view.effectAnchor != null ? view.effectAnchor : transform; } }

    // --- what the view asks of its actor ---
    public object Body { get { return this; } }
    public Vector3 Position { get { return transform.localPosition; } set { transform.localPosition = value; } }
    public Transform Parent { get { return EffectAnchor; } }
    public int PictureId { set { pictureId = value; } }
    public int Count { get { return buffs.Count; } }
    public int ActionKind { get { return currentStep == null ? 0 : currentStep.SkillKind; } }
    // The step's stand point is a board point; the card moves under its
    // side's anchor, so the point is given in the anchor's frame.
    public Vector3 ActionTargetPoint { get { return currentStep == null ? unit.homePosition : LocalOf(currentStep.standPoint); } }

    public Vector3 LocalOf(Vector3 boardPoint)
    {
        Transform parent = transform.parent;
        return parent == null ? boardPoint : parent.InverseTransformPoint(boardPoint);
    }
    public BattleUnit ActionFirstTarget { get { return currentStep == null || currentStep.targets == null || currentStep.targets.Count == 0 ? null : currentStep.targets[0]; } }
    public Skill ActionSkill { get { return currentStep == null || currentStep.action == null ? null : currentStep.action.skill; } }
    public void ResetWith(BattleUnitView v) { Position = unit.homePosition; }
    // The burst effect the view played for the card, kept while it lives.
    public Component heldEffect;
    public void TakeEffect(Component effect) { heldEffect = effect; }

    public const float FollowUpDelay = 0.5f;
    public const float ReturnFollowUpDelay = 0.75f;

    // The card has warped for a follow-up: the flow hears it is ready.
    public void StartFollowUp() { if (gameObject.activeInHierarchy) StartCoroutine(FollowUpNotice(unit, FollowUpDelay)); }

    // On its way home the card hands the follow-up its step's attacker was
    // owed to that attacker.
    public void ReturnStep()
    {
        if (state == DefeatedState || state == RemovedState) return;
        BattleCardActor attacker = Of(currentStep == null ? null : currentStep.attacker);
        if (attacker == null || !attacker.awaitingFollowUp) return;
        attacker.awaitingFollowUp = false;
        if (attacker.gameObject.activeInHierarchy) attacker.StartCoroutine(attacker.FollowUpNotice(attacker.unit, ReturnFollowUpDelay));
    }

    public void OnReturnFlag() { ReportIfFlagged(); }

    // A number popup shows this card's numbers.
    public void ShowNumberPopup(GameObject popup)
    {
        EffectComponent display = popup == null ? null : popup.GetComponent<EffectComponent>();
        if (display != null) display.Init(this);
    }

    // Set by the flow when it wants to hear of the card's end.
    public bool reportsWhenDone;

    public void ReportIfFlagged()
    {
        if (!reportsWhenDone) return;
        BattleAction flow = CurrentFlow();
        if (flow != null) flow.OnCardReport(unit);
    }

    private static BattleAction CurrentFlow()
    {
        BattleSceneController c = BattleSceneController.get_Instance();
        return c == null ? null : c.GetCurrentAction();
    }

    // After the delay the flow hears that the fighter is ready for its
    // follow-up.
    public System.Collections.IEnumerator FollowUpNotice(BattleUnit fighter, float delay)
    {
        yield return new WaitForSeconds(delay);
        BattleAction flow = CurrentFlow();
        if (flow != null) flow.OnFollowUpReady(fighter);
    }

    // The split of a multi-hit's total: every hit but the last takes the
    // integer share, the last what is left, so the hits add up exactly.
    public static int[] SplitHits(int total, int hitCount)
    {
        if (hitCount < 1) hitCount = 1;
        int[] parts = new int[hitCount];
        int per = total / hitCount;
        for (int i = 0; i < hitCount - 1; i++) parts[i] = per;
        parts[hitCount - 1] = total - per * (hitCount - 1);
        return parts;
    }

    // Splits the step's first HP change into one buff per hit, keyed 1 to
    // the hit count; a step without one strikes unsplit.
    public static void SplitMeleeHits(BattleReplay.BattleStep step, int hitCount)
    {
        BattleBuff damage = step.buffs.Find(b => b.Kind == BattleBuffData.HpChangeKind);
        if (damage == null || hitCount <= 1) return;
        int[] parts = SplitHits(damage.data.value, hitCount);
        damage.data.value = parts[0];
        damage.triggerKey = 1;
        for (int i = 1; i < hitCount; i++)
        {
            BattleBuff clone = CloneBuff(damage);
            clone.data.value = parts[i];
            clone.triggerKey = i + 1;
            step.AddBuff(clone);
        }
    }

    public static BattleBuff CloneBuff(BattleBuff b)
    {
        BattleBuff c = new BattleBuff { fighter = b.fighter, source = b.source, tag = b.tag, playState = b.playState, visual = b.visual };
        c.data = b.data.CopySample();
        return c;
    }

    // A strike command: the card dashes to its first target, lands the
    // step's buffs (a multi-hit one hit at a time, keyed by hit number),
    // goes home, and reports the end of its part to the step group's
    // player. A card that cannot move (off the board, no model, not
    // active) lands the buffs where it stands, so the step never waits.
    public void Strike(BattleReplay.BattleStep step, BattleAction player)
    {
        currentStep = step;
        strikes++;
        if (!KeepsState(state)) state = AttackingState;
        bool moves = view != null && view.model != null && unit.isActive && gameObject.activeInHierarchy
            && step.targets != null && step.targets.Count > 0;
        if (!gameObject.activeInHierarchy)
        {
            LandStrikes(step);
            EndStrike(player);
            return;
        }
        bool casts = System.Array.IndexOf(CastKinds, step.SkillKind) >= 0 && step.action != null && step.action.skill != null;
        bool targeted = step.targets != null && step.targets.Count > 0;
        if (casts || (IsRanged(step.SkillKind) && targeted))
        {
            pendingReport = player;
            // A shot and a kind-3 cast open the attack for the flow.
            if (player != null && (step.SkillKind == 21 || step.SkillKind == 3)) player.OnAttackStart(unit);
            StartCoroutine(casts ? CastSkill(step) : LaunchAttack(step));
            return;
        }
        StartCoroutine(StrikeRoutine(step, player, moves));
    }

    private bool CanMove(BattleReplay.BattleStep step)
    {
        return view != null && view.model != null && unit.isActive && gameObject.activeInHierarchy && step.targets != null && step.targets.Count > 0;
    }

    // Skill kinds whose cards shoot from where they stand.
    public static readonly int[] RangedKinds = { 3, 5, 11, 21, 24 };
    public const string DefaultProjectile = "battle_shot";
    public const float ShotSpacing = 0.2f;
    public const string FirstSideTag = "_own";
    public const string SecondSideTag = "_other";
    // The step group's player waiting for a ranged attack's arrival.
    private BattleAction pendingReport;
    // Projectiles launched and arrived, for those who wait on the board.
    public int shotsLaunched;
    public int shotsArrived;

    public static bool IsRanged(int skillKind) { return System.Array.IndexOf(RangedKinds, skillKind) >= 0; }

    // --- clips ---

    public const string CastClip = "cast";
    public const string StrikeClip = "attack";
    public const string FallClip = "fall";
    // The second side plays its own clips, named with this after the first's.
    public const string SecondSideClipSuffix = "_b";

    public static string ClipNameFor(string name, bool firstSide) { return firstSide ? name : name + SecondSideClipSuffix; }

    // A card without clips (the board's cards have none yet) skips them.
    public void PlayClip(string name)
    {
        if (view == null || !gameObject.activeInHierarchy) return;
        Animation clips = GetComponent<Animation>();
        if (clips == null) return;
        clips.Play(ClipNameFor(name, unit == null || unit.sideId == 1));
    }

    // Kinds whose cards cast first; what the cast then does is the skill
    // result of the kind.
    public static readonly int[] CastKinds = { 2, 3, 4, 5, 6, 8, 13, 22, 23, 24, 27 };
    public const string CastLine = "battle actor: cast of ";
    // A cast without its own effect holds this long under its cut-in.
    public const float CastHold = 1.5f;
    // The cast banner's show, hold and close.
    public const float BannerHold = CastBanner.ShowSpan + CastBanner.HoldSpan + CastBanner.CloseSpan;
    // The portrait number the cast presentations show for this card.
    public int cardIconNumber;

    // A cast: the skill's sound, then its presentation (the banner of a
    // card in its other look; the skill's own effect with its name over the
    // card; else the cut-in), then the attack. The attack always follows,
    // so a step never waits on a presentation.
    private System.Collections.IEnumerator CastSkill(BattleReplay.BattleStep step)
    {
        Skill skill = step.action.skill;
        Log.Debug(CastLine + skill.GetName());
        // The caster's glow, which follows the card while it casts.
        EffectManager.GetInstance().SpawnOverTransformWithData(EffectAnchor, skill, EffectManager.TargetDisplayDepth);
        skill.PlaySkillSound();
        if (unit.altMode)
        {
            if (view != null) view.ShowCastBanner(this);
            yield return new WaitForSeconds(BannerHold);
        }
        else if (skill.GetColumn20() == 1)
        {
            Component cast = string.IsNullOrEmpty(skill.GetColumn24Text()) ? null
                : EffectManager.GetInstance().PlayEffect(EffectAnchor, skill.GetColumn24Text());
            EffectManager.GetInstance().ShowSkillNameAt(this, skill.GetName());
            EffectCtrl ctrl = cast as EffectCtrl;
            if (ctrl != null && ctrl.lifetime > 0) yield return new WaitForSeconds(ctrl.lifetime);
        }
        else
        {
            EffectManager.GetInstance().ShowCastPrefab(this, skill.GetFieldEffectName());
            yield return new WaitForSeconds(CastHold);
        }
        yield return StartCoroutine(PlaySkillResult(step));
    }

    public const string ImpactClip = "impact";

    // What a cast does, by the skill's kind: a kind-6 cast readies its own
    // follow-up and plays its step's gauge changes; a kind-8 one hands its
    // target the follow-up it was owed and lands its buffs; a kind-2 one
    // strikes in melee; a kind-22 one plays its impact on itself; kinds 23,
    // 27 and 13 step forward (a kind-27 one then shoots); any other shoots
    // at its first target. Every way ends the card's part, and the step's
    // buffs land on every way that does not carry them in a shot, so a
    // cast never holds its step group nor loses a hit.
    private System.Collections.IEnumerator PlaySkillResult(BattleReplay.BattleStep step)
    {
        bool targeted = step.targets != null && step.targets.Count > 0;
        switch (step.SkillKind)
        {
            case 6:
                StartCoroutine(FollowUpNotice(unit, 0f));
                step.PlayGaugeBuffs(unit);
                LandAndFinish(step);
                break;
            case 8:
                BattleCardActor target = Of(step.target);
                if (target != null && target.awaitingFollowUp && target.gameObject.activeInHierarchy)
                {
                    target.awaitingFollowUp = false;
                    target.StartCoroutine(target.FollowUpNotice(target.unit, ReturnFollowUpDelay));
                }
                // The arrival of a kind-8 cast lands its buffs.
                OnProjectileArrived();
                if (view != null) view.ReturnHome();
                break;
            case 2:
                BattleAction player = pendingReport;
                pendingReport = null;
                yield return StartCoroutine(StrikeRoutine(step, player, CanMove(step)));
                break;
            case 22:
                Skill skill = step.action.skill;
                if (!string.IsNullOrEmpty(skill.GetImpactEffectName())) EffectManager.GetInstance().PlayEffect(EffectAnchor, skill.GetImpactEffectName());
                PlayClip(ImpactClip);
                LandAndFinish(step);
                break;
            case 23:
            case 13:
                if (view != null) view.StepForward(BlinkSpan);
                yield return new WaitForSeconds(BlinkSpan);
                LandAndFinish(step);
                if (view != null) view.ReturnHome();
                break;
            case 27:
                if (view != null) view.StepForward(BlinkSpan);
                yield return new WaitForSeconds(BlinkSpan);
                yield return StartCoroutine(SecondEffect(step));
                if (targeted) yield return StartCoroutine(LaunchAttack(step));
                else LandAndFinish(step);
                if (view != null) view.ReturnHome();
                break;
            default:
                if (targeted) yield return StartCoroutine(LaunchAttack(step));
                else LandAndFinish(step);
                break;
        }
    }

    // A two-stage cast's second effect plays on the card for its lifetime
    // before the shot; without one the shot follows at once.
    private System.Collections.IEnumerator SecondEffect(BattleReplay.BattleStep step)
    {
        Skill skill = step.action == null ? null : step.action.skill;
        string name = skill == null ? null : skill.GetSecondEffectName();
        Component second = string.IsNullOrEmpty(name) || name == "0" ? null : EffectManager.GetInstance().PlayEffect(EffectAnchor, name);
        EffectCtrl ctrl = second as EffectCtrl;
        if (ctrl != null && ctrl.lifetime > 0) yield return new WaitForSeconds(ctrl.lifetime);
    }

    // The step's buffs land where the card stands and its part ends as a
    // shot's arrival would end it.
    private void LandAndFinish(BattleReplay.BattleStep step)
    {
        if (step.SkillKind != 8) step.ApplyBuffs(step.buffs);
        OnProjectileArrived();
    }

    private string ProjectileName(BattleReplay.BattleStep step)
    {
        Skill skill = step.action == null ? null : step.action.skill;
        string name = skill == null ? null : skill.GetProjectileName();
        return string.IsNullOrEmpty(name) || name == "0" ? DefaultProjectile : name;
    }

    private FlyingEffect Launch(BattleReplay.BattleStep step, BattleUnit to, List<BattleBuff> carried, bool isFinal)
    {
        return Launch(step, to, carried, isFinal, ProjectileName(step));
    }

    private FlyingEffect Launch(BattleReplay.BattleStep step, BattleUnit to, List<BattleBuff> carried, bool isFinal, string projectile)
    {
        FlyingEffect fly = EffectManager.GetInstance().LaunchProjectile(unit, to, carried, projectile,
            unit.sideId == 1 ? FirstSideTag : SecondSideTag, isFinal);
        if (fly != null) shotsLaunched++;
        PlayClip(CastClip);
        return fly;
    }

    // A ranged attack: one projectile to the first target, or one per hit
    // of a multi-hit, each carrying its own share of the damage; only the
    // last reports the arrival. A shot that cannot be made lands what it
    // would have carried at once, so the step never waits for it.
    private System.Collections.IEnumerator LaunchAttack(BattleReplay.BattleStep step)
    {
        if (step.SkillKind == 24)
        {
            yield return StartCoroutine(LaunchPerTarget(step));
            yield break;
        }
        BattleUnit first = step.targets[0];
        if (step.SkillKind == 11)
        {
            yield return StartCoroutine(LaunchFollowUpShot(step, first));
            yield break;
        }
        BattleBuff damage = step.buffs.Find(b => b.Kind == BattleBuffData.HpChangeKind);
        if (step.SkillKind != 3 || step.hitCount <= 1 || damage == null)
        {
            FlyingEffect only = Launch(step, first, new List<BattleBuff>(step.buffs), true);
            if (only == null)
            {
                step.ApplyBuffs(step.buffs);
                OnProjectileArrived();
            }
            else yield return StartCoroutine(AwaitArrival(only));
            yield break;
        }
        int[] parts = SplitHits(damage.data.value, step.hitCount);
        step.RemoveBuff(damage);
        for (int i = 0; i < step.hitCount; i++)
        {
            BattleBuff clone = CloneBuff(damage);
            clone.data.value = parts[i];
            step.AddBuff(clone);
            ShowHitCount(i + 1);
            bool last = i == step.hitCount - 1;
            // The step's other buffs (statuses, attribute and gauge changes)
            // ride with the last shot, so that they land once, with it.
            List<BattleBuff> carried = new List<BattleBuff> { clone };
            if (last) carried.AddRange(step.buffs.FindAll(b => b.Kind != BattleBuffData.HpChangeKind));
            FlyingEffect fly = Launch(step, first, carried, last);
            if (fly == null)
            {
                step.ApplyBuffList(carried, 0);
                if (last) OnProjectileArrived();
            }
            else if (last)
            {
                yield return StartCoroutine(AwaitArrival(fly));
                yield break;
            }
            if (last) yield break;
            yield return new WaitForSeconds(ShotSpacing);
        }
    }

    // The buffs of each target, in the targets' order, each keyed 0 and
    // taken out of what is left; rest keeps the buffs of no target.
    public static List<List<BattleBuff>> SplitByTarget(List<BattleBuff> buffs, List<BattleUnit> targets, out List<BattleBuff> rest)
    {
        rest = new List<BattleBuff>(buffs);
        List<List<BattleBuff>> lists = new List<List<BattleBuff>>();
        foreach (BattleUnit t in targets)
        {
            List<BattleBuff> own = rest.FindAll(b => b.fighter == t);
            foreach (BattleBuff b in own)
            {
                b.triggerKey = 0;
                rest.Remove(b);
            }
            lists.Add(own);
        }
        return lists;
    }

    // A shot at every target of the step, each carrying that target's
    // buffs; only the last target's reports the arrival. Buffs of none of
    // the targets land at once when the step has several.
    private System.Collections.IEnumerator LaunchPerTarget(BattleReplay.BattleStep step)
    {
        PlayClip(CastClip);
        List<BattleBuff> rest;
        List<List<BattleBuff>> lists = SplitByTarget(step.buffs, step.targets, out rest);
        FlyingEffect last = null;
        for (int i = 0; i < step.targets.Count; i++)
        {
            bool isFinal = i == step.targets.Count - 1;
            FlyingEffect fly = Launch(step, step.targets[i], lists[i], isFinal);
            if (fly == null) step.ApplyBuffList(lists[i], 0);
            if (isFinal) last = fly;
        }
        if (step.targets.Count > 1 && rest.Count > 0) step.ApplyBuffList(rest, 0);
        if (last == null) OnProjectileArrived();
        else yield return StartCoroutine(AwaitArrival(last));
    }

    public const float FollowUpShotDelay = 0.8f;

    // A follow-up shot flies as its follow-up's skill shoots; the flow hears
    // a moment later that the card is ready for the follow-up.
    private System.Collections.IEnumerator LaunchFollowUpShot(BattleReplay.BattleStep step, BattleUnit first)
    {
        BattleReplay.BattleStep follow = step.followUp;
        Skill shooting = follow == null || follow.action == null || follow.action.skill == null ? null
            : SkillManager.CreateSkillBySid(follow.action.skill.sid);
        string projectile = shooting == null ? null : shooting.GetProjectileName();
        FlyingEffect fly = Launch(step, first, new List<BattleBuff>(step.buffs), true,
            string.IsNullOrEmpty(projectile) || projectile == "0" ? ProjectileName(step) : projectile);
        StartCoroutine(FollowUpNotice(unit, FollowUpShotDelay));
        if (fly == null)
        {
            step.ApplyBuffs(step.buffs);
            OnProjectileArrived();
        }
        else yield return StartCoroutine(AwaitArrival(fly));
    }

    public const float ArrivalGrace = 1f;
    public const string LostShotLine = "battle actor: a shot did not arrive in time; it lands now: ";

    // The final shot's arrival, awaited for its lifetime and a grace; a
    // shot that has not arrived by then is landed here, so that the step
    // group is never held by a shot that cannot arrive.
    private System.Collections.IEnumerator AwaitArrival(FlyingEffect fly)
    {
        int before = shotsArrived;
        float limit = System.Math.Max(fly.lifetime, fly.flightTime) + ArrivalGrace;
        float waited = 0f;
        while (shotsArrived == before && waited < limit && fly != null && !fly.IsReleased)
        {
            waited += Time.deltaTime;
            yield return null;
        }
        if (shotsArrived != before) yield break;
        Log.Warn(LostShotLine + unit.unitId);
        if (fly != null && !fly.IsReleased) fly.Land();
        if (shotsArrived == before) OnProjectileArrived();
    }

    // The hit number on the battle window's counter, when the window shows one.
    public static void ShowHitCount(int n)
    {
        WindowManager windows = WindowManager.get_Instance();
        BattleWindow w = windows == null ? null : windows.FindWindow<BattleWindow>();
        if (w != null && w.hitCounter != null) w.hitCounter.Show(n);
    }

    // The final projectile has landed: the attack's part is done.
    // A special skill's arrival (kind 13) is the flow's to follow; a kind-8
    // skill lands its step's buffs as it arrives; any other reports its part
    // done.
    public void OnProjectileArrived()
    {
        shotsArrived++;
        state = ArrivalState(state);
        BattleAction player = pendingReport;
        pendingReport = null;
        if (strikesDone < strikes) strikesDone++;
        reportedTo = player;
        int kind = currentStep == null ? 0 : currentStep.SkillKind;
        if (kind == 8 && currentStep != null) currentStep.ApplyBuffs(currentStep.buffs);
        if (player == null) return;
        if (kind == 13) player.OnSpecialArrived(unit);
        else if (kind != 8) player.OnActionDone(unit, 4);
    }

    public System.Action onSequenceDone;

    public void RunSequenceDone()
    {
        System.Action done = onSequenceDone;
        onSequenceDone = null;
        if (done != null) done();
    }

    // The melee strike: the flow hears the attack start; the card dashes
    // to its target, blinks to its stand point beside it with a flash, and
    // after a moment swings (its strike clip) and, a moment later, hits.
    private System.Collections.IEnumerator StrikeRoutine(BattleReplay.BattleStep step, BattleAction player, bool moves)
    {
        return StrikeRoutine(step, player, moves, true);
    }

    private System.Collections.IEnumerator StrikeRoutine(BattleReplay.BattleStep step, BattleAction player, bool moves, bool opensAttack)
    {
        if (player != null && opensAttack) player.OnAttackStart(unit);
        if (moves)
        {
            dashed = false;
            view.DashToTarget();
            // The dash's own end is awaited; should its tween be taken
            // over, the hit still lands a moment later.
            float waited = 0f;
            while (!dashed && waited < MaxDashWait) { waited += Time.deltaTime; yield return null; }
            Blink(step);
            yield return new WaitForSeconds(BlinkSpan);
            Skill skill = step.action == null ? null : step.action.skill;
            PlayClip(skill == null ? StrikeClip : skill.GetStrikeClip());
            yield return new WaitForSeconds(BlinkSpan);
        }
        if (step.hitCount > 1 && step.buffs.Exists(b => b.Kind == BattleBuffData.HpChangeKind))
        {
            SplitMeleeHits(step, step.hitCount);
            for (int j = 0; j < step.hitCount; j++)
            {
                BattleCardActor first = Of(step.targets == null || step.targets.Count == 0 ? null : step.targets[0]);
                if (first != null && (first.state == DefeatedState || first.state == RemovedState))
                {
                    // The strike it fell to was the last.
                    step.ShowLastBlow();
                    break;
                }
                PlayClip(StrikeClip);
                step.ApplyBuffsWithKey(step.buffs, j + 1);
                ShowHitCount(j + 1);
                yield return new WaitForSeconds(HitSpacing);
            }
        }
        else step.ApplyBuffs(step.buffs);
        if (moves)
        {
            awaitingReturn = true;
            view.ReturnHomeAfter(ReturnDelay);
        }
        EndStrike(player);
    }

    public const string BlinkEffect = "battle_blink";
    public const float BlinkSpan = 0.2f;
    // How far before its stand point a blinking card stands, toward its
    // own side, and how far up.
    public const float BlinkDepth = 0.4f;
    public const float BlinkLift = 0.1f;

    // The offset from the stand point a card blinks to: toward the side the
    // card comes from.
    public static Vector3 BlinkOffset(Vector3 standPoint, Vector3 own)
    {
        return new Vector3(0, BlinkLift, standPoint.z < own.z ? BlinkDepth : -BlinkDepth);
    }

    // The card stands at its step's stand point, a little toward its own
    // side, with a flash where it lands.
    public void Blink(BattleReplay.BattleStep step)
    {
        if (step == null || step.targets == null || step.targets.Count == 0) return;
        Vector3 stand = step.standPoint;
        transform.position = stand + BlinkOffset(stand, transform.position);
        Component flash = EffectManager.GetInstance().PlayEffect(transform.parent != null ? transform.parent : EffectAnchor, BlinkEffect);
        if (flash == null) return;
        // At the card's effect point, a little nearer the board's cameras
        // than the card, so the flash stands over the card it lands with.
        flash.transform.position = EffectAnchor.position;
        // The flash swells and fades by its own routine, run by the card.
        FlashBehaviour flashing = flash.GetComponent<FlashBehaviour>();
        if (flashing != null) StartCoroutine(flashing.Flash());
    }

    private static void LandStrikes(BattleReplay.BattleStep step)
    {
        if (step.hitCount > 1) SplitMeleeHits(step, step.hitCount);
        step.ApplyBuffs(step.buffs);
    }

    private void EndStrike(BattleAction player)
    {
        strikesDone++;
        if (state == AttackingState) state = AttackDoneState;
        reportedTo = player;
        if (player == null) return;
        player.OnActionDone(unit, 4);
        player.StartTargetCasts(unit);
    }

    // --- commands ---

    // The states a card keeps whatever command comes: dying, removed and
    // attacking.
    public static bool KeepsState(int s) { return s == DefeatedState || s == RemovedState || s == AttackingState; }

    // The state a command of the kind leads to; kind 7 of a skill of kind 17
    // plays its buffs at once and leads back to idle.
    public static int StateFor(int commandKind, int skillKind)
    {
        switch (commandKind)
        {
            case 0: return DefeatedState;
            case 1: return IdleState;
            case 2: return FollowUpState;
            case 3: return Command3State;
            case 4: return CastingState;
            case 5: return Command5State;
            case 6: return Command6State;
            case 7: return skillKind == 17 ? IdleState : AttackingState;
            default: return RemovedState;
        }
    }

    // A final projectile's landing ends the attack, the cast or the kind-5
    // motion it belongs to.
    public static int ArrivalState(int s)
    {
        if (s == AttackingState) return AttackDoneState;
        if (s == Command5State) return Command5DoneState;
        if (s == CastingState) return CastDoneState;
        return s;
    }

    public static readonly int[] ReadyStates = { FinishedState, IdleState, AttackDoneState, 8, Command5DoneState, Command6DoneState };
    public const string CommandLine = "battle actor: command ";
    public bool busy;
    public int commandKind = -1;

    // A command for the card: it becomes current; a dying, removed or
    // attacking card starts nothing for it, any other takes the command's
    // state and starts its work. A defeat releases the follow-up the card
    // was owed, so the battle does not wait for a fallen card.
    public void ExecuteKind(int kind, BattleReplay.BattleStep step, BattleAction player)
    {
        if (kind == 0 && currentStep != null) ReleaseFollowUps(currentStep);
        commandKind = kind;
        if (step != null) currentStep = step;
        Log.Debug(CommandLine + unit.unitId + " " + kind);
        busy = true;
        if (!KeepsState(state))
        {
            int skillKind = step == null ? 0 : step.SkillKind;
            int next = StateFor(kind, skillKind);
            switch (kind)
            {
                case 0:
                    PlayClip(FallClip);
                    if (onDefeat != null) onDefeat(this);
                    break;
                case 4:
                    if (step == null) break;
                    if (step.action == null || !gameObject.activeInHierarchy)
                    {
                        // A cast of no known skill, or by a card off the
                        // board, lands its hits and is done.
                        LandStrikes(step);
                        break;
                    }
                    strikes++;
                    motionsPlayed.Add(kind);
                    pendingReport = player;
                    state = next;
                    StartCoroutine(CastSkill(step));
                    next = state;
                    break;
                case 2:
                case 3:
                case 5:
                case 6:
                    if (step == null) break;
                    state = next;
                    PlayMotion(kind, step, player);
                    next = state;
                    break;
                case 7:
                    if (skillKind == 17)
                    {
                        step.ApplyBuffs(step.buffs);
                        next = IdleState;
                    }
                    else if (step != null)
                    {
                        state = next;
                        Strike(step, player);
                        next = state;
                    }
                    break;
            }
            state = next;
        }
        else if (step != null && kind >= 2 && kind <= 6)
        {
            // A dying, removed or attacking card plays no motion for the
            // command, but the hits its step carries still land, so that
            // nobody's points go astray.
            step.ApplyBuffs(step.buffs);
        }
        if (System.Array.IndexOf(ReadyStates, state) >= 0) busy = false;
    }

    public const string DodgeLine = "battle actor: dodge by ";
    public const string DodgeTextKey = "battle_dodge";
    // Over a card as it falls.
    public const string FallenTextKey = "battle_fallen";

    // The motion a command of kind 2, 3, 5 or 6 starts. It counts as one of
    // the card's parts, so those who wait for the board's rest wait for it,
    // and ends in OnMotionFinished. A card that cannot play it (not on the
    // board) lands its step's buffs at once and ends at once.
    // The kinds of the commands whose motions the card has played, in order.
    public readonly List<int> motionsPlayed = new List<int>();

    private void PlayMotion(int kind, BattleReplay.BattleStep step, BattleAction player)
    {
        strikes++;
        motionsPlayed.Add(kind);
        if (!gameObject.activeInHierarchy)
        {
            LandStrikes(step);
            strikesDone++;
            if (kind == 3) EndReaction();
            OnMotionFinished();
            return;
        }
        StartCoroutine(MotionRoutine(kind, step, player));
    }

    private System.Collections.IEnumerator MotionRoutine(int kind, BattleReplay.BattleStep step, BattleAction player)
    {
        int before = strikesDone;
        bool moves = CanMove(step);
        switch (kind)
        {
            case 2:
                // A follow-up: a shot when the follow-up's skill shoots, else
                // a melee strike, which opens the attack itself.
                if (ShootsFollowUp(step) && step.targets != null && step.targets.Count > 0)
                {
                    if (player != null) player.OnAttackStart(unit);
                    pendingReport = player;
                    yield return StartCoroutine(LaunchAttack(step));
                }
                else yield return StartCoroutine(StrikeRoutine(step, player, moves, true));
                break;
            case 3:
                yield return StartCoroutine(ReactMotion(step, player, moves));
                break;
            case 5:
                Log.Debug(DodgeLine + unit.unitId);
                EffectManager.GetInstance().ShowNoticeAt(this, GetText(DodgeTextKey), 0);
                yield return StartCoroutine(StrikeRoutine(step, player, moves, false));
                break;
            case 6:
                if (view != null && moves) view.StepForward(BlinkSpan);
                yield return new WaitForSeconds(BlinkSpan);
                LandStrikes(step);
                if (view != null && moves) view.ReturnHome();
                break;
        }
        if (strikesDone == before) strikesDone++;
        OnMotionFinished();
    }

    // Whether a follow-up shoots: its own skill names a projectile.
    public static bool ShootsFollowUp(BattleReplay.BattleStep step)
    {
        BattleReplay.BattleStep follow = step.followUp ?? step;
        Skill skill = follow.action == null ? null : follow.action.skill;
        string name = skill == null ? null : skill.GetProjectileName();
        return !string.IsNullOrEmpty(name) && name != "0";
    }

    // A reaction to an attack (a counter): the card goes to its step's
    // stand point beside the one it answers, swings, lands its step's hits
    // and goes home.
    private System.Collections.IEnumerator ReactMotion(BattleReplay.BattleStep step, BattleAction player, bool moves)
    {
        if (moves)
        {
            view.SnapToTarget();
            yield return new WaitForSeconds(BlinkSpan);
            Skill skill = step.action == null ? null : step.action.skill;
            PlayClip(skill == null ? StrikeClip : skill.GetStrikeClip());
        }
        LandStrikes(step);
        if (moves)
        {
            awaitingReturn = true;
            view.ReturnHomeAfter(ReturnDelay);
        }
        reportedTo = player;
        if (player != null) player.OnActionDone(unit, 4);
        EndReaction();
    }

    // Set by the flow with a counter: what runs when the counter is over
    // (the attacker's way home).
    [System.NonSerialized] public System.Action onReactionDone;

    private void EndReaction()
    {
        System.Action done = onReactionDone;
        onReactionDone = null;
        if (done != null) done();
    }

    // The end of the targets' reactions to this card's attack: the card is
    // owed nothing more by its step's attacker and goes home. A card still
    // striking goes home at its strike's end instead, so its strike is not
    // cut short.
    public void ReturnHome()
    {
        if (state == RemovedState || state == DefeatedState) return;
        BattleAction flow = CurrentFlow();
        if (flow != null && flow.OnActionDone(unit, 7)) return;
        BattleCardActor attacker = Of(currentStep == null ? null : currentStep.attacker);
        if (attacker != null && attacker.awaitingFollowUp)
        {
            attacker.awaitingFollowUp = false;
            if (attacker.gameObject.activeInHierarchy) attacker.StartCoroutine(attacker.FollowUpNotice(attacker.unit, ReturnFollowUpDelay));
        }
        if (state == AttackingState || view == null || !gameObject.activeInHierarchy || !CanMove(currentStep)) return;
        view.ReturnHomeAfter(ReturnDelay);
    }

    // The end of a command's motion: an attack is over; a dodge's target
    // hears of the follow-up it was owed; a kind-6 motion is reported; a
    // follow-up that nobody owes the card any more tells the flow the card is
    // ready. Then the card is idle again.
    public void OnMotionFinished()
    {
        if (state == AttackingState) state = AttackDoneState;
        else if (state == Command5State)
        {
            state = Command5DoneState;
            BattleCardActor first = Of(ActionFirstTarget);
            if (first != null && first.awaitingFollowUp)
            {
                first.awaitingFollowUp = false;
                if (first.gameObject.activeInHierarchy) first.StartCoroutine(first.FollowUpNotice(first.unit, FollowUpDelay));
            }
        }
        else if (state == Command6State)
        {
            BattleAction flow = CurrentFlow();
            if (flow != null) flow.OnCardReport(unit);
            state = Command6DoneState;
        }
        else if (state == FollowUpState && !awaitingFollowUp && gameObject.activeInHierarchy)
            StartCoroutine(FollowUpNotice(unit, FollowUpDelay));
        Resume();
        RunSequenceDone();
    }

    // A falling card's step owes nobody a follow-up any more: the flow is
    // told at once, or the waiting flag is dropped, so it never waits for a
    // dead card.
    private void ReleaseFollowUps(BattleReplay.BattleStep step)
    {
        BattleCardActor attacker = Of(step.attacker), target = Of(step.target);
        int followKind = step.followUp == null ? 0 : step.followUp.SkillKind;
        int k = step.SkillKind;
        if (followKind == 11 && attacker != null && attacker.awaitingFollowUp)
        {
            attacker.awaitingFollowUp = false;
            if (attacker.gameObject.activeInHierarchy) attacker.StartCoroutine(attacker.FollowUpNotice(attacker.unit, FollowUpDelay));
        }
        else if ((k == 7 || k == 9 || k == 10) && attacker != null) attacker.awaitingFollowUp = false;
        else if (k == 11 && target != null) target.awaitingFollowUp = false;
    }

    // --- the end of a battle ---

    public const string CleanupLine = "battle actor: cleanup of seat ";
    // A fallen card stays this long before its object goes.
    public const float DeadCardSpan = 1.0f;

    // The battle is over: the card leaves its action, the effects still
    // playing under it are given back at once, and its figure is put back.
    public void Cleanup()
    {
        Log.Debug(CleanupLine + (unit == null ? 0 : unit.slot));
        if (unit != null) unit.inAction = false;
        foreach (EffectCtrl fx in GetComponentsInChildren<EffectCtrl>(true))
            if (fx != null) fx.Release();
        if (view != null && view.model != null) view.Reset();
    }

    // The bar and the indicator group are hidden.
    public void HideHud()
    {
        if (view != null && view.hpBar != null) view.hpBar.gameObject.SetActive(false);
        GameObject first = indicators == null || indicators.Length == 0 ? null : indicators[0];
        if (first != null && first.transform.parent != null) first.transform.parent.gameObject.SetActive(false);
    }

    // A fallen card's bar goes at once, its object a second later.
    public void DestroyIfDead()
    {
        if (unit == null || !unit.dead) return;
        if (view != null && view.hpBar != null) DestroyImmediate(view.hpBar.gameObject);
        Destroy(gameObject, DeadCardSpan);
    }

    public void Resume() { ExecuteKind(1, null, null); }

    public void Remove() { state = RemovedState; }

    public bool awaitingFollowUp;

    // --- attribute indicators ---

    public const int IndicatorCount = 4;
    // Up and down over the card, one pair per attribute.
    public GameObject[] indicators = new GameObject[IndicatorCount];
    // 1 to 4: an attribute's rise; 5 to 8: its fall; 0 unused.
    public Material[] indicatorMaterials = new Material[9];

    // The material each indicator takes for the summed changes: 0 hidden,
    // k + 1 for a rise of attribute k, k + 5 for its fall.
    public static int[] IndicatorMaterials(IEnumerable<BattleBuff> onCard)
    {
        int[] sums = new int[IndicatorCount];
        foreach (BattleBuff b in onCard)
            if (b.Kind == BattleBuffData.AttributeKind && b.data.changes != null)
                for (int k = 0; k < IndicatorCount && k < b.data.changes.Length; k++) sums[k] += b.data.changes[k];
        int[] chosen = new int[IndicatorCount];
        for (int k = 0; k < IndicatorCount; k++) chosen[k] = sums[k] == 0 ? 0 : sums[k] > 0 ? k + 1 : k + 5;
        return chosen;
    }

    // The indicator group over the card, one child per attribute, and the
    // colours of a rise and of a fall, from which the eight materials are
    // made when the card is dressed.
    public const string IndicatorGroup = "Indicators";
    public static readonly string[] IndicatorNames = { "Attack", "Hp", "Defence", "Magic" };
    public static readonly Color RiseColour = new Color(0.25f, 0.95f, 0.35f, 1f);
    public static readonly Color FallColour = new Color(0.95f, 0.25f, 0.2f, 1f);

    // Finds the card's indicators by name and makes the materials that
    // none was given: 1 to 4 a rise of attribute 0 to 3, an arrow up in the
    // rise's colour; 5 to 8 its fall, an arrow down in the fall's.
    public void FindIndicators()
    {
        Transform group = transform.Find(IndicatorGroup);
        if (group == null) return;
        for (int k = 0; k < IndicatorCount; k++)
        {
            Transform t = group.Find(IndicatorNames[k]);
            if (t != null && indicators[k] == null) indicators[k] = t.gameObject;
        }
        for (int i = 1; i < indicatorMaterials.Length; i++)
            if (indicatorMaterials[i] == null) indicatorMaterials[i] = BattleQuadModel.ArrowMaterial(i <= IndicatorCount ? RiseColour : FallColour, i <= IndicatorCount);
    }

    public void RefreshIndicators()
    {
        if (unit != null && unit.altMode) return;
        int[] chosen = IndicatorMaterials(buffs);
        for (int k = 0; k < IndicatorCount; k++)
        {
            GameObject o = indicators == null || k >= indicators.Length ? null : indicators[k];
            if (o == null) continue;
            o.SetActive(chosen[k] != 0);
            Renderer r = o.GetComponent<Renderer>();
            Material m = chosen[k] == 0 || indicatorMaterials == null || chosen[k] >= indicatorMaterials.Length ? null : indicatorMaterials[chosen[k]];
            if (r != null && m != null) r.sharedMaterial = m;
        }
    }

    // Dashes that reached their target.
    public int dashes;

    public void OnDashDone()
    {
        dashed = true;
        dashes++;
    }

    public void OnReturnDone() { awaitingReturn = false; }

    // No strike under way and the card back at home.
    public bool AtRest { get { return strikesDone == strikes && !awaitingReturn; } }

    // The card's buffs; an HP change only passes through. A step hands the
    // card every buff of a list at each hit, also those another hit's key
    // lands: a buff already on the card is not added twice, so that its
    // landing takes it off for good.
    public void AddBuff(BattleBuff b)
    {
        // A gauge change is the battle window's, never the card's.
        if (buffs.Contains(b) || b.Kind == BattleBuffData.GaugeKind) return;
        buffs.Add(b);
        if (b.Kind == BattleBuffData.HpChangeKind) return;
        if (b.Kind != BattleBuffData.AttributeKind)
        {
            if (shownBuff != null) shownBuff.DestroyVisual();
            shownBuff = b;
            b.ShowVisual();
        }
        RefreshIndicators();
    }

    // The effects statuses of kinds 5, 6 and 7 play as they end.
    public static readonly string[] StatusEndEffects = { "buff_end_5", "buff_end_6", "buff_end_7" };

    public static string EndEffectOf(int kind) { return kind >= 5 && kind <= 7 ? StatusEndEffects[kind - 5] : null; }

    public void RemoveBuff(BattleBuff b)
    {
        buffs.Remove(b);
        if (b.Kind == BattleBuffData.HpChangeKind) return;
        string end = EndEffectOf(b.Kind);
        if (end != null && view != null) EffectManager.GetInstance().PlayEffect(EffectAnchor, end);
        if (shownBuff == b)
        {
            b.DestroyVisual();
            shownBuff = null;
        }
        if (b.data.GetLookName() != "" && view != null) view.ApplyAppearance("");
        RefreshIndicators();
    }

    // The fighter's queued floating texts rise over the card half a
    // second apart.
    public const float FloatingTextSpacing = 0.5f;
    private bool showingTexts;
    public int floatingTextsShown;

    public void ShowFloatingTexts()
    {
        if (showingTexts || unit == null || gameObject == null || !gameObject.activeInHierarchy) return;
        showingTexts = true;
        StartCoroutine(FloatingTextRoutine());
    }

    private System.Collections.IEnumerator FloatingTextRoutine()
    {
        while (unit.floatingTexts.Count > 0)
        {
            string text = unit.floatingTexts[0];
            unit.floatingTexts.RemoveAt(0);
            EffectManager.GetInstance().ShowRisingLabelAt(this, text, null);
            floatingTextsShown++;
            yield return new WaitForSeconds(FloatingTextSpacing);
        }
        showingTexts = false;
    }

    public void OnDisable() { showingTexts = false; }

    public void SetAppearance(string look) { if (view != null) view.ApplyAppearance(look); }

    public void AddPendingHit(BattleBuff b)
    {
        if (pendingHits == null) pendingHits = new List<BattleBuff>();
        pendingHits.Add(b);
    }

    // Without clips the reaction reaches its hit frame at once: the hits
    // land as the reaction starts.
    public void PlayHitReactionEx(bool critical)
    {
        if (pendingHits == null || pendingHits.Count == 0) return;
        hitReactionPending = true;
        if (view != null && view.model != null && unit.isActive)
        {
            if (pendingHits[0].data.value > 0) view.PlayHealReaction();
            else view.HitReaction(critical);
        }
        ApplyPendingHits();
    }

    public void ApplyPendingHits()
    {
        hitReactionPending = false;
        if (pendingHits == null) return;
        int before = unit.currentHp;
        int change = 0;
        foreach (BattleBuff b in pendingHits)
        {
            unit.currentHp = System.Math.Max(0, System.Math.Min(unit.maxHp, unit.currentHp + b.data.value));
            change += b.data.value;
        }
        if (pendingHits.Count > 0) BattleSceneController.ShowStrength();
        // The ring over the card the hits reached; the player's own cards
        // take the smaller one.
        if (view != null && pendingHits.Count > 0 && gameObject.activeInHierarchy)
            EffectManager.GetInstance().ShowTargetDisplay(unit.sideId == 1 ? EffectManager.OwnTargetDisplayMode : EffectManager.TargetDisplayMode,
                view, change);
        // The numbers copy the hits before they are cleared.
        if (view != null && pendingHits.Count > 0 && gameObject.activeInHierarchy) gameObject.AddComponent<DamageNumberSequence>().Play(unit);
        pendingHits.Clear();
        if (before <= 0 && unit.currentHp > 0)
        {
            state = IdleState;
            unit.dead = false;
        }
        HealthBar bar = view == null ? null : view.hpBar;
        if (bar != null)
        {
            bar.SetValues(unit.currentHp, unit.maxHp);
            bar.onEmpty = Defeat;
        }
        else if (unit.currentHp <= 0) Defeat();
    }

    // The bar reports empty every frame it shows 0: the state guard lets
    // the defeat run once.
    public void Defeat()
    {
        if (state == DefeatedState || state == RemovedState) return;
        defeats++;
        Log.Debug(DefeatLine + unit.unitId);
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(DefeatSound);
        // Beside the card rather than on it: the fallen card leaves the board.
        if (view != null)
        {
            EffectManager.GetInstance().SpawnOverTransform(EffectAnchor, GetText(FallenTextKey), EffectManager.TargetDisplayDepth);
            Component fx = EffectManager.GetInstance().PlayEffect(transform.parent != null ? transform.parent : EffectAnchor, DefeatEffect);
            if (fx != null) fx.transform.position = EffectAnchor.position;
        }
        bool attacking = state == AttackingState;
        ExecuteKind(0, null, null);
        // A card that falls in the middle of its own attack falls all the
        // same: the attack's state would otherwise keep it standing.
        if (attacking)
        {
            state = DefeatedState;
            if (onDefeat != null) onDefeat(this);
        }
    }

    // The end of the shake: the card's own tint comes back.
    public void OnHitDone()
    {
        if (view != null && view.model != null) view.model.SetTint(BattleUnitView.TintProperty, view.baseTint);
    }
}
