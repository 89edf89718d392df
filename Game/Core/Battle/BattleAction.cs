// Plays one group of steps of a turn: turns the steps into visual actions
// (one per playable step, follow-up steps attached to the visual before
// them), decides by the skill type of the first one what happens, and hands
// control back to the scene controller when it is done.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class BattleAction
{
    public const string NothingPlayableLine = "battle action: the step group has nothing to play";
    public const string FollowUpWithoutVisualLine = "battle action: a follow-up step without a visual";
    public const string UntargetedLine = "battle action: untargeted step ";
    public const string UnknownUnitLine = "battle action: the step names a unit not on the board: ";
    // Steps that play nothing of their own.
    public static readonly string[] NonPlayableTypes = { ProtocolLiterals.ActionCode12, ProtocolLiterals.RoundEffectsCode };
    // Steps that attach to the visual before them: hit-point changes,
    // states and the two reactions.
    public static readonly string[] FollowUpTypes = { ProtocolLiterals.ActionCode3, ProtocolLiterals.ActionCode9, ProtocolLiterals.ActionCode10, ProtocolLiterals.ActionCode11 };
    public const string TypeA = ProtocolLiterals.ActionCode2;
    public const string TypeB = ProtocolLiterals.ActionCode4;
    public const string TypeC = ProtocolLiterals.ActionCode5;
    public const string TypeD = ProtocolLiterals.ActionCode7;
    public const string TypeE = ProtocolLiterals.ActionCode8;
    public const string TypeF = ProtocolLiterals.ActionCode6;
    public const string TypeG = ProtocolLiterals.ActionCode17;
    public const string TypeH = ProtocolLiterals.ActionCode13;
    public const string TypeI = ProtocolLiterals.ActionCode14;
    // The two actor ids whose first follow-up marks the side's own target.
    public const string MarkedActorA = "-1";
    public const string MarkedActorB = "-2";
    // How long a plain visual holds before the next action.
    public const float VisualSpan = 0.6f;
    public const float DelayedHitKind = 5;

    public List<BattleVisual> visuals;
    public List<object> extras;
    public object unused1;
    public BattleVisual current;
    public BattleVisual previousStep;
    public BattleVisual anchorAction;
    public object unused2;
    public readonly BattleStepGroupRecord group;
    // The step of the talk skill this group shows.
    public BattleTalkRecord talk;

    public BattleAction(BattleStepGroupRecord group, bool lastOfBattle)
    {
        this.group = group;
        if (visuals == null) visuals = new List<BattleVisual>();
        if (extras == null) extras = new List<object>();
        BattleSceneController c = BattleSceneController.get_Instance();
        int last = LastPlayable(group);
        if (last < 0)
        {
            Log.Error(NothingPlayableLine, null);
            if (c != null) BattleSceneController.StartActionDelay(c);
            return;
        }
        for (int i = 0; i < group.steps.Count; i++)
        {
            BattleStepRecord step = group.steps[i];
            List<BattleUnit> targets = new List<BattleUnit>();
            if (step.targets != null)
                foreach (int id in step.targets)
                {
                    BattleUnit t = c == null ? null : c.FindUnit(id);
                    if (t != null) targets.Add(t);
                    else Log.Error(UnknownUnitLine + id, null);
                }
            BattleUnit actor = c == null ? null : c.FindUnit(step.a1);
            int r = AddStep(step, actor, targets);
            if (r == 0) break;
            if (r == 1) continue;
            BattleVisual v = new BattleVisual(step, actor) { isFinal = i == last };
            string type = step.code;
            if (type == TypeA) { v.target = c == null || step.targets == null || step.targets.Length == 0 ? null : c.FindUnit(step.targets[0]); v.link = current; }
            else if (type == TypeB) { v.target = actor; v.link = current; }
            else if (type == TypeC) { v.targetMarker = -3; v.secondValue = 0; v.duration = v.Length(); }
            else if (type == TypeD)
            {
                v.targetMarker = current == null || current.actor == null ? 0 : current.actor.unitId;
                v.target = current == null ? null : current.actor;
                v.link = current;
                anchorAction = v;
            }
            else if (type == TypeE) { v.targetMarker = -4; v.target = anchorAction == null ? null : anchorAction.actor; }
            else if (type == TypeF) { v.targetMarker = -5; v.plainHit = true; v.targets = targets; }
            else if (type == TypeG || type == TypeH || type == TypeI)
            {
                if (type != TypeG) Log.Debug(UntargetedLine + type);
            }
            else v.targets = targets;
            AddVisual(v);
            current = v;
        }
        if (lastOfBattle && current != null) current.lastOfBattle = true;
    }

    // The index of the last step whose type plays, searched from the end;
    // -1 when there is none.
    public static int LastPlayable(BattleStepGroupRecord group)
    {
        for (int i = group.steps.Count - 1; i >= 0; i--)
        {
            string code = group.steps[i].code;
            if (!string.IsNullOrEmpty(code) && System.Array.IndexOf(NonPlayableTypes, code) < 0) return i;
        }
        return -1;
    }

    // 2: the step gets a visual of its own; 1: it was attached to the
    // current visual; 0: nothing more of the group can play.
    public int AddStep(BattleStepRecord step, BattleUnit actor, List<BattleUnit> targets)
    {
        if (System.Array.IndexOf(FollowUpTypes, step.code) < 0) return 2;
        if (current == null)
        {
            Log.Debug(FollowUpWithoutVisualLine);
            return 0;
        }
        BattleVisual f = new BattleVisual(step, actor) { targets = targets };
        SkillSample skill = current.Skill();
        int kind = skill == null ? 0 : skill.actionKind;
        if (kind == 7 || kind == 11 || kind == 12) f.actor = current.actor;
        if (kind == 9) f.effectKind = 7;
        if (previousStep != null && (previousStep.state == 1 || previousStep.state == 4)) f.effectKind = previousStep.effectKind;
        if (step.code == FollowUpTypes[0])
        {
            string id = step.a1.ToString();
            if (id == MarkedActorA) f.targetMarker = -1;
            else if (id == MarkedActorB) f.targetMarker = -2;
        }
        current.followUps.Add(f);
        previousStep = f;
        return 1;
    }

    public void AddVisual(BattleVisual v) { visuals.Add(v); }

    // The card actors' reports of the end of their part: the fighter and
    // the kind of the part (4: a strike).
    public const string ActionDoneLine = "battle action: part done by ";
    public readonly List<string> doneReports = new List<string>();

    // True when the group takes over from the card; it never does: every
    // card goes on with its own part.
    public bool OnActionDone(BattleUnit fighter, int kind)
    {
        string line = (fighter == null ? 0 : fighter.unitId) + " " + kind;
        doneReports.Add(line);
        Log.Debug(ActionDoneLine + line);
        return false;
    }

    // A card's follow-up is ready: the group's counter-attacks of that
    // fighter play.
    public const string FollowUpReadyLine = "battle action: follow-up ready for ";
    public void OnFollowUpReady(BattleUnit fighter)
    {
        doneReports.Add((fighter == null ? 0 : fighter.unitId) + " ready");
        Log.Debug(FollowUpReadyLine + (fighter == null ? 0 : fighter.unitId));
        // Its targets that follow up go idle and follow up.
        foreach (BattleUnit t in TargetsOf(fighter))
        {
            BattleCardActor a = BattleCardActor.Of(t);
            if (a != null && HasChained(11, t)) a.Resume();
            TriggerKind11(t);
        }
    }

    // A card's attack begins, its strike has ended and its targets may
    // cast in answer, and a special skill's shot has arrived: the group
    // keeps them in order with the other reports. As an attack begins its
    // targets' counters start; as its strike ends their answering casts do.
    public void OnAttackStart(BattleUnit fighter)
    {
        doneReports.Add((fighter == null ? 0 : fighter.unitId) + " attack");
        BattleCardActor attacker = BattleCardActor.Of(fighter);
        foreach (BattleUnit t in TargetsOf(fighter))
        {
            // The counter's end sends the attacker home.
            BattleCardActor target = BattleCardActor.Of(t);
            if (target != null && attacker != null && HasChained(7, t)) target.onReactionDone = attacker.ReturnHome;
            TriggerKind7(t);
        }
    }

    // A card whose step strikes a card that follows up on it is owed the
    // follow-up's notice until someone sends it.
    public void MarkOwedFollowUp(BattleUnit fighter, List<BattleUnit> targets)
    {
        BattleCardActor a = BattleCardActor.Of(fighter);
        if (a == null || targets == null) return;
        foreach (BattleUnit t in targets)
            if (t != null && HasChained(11, t))
            {
                a.awaitingFollowUp = true;
                return;
            }
    }

    public void StartTargetCasts(BattleUnit fighter)
    {
        doneReports.Add((fighter == null ? 0 : fighter.unitId) + " target casts");
        foreach (BattleUnit t in TargetsOf(fighter)) TriggerKind8(t, fighter);
    }

    // The fighters the card's current step strikes; none without one.
    private static List<BattleUnit> TargetsOf(BattleUnit fighter)
    {
        BattleCardActor a = BattleCardActor.Of(fighter);
        List<BattleUnit> targets = a == null || a.currentStep == null ? null : a.currentStep.targets;
        return targets == null ? new List<BattleUnit>() : new List<BattleUnit>(targets);
    }

    private bool HasChained(int skillKind, BattleUnit actor)
    {
        foreach (BattleVisual v in visuals)
        {
            SkillSample s = v.Skill();
            if (!v.played && s != null && s.actionKind == skillKind && v.actor == actor) return true;
        }
        return false;
    }

    public void OnSpecialArrived(BattleUnit fighter) { doneReports.Add((fighter == null ? 0 : fighter.unitId) + " special"); }

    // A card the flow asked to hear from has ended its part.
    public void OnCardReport(BattleUnit fighter)
    {
        doneReports.Add((fighter == null ? 0 : fighter.unitId) + " report");
    }

    public void AddExtra(object o) { if (o != null) extras.Add(o); }

    public void RemoveExtra(object o) { if (o != null) extras.Remove(o); }

    public void Play()
    {
        if (visuals == null || visuals.Count == 0) return;
        BattleSceneController c = BattleSceneController.get_Instance();
        if (c != null && c.actionIndex == 0 && c.turnTalk != null) c.StartCoroutine(c.ShowTalk(Execute));
        else Execute();
    }

    // The skill type of the first visual decides.
    public void Execute()
    {
        BattleSceneController c = BattleSceneController.get_Instance();
        SkillSample skill = visuals[0].Skill();
        switch (skill == null ? 0 : skill.type)
        {
            case 15:
                if (c != null) c.EndBattle();
                break;
            case 17:
                PlayTalkAction();
                Continue(c);
                break;
            case 18:
                if (!PlayGroupTalk(c))
                {
                    if (c != null) { c.actionPause += 1.0f; c.turnTalk = null; }
                    Continue(c);
                }
                break;
            case 19:
                if (c != null)
                {
                    c.turnTalk = BattleSceneController.GetStageTalk(c.GetTurnTalkId(), true);
                    RefreshSides(c);
                    BattleSceneController.sceneFlag = true;
                }
                Continue(c);
                break;
            case 20:
                object talk20 = BattleSceneController.GetStageTalk(c == null ? 0 : c.GetTurnTalkId(), false);
                if (talk20 == null || c == null)
                {
                    if (c != null) { c.turnTalk = null; RefreshSides(c); c.actionPause += 1.0f; }
                    Continue(c);
                }
                else { c.turnTalk = talk20; c.StartCoroutine(c.ShowTalk(delegate { Continue(c); })); }
                break;
            case 25:
                if (c != null) { c.turnTalk = visuals[0].step.talk; c.StartCoroutine(c.ShowTalk(delegate { Continue(c); })); }
                break;
            case 26:
                if (c != null) c.finishFlag = visuals[0].step.a2;
                WindowBase top = WindowManager.get_Instance().GetTopWindow();
                if (top != null) top.Refresh();
                Continue(c);
                break;
            default:
                if (c != null) c.StartCoroutine(PlayVisuals(c));
                break;
        }
    }

    private static void Continue(BattleSceneController c)
    {
        if (c != null) BattleSceneController.StartActionDelay(c);
    }

    private static void RefreshSides(BattleSceneController c)
    {
        if (c.ownTeam != null) c.ownTeam.RunUnitActionB();
        if (c.enemyTeam != null) c.enemyTeam.RunUnitActionB();
    }

    public void PlayTalkAction()
    {
        foreach (BattleStepRecord s in group.steps) if (s.talk != null) talk = s.talk;
    }

    private bool PlayGroupTalk(BattleSceneController c)
    {
        PlayTalkAction();
        if (talk == null || c == null) return false;
        c.turnTalk = talk;
        c.StartCoroutine(c.ShowTalk(delegate { Continue(c); }));
        return true;
    }

    // The visuals in order, each with kind 7: the skill's effect on every
    // target, then the hit-point changes attached to it. A visual whose
    // card strikes holds the next until the card reports its part done, so
    // that a multi-hit's last hit lands before the next action starts.
    //
    // A visual whose card answers another's part (ChainedCommand) waits for
    // the event that starts it; one whose event never came plays after the
    // others with its own command, so that no step of the group is lost.
    // A group with such visuals ends once every card that played has ended
    // its parts, or after a time only a lost part reaches.
    public const float PartsLimit = 10f;

    private IEnumerator PlayVisuals(BattleSceneController c)
    {
        bool chained = visuals.Exists(v => v.ChainedCommand() != 0);
        foreach (BattleVisual v in visuals)
        {
            if (v.played || v.ChainedCommand() != 0) continue;
            BattleCardActor striker = BattleCardActor.Of(v.actor);
            int reported = striker == null ? 0 : striker.strikesDone;
            v.Play(c, 7);
            yield return new WaitForSeconds(VisualSpan);
            while (striker != null && striker.strikesDone < striker.strikes && striker.strikesDone <= reported) yield return null;
        }
        foreach (BattleVisual v in visuals)
        {
            if (v.played) continue;
            int command = v.ChainedCommand();
            if (command == (int)DelayedHitKind) yield return c.StartCoroutine(StartDelayedHit(VisualSpan, v));
            else v.Play(c, command == 0 ? 7 : command);
        }
        float waited = 0f;
        while (chained && !PartsDone() && waited < PartsLimit)
        {
            waited += Time.deltaTime;
            yield return null;
        }
        BattleSceneController.StartActionDelay(c);
    }

    // Every card of the group's visuals has ended the parts it began.
    public bool PartsDone()
    {
        foreach (BattleVisual v in visuals)
        {
            BattleCardActor a = BattleCardActor.Of(v.actor);
            if (a != null && a.strikesDone < a.strikes) return false;
        }
        return true;
    }

    // ---- chained reactions the visuals start at their hit moment ----

    public void TriggerKind7(BattleUnit actor) { Trigger(7, actor, null, 3); }

    public void TriggerKind8(BattleUnit actor, BattleUnit target) { Trigger(8, actor, target, 4); }

    public void TriggerKind11(BattleUnit actor) { Trigger(11, actor, null, 2); }

    public void TriggerKind9And10(int kind, BattleUnit actor)
    {
        BattleSceneController c = BattleSceneController.get_Instance();
        foreach (BattleVisual v in visuals)
        {
            SkillSample s = v.Skill();
            if (!v.played && s != null && s.actionKind == kind && (kind == 9 || kind == 10) && v.actor == actor && c != null)
            {
                v.played = true;
                c.StartCoroutine(StartDelayedHit(VisualSpan, v));
            }
        }
    }

    public List<BattleVisual> CollectKind12(BattleUnit actor)
    {
        List<BattleVisual> found = new List<BattleVisual>();
        foreach (BattleVisual v in visuals)
        {
            SkillSample s = v.Skill();
            if (s != null && s.actionKind == 12 && v.actor == actor) found.Add(v);
        }
        return found;
    }

    public void RefreshKind18()
    {
        BattleSceneController c = BattleSceneController.get_Instance();
        foreach (BattleVisual v in visuals)
        {
            SkillSample s = v.Skill();
            if (s == null || s.actionKind != 18 || c == null || v.actor == null) continue;
            BattleTeam side = v.actor.team;
            if (side != null) side.RunUnitActionB();
        }
    }

    private void Trigger(int kind, BattleUnit actor, BattleUnit target, int visualKind)
    {
        BattleSceneController c = BattleSceneController.get_Instance();
        foreach (BattleVisual v in visuals)
        {
            SkillSample s = v.Skill();
            if (v.played || s == null || s.actionKind != kind || v.actor != actor) continue;
            if (target != null && v.target != target) continue;
            v.Play(c, visualKind);
        }
    }

    public IEnumerator StartDelayedHit(float delay, BattleVisual v)
    {
        yield return new WaitForSeconds(delay);
        v.Play(BattleSceneController.get_Instance(), (int)DelayedHitKind);
    }

    // Walks the steps' units to their places: 0.2 s before the first step,
    // 0.1 s between steps; the other side's units stand a little off.
    public IEnumerator StartTargetWalk()
    {
        yield return new WaitForSeconds(0.2f);
        bool first = true;
        foreach (BattleVisual v in visuals)
        {
            if (!first) yield return new WaitForSeconds(0.1f);
            first = false;
            if (v.actor == null || v.actor.view == null) continue;
            Vector3 home = v.actor.homePosition;
            v.actor.view.transform.localPosition = v.actor.sideId == 1 ? home : BattleSceneController.OffsetPosition(home, true);
        }
    }
}
