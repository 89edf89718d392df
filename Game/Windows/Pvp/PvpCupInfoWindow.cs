// The PvP cup's information: two tabs, the cup's rules and its awards, each
// a page of its own. Closed over the mission road, it goes back to the
// cup's front door the way the road's PvP button does.
using System;
using NuvraEngine;

public class PvpCupInfoWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RulesTab = "1";
    public const string AwardsTab = "2";

    public TabBar tabBar;
    public GameObject rulesPage;
    public GameObject awardsPage;

    private static Action reopenEntry;

    public override void OnBegin()
    {
        if (tabBar != null && tabBar.tabs.Length > 0) tabBar.SelectTab(tabBar.tabs[0]);
        ShowPage(RulesTab);
        MaskWindow.Unlock();
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (toggle != null && on) ShowPage(toggle.name);
    }

    private void ShowPage(string tab)
    {
        if (rulesPage != null) rulesPage.SetActive(tab == RulesTab);
        if (awardsPage != null) awardsPage.SetActive(tab == AwardsTab);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            if (previousWindow is MissionMainWindow)
            {
                if (reopenEntry == null) reopenEntry = MissionMainWindow.OpenPvpWindow;
                onClosedCallbacks.Add(reopenEntry);
            }
            CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }
}
