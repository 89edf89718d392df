// Opens one notice, chosen by its number, and rebuilds its content when the
// notice table changes.
public class NoticeWindow : WindowBase
{
    public int number;
    // The tab shown, as a jump or a link chose it.
    public int tab;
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
