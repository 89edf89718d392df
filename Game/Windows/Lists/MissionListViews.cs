// What the mission lists share: one mission made per id they are given.
public static class MissionListViews
{
    public static Mission[] Create(int[] missionIds)
    {
        if (missionIds == null) return new Mission[0];
        Mission[] made = new Mission[missionIds.Length];
        MissionManager missions = MissionManager.GetInstance();
        for (int i = 0; i < made.Length; i++) made[i] = missions.CreateMission(missionIds[i]);
        return made;
    }
}
