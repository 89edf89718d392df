// The client's state of the ladder: three opponent groups with nine
// opponents, the fight log, the claimable rank reward, three daily counters
// that start again on each server day (UTC+8), two timed attribute bonuses
// that every card's totals take, and the inputs of the two reward formulas
// shown before a fight. The ladder replies write it.
using System;
using System.Collections.Generic;
using System.Globalization;

public class LadderManager
{
    public const int GroupCount = 3;
    public const int OpponentCount = 9;
    public const int DefaultRefreshMs = 5000;
    public const double CoinFactor = 20000;
    public const double HonourFactor = 200;
    public const string HonourLogPrefix = "ladder honour ";

    public readonly LadderGroupSet groups = new LadderGroupSet(GroupCount);
    public readonly LadderOpponentSet opponents = new LadderOpponentSet(OpponentCount);
    public readonly LadderLogList logs = new LadderLogList();
    public readonly LadderRewardState rankReward = new LadderRewardState();
    public readonly TimedAttrBonus bonusA = new TimedAttrBonus();
    public readonly TimedAttrBonus bonusB = new TimedAttrBonus();
    public int bonusBId;
    public int dailyLimitC;
    public int settingSeconds = 7200;
    public int countA, dayA;
    public int value56;
    public int dayB, countB;
    public int dayC, countC;
    // The player's own rank: the player snapshot and the state pushes set
    // it, and a fight request carries it.
    public int ownRank;
    public int refreshMs;
    public int awardKey;
    public int cooldownEnd;
    public int lastBaseValue = 1, lastTitleBonus = 1, lastGroupPercent = 1;
    // The running season the season reply names; none until one came.
    public LadderSeason season;
    // The ladder's announcements, oldest first; the ticker shows the first.
    public readonly List<string> news = new List<string>();

    public string GetFirstNews() { return news.Count == 0 ? null : news[0]; }

    // The ladder count the arena entrance asks for.
    public int ladderCount;
    // Set after a won ladder battle: the ladder state is asked anew.
    public bool refreshFlag;

    // The best rank reached; none is read as 5000.
    public const int NoBestRank = 5000;
    public int bestRank;
    // The player's grade id, 0 for none.
    public int gradeId;
    // The seat the player last chose, and whether the fight that follows is
    // a friendly one.
    public LadderOpponent selectedSeat;
    public bool friendlyFight;
    public int friendFightsDay, friendFightsToday;

    public int GetBestRank() { return bestRank > 0 ? bestRank : NoBestRank; }
    public void SetBestRank(int rank) { bestRank = rank; }

    // The day's ladder fights: the allowance, those used and those bought.
    public int GetDailyAllowance() { return dailyLimitC; }
    public int GetFightsUsedToday() { return GetCountC(); }
    public void SetFightsUsedToday(int v) { GetCountC(); countC = v; }
    public int GetFightsBoughtToday() { return GetCountB(); }
    public void SetFightsBoughtToday(int v) { GetCountB(); countB = v; }
    public int GetFightsLeft() { return dailyLimitC - GetCountC(); }
    // A ladder fight fought counts against the day's fights at once (on a
    // new server day the count starts from nothing); the ladder's own reply
    // sets the server's count when the ladder is read again.
    public void CountLadderFight() { SetFightsUsedToday(GetFightsUsedToday() + 1); }
    public int GetFriendFightsToday() { return Today(ref friendFightsToday, ref friendFightsDay); }
    public void SetFriendFightsToday(int v) { GetFriendFightsToday(); friendFightsToday = v; }

    // The friend actions a player's profile offers from his seat are the
    // day's friendly fights: the ladder reply's entry I gives their daily
    // maximum.
    public int GetFriendActionsPerDay() { return value56; }
    public int GetTodayFriendActionCount() { return GetFriendFightsToday(); }
    public bool HasFriendActionLeft() { return GetTodayFriendActionCount() < GetFriendActionsPerDay(); }
    public int GetFriendActionsLeft() { return Math.Max(0, GetFriendActionsPerDay() - GetTodayFriendActionCount()); }

    public LadderLogEntry GetLatestRecord() { return logs.First(); }

    // A robot's seat holds the one-character placeholder id.
    public static bool IsRobot(LadderOpponent seat) { return seat != null && seat.idText == ProtocolLiterals.PlaceholderId; }

