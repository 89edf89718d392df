// Works out which set steps the equipment a card wears unlocks and what they
// add: a value record and a percent record for the card totals, and the step
// texts of the equipment windows. A complete set whose pieces are all
// refined to a tier uses the set's sample of that tier.
using System.Collections.Generic;

public class EquipSuitManager
{
    public static EquipSuitManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("EquipSuitManager") as EquipSuitManager;
    }

    public CardAttr GetValueBonus(string[] uids) { return Bonus(uids, false); }

    public CardAttr GetPercentBonus(string[] uids) { return Bonus(uids, true); }

    // A step without effects ends the sum.
    private CardAttr Bonus(string[] uids, bool percents)
    {
        CardAttr attr = new CardAttr();
        EquipSetStep[] steps = GetActiveSteps(uids);
        if (steps == null) return attr;
        foreach (EquipSetStep step in steps)
        {
            if (step.effects == null || step.effects.Length == 0) break;
            foreach (LevelEffect e in step.effects)
            {
                int i = System.Array.IndexOf(AttrKeys.All, e.key);
                if (i < 0 || (i >= 5) != percents) continue;
                AttrKeys.AddByKey(attr, e.key, e.ValueAtLevel(1));
            }
        }
        return attr;
    }

    public EquipSetStep[] GetActiveSteps(string[] uids)
    {
        EquipSuitGroup[] groups = GroupBySuit(uids);
        if (groups == null || groups.Length == 0) return null;
        List<EquipSetStep> steps = new List<EquipSetStep>();
        foreach (EquipSuitGroup g in groups) steps.AddRange(GetActiveStepsOfGroup(g));
        return steps.ToArray();
    }

    public EquipSuitGroup[] GroupBySuit(string[] uids)
    {
        if (uids == null || uids.Length == 0) return null;
        List<EquipSuitGroup> groups = new List<EquipSuitGroup>();
        foreach (string uid in uids)
        {
            int suit = GetSuitIdOf(uid);
            if (suit == 0) continue;
            EquipSuitGroup g = groups.Find(x => x.suitId == suit);
            if (g == null) groups.Add(g = new EquipSuitGroup(suit));
            g.GetUids().Add(uid);
        }
        return groups.ToArray();
    }

    public EquipSetStep[] GetActiveStepsOfGroup(EquipSuitGroup group)
    {
        EquipSetSample sample = EquipSetSampleManager.GetInstance().GetSample(group.suitId);
        int n = group.GetUids().Count;
        if (sample.steps != null && sample.steps.Length > 0 && n >= sample.steps[sample.steps.Length - 1].requiredCount)
        {
            int tier = GetSuitTier(group.GetUids());
            if (tier != 0) sample = EquipSetSampleManager.GetInstance().GetSample(group.suitId * 1000 + tier);
        }
        List<EquipSetStep> active = new List<EquipSetStep>();
        if (sample.steps != null)
            foreach (EquipSetStep s in sample.steps)
                if (s.requiredCount <= n) active.Add(s);
        return active.ToArray();
    }

    // Pieces missing from storage do not count.
    public int GetSuitTier(List<string> uids)
    {
        if (uids == null) return 0;
        int tier = int.MaxValue;
        foreach (string uid in uids)
        {
            Equip e = StorageManager.GetInstance().equips.Get(uid);
            if (e != null) tier = System.Math.Min(tier, e.refineLevel / 10);
        }
        return tier == int.MaxValue ? 0 : tier;
    }

    // 0 for a uid of no stored equipment (an empty slot marker, or a piece
    // the storage has not received yet), so it joins no set instead of
    // failing the card's whole total.
    public int GetSuitIdOf(string uid)
    {
        Equip e = StorageManager.GetInstance().equips.Get(uid);
        return e == null ? 0 : e.GetSuitId();
    }

    public string GetStepTextForCount(EquipSetSample sample, int pieces)
    {
        EquipSetStep step = sample.FindStep(pieces);
        return step == null ? "" : GetStepText(step);
    }

    public string GetStepText(EquipSetStep step)
    {
        return DescriptionFormatter.Format(step.text, 1, step.effects);
    }
}
