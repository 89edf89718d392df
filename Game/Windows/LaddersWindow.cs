// The ladder's challenge screen: the top three and the nine opponents, asked
// of the server as the screen opens, and the way to the ladder ranking; a
// top entry and an opponent tapped come here.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LaddersWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RankingName = "ranking";

    public LadderTopList topList;
    public LadderOpponentGrid opponentGrid;
    [NonSerialized] public LadderEntryButton lastTopEntry;
    [NonSerialized] public LadderOpponentButton lastChallenge;

    public void OnTopEntry(LadderEntryButton button)
    {
        lastTopEntry = button;
        MaskWindow.Unlock();
    }

    public void OnChallenge(LadderOpponentButton button)
    {
        lastChallenge = button;
        MaskWindow.Unlock();
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        PortRegistry.get_Instance().GetPort<LadderListPort>().Access(ShowLists);
    }

    // A list of another length than the screen's leaves it as it was.
    public void ShowLists(List<LadderEntryRecord> top, List<LadderEntryRecord> opponents)
    {
        if (topList != null)
        {
            topList.ownerWindow = this;
            topList.SetEntries(top);
        }
        if (opponentGrid != null)
        {
            opponentGrid.ownerWindow = this;
            opponentGrid.SetEntries(opponents);
        }
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName == RankingName) OpenRanking();
        else MaskWindow.Unlock();
    }

    // The ranking window on its ladder page, filled from the ladder ranking
    // reply.
    public void OpenRanking()
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<RankWindow>(delegate(RankWindow w)
        {
            PortRegistry.get_Instance().GetPort<LadderRankPort>().Access(w.ShowLadderPage);
        });
    }
}