    // A chest is marked (claimable) once its group of seats is beaten.
    public bool AnyChestMarked()
    {
        foreach (LadderGroup g in groups) if (g != null && g.complete) return true;
        return false;
    }

    public LadderGroup GetChest(int number) { return number >= 1 && number <= GroupCount ? groups[number - 1] : null; }

    public int ComputeChestMoney(LadderGroup chest) { return ComputeCoinReward(chest); }
    public int ComputeChestSecondPrize(LadderGroup chest) { return ComputeHonourReward(chest); }

    public static LadderManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("LadderManager") as LadderManager;
    }

    public void RequestRefresh()
    {
        refreshFlag = true;
        PortRegistry.get_Instance().GetPort<LadderInfoPort>().Access(delegate { refreshFlag = false; });
    }

    private static int Today(ref int counter, ref int day)
    {
        int today = GameUtil.GetServerDay();
        if (today != day)
        {
            counter = 0;
            day = today;
        }
        return counter;
    }

    public int GetCountA() { return Today(ref countA, ref dayA); }
    public int GetCountB() { return Today(ref countB, ref dayB); }
    public int GetCountC() { return Today(ref countC, ref dayC); }

    public bool CanDoC() { return GetCountC() < dailyLimitC; }

    public int GetRefreshMs() { return refreshMs == 0 ? DefaultRefreshMs : refreshMs; }

    public LadderAwardRow GetCurrentAward() { return LadderConfig.GetInstance().GetAwardTable().FindByKey(awardKey); }

    public static LadderTitleRow GetCurrentTitle()
    {
        return LadderConfig.GetInstance().GetTitleTable().RowForValue(PlayerManager.GetInstance().player.attrB);
    }

    public int GetCooldownLeft() { return Math.Max(0, cooldownEnd - GameUtil.GetServerTimeSeconds()); }

    public void ClearGroups() { groups.Clear(); }

    // A group whose number is outside the three is not stored.
    public bool SetGroup(LadderGroup g)
    {
        if (g.groupId < 1 || g.groupId > GroupCount) return false;
        groups[g.groupId - 1] = g;
        return true;
    }

    public void ClearOpponents() { opponents.Clear(); }

    // The opponents from the first place on; those beyond the ninth are not
    // stored.
    public void SetOpponents(List<LadderOpponent> list) { opponents.SetAll(list.ToArray()); }

    // A group is complete when each of its opponents, in order, up to the
    // first that is not, is defeated; a group without opponents is complete.
    public void MarkCompleteGroups()
    {
        foreach (LadderGroup g in groups)
        {
            if (g == null) continue;
            bool complete = true;
            foreach (LadderOpponent o in opponents)
            {
                if (o == null || o.groupId != g.groupId) continue;
                complete = o.defeated;
                if (!complete) break;
            }
            g.complete = complete;
        }
    }

    public int ComputeCoinReward(LadderGroup g) { return Compute(g, CoinFactor, false); }

    public int ComputeHonourReward(LadderGroup g) { return Compute(g, HonourFactor, true); }

    // F x rank^-0.133 x base / 100 x (title bonus + 10000) / 10000 x percent
    // / 100; a group the base values lack has no reward.
    private int Compute(LadderGroup g, double factor, bool log)
    {
        if (g == null) return 0;
        LadderConfig config = LadderConfig.GetInstance();
        LadderTitleRow title = config.GetTitleTable().RowForValue(PlayerManager.GetInstance().player.attrB);
        lastTitleBonus = title == null ? 0 : title.bonusPercent;
        lastGroupPercent = g.percent;
        LadderBaseConfig baseConfig = config.GetBaseConfig();
        if (!baseConfig.HasBaseValue(g.groupId)) return 0;
        lastBaseValue = baseConfig.GetBaseValue(g.groupId);
        int r = g.complete ? g.rank : ownRank;
        float power = (float)Math.Pow((float)r, -0.133f);
        double v = factor * power * (float)lastBaseValue / 100.0 * ((float)lastTitleBonus + 10000.0) / 10000.0 * (float)lastGroupPercent / 100.0;
        int result = (int)v;
        if (log)
            BehaviourBase.DebugLog(HonourLogPrefix + "rank " + r + "\n" + HonourLogPrefix + "base " + lastBaseValue + "\n" +
                HonourLogPrefix + "title " + lastTitleBonus + "\n" + HonourLogPrefix + "percent " + lastGroupPercent + "\n" +
                HonourLogPrefix + "result " + result);
        return result;
    }
}

