// Notice types 15 and 16: an event whose window is the keyed time activity
// of its event id (the first id of its content) and whose per-player state
// arrives as progress-event records.
public class ProgressEventNotice : Notice
{
    public TimeActivity timeRule;

    public ProgressEventNotice(int sid) : base(sid)
    {
    }

    // Open from the announcement on, with no end, until the window closes.
    public override bool IsOpen()
    {
        TimeActivity t = GetTimeRule();
        return !t.IsClosed() && Now() >= t.GetAnnounceTime();
    }

    public TimeActivity GetTimeRule()
    {
        if (timeRule != null)
        {
            timeRule.Refresh();
            return timeRule;
        }
        int key = ProgressEventManager.GetEventId(this);
        ScheduleDefinition row = KeyedRecordListManager.FindByKey(key);
        if (row == null) throw new System.InvalidOperationException("no schedule row for event " + key);
        timeRule = TimeActivity.Create(row);
        if (timeRule == null) throw new System.InvalidOperationException("event " + key + " has a schedule of unknown kind");
        timeRule.Update(Now());
        return timeRule;
    }

    // One day, or the first and last day; an end at midnight belongs to the
    // day before.
    public string GetTimeText()
    {
        TimeActivity t = GetTimeRule();
        long s = t.GetDisplayStart(), e = t.GetDisplayEnd();
        if (TimeKit.FromSeconds(e).TimeOfDay == System.TimeSpan.Zero) e--;
        TextTableManager texts = TextTableManager.GetInstance();
        string format = texts.GetText(ModelTexts.EventDateFormatTextId);
        if (TimeKit.DayNumber(s) == TimeKit.DayNumber(e))
            return texts.GetTextWithOneArg(ModelTexts.EventOneDayTextId, TimeKit.FormatDate(s, format));
        return texts.GetTextWithTwoArgs(ModelTexts.EventDaysTextId, TimeKit.FormatDate(s, format), TimeKit.FormatDate(e, format));
    }

    public string GetStateText()
    {
        ProgressEventRecord r = ProgressEventManager.GetInstance().FindRecord(this);
        if (r == null) return "";
        TimeActivity t = GetTimeRule();
        int a = t.GetActivityStart(), b = t.GetActivityEnd(), now = Now();
        TextTableManager texts = TextTableManager.GetInstance();
        if (a < now && now < b && r.state == ProgressEventRecord.Running) return texts.GetText(ModelTexts.EventRunningTextId);
        if (TimeKit.DayNumber(a) == TimeKit.DayNumber(now) && now < a)
            return texts.GetTextWithOneArg(ModelTexts.EventStartsAtTextId, TimeKit.FormatDate(a, texts.GetText(ModelTexts.EventTimeFormatTextId)));
        return "";
    }

    // Something to claim now: the event is open, every question is
    // answered (the record's queue holds the questions still to ask), the
    // award is not taken yet and the score reaches an award set (the tier
    // of the score for type 15, the final set for 16). A quiz table that
    // does not load offers nothing.
    public bool HasClaimable()
    {
        if (!IsOpen()) return false;
        ProgressEventRecord r = ProgressEventManager.GetInstance().FindRecord(this);
        if (r == null || r.state != ProgressEventRecord.Running || r.GetCurrentQuestionId() != -1) return false;
        QuizAwardConfig awards = QuizAwardConfig.TryGet();
        return awards != null && awards.GetAwardSet(GetNoticeType(), r.progress) != null;
    }

    // The quiz panel's names: the period is the event's days; the pair is
    // the row's own text, "caption:value".
    public string GetPeriodText() { return GetTimeText(); }

    public string GetPairText()
    {
        NoticeSample r = GetSample();
        return r == null ? "" : r.text3 ?? "";
    }

    public bool IsReady()
    {
        if (!IsOpen()) return false;
        ProgressEventRecord r = ProgressEventManager.GetInstance().FindRecord(this);
        TimeActivity t = GetTimeRule();
        int now = Now();
        return t.GetActivityStart() < now && now < t.GetActivityEnd() && (r == null || r.state == ProgressEventRecord.Running);
    }
}

// Notice type 40: open from its announcement on, with no end test, until
// its window reports itself closed.
public class OpenEndedNotice : Notice
{
    public TimeActivity timeRule;

    public OpenEndedNotice(int sid) : base(sid)
    {
    }

    public override bool IsOpen()
    {
        timeRule = RowWindow();
        return timeRule != null && !timeRule.IsClosed() && Now() >= timeRule.GetAnnounceTime();
    }

    public override int[] GetActivityTime()
    {
        if (timeRule != null) timeRule.Refresh();
        else timeRule = RowWindow();
        if (timeRule == null || timeRule.IsClosed()) return null;
        return new[] { timeRule.GetActivityStart(), timeRule.GetActivityEnd() };
    }
}

// Notice type 600: "line1#line2#line3#a#b#line4#line5"; a text of six parts
// or fewer sets nothing.
public class BulletinContent : NoticeContent
{
    public string line1, line2, line3, line4, line5;
    public int valueA, valueB;
    // Whether the text had its seven parts.
    public bool complete;

    public override void Parse(string text)
    {
        string[] p = text.Split('#');
        if (p.Length <= 6) return;
        complete = true;
        line1 = p[0];
        line2 = p[1];
        line3 = p[2];
        valueA = GameUtil.ParseInt(p[3]);
        valueB = GameUtil.ParseInt(p[4]);
        line4 = p[5];
        line5 = p[6];
    }
}
