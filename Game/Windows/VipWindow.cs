// The VIP window as the pushes touch it: its level display, the items marked
// as held and its two page buttons.
using System.Collections.Generic;

public class VipWindow : WindowBase
{
    // The page the next opened VIP window shows.
    public static int selectedTab;
    public int tab;
    public int levelRefreshes;
    public int pageButtonRefreshes;
    public readonly List<string> markedIds = new List<string>();

    public void RefreshLevel() { levelRefreshes++; }
    public void SelectTab(int page) { tab = page; }
    public void MarkItem(string id) { markedIds.Add(id); }
    public void RefreshPageButtons() { pageButtonRefreshes++; }
}
