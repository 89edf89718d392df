// The ladder of level-up rewards: "step|texts|required level|prizes", the
// texts and prizes "#"-separated. Step ids and required levels are each
// unique; step 0 stands for the first step of the file.
using System.Collections.Generic;

public class LevelupReward
{
    public string[] texts;
    public List<PrizeSample> prizes;
    public int requiredLevel;
    public int stepId;
}

public class LevelupRewardManager : ConfigManagerBase
{
    public const string TableName = "levelup_reward";

    private static LevelupRewardManager instance;
    private static bool constructLocked = true;

    public Dictionary<int, LevelupReward> rewardsByStep;
    public Dictionary<int, LevelupReward> rewardsByLevel;
    public int firstStep;

    public static LevelupRewardManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new LevelupRewardManager());
    }

    // Built outside the getter it holds nothing.
    public LevelupRewardManager()
    {
        if (constructLocked) return;
        rewardsByStep = new Dictionary<int, LevelupReward>();
        rewardsByLevel = new Dictionary<int, LevelupReward>();
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 4) throw new ConfigException("level-up reward row needs a step, texts, a level and prizes: " + row);
        LevelupReward r = new LevelupReward
        {
            stepId = GameUtil.ParseInt(f[0]),
            texts = f[1].Split('#'),
            requiredLevel = GameUtil.ParseInt(f[2]),
            prizes = new List<PrizeSample>(PrizeSample.ParseList(f[3])),
        };
        if (rewardsByStep.ContainsKey(r.stepId)) throw new ConfigException("level-up reward: duplicate step " + r.stepId);
        if (rewardsByLevel.ContainsKey(r.requiredLevel)) throw new ConfigException("level-up reward: duplicate level " + r.requiredLevel);
        if (firstStep == 0) firstStep = r.stepId;
        rewardsByLevel.Add(r.requiredLevel, r);
        rewardsByStep.Add(r.stepId, r);
    }

    public int GetFirstStep() { return firstStep; }

    // Step 0 is the first step; null for a step without a row.
    public LevelupReward GetByStep(int stepId)
    {
        LevelupReward r;
        return rewardsByStep.TryGetValue(stepId == 0 ? firstStep : stepId, out r) ? r : null;
    }

    // The level at which a feature numbered by its level-up step opens: the
    // step's required level, 0 when the table has no such step.
    public int GetFeatureLevel(int feature)
    {
        LevelupReward r = feature > 0 ? GetByStep(feature) : null;
        return r == null ? 0 : r.requiredLevel;
    }

    public LevelupReward GetByLevel(int level)
    {
        LevelupReward r;
        return rewardsByLevel.TryGetValue(level, out r) ? r : null;
    }

    // Every step from the one after the last claimed on, in no set order.
    public LevelupReward[] GetFromNextUnclaimed()
    {
        int last = LevelupClaimManager.GetInstance().lastClaimedId;
        int start = last == 0 ? firstStep : last + 1;
        List<LevelupReward> list = new List<LevelupReward>();
        foreach (LevelupReward r in rewardsByStep.Values) if (r.stepId >= start) list.Add(r);
        return list.ToArray();
    }

    // The nearest required level at or above (upward) or at or below the
    // value; 0 when there is none.
    public int FindNearestLevel(int value, bool upward)
    {
        int best = 0;
        foreach (int level in rewardsByLevel.Keys)
        {
            if (upward ? level < value : level > value) continue;
            if (best == 0 || (upward ? level < best : level > best)) best = level;
        }
        return best;
    }
}
