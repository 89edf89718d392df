// How often the player may still challenge one chapter today and how often
// extra challenges were bought; the dungeon manager fills the counters from
// the chapter reply, the chapter and buy windows read them.
using System;

public class ChapterRecord
{
    // The places in a VIP level's privilege row that the records read; the
    // sweep, the mission panels, the chapter map and the challenge list all
    // read them through a record. The first item is a rate, not a count.
    // The bonus challenges of a kind-501 chapter.
    public const int ActivityBonusPrivilege = 1;
    // The purchases a day of a normal chapter.
    public const int NormalBuyLimitPrivilege = 2;
    // The purchases a day of an activity chapter (the optional item that
    // defaults to 2).
    public const int ActivityBuyLimitPrivilege = 13;
    public const int NoVipNormalBuyLimit = 2;

    public int stageSid;
    public int usedTimes;
    public int boughtTimes;
    public int extraTimes;

    public ChapterRecord(int stageSid)
    {
        this.stageSid = stageSid;
    }

    public void SetTimes(int used, int bought, int extra)
    {
        usedTimes = used;
        boughtTimes = bought;
        extraTimes = extra;
    }

    protected StageSample Sample() { return StageSampleManager.GetInstance().FindSample(stageSid); }

    protected static int VipLevel() { return PlayerManager.GetInstance().player.vipLevel; }

    // A VIP level above 0 whose row is missing has no privileges.
    protected static int Privilege(int item)
    {
        VipSample vip = VipManager.GetInstance().GetVipSample(VipLevel());
        return vip == null ? 0 : vip.GetPrivilege(item);
    }

    // The chapter's daily challenges, with one more (or the VIP level's
    // bonus) for an activity chapter and the server's extra ones.
    public int GetMaxTimes()
    {
        StageSample s = Sample();
        int bonus = 0;
        if (GetKind() == StageSample.ActivityKind) bonus = VipLevel() < 1 ? 1 : Privilege(ActivityBonusPrivilege);
        return (s == null ? 0 : s.baseTimes) + bonus + extraTimes;
    }

    // Negative when more were used than allowed.
    public int GetRemainingTimes() { return GetMaxTimes() + boughtTimes - usedTimes; }

    // The chapter's kind; -1 when the chapter table lacks it.
    public int GetKind()
    {
        StageSample s = Sample();
        return s == null ? -1 : s.kind;
    }

    public string GetName() { StageSample s = Sample(); return s == null ? "" : s.name; }
    public int GetColumn8() { StageSample s = Sample(); return s == null ? 0 : s.number8; }
    public int[] GetBuyPrices() { StageSample s = Sample(); return s == null ? null : s.activityList; }

    // The price at the index, which is held within the list; 0 without one.
    public int GetBuyPrice(int index)
    {
        int[] prices = GetBuyPrices();
        if (prices == null || prices.Length == 0) return 0;
        return prices[Math.Max(0, Math.Min(index, prices.Length - 1))];
    }

    // The prices of the purchases after the next one; the last price alone
    // once the list runs out.
    public int[] GetNextBuyPrices()
    {
        int[] prices = GetBuyPrices();
        if (prices == null || prices.Length == 0) return new int[0];
        int n = prices.Length - boughtTimes - 1;
        if (n <= 0) return new[] { prices[prices.Length - 1] };
        int[] next = new int[n];
        Array.Copy(prices, boughtTimes + 1, next, 0, n);
        return next;
    }

    public virtual bool IsOpen() { return true; }

    public virtual bool HasHigherVipBuyLimit() { return HasHigherLimit(NormalBuyLimitPrivilege); }

    protected static bool HasHigherLimit(int item)
    {
        if (VipLevel() < 1) return true;
        VipSample[] all = VipSampleManager.GetInstance().GetLevels();
        if (all.Length == 0) return false;
        return Privilege(item) < all[all.Length - 1].GetPrivilege(item);
    }

    public virtual int GetRemainingBuyTimes()
    {
        int limit = VipLevel() <= 0 ? NoVipNormalBuyLimit : Privilege(NormalBuyLimitPrivilege);
        return Math.Max(0, limit - boughtTimes);
    }
}
