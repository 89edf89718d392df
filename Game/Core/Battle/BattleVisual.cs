// One visual action of a step group: the step it shows, who acts, on whom,
// and the follow-up steps (hit-point changes, states) attached to it. Its
// playing is the least the board needs: the skill's effect over each
// target and the hit points the follow-ups carry, a fallen unit leaving
// the board.
using System.Collections.Generic;
using NuvraEngine;

public class BattleVisual
{
    public const string HitEffect = "battle_hit";
    public const float DefaultLength = 0.6f;

    public readonly BattleStepRecord step;
    public BattleUnit actor;
    public BattleUnit target;
    public List<BattleUnit> targets = new List<BattleUnit>();
    public BattleVisual link;
    public readonly List<BattleVisual> followUps = new List<BattleVisual>();
    public bool isFinal;
    public bool lastOfBattle;
    public bool plainHit;
    public int targetMarker;
    public int secondValue;
    public float duration;
    public int effectKind;
    public int state;
    public int playedKind;

    public BattleVisual(BattleStepRecord step, BattleUnit actor)
    {
        this.step = step;
        this.actor = actor;
    }

    public float Length() { return DefaultLength; }

    // The skill the step casts; none for steps without one.
    public SkillSample Skill()
    {
        if (step == null || step.a3 == 0) return null;
        SkillSampleManager m = SkillSampleManager.GetInstance();
        if (!m.IsSampleCreated(step.a3) && m.IsRowMissing(step.a3)) return null;
        return m.GetSample(step.a3);
    }

    // Whether the visual has played: a visual that an event of its step
    // group starts plays once, however many events name it.
    public bool played;

    // The command a visual whose card answers another card's part plays
    // with: a counter (skill kind 7) reacts as its target attacks, a kind-8
    // cast answers a strike on its card, a kind-11 follow-up comes when the
    // card it follows is ready, and the delayed hits of kinds 9 and 10 come
    // a moment after the rest. 0 for a visual that plays in its turn.
    public static int ChainedCommand(int skillKind)
    {
        switch (skillKind)
        {
            case 7: return 3;
            case 8: return 4;
            case 11: return 2;
            case 9:
            case 10: return 5;
            default: return 0;
        }
    }

    public int ChainedCommand()
    {
        SkillSample s = Skill();
        return s == null ? 0 : ChainedCommand(s.actionKind);
    }

    public void Play(BattleSceneController c, int kind)
    {
        played = true;
        playedKind = kind;
        SkillSample skill = Skill();
        string effect = skill == null || string.IsNullOrEmpty(skill.castEffectName) ? HitEffect : skill.castEffectName;
        List<BattleUnit> hit = new List<BattleUnit>(targets);
        if (target != null && !hit.Contains(target)) hit.Add(target);
        foreach (BattleUnit u in hit)
            if (u.view != null && u.view.effectAnchor != null) EffectManager.GetInstance().PlayEffect(u.view.effectAnchor, effect);
        BattleReplay.BattleStep replay = ReplayStep(c);
        if (replay != null)
        {
            // The acting card plays the command of the kind: kind 7 its
            // skill's attack, the others their own motions; a step without a
            // card on the board lands its buffs at once.
            BattleCardActor striker = BattleCardActor.Of(actor);
            if (striker == null) replay.ApplyBuffs(replay.buffs);
            else if (kind == 7)
            {
                BattleAction flow = c.GetCurrentAction();
                if (flow != null) flow.MarkOwedFollowUp(actor, replay.targets);
                striker.Strike(replay, flow);
            }
            else striker.ExecuteKind(kind, replay, c.GetCurrentAction());
        }
        foreach (BattleVisual f in followUps)
            if (replay == null || !f.LandsThroughActor(c)) f.ApplyHitPoints(c);
    }

