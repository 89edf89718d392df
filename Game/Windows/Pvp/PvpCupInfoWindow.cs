// The PvP cup's information: two tabs, the cup's rules and its awards, each
// a list of the lines of the cup's configuration. Both lists are filled when
// the window begins; a tab turned to gives its list its lines again. Closed
// over the mission road, it goes back to the cup's front door the way the
// road's PvP button does.
using System;
using NuvraEngine;

public class PvpCupInfoWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RulesTab = "1";
    public const string AwardsTab = "2";

    public TabBar tabBar;
    public EntryRowList rulesList;
    public SecondEntryRowList awardsList;

    private static Action reopenEntry;

    public override void OnBegin()
    {
        // The tabs tell the window which is turned to.
        if (tabBar != null) tabBar.listener = this;
        if (tabBar != null && tabBar.tabs.Length > 0) tabBar.SelectTab(tabBar.tabs[0]);
        Fill(RulesTab);
        Fill(AwardsTab);
        ShowPage(RulesTab);
        MaskWindow.Unlock();
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (toggle == null || !on || (toggle.name != RulesTab && toggle.name != AwardsTab)) return;
        Fill(toggle.name);
        ShowPage(toggle.name);
    }

    // The tab's list given the matching list of the cup's lines; a table
    // that cannot be read leaves the list empty and says so in the log.
    private void Fill(string tab)
    {
        EntryRowList list = tab == RulesTab ? rulesList : awardsList;
        if (list == null) return;
        object[] lines;
        try
        {
            lines = PvpCupConfigManager.GetInstance().GetList(tab == RulesTab ? PvpCupConfigManager.RulesList : PvpCupConfigManager.AwardsList);
        }
        catch (ConfigException e)
        {
            EngineLog.LogError("cup info: " + e.Message);
            lines = new object[0];
        }
        list.ownerWindow = this;
        list.SetEntries(lines);
        Log.Debug("cup info: tab " + tab + " lists " + lines.Length + " lines");
    }

    private void ShowPage(string tab)
    {
        if (rulesList != null) rulesList.gameObject.SetActive(tab == RulesTab);
        if (awardsList != null) awardsList.gameObject.SetActive(tab == AwardsTab);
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
