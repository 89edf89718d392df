// Three rankings inside the player's guild, one at a time under a tab
// strip: two of the members by their ranking values and the server's
// ranking. Each begin shows the second; reselecting the shown ranking does
// nothing. Its donation's close asks for the members again and redraws the
// shown ranking. Its close sends the guild's home below it back to its first
// tab.
using System;
using NuvraEngine;

public class GuildInsideRankWindow : WindowBase
{
    public const int NoRanking = 2147483647;
    public const string FirstTabName = "rank1";
    public const string SecondTabName = "rank2";
    public const string ThirdTabName = "rank3";
    public const string CloseName = "close";
    public const string BuildingsName = "buildings";
    public const string DonateName = "donate";

    public TabBar tabStrip;
    public GuildMemberRankViewA memberRankViewA;
    public GuildMemberRankViewB memberRankViewB;
    public GuildRankDataView rankDataView;
    [NonSerialized] public int currentRanking = NoRanking;

    public override void OnInit()
    {
        base.OnInit();
        if (tabStrip != null) tabStrip.listener = this;
    }

    public const string TitleTextKey = "guild_rank_title";

    public override void OnBegin()
    {
        SetTitle(WindowManager.Text(TitleTextKey));
        if (tabStrip != null && tabStrip.tabs.Length > 0) tabStrip.SelectTab(tabStrip.tabs[0]);
        currentRanking = 2;
        ShowView(2);
        if (memberRankViewB != null) memberRankViewB.Show();
        MaskWindow.Unlock();
    }

    // Only the shown ranking's view is on.
    private void ShowView(int n)
    {
        if (memberRankViewA != null) memberRankViewA.gameObject.SetActive(n == 1);
        if (memberRankViewB != null) memberRankViewB.gameObject.SetActive(n == 2);
        if (rankDataView != null) rankDataView.gameObject.SetActive(n == 3);
    }

    public void ShowRanking(int n)
    {
        if (currentRanking == n) return;
        currentRanking = n;
        ShowView(n);
        if (n == 1 && memberRankViewA != null) memberRankViewA.Show();
        else if (n == 2 && memberRankViewB != null) memberRankViewB.Show();
        else if (n == 3 && rankDataView != null) rankDataView.Show();
    }

    public void ShowRanking2() { ShowRanking(2); }

    // What a donation gave shows in the members' rankings once the members
    // are read again.
    public void ReloadShown()
    {
        PortRegistry.get_Instance().GetPort<GuildMemberListPort>().Access(delegate
        {
            if (isDestroyed) return;
            if (currentRanking == 1 && memberRankViewA != null) memberRankViewA.Show();
            else if (currentRanking == 2 && memberRankViewB != null) memberRankViewB.Show();
            MaskWindow.Unlock();
        });
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!enabled || toggle == null) return;
        if (toggle.name == FirstTabName) ShowRanking(1);
        else if (toggle.name == SecondTabName) ShowRanking(2);
        else if (toggle.name == ThirdTabName) ShowRanking(3);
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName)
        {
            GuildMainJoinWindow home = previousWindow as GuildMainJoinWindow;
            CloseWindow();
            if (home != null && !home.isDestroyed) home.SwitchTab(GuildMainJoinWindow.InfoTab);
        }
        else if (name == BuildingsName) PortRegistry.get_Instance().GetPort<GuildBuildingListPort>().Access(OpenBuildWindow);
        else if (name == DonateName)
            WindowManager.get_Instance().OpenPopupWithCallback<GuildDonateWindow>(delegate(GuildDonateWindow w) { w.onClosedCallbacks.Add(ReloadShown); });
        else MaskWindow.Unlock();
    }

    public void OpenBuildWindow() { WindowManager.get_Instance().OpenWindowWithCallback<GuildBuildWindow>(SetUpBuildWindow); }

    public void SetUpBuildWindow(GuildBuildWindow w) { w.Init(RequestRankingData); }

    public void RequestRankingData()
    {
        PortRegistry.get_Instance().GetPort<GuildMemberListPort>().Access(OnRankMembersLoaded);
    }

    public void OnRankMembersLoaded() { PortRegistry.get_Instance().GetPort<GuildInsideRankPort>().Access(null); }

    public void ReopenAtRanking2()
    {
        GuildInsideRankWindow caller = this;
        WindowManager.get_Instance().OpenWindowWithCallback<GuildInsideRankWindow>(delegate { caller.ShowRanking2(); });
    }
}
