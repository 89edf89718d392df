// The goddess astrolabe: the pushed state (read whole by the manager's own
// reply parser), the values and percent bonuses it gives each team row, and
// the active entries counted per astrolabe.
using System.Collections.Generic;

public class GoddessAstrolabeManager
{
    public ErlKVMessage lastState;
    public int updates;
    // The astrolabe value that node requirements of the astrolabe kind read.
    public int value;
    public readonly Dictionary<int, int> activeCounts = new Dictionary<int, int>();

    public static GoddessAstrolabeManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("GoddessAstrolabeManager") as GoddessAstrolabeManager;
    }

    // Attribute values and percent bonuses the astrolabe gives the cards of a
    // team row (1, 2, or any other row).
    public readonly CardAttr[] rowValues = { new CardAttr(), new CardAttr(), new CardAttr() };
    public readonly CardAttr[] rowPercents = { new CardAttr(), new CardAttr(), new CardAttr() };

    public CardAttr GetRowValues(int row) { return rowValues[RowIndex(row)]; }
    public CardAttr GetRowPercents(int row) { return rowPercents[RowIndex(row)]; }

    private static int RowIndex(int row) { return row == 1 ? 0 : row == 2 ? 1 : 2; }

    public void ParseReply(ErlKVMessage message)
    {
        lastState = message;
        updates++;
    }

    // The astrolabe entries whose unlock conditions are all met now; the
    // state reply sets it.
    public int conditionsMetCount;

    public bool HasEntryWithConditionsMet() { return conditionsMetCount > 0; }

    public int GetActiveCount(int astrolabe)
    {
        int n;
        return activeCounts.TryGetValue(astrolabe, out n) ? n : 0;
    }

    public const int GroupCount = 5;
    // Requirement kinds of the star rows.
    public const string LevelRequirement = "level";
    public const string VipRequirement = "vip";
    public const string FriendRequirement = "friends";
    public const string ProgressRequirement = "astrolabe";

    // The player's astrolabe state; null until the first state reply.
    public GoddessAstrolabeInfo info;
    private readonly List<GoddessAstrolabeSample>[] groupStars = new List<GoddessAstrolabeSample>[GroupCount];

    public List<GoddessAstrolabeSample> GetStars() { return AstrolabeStarTable.GetInstance().stars; }

    public GoddessAstrolabeSample FindStar(int sid) { return AstrolabeStarTable.GetInstance().FindStar(sid); }

    // A prerequisite the table does not hold counts as met.
    public bool IsPrerequisiteActivated(GoddessAstrolabeSample star)
    {
        GoddessAstrolabeSample before = FindStar(star.prerequisiteStarId);
        return before == null || before.lit;
    }

    public AstrolabeLevelSample GetGroup(int group)
    {
        AstrolabeSampleTable t = AstrolabeSampleTable.GetInstance();
        return t.IsRowMissing(group) ? null : t.GetSample(group);
    }

    public int GetGroupFinalStar(int group)
    {
        AstrolabeLevelSample g = GetGroup(group);
        return g == null ? 0 : g.keyStarId;
    }

    // The group's stars in the group's order, kept once built; null for a
    // group the table lacks.
    public List<GoddessAstrolabeSample> GetGroupStars(int group)
    {
        if (group < 1 || group > GroupCount) return null;
        if (groupStars[group - 1] != null) return groupStars[group - 1];
        AstrolabeLevelSample g = GetGroup(group);
        if (g == null || g.starIds == null) return null;
        List<GoddessAstrolabeSample> list = new List<GoddessAstrolabeSample>();
        foreach (int id in g.starIds) list.AddRange(GetStars().FindAll(x => x.starId == id));
        groupStars[group - 1] = list;
        return list;
    }

    public int CountActivatedInGroup(int group)
    {
        List<GoddessAstrolabeSample> list = GetGroupStars(group);
        return list == null ? 0 : list.FindAll(x => x.lit).Count;
    }

    // Group 1 opens with any star whose prerequisite is met, a later group
    // once the previous group's final star is lit.
    public bool IsGroupUnlocked(int group)
    {
        List<GoddessAstrolabeSample> list = GetGroupStars(group);
        if (list == null) return false;
        if (group == 1) return list.Exists(IsPrerequisiteActivated);
        List<GoddessAstrolabeSample> previous = GetGroupStars(group - 1);
        if (previous == null) return false;
        int final = GetGroupFinalStar(group - 1);
        GoddessAstrolabeSample last = previous.Find(x => x.starId == final);
        return last != null && last.lit;
    }

    public bool IsRequirementMet(AstrolabeStarCondition requirement)
    {
        if (requirement == null) return false;
        int value = GameUtil.ParseInt(requirement.threshold);
        Player p = PlayerManager.GetInstance().player;
        switch (requirement.kind)
        {
            case LevelRequirement: return p != null && p.level >= value;
            case VipRequirement: return p != null && p.vipLevel >= value;
            case FriendRequirement: return FriendsManager.GetInstance().GetFriendCount() >= value;
            case ProgressRequirement: return info != null && info.progress >= value;
            default: return false;
        }
    }

    public bool AreRequirementsMet(GoddessAstrolabeSample star)
    {
        if (star.conditions == null) return true;
        foreach (AstrolabeStarCondition c in star.conditions)
            if (!IsRequirementMet(c)) return false;
        return true;
    }

    private bool IsActivatable(GoddessAstrolabeSample star)
    {
        return !star.lit && IsPrerequisiteActivated(star) && AreRequirementsMet(star);
    }

    public bool HasActivatableStarInGroup(int group)
    {
        List<GoddessAstrolabeSample> list = GetGroupStars(group);
        return list != null && list.Exists(IsActivatable);
    }

    public bool HasActivatableStar() { return GetStars().Exists(IsActivatable); }

    // Whether a star of the group can be lit now: group 1 by its own stars,
    // a later group only once the group before it is complete. False for a
    // group the table lacks.
    public bool HasGroupAction(int group)
    {
        return IsGroupUnlocked(group) && HasActivatableStarInGroup(group);
    }

    // The group's stars whose mark (lit) is set; 0 for a group the table
    // lacks.
    public int CountGroupMarks(int group) { return CountActivatedInGroup(group); }

    // Lights every star named in the state; flags are never cleared here.
    private void MarkActivatedStars()
    {
        if (info == null || info.activatedIds == null) return;
        foreach (GoddessAstrolabeSample star in GetStars())
            if (System.Array.IndexOf(info.activatedIds, star.starId) >= 0) star.lit = true;
    }

    // The newest star goes first; a star lit twice is listed twice.
    public void AddActivatedStar(int sid)
    {
        if (info == null) info = new GoddessAstrolabeInfo();
        int[] old = info.activatedIds ?? new int[0];
        int[] ids = new int[old.Length + 1];
        ids[0] = sid;
        old.CopyTo(ids, 1);
        info.activatedIds = ids;
        MarkActivatedStars();
    }

    public void ActivateStar(int sid)
    {
        foreach (GoddessAstrolabeSample star in GetStars())
            if (star.starId == sid) star.lit = true;
    }
}

// The player's astrolabe: the lit stars (newest first once one is added),
// four groups of flat and percent bonuses, a name, the progress number and
// four capacity bonuses (friends, equipment places, card places, a player
// number).
public class GoddessAstrolabeInfo
{
    public const string DefaultName = "-";

    public int[] activatedIds;
    public CardAttr flatBonus1 = new CardAttr(), flatBonus2 = new CardAttr(), flatBonus3 = new CardAttr(), flatBonus4 = new CardAttr();
    public CardAttr percentBonus1 = new CardAttr(), percentBonus2 = new CardAttr(), percentBonus3 = new CardAttr(), percentBonus4 = new CardAttr();
    public string name = DefaultName;
    public int progress;
    public int extra1, extra2, extra3, extra4;
}
