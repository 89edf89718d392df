// One action of a battle as the board replays it: who acts with which
// skill, on whom, with which buffs, where a moving card stands to strike,
// and the step that follows from it. The step group player keeps its own
// BattleAction (the group's sequencer); the step's skill holder of the same
// name lives here, in the replay's namespace.
using System.Collections.Generic;
using NuvraEngine;

namespace BattleReplay
{
    // The acting skill, its parameter and, for a summoning step, the
    // summoned fighter.
    public class BattleAction
    {
        public Skill skill;
        public int param;
        public BattleUnit summon;
    }

    public static class BattleActionFactory
    {
        // None when the skill table has no such row.
        public static BattleAction CreateAction(int param, int skillId)
        {
            SkillSampleManager m = SkillSampleManager.GetInstance();
            if (skillId <= 0 || (!m.IsSampleCreated(skillId) && m.IsRowMissing(skillId))) return null;
            return new BattleAction { skill = SkillManager.CreateSkillBySid(skillId), param = param };
        }
    }

    public class BattleStep
    {
        public const string NoSkillLine = "battle step: the report entry names no skill";
        public const string UnknownSkillLine = "battle step: no skill for the id ";
        // Skill kinds whose cards strike from their side's anchor.
        public static readonly int[] AnchorStandKinds = { 4, 5, 22, 23, 24, 27 };
        public static readonly Vector3 StandLift = new Vector3(0, 0.1f, 0);

        public BattleAction action;
        public List<BattleUnit> targets;
        public BattleUnit attacker;
        public BattleUnit target;
        public BattleStep followUp;
        public List<BattleBuff> buffs;
        public int entryValue;
        public BattleStepRecord data;
        public Vector3 standPoint;
        public bool isMarkedEntry;
        public bool isLastStep;
        // How many strikes or shots the skill makes.
        public int hitCount = 1;

        public int SkillKind { get { return action == null || action.skill == null ? 0 : action.skill.GetColumn7(); } }

        // The record's skill is its first value; its parameter the second.
        public void Init(BattleStepRecord entry, List<BattleUnit> targets, BattleUnit attacker, BattleUnit target, BattleStep followUp)
        {
            int skillId = entry == null ? 0 : entry.a3;
            if (skillId == 0) Log.Error(NoSkillLine, null);
            data = entry;
            this.targets = targets;
            this.attacker = attacker;
            this.target = target;
            int debugSkill = GameController.instance == null ? 0 : GameController.instance.debugSkillId;
            if (debugSkill != 0) skillId = debugSkill;
            else if (skillId == MainCardSkill && entry != null)
            {
                // The player's main card's first skill, written into the
                // entry so that a second step of it acts with it directly.
                entry.a3 = skillId = MainCardFirstSkill();
            }
            action = skillId == 0 ? null : BattleActionFactory.CreateAction(entry.a2, skillId);
            if (action == null && skillId != 0) Log.Error(UnknownSkillLine + skillId, null);
            buffs = new List<BattleBuff>();
            hitCount = action == null || action.skill == null ? 1 : action.skill.GetHitCount();
            int k = SkillKind;
            if (System.Array.IndexOf(AnchorStandKinds, k) >= 0)
            {
                BattleTeam side = attacker == null ? null : attacker.team;
                if (side != null && side.sceneAnchor != null) standPoint = side.sceneAnchor.position;
            }
            else if (targets != null && targets.Count > 0 && targets[0] != null) standPoint = targets[0].WorldHome + StandLift;
            if (k == 7 && targets != null && targets.Count > 0 && targets[0] != null)
                standPoint = BattleSceneController.GetCounterStandPoint(targets[0].WorldHome, targets[0].sideId == 1);
            if (k == 7 && followUp != null)
            {
                if (followUp.targets != null && followUp.targets.Count > 0) followUp.targets[0] = attacker;
                followUp.standPoint = standPoint;
                this.followUp = followUp;
            }
            else if ((k == 8 || k == 9 || k == 10) && followUp != null) this.followUp = followUp;
            else if (k == SummonKind) Summon(entry);
            else if (k == 13 && followUp != null)
            {
                followUp.targets = targets;
                followUp.attacker = attacker;
                followUp.target = target;
                this.followUp = followUp;
            }
        }

        public const int MainCardSkill = -1;
        public const int SummonKind = 18;
        public const string NoSummonLine = "battle step: a summon without the fighter it summons";

