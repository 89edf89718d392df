// Holds the mission the player is in, which missions are open, and how
// many map walkers stand on each mission.
using System.Collections.Generic;

public class MissionManager
{
    private readonly Dictionary<int, int> walkerCounts = new Dictionary<int, int>();
    public readonly HashSet<int> openMissions = new HashSet<int>();

    public Mission currentMission;
    // The last won battle cleared its mission for the first time.
    public bool firstClear;

    public static MissionManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("MissionManager") as MissionManager;
    }

    // A mission record for the id; null when the table has no such mission.
    public Mission CreateMission(int missionId)
    {
        return MissionSampleManager.GetInstance().GetSample(missionId) == null ? null : new Mission(missionId, 1);
    }

    public void SetCurrentMission(int missionId, int step)
    {
        currentMission = new Mission(missionId, step);
    }

    public bool IsOpen(int missionId) { return openMissions.Contains(missionId); }

    public int GetWalkerCount(int missionId)
    {
        int n;
        return walkerCounts.TryGetValue(missionId, out n) ? n : 0;
    }

    public void ChangeWalkerCount(int missionId, int delta)
    {
        walkerCounts[missionId] = GetWalkerCount(missionId) + delta;
    }
}
