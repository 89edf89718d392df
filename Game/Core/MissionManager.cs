// Holds the mission the player is in.
public class MissionManager
{
    public Mission currentMission;

    public static MissionManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("MissionManager") as MissionManager;
    }

    public void SetCurrentMission(int missionId, int step)
    {
        currentMission = new Mission(missionId, step);
    }
}
