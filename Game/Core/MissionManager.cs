// Holds the mission the player is in, which missions are open, and how
// many map walkers stand on each mission.
using System.Collections.Generic;

public partial class MissionManager
{
    private readonly Dictionary<int, int> walkerCounts = new Dictionary<int, int>();
    public readonly HashSet<int> openMissions = new HashSet<int>();

    public Mission currentMission;
    // Set and cleared by the dungeon manager; the mission's way back reads it.
    public bool continueFlag;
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

    public void StartMission(int missionId, int mode)
    {
        currentMission = new Mission(missionId, 1);
        currentMission.entryMode = mode;
    }

    public Mission GetCurrentMission() { return currentMission; }

    public void ClearCurrentMission() { currentMission = null; }

    public bool HasNoCurrentMission() { return currentMission == null; }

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
