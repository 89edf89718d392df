// One chapter's challenge counters.
public class ChapterRecord
{
    public int chapterSid;
    public int used;
    public int extra;
    public int bought;

    public ChapterRecord(int chapterSid)
    {
        this.chapterSid = chapterSid;
    }

    public void Set(int used, int extra, int bought)
    {
        this.used = used;
        this.extra = extra;
        this.bought = bought;
    }

    // The challenges left today: the chapter's base times with the extra and
    // bought ones, less those used; never below 0.
    public int GetRemainingTimes()
    {
        StageSample s = StageSampleManager.GetInstance().FindSample(chapterSid);
        long left = (long)(s == null ? 0 : s.baseTimes) + extra + bought - used;
        return left < 0 ? 0 : (int)System.Math.Min(left, int.MaxValue);
    }

    // The chapter's kind; -1 when the chapter table lacks it.
    public int GetKind()
    {
        StageSample s = StageSampleManager.GetInstance().FindSample(chapterSid);
        return s == null ? -1 : s.kind;
    }
}
