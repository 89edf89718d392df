// The beast's evolution chains and state: the beast experience and level,
// the training values with their bonus, the daily beast-action count and the
// hallows state the beast replies send.
using System;
using System.Collections.Generic;

public class BeastEvolveManager
{
    public const int BeastCurve = LevelExpSampleManager.BeastCurve;
    public const int BeastCountPrivilege = 9;
    public const int FirstStageProp = 2050;
    public const int LastStageProp = 2061;

    public static float firstRate = 2.0f;
    public static float secondRate = 2.0f;

    public int evolveValueA;
    public int evolveValueB;
    public long hallowsStamp;
    public int hallowsValueA;
    public int hallowsValueB;

    private List<BeastEvolve> chains;
    public int firstTraining;
    public int secondTraining;
    // The summons and evolutions made this session.
    public int summonCount;
    public int evolveCount;
    private long beastExp;
    private int plainValue;
    private int usedCount;
    private int baseCount = 1;

    // The card-quality table's row of the learning costs, one a quality.
    public const int LearnCostKind = 6;

    // The money a card costs as the source of a learned skill: its
    // quality's entry of the learning costs. A quality past the list pays
    // the last entry, below it the first; without the row it is 0.
    public static int GetLearnCost(Card card)
    {
        if (card == null) return 0;
        CardQualityValueTable table = CardQualityValueTable.GetInstance();
        if (table.IsRowMissing(LearnCostKind)) return 0;
        int[] costs = table.GetValues(LearnCostKind);
        if (costs == null || costs.Length == 0) return 0;
        int i = Math.Max(0, Math.Min(costs.Length - 1, card.GetQuality() - 1));
        return costs[i];
    }

    public static BeastEvolveManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("BeastEvolveManager") as BeastEvolveManager;
    }

    // Read on first use, so the manager can exist before the tables load.
    public List<BeastEvolve> Chains()
    {
        if (chains == null) chains = BeastEvolveTable.GetInstance().GetEvolves();
        return chains;
    }

    public long GetBeastExp() { return beastExp; }
    public void SetBeastExp(long exp) { beastExp = exp; }

    public int GetBeastLevel()
    {
        return LevelExpSampleManager.GetInstance().GetLevelForExp(BeastCurve, beastExp);
    }

    public int GetMaxCount()
    {
        int vip = PlayerManager.GetInstance().player.vipLevel;
        if (vip <= 0) return baseCount;
        VipSample s = VipManager.GetInstance().GetVipSample(vip);
        return baseCount + (s == null ? 0 : s.GetPrivilege(BeastCountPrivilege));
    }

    public int GetRemainingCount() { return GetMaxCount() - usedCount; }

    // The hallows: their 64-bit experience on curve 4 and the day's free
    // strengthenings, the base limit plus the VIP level's bonus.
    public long GetHallowsExp() { return beastExp; }
    public int GetFreeLimit() { return GetMaxCount(); }
    public int GetFreeLeft() { return GetRemainingCount(); }
    public void SetBaseFreeLimit(int n) { baseCount = n; }

    public int GetVipFreeBonus()
    {
        int vip = PlayerManager.GetInstance().player.vipLevel;
        VipSample s = vip <= 0 ? null : VipManager.GetInstance().GetVipSample(vip);
        return s == null ? 0 : s.GetPrivilege(BeastCountPrivilege);
    }
    public void SetUsedCount(int n) { usedCount = n; }
    public int GetPlainValue() { return plainValue; }
    public void SetPlainValue(int v) { plainValue = v; }

    public void SetTraining(int first, int second)
    {
        firstTraining = first;
        secondTraining = second;
    }

    public void AddFirstTraining() { firstTraining++; }
    public void AddSecondTraining() { secondTraining++; }

    public int GetFirstBonus() { return (int)(firstTraining * (double)firstRate); }
    public int GetSecondBonus() { return (int)(secondTraining * (double)secondRate); }

    public int GetTrainingBonus() { return TrainingBonus(firstTraining, secondTraining); }

    public int GetNextTrainingBonus() { return TrainingBonus(firstTraining, secondTraining + 1); }

    // truncate(first x first rate) + truncate(second x second rate).
    public static int TrainingBonus(int first, int second)
    {
        return (int)(first * (double)firstRate) + (int)(second * (double)secondRate);
    }

    // Every percent bonus carries the training bonus.
    public CardAttr BuildTrainingAttr()
    {
        CardAttr a = new CardAttr();
        int bonus = GetTrainingBonus();
        a.hpPercent += bonus;
        a.attackPercent += bonus;
        a.defensePercent += bonus;
        a.magicPercent += bonus;
        a.agilePercent += bonus;
        return a;
    }

    public bool HasAnyBeast()
    {
        foreach (BeastEvolve e in Chains()) if (e.IsAnyStageOwned()) return true;
        return false;
    }

    public BeastEvolve GetChain(int index) { return Chains()[index]; }

    public BeastEvolve FindChainContaining(int sid)
    {
        foreach (BeastEvolve e in Chains()) if (e.ContainsStage(sid)) return e;
        return null;
    }

    public int IndexOfChainContaining(int sid)
    {
        List<BeastEvolve> list = Chains();
        for (int i = 0; i < list.Count; i++) if (list[i].ContainsStage(sid)) return i;
        return 0;
    }

    // A prop is an evolution material when the first stage's offer of a chain
    // the player has a stage of costs it.
    public bool IsEvolveMaterial(int propSid)
    {
        foreach (BeastEvolve e in Chains())
        {
            if (!e.IsAnyStageOwned()) continue;
            ExchangeSample s = e.GetExchange(e.GetFirstStageCard().sid);
            if (s != null && Array.Exists(s.costs, c => c.sid == propSid)) return true;
        }
        return false;
    }

    // Stage props 2050 to 2061 name stages 1 to 12; anything else stage 1.
    public static int GetStageForPropId(int id)
    {
        return id >= FirstStageProp && id <= LastStageProp ? id - (FirstStageProp - 1) : 1;
    }
}
