// Holds the mission the player is in.
public class MissionManager
{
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
}
