// Progress of the accumulated-total award tiers: one record per tier and
// award row, updated by the tier pushes, and the first record of the first
// recharge tier remembered for the main screen.
using System.Collections.Generic;

public class TierProgress
{
    public int tierId;
    public int progress;
    public int claims;

    public TierProgress(int tierId) { this.tierId = tierId; }
}

public class RechargeManager
{
    public const int FirstRechargeTier = 85001;

    public readonly List<TierProgress> records = new List<TierProgress>();
    public TierProgress firstTierRecord;

    public static RechargeManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("RechargeManager") as RechargeManager;
    }

    public void Update(int tierId, int progress, int claims)
    {
        foreach (TierProgress r in records)
        {
            if (r.tierId != tierId) continue;
            r.progress = progress;
            r.claims = claims;
            if (tierId == FirstRechargeTier && firstTierRecord == null) firstTierRecord = r;
        }
    }
}
