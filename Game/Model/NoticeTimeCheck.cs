// Whether a notice bound to its sample's time window is open now; the server
// can switch such a notice off through its flag record.
using System.Collections;

public class NoticeCheckEntry
{
}

public class NoticeTimeCheck
{
    public Hashtable checkers = new Hashtable();
    public bool switchValue;

    public static NoticeTimeCheck GetInstance()
    {
        return TableGetter.Registry<NoticeTimeCheck>();
    }

    public NoticeTimeCheck()
    {
        checkers[55] = new NoticeCheckEntry();
    }

    public Hashtable GetCheckers() { return checkers; }

    // Open from the announcement up to and including the end; an end of -1
    // never comes.
    public bool IsNoticeOpen(int sid)
    {
        NoticeFlagRecord f = NoticeDataManager.GetInstance().GetData(sid) as NoticeFlagRecord;
        if (f != null && f.flag) return false;
        NoticeSample row = NoticeSampleManager.GetInstance().GetSample(sid);
        TimeActivity w = row == null ? null : TimeActivity.CreateByKey(row.timeKey);
        if (w == null || w.IsClosed()) return false;
        int now = GameUtil.GetServerTimeSeconds();
        if (now < w.GetAnnounceTime()) return false;
        return now <= w.GetDisplayEnd() || w.GetDisplayEnd() == -1;
    }
}
