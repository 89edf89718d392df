// The player's guild and every list the guild screens show, filled from the
// server's replies and pushes, with the checks the windows make before they
// send a request. A check that fails has shown its message already.
using System;
using System.Collections;
using System.Collections.Generic;

public class GuildBattleParticipant
{
    public string name = "";
    public int score;
    public int second;
}

public class GuildManager
{
    public const string HallKey = "1";
    // Set when a guild battle starts; the guild's return clears it.
    [System.NonSerialized] public bool guildBattle;
    public const string ShopKey = "2";
    public const string SkillHallKey = "3";
    public const string FourthKey = "4";
    // The main window's building roles: its develop building is the skill
    // hall, its third building (the one with the level marker) the secret
    // realm, whose list it opens.
    public const string DevelopKey = SkillHallKey;
    public const string ThirdKey = FourthKey;
    public const string GoldOption = "gold";
    public const string SecondOption = "second";
    public const long FoundGoldPrice = 1500000;
    public const int FoundSecondPrice = 350;
    public const int FoundLevel = 18;
    public const int MaxNameLength = 8;
    public const int MaxApplications = 10;
    public const int KeptMessages = 10;
    public const string NameFiller = " ";

    // Message keys; the texts live in the text table.
    public const string InGuildTextKey = "guild_already_in";
    public const string NoNameTextKey = "guild_no_name";
    public const string NoOptionTextKey = "guild_no_option";
    public const string GoldShortTextKey = "guild_gold_short";
    public const string SecondShortTextKey = "guild_second_short";
    public const string LevelLowTextKey = "guild_level_low";
    public const string TooManyTextKey = "guild_too_many_applications";
    public const string SkillHallLowTextKey = "guild_skill_hall_low";
    public const string SkillLimitTextKey = "guild_skill_limit";
    public const string ContributionShortTextKey = "guild_contribution_short";
    public const string MaxLevelTextKey = "guild_building_max";
    public const string FundsShortTextKey = "guild_funds_short";
    public const string HallLowTextKey = "guild_hall_low";
    public const string DonationTextKey = "guild_donation";
    public const string HallUpgradeTextKey = "guild_hall_upgrade";
    public const string BuildingUpgradeTextKey = "guild_building_upgrade";
    public const string OnlineTextKey = "guild_online";
    public const string HoursTextKey = "guild_offline_hours";
    public const string MinutesTextKey = "guild_offline_minutes";
    public const string SecondsTextKey = "guild_offline_seconds";
    public const string DaysTextKey = "guild_offline_days";
    public const string WeeksTextKey = "guild_offline_weeks";
    public const string MonthsTextKey = "guild_offline_months";
    public const string YearsTextKey = "guild_offline_years";
    public const string FirstSkillTextKey = "guild_skill_first";
    public const string SkillUpTextKey = "guild_skill_up";
    public const string NewSkillTextKey = "guild_skill_new";

    public Action<GuildMsg> messageListener;
    public Guild guild;
    // The three gain bonuses the guild adds, in percent: what its learned
    // skills give under three effect keys, each skill counted up to the
    // skill hall's level; nothing without a guild. The first two raise the
    // counted gains, all three show on the player's sheet.
    public const string FirstBonusKey = "gain_bonus_1";
    public const string SecondBonusKey = "gain_bonus_2";
    public const string ThirdBonusKey = "gain_bonus_3";
    public static readonly string[] BonusKeys = { FirstBonusKey, SecondBonusKey, ThirdBonusKey };

    public int GetBonusPercent(string key) { return guild == null ? 0 : GetSkillAttributeBonus(key); }

    public int GetFirstBonusPercent() { return GetBonusPercent(FirstBonusKey); }

    public int GetSecondBonusPercent() { return GetBonusPercent(SecondBonusKey); }