    // The step as the board's actors replay it: the skill's step with one
    // HP change for each hit-point follow-up whose target has an actor.
    public BattleReplay.BattleStep ReplayStep(BattleSceneController c)
    {
        List<BattleVisual> landing = followUps.FindAll(f => f.LandsThroughActor(c));
        List<BattleVisual> buffing = followUps.FindAll(f => f.BuffsThroughActor(c));
        if (landing.Count == 0 && buffing.Count == 0) return null;
        BattleReplay.BattleStep s = new BattleReplay.BattleStep();
        List<BattleUnit> hit = new List<BattleUnit>(targets);
        if (target != null && !hit.Contains(target)) hit.Add(target);
        s.isLastStep = lastOfBattle;
        s.Init(step, hit, actor, target, null);
        foreach (BattleVisual f in landing)
        {
            BattleBuff b = new BattleBuff();
            b.Init(c.FindUnit(f.step.targets[0]), actor, new BattleBuffData { kind = BattleBuffData.HpChangeKind, value = f.step.a6 }, false, 0, 0);
            s.AddBuff(b);
        }
        foreach (BattleVisual f in buffing)
        {
            BattleUnit source = f.step.a1 == 0 ? null : c.FindUnit(f.step.a1);
            s.AddBuff(BuffOf(f.step, c.FindUnit(f.step.targets[0]), source ?? actor));
        }
        return s;
    }

    // A buff action of the report: the buff sample, its play state (1
    // apply, 2 remove, 4 trigger), and the entries naming its value, its
    // attribute changes and the id that pairs its removal with its
    // application. An entry of another name is left unread.
    public static BattleBuff BuffOf(BattleStepRecord r, BattleUnit fighter, BattleUnit source)
    {
        int value = 0, id = 0;
        int[] changes = new int[4];
        if (r.statusEntries != null)
            foreach (BattleStatusEntry e in r.statusEntries)
            {
                int change = System.Array.IndexOf(ChangeEntries, e.name);
                if (change >= 0) changes[change] = e.value;
                else if (e.name == ProtocolLiterals.BuffValueEntry) value = e.value;
                else if (e.name == ProtocolLiterals.BuffIdEntry) id = e.value;
            }
        BattleBuff b = new BattleBuff();
        b.Init(fighter, source, BattleBuffData.FromSample(r.a3, value, changes), false, id, 0);
        b.playState = r.a5;
        return b;
    }

    private static readonly string[] ChangeEntries =
    {
        ProtocolLiterals.BuffChange1Entry, ProtocolLiterals.BuffChange2Entry, ProtocolLiterals.BuffChange3Entry, ProtocolLiterals.BuffChange4Entry,
    };

    // A buff action whose fighter stands on the board with its actor.
    private bool BuffsThroughActor(BattleSceneController c)
    {
        if (step.code != ProtocolLiterals.ActionCode9 || c == null || step.targets == null || step.targets.Length == 0) return false;
        BattleUnit u = c.FindUnit(step.targets[0]);
        BattleCardActor a = BattleCardActor.Of(u);
        return a != null && !u.dead && a.state != BattleCardActor.RemovedState;
    }

    private bool LandsThroughActor(BattleSceneController c)
    {
        if (step.code != ProtocolLiterals.ActionCode3 || c == null || step.targets == null || step.targets.Length == 0) return false;
        BattleUnit u = c.FindUnit(step.targets[0]);
        BattleCardActor a = BattleCardActor.Of(u);
        return a != null && !u.dead && a.state != BattleCardActor.DefeatedState;
    }

    // The board's side of a defeat: the unit falls, and in the battles that
    // field reserves its place is taken.
    public static void FallOnBoard(BattleCardActor a)
    {
        BattleUnit u = a.unit;
        u.dead = true;
        if (u.view != null) u.view.gameObject.SetActive(false);
        BattleSceneController c = BattleSceneController.get_Instance();
        if (c != null && c.battleMode == 3) c.ReplaceFallenUnit(u);
    }

    // A hit-point change moves its target's points and bar; at 0 or below
    // the unit falls, and in the battles that field reserves its place is
    // taken.
    public void ApplyHitPoints(BattleSceneController c)
    {
        if (step.code != ProtocolLiterals.ActionCode3 || c == null || step.targets == null || step.targets.Length == 0) return;
        BattleUnit u = c.FindUnit(step.targets[0]);
        if (u == null || u.dead) return;
        u.currentHp = System.Math.Max(u.currentHp + step.a6, 0);
        if (u.view != null && u.view.hpBar != null)
        {
            u.view.hpBar.SetValues(u.currentHp, u.maxHp);
        }
        BattleSceneController.ShowStrength();
        if (u.currentHp > 0) return;
        u.dead = true;
        if (u.view != null) u.view.gameObject.SetActive(false);
        if (c.battleMode == 3) c.ReplaceFallenUnit(u);
    }
}
