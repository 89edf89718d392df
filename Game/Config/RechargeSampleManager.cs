// The award tiers of the accumulated-total activities: "id|mode|amount|
// text|claim limit|n5|n6|prizes". Mode 2 tiers are reached at the amount,
// mode 1 tiers count units of the amount. The server's activity pushes add
// or replace tiers at run time.
using System;

public class RechargeSample : ConfigSample
{
    public const int DataFields = 7;
    public const int ThresholdMode = 2;
    public const int PerUnitMode = 1;
    // Shown for a tier whose claims are not limited.
    public const int UnlimitedClaims = 999;

    public string text;
    public PrizeSample[] prizes;
    public int mode;
    public int amount;
    public int claimLimit;
    public int number5;
    public int number6;

    public override void CopyTo(object target)
    {
        ((RechargeSample)target).prizes = CloneEach(prizes);
    }

    // The count is checked before any member changes, so a bad row leaves a
    // sample parsed before as it was.
    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        mode = GameUtil.ParseInt(f[1]);
        amount = GameUtil.ParseInt(f[2]);
        text = f[3];
        claimLimit = GameUtil.ParseInt(f[4]);
        number5 = GameUtil.ParseInt(f[5]);
        number6 = GameUtil.ParseInt(f[6]);
        prizes = PrizeSample.ParseList(f[7]);
    }

    public bool IsReached(int progress) { return progress >= amount; }

    public bool IsClaimable(int progress, int claims) { return IsReached(progress) && claims < claimLimit; }

    public int GetMissingAmount(int progress) { return Math.Max(amount - progress, 0); }

    public int GetRemainingClaims(int claims) { return claimLimit < 1 ? UnlimitedClaims : Math.Max(claimLimit - claims, 0); }
}

public class RechargeSampleManager : SampleManagerBase
{
    public const string TableName = "recharge";
    public const int FirstTierId = 85001;

    private static RechargeSampleManager instance;
    private static bool constructLocked = true;

    public static RechargeSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new RechargeSampleManager());
    }

    public RechargeSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id) { AddParsed(id, new RechargeSample()); }

    public RechargeSample GetSample(int sid) { return GetSampleOf<RechargeSample>(sid); }

    // Adds or replaces the row, and re-reads a sample already handed out in
    // place, so its holders see the new tier. The row is parsed first: one
    // that does not parse throws and changes nothing.
    public void SetRow(int id, string row) { ReplaceRow(id, row, new RechargeSample()); }
}