    public int GetThirdBonusPercent() { return GetBonusPercent(ThirdBonusKey); }
    // The ranking the guild pushes keep; null until a window asks for it.
    public GuildNamedRanking namedRanking;
    // The guild's main window while it is open.
    public GuildMainWindow mainWindow;
    public List<GuildRankInfo> guildList;
    public List<GuildRankInfo> rankList;
    public List<GuildMember> members;
    public List<GuildApplicant> applicants;
    public List<string> appliedGuildIds;
    public List<GuildBuilding> buildings = new List<GuildBuilding>();
    public List<GuildSkill> skills;
    public List<GuildListEntry> listEntries;
    public GuildActivity activity;
    public Action contributionView;
    public int counter;
    public int initialOne = 1;
    public List<GuildRankInfo> invitations;
    public List<GuildInsideRankEntry> insideRanks;
    public GuildBoard board;
    // Set when the server took the member's team for the guild battle.
    public bool battleAccepted;
    // The guild exchanges the member has taken, times by exchange id; null
    // until the server has sent them.
    public Dictionary<int, int> exchangeCounts;

    public int ExchangedTimes(int id)
    {
        int n;
        return exchangeCounts != null && exchangeCounts.TryGetValue(id, out n) ? n : 0;
    }
    // The guild battle record (its battle's id, 0 for none) and its
    // participants, as the battle state reply gave them.
    public int battleId;
    public List<GuildBattleParticipant> battleParticipants = new List<GuildBattleParticipant>();

    // The participants by descending score, equal scores by descending
    // second value, the first five.
    public List<GuildBattleParticipant> GetBattleTop5()
    {
        List<GuildBattleParticipant> sorted = new List<GuildBattleParticipant>(battleParticipants);
        for (int i = 0; i < sorted.Count; i++)
            for (int j = i + 1; j < sorted.Count; j++)
            {
                GuildBattleParticipant a = sorted[i], b = sorted[j];
                if (b.score > a.score || (b.score == a.score && b.second > a.second))
                {
                    sorted[i] = b;
                    sorted[j] = a;
                }
            }
        if (sorted.Count > 5) sorted.RemoveRange(5, sorted.Count - 5);
        return sorted;
    }

    private GuildBattleRow BattleRow() { return battleId == 0 ? null : GuildBattleTable.GetInstance().Find(battleId); }

    public string GetBattleName() { GuildBattleRow r = BattleRow(); return r == null ? "" : r.name; }

    public string GetBattleText() { GuildBattleRow r = BattleRow(); return r == null ? "" : r.text; }

