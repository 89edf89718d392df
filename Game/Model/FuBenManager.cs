// The player's progress in the dungeon as the server reports it: cleared
// missions of the normal chapters with their best rating and challenges, the
// cleared missions of the activity and special chapters, the chapter
// counters, claimed star boxes and the timed dungeon event. The chapter and
// mission tables are read at every question.
using System;
using System.Collections.Generic;

public class FuBenManager
{
    public const int MainKind = 1;
    public const int ActivityKind = 501;
    public const int SpecialKind = 502;
    public const int CountedResult = 3;
    public const int NoMission = -1;

    public List<StarAwardClaim> starAwardClaims;
    // Rows {mission sid, best rating, challenges used}; null until received.
    public int[][] normalCompleted;
    public int[] activityCompleted;
    public int[] specialCompleted;
    public ChapterRecord activityChapter;
    public ActivityChapterRecord[] fuBenInfos;
    public ChapterRecord specialChapter;
    // The result of the practice run that has just ended on the road, until
    // its window shows it; null when none is waiting.
    public PracticeResult practiceResult;
    public TimeActivity timedEvent;
    public FuBenEntrance[] entrances;
    public int timedEventValue;
    public int highestChapter;
    // The levels the dungeon's features open at; the second is the ladder's.
    public int[] levelList;
    // The level the cross-server fight opens at when the server names no
    // levels: from the start, as the server takes a sign-up at any level.
    // The hall's tile and the menu's entry both read it from the unlock
    // entries, so the two say one level.
    public const int CrossServerOpenLevel = 1;
    // The key and id records the dungeon reply lists.
    public List<KeyedIdList> keyedIdLists = new List<KeyedIdList>();
    // Whether the scenes' gain popups show the count of what the current
    // dungeon run has gained.
    public bool showGain;
    public int gainCount;

    public bool ShouldShowGain() { return showGain; }
    // The chapter a chapter map last showed: its kind (selectionA) and its
    // sid (selectionB). A mission's way back leads to that chapter's screen.
    public int selectionA;
    public int selectionB;
    public int selectionC;
    // The chapter the entry flows chose and the mode the team window opens in.
    public int currentMissionId;
    public int entryMode;
    // What a way into a mission's road asks to run once the road is in; the
    // road takes it once, in place of its own going on.
    public Action roadEnteredCallback;

    public void SetRoadEnteredCallback(Action callback) { roadEnteredCallback = callback; }

    public Action TakeRoadEnteredCallback()
    {
        Action callback = roadEnteredCallback;
        roadEnteredCallback = null;
        return callback;
    }