// The three opponent groups, by group number less one.
public class LadderGroupSet : IEnumerable<LadderGroup>
{
    public readonly LadderGroup[] groups;

    public LadderGroupSet(int length) { groups = new LadderGroup[length]; }

    public LadderGroup this[int i] { get { return groups[i]; } set { groups[i] = value; } }
    public int Length { get { return groups.Length; } }

    public void Clear() { Array.Clear(groups, 0, groups.Length); }

    public IEnumerator<LadderGroup> GetEnumerator() { return ((IEnumerable<LadderGroup>)groups).GetEnumerator(); }
    System.Collections.IEnumerator System.Collections.IEnumerable.GetEnumerator() { return GetEnumerator(); }
}

// The nine opponents in place order.
public class LadderOpponentSet : IEnumerable<LadderOpponent>
{
    public readonly LadderOpponent[] opponents;

    public LadderOpponentSet(int length) { opponents = new LadderOpponent[length]; }

    public LadderOpponent this[int i] { get { return opponents[i]; } set { opponents[i] = value; } }
    public int Length { get { return opponents.Length; } }

    // Copies the given opponents from the first place on; places beyond
    // the set are not stored, places the array does not reach keep theirs.
    public void SetAll(LadderOpponent[] all)
    {
        for (int i = 0; i < all.Length && i < opponents.Length; i++) opponents[i] = all[i];
    }

    public void Clear() { Array.Clear(opponents, 0, opponents.Length); }

    public IEnumerator<LadderOpponent> GetEnumerator() { return ((IEnumerable<LadderOpponent>)opponents).GetEnumerator(); }
    System.Collections.IEnumerator System.Collections.IEnumerable.GetEnumerator() { return GetEnumerator(); }
}

// The fight log, newest as the reply orders it.
public class LadderLogList
{
    public readonly List<LadderLogEntry> entries = new List<LadderLogEntry>();

    public LadderLogEntry this[int i] { get { return entries[i]; } }
    public int Count { get { return entries.Count; } }

    public void Add(LadderLogEntry e) { entries.Add(e); }
    public void AddRange(IEnumerable<LadderLogEntry> list) { entries.AddRange(list); }
    public LadderLogEntry First() { return entries.Count == 0 ? null : entries[0]; }
    public void Clear() { entries.Clear(); }
}

// One of the three opponent groups: its number (from 1), the reward
// percent, whether all its opponents are beaten and its rank.
public class LadderGroup
{
    public int groupId;
    public int percent;
    public bool complete;
    public int rank;

    public LadderGroup(int groupId, int percent, int rank)
    {
        this.groupId = groupId;
        this.percent = percent;
        this.rank = rank;
    }
}

public class LadderOpponent
{
    public string idText;
    public PlatFormUserInfo playerInfo;
    public int position;
    public int groupId;
    public bool defeated;
    public int value36;
    public int value40;
    public int value44;
    public int nameIndex;

    // A player's seat carries his ladder rank as its first number; a
    // robot's is 0.
    public int Rank { get { return value36; } }

    public string GetName()
    {
        return playerInfo != null ? playerInfo.displayName : PlayerManager.GetInstance().GetIndexedText(nameIndex);
    }

    // The platform's picture when its profile has one, else the head of
    // the seat's icon number.
    public string GetHeadPath()
    {
        if (playerInfo != null && !string.IsNullOrEmpty(playerInfo.iconUrl)) return playerInfo.iconUrl;
        return PlayerManager.GetInstance().GetIndexedText(nameIndex) ?? "";
    }
}

public class LadderLogEntry
{
    public const string DateTextKey = "ladder_log_date";
    public const string RankChangeTextKey = "ladder_log_rank_change";
    public const string WonTextKey = "ladder_log_won";
    public const string LostTextKey = "ladder_log_lost";

    public string text;
    public string opponentName;
    public string detailText;
    public int time;
    public bool flag;
    public int value28;
    public int ordinal;
    public int rankChange;

