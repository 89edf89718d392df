// The ranking window: its ladder page lists the ladder ranking's records,
// one row each, with the medals of the first three by their own rank; its
// ranking page lists one kind's rows with the player's own row marked.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class RankWindow : WindowBase, IOwnRankHolder
{
    public const string CloseName = "close";

    public GameObject ladderPage;
    public LadderRankList ladderList;
    public GameObject rankPage;
    public RankList rankList;
    [NonSerialized] public int shownKind;
    [NonSerialized] public int ownRank;

    // The player's own 1-based place in the kind shown, 0 when not ranked.
    public int OwnRank(int kind) { return kind == shownKind ? ownRank : 0; }

    public void ShowRankPage(int kind, System.Collections.IList records, int own)
    {
        shownKind = kind;
        ownRank = own;
        if (ladderPage != null) ladderPage.SetActive(false);
        if (rankPage != null) rankPage.SetActive(true);
        if (rankList != null) rankList.Init(kind, records, this);
    }

    public void ShowLadderPage(List<LadderRankRecord> records)
    {
        if (rankPage != null) rankPage.SetActive(false);
        if (ladderPage != null) ladderPage.SetActive(true);
        if (ladderList == null) return;
        ladderList.ownerWindow = this;
        ladderList.SetRecords(records);
    }

    // The ranking kind the window opens on; 0 leaves it to its opener.
    [NonSerialized] public int firstTab;

    public override void OnBegin()
    {
        if (firstTab > 0) ShowTab(firstTab);
        else MaskWindow.Unlock();
    }

    // A ranking kind from the server's list (the cached one while it is
    // still served), with the player's own place in it.
    public void ShowTab(int kind)
    {
        RankManager ranks = RankManager.GetInstance();
        RankWindow self = this;
        System.Action show = delegate
        {
            if (self == null || self.isDestroyed) { MaskWindow.Unlock(); return; }
            self.ShowRankPage(kind, ranks.GetRows(kind), ranks.GetMyPosition(kind));
        };
        if (ranks.IsFresh(kind)) show();
        else ranks.RequestRanking(kind, show);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
