// One chapter's challenge counters as the dungeon data replies set them and
// finished missions raise them.
public class ChapterRecord
{
    public int chapterSid;
    public int kind;
    public int used;
    public int extra;
    public int bought;
    public int further;
    public int[] timed = new int[1];
    public bool flag;
    public int[] ids = new int[0];
    // When the one-element array last rebuilt the timed entries (server seconds).
    public int timedAt;

    public ChapterRecord(int chapterSid, int kind)
    {
        this.chapterSid = chapterSid;
        this.kind = kind;
    }
}
