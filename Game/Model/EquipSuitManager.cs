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

    public CardAttr GetValueBonus(string[] uids) { return Bonus(uids, false, Stored); }

    public CardAttr GetPercentBonus(string[] uids) { return Bonus(uids, true, Stored); }

    // The set bonus of what a card wears, its pieces found where the card
    // keeps them (a shared card's record, or the storage).
    public CardAttr GetValueBonus(Card card) { return Bonus(card.equipUids, false, card.FindWornEquip); }

    public CardAttr GetPercentBonus(Card card) { return Bonus(card.equipUids, true, card.FindWornEquip); }

    private static Equip Stored(string uid) { return StorageManager.GetInstance().equips.Get(uid); }

    // A step without effects ends the sum.
    private CardAttr Bonus(string[] uids, bool percents, System.Func<string, Equip> find)
    {
        CardAttr attr = new CardAttr();
        EquipSetStep[] steps = GetActiveSteps(uids, find);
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

    public EquipSetStep[] GetActiveSteps(string[] uids) { return GetActiveSteps(uids, Stored); }

    private EquipSetStep[] GetActiveSteps(string[] uids, System.Func<string, Equip> find)
    {
        EquipSuitGroup[] groups = GroupBySuit(uids, find);
        if (groups == null || groups.Length == 0) return null;
        List<EquipSetStep> steps = new List<EquipSetStep>();
        foreach (EquipSuitGroup g in groups) steps.AddRange(GetActiveStepsOfGroup(g, find));
        return steps.ToArray();
    }

    public EquipSuitGroup[] GroupBySuit(string[] uids) { return GroupBySuit(uids, Stored); }

    private EquipSuitGroup[] GroupBySuit(string[] uids, System.Func<string, Equip> find)
    {
        if (uids == null || uids.Length == 0) return null;
        List<EquipSuitGroup> groups = new List<EquipSuitGroup>();
        foreach (string uid in uids)
        {
            int suit = SuitIdOf(find(uid));
            if (suit == 0) continue;
            EquipSuitGroup g = groups.Find(x => x.suitId == suit);
            if (g == null) groups.Add(g = new EquipSuitGroup(suit));
            g.GetUids().Add(uid);
        }
        return groups.ToArray();
    }

    public EquipSetStep[] GetActiveStepsOfGroup(EquipSuitGroup group) { return GetActiveStepsOfGroup(group, Stored); }

    private EquipSetStep[] GetActiveStepsOfGroup(EquipSuitGroup group, System.Func<string, Equip> find)
    {
        EquipSetSample sample = EquipSetSampleManager.GetInstance().GetSample(group.suitId);
        int n = group.GetUids().Count;
        if (sample.steps != null && sample.steps.Length > 0 && n >= sample.steps[sample.steps.Length - 1].requiredCount)
        {
            int tier = GetSuitTier(group.GetUids(), find);
            if (tier != 0) sample = EquipSetSampleManager.GetInstance().GetSample(group.suitId * 1000 + tier);
        }
        List<EquipSetStep> active = new List<EquipSetStep>();
        if (sample.steps != null)
            foreach (EquipSetStep s in sample.steps)
                if (s.requiredCount <= n) active.Add(s);
        return active.ToArray();
    }

    // Pieces missing from storage do not count.
    public int GetSuitTier(List<string> uids) { return GetSuitTier(uids, Stored); }

    private static int GetSuitTier(List<string> uids, System.Func<string, Equip> find)
    {
        if (uids == null) return 0;
        int tier = int.MaxValue;
        foreach (string uid in uids)
        {
            Equip e = find(uid);
            if (e != null) tier = System.Math.Min(tier, e.refineLevel / 10);
        }
        return tier == int.MaxValue ? 0 : tier;
    }

    // 0 for a uid of no stored equipment (an empty slot marker, or a piece
    // the storage has not received yet), so it joins no set instead of
    // failing the card's whole total.
    public int GetSuitIdOf(string uid) { return SuitIdOf(Stored(uid)); }

    private static int SuitIdOf(Equip e) { return e == null ? 0 : e.GetSuitId(); }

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
