// One effect of one battle step on one fighter: a gauge change, a
// hit-point change, a status with its visual, or an attribute change. The
// step hands it to the fighter's card actor and plays it; an HP change
// lands through the actor's pending hits, tied to one hit or one
// projectile by its trigger key.
using System.Collections.Generic;
using NuvraEngine;

public class BattleBuffData
{
    public const int GaugeKind = 1;
    public const int HpChangeKind = 2;
    public const int AttributeKind = 4;

    public int sampleId;
    public int value;
    public string hitEffectName = "";
    public int[] changes = new int[4];
    public int uniqueId;
    // The buff's kind as its sample gives it.
    public int kind;
    // The buff table's row of the sample id: what the buff looks like on
    // the board; none for a buff made without one.
    public BuffSample sample;
    // The attribute an HP or attribute change names on its number (1 to 8).
    public int attributeKind;

    public int GetKind() { return kind; }
    public string GetLookName() { return sample == null ? "" : sample.lookName ?? ""; }
    public int GetAttributeKind() { return attributeKind; }
    public string GetVisualName() { return sample == null ? "" : sample.visualName; }
    public int GetVisualStyle() { return sample == null ? 0 : sample.visualStyle; }
    public string GetTriggerEffect() { return sample == null ? "" : sample.triggerEffect ?? ""; }
    public string GetAltTriggerEffect() { return sample == null || string.IsNullOrEmpty(sample.altTriggerEffect) ? GetTriggerEffect() : sample.altTriggerEffect; }

    public const string UnknownSampleLine = "battle buff: no buff sample for the id ";

    // A buff's data as the report gives it, read through its sample: the
    // kind, look, visual and trigger effects are the buff table's row of
    // the sample id. A sample the table lacks is logged and makes a buff of
    // no kind, which stays on its card without showing anything.
    public static BattleBuffData FromSample(int sampleId, int value, int[] changes)
    {
        BattleBuffData d = new BattleBuffData { sampleId = sampleId, value = value };
        if (changes != null) for (int i = 0; i < d.changes.Length && i < changes.Length; i++) d.changes[i] = changes[i];
        BuffSampleManager m = BuffSampleManager.GetInstance();
        try { d.sample = m.HasBuff(sampleId) ? m.GetSample(sampleId) : null; }
        catch (ConfigException e) { Log.Error(e.Message, null); }
        if (d.sample == null) Log.Error(UnknownSampleLine + sampleId, null);
        else d.kind = d.sample.kind;
        return d;
    }

    public BattleBuffData CopySample()
    {
        return new BattleBuffData
        {
            sampleId = sampleId, value = value, hitEffectName = hitEffectName, changes = (int[])changes.Clone(), uniqueId = uniqueId,
            kind = kind, sample = sample, attributeKind = attributeKind,
        };
    }
}

public class BattleBuff
{
    public const int PlayedState = 0;
    public const int ApplyState = 1;
    public const int RemoveState = 2;
    public const int UnhandledState = 3;
    public const int TriggerState = 4;
    public const string UnhandledLine = "battle buff: a buff with a play state the battle does not handle";
    public const int VisualStyleWithObject = 3;

    public BattleBuffData data;
    public BattleUnit fighter;
    public BattleUnit source;
    public GameObject visual;
    public int tag;
    public readonly string[] applyEffectNames = { "buff_apply_own", "buff_apply_own_alt", "buff_apply_other", "buff_apply_other_alt" };
    public int playState;
    public int triggerKey;
    // Set once a hit of a multi-hit has played the buff.
    public bool playedByHit;

    public void Init(BattleUnit fighter, BattleUnit source, BattleBuffData data, bool flag, int uniqueId, int tag)
    {
        this.fighter = fighter;
        this.source = source;
        this.data = data ?? new BattleBuffData();
        this.tag = tag;
        this.data.uniqueId = uniqueId;
        if (this.data.uniqueId == 0) this.data.uniqueId = GetHashCode();
    }

    public int Kind { get { return data == null ? 0 : data.GetKind(); } }

    private BattleCardActor Actor { get { return BattleCardActor.Of(fighter); } }

    private Transform Anchor
    {
        get
        {
            BattleCardActor a = Actor;
            return a == null ? null : a.EffectAnchor;
        }
    }

    private static Component Spawn(Transform anchor, string name)
    {
        if (string.IsNullOrEmpty(name) || anchor == null) return null;
        return EffectManager.GetInstance().PlayEffect(anchor, name);
    }

