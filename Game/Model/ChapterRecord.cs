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

    // The chapter's kind; -1 when the chapter table lacks it.
    public int GetKind()
    {
        StageSample s = StageSampleManager.GetInstance().GetSample(chapterSid);
        return s == null ? -1 : s.kind;
    }
}
