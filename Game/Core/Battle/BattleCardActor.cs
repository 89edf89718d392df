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
    public System.Action<BattleCardActor> onDefeat;

    public static BattleCardActor Of(BattleUnit u) { return u == null ? null : u.actor as BattleCardActor; }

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
    public Vector3 ActionTargetPoint { get { return currentStep == null ? unit.homePosition : currentStep.standPoint; } }
    public BattleUnit ActionFirstTarget { get { return currentStep == null || currentStep.targets == null || currentStep.targets.Count == 0 ? null : currentStep.targets[0]; } }
    public Skill ActionSkill { get { return currentStep == null || currentStep.action == null ? null : currentStep.action.skill; } }
    public void ResetWith(BattleUnitView v) { Position = unit.homePosition; }
    public void TakeEffect(Component effect) { }
    public void StartFollowUp() { }
    public void ReturnStep() { }
    public void OnReturnFlag() { }
    public void ShowNumberPopup(GameObject popup) { }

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

    // The card's buffs; an HP change only passes through.
    public void AddBuff(BattleBuff b)
    {
        buffs.Add(b);
        if (b.Kind == BattleBuffData.HpChangeKind) return;
        if (b.Kind != BattleBuffData.AttributeKind)
        {
            if (shownBuff != null) shownBuff.DestroyVisual();
            shownBuff = b;
            b.ShowVisual();
        }
    }

    public void RemoveBuff(BattleBuff b)
    {
        buffs.Remove(b);
        if (b.Kind == BattleBuffData.HpChangeKind) return;
        if (shownBuff == b)
        {
            b.DestroyVisual();
            shownBuff = null;
        }
        if (b.data.GetLookName() != "" && view != null) view.ApplyAppearance("");
    }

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
            else view.HitReaction(false);
        }
        ApplyPendingHits();
    }

    public void ApplyPendingHits()
    {
        hitReactionPending = false;
        if (pendingHits == null) return;
        int before = unit.currentHp;
        foreach (BattleBuff b in pendingHits)
            unit.currentHp = System.Math.Max(0, System.Math.Min(unit.maxHp, unit.currentHp + b.data.value));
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
        state = DefeatedState;
        defeats++;
        Log.Debug(DefeatLine + unit.unitId);
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(DefeatSound);
        if (onDefeat != null) onDefeat(this);
    }

    // The end of the shake: the card's own tint comes back.
    public void OnHitDone()
    {
        if (view != null && view.model != null) view.model.SetTint(BattleUnitView.TintProperty, view.baseTint);
    }
}
