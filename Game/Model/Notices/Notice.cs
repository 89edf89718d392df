// One entry of the activity catalogue, made from a notice row. The base
// answers the time rules of a plain notice: always open without a time rule,
// else inside the display window of its row's time-rule key. Window bounds
// are compared strictly. Each answer is also kept under a Row name, so a
// notice that answers otherwise can still give its table row's answer.
public class Notice
{
    public int sid;
    public int value;
    public int index;
    // The progress condition the server sets for this notice, and whether
    // the server set its window.
    public NoticeCondition condition = new NoticeCondition();
    public bool flag;

    public Notice(int sid)
    {
        this.sid = sid;
    }

    protected static int Now() { return GameUtil.GetServerTimeSeconds(); }

    // The row's window, brought up to now.
    protected TimeActivity RowWindow()
    {
        NoticeSample r = GetSample();
        return r == null ? null : TimeActivity.CreateByKey(r.timeKey);
    }

    public virtual bool IsOpen() { return RowIsOpen(); }

    protected bool RowIsOpen()
    {
        if (!UsesTimeRule()) return true;
        TimeActivity w = RowWindow();
        if (w == null || w.IsClosed()) return false;
        int now = Now();
        return w.GetAnnounceTime() < now && now < w.GetDisplayEnd();
    }

    public virtual bool IsInActivityTime() { return RowIsInActivityTime(); }

    protected bool RowIsInActivityTime()
    {
        int now = Now();
        if (UsesTimeRule())
        {
            TimeActivity w = RowWindow();
            if (w == null || w.IsClosed()) return false;
            return w.GetActivityStart() < now && now < w.GetActivityEnd();
        }
        int[] a = GetActivityTime();
        if (a == null || (a[0] == 0 && a[1] == 0)) return true;
        return a[0] < now && now < a[1];
    }

    public virtual int[] GetActivityTime() { return RowActivityTime(); }

    protected int[] RowActivityTime()
    {
        NoticeSample r = GetSample();
        if (r == null) return null;
        if (r.HasFixedTimes()) return new[] { r.modeValues[1], r.modeValues[2] };
        if (!UsesTimeRule()) return null;
        TimeActivity w = RowWindow();
        return w == null ? null : new[] { w.GetActivityStart(), w.GetActivityEnd() };
    }

    public virtual int[] GetShowTime()
    {
        NoticeSample r = GetSample();
        if (r == null) return null;
        if (r.HasFixedTimes()) return new[] { r.modeValues[1], r.modeValues[2] };
        if (!UsesTimeRule()) return null;
        TimeActivity w = RowWindow();
        return w == null || w.IsClosed() ? null : new[] { w.GetDisplayStart(), w.GetDisplayEnd() };
    }

    public virtual bool IsVipEnough()
    {
        NoticeSample r = GetSample();
        return r == null || PlayerManager.GetInstance().player.vipLevel >= r.minVipLevel;
    }

    public virtual TimeActivity GetOwnTimeRule() { return RowOwnTimeRule(); }

    protected TimeActivity RowOwnTimeRule()
    {
        return TimeActivity.CreateByKey(sid);
    }

    public virtual bool UsesTimeRule() { return RowUsesTimeRule(); }

    protected bool RowUsesTimeRule()
    {
        NoticeSample r = GetSample();
        return r != null && r.GetTimeKind() > 0;
    }

    public virtual NoticeSample GetSample() { return RowSample(); }

    protected NoticeSample RowSample()
    {
        return NoticeSampleManager.GetInstance().GetSample(sid);
    }

    public int GetNoticeType()
    {
        NoticeSample r = GetSample();
        return r == null ? 0 : r.noticeType;
    }
}
