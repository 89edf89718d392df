// What a battle started on the mission road carries: the road point's
// sub-event and the mission's progress key at that step.
public partial class BattleSceneController
{
    public static MissionEventSample missionSubEvent;
    public static long missionProgressKey;
}
