// The task condition kinds the task table names, and the two marks of the
// dungeon conditions' progress.
public static partial class ModelTexts
{
    public const string TaskPlayerLevel = "level";
    public const string TaskMainCardLevel = "main_card_level";
    public const string TaskHighestCardLevel = "card2_level";
    public const string TaskMostSkills = "card_skills";
    public const string TaskProgressA = "progress_a";
    public const string TaskFriendCount = "friends";
    public const string TaskProgressB = "progress_b";
    public const string TaskActivityCounter = "activity_counter";
    public const string TaskVipLevel = "vip";
    public const string TaskFurthestMission = "mission";
    public const string TaskActivityMission = "activity_mission";
    public const string TaskDoneMark = "1/1";
    public const string TaskOpenMark = "0/1";
}
