// The surmount steps of the main cards, one record a main-card group. The
// main card's surmount count indexes the per-step lists; its breakthrough
// count must reach the next step's requirement.
using System.Collections.Generic;

public class SurmountTable : ConfigManagerBase
{
    public const string TableName = "surmount";

    private static SurmountTable instance;
    private readonly List<SurmountRecord> records = new List<SurmountRecord>();

    public static SurmountTable get_Instance()
    {
        if (instance == null)
        {
            instance = new SurmountTable();
            instance.Load(TableName);
        }
        return instance;
    }

    public override void ParseRow(string row) { records.Add(new SurmountRecord(row)); }

    public SurmountRecord FindForCard(Card card)
    {
        if (card == null) return null;
        int group = card.GetSampleGroupId();
        return records.Find(r => r.groupId == group);
    }

    private static int At(int[] list, int i) { return list != null && i >= 0 && i < list.Length ? list[i] : 0; }

    // False at the last surmount or without a record.
    public bool CanReachNextSurmount(Card card)
    {
        SurmountRecord r = FindForCard(card);
        if (r == null || card.surmount >= r.maxCount) return false;
        return card.breakthrough >= At(r.requiredSteps, card.surmount);
    }

    // The money and the items of the next surmount are held too.
    public bool CanSurmount(Card card)
    {
        if (!CanReachNextSurmount(card)) return false;
        SurmountRecord r = FindForCard(card);
        int n = card.surmount;
        if (r.cumulativeCosts == null || n >= r.cumulativeCosts.Length) return false;
        if (PlayerManager.GetInstance().player.currency1 < r.GetStepCost(n)) return false;
        if (r.itemRequirements == null || n >= r.itemRequirements.Length) return true;
        StorageManager storage = StorageManager.GetInstance();
        foreach (CardRuleMaterial m in r.itemRequirements[n])
            if (storage.GetPropCount(m.sid) <= 0 || storage.GetPropCount(m.sid) < m.count) return false;
        return true;
    }
}
