// Opens one notice, chosen by its number, and rebuilds its content when the
// notice table changes.
public class NoticeWindow : WindowBase
{
    public int number;
    public int rebuilds;
    public int lastRebuildFlag;

    public void Rebuild(int flag)
    {
        rebuilds++;
        lastRebuildFlag = flag;
    }
}
