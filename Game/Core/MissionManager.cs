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
    // Set once the PvP view's leave banner has swept through.
    public bool pvpViewLeft;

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

    // Column 8 of the chapter; 0 for a chapter the table lacks.
    public int GetStageColumn8(int stageId)
    {
        StageSample s = StageSampleManager.GetInstance().FindSample(stageId);
        return s == null ? 0 : s.number8;
    }

    // Whether the chapter's id lies within the span of its own mission list
    // (column 6, its first to its last id); false for a chapter the table
    // lacks or one without missions.
    public bool IsInOwnStageRange(int id)
    {
        StageSample s = StageSampleManager.GetInstance().FindSample(id);
        if (s == null || s.missionIds == null || s.missionIds.Length == 0) return false;
        int first = s.missionIds[0], second = s.missionIds[s.missionIds.Length - 1];
        return first <= id && id <= second;
    }

    public bool IsCurrentMissionNotDone()
    {
        Mission m = currentMission;
        return m != null && FuBenManager.GetInstance().IsMissionNotDone(m.chapterKind, m.sid);
    }

    public const string TitleTextKey = "mission_title";
    public static readonly string[] DifficultyTextKeys = { "mission_difficulty_1", "mission_difficulty_2", "mission_difficulty_3" };

    // A main-story mission's title splits the number off its name (the last
    // two characters when the second-to-last is a digit, else the last one
    // when it is; a name without a number is kept whole) and names its
    // difficulty; other missions are titled by their name.
    public string GetMissionTitle(int missionId, int difficulty)
    {
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(missionId);
        Mission mission = CreateMission(missionId);
        if (mission == null || sample == null) return "";
        string name = sample.name ?? "";
        if (mission.chapterKind != MainChapterKind) return name;
        string prefix = "", suffix = "";
        if (name.Length >= 2 && IsNumeric(name[name.Length - 2]))
        {
            prefix = name.Substring(0, name.Length - 2);
            suffix = name.Substring(name.Length - 2);
        }
        else if (name.Length >= 1 && IsNumeric(name[name.Length - 1]))
        {
            prefix = name.Substring(0, name.Length - 1);
            suffix = name.Substring(name.Length - 1);
        }
        else prefix = name;
        TextTableManager texts = TextTableManager.GetInstance();
        string level = texts.GetText(DifficultyTextKeys[difficulty >= 1 && difficulty <= 3 ? difficulty - 1 : 0]) ?? "";
        return texts.GetTextWithThreeArgs(TitleTextKey, prefix, suffix, level);
    }

    private static bool IsNumeric(char c)
    {
        System.Globalization.UnicodeCategory k = char.GetUnicodeCategory(c);
        return k == System.Globalization.UnicodeCategory.DecimalDigitNumber || k == System.Globalization.UnicodeCategory.LetterNumber
            || k == System.Globalization.UnicodeCategory.OtherNumber;
    }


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
