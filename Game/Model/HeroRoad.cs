// One card group's hero road: the stage of missions its cards open, how
// many of them the cards obtained have made playable and how many are
// cleared. A mission list entry that a mission does not carry reads as 0.
public class HeroRoad
{
    public const int StateCompleted = 0;
    public const int StatePlayable = 1;
    public const int StateWaiting = 2;

    public IntPairSample sample;
    public int unlocked;
    public int progress;
    // Battles won on the road since it was entered.
    public int wins;

    public HeroRoad(IntPairSample sample, int unlocked, int progress)
    {
        this.sample = sample;
        this.unlocked = unlocked;
        this.progress = progress;
    }

    public int GetMaxCount() { return sample.GetStageValue(); }

    public int GetState()
    {
        if (progress < unlocked) return StatePlayable;
        return progress < GetMaxCount() ? StateWaiting : StateCompleted;
    }

    // The stage's missions in road order; null when the stage has no list.
    public MissionSample[] GetMissions()
    {
        int[] ids = GetMissionIds();
        if (ids == null) return null;
        MissionSample[] missions = new MissionSample[ids.Length];
        for (int i = 0; i < ids.Length; i++) missions[i] = MissionSampleManager.GetInstance().GetSample(ids[i]);
        return missions;
    }

    private int[] GetMissionIds()
    {
        StageSample stage = StageSampleManager.GetInstance().FindSample(sample.stageSid);
        return stage == null ? null : stage.missionIds;
    }

    // Per mission: -1 when its flag 1 is 0, 1 when it is cleared, else 0.
    public int[] GetStageStates()
    {
        MissionSample[] missions = GetMissions() ?? new MissionSample[0];
        int[] states = new int[missions.Length];
        for (int i = 0; i < missions.Length; i++)
        {
            int flag = Entry(missions[i] == null ? null : missions[i].heroRoadFlags, 1);
            states[i] = flag == 0 ? -1 : flag == 1 && i < progress ? 1 : 0;
        }
        return states;
    }

    // The mission at min(progress, count - 1); null without missions.
    public MissionSample GetCurrentMission()
    {
        MissionSample[] missions = GetMissions();
        if (missions == null || missions.Length == 0) return null;
        return missions[System.Math.Min(progress, missions.Length - 1)];
    }

    public bool IsCurrentMissionFlagged()
    {
        MissionSample m = GetCurrentMission();
        return m != null && Entry(m.heroRoadFlags, 0) == 1;
    }

    // Flag 3 of the mission at index as text; null when that mission is
    // not in the mission table.
    public string GetMissionFlagText(int index)
    {
        MissionSample[] missions = GetMissions();
        if (missions == null || index < 0 || index >= missions.Length || missions[index] == null) return null;
        return Entry(missions[index].heroRoadFlags, 3).ToString();
    }

    // The award text of the stage at index (its mission's fourth hero road
    // column); "" when the stage or its column is missing.
    public string GetStageAwardText(int index)
    {
        MissionSample[] missions = GetMissions();
        if (missions == null || index < 0 || index >= missions.Length || missions[index] == null) return "";
        return missions[index].GetHeroRoadText(3);
    }

    public static int Entry(int[] list, int index)
    {
        return list != null && index < list.Length ? list[index] : 0;
    }
}
