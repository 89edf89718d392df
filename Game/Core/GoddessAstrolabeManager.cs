// The goddess astrolabe: the table of all stars (loaded here, in row
// order), each group's star list, and the player's astrolabe state from the
// server. It answers the astrolabe windows' questions: whether a star can
// be lit, whether a group is open, whether anything can be lit at all.
using System;
using System.Collections.Generic;

public class GoddessAstrolabeManager : ConfigManagerBase
{
    public const string TableName = ProtocolLiterals.AstrolabeActivatedKey;
    public const int GroupCount = 5;
    // Requirement kinds of the star rows.
    public const string LevelRequirement = "level";
    public const string VipRequirement = "vip";
    public const string FriendRequirement = "friends";
    public const string ProgressRequirement = "astrolabe";

    public readonly List<GoddessAstrolabeSample> stars = new List<GoddessAstrolabeSample>();
    private readonly List<GoddessAstrolabeSample>[] groupStars = new List<GoddessAstrolabeSample>[GroupCount];
    // The player's astrolabe state; null until the first full read.
    public GoddessAstrolabeInfo info;

    public static GoddessAstrolabeManager GetInstance()
    {
        return TableGetter.Registry<GoddessAstrolabeManager>();
    }

    public GoddessAstrolabeManager() { Load(TableName); }

    public override void ParseRow(string row) { stars.Add(new GoddessAstrolabeSample(row)); }

    public List<GoddessAstrolabeSample> get_Stars() { return stars; }
    public GoddessAstrolabeInfo get_Info() { return info; }
    public int[] get_ActivatedIds() { return info == null ? null : info.activatedIds; }
    public int get_Progress() { return info == null ? 0 : info.progress; }

    public void set_Progress(int value)
    {
        if (info == null) info = new GoddessAstrolabeInfo();
        info.progress = value;
    }

    public int GetExtraValue1() { return info == null ? 0 : info.extra1; }
    public int GetExtraValue2() { return info == null ? 0 : info.extra2; }
    public int GetExtraValue3() { return info == null ? 0 : info.extra3; }

    private CardAttr Of(Func<GoddessAstrolabeInfo, CardAttr> field)
    {
        CardAttr a = info == null ? null : field(info);
        return a ?? new CardAttr();
    }

    public CardAttr GetFlatBonus1() { return Of(i => i.flatBonus1); }
    public CardAttr GetPercentBonus1() { return Of(i => i.percentBonus1); }
    public CardAttr GetFlatBonus2() { return Of(i => i.flatBonus2); }
    public CardAttr GetPercentBonus2() { return Of(i => i.percentBonus2); }
    public CardAttr GetFlatBonus3() { return Of(i => i.flatBonus3); }
    public CardAttr GetPercentBonus3() { return Of(i => i.percentBonus3); }
    public CardAttr GetFlatBonus4() { return Of(i => i.flatBonus4); }
    public CardAttr GetPercentBonus4() { return Of(i => i.percentBonus4); }

    // The first star of the id; null when none has it.
    public GoddessAstrolabeSample FindStar(int sid)
    {
        AstrolabeStarIdMatcher matcher = new AstrolabeStarIdMatcher();
        matcher.SetStarId(sid);
        return stars.Find(matcher.Matches);
    }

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
        foreach (int id in g.starIds) list.AddRange(stars.FindAll(x => x.starId == id));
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

    public bool HasActivatableStar() { return stars.Exists(IsActivatable); }

    // Whether the star can be lit now: unlit, its prerequisite lit and its
    // conditions met.
    public bool CanActivate(GoddessAstrolabeSample star) { return star != null && IsActivatable(star); }

    // Whether a star of the group can be lit now.
    public bool HasGroupAction(int group)
    {
        return IsGroupUnlocked(group) && HasActivatableStarInGroup(group);
    }

    // ---- the state replies ----

    // A full state: replaces the state and lights its stars.
    public void ReadInfo(ErlKVMessage message)
    {
        GoddessAstrolabeInfo read = new GoddessAstrolabeInfo();
        Read(message, read, false);
        info = read;
        MarkActivatedStars();
    }

    // A state snapshot changes the state in place; each capacity bonus's
    // change goes to what it enlarges. Without a state yet it is a full read.
    public void UpdateInfo(ErlKVMessage message)
    {
        if (info == null)
        {
            ReadInfo(message);
            return;
        }
        Read(message, info, true);
    }

