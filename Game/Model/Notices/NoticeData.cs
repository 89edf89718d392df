// The per-notice data of the server: flags, and the counts of activity
// shops and exchange activities.
public class NoticeFlagRecord
{
    public int id;
    public bool flag;

    public NoticeFlagRecord(int id, bool flag)
    {
        this.id = id;
        this.flag = flag;
    }
}

public class NoticeShopRecord
{
    public IntHashMap entries = new IntHashMap();
    public int value;
}

// An article of an activity shop with its personal and total limits.
public class NoticeGoods : Goods
{
    public int personalLimit;
    public int personalBought;
    public int totalLimit;
    public int totalBought;
    public int extraValue;
    public int noticeId;

    public NoticeGoods(int sid) : base(sid)
    {
        GoodsSample s = GetSample();
        if (s == null) return;
        string[] p = s.extraSpec.Split(',');
        if (p.Length >= 2) personalLimit = GameUtil.ParseInt(p[1]);
        if (p.Length >= 3)
        {
            extraValue = GameUtil.ParseInt(p[2]);
            totalLimit = s.buyLimit;
        }
    }

    public int GetPersonalRemaining() { return personalLimit - personalBought; }
    public int GetTotalRemaining() { return totalLimit - totalBought; }
    public string GetTotalRemainingText() { return GetTotalRemaining() + ModelTexts.RemainingSeparator + totalLimit; }
}

// An exchange offer of an activity notice; its window is the notice's.
public class NoticeExchange : Exchange
{
    public TimeActivity timeActivity;
    public int noticeId;

    public NoticeExchange(int sid, int count) : base(sid, count)
    {
    }

    public NoticeExchange(int sid, int count, int category) : base(sid, count, category)
    {
    }

    public override int GetEndTime()
    {
        TimeActivity w = GetTimeActivity();
        return w == null ? 0 : w.GetActivityEnd();
    }

    public override int GetStartTime()
    {
        TimeActivity w = GetTimeActivity();
        return w == null ? 0 : w.GetActivityStart();
    }

    public virtual TimeActivity LoadTimeActivity()
    {
        return TimeActivity.CreateByKey(noticeId);
    }

    public TimeActivity GetTimeActivity()
    {
        if (timeActivity == null) timeActivity = LoadTimeActivity();
        else timeActivity.Refresh();
        return timeActivity;
    }
}

// An exchange offer of a server-made notice, with the notice's own sample
// and time record in place of the tables'.
public class ServerNoticeExchange : NoticeExchange
{
    public ExchangeSample exchangeSample;
    public ScheduleDefinition timeRecord;

    public ServerNoticeExchange(int sid, int count, ExchangeSample sample, ScheduleDefinition record)
        : base(sid, count, sample == null ? 0 : sample.category)
    {
        exchangeSample = sample;
        timeRecord = record;
    }

    public override ExchangeSample GetSample()
    {
        return exchangeSample ?? base.GetSample();
    }

    public override bool HasSample() { return exchangeSample != null || base.HasSample(); }

    public override TimeActivity LoadTimeActivity()
    {
        TimeActivity a = TimeActivity.Create(timeRecord);
        if (a != null) a.Update(GameUtil.GetServerTimeSeconds());
        return a;
    }
}