        // The first skill of the player's main card; 0 without one.
        public static int MainCardFirstSkill()
        {
            Player player = PlayerManager.GetInstance().player;
            Card main = player == null ? null : player.GetMainCard();
            return main != null && main.skills1 != null && main.skills1.Length > 0 && main.skills1[0] != null ? main.skills1[0].sid : 0;
        }

        // The summoned fighter comes onto its side's board (side number 1 is
        // the first side) and into the battle's fighters.
        private void Summon(BattleStepRecord entry)
        {
            BattleSceneController c = BattleSceneController.get_Instance();
            BattleTeamMember data = entry == null ? null : entry.joiningMember;
            if (c == null || data == null)
            {
                Log.Error(NoSummonLine, null);
                return;
            }
            BattleUnit made = BattleUnitFactory.CreateSummon(data, data.side == 1 ? c.firstSideRoot : c.secondSideRoot, c);
            if (made == null) return;
            action.summon = made;
            c.AddFighter(made);
        }

        public void InitWithTargets(BattleStepRecord entry, List<BattleUnit> targets, BattleUnit attacker) { Init(entry, targets, attacker, null, null); }

        public void InitFromEntry(BattleStepRecord entry)
        {
            entryValue = entry == null ? 0 : entry.a4;
            Init(entry, null, null, null, null);
        }

        public void AddBuff(BattleBuff buff) { buffs.Add(buff); }

        public void RemoveBuff(BattleBuff buff) { buffs.Remove(buff); }

        public void ApplyBuffs(List<BattleBuff> list) { ApplyBuffsWithKey(list, 0); }

        // The last step of a report that hits once starts the battle's
        // final-hit routine; a step on several fighters other than its
        // attacker is noticed by the battle.
        public void ApplyBuffsWithKey(List<BattleBuff> list, int key)
        {
            BattleSceneController c = BattleSceneController.get_Instance();
            if (isLastStep && hitCount == 1 && c != null) c.StartFinalHit();
            if (targets != null && targets.Count > 1 && list != null && list.Count > 0 && c != null
                && (list[0].fighter == null || attacker == null || list[0].fighter.unitId != attacker.unitId))
                c.NotifyCast();
            ApplyBuffList(list, key);
            // A multi-hit's strikes are keyed by their number: the last of
            // them is the battle's last blow.
            if (isLastStep && hitCount > 1 && key == hitCount) ShowLastBlow();
        }

        // The last step's last blow, shown once: a shot that lands last, or
        // a strike whose target fell before the strikes ran out, tells it
        // itself.
        public void ShowLastBlow()
        {
            if (lastBlowShown || !isLastStep || hitCount <= 1) return;
            BattleSceneController c = BattleSceneController.get_Instance();
            if (c == null) return;
            lastBlowShown = true;
            c.FlashLastBlow();
        }

        private bool lastBlowShown;

        // Every buff goes to its fighter's actor; of the HP changes only
        // those the key selects (0 selects all) go, and land. The count is read
        // again each time round, since playing may change the list.
        public void ApplyBuffList(List<BattleBuff> list, int key)
        {
            if (list == null) return;
            bool critical = action != null && action.skill != null && action.skill.GetCriticalFlag();
            for (int i = 0; i < list.Count; i++)
            {
                BattleBuff b = list[i];
                BattleCardActor a = BattleCardActor.Of(b.fighter);
                bool hp = b.Kind == BattleBuffData.HpChangeKind;
                // An HP change another hit's key lands waits for that hit
                // off the card: given now, it would stay on the card after
                // its own hit took it off again.
                if (hp && key != 0 && key != b.triggerKey) continue;
                // A multi-hit hands its whole list on at every hit: its
                // other buffs play at the first hit only, so that a gauge
                // moves once and a status is given or taken once.
                if (!hp && key != 0)
                {
                    if (b.playedByHit) continue;
                    b.playedByHit = true;
                }
                // A removal only takes its pair off the card; given to the
                // card itself it would show the status it removes again.
                if (a != null && b.playState != BattleBuff.RemoveState) a.AddBuff(b);
                if (hp) b.Finish(key);
                else b.Play();
                if (a != null) a.PlayHitReactionEx(critical);
            }
        }

        public void PlayGaugeBuffs(BattleUnit fighter)
        {
            BattleCardActor a = BattleCardActor.Of(fighter);
            BattleStep current = a == null ? null : a.currentStep;
            if (current == null) return;
            foreach (BattleBuff b in current.buffs.ToArray())
                if (b.Kind == BattleBuffData.GaugeKind) b.Play();
        }
    }
}