    public static GuildManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("GuildManager") as GuildManager;
    }

    public const float MainWindowDelay = 0.5f;

    // Half a second later the main window opens; a behaviour steps it.
    public IEnumerator OpenMainWindowLater()
    {
        yield return new NuvraEngine.WaitForSeconds(MainWindowDelay);
        WindowManager.get_Instance().OpenMainWindow();
    }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }
    private static string Text(string key, object arg) { return TextTableManager.GetInstance().GetTextWithOneArg(key, arg); }
    private static void Message(string text) { WindowManager.get_Instance().ShowMessage(text, null); }
    private static Player Player() { return PlayerManager.GetInstance().player; }

    // --- own guild ---

    public void SetGuild(ErlTerm reply) { guild = Guild.Parse(reply); }

    public bool HasFreeSlot() { return guild != null && guild.memberCount < guild.memberLimit; }
    public bool IsLevelAtLeast(int n) { return guild != null && guild.level >= n; }
    public bool IsLevelAtLeast15() { return guild != null && guild.level > 14; }
    public void SetNotice(string text) { guild.notice = GuildTerms.NoneToEmpty(text); }
    public void SetDeclaration(string text) { guild.declaration = GuildTerms.NoneToEmpty(text); }

    public void SetContribution(int value)
    {
        if (guild == null) return;
        guild.contribution = value;
        if (contributionView != null) contributionView();
    }

    public void SpendFunds(int n) { guild.funds -= n; }

    public void OnDonation(ErlTerm record)
    {
        ErlTerm[] v = GuildTerms.Record(record, 2, "guild donation");
        int funds = GuildTerms.Int(v, 0), contribution = GuildTerms.Int(v, 1);
        guild.funds += funds;
        guild.fundsTotal += funds;
        guild.contribution += contribution;
        guild.contributionTotal += contribution;
        Message(Text(DonationTextKey, contribution));
    }

    public void AddMessage(string text)
    {
        if (guild == null) return;
        GuildMsg msg = new GuildMsg(text);
        if (guild.messages.Count > KeptMessages) guild.messages.RemoveAt(0);
        guild.messages.Add(msg);
        if (messageListener != null) messageListener(msg);
    }

    // --- lists ---

    private static void Add<T>(ref List<T> list, T item)
    {
        if (list == null) list = new List<T>();
        list.Add(item);
    }

    public void AddGuildInfo(GuildRankInfo info) { Add(ref guildList, info); }
    public void ClearGuildList() { guildList = null; }

    public void SetApplied(GuildRankInfo info, bool flag)
    {
        if (guildList == null) return;
        foreach (GuildRankInfo g in guildList)
            if (g.name == info.name) g.applied = flag;
    }

    // The loaded guilds whose name holds the text, in the list's order.
    public List<GuildRankInfo> SearchGuilds(string text)
    {
        List<GuildRankInfo> found = new List<GuildRankInfo>();
        if (guildList == null || string.IsNullOrEmpty(text)) return found;
        foreach (GuildRankInfo g in guildList)
            if (g.name != null && g.name.IndexOf(text, StringComparison.OrdinalIgnoreCase) >= 0) found.Add(g);
        return found;
    }

    public GuildRankInfo FindGuild(string id)
    {
        return guildList == null ? null : guildList.Find(g => g.guildId == id);
    }

    // The known guild of the record's id; a guild not known yet is made
    // from the record's values and kept with the others.
    public GuildRankInfo FindRankInfo(GuildRankInfo record)
    {
        if (record == null) return null;
        GuildRankInfo known = FindGuild(record.guildId);
        if (known != null) return known;
        known = new GuildRankInfo(record.guildId, record.value1, record.name, record.value4, record.value5, record.text3, record.value6);
        known.text7 = record.text7;
        foreach (KeyValuePair<string, int> v in record.values) known.values[v.Key] = v.Value;
        if (guildList == null) guildList = new List<GuildRankInfo>();
        guildList.Add(known);
        return known;
    }

    // Applied guilds first, then those with value4 below 3, then the rest,
    // each by value6 from the highest.
    public List<GuildRankInfo> GetSortedGuildList()
    {
        if (guildList == null) return new List<GuildRankInfo>();
        BubbleDescending(guildList, g => g.value6);
        List<GuildRankInfo> applied = new List<GuildRankInfo>(), low = new List<GuildRankInfo>(), rest = new List<GuildRankInfo>();
        foreach (GuildRankInfo g in guildList)
        {
            if (appliedGuildIds != null && appliedGuildIds.Contains(g.guildId))
            {
                g.applied = true;
                applied.Add(g);
                continue;
            }
            if (appliedGuildIds != null && appliedGuildIds.Count > 0) g.applied = false;
            (g.value4 < 3 ? low : rest).Add(g);
        }
        applied.AddRange(low);
        applied.AddRange(rest);
        return applied;
    }

    public List<GuildRankInfo> FindGuildsByName(string name)
    {
        return GetSortedGuildList().FindAll(g => !string.IsNullOrEmpty(g.guildId) && g.name == name);
    }

    // Equal keys keep their order.
    private static void BubbleDescending<T>(List<T> list, Func<T, long> key)
    {
        for (int i = 0; i < list.Count; i++)
            for (int j = 0; j < list.Count - 1 - i; j++)
                if (key(list[j]) < key(list[j + 1]))
                {
                    T t = list[j];
                    list[j] = list[j + 1];
                    list[j + 1] = t;
                }
    }

    public void AddRankInfo(GuildRankInfo info) { Add(ref rankList, info); }
    public void ClearRankList() { rankList = null; }
    public void RemoveRankInfo(string id) { if (rankList != null) rankList.RemoveAll(g => g.guildId == id); }

    public List<GuildRankInfo> GetTopRanks()
    {
        if (rankList == null) return new List<GuildRankInfo>();
        BubbleDescending(rankList, g => g.value6);
        return rankList.GetRange(0, Math.Min(10, rankList.Count));
    }

    public void AddMember(GuildMember m) { Add(ref members, m); }
    public void ClearMembers() { members = null; }
    public void RemoveMember(string id) { if (members != null) members.RemoveAll(m => m.playerId == id); }
    public GuildMember FindMember(string id) { return members == null ? null : members.Find(m => m.playerId == id); }

    public void SetMemberPosition(string id, int position)
    {
        GuildMember m = FindMember(id);
        if (m != null) m.position = position;
    }

    public GuildMember GetLeader() { return members == null ? null : members.Find(m => m.position == 1); }
    public bool HasPosition2Member() { return members.Exists(m => m.position == 2); }
    public bool IsMemberPosition1(string id) { return members.Exists(m => m.playerId == id && m.position == 1); }
    public bool IsMemberPosition2(string id) { return members.Exists(m => m.playerId == id && m.position == 2); }
    public bool IsMemberPosition3(string id) { return members.Exists(m => m.playerId == id && m.position == 3); }

    public List<GuildMember> GetMembersByPosition()
    {
        List<GuildMember> result = new List<GuildMember>();
        if (members == null) return result;
        for (int p = 1; p <= 3; p++) result.AddRange(members.FindAll(m => m.position == p));
        List<GuildMember> ordinary = members.FindAll(m => m.position == 4);
        BubbleDescending(ordinary, m => m.value4);
        result.AddRange(ordinary);
        return result;
    }

    public void SortMembersByValue11() { if (members != null) BubbleDescending(members, m => m.value11); }
    public void SortMembersByValue7() { if (members != null) BubbleDescending(members, m => m.value7); }

    public void AddApplicant(GuildApplicant a) { Add(ref applicants, a); }
    public void ClearApplicants() { applicants = null; }

    public GuildApplicant TakeApplicant(string id)
    {
        GuildApplicant a = applicants == null ? null : applicants.Find(x => x.playerId == id);
        if (a != null) applicants.Remove(a);
        return a;
    }

    public string GetApplicantName(string id)
    {
        GuildApplicant a = applicants == null ? null : applicants.Find(x => x.playerId == id);
        return a == null ? "" : a.name;
    }

    public void AddAppliedGuild(string id) { Add(ref appliedGuildIds, id); }

    public void RemoveAppliedGuild(string id)
    {
        if (appliedGuildIds != null) appliedGuildIds.Remove(id);
        if (guildList != null)
            foreach (GuildRankInfo g in guildList)
                if (g.guildId == id) g.applied = false;
    }

    public void ClearApplied()
    {
        appliedGuildIds = null;
        if (guildList != null)
            foreach (GuildRankInfo g in guildList) g.applied = false;
    }

    // A building not yet listed is added, the secret realm's (the fourth)
    // too: it is a building of the table that is built like the others, and
    // left out its level would read 0 after it was built.
    public void SetBuildingLevel(string key, int level)
    {
        GuildBuilding b = GetBuilding(key);
        if (b != null) b.level = level;
        else buildings.Add(new GuildBuilding(key, level));
    }

    public GuildBuilding GetBuilding(string key) { return buildings.Find(b => b.key == key); }

    public int GetBuildingLevel(string key)
    {
        GuildBuilding b = GetBuilding(key);
        return b == null ? 0 : b.level;
    }

    public void AddSkill(GuildSkill s) { Add(ref skills, s); }
    public void ClearSkills() { skills = null; }
    public GuildSkill FindSkill(string sid) { return skills == null ? null : skills.Find(s => s.skillSid == sid); }

    // A pushed level: first when it is below the stored level, else second;
    // a skill not yet listed is added and takes the same rule.
    public void SetSkillLevel(int first, int second, string sid)
    {
        if (skills == null)
        {
            skills = new List<GuildSkill> { new GuildSkill(sid, second) };
            return;
        }
        GuildSkill s = FindSkill(sid);
        if (s == null) skills.Add(s = new GuildSkill(sid, second));
        s.level = first < s.level ? first : second;
    }

    // The server took the learn: the skill gains a level (a new one starts
    // at 1), the guild pays the cost of the level it stood at, the same one
    // the learn check asked for, and the player is told; a skill the table
    // does not know only gains its level.
    public void OnSkillLearned(string sid)
    {
        GuildSkill s = FindSkill(sid);
        int from = s == null ? 0 : s.level;
        bool first = skills == null || skills.Count == 0;
        if (s == null) AddSkill(s = new GuildSkill(sid, 0));
        s.level = from + 1;
        GuildSkillSampleManager table = GuildSkillSampleManager.GetInstance();
        int id = GameUtil.ParseInt(sid);
        if (table.IsRowMissing(id)) return;
        GuildSkillSample sample = table.GetSample(id);
        if (guild != null) guild.contribution -= GuildSample.At(sample.costs, from);
        string key = from > 0 ? SkillUpTextKey : first ? FirstSkillTextKey : NewSkillTextKey;
        WindowManager.get_Instance().ShowMessageLine(Text(key, sample.name));
    }

    public void ClearListEntries() { listEntries = null; }
    public void AddListEntry(GuildListEntry e) { Add(ref listEntries, e); }

    public void SetActivity(ErlTerm record) { activity = GuildActivity.Parse(record); }
    public void SetActivityLevel(int level) { if (activity != null) activity.level = level; }

    public List<GuildActivityRank> GetActivityTop5()
    {
        if (activity == null) return new List<GuildActivityRank>();
        BubbleDescending(activity.ranking, r => r.score);
        return activity.ranking.GetRange(0, Math.Min(5, activity.ranking.Count));
    }

    public long GetOwnActivityScore()
    {
        if (activity == null) return 0;
        GuildActivityRank r = activity.ranking.Find(x => x.playerId == Player().uid);
        return r == null ? 0 : r.score;
    }

    public const string ActivityIconPrefix = "guild_activity_";

    // The sample of the activity's level; null without an activity.
    public GuildActivitySample GetActivitySample()
    {
        return activity == null ? null : GuildActivitySampleManager.GetInstance().GetSample(activity.level);
    }

    public string GetActivityName() { return ActivityText(s => s.name); }
    public string GetActivityDescription() { return ActivityText(s => s.description); }
    public string GetActivityAwardText(int i) { return ActivityText(s => i >= 0 && i < 3 ? s.awardTexts[i] : ""); }
    public string GetActivityIconName() { return ActivityText(s => ActivityIconPrefix + s.iconName); }

    public int GetActivityTargetScore()
    {
        GuildActivitySample s = GetActivitySample();
        return s == null ? 0 : s.targetScore;
    }

    private string ActivityText(Func<GuildActivitySample, string> read)
    {
        GuildActivitySample s = GetActivitySample();
        return s == null ? "" : read(s);
    }

    // --- checks ---

    public bool CanFoundGuild(string option, string name)
    {
        Player p = Player();
        bool affordable = option == GoldOption ? p.currency1 >= FoundGoldPrice : option == SecondOption && p.currency2 >= FoundSecondPrice;
        if (guild == null && p.level >= FoundLevel && affordable && !string.IsNullOrEmpty(name) && name.Length <= MaxNameLength)
            return true;
        // The option texts name the level and the price together.
        string key;
        if (guild != null) key = InGuildTextKey;
        else if (string.IsNullOrEmpty(name) || name.Replace(NameFiller, "").Length == 0) key = NoNameTextKey;
        else if (string.IsNullOrEmpty(option)) key = NoOptionTextKey;
        else if (option == GoldOption) key = GoldShortTextKey;
        else key = SecondShortTextKey;
        string text = Text(key, FoundLevel);
        if (option == SecondOption && !affordable)
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(w => w.Init(2, null, null, text, null));
        else
            Message(text);
        return false;
    }

    // Whether one more application may go out: fewer than the most are
    // waiting. (The level a guild is founded at is the chat's own rule.)
    public bool AllowsFurtherApplication() { return appliedGuildIds == null || appliedGuildIds.Count < MaxApplications; }

    public bool CanApply()
    {
        if (Player().level < FoundLevel)
        {
            Message(Text(LevelLowTextKey, FoundLevel));
            return false;
        }
        if (appliedGuildIds != null && appliedGuildIds.Count >= MaxApplications)
        {
            Message(Text(TooManyTextKey, MaxApplications));
            return false;
        }
        return true;
    }

    // A skill whose cost list ends before its level has reached its limit.
    public bool CanLearnSkill(string sid)
    {
        GuildSkillSample sample = GuildSkillSampleManager.GetInstance().GetSample(GameUtil.ParseInt(sid));
        int hall = GetBuildingLevel(SkillHallKey);
        if (hall < sample.requiredLevel)
        {
            Message(Text(SkillHallLowTextKey, sample.requiredLevel));
            return false;
        }
        GuildSkill s = FindSkill(sid);
        int index = s == null ? 0 : s.level;
        if ((s != null && s.level >= hall) || sample.costs == null || index >= sample.costs.Length)
        {
            Message(Text(SkillLimitTextKey, hall));
            return false;
        }
        if (guild == null || guild.contribution < sample.costs[index])
        {
            Message(Text(ContributionShortTextKey, sample.costs[index]));
            return false;
        }
        return true;
    }

    // A cost or requirement list that ends before the level counts as the
    // maximum level.
    public bool CanUpgradeBuilding(string key, int level)
    {
        GuildSample sample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(key));
        if (level >= sample.maxLevel || level < 0 || level >= sample.levelValues.Length || level >= sample.levelRequirements.Count)
        {
            Message(Text(MaxLevelTextKey));
            return false;
        }
        bool funds = guild != null && guild.funds >= sample.levelValues[level];
        if (funds && GetBuildingLevel(HallKey) >= sample.levelRequirements[level]) return true;
        Message(Text(funds ? HallLowTextKey : FundsShortTextKey, sample.levelRequirements[level]));
        return false;
    }

    public bool CanReplaceLeader()
    {
        GuildMember leader = GetLeader();
        if (leader == null || guild == null) return false;
        if (leader.lastLogin > leader.lastLogout) return false;
        // No logout on record is no absence (it would count from 1970).
        if (leader.lastLogout <= 0) return false;
        long days = ((long)GameUtil.GetServerTimeSeconds() - leader.lastLogout) / 3600 / 24;
        int position = guild.position;
        if (days >= 21) return true;
        if (days >= 14) return position == 2 || position == 3;
        if (days >= 7) return position == 2;
        return false;
    }

    public bool IsShopGoodsUnlocked(Goods goods)
    {
        int level = GetBuildingLevel(ShopKey);
        foreach (GuildUnlockRecord e in ShopUnlocks())
            if (e.value == goods.sid && level >= e.group) return true;
        return false;
    }

    public int GetShopGoodsUnlockLevel(Goods goods)
    {
        int level = GetBuildingLevel(ShopKey);
        foreach (GuildUnlockRecord e in ShopUnlocks())
            if (e.value == goods.sid && e.group > level) return e.group;
        return 0;
    }

    private static List<GuildUnlockRecord> ShopUnlocks()
    {
        List<GuildUnlockRecord> u = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(ShopKey)).levelUnlocks;
        return u ?? new List<GuildUnlockRecord>();
    }

    // --- texts ---

    public string GetBuildingUpgradeText(string key)
    {
        GuildSample sample = GuildSampleManager.GetInstance().GetSample(GameUtil.ParseInt(key));
        int level = GetBuildingLevel(key);
        if (level >= sample.maxLevel) return Text(MaxLevelTextKey);
        int cost = GuildSample.At(sample.levelValues, level);
        if (key == HallKey) return Text(HallUpgradeTextKey, cost);
        return TextTableManager.GetInstance().GetTextWithTwoArgs(BuildingUpgradeTextKey, cost, GuildSample.At(sample.levelRequirements, level));
    }

    public string GetOfflineText(int login, int logout)
    {
        if (login >= logout) return Text(OnlineTextKey);
        long d = (long)GameUtil.GetServerTimeSeconds() - logout;
        long hours = d / 3600, minutes = d % 3600 / 60, seconds = d % 3600 % 60;
        if (hours >= 1 && hours <= 23) return Text(HoursTextKey, hours);
        if (hours < 24)
        {
            if (hours == 0 && minutes > 0) return Text(MinutesTextKey, minutes);
            return Text(SecondsTextKey, Math.Max(seconds, 0));
        }
        long days = hours / 24;
        if (days < 7) return Text(DaysTextKey, days);
        if (days / 30 == 0) return Text(WeeksTextKey, days / 7);
        if (days < 360) return Text(MonthsTextKey, days / 30);
        return Text(YearsTextKey, days / 365);
    }

    // --- attribute bonuses ---

    // A learned skill the skill table does not know (the server's list is
    // outside input) counts for nothing.
    private static GuildSkillSample KnownSample(GuildSkill s)
    {
        GuildSkillSampleManager table = GuildSkillSampleManager.GetInstance();
        int id = GameUtil.ParseInt(s.skillSid);
        return table.IsRowMissing(id) && !table.IsSampleCreated(id) ? null : table.GetSample(id);
    }

    // Each skill counts at its level, capped by the skill hall's level.
    public int GetSkillAttributeBonus(string key)
    {
        if (skills == null) return 0;
        int hall = GetBuildingLevel(SkillHallKey);
        int sum = 0;
        foreach (GuildSkill s in skills)
        {
            GuildSkillSample sample = KnownSample(s);
            if (sample == null || sample.effects == null) continue;
            foreach (LevelEffect e in sample.effects)
                if (e.key == key) sum += e.ValueAtLevel(Math.Min(s.level, hall));
        }
        return sum;
    }

    // The five values of the skills the skill hall is high enough for; null
    // while no skills are known.
    public CardAttr GetSkillAttributes()
    {
        if (skills == null) return null;
        CardAttr attr = new CardAttr();
        int hall = GetBuildingLevel(SkillHallKey);
        foreach (GuildSkill s in skills)
        {
            GuildSkillSample sample = KnownSample(s);
            if (sample == null || hall < sample.requiredLevel || sample.effects == null) continue;
            foreach (LevelEffect e in sample.effects)
            {
                int i = Array.IndexOf(AttrKeys.All, e.key);
                if (i >= 0 && i < 5) attr.AddValue(AttrKeys.KeyOrderTypes[i], e.ValueAtLevel(Math.Min(s.level, hall)));
            }
        }
        return attr;
    }

    public void ResetForLogout()
    {
        messageListener = null;
        guild = null;
        counter = 0;
        guildList = null;
        rankList = null;
        members = null;
        appliedGuildIds = null;
        skills = null;
        contributionView = null;
        initialOne = 0;
        buildings = new List<GuildBuilding>();
    }

    public void AddToCounter(int n) { counter += n; }

    // --- lists the guild query ports fill ---

    public void AddInvitation(GuildRankInfo info) { Add(ref invitations, info); }
    public void ClearInvitations() { invitations = null; }
    public void RemoveInvitation(string id) { if (invitations != null) invitations.RemoveAll(g => g.guildId == id); }

    public void AddInsideRank(GuildInsideRankEntry e) { Add(ref insideRanks, e); }

    public void SetBoard(int value1, long value2, int value3, List<GuildBoardEntry> entries)
    {
        board = new GuildBoard(value1, value2, value3, entries);
    }

    public GuildApplicant RemovePendingEntry(string id) { return TakeApplicant(id); }

    public void SetMemberRole(string id, int position) { SetMemberPosition(id, position); }

    // A member's guild home, or the window of a player without a guild.
    public void OpenGuildWindow()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (guild != null) windows.OpenWindowWithCallback<GuildMainWindow>(delegate(GuildMainWindow w) { w.Init(); });
        else windows.OpenWindowWithCallback<GuildMainNoJoinWindow>(delegate(GuildMainNoJoinWindow w) { w.RequestInvitations(); });
    }

    // A member's guild home switched to one of its tabs (0 is the first);
    // a player without a guild gets the window of the guild-less.
    public void OpenGuildWindowAtPage(int page)
    {
        if (guild != null) GuildMainJoinWindow.ReopenAtTab(page);
        else OpenGuildWindow();
    }

    // The player has left the guild: nothing of it stays.
    public void ResetGuild()
    {
        guild = null;
        members = null;
        applicants = null;
        invitations = null;
        insideRanks = null;
        board = null;
        buildings.Clear();
        skills = null;
    }
}
