// The window of what friends shared, with two tabs.
public class FriendsShareWindow : WindowBase
{
    public int lastTab;
    public int lastMode;
    public readonly int[] tabMarkRefreshes = new int[2];

    public void Reload(int tab, int mode)
    {
        lastTab = tab;
        lastMode = mode;
    }

    public void RefreshTabMark(int tab) { tabMarkRefreshes[tab - 1]++; }
}
