// The player's mines: those his teams work or have finished, the one his
// last search found and one looked up by id, the cards busy in mines, the
// search attempts (one regained every 9000 s of server time, up to four)
// and the short cooldown of the empty-place action on a mine.
using System;
using System.Collections.Generic;

public class MineManager
{
    public const string NewLogEvent = "MineNewLogEvent";
    public const string SearchedMineLostEvent = "SearchedMineLostEvent";
    // The one event id all mine events go under; the name tells them apart.
    public const int MineEventId = 42;
    public const int CooldownSeconds = 20;
    public const int MostSearches = 4;
    public const int SearchPeriod = 9000;
    public const int TimerMs = 1000;
    // A team's empty card place.
    public const string EmptyPlace = Army.EmptyPosition;
    public const string CooldownTextId = "mine_cooldown";

    private static MineManager instance;

    // The object the last mine event was about; listeners read it when
    // they are called.
    public static object eventTarget;

    public readonly Dictionary<string, int> cooldowns = new Dictionary<string, int>();
    public List<string> busyCards = new List<string>();
    public List<Mine> occupiedMines = new List<Mine>();
    public List<Mine> finishedMines = new List<Mine>();
    public Mine viewedMine;
    public Mine searchedMine;
    public Timer timer;
    public MineLog[] lastLogs;
    public MineLogAndAward lastAward;
    public int searchCount;
    // The raid attempts bought since the login.
    public int attemptsBought;
    public int searchRegenTime;
    public bool hasNewLog;

    // The mine a push last named: the count and team pushes that follow it
    // go to it.
    public Mine current;
    // A battle log and a second mine record waiting to be shown once the
    // battle they came with returns.
    public object pendingLogRecord;
    public object pendingViewRecord;

    public static MineManager get_Instance()
    {
        if (instance == null)
        {
            instance = new MineManager();
            instance.timer = TimerManager.get_Instance().CreateTimer(TimerMs);
            instance.timer.SetOnTick(instance.OnTimerTick);
            instance.timer.Start();
        }
        return instance;
    }

    // For tests and a new process state: the next use builds a new manager.
    public static void Drop()
    {
        if (instance != null && instance.timer != null) TimerManager.get_Instance().RemoveTimer(instance.timer);
        instance = null;
    }

    public static void SendEvent(string name, object target)
    {
        eventTarget = target;
        EventDispatcher.SendEvent(MineEventId, name);
    }

    // One attempt a tick at most: a backlog of periods is caught up one
    // tick after another.
    public void OnTimerTick()
    {
        if (searchRegenTime <= 0 || searchCount >= MostSearches) return;
        if (searchRegenTime + SearchPeriod < GameUtil.GetServerTimeSeconds())
        {
            searchCount += 1;
            searchRegenTime += SearchPeriod;
        }
    }

    public Mine GetOrCreateMine(string uid, int kind)
    {
        if (kind == 1 || kind == 2)
        {
            List<Mine> first = kind == 1 ? occupiedMines : finishedMines, second = kind == 1 ? finishedMines : occupiedMines;
            Mine found = first.Find(m => m.uid == uid) ?? second.Find(m => m.uid == uid);
            return found ?? CreateMine(uid, kind);
        }
        if (kind == 3)
        {
            if (searchedMine == null || searchedMine.uid != uid) searchedMine = new Mine(uid);
            return searchedMine;
        }
        if (kind == 4)
        {
            if (viewedMine == null || viewedMine.uid != uid) viewedMine = new Mine(uid);
            return viewedMine;
        }
        return CreateMine(uid, kind);
    }

    public Mine CreateMine(string uid, int kind)
    {
        Mine mine = new Mine(uid);
        if (kind == 1) occupiedMines.Add(mine);
        else
        {
            finishedMines.Add(mine);
            mine.SetComplete(true);
        }
        return mine;
    }

    public void RemoveMine(Mine mine)
    {
        int i = finishedMines.FindIndex(m => m.uid == mine.uid);
        if (i >= 0) finishedMines.RemoveAt(i);
        else
        {
            i = occupiedMines.FindIndex(m => m.uid == mine.uid);
            if (i >= 0) occupiedMines.RemoveAt(i);
        }
    }

    public int CountCollectable()
    {
        int n = finishedMines.Count;
        foreach (Mine m in occupiedMines)
            if (m.isComplete) n++;
        return n;
    }

    public bool HasTwoRunning()
    {
        int n = 0;
        foreach (Mine m in occupiedMines)
            if (!m.isComplete && ++n == 2) return true;
        return false;
    }

    // The mine's share of the main menu's badge: what waits to be
    // collected and an unread log.
    public int GetPendingCount() { return CountCollectable() + (hasNewLog ? 1 : 0); }

    public bool IsCardBusy(string uid) { return uid == EmptyPlace || busyCards.Contains(uid); }

    public void ReleaseBusyCards(ErlTerm[] uids)
    {
        foreach (ErlTerm t in uids ?? new ErlTerm[0])
            if (t != null) busyCards.Remove(t.GetValueText());
    }

    public bool CanActOn(string uid)
    {
        int until;
        if (uid != null && cooldowns.TryGetValue(uid, out until))
        {
            int left = until - GameUtil.GetServerTimeSeconds();
            if (left > 0)
            {
                WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(CooldownTextId, left));
                return false;
            }
        }
        return true;
    }

    public void StartCooldown(string uid) { cooldowns[uid ?? ""] = GameUtil.GetServerTimeSeconds() + CooldownSeconds; }

    public void SetHasNewLog(bool flag)
    {
        hasNewLog = flag;
        SendEvent(NewLogEvent, this);
    }

    public bool HasNewLog() { return hasNewLog; }

    // A raid's fight was won: it beat the defender it was fought against,
    // the first of the searched mine's not yet beaten. Answers that index,
    // -1 when there is no searched mine or nobody is left standing.
    public int MarkRaidDefenderBeaten()
    {
        int defender = searchedMine == null ? -1 : searchedMine.FirstUnbeaten();
        if (defender >= 0) searchedMine.occupants[defender].beaten = 1;
        return defender;
    }

    // The player's state went: his mines go with it; the timer, the
    // cooldowns and the counters stay.
    public void Reset()
    {
        busyCards = new List<string>();
        occupiedMines = new List<Mine>();
        finishedMines = new List<Mine>();
        viewedMine = null;
        searchedMine = null;
        current = null;
        attemptsBought = 0;
    }
}