    // The record's words, and the same with a player opponent's name as a
    // link to him (a guard's stays plain).
    public string linkedText;

    public void BuildText()
    {
        text = Compose(detailText);
        bool player = !string.IsNullOrEmpty(opponentName) && opponentName != ProtocolLiterals.PlaceholderId;
        linkedText = player
            ? Compose(ModelTexts.ChatSenderLinkOpen + opponentName + ModelTexts.ChatLinkMiddle + detailText + ModelTexts.ChatLinkClose)
            : text;
    }

    private string Compose(string who)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string date = TimeKit.FormatDate(time, texts.GetText(DateTextKey));
        string change = rankChange > 0 ? texts.GetTextWithOneArg(RankChangeTextKey, Dec(rankChange)) : "";
        return flag
            ? texts.GetTextWithArgs(WonTextKey, new object[] { date, who, change, Dec(value28), Dec(ordinal) })
            : texts.GetTextWithFourArgs(LostTextKey, date, who, change, Dec(ordinal));
    }

    private static string Dec(int v) { return v.ToString(CultureInfo.InvariantCulture); }
}

// The rank reward that waits to be claimed until its deadline.
public class LadderRewardState
{
    public bool claimed = true;
    public int deadline;
    public int value;

    public void Set(bool claimed, int deadline, int value)
    {
        this.claimed = claimed;
        this.deadline = deadline;
        this.value = value;
    }

    public void Reset() { Set(true, 0, 0); }

    public bool CanClaim() { return IsClaimableAt(GameUtil.GetServerTimeSeconds()); }

    // Claimable up to its deadline's own second.
    public bool IsClaimableAt(int serverSeconds) { return !claimed && serverSeconds <= deadline; }

    public void MarkClaimed() { Set(true, 0, 0); }
}

// A timed ladder bonus: its attribute values, its percent bonuses and the
// second of the day (UTC+8) it ends at; -1 has ended, 0 never ends.
public class TimedAttrBonus
{
    public CardAttr baseBonus = new CardAttr();
    public CardAttr percentBonus = new CardAttr();
    public int expiry = -1;

    public bool IsExpired()
    {
        if (expiry < 0) return true;
        return expiry != 0 && expiry < GameUtil.GetSecondOfDay();
    }

    public CardAttr GetBaseBonus() { return baseBonus == null || IsExpired() ? new CardAttr() : baseBonus; }

    public CardAttr GetPercentBonus() { return percentBonus == null || IsExpired() ? new CardAttr() : percentBonus; }

    // {[{attribute type, value}], [{attribute type, percent}]}; both sets are
    // read before either is replaced.
    public void SetFromReply(ErlTerm attrs)
    {
        CardAttr[] read = ParseAttrPairs(attrs);
        baseBonus = read[0];
        percentBonus = read[1];
    }

    public static CardAttr[] ParseAttrPairs(ErlTerm attrs)
    {
        ErlTerm[] sets = ReplyTerms.Tuple(attrs, 2, "ladder bonus attributes");
        CardAttr v = new CardAttr(), p = new CardAttr();
        foreach (ErlTerm pair in ReplyTerms.Elements(sets[0], "ladder bonus values"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(pair, 2, "ladder bonus value");
            v.AddValue(Type(e[0]), ReplyTerms.Int(e[1], "ladder bonus value"));
        }
        foreach (ErlTerm pair in ReplyTerms.Elements(sets[1], "ladder bonus percents"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(pair, 2, "ladder bonus percent");
            p.AddPercentValue(Type(e[0]), ReplyTerms.Int(e[1], "ladder bonus percent"));
        }
        return new[] { v, p };
    }

    private static AttrType Type(ErlTerm t)
    {
        int type = ReplyTerms.Int(t, "ladder bonus attribute");
        if (type < (int)AttrType.Attack || type > (int)AttrType.Agile)
            throw new ReplyFormatException("ladder bonus attribute " + type + " is unknown");
        return (AttrType)type;
    }
}

// One ladder season: its id and its end in server seconds.
public class LadderSeason
{
    public int id;
    public int endSeconds;

    // A season whose end has passed is over; the end second still counts.
    public bool IsRunningAt(int serverSeconds) { return serverSeconds <= endSeconds; }
}