    // Every value is read before any is stored, so a bad term leaves the
    // state as it was; a value of another term type counts as absent.
    private static void Read(ErlKVMessage message, GoddessAstrolabeInfo target, bool applyChanges)
    {
        List<Action> writes = new List<Action>();
        ErlArray ids = ReplyTerms.Optional(message, ProtocolLiterals.AstrolabeActivatedKey) as ErlArray;
        if (ids != null)
        {
            int[] read = new int[ids.value.Length];
            for (int i = 0; i < read.Length; i++) read[i] = Number(ids.value[i]);
            writes.Add(() => target.activatedIds = read);
        }
        ErlTerm progress = ReplyTerms.Optional(message, ProtocolLiterals.AstrolabeProgressKey);
        if (progress != null && ReplyTerms.IsScalar(progress))
        {
            int p = Number(progress);
            writes.Add(() => target.progress = p);
        }
        foreach (ErlTerm[] pair in Pairs(ReplyTerms.Optional(message, ProtocolLiterals.AstrolabeBonusKey)))
        {
            string name = pair[0].GetValueText();
            if (name == ProtocolLiterals.AstrolabeNameBonus)
            {
                string text = pair[1].GetValueText();
                writes.Add(() => target.name = text);
                continue;
            }
            if (!(pair[1] is ErlList || pair[1] is ErlArray)) continue;
            CardAttr[] bonus = ParseBonusList(pair[1]);
            switch (name)
            {
                case ProtocolLiterals.AstrolabeBonus1: writes.Add(() => { target.flatBonus1 = bonus[0]; target.percentBonus1 = bonus[1]; }); break;
                case ProtocolLiterals.AstrolabeBonus2: writes.Add(() => { target.flatBonus2 = bonus[0]; target.percentBonus2 = bonus[1]; }); break;
                case ProtocolLiterals.AstrolabeBonus3: writes.Add(() => { target.flatBonus3 = bonus[0]; target.percentBonus3 = bonus[1]; }); break;
                case ProtocolLiterals.AstrolabeBonus4: writes.Add(() => { target.flatBonus4 = bonus[0]; target.percentBonus4 = bonus[1]; }); break;
            }
        }
        foreach (ErlTerm[] pair in Pairs(ReplyTerms.Optional(message, ProtocolLiterals.AstrolabeExtraKey)))
        {
            if (!ReplyTerms.IsScalar(pair[1])) continue;
            int v = Number(pair[1]);
            switch (pair[0].GetValueText())
            {
                case ProtocolLiterals.AstrolabeExtra1:
                    writes.Add(() => { if (applyChanges) AddFriendLimit(v - target.extra1); target.extra1 = v; });
                    break;
                case ProtocolLiterals.AstrolabeExtra2:
                    writes.Add(() => { if (applyChanges) StorageManager.GetInstance().ExpandEquipCapacity(v - target.extra2); target.extra2 = v; });
                    break;
                case ProtocolLiterals.AstrolabeExtra3:
                    writes.Add(() => { if (applyChanges) StorageManager.GetInstance().ExpandCardCapacity(v - target.extra3); target.extra3 = v; });
                    break;
                case ProtocolLiterals.AstrolabeExtra4:
                    writes.Add(() => { if (applyChanges) PlayerManager.GetInstance().player.limitValue += v - target.extra4; target.extra4 = v; });
                    break;
            }
        }
        foreach (Action w in writes) w();
    }

    private static void AddFriendLimit(int n)
    {
        FriendsManager friends = FriendsManager.GetInstance();
        if (friends.data == null) friends.data = new FriendsData();
        friends.data.AddFriendLimit(n);
    }

    private static int Number(ErlTerm t) { return ReplyTerms.IsScalar(t) ? GameUtil.ParseInt(t.GetValueText()) : 0; }

    // The two-element tuples of a list or tuple; other elements are passed
    // over, and a value that is neither gives none.
    private static IEnumerable<ErlTerm[]> Pairs(ErlTerm list)
    {
        ErlTerm[] items = list is ErlList ? ((ErlList)list).value : list is ErlArray ? ((ErlArray)list).value : null;
        if (items == null) yield break;
        foreach (ErlTerm t in items)
        {
            ErlArray pair = t as ErlArray;
            if (pair != null && pair.value.Length == 2 && ReplyTerms.IsScalar(pair.value[0])) yield return pair.value;
        }
    }

    // [{{kind, attribute}, amount}]: flat amounts and percents by attribute
    // key; unknown kinds and attributes are passed over.
    public static CardAttr[] ParseBonusList(ErlTerm list)
    {
        CardAttr flat = new CardAttr(), percent = new CardAttr();
        foreach (ErlTerm[] entry in PairsOfAny(list))
        {
            ErlArray what = entry[0] as ErlArray;
            if (what == null || what.value.Length != 2 || !ReplyTerms.IsScalar(entry[1])) continue;
            string kind = what.value[0].GetValueText();
            int i = Array.IndexOf(AttrKeys.All, what.value[1].GetValueText());
            if (i < 0 || i >= 5) continue;
            int amount = Number(entry[1]);
            if (kind == ProtocolLiterals.AstrolabeFlatKind) flat.AddValue(AttrKeys.KeyOrderTypes[i], amount);
            else if (kind == ProtocolLiterals.AstrolabePercentKind) percent.AddPercentValue(AttrKeys.KeyOrderTypes[i], amount);
        }
        return new[] { flat, percent };
    }

    private static IEnumerable<ErlTerm[]> PairsOfAny(ErlTerm list)
    {
        ErlTerm[] items = list is ErlList ? ((ErlList)list).value : list is ErlArray ? ((ErlArray)list).value : null;
        if (items == null) yield break;
        foreach (ErlTerm t in items)
        {
            ErlArray pair = t as ErlArray;
            if (pair != null && pair.value.Length == 2) yield return pair.value;
        }
    }

    // Lights every star named in the state; flags are never cleared here.
    private void MarkActivatedStars()
    {
        if (info == null || info.activatedIds == null) return;
        foreach (GoddessAstrolabeSample star in stars)
            if (Array.IndexOf(info.activatedIds, star.starId) >= 0) star.lit = true;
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
        foreach (GoddessAstrolabeSample star in stars)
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