    public static FuBenManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FuBenManager") as FuBenManager;
    }

    public FuBenManager()
    {
        Init();
    }

    public void Init()
    {
        int[] ids = IdRowTable.GetInstance().GetValues() ?? new int[0];
        fuBenInfos = new ActivityChapterRecord[ids.Length];
        for (int i = 0; i < ids.Length; i++) fuBenInfos[i] = new ActivityChapterRecord(ids[i]);
    }

    // The competitions and the level each opens at, kind 0 (the arena) on:
    // by the dungeon reply's level list when one came, else the arena at its
    // own setting and the others open from the start. Kept until a new level
    // list comes; the arena's setting is read again while it cannot be read.
    private ActivityEntryData[] unlockLevels;
    private int[] unlockLevelsFrom;

    public ActivityEntryData[] GetUnlockLevels()
    {
        if (unlockLevels != null && unlockLevelsFrom == levelList) return unlockLevels;
        ActivityEntryData[] made;
        bool settled = true;
        if (levelList != null && levelList.Length > 0)
        {
            made = new ActivityEntryData[levelList.Length];
            for (int k = 0; k < levelList.Length; k++) made[k] = new ActivityEntryData(k, levelList[k]);
        }
        else
        {
            int arena;
            try { arena = IdValueConfigManager.GetInstance().GetInt(ActivityEntryButton.ArenaOpenLevelKey); }
            catch (ConfigException) { arena = int.MaxValue; settled = false; }
            made = new[]
            {
                new ActivityEntryData(ActivityEntryData.Arena, arena),
                new ActivityEntryData(ActivityEntryData.Ladder, 1),
                new ActivityEntryData(ActivityEntryData.Mine, 1),
                new ActivityEntryData(ActivityEntryData.Expedition, 1),
                new ActivityEntryData(ActivityEntryData.CrossServer, CrossServerOpenLevel),
            };
        }
        if (!settled) return made;
        unlockLevels = made;
        unlockLevelsFrom = levelList;
        return made;
    }

    // The level an unlock entry's kind opens at; 1 for a kind no entry
    // names.
    public int OpenLevelOf(int kind)
    {
        foreach (ActivityEntryData e in GetUnlockLevels() ?? new ActivityEntryData[0])
            if (e != null && e.kind == kind) return e.level;
        return 1;
    }

    public void SetStarAwardClaims(List<StarAwardClaim> list) { starAwardClaims = list; }
    public void SetNormalCompleted(int[][] rows) { normalCompleted = rows; }
    public int[][] GetNormalCompleted() { return normalCompleted; }
    public int[] GetActivityCompleted() { return activityCompleted; }
    public int[] GetSpecialCompleted() { return specialCompleted; }
    public ChapterRecord GetActivityChapter() { return activityChapter; }
    public ChapterRecord GetSpecialChapter() { return specialChapter; }
    public ActivityChapterRecord[] GetFuBenInfos() { return fuBenInfos; }
    public int GetHighestChapter() { return highestChapter; }
    public int GetTimedEventValue() { return timedEventValue; }

    public void SetActivityChapter(int[] completed, int used, int extra, int bought)
    {
        activityCompleted = completed;
        activityChapter = new ChapterRecord(NumberTableA.GetInstance().GetValue());
        activityChapter.SetTimes(used, bought, extra);
    }

    public void SetSpecialChapter(int[] completed, int used)
    {
        specialCompleted = completed;
        specialChapter = new ChapterRecord(NumberTableB.GetInstance().GetValue());
        specialChapter.SetTimes(used, 0, 0);
    }

    public void SetTimedKindState(int kind, int used, int value, int[] keys, int extra, int bought, bool flag, object extraObject)
    {
        foreach (ActivityChapterRecord info in fuBenInfos)
        {
            if (info.GetKind() != kind) continue;
            info.SetTimes(used, bought, extra);
            info.bonusTimes = value;
            info.SetTimeRules(keys);
            info.openFlag = flag;
            info.extraObject = extraObject;
        }
    }

    // A claim carries the one box just claimed.
    public void AddStarAwardClaim(StarAwardClaim claim)
    {
        if (starAwardClaims == null || starAwardClaims.Count == 0)
        {
            starAwardClaims = new List<StarAwardClaim> { claim };
            return;
        }
        StarAwardClaim stored = starAwardClaims.Find(c => c.chapterSid == claim.chapterSid);
        if (stored == null)
        {
            starAwardClaims.Add(claim);
            return;
        }
        int n = stored.claimedIndices == null ? 0 : stored.claimedIndices.Length;
        int[] grown = new int[n + claim.claimedIndices.Length];
        if (n > 0) Array.Copy(stored.claimedIndices, grown, n);
        Array.Copy(claim.claimedIndices, 0, grown, n, claim.claimedIndices.Length);
        stored.claimedIndices = grown;
    }

    public int[] GetStarAwardClaims(int chapterSid)
    {
        if (starAwardClaims == null) return null;
        StarAwardClaim c = starAwardClaims.Find(x => x.chapterSid == chapterSid);
        return c == null ? null : c.claimedIndices;
    }

    // The event is made once; later calls only update its value.
    public void SetTimedEvent(int key, int value)
    {
        if (timedEvent == null)
        {
            timedEvent = TimeActivity.Create(KeyedRecordListManager.FindByKey(key));
            if (timedEvent != null) timedEvent.Update(GameUtil.GetServerTimeSeconds());
        }
        timedEventValue = value;
    }

    private static MissionSample Mission(int missionSid)
    {
        return MissionSampleManager.GetInstance().GetSample(missionSid);
    }

    private static StageSample Chapter(int chapterSid)
    {
        return StageSampleManager.GetInstance().FindSample(chapterSid);
    }

    private static StageSample ChapterOfMission(int missionSid)
    {
        MissionSample m = Mission(missionSid);
        return m == null ? null : Chapter(m.chapterSid);
    }

    // The kind of the mission's chapter; -1 when either is unknown.
    public int GetMissionChapterKind(int missionSid)
    {
        StageSample c = ChapterOfMission(missionSid);
        return c == null ? -1 : c.kind;
    }

    private int[] RowOf(int missionSid)
    {
        if (normalCompleted == null) return null;
        foreach (int[] row in normalCompleted) if (row[0] == missionSid) return row;
        return null;
    }

    private static int[] Append(int[] ids, int id)
    {
        if (ids == null) return new[] { id };
        int[] grown = new int[ids.Length + 1];
        ids.CopyTo(grown, 0);
        grown[ids.Length] = id;
        return grown;
    }

    // A won battle. A first clear of a normal mission stores rating 1 and
    // moves the highest chapter to the mission's; a repeat raises the best
    // rating.
    public void AddCompletedMission(int missionSid, int kind, int rating)
    {
        MissionManager missions = MissionManager.GetInstance();
        switch (kind)
        {
            case MainKind:
                if (ContainsMission(normalCompleted, missionSid))
                {
                    missions.firstClear = false;
                    UpdateBestRating(missionSid, rating);
                    return;
                }
                MissionSample m = Mission(missionSid);
                if (m != null) highestChapter = m.chapterSid;
                int n = normalCompleted == null ? 0 : normalCompleted.Length;
                int[][] rows = new int[n + 1][];
                if (n > 0) Array.Copy(normalCompleted, rows, n);
                rows[n] = new[] { missionSid, 1, 0 };
                normalCompleted = rows;
                missions.firstClear = true;
                return;
            case ActivityKind:
                if (!ContainsId(activityCompleted, missionSid)) activityCompleted = Append(activityCompleted, missionSid);
                return;
            case SpecialKind:
                if (!ContainsId(specialCompleted, missionSid)) specialCompleted = Append(specialCompleted, missionSid);
                return;
        }
    }

    public void UpdateBestRating(int missionSid, int rating)
    {
        if (normalCompleted == null) return;
        foreach (int[] row in normalCompleted)
        {
            if (row[0] != missionSid || row[1] >= rating) continue;
            row[1] = rating;
            return;
        }
    }

    // A finished mission uses one challenge of its chapter; a missing
    // chapter record is skipped.
    public void AddChallenge(int missionSid, int result)
    {
        StageSample chapter = ChapterOfMission(missionSid);
        if (chapter == null) return;
        if (chapter.kind == ActivityKind)
        {
            if (activityChapter != null) activityChapter.usedTimes++;
        }
        else if (chapter.kind == SpecialKind)
        {
            if (specialChapter != null) specialChapter.usedTimes++;
        }
        else if (SidListHelper.Contains(chapter.kind)) IncreaseUsedTimesOfKind(chapter.kind);
        else if (chapter.kind == MainKind && result == CountedResult)
        {
            int[] row = RowOf(missionSid);
            if (row != null) row[2]++;
        }
    }

    public void AddNormalChallengeTimes(int missionSid, int result, int count)
    {
        StageSample chapter = ChapterOfMission(missionSid);
        if (chapter == null || chapter.kind != MainKind || result != CountedResult) return;
        int[] row = RowOf(missionSid);
        if (row != null) row[2] += count;
    }

    public void IncreaseUsedTimesOfKind(int kind)
    {
        foreach (ActivityChapterRecord info in fuBenInfos)
            if (info.GetKind() == kind) info.usedTimes++;
    }

    public void ClearCompletedLists()
    {
        normalCompleted = null;
        activityCompleted = null;
        specialCompleted = null;
    }

    // A chapter unknown to the tables selects none.
    public void SelectChapter(int chapterSid)
    {
        StageSample chapter = Chapter(chapterSid);
        selectionA = chapter == null ? 0 : chapter.kind;
        selectionB = chapter == null ? 0 : chapterSid;
    }

    public void ResetSelection()
    {
        selectionA = 0;
        selectionB = 0;
        selectionC = 0;
    }

    public bool IsMissionUnlocked(int missionSid)
    {
        StageSample chapter = ChapterOfMission(missionSid);
        if (chapter == null || SidListHelper.Contains(chapter.kind)) return true;
        int i = Array.IndexOf(chapter.missionIds, missionSid);
        if (i <= 0) return true;
        int previous = chapter.missionIds[i - 1];
        switch (chapter.kind)
        {
            case MainKind: return ContainsMission(normalCompleted, previous);
            case ActivityKind: return ContainsId(activityCompleted, previous);
            case SpecialKind: return ContainsId(specialCompleted, previous);
            default: return false;
        }
    }

    // Whether the mission is among the passed ones of its chapter's kind.
    public bool IsMissionDone(int missionSid)
    {
        switch (GetMissionChapterKind(missionSid))
        {
            case MainKind: return ContainsMission(normalCompleted, missionSid);
            case ActivityKind: return ContainsId(activityCompleted, missionSid);
            case SpecialKind: return ContainsId(specialCompleted, missionSid);
            default: return false;
        }
    }

    // The chapter record whose challenges a mission of this kind counts;
    // the main story keeps none.
    public ChapterRecord GetChapterRecordOfKind(int kind)
    {
        if (kind == ActivityKind) return activityChapter;
        if (kind == SpecialKind) return specialChapter;
        return null;
    }

    // A mission just finished: a main mission's row gains a run (a first run
    // adds the row), another kind's id joins its chapter's list.
    public void RecordFinishedMission(int missionSid, int kind)
    {
        if (kind == MainKind)
        {
            int[] row = RowOf(missionSid);
            if (row != null && row.Length > 2) row[2]++;
            else if (row == null)
            {
                List<int[]> rows = normalCompleted == null ? new List<int[]>() : new List<int[]>(normalCompleted);
                rows.Add(new[] { missionSid, 1, 1 });
                normalCompleted = rows.ToArray();
            }
        }
        else if (kind == ActivityKind && !ContainsId(activityCompleted, missionSid)) activityCompleted = Added(activityCompleted, missionSid);
        else if (kind == SpecialKind && !ContainsId(specialCompleted, missionSid)) specialCompleted = Added(specialCompleted, missionSid);
    }

    private static int[] Added(int[] ids, int id)
    {
        List<int> list = ids == null ? new List<int>() : new List<int>(ids);
        list.Add(id);
        return list.ToArray();
    }

    public bool IsMissionNotDone(int kind, int missionSid)
    {
        if (kind == MainKind) return !ContainsMission(normalCompleted, missionSid);
        if (kind == ActivityKind) return !ContainsId(activityCompleted, missionSid);
        return false;
    }

    public static bool ContainsMission(int[][] rows, int missionSid)
    {
        if (rows == null) return false;
        foreach (int[] row in rows) if (row[0] == missionSid) return true;
        return false;
    }

    public static bool ContainsId(int[] ids, int id)
    {
        return ids != null && Array.IndexOf(ids, id) >= 0;
    }

    public int GetMissionBestRating(int missionSid)
    {
        int[] row = RowOf(missionSid);
        return row == null ? 0 : row[1];
    }

    public int GetMissionRemainingTimes(int missionSid)
    {
        MissionSample m = Mission(missionSid);
        int limit = m == null ? 0 : m.GetDailyLimit();
        int[] row = RowOf(missionSid);
        return row == null ? limit : Math.Max(limit - row[2], 0);
    }

    public int GetMissionMaxRating(int missionSid)
    {
        MissionSample m = Mission(missionSid);
        return m == null ? 0 : m.maxRating;
    }

    public int GetMissionLimitValue(int missionSid)
    {
        MissionSample m = Mission(missionSid);
        return m == null ? 0 : m.limitValue;
    }

    public int[] GetChapterMissions(int chapterSid)
    {
        StageSample c = Chapter(chapterSid);
        return c == null ? new int[0] : c.missionIds;
    }

    public int GetChapterMaxRating(int chapterSid)
    {
        int sum = 0;
        foreach (int m in GetChapterMissions(chapterSid)) sum += GetMissionMaxRating(m);
        return sum;
    }

    public int GetChapterRating(int chapterSid)
    {
        if (normalCompleted == null) return 0;
        int[] reachable = GetReachableMissions(chapterSid);
        int sum = 0;
        foreach (int[] row in normalCompleted)
            if (Array.IndexOf(reachable, row[0]) >= 0) sum += row[1];
        return sum;
    }

    public int GetClaimableStarBoxCount(int chapterSid)
    {
        StageSample c = Chapter(chapterSid);
        if (c == null || c.rewardEntries == null || c.rewardEntries.Length == 0) return 0;
        int rating = GetChapterRating(chapterSid);
        int reached = 0;
        foreach (StageRewardEntry b in c.rewardEntries) if (b.second <= rating) reached++;
        int[] claimed = GetStarAwardClaims(chapterSid);
        return claimed == null ? reached : reached - claimed.Length;
    }

    public int GetMaxCompletedMissionId()
    {
        if (normalCompleted == null || normalCompleted.Length == 0) return NoMission;
        int max = int.MinValue;
        foreach (int[] row in normalCompleted) max = Math.Max(max, row[0]);
        return max;
    }

    // Normal chapters: every mission up to and including the first one
    // beyond the highest cleared id. Other chapters: all their missions.
    public int[] GetReachableMissions(int chapterSid)
    {
        StageSample c = Chapter(chapterSid);
        if (c == null) return new int[0];
        if (SidListHelper.Contains(c.kind) || c.kind == ActivityKind || c.kind == SpecialKind) return c.missionIds;
        int max = GetMaxCompletedMissionId();
        List<int> list = new List<int>();
        foreach (int m in c.missionIds)
        {
            list.Add(m);
            if (m > max) break;
        }
        return list.ToArray();
    }

    // The mission just before the chapter's first one is cleared.
    public bool IsChapterReached(int chapterSid)
    {
        StageSample c = Chapter(chapterSid);
        if (normalCompleted == null || c == null || c.kind != MainKind || c.missionIds.Length == 0) return false;
        foreach (int[] row in normalCompleted) if (row[0] + 1 == c.missionIds[0]) return true;
        return false;
    }

    public static int[] GetReachableChapters(int groupId)
    {
        ChapterGroup g = ChapterGroupConfig.GetInstance().GetGroup(groupId);
        if (g == null || g.chapterSids.Length == 0) return null;
        FuBenManager f = GetInstance();
        List<int> list = new List<int> { g.chapterSids[0] };
        int last = g.chapterSids[0];
        for (int i = 1; i < g.chapterSids.Length; i++)
        {
            if (!f.IsChapterReached(g.chapterSids[i])) continue;
            list.Add(g.chapterSids[i]);
            last = g.chapterSids[i];
        }
        if (f.highestChapter < last) f.highestChapter = last;
        return list.ToArray();
    }

    // {group id, chapter sid} of the first reachable chapter holding the
    // mission; null when none does.
    public static int[] LocateMission(int missionSid)
    {
        FuBenManager f = GetInstance();
        foreach (ChapterGroup g in ChapterGroupConfig.GetInstance().GetGroups())
        {
            int[] chapters = GetReachableChapters(g.groupId);
            if (chapters == null) continue;
            foreach (int c in chapters)
                if (Array.IndexOf(f.GetChapterMissions(c), missionSid) >= 0) return new[] { g.groupId, c };
        }
        return null;
    }

    // Positions count from 1.
    public static int GetGroupChapter(int groupId, int position)
    {
        ChapterGroup g = ChapterGroupConfig.GetInstance().GetGroup(groupId);
        if (g == null) return -1;
        return position >= 1 && position <= g.chapterSids.Length ? g.chapterSids[position - 1] : -1;
    }

    public static int IndexOfGroupChapter(int groupId, int chapterSid)
    {
        ChapterGroup g = ChapterGroupConfig.GetInstance().GetGroup(groupId);
        return g == null ? -1 : Array.IndexOf(g.chapterSids, chapterSid);
    }

    public ActivityChapterRecord FindFuBenInfo(int chapterSid)
    {
        return Array.Find(fuBenInfos, i => i.stageSid == chapterSid);
    }

    public ActivityChapterRecord FindFuBenInfoByKind(int kind)
    {
        return Array.Find(fuBenInfos, i => i.GetKind() == kind);
    }

    public bool HasAvailableFuBenInfo()
    {
        return Array.Exists(fuBenInfos, i => i.IsAvailable());
    }

    public bool HasAvailableFuBenInfoOfKind(int kind)
    {
        return Array.Exists(fuBenInfos, i => i.GetKind() == kind && i.IsAvailable());
    }

    // The timed chapters the dungeon's chapter list shows: those of the
    // timed kinds, in the sorted order; the main line's chapters the id row
    // may also name are left out.
    public ActivityChapterRecord[] GetChapterList()
    {
        return Array.FindAll(GetSortedFuBenInfos(), i => SidListHelper.Contains(i.GetKind()));
    }

    // Available chapters first, each part in ascending order of its first
    // countdown; kinds 10 to 12 only while available.
    public ActivityChapterRecord[] GetSortedFuBenInfos()
    {
        List<ActivityChapterRecord> list = new List<ActivityChapterRecord>();
        foreach (ActivityChapterRecord i in fuBenInfos)
        {
            int kind = i.GetKind();
            if (kind >= 10 && kind <= 12 && !i.IsAvailable()) continue;
            list.Add(i);
        }
        for (int i = 1; i < list.Count; i++)
        {
            ActivityChapterRecord item = list[i];
            int j = i - 1;
            while (j >= 0 && list[j].GetSortKey() > item.GetSortKey())
            {
                list[j + 1] = list[j];
                j--;
            }
            list[j + 1] = item;
        }
        List<ActivityChapterRecord> available = list.FindAll(i => i.IsAvailable());
        available.AddRange(list.FindAll(i => !i.IsAvailable()));
        return available.ToArray();
    }

    // Built once; the switches and the feature flag are those of that moment.
    public FuBenEntrance[] GetEntrances()
    {
        if (entrances != null) return entrances;
        List<FuBenEntrance> list = new List<FuBenEntrance>();
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        if (expedition.featureOn) list.Add(new FuBenEntrance(4, 41));
        list.Add(new FuBenEntrance(0, 20));
        list.Add(new FuBenEntrance(1, LadderConfig.GetInstance().currentValue));
        TimedSwitchManager switches = TimedSwitchManager.GetInstance();
        if (switches.IsOpenNow(1)) list.Add(new FuBenEntrance(2, 37));
        if (switches.IsOpenNow(2)) list.Add(new FuBenEntrance(3, expedition.currentValue));
        entrances = list.ToArray();
        return entrances;
    }

    public FuBenEntrance GetLadderEntrance()
    {
        return Array.Find(GetEntrances(), e => e.kind == 1);
    }

    public long[] GetTimedEventWindow()
    {
        if (timedEvent == null) return null;
        return new long[] { timedEvent.GetActivityStart(), timedEvent.GetActivityEnd() };
    }

    public bool IsTimedEventOpen()
    {
        long[] w = GetTimedEventWindow();
        long now = GameUtil.GetServerTimeSeconds();
        return w != null && w[0] <= now && now <= w[1];
    }

    // The chapters of a kind the player has opened: those whose first
    // mission is unlocked, in table order.
    public List<int> GetOpenStageIds(int chapterKind)
    {
        List<int> open = new List<int>();
        StageSampleManager stages = StageSampleManager.GetInstance();
        foreach (int sid in stages.GetAllSids())
        {
            StageSample s = stages.FindSample(sid);
            if (s == null || s.kind != chapterKind) continue;
            if (s.missionIds.Length == 0 || IsMissionUnlocked(s.missionIds[0])) open.Add(sid);
        }
        return open;
    }
}