    // The states are tested one after the other, each on the value the one
    // before left, so a buff plays at most one of them.
    public void Play()
    {
        if (Kind == BattleBuffData.GaugeKind)
        {
            BattleWindow w = WindowManager.get_Instance() == null ? null : WindowManager.get_Instance().FindWindow<BattleWindow>();
            if (w != null && fighter != null) w.AddGauge(GaugeAmount(data.value), fighter.team == null || fighter.team.isOwnTeam);
            return;
        }
        if (playState == RemoveState)
        {
            BattleCardActor a = Actor;
            if (a != null)
            {
                BattleBuff on = a.buffs.Find(b => b.data != null && b.data.uniqueId == data.uniqueId);
                if (on != null) a.RemoveBuff(on);
            }
        }
        else if (playState == ApplyState)
        {
            if (Actor != null) Spawn(Anchor, ChooseApplyEffect());
            ShowChangeTexts();
            ShowApplyMarks();
            if (data.GetLookName() != "" && Actor != null) Actor.SetAppearance(data.GetLookName());
            playState = PlayedState;
        }
        else if (playState == TriggerState)
        {
            if (data.GetTriggerEffect() != "")
                Spawn(Anchor, fighter != null && fighter.altEffects ? data.GetAltTriggerEffect() : data.GetTriggerEffect());
            QueueHit();
            playState = PlayedState;
        }
        else if (playState == UnhandledState) Log.Warn(UnhandledLine);
    }

    // The side's gauge moves by a hundredth of the buff's value.
    public static float GaugeAmount(int value) { return value * 0.01f; }

    public string ChooseApplyEffect()
    {
        bool sameTeam = fighter != null && source != null && fighter.sideId == source.sideId;
        bool alt = fighter != null && fighter.altEffects;
        return applyEffectNames[sameTeam ? (alt ? 1 : 0) : (alt ? 3 : 2)];
    }

    public void ShowChangeTexts()
    {
        if (fighter == null) return;
        foreach (string text in DescribeChanges(data)) fighter.QueueFloatingText(text);
    }

    // The pictures of attributes 0 to 3 by their risen amounts.
    public static readonly string[] AttributeSprites = { "sym_sword", "sym_potion", "sym_shield", "sym_star" };

    // Over the card as the buff is given: a status grows its mark from
    // nothing; an attribute that rises shows its picture with the amount.
    public void ShowApplyMarks()
    {
        BattleCardActor a = Actor;
        if (a == null || a.view == null || !a.gameObject.activeInHierarchy) return;
        if (IsStatus(Kind)) EffectManager.GetInstance().SpawnOverUnitTiny(a.view, data);
        if (Kind != BattleBuffData.AttributeKind || data.changes == null) return;
        for (int i = 0; i < data.changes.Length && i < AttributeSprites.Length; i++)
            if (data.changes[i] > 0) EffectManager.GetInstance().SpawnIconNumber(a.EffectAnchor.position, AttributeSprites[i], data.changes[i]);
    }

    // The kinds that are statuses: neither a gauge, an HP nor an attribute
    // change, nor a buff without a kind.
    public static bool IsStatus(int kind)
    {
        return kind != 0 && kind != BattleBuffData.GaugeKind && kind != BattleBuffData.HpChangeKind && kind != BattleBuffData.AttributeKind;
    }

    // The names of attributes 0 to 3: attack, HP, defence, magic.
    public static readonly string[] AttributeTextKeys = { "battle_attribute_1", "battle_attribute_2", "battle_attribute_3", "battle_attribute_4" };

    // One text per non-zero attribute change, in attribute order.
    public static List<string> DescribeChanges(BattleBuffData d)
    {
        List<string> texts = new List<string>();
        if (d == null || d.changes == null) return texts;
        for (int i = 0; i < d.changes.Length; i++)
        {
            int v = d.changes[i];
            if (v == 0) continue;
            texts.Add(BehaviourBase.GetText(AttributeTextKeys[i], null) + " " + (v > 0 ? "+" : "") + v);
        }
        return texts;
    }

    public void QueueHit()
    {
        BattleCardActor a = Actor;
        if (a != null) a.AddPendingHit(this);
    }

    public void Finish(int key) { Land(); }

    public void FinishDefault() { Finish(0); }

    public void Land()
    {
        BattleCardActor a = Actor;
        if (a == null) return;
        a.AddPendingHit(this);
        a.RemoveBuff(this);
        if (string.IsNullOrEmpty(data.hitEffectName)) return;
        // A hit effect made to face its side turns round on the first side.
        EffectCtrl hit = Spawn(Anchor, data.hitEffectName) as EffectCtrl;
        if (hit != null && hit.turnForSide && fighter != null && fighter.sideId == 1)
            hit.transform.localEulerAngles += new Vector3(0, 180, 0);
    }

    public void ShowVisual()
    {
        if (data.GetVisualStyle() != VisualStyleWithObject || string.IsNullOrEmpty(data.GetVisualName())) return;
        GameObject prefab = BehaviourBase.LoadPrefab(EffectManager.PrefabPathOf(data.GetVisualName())).prefab;
        Transform anchor = Anchor;
        if (prefab == null || anchor == null) return;
        GameObject made = (GameObject)Object.Instantiate(prefab);
        made.transform.parent = anchor;
        made.transform.localPosition = Vector3.zero;
        made.transform.localScale = Vector3.one;
        visual = made;
    }

    public void DestroyVisual()
    {
        if (visual != null) Object.Destroy(visual);
    }
}
