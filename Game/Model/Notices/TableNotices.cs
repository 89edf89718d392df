// The notice classes of the table rows with open rules of their own.
using System.Collections.Generic;

// A notice that keeps its row window between calls.
public class CachedWindowNotice : Notice
{
    public TimeActivity timeActivity;

    public CachedWindowNotice(int sid) : base(sid)
    {
    }

    // The kept window after a refresh, or the row window when none is kept.
    protected TimeActivity KeptOrRowWindow()
    {
        if (timeActivity != null) timeActivity.Refresh();
        else timeActivity = RowWindow();
        return timeActivity;
    }

    public override int[] GetActivityTime()
    {
        TimeActivity w = KeptOrRowWindow();
        return w == null || w.IsClosed() ? null : new[] { w.GetActivityStart(), w.GetActivityEnd() };
    }

    // Open from the announcement on, with no end, until the window closes.
    protected bool IsStartedNow(TimeActivity w)
    {
        return w != null && !w.IsClosed() && Now() >= w.GetAnnounceTime();
    }
}

// Type 2: open in its activity time while one of its exchange offers is
// offered.
public class ExchangeNotice : Notice
{
    public ExchangeNotice(int sid) : base(sid)
    {
    }

    public override bool IsOpen()
    {
        if (!IsInActivityTime()) return false;
        if (UsesTimeRule()) return true;
        NoticeSample r = GetSample();
        List<Exchange> offers = ExchangeManager.GetInstance().GetNoticeOffers(IdListContent.IdsOf(r), r.noticeType, false);
        return offers.Count > 0;
    }
}

// Types 17, 18 and 1111: once started, open until the window closes.
public class StartedNotice : CachedWindowNotice
{
    public StartedNotice(int sid) : base(sid)
    {
    }

    public override bool IsOpen()
    {
        timeActivity = RowWindow();
        return IsStartedNow(timeActivity);
    }
}

// Type 19: open on weekdays the weekday table lists, once the server has
// run the first row's minimum number of days.
public class WeekdayNotice : Notice
{
    public WeekdayNotice(int sid) : base(sid)
    {
    }

    public override bool IsOpen()
    {
        int today = TimeKit.WeekdayFromSunday(Now());
        WeekdayRewardTable table = WeekdayRewardTable.GetInstance();
        if (!table.rows.Exists(r => r.weekday == today)) return false;
        WeekdayRewardRow first = table.GetRow(1);
        return first != null && first.minDays <= WeekdayRewardManager.DaysSinceBase();
    }
}

// Type 20: open from its start for players of its level and VIP level until
// the server flags it done.
public class ThresholdNotice : CachedWindowNotice
{
    public ThresholdNotice(int sid) : base(sid)
    {
    }

    public override bool IsOpen()
    {
        ThresholdContent c = GetSample() == null ? null : GetSample().content as ThresholdContent;
        Player player = PlayerManager.GetInstance().player;
        if (c != null && (player.vipLevel < c.GetMinVipLevel() || player.level < c.GetMinLevel())) return false;
        timeActivity = RowWindow();
        if (timeActivity == null || timeActivity.IsClosed()) return false;
        NoticeFlagRecord f = NoticeDataManager.GetInstance().GetData(sid) as NoticeFlagRecord;
        if (f != null && f.flag) return false;
        return Now() >= timeActivity.GetAnnounceTime();
    }
}

// Type 21: open from player level 10.
public class LevelTenNotice : Notice
{
    public LevelTenNotice(int sid) : base(sid)
    {
    }

    public override bool IsOpen()
    {
        return PlayerManager.GetInstance().player.level > 9;
    }
}

// Type 30: one kept window for all its questions. Its first use decides
// which: the row's key when that is the open test, else its own id.
public class SelfTimedNotice : CachedWindowNotice
{
    public SelfTimedNotice(int sid) : base(sid)
    {
    }

    public override bool IsOpen()
    {
        if (timeActivity == null) timeActivity = RowWindow();
        else timeActivity.RenewIfBeforeServerClock();
        return IsStartedNow(timeActivity);
    }

    public TimeActivity GetTimeActivity()
    {
        if (timeActivity != null) timeActivity.Refresh();
        else timeActivity = TimeActivity.CreateByKey(sid);
        return timeActivity;
    }

    public override bool IsInActivityTime()
    {
        TimeActivity w = GetTimeActivity();
        int now = Now();
        return w != null && !w.IsClosed() && w.GetActivityStart() < now && now < w.GetActivityEnd();
    }

    public override int[] GetActivityTime()
    {
        TimeActivity w = GetTimeActivity();
        return w == null || w.IsClosed() ? null : new[] { w.GetActivityStart(), w.GetActivityEnd() };
    }
}

// Type 55: open while the notice time check says so.
public class OneTimeNotice : CachedWindowNotice
{
    public OneTimeNotice(int sid) : base(sid)
    {
    }

    public override bool IsOpen()
    {
        return NoticeTimeCheck.GetInstance().IsNoticeOpen(sid);
    }
}

// Type 300: all four answers from one kept window, refreshed at every use.
public class WindowedNotice : CachedWindowNotice
{
    public WindowedNotice(int sid) : base(sid)
    {
    }

    private TimeActivity OpenWindow()
    {
        TimeActivity w = KeptOrRowWindow();
        return w == null || w.IsClosed() ? null : w;
    }

    public override bool IsOpen()
    {
        TimeActivity w = OpenWindow();
        int now = Now();
        return w != null && w.GetAnnounceTime() < now && now < w.GetDisplayEnd();
    }

    public override bool IsInActivityTime()
    {
        TimeActivity w = OpenWindow();
        int now = Now();
        return w != null && w.GetActivityStart() < now && now < w.GetActivityEnd();
    }

    public override int[] GetShowTime()
    {
        TimeActivity w = OpenWindow();
        return w == null ? null : new[] { w.GetDisplayStart(), w.GetDisplayEnd() };
    }
}
