// Opens one notice, chosen by its number, and rebuilds its content when the
// notice table changes.
public class NoticeWindow : WindowBase
{
    public int number;
    public int rebuilds;
    public int lastRebuildFlag;
    // How often the notice list was told to refresh.
    public int refreshCount;

    public void Rebuild(int flag)
    {
        rebuilds++;
        lastRebuildFlag = flag;
    }
}
